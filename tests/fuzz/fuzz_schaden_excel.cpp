// The row reading of the damage Excel import over a workbook in memory: the
// input's lines are the rows and its tab-separated fields the cells of the
// sheet chosen by each line's first byte ("0" Netze, "1" UW-SST, "2" NST,
// "3" KA, "4" FL); the import then runs over the five sheets.
#include "tests/fuzz/fuzzhilfe.h"

#include "damage/schaden_excel_import.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cschaden.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/shell/cqexcel.h"

#include <QStringList>

#include <map>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    CSessionVars::gib_instanz().setze_modus_wert(1);
    static const char* const blaetter[] = {"Netze", "UW-SST", "NST", "KA", "FL"};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    std::map<int, int> zeilen;
    CQExcel excel(false, false, false, 0);
    if (!excel.erzeuge_exceltabelle(CQString("schaeden.xlsx"), CQString(blaetter[0]))) return 0;
    for (int b = 1; b < 5; ++b) excel.neues_blatt(CQString(blaetter[b]));
    // Bounded so that one input stays quick.
    const QStringList liste = text.split(QLatin1Char('\n'));
    for (int i = 0; i < liste.size() && i < 400; ++i) {
        const QString& zeile = liste.at(i);
        if (zeile.isEmpty()) continue;
        const int b = zeile.at(0).unicode() % 5;
        const int r = ++zeilen[b];
        excel.setze_blatt(CQString(blaetter[b]));
        const QStringList zellen = zeile.mid(1).split(QLatin1Char('\t'));
        for (int c = 0; c < zellen.size() && c < 64; ++c)
            if (!zellen.at(c).isEmpty()) excel.setze_wert(r, c + 1, CQString(zellen.at(c)));
    }
    try {
        CSchadenExcelImport import(excel);
        import.importiere();
    } catch (const CFehlerBasis&) {
        // An input error ends the run.
    }
    CSchaeden::loesche_alle_schaeden();
    leere_netze();
    return 0;
}
