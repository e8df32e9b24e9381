/*
 * Tests the page CBasisRechte, which does not create its own controls but has an exchangeable
 * service object build them during construction. Later the page passes its slot calls to the same
 * object as an action code with a text and a number. The service and the application mode are
 * global, so they must be set before a page is constructed. The fixture installs a recording
 * service and restores the former modes afterwards.
 */
#include "foundation/gui/cbasisrechte.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QModelIndex>

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builder with the four voltage-level controls and a fixed minimum size.
class CTestDienste : public CRechteDienste {
public:
    // The controls become children of the page, which therefore deletes them. The page reaches
    // them through its member pointers, for example to hide them by mode.
    void baue_formular(CBasisRechte& seite) override
    {
        seite.flabel_spannung = new QLabel("????", &seite);
        seite.fspannung = new QComboBox(&seite);
        seite.fs_spannung = new QCheckBox("????", &seite);
        seite.fe_spannung = new QLineEdit(&seite);
        // An empty widget in the second row whose minimum size stands for the content of a real
        // form; tests enlarge it to push the page beyond its initial size.
        auto* platz = new QWidget(&seite);
        platz->setMinimumSize(fbreite, fhoehe);
        seite.gib_layout()->addWidget(platz, 1, 0);
        seite.gib_layout()->addWidget(seite.flabel_spannung, 0, 0);
        seite.gib_layout()->addWidget(seite.fspannung, 0, 1);
        seite.gib_layout()->addWidget(seite.fs_spannung, 0, 2);
        seite.gib_layout()->addWidget(seite.fe_spannung, 0, 3);
    }
    void fuehre_aus(CBasisRechte&, ERechteAktion aktion, const QString& text, int zahl,
                    const QModelIndex*) override
    {
        fletzte = aktion;
        ftext = text;
        fzahl = zahl;
    }
    int fbreite = 10;
    int fhoehe = 10;
    // Starts with a value that no test expects, so a call that never arrives cannot pass by
    // accident.
    ERechteAktion fletzte = ERechteAktion::action_slot;
    QString ftext;
    int fzahl = 0;
};

class BasisRechte : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session mode is saved as a number and put back with setze_modus_wert(), because the
        // boolean setter used next could not restore every value.
        falter_modus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus(false);
        falt = gib_app_modus();
        dienste = std::make_shared<CTestDienste>();
        setze_rechtedienste(dienste);
    }
    void TearDown() override
    {
        setze_rechtedienste(nullptr);
        setze_app_modus(falt);
        CSessionVars::gib_instanz().setze_modus_wert(falter_modus);
    }
    int falter_modus = 0;
    unsigned falt = 0;
    std::shared_ptr<CTestDienste> dienste;
};

TEST_F(BasisRechte, SpannungsebeneJeNachModus)
{
    for (unsigned modus : {0u, 1u, 2u, 3u, 4u, 5u}) {
        setze_app_modus(modus);
        // A new page is needed for each mode, as the visibility is checked right after
        // construction. The voltage controls are hidden in modes 3 and 4 and shown in the other
        // four.
        CBasisRechte seite(nullptr, CQString("rechte"), 'n');
        const bool sichtbar = modus != 3 && modus != 4;
        EXPECT_EQ(seite.gib_zeige_spannung(), sichtbar) << modus;
        // isVisible() is true only if the parents are shown as well, so these checks also require
        // that the page shows itself during construction.
        EXPECT_EQ(seite.flabel_spannung->isVisible(), sichtbar) << modus;
        EXPECT_EQ(seite.fspannung->isVisible(), sichtbar) << modus;
        EXPECT_EQ(seite.fs_spannung->isVisible(), sichtbar) << modus;
        EXPECT_EQ(seite.fe_spannung->isVisible(), sichtbar) << modus;
        EXPECT_TRUE(seite.isVisible());
        EXPECT_EQ(seite.gib_modus(), 'n');
    }
}

TEST_F(BasisRechte, AnfangsgroesseUndMindestgroesse)
{
    setze_app_modus(1);
    {
        CBasisRechte seite(nullptr, CQString("klein"), 'n');
        // The small placeholder needs less room than the initial size, so 374 x 250 remains.
        EXPECT_EQ(seite.size(), QSize(374, 250));
    }
    dienste->fbreite = 600;
    CBasisRechte seite(nullptr, CQString("breit"), 'n');
    // A content width of 600 exceeds 374 and widens the page, with margins possibly adding to it.
    // The height still fits and stays at 250.
    EXPECT_GE(seite.width(), 600);
    EXPECT_EQ(seite.height(), 250);
}

TEST_F(BasisRechte, VorgabenUndTypprotokoll)
{
    CBasisRechte seite(nullptr, CQString("r"), 'g');
    // Without a subclass the lookups find nothing and the checks let everything pass, so -1 and
    // true are the neutral answers.
    EXPECT_TRUE(seite.gib_eintraege(true).isEmpty());
    EXPECT_FALSE(seite.ist_eintrag(1));
    EXPECT_EQ(seite.finde_eintrag(1, "a", 2, "b"), -1);
    EXPECT_TRUE(seite.pruefe_eintrag_1(1, 2));
    EXPECT_TRUE(seite.pruefe_seite());
    EXPECT_EQ(seite.fauswahl1, -1);
    EXPECT_EQ(seite.fauswahl2, -1);
    EXPECT_EQ(seite.fauswahl3, -1);
    EXPECT_EQ(seite.gib_klassen_id(), CBasisRechte::klassen_id());
    EXPECT_TRUE(seite.ist_typ(CBasisRechte::klassen_id()));
    // The type test also accepts the identifier of the base class, not only that of the page
    // itself.
    EXPECT_TRUE(seite.ist_typ(CObjekt::klassen_id()));
    // The slot is called by its name through the meta object, so renaming it or changing its
    // parameter type breaks this only at run time.
    QMetaObject::invokeMethod(&seite, "jahr_slot", Q_ARG(QString, "2024"));
    EXPECT_EQ(dienste->fletzte, ERechteAktion::jahr_slot);
    EXPECT_EQ(dienste->ftext, "2024");
    QMetaObject::invokeMethod(&seite, "changeGroup", Q_ARG(int, 7));
    EXPECT_EQ(dienste->fletzte, ERechteAktion::changeGroup);
    EXPECT_EQ(dienste->fzahl, 7);
}

TEST(BasisRechteOhneDienste, LeereSeiteOhneWirkung)
{
    setze_rechtedienste(nullptr);
    CBasisRechte seite(nullptr, CQString("r"), 'n');
    // With no service nothing is built and the pointers stay null. The slot call must do nothing,
    // and the initial size does not depend on the service.
    EXPECT_EQ(seite.ftabs, nullptr);
    EXPECT_EQ(seite.fspannung, nullptr);
    QMetaObject::invokeMethod(&seite, "findEntries");
    EXPECT_EQ(seite.size(), QSize(374, 250));
}

}  // namespace

TEST_F(BasisRechte, TextePassen)
{
    setze_app_modus(1);
    CBasisRechte seite(nullptr, CQString("rechte"), 'n');
    seite.flabel_spannung->setText("Spannungsebene");
    seite.fs_spannung->setText("alle Spannungsebenen");
    orvesta::test::pruefe_texte_passen(&seite);
}
