// Customer version 3: the fault files of the network control system (one
// text file per fault in the directory "/Orvesta/Leitsystem"), the search
// for a fault's file and the reader that copies it into the fault.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDir>

#include <vector>

class CSt_base;
class CStoerung;

// One supply-restoration stage of the file.
struct SLeitsystemStufe {
    CZeitVDN beginn;
    int dauer_sekunden = 0;
    double scheinleistung_mva = 0;  // 0 or less: not set
    CQString stationstext;          // converted; empty when the file has none
    CQString stationskennung;
};

// What a file holds for its fault.
struct SLeitsystemInhalt {
    bool mit_kopf = false;
    CZeitVDN beginn;
    CQString ersterfasser;
    std::vector<SLeitsystemStufe> stufen;
    CQString namen;      // equipment names of the message lines, each with ";"
    CQString kennungen;  // their identifiers, each with ";"
    CQString gesamttext; // every line read, each followed by a line break
};

// Reads the file for the fault number; the error text (naming the file and
// the line), empty on success. Nothing is changed outside inhalt.
CQString lies_leitsystem_inhalt(const CQString& pfad, const CQString& nummer, SLeitsystemInhalt& inhalt);
// Copies what was read into the fault: begin, first recorder and stages
// (when the file has a header), the equipment lists of the first fault
// location (split over locations) and the control-system text.
void uebernimm_leitsystem_inhalt(CStoerung& stoerung, const SLeitsystemInhalt& inhalt);
// Both; a refused file leaves the fault unchanged.
CQString lese_leitsystem_datei(CSt_base& stoerung, const CQString& pfad);

// The first field of a line starting with "Störungsnummer:", without the
// prefix and trimmed; false for any other line.
bool ist_leitsystem_kopfzeile(const CQString& zeile, CQString& nummer);

// Result codes of a search.
enum ELeitsystemAbgleich : int {
    ABGLEICH_LAEUFT = 0,
    ABGLEICH_NICHT_LESBAR = 1,
    ABGLEICH_KEINE_DATEIEN = 2,
    ABGLEICH_NICHT_GEFUNDEN = 3,
    ABGLEICH_GELESEN = 4,
    ABGLEICH_FEHLER = 5,
};

// Process-wide state of the takeover (one runs at a time).
int gib_abgleich_status();
void setze_abgleich_status(int status);
CStoerung* gib_abgleich_stoerung();
void setze_abgleich_stoerung(CStoerung* stoerung);
CQString gib_abgleich_datei();
CQString gib_abgleich_fehler();

// Searches the directory for the fault's file and reads it into the fault;
// the result code. Sets the file and error of the state.
int suche_leitsystem_datei(CStoerung& stoerung, QDir verzeichnis);
