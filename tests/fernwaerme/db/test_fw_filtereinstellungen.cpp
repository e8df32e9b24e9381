// The district-heating filter settings: when the fault filter restricts,
// the window's and the range's bounds, and the network list read as ids,
// added to and removed from.
#include "tests/fernwaerme/db/fw_filter_testhilfen.h"
#include "tests/support/testhilfen.h"

#include "fernwaerme/model/registrierung_fernwaerme.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// GoogleTest builds a new fixture object for each test, so fzurueck is constructed before and
// destroyed after each body. The filter settings themselves are reached through free functions and
// are shared by the tests of one process.
class FWFilter : public ImTempVerzeichnis {
protected:
    CFWFilterZurueck fzurueck;
};

std::string text(const CZeitVDN& z) { return z.gib_datum_zeit_text(true, true, false); }

// The filter is switched on from the start, but selection kind 0 restricts nothing; being active
// alone does not mean that faults are left out.
TEST_F(FWFilter, FrischeInstallationFiltertNicht)
{
    registriere_fernwaerme_einstellungen();
    EXPECT_TRUE(gib_fw_filter_aktiv());
    EXPECT_EQ(gib_fw_filter_auswahlart(), 0u);
    EXPECT_TRUE(ist_fw_zeitfilter_aus());
    EXPECT_TRUE(ist_fehlerfilter_inaktiv());
    EXPECT_FALSE(gib_fw_netzfilter_aktiv());
    EXPECT_TRUE(gib_fw_netzfilter_ids().empty());
}

// Two things turn the time filter off: the switch, whatever the kind, and kind 0. The unknown kind
// 7 still counts as a restriction while the switch is on.
TEST_F(FWFilter, AusNurBeiAbgeschaltetOderAlle)
{
    struct SFall {
        bool aktiv;
        unsigned art;
        bool aus;
    };
    const SFall faelle[] = {{true, 0, true},   {true, 1, false}, {true, 2, false},
                            {true, 7, false},  {false, 1, true}, {false, 2, true}};
    for (const SFall& f : faelle) {
        setze_fw_filter_aktiv(f.aktiv);
        setze_fw_filter_auswahlart(f.art);
        EXPECT_EQ(ist_fw_zeitfilter_aus(), f.aus) << f.aktiv << " " << f.art;
        EXPECT_EQ(ist_fehlerfilter_inaktiv(), f.aus);
        SSektorStoerungsfilterZeitraum z;
        // Off gives no condition; the stored range stays.
        if (f.aus) EXPECT_FALSE(gib_fw_filter_zeitraum(QDate(2024, 1, 15), z));
    }
    EXPECT_EQ(text(gib_fw_filter_zeit_von()), "01.01.2008 00:00:00");
}

TEST_F(FWFilter, ZeitfensterBeginntAmErstenDesMonatsVorDenMonaten)
{
    struct SFall {
        QDate heute;
        unsigned monate;
        const char* von;
        const char* bis;
    };
    // The months are taken off first, then the day becomes the first: 15 January 2024 less 3
    // months lies in October 2023, giving 01.10.2023. So 31 March less 1 month gives 01.02.2024
    // although February has no 31st. The end is the last second of today.
    const SFall faelle[] = {
        {QDate(2024, 1, 15), 3, "01.10.2023 00:00:00", "15.01.2024 23:59:59"},
        {QDate(2023, 12, 5), 12, "01.12.2022 00:00:00", "05.12.2023 23:59:59"},
        {QDate(2024, 3, 31), 1, "01.02.2024 00:00:00", "31.03.2024 23:59:59"},
    };
    setze_fw_filter_auswahlart(2);
    for (const SFall& f : faelle) {
        setze_fw_filter_monate(f.monate);
        // Including future faults changes only ohne_ende. bis still holds the end of today, so bis
        // alone does not tell whether the range is open.
        for (bool zukunft : {false, true}) {
            setze_fw_filter_zukuenftige(zukunft);
            SSektorStoerungsfilterZeitraum z;
            ASSERT_TRUE(gib_fw_filter_zeitraum(f.heute, z));
            EXPECT_EQ(text(z.von), f.von) << f.heute.toString().toStdString();
            EXPECT_EQ(text(z.bis), f.bis);
            EXPECT_EQ(z.ohne_ende, zukunft);
        }
    }
}

TEST_F(FWFilter, BereichWieGespeichertUndUnlesbarerGibtKeinen)
{
    setze_fw_filter_auswahlart(1);
    setze_fw_filter_zeit_von(CZeitVDN(31, 12, 2023, 10, 0, 0, 0));
    setze_fw_filter_zeit_bis(CZeitVDN(1, 1, 2023, 0, 0, 0, 0));
    EXPECT_EQ(gib_sv_fernwaermefilter_zeitbereich_von().gib_wert(), "31.12.2023 10:00:00");
    SSektorStoerungsfilterZeitraum z;
    // Start after end is stored and used as it is.
    ASSERT_TRUE(gib_fw_filter_zeitraum(QDate(2024, 3, 1), z));
    EXPECT_EQ(text(z.von), "31.12.2023 10:00:00");
    EXPECT_EQ(text(z.bis), "01.01.2023 00:00:00");
    EXPECT_FALSE(z.ohne_ende);
    // Three kinds of unreadable text: no date at all, fields out of range, and a well-formed date
    // that the calendar lacks.
    for (const char* kaputt : {"gestern", "32.13.2023 25:61:00", "31.02.2023 00:00:00"}) {
        setze_fw_filter_zeit_bis(QString::fromUtf8(kaputt));
        EXPECT_TRUE(gib_fw_filter_zeit_bis().ist_ungueltig()) << kaputt;
        // The start is still valid here; one unreadable bound is enough to give no range.
        EXPECT_FALSE(gib_fw_filter_zeitraum(QDate(2024, 3, 1), z)) << kaputt;
    }
}

TEST_F(FWFilter, NetzlisteAlsIds)
{
    struct SFall {
        const char* text;
        std::set<int> ids;
    };
    // The semicolon ends an entry rather than separating two, so "12;40" yields only 12. Blanks
    // around a number are ignored, empty and non-numeric entries are skipped, negative ids are
    // kept, and duplicates collapse.
    const SFall faelle[] = {{"12;40;7;", {7, 12, 40}}, {"12;;40;", {12, 40}},  {"12;40", {12}},
                            {" 5 ; x;-3;", {-3, 5}},   {"", {}},                {"9;9;", {9}}};
    for (const SFall& f : faelle) {
        setze_fw_netzfilter_netze(QString::fromUtf8(f.text));
        EXPECT_EQ(gib_fw_netzfilter_ids(), f.ids) << f.text;
    }
}

TEST_F(FWFilter, NetzHinzufuegenUndEntfernen)
{
    struct SFall {
        const char* liste;
        const char* id;
        const char* mit;
        const char* ohne;
    };
    // Whole entries are compared, not text: "112;" does not contain 12, and removing 4 from
    // "40;4;" leaves 40 alone. Adding an id already present changes nothing; a new one goes to the
    // end, and a missing final semicolon is supplied first, so "3;8" becomes "3;8;5;". Removing an
    // absent id leaves the text untouched, even without its final semicolon.
    const SFall faelle[] = {{"112;", "12", "112;12;", "112;"},
                            {"12;40;", "12", "12;40;", "40;"},
                            {"40;4;", "4", "40;4;", "40;"},
                            {"", "7", "7;", ""},
                            {"3;8", "5", "3;8;5;", "3;8"}};
    for (const SFall& f : faelle) {
        setze_fw_netzfilter_netze(QString::fromUtf8(f.liste));
        fuege_fw_netzfilter_netz_hinzu(QString::fromUtf8(f.id));
        EXPECT_EQ(gib_fw_netzfilter_netze(), QString::fromUtf8(f.mit)) << f.liste << " + " << f.id;
        // The list is set again because the addition has changed it; both operations must start
        // from the same text.
        setze_fw_netzfilter_netze(QString::fromUtf8(f.liste));
        entferne_fw_netzfilter_netz(QString::fromUtf8(f.id));
        EXPECT_EQ(gib_fw_netzfilter_netze(), QString::fromUtf8(f.ohne)) << f.liste << " - " << f.id;
    }
}

}  // namespace
