// Fixture of the fault lists per municipality and per lease company: the
// municipality records of the regional hook, faults with stages in and out
// of the municipality, and the lists set to one municipality.
#pragma once

#include "disqual_regional_testhilfe.h"

#include "zevav/db/regional_spalten.h"
#include "zevav/evaluations/causwertstoegemeindeliste.h"
#include "zevav/evaluations/causwertstoepgliste.h"

#include <memory>

namespace stoegemeindeliste_test {

using namespace disqual_regional_test;

// Adorf (TP1) of 2023: ON 4, LV 6, WV 5 MVA, pseudo loads 10 / 20, 200
// customers; the ON transformer count is not set.
inline SRegionalsatz adorf(int jahr = 2023)
{
    SRegionalsatz g = satz(jahr, "TP1", "Adorf", 4, 6, 5, 200);
    g.sr_lv_pl = 10;
    g.sr_wv_pl = 20;
    g.spalten = {{e_vadrogem_s_gemeinde, QString("Adorf")},   {e_vadrogem_s_sap_tp, QString("TP1")},
                 {e_vadrogem_d_sr_on, 4.0},                   {e_vadrogem_d_sr_lv, 6.0},
                 {e_vadrogem_d_sr_wv, 5.0},                   {e_vadrogem_d_sr_lv_pl, 10.0},
                 {e_vadrogem_d_sr_wv_pl, NICHT_GESETZT_D},    {e_vadrogem_i_lv, 200u},
                 {e_vadrogem_i_anz_ontr, NICHT_GESETZT_U},    {e_vadrogem_i_jahr, static_cast<uint>(jahr)}};
    return g;
}

class StoeGemeindelisteTest : public DisqualRegionalTest {
protected:
    StoeGemeindelisteTest() { fsaetze[EListe::gemeinden] = {adorf(2023), adorf(2022)}; }

    // A list of operator "0100" in 2023 (medium voltage), every column
    // shown, set to the municipality choice text.
    template <class TListe = CAuswertStoeGemeindeliste>
    static std::unique_ptr<TListe> liste(const char* gemeinde = "Adorf (TP1)")
    {
        auto a = neue_auswertung<TListe>(2);
        waehle_gemeinde(*a, gemeinde);
        return a;
    }
    static void waehle_gemeinde(CAuswertungen& a, const char* gemeinde)
    {
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == 145) {
                a.setze_filter_gewaehlt(i, gemeinde != nullptr);
                if (!gemeinde) continue;
                a.fuege_filtereintrag_an(CQString(gemeinde), 145);
                a.waehle_filterwert(i, CQString(gemeinde));
            }
    }
    // The example: two faults of MS1 with stages in Adorf, one only in
    // Bdorf (TP2), one not VDN-relevant, one of 2022.
    void beispiel()
    {
        auto ms = fms = netz(2, 2023, "MS1");
        auto ms22 = netz(2, 2022, "MS1");
        CStoerung& a = fall(*ms, "03.03.2023 10:00",
                            {{3600, 1.0, 20, "", "TP1"}, {1800, 2.0, 30, "", "TP2"}, {600, 0.5, 10, "", "TP1", 0, 7200}});
        a.setze_o(CQString("A1"));
        CStoerung& b = fall(*ms, "04.03.2023 10:00", {{3600, 3.0, 40, "", "TP2"}});
        b.setze_o(CQString("B1"));
        CStoerung& c = fall(*ms, "05.03.2023 10:00", {{3600, 3.0, 40, "", "TP1"}});
        c.setze_o(CQString("C1"));
        c.setze_vdnrelevant(false);
        CStoerung& d = fall(*ms, "06.03.2023 10:00", {{120, 2.0, 5, "Nord", "TP1"}});
        d.setze_o(CQString("D1"));
        CStoerung& alt = fall(*ms22, "06.03.2022 10:00", {{3600, 3.0, 40, "", "TP1"}});
        alt.setze_o(CQString("X1"));
    }
    std::shared_ptr<CGGDatensatz> fms;
    // The cell of column id in the row of fault number nummer.
    static QVariant zelle(CAuswertungen& a, const char* nummer, int id) { return DisqualRegionalTest::zelle(a, 9, nummer, id); }
    static QStringList nummern(CAuswertungen& a)
    {
        int vpos = -1;
        for (int i = 0; i < a.var_col; ++i)
            if (a.var_typ[i] == 9) vpos = i;
        QStringList r;
        for (bool ok = a.erste_zeile(); ok; ok = a.naechste_zeile()) r << a.value_vector.value(vpos).toString();
        return r;
    }
};

}  // namespace stoegemeindeliste_test
