/*
 * Brings the desktop program up step by step and hands its exit code back to the caller.
 * starte_orvestaqt reads the arguments twice: the first pass settles the registration options, the
 * console and the translations, the second the remaining options, with the batch options going
 * into the shared batch data. A registration option or a version-only call ends the program before
 * services, logging and configuration are touched. Otherwise services are registered first, then
 * logger, configuration, control file and language follow, and only then is the main window
 * fetched. laufe finally asks the batch data whether to run a batch or the event loop.
 */
#include "zevav/app/programm_start.h"

#include "zevav/app/auswahllisten_registrierung.h"
#include "zevav/app/cdockauswahl.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/app/czevavverwaltung.h"
#include "zevav/app/hilfe_anbindung.h"
#include "evaluations/reports/dtextedit.h"

#include "evaluations/cgbrowser.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/steuerdateien.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/shell/registryeinstellungen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/csprache.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/loggerkonfiguration.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/gebietsschema.h"
#include "users/anmeldung/anmeldedienste_bv.h"
#include "users/verwaltung/anwender_passwort.h"
#include "zevav/app/orvestaqtmainwindow.h"
#include "zevav/app/programm_batch.h"
#include "zevav/app/programm_kommandozeile.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// The one spelling behind the program, application and console names, the translations and the
// closing message.
const char* const PROGRAMMNAME = "Orvesta";
// Where the exception handler of the console mode stands in the entry.
constexpr int AUSNAHME_ZEILE = 672;

// Looks texts up in the translation context "main"; a text without a translation comes back
// unchanged.
QString tr_s(const char* text) { return QCoreApplication::translate("main", text); }

// Lets the database layer ask for the country variant through an interface instead of calling the
// application's function itself.
class CDesktopMiscDaten : public CDBMiscDaten {
public:
    // The leading :: is needed: without it the method would call itself without end.
    bool ist_oesterreich_variante() override { return ::ist_oesterreich_variante(); }
};

void schreibe_stdout(const QString& text)
{
    // Converts to the encoding of the locale; the temporary byte array lives until fputs has
    // returned.
    std::fputs(text.toLocal8Bit().constData(), stdout);
    // Flushed at once so that the text keeps its order with output on standard error.
    std::fflush(stdout);
}

// Writes the bytes as they come, so the caller chooses the encoding: Latin-1 for the console
// greeting, the local one for translated texts.
void schreibe_stderr(const QByteArray& text)
{
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
}

void info(const QString& text) { CQCat::gib_instanz()->info(CQString(text)); }
void fehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

// With art " (exec)" and no translation this gives "-Orvesta Programmende mit Fehlern (exec)-"
// between two line breaks.
QString programmende_text(const char* art)
{
    return QStringLiteral("\n-") + QLatin1String(PROGRAMMNAME) + QLatin1Char(' ') + tr_s("Programmende mit Fehlern") +
           QLatin1String(art) + QStringLiteral("-\n");
}

// Logs the version, the Qt locations and the library paths.
void protokolliere_qt(const SZweiteRunde& runde)
{
    info(QStringLiteral("Qt-Prefix: %1").arg(QLibraryInfo::location(QLibraryInfo::PrefixPath)));
    info(QStringLiteral("Qt-Plugins: %1").arg(QLibraryInfo::location(QLibraryInfo::PluginsPath)));
    info(QStringLiteral("Qt-Translations: %1").arg(QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
    info(QStringLiteral("Qt-Data: %1").arg(QLibraryInfo::location(QLibraryInfo::DataPath)));
    info(QStringLiteral("Qt-ArchData: %1").arg(QLibraryInfo::location(QLibraryInfo::ArchDataPath)));
    if (runde.pluginpfad) {
        const QString wurzel = gib_orvesta_root().absolutePath();
        const QString plugins = wurzel + QLatin1Char('/') + runde.pluginordner;
        // Emptying the list first drops Qt's default folders. addLibraryPath puts its folder in
        // front, so the plugin folder, added last, is searched before the root.
        QCoreApplication::setLibraryPaths(QStringList());
        QCoreApplication::addLibraryPath(wurzel);
        QCoreApplication::addLibraryPath(plugins);
        info(QStringLiteral("Qt-Plugins neu: %1").arg(plugins));
    }
    // Read back from Qt rather than from the options, so the log shows the list that is really in
    // force; the numbers start at 1.
    int nummer = 0;
    for (const QString& pfad : QCoreApplication::libraryPaths())
        info(QStringLiteral("Qt-Lib-Path %1 %2").arg(++nummer).arg(pfad));
}

// The part of the start that the console mode runs under its handlers.
int laufe(OrvestaQtMainWindow* fenster, bool konsole, bool nlsimport)
{
    // A requested program end skips only the loading of the module data; the timer and the loop or
    // batch run below still start.
    if (!fenster->ist_programmende_angefordert()) fenster->lade_moduldaten();
    // The import shrinks the window only when no console was asked for.
    if (!konsole && nlsimport) fenster->showMinimized();
    fenster->starte_zeitverzoegerung();
    // A batch run needs the console: without it the batch lists are ignored.
    if (konsole && gib_batchlauf().ist_batch()) return fuehre_batchlauf_aus();
    return QApplication::exec();
}

}  // namespace

QString gib_programm_versionstext()
{
    return tr_s("%1 Version %2 vom %3").arg(QStringLiteral("Orvesta 64bit"), QStringLiteral("BETA"), QStringLiteral("11.07.2025"));
}

QString gib_programm_versionszeile()
{
    // qVersion() names the Qt library the process runs with, which can differ from the one it was
    // built with.
    return QStringLiteral("%1 Qt%2").arg(gib_programm_versionstext(), QLatin1String(qVersion())) + QStringLiteral(" (64 Bit)");
}

void registriere_programmdienste()
{
    // Static because only its address is handed on and must stay valid after this function has
    // returned.
    static CDesktopMiscDaten misc_daten;
    // A provider that is already set stays, so a caller can put in its own beforehand.
    if (!gib_db_misc_daten()) setze_db_misc_daten(&misc_daten);
    registriere_foundation_einstellungen();
    registriere_anwendung_einstellungen();
    registriere_strom_einstellungen();
    erzeuge_anmelde_einstellungen();
    registriere_zevav_client();
    registriere_anmeldedienste_bv(erzeuge_kennwort_anmeldedialog);
    // programm_platzhalter.cpp holds a weak, empty definition of this function; a strong one in
    // the program takes precedence at link time.
    registriere_zevav_einstellungen();
    registriere_datendock();
    registriere_zevav_verwaltung();
    registriere_auswahllisten();
    registriere_berichtsbetrachter();
    registriere_html_editor();
    registriere_hilfesystem();
}

void uebernimm_starteinstellungen()
{
    // Written on every start, so for this customer version a different stored capture mode does
    // not last beyond the next start.
    if (gib_ovmisc_kundenversion() == 23) setze_einstellung_wert("/Orvesta/Erfassungsmodus", 1);
    setze_standort_region_verwendung(gib_int_einstellung("/Orvesta/Zevav/Verwendung_Standort_Region"));
}

void schreibe_qt_meldung_ins_log(QtMsgType typ, const QMessageLogContext&, const QString& text)
{
    // The pointer is tested before each use, because Qt can send messages before the log exists.
    CQCat* log = CQCat::gib_instanz();
    const CQString zeile(text);
    switch (typ) {
    case QtDebugMsg:
        if (log) log->debug(zeile);
        // Debug and info messages leave here and so never reach the standard error part below; the
        // other types break out of the switch.
        return;
    case QtInfoMsg:
        if (log) log->info(zeile);
        return;
    case QtWarningMsg:
        if (log) log->warn(zeile);
        break;
    case QtCriticalMsg:
        if (log) log->error(zeile);
        break;
    case QtFatalMsg:
        if (log) log->crit(zeile);
        break;
    }
    // The length, not a terminator, bounds the write, so text with an embedded null character is
    // written whole.
    const QByteArray utf8 = text.toUtf8() + '\n';
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stderr);
    std::fflush(stderr);
    // Comes after the flush, since abort need not write out buffered output.
    if (typ == QtFatalMsg) std::abort();
}

int starte_orvestaqt(int argc, char** argv, void (*registriere_dienste)())
{
    // Installed before the application object is built, so that messages from its construction
    // already take this path.
    qInstallMessageHandler(schreibe_qt_meldung_ins_log);
    // Takes Qt's own options out of argc and argv. On Unix it also applies the user's C locale, so
    // the locale set-up has to follow it.
    QApplication anwendung(argc, argv);
    // German dates and month names; numbers of the C library stay with ".".
    richte_gebietsschema_ein();
    // The desktop program is a client of the server, always.
    CSessionVars::gib_instanz().setze_modus(false);
    COVmisc* misc = COVmisc::gib_instanz();
    const CQString name(PROGRAMMNAME);
    setze_programmname(name);
    setze_anwendungsname(name);
    QCoreApplication::setApplicationName(name);
    if (misc) misc->setze_programmname(name);

    const QStringList argumente = QCoreApplication::arguments();
    const SErsteRunde erste = lies_erste_runde(argumente);
    // Nothing is registered here: the option is named on standard output and the process ends with
    // code 0.
    if (!erste.registrierung.isEmpty()) {
        schreibe_stdout(QStringLiteral("Orvesta - Called with Option >%1<\n Program termineted !\n").arg(erste.registrierung));
        std::exit(0);
    }
    if (erste.konsole) {
        oeffne_konsole(name);
        schreibe_stderr((QStringLiteral("\n") + name + QStringLiteral(" Console\n")).toLatin1());
    }

    CSprache sprache(name);
    // A language without translations needs no load (and no complaint).
    const CQString standardsprache = CSprache::gib_standardsprache();
    if (erste.uebersetzungen && CSprache::ist_sprache_unterstuetzt(standardsprache))
        CSprache::lade_uebersetzungen(standardsprache);
    // Built after the translations are loaded, because the format goes through tr_s.
    const QString versionstext = gib_programm_versionstext();
    const QString versionszeile = gib_programm_versionszeile();

    // The batch options are stored even without a console; laufe decides later whether they count.
    const SZweiteRunde runde = lies_zweite_runde(argumente, gib_batchlauf());
    for (int i = 0; i < runde.konsolenzeilen; ++i) schreibe_stdout(versionszeile + QStringLiteral("\n"));
    setze_service_flag(runde.servicemodus);
    setze_nlsimport_modus(runde.nlsimport);
    // Only null means the option was not given; an empty value that was given is passed on.
    if (!runde.supportordner.isNull()) setze_support_sprache(runde.supportordner);

    if (runde.nur_version) {
        // In console mode the console is already open from the first pass and must not be opened
        // twice.
        if (!erste.konsole) oeffne_konsole(name);
        schreibe_stdout(QStringLiteral("\r") + versionszeile + QStringLiteral("\n"));
        const int typ = wnt_c_inq_console();
        qDebug() << "Console Typ:" << typ;
        // Other console types skip the prompt and the wait, so the call ends without input.
        if (typ == 1) {
            schreibe_stderr((QStringLiteral("\n-") + tr_s("Programmende") + QStringLiteral("-\n")).toLocal8Bit());
            schreibe_stderr((QStringLiteral("\n") + tr_s("Bitte beliebige Eingabe zum Schliessen des Fensters") +
                             QStringLiteral("\n"))
                                .toLocal8Bit());
            std::getchar();
        }
        schliesse_konsole();
        return 0;
    }

    // The server of a data folder (./run) is named in its working folder;
    // taken before anything connects.
    const QString serveradresse = QDir::current().absoluteFilePath(QStringLiteral("einstellungen_db.inf"));
    // Without the file the connection keeps the settings it has.
    if (QFileInfo::exists(serveradresse)) CClientVerbindung::setze_einstellungen(lese_einstellungen_db(serveradresse));
    // A function that is passed in replaces the standard registration and does not add to it; null
    // selects the standard one.
    registriere_dienste ? registriere_dienste() : registriere_programmdienste();
    setze_versionsnummer(CQString("BETA"));
    setze_versionstext(CQString(versionstext));
    setze_fnn_auswertung(false);
    // The import logs with a configuration and a suffix of its own, apart from the normal
    // program's.
    if (runde.nlsimport)
        konfiguriere_logger(QStringLiteral("log4cpp_batch.init"), QStringLiteral("_batch"));
    else
        konfiguriere_logger(QStringLiteral("log4cpp.init"), QString());
    info(versionszeile);
    protokolliere_qt(runde);

    lese_konfiguration();
    // The store has to exist before the control file is read, so it is created here when there is
    // none.
    if (!gib_steuerdaten(false)) erzeuge_steuerdaten();
    lese_steuerdatei();
    pruefe_windows_version(false, false);
    uebernimm_starteinstellungen();
    // The version strings were built earlier and keep the language loaded at that time.
    lade_eingestellte_sprache();

    OrvestaQtMainWindow* fenster = OrvestaQtMainWindow::gib_instanz();
    // Without a window the start ends with code 1; the handlers further down are not yet active
    // here.
    if (!fenster) {
        fehler(QStringLiteral("Das Hauptfenster konnte nicht erzeugt werden"));
        return 1;
    }
    if (runde.startsektor != OVMISC_NICHT_GESETZT) {
        setze_ux_modus(runde.startsektor);
        if (misc) misc->setze_ux_modus(runde.startsektor);
    }
    // Also called when no sector was given, so setze_modus has to cope with OVMISC_NICHT_GESETZT.
    fenster->setze_modus(runde.startsektor);
    info(versionszeile);
    if (runde.servicemodus) fehler(tr_s("-- Service Mode ist aktiviert !! --"));
    CInfoBasis::setze_statistik_datei(CQString(suche_support_datei(QStringLiteral("vdn_statistik.inf"), true, false)));
    CInfoBasis::setze_statistik_red_datei(CQString(suche_support_datei(QStringLiteral("vdn_statistik_red.inf"), true, false)));

    int exitcode = 0;
    // Every mode ends an exception with its message and -1, not with an abort.
    try {
        // The flags are set before the window is shown and set up. The bound has to match the size
        // of konvertierung.
        for (int i = 0; i < 5; ++i) fenster->fstartflags[i] = runde.konvertierung[i];
        fenster->show();
        richte_hilfe_ein();
        // Has to come before laufe, which loads the module data.
        fenster->einrichten_nach_anmeldung();
        exitcode = laufe(fenster, erste.konsole, runde.nlsimport);
    } catch (CFehlerBasis& f) {
        // Caught by reference, so the error keeps its derived type when it reports itself below.
        fehler(QStringLiteral("Exception in main. Line:%1").arg(AUSNAHME_ZEILE));
        f.melde(true);
        zeige_konsolenmeldung(programmende_text(" (catch CFehlerBasis)").toStdString());
        return -1;
    } catch (...) {
        // Takes everything not derived from CFehlerBasis, standard exceptions included; no details
        // are available here.
        fehler(QStringLiteral("Exception in main"));
        zeige_konsolenmeldung(programmende_text(" (catch ...)").toStdString());
        return -1;
    }
    // Covers the event loop and the batch run alike; the code is returned unchanged after the
    // message.
    if (exitcode != 0) {
        const QString text = programmende_text(" (exec)");
        info(text);
        zeige_konsolenmeldung(text.toStdString());
    }
    return exitcode;
}
