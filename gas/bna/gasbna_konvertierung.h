// The gas BNetzA conversion run: fills the net data template into
// "..._netz.xml", writes the interruption entries of the net set into
// "..._stoerungen.xml" and records the outcome in the counters and the status
// file. It runs on the conversion worker; the transfer dialog hands it its
// selection and takes the counters back.
#pragma once

#include "gas/bna/gasbna_statusdatei.h"

#include "foundation/steuer/cqstring.h"

class CGasBNANetz;
class CGasBNAUnterbrechung;
class CQLogBase;
class CXmlSchreiber;

// The additional report data that fill the template.
struct CGasBNAVorlagenwerte {
    CQString vug_Bericht_Text;
    CQString vug_kommentar_text;
    CQString vug_ANSPRECH;
    CQString vug_Kontakt;
    CQString vug_dopplung = CQString("NichtGesetzt");
    int Vug_NB_Art = 1;
    double a_Optional = 0.0;
};

// One conversion: what it is given and what it leaves.
struct CGasBNAKonvertierung {
    // Not owned; its run is made here.
    CGasBNANetz* fbna_netz = nullptr;
    CQString fausgabeordner;
    // Folder of "bna_gas_TransEinmalig.xml"; empty: "/bna_export/" below the
    // application's root directory.
    CQString fvorlagenordner;
    CQString fjahr;
    CQString fbetriebsnummer;
    CQString fnetznummer;
    CGasBNAVorlagenwerte fzusatz;
    // Transaction number, date and status are written back unchanged; the
    // count is set by the run.
    CGasBNAStatus fstatus;

    unsigned fanzahl_stoerungen = 0;
    unsigned fanzahl_unterbrechungen = 0;
    unsigned fanzahl_fehler = 0;
    unsigned fanzahl_warnungen = 0;
    // Set when the status file could not be written; the GUI shows it.
    CQString fstatusfehler;
};

// "bna_gas_TransEinmalig.xml" of the folder (or the default folder).
CQString gib_gas_bna_vorlage(const CQString& vorlagenordner);
// The template with its placeholders replaced (case-sensitive); the texts
// are escaped for XML.
QString fuelle_gas_bna_vorlage(const QString& vorlage, const CGasBNANetz& netz, const CGasBNAVorlagenwerte& zusatz);
// One "Unterbrechung" below "udaten" (the previous one is closed).
void schreibe_gas_bna_unterbrechung(CXmlSchreiber& xml, const CGasBNAUnterbrechung& eintrag);

// The run; log may be null (then no progress). The report files are written
// to temporary files and put in place at the end, so an exception or a
// cancellation leaves the earlier files and an empty count.
void konvertiere_netze_und_stoerungen(CGasBNAKonvertierung& lauf, CQLogBase* log);

// Title of the report on the upload tool's answer, by the answer's function:
// "ErgebnisPruefung", "DatenSenden", "DatenInvalidieren", else the general one.
QString gib_gas_bna_berichtstitel(const QString& funktion);
