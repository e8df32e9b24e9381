// What the asset benchmarks need before their set-ups, made once per
// process: the application (offscreen), the C number locale, a private
// working folder, the foundation's settings, the description reader's misc
// data, the source tree as root (for the shipped descriptions) and the
// desktop mode. Empty on success, else the reason.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <clocale>

inline QString starte_asset_bench()
{
    class CBenchMisc : public CDBMiscDaten {
    public:
        bool ist_oesterreich_variante() override { return false; }
    };
    static QString fehler;
    static bool fertig = false;
    if (fertig) return fehler;
    fertig = true;
    static int argc = 1;
    static char name[] = "bench_asset";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    static QTemporaryDir ordner;
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) {
        fehler = QStringLiteral("no working folder");
        return fehler;
    }
    registriere_foundation_einstellungen();
    static CBenchMisc misc;
    setze_db_misc_daten(&misc);
    setze_orvesta_root(CQString(QStringLiteral(ORVESTA_QUELLORDNER)));
    CSessionVars::gib_instanz().setze_modus_wert(2);
    return fehler;
}
