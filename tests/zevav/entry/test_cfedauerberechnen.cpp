/*
 * Checks the dialog that works out how long the outage at a fault location lasted, from a begin
 * and an end time. A test builds a fault with one location, opens the dialog on it, may change the
 * end field, and then presses a button through the dialog's own event loop. Opening fills the
 * fields from the stored hours, the fault's begin or a supply stage; only taking over writes hours
 * back to the location. Durations are compared in three forms: exact hours, decimal text and hours
 * with minutes. The pure calculation on a pair of times is tested without a dialog, across clock
 * changes and for years that cannot be compared.
 */
#include "zevav/entry/cfedauerberechnen.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/zeitzone_testhilfe.h"
#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The hours a location holds while its duration is undetermined. It is stored and handed on as it
// is, never calculated with, so comparing it with == is exact.
constexpr double NG = 99999999.0;

using erfassung_test::Zone;

// A fault of report year 2019 with one fault location.
struct Stoerungsfall {
    Stoerungsfall() : stoerung(std::make_unique<CStoerung>(0, 2))
    {
        stoerung->setze_schluessel(netz_test::schluessel(2, "100", "1", 2019));
        fehlerort = stoerung->neuer_fehlerort(true);
    }
    // Adds a supply stage, whose end serves the dialog as the end time when the location has no
    // hours of its own.
    void stufe(const char* beginn, const char* ende)
    {
        CVersorgungsstufen& vu = *stoerung->neue_versorgungsstufe(true);
        vu.setze_beginn_direkt(CZeitVDN(beginn));
        vu.setze_ende_direkt(CZeitVDN(ende));
    }
    std::unique_ptr<CStoerung> stoerung;
    // Belongs to the fault above, so it is valid only as long as stoerung lives.
    CFe_base* fehlerort = nullptr;
};

// Leaves the seconds out on purpose: an end of 12:45:20 compares as 12:45, whatever the field
// keeps internally.
QString minuten(const CDatumLineEdit2* feld)
{
    return feld->gib_qdatetime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

// Runs the dialog and presses the button once its loop runs.
int fuehre_aus(CFEDauerBerechnen& dialog, QPushButton* knopf)
{
    // exec() blocks until the dialog closes, so the click has to be queued before it. The zero
    // timer fires as soon as the dialog's loop handles events.
    QTimer::singleShot(0, knopf, &QPushButton::click);
    return dialog.exec();
}

TEST(DauerBerechnen, DurationOfAPairInSeconds)
{
    // The two clock-change rows need a zone with summer time; in UTC they would give 7200 seconds
    // each.
    Zone zone("Europe/Berlin");
    struct Fall {
        const char* beginn;
        const char* ende;
        bool bestimmt;
        int32_t sekunden;
    };
    const Fall faelle[] = {
        {"05.03.2019 10:00:00", "05.03.2019 11:30:30", true, 5430},
        {"05.03.2019 10:00:00", "05.03.2019 10:00:00", true, 0},
        {"05.03.2019 10:00:00", "05.03.2019 09:59:59", false, 0},
        // Spring forward: one hour less than the clock says; autumn: one more.
        {"31.03.2019 01:30:00", "31.03.2019 03:30:00", true, 3600},
        {"27.10.2019 01:30:00", "27.10.2019 03:30:00", true, 10800},
        // Year 0 and after 3000 cannot be compared.
        {"00.00.0000 00:00:00", "05.03.2019 10:00:00", false, 0},
        {"05.03.2019 10:00:00", "01.01.3001 00:00:00", false, 0},
    };
    for (const Fall& f : faelle) {
        // The start value is one that no row expects, so a call that reports success without
        // writing a result is noticed. Where the pair is undetermined, the content of the variable
        // is left open.
        int32_t sekunden = -1;
        EXPECT_EQ(CFEDauerBerechnen::berechne_dauer(CZeitVDN(f.beginn), CZeitVDN(f.ende), sekunden), f.bestimmt)
            << f.beginn << " - " << f.ende;
        if (f.bestimmt) {
            EXPECT_EQ(sekunden, f.sekunden) << f.beginn << " - " << f.ende;
        }
    }
}

TEST(DauerBerechnen, OpensWithBeginAndEndOfTheFaultLocation)
{
    struct Fall {
        const char* ta;  // nullptr: the fault has no valid begin
        double stunden;
        const char* stufen_ende;  // nullptr: no stage
        const char* beginn;
        const char* ende;
        const char* hhmm;
        const char* stunden_text;
    };
    // Stored hours win over the stage: 10:00 plus 1.5 hours gives 11:30, not 14:00. Without them
    // the stage end counts, 2 h 45 min 20 s, shown as 2:45 and 2.76. 3599 seconds end at 10:59:59,
    // yet both texts round up to one hour. Without a valid begin the dialog starts at 1 January of
    // the report year and ignores the stage.
    const Fall faelle[] = {
        {"05.03.2019 10:00:00", 1.5, "05.03.2019 14:00:00", "05.03.2019 10:00", "05.03.2019 11:30", "1:30", "1.50"},
        {"05.03.2019 10:00:00", NG, "05.03.2019 12:45:20", "05.03.2019 10:00", "05.03.2019 12:45", "2:45", "2.76"},
        {"05.03.2019 10:00:00", NG, nullptr, "05.03.2019 10:00", "05.03.2019 10:00", "0:00", "0.00"},
        {"05.03.2019 10:00:00", 3599.0 / 3600.0, nullptr, "05.03.2019 10:00", "05.03.2019 10:59", "1:00", "1.00"},
        {nullptr, NG, "05.03.2019 12:45:20", "01.01.2019 00:00", "01.01.2019 00:00", "0:00", "0.00"},
        {nullptr, 2.0, nullptr, "01.01.2019 00:00", "01.01.2019 02:00", "2:00", "2.00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.ta ? f.ta : "-") + " " + std::to_string(f.stunden));
        Stoerungsfall fall;
        if (f.ta) fall.stoerung->setze_ta(CZeitVDN(f.ta));
        // The stage begins five minutes after the fault, so an expected 2:45 proves that the
        // duration counts from the fault's begin and not from the stage's.
        if (f.stufen_ende) fall.stufe("05.03.2019 10:05:00", f.stufen_ende);
        fall.fehlerort->setze_ausdauer_direkt(f.stunden);
        CFEDauerBerechnen dialog(nullptr, CQString("Dauer Berechnen"));
        dialog.setze_fehlerort(fall.fehlerort);
        EXPECT_EQ(minuten(dialog.form.fbeginn), QString::fromLatin1(f.beginn));
        EXPECT_EQ(minuten(dialog.form.fende), QString::fromLatin1(f.ende));
        EXPECT_EQ(dialog.form.fdauerLabel->text(), QString::fromLatin1(f.hhmm));
        EXPECT_EQ(dialog.form.fdauerLabel1->text(), QString::fromLatin1(f.stunden_text));
        // Opening alone must not write: the location keeps its exact hours, or the mark for none,
        // although rounded texts are on show.
        EXPECT_EQ(fall.fehlerort->gib_ausdauer(), f.stunden);
    }
}

TEST(DauerBerechnen, TakeOverHandsTheExactHoursOrNotSet)
{
    struct Fall {
        const char* ende;
        double stunden;
        const char* hhmm;
    };
    // An end equal to the begin is a real duration of zero. One hour before the begin, or after
    // the year 3000, there is no duration: the label shows question marks, and taking over
    // replaces the 1.5 stored hours with the not-set value.
    const Fall faelle[] = {
        {"05.03.2019 11:31:00", 5460.0 / 3600.0, "1:31"},
        {"05.03.2019 10:00:00", 0.0, "0:00"},
        {"05.03.2019 09:00:00", NG, "?:??"},
        {"01.01.3001 00:00:00", NG, "?:??"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ende);
        Stoerungsfall fall;
        fall.stoerung->setze_ta(CZeitVDN("05.03.2019 10:00:00"));
        fall.fehlerort->setze_ausdauer_direkt(1.5);
        CFEDauerBerechnen dialog(nullptr, CQString("Dauer Berechnen"));
        dialog.setze_fehlerort(fall.fehlerort);
        dialog.form.fende->setze_wert(CZeitVDN(f.ende).gib_qdatetime());
        EXPECT_EQ(dialog.form.fdauerLabel->text(), QString::fromLatin1(f.hhmm));
        // An undetermined duration keeps the decimal text shown before.
        if (f.stunden == NG) {
            EXPECT_EQ(dialog.form.fdauerLabel1->text(), QStringLiteral("1.50"));
        }
        fuehre_aus(dialog, dialog.form.UebernehmenButton);
        EXPECT_DOUBLE_EQ(fall.fehlerort->gib_ausdauer(), f.stunden);
    }
}

TEST(DauerBerechnen, SecondsOfTheFieldsAreNotRounded)
{
    Zone zone("UTC");
    // The time format is shared by the whole process. The old value is kept here and put back on
    // the last line, so that later tests find it unchanged.
    const unsigned int zeitformat = gib_sv_zeitformat().gib_wert();
    gib_sv_zeitformat().setze_wert(1);
    Stoerungsfall fall;
    fall.stoerung->setze_ta(CZeitVDN("05.03.2019 10:00:00"));
    CFEDauerBerechnen dialog(nullptr, CQString("Dauer Berechnen"));
    dialog.setze_fehlerort(fall.fehlerort);
    dialog.form.fende->setze_wert(CZeitVDN("05.03.2019 11:30:30").gib_qdatetime());
    // 5430 seconds are 90.5 minutes, shown rounded as 1:31, and 1.5083 hours, shown as 1.51. The
    // value taken over must come from the seconds and not from either of these texts.
    EXPECT_EQ(dialog.form.fdauerLabel->text(), QStringLiteral("1:31"));
    EXPECT_EQ(dialog.form.fdauerLabel1->text(), QStringLiteral("1.51"));
    fuehre_aus(dialog, dialog.form.UebernehmenButton);
    EXPECT_DOUBLE_EQ(fall.fehlerort->gib_ausdauer(), 5430.0 / 3600.0);
    gib_sv_zeitformat().setze_wert(zeitformat);
}

TEST(DauerBerechnen, CancelLeavesTheDurationAsItWas)
{
    // One fault serves both passes, so the duration is set again at the start of each. Cancelling
    // has to keep a real value as well as the not-set one.
    Stoerungsfall fall;
    for (double stunden : {1.5, NG}) {
        fall.fehlerort->setze_ausdauer_direkt(stunden);
        fall.stoerung->setze_ta(CZeitVDN("05.03.2019 10:00:00"));
        CFEDauerBerechnen dialog(nullptr, CQString("Dauer Berechnen"));
        dialog.setze_fehlerort(fall.fehlerort);
        // Moves the end to three hours after the begin, so that an accidental write on cancel
        // would be seen.
        dialog.form.fende->setze_wert(CZeitVDN("05.03.2019 13:00:00").gib_qdatetime());
        EXPECT_EQ(fuehre_aus(dialog, dialog.form.AbbrechenButton), int(QDialog::Rejected));
        EXPECT_EQ(fall.fehlerort->gib_ausdauer(), stunden);
    }
}

TEST(DauerBerechnen, FormNamesAndTexts)
{
    Stoerungsfall fall;
    fall.stoerung->setze_ta(CZeitVDN("05.03.2019 10:00:00"));
    fall.fehlerort->setze_ausdauer_direkt(1.5);
    CFEDauerBerechnen dialog(nullptr, CQString("Dauer Berechnen"));
    dialog.setze_fehlerort(fall.fehlerort);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("dauer_berechnen"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dauer Berechnen"));
    // The widgets are looked up by object name, so renaming one in the form fails here even if the
    // code still compiles.
    for (const char* name : {"fbeginn", "fende", "fdauerLabel", "fdauerLabel1", "hmmLabel", "hmmLabel_2",
                             "DauerLabel", "BeginnLabel", "EndeLabel", "line7", "AbbrechenButton",
                             "UebernehmenButton"})
        EXPECT_NE(dialog.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(dialog.form.UebernehmenButton->text(), QStringLiteral("Übernehmen"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(ablage + QStringLiteral("/dauer_berechnen.png")));
}

}  // namespace
