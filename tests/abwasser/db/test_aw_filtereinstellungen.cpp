// The sewage filter settings: when the fault filter restricts, the window's
// bounds, the stored range, and the network list read as ids, added to and
// removed from.
#include "tests/abwasser/db/aw_filter_testhilfen.h"
#include "tests/support/testhilfen.h"

#include "abwasser/model/registrierung_abwasser.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// The filter settings are global to the process, so each test starts from the defaults and puts
// them back at the end. The member does this in its constructor and destructor. It is built after
// the base class and destroyed before it, so both resets happen while the base's temporary folder
// is in place.
class AWFilter : public ImTempVerzeichnis {
protected:
    CAWFilterZurueck fzurueck;
};

std::string text(const CZeitVDN& z) { return z.gib_datum_zeit_text(true, true, false); }

TEST_F(AWFilter, AusNurBeiAbgeschaltetOderAlle)
{
    struct SFall {
        bool aktiv;
        unsigned art;
        bool aus;
    };
    // The filter is off if it is switched off or the kind is 0. An unknown kind such as 7 still
    // counts as restricting.
    const SFall faelle[] = {{true, 0, true}, {true, 1, false}, {true, 2, false},
                            {true, 7, false}, {false, 1, true}, {false, 2, true}};
    for (const SFall& f : faelle) {
        setze_aw_stoerungsfilter_aktiv(f.aktiv);
        setze_aw_stoerungsfilter_auswahlart(f.art);
        EXPECT_EQ(ist_stoerungsfilter_aus(), f.aus) << f.aktiv << " " << f.art;
    }
}

TEST_F(AWFilter, ZeitfensterBeginntAmErstenDesMonatsVorDenMonaten)
{
    struct SFall {
        QDate heute;
        unsigned monate;
        const char* von;
        const char* bis;
    };
    // The window starts on the first day of the month that lies the given number of months back,
    // and ends today at 23:59:59. From 17 February 2024 three months back is November 2023, so the
    // day of the month plays no part. 25 months before May 2024 are two years and one month, which
    // gives April 2022.
    const SFall faelle[] = {
        {QDate(2024, 2, 17), 3, "01.11.2023 00:00:00", "17.02.2024 23:59:59"},
        {QDate(2024, 2, 15), 3, "01.11.2023 00:00:00", "15.02.2024 23:59:59"},
        {QDate(2024, 1, 15), 3, "01.10.2023 00:00:00", "15.01.2024 23:59:59"},
        {QDate(2024, 1, 31), 12, "01.01.2023 00:00:00", "31.01.2024 23:59:59"},
        {QDate(2024, 5, 2), 25, "01.04.2022 00:00:00", "02.05.2024 23:59:59"},
    };
    setze_aw_stoerungsfilter_auswahlart(2);
    for (const SFall& f : faelle) {
        setze_aw_stoerungsfilter_monate(f.monate);
        // Allowing future faults does not move the end; it only sets ohne_ende, and the caller
        // must then ignore the upper bound.
        for (bool zukunft : {false, true}) {
            setze_aw_stoerungsfilter_zukuenftige(zukunft);
            SAWStoerungsfilterZeitraum z;
            ASSERT_TRUE(gib_aw_stoerungsfilter_zeitraum(f.heute, z));
            EXPECT_EQ(text(z.von), f.von) << f.heute.toString().toStdString();
            EXPECT_EQ(text(z.bis), f.bis);
            EXPECT_EQ(z.ohne_ende, zukunft);
        }
    }
}

TEST_F(AWFilter, BereichGiltWieGespeichertUndUnlesbarerGibtKeinen)
{
    // Kind 1 takes the stored range instead of counting months. Future faults are allowed here as
    // well, yet ohne_ende stays false below, because that setting belongs to the month window.
    setze_aw_stoerungsfilter_auswahlart(1);
    setze_aw_stoerungsfilter_zukuenftige(true);
    // Start after end: stored unchanged, the database finds nothing.
    gib_sv_abwasserfilter_zeitbereich_von().setze_wert("31.12.2023 10:00:00");
    gib_sv_abwasserfilter_zeitbereich_bis().setze_wert("01.01.2023 00:00:00");
    SAWStoerungsfilterZeitraum z;
    ASSERT_TRUE(gib_aw_stoerungsfilter_zeitraum(QDate(2024, 3, 1), z));
    EXPECT_EQ(text(z.von), "31.12.2023 10:00:00");
    EXPECT_EQ(text(z.bis), "01.01.2023 00:00:00");
    EXPECT_FALSE(z.ohne_ende);
    // The three values are no date at all, impossible numbers, and a well-formed date that the
    // calendar does not have. Each must lead to false and not to an exception.
    for (const char* kaputt : {"gestern", "99.99.2023 00:00:00", "31.02.2023 00:00:00"}) {
        // The text goes straight into the setting because the normal setter takes a CZeitVDN and
        // could not store an unreadable value.
        gib_sv_abwasserfilter_zeitbereich_von().setze_wert(kaputt);
        bool ergebnis = true;
        EXPECT_NO_THROW(ergebnis = gib_aw_stoerungsfilter_zeitraum(QDate(2024, 1, 1), z)) << kaputt;
        EXPECT_FALSE(ergebnis) << kaputt;
    }
    setze_aw_stoerungsfilter_aktiv(false);
    EXPECT_FALSE(gib_aw_stoerungsfilter_zeitraum(QDate(2024, 1, 1), z));
}

TEST_F(AWFilter, BereichsgrenzenImFormDerVorgabe)
{
    setze_aw_stoerungsfilter_von(CZeitVDN(5, 3, 2024, 7, 8, 9, 0));
    // The setter writes the same text form that the range is read from, with leading zeros, so a
    // stored bound comes back unchanged.
    EXPECT_EQ(gib_sv_abwasserfilter_zeitbereich_von().gib_wert(), "05.03.2024 07:08:09");
    EXPECT_EQ(text(gib_aw_stoerungsfilter_von()), "05.03.2024 07:08:09");
}

TEST_F(AWFilter, NetzlisteAlsIds)
{
    struct SFall {
        const char* text;
        std::set<int> ids;
    };
    // An entry counts only if a semicolon closes it, so "12;15" gives just 12. Blanks around a
    // number are ignored and negative numbers are kept. Empty entries, "x", "1.5" and a number too
    // large for an int are dropped without affecting their neighbours.
    const SFall faelle[] = {{"", {}},
                            {"12;15;7;", {7, 12, 15}},
                            {"12;15", {12}},
                            {"12;;15;", {12, 15}},
                            {" 8; x;1.5;-3;", {-3, 8}},
                            {"99999999999;5;", {5}}};
    for (const SFall& f : faelle) {
        EXPECT_EQ(lies_aw_netzfilter_ids(QString::fromUtf8(f.text)), f.ids) << f.text;
        setze_aw_netzfilter_text(QString::fromUtf8(f.text));
        EXPECT_EQ(gib_netzfilter_ids(), f.ids) << f.text;
    }
}

TEST_F(AWFilter, NetzHinzufuegenUndEntfernenAendertKeineAndereId)
{
    struct SFall {
        const char* liste;
        const char* id;
        const char* mit;
        const char* ohne;
    };
    // Entries are compared whole: "12" is not found in "112;" or "312;". Adding closes an
    // unfinished last entry, so "12;15" plus 7 gives "12;15;7;", while removing an id that is not
    // there leaves the text untouched. The id is taken literally: as a search pattern, "1." would
    // also match "1;".
    const SFall faelle[] = {
        {"", "12", "12;", ""},
        {"12;15;", "7", "12;15;7;", "12;15;"},
        {"12;15;", "12", "12;15;", "15;"},
        {"112;", "12", "112;12;", "112;"},
        {"312;45;12;", "12", "312;45;12;", "312;45;"},
        {"12;15", "7", "12;15;7;", "12;15"},
        {"1;", "1.", "1;1.;", "1;"},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(netzfilter_mit(QString::fromUtf8(f.liste), QString::fromUtf8(f.id)), QString::fromUtf8(f.mit))
            << f.liste << " + " << f.id;
        EXPECT_EQ(netzfilter_ohne(QString::fromUtf8(f.liste), QString::fromUtf8(f.id)), QString::fromUtf8(f.ohne))
            << f.liste << " - " << f.id;
    }
    // The same rules on the stored setting: 15 is already there and is not doubled, 7 goes to the
    // end, and removing the absent 99 changes nothing.
    setze_aw_netzfilter_text(QStringLiteral("12;15;"));
    netzfilter_fuege_hinzu(QStringLiteral("15"));
    netzfilter_fuege_hinzu(QStringLiteral("7"));
    EXPECT_EQ(gib_aw_netzfilter_text(), QStringLiteral("12;15;7;"));
    netzfilter_entferne(QStringLiteral("12"));
    netzfilter_entferne(QStringLiteral("99"));
    EXPECT_EQ(gib_aw_netzfilter_text(), QStringLiteral("15;7;"));
}

}  // namespace
