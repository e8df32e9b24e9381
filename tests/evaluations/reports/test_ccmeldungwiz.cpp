// The report and export wizard base: rows and pages per type code, the year
// list, the output-file choice, the finish checks, the run's results and
// the hooks a sector wizard fills.
#include "evaluations/reports/ccmeldungwiz.h"

#include "evaluations/chilfesystem.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/evaluations/dateidialog_antwort.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <log4cpp/Category.hh>

#include <functional>
#include <map>
#include <string>

namespace {

using orvesta::test::CBoxAntworten;
using orvesta::test::CDateidialogAntwort;

// A sector wizard that records its hooks and lets the tests set the state
// the sector keeps.
class CTestWiz : public CCMeldungWiz {
public:
    explicit CTestWiz(int art, QWidget* eltern = nullptr) : CCMeldungWiz(eltern, Qt::WindowFlags(), art) {}

    // Call counter per hook, keyed by the method name. The overrides raise it with operator[],
    // which starts a new key at 0, and anzahl() reads it. None of the overrides calls its base
    // version, so a count shows only that the base class reached the hook.
    std::map<std::string, int> aufrufe;
    // Page ids in the order they were reported. A page visited twice appears twice, so going
    // forward and back gives 1, 3, 1.
    QList<int> gezeigte_seiten;
    // The year handed over on each call of fuelle_netzbetreiber. An empty list means the operator
    // list was not requested at all.
    QList<int> fuellen_jahre;
    // The answer pruefe_fertig() gives after a file choice. It stays true unless a test changes
    // it, so choosing a file makes the wizard ready to finish.
    bool fertig_nach_datei = true;

    ui_meldungwiz& form() { return ui; }
    // Sets only the readiness flag. The Finish button is switched separately through
    // erlaube_fertig(), so a test can click an enabled Finish while the flag is false.
    void setze_fertig_ok(bool ok) { ffertig_ok = ok; }
    void setze_abbruch(bool abbruch) { fabbruch = abbruch; }
    // Sets the name without the file dialog, so the file counts as a mere proposal:
    // fdatei_bestaetigt stays as it was, and an existing file is still asked about at Finish.
    void setze_dateiname_direkt(const QString& name) { fdateiname = name; }
    void setze_netzbetreiber_text(const QString& text) { fnetzbetreiber = text; }
    bool datei_bestaetigt() const { return fdatei_bestaetigt; }
    CQString netznr() const { return fnetznr; }
    QAbstractButton* hilfe() const { return fhilfe_button; }
    QAbstractButton* weiter() const { return fweiter_button; }
    QAbstractButton* fertig() const { return ffertig_button; }
    // Looks the key up with find() because operator[] would insert it and is not available in a
    // const method. A hook that never ran gives 0.
    int anzahl(const std::string& hook) const
    {
        auto it = aufrufe.find(hook);
        return it == aufrufe.end() ? 0 : it->second;
    }

protected:
    void jahr_geaendert() override { ++aufrufe["jahr_geaendert"]; }
    void netzbetreiber_geaendert() override { ++aufrufe["netzbetreiber_geaendert"]; }
    void netznr_geaendert() override { ++aufrufe["netznr_geaendert"]; }
    // The base class passes the year by reference and would accept a changed value. This override
    // only records it, so the year the wizard chose stays in force.
    void fuelle_netzbetreiber(int& jahr) override { fuellen_jahre << jahr; }
    void seite_gezeigt(int seite) override { gezeigte_seiten << seite; }
    void merke_ausgabedatei() override { ++aufrufe["merke_ausgabedatei"]; }
    // Plays the sector's readiness check: it copies the prepared answer into the flag and switches
    // the button to match, so the two agree after a file choice.
    void pruefe_fertig() override
    {
        ++aufrufe["pruefe_fertig"];
        ffertig_ok = fertig_nach_datei;
        erlaube_fertig(ffertig_ok);
    }
    void netzauswahl_geaendert() override { ++aufrufe["netzauswahl_geaendert"]; }
};

int heute() { return QDate::currentDate().year(); }

// Both bounds belong to the result: 2018 to 2021 gives four years. If von is greater than bis the
// set is empty.
std::set<int> jahre_von_bis(int von, int bis)
{
    std::set<int> jahre;
    for (int j = von; j <= bis; ++j) jahre.insert(j);
    return jahre;
}

QStringList eintraege(const QComboBox* box)
{
    QStringList texte;
    for (int i = 0; i < box->count(); ++i) texte << box->itemText(i);
    return texte;
}

// Runs the wizard modally; aktion runs once the run is under way. A run
// that has not ended after a few seconds is rejected and counts -2.
int fuehre_aus(CTestWiz& wiz, std::function<void()> aktion = {})
{
    // Kept apart from the dialog result so that a timeout is reported as -2 whatever exec()
    // returns.
    bool zu_lang = false;
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, &wiz, [&]() {
        zu_lang = true;
        // The qualified call bypasses virtual dispatch, so no override of done() in the wizard can
        // keep the dialog open and block the test run.
        wiz.QDialog::done(-2);
    });
    wache.start(5000);
    // A zero timer fires only once an event loop runs, here the one inside exec(). Calling aktion
    // directly would act on a wizard that is not yet shown. The action may hold references to the
    // caller's locals because exec() does not return before the run is over.
    if (aktion) QTimer::singleShot(0, &wiz, aktion);
    const int ergebnis = wiz.exec();
    return zu_lang ? -2 : ergebnis;
}

// The ASSERT needs a void function and leaves only this helper, not the calling test. The file is
// closed when f goes out of scope, so it is on disk when the helper returns.
void schreibe_datei(const QString& pfad)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Gives each test its own temporary folder, removed again with the fixture, so files left by one
// test cannot trigger the overwrite question in another.
class MeldungWizTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test works with an invalid
    // folder.
    void SetUp() override { ASSERT_TRUE(fverz.isValid()); }
    QString pfad(const QString& name) const { return fverz.filePath(name); }
    QTemporaryDir fverz;
};

// --- Construction: rows and pages per type code ---

TEST(MeldungWizAufbau, RowsPagesAndHintsFollowTheTypeCode)
{
    // seiten holds the page ids that remain, netznr whether the network number row shows. The
    // third page keeps id 3 even where its title counts it as step 2.
    struct Fall {
        int art;
        QList<int> seiten;
        bool netznr;
        QString titel3;
        QString hinweis3;
    };
    // Among these codes only 11 keeps page 2, so only there is the file page "Schritt 3". Codes
    // 100 and 403 add the network number row but have the same two pages as code 0.
    const Fall faelle[] = {
        {0, {1, 3}, false, "Schritt 2", "Schritt 2:<br>Auswahl der Datei für den Datenexport."},
        {11, {1, 2, 3}, false, "Schritt 3", "Schritt 3:<br>Auswahl der Datei für den Datenexport."},
        {14, {1, 3}, false, "Schritt 2", "Schritt 2:<br>Auswahl der Datei für den Datenexport."},
        {99, {1, 3}, false, "Schritt 2", "Schritt 2:<br>Auswahl der Datei für den Datenexport."},
        {100, {1, 3}, true, "Schritt 2", "Schritt 2:<br>Auswahl der Datei für den Datenexport."},
        {403, {1, 3}, true, "Schritt 2", "Schritt 2:<br>Auswahl der Datei für den Datenexport."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        CTestWiz wiz(f.art);
        auto& ui = wiz.form();
        EXPECT_EQ(wiz.pageIds(), f.seiten);
        // The wizard is not shown here, so isVisible() would be false for every child. isHidden()
        // tells whether the row itself was switched off.
        EXPECT_EQ(!ui.fnetznrCombo->isHidden(), f.netznr);
        EXPECT_EQ(!ui.fnetznrLabel->isHidden(), f.netznr);
        EXPECT_FALSE(ui.fjahrCombo->isHidden());
        EXPECT_FALSE(ui.fEVUCombo->isHidden());
        // The casts give the list one common element type. The object name in the failure text
        // tells which of the widgets was left showing.
        for (QWidget* w : {static_cast<QWidget*>(ui.fjahrSpinn), static_cast<QWidget*>(ui.fberichtsjahrLabel1),
                           static_cast<QWidget*>(ui.AlleJahrecheckBox), static_cast<QWidget*>(ui.AlleNBcheckBox),
                           static_cast<QWidget*>(ui.error_text)})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_EQ(ui.wizardPage3->title(), f.titel3);
        EXPECT_EQ(ui.wizardPage3->toolTip(), f.hinweis3);
        EXPECT_EQ(ui.wizardPage3->whatsThis(), f.hinweis3);
        EXPECT_EQ(ui.wizardPage1->toolTip(),
                  "Schritt 1:<br>Eingabe des Berichtsjahres, für das die Auswertung durchgeführt werden soll.");
        EXPECT_TRUE(wiz.ist_ok());
        // -1 stands for "no year chosen yet" and differs from 0, which codes 13 and 14 return for
        // all years.
        EXPECT_EQ(wiz.gib_jahr(), -1);
    }
}

TEST(MeldungWizAufbau, NameSizeAndYearRangeOfTheForm)
{
    CTestWiz ohne_name(0);
    EXPECT_EQ(ohne_name.objectName(), "ui_meldungwiz");
    EXPECT_EQ(ohne_name.size(), QSize(825, 540));
    EXPECT_EQ(ohne_name.wizardStyle(), QWizard::ModernStyle);
    EXPECT_EQ(ohne_name.windowTitle(), "Datenmeldung BNetzA");
    QSpinBox* spin = ohne_name.form().fjahrSpinn;
    // A spin box clamps values outside its range instead of refusing them, so the limits can be
    // read back: 1990 becomes 1994 and 2051 becomes 2050.
    spin->setValue(1990);
    EXPECT_EQ(spin->value(), 1994);
    spin->setValue(2051);
    EXPECT_EQ(spin->value(), 2050);

    // A form set up on a wizard that already has a name keeps it.
    struct CBenannt : QWizard {
        ui_meldungwiz ui;
        CBenannt()
        {
            // The name must be set before setupUi(), which gives its own name only to a wizard
            // without one.
            setObjectName("Export");
            ui.setupUi(this);
        }
    } benannt;
    EXPECT_EQ(benannt.objectName(), "Export");
    // The bare form has all three pages. Page 2 is missing only where the wizard class takes it
    // out for the type code.
    EXPECT_EQ(benannt.pageIds(), (QList<int>{1, 2, 3}));
}

// --- Buttons: the sector decides Next, Finish and Help, also after Qt's own
// updates when pages change ---

TEST(MeldungWizKnoepfe, NextFinishAndHelpKeepTheWizardsStateWhenShownAndPaged)
{
    CTestWiz wiz(1);
    wiz.show();
    QApplication::processEvents();
    ASSERT_EQ(wiz.currentId(), 1);
    EXPECT_FALSE(wiz.weiter()->isEnabled());
    EXPECT_FALSE(wiz.hilfe()->isVisible());

    // The permission has to outlast page changes: QWizard updates its buttons itself when the page
    // changes, and Next must still be enabled after coming back to page 1.
    wiz.erlaube_weiter(true);
    EXPECT_TRUE(wiz.weiter()->isEnabled());
    // With this code page 2 does not exist, so one step leads from id 1 to id 3.
    wiz.next();
    ASSERT_EQ(wiz.currentId(), 3);
    // Page 3 is the last page, where QWizard would enable Finish by itself. It must stay off until
    // erlaube_fertig(true).
    EXPECT_FALSE(wiz.fertig()->isEnabled());
    EXPECT_FALSE(wiz.hilfe()->isVisible());
    wiz.erlaube_fertig(true);
    EXPECT_TRUE(wiz.fertig()->isEnabled());
    wiz.back();
    ASSERT_EQ(wiz.currentId(), 1);
    EXPECT_TRUE(wiz.weiter()->isEnabled());
    wiz.erlaube_weiter(false);
    EXPECT_FALSE(wiz.weiter()->isEnabled());
    // The first entry comes from showing the wizard, the others from next() and back().
    EXPECT_EQ(wiz.gezeigte_seiten, (QList<int>{1, 3, 1}));
}

TEST(MeldungWizKnoepfe, WithoutTheFilePageFinishFollowsTheFirstPage)
{
    CTestWiz wiz(3);
    // Removed before the wizard is shown. Page 1 is then also the last page, which is why Finish
    // appears on it.
    wiz.entferne_dateiseite();
    wiz.show();
    QApplication::processEvents();
    EXPECT_EQ(wiz.pageIds(), QList<int>{1});
    EXPECT_FALSE(wiz.fertig()->isEnabled());
    wiz.erlaube_fertig(true);
    EXPECT_TRUE(wiz.fertig()->isVisible());
    EXPECT_TRUE(wiz.fertig()->isEnabled());
}

// --- The year list ---

TEST(MeldungWizJahre, BoundedFillPreselectsThePreviousYearOrTheLowerBound)
{
    const int y = heute();
    // ergebnis is both the returned year and the preselected entry. combo_aktiv is false where
    // there is nothing to choose, and fuellen tells whether the operator list is requested for
    // that year.
    struct Fall {
        const char* name;
        int art;
        std::set<int> jahre;
        int von, bis;
        int ergebnis;
        bool combo_aktiv;
        bool fuellen;
    };
    // With 2024 as the current year, the first row offers 2020 to 2023 and selects 2023. The
    // second offers 2018 to 2021, lacks 2023 and falls back to 2018. The third, code 11, offers
    // 2018 to 2023 but selects 2021.
    const Fall faelle[] = {
        {"previous year present", 1, jahre_von_bis(y - 4, y - 1), y - 4, y - 1, y - 1, true, true},
        {"previous year missing: lower bound", 1, jahre_von_bis(y - 6, y - 3), y - 6, y - 3, y - 6, true, true},
        {"BNetzA: three years back", 11, jahre_von_bis(y - 6, y - 1), y - 6, y - 1, y - 3, true, true},
        {"one year: combo off", 2, {y - 1}, y - 1, y - 1, y - 1, false, true},
        {"code without operators", 3, jahre_von_bis(y - 2, y - 1), y - 2, y - 1, y - 1, true, false},
        {"gas survey fills operators", 100, jahre_von_bis(y - 2, y), y - 2, y, y - 1, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CTestWiz wiz(f.art);
        CBoxAntworten boxen;
        EXPECT_EQ(wiz.setze_jahre(f.jahre, f.von, f.bis), f.ergebnis);
        // Handles events the fill may have queued, so that the checks below see the final state.
        QApplication::processEvents();
        EXPECT_TRUE(boxen.texte().isEmpty());
        QStringList erwartet;
        for (int j : f.jahre) erwartet << QString::number(j);
        EXPECT_EQ(eintraege(wiz.form().fjahrCombo), erwartet);
        EXPECT_EQ(wiz.form().fjahrCombo->currentText(), QString::number(f.ergebnis));
        EXPECT_EQ(wiz.form().fjahrCombo->isEnabled(), f.combo_aktiv);
        EXPECT_EQ(wiz.fuellen_jahre, f.fuellen ? QList<int>{f.ergebnis} : QList<int>{});
        // The year is taken when the sector handles the choice, not here.
        EXPECT_EQ(wiz.gib_jahr(), -1);
        EXPECT_EQ(wiz.anzahl("jahr_geaendert"), 0);
    }
}

TEST(MeldungWizJahre, YearsOutsideTheBoundsAreNotListed)
{
    const int y = heute();
    CTestWiz wiz(1);
    // Five years go in, but the lower bound cuts off the two oldest, which leaves y - 3 to y - 1.
    // The previous year is among them and is selected.
    EXPECT_EQ(wiz.setze_jahre(jahre_von_bis(y - 5, y - 1), y - 3, y - 1), y - 1);
    EXPECT_EQ(eintraege(wiz.form().fjahrCombo),
              (QStringList{QString::number(y - 3), QString::number(y - 2), QString::number(y - 1)}));
}

TEST(MeldungWizJahre, FailedFillsWarnAndGiveMinusOne)
{
    const int y = heute();
    struct Fall {
        const char* name;
        int art;
        std::set<int> jahre;
        int von, bis;
        QString titel, text;
    };
    // The text names the span from three years back to the previous year, whatever bounds are
    // passed in. In 2024 it reads 2021 to 2023.
    const QString bnetza = QString("Abbruch<BR>Für %1 bis %2 sind keine Daten vorhanden").arg(y - 3).arg(y - 1);
    // Taking 2024 as the current year, the second row has only 2022 and 2023 and lacks 2021. The
    // third has 2018 to 2022 and lacks 2023. For code 11 either gap fails the fill, while code 1
    // would fall back to the lower bound.
    const Fall faelle[] = {
        {"no years", 1, {}, 0, 0, "Warnung", "Es sind keine Berichtjahre vorhanden"},
        {"BNetzA: oldest year missing", 11, jahre_von_bis(y - 2, y - 1), y - 2, y - 1, "BNetzA-Daten", bnetza},
        {"BNetzA: previous year missing", 11, jahre_von_bis(y - 6, y - 2), y - 6, y - 2, "BNetzA-Daten", bnetza},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CTestWiz wiz(f.art);
        CBoxAntworten boxen;
        EXPECT_EQ(wiz.setze_jahre(f.jahre, f.von, f.bis), -1);
        EXPECT_EQ(boxen.titel(), QStringList{f.titel});
        EXPECT_EQ(boxen.texte(), QStringList{f.text});
        // A failed fill must stop before the operators are requested, as there is no year to
        // request them for.
        EXPECT_TRUE(wiz.fuellen_jahre.isEmpty());
    }
}

TEST(MeldungWizJahre, UnboundedFillTakesTheLargestYearOnce)
{
    // Unlike setze_jahre(), this fill takes the year over at once: gib_jahr() changes and
    // jahr_geaendert runs. On an empty set the year stays -1, the hook does not run and the combo
    // keeps its enabled state.
    struct Fall {
        std::set<int> jahre;
        bool ergebnis;
        int jahr;
        bool combo_aktiv;
        int hooks;
        QStringList boxen;
    };
    const Fall faelle[] = {
        {{2019, 2021, 2022}, true, 2022, true, 1, {}},
        {{2020}, true, 2020, false, 1, {}},
        {{}, false, -1, true, 0, {"Es sind keine Berichtjahre bekannt"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahre.size());
        CTestWiz wiz(15);
        CBoxAntworten boxen;
        EXPECT_EQ(wiz.setze_alle_jahre(f.jahre), f.ergebnis);
        EXPECT_EQ(wiz.gib_jahr(), f.jahr);
        EXPECT_EQ(wiz.form().fjahrCombo->isEnabled(), f.combo_aktiv);
        EXPECT_EQ(wiz.anzahl("jahr_geaendert"), f.hooks);
        EXPECT_EQ(boxen.texte(), f.boxen);
    }
}

TEST(MeldungWizJahre, ChoosingAYearRunsTheHookOnlyOnAChange)
{
    CTestWiz wiz(1);
    auto* combo = wiz.form().fjahrCombo;
    combo->addItems({"2021", "2022", "kein Jahr"});

    // The steps build on each other. Choosing 2022 a second time leaves the count at 1, 2021
    // raises it to 2, and the entry that is not a number leaves both year and count as they were.
    const struct {
        int index;
        int jahr;
        int hooks;
    } schritte[] = {{1, 2022, 1}, {1, 2022, 1}, {0, 2021, 2}, {2, 2021, 2}};
    for (const auto& s : schritte) {
        combo->setCurrentIndex(s.index);
        // setCurrentIndex() does not send textActivated, which Qt reserves for a choice by the
        // user, so the signal is sent by hand.
        emit combo->textActivated(combo->currentText());
        EXPECT_EQ(wiz.gib_jahr(), s.jahr) << s.index;
        EXPECT_EQ(wiz.anzahl("jahr_geaendert"), s.hooks) << s.index;
    }
}

TEST(MeldungWizJahre, FreeYearEntryCountsBeforeTheWizardIsShown)
{
    CTestWiz wiz(203);
    // A different year in the combo that is then hidden. If the wizard still read the combo, it
    // would give 2019 instead of the spin box value.
    wiz.form().fjahrCombo->addItem("2019");
    wiz.form().fjahrCombo->setCurrentIndex(0);
    wiz.zeige_jahrauswahl(false);
    wiz.zeige_jahreingabe(true);

    // Set by the sector: no hook, the spin box's own signal finds no change.
    wiz.setze_jahr(2023);
    EXPECT_EQ(wiz.gib_jahr(), 2023);
    EXPECT_EQ(wiz.form().fjahrSpinn->value(), 2023);
    EXPECT_EQ(wiz.anzahl("jahr_geaendert"), 0);

    // Typed by the user: the spin box, not the hidden combo, gives the year.
    wiz.form().fjahrSpinn->setValue(2024);
    EXPECT_EQ(wiz.gib_jahr(), 2024);
    EXPECT_EQ(wiz.anzahl("jahr_geaendert"), 1);
}

// --- What callers read ---

TEST(MeldungWizAuswahl, AllYearsAndAllOperatorsCountOnlyForCodes13And14)
{
    // jahr and netzbetreiber are what the wizard should return: 0 and an empty number stand for
    // "all", otherwise the stored choice comes back.
    struct Fall {
        int art;
        bool alle;
        int jahr;
        QString netzbetreiber;
    };
    // The first row shows that code 13 returns the single choice while the boxes are unchecked.
    // Codes 1, 2 and 12 ignore the boxes even when they are checked.
    const Fall faelle[] = {
        {13, false, 2022, "0815"}, {13, true, 0, ""}, {14, true, 0, ""},
        {1, true, 2022, "0815"},   {2, true, 2022, "0815"}, {12, true, 2022, "0815"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        CTestWiz wiz(f.art);
        wiz.setze_jahr(2022);
        wiz.setze_netzbetreiber_text("0815 Stadtwerke Musterstadt GmbH");
        wiz.form().AlleJahrecheckBox->setChecked(f.alle);
        wiz.form().AlleNBcheckBox->setChecked(f.alle);
        EXPECT_EQ(wiz.gib_jahr(), f.jahr);
        EXPECT_EQ(QString(wiz.gib_netzbetreiber()), f.netzbetreiber);
    }
}

TEST(MeldungWizAuswahl, OperatorNumberIsTheTextBeforeTheFirstBlank)
{
    // Without a blank the whole text is the number. With a leading blank nothing stands before it,
    // so the number is empty.
    const std::pair<QString, QString> faelle[] = {
        {"0815 Stadtwerke Musterstadt", "0815"}, {"4711", "4711"}, {"", ""}, {" Name", ""}};
    for (const auto& [text, nummer] : faelle) {
        CTestWiz wiz(1);
        wiz.setze_netzbetreiber_text(text);
        EXPECT_EQ(QString(wiz.gib_netzbetreiber()), nummer) << text.toStdString();
    }
}

// --- Hooks and page texts ---

TEST(MeldungWizHooks, SlotsRunTheirHooks)
{
    CTestWiz wiz(11);
    auto& ui = wiz.form();
    // Puts up an old message first, so the checks below can show that choosing an operator both
    // hides the line and empties it.
    wiz.zeige_meldung(CQString("alt"), 2);
    ui.fEVUCombo->addItem("0815 Stadtwerke");
    emit ui.fEVUCombo->textActivated(ui.fEVUCombo->currentText());
    EXPECT_EQ(wiz.anzahl("netzbetreiber_geaendert"), 1);
    EXPECT_TRUE(ui.error_text->isHidden());
    EXPECT_TRUE(ui.error_text->text().isEmpty());

    ui.fnetznrCombo->addItem("N-17");
    emit ui.fnetznrCombo->textActivated(ui.fnetznrCombo->currentText());
    EXPECT_EQ(QString(wiz.netznr()), "N-17");
    EXPECT_EQ(wiz.anzahl("netznr_geaendert"), 1);

    // Running count: each click must add exactly one call. Clicking the second radio button of a
    // pair also unchecks the first, so a hook tied to the toggled state would count twice there.
    int erwartet = 0;
    for (QAbstractButton* knopf : std::initializer_list<QAbstractButton*>{
             ui.radioButton1_1, ui.radioButton1_2, ui.NDcheckBox1, ui.radioButton2_1, ui.radioButton2_2,
             ui.NDcheckBox2, ui.radioButton3_1, ui.radioButton3_2, ui.NDcheckBox3, ui.radioButton4_1,
             ui.radioButton4_2, ui.NDcheckBox4}) {
        knopf->click();
        EXPECT_EQ(wiz.anzahl("netzauswahl_geaendert"), ++erwartet) << knopf->objectName().toStdString();
    }
    // The two radio buttons of a group exclude each other.
    ui.radioButton2_1->click();
    EXPECT_FALSE(ui.radioButton2_2->isChecked());
}

TEST(MeldungWizHooks, MessageLineColoursAndPageTexts)
{
    CTestWiz wiz(1);
    auto* zeile = wiz.form().error_text;
    // Only 1 gives blue; 2 and 7 both give red. With 0 the line is hidden, yet it still takes the
    // red colour.
    const struct {
        int art;
        bool sichtbar;
        QColor farbe;
    } faelle[] = {{1, true, Qt::blue}, {2, true, Qt::red}, {7, true, Qt::red}, {0, false, Qt::red}};
    for (const auto& f : faelle) {
        wiz.zeige_meldung(CQString("Netz fehlt"), f.art);
        EXPECT_EQ(!zeile->isHidden(), f.sichtbar) << f.art;
        EXPECT_EQ(zeile->palette().color(QPalette::WindowText), f.farbe) << f.art;
    }
    // The last call used 0, so hiding the line by that code does not clear its text.
    EXPECT_EQ(zeile->text(), "Netz fehlt");

    wiz.setze_untertitel(3, CQString("Ziel"));
    // There is no page 4. The call must do nothing, and the subtitle of page 3 set just before
    // must survive it.
    wiz.setze_untertitel(4, CQString("nichts"));
    EXPECT_EQ(wiz.form().wizardPage3->subTitle(), "Ziel");
    // Only the bare text is passed in. The wizard puts the step number of the page in front.
    wiz.setze_hinweis(1, CQString("Jahr wählen"));
    EXPECT_EQ(wiz.form().wizardPage1->toolTip(), "Schritt 1:<br>Jahr wählen");
}

// --- The output-file choice ---

TEST_F(MeldungWizTest, FileDialogPerCodeAndTheExcelExtension)
{
    // gewaehlt is the name picked in the dialog, ergebnis the name the wizard keeps, both relative
    // to the temporary folder.
    struct Fall {
        int art;
        QString gewaehlt;
        QString titel, filter;
        QString ergebnis;
    };
    const QString d = fverz.path() + "/";
    QSettings konfiguration(pfad("orvesta.conf"), QSettings::IniFormat);
    konfiguration.setValue("VUV/ExcelTypen", "(*.xls *.xlsx)");
    // The global setting is about to point to a local object, so the earlier pointer is kept and
    // put back after the loop, before that object ends.
    QSettings* vorher = gib_konfiguration();
    setze_konfiguration(&konfiguration);
    const QString vuv = "Erhebungsblätter (*.xls *.xlsx)";
    // Codes 0 and 11 add ".xlsx" unless the name already ends in an Excel extension, in upper or
    // lower case: "vuv" becomes "vuv.xlsx", "vuv.XLSX" stays, "kennzahlen.txt" becomes
    // "kennzahlen.txt.xlsx". The XML codes take the name as it was picked, so "netze" gets no
    // extension.
    const Fall faelle[] = {
        {0, "vuv", "VUV Export 2022 - Dateiname zum Speichern vorgeben", vuv, "vuv.xlsx"},
        {0, "vuv.XLSX", "VUV Export 2022 - Dateiname zum Speichern vorgeben", vuv, "vuv.XLSX"},
        {11, "kennzahlen.XLS", "Dateiauswahl Dialog", "Excel Datei (*.xls *.xlsx)", "kennzahlen.XLS"},
        {11, "kennzahlen.txt", "Dateiauswahl Dialog", "Excel Datei (*.xls *.xlsx)", "kennzahlen.txt.xlsx"},
        {1, "netze", "Netzdaten Export 2022 - Dateiname zum Speichern vorgeben", "Netzdaten (*.xml)", "netze"},
        {9, "netze.xml", "Netzdaten Export 2022 - Dateiname zum Speichern vorgeben", "Netzdaten (*.xml)",
         "netze.xml"},
        {13, "netze", "Netzdaten Export 2022 - Dateiname zum Speichern vorgeben", "Netzdaten (*.xml)", "netze"},
        {2, "stoer", "Störungsdaten Export 2022 - Dateiname zum Speichern vorgeben", "Störungsdaten (*.xml)",
         "stoer"},
        {10, "stoer", "Störungsdaten Export 2022 - Dateiname zum Speichern vorgeben", "Störungsdaten (*.xml)",
         "stoer"},
        {14, "stoer", "Störungsdaten Export 2022 - Dateiname zum Speichern vorgeben", "Störungsdaten (*.xml)",
         "stoer"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        SCOPED_TRACE(f.gewaehlt.toStdString());
        CTestWiz wiz(f.art);
        // The year goes into most of the dialog titles, so it must be set before the slot runs.
        wiz.setze_jahr(2022);
        // The dialog is expected to open in the folder of this proposal, which is checked through
        // verzeichnisse() below.
        wiz.setze_dateiname_direkt(d + "vorschlag.dat");
        CDateidialogAntwort dialog;
        // The answer has to be in place before the slot is called, because the slot opens the
        // dialog and returns only with its result.
        dialog.waehle(d + f.gewaehlt);
        CBoxAntworten boxen;
        wiz.changefile_slot();
        ASSERT_EQ(dialog.anzahl(), 1);
        EXPECT_EQ(dialog.titel().first(), f.titel);
        EXPECT_EQ(dialog.filter().first(), f.filter);
        EXPECT_TRUE(dialog.speichern().first());
        EXPECT_EQ(dialog.verzeichnisse().first(), fverz.path());
        EXPECT_EQ(QString(wiz.gib_ausgabedatei()), d + f.ergebnis);
        EXPECT_EQ(wiz.form().LfileName->text(), d + f.ergebnis);
        EXPECT_TRUE(wiz.datei_bestaetigt());
        EXPECT_EQ(wiz.anzahl("merke_ausgabedatei"), 1);
        EXPECT_EQ(wiz.anzahl("pruefe_fertig"), 1);
        // None of the chosen files exists, so there must be no overwrite question.
        EXPECT_TRUE(boxen.texte().isEmpty());
    }
    setze_konfiguration(vorher);
}

TEST_F(MeldungWizTest, CancelledFileDialogAndCodesWithoutFileChangeNothing)
{
    // Codes 0 and 1 open the dialog, which is then cancelled. The other four open none. The
    // outcome must be the same for both groups: the proposal stays and remains unconfirmed.
    for (int art : {0, 1, 3, 12, 15, 100}) {
        SCOPED_TRACE(art);
        CTestWiz wiz(art);
        wiz.setze_dateiname_direkt(pfad("vorschlag.xml"));
        CDateidialogAntwort dialog;
        // An empty name is what Qt's file dialog returns when the user cancels.
        dialog.waehle(QString());
        wiz.changefile_slot();
        EXPECT_EQ(dialog.anzahl(), (art == 0 || art == 1) ? 1 : 0);
        // No year chosen yet: the title says so.
        if (art == 1) {
            EXPECT_EQ(dialog.titel().value(0), "Netzdaten Export -1 - Dateiname zum Speichern vorgeben");
        }
        EXPECT_EQ(QString(wiz.gib_ausgabedatei()), pfad("vorschlag.xml"));
        EXPECT_FALSE(wiz.datei_bestaetigt());
        EXPECT_EQ(wiz.anzahl("merke_ausgabedatei"), 0);
        EXPECT_EQ(wiz.anzahl("pruefe_fertig"), 0);
    }
}

TEST_F(MeldungWizTest, ExistingExcelFileIsTakenOnlyAfterYes)
{
    // The file on disk has the extension, while the user picks only "vuv" below. The question can
    // appear only if the extension is added before the wizard looks for the file.
    schreibe_datei(pfad("vuv.xlsx"));
    const struct {
        QString antwort;
        bool genommen;
    } faelle[] = {{"Nein", false}, {"Ja", true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort.toStdString());
        CTestWiz wiz(0);
        CDateidialogAntwort dialog;
        dialog.waehle(pfad("vuv"));
        CBoxAntworten boxen;
        boxen.antworte(f.antwort);
        wiz.changefile_slot();
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_EQ(boxen.texte().first(),
                  QString("Die Datei %1 ist bereits vorhanden !<BR>Überschreiben ?").arg(pfad("vuv.xlsx")));
        // No proposal was set in this test, so after "Nein" the name is still empty.
        EXPECT_EQ(QString(wiz.gib_ausgabedatei()), f.genommen ? pfad("vuv.xlsx") : QString());
        EXPECT_EQ(wiz.datei_bestaetigt(), f.genommen);
        EXPECT_EQ(wiz.anzahl("pruefe_fertig"), f.genommen ? 1 : 0);
        // Even "Ja" leaves the file in place here. The choice only confirms the name and deletes
        // nothing.
        EXPECT_TRUE(QFileInfo::exists(pfad("vuv.xlsx")));
    }
}

// --- Results of the run ---

TEST_F(MeldungWizTest, RunResultsAreExact)
{
    enum Weg { ABBRECHEN, ESCAPE, SCHLIESSEN, FERTIG };
    // fertig_ok is the sector's readiness flag, ohne_datei takes out the file page, and ergebnis
    // is the value exec() must return.
    struct Fall {
        const char* name;
        Weg weg;
        bool fertig_ok;
        bool ohne_datei;
        int ergebnis;
    };
    // An enabled Finish does not guarantee acceptance: with the flag false the run ends as
    // rejected, with 0. Without the file page the flag is not consulted, so the last row gives 1
    // although it is false.
    const Fall faelle[] = {
        {"Cancel", ABBRECHEN, true, false, 0},
        {"Escape", ESCAPE, true, false, 0},
        {"Window closed", SCHLIESSEN, true, false, 0},
        {"Finish while not ready", FERTIG, false, false, 0},
        {"Finish ready", FERTIG, true, false, 1},
        {"Finish without file page", FERTIG, false, true, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CTestWiz wiz(1);
        // A name that does not exist on disk, so Finish raises no overwrite question that would
        // hold up the run.
        wiz.setze_dateiname_direkt(pfad("neu.xml"));
        wiz.setze_fertig_ok(f.fertig_ok);
        if (f.ohne_datei) wiz.entferne_dateiseite();
        wiz.erlaube_weiter(true);
        // Enables the button in every case, also where the flag is false. Otherwise the click on
        // Finish would have no effect and the run would end only by the timeout.
        wiz.erlaube_fertig(true);
        int abgelehnt = 0, angenommen = 0, beendet = 0;
        QObject::connect(&wiz, &QDialog::rejected, [&]() { ++abgelehnt; });
        QObject::connect(&wiz, &QDialog::accepted, [&]() { ++angenommen; });
        QObject::connect(&wiz, &QDialog::finished, [&]() { ++beendet; });
        const int ergebnis = fuehre_aus(wiz, [&]() {
            switch (f.weg) {
            case ABBRECHEN: wiz.button(QWizard::CancelButton)->click(); break;
            case ESCAPE: {
                QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&wiz, &taste);
                break;
            }
            case SCHLIESSEN: wiz.close(); break;
            case FERTIG:
                // With the file page, Finish is on page 3 and one step is needed. Without it, page
                // 1 already has the button.
                if (!f.ohne_datei) wiz.next();
                wiz.fertig()->click();
                break;
            }
        });
        EXPECT_EQ(ergebnis, f.ergebnis);
        // Each way out must report its end exactly once, together with either accepted or rejected
        // but not both.
        EXPECT_EQ(beendet, 1);
        EXPECT_EQ(angenommen, f.ergebnis == 1 ? 1 : 0);
        EXPECT_EQ(abgelehnt, f.ergebnis == 0 ? 1 : 0);
        // The file name is recorded on every Finish, also on the one that ends as rejected because
        // the sector was not ready. Cancel, Escape and closing do not record it.
        EXPECT_EQ(wiz.anzahl("merke_ausgabedatei"), f.weg == FERTIG ? 1 : 0);
        // The wizard only supplies the name and must not create the file itself.
        EXPECT_FALSE(QFileInfo::exists(pfad("neu.xml")));
    }
}

TEST_F(MeldungWizTest, ProposedFileThatExistsIsOverwrittenOnlyAfterYes)
{
    schreibe_datei(pfad("netze.xml"));
    CTestWiz wiz(1);
    wiz.setze_dateiname_direkt(pfad("netze.xml"));
    wiz.setze_fertig_ok(true);
    CBoxAntworten boxen;
    boxen.antworte("Nein");
    int ergebnis = fuehre_aus(wiz, [&]() {
        wiz.next();
        wiz.erlaube_fertig(true);
        wiz.fertig()->click();
        // "Nein" keeps the wizard open with the file; a second Finish and
        // "Ja" delete it and end the run.
        QTimer::singleShot(50, &wiz, [&]() {
            EXPECT_TRUE(wiz.isVisible());
            EXPECT_TRUE(QFileInfo::exists(pfad("netze.xml")));
            EXPECT_EQ(wiz.anzahl("merke_ausgabedatei"), 0);
            boxen.antworte("Ja");
            wiz.fertig()->click();
        });
    });
    EXPECT_EQ(ergebnis, 1);
    // Two titles mean two questions: a "Nein" is not remembered as an answer for the next Finish.
    EXPECT_EQ(boxen.titel(), (QStringList{"Export", "Export"}));
    EXPECT_EQ(boxen.texte().first(),
              QString("Die Datei %1 ist bereits vorhanden !<BR>Überschreiben ?").arg(pfad("netze.xml")));
    EXPECT_FALSE(QFileInfo::exists(pfad("netze.xml")));
    EXPECT_EQ(wiz.anzahl("merke_ausgabedatei"), 1);
}

TEST_F(MeldungWizTest, FileChosenInTheDialogIsNotAskedForAgain)
{
    schreibe_datei(pfad("stoerungen.xml"));
    CTestWiz wiz(2);
    CBoxAntworten boxen;
    CDateidialogAntwort dialog;
    dialog.waehle(pfad("stoerungen.xml"));
    const int ergebnis = fuehre_aus(wiz, [&]() {
        wiz.erlaube_weiter(true);
        wiz.next();
        // Choosing the file runs pruefe_fertig(), which enables Finish and sets the flag, so this
        // test needs neither erlaube_fertig() nor setze_fertig_ok().
        wiz.form().pushButton->click();
        wiz.fertig()->click();
    });
    EXPECT_EQ(ergebnis, 1);
    EXPECT_TRUE(boxen.texte().isEmpty());
    // The export overwrites it; the wizard leaves it alone.
    EXPECT_TRUE(QFileInfo::exists(pfad("stoerungen.xml")));
    EXPECT_EQ(QString(wiz.gib_ausgabedatei()), pfad("stoerungen.xml"));
}

TEST_F(MeldungWizTest, FileThatCannotBeDeletedKeepsTheWizardOpen)
{
    // A folder of that name exists and cannot be removed as a file.
    const QString datei = pfad("netze.xml");
    ASSERT_TRUE(QDir(fverz.path()).mkdir("netze.xml"));
    // The content makes sure the folder is not empty, so it could not be removed by a plain
    // directory removal either.
    schreibe_datei(datei + "/inhalt");

    CTestWiz wiz(1);
    wiz.setze_dateiname_direkt(datei);
    wiz.setze_fertig_ok(true);
    CBoxAntworten boxen;
    boxen.antworte("Ja");
    bool offen = false;
    const int ergebnis = fuehre_aus(wiz, [&]() {
        wiz.next();
        wiz.erlaube_fertig(true);
        wiz.fertig()->click();
        // The failed deletion must leave the wizard open. Its visibility is noted inside the run,
        // and Cancel then ends it; without that the run would last until the timeout.
        QTimer::singleShot(50, &wiz, [&]() {
            offen = wiz.isVisible();
            wiz.button(QWizard::CancelButton)->click();
        });
    });
    EXPECT_TRUE(offen);
    EXPECT_EQ(ergebnis, 0);
    // The first box is the overwrite question, the second the report of the failed deletion.
    ASSERT_EQ(boxen.texte().size(), 2);
    EXPECT_EQ(boxen.titel().at(1), "Export");
    EXPECT_TRUE(boxen.texte().at(1).startsWith(QString("Datei %1 kann nicht gelöscht werden!<BR>").arg(datei)));
    // Something has to follow the fixed beginning of the message. Its wording is left open.
    EXPECT_GT(boxen.texte().at(1).size(), QString("Datei %1 kann nicht gelöscht werden!<BR>").arg(datei).size());
    EXPECT_TRUE(QFileInfo::exists(datei));
}

TEST(MeldungWizLauf, FailedSetUpEndsTheRunWhenTheFirstPageShows)
{
    CTestWiz wiz(1);
    wiz.setze_abbruch(true);
    EXPECT_FALSE(wiz.ist_ok());
    int beendet = 0;
    QObject::connect(&wiz, &QDialog::finished, [&]() { ++beendet; });
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_EQ(fuehre_aus(wiz), 0);
    // Stays below the 5000 ms guard in fuehre_aus(), which shows that the wizard ended the run
    // itself.
    EXPECT_LT(uhr.elapsed(), 4000);
    // Gives queued events a chance to run, so that a late second end or a reappearing window would
    // be noticed by the checks that follow.
    QApplication::processEvents();
    EXPECT_FALSE(wiz.isVisible());
    EXPECT_EQ(beendet, 1);
    // The page hook must not run after a failed set-up, although the first page was about to show.
    EXPECT_TRUE(wiz.gezeigte_seiten.isEmpty());
}

TEST(MeldungWizForm, PictureComesFromTheSupportFolder)
{
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    ASSERT_TRUE(QDir(wurzel.path()).mkpath("support"));
    QPixmap bild(40, 60);
    bild.fill(Qt::darkGreen);
    ASSERT_TRUE(bild.save(wurzel.filePath("support/assistent.png")));
    // The root folder is global to the program. It is switched only around setze_bild(), which
    // looks the picture up there, and put back straight afterwards.
    const QString vorher = gib_orvesta_root().absolutePath();
    setze_orvesta_root(CQString(wurzel.path()));
    CTestWiz wiz(1);
    wiz.setze_bild(CQString("assistent.png"));
    setze_orvesta_root(CQString(vorher));
    const QPixmap gesetzt = wiz.form().wizardPage1->pixmap(QWizard::WatermarkPixmap);
    // The size identifies the picture saved above.
    EXPECT_EQ(gesetzt.size(), QSize(40, 60));
    // A page without its own picture falls back to the wizard's, so a null result also shows that
    // the picture was not set for the whole wizard.
    EXPECT_TRUE(wiz.form().wizardPage3->pixmap(QWizard::WatermarkPixmap).isNull());
}

// --- Help ---

TEST(MeldungWizHilfe, PageIdNamesTheWidgetChainForTheBnetzaCode)
{
    auto& wurzel = log4cpp::Category::getRoot();
    const auto prioritaet = wurzel.getPriority();
    // The page id is written as a debug message and would be dropped at a higher log level.
    wurzel.setPriority(log4cpp::Priority::DEBUG);
    CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem();
    const CQString programm = hilfe->gib_programm();
    // A program that does not exist keeps a real viewer from opening during the test and produces
    // the start error that is checked below.
    hilfe->setze_programm(CQString("/nicht/vorhanden/assistant"));

    QWidget fenster;
    fenster.setObjectName("Hauptfenster");
    // For code 11 the id joins the names from the parent window through the wizard to a fixed last
    // part. Codes 0 and 14 pass an empty id, so only "doc:" is logged.
    const struct {
        int art;
        QString zeile;
    } faelle[] = {{11, "doc:Hauptfenster/ui_meldungwiz/BNetzA-Excel"}, {0, "doc:"}, {14, "doc:"}};
    for (const auto& f : faelle) {
        CTestWiz wiz(f.art, &fenster);
        // Created anew for each code, so the count of exactly one start error covers a single call
        // of the slot.
        orvesta::test::CLogMitschnitt log;
        wiz.HilfeSlot();
        EXPECT_TRUE(log.zeilen.contains("DEBUG|" + f.zeile)) << log.zeilen.join('\n').toStdString();
        // The help system was asked (and reports its missing viewer).
        EXPECT_TRUE(log.zeilen.filter("konnte nicht gestartet werden").size() == 1) << f.art;
    }
    // The help system and the log root outlive this test, so the viewer program and the log level
    // are put back for the tests that follow.
    hilfe->setze_programm(programm);
    wurzel.setPriority(prioritaet);
}

// --- Texts and pictures ---

TEST(MeldungWizForm, TextsFitOnEveryPage)
{
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    // Code 11 has all three pages, so a single wizard covers every page of the form.
    CTestWiz wiz(11);
    wiz.setze_jahre(jahre_von_bis(heute() - 6, heute() - 1), heute() - 6, heute() - 1);
    wiz.form().fEVUCombo->addItem("0815 Stadtwerke Musterstadt GmbH");
    // Shows the optional rows all at once, together with a long message and a long path, because
    // the fullest layout is where texts are most likely to be cut off.
    wiz.zeige_netznr(true);
    wiz.zeige_jahreingabe(true);
    wiz.zeige_alle_jahre(true);
    wiz.zeige_alle_netzbetreiber(true);
    wiz.zeige_meldung(CQString("Für den Netzbetreiber sind nicht alle Netze geprüft."), 2);
    wiz.setze_dateiname_direkt("/home/anwender/export/bnetza_kennzahlen_2022.xlsx");
    wiz.zeige_dateiname();
    wiz.hilfe()->show();
    wiz.show();
    wiz.erlaube_weiter(true);
    const char* const bilder[] = {"meldungwiz.png", "meldungwiz_seite2.png", "meldungwiz_seite3.png"};
    for (int seite = 1; seite <= 3; ++seite) {
        // Lets Qt finish the layout of the new page before the text check and the picture, which
        // both depend on the final widget sizes.
        QApplication::processEvents();
        // A fatal check, because a wrong page would make the text check and the saved picture
        // belong to another page than the file name says.
        ASSERT_EQ(wiz.currentId(), seite);
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&wiz)) << seite;
        EXPECT_TRUE(wiz.grab().save(ablage + "/" + bilder[seite - 1])) << seite;
        wiz.next();
    }
}

}  // namespace
