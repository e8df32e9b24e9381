/*
 * Tests the group list editor against a temporary database: which columns it shows, how groups are
 * added, renamed, deleted and searched, and what it refuses. Cases drive the editor the way a user
 * does, by text in the group box, marked rows and button clicks, or call its methods directly to
 * get past disabled buttons. They then compare three places that must agree: the database rows,
 * the group lookup by name and the editor's own state. Test data, and in one case a withdrawn
 * grant right, must be in place before the editor is constructed, as it fills itself then.
 */
#include "tests/users/rechteseite/rechteseite_testhilfen.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "users/rechteseite/cgruppenliste.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

using namespace rstest;

namespace {

// Column 1 holds the name in every layout tested here, because only the columns from 2 on depend
// on the description file. The row counts as shown in the view.
QString name_in(CGruppenListe& editor, int zeile)
{
    return editor.gib_tabelle()->gib_zellwert(zeile, 1).toString();
}

// Returns the first match, compared exactly including case and blanks, or -1 when no row has the
// name. Row numbers can shift after an insert, delete or rename, so look them up again instead of
// keeping them.
int zeile_mit_name(CGruppenListe& editor, const QString& name)
{
    for (int z = 0; z < editor.gib_tabelle()->model()->rowCount(); ++z)
        if (name_in(editor, z) == name) return z;
    return -1;
}

// The rows come in the order the selection model reports them, unsorted. That is enough here
// because the callers only check for no row or exactly one.
QList<int> ausgewaehlt(CGruppenListe& editor)
{
    QList<int> zeilen;
    for (const QModelIndex& i : editor.gib_tabelle()->selectionModel()->selectedRows())
        zeilen << i.row();
    return zeilen;
}

// Replaces the whole edit text in one step, so the editor reacts to the finished name and not to
// each letter.
void tippe(CGruppenListe& editor, const QString& text) { editor.gib_gruppenbox()->setEditText(text); }

// The description file without the listed group columns, in the working
// folder (where the reader looks first).
void schreibe_beschreibung_ohne(const QStringList& spalten)
{
    // The target name is relative, so a temporary working folder must already be active, otherwise
    // the file lands in the folder the tests were started from.
    QFile quelle(orvesta::test::bv_beschreibungsquelle());
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    QByteArray ziel;
    for (const QByteArray& zeile : quelle.readAll().split('\n')) {
        bool weg = false;
        // One hit is enough to drop the line, and a hit is any occurrence of the column name
        // within it. With an empty list no line is dropped and the description is copied whole.
        for (const QString& s : spalten) weg |= zeile.contains(s.toUtf8());
        if (!weg) ziel += zeile + '\n';
    }
    QFile datei{QString::fromLatin1(BV_BESCHREIBUNGSDATEI)};
    // Truncating matters because an older description in the folder would otherwise leave its tail
    // behind. The data is flushed when the file object goes out of scope, so the content is
    // complete once the function returns.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(ziel);
}

TEST(Gruppenliste, SpaltenNachBeschreibung)
{
    // The optional columns move up when one is missing, and -1 stands for absent. Without the
    // district the telephone slides from 3 to 2 and three columns remain; without both, only the
    // first two are left.
    const struct {
        QStringList ohne;
        int spalten;
        int bezirk;
        int telefon;
    } faelle[] = {
        {{}, 4, 2, 3},
        {{"e_gr_s_bezirk", "e_gr_s_telefon"}, 2, -1, -1},
        {{"e_gr_s_bezirk"}, 3, -1, 2},
    };
    for (const auto& f : faelle) {
        // Each case gets its own folder, and the reduced description has to be written before the
        // database is built and the editor reads it.
        orvesta::test::TempArbeitsverzeichnis verz;
        schreibe_beschreibung_ohne(f.ohne);
        CUmgebung u;
        ASSERT_TRUE(u.baue_db(EArt::SQLite)) << u.fgrund;
        u.sql("INSERT INTO ux_gruppen (id, grpname) VALUES (1, 'A')");
        CGruppenListe editor(nullptr, CQString("gruppen"));
        SCOPED_TRACE(f.spalten);
        EXPECT_EQ(editor.gib_spaltenanzahl(), f.spalten);
        EXPECT_EQ(editor.gib_spalte_bezirk(), f.bezirk);
        EXPECT_EQ(editor.gib_spalte_telefon(), f.telefon);
        // An input field exists exactly when its column does, so code using these getters has to
        // expect a null pointer.
        EXPECT_EQ(editor.gib_bezirkfeld() != nullptr, f.bezirk >= 0);
        EXPECT_EQ(editor.gib_telefonfeld() != nullptr, f.telefon >= 0);
        EXPECT_EQ(editor.gib_tabelle()->model()->columnCount(), f.spalten);
        ASSERT_EQ(editor.gib_tabelle()->model()->rowCount(), 1);
        EXPECT_EQ(name_in(editor, 0), "A");
        if (f.telefon >= 0) {
            EXPECT_EQ(editor.gib_tabelle()->model()->headerData(f.telefon, Qt::Horizontal).toString(),
                      "Telefon");
        }
    }
}

TEST(Gruppenliste, OhneDatenbankLeer)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CUmgebung u;
    // With no database built, the constructor creates no table. Refreshing and adding must then
    // return without touching the null table, and must not create one later.
    CGruppenListe editor(nullptr, CQString("gruppen"));
    EXPECT_EQ(editor.gib_tabelle(), nullptr);
    editor.aktualisiere_gruppenliste();
    editor.addEntry();
    EXPECT_EQ(editor.gib_tabelle(), nullptr);
}

// Fixture for the cases that run once per database type. Each test calls fuelle itself, so it can
// add more groups or change the schema around it.
class GruppenlisteDb : public CDbTest {
protected:
    void fuelle()
    {
        u().gruppe(1, "Alpha", "Nord", "111");
        u().gruppe(2, "Beta", "Sued", "222");
        // Comes after the inserts, since the tests also look groups up by name through CAclGroup
        // and not only in the table.
        CUmgebung::lies_gruppen();
    }
};

TEST_P(GruppenlisteDb, AnlegenSchreibtBezirkUndTelefon)
{
    fuelle();
    CBoxAntworten boxen;
    CGruppenListe editor(nullptr, CQString("gruppen"));
    EXPECT_EQ(editor.gib_tabelle()->model()->rowCount(), 2);
    // A fresh editor already has a current group, the first of its id list.
    EXPECT_EQ(editor.gib_gruppen_id(), editor.gib_gruppen_ids().front());
    tippe(editor, "Gamma");
    // No row is called "Gamma", so the text counts as a new name and the add button becomes
    // available.
    EXPECT_FALSE(editor.ist_gewaehlt());
    ASSERT_TRUE(editor.gib_hinzufuegen_knopf()->isEnabled());
    editor.gib_bezirkfeld()->setText("West");
    editor.gib_telefonfeld()->setText("333");
    editor.gib_hinzufuegen_knopf()->click();
    EXPECT_TRUE(boxen.texte.isEmpty()) << boxen.texte.join(';').toStdString();
    const QStringList zeilen = u().zeilen("SELECT id, grpname, bezirk, telefon FROM ux_gruppen "
                                          "WHERE grpname='Gamma'");
    ASSERT_EQ(zeilen.size(), 1);
    // The row arrives as "id|Gamma|West|333". Section 0 is the id, which the database chose, and
    // everything from section 1 on can be compared as fixed text.
    const int id = zeilen.first().section('|', 0, 0).toInt();
    EXPECT_EQ(zeilen.first().section('|', 1), "Gamma|West|333");
    EXPECT_EQ(CAclGroup::suche_gruppenid("Gamma"), id);
    // After adding, the new group becomes the current one, so a following change or delete applies
    // to it and not to the group chosen before.
    EXPECT_EQ(editor.gib_gruppen_id(), id);
    EXPECT_EQ(editor.gib_gruppenbox()->currentText(), "Gamma");
    EXPECT_TRUE(editor.ist_gewaehlt());
    EXPECT_EQ(editor.gib_tabelle()->model()->rowCount(), 3);
}

TEST_P(GruppenlisteDb, FehlgeschlagenesAnlegenHinterlaesstKeineZeile)
{
    fuelle();
    // The district column is gone: the UPDATE after the new id fails.
    ASSERT_TRUE(u().sql("ALTER TABLE ux_gruppen RENAME COLUMN bezirk TO bezirk_alt"));
    CBoxAntworten boxen;
    CGruppenListe editor(nullptr, CQString("gruppen"));
    // Drops anything reported while the editor was built on the altered table, so the comparison
    // below sees only the message from addEntry.
    boxen.texte.clear();
    tippe(editor, "Gamma");
    editor.addEntry();
    EXPECT_EQ(boxen.texte, QStringList{"Fehler beim Zugriff auf Gruppentabelle !"});
    // Still the two groups from fuelle: the row created for the new id was taken back, and the
    // lookup must not know the name either.
    EXPECT_EQ(u().zeilen("SELECT id FROM ux_gruppen").size(), 2);
    EXPECT_EQ(CAclGroup::suche_gruppenid("Gamma"), -1);
}

TEST_P(GruppenlisteDb, LeereUndDoppelteNamenAbgelehnt)
{
    fuelle();
    CBoxAntworten boxen;
    CGruppenListe editor(nullptr, CQString("gruppen"));
    // Names are trimmed before they are checked. Three blanks therefore count as empty, and " Beta
    // " is reported as 'Beta' without its blanks.
    const struct {
        const char* name;
        const char* meldung;
    } faelle[] = {
        {"", "Der Gruppenname darf nicht leer sein."},
        {"   ", "Der Gruppenname darf nicht leer sein."},
        {" Beta ", "Der Gruppenname 'Beta' ist bereits vergeben."},
    };
    for (const auto& f : faelle) {
        boxen.texte.clear();
        tippe(editor, f.name);
        editor.addEntry();
        ASSERT_EQ(boxen.texte.size(), 1) << f.name;
        EXPECT_EQ(boxen.texte.first(), QString::fromUtf8(f.meldung));
    }
    EXPECT_EQ(u().zeilen("SELECT id FROM ux_gruppen").size(), 2);

    // Renaming Alpha to " Beta " (no exact match, so Alpha stays current)
    // is refused; a new name is written.
    editor.gib_tabelle()->waehle_zeile(zeile_mit_name(editor, "Alpha"), true);
    // The slot is called directly after marking the row, so the editor takes over Alpha with its
    // district before the rename starts.
    editor.tabrowSelected(editor.gib_tabelle()->gib_index(zeile_mit_name(editor, "Alpha")));
    ASSERT_EQ(editor.gib_gruppen_id(), 1);
    boxen.texte.clear();
    tippe(editor, " Beta ");
    ASSERT_EQ(editor.gib_gruppen_id(), 1);
    editor.changeEntry();
    EXPECT_EQ(boxen.texte, QStringList{"Der Gruppenname 'Beta' ist bereits vergeben."});
    EXPECT_EQ(u().zeilen("SELECT grpname FROM ux_gruppen WHERE id=1"), QStringList{"Alpha"});
    tippe(editor, "Alpha neu");
    editor.gib_aendern_knopf()->click();
    // The district "Nord" survives the rename, and the id stays 1: a rename updates the row in
    // place.
    EXPECT_EQ(u().zeilen("SELECT grpname, bezirk FROM ux_gruppen WHERE id=1"),
              QStringList{"Alpha neu|Nord"});
    EXPECT_EQ(editor.gib_gruppen_id(), 1);
    EXPECT_EQ(CAclGroup::suche_gruppenid("Alpha neu"), 1);
}

TEST_P(GruppenlisteDb, LoeschenNurOhneAnwenderUndRechte)
{
    fuelle();
    u().gruppe(3, "Gamma");
    u().gruppe(4, "Delta");
    u().gruppe(5, "Epsilon");
    u().anwender(1, 1, "eins");
    // Creates the users b2, b3 and b4 in group 2, which gives Beta the plural message with the
    // number 3, while Alpha with one user gets the singular.
    for (int i = 2; i <= 4; ++i) u().anwender(i, 2, QStringLiteral("b%1").arg(i));
    u().recht(1, 3, 11, 0, "R");
    u().recht(2, 4, 11, 0, "R");
    u().recht(3, 4, 12, 2, "W");
    u().anwender(5, 4, "delta");
    CUmgebung::lies_gruppen();
    // Desktop without an answer of the server: the rights are counted in
    // the table all the same.
    CBoxAntworten boxen;
    CGruppenListe editor(nullptr, CQString("gruppen"));
    const struct {
        const char* gruppe;
        const char* meldung;
    } faelle[] = {
        {"Alpha", "Gruppe 'Alpha' kann nicht gelöscht werden, gelöscht werden, da dieser noch ein "
                  "Anwender zugeordnet ist !"},
        {"Beta", "Gruppe 'Beta' kann nicht gelöscht werden, gelöscht werden, da dieser noch 3 "
                 "Anwender zugeordnet sind !"},
        {"Gamma", "Gruppe 'Gamma' kann nicht gelöscht werden, gelöscht werden, da dieser noch ein "
                  "Netzrecht zugeordnet ist !"},
        {"Delta", "Gruppe 'Delta' kann nicht gelöscht werden, gelöscht werden, da dieser noch ein "
                  "Anwender zugeordnet ist !"},
    };
    for (const auto& f : faelle) {
        boxen.texte.clear();
        boxen.titel.clear();
        int zeile = zeile_mit_name(editor, f.gruppe);
        EXPECT_FALSE(editor.gruppeLoeschen(zeile));
        ASSERT_EQ(boxen.texte.size(), 1) << f.gruppe;
        EXPECT_EQ(boxen.texte.first(), QString::fromUtf8(f.meldung));
        EXPECT_EQ(boxen.titel.first(), "Gruppe löschen");
    }
    EXPECT_EQ(u().zeilen("SELECT id FROM ux_gruppen").size(), 5);

    boxen.texte.clear();
    // The confirmation appears only for Epsilon, which has neither users nor rights. "Nein" must
    // leave all five rows in place.
    boxen.antworte("Nein");
    int zeile = zeile_mit_name(editor, "Epsilon");
    EXPECT_FALSE(editor.gruppeLoeschen(zeile));
    EXPECT_EQ(boxen.texte, QStringList{"Gruppe 'Epsilon' endgültig löschen?"});
    EXPECT_EQ(u().zeilen("SELECT id FROM ux_gruppen").size(), 5);
    boxen.antworte("Ja");
    EXPECT_TRUE(editor.gruppeLoeschen(zeile));
    EXPECT_TRUE(u().zeilen("SELECT id FROM ux_gruppen WHERE id=5").isEmpty());
    // A successful delete has to clear the lookup and the table as well, or the name would still
    // count as taken.
    EXPECT_EQ(CAclGroup::suche_gruppenid("Epsilon"), -1);
    EXPECT_EQ(zeile_mit_name(editor, "Epsilon"), -1);
}

TEST_P(GruppenlisteDb, TippenWaehltNurExaktenNamen)
{
    fuelle();
    CGruppenListe editor(nullptr, CQString("gruppen"));
    // The comparison respects case, so "beta" is a new name while "Beta" is the existing group.
    tippe(editor, "beta");
    EXPECT_FALSE(editor.ist_gewaehlt());
    EXPECT_TRUE(editor.gib_hinzufuegen_knopf()->isEnabled());
    // Group 1 stays current behind the unknown text. This is what allows renaming: the typed name
    // can be added as a new group or given to the current one.
    EXPECT_EQ(editor.gib_gruppen_id(), 1);
    EXPECT_TRUE(editor.gib_aendern_knopf()->isEnabled());
    tippe(editor, "Beta");
    EXPECT_TRUE(editor.ist_gewaehlt());
    EXPECT_EQ(editor.gib_gruppen_id(), 2);
    EXPECT_FALSE(editor.gib_hinzufuegen_knopf()->isEnabled());
    EXPECT_TRUE(editor.gib_loeschen_knopf()->isEnabled());
    EXPECT_EQ(editor.gib_bezirkfeld()->text(), "Sued");
    EXPECT_EQ(editor.gib_telefonfeld()->text(), "222");
    // Emptying the box changes neither the group nor the buttons.
    tippe(editor, "");
    EXPECT_EQ(editor.gib_gruppen_id(), 2);
    EXPECT_TRUE(editor.ist_gewaehlt());
}

TEST_P(GruppenlisteDb, SucheMitEinemTreffer)
{
    fuelle();
    CGruppenListe editor(nullptr, CQString("gruppen"));
    // The editor starts with a selected row. Clearing it makes sure that any row selected later
    // comes from the search.
    editor.gib_tabelle()->selectionModel()->clearSelection();
    editor.gib_suchbox()->setEditText("xyz");
    editor.findEntries();
    EXPECT_TRUE(ausgewaehlt(editor).isEmpty());
    // A search without a hit leaves the current group alone.
    EXPECT_EQ(editor.gib_gruppen_id(), 1);
    editor.gib_suchbox()->setEditText("et");
    editor.findEntries();
    // "et" occurs in "Beta" but not in "Alpha", so the search matches parts of a name.
    ASSERT_EQ(ausgewaehlt(editor).size(), 1);
    EXPECT_EQ(name_in(editor, ausgewaehlt(editor).first()), "Beta");
    EXPECT_EQ(editor.gib_suchbox()->currentText(), "Beta");
    // The hit only marks the row and completes the search text. The current group is reset to -1
    // and the input fields are emptied, so nothing can be changed or deleted by accident until a
    // group is chosen.
    EXPECT_EQ(editor.gib_gruppen_id(), -1);
    EXPECT_TRUE(editor.gib_gruppenbox()->currentText().isEmpty());
    EXPECT_TRUE(editor.gib_bezirkfeld()->text().isEmpty());
}

TEST_P(GruppenlisteDb, OhneVergaberechtKeineAenderung)
{
    fuelle();
    // Withdrawn before the editor is built, so that it starts up without the right.
    CUmgebung::ohne_vergaberecht();
    CBoxAntworten boxen;
    CGruppenListe editor(nullptr, CQString("gruppen"));
    tippe(editor, "Gamma");
    for (QPushButton* k : {editor.gib_hinzufuegen_knopf(), editor.gib_aendern_knopf(),
                           editor.gib_loeschen_knopf()})
        EXPECT_FALSE(k->isEnabled());
    // Called directly because the disabled buttons would swallow a click. The methods have to
    // refuse by themselves, and silently: neither a message nor a question appears.
    editor.addEntry();
    int zeile = zeile_mit_name(editor, "Beta");
    EXPECT_FALSE(editor.gruppeLoeschen(zeile));
    EXPECT_EQ(u().zeilen("SELECT grpname FROM ux_gruppen ORDER BY id"),
              (QStringList{"Alpha", "Beta"}));
    EXPECT_TRUE(boxen.texte.isEmpty());
}

// Runs each TEST_P of the fixture once with SQLite and once with MariaDB; bv_art_name supplies the
// name suffix.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GruppenlisteDb, ::testing::Values(EArt::SQLite, EArt::MariaDB),
                         bv_art_name);

}  // namespace

TEST(Gruppenliste, TextePassen)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    // An empty list keeps all optional columns, so the check covers the district and telephone
    // texts too.
    schreibe_beschreibung_ohne({});
    CUmgebung u;
    ASSERT_TRUE(u.baue_db(EArt::SQLite)) << u.fgrund;
    u.sql("INSERT INTO ux_gruppen (id, grpname) VALUES (1, 'A')");
    CGruppenListe editor(nullptr, CQString("gruppen"));
    orvesta::test::pruefe_texte_passen(&editor);
}
