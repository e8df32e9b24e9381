// The fault ticker's document: the tag map built from the ticker window,
// its XML form for the template "tickerbericht.xsl", the file name of a
// stored ticker, the alarm rule for DULVEM faults and the publishing
// script's command.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <map>

class CStoerung;

// Tag name to value, in ascending order of the names.
using CTickerTags = std::map<CQString, CQString>;

// "\n\r", "\r\n" and "\n" become "<item>"; "<item>" is appended when the
// text has none.
CQString als_itemliste(const QString& text);

// The document: declaration, with mit_vorlage the stylesheet instruction
// for "./tickerbericht.xsl", root "VDN-Daten" with "Version" and
// "Stoerungsdaten", one element per tag; a value with "<item>" is split
// into "item" children (an empty last part dropped).
QByteArray schreibe_ticker_xml(const CTickerTags& tags, bool mit_vorlage);

// The file name of a stored ticker: the title without path separators and
// without "..", trailing dots and blanks, followed by ".html"; empty when
// nothing of the title is left.
QString gib_ticker_dateiname(const QString& titel);
// The full path in the ticker directory; empty when the name is empty or
// would leave the directory.
QString gib_ticker_pfad(const QDir& verzeichnis, const QString& titel);

// Alarm rule: both values strictly above their thresholds. An unset value
// (99999999) raises no alarm.
bool ist_dulvem_alarm(double leistung, double dauer, double schwelle_leistung, double schwelle_dauer);

// Undelivered power in MW of a medium-voltage fault from the interrupted
// current in ampere: 1.73205 * I * U * 0.001, U the operating voltage of
// the group (10.3 kV at 10 kV, 20.5 kV at 20 kV, otherwise the nominal
// voltage). 99999999 for an unset current or a group without voltage.
double gib_leistung_mw(int spannungsgruppe, double strom);

// The alarm table's rows (power, duration, text) joined as the window
// shows them: texts trimmed and joined by "\n", then "%1" filled with the
// first row's power and "%2" with its duration. ok is false when the
// query failed (reported); leistung and dauer are then untouched.
struct SDulvemAlarm {
    CQString text;
    bool ok = false;
};
SDulvemAlarm gib_dulvem_vu_alarm(double& leistung, double& dauer);

// True for a high-voltage fault of operator 7332 or with a fault location
// on a line of DULVEM's network (table droenmel_ltg).
bool ist_dulvem_stoerung(const CStoerung& stoerung);
bool ist_dulvem_netz(const CQString& leitung);

// The distinct station texts of the fault's supply stages, each cut
// before its time of day and trimmed, sorted, joined by ", ".
CQString gib_orte_text(const CStoerung& stoerung);

// The publishing script in the installation's support folder ("webscript",
// on Windows "webscript.bat"); empty when it is not there.
QString suche_webscript();
// Program and arguments that run the script for the ticker directory; no
// shell is involved except cmd.exe for a batch file on Windows.
struct SBefehl {
    QString programm;
    QStringList argumente;
};
SBefehl gib_webscript_befehl(const QString& skript, const QDir& verzeichnis);
