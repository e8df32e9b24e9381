// The electricity control, its window and settings page: what the control
// makes with and without the main window's work area, the captions of the
// operator and voltage choices, starts that only finish, and the window
// with its settings page under the platform font.
#include "zevav/evaluations/causwertungabstraktion.h"
#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/causwertungeinstellungen.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/causwertungpresentation.h"

#include "evaluations/widgets/csplittwidget.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctable.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// The main work area lives as long as the program, as the program's own.
QMdiArea* test_mdi()
{
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1200, 800);
        return m;
    }();
    return mdi;
}

// An evaluation of a chosen method with two settings and a variation.
class CFensterAuswertung : public CAuswertungen {
public:
    explicit CFensterAuswertung(int methode) : CAuswertungen(nullptr, CQString())
    {
        aktuelle_auswertung = methode;
        loesche_auswahl_zwei();
        setze_auswahl_zwei(CQString("Übergabe"), false, 201, 15, CQString("Übergabecode"), CQString());
        setze_auswahl_zwei(CQString("Nur Störungen mit Unterbrechung"), true, 202, 0, CQString(), CQString());
        loesche_auswahl();
        setze_auswahl(CQString("Netzbetreiber"), true, 1, 0, CQString(), CQString());
    }
};

class ControlTest : public ::testing::Test {
protected:
    void TearDown() override { setze_mdi_bereich(nullptr); }
};

TEST_F(ControlTest, OhneArbeitsflaecheKeinFensterAberAbstraktion)
{
    setze_mdi_bereich(nullptr);
    CAuswertungen a(nullptr, CQString());
    auto* c = new CAuswertungControl(&a, CQString("CAuswertungControl"), false);
    EXPECT_EQ(c->gib_presentation(), nullptr);
    EXPECT_NE(dynamic_cast<CAuswertungAbstraktion*>(c->gib_abstraktion()), nullptr);
    EXPECT_EQ(c->parent(), &a);
}

TEST_F(ControlTest, MitArbeitsflaecheElektrischesFensterUndEinstellungsseite)
{
    setze_mdi_bereich(test_mdi());
    QPointer<CAuswertungControl> c = new CAuswertungControl(nullptr, CQString(), false);
    auto* fenster = qobject_cast<CAuswertungPresentation*>(c->gib_presentation());
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(c->gib_auswertungspresentation(), fenster);
    auto* seite = qobject_cast<CAuswertungEinstellungen*>(fenster->gib_einstellungen());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->objectName(), QStringLiteral("CBasisAuswertungEinstellungen"));
    EXPECT_EQ(seite->fspgLabel->text(), QStringLiteral("Spg."));
    QPointer<CAuswertungEinstellungen> bewacht(seite);
    delete c.data();
    // The page is the window's child and goes with it.
    EXPECT_TRUE(bewacht.isNull());
}

TEST(CAuswertungPresentation, OhneElternKeineEinstellungsseite)
{
    CAuswertungPresentation fenster(nullptr);
    EXPECT_EQ(fenster.gib_einstellungen(), nullptr);
}

TEST(CAuswertungEinstellungen, BetreiberbeschriftungNachMethode)
{
    struct Fall {
        int methode;
        const char* text;
    };
    const Fall faelle[] = {{25, "BNA BNR-NNR"}, {26, "BNA BNR-NNR"}, {31, "BNA BNR-NNR"}, {41, "BNA BNR-NNR"},
                           {0, "EVU"},          {1, "EVU"},          {27, "EVU"},         {24, "EVU"}};
    for (const Fall& f : faelle) {
        CAuswertungEinstellungen seite;
        CFensterAuswertung a(f.methode);
        seite.setze_auswertung(&a);
        EXPECT_EQ(QString(seite.gib_netzbetreiber_text()), QString::fromUtf8(f.text)) << f.methode;
        EXPECT_EQ(seite.fevuLabel->text(), QString::fromUtf8(f.text)) << f.methode;
        EXPECT_EQ(QString(seite.gib_spg_text()), QStringLiteral("Spg."));
    }
    CAuswertungEinstellungen leer;
    EXPECT_EQ(QString(leer.gib_netzbetreiber_text()), QStringLiteral("EVU"));
}

TEST_F(ControlTest, StartenMitAnderemModusBeendetNurDenLauf)
{
    setze_mdi_bereich(nullptr);
    for (int modus : {1, 2, 3}) {
        CFensterAuswertung a(0);
        auto* c = new CAuswertungControl(&a, CQString("CAuswertungControl"), false);
        c->setze_auswertung(&a, 0);
        c->Starten(modus);
        EXPECT_EQ(c->fthread, nullptr) << modus;
        EXPECT_EQ(c->gib_startmodus(), modus);
        EXPECT_FALSE(c->gib_timer()->isActive());
    }
}

// On the server there is no work area: the run starts all the same, on the
// worker, and the poll ends it.
TEST_F(ControlTest, OhneFensterStartetDerLaufAufDemThread)
{
    setze_mdi_bereich(nullptr);
    CFensterAuswertung a(0);
    auto* c = new CAuswertungControl(&a, CQString("CAuswertungControl"), false);
    a.setze_steuerung(c);
    c->setze_auswertung(&a, 0);
    c->Starten(0);
    EXPECT_EQ(c->gib_startmodus(), 0);
    ASSERT_NE(c->fthread, nullptr);
    EXPECT_TRUE(c->gib_timer()->isActive());
    EXPECT_TRUE(QTest::qWaitFor([c] { return c->fthread == nullptr; }, 20000));
    EXPECT_FALSE(c->gib_timer()->isActive());
}

TEST_F(ControlTest, FensterMitEinstellungsseitePasstUndBild)
{
    setze_mdi_bereich(test_mdi());
    CFensterAuswertung a(26);
    auto* c = new CAuswertungControl(&a, CQString("CAuswertungControl"), false);
    a.setze_steuerung(c);
    c->setze_auswertung(&a, 26);
    auto* fenster = c->gib_auswertungspresentation();
    ASSERT_NE(fenster, nullptr);
    fenster->setze_auswertung(&a, 26, false);
    fenster->resize(1000, 600);
    fenster->show();
    EXPECT_EQ(fenster->gib_einstellungen()->fevuLabel->text(), QStringLiteral("BNA BNR-NNR"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(fenster->grab().save(ablage + QStringLiteral("/auswertung_fenster.png")));
}

}  // namespace
