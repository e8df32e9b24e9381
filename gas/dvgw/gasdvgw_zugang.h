// The DVGW access values of the gas module (selection, portal login,
// contact person, switches), the operator's user file "DVGW_BN_<operator>.conf",
// the status file "DVGW_<year>_<operator>_status.conf" and the year and
// operator lists built from the files and the networks in memory.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <set>

class QWidget;

// Module-wide: one set per program run, shared by the dialog, the event
// dispatch and the senders. The password is held in clear only here.
extern CQString dvgw_jahr;
extern CQString dvgw_betrieb;
extern CQString dvgw_benutzer;
extern CQString dvgw_passwort;
extern CQString dvgw_ansprechpartner;
extern CQString dvgw_telefon;
extern CQString dvgw_firmen_id;
extern bool dvgw_verbose;
extern bool dvgw_testsystem;

// A file's text: UTF-8, else Latin-1; a leading byte-order mark dropped.
QString dekodiere_dvgw_text(const QByteArray& inhalt);

// The nine status keys in file order.
const QStringList& gib_dvgw_statusschluessel();

// The output folder of "/Privat/DVGW_GAS_Ausgabeordner".
QString gib_dvgw_ausgabeordner();
// Folder + "/" + name; empty when the name part would leave the folder
// (separators or "..").
QString gib_dvgw_dateipfad(const QString& name);
QString gib_dvgw_statusdatei(const QString& jahr, const QString& betrieb);
QString gib_dvgw_benutzerdatei(const QString& betrieb);

// Lines "key;value" of such a file: UTF-8, else Latin-1; split like a
// semicolon table line (blanks around a field dropped, quotes removed);
// lines with fewer than two fields are skipped. At most kDvgwDateiMaxBytes
// are read; a longer input gives no lines.
constexpr int kDvgwDateiMaxBytes = 64 * 1024;
QList<QPair<QString, QString>> lies_dvgw_schluesselzeilen(const QByteArray& inhalt);
// The file's lines; false when it cannot be read.
bool lies_dvgw_schluesseldatei(const QString& pfad, QList<QPair<QString, QString>>& zeilen);
// Writes the lines as "key;value\n" in UTF-8, in full or not at all;
// nur_besitzer gives the file mode 0600. False with the reason in fehler.
bool schreibe_dvgw_schluesseldatei(const QString& pfad, const QList<QPair<QString, QString>>& zeilen,
                                   bool nur_besitzer, QString& fehler);

// Reads the user file of dvgw_betrieb into the access values (nothing for
// an empty operator; the contact values are emptied first).
void lese_betrieb();
// Writes the user file of the operator unless one of the three texts is
// empty; the password is stored encrypted under the installation's key.
// A failure is shown (parent eltern) and logged; false then.
bool schreibe_dvgw_benutzer(QWidget* eltern, const CQString& betrieb, const CQString& benutzer,
                            const CQString& passwort);

// Report years: status-file names and networks in memory.
std::set<CQString> gib_dvgw_jahre();
// Operators of a year: status-file names and networks in memory.
std::set<CQString> gib_dvgw_betriebe(int jahr);

// The portal test account: "/DVGW/Testkonto_Benutzer" and
// "/DVGW/Testkonto_FirmenId" (empty by default: no test account).
CQString gib_dvgw_testkonto_benutzer();
CQString gib_dvgw_testkonto_firmen_id();
