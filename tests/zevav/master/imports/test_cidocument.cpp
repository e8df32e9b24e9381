// Documents of an electricity fault: the list bound to a fault reads and
// writes the documents table, copying moves files and list to a new key,
// deleting removes the fault's files only, and the fault commands and the
// database layer reach it through their hooks.
#include "zevav/master/imports/cidocument.h"

#include "zevav/master/imports/imports_registrierung.h"

#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/model/cinfobasis.h"

#include "foundation/shell/cqtableview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using orvesta::test::CStoerungZugriffTest;

// The file is closed when f goes out of scope, so the byte is on disk once the helper returns. A
// failed open ends just this helper: ASSERT_TRUE in a void function returns from it, and the
// calling test runs on with a recorded failure.
void lege_an(const QString& pfad)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Points the document folder, a static setting of CIDocument, at a temporary directory, so that
// files written by a test stay apart from the real folder. The tests begin by asserting fbereit,
// because a run without a usable database has nothing to check.
class Stoerungsdokumente : public CStoerungZugriffTest {
protected:
    Stoerungsdokumente() : CStoerungZugriffTest("orv_cidoc") {}

    void SetUp() override
    {
        CStoerungZugriffTest::SetUp();
        ASSERT_TRUE(fordner.isValid());
        // Read before it is overwritten: TearDown puts this value back, as the folder setting
        // outlives the test object.
        falter_ordner = CIDocument::gib_dokumentenordner();
        CIDocument::setze_dokumentenordner(CQString(fordner.path()));
    }
    void TearDown() override
    {
        // The folder and the two hooks are reset before the base class tears down.
        // registriere_zevav_imports() fills process-wide hooks, and left in place they would reach
        // into the next test.
        CIDocument::setze_dokumentenordner(falter_ordner);
        CIDataBase::dokumente_loeschen_dienst() = nullptr;
        gib_zevav_anbindung().kopiere_dokumente = nullptr;
        CStoerungZugriffTest::TearDown();
    }

    // Counts rows by the fault's database id with its own query, not through CIDocument. The tests
    // can thus tell what is stored from what merely sits in the fault's list in memory.
    static int zeilen_von(const CStoerung* st)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE doevrid=%2")
                               .arg(QString(CIDataBase::gib_tabellenname(ei_t_documents)))
                               .arg(st->gib_iddatenbank())) &&
                    q.next());
        // Valid only because q.next() in the expectation above has moved the query onto its single
        // result row.
        return q.value(0).toInt();
    }

    // Removes its directory on destruction, which comes after TearDown, when the folder setting no
    // longer points there.
    QTemporaryDir fordner;
    CQString falter_ordner;
    orvesta::test::CBoxAntworten fboxen;
};

TEST_P(Stoerungsdokumente, ListeLiestUndSchreibtDieDokumenteDerStoerung)
{
    ASSERT_TRUE(fbereit);
    const CNetzZeiger n = netz("7");
    CStoerung* st = stoerung(n, "12");
    CIDocument liste(nullptr, CQString("doku"));
    // Nothing bound: saving changes nothing.
    liste.speichere_dokumente();
    EXPECT_EQ(zeilen_von(st), 0);

    // This pair exists in memory alone: file names first, descriptions at the same index second.
    // Binding the fault below must prefer the table and drop it.
    st->setze_dokumente({{"D000.pdf"}, {"alt"}});
    liste.setze_stoerung(st);
    // The table has no rows of the fault: the list is emptied.
    EXPECT_TRUE(st->gib_dokumente().first.isEmpty());
    EXPECT_TRUE(liste.gib_dokumente().first.isEmpty());

    // The prefix is handed over separately and the names come without it. Saving then writes both
    // to the fault's own list and to the table, one row per name, hence two rows.
    liste.setze_dokumente(CIDocument::gib_prefix(*st), {"D000.pdf", "D001.jpg"}, {"Bericht", "Foto"});
    liste.speichere_dokumente();
    EXPECT_EQ(st->gib_dokumente().second, QStringList({"Bericht", "Foto"}));
    EXPECT_EQ(zeilen_von(st), 2);
    EXPECT_TRUE(CIDocument::hat_dokumente(st));
    EXPECT_FALSE(CIDocument::hat_dokumente(nullptr));

    CIDocument zweite(nullptr, CQString("doku"));
    // Empties the list in memory, so the second widget can have the two names from the table
    // alone.
    st->setze_dokumente({});
    zweite.setze_stoerung(st);
    EXPECT_EQ(zweite.gib_dokumente().first, QStringList({"D000.pdf", "D001.jpg"}));
    const QString prefix = CIDocument::gib_prefix(*st);
    EXPECT_TRUE(prefix.endsWith("_12_")) << prefix.toStdString();
    // Column 1 shows the full file name, prefix plus stored name, although the list itself holds
    // just "D000.pdf".
    EXPECT_EQ(zweite.gib_tabelle()->model()->index(0, 1).data().toString(), prefix + "D000.pdf");
}

TEST_P(Stoerungsdokumente, KopierenUndLoeschenTrennenDieSchluessel)
{
    ASSERT_TRUE(fbereit);
    // Fills the copy hook used below; without it kopiere_dokumente would still be null.
    registriere_zevav_imports();
    const CNetzZeiger n = netz("7");
    CStoerung* a = stoerung(n, "12");
    // "123" begins with "12", so a deletion that matched files by the bare number would take this
    // fault's file too. The underscore closing the prefix keeps them apart.
    CStoerung* b = stoerung(n, "123");
    CStoerung* c = stoerung(n, "5");
    const QString pa = CIDocument::gib_prefix(*a), pb = CIDocument::gib_prefix(*b), pc = CIDocument::gib_prefix(*c);
    lege_an(fordner.filePath(pa + "D000.pdf"));
    lege_an(fordner.filePath(pb + "D000.pdf"));
    a->setze_dokumente({{"D000.pdf"}, {"Bericht"}});
    ASSERT_EQ(QString(gib_zevav_datenbank()->save_documents_db(a, true)), QString());

    // Copying through the module's hook: files and list under the new key.
    ASSERT_TRUE(gib_zevav_anbindung().kopiere_dokumente);
    EXPECT_EQ(QString(gib_zevav_anbindung().kopiere_dokumente(*a, *c)), QString());
    EXPECT_TRUE(QFile::exists(fordner.filePath(pc + "D000.pdf")));
    EXPECT_EQ(c->gib_dokumente().second, QStringList({"Bericht"}));
    // The copy stored its list as well: fault "5" had no rows before.
    EXPECT_EQ(zeilen_von(c), 1);

    // Deleting fault "12" through the database layer leaves "123" alone.
    const CQString fehler = CImport::loescheStoerungPrivat(*a);
    EXPECT_EQ(QString(fehler), QString());
    EXPECT_FALSE(QFile::exists(fordner.filePath(pa + "D000.pdf")));
    EXPECT_TRUE(QFile::exists(fordner.filePath(pb + "D000.pdf")));
    // The copy is a file of its own, so it survives the deletion of its source.
    EXPECT_TRUE(QFile::exists(fordner.filePath(pc + "D000.pdf")));
}

TEST_P(Stoerungsdokumente, KopieOhneListeKopiertDateienUndLaesstZeilenDesZiels)
{
    ASSERT_TRUE(fbereit);
    const CNetzZeiger n = netz("7");
    CStoerung* a = stoerung(n, "12");
    CStoerung* c = stoerung(n, "5");
    // A file on disk that no list mentions: fault "12" has neither a list in memory nor rows in
    // the table. Its name differs from the target's D000.pdf, so the two can't be confused.
    lege_an(fordner.filePath(CIDocument::gib_prefix(*a) + "D004.pdf"));
    c->setze_dokumente({{"D000.pdf"}, {"eigen"}});
    ASSERT_EQ(QString(gib_zevav_datenbank()->save_documents_db(c, true)), QString());
    // Called directly, so no hook has to be registered. The file is copied by its prefix, the
    // target's list in memory becomes the source's empty one, yet the target's row stays: an empty
    // list leads to no deletion in the table.
    EXPECT_EQ(QString(CIDocument::kopiere_dokumente(*a, *c)), QString());
    EXPECT_TRUE(QFile::exists(fordner.filePath(CIDocument::gib_prefix(*c) + "D004.pdf")));
    EXPECT_TRUE(c->gib_dokumente().first.isEmpty());
    EXPECT_EQ(zeilen_von(c), 1);
}

TEST_P(Stoerungsdokumente, SeiteDerErfassungTextePassen)
{
    ASSERT_TRUE(fbereit);
    const CNetzZeiger n = netz("7");
    CStoerung* st = stoerung(n, "12");
    CIDocument liste(nullptr, CQString("doku"));
    liste.setze_stoerung(st);
    liste.setze_dokumente(CIDocument::gib_prefix(*st), {"D000.pdf"}, {"Schaltbericht"});
    // The size is set before show(), so the text check measures the layout at exactly 661 x 309.
    liste.resize(661, 309);
    liste.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&liste));
}

// The TEST_P bodies run through this instantiation: four tests on two databases give eight runs.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Stoerungsdokumente,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
