/*
 * Tests the message record CMeldung, both its XML output and its ownership by a fault. The fixture
 * describes a table with columns of every kind, fuelle sets values in it, and xml returns the
 * lines written between the "Kopf" tags. The remaining tests cover when a CStoerung gets a record,
 * that copying a fault copies the record, and that setze_meldung takes it over.
 */
#include "tests/zevav/model/eintrag_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/meldungsdaten.h"
#include "zevav/model/strom_datenstruktur.h"

#include "foundation/db/cdbdaten.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned ZEIT = 715;
constexpr unsigned TEXT = 713;
constexpr unsigned NAME = 717;
constexpr unsigned UM1 = 739;
// The numbers from 950 on belong to the "t_" columns that the fixture declares to cover the
// remaining kinds.
constexpr unsigned FLAG = 950;
constexpr unsigned ZAHL = 951;
constexpr unsigned AUSWAHL = 952;
constexpr unsigned WERT = 953;

class MeldungTest : public stoerung_test::StoerungTest {
protected:
    // Columns of every kind, the kinds mixed in the description.
    MeldungTest()
    {
        // The kinds are interleaved on purpose. The output groups them as times, flags, integers,
        // enums, doubles and strings, so an output in plain description order would fail. "u" and
        // "t" are both times and share one group.
        fbeschreibung.tabelle(19, "e_t_stoerungen",
                              {{TEXT, "s", "e_ss_s_meld_text"},
                               {ZAHL, "i", "t_zahl"},
                               {ZEIT, "u", "e_ss_v_meld_zeit"},
                               {FLAG, "b", "t_flag"},
                               {WERT, "d", "t_wert"},
                               {954, "l", "t_liste"},
                               {AUSWAHL, "e", "t_auswahl"},
                               {955, "x", "t_langtext"},
                               {NAME, "s", "e_ss_s_meld_name"},
                               {UM1, "t", "e_ss_v_wl_um1"}});
    }

    // The lines inside "Kopf" with the writer's empty-value switch.
    std::vector<std::string> xml(const CMeldung& m, bool leere_werte, const char* danach = nullptr)
    {
        return eintrag_test::xml_zeilen(fverz.pfad("meldung.xml"), "Kopf", leere_werte, [&](CXmlSchreiber& x) {
            m.schreibe_xml();
            // Written straight after the record through the same writer, so its position shows
            // whether "Meldung" is still open.
            if (danach) x.schreibe_element(CQString(danach), CQString("x"));
        });
    }

    static void fuelle(CMeldung& m)
    {
        // The setting order matches neither the description nor the output, which proves that the
        // order of the calls has no influence.
        CDBDaten& d = m.gib_daten();
        d.setze_string(NAME, CQString("Frau Berger"));
        // Appears as "2,500" in the output, with a decimal comma and three places.
        d.setze_double(WERT, 2.5);
        d.setze_zeit(UM1, CZeitVDN(2, 3, 2023, 8, 5, 0, 0));
        d.setze_enum(AUSWAHL, 4);
        d.setze_bool(FLAG, true);
        d.setze_int(ZAHL, 12);
        d.setze_zeit(ZEIT, CZeitVDN(2, 3, 2023, 7, 59, 10, 0));
        d.setze_string(TEXT, CQString("Licht aus <Hof>"));
        // Set although it must not appear: it shows that text lists are left out even when they
        // hold a value.
        d.setze_stringlist(954, QStringList{QStringLiteral("a")});
    }

    eintrag_test::Beschreibung fbeschreibung;
};

// A flag cannot be empty in the output: unset, it is written as 0 in either setting. Empty times
// and texts are left out even when empty values are requested.
TEST_F(MeldungTest, UngesetzteWerteNurDieFlags)
{
    const CMeldung m;
    EXPECT_EQ(xml(m, false), (std::vector<std::string>{"<Meldung>", "<t_flag>0</t_flag>", "</Meldung>"}));
    // Writing all values: empty numbers too, still no times and texts.
    EXPECT_EQ(xml(m, true), (std::vector<std::string>{"<Meldung>", "<t_flag>0</t_flag>", "<t_zahl></t_zahl>",
                                                      "<t_auswahl></t_auswahl>", "<t_wert></t_wert>",
                                                      "</Meldung>"}));
}

// Kind by kind in the description's order, whatever order the values were
// set in; text lists and long texts are left out.
TEST_F(MeldungTest, WerteNachArtInBeschreibungsfolge)
{
    CMeldung m;
    fuelle(m);
    EXPECT_EQ(xml(m, false), (std::vector<std::string>{
                                 "<Meldung>",
                                 "<e_ss_v_meld_zeit>02.03.2023 07:59:10</e_ss_v_meld_zeit>",
                                 "<e_ss_v_wl_um1>02.03.2023 08:05:00</e_ss_v_wl_um1>",
                                 "<t_flag>1</t_flag>",
                                 "<t_zahl>12</t_zahl>",
                                 "<t_auswahl>4</t_auswahl>",
                                 "<t_wert>2,500</t_wert>",
                                 "<e_ss_s_meld_text>Licht aus &lt;Hof&gt;</e_ss_s_meld_text>",
                                 "<e_ss_s_meld_name>Frau Berger</e_ss_s_meld_name>",
                                 "</Meldung>",
                             }));
}

// The element stays open: what the caller writes next lands inside it.
TEST_F(MeldungTest, ElementBleibtOffen)
{
    const CMeldung m;
    EXPECT_EQ(xml(m, false, "documents"), (std::vector<std::string>{"<Meldung>", "<t_flag>0</t_flag>",
                                                                    "<documents>x</documents>", "</Meldung>"}));
}

TEST_F(MeldungTest, NurKundenversion27HatEineMeldung)
{
    // 26 and 28 are the direct neighbours of 27, so a comparison by range instead of equality
    // would be noticed.
    for (unsigned version : {0u, 26u, 28u}) {
        // The version has to be set before the fault is constructed, because the constructor
        // decides whether a record is created.
        kunde(version);
        EXPECT_FALSE(CStoerung().hat_meldung()) << version;
        EXPECT_FALSE(CStoerung(1, 2).hat_meldung()) << version;
    }
    kunde(27);
    CStoerung a;
    CStoerung b(0, 1);
    ASSERT_TRUE(a.hat_meldung());
    ASSERT_TRUE(b.hat_meldung());
    EXPECT_NE(a.gib_meldung(), b.gib_meldung());
    EXPECT_EQ(a.gib_meldung()->gib_daten().gib_tabelle(), gib_db_tabelle(CMeldung::TABELLE));
}

// A copy of a fault holds a record of its own with the source's values.
TEST_F(MeldungTest, KopieDerStoerungHatEigeneMeldung)
{
    kunde(27);
    // Held by pointer so that the source can be destroyed before its copy further down.
    auto quelle = std::make_unique<CStoerung>();
    fuelle(*quelle->gib_meldung());
    const std::vector<std::string> vorher = xml(*quelle->gib_meldung(), false);
    auto kopie = std::make_unique<CStoerung>(*quelle);
    ASSERT_TRUE(kopie->hat_meldung());
    EXPECT_NE(kopie->gib_meldung(), quelle->gib_meldung());
    EXPECT_EQ(xml(*kopie->gib_meldung(), false), vorher);
    // Changing the copy must not show in the source; a shared record would pass the comparison of
    // values above but fail here.
    kopie->gib_meldung()->gib_daten().setze_string(NAME, CQString("Herr Kurz"));
    EXPECT_EQ(quelle->gib_meldung()->gib_daten().gib_string(NAME), QStringLiteral("Frau Berger"));
    // Each fault deletes its own record.
    quelle.reset();
    // Reads the copy's record after the source is gone. With a shared record this would touch
    // freed memory.
    EXPECT_EQ(kopie->gib_meldung()->gib_daten().gib_string(NAME), QStringLiteral("Herr Kurz"));

    // A source without record gives a copy without one under any version.
    kunde(0);
    CStoerung ohne;
    kunde(27);
    EXPECT_FALSE(CStoerung(ohne).hat_meldung());
}

TEST_F(MeldungTest, SetzeMeldungUebernimmtDenDatensatz)
{
    CStoerung st;
    // Not deleted in this test, since the fault owns the record once it is handed over.
    auto* m = new CMeldung();
    st.setze_meldung(m);
    EXPECT_EQ(st.gib_meldung(), m);
    // Handing over the same pointer again must not delete the record, or the fault would keep a
    // dangling pointer.
    st.setze_meldung(m);
    EXPECT_EQ(st.gib_meldung(), m);
    // Null is allowed and leaves the fault without a record.
    st.setze_meldung(nullptr);
    EXPECT_FALSE(st.hat_meldung());
}

}  // namespace
