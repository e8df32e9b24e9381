// The Droenmel occurrence page: counts and impedance shown and written, the
// not-set value of emptied fields, the rows hidden only while a fault has
// none of the values.
#include "zevav/entry/cstoerungseintritt_droenmel.h"

#include "tests/zevav/entry/kundeneintritt_testhilfe.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace kundeneintritt_test;

namespace {

// Fixture for the page: seite() builds it and mit() makes a fault with the three values it shows.
// The tests go both ways, from fault to fields by setze_stoerung() and from a changed field back
// to the fault.
class Droenmel : public KundeneintrittTest {
protected:
    Droenmel() { kunde(3); }
    CStoerungseintritt_DROENMEL* seite()
    {
        return new CStoerungseintritt_DROENMEL(&feltern, CQString("CStoerungseintritt_DROENMEL"));
    }
    CStoerung* mit(double impedanz, unsigned awe, unsigned ausloesungen)
    {
        CStoerung* s = fault(2);
        s->setze_fortimpedanz(impedanz);
        s->setze_anzahl_awe(awe);
        s->setze_anzahl_ausloesungen(ausloesungen);
        return s;
    }
    // Treats the seven widgets as one group and fails if only some of them are hidden. isHidden()
    // is used because it reports the widget's own setting even while the page is not on screen,
    // where isVisible() would be false.
    static bool sichtbar(const CStoerungseintritt_DROENMEL* p)
    {
        const auto& f = p->form;
        const bool alle = !f.fAWELabel->isHidden() && !f.fAWELineEdit->isHidden() && !f.fausloesungenLabel->isHidden() &&
                          !f.fausloesungenLineEdit->isHidden() && !f.ffehlerimpLabel->isHidden() &&
                          !f.ffehlerimpLineEdit->isHidden() && !f.fehlerimpOhmLabel->isHidden();
        const bool keine = f.fAWELabel->isHidden() && f.fAWELineEdit->isHidden() && f.fausloesungenLabel->isHidden() &&
                           f.fausloesungenLineEdit->isHidden() && f.ffehlerimpLabel->isHidden() &&
                           f.ffehlerimpLineEdit->isHidden() && f.fehlerimpOhmLabel->isHidden();
        EXPECT_TRUE(alle || keine);
        return alle;
    }
};

TEST_F(Droenmel, ZeigtDieWerteOderVerbirgtDieZeilen)
{
    // The not-set value of the two counts; the impedance uses the same number as a double.
    const unsigned N = 99999999u;
    // The order matters, as one page shows all the faults in turn. The second has none of the
    // values, so the rows disappear and the texts of the first stay behind. In the fourth an AWE
    // count of 0 is a value and is enough to keep the rows visible.
    struct Fall {
        double impedanz;
        unsigned awe, ausloesungen;
        bool sichtbar;
        const char *t_imp, *t_awe, *t_ausl;
    } faelle[] = {
        {0.5, 2, 3, true, "0.5", "2", "3"},
        {99999999.0, N, N, false, "0.5", "2", "3"},  // hidden, the texts stay
        {12345678.0, N, N, true, "1.23457e+07", "", ""},  // shown again
        {99999999.0, 0, N, true, "", "0", ""},
        {99999999.0, N, 7, true, "", "", "7"},
    };
    auto* p = seite();
    EXPECT_TRUE(sichtbar(p));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.t_imp);
        CStoerung* s = mit(f.impedanz, f.awe, f.ausloesungen);
        p->setze_stoerung(s);
        EXPECT_EQ(sichtbar(p), f.sichtbar);
        EXPECT_EQ(p->form.ffehlerimpLineEdit->text(), QString::fromLatin1(f.t_imp));
        EXPECT_EQ(p->form.fAWELineEdit->text(), QString::fromLatin1(f.t_awe));
        EXPECT_EQ(p->form.fausloesungenLineEdit->text(), QString::fromLatin1(f.t_ausl));
        // Filling the fields must not write back. The third impedance is shown as "1.23457e+07";
        // read back from that text it would be 12345700 and no longer 12345678.
        EXPECT_EQ(s->gib_fortimpedanz(), f.impedanz);
        EXPECT_EQ(s->gib_anzahl_awe_eingabe(), f.awe);
        EXPECT_EQ(s->gib_anzahl_ausloesungen_eingabe(), f.ausloesungen);
    }
    // Brings the rows back with all values set, so that the picture shows them.
    p->setze_stoerung(mit(0.5, 2, 3));
    pruefe_und_speichere(p, "kundeneintritt_droenmel.png");
}

TEST_F(Droenmel, JedesFeldSchreibtInDieStoerung)
{
    // Each case starts from 1.0, 2 and 3 and changes one field; the other two values have to stay.
    // Empty or unreadable text gives the not-set value, whereas "0" is stored as 0.
    struct Fall {
        const char* feld;
        const char* text;
        double impedanz;
        unsigned awe, ausloesungen;
    } faelle[] = {
        {"ffehlerimpLineEdit", "0.5", 0.5, 2, 3},
        {"ffehlerimpLineEdit", "", 99999999.0, 2, 3},
        {"ffehlerimpLineEdit", "abc", 99999999.0, 2, 3},
        {"fAWELineEdit", "5", 1.0, 5, 3},
        {"fAWELineEdit", "", 1.0, 99999999u, 3},
        {"fAWELineEdit", "0", 1.0, 0, 3},
        {"fausloesungenLineEdit", "12", 1.0, 2, 12},
        {"fausloesungenLineEdit", "", 1.0, 2, 99999999u},
        {"fausloesungenLineEdit", "-4", 1.0, 2, 99999999u},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " <- '" + f.text + "'");
        auto* p = seite();
        CStoerung* s = mit(1.0, 2, 3);
        p->setze_stoerung(s);
        // setText() emits textChanged but not textEdited and does not pass through a validator.
        // This is how "-4" gets into the field at all, where it counts as not set.
        p->findChild<QLineEdit*>(QString::fromLatin1(f.feld))->setText(QString::fromLatin1(f.text));
        EXPECT_EQ(s->gib_fortimpedanz(), f.impedanz);
        EXPECT_EQ(s->gib_anzahl_awe_eingabe(), f.awe);
        EXPECT_EQ(s->gib_anzahl_ausloesungen_eingabe(), f.ausloesungen);
        delete p;
    }
}

// Typed keys are checked one by one, unlike a text set from code: the minus is refused, the 4 is
// taken, and the fault gets 4.
TEST_F(Droenmel, ZaehlerNehmenKeinMinus)
{
    auto* p = seite();
    CStoerung* s = mit(1.0, 2, 3);
    p->setze_stoerung(s);
    // Without this the typed 4 would be added to the 2 already there.
    p->form.fAWELineEdit->clear();
    QTest::keyClicks(p->form.fAWELineEdit, QStringLiteral("-4"));
    EXPECT_EQ(p->form.fAWELineEdit->text(), QStringLiteral("4"));
    EXPECT_EQ(s->gib_anzahl_awe_eingabe(), 4u);
}

}  // namespace
