// The Trasvel occurrence page: the lost power as number text, the order
// fields, the not-set value of an emptied or unreadable power.
#include "zevav/entry/cstoerungseintritt_trasvel.h"

#include "tests/zevav/entry/kundeneintritt_testhilfe.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <limits>

using namespace kundeneintritt_test;

namespace {

// Fixture for the tests of this page, whose power field is a text field over a double in which
// 99999999.0 means not set.
class Trasvel : public KundeneintrittTest {
protected:
    Trasvel() { kunde(10); }
    CStoerungseintritt_Trasvel* seite()
    {
        return new CStoerungseintritt_Trasvel(&feltern, CQString("CStoerungseintritt_Trasvel"));
    }
};

// The field shows up to six significant digits: 1.23456789 becomes 1.23457 and 1250000 becomes
// 1.25e+06. Showing must therefore not write the text back. NaN needs its own check below, as it
// is not equal to itself.
TEST_F(Trasvel, ZeigtDieLeistungUndDenAuftragOhneZuAendern)
{
    struct Fall {
        double leistung;
        const char* text;
    } faelle[] = {
        {99999999.0, ""},     {2.5, "2.5"},          {1250000.0, "1.25e+06"},
        {1.23456789, "1.23457"}, {0.0, "0"},         {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    auto* p = seite();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        CStoerung* s = fault(2);
        s->setze_moausgefmw(f.leistung);
        s->setze_motext(CQString("Trafo tauschen"));
        s->setze_moart(CQString("IH"));
        s->setze_mostatus(CQString("offen"));
        p->setze_stoerung(s);
        EXPECT_EQ(p->form.fausgefMWLineEdit->text(), QString::fromLatin1(f.text));
        EXPECT_EQ(p->form.fAuftragstextLineEdit->text(), QStringLiteral("Trafo tauschen"));
        EXPECT_EQ(p->form.fAuftragsartLineEdit->text(), QStringLiteral("IH"));
        EXPECT_EQ(p->form.fauftragsstatusLabel->text(), QStringLiteral("offen"));
        // The shown value is rounded; the stored one is not.
        if (std::isnan(f.leistung))
            EXPECT_TRUE(std::isnan(s->gib_moausgefmw()));
        else
            EXPECT_EQ(s->gib_moausgefmw(), f.leistung);
    }
    // A fault without order data follows on the same page, so the texts of the last row must
    // disappear.
    CStoerung* leer = fault(2);
    p->setze_stoerung(leer);
    EXPECT_EQ(p->form.fauftragsstatusLabel->text(), QString());
    EXPECT_EQ(p->form.fAuftragstextLineEdit->text(), QString());

    pruefe_und_speichere(p, "kundeneintritt_trasvel.png");
}

// Text that is no number is stored as not set, exactly like an empty field: both "" and "x" give
// 99999999.0.
TEST_F(Trasvel, JedesFeldSchreibtInDieStoerung)
{
    struct Fall {
        const char* text;
        double gespeichert;
    } faelle[] = {{"2.5", 2.5}, {"", 99999999.0}, {"17", 17.0}, {"x", 99999999.0}, {"-3.25", -3.25}};
    auto* p = seite();
    CStoerung* s = fault(2);
    // Starts from a value that no row stores, so the first edit has to replace it.
    s->setze_moausgefmw(4.0);
    p->setze_stoerung(s);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        p->form.fausgefMWLineEdit->setText(QString::fromLatin1(f.text));
        EXPECT_EQ(s->gib_moausgefmw(), f.gespeichert);
        // Storing must not rewrite the field while the user types: "x" stays readable, although
        // the stored value would be shown as an empty text.
        EXPECT_EQ(p->form.fausgefMWLineEdit->text(), QString::fromLatin1(f.text));
    }
    p->form.fAuftragstextLineEdit->setText(QStringLiteral("Muffe"));
    EXPECT_EQ(s->gib_motext(), CQString("Muffe"));
    p->form.fAuftragsartLineEdit->setText(QStringLiteral("ST"));
    EXPECT_EQ(s->gib_moart(), CQString("ST"));
    p->form.fAuftragsartLineEdit->clear();
    EXPECT_EQ(s->gib_moart(), CQString(""));
    EXPECT_TRUE(p->form.fAuftragsartLineEdit->isEnabled());
}

}  // namespace
