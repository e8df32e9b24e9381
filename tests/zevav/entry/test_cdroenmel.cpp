// The network lookups of customer version 3 on a real electricity database
// (prefix cut in the query, sorted unique lists, the NULL rules, bound
// values), the combo-box filling, and the split of a station chain into
// fault locations.
#include "stationen_testhilfen.h"

#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/master/imports/cdroenmel.h"
#include "zevav/entry/fehlerortitems_huvanto_morbrin_droenmel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/widgets/ccombobox.h"

namespace {

using orvesta::test::CZevavTestDatenbank;

// The rows are chosen so that each one drives an expected list below, so a new or changed row
// shifts those results. 'UA Nord ' and ' A2 ' carry stray blanks, 'UA' has nothing after the
// prefix, B1 hangs on the switching station SS Mitte, L2 names a substation while L1 and L3 do
// not, and NG Nord has no line at all.
const char* const TABELLEN[] = {
    "CREATE TABLE droenmel_sa (spgebene VARCHAR(10), umspannanlage VARCHAR(40), schaltstation VARCHAR(40), "
    "abgang VARCHAR(40))",
    "INSERT INTO droenmel_sa VALUES ('20kV','UA Nord',NULL,'A1'),('20kV','UA Nord',NULL,' A2 '),"
    "('20kV','UA Nord','SS Mitte','B1'),('20kV','UA Nord ',NULL,'A1'),('20kV','UA Süd',NULL,'C1'),"
    "('20kV','UA',NULL,'X'),('110kV','UA Hoch',NULL,'H1'),('20kV','UA alpha',NULL,'a1')",
    "CREATE TABLE droenmel_stat (umspannanlage VARCHAR(40), stationsname VARCHAR(40), SAPNr VARCHAR(20))",
    "INSERT INTO droenmel_stat VALUES ('UA Nord','Stat 1',' 4711 '),('UA Nord','Stat 2','4712'),"
    "('UA Süd','O''Hara','4713')",
    "CREATE TABLE droenmel_ltg (spgebene VARCHAR(10), ltggruppe VARCHAR(40), leitung VARCHAR(40), "
    "umspannanlage VARCHAR(40), EVU_nr INTEGER)",
    "INSERT INTO droenmel_ltg VALUES ('110kV','LG1','L1',NULL,1),('110kV','LG1','L2','UA Hoch',1),"
    "('20kV','NG Nord',NULL,'UA Nord',1),('110kV','LG2','L3',NULL,1)",
};

// Each test runs once per database kind and gets its own freshly filled database, so a test may
// change or drop a table without touching the others.
class DroenmelNetz : public orvesta::test::StationenTest,
                 public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        StationenTest::SetUp();
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        // A MariaDB that cannot be reached skips the test, with the database's own message as the
        // reason. SQLite gets no such exception: if it is not ready, the assertion that follows
        // fails the test.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : TABELLEN) ASSERT_TRUE(fdb->sql(sql)) << sql;
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the test database goes first, then the base
        // class closes its connection and resets its own state.
        fdb.reset();
        StationenTest::TearDown();
    }
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

TEST_P(DroenmelNetz, ListenDerUmspannanlagen)
{
    // Prefix cut in the query; "UA" alone leaves nothing; trailing blanks
    // fall together; upper case first.
    EXPECT_EQ(Cdroenmel::gib_umspannanlagen(2), (QStringList{"", "Nord", "Süd", "alpha"}));
    // Level 0 matches no voltage text, so only the blank entry that heads the list is left.
    EXPECT_EQ(Cdroenmel::gib_umspannanlagen(0), QStringList{""});
    // The detail lookups take the full stored name with its prefix, not the cut one from the list
    // above. A1 is stored twice, once under 'UA Nord ', and appears once; ' A2 ' comes back
    // trimmed; B1 is left out because its row names a switching station.
    EXPECT_EQ(Cdroenmel::gib_abgaenge_umspannanlage(2, CQString("UA Nord")), (QStringList{"", "A1", "A2"}));
    EXPECT_EQ(Cdroenmel::gib_schaltstationen(2, CQString("UA Nord")), (QStringList{"", "SS Mitte"}));
    EXPECT_EQ(Cdroenmel::gib_abgaenge_schaltstation(2, CQString("SS Mitte")), (QStringList{"", "B1"}));
    EXPECT_EQ(Cdroenmel::gib_stationen(CQString("UA Nord")), (QStringList{"", "Stat 1", "Stat 2"}));
    EXPECT_TRUE(Cdroenmel::ist_umspannanlage(2, CQString("UA Nord")));
    // UA Nord is stored for 20kV only, so the same name is unknown at level 5, which selects the
    // 110kV rows.
    EXPECT_FALSE(Cdroenmel::ist_umspannanlage(5, CQString("UA Nord")));
    EXPECT_TRUE(Cdroenmel::ist_schaltstation(2, CQString("SS Mitte")));
}

TEST_P(DroenmelNetz, ListenDerLeitungsgruppen)
{
    EXPECT_EQ(Cdroenmel::gib_leitungsgruppen(5), (QStringList{"", "LG1", "LG2"}));
    // LG1 has two lines, but L2 belongs to a substation and is left out here; the next lookup
    // finds it from the other side, as UA Hoch. That second list and the group lists per
    // substation carry no blank entry at the top.
    EXPECT_EQ(Cdroenmel::gib_leitungen(5, CQString("LG1")), (QStringList{"", "L1"}));
    EXPECT_EQ(Cdroenmel::gib_umspannanlagen_leitungsgruppe(5, CQString("LG1")), QStringList{"UA Hoch"});
    // An empty substation means no filter: groups of both voltage levels come back, including NG
    // Nord, whose row has no line.
    EXPECT_EQ(Cdroenmel::gib_leitungsgruppen_umspannanlage(CQString()), (QStringList{"LG1", "LG2", "NG Nord"}));
    EXPECT_EQ(Cdroenmel::gib_leitungsgruppen_umspannanlage(CQString("UA Nord")), QStringList{"NG Nord"});
    EXPECT_TRUE(Cdroenmel::ist_leitungsgruppe(5, CQString("LG2")));
    EXPECT_FALSE(Cdroenmel::ist_leitungsgruppe(2, CQString("LG2")));
}

TEST_P(DroenmelNetz, SapNummerUndGebundeneWerte)
{
    EXPECT_EQ(QString(Cdroenmel::gib_SAPNr_stat(CQString("Stat 1"))), QStringLiteral("4711"));
    // The insert doubles the quote only for the SQL literal; the stored name is O'Hara. The lookup
    // finds it with a single quote because the name is bound as a value and not written into the
    // statement.
    EXPECT_EQ(QString(Cdroenmel::gib_SAPNr_stat(CQString("O'Hara"))), QStringLiteral("4713"));
    EXPECT_TRUE(Cdroenmel::gib_SAPNr_stat(CQString("unbekannt")).isEmpty());
    // Written into a statement as text, this value would make the condition true for every row.
    // Bound, it is just a name that no row has, so each lookup has to answer as it does for an
    // unknown name.
    const CQString angriff("x' OR '1'='1");
    EXPECT_TRUE(Cdroenmel::gib_SAPNr_stat(angriff).isEmpty());
    EXPECT_EQ(Cdroenmel::gib_stationen(angriff), QStringList{""});
    EXPECT_FALSE(Cdroenmel::ist_umspannanlage(2, angriff));
    EXPECT_FALSE(Cdroenmel::ist_leitungsgruppe(5, angriff));
    EXPECT_EQ(Cdroenmel::gib_abgaenge_umspannanlage(2, angriff), QStringList{""});
    EXPECT_EQ(Cdroenmel::gib_leitungsgruppen_umspannanlage(angriff), QStringList{});
    // For these four lookups only the upper limit counts: a list may be empty or hold the blank
    // entry, but no stored row may appear.
    for (const QStringList& liste :
         {Cdroenmel::gib_schaltstationen(2, angriff), Cdroenmel::gib_abgaenge_schaltstation(2, angriff),
          Cdroenmel::gib_leitungen(5, angriff), Cdroenmel::gib_umspannanlagen_leitungsgruppe(5, angriff)})
        EXPECT_LE(liste.size(), 1);
    EXPECT_FALSE(Cdroenmel::ist_schaltstation(2, angriff));
    EXPECT_FALSE(Cdroenmel::ist_umspannanlage_leitung(5, angriff));
    // This overload takes the voltage level as text instead of a number, so the level itself is a
    // bound value that has to be checked too.
    EXPECT_EQ(Cdroenmel::gib_umspannanlagen(CQString("20kV' OR '1'='1")), QStringList{""});
    EXPECT_EQ(fdb->zeilen("SELECT COUNT(*) FROM droenmel_stat").front().front(), QStringLiteral("3"));
}

TEST_P(DroenmelNetz, FehlgeschlageneAbfrage)
{
    // With the table gone the query itself fails. Callers must see the same as for no match, a
    // list with only the blank entry or a plain no, and not an exception or a half-filled list.
    ASSERT_TRUE(fdb->sql("DROP TABLE droenmel_sa"));
    EXPECT_EQ(Cdroenmel::gib_umspannanlagen(2), QStringList{""});
    EXPECT_FALSE(Cdroenmel::ist_umspannanlage(2, CQString("UA Nord")));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DroenmelNetz,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

TEST(DroenmelBox, FuellenUndLeeren)
{
    struct SFall {
        bool editierbar, ergaenzen;
        const char* aktuell;
        QStringList eintraege;
        const char* gezeigt;
    };
    // X is missing from the offered list. With ergaenzen it is appended behind the sorted entries;
    // without it the list stays as it is and X stands only in the edit line. The empty value
    // equals the blank first entry, so it is not added a second time.
    const SFall faelle[] = {
        {true, true, "B", {"", "A", "B"}, "B"},
        {true, true, "X", {"", "A", "B", "X"}, "X"},
        {true, false, "X", {"", "A", "B"}, "X"},
        {true, true, "", {"", "A", "B"}, ""},
    };
    for (const SFall& f : faelle) {
        CComboBox box(f.editierbar, nullptr);
        // An entry from an earlier filling must be gone afterwards, which shows that filling
        // replaces the content and does not append to it.
        box.addItem(QStringLiteral("alt"));
        Cdroenmel::fuelle_combobox(&box, {"", "A", "B"}, CQString(f.aktuell), f.ergaenzen, true);
        QStringList eintraege;
        for (int i = 0; i < box.count(); ++i) eintraege << box.itemText(i);
        EXPECT_EQ(eintraege, f.eintraege) << f.aktuell;
        EXPECT_EQ(box.currentText(), QString::fromUtf8(f.gezeigt));
        Cdroenmel::leere_combobox(&box);
        EXPECT_EQ(box.count(), 0);
        EXPECT_TRUE(box.currentText().isEmpty());
    }
    // Levels 1 to 7 have a voltage text; the numbers just outside that range give an empty one.
    EXPECT_EQ(QString(Cdroenmel::gib_spgebene(1)), QStringLiteral("10kV"));
    EXPECT_EQ(QString(Cdroenmel::gib_spgebene(7)), QStringLiteral("380kV"));
    EXPECT_TRUE(Cdroenmel::gib_spgebene(0).isEmpty());
    EXPECT_TRUE(Cdroenmel::gib_spgebene(8).isEmpty());
}

// The fault's locations as "names|keys" each.
QStringList orte(const CStoerung& s)
{
    QStringList t;
    for (const CVDNFehlerort* f : s.gib_fehlerorte())
        t << QString(f->gib_betriebsmittelname()) + QLatin1Char('|') + QString(f->gib_betriebsmittelkenn());
    return t;
}

TEST(DroenmelTeilung, StationskettenWerdenInAbschnitteGeteilt)
{
    struct SFall {
        const char *namen, *kennungen;
        QStringList erwartet;
    };
    // Up to three names stay in one location with their text untouched. Longer chains are cut into
    // pairs, and an odd count puts three names into the first section: 7 names become 3, 2 and 2.
    // Each part that was cut ends in a semicolon, empty names as in "B;;C" are not counted, and
    // keys beyond the last name are dropped.
    const SFall faelle[] = {
        {"", "", {"|"}},
        {"A;", "1;", {"A;|1;"}},
        {"A;B;C", "1;2;3", {"A;B;C|1;2;3"}},
        {"A;B;C;D", "1;2;3;4", {"A;B;|1;2;", "C;D;|3;4;"}},
        {"A;B;;C;D;", "1;2;3;4", {"A;B;|1;2;", "C;D;|3;4;"}},
        {"A;B;C;D;E", "1;2;3;4;5", {"A;B;C;|1;2;3;", "D;E;|4;5;"}},
        {"A;B;C;D;E;F", "1;2;3;4;5;6", {"A;B;|1;2;", "C;D;|3;4;", "E;F;|5;6;"}},
        {"A;B;C;D;E;F;G", "1;2;3;4;5;6;7", {"A;B;C;|1;2;3;", "D;E;|4;5;", "F;G;|6;7;"}},
        // Fewer keys than names: the names without a key get no key text.
        {"A;B;C;D;E", "1;2", {"A;B;C;|1;2;", "D;E;|"}},
        {"A;B;C;D", "1;2;3;4;5;6", {"A;B;|1;2;", "C;D;|3;4;"}},
    };
    for (const SFall& f : faelle) {
        CStoerung s(1, 2);
        s.setze_schreibstatus(true);
        CVDNFehlerort* erster = s.neuer_fehlerort(true);
        erster->setze_vdn_code("030", true);
        erster->setze_ausfallart(3);
        erster->setze_betriebsmittelname(CQString(f.namen));
        erster->setze_betriebsmittelkenn(CQString(f.kennungen));
        Cdroenmel::teile_fehlerorte(s);
        EXPECT_EQ(orte(s), f.erwartet) << f.namen;
        // The sections made by the split must carry the code and the outage kind of the location
        // they came from, not the defaults of a new record.
        for (const CVDNFehlerort* o : s.gib_fehlerorte()) {
            EXPECT_EQ(o->gib_vdn_code(), "030");
            EXPECT_EQ(o->gib_ausfallart(), 3);
        }
        // A second split changes nothing.
        Cdroenmel::teile_fehlerorte(s);
        EXPECT_EQ(orte(s), f.erwartet) << f.namen;
    }
    CStoerung leer(1, 2);
    Cdroenmel::teile_fehlerorte(leer);
    EXPECT_TRUE(leer.gib_fehlerorte().empty());
}

TEST(DroenmelTeilung, NurMittelspannungUndNurWennDerFehlerGeaendertWerdenDarf)
{
    struct SFall {
        int spgruppe;
        bool schreibbar;
        size_t orte;
    };
    for (const SFall& f : {SFall{2, true, 2}, SFall{2, false, 1}, SFall{5, true, 1}}) {
        CStoerung s(1, f.spgruppe);
        s.setze_schreibstatus(true);
        s.neuer_fehlerort(true)->setze_betriebsmittelname(CQString("A;B;C;D"));
        // The chain is written while the fault is still writable and the status under test is set
        // only afterwards. So all three cases start with the same four names, and only the
        // preparation step sees the difference.
        s.setze_schreibstatus(f.schreibbar);
        bereite_droenmel_fehlerorte_vor(s);
        EXPECT_EQ(s.gib_fehlerorte().size(), f.orte) << f.spgruppe << f.schreibbar;
    }
}

}  // namespace
