// The fault list per municipality in the evaluation window: the window's
// table shows its rows and headings, which fit their cells.
#include "stoegemeindeliste_testhilfe.h"

#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/causwertungpresentation.h"
#include "zevav/evaluations/czevavawinterface.h"

#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisawinterface.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ctable.h"
#include "tests/support/formpruefung.h"

#include <QDir>
#include <QMdiArea>

#include <gtest/gtest.h>

using namespace stoegemeindeliste_test;

namespace {

// Runs the evaluation in its real window and passes the result from the evaluation through the
// abstraction into the table. The derived struct only makes the base's takeover step callable from
// the test. Evaluation, control and window have to be linked before the evaluation runs, and the
// takeover has to succeed before the table is filled.
struct CLokaleAbstraktion : CBasisAuswertungAbstraktion {
    bool uebernimm() { return uebernimm_ergebnis(); }
};

TEST_F(StoeGemeindelisteTest, EvaluationWindowShowsTheRows)
{
    // The area is created once per process and isn't deleted here, so the pointer handed over next
    // stays valid after the test.
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1400, 800);
        return m;
    }();
    setze_mdi_bereich(mdi);
    CBasisAWInterface* vorher = gib_aw_interface();
    aktiviere_zevav_auswertung();
    // A failed ASSERT returns from the test at once. The destructor puts the previous interface
    // back on that path too.
    struct SZurueck {
        CBasisAWInterface* i;
        ~SZurueck() { setze_aw_interface(i); }
    } zurueck{vorher};
    beispiel();
    std::unique_ptr<CAuswertungen> a = liste();
    // The columns shown by default.
    for (int i = 0; i < a->erg_all; ++i) {
        const int id = a->ergall[i].first;
        a->ergall[i].second = id == 1142 || id == 1144 || id == 1145 || id == 1146 || id == 1151 || id == 230 ||
                              id == 174 || id == 206;
    }
    a->baue_aktive_varianten();
    auto* c = new CAuswertungControl(a.get(), CQString("CAuswertungControl"), false);
    // The link goes both ways: the evaluation knows its control, and the control and its window
    // know the evaluation. The unique_ptr remains the owner of the evaluation.
    a->setze_steuerung(c);
    c->setze_auswertung(a.get(), CAuswertStoeGemeindeliste::METHODE);
    auto* fenster = c->gib_auswertungspresentation();
    ASSERT_NE(fenster, nullptr);
    fenster->setze_auswertung(a.get(), CAuswertStoeGemeindeliste::METHODE, false);
    // The surrounding frame is optional. If there is one, it's made slightly larger than the
    // window inside it.
    if (QWidget* rahmen = fenster->parentWidget()) rahmen->resize(1320, 640);
    fenster->resize(1300, 600);
    fenster->show();
    ASSERT_TRUE(a->werte_aus(true));
    CLokaleAbstraktion abstraktion;
    abstraktion.setze_auswertung(a.get());
    ASSERT_TRUE(abstraktion.uebernimm());
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_NE(tabelle, nullptr);
    abstraktion.uebertrage_in_tabelle(tabelle);
    // Two rows and the sum row.
    ASSERT_EQ(tabelle->rowCount(), 3);
    bool adorf = false;
    for (int s = 0; s < tabelle->columnCount(); ++s)
        if (tabelle->gib_zellen_text(0, s) == CQString("TP1")) adorf = true;
    EXPECT_TRUE(adorf);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving a pixmap doesn't create missing folders, so the path must exist first.
    QDir().mkpath(ablage);
    EXPECT_TRUE(fenster->grab().save(ablage + QStringLiteral("/auswertung_stoegemeindeliste.png")));
    // The evaluation lives until the end of the test, so it drops its pointer to the control
    // before the window closes.
    a->setze_steuerung(nullptr);
    fenster->close();
}

}  // namespace
