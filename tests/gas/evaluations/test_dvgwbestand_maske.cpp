// "Maske" of the DVGW stock tables: the net of a result row is found by
// the key columns the result table shows; a row without one only signals.
#include "gas/evaluations/cgasauswertbestand.h"
#include "gas/evaluations/cgasauswertnetz_zellen.h"
#include "gas/evaluations/cgasauswertungcontrol.h"

#include "tests/gas/evaluations/netz_testhilfen.h"

#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/guihilfen.h"

#include <QMdiArea>

using namespace orvesta::test;

namespace {

class DvgwBestandMaskeTest : public NetzauswertungTest {
protected:
    void SetUp() override
    {
        NetzauswertungTest::SetUp();
        setze_mdi_bereich(&fmdi);
        fsignal_vorher = setze_signalton_ausgabe([this] { ++ftoene; });
        fsignal_an = ist_signalton_an();
        setze_signalton_an(true);
    }
    void TearDown() override
    {
        setze_signalton_an(fsignal_an);
        setze_signalton_ausgabe(fsignal_vorher);
        setze_mdi_bereich(nullptr);
        NetzauswertungTest::TearDown();
    }

    QMdiArea fmdi;
    std::function<void()> fsignal_vorher;
    bool fsignal_an = true;
    int ftoene = 0;
};

}  // namespace

TEST_F(DvgwBestandMaskeTest, RowKeyColumnsNameTheNet)
{
    CGasNetz& gesucht = netz(3, "9870002", "007", 2024);
    netz(3, "9870001", "007", 2024);
    CGasAuswertBest_GTA a;
    a.auswertejahr = 2024;
    a.setze_netzbetreiber(CQString("Alle"));
    a.setze_druckstufe(99);
    CGasAuswertungControl control(nullptr, CQString("c"), false);
    a.fsteuerung = &control;
    CBasisAuswertungPresentation* fenster = control.fpresentation.data();
    ASSERT_NE(fenster, nullptr);
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_NE(tabelle, nullptr);
    // Key columns net number, pressure stage, operator as a run leaves them.
    a.var_typ = {5, 4, 1};
    a.var_col = 3;
    tabelle->setRowCount(2);
    tabelle->setColumnCount(3);
    tabelle->setItem(0, 0, new CTableItem(QStringLiteral("007")));
    tabelle->setItem(0, 2, new CTableItem(QStringLiteral("9870002")));
    tabelle->setItem(1, 0, new CTableItem(QStringLiteral("008")));
    tabelle->setItem(1, 2, new CTableItem(QStringLiteral("9870002")));
    EXPECT_EQ(gas_netzzellen::finde_zeilennetz(a, 0), &gesucht);
    EXPECT_EQ(gas_netzzellen::finde_zeilennetz(a, 1), nullptr);

    // No such net: only the signal.
    a.zeige_maske(1);
    EXPECT_EQ(ftoene, 1);
    // Without the net-number column no net is named.
    a.var_typ = {4, 1};
    a.var_col = 2;
    EXPECT_EQ(gas_netzzellen::finde_zeilennetz(a, 0), nullptr);
    a.fsteuerung = nullptr;
}
