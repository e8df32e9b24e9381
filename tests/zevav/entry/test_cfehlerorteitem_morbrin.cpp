// The MORBRIN fault-location item: showing a record without writing into
// it, the field handlers, the breaker picker, read-only faults, and the item
// in the container.
#include "huvanto_morbrin_droenmel_testhilfe.h"

#include "zevav/entry/cfehlerorteitem_morbrin.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the form item and the record behind it from both sides: what loading displays, what an
// edit or click stores, and when a write must not happen. A test gets its fault from fall(), wraps
// it with morbrin(), then operates the public widgets or slots and reads the record's getters. The
// value 99999999 in a count or impedance means it is unset. The breaker picker is a replaceable
// function shared by all items, so each test starts without one and installs its own where needed.
class MorbrinItem : public orvesta::test::FehlerortitemTest {
protected:
    void TearDown() override
    {
        // The installed lambdas capture locals of the test body by reference, so one left in place
        // would point at dead variables in the next test.
        gib_morbrin_schalterwahl() = FMorbrinSchalterwahl();
        FehlerortitemTest::TearDown();
    }
    CFehlerorteItem_morbrin* morbrin(CVDNFehlerort* f) { return item<CFehlerorteItem_morbrin>(f); }
};

TEST_F(MorbrinItem, ZeigtDenDatensatzOhneIhnZuAendern)
{
    CStoerung* s = fall(2, {"010"});
    CVDNFehlerort* f = s->gib_erster_fehlerort();
    f->setze_uwsw(CQString("UW A"));
    f->setze_stknam(CQString("Abzweig A"));
    f->setze_netzgrp(CQString("UW B"));
    f->setze_zwischenstat(CQString("Abzweig B"));
    f->setze_stkabk(CQString("UW C"));
    f->setze_undstat(CQString("Abzweig C"));
    f->setze_int0(2);
    f->setze_int1(150);  // above the spin box's range
    f->setze_impedanz(1.23456789);
    f->setze_phase_l2(true);
    CFehlerorteItem_morbrin* i = morbrin(f);
    EXPECT_EQ(i->anlage1->text(), QStringLiteral("UW A"));
    EXPECT_EQ(i->abzweig3->text(), QStringLiteral("Abzweig C"));
    EXPECT_EQ(i->AnzahlAWEEdit->text(), QStringLiteral("2"));
    // The display keeps six significant digits. Reading that text back would store 1.23457, which
    // is why the record is compared exactly further down.
    EXPECT_EQ(i->fimpedanzEdit->text(), QStringLiteral("1.23457"));
    EXPECT_TRUE(i->checkL2->isChecked());
    // QSpinBox clamps 150 to its maximum and signals a value change while doing so, so a handler
    // active during loading would overwrite the stored 150 with 99.
    EXPECT_EQ(i->anzahl1->value(), 99);
    // An unset count is shown as 0, not as 99999999 clamped to 99.
    EXPECT_EQ(i->anzahl2->value(), 0);
    EXPECT_EQ(i->anzahl2->text(), QStringLiteral("0"));
    // Nothing written back: full precision, the count above 99, the
    // unset counts.
    EXPECT_EQ(f->gib_impedanz(), 1.23456789);
    EXPECT_EQ(f->gib_int1(), 150);
    EXPECT_EQ(f->gib_int2(), 99999999);
    i->setze_nummer(4);
    EXPECT_EQ(i->fnrLabel->text(), QStringLiteral("4"));
}

TEST_F(MorbrinItem, FelderSchreibenInDenDatensatz)
{
    CStoerung* s = fall(2, {"010"});
    CVDNFehlerort* f = s->gib_erster_fehlerort();
    CFehlerorteItem_morbrin* i = morbrin(f);
    struct SZahl {
        const char* text;
        int32_t awe;
    };
    // Text that is not a non-negative 32-bit number resets the count to unset. 4294967295 is the
    // case where a plain narrowing to 32 bits would give -1.
    for (const SZahl& z : {SZahl{"3", 3}, SZahl{"", 99999999}, SZahl{"-1", 99999999}, SZahl{"x", 99999999},
                           SZahl{"4294967295", 99999999}}) {
        i->AnzahlAWEEdit->setText(QString::fromUtf8(z.text));
        EXPECT_EQ(f->gib_int0(), z.awe) << z.text;
    }
    struct SImpedanz {
        const char* text;
        double wert;
    };
    // Only the dot is a decimal separator: "0,25" becomes unset, not 0 or 25.
    for (const SImpedanz& z : {SImpedanz{"0.25", 0.25}, SImpedanz{"0,25", 99999999.0}, SImpedanz{"", 99999999.0}}) {
        i->fimpedanzEdit->setText(QString::fromUtf8(z.text));
        EXPECT_EQ(f->gib_impedanz(), z.wert) << z.text;
    }
    // The quotes have to reach the record character for character.
    i->anlage2->setText(QStringLiteral("UW x' OR '1'='1"));
    i->abzweig2->setText(QStringLiteral("Abzweig"));
    i->anzahl3->setValue(5);
    EXPECT_EQ(QString(f->gib_netzgrp()), QStringLiteral("UW x' OR '1'='1"));
    EXPECT_EQ(QString(f->gib_zwischenstat()), QStringLiteral("Abzweig"));
    EXPECT_EQ(f->gib_int3(), 5);
    i->anlage2->clear();
    EXPECT_TRUE(f->gib_netzgrp().isEmpty());
    // click() emits clicked as a user's press does, while setChecked() emits only the toggle
    // signals.
    i->checkN->click();
    EXPECT_TRUE(f->ist_phase_n());
    // A state set by the program is not written.
    i->checkL1->setChecked(true);
    EXPECT_FALSE(f->ist_phase_l1());
}

TEST_F(MorbrinItem, SchalterAusDemGenerator)
{
    CStoerung* s = fall(2, {"010"});
    CVDNFehlerort* f = s->gib_erster_fehlerort();
    f->setze_int1(3);
    CFehlerorteItem_morbrin* i = morbrin(f);
    // Without the generator the buttons do nothing.
    i->fAb2Button->click();
    EXPECT_TRUE(f->gib_netzgrp().isEmpty());
    bool annehmen = true;
    CVDNFehlerort* gefragt = nullptr;
    // The pair is filled even when the answer is false, so the last case proves that the return
    // value decides, not the content of the pair.
    gib_morbrin_schalterwahl() = [&](QWidget*, CVDNFehlerort* fo, QPair<CQString, CQString>& auswahl) {
        gefragt = fo;
        auswahl = {CQString("UW Nord"), CQString("Abzweig 7")};
        return annehmen;
    };
    i->fAb2Button->click();
    EXPECT_EQ(gefragt, f);
    EXPECT_EQ(QString(f->gib_netzgrp()), QStringLiteral("UW Nord"));
    EXPECT_EQ(QString(f->gib_zwischenstat()), QStringLiteral("Abzweig 7"));
    EXPECT_EQ(i->anlage2->text(), QStringLiteral("UW Nord"));
    // An accepted choice turns the unset count into 1, but a count already entered, like the 3 in
    // the first row, is kept.
    EXPECT_EQ(f->gib_int2(), 1);
    i->fAb1Button->click();
    EXPECT_EQ(f->gib_int1(), 3);
    annehmen = false;
    f->setze_stkabk(CQString("alt"));
    i->fAb3Button->click();
    EXPECT_EQ(QString(f->gib_stkabk()), QStringLiteral("alt"));
    EXPECT_EQ(f->gib_int3(), 99999999);
}

TEST_F(MorbrinItem, SchreibgeschuetzterFehlerNimmtKeineEingabe)
{
    // Two ways to the same lock: first the fault itself is created read-only, then the fault is
    // writable and only the item is locked.
    for (bool ueber_fehler : {true, false}) {
        SCOPED_TRACE(ueber_fehler);
        CStoerung* s = fall(2, {"010"}, !ueber_fehler);
        CVDNFehlerort* f = s->gib_erster_fehlerort();
        CFehlerorteItem_morbrin* i = morbrin(f);
        if (!ueber_fehler) i->setze_bearbeitbar(false);
        EXPECT_FALSE(i->anlage1->isEnabled());
        EXPECT_FALSE(i->AnzahlAWEEdit->isEnabled());
        int gefragt = 0;
        gib_morbrin_schalterwahl() = [&](QWidget*, CVDNFehlerort*, QPair<CQString, CQString>&) {
            ++gefragt;
            return true;
        };
        // Disabled widgets still accept setText() and setValue() from code and emit their signals,
        // so the handlers themselves have to refuse.
        i->anlage1->setText(QStringLiteral("x"));
        i->AnzahlAWEEdit->setText(QStringLiteral("3"));
        i->fimpedanzEdit->setText(QStringLiteral("1.5"));
        i->anzahl1->setValue(2);
        i->abzweig1Slot();
        i->L1Slot();
        EXPECT_EQ(gefragt, 0);
        EXPECT_TRUE(f->gib_uwsw().isEmpty());
        EXPECT_EQ(f->gib_int0(), 99999999);
        EXPECT_EQ(f->gib_int1(), 99999999);
        EXPECT_EQ(f->gib_impedanz(), 99999999.0);
    }
}

TEST_F(MorbrinItem, OhneDatensatzTutKeinSlotEtwas)
{
    int gefragt = 0;
    gib_morbrin_schalterwahl() = [&](QWidget*, CVDNFehlerort*, QPair<CQString, CQString>&) {
        ++gefragt;
        return true;
    };
    // No record is ever assigned, so a slot that used it unchecked would crash here.
    CFehlerorteItem_morbrin i(nullptr);
    i.anlage1->setText(QStringLiteral("x"));
    i.AnzahlAWEEdit->setText(QStringLiteral("3"));
    i.fimpedanzEdit->setText(QStringLiteral("1"));
    i.anzahl1->setValue(4);
    i.abzweig1Slot();
    i.L1Slot();
    i.NSlot();
    EXPECT_EQ(gefragt, 0);
}

TEST_F(MorbrinItem, FormPasstUndImContainer)
{
    // Group 0 gets no items at all, while 2 and 5 get one for each of the two faults.
    for (int spgruppe : {0, 2, 5}) {
        CStoerung* s = fall(spgruppe, {"010", "030"});
        CFehlerortContainerWidget* c = container(5, s);
        EXPECT_EQ(c->gib_kundenitems().size(), spgruppe == 0 ? 0u : 2u) << spgruppe;
    }
    CStoerung* s = fall(2, {"010"});
    s->gib_erster_fehlerort()->setze_uwsw(CQString("Umspannwerk Nord"));
    s->gib_erster_fehlerort()->setze_stknam(CQString("Abzweig Hafen"));
    CFehlerortContainerWidget* c = container(5, s);
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(c->gib_kundenitems().size(), 1u);
    auto* i = dynamic_cast<CFehlerorteItem_morbrin*>(c->gib_kundenitems().front());
    ASSERT_NE(i, nullptr);
    // The test sets no number itself, so the 1 comes from the container.
    EXPECT_EQ(i->fnrLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(i->abzweig1->text(), QStringLiteral("Abzweig Hafen"));
    EXPECT_EQ(i->anzahl1->text(), QStringLiteral("0"));
    i->resize(i->sizeHint());
    bild(i, "fehlerortitem_morbrin.png");
}

}  // namespace
