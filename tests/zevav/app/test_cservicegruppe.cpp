// The service-group editor on a service table of SQLite and the MariaDB
// test server: the form, choosing, typing, adding (one transaction),
// changing, deleting, searching, and the refusal for a non-administrator.
#include "zevav/app/cservicegruppe.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccheckbox.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "tests/support/formpruefung.h"
#include "tests/users/rechteseite/rechteseite_testhilfen.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "users/rechte/caclgroup.h"
#include "zevav/db/servicegruppen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

using namespace orvesta::test;

namespace {

// Adds one table to the base schema description: edbt_vadro_service stands for ux_service, and the
// three edbi_ names stand for its columns stid, ggid and servicegrp. Column names and the length
// 80 must agree with the CREATE TABLE in SetUp().
const char* const kServicebeschreibung = R"(edbt_vadro_service;ux_service;edbi_stid;r;ID;stid
edbt_vadro_service;;edbi_ggid;i;Ggid;ggid
edbt_vadro_service;;edbi_servicegrp;s;Servicegrp;servicegrp;;80
)";

// Runs the editor against a database of the kind given by the test parameter. A test inserts its
// rows with zeile(), builds the page with seite(), acts on it, and compares the result with
// gespeichert(), which reads the table by SQL and so does not depend on what the page displays.
class ServiceGruppeEditor : public ImTempVerzeichnis,
                            public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        fdb = std::make_unique<CZevavTestDatenbank>(
            GetParam(), QString::fromUtf8(kZevavBasisbeschreibung) + QString::fromUtf8(kServicebeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // Group id 666 may not be stored: the second statement of an add
        // fails with it.
        ASSERT_TRUE(fdb->sql(QStringLiteral("CREATE TABLE ux_service (stid INTEGER PRIMARY KEY, ggid INTEGER "
                                            "CHECK (ggid IS NULL OR ggid <> 666), servicegrp VARCHAR(80))")));
        // The group list is shared static state, so it is emptied before the three groups go in.
        // They must be there before seite() builds the page, whose group box offers them.
        CAclGroup::loesche_gruppenliste();
        fuege_gruppe_hinzu(7, CQString("Nord"));
        fuege_gruppe_hinzu(8, CQString("Süd"));
        fuege_gruppe_hinzu(666, CQString("Gesperrt"));
        CZevavSitzung::setze_admin(true);
    }
    void TearDown() override
    {
        // The page goes before the lists and the database it works on. The static lists are
        // emptied so that the next test does not find groups or pairs of this one.
        fseite.reset();
        loesche_servicegruppen();
        CAclGroup::loesche_gruppenliste();
        fdb.reset();
    }
    // Writes a row past the editor, so it has to run before seite() for the page to show it. The
    // name is pasted into the SQL text as it is and must not contain an apostrophe.
    void zeile(int id, int gruppe, const QString& kc) const
    {
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ux_service (stid, ggid, servicegrp) VALUES (%1, %2, '%3')")
                                 .arg(id)
                                 .arg(gruppe)
                                 .arg(kc)));
    }
    QStringList gespeichert() const
    {
        // Gives one string per row in id order, for example "3|7|Mitte" for id 3, group 7 and name
        // Mitte.
        QStringList liste;
        for (const QStringList& z : fdb->zeilen(QStringLiteral("SELECT stid, ggid, servicegrp FROM ux_service "
                                                               "ORDER BY stid")))
            liste << z.join(QLatin1Char('|'));
        return liste;
    }
    CServiceGruppe& seite()
    {
        fseite = std::make_unique<CServiceGruppe>(nullptr, CQString("service"));
        // Only the boxes of the page count.
        fantworten.texte.clear();
        fantworten.titel.clear();
        return *fseite;
    }
    // The ids of the selected table rows, in row order.
    QList<int> gewaehlt() const
    {
        QList<int> ids;
        // Row numbers here are those of the sorting proxy, which the view shows, so the ids come
        // in display order and not in id order. Column 0 holds the id and can be read although it
        // is hidden.
        QItemSelectionModel* auswahl = fseite->ftabelle->selectionModel();
        for (int z = 0; z < fseite->fsortierung->rowCount(); ++z)
            if (auswahl->isRowSelected(z, QModelIndex())) ids << fseite->ftabelle->gib_zellwert(z, 0).toInt();
        return ids;
    }
    void tippe(const QString& text)
    {
        // A Qt line edit reports a changed text only if it differs from the old one. Clearing
        // first makes setText() count as a change even when the same name is typed again.
        fseite->fservice->clear();
        fseite->fservice->setText(text);
    }
    void waehle_gruppe(const QString& name)
    {
        const int position = fseite->fgruppe->findText(name);
        fseite->fgruppe->setCurrentIndex(position);
        // Setting the index from code is no user choice to a Qt combo box and sends no activated
        // signal, so the slot is called directly with the same position.
        fseite->changeGroup(position);
    }

    // Members are destroyed in reverse order: the page would go before the database, and both
    // before the session and the message recorders, even if TearDown() had not reset them.
    CZevavSitzung fsitzung{true};
    CBVTestMiscDaten fmisc;
    CBVMeldungen fmeldungen;
    rstest::CBoxAntworten fantworten;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    std::unique_ptr<CServiceGruppe> fseite;
};

TEST_P(ServiceGruppeEditor, FormularMitNamenUndTexten)
{
    // The ids run against the names on purpose: Zentrum has id 1 but Altstadt with id 2 sorts
    // first, so the checks on the chosen row tell name order from insertion order.
    zeile(1, 7, QStringLiteral("Zentrum"));
    zeile(2, 8, QStringLiteral("Altstadt"));
    CServiceGruppe& s = seite();
    EXPECT_EQ(s.objectName(), QStringLiteral("service"));
    EXPECT_EQ(s.findChild<CComboBox*>(QStringLiteral("service_igruppe")), s.fgruppe);
    EXPECT_EQ(s.findChild<CComboBox*>(QStringLiteral("service_sgruppe")), s.fs_gruppe_auswahl);
    EXPECT_EQ(s.findChild<CLineEdit*>(QStringLiteral("iService")), s.fservice);
    // Nord, Süd and Gesperrt from SetUp(), with no blank entry in front.
    EXPECT_EQ(s.fgruppe->count(), 3);
    EXPECT_TRUE(s.fs_service->isChecked());
    EXPECT_FALSE(s.fs_gruppe->isChecked());
    // Ids only at an SQL debug level above 0.
    EXPECT_TRUE(s.ftabelle->isColumnHidden(0));
    EXPECT_TRUE(s.ftabelle->isColumnHidden(1));
    // Row 0 (ascending name) is chosen.
    EXPECT_EQ(s.gib_id(), 2);
    EXPECT_EQ(s.gib_gruppen_id(), 8);
    EXPECT_EQ(s.fservice->text(), QStringLiteral("Altstadt"));
    EXPECT_EQ(s.fgruppe->currentText(), QStringLiteral("Süd"));
    // The form shows a stored pair unchanged, so there is nothing to add or to change, and
    // deleting is the one action offered.
    EXPECT_FALSE(s.fhinzufuegen->isEnabled());
    EXPECT_TRUE(s.floeschen->isEnabled());
    EXPECT_FALSE(s.faendern->isEnabled());
    pruefe_texte_passen(&s);
    // One picture is enough, as both databases would write to the same file name.
    if (GetParam() == CZevavTestDatenbank::SQLite) {
        s.resize(640, 360);
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(s.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/verwaltung_servicegruppen.png")));
    }
}

TEST_P(ServiceGruppeEditor, LeereTabelleAendertNichts)
{
    CServiceGruppe& s = seite();
    EXPECT_EQ(s.fmodell->rowCount(), 0);
    EXPECT_TRUE(gewaehlt().isEmpty());
    EXPECT_EQ(s.gib_id(), -1);
    // With no row chosen the id is -1, and both slots must return without touching the table and
    // without asking the delete question.
    s.changeEntry();
    s.deleteEntry();
    EXPECT_TRUE(gespeichert().isEmpty());
    EXPECT_TRUE(fantworten.texte.isEmpty());
}

TEST_P(ServiceGruppeEditor, TippenWaehltAlleZeilenDesNamens)
{
    zeile(3, 7, QStringLiteral("Mitte"));
    zeile(4, 8, QStringLiteral("Mitte"));
    zeile(5, 7, QStringLiteral("Ost"));
    CServiceGruppe& s = seite();
    // No Mitte row belongs to Gesperrt, so name and group together form a pair that is not stored,
    // while the name alone matches ids 3 and 4. The first match in display order supplies
    // gib_id().
    waehle_gruppe(QStringLiteral("Gesperrt"));
    tippe(QStringLiteral("Mitte"));
    EXPECT_EQ(gewaehlt(), (QList<int>{3, 4}));
    EXPECT_EQ(s.gib_id(), 3);
    // The name exists with other switching centres: add and change.
    EXPECT_TRUE(s.fhinzufuegen->isEnabled());
    EXPECT_TRUE(s.faendern->isEnabled());
    EXPECT_FALSE(s.floeschen->isEnabled());

    // The pair exists: neither.
    waehle_gruppe(QStringLiteral("Süd"));
    tippe(QStringLiteral("Mitt"));
    tippe(QStringLiteral("Mitte"));
    EXPECT_FALSE(s.fhinzufuegen->isEnabled());
    EXPECT_FALSE(s.faendern->isEnabled());

    // A new name: add only.
    tippe(QStringLiteral("Neu"));
    EXPECT_TRUE(s.fhinzufuegen->isEnabled());
    EXPECT_FALSE(s.faendern->isEnabled());
}

TEST_P(ServiceGruppeEditor, HinzufuegenLegtZweitesPaarAn)
{
    zeile(3, 7, QStringLiteral("Mitte"));
    CServiceGruppe& s = seite();
    waehle_gruppe(QStringLiteral("Süd"));
    tippe(QStringLiteral("Mitte"));
    s.addEntry();
    // The highest id was 3, so the new row gets 4. Row 3 keeps its group: the same name may stand
    // for several groups.
    EXPECT_EQ(gespeichert(), (QStringList{"3|7|Mitte", "4|8|Mitte"}));
    EXPECT_EQ(s.gib_id(), 4);
    EXPECT_EQ(gewaehlt(), (QList<int>{4}));
    // The lookup by name must know the new pair at once; it now yields groups 7 and 8.
    EXPECT_EQ(gib_gruppen_ids_zu_kc(CQString("Mitte")).size(), 2);
    EXPECT_TRUE(fmeldungen.kritisch.isEmpty());
}

TEST_P(ServiceGruppeEditor, FehlschlagNachNeuerIdHinterlaesstKeineZeile)
{
    zeile(3, 7, QStringLiteral("Mitte"));
    CServiceGruppe& s = seite();
    waehle_gruppe(QStringLiteral("Gesperrt"));
    tippe(QStringLiteral("Hafen"));
    // An add first creates a row holding just its id and then fills it in. Group 666 violates the
    // CHECK in the second step, so the rollback has to remove the row from the first.
    s.addEntry();
    // Neither the row with only its id nor anything else stays.
    EXPECT_EQ(gespeichert(), (QStringList{"3|7|Mitte"}));
    ASSERT_EQ(fmeldungen.kritisch.size(), 1);
    EXPECT_EQ(fmeldungen.kritisch[0], QStringLiteral("Fehler beim Zugriff auf Servicetabelle !"));
    // The next add works.
    waehle_gruppe(QStringLiteral("Nord"));
    // The name field still holds Hafen, so changing the group is enough. The new row gets id 4,
    // which shows that the failed attempt used up no id.
    s.addEntry();
    EXPECT_EQ(gespeichert(), (QStringList{"3|7|Mitte", "4|7|Hafen"}));
}

TEST_P(ServiceGruppeEditor, AendernUndLoeschen)
{
    zeile(3, 7, QStringLiteral("Mitte"));
    zeile(4, 8, QStringLiteral("Ost"));
    CServiceGruppe& s = seite();
    // Everything below acts on the chosen row, so the test stops here if the page did not start on
    // Mitte.
    ASSERT_EQ(s.gib_id(), 3);
    waehle_gruppe(QStringLiteral("Süd"));
    s.changeEntry();
    EXPECT_EQ(gespeichert(), (QStringList{"3|8|Mitte", "4|8|Ost"}));

    // Row 0 is Mitte (id 3) again after the refill.
    ASSERT_EQ(gewaehlt(), (QList<int>{3}));
    // The answer has to be queued before the slot runs, because the question is asked inside
    // deleteEntry().
    fantworten.antworte(QStringLiteral("Nein"));
    s.deleteEntry();
    EXPECT_EQ(gespeichert().size(), 2);
    ASSERT_EQ(fantworten.texte.size(), 1);
    EXPECT_EQ(fantworten.texte[0], QString::fromUtf8("Betroffenes KC 'Mitte' (Süd) endgültig löschen?"));

    fantworten.antworte(QStringLiteral("Ja"));
    s.deleteEntry();
    EXPECT_EQ(gespeichert(), (QStringList{"4|8|Ost"}));
    EXPECT_EQ(s.fmodell->rowCount(), 1);
}

TEST_P(ServiceGruppeEditor, OhneAdministratorWirdNichtsGeaendert)
{
    zeile(3, 7, QStringLiteral("Mitte"));
    CServiceGruppe& s = seite();
    // The right is withdrawn after the page was built, so the refusal has to come from a check in
    // each slot and not from the state at construction.
    CZevavSitzung::setze_admin(false);
    waehle_gruppe(QStringLiteral("Süd"));
    s.changeEntry();
    tippe(QStringLiteral("Neu"));
    s.addEntry();
    tippe(QStringLiteral("Mitte"));
    s.tabrowSelected(QModelIndex());
    s.deleteEntry();
    EXPECT_EQ(gespeichert(), (QStringList{"3|7|Mitte"}));
    // The refusal comes before the delete question: three slots give three warnings and no
    // question box.
    EXPECT_TRUE(fantworten.texte.isEmpty());
    ASSERT_EQ(fmeldungen.warnungen.size(), 3);
    for (const QString& text : fmeldungen.warnungen)
        EXPECT_EQ(text, QString::fromUtf8("Nur ein Administrator darf die Betroffenen KCs ändern."));
}

TEST_P(ServiceGruppeEditor, Suchen)
{
    zeile(3, 7, QStringLiteral("Mitte"));
    zeile(4, 8, QStringLiteral("Mittelstadt"));
    zeile(5, 7, QStringLiteral("Ost"));
    CServiceGruppe& s = seite();
    // An empty search text matches each of the three names.
    s.fs_text->setText(QString());
    EXPECT_EQ(s.findEntries(), 3);
    EXPECT_EQ(gewaehlt(), (QList<int>{3, 4, 5}));

    s.fs_text->setText(QStringLiteral("Mitte"));
    s.findEntries();
    // A name that merely begins with the text is a hit too, so Mitte also finds Mittelstadt.
    EXPECT_EQ(gewaehlt(), (QList<int>{3, 4}));

    // Criteria are combined: of the two name matches, only id 3 belongs to Nord.
    s.fs_gruppe->setChecked(true);
    s.fs_gruppe_auswahl->setCurrentIndex(s.fs_gruppe_auswahl->findText(QStringLiteral("Nord")));
    s.findEntries();
    EXPECT_EQ(gewaehlt(), (QList<int>{3}));

    s.fs_gruppe->setChecked(false);
    s.fs_service->setChecked(false);
    // With both criteria off nothing is searched: the result is 0 and the previous selection of id
    // 3 stays.
    EXPECT_EQ(s.findEntries(), 0);
    EXPECT_EQ(gewaehlt(), (QList<int>{3}));
}

// Runs each test once per database; zevav_art_name turns the parameter into the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, ServiceGruppeEditor,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
