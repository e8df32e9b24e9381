// The widgets of generated panel rows: their signals, the width-limited
// text of the list field and its pop-up choices.
#include "evaluations/einstellungswidgets.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cawauswahlliste.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "tests/support/modalantwort.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

namespace {

// The registered width setting, or one of the test's own when the program's
// settings are not registered in this process.
CVariableSteuer<unsigned int>& breite()
{
    // The lookup runs on the first call only and its result is kept for the whole process, so the
    // settings must be registered before anyone calls this. A later registration would go
    // unnoticed here.
    static CVariableSteuer<unsigned int>* v = [] {
        const char* schluessel = "/Privat/Auswertungen/max_breit_popupbutton";
        // The cast yields null both for an unknown key and for a setting of another value type;
        // either way the test's own variable, starting at 0, takes over.
        if (auto* da = dynamic_cast<CVariableSteuer<unsigned int>*>(CVariableBasis::gib_steuervariable(schluessel)))
            return da;
        return new CVariableSteuer<unsigned int>(schluessel, 0u, "", "");
    }();
    return *v;
}

// Holds the width limit for one scope. The destructor sets 0 instead of the earlier value, so
// after a nested Breite ends the outer one no longer applies.
class Breite {
public:
    explicit Breite(unsigned int b)
    {
        breite().setze_wert(b);
    }
    ~Breite() { breite().setze_wert(0u); }
};

// Only number 11 counts as a Kennziffer, which lets a test tell it apart from other text columns.
// Class names carry the number, for example "Klasse10" for 10.
class SuchInterface : public CBasisAWInterface {
public:
    bool ist_kennziffer(int nummer) override { return nummer == 11; }
    CQString gib_klassenname(int nummer) override { return CQString(QStringLiteral("Klasse%1").arg(nummer)); }
};

// Installs an interface for one scope and puts the previous one back at the end. It does not own
// the interface, so the interface has to be declared first and thus destroyed last.
class MitInterface {
public:
    explicit MitInterface(CBasisAWInterface* neu) : falt(gib_aw_interface()) { setze_aw_interface(neu); }
    ~MitInterface() { setze_aw_interface(falt); }

private:
    CBasisAWInterface* falt;
};

// An evaluation with a search-field table.
class SuchAuswertung : public CBasisAuswertungen {
public:
    SuchAuswertung() : CBasisAuswertungen(nullptr, CQString())
    {
        ftabelle.neue_spalte(10, CQString("ort"));
        ftabelle.setze_datentyp(10, QStringLiteral("s"));
        // The line break is deliberate input: the search-field list is expected to show this
        // heading as "Ort der Stoerung".
        ftabelle.setze_gui_name(10, CQString("Ort\nder Stoerung"));
        ftabelle.neue_spalte(11, CQString("kz"));
        ftabelle.setze_datentyp(11, QStringLiteral("s"));
        ftabelle.setze_gui_name(11, CQString("Kennung"));
        ftabelle.neue_spalte(12, CQString("dauer"));
        ftabelle.setze_datentyp(12, QStringLiteral("d"));
        ftabelle.setze_gui_name(12, CQString("Dauer"));
        // These are the column numbers created above, in the order in which the dialog's rows are
        // expected.
        combo_such_vector = {10, 11, 12};
    }
    // Hands out a pointer to a member, which is valid only as long as this evaluation lives.
    CDBTabelle* gib_suchkatalog(int*) override { return &ftabelle; }
    CDBTabelle ftabelle;
};

// Runs aktion on the modal dialog once it is shown and closes it after.
template <class D>
void beim_zeigen(std::function<void(D&)> aktion)
{
    orvesta::test::beim_zeigen<D>(std::move(aktion), true);
}

// Reads the display text of one column from top to bottom. A cell without data gives an empty
// string, so it looks the same as a cell holding an empty text.
QStringList spalte(QAbstractItemModel* m, int s)
{
    QStringList texte;
    for (int r = 0; r < m->rowCount(); ++r) texte << m->index(r, s).data().toString();
    return texte;
}

QStringList kopf(QAbstractItemModel* m)
{
    QStringList texte;
    for (int s = 0; s < m->columnCount(); ++s) texte << m->headerData(s, Qt::Horizontal).toString();
    return texte;
}

// The click goes to the viewport, not to the table itself, because visualRect() returns viewport
// coordinates. Sent to the table, it would be off by the size of the headers.
void klicke_zelle(CAwAuswahlliste& d, int zeile, int spalte)
{
    QTableView* t = d.gib_tabelle();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                      t->visualRect(t->model()->index(zeile, spalte)).center());
}

// Compares the whole text of column 0 and clicks the first match. Without a match it records a
// failure but does not stop the test, so the checks after the dialog still run.
void klicke_zeile(CAwAuswahlliste& d, const QString& text)
{
    QAbstractItemModel* m = d.gib_tabelle()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == text) {
            klicke_zelle(d, r, 0);
            return;
        }
    ADD_FAILURE() << "keine Zeile " << text.toStdString();
}

class Einstellungswidgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before breite(), whose first call fixes which variable the tests use from then
        // on.
        registriere_anwendung_einstellungen();
        breite();
    }
};

// Each part emits Qt's own signal directly, without simulating input, and expects the widget to
// answer with its own signal carrying a pointer to itself. That pointer lets one receiver serve
// many widgets.
TEST_F(Einstellungswidgets, SignaleTragenDasWidget)
{
    CPPushButton knopf;
    QSignalSpy k(&knopf, &CPPushButton::button_released_signal);
    emit knopf.released();
    ASSERT_EQ(k.count(), 1);
    EXPECT_EQ(k.at(0).at(0).value<CPPushButton*>(), &knopf);

    CPComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
    QSignalSpy c(&combo, &CPComboBox::combo_signal);
    emit combo.activated(1);
    ASSERT_EQ(c.count(), 1);
    EXPECT_EQ(c.at(0).at(0).value<CPComboBox*>(), &combo);

    // A line edit reports only when editing is finished.
    CPCLineEdit edit;
    QSignalSpy e(&edit, &CPCLineEdit::edit_signal);
    // setText() does not emit editingFinished, so the count must still be 0 here.
    edit.setText(QStringLiteral("abc"));
    EXPECT_EQ(e.count(), 0);
    emit edit.editingFinished();
    ASSERT_EQ(e.count(), 1);
    EXPECT_EQ(e.at(0).at(0).value<CPCLineEdit*>(), &edit);
}

// The limits are derived from the measured width of the text, so the cases hold for any font: the
// full width plus 50 leaves room, half the width does not.
TEST_F(Einstellungswidgets, TextMitBreitenGrenze)
{
    const QString lang = QStringLiteral("Mittelspannungsnetz Nord und Umgebung");
    // Exists only to supply the font that a CPList uses, so that the measurement matches the lists
    // under test.
    CPList probe(nullptr, 4, nullptr);
    const int ganz = QFontMetrics(probe.font()).horizontalAdvance(lang);
    const struct {
        unsigned int grenze;
        bool immer;
        bool gekuerzt;
        bool mit_tipp;
    } faelle[] = {
        {0, false, true, true},
        {static_cast<unsigned>(ganz + 50), false, false, false},
        {static_cast<unsigned>(ganz + 50), true, false, true},
        {static_cast<unsigned>(ganz / 2), false, true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grenze);
        // The limit has to be in place before setze_text(), whose result is compared with it
        // below.
        Breite b(f.grenze);
        CPList l(nullptr, 4, nullptr);
        // Set before the text as well. With it the tooltip appears even for a text that fits;
        // otherwise only a shortened text gets one.
        if (f.immer) l.setze_immer_tooltip();
        l.setze_text(CQString(lang));
        ASSERT_EQ(l.count(), 1);
        const QString gezeigt = l.currentText();
        if (f.gekuerzt) {
            EXPECT_TRUE(gezeigt.endsWith(QStringLiteral("...")));
            EXPECT_LT(gezeigt.size(), lang.size());
            // Without its three dots the shown text must be a prefix of the original. At limit 0
            // nothing remains but the dots, and the empty prefix passes too.
            EXPECT_TRUE(lang.startsWith(gezeigt.chopped(3)));
        } else {
            EXPECT_EQ(gezeigt, lang);
        }
        EXPECT_EQ(l.toolTip(), f.mit_tipp ? lang : QString());
    }
    // At limit 0 no character of the text is left, so the exact result can be checked, which the
    // prefix test in the loop cannot do.
    Breite null(0);
    CPList l(nullptr, 4, nullptr);
    l.setze_text(CQString(lang));
    EXPECT_EQ(l.currentText(), QStringLiteral("..."));
}

// Type 18 depends on more than the type number: with number 11 and an interface it is
// "Kennziffer", with number 1 or without an interface "Zeichenfolge". Type 22 stays "Zeichenfolge"
// even for number 11. The types 6 and 99999999 give an empty name.
TEST_F(Einstellungswidgets, Typnamen)
{
    SuchInterface iface;
    const struct {
        int datentyp;
        unsigned kennung;
        bool mit_interface;
        const char* name;
    } faelle[] = {
        {1, 1, true, "Flag"},           {4, 1, true, "Gleitkommazahl"}, {5, 1, true, "Ganzzahl"},
        {8, 1, true, "Ganzzahl"},       {18, 1, true, "Zeichenfolge"},  {18, 11, true, "Kennziffer"},
        {18, 11, false, "Zeichenfolge"}, {21, 1, true, "Datum/Zeit"},    {22, 11, true, "Zeichenfolge"},
        {6, 1, true, ""},               {99999999, 1, true, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datentyp);
        // Created per case, so the previous interface is back before the next one starts. A null
        // pointer stands for running without an interface.
        MitInterface mit(f.mit_interface ? &iface : nullptr);
        EXPECT_EQ(CPList::gib_typname(f.datentyp, f.kennung), QString::fromUtf8(f.name));
    }
}

// Four entries go in and three rows come out: the second "Nord" is dropped, the line break in
// "Ost\nWest" becomes a space, and the rows appear in alphabetical order instead of input order.
TEST_F(Einstellungswidgets, AuswahllisteOhneDoppelteUndUebernahme)
{
    Breite b(1000);
    CPList l(nullptr, 4, nullptr);
    l.setze_text(CQString("Nord"));
    l.setze_auswahlliste({QStringLiteral("Nord"), QStringLiteral("Sued"), QStringLiteral("Nord"),
                          QStringLiteral("Ost\nWest")});
    EXPECT_EQ(l.gib_wert(), QStringLiteral("Nord"));
    QSignalSpy s(&l, &CPList::list_released_signal);
    // Taken before the pop-up opens, because the text is blue while the dialog is shown and must
    // return to this colour afterwards.
    const QColor vorher = l.palette().color(QPalette::Text);
    beim_zeigen<CAwAuswahlliste>([&l](CAwAuswahlliste& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("PopupView"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Auswahl"));
        EXPECT_EQ(l.palette().color(QPalette::Text), QColor(Qt::blue));
        QAbstractItemModel* m = d.gib_tabelle()->model();
        EXPECT_EQ(kopf(m), QStringList{QStringLiteral("Auswahlfeld")});
        EXPECT_EQ(spalte(m, 0), (QStringList{"Nord", "Ost West", "Sued"}));
        klicke_zeile(d, QStringLiteral("Sued"));
    });
    l.showPopup();
    EXPECT_EQ(l.gib_wert(), QStringLiteral("Sued"));
    EXPECT_EQ(l.currentText(), QStringLiteral("Sued"));
    EXPECT_EQ(s.count(), 1);
    EXPECT_EQ(l.palette().color(QPalette::Text), vorher);

    // Cancelling must keep the value "Sued" from the first round and send no second signal, so the
    // count stays at 1.
    beim_zeigen<CAwAuswahlliste>([](CAwAuswahlliste& d) { d.AbbruchButton->click(); });
    l.showPopup();
    EXPECT_EQ(l.gib_wert(), QStringLiteral("Sued"));
    EXPECT_EQ(s.count(), 1);
}

// With type 16 the list's text serves as a caption: it titles the dialog and heads the second
// column, and it stays on the field after a choice. Only gib_wert() changes.
TEST_F(Einstellungswidgets, CodelisteBehaeltIhrenText)
{
    Breite b(1000);
    CPList l(nullptr, 16, nullptr);
    l.setze_text(CQString("Ursachen"));
    l.setze_auswahlliste({QString(), QStringLiteral("A1;Blitz"), QStringLiteral("B2;Sturm")});
    QSignalSpy s(&l, &CPList::list_released_signal);
    beim_zeigen<CAwAuswahlliste>([](CAwAuswahlliste& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ursachen"));
        QAbstractItemModel* m = d.gib_tabelle()->model();
        EXPECT_EQ(kopf(m), (QStringList{"Code", "Ursachen"}));
        // Column 0 keeps the entire entry and column 1 the part after the semicolon, so "A1;Blitz"
        // yields "Blitz". The empty entry remains as a row of its own.
        EXPECT_EQ(spalte(m, 0), (QStringList{"", "A1;Blitz", "B2;Sturm"}));
        EXPECT_EQ(spalte(m, 1), (QStringList{"", "Blitz", "Sturm"}));
        klicke_zeile(d, QStringLiteral("B2;Sturm"));
    });
    l.showPopup();
    EXPECT_EQ(l.gib_wert(), QStringLiteral("B2;Sturm"));
    EXPECT_EQ(l.currentText(), QStringLiteral("Ursachen"));
    EXPECT_EQ(s.count(), 1);
}

// Type 22 opens the dialog with a filter in place of the plain list. No text was set beforehand,
// so no row may be selected when it appears.
TEST_F(Einstellungswidgets, FilterdialogFuerArt22)
{
    Breite b(1000);
    CPList l(nullptr, 22, nullptr);
    l.setze_auswahlliste({QStringLiteral("Beta"), QStringLiteral("Alpha")});
    QSignalSpy s(&l, &CPList::list_released_signal);
    beim_zeigen<CAuswahl_mitFilter>([](CAuswahl_mitFilter& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("PopupView"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Auswahl mit Filter"));
        QTableView* t = d.form.tabelle;
        EXPECT_FALSE(t->selectionModel() && t->selectionModel()->hasSelection());
        QAbstractItemModel* m = t->model();
        ASSERT_EQ(m->rowCount(), 2);
        // Searches for the row by its text, so the test does not depend on the order in which the
        // dialog lists the entries.
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == QLatin1String("Beta"))
                QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  t->visualRect(m->index(r, 0)).center());
    });
    l.showPopup();
    EXPECT_EQ(l.gib_wert(), QStringLiteral("Beta"));
    EXPECT_EQ(s.count(), 1);
}

// The rows come from the evaluation's search fields, not from the choices set on the list: only an
// empty entry and "Kennung" are set, yet three rows appear.
TEST_F(Einstellungswidgets, SuchfelderMitKlasseUndTyp)
{
    Breite b(1000);
    SuchInterface iface;
    MitInterface mit(&iface);
    SuchAuswertung a;
    CPList l(nullptr, 99999999, &a);
    l.setze_immer_tooltip();
    zeige_text(&l, QStringLiteral("Kennung"));
    l.setze_auswahlliste({QString(), QStringLiteral("Kennung")});
    QSignalSpy s(&l, &CPList::list_released_signal);
    beim_zeigen<CAwAuswahlliste>([](CAwAuswahlliste& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Liste mit Suchfeldern"));
        QAbstractItemModel* m = d.gib_tabelle()->model();
        EXPECT_EQ(kopf(m), (QStringList{"Klasse", "Suchfeld", "Typ"}));
        EXPECT_EQ(spalte(m, 0), (QStringList{"Klasse10", "Klasse11", "Klasse12"}));
        EXPECT_EQ(spalte(m, 1), (QStringList{"Ort der Stoerung", "Kennung", "Dauer"}));
        // Columns 10 and 11 both have data type "s"; 11 becomes "Kennziffer" only because the
        // interface says so. The "d" of column 12 gives "Gleitkommazahl".
        EXPECT_EQ(spalte(m, 2), (QStringList{"Zeichenfolge", "Kennziffer", "Gleitkommazahl"}));
        // The shown text is preselected.
        const QModelIndexList gewaehlt = d.gib_tabelle()->selectionModel()->selectedRows();
        ASSERT_EQ(gewaehlt.size(), 1);
        EXPECT_EQ(gewaehlt.first().row(), 1);
        // Clicks the type column on purpose: the value must still be the search field's name from
        // that row, not the text of the clicked cell.
        klicke_zelle(d, 0, 2);
    });
    l.showPopup();
    EXPECT_EQ(l.gib_wert(), QStringLiteral("Ort der Stoerung"));
    EXPECT_EQ(s.count(), 1);
}

// With no evaluation there is no table to take classes and types from, so the dialog falls back to
// the set choices in a single column.
TEST_F(Einstellungswidgets, SuchfeldlisteOhneKatalog)
{
    Breite b(1000);
    CPList l(nullptr, 99999999, nullptr);
    l.setze_auswahlliste({QStringLiteral("Ort")});
    beim_zeigen<CAwAuswahlliste>([](CAwAuswahlliste& d) {
        QAbstractItemModel* m = d.gib_tabelle()->model();
        EXPECT_EQ(kopf(m), QStringList{QStringLiteral("Suchfeld")});
        EXPECT_EQ(spalte(m, 0), QStringList{QStringLiteral("Ort")});
        d.AbbruchButton->click();
    });
    l.showPopup();
    // No text was set and the dialog was cancelled, so this value stems from setting the single
    // choice alone.
    EXPECT_EQ(l.gib_wert(), QStringLiteral("Ort"));
}

}  // namespace
