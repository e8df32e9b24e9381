/*
 * Gives the fuzz targets a process environment that is built once and reused for every input. The
 * first bereite_vor call makes a temporary folder the current directory, and schreibe_eingabe
 * resolves its file names against that directory, so bereite_vor has to run first. A failed set-up
 * or an incomplete write aborts at once, so no target runs on a wrong file.
 */
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/steuer/kernvariablen.h"
#include "foundation/steuer/registrierung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>

namespace orvesta_fuzz {

namespace {

void schweige(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

void bereite_vor()
{
    static const bool fertig = [] {
        // QCoreApplication keeps references to argc and argv, so they must outlive this lambda;
        // hence static.
        static int argc = 1;
        static char name[] = "orvesta_fuzz";
        static char* argv[] = {name, nullptr};
        // Lives until the process ends, as in the programs.
        new QCoreApplication(argc, argv);
        // Comes after the application object, whose constructor on Unix adopts the locale of the
        // environment.
        std::setlocale(LC_NUMERIC, "C");
        qInstallMessageHandler(schweige);
        static QTemporaryDir ordner;
        if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) std::abort();
        registriere_foundation_einstellungen();
        return true;
    }();
    (void)fertig;
    // Every error object would append to fehler.txt (an input may switch it on).
    gib_sv_debug_ausgabe_in_fehlertxt().setze_wert(E_NEIN);
}

QString schreibe_eingabe(const uint8_t* daten, size_t groesse, const char* name)
{
    const QString pfad = QDir::current().absoluteFilePath(QString::fromUtf8(name));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    // An empty input may come with a null pointer, so write is skipped and the truncated file
    // stays empty.
    if (groesse > 0 && datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse)) !=
                           static_cast<qint64>(groesse))
        std::abort();
    datei.close();
    return pfad;
}

}  // namespace orvesta_fuzz
