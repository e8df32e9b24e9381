// bna_sender: delivers one BNetzA supply-interruption report (electricity,
// or gas with "-gas") to the regulator's SOAP service, steered by a control
// file or, without one, by its own dialog.
#include "tools/bna_sender/bna_aufruf.h"
#include "tools/bna_sender/httclientwindow.h"

#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/umgebung.h"

#include <QApplication>
#include <QtDebug>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    QStringList argumente;
    // Copied before QApplication exists, because its constructor removes the options it knows from
    // argc and argv.
    for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    const SBnaAufruf aufruf = werte_bna_aufruf_aus(argumente);
    const QString version = gib_bna_versionstext();
    for (const QString& zeile : aufruf.protokoll) qDebug().noquote() << zeile;
    // Usage and version need no display.
    if (aufruf.hilfe) {
        oeffne_konsole(QStringLiteral("BNA_SENDER"));
        std::fputs(gib_bna_hilfetext().toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        warte_auf_enter(std::string());
        return 0;
    }
    if (aufruf.version) {
        oeffne_konsole(QStringLiteral("BNA_SENDER"));
        std::fputs((version + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        // The prompt and the wait depend on the console query returning 1; otherwise the program
        // ends at once.
        if (wnt_c_inq_console() == 1) {
            std::fputs("\nBitte beliebige Eingabe zum Schliessen des Fensters\n", stderr);
            std::fflush(stderr);
            std::getchar();
        }
        return 0;
    }

    QApplication anwendung(argc, argv);
    // Has to follow the QApplication constructor, which on Unix adopts the locale of the
    // environment; with a German one, C functions such as strtod and printf would use a decimal
    // comma.
    std::setlocale(LC_NUMERIC, "C");
    setze_programmname(CQString("BNA_SENDER"));

    lese_konfiguration();
    HttclientWindow fenster;
    fenster.setze_version(version);
    fenster.setze_steuerdatei(aufruf.steuerdatei);
    // For "-" this waits on standard input before a window is shown; "-help" and "-version" have
    // returned by now and so never wait here.
    fenster.setze_kontrollnummer(lies_bna_kontrollnummer(aufruf.kontrollnummer));
    fenster.setze_gas(aufruf.gas);
    // A failed preparation ends the run with -1 and does not reach schreibe_protokoll.
    if (!fenster.bereite_uebertragung_vor()) return -1;
    if (fenster.ist_dialogmodus())
        fenster.show();
    else
        fenster.hide();
    // exec is entered only after a successful start; in both cases the result of
    // schreibe_protokoll becomes the exit code.
    if (fenster.starte_uebertragung()) fenster.exec();
    return fenster.schreibe_protokoll();
}
