// The check of an anonymised year's files before the loaded data are
// emptied: the network file must be a readable non-empty file, the fault
// file ("stoerungen.dat") must read completely. Nothing is taken over.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/evaluations/causwahl_anonym.h"
#include "zevav/model/cstoerung.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString stoerungen = orvesta_fuzz::schreibe_eingabe(daten, groesse, "stoerungen.dat");
    const QString netz = QFileInfo(stoerungen).absolutePath() + QStringLiteral("/netz.dat");
    {
        QFile datei(netz);
        if (datei.open(QIODevice::WriteOnly)) datei.write("netz");
    }
    pruefe_anonyme_jahresdaten(netz, stoerungen);
    // The check takes nothing over.
    if (!gib_alle_stoerungen().empty()) __builtin_trap();
    return 0;
}
