// The area-service page on SQLite and the MariaDB test server: the form
// and its customer-centre boxes, typing and choosing, adding, changing,
// deleting after the question, and the search.
#include "zevav/master/regional/cgebietsservice.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "tests/support/formpruefung.h"
#include "tests/users/rechteseite/rechteseite_testhilfen.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/master/regional/egebiet_testhilfe.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/master/regional/cgebietsservicen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

using namespace orvesta::test;

namespace {

// Tests the area-service page against a real database, with the page's slots made callable through
// a derived class. The fixture sets up the table and three service groups, a test inserts rows
// with zeile, and seite then builds the page that shows them. waehle_kc and tippe stand in for the
// user, after which the tests check the buttons, the selected ids and the stored rows. Rows must
// be inserted before seite is called, because the tests do not refresh the page afterwards.
class CTestSeite : public CGebietsservice {
public:
    using CGebietsservice::CGebietsservice;
    using CGebietsservice::addEntry;
    using CGebietsservice::changeEntry;
    using CGebietsservice::changeGroup;
    using CGebietsservice::deleteEntry;
    using CGebietsservice::findEntries;
};

// Parameterised by the database kind. The service groups and area services are global lists, so
// they are emptied around each test along with the database.
class GebietsserviceSeite : public ImTempVerzeichnis, public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString::fromUtf8(kZevavBasisbeschreibung) +
                                                                    QString::fromUtf8(regional_test::kRegionalBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->sql(QString::fromUtf8(regional_test::kGserviceTabelle)));
        // Groups left from earlier tests would add entries to the boxes and upset the expected
        // count of 2.
        loesche_servicegruppen();
        // "Mitte" twice: listed once, with the id of the later record.
        erzeuge_servicegruppe(4, 1, CQString("SL"), CQString("Mitte"));
        // The only group named "Hafen", so its id 5 is what the page must report for a row of that
        // name.
        erzeuge_servicegruppe(5, 1, CQString("SL"), CQString("Hafen"));
        erzeuge_servicegruppe(6, 1, CQString("SL"), CQString("Mitte"));
    }
    void TearDown() override
    {
        // The page is destroyed while the lists and the database it works on still exist.
        fseite.reset();
        CGebietsservicen::loesche_alle();
        loesche_servicegruppen();
        fdb.reset();
    }
    // The texts go into the statement as they are and must not contain an apostrophe; names with
    // one are entered through the page instead.
    void zeile(int id, const QString& kc, const QString& service) const
    {
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ux_gservice (stid, servicegrp, gservice) VALUES (%1, '%2', '%3')")
                                 .arg(id)
                                 .arg(kc, service)));
    }
    // Ordered by id, so a changed row keeps its place and an added one with a higher id comes
    // last.
    QStringList gespeichert() const
    {
        QStringList t;
        for (const QStringList& z : fdb->zeilen("SELECT stid, servicegrp, gservice FROM ux_gservice ORDER BY stid"))
            t << z.join('|');
        return t;
    }
    CTestSeite& seite()
    {
        // The constructor fills the table by itself here, so there is no separate call to refresh
        // the list.
        fseite = std::make_unique<CTestSeite>(nullptr, CQString("gebietsservice"));
        fantworten.texte.clear();
        return *fseite;
    }
    // Returns the ids from the hidden column 0, in the order of the view. Ids tell rows apart even
    // where the name or the group is the same.
    QList<int> gewaehlt() const
    {
        QList<int> ids;
        QItemSelectionModel* a = fseite->ftabelle->selectionModel();
        for (int z = 0; z < fseite->fsortierung->rowCount(); ++z)
            if (a->isRowSelected(z, QModelIndex())) ids << fseite->ftabelle->gib_zellwert(z, 0).toInt();
        return ids;
    }
    // Setting the index in code does not raise the signal that stands for a user's choice, so the
    // slot is called by hand. A name that is not in the box gives position -1 for both calls.
    void waehle_kc(const QString& name)
    {
        const int position = fseite->fgruppe->findText(name);
        fseite->fgruppe->setCurrentIndex(position);
        fseite->changeGroup(position);
    }
    // Cleared first because setting the text a field already has raises no change signal. The page
    // therefore reacts even when the same name is typed again.
    void tippe(const QString& text)
    {
        fseite->fservice->clear();
        fseite->fservice->setText(text);
    }

    CZevavSitzung fsitzung{true};
    CBVTestMiscDaten fmisc;
    CBVMeldungen fmeldungen;
    rstest::CBoxAntworten fantworten;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    // Declared last and so destroyed first, before the database and the message helpers.
    std::unique_ptr<CTestSeite> fseite;
};

TEST_P(GebietsserviceSeite, FormularUndErsteZeile)
{
    zeile(1, "Mitte", "SG Nord");
    zeile(2, "Hafen", "SG Kai");
    CTestSeite& s = seite();
    EXPECT_EQ(s.findChild<CComboBox*>("service_igruppe"), s.fgruppe);
    EXPECT_EQ(s.findChild<CComboBox*>("service_sgruppe"), s.fs_gruppe_auswahl);
    EXPECT_EQ(s.findChild<CLineEdit*>("iService"), s.fservice);
    // Three groups were created, but "Mitte" occurs twice and is listed once.
    EXPECT_EQ(s.fgruppe->count(), 2);
    // The search starts with only the group ticked; the search test builds on this.
    EXPECT_TRUE(s.fs_gruppe->isChecked());
    EXPECT_FALSE(s.fs_service->isChecked());
    EXPECT_TRUE(s.ftabelle->isColumnHidden(0));
    EXPECT_TRUE(s.ftabelle->isColumnHidden(1));
    // Sorted by KC: "Hafen" first; its group id is that of the first record.
    EXPECT_EQ(s.gib_aktuelle_id(), 2);
    EXPECT_EQ(s.gib_aktuelle_gid(), 5);
    EXPECT_EQ(s.fservice->text(), QStringLiteral("SG Kai"));
    EXPECT_EQ(s.fgruppe->currentText(), QStringLiteral("Hafen"));
    // The loaded pair of group and name exists already, so there is nothing to add or change, only
    // to delete.
    EXPECT_FALSE(s.fhinzufuegen->isEnabled());
    EXPECT_FALSE(s.faendern->isEnabled());
    EXPECT_TRUE(s.floeschen->isEnabled());
    pruefe_texte_passen(&s);
    // One picture is enough, as both runs would write to the same file.
    if (GetParam() == CZevavTestDatenbank::SQLite) {
        s.resize(640, 360);
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(s.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/regional_gebietsservice.png")));
    }
}

TEST_P(GebietsserviceSeite, TippenUndWaehlen)
{
    zeile(1, "Mitte", "SG Nord");
    zeile(2, "Hafen", "SG Nord");
    zeile(3, "Hafen", "SG Kai");
    CTestSeite& s = seite();
    waehle_kc("Mitte");
    tippe("SG Nord");
    // The pair exists: neither add nor change; both rows of the name lit
    // besides the current one.
    EXPECT_FALSE(s.fhinzufuegen->isEnabled());
    EXPECT_FALSE(s.faendern->isEnabled());
    // Looks for single ids instead of comparing the whole list, because the current row may be
    // selected as well.
    EXPECT_TRUE(gewaehlt().contains(1));
    EXPECT_TRUE(gewaehlt().contains(2));
    // Clearing changes nothing.
    s.fservice->clear();
    EXPECT_FALSE(s.fhinzufuegen->isEnabled());
    // A new name of a known KC: add and change.
    tippe("SG Neu");
    EXPECT_TRUE(s.fhinzufuegen->isEnabled());
    EXPECT_TRUE(s.faendern->isEnabled());
    // No row has the name "SG Neu", so there is none to delete.
    EXPECT_FALSE(s.floeschen->isEnabled());
    // Choosing the KC of an existing pair takes that row in.
    tippe("SG Kai");
    // "SG Kai" exists only with "Hafen". Choosing that group completes the pair of row 3, which
    // becomes the current row and the only selected one.
    waehle_kc("Hafen");
    EXPECT_EQ(s.gib_aktuelle_id(), 3);
    EXPECT_EQ(gewaehlt(), (QList<int>{3}));
    EXPECT_TRUE(s.floeschen->isEnabled());
}

TEST_P(GebietsserviceSeite, HinzufuegenAendernLoeschen)
{
    zeile(1, "Mitte", "SG Nord");
    CTestSeite& s = seite();
    waehle_kc("Hafen");
    tippe("SG O'Kai");
    s.addEntry();
    // The new row gets id 2, following the existing 1, and the apostrophe in the name arrives
    // unchanged.
    EXPECT_EQ(gespeichert(), (QStringList{"1|Mitte|SG Nord", "2|Hafen|SG O'Kai"}));
    EXPECT_EQ(s.gib_aktuelle_id(), 2);
    EXPECT_EQ(gewaehlt(), (QList<int>{2}));
    // Change writes the KC the box shows.
    waehle_kc("Mitte");
    tippe("SG Süd");
    s.changeEntry();
    // Row 2 keeps its id while both its group and its name are rewritten; row 1 stays as it was.
    EXPECT_EQ(gespeichert(), (QStringList{"1|Mitte|SG Nord", "2|Mitte|SG Süd"}));
    // "Nein" keeps the row, "Ja" deletes it.
    fantworten.antworte("Nein");
    s.deleteEntry();
    EXPECT_EQ(gespeichert().size(), 2);
    // The question names service and group, both already with the values written by the change
    // before.
    EXPECT_EQ(fantworten.texte.last(), QStringLiteral("Gebietsservice / SG 'SG Süd' (Mitte) endgültig löschen?"));
    fantworten.antworte("Ja");
    s.deleteEntry();
    EXPECT_EQ(gespeichert(), (QStringList{"1|Mitte|SG Nord"}));
    // Covers all steps above: none of them may have raised a critical message.
    EXPECT_TRUE(fmeldungen.kritisch.isEmpty());
}

TEST_P(GebietsserviceSeite, LeereListeAendertNichts)
{
    CTestSeite& s = seite();
    // With no rows, no pair can exist yet, so adding is on from the start.
    EXPECT_TRUE(s.fhinzufuegen->isEnabled());
    // Without a current record, changing and deleting must return early. No answer is prepared,
    // and the empty list of texts below shows that no question came up.
    s.changeEntry();
    s.deleteEntry();
    EXPECT_TRUE(gespeichert().isEmpty());
    EXPECT_TRUE(fantworten.texte.isEmpty());
}

TEST_P(GebietsserviceSeite, Suchen)
{
    zeile(1, "Mitte", "SG Nord");
    zeile(2, "Hafen", "SG nord");
    zeile(3, "Hafen", "SG Kai");
    CTestSeite& s = seite();
    // KC only (the start): every row of "Hafen".
    s.fs_gruppe_auswahl->setCurrentIndex(s.fs_gruppe_auswahl->findText("Hafen"));
    s.findEntries();
    // Rows 2 and 3, found by their group alone.
    EXPECT_EQ(gewaehlt().size(), 2);
    // Both ticked, empty text: every row of the KC; a text, case-sensitive.
    s.fs_service->setChecked(true);
    s.fs_text->clear();
    s.findEntries();
    // An empty search text does not narrow the result, so the same two rows are found as by the
    // group alone.
    EXPECT_EQ(gewaehlt().size(), 2);
    // With the group unticked, "Hafen" in the box no longer counts and rows of all groups are
    // searched.
    s.fs_gruppe->setChecked(false);
    s.fs_text->setText("Nord");
    s.findEntries();
    // "Nord" is found inside "SG Nord", so the text need not stand at the start of the name. "SG
    // nord" is passed over because of its small n.
    EXPECT_EQ(gewaehlt(), (QList<int>{1}));
}

// Both database kinds run the same tests, so their expected results have to hold for SQLite and
// MariaDB alike.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GebietsserviceSeite,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
