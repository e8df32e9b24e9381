// The gas fault filter: its settings readers (the window's bounds, the list
// numbers, an unreadable range) and its dialog (filled from each setting,
// enabling by mode, "Sichern" storing each key, "Abbruch" restoring the
// master switch only).
#include "tests/gas/navigation/gas_filter_testhilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include "gas/navigation/cgasfilter.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// The filter settings are shared by the whole process. The tests write them through the setters,
// then call the readers or open a dialog that takes them over.
class GasFilter : public ImTempVerzeichnis {
protected:
    CGasFilterZurueck fzurueck;
};

// Formats a bound as "01.12.2023 00:00:00", the form used in the expected values, so that a
// failure shows readable dates.
std::string text(const CZeitVDN& z) { return z.gib_datum_zeit_text(true, true, false); }

TEST_F(GasFilter, ZeitfensterBeginntAmErstenDesMonatsVorDenMonaten)
{
    struct SFall {
        QDate heute;
        unsigned monate;
        const char* von;
        const char* bis;
    };
    // The window starts on the first day of the month that lies the given number of months before
    // today's, and ends today at 23:59:59. From 15.03.2024, 3 months back is December, so it
    // starts on 01.12.2023, across the year boundary. With 0 months it starts on the first of the
    // current month.
    const SFall faelle[] = {
        {QDate(2024, 3, 15), 3, "01.12.2023 00:00:00", "15.03.2024 23:59:59"},
        {QDate(2024, 1, 31), 1, "01.12.2023 00:00:00", "31.01.2024 23:59:59"},
        {QDate(2024, 12, 1), 12, "01.12.2023 00:00:00", "01.12.2024 23:59:59"},
        {QDate(2024, 5, 2), 0, "01.05.2024 00:00:00", "02.05.2024 23:59:59"},
    };
    // Mode 2 is the moving window; mode 1 would read the two stored bounds instead.
    setze_stoerungsfilter_auswahlart(2);
    for (const SFall& f : faelle) {
        setze_stoerungsfilter_monate(f.monate);
        // Future faults are admitted through the flag ohne_ende alone: the upper bound keeps the
        // same value, so a reader of the window must look at the flag too.
        for (bool zukunft : {false, true}) {
            setze_stoerungsfilter_zukuenftige(zukunft);
            SStoerungsfilterZeitraum z;
            ASSERT_TRUE(gib_stoerungsfilter_zeitraum(f.heute, z));
            EXPECT_EQ(text(z.von), f.von) << f.heute.toString().toStdString();
            EXPECT_EQ(text(z.bis), f.bis);
            EXPECT_EQ(z.ohne_ende, zukunft);
        }
    }
}

TEST_F(GasFilter, ArtBestimmtBedingungUndUngefiltert)
{
    struct SFall {
        bool aktiv;
        unsigned art;
        bool ungefiltert;
        bool zeitraum;
    };
    // Mode 0 means no filter, 1 the stored range and 2 the moving window. The unknown mode 7 does
    // not count as unfiltered and yet has no period. With the master switch off the result is
    // unfiltered in every mode, but the period reader ignores that switch and still returns one
    // for mode 2. Callers therefore have to ask ist_ungefiltert() as well.
    const SFall faelle[] = {{true, 0, true, false}, {true, 1, false, true},  {true, 2, false, true},
                            {true, 7, false, false}, {false, 2, true, true}, {false, 0, true, false}};
    // Mode 1 yields a period only with readable bounds, so both are set here.
    setze_stoerungsfilter_von("01.01.2023 00:00:00");
    setze_stoerungsfilter_bis("31.12.2023 00:00:00");
    for (const SFall& f : faelle) {
        setze_stoerungsfilter_aktiv(f.aktiv);
        setze_stoerungsfilter_auswahlart(f.art);
        EXPECT_EQ(CGasStoerungsfilter::ist_ungefiltert(), f.ungefiltert) << f.aktiv << " " << f.art;
        SStoerungsfilterZeitraum z;
        EXPECT_EQ(gib_stoerungsfilter_zeitraum(QDate(2024, 3, 1), z), f.zeitraum) << f.art;
    }
}

TEST_F(GasFilter, UnlesbarerBereichGibtKeinenZeitraumUndEineLogzeile)
{
    setze_stoerungsfilter_auswahlart(1);
    // Some texts have the wrong form, such as a single digit for the seconds. Others have the
    // right form but name an impossible month, the 31st of February or hour 25. Both kinds must be
    // rejected.
    for (const char* kaputt : {"gestern", "31.12.2023 00:00:0", "xx.yy.zzzz aa:bb:cc", "99.99.2023 00:00:00", "31.02.2023 00:00:00",
                               "01.01.2023 25:00:00"}) {
        setze_stoerungsfilter_von(kaputt);
        setze_stoerungsfilter_bis("31.12.2023 00:00:00");
        // A new log capture for each text, so that exactly one error line is demanded per failure.
        CLogMitschnitt log;
        SStoerungsfilterZeitraum z;
        // Starts as true, so the false expected below must come from the reader.
        bool ergebnis = true;
        EXPECT_NO_THROW(ergebnis = gib_stoerungsfilter_zeitraum(QDate(2024, 1, 1), z)) << kaputt;
        EXPECT_FALSE(ergebnis) << kaputt;
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("ERROR|")).size(), 1) << kaputt;
    }
}

TEST_F(GasFilter, ListentextAlsZahlen)
{
    struct SFall {
        const char* text;
        std::set<int> zahlen;
    };
    // The text is split at semicolons. Empty parts are skipped, blanks around a number are ignored
    // and duplicates merge in the set. A part that is not wholly a decimal integer is dropped:
    // "1.5", "0x10" and "4a" vanish while "-3" stays. 99999999999 does not fit an int and is
    // dropped without harming the 5 after it.
    const SFall faelle[] = {{"", {}},
                            {"12;2;", {2, 12}},
                            {"2;x;;3", {2, 3}},
                            {"  7; 8;8;", {7, 8}},
                            {"1.5;0x10;4a;-3;", {-3}},
                            {"99999999999;5", {5}}};
    for (const SFall& f : faelle) EXPECT_EQ(lies_filterliste(QString::fromUtf8(f.text)), f.zahlen) << f.text;
}

// ---- dialog

class GasStoerungsfilterDialog : public GasFilter {
protected:
    std::unique_ptr<CGasStoerungsfilter> oeffne()
    {
        // The constructor reads the settings, so they have to be set before this call. The name
        // passed in has no effect: the dialog calls itself "GasStoerungsfilter".
        return std::make_unique<CGasStoerungsfilter>(nullptr, "egal");
    }
};

TEST_F(GasStoerungsfilterDialog, FuelltSichAusDenEinstellungen)
{
    struct SFall {
        unsigned art;
        // A pointer to member lets the table name the button expected to be checked before any
        // dialog exists.
        QRadioButton* CGasStoerungsfilter::*knopf;
        bool bereich;
        bool fenster;
    };
    // The unknown mode 5 falls back to the button for all faults, with both groups disabled.
    const SFall faelle[] = {{0, &CGasStoerungsfilter::fanzahlalleButton, false, false},
                            {1, &CGasStoerungsfilter::fzeitbereichButton, true, false},
                            {2, &CGasStoerungsfilter::fzeitfensterButton, false, true},
                            {5, &CGasStoerungsfilter::fanzahlalleButton, false, false}};
    setze_stoerungsfilter_von("02.03.2023 04:05:06");
    setze_stoerungsfilter_bis("31.12.2023 23:00:00");
    for (const SFall& f : faelle) {
        setze_stoerungsfilter_auswahlart(f.art);
        auto d = oeffne();
        EXPECT_EQ(d->objectName(), QStringLiteral("GasStoerungsfilter"));
        EXPECT_TRUE((d.get()->*f.knopf)->isChecked()) << f.art;
        EXPECT_EQ(d->fgruppezeitbereich->isEnabled(), f.bereich) << f.art;
        EXPECT_EQ(d->fvondateTimeEdit->isEnabled(), f.bereich) << f.art;
        EXPECT_EQ(d->fbisdateTimeEdit->isEnabled(), f.bereich) << f.art;
        EXPECT_EQ(d->fgruppezeitfenster->isEnabled(), f.fenster) << f.art;
        // Both bounds are filled in every mode, also while their fields are disabled.
        EXPECT_EQ(d->fvondateTimeEdit->dateTime(), QDateTime(QDate(2023, 3, 2), QTime(4, 5, 6)));
        EXPECT_EQ(d->fbisdateTimeEdit->dateTime(), QDateTime(QDate(2023, 12, 31), QTime(23, 0, 0)));
    }
    setze_stoerungsfilter_aktiv(false);
    setze_stoerungsfilter_zukuenftige(false);
    // The spin box limits the shown value to 1 to 12: a stored 0 appears as 1 and 20 as 12, while
    // 7 is unchanged.
    for (const auto& [gespeichert, gezeigt] : {std::pair<unsigned, int>{0, 1}, {20, 12}, {7, 7}}) {
        setze_stoerungsfilter_monate(gespeichert);
        auto d = oeffne();
        EXPECT_EQ(d->fmonatespinBox->value(), gezeigt);
        EXPECT_FALSE(d->ffiltercheck->isChecked());
        EXPECT_FALSE(d->cBmonate_zukunft->isChecked());
    }
}

TEST_F(GasStoerungsfilterDialog, UnlesbarerBereichOeffnetDenDialog)
{
    setze_stoerungsfilter_auswahlart(1);
    // An unreadable bound must not keep the dialog from opening, since the user needs it to enter
    // a new one. The stored mode is still shown.
    setze_stoerungsfilter_von("kaputt");
    std::unique_ptr<CGasStoerungsfilter> d;
    EXPECT_NO_THROW(d = oeffne());
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->fzeitbereichButton->isChecked());
}

TEST_F(GasStoerungsfilterDialog, SichernSpeichertJedenSchluessel)
{
    setze_stoerungsfilter_monate(0);
    auto d = oeffne();
    // Shown first, because otherwise isVisible() would be false below even if saving did not close
    // the dialog.
    d->show();
    d->fzeitfensterButton->click();
    EXPECT_TRUE(d->fgruppezeitfenster->isEnabled());
    EXPECT_FALSE(d->fgruppezeitbereich->isEnabled());
    EXPECT_FALSE(d->fvondateTimeEdit->isEnabled());
    d->fmonatespinBox->setValue(5);
    d->cBmonate_zukunft->setChecked(false);
    d->ffiltercheck->setChecked(false);
    // The field is disabled in window mode, but saving stores it all the same. The stored text has
    // whole seconds, so the 789 milliseconds are dropped.
    d->fvondateTimeEdit->setDateTime(QDateTime(QDate(2021, 2, 3), QTime(4, 5, 6, 789)));
    d->fbisdateTimeEdit->setDateTime(QDateTime(QDate(2022, 11, 12), QTime(13, 14, 15)));
    d->buttonSave->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(gib_stoerungsfilter_aktiv());
    EXPECT_EQ(gib_stoerungsfilter_auswahlart(), 2u);
    EXPECT_EQ(gib_stoerungsfilter_monate(), 5u);
    EXPECT_FALSE(gib_stoerungsfilter_zukuenftige());
    EXPECT_EQ(gib_sv_gasfilter_zeitbereich_von().gib_wert(), "03.02.2021 04:05:06");
    EXPECT_EQ(gib_sv_gasfilter_zeitbereich_bis().gib_wert(), "12.11.2022 13:14:15");

    // The second dialog starts from what the first one saved. Changing only the mode must leave
    // the 5 months as they were.
    auto zwei = oeffne();
    zwei->fzeitbereichButton->click();
    EXPECT_TRUE(zwei->fvondateTimeEdit->isEnabled());
    zwei->buttonSave->click();
    EXPECT_EQ(gib_stoerungsfilter_auswahlart(), 1u);
    EXPECT_EQ(gib_stoerungsfilter_monate(), 5u);
}

TEST_F(GasStoerungsfilterDialog, ZuruecksetzenUndAbbruchLassenAllesWieEsWar)
{
    setze_stoerungsfilter_auswahlart(2);
    setze_stoerungsfilter_monate(4);
    auto d = oeffne();
    // Clearing changes only the widgets. After "Abbruch" the stored mode 2 and the 4 months are
    // still there.
    d->ButtonClear->click();
    EXPECT_TRUE(d->fanzahlalleButton->isChecked());
    EXPECT_FALSE(d->fgruppezeitfenster->isEnabled());
    d->ffiltercheck->setChecked(false);
    d->ButtonAbbruch->click();
    EXPECT_TRUE(gib_stoerungsfilter_aktiv());
    EXPECT_EQ(gib_stoerungsfilter_auswahlart(), 2u);
    EXPECT_EQ(gib_stoerungsfilter_monate(), 4u);
    // An older dialog's "Abbruch" restores the master switch it found.
    auto alt = oeffne();
    // Both dialogs open while the master switch is on. The newer one stores it as off; the older
    // one then puts back the value it read on opening.
    auto neu = oeffne();
    neu->ffiltercheck->setChecked(false);
    neu->buttonSave->click();
    EXPECT_FALSE(gib_stoerungsfilter_aktiv());
    alt->ButtonAbbruch->click();
    EXPECT_TRUE(gib_stoerungsfilter_aktiv());
}

TEST_F(GasStoerungsfilterDialog, TextePassenUndBildschirmfoto)
{
    setze_stoerungsfilter_auswahlart(1);
    auto d = oeffne();
    // The dialog is shown before the checks so that its layout is in place when texts are measured
    // and the picture is taken.
    d->show();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Gasstörungsauswahlfilter"));
    // Enter triggers the default button, which must be the filter button and not the one that
    // saves.
    EXPECT_TRUE(d->buttonFilter->isDefault());
    EXPECT_FALSE(d->buttonSave->isDefault());
    EXPECT_TRUE(pruefe_texte_passen(d.get()));
    // Saving an image does not create missing folders. mkpath also succeeds when the folder
    // already exists.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(d->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_stoerungsfilter.png")));
}

}  // namespace
