/*
 * Drives the control-data editor, a tree of sections beside a table of keys, against a filled
 * table on SQLite and on MariaDB. The fixture inserts eleven rows; a test then prepares rights or
 * triggers where needed, builds the editor with baue(), opens a section with lade() and finds rows
 * by key. Effects are checked in the cells and, independently of the editor, in the database
 * through the store. Message boxes collect in shell and logged statements in protokoll. Dialog and
 * menu handlers have to be queued before the slot that opens the window, because that slot blocks
 * until it closes.
 */
#include "steuerdaten_testhilfen.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/gui/ceingabestring.h"
#include "foundation/steuer/gui/csteuerdatenedit.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/steuer/gui/sted_delegates.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/clineedit.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

QString s_text(const QVariant& v)
{
    // NULL and an empty text both come out empty, so checks for NULL use isNull() on the variant
    // instead.
    return v.toString();
}

// Accepts the next modal dialog, with text in its line edit when it is a
// string dialog.
std::function<void(QDialog*)> nimm_an(const QString& text = QString())
{
    // The text is captured by value, since the handler runs long after this function has returned.
    return [text](QDialog* d) {
        if (auto* e = qobject_cast<CEingabeString*>(d)) e->lineEdit->setText(text);
        d->accept();
    };
}

std::function<void(QDialog*)> lehne_ab()
{
    return [](QDialog* d) { d->reject(); };
}

// Closes the next popup menu and records its entries.
void schliesse_menue(QStringList* eintraege)
{
    // Polls like bediene_dialoge(), because the menu blocks the slot that opens it. The timer runs
    // until a menu appears and then writes through the pointer, so the list must outlive it and a
    // menu has to follow.
    auto* zeitgeber = new QTimer(qApp);
    zeitgeber->setInterval(10);
    QObject::connect(zeitgeber, &QTimer::timeout, [zeitgeber, eintraege]() {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue) return;
        // The texts are taken before close(), while the menu and its actions surely still exist.
        for (QAction* a : menue->actions()) *eintraege << a->text();
        menue->close();
        zeitgeber->stop();
        zeitgeber->deleteLater();
    });
    zeitgeber->start();
}

// The services, rights and shell are members and so are registered before SetUp() runs. The editor
// is not built in SetUp(), which lets a test change rights or the database first.
class CSteuerDatenEditTest : public ImTempVerzeichnis, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // Created here and not in a constructor, because GTEST_SKIP and ASSERT leave the function
        // with a plain return.
        speicher = std::make_unique<CTestSpeicher>(GetParam());
        // rfind with position 0 matches the prefix only. Without a test server the test is
        // skipped; any other failure to set up the store is an error.
        if (!speicher->ok() && speicher->grund().rfind("skip:", 0) == 0)
            GTEST_SKIP() << speicher->grund();
        ASSERT_TRUE(speicher->ok()) << speicher->grund();
        // The remark files are expected in support/steuer_data below this directory.
        setze_orvesta_root(CQString(QDir::currentPath()));
        // Ids follow the order of the calls: MainwindowX gets 2, Breite 3, JaGross 7, O'Neil 9 and
        // Einzeln 11. Later tests have these numbers in their expected statements, so inserting or
        // moving a row here changes them.
        int id = 1;
        auto zeile = [&](const char* schluessel, SSteuerZeile z) {
            z.schluessel = QString::fromUtf8(schluessel);
            // ASSERT leaves only the lambda, so the remaining rows are still tried; the test is
            // marked as failed and its body does not run.
            ASSERT_TRUE(speicher->fuege_ein(id++, z)) << schluessel;
        };
        //      key                            modus invis ronly neu  kunde typ  default info
        zeile("/Privat/Farbe_Pflichteintrag", {{}, 99, {}, {}, {}, {}, 30, "#FAC8C9", "Farbe"});
        // The NULL module and NULL customer here are cases of their own: the cells must show a
        // text for them.
        zeile("/Privat/Geometrie/MainwindowX", {{}, {}, "1", {}, {}, {}, 1, "10", {}});
        // The default is deliberately no number although the type is shown in a spin box.
        zeile("/Privat/Geometrie/Breite", {{}, 0, {}, {}, {}, 9, 0, "abc", {}});
        zeile("/Privat/Geometrie/Tief/Ebene", {{}, 99, {}, {}, {}, {}, 20, "x", {}});
        zeile("/Privat/Kennwort", {{}, 99, {}, {}, {}, {}, 22, "geheim", {}});
        // This row and the next differ only in the case of the default, to pin down which spelling
        // counts as checked.
        zeile("/Privat/JaKlein", {{}, 99, {}, {}, {}, {}, 10, "ja", {}});
        zeile("/Privat/JaGross", {{}, 99, {}, {}, {}, {}, 10, "Ja", {}});
        // A type number without a known type name.
        zeile("/Privat/Fuenf", {{}, 1, {}, "1", {}, {}, 5, "roh", {}});
        // The quote in the key shows whether statements and searches treat it as text. The set
        // st_neu makes this one of the two rows that count as made at run time.
        zeile("/Privat/O'Neil", {{}, 99, {}, {}, "1", {}, 21, "q", {}});
        zeile("/Privat/A_b", {{}, 99, {}, {}, "1", {}, 2, "2.5", {}});
        // A key without a section: it is missing from the tree and is reached with an empty path.
        zeile("/Einzeln", {{}, 99, {}, {}, {}, {}, 20, "e", {}});
    }

    void TearDown() override
    {
        // The editor works on the store's connection and must be gone before it.
        editor.reset();
        speicher.reset();
        setze_orvesta_root(CQString());
    }

    CSteuerDatenEdit& baue()
    {
        editor = std::make_unique<CSteuerDatenEdit>();
        return *editor;
    }

    // Goes down one level for each part of the path. The result is null when a part is missing,
    // and also for an empty path; of siblings with equal text the last one is taken.
    QTreeWidgetItem* knoten(const QStringList& pfad)
    {
        QTreeWidget* baum = editor->gib_baum();
        QTreeWidgetItem* k = nullptr;
        for (const QString& teil : pfad) {
            QTreeWidgetItem* gefunden = nullptr;
            // While k is null the search is still among the top-level items.
            const int n = k ? k->childCount() : baum->topLevelItemCount();
            for (int i = 0; i < n; ++i) {
                QTreeWidgetItem* c = k ? k->child(i) : baum->topLevelItem(i);
                if (c->text(0) == teil) gefunden = c;
            }
            if (!gefunden) return nullptr;
            k = gefunden;
        }
        return k;
    }

    void lade(const QStringList& pfad)
    {
        QTreeWidgetItem* k = pfad.isEmpty() ? nullptr : knoten(pfad);
        // A wrong path ends only this helper, not the calling test; the failure is still recorded.
        ASSERT_TRUE(pfad.isEmpty() || k) << pfad.join('/').toStdString();
        // Calls the slot directly in place of a double click. A null item stands for the keys
        // without a section.
        editor->Slot_TitemDoubleClicked(k, 0);
    }

    QStringList elemente()
    {
        QStringList liste;
        CTableWidget* t = editor->gib_tabelle();
        for (int z = 0; z < t->rowCount(); ++z) liste << t->item(z, 1)->text();
        // Sorted, so that expectations do not depend on the order of the table rows.
        liste.sort();
        return liste;
    }

    int zeile_von(const QString& element)
    {
        CTableWidget* t = editor->gib_tabelle();
        for (int z = 0; z < t->rowCount(); ++z) {
            if (t->item(z, 1)->text() == element) return z;
        }
        // Callers must not pass -1 on to item(), which returns null for it.
        return -1;
    }

    bool ist_sqlite() const { return GetParam() == eSQLite; }

    // The editor is declared last and so would be destroyed first even without TearDown().
    std::unique_ptr<CTestSpeicher> speicher;
    CTestGuiDienste dienste;
    CTestRechte rechte{true};
    CTestShell shell;
    std::unique_ptr<CSteuerDatenEdit> editor;
};

}  // namespace

TEST_P(CSteuerDatenEditTest, BaumUndSektionen)
{
    CSteuerDatenEdit& e = baue();
    // These are the column positions used as bare numbers in the tests: 0 id, 1 key, 2 module, 3
    // and 4 the check boxes, 5 new, 6 customer, 7 type, 8 default, 9 remark.
    EXPECT_EQ(e.gib_spalten(),
              (QStringList{"st_id", "st_key", "st_modus", "st_invis", "st_ronly", "st_neu",
                           "st_kunde", "st_typ", "st_default", "st_info"}));
    ASSERT_EQ(e.gib_baum()->topLevelItemCount(), 1);
    EXPECT_EQ(e.gib_baum()->topLevelItem(0)->text(0), QStringLiteral("Privat"));
    ASSERT_NE(knoten({"Privat", "Geometrie", "Tief"}), nullptr);

    lade({"Privat", "Geometrie"});
    // Only the direct keys of a section are listed: Ebene lies one level deeper, below Tief, and
    // must not appear.
    EXPECT_EQ(elemente(), (QStringList{"Breite", "MainwindowX"}));
    EXPECT_EQ(e.gib_pfad(), CQString("/Privat/Geometrie/"));
    lade({});
    EXPECT_EQ(elemente(), QStringList{"Einzeln"});
    lade({"Privat"});
    // Seven of the eleven rows: three belong to Geometrie and its subsection, and one has no
    // section.
    EXPECT_EQ(elemente(), (QStringList{"A_b", "Farbe_Pflichteintrag", "Fuenf", "JaGross", "JaKlein",
                                       "Kennwort", "O'Neil"}));
}

TEST_P(CSteuerDatenEditTest, ZellenNachSpalteUndTyp)
{
    baue();
    lade({"Privat", "Geometrie"});
    CTableWidget* t = editor->gib_tabelle();
    // Row numbers hold for the loaded section only, which is why they are looked up again after
    // the next lade().
    const int x = zeile_von("MainwindowX");
    const int breite = zeile_von("Breite");
    ASSERT_GE(x, 0);
    ASSERT_GE(breite, 0);
    EXPECT_EQ(t->item(x, 2)->text(), QStringLiteral("Alle"));  // NULL module
    EXPECT_EQ(t->item(x, 3)->checkState(), Qt::Checked);
    EXPECT_EQ(t->item(x, 6)->text(), QStringLiteral("xku_leer"));
    EXPECT_EQ(t->item(x, 7)->text(), QStringLiteral("int"));
    // NULL in st_neu reads as false, just like a NULL customer reads as xku_leer above.
    EXPECT_EQ(t->item(x, 5)->text(), QStringLiteral("false"));
    auto* spin = qobject_cast<CtSpinBox*>(t->cellWidget(x, 8));
    ASSERT_NE(spin, nullptr);
    // The type decides the range: type 1 allows negative values, while type 0, used by Breite,
    // starts at 0.
    EXPECT_EQ(spin->minimum(), -99999);
    EXPECT_EQ(spin->maximum(), 99999999);
    EXPECT_EQ(spin->value(), 10);
    EXPECT_EQ(t->item(breite, 2)->text(), QStringLiteral("Zevav"));
    // Customer 9 is turned into this text by the registered service, not by the database.
    EXPECT_EQ(t->item(breite, 6)->text(), QStringLiteral("xku_9_zel"));
    auto* spin0 = qobject_cast<CtSpinBox*>(t->cellWidget(breite, 8));
    ASSERT_NE(spin0, nullptr);
    EXPECT_EQ(spin0->minimum(), 0);
    EXPECT_EQ(spin0->value(), 0);  // "abc" is no number

    lade({"Privat"});
    const QColor pflicht = gib_pflichtfarbe();
    const int fuenf = zeile_von("Fuenf");
    EXPECT_EQ(t->item(fuenf, 7)->text(), QStringLiteral("undefiniert"));
    // A row whose type still has to be chosen is marked with the colour for mandatory fields. Its
    // default is shown as it is stored and cannot be edited, since no type says which input widget
    // would suit.
    EXPECT_EQ(t->item(fuenf, 7)->background().color(), pflicht);
    EXPECT_EQ(t->cellWidget(fuenf, 8), nullptr);
    EXPECT_EQ(t->item(fuenf, 8)->text(), QStringLiteral("roh"));
    EXPECT_FALSE(t->item(fuenf, 8)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(t->item(fuenf, 4)->checkState(), Qt::Checked);
    const int kennwort = zeile_von("Kennwort");
    // The stored "geheim" has six characters and shows as six asterisks, without an input widget
    // that could reveal it.
    EXPECT_EQ(t->item(kennwort, 8)->text(), QStringLiteral("******"));
    EXPECT_EQ(t->cellWidget(kennwort, 8), nullptr);
    // Just the spelling "Ja" counts as checked; "ja" does not.
    EXPECT_EQ(t->item(zeile_von("JaGross"), 8)->checkState(), Qt::Checked);
    EXPECT_EQ(t->item(zeile_von("JaKlein"), 8)->checkState(), Qt::Unchecked);
    auto* farbe = qobject_cast<CtLineEdit*>(t->cellWidget(zeile_von("Farbe_Pflichteintrag"), 8));
    ASSERT_NE(farbe, nullptr);
    EXPECT_EQ(farbe->text(), QStringLiteral("#FAC8C9"));
    // Type 2 is edited as text and not in a spin box, so the 2.5 stays unrounded.
    auto* zahl = qobject_cast<CtLineEdit*>(t->cellWidget(zeile_von("A_b"), 8));
    ASSERT_NE(zahl, nullptr);
    EXPECT_EQ(zahl->text(), QStringLiteral("2.5"));
    EXPECT_EQ(t->item(zeile_von("O'Neil"), 5)->text(), QStringLiteral("true"));
}

TEST_P(CSteuerDatenEditTest, SortierteZeilenBleibenGanz)
{
    baue();
    lade({"Privat"});
    CTableWidget* t = editor->gib_tabelle();
    // Sorts by key, by type name and by id. Each row must move as a whole, so its id and type are
    // compared with what the database holds for the key now shown in that row.
    for (int spalte : {1, 7, 0}) {
        t->sortItems(spalte, Qt::DescendingOrder);
        for (int z = 0; z < t->rowCount(); ++z) {
            const QString schluessel = QStringLiteral("/Privat/") + t->item(z, 1)->text();
            EXPECT_EQ(t->item(z, 0)->text(), s_text(speicher->lies(schluessel, ST_ID)))
                << schluessel.toStdString();
            EXPECT_EQ(t->item(z, 7)->text(), QString(CSteuerDatenSpeicher::gib_typname(
                                                 speicher->lies(schluessel, ST_TYP).toInt())));
        }
    }
}

TEST_P(CSteuerDatenEditTest, NeuerSchluesselPruefungen)
{
    baue();
    const int vorher = speicher->anzahl_zeilen();
    // Each input breaks one rule, and the message quotes it unchanged. "/Einzeln2" is refused
    // although the fixture holds such a key: the rule applies to new keys, not to stored ones.
    const struct {
        const char* eingabe;
        const char* meldung;
    } faelle[] = {
        {"Privat/x", "Der Steuerschlüssel 'Privat/x' muss mit '/' beginnen !"},
        {"/Privat/x/", "Der Steuerschlüssel '/Privat/x/' darf nicht '/' enden !"},
        {"/Einzeln2", "Der Steuerschlüssel '/Einzeln2' enthält keinen Pfad !"},
        {"/Privat//x", "Der Steuerschlüssel '/Privat//x' enthält leere Bestandteile !"},
        {"/Privat/Kennwort", "Der Steuerschlüssel '/Privat/Kennwort' ist bereits vorhanden !"},
    };
    for (const auto& fall : faelle) {
        shell.kritisch.clear();
        bediene_dialog(nimm_an(QString::fromUtf8(fall.eingabe)));
        editor->SlotNeu();
        // Exactly one message, so checking has to stop at the first broken rule.
        ASSERT_EQ(shell.kritisch.size(), 1) << fall.eingabe;
        EXPECT_EQ(shell.kritisch.first().toStdString(), fall.meldung);
    }
    shell.kritisch.clear();
    // Blank input counts as cancelling: neither this nor the rejected dialog gives a message.
    bediene_dialog(nimm_an(QStringLiteral("   ")));
    editor->SlotNeu();
    bediene_dialog(lehne_ab());
    editor->SlotNeu();
    EXPECT_TRUE(shell.kritisch.isEmpty());
    // None of the seven attempts, five refused and two cancelled, may leave a row.
    EXPECT_EQ(speicher->anzahl_zeilen(), vorher);
}

TEST_P(CSteuerDatenEditTest, NeuerSchluesselWirdAngelegtUndGezeigt)
{
    baue();
    // The blanks around the key must be cut off; the row is looked up below without them.
    bediene_dialog(nimm_an(QStringLiteral("  /Privat/Neu/Wert  ")));
    editor->SlotNeu();
    EXPECT_TRUE(shell.kritisch.isEmpty()) << shell.kritisch.join("|").toStdString();
    EXPECT_EQ(s_text(speicher->lies("/Privat/Neu/Wert", ST_NEU)), QStringLiteral("1"));
    const int id = speicher->lies("/Privat/Neu/Wert", ST_ID).toInt();
    // The fixture uses ids 1 to 11, so the next one is 12.
    EXPECT_EQ(id, 12);
    // The editor opens the section of the new key by itself, with no lade() from the test.
    EXPECT_EQ(editor->gib_pfad(), CQString("/Privat/Neu/"));
    CTableWidget* t = editor->gib_tabelle();
    ASSERT_EQ(t->rowCount(), 1);
    EXPECT_TRUE(t->item(0, 1)->isSelected());
    EXPECT_EQ(t->item(0, 5)->text(), QStringLiteral("true"));
    EXPECT_EQ(t->item(0, 7)->text(), QStringLiteral("undefiniert"));
    EXPECT_EQ(t->item(0, 7)->background().color(), gib_pflichtfarbe());
    // Creating a key takes two statements: a row with the id alone, then an update with key and
    // flag. Both are logged without an id in front, unlike the later cell changes.
    ASSERT_GE(speicher->protokoll.size(), 2);
    EXPECT_EQ(speicher->protokoll.at(speicher->protokoll.size() - 2),
              QStringLiteral("INSERT INTO %1 (st_id) VALUES (12);")
                  .arg(QString(speicher->gib_tabellenname())));
    EXPECT_EQ(speicher->protokoll.last(),
              QStringLiteral("UPDATE %1 SET st_key='/Privat/Neu/Wert',st_neu='1' WHERE st_id=12")
                  .arg(QString(speicher->gib_tabellenname())));
}

TEST_P(CSteuerDatenEditTest, ExistenzGenauNichtMitPlatzhaltern)
{
    baue();
    // "_" and "%" are no wildcards in the existence check.
    for (const char* schluessel : {"/Privat/AXb", "/Privat/A%"}) {
        // As a LIKE pattern, "/Privat/A%" would match the stored A_b and the AXb from the first
        // pass, and the key would be refused as present.
        bediene_dialog(nimm_an(QString::fromUtf8(schluessel)));
        editor->SlotNeu();
        EXPECT_TRUE(shell.kritisch.isEmpty())
            << schluessel << shell.kritisch.join("|").toStdString();
        // lies() compares with "=", so this finds the new row and not a similar one.
        EXPECT_FALSE(speicher->lies(QString::fromUtf8(schluessel), ST_ID).isNull()) << schluessel;
        shell.kritisch.clear();
    }
    // Left out on MariaDB, where the result of comparing upper and lower case depends on the
    // collation.
    if (ist_sqlite()) {
        // Keys are compared byte for byte.
        bediene_dialog(nimm_an(QStringLiteral("/privat/kennwort")));
        editor->SlotNeu();
        EXPECT_TRUE(shell.kritisch.isEmpty());
        EXPECT_FALSE(speicher->lies(QStringLiteral("/privat/kennwort"), ST_ID).isNull());
    }
}

TEST_P(CSteuerDatenEditTest, FehlgeschlagenesUpdateWirdGemeldet)
{
    if (!ist_sqlite()) GTEST_SKIP() << "the refusing trigger is written for SQLite";
    QSqlQuery q(speicher->gib_verbindung()->gib_qsqldatabase());
    // The trigger lets the INSERT of the bare id through and stops the UPDATE that sets the key.
    // That produces the half-finished state which the editor has to take back.
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TRIGGER verbiete BEFORE UPDATE ON ux_steuerdaten WHEN NEW.st_key LIKE "
        "'%verboten%' BEGIN SELECT RAISE(ABORT, 'verboten'); END")));
    baue();
    const int vorher = speicher->anzahl_zeilen();
    bediene_dialog(nimm_an(QStringLiteral("/Privat/verboten")));
    editor->SlotNeu();
    ASSERT_EQ(shell.kritisch.size(), 1);
    EXPECT_EQ(
        shell.kritisch.first(),
        QStringLiteral("Der Steuerschlüssel '/Privat/verboten' konnte nicht angelegt werden !"));
    // No row without a key is left behind.
    EXPECT_EQ(speicher->anzahl_zeilen(), vorher);
}

TEST_P(CSteuerDatenEditTest, LoeschenNurNeuerSchluessel)
{
    baue();
    lade({"Privat"});
    CTableWidget* t = editor->gib_tabelle();
    QStringList menue;
    t->setCurrentCell(zeile_von("Kennwort"), 1);
    // No schliesse_menue() is waiting here, so a menu that did open would not be closed by the
    // test.
    editor->SlotmouseReleaseEvent();  // not made at run time: no menu
    EXPECT_TRUE(menue.isEmpty());

    // From here on the list is filled by the timer, while the slot below waits in the menu.
    schliesse_menue(&menue);
    t->setCurrentCell(zeile_von("O'Neil"), 1);
    editor->SlotmouseReleaseEvent();
    ASSERT_EQ(menue.size(), 2);
    EXPECT_EQ(menue.at(0), QStringLiteral("Löschen Steuerschlüssel '/Privat/O'Neil'"));
    EXPECT_EQ(menue.at(1), QStringLiteral("Quit"));

    bediene_dialog(lehne_ab());
    // The menu was closed without a choice, so the deletion is started by hand. It asks first, and
    // rejecting that dialog must keep the row.
    editor->Slot_Delete();
    EXPECT_FALSE(speicher->lies(QStringLiteral("/Privat/O'Neil"), ST_ID).isNull());

    // Set again explicitly, so this part does not rely on what the menu call and the refused
    // attempt left behind.
    editor->setze_loeschschluessel(CQString("/Privat/O'Neil"));
    bediene_dialog(nimm_an());
    editor->Slot_Delete();
    EXPECT_TRUE(speicher->lies(QStringLiteral("/Privat/O'Neil"), ST_ID).isNull());
    // A deletion is logged with the key in front, in place of the id used for cell changes.
    EXPECT_EQ(speicher->protokoll.last(),
              QStringLiteral("/Privat/O'Neil: DELETE FROM %1 WHERE st_id=9")
                  .arg(QString(speicher->gib_tabellenname())));
    // The table must follow without a new lade(), and the other rows have to stay.
    EXPECT_EQ(zeile_von("O'Neil"), -1);
    EXPECT_GE(zeile_von("Kennwort"), 0);
}

TEST_P(CSteuerDatenEditTest, SucheMitHochkommaUndWeitersuchen)
{
    baue();
    // The text sits in the middle of the last key part, so the search must match anywhere and must
    // not stumble over the quote.
    bediene_dialog(nimm_an(QStringLiteral("'Ne")));
    editor->SlotSuchen();
    EXPECT_EQ(editor->gib_gefunden(), CQString("/Privat/O'Neil"));
    EXPECT_EQ(editor->gib_pfad(), CQString("/Privat/"));
    EXPECT_TRUE(editor->gib_tabelle()->item(zeile_von("O'Neil"), 9)->isSelected());
    // Enabled although just one key matches: the button does not promise another hit.
    EXPECT_TRUE(editor->gib_button_weiter()->isEnabled());
    EXPECT_EQ(editor->gib_label_suchtext()->text(), QStringLiteral("'Ne"));

    // The hits are stepped through; after the last one the button is off.
    bediene_dialog(nimm_an(QStringLiteral("geometrie")));
    editor->SlotSuchen();
    // The search text is in lower case and the keys are not, so the search has to ignore case.
    QStringList treffer{editor->gib_gefunden()};
    while (editor->gib_button_weiter()->isEnabled()) {
        editor->SlotEWeiter();
        // The last step may find nothing and merely switch the button off, so only real hits are
        // collected.
        if (editor->hat_treffer()) treffer << editor->gib_gefunden();
    }
    treffer.sort();
    EXPECT_EQ(treffer, (QStringList{"/Privat/Geometrie/Breite", "/Privat/Geometrie/MainwindowX",
                                    "/Privat/Geometrie/Tief/Ebene"}));
}

TEST_P(CSteuerDatenEditTest, AenderungenWerdenGeschrieben)
{
    baue();
    lade({"Privat", "Geometrie"});
    CTableWidget* t = editor->gib_tabelle();
    const QString x = QStringLiteral("/Privat/Geometrie/MainwindowX");
    // Setting the text writes to the database at once. The row is looked up anew for each change,
    // so the test does not depend on rows keeping their place.
    t->item(zeile_von("MainwindowX"), 2)->setText(QStringLiteral("Gas"));
    EXPECT_EQ(speicher->lies(x, ST_MODUS).toInt(), 1);
    t->item(zeile_von("MainwindowX"), 3)->setCheckState(Qt::Unchecked);
    // Unchecking stores "0" and not NULL.
    EXPECT_EQ(s_text(speicher->lies(x, ST_INVIS)), QStringLiteral("0"));
    t->item(zeile_von("MainwindowX"), 6)->setText(QStringLiteral("xku_5_fuenf"));
    // The shown text is turned back into its number, here 5.
    EXPECT_EQ(speicher->lies(x, ST_KUNDE).toInt(), 5);
    t->item(zeile_von("MainwindowX"), 6)->setText(QStringLiteral("xku_leer"));
    // The entry for no customer stores NULL rather than a number.
    EXPECT_TRUE(speicher->lies(x, ST_KUNDE).isNull());
    t->item(zeile_von("MainwindowX"), 9)->setText(QStringLiteral("<b>neu</b>"));
    EXPECT_EQ(s_text(speicher->lies(x, ST_INFO)), QStringLiteral("<b>neu</b>"));
    EXPECT_EQ(speicher->protokoll.last(),
              QStringLiteral("2: UPDATE %1 SET st_info='<b>neu</b>' WHERE st_id=2")
                  .arg(QString(speicher->gib_tabellenname())));
    // A spin box writes with each change of its value, whereas a text field further down waits for
    // the end of editing.
    qobject_cast<CtSpinBox*>(t->cellWidget(zeile_von("MainwindowX"), 8))->setValue(42);
    EXPECT_EQ(s_text(speicher->lies(x, ST_DEFAULT)), QStringLiteral("42"));

    // A new type rebuilds the row's Default cell.
    t->item(zeile_von("MainwindowX"), 7)->setText(QStringLiteral("string"));
    EXPECT_EQ(speicher->lies(x, ST_TYP).toInt(), 20);
    // Gives the event loop a turn before the new widget is looked up, as the exchange need not be
    // finished when setText() returns.
    QApplication::processEvents();
    EXPECT_NE(qobject_cast<CtLineEdit*>(t->cellWidget(zeile_von("MainwindowX"), 8)), nullptr);
    EXPECT_TRUE(shell.kritisch.isEmpty()) << shell.kritisch.join("|").toStdString();

    // A Default text is written when its editing ends; a number with "." as point.
    lade({"Privat"});
    auto* zahl = qobject_cast<CtLineEdit*>(t->cellWidget(zeile_von("A_b"), 8));
    ASSERT_NE(zahl, nullptr);
    // setText() does not emit editingFinished, so the old 2.5 must still be stored until the
    // signal is sent by hand below.
    zahl->setText(QStringLiteral("3.5"));
    EXPECT_EQ(zahl->text(), QStringLiteral("3.5"));
    EXPECT_EQ(s_text(speicher->lies(QStringLiteral("/Privat/A_b"), ST_DEFAULT)),
              QStringLiteral("2.5"));
    emit zahl->editingFinished();
    EXPECT_EQ(s_text(speicher->lies(QStringLiteral("/Privat/A_b"), ST_DEFAULT)),
              QStringLiteral("3.5"));
    lade({"Privat", "Geometrie"});

    // A row that is gone is reported.
    QSqlQuery q(speicher->gib_verbindung()->gib_qsqldatabase());
    // Row 3 is Breite. It is removed behind the editor's back while its cells are still shown. The
    // later UPDATE is valid SQL and simply hits no row, so the editor has to notice that itself.
    ASSERT_TRUE(q.exec(
        QStringLiteral("DELETE FROM %1 WHERE st_id=3").arg(QString(speicher->gib_tabellenname()))));
    t->item(zeile_von("Breite"), 9)->setText(QStringLiteral("weg"));
    ASSERT_EQ(shell.kritisch.size(), 1);
    EXPECT_TRUE(shell.kritisch.first().startsWith(
        QStringLiteral("Fehler beim Update des Datenfeldes st_info")));
}

TEST_P(CSteuerDatenEditTest, OhneRechtKeineAenderung)
{
    // Set on the registered object before the editor exists, so that all of the editor's work
    // happens without the right.
    rechte.admin = false;
    baue();
    const int vorher = speicher->anzahl_zeilen();
    // No dialog handler is queued: the refusal has to come before the input dialog opens.
    editor->SlotNeu();
    ASSERT_EQ(shell.kritisch.size(), 1);
    EXPECT_TRUE(shell.kritisch.first().startsWith(QStringLiteral("Keine Berechtigung")));
    EXPECT_EQ(speicher->anzahl_zeilen(), vorher);

    lade({"Privat", "Geometrie"});
    CTableWidget* t = editor->gib_tabelle();
    const int x = zeile_von("MainwindowX");
    EXPECT_FALSE(t->item(x, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(t->item(x, 3)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(t->cellWidget(x, 8)->isEnabled());
    // Goes past the locked cells to show that writing checks the right too. The first 18
    // characters are exactly "Keine Berechtigung"; the rest of the message is left open.
    EXPECT_EQ(editor->schreibe_spalte(2, ST_INFO, QVariant(QStringLiteral("x"))).left(18),
              CQString("Keine Berechtigung"));
    EXPECT_TRUE(speicher->lies(QStringLiteral("/Privat/Geometrie/MainwindowX"), ST_INFO).isNull());

    editor->setze_loeschschluessel(CQString("/Privat/O'Neil"));
    // Must return without its confirmation dialog, for which no handler is waiting.
    editor->Slot_Delete();
    EXPECT_FALSE(speicher->lies(QStringLiteral("/Privat/O'Neil"), ST_ID).isNull());
}

TEST_P(CSteuerDatenEditTest, LiveWertZeigenUndSetzen)
{
    // A control variable is found by its key across the process, and this test runs once per
    // database. Being static, it is created on the first run and used again on the second.
    static auto* kennwort =
        new CQStringSteuer(CQString("/Privat/Kennwort"), "", CQString("K"), true);
    // Looked up first, so a variable that already exists under this key is used rather than a
    // second one created.
    auto* zahl = dynamic_cast<CVariableSteuer<int>*>(
        CVariableBasis::gib_steuervariable("/Privat/Geometrie/MainwindowX"));
    if (!zahl) zahl = new CVariableSteuer<int>("/Privat/Geometrie/MainwindowX", 10, "X", "");
    // The variables outlive a test run, so their start values are set each time.
    kennwort->setze_qwert(verschluessele_passwort(CQString("abc")));
    zahl->setze_wert(10);
    baue();

    QString gezeigt;
    auto merke = [&gezeigt](QDialog* d) {
        // The cast is not checked, so this handler fits only where a CEingabeString opens.
        gezeigt = qobject_cast<CEingabeString*>(d)->EingabeLabel->text();
        d->accept();
    };
    // Selects the key that the following slots work on.
    ASSERT_TRUE(editor->suche_schluessel(CQString("/Privat/Geometrie/MainwindowX"), true));
    bediene_dialog(merke);
    editor->SlotGibWert();
    EXPECT_EQ(gezeigt, QStringLiteral("10"));
    // Setting a value opens two dialogs in turn: the input, then a display of the value now in
    // force. The handlers are used in that order.
    bediene_dialoge({nimm_an(QStringLiteral("77")), merke});
    editor->SlotSetzeWert();
    EXPECT_EQ(zahl->gib_wert(), 77);
    EXPECT_EQ(gezeigt, QStringLiteral("77"));

    ASSERT_TRUE(editor->suche_schluessel(CQString("/Privat/Kennwort"), true));
    bediene_dialog(merke);
    editor->SlotGibWert();
    // "abc" appears as three asterisks, so the value is hidden but its length is not.
    EXPECT_EQ(gezeigt, QStringLiteral("***"));
    bool maskiert = false;
    bediene_dialoge({[&maskiert](QDialog* d) {
                         auto* e = qobject_cast<CEingabeString*>(d);
                         // Read inside the handler, because the input field can be examined only
                         // while the dialog is open.
                         maskiert = e->lineEdit->echoMode() == QLineEdit::Password;
                         e->lineEdit->setText(QStringLiteral("neues"));
                         d->accept();
                     },
                     merke});
    editor->SlotSetzeWert();
    EXPECT_TRUE(maskiert);
    EXPECT_EQ(gezeigt, QStringLiteral("*****"));
    // The variable holds the password encrypted, so it is compared after decrypting.
    EXPECT_EQ(lies_geheimnis(kennwort->gib_qwert()), CQString("neues"));

    // A key without a live variable shows an empty text.
    ASSERT_TRUE(editor->suche_schluessel(CQString("/Privat/JaKlein"), true));
    bediene_dialog(merke);
    editor->SlotGibWert();
    EXPECT_TRUE(gezeigt.isEmpty());
}

TEST_P(CSteuerDatenEditTest, BemerkungAlsDateiImOrdner)
{
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("support/steuer_data")));
    baue();
    lade({"Privat"});
    CTableWidget* t = editor->gib_tabelle();
    // The editor function receives the stored remark "Farbe" and wraps it, which shows that the
    // old text is handed in and the changed one taken over.
    dienste.html_editor = [](CQString& html) {
        html = CQString("<p>" + html + " neu</p>");
        return true;
    };
    t->setCurrentCell(zeile_von("Farbe_Pflichteintrag"), 9);
    // In the remark column the mouse release opens the HTML editor and not the delete menu.
    editor->SlotmouseReleaseEvent();
    ASSERT_EQ(dienste.html_titel.size(), 1);
    EXPECT_EQ(dienste.html_titel.first(),
              QStringLiteral("Bearbeite st_info von /Privat/Farbe_Pflichteintrag"));
    // The slashes of the key become "+" in the file name. The file ends with a line feed that cell
    // and database do not have.
    EXPECT_EQ(lese_datei(fverz.pfad("support/steuer_data/+Privat+Farbe_Pflichteintrag.html")),
              "<p>Farbe neu</p>\n");
    EXPECT_EQ(t->item(zeile_von("Farbe_Pflichteintrag"), 9)->text(),
              QStringLiteral("<p>Farbe neu</p>"));
    // The remark is stored in the table too (the help page reads it there).
    EXPECT_EQ(s_text(speicher->lies(QStringLiteral("/Privat/Farbe_Pflichteintrag"), ST_INFO)),
              QStringLiteral("<p>Farbe neu</p>"));
    EXPECT_EQ(speicher->protokoll.last(),
              QStringLiteral("1: UPDATE %1 SET st_info='<p>Farbe neu</p>' WHERE st_id=1")
                  .arg(QString(speicher->gib_tabellenname())));
    EXPECT_TRUE(shell.kritisch.isEmpty()) << shell.kritisch.join("|").toStdString();

    // Cancelled: nothing is written.
    dienste.html_editor = nullptr;
    t->setCurrentCell(zeile_von("Kennwort"), 9);
    editor->SlotmouseReleaseEvent();
    EXPECT_FALSE(QFile::exists(fverz.qpfad("support/steuer_data/+Privat+Kennwort.html")));
    EXPECT_TRUE(speicher->lies(QStringLiteral("/Privat/Kennwort"), ST_INFO).isNull());
}

TEST_P(CSteuerDatenEditTest, BemerkungFehlerWerdenGemeldet)
{
    baue();
    lade({"Privat"});
    CTableWidget* t = editor->gib_tabelle();
    dienste.html_editor = [](CQString& html) {
        html = CQString("<p>neu</p>");
        return true;
    };
    // No folder steuer_data: the table has the remark, the failed file is
    // reported.
    t->setCurrentCell(zeile_von("JaKlein"), 9);
    // The folder is missing on purpose; the editor reports this instead of creating it.
    editor->SlotmouseReleaseEvent();
    EXPECT_EQ(s_text(speicher->lies(QStringLiteral("/Privat/JaKlein"), ST_INFO)),
              QStringLiteral("<p>neu</p>"));
    ASSERT_EQ(shell.kritisch.size(), 1);
    EXPECT_TRUE(shell.kritisch.first().contains(
        fverz.qpfad("support/steuer_data/+Privat+JaKlein.html")))
        << shell.kritisch.first().toStdString();

    // A row that is gone: reported, and neither cell nor file changes.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("support/steuer_data")));
    QSqlQuery q(speicher->gib_verbindung()->gib_qsqldatabase());
    // Id 7 is JaGross. With the folder now in place, only the database can refuse the change.
    ASSERT_TRUE(q.exec(
        QStringLiteral("DELETE FROM %1 WHERE st_id=7").arg(QString(speicher->gib_tabellenname()))));
    t->setCurrentCell(zeile_von("JaGross"), 9);
    editor->SlotmouseReleaseEvent();
    // The list was not cleared, so this is the second message. The failed update must stop the
    // work before the file is written.
    ASSERT_EQ(shell.kritisch.size(), 2);
    EXPECT_TRUE(shell.kritisch.last().startsWith(
        QStringLiteral("Fehler beim Update des Datenfeldes st_info")));
    EXPECT_TRUE(t->item(zeile_von("JaGross"), 9)->text().isEmpty());
    EXPECT_FALSE(QFile::exists(fverz.qpfad("support/steuer_data/+Privat+JaGross.html")));
}

TEST(CSteuerDatenEditDatei, NamenBleibenImOrdner)
{
    TempArbeitsverzeichnis verz;
    const QString ordner = verz.qpfad("support/steuer_data");
    // Each name must be a single file directly in the folder. "/" becomes "+", while "\", ":", "*"
    // and "?" become "_": "/C:/x*y?" gives "+C_+x_y_.html". Dots stay, since without separators
    // they no longer lead to a parent folder.
    const struct {
        const char* schluessel;
        const char* name;
    } faelle[] = {
        {"/Privat/Farbe_Pflichteintrag", "+Privat+Farbe_Pflichteintrag.html"},
        {"/../../etc/passwd", "+..+..+etc+passwd.html"},
        {"/a\\..\\..\\b", "+a_.._.._b.html"},
        {"/C:/x*y?", "+C_+x_y_.html"},
        {"..", "...html"},
    };
    for (const auto& fall : faelle) {
        const QString pfad =
            CSteuerDatenEdit::gib_bemerkungsdatei(ordner, QString::fromUtf8(fall.schluessel));
        EXPECT_EQ(pfad, ordner + "/" + QString::fromUtf8(fall.name)) << fall.schluessel;
    }
    // An empty key gives no path at all, rather than a file named only ".html".
    EXPECT_TRUE(CSteuerDatenEdit::gib_bemerkungsdatei(ordner, QString()).isEmpty());
}

TEST(CSteuerDatenEditOhneSpeicher, LeerUndMitMeldung)
{
    TempArbeitsverzeichnis verz;
    CTestShell shell;
    CTestRechte rechte(true);
    // Neither a store nor GUI services are registered here, so constructing and searching must
    // cope with both being absent.
    CSteuerDatenEdit editor;
    EXPECT_EQ(editor.gib_baum()->topLevelItemCount(), 0);
    EXPECT_EQ(editor.gib_tabelle()->rowCount(), 0);
    EXPECT_FALSE(editor.suche_schluessel(CQString("x"), false));
    // Reported before an input dialog opens; no handler is queued for one.
    editor.SlotNeu();
    ASSERT_EQ(shell.kritisch.size(), 1);
    EXPECT_EQ(shell.kritisch.first(),
              QStringLiteral("Die Steuerdaten-Datenbank ist nicht geöffnet!"));
    editor.SlotHelpgen();
    EXPECT_TRUE(shell.warnungen.isEmpty());
}

// Test names end in SQLite or MariaDB. The instantiation also covers the test defined below it,
// because GoogleTest combines tests and parameters only when it starts.
INSTANTIATE_TEST_SUITE_P(Datenbanken, CSteuerDatenEditTest, ::testing::Values(eSQLite, eMySQL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == eSQLite ? "SQLite" : "MariaDB");
                         });

TEST_P(CSteuerDatenEditTest, TextePassen)
{
    baue();
    lade({"Privat", "Geometrie"});
    orvesta::test::pruefe_texte_passen(editor.get());
    lade({"Privat"});
    orvesta::test::pruefe_texte_passen(editor.get());
    // The dialogs of search, new key and value.
    int geprueft = 0;
    // Rejecting the dialogs means that checking them changes no data.
    const auto pruefe_dialog = [&geprueft](QDialog* d) {
        orvesta::test::pruefe_texte_passen(d);
        ++geprueft;
        d->reject();
    };
    bediene_dialog(pruefe_dialog);
    editor->SlotSuchen();
    bediene_dialog(pruefe_dialog);
    editor->SlotNeu();
    // SlotSetzeWert() needs a selected key before it has a value to ask for.
    ASSERT_TRUE(editor->suche_schluessel(CQString("/Privat/Geometrie/MainwindowX"), true));
    bediene_dialog(pruefe_dialog);
    editor->SlotSetzeWert();
    // Proves that all three dialogs really opened; otherwise a missing one would go unnoticed.
    EXPECT_EQ(geprueft, 3);
}
