/*
 * Reads the server's control file and command line, finds the folder with the support files and
 * installs the server as a systemd user service. The settings live in one shared SServerWerte
 * object from gib_serverwerte(). Its server name and application folder must be filled before
 * lese_server_konfiguration(), which derives the file name from the first and starts its folder
 * search at the second. That search can change the application folder, so konfiguriere_service()
 * stores whichever value is in force when it runs.
 */
#include "O2_server_Zevav/serverkonfiguration.h"

#include "O2_server_Zevav/serverkonsole.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QUuid>

#include <memory>

namespace {

// The slash at the end is needed, because hat_protokollseite() appends the file name without a
// separator.
const char* const SUPPORTORDNER = "support_ruzurovade/";
// Presence of this page is the test for a usable support folder.
const char* const PROTOKOLLSEITE = "server_protokoll.html";
const char* const SERVERSEKTION = "Server";

// A control-file line without its comment: from the first "!" that no
// backslash escapes on; "\!" stands for "!".
QString ohne_kommentar(const QString& zeile)
{
    QString ergebnis;
    for (int i = 0; i < zeile.size(); ++i) {
        const QChar z = zeile.at(i);
        // Only a backslash directly before "!" is special; any other backslash stays in the text.
        // For example, "a\!b ! c" gives "a!b " with the blank kept.
        if (z == QLatin1Char('\\') && i + 1 < zeile.size() && zeile.at(i + 1) == QLatin1Char('!')) {
            ergebnis += QLatin1Char('!');
            // Skips the escaped "!" as well, or the next round would take it for the start of a
            // comment.
            ++i;
            continue;
        }
        if (z == QLatin1Char('!')) break;
        ergebnis += z;
    }
    return ergebnis;
}

// Blanks and tabs around, then one pair of enclosing double quotes.
QString feldwert(const QString& feld)
{
    int anfang = 0;
    int ende = feld.size();
    while (anfang < ende && (feld.at(anfang) == QLatin1Char(' ') || feld.at(anfang) == QLatin1Char('\t'))) ++anfang;
    while (ende > anfang && (feld.at(ende - 1) == QLatin1Char(' ') || feld.at(ende - 1) == QLatin1Char('\t'))) --ende;
    QString wert = feld.mid(anfang, ende - anfang);
    // The length test keeps a single quote character from counting as both opening and closing.
    // Blanks inside the quotes survive, as the trimming is already done.
    if (wert.size() >= 2 && wert.startsWith(QLatin1Char('"')) && wert.endsWith(QLatin1Char('"')))
        wert = wert.mid(1, wert.size() - 2);
    return wert;
}

// Keys must match exactly, including case. Unknown keys are ignored, and a key that occurs twice
// takes its last value.
void wende_an(SServerWerte& w, const QString& schluessel, const QString& wert)
{
    if (schluessel == QLatin1String("debuglevel")) {
        bool ok = false;
        const int stufe = wert.toInt(&ok, 10);
        // Text that is not entirely a decimal number, such as "3x", gives level 0.
        w.debuglevel = ok ? stufe : 0;
    } else if (schluessel == QLatin1String("webuser")) {
        w.webuser = wert;
    } else if (schluessel == QLatin1String("webdebug")) {
        w.webdebug = wert;
    } else if (schluessel == QLatin1String("phpkoramode")) {
        w.phpkoramode = wert;
    }
}

void lies_steuerdatei(QFile& datei, SServerWerte& w)
{
    QTextStream ein(&datei);
    // Without this the stream would decode the file with the codec of the locale.
    ein.setCodec("UTF-8");
    QString sektion;
    while (!ein.atEnd()) {
        QString zeile = ein.readLine();
        if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
        const QString getrimmt = zeile.trimmed();
        if (getrimmt.isEmpty() || getrimmt.startsWith(QLatin1Char('!'))) continue;
        // A section header must fill the whole line, and the name between the brackets is taken as
        // it stands, so "[ Server ]" does not match. "[]" is too short to count as a header.
        if (getrimmt.size() > 2 && getrimmt.startsWith(QLatin1Char('[')) && getrimmt.endsWith(QLatin1Char(']'))) {
            sektion = getrimmt.mid(1, getrimmt.size() - 2);
            continue;
        }
        // Lines before the first header have an empty section name and are skipped too.
        if (sektion != QLatin1String(SERVERSEKTION)) continue;
        // The comment is cut before the split, and quotes protect neither "!" nor "=": an
        // exclamation mark in a value needs the backslash, and a value ends at a second "=".
        const QStringList felder = ohne_kommentar(zeile).split(QLatin1Char('='));
        if (felder.size() < 2) continue;
        wende_an(w, feldwert(felder.at(0)), feldwert(felder.at(1)));
    }
}

bool hat_protokollseite(const QString& ordner)
{
    return QFileInfo(ordner + QLatin1String(PROTOKOLLSEITE)).isFile();
}

QString vor_letztem_schraegstrich(const QString& pfad)
{
    // "/opt/x/bin" gives "/opt/x"; a path without a slash gives an empty string.
    const int pos = pfad.lastIndexOf(QLatin1Char('/'));
    return pos < 0 ? QString() : pfad.left(pos);
}

QString quote_fuer_unit(const QString& wert)
{
    if (!wert.contains(QLatin1Char(' ')) && !wert.contains(QLatin1Char('"'))) return wert;
    QString q = wert;
    // Backslashes have to be doubled before the quotes are escaped; the other way round, the
    // backslashes just added would be doubled as well.
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    q.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// A UUID with or without braces, or the 32 hex digits of a session id.
bool ist_uuid(const QString& wert)
{
    if (!QUuid::fromString(wert).isNull()) return true;
    // Static, so the pattern is compiled once and not at each call.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    return hex.match(wert).hasMatch();
}

}  // namespace

SKommandozeile lies_kommandozeile(const QStringList& argumente)
{
    SKommandozeile k;
    // Starts at 1 because the first argument is the program itself. Arguments that match no branch
    // are passed over without an error.
    for (int i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        if (a == QLatin1String("-console")) {
            k.konsole = true;
        } else if (a == QLatin1String("-i") || a == QLatin1String("-install")) {
            k.installieren = true;
        } else if (a == QLatin1String("-e") || a == QLatin1String("-exec")) {
            k.ausfuehren = true;
        } else if (a == QLatin1String("-n")) {
            // Steps over the value of "-n", so that a value such as "-console" is not read as a
            // switch.
            ++i;
        } else if (a == QLatin1String("-testsession")) {
            ++i;
            // When the value is missing at the end of the line, the empty string fails the UUID
            // test and leads to the same error text.
            const QString wert = i < argumente.size() ? argumente.at(i) : QString();
            if (!ist_uuid(wert)) {
                k.fehler = QStringLiteral("'-testsession' braucht eine UUID als Wert");
            } else {
                k.testsession = wert;
            }
        }
    }
    return k;
}

QString gib_basisname(const QString& programmpfad)
{
    QString name = programmpfad;
    // Takes the later of both separator kinds; lastIndexOf() gives -1 for one that does not occur.
    const int trenner = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (trenner >= 0) name = name.mid(trenner + 1);
    // Cuts at the first dot, not the last: "srv.1.exe" becomes "srv".
    const int punkt = name.indexOf(QLatin1Char('.'));
    if (punkt >= 0) name = name.left(punkt);
    return name;
}

QString gib_server_versionstext()
{
    // buildCpuArchitecture() names the architecture Qt was built for, which can differ from that
    // of the machine.
    return QStringLiteral("Version %1 vom %2").arg(QStringLiteral("BETA 1"), QStringLiteral("11.07.25"))
           + QStringLiteral(" (") + QSysInfo::buildCpuArchitecture() + QStringLiteral(")");
}

SServerWerte& gib_serverwerte()
{
    // Created at the first call; all callers share this one object through the reference, without
    // any locking.
    static SServerWerte werte;
    return werte;
}

QString gib_systemd_unit(const QString& servername, const QString& programm, const QString& arbeitsverzeichnis)
{
    QString text;
    text += QStringLiteral("[Unit]\n");
    text += QStringLiteral("Description=Orvesta-Server %1\n").arg(servername);
    text += QStringLiteral("After=network.target\n\n");
    text += QStringLiteral("[Service]\n");
    // With "simple", systemd treats the started process itself as the service, so it has to stay
    // in the foreground.
    text += QStringLiteral("Type=simple\n");
    text += QStringLiteral("WorkingDirectory=%1\n").arg(quote_fuer_unit(arbeitsverzeichnis));
    text += QStringLiteral("ExecStart=%1 -console\n").arg(quote_fuer_unit(programm));
    text += QStringLiteral("KillSignal=SIGTERM\n");
    // Restarts after a crash or an error exit, but not after a clean one.
    text += QStringLiteral("Restart=on-failure\n\n");
    text += QStringLiteral("[Install]\n");
    text += QStringLiteral("WantedBy=default.target\n");
    return text;
}

bool konfiguriere_service(const QString& servername, const QString& unit_ordner)
{
    // The current folder becomes the working folder of the service. The control file is opened by
    // a relative name, so the installation has to run in the folder that holds it.
    const QString arbeitsverzeichnis = QDir::currentPath();
    const SServerWerte& w = gib_serverwerte();
    QString ordner = unit_ordner;
    // Without a given folder the unit goes to the place where systemd looks for the units of the
    // current user.
    if (ordner.isEmpty())
        ordner = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/systemd/user");
    const QString unit = ordner + QLatin1Char('/') + servername + QStringLiteral(".service");
    if (!servername.isEmpty()) {
        konsole_meldung(QStringLiteral("Konfiguration des Service"));
        konsole_meldung(QStringLiteral("\tServicename\t\t: %1").arg(servername));
        konsole_meldung(QStringLiteral("\tArbeitsverzeichnis\t: %1").arg(arbeitsverzeichnis));
        konsole_meldung(QStringLiteral("\tAnwendungsverzeichnis\t: %1").arg(w.anwendungsverzeichnis));
        konsole_meldung(QStringLiteral("\tSystemd-Unit\t\t: %1").arg(unit));
    }
    {
        std::unique_ptr<QSettings> registry(oeffne_registry(true, QStringLiteral("ZEL GmbH"), servername));
        if (registry) {
            registry->setValue(QStringLiteral("application_root"), w.anwendungsverzeichnis);
            registry->setValue(QStringLiteral("arbeitsverzeichnis"), arbeitsverzeichnis);
            // Writes the two values out now instead of at some later point.
            registry->sync();
        }
    }
    // mkpath() also succeeds when the folder already exists; an existing unit of the same name is
    // then replaced.
    if (!servername.isEmpty() && QDir().mkpath(ordner)) {
        QFile datei(unit);
        if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            datei.write(gib_systemd_unit(servername, QCoreApplication::applicationFilePath(), arbeitsverzeichnis)
                            .toUtf8());
        }
    }
    return true;
}

bool lese_server_konfiguration(QString& steuerdatei)
{
    SServerWerte& w = gib_serverwerte();
    // Reset first, so a file without this key gives level 0; the text settings keep their earlier
    // values when their key is missing.
    w.debuglevel = 0;
    const QString arbeitsverzeichnis = QDir::currentPath();
    // Server name "srv" gives "steuer_srv.txt". The caller gets the name even when opening fails.
    steuerdatei = QStringLiteral("steuer_") + w.servername + QStringLiteral(".txt");

    QFile datei(steuerdatei);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        konsole_meldung(QStringLiteral("Steuerdatei '%1' im Arbeitsverzeichnis '%2' nicht gefunden !")
                            .arg(steuerdatei, arbeitsverzeichnis));
        return false;
    }
    lies_steuerdatei(datei, w);
    datei.close();
    konsole_meldung(QStringLiteral("Steuerdatei '%1' eingelesen").arg(steuerdatei));

    if (w.anwendungsverzeichnis.isEmpty() || arbeitsverzeichnis.isEmpty()) return false;
    CQCat::gib_instanz()->debug(QStringLiteral("root_support_dir Root: %1").arg(w.anwendungsverzeichnis));

    bool bereit = true;
    // absolutePath() drops the slash at the end, so it is put back for the later joins.
    w.supportordner = QDir(w.anwendungsverzeichnis + QLatin1Char('/') + QLatin1String(SUPPORTORDNER)).absolutePath()
                      + QLatin1Char('/');
    // Candidate for the root that is handed to the shared code at the end; each place where the
    // support files are found sets its own.
    QString root = w.anwendungsverzeichnis;
    // Searches three places in turn. For "/opt/x/bin" these are the support folder in "/opt/x/bin"
    // itself, then in "/opt/x/runtime" and then in "/opt/x/share/orvesta".
    if (!hat_protokollseite(w.supportordner)) {
        const QString eltern = vor_letztem_schraegstrich(w.anwendungsverzeichnis);
        const QString runtime = eltern + QStringLiteral("/runtime/") + QLatin1String(SUPPORTORDNER);
        // An installation keeps its data beside bin in share/orvesta.
        const QString share = eltern + QStringLiteral("/share/orvesta/") + QLatin1String(SUPPORTORDNER);
        if (hat_protokollseite(runtime)) {
            // The application folder moves up to the parent here, while the share layout below
            // leaves it alone. As the shared value changes, another call would start its search
            // one folder higher.
            w.anwendungsverzeichnis = eltern;
            w.supportordner = runtime;
            root = vor_letztem_schraegstrich(eltern) + QStringLiteral("/OrvestaQt/");
        } else if (hat_protokollseite(share)) {
            w.supportordner = share;
            root = eltern + QStringLiteral("/share/orvesta");
        } else {
            // Nothing found: the values are set as for the runtime layout, so the message names a
            // definite path, and the function carries on but returns false.
            w.anwendungsverzeichnis = eltern;
            w.supportordner = runtime;
            konsole_meldung(QStringLiteral("KORA-Support-Verzeichnis '%1' nicht gefunden").arg(w.supportordner));
            bereit = false;
        }
    }
    // The shared code keeps its own root search unless this folder holds
    // the support files.
    if (QFileInfo(root + QStringLiteral("/support")).isDir()) setze_orvesta_root(CQString(QDir(root).absolutePath()));
    return bereit;
}
