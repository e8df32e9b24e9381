// The upload tool's small key;value files: the control file, "proxy.conf"
// and the status files "<prefix>_<operator>_<network>_status.conf".
//
// Lines are split at ";" (blanks and tabs around a field dropped, a field in
// double quotes runs to the next quote); field 1 is the key, field 2 the
// value, further fields are ignored. Keys are compared exactly; the later
// line wins. Files are read as UTF-8, or Latin-1 text when they are not
// valid UTF-8, with LF or CR LF; written as UTF-8 with LF.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The values one transfer takes from the control file or the dialog.
struct SBnaSteuerwerte {
    QString betriebsNummerBT;
    QString kontrollNummerBT;
    QString netznummerBT;
    QString berichtsJahrBT;
    QString transaktionsNummer;
    int32_t anzahlUntGesamtBT = 0;
    QString anzahlUntGesamtText;
    int32_t packet_size = 500;
    QString tranArtBT = QStringLiteral("EchtDaten");
    QString support_dir;
    QString style_sheet;
    QString working_dir;
    QString proxy_dir;
    QString proxy_host;
    uint32_t proxy_port = 0;
    int32_t proxy_typ = -1;
    QString proxy_user;
    QString proxy_pass;  // encrypted form
    bool verbose = false;
    bool https = true;
    // A "bhttps" line was read (whether it takes effect is the transfer's).
    bool bhttps_zeile = false;
};

// The four values of a status file.
struct SBnaStatus {
    QString anzahlUntGesamtBT;
    QString transaktionsNummer;
    QString BNADatum;
    QString BNAStatus;
};

// Longest line the readers take; a longer one is passed over.
constexpr int BNA_MAX_ZEILE = 65536;

// Key and value of every line with at least two fields, in file order.
QList<QPair<QString, QString>> teile_bna_schluesselzeilen(const QStringList& zeilen);

// A base-10 integer; 0 for anything else.
int32_t bna_ganzzahl(const QString& text);

// The control-file keys applied to the values (the defaults are the
// caller's; the command-line control number stays unless a line sets one).
void wende_steuerzeilen_an(const QStringList& zeilen, SBnaSteuerwerte& werte);
// The "proxy.conf" keys applied over the values.
void wende_proxyzeilen_an(const QStringList& zeilen, SBnaSteuerwerte& werte);
// The four status keys in any order; others ignored.
SBnaStatus lies_statuszeilen(const QStringList& zeilen);
// The four lines as written, each ended by "\n".
QString gib_statustext(const SBnaStatus& status);

// The status-file prefix: "GAS_" + year in gas mode, else the year.
QString gib_statuspraefix(const QString& jahr, bool gas);
// ordner (with its own trailing separator) + prefix_operator_network_status.conf.
QString gib_statusdateiname(const QString& ordner, const QString& praefix, const QString& betrieb,
                            const QString& netz);
// A part of a file name taken from outside input: not empty is not asked,
// but no separator, no ".." and no control character.
bool ist_sicherer_namensteil(const QString& teil);

// The non-blank lines of a text file (at most BNA_MAX_ZEILE characters each);
// false when it cannot be opened.
bool lies_bna_textzeilen(const QString& datei, QStringList& zeilen);
// Replaces the file as a whole (written beside it, then renamed); false with
// the file's error in fehler.
bool schreibe_bna_textdatei(const QString& datei, const QString& text, QString& fehler);
