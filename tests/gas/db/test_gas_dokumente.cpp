// Documents of a gas fault and the deletion of a record's rows.
#include "tests/gas/db/gas_abfrage_datenbank.h"

#include "gas/model/cgasdokument.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Stores, reads and deletes the documents and rows of a gas fault on both databases, and checks
// the outcome by counting table rows. A test writes through one fault object and reads through
// another with the same id, so what it sees comes from the database and not from memory. The calls
// answer with a text that is empty on success and holds the error otherwise.
class GasDokumente : public GasAbfrageTest {
protected:
    // Builds the object in memory and stores nothing. The id is what ties it to rows in the
    // tables.
    std::unique_ptr<CGasStoerung> stoerung(int id)
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("0012"), CQString("N1"), 2024));
        s->setze_id(id);
        return s;
    }
};

TEST_P(GasDokumente, SpeichernUndLesenMitAnfuehrungszeichenUndLeererBeschreibung)
{
    auto s = stoerung(5);
    // The two lists belong together by position. b.pdf appears twice, once without a description,
    // so three rows are expected and duplicates must not be merged.
    s->gib_dokumente().setze_dokumente({QStringLiteral("O'Brien.pdf"), QStringLiteral("b.pdf"), QStringLiteral("b.pdf")},
                                       {QStringLiteral("Foto 'A'"), QString(), QStringLiteral("zwei")});
    ASSERT_TRUE(db().save_documents_db(*s, true).isEmpty());
    EXPECT_EQ(fdb->zaehle(e_t_gasdocuments), 3);
    // A null description is stored as NULL and not as an empty text; exactly one of the three rows
    // has it.
    EXPECT_EQ(fdb->zaehle(e_t_gasdocuments, QStringLiteral("WHERE %1 IS NULL").arg(fdb->spalte(e_t_gasdocuments, e_gd_l_docdesc))), 1);
    auto gelesen = stoerung(5);
    ASSERT_TRUE(db().read_documents_db(*gelesen).isEmpty());
    QStringList dokumente = gelesen->gib_dokumente().gib_dokumente();
    // The order of the rows is not part of the check, so the list is sorted first; the capital O
    // comes before b.
    dokumente.sort();
    EXPECT_EQ(dokumente, (QStringList{QStringLiteral("O'Brien.pdf"), QStringLiteral("b.pdf"), QStringLiteral("b.pdf")}));
    // Storing again with deletion first keeps one row per document.
    ASSERT_TRUE(db().save_documents_db(*s, true).isEmpty());
    EXPECT_EQ(fdb->zaehle(e_t_gasdocuments), 3);
    // Without documents: deletion first empties, without it nothing happens.
    auto leer = stoerung(5);
    ASSERT_TRUE(db().save_documents_db(*leer, false).isEmpty());
    EXPECT_EQ(fdb->zaehle(e_t_gasdocuments), 3);
    ASSERT_TRUE(db().save_documents_db(*leer, true).isEmpty());
    EXPECT_EQ(fdb->zaehle(e_t_gasdocuments), 0);
    // The object still holds the three documents read earlier, so an empty result shows that
    // reading replaces the list instead of adding to it.
    ASSERT_TRUE(db().read_documents_db(*gelesen).isEmpty());
    EXPECT_TRUE(gelesen->gib_dokumente().gib_dokumente().isEmpty());
}

TEST_P(GasDokumente, LoeschenNurDerZeilenDesRecords)
{
    // Both faults share net, year and operator number and differ in id and fault number, so one
    // row must survive the deletion of fault 5.
    ASSERT_TRUE(fdb->stoerung(5, 1, 2024, "0012", "A"));
    ASSERT_TRUE(fdb->stoerung(6, 1, 2024, "0012", "B"));
    auto s = stoerung(5);
    EXPECT_TRUE(db().delete_table_db(*s, e_t_gasschadensort).isEmpty());
    EXPECT_TRUE(db().delete_table_db(*s, e_t_gasstoerungen).isEmpty());
    EXPECT_EQ(fdb->zaehle(e_t_gasstoerungen), 1);
    // Another table through the fault form deletes nothing and says so.
    ASSERT_TRUE(fdb->netz(5, 2024, "0012", "N1", "2"));
    // The net has id 5 like the fault, so a deletion by id alone would hit it. The refusal comes
    // back as text, and the row stays.
    EXPECT_FALSE(db().delete_table_db(*s, e_t_gasnetze).isEmpty());
    EXPECT_EQ(fdb->zaehle(e_t_gasnetze), 1);
    // A record never stored matches nothing and succeeds.
    COdorierung odorierung;
    EXPECT_TRUE(db().delete_table_db(odorierung, e_t_odorierung).isEmpty());
}

TEST_P(GasDokumente, FehlgeschlagenesLoeschenWirdGemeldet)
{
    QSqlQuery q(fdb->verbindung()->gib_qsqldatabase());
    // Dropping the tables is a sure way to make the later deletions fail on both databases.
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE %1").arg(db().gib_tabellenname(e_t_gasschadensort))));
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE %1").arg(db().gib_tabellenname(e_t_gasversorgu))));
    auto s = stoerung(5);
    // Both answers are joined; each error ends up with one line break tag, so two failures give a
    // count of 2.
    const CQString text = db().delete_table_db(*s, e_t_gasschadensort) + db().delete_table_db(*s, e_t_gasversorgu);
    EXPECT_EQ(text.count(QStringLiteral("<BR>")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fehler beim Löschen")));
}

// Runs the cases above once on SQLite and once on MariaDB.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GasDokumente,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB), gas_abfrage_art_name);

}  // namespace
