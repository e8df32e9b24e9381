// The status file of a gas BNetzA report ("GAS_<jahr>_<bnr>_<nnr>_status.conf"
// in the output folder), the report file names, the selection lists built
// from the status files present, the checks behind the dialog's hint line and
// the value formats of the report texts.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CGasBNANetz;
class CZeitVDN;

// The four values of a status file.
struct CGasBNAStatus {
    CQString fanzahl_unt_gesamt;
    CQString ftransaktionsnummer;
    CQString fbna_datum;
    CQString fbna_status;

    bool operator==(const CGasBNAStatus& b) const
    {
        return fanzahl_unt_gesamt == b.fanzahl_unt_gesamt && ftransaktionsnummer == b.ftransaktionsnummer &&
               fbna_datum == b.fbna_datum && fbna_status == b.fbna_status;
    }
};

// ordner + "/GAS_" + jahr + "_" + bnr + "_" + nnr + endung, the parts as given.
CQString gib_gas_bna_datei(const CQString& ordner, const CQString& jahr, const CQString& betriebsnummer,
                           const CQString& netznummer, const char* endung);

// A year, BNR or NNR that keeps a report file inside its folder: no "/",
// backslash or NUL, not "." or ".."; blanks and other characters are kept.
bool ist_gas_bna_namensteil(const QString& teil);

// Writes the four lines; false with the message "Datei %1 kann nicht
// schreibend geöffnet werden!" in fehler (the caller shows it on the GUI
// thread). The file is replaced only when it was written completely.
bool schreibe_gas_bna_statusdatei(const QString& datei, const CGasBNAStatus& status, CQString* fehler = nullptr);
// The values of the file; all empty when it does not open. A line is split at
// its first ";" only, so a value keeps its own ";"; blanks before key and
// value are dropped; a later line with the same key wins.
CGasBNAStatus lese_gas_bna_statusdatei(const QString& datei);
CGasBNAStatus lese_gas_bna_status_text(const QByteArray& inhalt);

// "Akzeptiert" and "Prüfung erfolgreich abgeschlossen".
bool ist_gas_bna_status_erfolgreich(const QString& status);

// Sorted, without duplicates; ordner empty: only the loaded gas nets.
QStringList gib_jahre(const CQString& ordner);
QStringList gib_betriebsnummern(const CQString& ordner, unsigned jahr);
QStringList gib_netznummern(const CQString& ordner, unsigned jahr, const CQString& betriebsnummer);

// Empty for 99999999; six significant digits, fixed without decimals when
// that form has an exponent.
CQString formatiere_bna_zahl(double wert);
// "yyyy-MM-dd" / "hh:mm:ss"; empty for an invalid time.
CQString formatiere_bna_datum(const CZeitVDN& zeit);
CQString formatiere_bna_uhrzeit(const CZeitVDN& zeit);

// Both below 1e-100 in magnitude, or a relative difference of at most 1e-5.
bool sind_bna_werte_gleich(double a, double b);

// The filled values of a net data file differ from the net set's figures
// (the set's run is made here, without a log); false when the file is
// missing or the nets came from a list file.
bool ist_konvertierung_veraltet(const CQString& basis, CGasBNANetz* netz);
// The net data file is newer than the data report of the last transfer.
bool ist_neu_konvertiert(const CQString& basis, const CQString& bna_datum);

// What the dialog's state update enables, and its hint line (empty: the
// line is hidden; shown in red otherwise).
struct CGasBNAFreigaben {
    bool zusatzdaten = false;
    bool konvertieren = false;
    bool konvertierte_daten = false;
    bool senden = false;
    bool zuruecksetzen = false;
    bool datenbericht = false;
    bool statusbericht = false;
    bool statusabfrage = false;
    QString hinweis;
};

// The gate of the actions for a selection: ordner the output-folder setting,
// netz the selection's net set (may be null), bericht_text the additional
// data's report text, status the four values the dialog holds.
CGasBNAFreigaben ermittle_gas_bna_freigaben(const CQString& ordner, const CQString& jahr,
                                            const CQString& betriebsnummer, const CQString& netznummer,
                                            CGasBNANetz* netz, const CQString& bericht_text,
                                            const CGasBNAStatus& status, unsigned kundenversion);
