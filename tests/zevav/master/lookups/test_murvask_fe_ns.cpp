// The low-voltage table of customer version 2: its pick lists and the
// recording of a saved fault's location combinations (what is known, what
// is added and how, failures that never stop the recording).
#include "tests/zevav/master/lookups/nachschlage_testhilfe.h"

#include "zevav/master/lookups/murvask_fe_ns.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

using namespace nachschlage_test;

namespace {

// Runs CMurvask_fe_ns against a small real table and checks both its answers and the rows it
// leaves behind. SetUp() creates and fills the table before a test; stoerung() turns SOrt rows
// into a fault in memory, ergaenze_fehlerorte() records that fault, and alle() with nullt() reads
// the table back as text. The tests for failures and for automatic keys drop this table first and
// go on without one or with another layout.
const char* const TABELLE =
    "CREATE TABLE murvask_fe_ns (ID INTEGER NOT NULL PRIMARY KEY, netz VARCHAR(10), ort VARCHAR(40), "
    "teilort VARCHAR(40), strasse VARCHAR(40), kzort VARCHAR(10), sta_ab VARCHAR(20), sta_lang VARCHAR(40), "
    "abgang VARCHAR(20), kvs VARCHAR(20))";
// The rows are chosen for the edge cases: ' Adorf ' is padded and must fall together with "Adorf",
// S2 occurs twice with different streets, and ID 5 belongs to network 8 and must stay out of
// network 7's answers. Missing values are empty texts here, whereas recorded rows get NULL. The
// highest key is 5, so new rows are expected from 6 on.
const char* const ZEILEN =
    "INSERT INTO murvask_fe_ns VALUES "
    "(1,'7','Adorf','Mitte','Hauptstr.','','S1','Station 1','F1','K1'),"
    "(2,'7','Adorf','Mitte','Bahnweg','AM','S2','Station 2','F2','K2'),"
    "(3,'7',' Adorf ','Nord','Hauptstr.','AN','S2','Station 2','F2','K2'),"
    "(4,'7','Cstadt','','','','S3','Station 3','F3','K3'),"
    "(5,'8','Bdorf','Ost','Weg','BO','S9','Fremd','F9','K9')";

// One location in short form; the initializers depend on this member order. kvs1 and kvs2 are two
// cabinets of the same location, so one entry can lead to two table rows. An empty text stands for
// a missing value.
struct SOrt {
    const char *sta_ab, *sta_lang, *abgang, *kvs1, *kvs2, *ort, *strasse;
};

class MurvaskNs : public KundenTabellen {
protected:
    void SetUp() override { richte_ein({TABELLE, ZEILEN}); }

    // Builds an unsaved fault that the caller owns. The district is not set, which is why the
    // recorded rows are expected with teilort NULL.
    static std::unique_ptr<CStoerung> stoerung(int spgruppe, std::initializer_list<SOrt> orte)
    {
        auto st = std::make_unique<CStoerung>(0, spgruppe);
        for (const SOrt& o : orte) {
            CVDNFehlerort* fo = st->neuer_fehlerort(true);
            fo->setze_stkabk(CQString(o.sta_ab));
            fo->setze_stknam(CQString(o.sta_lang));
            fo->setze_uwsw(CQString(o.abgang));
            fo->setze_zwischenstat(CQString(o.kvs1));
            fo->setze_undstat(CQString(o.kvs2));
            fo->setze_ort(CQString(o.ort));
            fo->setze_strasse(CQString(o.strasse));
        }
        return st;
    }

    // Sorting by ID keeps the five seeded rows at indexes 0 to 4, so anything added by a recording
    // starts at index 5.
    std::vector<QStringList> alle() const
    {
        return zeilen(QStringLiteral("SELECT ID, netz, ort, teilort, strasse, kzort, sta_ab, sta_lang, abgang, kvs "
                                     "FROM murvask_fe_ns ORDER BY ID"));
    }
    // Keeps NULL and empty apart in one comparable line: NULL appears as the word, an empty text
    // as nothing between two bars, as in "Hauptstr.||S1".
    static QString nullt(const QStringList& zeile)
    {
        return zeile.join(QLatin1Char('|'));
    }
};

TEST_P(MurvaskNs, AuswahllistenMitLeeremErstenEintrag)
{
    CMurvask_fe_ns fe(CQString("7"));
    EXPECT_EQ(fe.gib_ortliste(CQString("7")), (QStringList{"", "Adorf", "Cstadt"}));
    // "Nord" is stored under ' Adorf ' with blanks, so it turns up here only if the place is
    // compared trimmed.
    EXPECT_EQ(fe.gib_teilortliste(CQString("7"), CQString("Adorf")), (QStringList{"", "Mitte", "Nord"}));
    // Sorted by text, not by key: "Bahnweg" has ID 2 but comes before "Hauptstr." with ID 1.
    EXPECT_EQ(fe.gib_strassenliste(CQString("7"), CQString("Adorf"), CQString("Mitte")),
              (QStringList{"", "Bahnweg", "Hauptstr."}));
    // The first non-empty abbreviation; none gives an empty text.
    EXPECT_EQ(fe.gib_ortskuerzel(CQString("7"), CQString("Adorf"), CQString("Mitte")), CQString("AM"));
    EXPECT_EQ(fe.gib_ortskuerzel(CQString("7"), CQString("Cstadt"), CQString()), CQString());
    // An unknown network is no error; the list then holds just the empty entry.
    EXPECT_EQ(fe.gib_ortliste(CQString("99")), QStringList{""});
    // Asking for a list also switches the object's network: it was built for 7, and the last call
    // left 99.
    EXPECT_EQ(fe.gib_netz(), CQString("99"));
}

TEST_P(MurvaskNs, NeueKombinationenWerdenErgaenzt)
{
    CMurvask_fe_ns fe(CQString("7"));
    // The locations are handled in order, and a later one sees the rows added by an earlier one.
    // Seven locations give four new rows: two for the first S4 entry, one for S1 with feeder F8
    // and one for S9.
    const auto st = stoerung(0, {
                                    // No station code: nothing is looked up.
                                    {"", "Neu", "F7", "K7", "", "Adorf", "Ring"},
                                    // Known as soon as the network has the code.
                                    {"S3", "", "", "", "", "", ""},
                                    // Another name, all else equal: known, name kept.
                                    {"S1", "Umbenannt", "F1", "K1", "", "Adorf", "Hauptstr."},
                                    // New, with two cabinets: two rows.
                                    {"S4", "Station 4", "F4", "K4", "K5", "Adorf", "Ring"},
                                    // The same again within the recording: found.
                                    {"S4", "Station 4", "F4", "K5", "", "Adorf", "Ring"},
                                    // A known code with another feeder, the rest empty.
                                    {"S1", "Station 1", "F8", "", "", "", ""},
                                    // Known only in another network.
                                    {"S9", "Fremd", "F9", "K9", "", "Bdorf", "Weg"},
                                });
    EXPECT_EQ(fe.ergaenze_fehlerorte(*st), CQString());
    const auto z = alle();
    ASSERT_EQ(z.size(), 9u);
    QStringList neu;
    for (std::size_t i = 5; i < z.size(); ++i) neu << nullt(z[i]);
    // Keys from the new-record operation; teilort, kzort and every empty
    // value NULL.
    EXPECT_EQ(neu, (QStringList{"6|7|Adorf|NULL|Ring|NULL|S4|Station 4|F4|K4",
                                "7|7|Adorf|NULL|Ring|NULL|S4|Station 4|F4|K5",
                                "8|7|NULL|NULL|NULL|NULL|S1|Station 1|F8|NULL",
                                "9|7|Bdorf|NULL|Weg|NULL|S9|Fremd|F9|K9"}));
    // The location with "Umbenannt" matched this row, so the stored name stays and the empty kzort
    // is not turned into NULL.
    EXPECT_EQ(nullt(z[0]), QStringLiteral("1|7|Adorf|Mitte|Hauptstr.||S1|Station 1|F1|K1"));
    // A second recording of the same fault adds nothing.
    EXPECT_EQ(fe.ergaenze_fehlerorte(*st), CQString());
    // The S1/F8 row was stored with NULL for cabinet, place and street. It must be found again
    // from empty arguments, otherwise each recording would add it once more.
    EXPECT_EQ(alle().size(), 9u);
}

TEST_P(MurvaskNs, NurNiederspannungWirdErfasst)
{
    CMurvask_fe_ns fe(CQString("7"));
    // S5 is not in the table, so with voltage group 0 it would be added; group 2 leaves the five
    // rows as they are and still returns the empty success text.
    const auto st = stoerung(2, {{"S5", "Station 5", "F5", "K5", "", "Adorf", "Ring"}});
    EXPECT_EQ(fe.ergaenze_fehlerorte(*st), CQString());
    EXPECT_EQ(alle().size(), 5u);
}

TEST_P(MurvaskNs, EinzelneSchritteUndIhreFehler)
{
    CMurvask_fe_ns fe(CQString("7"));
    // Without a station code the answer is "known", even with a feeder given, so a recording has
    // nothing to add.
    EXPECT_TRUE(fe.find_item(CQString(), CQString(), CQString("x"), CQString(), CQString(), CQString()));
    // The station name takes no part in the comparison: "egal" still matches row 2.
    EXPECT_TRUE(fe.find_item(CQString("S2"), CQString("egal"), CQString("F2"), CQString("K2"), CQString("Adorf"),
                             CQString("Bahnweg")));
    // One differing value is enough: code, feeder, cabinet and place fit, but no S2 row has this
    // street.
    EXPECT_FALSE(fe.find_item(CQString("S2"), CQString(), CQString("F2"), CQString("K2"), CQString("Adorf"),
                              CQString("Gasse")));
    EXPECT_EQ(fe.new_record(CQString("S6"), CQString(), CQString("F6"), CQString(), CQString("Adorf"), CQString()),
              CQString());
    EXPECT_TRUE(fe.find_item(CQString("S6"), CQString(), CQString("F6"), CQString(), CQString("Adorf"), CQString()));

    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE murvask_fe_ns")));
    flog.zeilen.clear();
    // A failed query counts as "not known", so a recording would go on to try the insert.
    EXPECT_FALSE(fe.find_item(CQString("S2"), CQString(), CQString(), CQString(), CQString(), CQString()));
    pruefe_meldung("find_item", "murvask_fe_ns");
    // The new-record operation fails first: its own text.
    EXPECT_FALSE(fe.new_record(CQString("S7"), CQString(), CQString(), CQString(), CQString(), CQString()).isEmpty());
    // The recording goes on through failures and stays empty.
    const auto st = stoerung(0, {{"S7", "", "", "K1", "K2", "", ""}, {"S8", "", "", "", "", "", ""}});
    EXPECT_EQ(fe.ergaenze_fehlerorte(*st), CQString());
    // The log was last cleared before the direct call above, which gives one message; S7 is looked
    // up once for each of its two cabinets and S8 once, 1 + 2 + 1 = 4.
    EXPECT_EQ(flog.zeilen.filter(QStringLiteral("find_item: Fehler beim Zugriff auf Tabelle murvask_fe_ns")).size(),
              4);
}

TEST_P(MurvaskNs, EinfuegenScheitertMitMeldung)
{
    // A table whose key the new-record operation can fill but whose other
    // columns the insert cannot write.
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE murvask_fe_ns")));
    ASSERT_TRUE(sql(QStringLiteral("CREATE TABLE murvask_fe_ns (ID INTEGER NOT NULL PRIMARY KEY, netz VARCHAR(10))")));
    CMurvask_fe_ns fe(CQString("7"));
    flog.zeilen.clear();
    EXPECT_EQ(fe.new_record(CQString("S1"), CQString(), CQString(), CQString(), CQString(), CQString()),
              CQString("Fehler beim Zugriff auf Tabelle murvask_fe_ns"));
    pruefe_meldung("new_record", "murvask_fe_ns");
}

TEST_P(MurvaskNs, TabelleMitAutomatischemSchluessel)
{
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE murvask_fe_ns")));
    const bool mariadb = GetParam() == CZevavTestDatenbank::MariaDB;
    // The two databases spell an automatic key differently, so that part is filled in by kind.
    ASSERT_TRUE(sql(QStringLiteral("CREATE TABLE murvask_fe_ns (ID INTEGER NOT NULL %1, netz VARCHAR(10), "
                                   "ort VARCHAR(40), teilort VARCHAR(40), strasse VARCHAR(40), kzort VARCHAR(10), "
                                   "sta_ab VARCHAR(20), sta_lang VARCHAR(40), abgang VARCHAR(20), kvs VARCHAR(20))")
                        .arg(mariadb ? QStringLiteral("AUTO_INCREMENT PRIMARY KEY")
                                     : QStringLiteral("PRIMARY KEY AUTOINCREMENT"))));
    CMurvask_fe_ns fe(CQString("7"));
    const auto st = stoerung(0, {{"S1", "Station 1", "F1", "K1", "K2", "Adorf", "Ring"}});
    EXPECT_EQ(fe.ergaenze_fehlerorte(*st), CQString());
    const auto z = zeilen(QStringLiteral("SELECT netz, sta_ab, kvs, teilort FROM murvask_fe_ns ORDER BY ID"));
    EXPECT_EQ(z, (std::vector<QStringList>{{"7", "S1", "K1", "NULL"}, {"7", "S1", "K2", "NULL"}}));
    // Both cabinets come from one location, yet each row must get a key of its own.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT DISTINCT ID FROM murvask_fe_ns")).size(), 2u);
}

NACHSCHLAGE_DATENBANKEN(MurvaskNs);

}  // namespace
