/*
 * Checks the control data view from the outside: which variables it lists, how it draws and edits
 * their cells, and how search and information text behave. The variables sit in a program-wide
 * list that survives from test to test, while the store rows, services, rights and shell are built
 * afresh for each fixture test. A typical test fills the tree, opens a section through its tree
 * node, then edits table items and reads the variable back. Filling has to come before opening a
 * section or searching. Dialogs are answered by a handler that is installed before the slot that
 * opens them.
 */
#include "steuerdaten_testhilfen.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/gui/ceingabestring.h"
#include "foundation/steuer/gui/csteuerdatenwidget.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/widgets/clineedit.h"
#include "tests/support/testhilfen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Control variables live as long as the program (the list keeps them).
template <class T>
CVariableSteuer<T>& variable(const std::string& schluessel, const T& vorgabe,
                             const std::string& hilfe = "Hilfe")
{
    // The cast gives null for an unknown key and also for a key registered with another type; both
    // cases go on to create a new variable. For a key found here, vorgabe and hilfe are ignored,
    // so passing "" or 0 for an existing variable neither resets its value nor changes its
    // default.
    if (auto* da =
            dynamic_cast<CVariableSteuer<T>*>(CVariableBasis::gib_steuervariable(schluessel)))
        return *da;
    return *new CVariableSteuer<T>(schluessel, vorgabe, hilfe, "");
}

CQStringSteuer& kennwort_variable()
{
    // Created on the first call and never deleted; later calls return the same object, including
    // the value an earlier test left in it.
    static CQStringSteuer* v =
        new CQStringSteuer(CQString("/TestSicht/Werte/Kennwort"), "", CQString("Kennwort"), true);
    return *v;
}

// May run before every test, since existing variables are reused. For the same reason it does not
// restore values, so tests that depend on a value set it themselves.
void lege_variablen_an()
{
    variable<std::string>("/Privat/Dirs/Docdir", "");
    variable<unsigned int>("/Privat/Disqual/Kommastellen_Hu", 2u);
    variable<std::string>("/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste", "");
    variable<std::string>("/Privat/RarEzizU/Pfad", "");
    variable<std::string>("/Privat/Versionsverwaltung/Ablage", "");
    variable<int>("/Privat/Geometrie/MainwindowX", 10);
    variable<EBool>("/Orvesta/Zevav/Verwendung_Standort_Region", E_NEIN);
    variable<EBool>("/DVGW/Proc_vugas", E_NEIN);
    variable<std::string>("/BV-DB/DB-Name", "");
    variable<std::string>("/TestSicht/Kunde/K94", "");
    variable<std::string>("/TestSicht/Kunde/K93", "");
    variable<std::string>("/TestSicht/Kunde/K5", "");
    variable<std::string>("/TestSicht/Store/Unsichtbar", "");
    variable<std::string>("/TestSicht/Store/NurGas", "");
    // WertzellenNachTyp expects this value to appear as an empty cell, and AendernSetztDieVariable
    // expects the same digits to be refused as input for an int.
    variable<unsigned int>("/TestSicht/Werte/Leer", 99999999u);
    // Lies outside the limits that the view accepts for an integer, so the cell is marked as soon
    // as the section is shown, without any edit.
    variable<int>("/TestSicht/Werte/Negativ", -100000);
    variable<EBool>("/TestSicht/Werte/Geschuetzt", E_JA);
    variable<EBool>("/TestSicht/Werte/Schalter", E_NEIN);
    variable<std::string>("/TestSicht/Werte/Text", "abc", "Hilfe zum Text");
    variable<int>("/TestSicht/Werte/Zahl", 5);
    kennwort_variable();
}

// The view is not handed any of these helper objects, yet tests steer it by changing fields such
// as dienste.modus. They are fixture members, so they are built before the test body creates a
// view and destroyed only after that view is gone.
class CSteuerDatenWidgetTest : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        lege_variablen_an();
        ASSERT_TRUE(speicher.ok()) << speicher.grund();
        // Row ids simply count up from 1 in the order of the calls below. The key is filled in by
        // the lambda, which is why each row starts with an empty field.
        int id = 1;
        auto zeile = [&](const char* schluessel, SSteuerZeile z) {
            z.schluessel = QString::fromUtf8(schluessel);
            // The assertion leaves only the lambda: a failed insert marks the test as failed, but
            // the remaining rows are still tried.
            ASSERT_TRUE(speicher.fuege_ein(id++, z));
        };
        // The sixth field ties a row to a customer number, here 94, 93 and 5. Leer, Negativ, Zahl
        // and Schalter get no row at all, so they exercise the path where the store knows nothing
        // about a variable.
        zeile("/TestSicht/Kunde/K94", {{}, 99, {}, {}, {}, 94, {}, {}, {}});
        zeile("/TestSicht/Kunde/K93", {{}, 99, {}, {}, {}, 93, {}, {}, {}});
        zeile("/TestSicht/Kunde/K5", {{}, 99, {}, {}, {}, 5, {}, {}, {}});
        // The "1" in the third field keeps the key out of the list, although its mode 99 is the
        // one that also lets /TestSicht/Werte/Text appear.
        zeile("/TestSicht/Store/Unsichtbar", {{}, 99, "1", {}, {}, {}, {}, {}, {}});
        // Bound to mode 1 instead of 99, so the key is listed in mode 1 but not in mode 0. The
        // information text shows 99 as "Alle".
        zeile("/TestSicht/Store/NurGas", {{}, 1, {}, {}, {}, {}, {}, {}, {}});
        zeile("/TestSicht/Werte/Geschuetzt", {{}, 99, "0", "1", {}, {}, 10, "Ja", {}});
        zeile("/TestSicht/Werte/Text", {{}, 99, {}, {}, "1", {}, 20, "<abc>", "<P>Absatz</P>"});
        zeile("/TestSicht/Werte/Kennwort", {{}, 99, {}, {}, {}, {}, 22, "geheim", {}});
    }

    bool gelistet(CSteuerDatenWidget& sicht, const char* schluessel)
    {
        return sicht.gib_variablen().count(schluessel) == 1;
    }

    // Walks down one level per path part; a null k stands for the top level. For {"TestSicht",
    // "Werte"} the first pass scans the top-level items and the second the children of TestSicht.
    // Returns null as soon as a part is missing, and also for an empty path. Among siblings with
    // equal text the last one wins.
    QTreeWidgetItem* knoten(CSteuerDatenWidget& sicht, const QStringList& pfad)
    {
        QTreeWidgetItem* k = nullptr;
        for (const QString& teil : pfad) {
            QTreeWidgetItem* gefunden = nullptr;
            const int n = k ? k->childCount() : sicht.treeWidget->topLevelItemCount();
            for (int i = 0; i < n; ++i) {
                QTreeWidgetItem* c = k ? k->child(i) : sicht.treeWidget->topLevelItem(i);
                if (c->text(0) == teil) gefunden = c;
            }
            if (!gefunden) return nullptr;
            k = gefunden;
        }
        return k;
    }

    // Searches by the name in column 0, because row numbers depend on sorting and on which
    // variables are visible. Cells without an item are skipped. The result is -1 if no row has the
    // name, and QTableWidget::item returns null for that row.
    int zeile_von(CSteuerDatenWidget& sicht, const QString& element)
    {
        CTableWidget* t = sicht.gib_tabelle();
        for (int z = 0; z < t->rowCount(); ++z) {
            if (t->item(z, 0) && t->item(z, 0)->text() == element) return z;
        }
        return -1;
    }

    // Calls the double-click slot directly instead of simulating the mouse. The tree must already
    // be filled, otherwise the node is not found; the assertion then leaves this helper but not
    // the calling test.
    void zeige(CSteuerDatenWidget& sicht, const QStringList& pfad)
    {
        QTreeWidgetItem* k = knoten(sicht, pfad);
        ASSERT_NE(k, nullptr) << pfad.join("/").toStdString();
        sicht.Slot_TitemDoubleClicked(k, 0);
    }

    CTestSpeicher speicher{eSQLite};
    CTestGuiDienste dienste;
    CTestRechte rechte{false};
    CTestShell shell;
};

}  // namespace

// Each entry pairs a mode with a key and the expected listing. The keys recur in several modes so
// that both sides of a rule are covered: /DVGW/Proc_vugas is listed in modes 1 and 2 but not in 0
// and 3, and Verwendung_Standort_Region in 0 and 5 but not in 6 and 7.
TEST_F(CSteuerDatenWidgetTest, RegelnJeModus)
{
    const struct {
        unsigned int modus;
        const char* schluessel;
        bool gelistet;
    } faelle[] = {
        {6, "/Privat/Dirs/Docdir", true},
        {6, "/Privat/Disqual/Kommastellen_Hu", false},
        {7, "/Privat/Dirs/Docdir", false},
        {7, "/Privat/Disqual/Kommastellen_Hu", false},
        {7, "/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste", false},
        {7, "/Privat/Geometrie/MainwindowX", true},
        {0, "/Privat/RarEzizU/Pfad", false},
        {0, "/Privat/Versionsverwaltung/Ablage", false},
        {0, "/Privat/Geometrie/MainwindowX", true},
        {0, "/Privat/Disqual/Kommastellen_Hu", true},
        {0, "/Orvesta/Zevav/Verwendung_Standort_Region", true},
        {5, "/Orvesta/Zevav/Verwendung_Standort_Region", true},
        {6, "/Orvesta/Zevav/Verwendung_Standort_Region", false},
        {7, "/Orvesta/Zevav/Verwendung_Standort_Region", false},
        {0, "/DVGW/Proc_vugas", false},
        {1, "/DVGW/Proc_vugas", true},
        {2, "/DVGW/Proc_vugas", true},
        {3, "/DVGW/Proc_vugas", false},
        {0, "/TestSicht/Store/Unsichtbar", false},
        {0, "/TestSicht/Store/NurGas", false},
        {1, "/TestSicht/Store/NurGas", true},
        {0, "/TestSicht/Werte/Text", true},
    };
    // One view serves all entries on purpose. Each change of mode must rebuild the list, and
    // neighbouring entries with the same mode check the list after a repeated fill.
    CSteuerDatenWidget sicht(nullptr, CQString("steuerdaten"), 1);
    for (const auto& fall : faelle) {
        dienste.modus = fall.modus;
        sicht.fuelle_baum();
        EXPECT_EQ(gelistet(sicht, fall.schluessel), fall.gelistet)
            << "Modus " << fall.modus << " " << fall.schluessel;
    }
}

// ist_sichtbar is static and takes the mode and the store as arguments, so the visibility rules
// can be checked without building a view.
TEST_F(CSteuerDatenWidgetTest, BenutzerverwaltungUndKunden)
{
    CSteuerDatenSpeicher* st = &speicher;
    auto sichtbar = [st](const char* schluessel, unsigned int modus = 0) {
        return CSteuerDatenWidget::ist_sichtbar(*CVariableBasis::gib_steuervariable(schluessel),
                                                modus, st);
    };
    // "/BV-DB": only for an administrator while the user administration is on.
    EXPECT_FALSE(sichtbar("/BV-DB/DB-Name"));
    // Being administrator alone is not enough, and the last check below shows that the user
    // administration alone is not enough either.
    rechte.admin = true;
    EXPECT_FALSE(sichtbar("/BV-DB/DB-Name"));
    dienste.benutzerverwaltung = true;
    EXPECT_TRUE(sichtbar("/BV-DB/DB-Name"));
    rechte.admin = false;
    EXPECT_FALSE(sichtbar("/BV-DB/DB-Name"));

    // K94 follows the Austria flag whatever the version. K93 is visible outside Austria, and
    // within it for version 25 but not for version 9. K5 needs version 5 itself: version 9 hides
    // it although the other settings are equal.
    const struct {
        bool oesterreich;
        int version;
        bool k94, k93, k5;
    } faelle[] = {
        {false, 9, false, true, false},
        {false, 5, false, true, true},
        {true, 9, true, false, false},
        {true, 25, true, true, false},
    };
    for (const auto& fall : faelle) {
        dienste.oesterreich = fall.oesterreich;
        dienste.kundenversion = fall.version;
        EXPECT_EQ(sichtbar("/TestSicht/Kunde/K94"), fall.k94) << fall.version;
        EXPECT_EQ(sichtbar("/TestSicht/Kunde/K93"), fall.k93) << fall.version;
        EXPECT_EQ(sichtbar("/TestSicht/Kunde/K5"), fall.k5) << fall.version;
    }
}

// Filling again in the same mode must keep the open section and its rows, whereas a change of mode
// discards both and builds the list anew.
TEST_F(CSteuerDatenWidgetTest, ZweitesZeigenBehaeltSektionModuswechselBautNeu)
{
    CSteuerDatenWidget sicht(nullptr, CQString(), 1);
    // The view was given an empty name and falls back to this one.
    EXPECT_EQ(sicht.objectName(), QStringLiteral("steuerdaten"));
    sicht.fuelle_baum();
    zeige(sicht, {"TestSicht", "Werte"});
    EXPECT_EQ(sicht.gib_pfad(), CQString("/TestSicht/Werte/"));
    EXPECT_EQ(sicht.gib_statuszeile()->currentMessage(), QStringLiteral("/TestSicht/Werte/"));
    const int zeilen = sicht.gib_tabelle()->rowCount();
    EXPECT_GE(zeilen, 6);

    sicht.fuelle_baum();
    EXPECT_EQ(sicht.gib_pfad(), CQString("/TestSicht/Werte/"));
    EXPECT_EQ(sicht.gib_tabelle()->rowCount(), zeilen);

    // The switch to mode 1 is visible in two ways: the path is emptied, and NurGas, whose row is
    // bound to mode 1, is now listed.
    dienste.modus = 1;
    sicht.fuelle_baum();
    EXPECT_TRUE(sicht.gib_pfad().isEmpty());
    EXPECT_NE(sicht.gib_tabelle()->rowCount(), zeilen);
    EXPECT_TRUE(sicht.gib_variablen().count("/TestSicht/Store/NurGas"));
}

TEST_F(CSteuerDatenWidgetTest, WertzellenNachTyp)
{
    // The variable already exists from SetUp, so the 0 is ignored; only setze_wert determines what
    // the cell shows.
    variable<int>("/TestSicht/Werte/Negativ", 0).setze_wert(-100000);
    CSteuerDatenWidget sicht(nullptr, CQString(), 1);
    sicht.fuelle_baum();
    zeige(sicht, {"TestSicht", "Werte"});
    CTableWidget* t = sicht.gib_tabelle();
    const QColor pflicht = gib_pflichtfarbe();

    // An unset number gives an empty text on a white background; it does not count as an input
    // error and so does not get the colour used for Negativ below.
    const int leer = zeile_von(sicht, "Leer");
    ASSERT_GE(leer, 0);
    EXPECT_EQ(t->item(leer, 1)->text(), QString());
    EXPECT_EQ(t->item(leer, 1)->background().color(), QColor(Qt::white));

    const int negativ = zeile_von(sicht, "Negativ");
    ASSERT_GE(negativ, 0);
    EXPECT_EQ(t->item(negativ, 1)->background().color(), pflicht);
    EXPECT_TRUE(
        t->item(negativ, 1)
            ->toolTip()
            .contains(QStringLiteral("Unzulässige Eingabe für Ganzzahl (Grenzverletzung)")));

    // The flags are compared as a whole: without Qt::ItemIsEnabled the user cannot toggle the box,
    // yet its check state still shows the value E_JA.
    const int geschuetzt = zeile_von(sicht, "Geschuetzt");
    ASSERT_GE(geschuetzt, 0);
    EXPECT_EQ(t->item(geschuetzt, 1)->flags(), Qt::ItemFlags(Qt::ItemIsUserCheckable));
    EXPECT_EQ(t->item(geschuetzt, 1)->checkState(), Qt::Checked);

    const int text = zeile_von(sicht, "Text");
    ASSERT_GE(text, 0);
    // The tooltip comes from the description in the store row and not from the variable's own help
    // "Hilfe zum Text".
    EXPECT_EQ(t->item(text, 0)->toolTip(), QStringLiteral("<P>Absatz</P>"));
    EXPECT_TRUE(t->item(text, 1)->flags() & Qt::ItemIsEditable);
}

// Changing an item makes the table emit its change signal at once, so the variable can be read on
// the very next line. No editor is opened, which means that the checks must also work for values
// set directly on the item.
TEST_F(CSteuerDatenWidgetTest, AendernSetztDieVariable)
{
    CVariableSteuer<EBool>& schalter = variable<EBool>("/TestSicht/Werte/Schalter", E_NEIN);
    CVariableSteuer<std::string>& text = variable<std::string>("/TestSicht/Werte/Text", "");
    CVariableSteuer<int>& zahl = variable<int>("/TestSicht/Werte/Zahl", 0);
    // These variables outlive the tests, and other tests store texts such as "xyz" here; without
    // this reset the starting values would depend on the test order.
    schalter.setze_wert(E_NEIN);
    text.setze_wert("abc");
    zahl.setze_wert(5);
    CSteuerDatenWidget sicht(nullptr, CQString(), 1);
    sicht.fuelle_baum();
    zeige(sicht, {"TestSicht", "Werte"});
    CTableWidget* t = sicht.gib_tabelle();

    t->item(zeile_von(sicht, "Schalter"), 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(schalter.gib_wert(), E_JA);
    t->item(zeile_von(sicht, "Schalter"), 1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(schalter.gib_wert(), E_NEIN);

    t->item(zeile_von(sicht, "Text"), 1)->setText(QStringLiteral("neu"));
    EXPECT_EQ(text.gib_wert(), "neu");

    // A refused value is not stored and is reported.
    t->item(zeile_von(sicht, "Zahl"), 1)->setText(QStringLiteral("99999999"));
    EXPECT_EQ(zahl.gib_wert(), 5);
    // Exactly one message is allowed for the whole test so far. Colouring the refused cell changes
    // the item again, and that second change signal must not lead to another report.
    ASSERT_EQ(shell.kritisch.size(), 1);
    EXPECT_TRUE(shell.kritisch.first().contains(QStringLiteral("Grenzverletzung")));
    EXPECT_EQ(t->item(zeile_von(sicht, "Zahl"), 1)->background().color(), gib_pflichtfarbe());

    // An empty text is always stored: the variable is not set.
    t->item(zeile_von(sicht, "Zahl"), 1)->setText(QString());
    EXPECT_TRUE(zahl.ist_leer(true));
    t->item(zeile_von(sicht, "Zahl"), 1)->setText(QStringLiteral("12"));
    EXPECT_EQ(zahl.gib_wert(), 12);
}

// The cell shows one asterisk per character of the plain password, so "alt1" gives four and
// "neu123" gives six, while the variable holds the encrypted form.
TEST_F(CSteuerDatenWidgetTest, KennwortWirdVerschluesseltUndMaskiert)
{
    CQStringSteuer& kennwort = kennwort_variable();
    kennwort.setze_qwert(verschluessele_passwort(CQString("alt1")));
    CSteuerDatenWidget sicht(nullptr, CQString(), 1);
    sicht.fuelle_baum();
    zeige(sicht, {"TestSicht", "Werte"});
    CTableWidget* t = sicht.gib_tabelle();
    const int zeile = zeile_von(sicht, "Kennwort");
    ASSERT_GE(zeile, 0);
    EXPECT_EQ(t->item(zeile, 1)->text(), QStringLiteral("****"));

    t->item(zeile, 1)->setText(QStringLiteral("neu123"));
    EXPECT_EQ(t->item(zeile, 1)->text(), QStringLiteral("******"));
    EXPECT_NE(kennwort.gib_qwert(), CQString("neu123"));
    // Replacing the typed text with asterisks is itself a change of the cell. Reading back
    // "neu123" proves that the mask was not stored as a new password.
    EXPECT_EQ(lies_geheimnis(kennwort.gib_qwert()), CQString("neu123"));

    // The information window shows neither value nor default in clear.
    t->setCurrentCell(zeile, 1);
    const QString info =
        sicht.gib_infotext(CQString("/TestSicht/Werte/Kennwort"), t->item(zeile, 1)->text());
    // "geheim" is the default from the store row for this key, so it must not appear even though
    // it is not the current value.
    EXPECT_FALSE(info.contains(QStringLiteral("geheim")));
    EXPECT_TRUE(info.contains(QStringLiteral("<td>******</td>")));
}

// Qt ties a row delegate to the row number, while sorting moves the items. After sorting, the
// delegates must therefore be assigned again, or a text row could end up with the delegate of a
// number.
TEST_F(CSteuerDatenWidgetTest, SortierenBehaeltDieZeilendelegates)
{
    CSteuerDatenWidget sicht(nullptr, CQString(), 1);
    sicht.fuelle_baum();
    zeige(sicht, {"TestSicht", "Werte"});
    CTableWidget* t = sicht.gib_tabelle();
    t->sortItems(0, Qt::DescendingOrder);
    // Checks by name which delegate each row has now: numbers need the spin delegate, texts and
    // the password the string delegate. Rows of other types are passed over.
    for (int z = 0; z < t->rowCount(); ++z) {
        const QString name = t->item(z, 0)->text();
        QAbstractItemDelegate* d = t->itemDelegateForRow(z);
        if (name == QLatin1String("Zahl") || name == QLatin1String("Negativ")) {
            EXPECT_NE(qobject_cast<STED_SpinDelegate*>(d), nullptr) << name.toStdString();
        } else if (name == QLatin1String("Text") || name == QLatin1String("Kennwort")) {
            EXPECT_NE(qobject_cast<STED_StringDelegate*>(d), nullptr) << name.toStdString();
        }
    }
    // A value entered after sorting is checked by its own delegate.
    CVariableSteuer<std::string>& text = variable<std::string>("/TestSicht/Werte/Text", "");
    t->item(zeile_von(sicht, "Text"), 1)->setText(QStringLiteral("xyz"));
    EXPECT_EQ(text.gib_wert(), "xyz");
    EXPECT_TRUE(shell.kritisch.isEmpty());
}

namespace {
// Search dialog: text and the five option boxes, then OK.
std::function<void(QDialog*)> suche(const QString& text, bool schluessel, bool werte,
                                    bool gross_klein, bool ganz)
{
    // Captures by value because the handler runs only when the dialog opens, at which point the
    // text argument passed to suche may already be gone.
    return [=](QDialog* d) {
        auto* dialog = qobject_cast<CEingabeString*>(d);
        ASSERT_NE(dialog, nullptr);
        dialog->lineEdit->setText(text);
        // The boxes are recognised by their labels, so their order does not matter. The
        // description box is always switched off, which leaves key and value as the only places
        // for a hit.
        for (QCheckBox* box : dialog->groupBox->findChildren<QCheckBox*>()) {
            const QString t = box->text();
            if (t == QStringLiteral("Suche im Schlüssel"))
                box->setChecked(schluessel);
            else if (t == QStringLiteral("Suche in Werten"))
                box->setChecked(werte);
            else if (t.startsWith(QStringLiteral("Groß")))
                box->setChecked(gross_klein);
            else if (t.startsWith(QStringLiteral("Ganze")))
                box->setChecked(ganz);
            else if (t == QStringLiteral("Suche in Beschreibung"))
                box->setChecked(false);
        }
        dialog->accept();
    };
}

// Rebuilds the full key of the selected row. The path already ends in a slash, so
// "/Privat/Geometrie/" and "MainwindowX" join directly. Returns an empty string if no cell of
// column 0 is selected.
QString gewaehlt(CSteuerDatenWidget& sicht)
{
    QList<QTableWidgetItem*> items = sicht.gib_tabelle()->selectedItems();
    for (QTableWidgetItem* item : items) {
        if (item->column() == 0) return sicht.gib_pfad() + item->text();
    }
    return QString();
}
}  // namespace

// Here the hit lies in a section name within the key. "Geo" is found only while whole words are
// not required, and "geometrie" only while case is ignored. Every case gets a new view, so no
// search position carries over.
TEST_F(CSteuerDatenWidgetTest, SucheImSchluessel)
{
    const struct {
        const char* text;
        bool gross_klein;
        bool ganz;
        bool gefunden;
    } faelle[] = {
        {"Geometrie", true, true, true},   {"Geo", true, true, false},
        {"Geo", true, false, true},        {"geometrie", true, false, false},
        {"geometrie", false, false, true},
    };
    for (const auto& fall : faelle) {
        CSteuerDatenWidget sicht(nullptr, CQString(), 1);
        sicht.fuelle_baum();
        // The handler has to be in place first, because SlotSuchen returns only after the dialog
        // has been answered.
        bediene_dialog(
            suche(QString::fromUtf8(fall.text), true, false, fall.gross_klein, fall.ganz));
        bool gefunden = false;
        // The first hit may be another key, so the loop below steps through the hits. A disabled
        // button marks the end of the search, and the limit of 500 stops the loop should that
        // never happen.
        sicht.SlotSuchen();
        // Step on until the geometry key or the end.
        for (int i = 0; i < 500 && sicht.buttonWeiter->isEnabled(); ++i) {
            if (gewaehlt(sicht) == QStringLiteral("/Privat/Geometrie/MainwindowX")) {
                gefunden = true;
                break;
            }
            // If the next step finds nothing, the old selection would otherwise remain and be read
            // as a new hit.
            sicht.gib_tabelle()->clearSelection();
            sicht.SlotWeiter();
        }
        EXPECT_EQ(gefunden, fall.gefunden) << fall.text;
        if (fall.gefunden) {
            EXPECT_EQ(sicht.gib_pfad(), CQString("/Privat/Geometrie/"));
            EXPECT_EQ(sicht.treeWidget->currentItem()->text(0), QStringLiteral("Geometrie"));
        }
    }
}

TEST_F(CSteuerDatenWidgetTest, WeitersuchenAmEndeUndNeueSuche)
{
    CSteuerDatenWidget sicht(nullptr, CQString(), 1);
    sicht.fuelle_baum();
    bediene_dialog(suche(QStringLiteral("MainwindowX"), true, false, true, false));
    sicht.SlotSuchen();
    EXPECT_EQ(gewaehlt(sicht), QStringLiteral("/Privat/Geometrie/MainwindowX"));
    EXPECT_TRUE(sicht.buttonWeiter->isEnabled());
    EXPECT_EQ(sicht.labelSuch->text(), QStringLiteral("MainwindowX"));
    // MainwindowX occurs in only one listed key, so the second step runs to the end and disables
    // the button.
    sicht.SlotWeiter();
    EXPECT_FALSE(sicht.buttonWeiter->isEnabled());

    // A new search starts again at the first key.
    sicht.gib_tabelle()->clearSelection();
    // The selection was cleared just before, so the key read below can only come from this search.
    // Had it continued from the old position, nothing would be found.
    bediene_dialog(suche(QStringLiteral("MainwindowX"), true, false, true, false));
    sicht.SlotSuchen();
    EXPECT_EQ(gewaehlt(sicht), QStringLiteral("/Privat/Geometrie/MainwindowX"));
}

TEST_F(CSteuerDatenWidgetTest, KennwortwerteWerdenNichtDurchsucht)
{
    CQStringSteuer& kennwort = kennwort_variable();
    // Without encryption in the stored text the value would be found.
    kennwort.setze_qwert(CQString("xqzgeheimxqz"));
    CSteuerDatenWidget sicht(nullptr, CQString(), 1);
    sicht.fuelle_baum();
    // Only the value option is on, so neither the key nor the description can produce a hit.
    bediene_dialog(suche(QStringLiteral("xqzgeheimxqz"), false, true, true, false));
    sicht.SlotSuchen();
    EXPECT_FALSE(sicht.buttonWeiter->isEnabled());
    EXPECT_TRUE(gewaehlt(sicht).isEmpty());

    // Counter-check with an ordinary text variable: the same options do find a value here, so the
    // empty result above is due to the password and not to a search that finds nothing at all.
    variable<std::string>("/TestSicht/Werte/Text", "").setze_wert("xqzoffenxqz");
    bediene_dialog(suche(QStringLiteral("xqzoffenxqz"), false, true, true, false));
    sicht.SlotSuchen();
    EXPECT_EQ(gewaehlt(sicht), QStringLiteral("/TestSicht/Werte/Text"));
}

// gib_infotext works from the key and the value passed in, without an open section. Value and
// default are escaped, so "a<b" becomes "a&lt;b", whereas the description from the store is
// inserted as markup. The FEST line appears only while the user administration is on.
TEST_F(CSteuerDatenWidgetTest, Informationstext)
{
    CSteuerDatenWidget sicht(nullptr, CQString(), 1);
    sicht.fuelle_baum();
    const QString text =
        sicht.gib_infotext(CQString("/TestSicht/Werte/Text"), QStringLiteral("a<b"));
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "<table><tr><td><b>Steuervariable:</b></td><td>/TestSicht/Werte/Text</td></tr>\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("<td><b>Wert:</b></td><td>a&lt;b</td>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<td><b>Default:</b></td><td>&lt;abc&gt;</td>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<td><b>Modus:</b></td><td>Alle</td>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<td><b>Kunde:</b></td><td>xku_leer</td>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<td><b>Typ:</b></td><td>string</td>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<td><b>STneu:</b></td><td>true</td>")));
    EXPECT_FALSE(text.contains(QStringLiteral("FEST:")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("<p><b>Beschreibung:</p>\n<p><P>Absatz</P></p>")));

    dienste.benutzerverwaltung = true;
    // Leer has no store row: its type is reported as undefined, and the description falls back to
    // the variable's own help "Hilfe", without the surrounding paragraph.
    const QString ohne = sicht.gib_infotext(CQString("/TestSicht/Werte/Leer"), QString());
    EXPECT_TRUE(ohne.contains(QStringLiteral("<td><b>FEST:</b></td><td>false</td>")));
    EXPECT_TRUE(ohne.contains(QStringLiteral("<td><b>Typ:</b></td><td>undefiniert</td>")));
    EXPECT_TRUE(ohne.endsWith(QStringLiteral("<p><b>Beschreibung:</p>\nHilfe")));

    // Without a row the default comes from the variable itself, and E_NEIN is written as "Nein".
    const QString ja_nein = sicht.gib_infotext(CQString("/TestSicht/Werte/Schalter"), "Nein");
    EXPECT_TRUE(ja_nein.contains(QStringLiteral("<td><b>Default:</b></td><td>Nein</td>")));
}

TEST_F(CSteuerDatenWidgetTest, HilfeUndKnoepfe)
{
    CSteuerDatenWidget sicht(nullptr, CQString(), 1);
    EXPECT_EQ(sicht.windowTitle(), QStringLiteral("Steuerdaten"));
    EXPECT_TRUE(sicht.buttonOk->isDefault());
    sicht.buttonHelp->click();
    EXPECT_EQ(dienste.hilfeseiten, QStringList{QStringLiteral("steuerdaten")});
    // The table must hang in the splitter, and no second table named tableWidget may remain in the
    // view.
    EXPECT_EQ(sicht.gib_tabelle()->parentWidget(), static_cast<QWidget*>(sicht.splitter));
    EXPECT_EQ(sicht.findChild<QTableWidget*>(QStringLiteral("tableWidget")), nullptr);
}

// Runs without the fixture, so no store exists and the rules that rest on store rows drop out:
// Unsichtbar is listed because nothing marks it as hidden. The rule for /BV-DB does not need the
// store and still applies. Shell and services are created before the view.
TEST(CSteuerDatenWidgetOhneSpeicher, StandardwerteGelten)
{
    TempArbeitsverzeichnis verz;
    lege_variablen_an();
    CTestShell shell;
    CTestGuiDienste dienste;
    CSteuerDatenWidget sicht(nullptr, CQString(), 1);
    sicht.fuelle_baum();
    EXPECT_TRUE(sicht.gib_variablen().count("/TestSicht/Store/Unsichtbar"));
    EXPECT_FALSE(sicht.gib_variablen().count("/BV-DB/DB-Name"));
    const QString text = sicht.gib_infotext(CQString("/TestSicht/Werte/Text"), QString());
    EXPECT_TRUE(text.contains(QStringLiteral("<td><b>Typ:</b></td><td>undefiniert</td>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<td><b>Readonly:</b></td><td>false</td>")));
}

TEST_F(CSteuerDatenWidgetTest, TextePassen)
{
    CSteuerDatenWidget sicht(nullptr, CQString(), 1);
    sicht.fuelle_baum();
    zeige(sicht, {"TestSicht", "Werte"});
    orvesta::test::pruefe_texte_passen(&sicht);
    // Counts the handler's runs. If the dialog never opened, its text check would be skipped
    // silently; the final comparison with 1 turns that into a failure.
    int geprueft = 0;
    bediene_dialog([&geprueft](QDialog* d) {
        orvesta::test::pruefe_texte_passen(d);
        ++geprueft;
        d->reject();
    });
    sicht.SlotSuchen();
    EXPECT_EQ(geprueft, 1);
}
