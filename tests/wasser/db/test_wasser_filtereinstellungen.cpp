// The water filter settings: defaults, when the fault filter restricts, the
// window's and the range's bounds, and the network list read as ids, added
// to and removed from.
#include "tests/wasser/db/wasser_filter_testhilfen.h"
#include "tests/support/testhilfen.h"

#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_zugriffe.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

class WasserFilter : public ImTempVerzeichnis {
protected:
    // GoogleTest builds a new fixture for each test, so this object is constructed before and
    // destroyed after every test body.
    CWasserFilterZurueck fzurueck;
};

// Gives day.month.year with the time down to the second, so the expected bounds can be written as
// plain text.
std::string text(const CZeitVDN& z) { return z.gib_datum_zeit_text(true, true, false); }

TEST_F(WasserFilter, VorgabenFilternNicht)
{
    registriere_wasser_einstellungen();
    EXPECT_TRUE(gib_wasserfilter_aktiv());
    EXPECT_EQ(gib_wasserfilter_auswahlart(), 0u);
    EXPECT_EQ(gib_wasserfilter_monate(), 3u);
    // The filter is active by default and yet counts as off, because kind 0 restricts nothing.
    EXPECT_TRUE(ist_wasserfilter_aus());
    EXPECT_TRUE(ist_wasser_stoerungsfilter_aus());
    EXPECT_EQ(text(gib_wasserfilter_von()), "01.01.2008 00:00:00");
    EXPECT_FALSE(ist_netzfilter_aktiv());
    EXPECT_TRUE(gib_wassernetzfilter_netzids().empty());
}

TEST_F(WasserFilter, AusNurBeiAbgeschaltetOderAlle)
{
    // The filter works only when it is active and the kind is not 0. The cases {false, 1} and
    // {false, 2} show that the switch wins over a restricting kind.
    const struct {
        bool aktiv;
        unsigned art;
        bool aus;
    } faelle[] = {{true, 0, true}, {true, 1, false}, {true, 2, false}, {false, 1, true}, {false, 2, true}};
    for (const auto& f : faelle) {
        setze_wasserfilter_aktiv(f.aktiv);
        setze_wasserfilter_auswahlart(f.art);
        EXPECT_EQ(ist_wasserfilter_aus(), f.aus) << f.aktiv << " " << f.art;
        SSektorStoerungsfilterZeitraum z;
        // A filter that is off has no period, which the false return reports.
        if (f.aus) EXPECT_FALSE(gib_wasserfilter_zeitraum(QDate(2024, 1, 15), z));
        // Switched off, the mode stays stored.
        EXPECT_EQ(gib_wasserfilter_auswahlart(), f.art);
    }
}

TEST_F(WasserFilter, ZeitfensterBeginntAmErstenDesMonatsVorDenMonaten)
{
    // The start goes back the given number of months and then to the first of that month:
    // 15.02.2024 less 3 months gives 01.11.2023. The other rows cross the turn of the year with 12
    // months and with 1. The end is the last second of the given day.
    const struct {
        QDate heute;
        unsigned monate;
        const char* von;
        const char* bis;
    } faelle[] = {
        {QDate(2024, 2, 15), 3, "01.11.2023 00:00:00", "15.02.2024 23:59:59"},
        {QDate(2024, 12, 20), 12, "01.12.2023 00:00:00", "20.12.2024 23:59:59"},
        {QDate(2025, 1, 3), 1, "01.12.2024 00:00:00", "03.01.2025 23:59:59"},
    };
    // Kind 2 is the window of recent months, counted from the day passed in and not from the
    // system clock, which keeps the cases fixed.
    setze_wasserfilter_auswahlart(2);
    for (const auto& f : faelle) {
        setze_wasserfilter_monate(f.monate);
        for (bool zukunft : {false, true}) {
            setze_wasserfilter_zukuenftige(zukunft);
            SSektorStoerungsfilterZeitraum z;
            ASSERT_TRUE(gib_wasserfilter_zeitraum(f.heute, z));
            EXPECT_EQ(text(z.von), f.von) << f.heute.toString().toStdString();
            // With future faults included the period is marked as having no end, so bis is
            // compared only without them.
            if (!zukunft) EXPECT_EQ(text(z.bis), f.bis);
            EXPECT_EQ(z.ohne_ende, zukunft);
        }
    }
}

TEST_F(WasserFilter, BereichWieGespeichert)
{
    setze_wasserfilter_auswahlart(1);
    setze_wasserfilter_von(CZeitVDN(31, 12, 2023, 10, 0, 0, 0));
    setze_wasserfilter_bis(CZeitVDN(1, 1, 2023, 0, 0, 0, 0));
    EXPECT_EQ(gib_sv_wasserfilter_zeitbereich_von().gib_wert(), "31.12.2023 10:00:00");
    SSektorStoerungsfilterZeitraum z;
    // A start after the end is stored and used as it is.
    ASSERT_TRUE(gib_wasserfilter_zeitraum(QDate(2024, 3, 1), z));
    EXPECT_EQ(text(z.von), "31.12.2023 10:00:00");
    EXPECT_EQ(text(z.bis), "01.01.2023 00:00:00");
    // The text setter takes any text; an end that cannot be read as a time makes the whole period
    // fail, although the start is still valid.
    setze_wasserfilter_bis(QStringLiteral("gestern"));
    EXPECT_FALSE(gib_wasserfilter_zeitraum(QDate(2024, 3, 1), z));
}

TEST_F(WasserFilter, NetzlisteAlsIds)
{
    const struct {
        // An id counts once a semicolon closes it, so "12;17" yields 12 alone. Empty entries and
        // entries that are not numbers are passed over without ending the reading.
        const char* text;
        std::set<int> ids;
    } faelle[] = {{"12;17;", {12, 17}}, {";;12;;;17;", {12, 17}}, {"12;x;17;", {12, 17}}, {"12;17", {12}}, {"", {}}};
    for (const auto& f : faelle) {
        setze_wassernetzfilter_netze(QString::fromUtf8(f.text));
        EXPECT_EQ(gib_wassernetzfilter_netzids(), f.ids) << f.text;
    }
}

TEST_F(WasserFilter, NetzHinzufuegenUndEntfernenAchtetAufDieWortgrenze)
{
    // "117;" ends in "17;", so a plain text search would take 17 as present and cut it out of 117.
    // Adding an id already in the list changes nothing, and removing from an empty list leaves it
    // empty.
    const struct {
        const char* liste;
        const char* id;
        const char* mit;
        const char* ohne;
    } faelle[] = {{"117;", "17", "117;17;", "117;"}, {"12;17;", "12", "12;17;", "17;"}, {"", "7", "7;", ""}};
    for (const auto& f : faelle) {
        setze_wassernetzfilter_netze(QString::fromUtf8(f.liste));
        fuege_wassernetzfilter_netz_hinzu(QString::fromUtf8(f.id));
        EXPECT_EQ(QString(gib_wassernetzfilter_netze()), QString::fromUtf8(f.mit)) << f.liste << " + " << f.id;
        // Set again because the adding above changed the list; removal has to start from the same
        // text.
        setze_wassernetzfilter_netze(QString::fromUtf8(f.liste));
        entferne_wassernetzfilter_netz(QString::fromUtf8(f.id));
        EXPECT_EQ(QString(gib_wassernetzfilter_netze()), QString::fromUtf8(f.ohne)) << f.liste << " - " << f.id;
    }
}

}  // namespace
