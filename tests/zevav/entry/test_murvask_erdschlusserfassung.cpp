// The earth-fault tab: what showing a fault fills (and leaves alone), the
// slots that write each field, a tab without fault or on a read-only fault,
// and the tab as the entry form builds it for a 110 kV fault.
#include "zevav/entry/murvask_erdschlusserfassung.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using erfassung_test::ErfassungTest;

namespace {

// Fixture for the earth-fault tab. It makes tabs and faults and offers two ways to operate a combo
// box: picking an entry and typing.
class Erdschluss : public ErfassungTest {
protected:
    Erdschluss() { kunde(2); }

    // The tab gets no parent widget, so the fixture owns it. The returned pointer stays valid when
    // fseiten grows, because only the unique_ptrs move.
    CMURVASK_Erdschlusserfassung* seite()
    {
        fseiten.push_back(std::make_unique<CMURVASK_Erdschlusserfassung>(nullptr));
        return fseiten.back().get();
    }
    // Voltage group 5 stands for 110 kV. The parameter says writable while the record stores the
    // write protection, hence the negation.
    CStoerung* hochspannung(bool schreibbar = true)
    {
        CStoerung* s = stoerung(0, 5, true);
        s->setze_schreibschutz(!schreibbar);
        return s;
    }
    static void waehle(CComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the helper sends it itself.
        emit box->activated(index);
    }
    // Types into the box's line edit, which exists only because both boxes are editable. Each key
    // changes the text on its own, so a slot may run once per character.
    static void tippe(CComboBox* box, const QString& text)
    {
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), text);
    }

    // As a member of the derived class this is destroyed before the ErfassungTest part, so the
    // tabs go before whatever the base holds.
    std::vector<std::unique_ptr<CMURVASK_Erdschlusserfassung>> fseiten;
};

TEST_F(Erdschluss, FormularUndAuswahllisten)
{
    CMURVASK_Erdschlusserfassung* t = seite();
    const auto& f = t->gib_form();
    QStringList ortung;
    for (int i = 0; i < f.cortung->count(); ++i) ortung << f.cortung->itemText(i);
    EXPECT_EQ(ortung, (QStringList{"eindeutig", "mehrdeutig", "nicht möglich"}));
    // One entry for the uncoupled state plus 14 stations. Only the stations are sorted, so the
    // loop below starts at 1.
    ASSERT_EQ(f.ckuppel->count(), 15);
    EXPECT_EQ(f.ckuppel->itemText(0), QStringLiteral("Nicht gekuppelt"));
    QStringList stationen;
    for (int i = 1; i < f.ckuppel->count(); ++i) stationen << f.ckuppel->itemText(i);
    QStringList sortiert = stationen;
    sortiert.sort();
    EXPECT_EQ(stationen, sortiert);
    EXPECT_TRUE(f.ckuppel->isEditable());
    EXPECT_TRUE(f.cortung->isEditable());
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Erdschlusserfassung"));

    t->zeige_stoerung(hochspannung());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(t));
    // expandedTo takes the larger value per direction: a hint of 300 x 200 would give 420 x 200.
    t->resize(t->sizeHint().expandedTo(QSize(420, 160)));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving the picture does not create the folder, so it has to exist beforehand.
    QDir().mkpath(ablage);
    EXPECT_TRUE(t->grab().save(ablage + QStringLiteral("/erdschlusserfassung.png")));
}

// Shown texts: one of the list, one that is not (appended last), none.
TEST_F(Erdschluss, AnzeigeFuelltOhneZuSchreiben)
{
    // The counts show whether a text was appended: a foreign station raises 15 to 16 and a foreign
    // locating text 3 to 4, while an empty text adds nothing.
    const struct {
        const char* kuppel;
        const char* ortung;
        int kuppel_anzahl;
        int ortung_anzahl;
    } faelle[] = {
        {"UW Rosenau", "mehrdeutig", 15, 3},
        {"UW Fremdhausen", "per Hand gesucht", 16, 4},
        {"", "", 15, 3},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.kuppel);
        // Each case has its own fault and tab, since an entry appended in one case would upset the
        // counts of the next.
        CStoerung* s = hochspannung();
        // L1 and L3 are set and L2 is not, so a box wired to the wrong mark shows up.
        s->setze_vadrol1(true);
        s->setze_vadrol3(true);
        s->setze_murvask_kuppel(CQString(fall.kuppel));
        s->setze_murvask_ortung(CQString(fall.ortung));
        s->setze_murvask_erddauer(CQString("12 min"));
        CMURVASK_Erdschlusserfassung* t = seite();
        t->zeige_stoerung(s);
        const auto& f = t->gib_form();
        EXPECT_TRUE(f.checkL1->isChecked());
        EXPECT_FALSE(f.checkL2->isChecked());
        EXPECT_TRUE(f.checkL3->isChecked());
        EXPECT_EQ(f.ckuppel->count(), fall.kuppel_anzahl);
        EXPECT_EQ(f.cortung->count(), fall.ortung_anzahl);
        EXPECT_EQ(f.ckuppel->currentText(), QString::fromUtf8(fall.kuppel));
        EXPECT_EQ(f.cortung->currentText(), QString::fromUtf8(fall.ortung));
        if (fall.kuppel_anzahl == 16) EXPECT_EQ(f.ckuppel->currentIndex(), 15);
        EXPECT_EQ(f.ferddauerEdit->text(), QStringLiteral("12 min"));
        // Filling the widgets changes their contents and may set off their signals. The record
        // must still hold what it held before.
        EXPECT_EQ(s->gib_murvask_kuppel(), CQString(fall.kuppel));
        EXPECT_EQ(s->gib_murvask_ortung(), CQString(fall.ortung));
        EXPECT_TRUE(s->ist_vadrol1());
        EXPECT_FALSE(s->ist_vadrol2());
    }
}

TEST_F(Erdschluss, JedeEingabeGehtSofortInDieStoerung)
{
    CStoerung* s = hochspannung();
    // Set before the tab is shown, so the click on L2 can prove that it does not wipe L1.
    s->setze_vadrol1(true);
    CMURVASK_Erdschlusserfassung* t = seite();
    t->zeige_stoerung(s);
    const auto& f = t->gib_form();

    // One box clicked: all three marks as the boxes show them.
    f.checkL2->click();
    EXPECT_TRUE(s->ist_vadrol1());
    EXPECT_TRUE(s->ist_vadrol2());
    EXPECT_FALSE(s->ist_vadrol3());
    f.checkL1->click();
    EXPECT_FALSE(s->ist_vadrol1());

    QTest::keyClicks(f.ferddauerEdit, QStringLiteral("3 s"));
    EXPECT_EQ(s->gib_murvask_erddauer(), CQString("3 s"));

    tippe(f.cortung, QStringLiteral("Peil"));
    EXPECT_EQ(s->gib_murvask_ortung(), CQString("Peil"));
    // Picking an entry must replace the text typed just before, and for the coupling below typing
    // must replace the picked entry.
    waehle(f.cortung, QStringLiteral("nicht möglich"));
    EXPECT_EQ(s->gib_murvask_ortung(), CQString("nicht möglich"));

    waehle(f.ckuppel, QStringLiteral("UW Birkenau"));
    EXPECT_EQ(s->gib_murvask_kuppel(), CQString("UW Birkenau"));
    tippe(f.ckuppel, QStringLiteral("UW X"));
    EXPECT_EQ(s->gib_murvask_kuppel(), CQString("UW X"));
    // Emptying the field counts as input too and must reach the record as an empty text.
    f.ckuppel->lineEdit()->clear();
    EXPECT_EQ(s->gib_murvask_kuppel(), CQString());
}

// Without a fault, and on a fault that may not be written, no input
// reaches the record (and nothing fails).
TEST_F(Erdschluss, OhneStoerungOderSchreibgeschuetztBleibtAllesStehen)
{
    // This tab has never been given a fault, so the slots run with a null pointer. Showing nullptr
    // explicitly must end in the same state.
    CMURVASK_Erdschlusserfassung* ohne = seite();
    const auto& g = ohne->gib_form();
    g.checkL1->click();
    QTest::keyClicks(g.ferddauerEdit, QStringLiteral("5"));
    waehle(g.ckuppel, QStringLiteral("UW Rosenau"));
    waehle(g.cortung, QStringLiteral("eindeutig"));
    tippe(g.cortung, QStringLiteral("x"));
    EXPECT_EQ(ohne->gib_stoerung(), nullptr);
    ohne->zeige_stoerung(nullptr);
    EXPECT_EQ(ohne->gib_stoerung(), nullptr);

    // Two separate locks are tried: first a write-protected fault on an editable tab, then a
    // writable fault on a tab switched to read-only.
    for (bool schreibgeschuetzt : {true, false}) {
        SCOPED_TRACE(schreibgeschuetzt);
        CStoerung* s = hochspannung(!schreibgeschuetzt);
        CMURVASK_Erdschlusserfassung* t = seite();
        t->zeige_stoerung(s);
        if (!schreibgeschuetzt) t->setze_editierbar(false);
        const auto& f = t->gib_form();
        f.checkL1->click();
        QTest::keyClicks(f.ferddauerEdit, QStringLiteral("5"));
        // waehle sets the box from code, so its signals go out even where the box is disabled for
        // the user.
        waehle(f.ckuppel, QStringLiteral("UW Rosenau"));
        tippe(f.cortung, QStringLiteral("x"));
        EXPECT_FALSE(s->ist_vadrol1());
        EXPECT_EQ(s->gib_murvask_erddauer(), CQString());
        EXPECT_EQ(s->gib_murvask_kuppel(), CQString());
        EXPECT_EQ(s->gib_murvask_ortung(), CQString());
        t->setze_editierbar(true);
        // Only the writable fault must accept input again. This also shows that the silence before
        // came from the lock and not from a missing connection.
        if (!schreibgeschuetzt) {
            tippe(f.cortung, QStringLiteral("y"));
            EXPECT_EQ(s->gib_murvask_ortung(), CQString("y"));
        }
    }
}

// The entry form adds the tab in customer version 2 for a 110 kV fault
// that is not marked as switch failure.
TEST_F(Erdschluss, DieErfassungsformZeigtDenReiterNurFuer110kV)
{
    // Done before the first form is built, so that the form can find the tab when it shows the
    // fault.
    registriere_erdschlussseite();
    const struct {
        int spgruppe;
        bool schaltversager;
        bool reiter;
    } faelle[] = {{5, false, true}, {5, true, false}, {2, false, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.spgruppe << fall.schaltversager);
        CStoerung* s = stoerung(0, fall.spgruppe, true);
        s->setze_schaltversager(fall.schaltversager);
        s->setze_murvask_kuppel(CQString("UW Nordheim"));
        auto* f = form();
        const bool ohne = true;
        f->zeige_stoerung(s, &ohne);
        // findChild gives a null pointer when the form built no such tab, which is the expected
        // result in two of the three cases.
        auto* t = f->findChild<CMURVASK_Erdschlusserfassung*>();
        ASSERT_EQ(t != nullptr, fall.reiter);
        if (!t) continue;
        // Index 3 is the fourth tab of the form. The station set before showing proves that the
        // form also passed the fault on to it.
        EXPECT_EQ(f->ftabWidget->indexOf(t), 3);
        EXPECT_EQ(f->ftabWidget->tabText(3), QStringLiteral("Erdschlusserfassung"));
        EXPECT_EQ(f->ftabWidget->tabToolTip(3), QStringLiteral("Murvask Erweiterungen"));
        EXPECT_EQ(t->gib_stoerung(), s);
        EXPECT_EQ(t->gib_form().ckuppel->currentText(), QStringLiteral("UW Nordheim"));
    }
}

}  // namespace
