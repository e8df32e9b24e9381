// kora_server: the console program of the electricity server.
#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/orvesta_server.h"
#include "O2_server_Zevav/serverkonfiguration.h"
#include "O2_server_Zevav/serverkonsole.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/umgebung.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/stoerungsliste.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>

#include <csignal>
#include <clocale>
#include <cstdio>
#include <exception>
#include <thread>

#include <limits.h>
#include <pthread.h>
#include <unistd.h>

namespace {

sigset_t beendesignale()
{
    sigset_t signale;
    sigemptyset(&signale);
    sigaddset(&signale, SIGTERM);
    sigaddset(&signale, SIGINT);
    return signale;
}

// SIGTERM and SIGINT reach only this thread (every other thread inherits
// the blocked mask); each one asks the start object to shut down.
void beobachte_signale(HttpDaemon* daemon)
{
    std::thread([daemon] {
        const sigset_t signale = beendesignale();
        for (;;) {
            int signal = 0;
            if (sigwait(&signale, &signal) != 0) continue;
            QMetaObject::invokeMethod(daemon, "slot_beenden", Qt::QueuedConnection);
        }
    }).detach();
}

QString programmpfad_des_prozesses()
{
    char pfad[PATH_MAX + 1] = {};
    const ssize_t laenge = readlink("/proc/self/exe", pfad, PATH_MAX);
    return laenge > 0 ? QString::fromLocal8Bit(pfad, static_cast<int>(laenge)) : QString();
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(schreibe_dbg_log);
    const sigset_t signale = beendesignale();
    pthread_sigmask(SIG_BLOCK, &signale, nullptr);

    SServerWerte& werte = gib_serverwerte();
    werte.servername = QStringLiteral("XserverX");
    // Kept in statics: they live until the process ends.
    static QCoreApplication* anwendung = nullptr;
    static HttpDaemon* daemon = nullptr;
    SKommandozeile kommandozeile;

    if (argc <= 1) {
        werte.servername = gib_basisname(programmpfad_des_prozesses());
        if (werte.servername.isEmpty()) werte.servername = QStringLiteral("YserverY");
    } else {
        // No widgets: the server has no one to answer a dialog, so the
        // shared code's message boxes go to the log instead.
        anwendung = new QCoreApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        qAddPostRoutine(schliesse_dbg_log);
        const QStringList argumente = QCoreApplication::arguments();
        werte.servername = gib_basisname(argumente.value(0));
        kommandozeile = lies_kommandozeile(argumente);
        if (kommandozeile.mit_konsole()) {
            wnt_c_inq_console();
            werte.anwendungsverzeichnis = QDir::fromNativeSeparators(QCoreApplication::applicationDirPath());
            setze_konsolen_echo(true);
        } else {
            fehler_ausgabe(QStringLiteral("'-console' muss gesetzt sein"));
        }
        if (!kommandozeile.fehler.isEmpty()) {
            fehler_ausgabe(kommandozeile.fehler);
            return 1;
        }
        CDataPump::setze_testsession_id(kommandozeile.testsession.toStdString());
        if (kommandozeile.installieren) konfiguriere_service(werte.servername);
    }
    QCoreApplication::setApplicationName(werte.servername);
    if (!kommandozeile.konsole) fehler_ausgabe(QStringLiteral("server mode nicht möglich"));
    const QString version = gib_server_versionstext();
    CSessionVars::gib_instanz().setze_modus(true);

    int exitcode = 0;
    if (anwendung) {
        try {
            daemon = new HttpDaemon(anwendung, werte.servername, version);
            exitcode = daemon->gib_exitcode();
            if (exitcode == 0) {
                beobachte_signale(daemon);
                exitcode = anwendung->exec();
            }
        } catch (...) {
            const char* text = "\nProgrammende mit Fehlern (catch in main)\n";
            std::fputs(text, stderr);
            std::fputs(text, stdout);
            std::fflush(stdout);
            exitcode = 1;
        }
        if (daemon) daemon->warte_auf_server_thread();
    }
    // The store goes with the program: the faults and networks read at the
    // start are released here, after the server thread has ended.
    loesche_alle_stoerungen();
    leere_netze();
    return exitcode;
}
