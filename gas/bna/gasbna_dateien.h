// The small files of the gas BNetzA transfer in the output folder: the
// operator file with the encrypted control number ("GAS_BN_<bnr>.conf"),
// the proxy file and the control file of bna_sender, the net list of a
// selection and the converted data joined into one document.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QByteArray>
#include <QStringList>

class CGasBNANetz;

// Run modes of bna_sender.
constexpr int GAS_BNA_SENDEN = 0;
constexpr int GAS_BNA_STATUS = 1;
constexpr int GAS_BNA_RESET = 2;

// ordner + "/GAS_BN_" + bnr + ".conf"; empty when the BNR would leave the folder.
CQString gib_gas_bna_betriebsdatei(const CQString& ordner, const CQString& betriebsnummer);

// The control number under the user's key, as upper-case hexadecimal
// digits; empty when it cannot be encrypted (never stored in clear).
CQString verschluessele_gas_bna_kontrollnummer(const CQString& klartext, QString* fehler = nullptr);
// The clear number of such a text; a text of an older version (the cipher
// under the built-in key or the plain hex form) is read as well and alt is
// set. Empty when it cannot be read.
CQString entschluessele_gas_bna_kontrollnummer(const QString& gespeichert, bool* alt = nullptr);

// The single line "kontrollNummer;" + verschluesselt (none for an empty
// number), mode 0600; false with the message in fehler.
bool schreibe_gas_bna_betriebsdatei(const QString& datei, const CQString& verschluesselt, QString& fehler);
// The encrypted value of the last "kontrollNummer" line; empty when there is
// none or the file does not open.
QString lese_gas_bna_betriebsdatei(const QString& datei);
QString lese_gas_bna_betriebstext(const QByteArray& inhalt);

// "proxy.conf" of the folder from the "/Privat/proxy/..." settings: the
// password under the installation's key, the file owner-only. False with
// the message in fehler.
bool schreibe_gas_bna_proxydatei(const CQString& ordner, QString& fehler);
CQString gib_gas_bna_proxydatei(const CQString& ordner);

// The lines of "bna_sender.steuer" for a run mode.
struct CGasBNASteuerwerte {
    CQString fjahr;
    CQString fbetriebsnummer;
    CQString fnetznummer;
    CQString fanzahl_unt_gesamt;
    CQString ftransaktionsnummer;
    CQString fausgabeordner;
    bool ftest = false;
    bool fverbose = false;
};
QStringList gib_gas_bna_steuerzeilen(int modus, const CGasBNASteuerwerte& werte);
// Writes the lines (replacing the file); false with the message in fehler.
bool schreibe_gas_bna_textzeilen(const QString& datei, const QStringList& zeilen, QString& fehler);

// The net list lines "operator;net number" of the set's nets in order.
QStringList gib_gas_bna_netzlistenzeilen(const CGasBNANetz& netz);

// The net document without xmlns attributes, with the fault document but its
// first line put before the net document's last non-empty line.
QString vereinige_gas_bna_text(const QString& netztext, const QString& stoerungstext);
// The same for the two files into ziel; a net file that does not open gives
// an empty ziel. False with the message in fehler when ziel cannot be written.
bool vereinige_gas_bna_daten(const QString& netzdatei, const QString& stoerungsdatei, const QString& ziel,
                             QString& fehler);
