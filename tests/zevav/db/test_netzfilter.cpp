// The network filter: its settings and id set, the list editing, the
// network and year lists read in the server (SQLite and MariaDB through the
// shipped description) and the client's behaviour without an answer.
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/netzfilter_testhilfen.h"
#include "tests/zevav/db/stoerung_lesen_testhilfen.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Settings emptied and the access mode kept around every test.
class NetzfilterTest : public ::testing::Test {
protected:
    // The order matters: the settings are registered before they are written, and the old mode is
    // read before it is overwritten. Mode 0 means that no access mode is set; tests that need one
    // choose it themselves.
    void SetUp() override
    {
        registriere_strom_einstellungen();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(0);
        setze_filter({false, 0, "", ""});
    }
    // Settings and mode are process-wide, so both are put back for the tests that follow.
    void TearDown() override
    {
        setze_filter({false, 0, "", ""});
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    int fmodus = 0;
};

}  // namespace

TEST_F(NetzfilterTest, AktivMitUndOhneListe)
{
    // With the argument true the list that belongs to the type must be filled as well: type 1
    // looks at the networks, type 2 at the years, and type 0 has no list. A lone ";" already
    // counts as filled, although it names no network.
    const struct {
        SFilter filter;
        bool ohne_liste;
        bool mit_liste;
    } faelle[] = {
        {{false, 1, "12;", "2024;"}, false, false},
        {{true, 1, "", "2024;"}, true, false},
        {{true, 1, ";", ""}, true, true},
        {{true, 1, "12;", ""}, true, true},
        {{true, 0, "12;", "2024;"}, true, false},
        {{true, 2, "12;", ""}, true, false},
        {{true, 2, "", "2024;"}, true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.filter.aktiv << " typ " << f.filter.typ << " netze '"
                                        << f.filter.netze << "' jahre '" << f.filter.jahre << "'");
        setze_filter(f.filter);
        EXPECT_EQ(ist_netzfilter_aktiv(false), f.ohne_liste);
        EXPECT_EQ(ist_netzfilter_aktiv(true), f.mit_liste);
    }
}

TEST_F(NetzfilterTest, TypAusserhalbWirdKeinFilter)
{
    // Types outside 0 to 2 are stored as 0. The type also drives the switch: 1 and 2 turn the
    // filter on, 0 turns it off.
    const struct {
        int typ;
        int gespeichert;
        bool aktiv;
    } faelle[] = {{3, 0, false}, {-1, 0, false}, {2, 2, true}, {1, 1, true}, {0, 0, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.typ);
        // The switch starts at the opposite of the expected value, so the check passes only if
        // setze_netzfilter_typ really writes it.
        setze_filter({!f.aktiv, 1, "", ""});
        setze_netzfilter_typ(f.typ);
        EXPECT_EQ(gib_netzfilter_typ(), f.gespeichert);
        EXPECT_EQ(ist_netzfilter_aktiv(false), f.aktiv);
    }
}

TEST_F(NetzfilterTest, IdsDesNetzfiltersUndAusgeschalteterFilter)
{
    CLeseLog log;
    // Blanks around a number are accepted, while "abc" and the empty entry are dropped without an
    // error: " 12; abc;;7;" gives 7 and 12.
    setze_filter({true, 1, " 12; abc;;7;", ""});
    make_netzid_list();
    EXPECT_EQ(gib_netzid_liste(), (Ids{7, 12}));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Netze einlesen: Netzfilter aktiv !")));

    // Off: the set keeps what the last rebuild left, nothing is logged.
    log.meldungen.clear();
    setze_filter({false, 1, "99;", ""});
    make_netzid_list();
    EXPECT_EQ(gib_netzid_liste(), (Ids{7, 12}));
    EXPECT_TRUE(log.meldungen.isEmpty()) << log.meldungen.join('\n').toStdString();

    // A switched-on filter with an empty list does rebuild the set, to nothing. This is the way to
    // clear it, as a switched-off filter leaves it alone.
    setze_filter({true, 1, "", ""});
    make_netzid_list();
    EXPECT_TRUE(gib_netzid_liste().empty());
}

TEST_F(NetzfilterTest, ListenBearbeiten)
{
    using Bearbeitung = void (*)(const CQString&);
    // Entries are compared whole and literally: "12" is not found in "112;", and the dot in "1.2"
    // does not match the 3 in "132;". An entry is not added twice, an empty one is ignored, and
    // removal takes one occurrence: "12;12;" becomes "12;".
    const struct {
        const char* vorher;
        bool hinzu;
        const char* eintrag;
        const char* nachher;
    } faelle[] = {
        {"112;", true, "12", "112;12;"},  {"5;12;", true, "12", "5;12;"},
        {"5;12;7;", false, "12", "5;7;"}, {"5;7;", false, "12", "5;7;"},
        {"", true, "7", "7;"},            {"12;12;", false, "12", "12;"},
        {"5;", true, "", "5;"},           {"132;", false, "1.2", "132;"},
        {"132;", true, "1.2", "132;1.2;"},
    };
    // Networks and years share the same editing rules, so one table of cases runs through both
    // sets of functions.
    const struct {
        Bearbeitung hinzu;
        Bearbeitung entferne;
        CQString (*liste)();
        int typ;
    } listen[] = {{&fuege_netz_hinzu, &entferne_netz, &netze, 1},
                  {&fuege_jahr_hinzu, &entferne_jahr, &jahre, 2}};
    for (const auto& l : listen) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << "typ " << l.typ << ": '" << f.vorher << "' "
                                            << (f.hinzu ? "+" : "-") << " '" << f.eintrag << "'");
            // Only the list under test is filled, the other stays empty. The filter is off:
            // editing the lists does not depend on it.
            setze_filter({false, 0, l.typ == 1 ? f.vorher : "", l.typ == 2 ? f.vorher : ""});
            (f.hinzu ? l.hinzu : l.entferne)(CQString(f.eintrag));
            EXPECT_EQ(l.liste(), CQString(f.nachher));
        }
    }
    EXPECT_TRUE(ist_eintrag_gelistet(CQString("5;12;"), CQString("12")));
    EXPECT_FALSE(ist_eintrag_gelistet(CQString("112;"), CQString("12")));
}

TEST_F(NetzfilterTest, NetzzeileMitTrennerImNamen)
{
    // The line splits into eight parts for seven fields. Four fields stand before the name and two
    // after it, so whatever lies between, here "Nord; Süd", belongs to the name.
    const SNetzlistenZeile z = zerlege_netzlisten_zeile(CQString("2024;10042;2;N1;Nord; Süd;17;-1"));
    EXPECT_EQ(z.jahr, CQString("2024"));
    EXPECT_EQ(z.evunummer, CQString("10042"));
    EXPECT_EQ(z.xu, CQString("2"));
    EXPECT_EQ(z.netz_nr, CQString("N1"));
    EXPECT_EQ(z.beschr, CQString("Nord; Süd"));
    EXPECT_EQ(z.netzid, CQString("17"));
    EXPECT_EQ(z.virtid, CQString("-1"));
    // Building the line again must give the same text, separator in the name included.
    EXPECT_EQ(baue_netzlisten_zeile(z), CQString("2024;10042;2;N1;Nord; Süd;17;-1"));
    // Empty fields keep their place, so the id is still found in the last field but one.
    EXPECT_EQ(zerlege_netzlisten_zeile(CQString("2023;;;;;6;-1")).netzid, CQString("6"));
}

TEST_F(NetzfilterTest, MutternetzPruefung)
{
    // Only virtid is set, as the check depends on nothing else in the line.
    auto zeile = [](const char* virt) {
        SNetzlistenZeile z;
        z.virtid = CQString(virt);
        return z;
    };
    // The ids to look in are {3}. An empty virtid or -1 means that the network has no mother; 3 is
    // found, 4 is not. One missing mother is enough, as in the last case, where 3 is present but 4
    // and 5 are not.
    const struct {
        std::vector<SNetzlistenZeile> zeilen;
        bool fehlt;
    } faelle[] = {
        {{zeile("-1"), zeile("")}, false},
        {{zeile("3"), zeile("-1")}, false},
        {{zeile("-1"), zeile("4")}, true},
        {{zeile("3"), zeile("4"), zeile("5")}, true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(fehlt_mutternetz(f.zeilen, Ids{3}), f.fehlt);
}

TEST_F(NetzfilterTest, OhneZugriffsmodusLeer)
{
    orvesta::test::CBVLogSammler log;
    // A value put in beforehand shows that the failed read leaves the caller's set untouched
    // instead of clearing it.
    Ids ids{4};
    EXPECT_TRUE(lese_netzliste(true, CQString(), ids).empty());
    EXPECT_EQ(ids, Ids{4});
    EXPECT_TRUE(lese_jahrliste().empty());
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Zugriffsmodus nicht gesetzt"), 300)) << log.alles().toStdString();
}

// Until the client facades land, the stand-in answers nothing: the client
// paths show the no-answer box and return nothing.
TEST_F(NetzfilterTest, ClientOhneAntwort)
{
    CSessionVars::gib_instanz().setze_modus_wert(2);
    orvesta::test::CBVMeldungen boxen;
    Ids ids{4, 5};
    EXPECT_TRUE(lese_netzliste(false, CQString("2024"), ids).empty());
    EXPECT_EQ(ids, (Ids{4, 5}));
    EXPECT_TRUE(lese_jahrliste().empty());
    // One box for each of the two reads; the ids passed in stay as they were.
    EXPECT_EQ(boxen.kritisch, QStringList({QStringLiteral("Keine Antwort vom Server"),
                                           QStringLiteral("Keine Antwort vom Server")}));

    // The year filter asks once per listed year.
    boxen.kritisch.clear();
    // Two listed years mean two requests and therefore two boxes. The rebuild ends with an empty
    // set, as no request brought any ids.
    setze_filter({true, 2, "", "2024;2023;"});
    make_netzid_list();
    EXPECT_TRUE(gib_netzid_liste().empty());
    EXPECT_EQ(boxen.kritisch.size(), 2);
}

namespace {
// The tests on a filled database, with the networks 1 to 6 that the expected lists below refer to.
class NetzfilterServer : public CNetzfilterDatenbankTest {};
}  // namespace

TEST_P(NetzfilterServer, NetzlisteNurLesbareMitJahr)
{
    Ids ids;
    // With true the ids are an output. Networks 4 and 5 are missing from the lines but are in the
    // set, so the two results must not be taken for the same selection.
    EXPECT_EQ(lese_netzliste(true, CQString(), ids),
              texte({"2024;10042;2;N1;Nord; Süd;1;-1", "2024;10042;;V1;Virtuell;2;1",
                     "2023;10043;3;N3;Drei;3;-1", "2023;;;;;6;-1"}));
    // Every id, also of networks without right or year.
    EXPECT_EQ(ids, (Ids{1, 2, 3, 4, 5, 6}));

    // With false the ids are an input that narrows the result: network 1 has the right year but is
    // not selected, 3 is selected but belongs to 2023, so only 2 remains. The set itself comes
    // back unchanged, with the unknown 99 still in it.
    Ids auswahl{2, 4, 3, 99};
    EXPECT_EQ(lese_netzliste(false, CQString("2024"), auswahl), texte({"2024;10042;;V1;Virtuell;2;1"}));
    EXPECT_EQ(auswahl, (Ids{2, 3, 4, 99}));

    // The year is a bound value.
    Ids keine;
    EXPECT_TRUE(lese_netzliste(true, CQString("2024' OR '1'='1"), keine).empty());
    EXPECT_TRUE(keine.empty());

    // Years without a right check.
    EXPECT_EQ(lese_jahrliste(), texte({"2022", "2023", "2024"}));
}

TEST_P(NetzfilterServer, JahresfilterUndFilterjahre)
{
    CLeseLog log;
    setze_filter({true, 2, "", "2024;2022;;"});
    make_netzid_list();
    // Network 4 of 2022 is not readable.
    EXPECT_EQ(gib_netzid_liste(), (Ids{1, 2}));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Netze einlesen: Jahresfilter aktiv !")));

    // Entries are read as numbers and sorted, so "02023" becomes 2023 and "abc" is dropped. A list
    // of separators alone gives no years, whereas an empty list gives all of them, as does a
    // filter that is off or of type 1.
    const struct {
        SFilter filter;
        Texte jahre;
    } faelle[] = {
        {{true, 2, "", " 2024;abc;02023;"}, texte({"2023", "2024"})},
        {{true, 2, "", ";;"}, Texte{}},
        {{true, 2, "", ""}, texte({"2022", "2023", "2024"})},
        {{false, 2, "", "2024;"}, texte({"2022", "2023", "2024"})},
        {{true, 1, "", "2024;"}, texte({"2022", "2023", "2024"})},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.filter.aktiv << " typ " << f.filter.typ << " '" << f.filter.jahre << "'");
        setze_filter(f.filter);
        EXPECT_EQ(gib_filterjahre(), f.jahre);
    }
}

// The network reader takes only networks of the rebuilt set.
TEST_P(NetzfilterServer, NetzleserFolgtDemFilter)
{
    // Connects the filter with the network reader; the reads below go through it.
    registriere_netzfilter();
    // Empties the network list, then reads networks 1 and 3 and returns the ids that were taken. A
    // filtered network is no error: the reader returns an empty text and just leaves the network
    // out.
    auto lies = [] {
        leere_netze();
        Ids genommen;
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(CImport::gib_netz_select() +
                           QStringLiteral(" WHERE netzid IN (1, 3) ORDER BY netzid")));
        while (q.next()) {
            bool gelesen = false;
            bool gesperrt = false;
            CNetzZeiger netz;
            EXPECT_EQ(CImport::leseNetzPrivat(0, q, gelesen, gesperrt, netz, true), CQString());
            if (gelesen && netz)
                genommen.insert(netz->fiddatenbank);
        }
        return genommen;
    };
    setze_filter({true, 1, "1;", ""});
    make_netzid_list();
    EXPECT_EQ(lies(), Ids{1});
    // A list without a number leaves an empty set: nothing is filtered.
    setze_filter({true, 1, "abc;", ""});
    make_netzid_list();
    EXPECT_EQ(lies(), (Ids{1, 3}));
    // There is no rebuild here: the set is still the empty one from the step before.
    setze_filter({false, 1, "1;", ""});
    EXPECT_EQ(lies(), (Ids{1, 3}));
}

TEST_P(NetzfilterServer, SqlFehlerGibtNichts)
{
    QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
    // Without the table both statements fail in the database, which is the error path this test
    // needs.
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE ux_netze")));
    orvesta::test::CBVLogSammler log;
    Ids ids{1};
    EXPECT_TRUE(lese_netzliste(true, CQString("2024"), ids).empty());
    EXPECT_EQ(ids, Ids{1});
    EXPECT_TRUE(lese_jahrliste().empty());
    // One log line for each of the two failed reads; the ids passed in are kept.
    EXPECT_EQ(log.zeilen(300).filter(QStringLiteral("Fehler beim Zugriff auf Netzdaten")).size(), 2)
        << log.alles().toStdString();
}

// The server tests run on both databases; the TEST_F cases above need none.
INSTANTIATE_TEST_SUITE_P(Datenbanken, NetzfilterServer,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);
