// The deviation-list reader over a sheet given as lines of tab-separated
// cells.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "zevav/bna/bna_abweichungen.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"

#include <QStringList>

#include <cmath>

namespace {

// Holds the sheet of the current input, one string list per row. The backend factory passes no
// data to CBlattAusText, so the rows reach it through this static.
QList<QStringList>& blatt()
{
    static QList<QStringList> zeilen;
    return zeilen;
}

class CBlattAusText : public CQExcelDatei {
public:
    CBlattAusText() : CQExcelDatei(true) {}
    // Only "2015" can be selected, matching the year handed to lese_abweichungsliste.
    bool setze_blatt(const CQString& name) override { return name == QLatin1String("2015"); }
    CQString lese_zelle(int zeile, int spalte) override
    {
        // Rows and columns count from 1, so cell (1, 1) is the first entry of blatt()[0]. The row
        // needs its upper bound here, while value() turns a column past a short row into an empty
        // text.
        if (zeile < 1 || spalte < 1 || zeile > blatt().size()) return CQString();
        return CQString(blatt()[zeile - 1].value(spalte - 1));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    // The static initialiser registers the factory once per process, on the first input.
    static const bool eingerichtet = [] {
        setze_excel_backend_fabrik([](int, bool, bool, bool) -> CQExcelBackend* { return new CBlattAusText; });
        return true;
    }();
    (void)eingerichtet;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    blatt().clear();
    // Empty input still gives one row with one empty cell; "a\tb\nc" gives rows of two and one
    // cells.
    for (const QString& zeile : text.split(QLatin1Char('\n'))) blatt().push_back(zeile.split(QLatin1Char('\t')));

    CQExcel excel(false, false, false, 1);
    const BNA_ABWEICHUNGSLISTE liste = lese_abweichungsliste(2015, CQString("1"), CQString("2"), excel);
    // At most one record per row below the heading.
    if (liste.size() >= static_cast<std::size_t>(blatt().size()) && !liste.empty()) __builtin_trap();
    for (const CBNAStoe* s : liste.gib_saetze()) {
        if (!s || s->fnetz != liste.fnetz.get()) __builtin_trap();
        if (s->fnetzebene.isEmpty()) __builtin_trap();
        for (double wert : {s->fktrafo, s->fntrafo, s->fktrafo_produkt, s->fntrafo_produkt})
            if (!std::isfinite(wert) || wert == 99999999.0) __builtin_trap();
        if (s->fdauer == 99999999u) __builtin_trap();
        // On "NS" the customer count must agree with the one derived from fktrafo.
        if (s->fnetzebene == QLatin1String("NS") && s->fkunden != gib_abweichung_kunden(s->fktrafo))
            __builtin_trap();
        if (s->fkunden == 99999999u) __builtin_trap();
    }
    return 0;
}
