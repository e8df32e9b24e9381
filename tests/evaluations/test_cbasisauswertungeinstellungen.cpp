// The settings panel: rows generated per descriptor kind, values written
// back, rebuilds, year, operator and voltage-group rows, texts.
#include "evaluations/cbasisauswertungeinstellungen.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/einstellungswidgets.h"

#include "foundation/shell/ccombobutton.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

namespace {

// An evaluation whose selection answers are set by the test.
class TestAuswertung : public CBasisAuswertungen {
public:
    TestAuswertung() : CBasisAuswertungen(nullptr, CQString()) {}

    std::set<int> gib_jahre() override { return jahre; }
    // Logs the call as well as storing the year. A year that the panel writes straight into
    // auswertejahr leaves gesetzte_jahre empty, so the year test can tell the two routes apart.
    void setze_jahr(unsigned int jahr) override
    {
        gesetzte_jahre.append(static_cast<int>(jahr));
        auswertejahr = static_cast<int>(jahr);
    }
    std::set<int> gib_spannungsgruppen() override { return gruppen; }
    QMap<CQString, CQString> gib_evu_liste() override { return evu; }
    int gib_anzahl_sondereintraege() override { return sonder; }
    // Must match the typ that TestInterface::erlaubt_alle_jahre accepts. The "Alle" year entry
    // then appears only if the panel hands this very value to the interface.
    int gib_aktuelle_auswertung() override { return 17; }
    bool ohne_spannungsgruppe() override { return ohne_spg; }

    // The tests fill these answers before setze_auswertung, because the panel builds its fixed
    // rows from them during that call. Left at their defaults they describe an evaluation without
    // years, groups or operators.
    std::set<int> jahre;
    QList<int> gesetzte_jahre;
    std::set<int> gruppen;
    // The key is the operator code that auswerteevu stores and the button shows, for example "12";
    // the value is the name, for example "Nord".
    QMap<CQString, CQString> evu;
    int sonder = 0;
    bool ohne_spg = false;
};

// Sector interface with fixed answers. The code is part of the generated name, so a text such as
// "Ebene 3" proves which code the panel asked for.
class TestInterface : public CBasisAWInterface {
public:
    bool erlaubt_alle_jahre(int typ) override { return alle_jahre && typ == 17; }
    CQString gib_spannungsname(int code) override { return CQString(QStringLiteral("Ebene %1").arg(code)); }
    // Lies outside every group set used in the tests, so a 77 in the panel can only have come from
    // this method.
    int gib_code_alle_spannungen() override { return 77; }
    bool alle_jahre = true;
};

// Makes the interface current for the test's lifetime.
class MitInterface {
public:
    // The initializer saves the current interface before the body replaces it. Only the pointer is
    // kept and nothing is deleted, so the interface object has to be declared before this guard
    // and outlive it. Passing nullptr runs a test without any interface.
    explicit MitInterface(CBasisAWInterface* neu) : falt(gib_aw_interface()) { setze_aw_interface(neu); }
    ~MitInterface() { setze_aw_interface(falt); }

private:
    CBasisAWInterface* falt;
};

// Returns the dynamic class name, so a CPPushButton is not reported as a plain QPushButton. A null
// widget gives "-", which lets the case tables describe an empty column.
QString klasse(const QWidget* w) { return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("-"); }

// qobject_cast also accepts derived classes, so the project's own widgets are read through their
// Qt base class. A null pointer or a widget of another type falls through to the empty string.
QString text(const QWidget* w)
{
    if (auto* c = qobject_cast<const QCheckBox*>(w)) return c->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<const QComboBox*>(w)) return l->currentText();
    return QString();
}

// Registers the application settings before each test, because the tests read and write registered
// values such as the pop-up width and the scroll mode.
class Einstellungen : public ::testing::Test {
protected:
    void SetUp() override { registriere_anwendung_einstellungen(); }
};

// The width limit of the pop-up buttons for one test; put back afterwards.
class Popupbreite {
public:
    // The old width is read in the initializer, before the body overwrites it. EXPECT is used
    // because the fatal ASSERT macros cannot be used in a constructor.
    explicit Popupbreite(unsigned int b) : falt(gib_uint_einstellung(kSchluessel))
    {
        EXPECT_TRUE(setze_einstellung_wert(kSchluessel, b));
    }
    ~Popupbreite() { setze_einstellung_wert(kSchluessel, falt); }

private:
    // One key serves reading, writing and restoring, so the value put back belongs to the entry
    // that was changed.
    static constexpr const char* kSchluessel = "/Privat/Auswertungen/max_breit_popupbutton";
    unsigned int falt;
};

// The registered width shows a short text whole; 0 cuts every text.
TEST_F(Einstellungen, PopupTextBisZurRegistriertenBreite)
{
    MitInterface ohne(nullptr);
    registriere_anwendung_einstellungen();
    TestAuswertung a;
    // The arguments are text, checked state, number, kind, label and tooltip. The number (5)
    // identifies the entry and is separate from its position in the panel, which is 0 here. The
    // line break in the text is expected to be gone from the button, giving "NameA".
    a.setze_auswahl_zwei(CQString("Name\nA"), true, 5, 4, CQString("Lab"), CQString("Tipp"));
    CBasisAuswertungEinstellungen panel;
    panel.show();
    panel.setze_auswertung(&a);
    ASSERT_EQ(panel.gib_setting_spalte1().size(), 1u);
    EXPECT_EQ(gib_uint_einstellung("/Privat/Auswertungen/max_breit_popupbutton"), 150u);
    EXPECT_EQ(text(panel.gib_setting_spalte1()[0]), QStringLiteral("NameA"));
}

TEST_F(Einstellungen, ZeilenJeArtUndIhreTexte)
{
    MitInterface ohne(nullptr);
    registriere_anwendung_einstellungen();
    // With width 0 the selection buttons show "..." instead of their value, which is the text1
    // expected below for kinds 4, 5, 16, 23 and 28.
    Popupbreite ohne_breite(0);
    // One row per kind: class and text expected in column 0, then in column 1, then whether the
    // widgets are visible. "-" stands for a null pointer in that column. An empty text1 is not
    // compared, so for kinds 6, 8, 9 and 10 only the class of the second widget is checked.
    const struct {
        int art;
        const char* spalte0;
        const char* text0;
        const char* spalte1;
        const char* text1;
        bool sichtbar;
    } faelle[] = {
        {0, "QCheckBox", "NameA", "-", "", true},
        {1, "QCheckBox", "Lab", "QLabel", "NameA", false},
        {2, "QCheckBox", "Lab", "CPPushButton", "NameA", true},
        {3, "QLabel", "Lab", "CPPushButton", "NameA", true},
        {4, "QCheckBox", "Lab", "CPList", "...", true},
        {5, "QLabel", "Lab", "CPList", "...", true},
        {6, "QLabel", "NameA", "CPCLineEdit", "", true},
        {7, "-", "", "QLabel", "NameA", true},
        {8, "QCheckBox", "NameA", "CPCLineEdit", "", true},
        {9, "QCheckBox", "NameA", "CPCLineEdit", "", true},
        {10, "CPList", "Name\nA", "CPCLineEdit", "", true},
        {16, "QCheckBox", "", "CPList", "...", true},
        {23, "QCheckBox", "Lab", "CPList", "...", true},
        {28, "QCheckBox", "Lab", "CPList", "...", true},
        {29, "QCheckBox", "Lab", "-", "", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        // A fresh evaluation and panel for each kind keep the new row at index 0, so the grid
        // position below is the same for all cases.
        TestAuswertung a;
        a.setze_auswahl_zwei(CQString("Name\nA"), true, 5, f.art, CQString("Lab"), CQString("Tipp"));
        CBasisAuswertungEinstellungen panel;
        panel.show();
        panel.setze_auswertung(&a);
        ASSERT_EQ(panel.gib_setting_anzahl(), 1);
        ASSERT_EQ(panel.gib_setting_spalte0().size(), 1u);
        // Both column lists have one element per setting, even where a kind has a single widget.
        // The unused side holds nullptr, so an index means the same row in both lists.
        ASSERT_EQ(panel.gib_setting_spalte1().size(), 1u);
        QWidget* w0 = panel.gib_setting_spalte0()[0];
        QWidget* w1 = panel.gib_setting_spalte1()[0];
        EXPECT_EQ(klasse(w0), QString::fromLatin1(f.spalte0));
        EXPECT_EQ(klasse(w1), QString::fromLatin1(f.spalte1));
        if (w0) EXPECT_EQ(text(w0), QString::fromLatin1(f.text0));
        if (w1 && *f.text1) EXPECT_EQ(text(w1), QString::fromLatin1(f.text1));
        for (QWidget* w : {w0, w1}) {
            if (!w) continue;
            // isVisible is true only when the ancestors are shown too, hence panel.show() above.
            // Kind 1 is the one case whose widgets exist but stay hidden.
            EXPECT_EQ(w->isVisible(), f.sichtbar);
            EXPECT_EQ(w->parentWidget(), panel.settingBox);
        }
        // The entry was created as checked, so a check box in column 0 has to start checked. Kinds
        // with another widget there skip this.
        if (auto* c = qobject_cast<QCheckBox*>(w0)) EXPECT_TRUE(c->isChecked());
        // One row below the three fixed ones; kinds 0 and 7 span both columns.
        QWidget* erstes = w0 ? w0 : w1;
        int zeile = -1, spalte = -1, zeilen = 0, spalten = 0;
        panel.groupSettingLayout->getItemPosition(panel.groupSettingLayout->indexOf(erstes), &zeile, &spalte,
                                                  &zeilen, &spalten);
        // The grid row is the number of fixed rows plus one plus the index of the setting: 3 + 1 +
        // 0 = 4.
        EXPECT_EQ(zeile, 4);
        EXPECT_EQ(spalte, 0);
        EXPECT_EQ(spalten, (f.art == 0 || f.art == 7) ? 2 : 1);
    }
}

TEST_F(Einstellungen, EingabefelderTooltipsUndStartwert)
{
    TestAuswertung a;
    // Both entries of kind 9 bring their own tooltip, yet the panel replaces it. The number
    // decides which text appears: 3 gets the time format, 47 the wildcard hint. The kind 6 entry
    // with number 4 keeps its own.
    a.setze_auswahl_zwei(CQString("Zeit"), false, 3, 9, CQString(), CQString("eigener Tipp"));
    a.setze_auswahl_zwei(CQString("Suche"), false, 47, 9, CQString(), CQString("eigener Tipp"));
    a.setze_auswahl_zwei(CQString("Text"), false, 4, 6, CQString(), CQString("eigener Tipp"));
    // The first argument is the position, not the number: 0 addresses "Zeit", whose number is 3.
    a.setze_filtertext(0, CQString("1.2"));
    CBasisAuswertungEinstellungen panel;
    panel.setze_auswertung(&a);
    auto* zeit = qobject_cast<CPCLineEdit*>(panel.gib_setting_spalte1()[0]);
    auto* suche = qobject_cast<CPCLineEdit*>(panel.gib_setting_spalte1()[1]);
    auto* text = qobject_cast<CPCLineEdit*>(panel.gib_setting_spalte1()[2]);
    ASSERT_TRUE(zeit && suche && text);
    EXPECT_EQ(zeit->toolTip(),
              QStringLiteral("Zeit [(T)T.(M)M.(JJJJ) hh:mm(:ss)] oder [mm] (innerhalb der letzten mm Minuten)"));
    EXPECT_EQ(suche->toolTip(), QStringLiteral("Wildcard-Zeichen ist '*'"));
    EXPECT_EQ(text->toolTip(), QStringLiteral("eigener Tipp"));
    EXPECT_EQ(zeit->text(), QStringLiteral("1.2"));
    EXPECT_EQ(zeit->minimumWidth(), 110);
    // The typed text reaches the evaluation as typed: no "." to ",".
    text->setText(QStringLiteral("3.5"));
    EXPECT_EQ(text->text(), QStringLiteral("3.5"));
}

// Plays the user's edits one after another and checks the stored value and the running signal
// count after each. The counts build on each other, so a step inserted in the middle shifts all
// later expectations.
TEST_F(Einstellungen, WerteGehenInDieAuswertungZurueck)
{
    TestAuswertung a;
    a.setze_auswahl_zwei(CQString("Haken"), false, 1, 0, CQString(), CQString());
    a.setze_auswahl_zwei(CQString("Knopf"), true, 2, 2, CQString("K"), CQString());
    // The last argument is the number of the entry, so 2 means "Knopf" at position 1.
    // fuege_filtereintrag_an works the same way, with 3 meaning "Eins". setze_filtertext takes the
    // position instead, so its 3 is "Text".
    a.setze_filterwert(CQString("Wert"), false, 2);
    a.setze_auswahl_zwei(CQString("Eins"), true, 3, 4, CQString("L"), CQString());
    a.fuege_filtereintrag_an(CQString("Zwei"), 3);
    a.setze_auswahl_zwei(CQString("Text"), false, 4, 8, CQString(), CQString());
    a.setze_filtertext(3, CQString("alt"));
    a.setze_auswahl(CQString("Var"), false, 9, 0, CQString(), CQString());
    a.setze_auswahl(CQString("VText"), false, 10, 6, CQString(), CQString());

    CBasisAuswertungEinstellungen panel;
    panel.setze_auswertung(&a);
    // The spies are attached after setze_auswertung, so signals raised while the rows are built
    // are not counted.
    QSignalSpy setting(&panel, &CBasisAuswertungEinstellungen::setting_geaendert_signal);
    QSignalSpy variation(&panel, &CBasisAuswertungEinstellungen::variation_geaendert_signal);

    // setChecked emits toggled but not clicked, so the panel has to react to the state change
    // itself, whether it comes from the mouse or from code.
    qobject_cast<QCheckBox*>(panel.gib_setting_spalte0()[0])->setChecked(true);
    EXPECT_TRUE(a.ist_filter_gewaehlt(0));
    EXPECT_EQ(setting.count(), 1);

    auto* knopf = qobject_cast<CPPushButton*>(panel.gib_setting_spalte1()[1]);
    EXPECT_EQ(knopf->text(), QStringLiteral("Knopf"));
    // Emitting the signal directly stands in for a click and needs no visible window. The button
    // switches from the entry's text to its alternative value "Wert", and because kind 2 is
    // checked here the change is also reported.
    emit knopf->released();
    EXPECT_TRUE(a.zeigt_filter_wert(1));
    EXPECT_EQ(knopf->text(), QStringLiteral("Wert"));
    EXPECT_EQ(setting.count(), 2);

    auto* liste = qobject_cast<CPList*>(panel.gib_setting_spalte1()[2]);
    liste->setze_auswahlliste({QStringLiteral("Zwei")});
    // Setting the selection on the widget is not enough; the panel takes the value over when the
    // list reports its release.
    emit liste->list_released_signal(liste);
    EXPECT_EQ(QString(a.gib_filterwert(2)), QStringLiteral("Zwei"));
    EXPECT_EQ(setting.count(), 3);

    auto* edit = qobject_cast<CPCLineEdit*>(panel.gib_setting_spalte1()[3]);
    edit->setText(QStringLiteral("neu*"));
    emit edit->editingFinished();
    // The typed text replaces the former "alt" instead of being added to it, so the list keeps
    // exactly one element.
    EXPECT_EQ(a.gib_filterliste(3), QStringList{QStringLiteral("neu*")});
    EXPECT_EQ(setting.count(), 4);
    emit edit->editingFinished();  // unchanged: no signal
    EXPECT_EQ(setting.count(), 4);

    qobject_cast<QCheckBox*>(panel.gib_variation_spalte0()[0])->setChecked(true);
    EXPECT_TRUE(a.ist_variation_gewaehlt(0));
    EXPECT_EQ(variation.count(), 1);

    auto* vedit = qobject_cast<CPCLineEdit*>(panel.gib_variation_spalte1()[1]);
    vedit->setText(QStringLiteral("x"));
    emit vedit->editingFinished();
    EXPECT_EQ(QString(a.gib_variationswert(1)), QStringLiteral("x"));
    // An edited variation text is reported through the setting signal, raising it from 4 to 5. The
    // variation signal was checked for the check box above.
    EXPECT_EQ(setting.count(), 5);
}

TEST_F(Einstellungen, ErsterTextInLeererEinstellungMeldetAenderung)
{
    TestAuswertung a;
    a.setze_auswahl_zwei(CQString("Text"), false, 4, 8, CQString(), CQString());
    // Precondition of the test: the list has no element at all, not even an empty one. The
    // comparison of old and new text must therefore cope without a first element and still report
    // the change.
    ASSERT_TRUE(a.gib_filterliste(0).isEmpty());
    CBasisAuswertungEinstellungen panel;
    panel.setze_auswertung(&a);
    QSignalSpy setting(&panel, &CBasisAuswertungEinstellungen::setting_geaendert_signal);
    auto* edit = qobject_cast<CPCLineEdit*>(panel.gib_setting_spalte1()[0]);
    edit->setText(QStringLiteral("Nord*"));
    emit edit->editingFinished();
    EXPECT_EQ(a.gib_filterliste(0), QStringList{QStringLiteral("Nord*")});
    EXPECT_EQ(setting.count(), 1);
}

TEST_F(Einstellungen, CodelisteSetztDenTextDesHakens)
{
    TestAuswertung a;
    // For kind 16 the check box starts without text and does not show the label "Ursachen". Its
    // text comes from the code chosen in the list.
    a.setze_auswahl_zwei(CQString("Ursache"), false, 1, 16, CQString("Ursachen"), CQString());
    CBasisAuswertungEinstellungen panel;
    panel.setze_auswertung(&a);
    auto* haken = qobject_cast<QCheckBox*>(panel.gib_setting_spalte0()[0]);
    auto* liste = qobject_cast<CPList*>(panel.gib_setting_spalte1()[0]);
    ASSERT_TRUE(haken && liste);
    EXPECT_EQ(haken->text(), QString());
    QSignalSpy setting(&panel, &CBasisAuswertungEinstellungen::setting_geaendert_signal);
    liste->setze_auswahlliste({QStringLiteral("B2;Sturm")});
    emit liste->list_released_signal(liste);
    EXPECT_EQ(haken->text(), QStringLiteral("B2;Sturm"));
    // The chosen code is placed first and the entry's own name follows it, so the order of the two
    // elements matters here.
    EXPECT_EQ(a.gib_filterliste(0), (QStringList{"B2;Sturm", "Ursache"}));
    EXPECT_EQ(setting.count(), 1);
}

TEST_F(Einstellungen, KnopfOhneLabelMeldetJedenKlick)
{
    TestAuswertung a;
    // With an empty label kind 3 creates no label widget, so column 0 holds nullptr. There is no
    // check box to gate the button, and both clicks are reported.
    a.setze_auswahl_zwei(CQString("N"), false, 1, 3, CQString(), CQString());
    a.setze_auswahl_zwei(CQString("M"), false, 2, 2, CQString("L"), CQString());
    CBasisAuswertungEinstellungen panel;
    panel.setze_auswertung(&a);
    EXPECT_EQ(panel.gib_setting_spalte0()[0], nullptr);
    QSignalSpy setting(&panel, &CBasisAuswertungEinstellungen::setting_geaendert_signal);
    auto* knopf = qobject_cast<CPPushButton*>(panel.gib_setting_spalte1()[0]);
    emit knopf->released();
    emit knopf->released();
    EXPECT_EQ(setting.count(), 2);
    // Kind 2 reports only while its check box is checked.
    emit qobject_cast<CPPushButton*>(panel.gib_setting_spalte1()[1])->released();
    EXPECT_EQ(setting.count(), 2);
    // The missing signal does not mean the click was ignored: the button still switches to the
    // alternative value.
    EXPECT_TRUE(a.zeigt_filter_wert(1));
}

TEST_F(Einstellungen, NeueAuswertungErsetztAlleZeilen)
{
    TestAuswertung fuenf;
    // Kinds 3 and 4 with a non-empty label fill both columns, so five entries give ten real
    // widgets. Without the label, kind 3 would put a nullptr into the list below and weaken the
    // check for deletion.
    for (int i = 0; i < 5; ++i)
        fuenf.setze_auswahl_zwei(CQString(QStringLiteral("S%1").arg(i)), false, i, i == 1 ? 3 : 4,
                                 CQString("Lab"), CQString());
    fuenf.setze_auswahl(CQString("V"), false, 1, 0, CQString(), CQString());
    // Both evaluations are declared before the panel and so are destroyed after it, which keeps
    // the one in use alive for the panel's whole lifetime.
    TestAuswertung zwei;
    zwei.setze_auswahl_zwei(CQString("A"), false, 1, 0, CQString(), CQString());
    zwei.setze_auswahl_zwei(CQString("B"), false, 2, 0, CQString(), CQString());

    CBasisAuswertungEinstellungen panel;
    panel.show();
    panel.setze_auswertung(&fuenf);
    EXPECT_TRUE(panel.variBox->isVisible());
    // QPointer becomes null when its object is destroyed, so deletion can be observed without
    // touching freed memory.
    QList<QPointer<QWidget>> alt;
    for (auto* w : panel.gib_setting_spalte0()) alt << w;
    for (auto* w : panel.gib_setting_spalte1()) alt << w;
    ASSERT_EQ(alt.size(), 10);

    panel.setze_auswertung(&zwei);
    // No event loop runs between the switch and this check, so the old rows have to be deleted
    // during setze_auswertung. A deleteLater would still leave them alive here.
    for (const auto& w : alt) EXPECT_TRUE(w.isNull());
    ASSERT_EQ(panel.gib_setting_anzahl(), 2);
    for (int i = 0; i < 2; ++i) {
        // Starting at -1 makes a failed lookup visible, since getItemPosition leaves its outputs
        // untouched for an invalid index.
        int zeile = -1, spalte, zs, ss;
        panel.groupSettingLayout->getItemPosition(
            panel.groupSettingLayout->indexOf(panel.gib_setting_spalte0()[i]), &zeile, &spalte, &zs, &ss);
        EXPECT_EQ(zeile, 4 + i);
    }
    // No variations: the box is hidden; the settings box keeps its fixed rows.
    EXPECT_EQ(panel.gib_variation_anzahl(), 0);
    EXPECT_FALSE(panel.variBox->isVisible());
    EXPECT_TRUE(panel.settingBox->isVisible());

    // The same object again changes nothing, even after its blocks changed.
    QPointer<QWidget> erstes = panel.gib_setting_spalte0()[0];
    // The evaluation now has three entries while the panel keeps its two rows. Callers that change
    // the blocks of the current evaluation cannot refresh the panel by passing the same object
    // again.
    zwei.setze_auswahl_zwei(CQString("C"), false, 3, 0, CQString(), CQString());
    panel.setze_auswertung(&zwei);
    EXPECT_FALSE(erstes.isNull());
    EXPECT_EQ(panel.gib_setting_anzahl(), 2);
}

TEST_F(Einstellungen, SlotsBleibenInDenGebautenZeilen)
{
    TestAuswertung a;
    a.setze_auswahl_zwei(CQString("A"), false, 1, 0, CQString(), CQString());
    a.setze_auswahl_zwei(CQString("B"), false, 2, 8, CQString(), CQString());
    CBasisAuswertungEinstellungen panel;
    panel.setze_auswertung(&a);
    auto* edit = qobject_cast<CPCLineEdit*>(panel.gib_setting_spalte1()[1]);
    // Shrinks the evaluation behind the panel's back. The edit field was built for position 1, but
    // now only position 0 exists, so its slot has to drop the input: no signal, no new entry and
    // no write into the remaining one.
    a.loesche_auswahl_zwei();
    a.setze_auswahl_zwei(CQString("A"), false, 1, 0, CQString(), CQString());
    QSignalSpy setting(&panel, &CBasisAuswertungEinstellungen::setting_geaendert_signal);
    edit->setText(QStringLiteral("x"));
    emit edit->editingFinished();
    EXPECT_EQ(setting.count(), 0);
    EXPECT_EQ(a.num_of_settings, 1);
    EXPECT_TRUE(a.gib_filterliste(0).isEmpty());
}

TEST_F(Einstellungen, Jahre)
{
    TestInterface iface;
    // Each case lists the available years, the stored year, the interface state and then the
    // expected result. "Alle" needs at least two years plus an interface that allows it, and
    // corresponds to year 0. A single year is preselected and the combo is disabled. An unknown
    // year falls back to the first: 2025 with {2020, 2021} becomes 2020.
    const struct {
        std::set<int> jahre;
        int aktuell;
        bool mit_interface;
        bool alle_erlaubt;
        QStringList eintraege;
        QString gewaehlt;
        bool aktiv;
        int auswertejahr;
        QList<int> gesetzt;
    } faelle[] = {
        {{}, 2020, true, true, {}, QString(), false, 2020, {}},
        {{2021}, 2019, true, true, {"2021"}, "2021", false, 2021, {}},
        {{2020, 2021}, 2021, true, true, {"2020", "2021", "Alle"}, "2021", true, 2021, {}},
        {{2020, 2021}, 2021, false, true, {"2020", "2021"}, "2021", true, 2021, {}},
        {{2020, 2021}, 2021, true, false, {"2020", "2021"}, "2021", true, 2021, {}},
        {{2020, 2021}, 2025, true, true, {"2020", "2021", "Alle"}, "2020", true, 2020, {2020}},
        {{2020, 2021}, 0, true, true, {"2020", "2021", "Alle"}, "Alle", true, 0, {}},
        {{2020, 2021}, 0, false, true, {"2020", "2021"}, "2020", true, 0, {}},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(n++);
        MitInterface mit(f.mit_interface ? &iface : nullptr);
        iface.alle_jahre = f.alle_erlaubt;
        TestAuswertung a;
        a.jahre = f.jahre;
        // Assigned directly rather than through setze_jahr, so gesetzte_jahre starts empty and
        // holds only what the panel calls.
        a.auswertejahr = f.aktuell;
        CBasisAuswertungEinstellungen panel;
        panel.setze_auswertung(&a);
        QStringList eintraege;
        for (int i = 0; i < panel.fjahrCombo->count(); ++i) eintraege << panel.fjahrCombo->itemText(i);
        EXPECT_EQ(eintraege, f.eintraege);
        EXPECT_EQ(panel.fjahrCombo->currentText(), f.gewaehlt);
        EXPECT_EQ(panel.fjahrCombo->isEnabled(), f.aktiv);
        EXPECT_EQ(a.auswertejahr, f.auswertejahr);
        // Shows the route of the change: replacing 2025 by 2020 goes through setze_jahr, while
        // replacing 2019 by the single year 2021 changes auswertejahr without that call.
        EXPECT_EQ(a.gesetzte_jahre, f.gesetzt);
    }
}

TEST_F(Einstellungen, Spannungsgruppen)
{
    TestInterface iface;
    {
        MitInterface mit(&iface);
        TestAuswertung a;
        a.gruppen = {1, 3};
        a.auswertespg = 3;
        CBasisAuswertungEinstellungen panel;
        panel.setze_auswertung(&a);
        // fspgNummern runs parallel to the combo entries: the index of an entry gives its group
        // code, here index 1 for code 3.
        EXPECT_EQ(panel.fspgNummern, (QList<int>{1, 3}));
        EXPECT_EQ(panel.fspgCombo->currentText(), QStringLiteral("Ebene 3"));
        EXPECT_TRUE(panel.fspgCombo->isEnabled());
    }
    {
        MitInterface mit(&iface);
        TestAuswertung a;
        a.auswertespg = 3;
        CBasisAuswertungEinstellungen panel;
        panel.setze_auswertung(&a);
        // Without groups the list consists of the interface's code for all voltages. The
        // evaluation is moved from 3 to 77 as well, so display and stored value agree, and with
        // one entry there is nothing to choose.
        EXPECT_EQ(panel.fspgNummern, QList<int>{77});
        EXPECT_EQ(panel.fspgCombo->currentText(), QStringLiteral("Ebene 77"));
        EXPECT_FALSE(panel.fspgCombo->isEnabled());
        EXPECT_EQ(a.auswertespg, 77);
    }
    {
        // Without sector interface the current group is still the one shown.
        MitInterface ohne(nullptr);
        TestAuswertung a;
        a.gruppen = {1, 3};
        a.auswertespg = 3;
        CBasisAuswertungEinstellungen panel;
        panel.setze_auswertung(&a);
        EXPECT_EQ(panel.fspgCombo->currentIndex(), 1);
        EXPECT_EQ(panel.fspgCombo->itemText(0), QStringLiteral("spg 1"));
        EXPECT_EQ(panel.fspgNummern.value(panel.fspgCombo->currentIndex()), a.auswertespg);
        a.auswertespg = 5;
        TestAuswertung b;
        b.gruppen = {4, 6};
        // Group 5 is not among {4, 6}, so the panel selects the first group and writes 4 back into
        // the evaluation.
        b.auswertespg = 5;
        panel.setze_auswertung(&b);
        EXPECT_EQ(b.auswertespg, 4);
        EXPECT_EQ(panel.fspgCombo->currentText(), QStringLiteral("spg 4"));
    }
    {
        MitInterface ohne(nullptr);
        TestAuswertung a;
        a.ohne_spg = true;
        CBasisAuswertungEinstellungen panel;
        panel.show();
        panel.setze_auswertung(&a);
        EXPECT_EQ(panel.fspgCombo->currentText(), QStringLiteral("allespg?"));
        EXPECT_EQ(a.auswertespg, 99999999);
        // Meaningful only because panel.show() was called; in a panel that was never shown,
        // isVisible would be false anyway.
        EXPECT_FALSE(panel.fspgCombo->isVisible());
    }
}

TEST_F(Einstellungen, Netzbetreiber)
{
    // Columns: operator list, number of special entries, stored code, button text, code
    // afterwards, enabled state. With an empty list the button shows "Alle" but the stored "12"
    // survives. With a filled list the unknown "99" is replaced by "Alle" in both places. In the
    // last case one of the two entries is a special one, leaving a single operator, and the button
    // is disabled.
    const struct {
        QMap<CQString, CQString> evu;
        int sonder;
        const char* gespeichert;
        const char* knopf;
        const char* danach;
        bool aktiv;
    } faelle[] = {
        {{}, 0, "12", "Alle", "12", true},
        {{{CQString("12"), CQString("Nord")}, {CQString("13"), CQString("Sued")}}, 0, "12", "12", "12", true},
        {{{CQString("12"), CQString("Nord")}, {CQString("13"), CQString("Sued")}}, 0, "99", "Alle", "Alle", true},
        {{{CQString("12"), CQString("Nord")}, {CQString("-1"), CQString("keiner")}}, 1, "12", "12", "12", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        TestAuswertung a;
        a.evu = f.evu;
        a.sonder = f.sonder;
        a.auswerteevu = CQString(f.gespeichert);
        CBasisAuswertungEinstellungen panel;
        panel.setze_auswertung(&a);
        EXPECT_EQ(panel.fevuButton->currentText(), QString::fromLatin1(f.knopf));
        EXPECT_EQ(QString(a.auswerteevu), QString::fromLatin1(f.danach));
        EXPECT_EQ(panel.fevuButton->isEnabled(), f.aktiv);
    }
}

TEST_F(Einstellungen, NetzbetreiberdialogMitAlle)
{
    TestAuswertung a;
    a.evu = {{CQString("12"), CQString("Nord")}, {CQString("13"), CQString("Sued")}};
    a.auswerteevu = CQString("12");
    CBasisAuswertungEinstellungen panel;
    panel.setze_auswertung(&a);
    QSignalSpy setting(&panel, &CBasisAuswertungEinstellungen::setting_geaendert_signal);
    // Has to be scheduled before showPopup, which does not return until the modal dialog is
    // closed. The timer then fires inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CAuswahl_mitFilter*>(QApplication::activeModalWidget());
        // A failing ASSERT leaves only this lambda; the test function itself carries on.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), QStringLiteral("CNBAuswahl"));
        QAbstractItemModel* m = d->form.tabelle->model();
        // The row is searched by its text, so the test does not depend on where the dialog sorts
        // "Alle".
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == QLatin1String("Alle")) {
                QTableView* t = d->form.tabelle;
                // Item views receive mouse events on their viewport, and visualRect uses viewport
                // coordinates, so both have to refer to the viewport.
                QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  t->visualRect(m->index(r, 0)).center());
                break;
            }
        // If the click did not close the dialog, it is rejected here. Otherwise showPopup would
        // block and the test would hang instead of failing at the checks below.
        if (d->isVisible()) d->reject();
    });
    panel.fevuButton->showPopup();
    EXPECT_EQ(panel.fevuButton->currentText(), QStringLiteral("Alle"));
    EXPECT_EQ(QString(a.auswerteevu), QStringLiteral("Alle"));
    EXPECT_EQ(setting.count(), 1);
}

TEST_F(Einstellungen, GesperrteEintraegeUndTooltips)
{
    TestAuswertung a;
    a.setze_auswahl_zwei(CQString("Frei"), true, 1, 0, CQString(), CQString("Tipp eins"));
    a.setze_auswahl_zwei(CQString("Fest"), true, 2, 0, CQString(), CQString());
    // Takes the number of the entry, so 2 locks "Fest" at position 1. markiere_variante(3)
    // likewise addresses the variation by its number, and its check box ends up disabled too.
    a.sperre_filter(2);
    a.setze_auswahl(CQString("V"), false, 3, 0, CQString(), CQString());
    a.markiere_variante(3);
    CBasisAuswertungEinstellungen panel;
    panel.setze_auswertung(&a);
    EXPECT_TRUE(panel.gib_setting_spalte0()[0]->isEnabled());
    EXPECT_EQ(panel.gib_setting_spalte0()[0]->toolTip(), QStringLiteral("Tipp eins"));
    EXPECT_FALSE(panel.gib_setting_spalte0()[1]->isEnabled());
    EXPECT_TRUE(panel.gib_setting_spalte0()[1]->toolTip().isEmpty());
    EXPECT_FALSE(panel.gib_variation_spalte0()[0]->isEnabled());
}

TEST_F(Einstellungen, Scrollmodus)
{
    for (const bool scrollen : {false, true}) {
        SCOPED_TRACE(scrollen);
        ASSERT_TRUE(setze_einstellung_wert("/Privat/scrollen_auswertung", scrollen));
        CBasisAuswertungEinstellungen panel;
        // Switched off right after construction, so the checks below pass only if the panel read
        // the mode in its constructor and kept it. It also leaves the setting off for the next
        // test.
        setze_einstellung_wert("/Privat/scrollen_auswertung", false);
        EXPECT_EQ(panel.ist_scrollmodus(), scrollen);
        EXPECT_EQ(panel.fAuswertungEinstellungenView != nullptr, scrollen);
        EXPECT_EQ(panel.scrollAreaWidgetContents != nullptr, scrollen);
        // In scroll mode the content hangs below the scroll area's inner widget, otherwise
        // directly below the panel. Group box and layout must share the same parent.
        QWidget* traeger = scrollen ? panel.scrollAreaWidgetContents : &panel;
        EXPECT_EQ(panel.groupBox->parentWidget(), traeger);
        EXPECT_EQ(panel.AuswertungEinstellungenLayout->parentWidget(), traeger);
        if (scrollen) {
            EXPECT_EQ(panel.fAuswertungEinstellungenView->objectName(), QStringLiteral("fAuswertungEinstellungenView"));
            EXPECT_EQ(panel.fAuswertungEinstellungenView->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            EXPECT_EQ(panel.fAuswertungEinstellungenView->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
    }
}

TEST_F(Einstellungen, AktivUndVerstecken)
{
    CBasisAuswertungEinstellungen panel;
    panel.show();
    panel.setze_aktiv(false);
    for (QWidget* w : {static_cast<QWidget*>(panel.groupBox), static_cast<QWidget*>(panel.fspaltenButton),
                       static_cast<QWidget*>(panel.settingBox), static_cast<QWidget*>(panel.variBox)})
        EXPECT_FALSE(w->isEnabled());
    panel.setze_aktiv(true);
    EXPECT_TRUE(panel.settingBox->isEnabled());
    panel.verstecke_jahr(true);
    panel.verstecke_netzbetreiber(true);
    EXPECT_FALSE(panel.fjahrCombo->isVisible());
    EXPECT_FALSE(panel.fjahrLabel->isVisible());
    EXPECT_FALSE(panel.fevuButton->isVisible());
    // Hiding the year and operator rows must leave the voltage group row between the fixed ones
    // untouched.
    EXPECT_TRUE(panel.fspgCombo->isVisible());
    panel.verstecke_jahr(false);
    EXPECT_TRUE(panel.fjahrCombo->isVisible());
}

TEST_F(Einstellungen, TexteUndBild)
{
    // A panel without an evaluation, to check the texts it has from construction alone.
    CBasisAuswertungEinstellungen leer;
    EXPECT_EQ(leer.windowTitle(), QStringLiteral("Auswertung"));
    EXPECT_EQ(leer.groupBox->title(), QStringLiteral("Auswertung"));
    EXPECT_EQ(leer.fspaltenButton->text(), QStringLiteral("Spalten"));
    EXPECT_EQ(leer.fjahrLabel->text(), QStringLiteral("Jahr"));
    EXPECT_EQ(leer.settingBox->title(), QStringLiteral("Einstellungen/Filter"));
    EXPECT_EQ(leer.variBox->title(), QStringLiteral("Differenzierung"));
    EXPECT_EQ(QString(leer.gib_netzbetreiber_text()), QStringLiteral("?EVU?"));
    EXPECT_EQ(QString(leer.gib_spg_text()), QStringLiteral("?spg?"));
    EXPECT_EQ(leer.fauswertungCombo->objectName(), QStringLiteral("fauswertungCombo"));
    EXPECT_EQ(leer.fevuButton->currentText(), QStringLiteral("Alle"));
    // The row checks in the other tests rest on this number: their first generated row is 4.
    EXPECT_EQ(leer.gib_feste_zeilen(), 3);

    TestInterface iface;
    MitInterface mit(&iface);
    TestAuswertung a;
    a.jahre = {2023, 2024};
    a.auswertejahr = 2024;
    a.gruppen = {1, 2};
    a.evu = {{CQString("12"), CQString("Nord")}, {CQString("13"), CQString("Sued")}};
    // Mixes several kinds, long texts and umlauts, so that the text check and the picture cover
    // many row types in one panel.
    a.setze_auswahl_zwei(CQString("Nur gestörte Netze"), true, 1, 0, CQString(), CQString("Haken"));
    a.setze_auswahl_zwei(CQString("Ursache"), false, 2, 2, CQString("Ursache"), CQString());
    a.setze_auswahl_zwei(CQString("Netz"), false, 3, 4, CQString("Netzgebiet"), CQString());
    a.setze_auswahl_zwei(CQString("Station"), false, 4, 6, CQString(), CQString());
    a.setze_auswahl_zwei(CQString("Hinweis: nur Mittelspannung"), false, 5, 7, CQString(), CQString());
    a.setze_auswahl_zwei(CQString("Beginn ab"), false, 6, 9, CQString(), CQString());
    a.setze_auswahl_zwei(CQString("Suchfeld"), false, 47, 10, CQString(), CQString());
    a.setze_auswahl_zwei(CQString("Auswahl"), false, 8, 5, CQString("Liste"), CQString());
    a.setze_auswahl(CQString("je Monat"), true, 1, 0, CQString(), CQString());
    a.setze_auswahl(CQString("je Ursache"), false, 2, 8, CQString(), CQString());
    CBasisAuswertungEinstellungen panel;
    panel.fauswertungCombo->addItem(QStringLiteral("Störungsstatistik"));
    panel.setze_auswertung(&a);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&panel));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // QPixmap::save does not create directories, so the target folder is made first. mkpath also
    // succeeds if it already exists.
    QDir().mkpath(ablage);
    panel.show();
    EXPECT_TRUE(panel.grab().save(ablage + QStringLiteral("/auswertung_einstellungen.png")));
}

}  // namespace
