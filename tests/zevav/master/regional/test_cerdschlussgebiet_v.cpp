// The earth-fault area page on SQLite and the MariaDB test server: the
// form, reading only the known years, adding (duplicate refused, empty
// numbers stored as NULL), changing number and year, deleting after the
// question, the case-sensitive search and choosing a name.
#include "zevav/master/regional/cerdschlussgebiet_v.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "tests/support/formpruefung.h"
#include "tests/users/rechteseite/rechteseite_testhilfen.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/master/regional/egebiet_testhilfe.h"
#include "zevav/master/regional/regionale_datensaetze.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalBlocker>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

using namespace orvesta::test;

namespace {

// The page with its protected slots in reach.
class CTestSeite : public CErdschlussGebiet_V {
public:
    using CErdschlussGebiet_V::CErdschlussGebiet_V;
    using CErdschlussGebiet_V::addEntry;
    using CErdschlussGebiet_V::changeEntry;
    using CErdschlussGebiet_V::deleteEntry;
    using CErdschlussGebiet_V::findEntries;
};

// Each test runs against a fresh database. Rows are written with zeile, then seite builds the page
// and loads them, the test fills fields and calls the slots directly, and gespeichert reads the
// table back past the page. Questions are answered from fantworten, and warnings are collected in
// fmeldungen.
class ErdschlussGebietSeite : public ImTempVerzeichnis,
                              public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        // The regional lines are appended to the base description, so that the database object
        // knows the regional tables as well.
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString::fromUtf8(kZevavBasisbeschreibung) +
                                                                    QString::fromUtf8(regional_test::kRegionalBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // The description alone creates no regional table here; the statement does, and only for
        // the one table this page needs.
        ASSERT_TRUE(fdb->sql(QString::fromUtf8(regional_test::kEgebietTabelle)));
    }
    void TearDown() override
    {
        // The page goes first, then the records it shows, and last the database. The record list
        // is global and would otherwise carry over into the next test.
        fseite.reset();
        CErdschlussGebiete::loesche_alle();
        fdb.reset();
    }
    // The network number is made from the id, as %1 occurs twice: id 1 gives "N1". Columns not
    // named here stay NULL. Texts are put between quotes as they are, so they must not contain an
    // apostrophe. A failing ASSERT leaves only this helper, not the test.
    void zeile(int id, int jahr, const QString& nummer, const QString& name, int anzlv = 5) const
    {
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ux_egebiet (stid, jahr, nummer, egebiet, netz_nr, anzlv, "
                                            "sron) VALUES (%1, %2, '%3', '%4', 'N%1', %5, 1.5)")
                                 .arg(id)
                                 .arg(jahr)
                                 .arg(nummer, name)
                                 .arg(anzlv)));
    }
    // Sorted by year and number, not by id, so a row that changes its year also changes its place
    // in the result. A NULL appears as the word "NULL".
    QStringList gespeichert() const
    {
        QStringList liste;
        for (const QStringList& z : fdb->zeilen(QStringLiteral(
                 "SELECT jahr, nummer, egebiet, netz_nr, anzlv, sron, anzstat, kabel FROM ux_egebiet ORDER BY jahr, nummer")))
            liste << z.join(QLatin1Char('|'));
        return liste;
    }
    CTestSeite& seite()
    {
        fseite = std::make_unique<CTestSeite>(nullptr, CQString("erdschluss_V"));
        // Reads the table, so the rows a test wants to see have to be inserted before seite is
        // called.
        fseite->aktualisiere_liste();
        // Boxes from building the page are dropped, so that the tests see only the questions their
        // own actions raise.
        fantworten.texte.clear();
        return *fseite;
    }
    // Rows in the order the view shows them, as "year/number", taken from columns 1 and 2 after
    // sorting.
    QStringList zeilen() const
    {
        QStringList t;
        for (int z = 0; z < fseite->fsortierung->rowCount(); ++z)
            t << fseite->ftabelle->gib_zellwert(z, 1).toString() + "/" + fseite->ftabelle->gib_zellwert(z, 2).toString();
        return t;
    }
    // Gives only the numbers of the selected rows. Two years can share a number, so a test needs a
    // further check where the year matters.
    QStringList gewaehlt() const
    {
        QStringList t;
        QItemSelectionModel* a = fseite->ftabelle->selectionModel();
        for (int z = 0; z < fseite->fsortierung->rowCount(); ++z)
            if (a->isRowSelected(z, QModelIndex()))
                t << fseite->ftabelle->gib_zellwert(z, 2).toString();
        return t;
    }
    // Typed without the lookups that typing runs.
    void fuelle(const QString& jahr, const QString& nummer, const QString& name)
    {
        // The blockers last until the end of the function. Without them, setting the year or the
        // number could start a lookup that overwrites fields already filled.
        const QSignalBlocker s1(fseite->fjahr), s2(fseite->fnummer), s3(fseite->fegebiet);
        fseite->fjahr->setText(jahr);
        fseite->fnummer->setText(nummer);
        fseite->fegebiet->setEditText(name);
    }

    // Declared first, so the years are known before the page is built and are withdrawn after
    // everything else is gone.
    regional_test::CBekannteJahre fjahre{2011, 2012};
    CZevavSitzung fsitzung{true};
    CBVTestMiscDaten fmisc;
    CBVMeldungen fmeldungen;
    rstest::CBoxAntworten fantworten;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    // Declared after fdb, so the page is destroyed before the database even if TearDown did not
    // run.
    std::unique_ptr<CTestSeite> fseite;
};

TEST_P(ErdschlussGebietSeite, FormularUndNurBekannteJahre)
{
    zeile(1, 2012, "B2", "Nord");
    zeile(2, 2011, "A1", "Süd");
    // 2010 is missing from fjahre, so this row must stay in the database without reaching the
    // page.
    zeile(3, 2010, "Z9", "Alt");
    zeile(4, 2012, "A7", "Mitte");
    CTestSeite& s = seite();
    EXPECT_EQ(s.findChild<CLineEdit*>(QStringLiteral("iNummer")), s.fnummer);
    EXPECT_EQ(s.findChild<CLineEdit*>(QStringLiteral("iNetzNr")), s.fnetznr);
    EXPECT_EQ(s.fnetznr->maxLength(), 20);
    EXPECT_EQ(s.fegebiet->objectName(), QStringLiteral("egebiet"));
    // 2010 is no known year; the table sorted by year, then number.
    EXPECT_EQ(zeilen(), (QStringList{"2011/A1", "2012/A7", "2012/B2"}));
    // The record list holds three entries as well, so the row of 2010 was left out on reading and
    // not merely hidden by the view.
    EXPECT_EQ(CErdschlussGebiete::gib_liste().size(), 3u);
    EXPECT_EQ(s.fegebiet->count(), 3);
    EXPECT_TRUE(s.ftabelle->isColumnHidden(0));
    // The first row is loaded; change and delete on.
    EXPECT_EQ(s.fnummer->text(), QStringLiteral("A1"));
    EXPECT_EQ(s.fegebiet->currentText(), QStringLiteral("Süd"));
    EXPECT_DOUBLE_EQ(QString(s.fsron->text()).replace(",", ".").toDouble(), 1.5);
    // Adding is off because the loaded number already exists in its year.
    EXPECT_FALSE(s.fhinzufuegen->isEnabled());
    EXPECT_TRUE(s.faendern->isEnabled());
    EXPECT_TRUE(s.fsuch_egebiet->isEnabled());
    pruefe_texte_passen(&s);
    // Both runs would write the same file name, so only the SQLite run takes the picture.
    if (GetParam() == CZevavTestDatenbank::SQLite) {
        s.resize(1100, 360);
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(s.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/regional_erdschlussgebiete.png")));
    }
}

TEST_P(ErdschlussGebietSeite, HinzufuegenMitLeerenZahlenUndDoppeltemSchluessel)
{
    zeile(1, 2012, "A1", "Nord");
    CTestSeite& s = seite();
    // The number exists in 2012: warning, nothing stored.
    fuelle("2012", "A1", "Anderer");
    // If the page did ask, this answer would let the record through, so the unchanged row count
    // really shows the refusal.
    fantworten.antworte("Ja");
    s.addEntry();
    EXPECT_EQ(fmeldungen.warnungen, (QStringList{"E-Gebiet A1 im Jahr 2012 bereits in DB enthalten!"}));
    EXPECT_EQ(gespeichert().size(), 1);
    // The same number in 2011, with an apostrophe, empty numbers: stored,
    // empty fields as NULL, shown as 0.
    fuelle("2011", "A1", "O'Brien");
    s.fnetznr->clear();
    s.fanzlv->clear();
    // Entered with a decimal comma; the database is expected to hold 2.5.
    s.fsron->setText("2,5");
    s.fanzstat->setText("7");
    s.fkabel->clear();
    fantworten.antworte("Ja");
    s.addEntry();
    EXPECT_EQ(fantworten.texte.last(), QStringLiteral("Erdschlussgebiet A1 'O'Brien' für Jahr 2011 hinzufügen?"));
    const QStringList zeilen_db = gespeichert();
    // Stops here if the row is missing, because the next line reads by index.
    ASSERT_EQ(zeilen_db.size(), 2);
    // The fields cleared above, network number, anzlv and kabel, arrive as NULL, while the entered
    // 2.5 and 7 are kept.
    EXPECT_EQ(zeilen_db[0], QStringLiteral("2011|A1|O'Brien|NULL|NULL|2.5|7|NULL"));
    EXPECT_TRUE(fmeldungen.kritisch.isEmpty());
    // The new row is selected and loaded.
    EXPECT_EQ(gewaehlt(), (QStringList{"A1"}));
    // Both rows have the number A1, so only the name shows that the row of 2011 is the one loaded.
    EXPECT_EQ(s.fegebiet->currentText(), QStringLiteral("O'Brien"));
    EXPECT_EQ(s.fanzlv->text(), QStringLiteral("0"));
    EXPECT_EQ(s.fanzstat->text(), QStringLiteral("7"));
    // "Nein" stores nothing; an invalid year asks nothing.
    fuelle("2011", "C3", "Neu");
    fantworten.antworte("Nein");
    s.addEntry();
    fuelle("1999", "C3", "Neu");
    // No answer is prepared, since 1999 is not among the known years and the page is to stop
    // before asking. The count of 2 covers this call and the refused one.
    s.addEntry();
    EXPECT_EQ(gespeichert().size(), 2);
}

TEST_P(ErdschlussGebietSeite, AendernVerschiebtNummerUndJahr)
{
    zeile(1, 2011, "A1", "Nord");
    zeile(2, 2011, "B2", "Süd");
    CTestSeite& s = seite();
    ASSERT_EQ(s.fnummer->text(), QStringLiteral("A1"));
    // Nothing changed: nothing written.
    s.changeEntry();
    // The two NULL values are the proof: a written record would have 0 there, as the change below
    // shows.
    EXPECT_EQ(gespeichert()[0], QStringLiteral("2011|A1|Nord|N1|5|1.5|NULL|NULL"));
    // A new number and year move the row; no question.
    s.fnummer->setText("9.1");
    // The fields are set with their signals on, unlike in fuelle, so the lookups of the page run
    // between these lines and must not lose the record being changed.
    s.fjahr->setText("2012");
    s.fanzlv->setText("42");
    s.changeEntry();
    // The moved row now sorts behind B2 because of its year. Its network number N1 is kept, and
    // the two columns that were NULL come back as 0, since the record holds empty numbers as 0 and
    // writes them out.
    EXPECT_EQ(gespeichert(), (QStringList{"2011|B2|Süd|N2|5|1.5|NULL|NULL", "2012|9.1|Nord|N1|42|1.5|0|0"}));
    EXPECT_TRUE(fantworten.texte.isEmpty());
    EXPECT_EQ(gewaehlt(), (QStringList{"9.1"}));
}

TEST_P(ErdschlussGebietSeite, LoeschenNachFrage)
{
    zeile(1, 2011, "A1", "Nord");
    zeile(2, 2012, "A1", "Nord");
    CTestSeite& s = seite();
    // Rows count from 0 and are sorted by year, so row 1 is the one of 2012. Both rows share
    // number and name, which leaves the year as the only difference.
    s.ftabelle->waehle_zeile(1, true);
    fantworten.antworte("Nein");
    s.deleteEntry();
    EXPECT_EQ(gespeichert().size(), 2);
    EXPECT_EQ(fantworten.texte.last(), QStringLiteral("Erdschlussgebiet 'Nord' Nummer A1 für Jahr 2012 endgültig löschen?"));
    // Selected again so that the second attempt starts from the same row, whatever the refused one
    // left behind.
    s.ftabelle->waehle_zeile(1, true);
    fantworten.antworte("Ja");
    s.deleteEntry();
    // Only the row of the selected year goes.
    EXPECT_EQ(gespeichert(), (QStringList{"2011|A1|Nord|N1|5|1.5|NULL|NULL"}));
}

TEST_P(ErdschlussGebietSeite, SuchenGrossKleinUndNamenswahl)
{
    zeile(1, 2011, "A1", "Nordhafen");
    zeile(2, 2011, "B2", "Süd");
    zeile(3, 2012, "C3", "nordost");
    zeile(4, 2012, "D4", "Nordwest");
    CTestSeite& s = seite();
    s.fsuch_egebiet->setEditText("Nord");
    s.findEntries();
    // "Nordhafen" and "Nordwest" match, while "nordost" does not because of its small n. Of
    // several hits, the first is loaded into the fields.
    EXPECT_EQ(gewaehlt(), (QStringList{"A1", "D4"}));
    EXPECT_EQ(s.fnummer->text(), QStringLiteral("A1"));
    // Found nowhere: the selection stays.
    s.fsuch_egebiet->setEditText("Ost");
    s.findEntries();
    EXPECT_EQ(gewaehlt(), (QStringList{"A1", "D4"}));

    // A chosen name of the year gives its number and selects its row.
    s.fjahr->setText("2012");
    // The signals stay on here, because the lookup started by the name is what is being tested. In
    // 2012 "Nordwest" belongs to D4.
    s.fegebiet->setEditText("Nordwest");
    EXPECT_EQ(s.fnummer->text(), QStringLiteral("D4"));
    EXPECT_EQ(gewaehlt(), (QStringList{"D4"}));
    // An unknown name goes into the number field; no such row: add on.
    s.fegebiet->setEditText("Unbekannt");
    EXPECT_EQ(s.fnummer->text(), QStringLiteral("Unbekannt"));
    EXPECT_TRUE(s.fhinzufuegen->isEnabled());
    EXPECT_FALSE(s.faendern->isEnabled());
    // With no matching row there is nothing to change or delete, so both buttons go off as adding
    // comes on.
    EXPECT_FALSE(s.floeschen->isEnabled());
}

// Runs every test of the fixture once per database kind; zevav_art_name supplies the name of each
// run.
INSTANTIATE_TEST_SUITE_P(Datenbanken, ErdschlussGebietSeite,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
