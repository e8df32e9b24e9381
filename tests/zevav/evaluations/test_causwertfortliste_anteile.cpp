// The fault-location list's share columns: the fault's part of Qu and Hu of
// its voltage level, voltage group and network over its year; empty for a
// fault that is not FNN-relevant.
#include "tests/zevav/evaluations/disqual_testhilfe.h"

#include "zevav/evaluations/causwertfortliste.h"

#include <gtest/gtest.h>

namespace {

using disqual_test::SStufe;

class FortlisteAnteile : public disqual_test::DisqualDaten {
protected:
    static std::vector<QStringList> zellen(CAuswertFortliste& a)
    {
        std::vector<QStringList> z;
        if (a.num_of_rows <= 0 || !a.erste_zeile()) return z;
        do {
            QStringList zeile;
            for (int i = a.var_col; i < a.value_vector.size(); ++i) zeile << a.value_vector[i].toString();
            z.push_back(zeile);
        } while (a.naechste_zeile());
        return z;
    }
    static void waehle_jahr(CAuswertFortliste& a)
    {
        a.setze_jahr(2016);
        a.setze_auswerteevu(CQString("Alle"));
        a.setze_auswertespg(20);
        disqual_test::setze(a, 114, false);
        a.erg_typ = QVector<int>{460, 461, 390, 391, 446, 447};
        a.erg_col = a.erg_typ.size();
    }
};

// Two low-voltage networks of 1000 customers each and a medium-voltage one
// of the operator; a fault of one hour for 100 customers in the first:
// level and group 3 min/a and 0.05 1/a, its network 6 min/a and 0.1 1/a.
TEST_F(FortlisteAnteile, QuUndHuDerBezugsnetze)
{
    auto a_netz = netz("0200", 0, 1000, 0);
    auto b_netz = CGGDatensaetze::neuesNetz(auswertung_test::netzschluessel(0, "0200", "0200-B", 2016, 0, 3));
    ASSERT_TRUE(b_netz);
    b_netz->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1000);
    fnetze.push_back(b_netz);
    netz("0200", 2, 5000, 40);
    CStoerung& st = fall(a_netz, {{"03.03.2016 10:00", "03.03.2016 11:00", 100, 0.0}});
    st.neuer_fehlerort(true)->setze_vdn_code("03C", true);
    ASSERT_TRUE(st.ist_vdnrelevant(false));
    CAuswertFortliste a;
    waehle_jahr(a);
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 1);
    EXPECT_EQ(zellen(a).front(), (QStringList{"3", "0.05", "3", "0.05", "6", "0.1"}));

    st.setze_pruefstatus_vdn(2);
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(zellen(a).front(), (QStringList{"", "", "", "", "", ""}));
}

}  // namespace
