// Documents of a fault in the documents table.

#include "tests/zevav/db/kerntabellen_testhilfen.h"

#include "foundation/db/ccdatabase.h"
#include "zevav/model/cstoerung.h"

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavTestDatenbank;

namespace {

using Liste = std::pair<QStringList, QStringList>;

// Stores, reads, finds and deletes the documents of a fault in t_dokumente. The list in a
// CStoerung is a pair of parallel string lists, names first and descriptions second, and a row
// belongs to a fault by doevrid together with obtyp 1. The tests build a fault with
// mit_dokumenten, hand it to the object from db() and compare the raw rows. The calls report
// errors as text, so an empty CQString means success. Failures are brought about by triggers, a
// dropped table or a closed connection.
class Dokumente : public orvesta::test::KernDatenbank {
protected:
    CStoerung mit_dokumenten(int id, const Liste& dokumente)
    {
        CStoerung st;
        st.setze_iddatenbank(id);
        st.setze_dokumente(dokumente);
        return st;
    }
    // Sorted by dorid, so the rows come in the order they were written, which the tests compare
    // with the order of the list. A database NULL appears as the text "NULL" and differs from an
    // empty text.
    std::vector<QStringList> zeilen() const
    {
        return fdb->zeilen(QStringLiteral(
            "SELECT doevrid, obtyp, document, docdesc FROM t_dokumente ORDER BY dorid"));
    }
};

TEST_P(Dokumente, SpeichernLesenZaehlen)
{
    // Quote, empty description (NULL), text beyond the column's 12 characters.
    const Liste dokumente{{"O'Neil.pdf", "plan.txt", "abcdefghijklmnop"}, {"Brief", "", "lang"}};
    CStoerung st = mit_dokumenten(42, dokumente);
    EXPECT_EQ(db()->speichere_dokumente(&st), CQString());
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], QStringList({"42", "1", "O'Neil.pdf", "Brief"}));
    EXPECT_EQ(z[1], QStringList({"42", "1", "plan.txt", "NULL"}));
    // The name of 16 characters is cut to its first 12, and the save still reports no error.
    EXPECT_EQ(z[2], QStringList({"42", "1", "abcdefghijkl", "lang"}));

    // The object starts with a list of its own to show that reading replaces it and does not
    // append.
    CStoerung gelesen = mit_dokumenten(42, Liste{{"alt"}, {"alt"}});
    EXPECT_EQ(db()->lese_dokumente(&gelesen), CQString());
    EXPECT_EQ(gelesen.gib_dokumente(),
              Liste({"O'Neil.pdf", "plan.txt", "abcdefghijkl"}, {"Brief", "", "lang"}));
    // The overload with the flag tells whether the fault has documents. The flag starts with the
    // opposite of the expected value.
    bool hat = false;
    EXPECT_EQ(db()->read_from_db(&gelesen, hat), CQString());
    EXPECT_TRUE(hat);

    // Saving again replaces the rows; another fault's rows and other object
    // kinds stay.
    ASSERT_TRUE(fdb->sql(QStringLiteral(
        "INSERT INTO t_dokumente VALUES (90, 42, 2, 'fremd', NULL), (91, 43, 1, 'andere', NULL)")));
    st.setze_dokumente(Liste{{"neu"}, {"n"}});
    EXPECT_EQ(db()->save_documents_db(&st, true), CQString());
    EXPECT_EQ(fdb->zeilen(QStringLiteral(
                  "SELECT document FROM t_dokumente WHERE doevrid=42 AND obtyp=1")),
              std::vector<QStringList>({{"neu"}}));
    // Row 90 has the same fault but another obtyp, row 91 the same obtyp but another fault, so the
    // delete before saving has to test both columns.
    EXPECT_EQ(spalte(QStringLiteral("SELECT dorid FROM t_dokumente WHERE dorid IN (90, 91) ORDER BY dorid")),
              QStringList({"90", "91"}));

    // Without documents the old rows go and nothing is written.
    st.setze_dokumente(Liste());
    EXPECT_EQ(db()->save_documents_db(&st, true), CQString());
    EXPECT_EQ(db()->read_from_db(&st, hat), CQString());
    EXPECT_FALSE(hat);
    // Reading a fault without rows is no error and gives an empty list.
    EXPECT_EQ(db()->read_from_db(&st), CQString());
    EXPECT_EQ(st.gib_dokumente(), Liste());
}

// A row that cannot be written leaves the fault's stored list as it was:
// the delete and the rows are one transaction.
TEST_P(Dokumente, FehlgeschlageneZeileLaesstDieGespeicherteListe)
{
    CStoerung st = mit_dokumenten(42, Liste{{"alt1", "alt2"}, {"a", ""}});
    ASSERT_EQ(db()->speichere_dokumente(&st), CQString());
    const auto vorher = zeilen();
    ASSERT_EQ(vorher.size(), 2u);
    // The two databases need different trigger texts: SQLite aborts with RAISE, MariaDB signals an
    // SQLSTATE.
    const bool sqlite = GetParam() == CZevavTestDatenbank::SQLite;
    // Both kinds of statement are blocked, so the row fails whether its name arrives by INSERT or
    // by a later UPDATE.
    for (const char* art : {"INSERT", "UPDATE"}) {
        const QString sql =
            sqlite ? QStringLiteral("CREATE TRIGGER kein_%1 BEFORE %1 ON t_dokumente WHEN NEW.document='kaputt' "
                                    "BEGIN SELECT RAISE(ABORT, 'kaputt'); END")
                   : QStringLiteral("CREATE TRIGGER kein_%1 BEFORE %1 ON t_dokumente FOR EACH ROW "
                                    "IF NEW.document='kaputt' THEN SIGNAL SQLSTATE '45000'; END IF");
        ASSERT_TRUE(fdb->sql(sql.arg(QLatin1String(art))));
    }
    // The bad row stands in the middle: "neu" comes before it and "danach" after it. Neither may
    // remain, and the deleted rows alt1 and alt2 have to come back.
    st.setze_dokumente(Liste{{"neu", "kaputt", "danach"}, {"n", "", ""}});
    {
        CBVLogSammler log;
        EXPECT_EQ(db()->save_documents_db(&st, true),
                  CQString("Fehlern beim Speichern der Dokumente in der Datenbank"));
        EXPECT_TRUE(log.enthaelt("save_documents_db: Fehler beim Zugriff auf Tabelle t_dokumente", 300));
    }
    EXPECT_EQ(zeilen(), vorher);
    // The connection writes on: the next save replaces the list.
    st.setze_dokumente(Liste{{"neu"}, {"n"}});
    EXPECT_EQ(db()->save_documents_db(&st, true), CQString());
    // The blocking triggers still exist, but they react only to the name "kaputt".
    EXPECT_EQ(zeilen(), std::vector<QStringList>({{"42", "1", "neu", "n"}}));
}

TEST_P(Dokumente, LoeschenNurDerStoerungsdokumente)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_dokumente VALUES (1, 5, 1, 'a', NULL), "
                                        "(2, 5, 2, 'b', NULL), (3, 6, 1, 'c', NULL)")));
    // The ids are crossed: record 1 belongs to fault 5 and record 5 to fault 6. A delete by feid
    // would take the wrong row.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_fehl VALUES (1, 5), (5, 6)")));
    CStoerung st = mit_dokumenten(5, Liste());
    // Row 2 has the same fault but obtyp 2, so it stays.
    EXPECT_EQ(db()->delete_table_db(&st, ei_t_documents), CQString());
    EXPECT_EQ(spalte(QStringLiteral("SELECT dorid FROM t_dokumente ORDER BY dorid")),
              QStringList({"2", "3"}));
    // The link column, not the record id, names the fault's rows.
    EXPECT_EQ(db()->delete_table_db(&st, edbt_fehl), CQString());
    EXPECT_EQ(spalte(QStringLiteral("SELECT feid FROM t_fehl")), QStringList({"5"}));

    CStoerung sechs = mit_dokumenten(6, Liste());
    // For fault 6 this removes document 3, while its t_fehl row (5, 6) stays.
    EXPECT_EQ(db()->loesche_stoerung_in_allen_tabellen(&sechs), CQString());
    EXPECT_EQ(spalte(QStringLiteral("SELECT dorid FROM t_dokumente")), QStringList({"2"}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT feid FROM t_fehl")), QStringList({"5"}));
}

TEST_P(Dokumente, Fehler)
{
    CStoerung st = mit_dokumenten(5, Liste{{"a"}, {"b"}});
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE t_dokumente")));
    CBVLogSammler log;
    // A table that is gone gives another text than the single failing row in the test above.
    EXPECT_EQ(db()->save_documents_db(&st, true),
              CQString("Fehler beim Speichern von Störungsdaten in der Datenbank (documents)"));
    EXPECT_EQ(db()->read_from_db(&st), CQString("Fehlern beim Lesen der Dokumente aus der Datenbank"));
    // After a failed read the object keeps the list it had.
    EXPECT_EQ(st.gib_dokumente(), Liste({"a"}, {"b"}));
    // Starts true, so the false below has to come from the failing call.
    bool hat = true;
    EXPECT_EQ(db()->read_from_db(&st, hat),
              CQString("Fehlern beim Lesen der Dokumente aus der Datenbank"));
    EXPECT_FALSE(hat);
    EXPECT_EQ(db()->delete_table_db(&st, ei_t_documents),
              CQString("Fehler beim Löschen von Daten in der Datenbank Tabelle 't_dokumente'<BR>"));
    EXPECT_TRUE(log.enthaelt("delete_table_db: Fehler beim Zugriff auf Tabelle t_dokumente", 300));
    EXPECT_TRUE(log.enthaelt("read_from_db: Fehler beim Zugriff auf Tabelle t_dokumente", 300));

    // A fault without record id owns no documents.
    CStoerung neu = mit_dokumenten(-1, Liste{{"a"}, {"b"}});
    EXPECT_FALSE(db()->save_documents_db(&neu, false).isEmpty());

    // From here on the calls answer with the connection message and not with the texts for a table
    // that is gone.
    fdb->verbindung()->schliesse_datenbank();
    EXPECT_EQ(db()->lese_dokumente(&st), CQString("Datenbank NICHT verbunden !"));
    EXPECT_EQ(db()->speichere_dokumente(&st), CQString("Datenbank NICHT verbunden !"));
    EXPECT_EQ(db()->delete_table_db(&st, ei_t_documents), CQString("Datenbank NICHT verbunden !"));
}

// All owners in one SELECT agree with asking fault by fault.
TEST_P(Dokumente, AlleBesitzerWieEinzeln)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_dokumente VALUES (1, 5, 1, 'a', NULL), "
                                        "(2, 7, 2, 'b', NULL), (3, 6, 1, 'c', NULL), (4, 6, 1, 'd', NULL)")));
    // 99 owns no documents and has to vanish: the call replaces the content of the set.
    QSet<qint64> ids{99};
    EXPECT_EQ(db()->lies_stoerungen_mit_dokumenten(ids), CQString());
    // Fault 6 has two documents and appears once; fault 7 has only a row of obtyp 2 and does not
    // appear.
    EXPECT_EQ(ids, QSet<qint64>({5, 6}));
    // Besides the two owners this asks for a fault with rows of another kind (7), one without rows
    // (8) and one without a record id (-1).
    for (int id : {5, 6, 7, 8, -1}) {
        CStoerung st = mit_dokumenten(id, Liste());
        bool hat = false;
        EXPECT_EQ(db()->read_from_db(&st, hat), CQString());
        EXPECT_EQ(hat, ids.contains(id)) << id;
    }

    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE t_dokumente")));
    {
        CBVLogSammler log;
        EXPECT_EQ(db()->lies_stoerungen_mit_dokumenten(ids),
                  CQString("Fehlern beim Lesen der Dokumente aus der Datenbank"));
    }
    // A failed read empties the set, so owners from an earlier call are not taken for current
    // ones.
    EXPECT_TRUE(ids.isEmpty());
    fdb->verbindung()->schliesse_datenbank();
    // Filled again, to show that the call also empties the set when there is no connection.
    ids = {1};
    EXPECT_EQ(db()->lies_stoerungen_mit_dokumenten(ids), CQString("Datenbank NICHT verbunden !"));
    EXPECT_TRUE(ids.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Dokumente,
                         ::testing::Values(CZevavTestDatenbank::SQLite,
                                           CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
