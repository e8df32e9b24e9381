// The duration calculator: the duration between begin and end as h:mm and
// hours, the take-over switch and the value handed back, and the seeding
// from a begin and a duration in hours.
#include "tests/damage/schadenseiten_testhilfe.h"

#include "damage/cdauerberechnen1.h"

#include "tests/zevav/entry/zeitzone_testhilfe.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/czeitvdn.h"

#include <QLabel>
#include <QPushButton>

using namespace schadenseiten_test;

namespace {

// Each test creates a new CDauerBerechnen1, fills it through its begin and end fields or through
// setze_beginn_und_dauer(), and reads the result from the two labels, the take-over button and
// gib_dauer(). The value 99999999.0 stands for "no valid duration" in both directions, as result
// and as input. The begin lies half an hour before midnight, so that even short durations reach
// the next day. The fixture changes a global time format and restores it afterwards.
const QDateTime BEGINN(QDate(2021, 6, 14), QTime(23, 30, 0));

// The date-time fields keep their seconds.
class SchadenDauerBerechnen : public ::testing::Test {
protected:
    // The old format is saved in the initializer, before the body overwrites it. Without seconds
    // in the fields, the cases of 89 and 90 seconds could not be told apart.
    SchadenDauerBerechnen() : fzeitformat(gib_sv_zeitformat().gib_wert()) { gib_sv_zeitformat().setze_wert(1); }
    ~SchadenDauerBerechnen() override { gib_sv_zeitformat().setze_wert(fzeitformat); }
    unsigned int fzeitformat;
};

// What the dialog shows and returns at one moment, collected so that the tests compare the same
// four values.
struct SErgebnis {
    QString hhmm;
    QString stunden;
    bool uebernehmbar;
    double dauer;
};

SErgebnis ergebnis(const CDauerBerechnen1& d)
{
    return {d.form.fdauerLabel->text(), d.form.fdauerLabel1->text(), d.form.UebernehmenButton->isEnabled(),
            d.gib_dauer()};
}

TEST_F(SchadenDauerBerechnen, StartetUngueltig)
{
    CDauerBerechnen1 d(nullptr, "DauerBerechnen", true);
    const SErgebnis e = ergebnis(d);
    EXPECT_EQ(e.hhmm, QStringLiteral("?:??"));
    EXPECT_TRUE(e.stunden.isEmpty());
    EXPECT_FALSE(e.uebernehmbar);
    // With no valid duration the getter returns this marker and not 0, because 0 is a valid
    // duration.
    EXPECT_EQ(e.dauer, 99999999.0);
}

// The end a number of seconds after the begin (negative: before).
TEST_F(SchadenDauerBerechnen, DauerZwischenBeginnUndEnde)
{
    // The minutes are rounded to the nearest, halves upwards: 89 s is 1.48 min and gives 0:01, 90
    // s is 1.5 min and gives 0:02. The hours are rounded separately to two decimals, so the labels
    // may differ: 3570 s is 59.5 min, shown as 1:00, but 0.9917 h, shown as 0.99. Hours do not
    // wrap at 24.
    const struct {
        int sekunden;
        const char* hhmm;
        const char* stunden;
        bool gueltig;
    } faelle[] = {
        {0, "0:00", "0.00", true},      {-1, "?:??", "", false},        {89, "0:01", "0.02", true},
        {90, "0:02", "0.03", true},     {5400, "1:30", "1.50", true},  {5430, "1:31", "1.51", true},
        {3570, "1:00", "0.99", true},   {26 * 3600, "26:00", "26.00", true},
        {6300, "1:45", "1.75", true},  // over midnight: 23:30 to 01:15
    };
    for (const auto& f : faelle) {
        CDauerBerechnen1 d(nullptr, "DauerBerechnen", true);
        d.form.fbeginn->setze_wert(BEGINN);
        // An end equal to the begin is valid and gives 0:00; one second earlier is already
        // invalid.
        d.form.fende->setze_wert(BEGINN.addSecs(f.sekunden));
        const SErgebnis e = ergebnis(d);
        EXPECT_EQ(e.hhmm, QString::fromLatin1(f.hhmm)) << f.sekunden;
        EXPECT_EQ(e.stunden, QString::fromLatin1(f.stunden)) << f.sekunden;
        EXPECT_EQ(e.uebernehmbar, f.gueltig) << f.sekunden;
        // The value handed back is not rounded like the labels: 5430 s returns 1.50833 hours
        // although the label says 1.51.
        EXPECT_DOUBLE_EQ(e.dauer, f.gueltig ? f.sekunden / 3600.0 : 99999999.0) << f.sekunden;
    }
}

// A change of daylight-saving time between begin and end counts as it is.
TEST_F(SchadenDauerBerechnen, SommerzeitWechsel)
{
    // The zone has to be in force before the date-times below are built, since they are in local
    // time.
    erfassung_test::Zone zone("Europe/Berlin");
    CDauerBerechnen1 d(nullptr, "DauerBerechnen", true);
    d.form.fbeginn->setze_wert(QDateTime(QDate(2021, 3, 28), QTime(1, 30)));
    // On this night the clock jumps from 2:00 to 3:00, so 1:30 to 3:30 is one elapsed hour, not
    // the two hours the clock times suggest.
    d.form.fende->setze_wert(QDateTime(QDate(2021, 3, 28), QTime(3, 30)));
    EXPECT_EQ(d.form.fdauerLabel->text(), QStringLiteral("1:00"));
    EXPECT_DOUBLE_EQ(d.gib_dauer(), 1.0);
}

TEST_F(SchadenDauerBerechnen, VorbelegungMitBeginnUndStunden)
{
    // The marker 99999999.0 as input means no duration is known, and the end then equals the
    // begin. 0.0001 hours is 0.36 s, which is lost and comes back as exactly 0. Without a valid
    // begin the result stays invalid, whatever duration is given.
    const struct {
        QDateTime beginn;
        double stunden;
        const char* hhmm;
        double dauer;
    } faelle[] = {
        {BEGINN, 99999999.0, "0:00", 0.0},
        {BEGINN, 1.5, "1:30", 1.5},
        {BEGINN, 0.0001, "0:00", 0.0},
        {QDateTime(), 1.5, "?:??", 99999999.0},
    };
    for (const auto& f : faelle) {
        CDauerBerechnen1 d(nullptr, "DauerBerechnen", true);
        d.setze_beginn_und_dauer(f.beginn, f.stunden);
        EXPECT_EQ(d.form.fdauerLabel->text(), QString::fromLatin1(f.hhmm)) << f.stunden;
        EXPECT_DOUBLE_EQ(d.gib_dauer(), f.dauer) << f.stunden;
    }
}

TEST_F(SchadenDauerBerechnen, UebernehmenUndAbbrechen)
{
    CDauerBerechnen1 d(nullptr, "DauerBerechnen", true);
    d.setze_beginn_und_dauer(BEGINN, 2.0);
    QObject::connect(&d, &QDialog::finished, [] {});
    d.show();
    d.form.UebernehmenButton->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(d.gib_dauer(), 2.0);
    // The same dialog is shown a second time, and cancelling must replace the result left by the
    // earlier take-over.
    d.show();
    d.form.AbbrechenButton->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(SchadenDauerBerechnen, FormPasst)
{
    CDauerBerechnen1 d(nullptr, "DauerBerechnen", true);
    // 100.5 hours is 100:30, so the form is checked with a three-digit hour count.
    d.setze_beginn_und_dauer(BEGINN, 100.5);
    pruefe_form(&d, "schaden_dauer.png");
}

}  // namespace
