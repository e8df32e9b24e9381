// orvesta_steuerdaten <file>: builds the control-data store of an
// installation (steuer_data.sqlite) with a row for every key the programs
// register at their start.
#include "foundation/core/sessionvars.h"
#include "foundation/shell/csteuerdaten.h"
#include "zevav/app/programm_start.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // It shows nothing: no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() != 2) {
        std::fputs("Aufruf: orvesta_steuerdaten <Datei>\n", stderr);
        return 2;
    }
    // The keys of the desktop's start, which hold the server's.
    CSessionVars::gib_instanz().setze_modus(false);
    registriere_programmdienste();
    const QString fehler = baue_steuerdaten_datei(argumente.at(1));
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "orvesta_steuerdaten: %s\n", fehler.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
