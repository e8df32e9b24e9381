// The simulation form over a scenario of the simulation database (SQLite and
// MariaDB): the listing with its start year and model count, the start
// check by strategy, budget and years, the parameter slots writing through,
// the aging-model cells and their button delegate, deleting objects and
// the scenario, and the form's texts.
#include "asset/forms/clistesimulationsmodelle.h"

#include "ui_simulation.h"

#include "asset/asset_infobasen.h"
#include "asset/calterungsmodell.h"
#include "asset/ckostenmodell.h"
#include "asset/clistemengeobject.h"
#include "asset/engine/asset_zustand.h"
#include "asset/engine/csimulation.h"
#include "asset/forms/calterbuttondelegate.h"
#include "asset/forms/cneuscenario.h"
#include "asset/mengen_einstellungen.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/widgets/clineedit.h"
#include "tests/asset/asset_testdatenbank.h"
#include "tests/asset/kosten_testhilfen.h"
#include "tests/asset/mengen_fenster_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"
#include "tests/support/testhilfen.h"
#include "zevav/model/cvdnmisc.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using orvesta::test::CAssetTestDatenbank;
using orvesta::test::CBoxAntworten;

// The class and the year are the only parts a caller chooses; everything else is fixed. The tests
// that put several objects into one scenario give each another class, so their keys differ even
// when the year is the same.
CBasisMengeKey objektschluessel(uint32_t jahr, uint32_t klasse)
{
    CBasisMengeKey k;
    k.fnetzschluessel.jahr = jahr;
    k.fnetzschluessel.evunummer = CQString("9870001");
    k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    k.fclass = klasse;
    k.fsubclass = 1;
    k.ftyp1 = 4;
    k.ftyp2 = 0;
    return k;
}

// The helpers write rows straight to the database of the current run, and form() then builds a
// form that picks up the latest scenario by itself. Cost model, aging model, scenario and objects
// must therefore be created before form() is called. The order among them follows from the ids:
// each helper returns the id that the next one stores.
class SimulationsForm : public ::testing::TestWithParam<CAssetTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        // Only the MariaDB run asks for server access; the SQLite run goes on without it. The cast
        // to void keeps the otherwise unused variable from causing a warning.
        if (GetParam() == CAssetTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        // The support files are copied first so that they are in place when lade_asset_infobasen()
        // runs. A failed ASSERT in SetUp() ends the set-up, and gtest then skips the test body, so
        // no test works on a half-built fixture.
        ASSERT_TRUE(orvesta::test::kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf")));
        ASSERT_TRUE(orvesta::test::kopiere_support_datei(QStringLiteral("asset_simulation.inf")));
        lade_asset_infobasen();
        gib_sv_privat_assetsimulation_ausgabeverzeichnis();
        // Created anew for each test, because gtest builds a new fixture object for every test.
        // That is why a test may rely on its own scenario being the latest one.
        fdb = std::make_unique<CAssetTestDatenbank>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }

    // Returns the id that szenario() takes as its cost model. The number K1 and the name Grund
    // appear again in the form's cost label as "K1 Grund". A failure is reported with EXPECT,
    // since the fatal ASSERT macros cannot be used in a function that returns a value.
    int32_t kostenmodell()
    {
        CKostenModell k;
        k.fschluessel.fnetzschluessel.evunummer = CQString("9870001");
        k.fschluessel.fnetzschluessel.netz_nr = CQString("K1");
        k.setze_name(CQString("Grund"));
        EXPECT_TRUE(k.db_create(true)) << k.gib_fehlertext().toStdString();
        return k.fid;
    }
    // The number ends up in two places the tests tell apart: as the network number it is the text
    // on the row's button, and behind "Modell " it forms the name shown in the next column. For
    // "A7" these are "A7" and "Modell A7".
    int32_t alterungsmodell(const char* nummer)
    {
        CBasisMengeKey k = objektschluessel(0, 3);
        k.fnetzschluessel.sternpunkt = static_cast<ESternpunkt>(1);
        k.fnetzschluessel.netz_nr = CQString(nummer);
        k.fpflicht_netznr = true;
        CAlterungsModell m(k);
        m.fname = CQString(QStringLiteral("Modell ") + nummer);
        // The curve gets a single point, which is handed over by pointer and not deleted here. The
        // points are linked before the model is written.
        m.haenge_punkt_an(new CKurvenPunkt(0, 0.01, 0.005, 0.02));
        m.verkette_punkte();
        EXPECT_TRUE(m.db_create(true)) << m.ffehlertext.toStdString();
        return m.fid;
    }
    // Creates the row with its name alone and writes the remaining values in a second step with
    // db_update(). The cost model id is stored as given, so a test can pass one that does not
    // exist. The default of 5 years satisfies the start check, which leaves the other conditions
    // to decide.
    int32_t szenario(int32_t kosten, int32_t strategie, double budget, int32_t dauer = 5)
    {
        Cszenario s;
        s.fname = CQString("Netz Süd");
        EXPECT_TRUE(s.db_create()) << s.fmeldung.toStdString();
        s.fkostenmodell_id = kosten;
        s.fstrategie = strategie;
        s.fbudget = budget;
        s.fdauer = dauer;
        // Deliberately far from the years of the objects: once the form has loaded a scenario with
        // an object from 2019, the value must have become 2020, so a start year left untouched is
        // noticed.
        s.fstartjahr = 2000;
        EXPECT_TRUE(s.db_update()) << s.fmeldung.toStdString();
        return s.fid;
    }
    // Puts one object into scenario sid and returns its row id. An aid of -1 stands for an object
    // without an aging model; it is listed but does not count as a model.
    int32_t objekt(int32_t sid, uint32_t jahr, int32_t aid, uint32_t klasse = 3)
    {
        CSimulation o;
        CMengeObject m;
        m.fschluessel = objektschluessel(jahr, klasse);
        o.setze_mengenobjekt(m);
        o.setze_szenario_id(sid);
        o.setze_alterungsmodell_id(aid);
        EXPECT_TRUE(o.db_create()) << o.gib_fehler().toStdString();
        return o.fid;
    }
    // The scenario is loaded during construction, so rows written later are not in the listing by
    // themselves. The returned form is a local of the test and is destroyed before the fixture and
    // its database.
    std::unique_ptr<CListeSimulationsModelle> form()
    {
        return std::make_unique<CListeSimulationsModelle>(COVmisc::gib_instanz(), CVDNmisc::gib_instanz(), nullptr,
                                                          CQString("assialter"));
    }
    static QString status(CListeSimulationsModelle& f) { return f.gib_form().labelStatus->text(); }
    // The model id sits in the last column but one and the model name in the last. With the 10
    // columns of the form these are the indexes 8 and 9.
    static int modellspalte(CListeSimulationsModelle& f) { return f.gib_spalten().size() - 2; }
    // Counts in the database and not in the table widget, so the tests can tell whether a deletion
    // or a copy really arrived there.
    int anzahl_objekte(int32_t sid) const
    {
        return static_cast<int>(fdb->zeilen(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                                                .arg(fdb->spalte(e_t_simulationen, e_si_r_id),
                                                     fdb->tabelle(e_t_simulationen),
                                                     fdb->spalte(e_t_simulationen, e_si_g_sid))
                                                .arg(sid))
                                    .size());
    }

    // Declared before fdb, so it is built before SetUp() opens the database and destroyed after
    // the database is gone.
    orvesta::test::CKostenTestKatalog fkatalog;
    std::unique_ptr<CAssetTestDatenbank> fdb;
};

TEST_P(SimulationsForm, OhneSzenarioSindDieEingabenGesperrt)
{
    // The database holds no scenario yet, which the form expresses by the id -1. Loading stays
    // possible, because it is the way out of this state.
    auto f = form();
    EXPECT_EQ(f->gib_szenario().fid, -1);
    EXPECT_EQ(f->gib_tabelle()->rowCount(), 0);
    EXPECT_FALSE(f->gib_form().pushStart->isEnabled());
    EXPECT_FALSE(f->gib_form().addButton->isEnabled());
    EXPECT_TRUE(f->gib_form().pushLaden->isEnabled());
    // isHidden() is asked instead of isVisible() because the form is not shown here: isVisible()
    // would be false for every child, while isHidden() reports only the widget's own state.
    EXPECT_FALSE(f->gib_form().labelStatus->isHidden());
    // The designer's table and combo boxes were replaced.
    EXPECT_EQ(f->gib_form().tableWidget, nullptr);
    EXPECT_EQ(f->gib_form().comboStrategie, nullptr);
    EXPECT_EQ(f->gib_form().comboAlterkurve, nullptr);
    EXPECT_EQ(f->gib_spalten().size(), 10);
}

// The latest scenario is loaded; the first object's year + 1 is the start
// year; only objects with a model count; rows are sorted by id.
TEST_P(SimulationsForm, LaedtDasLetzteSzenarioMitSeinenObjekten)
{
    const int32_t kosten = kostenmodell();
    const int32_t modell = alterungsmodell("A7");
    const int32_t sid = szenario(kosten, 0, 0);
    // One object with a model and one without, from different years, so that the count, the start
    // year and the cell colours each have a case that must differ.
    const int32_t o1 = objekt(sid, 2019, modell);
    const int32_t o2 = objekt(sid, 2022, -1, 4);
    auto f = form();
    ASSERT_EQ(f->gib_szenario().fid, sid);
    EXPECT_EQ(f->gib_form().labelName->text(), QStringLiteral("Netz Süd"));
    ASSERT_EQ(f->gib_tabelle()->rowCount(), 2);
    EXPECT_EQ(f->gib_tabelle()->item(0, 0)->data(Qt::DisplayRole).toInt(), o1);
    EXPECT_EQ(f->gib_tabelle()->item(1, 0)->data(Qt::DisplayRole).toInt(), o2);
    EXPECT_EQ(f->gib_szenario().fanzahl_modelle, 1);
    // 2019 + 1 from the first object replaces the stored 2000. The object from 2022 does not push
    // the year to 2023.
    EXPECT_EQ(f->gib_szenario().fstartjahr, 2020);
    EXPECT_EQ(f->gib_form().spinStart->value(), 2020);
    EXPECT_FALSE(f->gib_form().spinStart->isEnabled());
    const int spalte = modellspalte(*f);
    EXPECT_EQ(f->gib_tabelle()->item(0, spalte + 1)->text(), QStringLiteral("Modell A7"));
    EXPECT_EQ(f->gib_tabelle()->item(1, spalte + 1)->text(), QString());
    // Only "not white" is required for the cell that lacks a model, so the highlight colour may
    // change without breaking the test.
    EXPECT_NE(f->gib_tabelle()->item(1, spalte)->background().color(), QColor(Qt::white));
    EXPECT_EQ(f->gib_tabelle()->item(0, spalte)->background().color(), QColor(Qt::white));
    EXPECT_TRUE(f->gib_tabelle()->item(0, spalte)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(f->gib_tabelle()->item(0, 1)->flags() & Qt::ItemIsEditable);
    // The delegate shows the model's number, or the request for one.
    QAbstractItemDelegate* d = f->gib_tabelle()->itemDelegateForColumn(spalte);
    auto* delegate = dynamic_cast<CAlterButtonDelegate*>(d);
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->displayText(modell, QLocale()), QStringLiteral("A7"));
    EXPECT_EQ(delegate->displayText(-1, QLocale()), QStringLiteral("Alterungsmodell auswählen"));
    // No model has this id. It must give the same request text as -1, so a reference to a model
    // that cannot be found does not leave an empty button.
    EXPECT_EQ(delegate->displayText(modell + 999, QLocale()), QStringLiteral("Alterungsmodell auswählen"));
    // The start year went to the database.
    Cszenario gelesen;
    // A second scenario object is read from the database, since the form's own object would show
    // 2020 even if nothing had been written.
    ASSERT_TRUE(gelesen.db_lese_objekt(sid));
    EXPECT_EQ(gelesen.fstartjahr, 2020);
    EXPECT_TRUE(f->gib_form().pushStart->isEnabled());
}

// One step of the start check: the strategy and budget to set, then what the form must show. The
// message is compared only when the start is blocked, so it stays empty in the other rows.
struct SStartfall {
    int32_t strategie;
    double budget;
    bool startbereit;
    const char* meldung;
    bool budget_sichtbar;
    bool zeitfenster_sichtbar;
    const char* checkbox;  // nullptr: hidden
};

// One form runs through all rows in order, so each step starts from what the previous one left
// behind. This also tests the way back: strategy 31 comes again after 40, and the time window must
// vanish and the check box must regain its earlier text.
TEST_P(SimulationsForm, DieStartpruefungFolgtDerStrategie)
{
    const int32_t kosten = kostenmodell();
    const int32_t sid = szenario(kosten, 0, 0);
    objekt(sid, 2019, alterungsmodell("A1"));
    auto f = form();
    const SStartfall faelle[] = {
        {0, 0, true, "", false, false, nullptr},
        {10, 0, true, "", false, false, nullptr},
        {20, 0, false, "Kein Budget angegeben", true, false, nullptr},
        {20, 100, true, "", true, false, nullptr},
        {30, 0, false, "Kein Budget angegeben", true, false, nullptr},
        {31, 50, true, "", true, false, "nur Nutzungsdauer überschritten"},
        {40, 0, true, "", false, true, "1:1 Ersatz"},
        {31, 50, true, "", true, false, "nur Nutzungsdauer überschritten"},
    };
    for (const SStartfall& fall : faelle) {
        SCOPED_TRACE(fall.strategie);
        // The budget is set before the strategy slot runs, so the check sees both new values. With
        // strategy 20, a budget of 0 blocks the start and 100 releases it; the following 30 with 0
        // must block it again.
        f->gib_form().spinBudget->setValue(fall.budget);
        f->gib_strategiefeld()->setze_text(CQString(QString::number(fall.strategie)));
        f->Slot_strategie_geandert(f->gib_strategiefeld());
        EXPECT_EQ(f->gib_form().pushStart->isEnabled(), fall.startbereit);
        EXPECT_EQ(f->gib_form().labelStatus->isHidden(), fall.startbereit);
        if (!fall.startbereit) {
            EXPECT_TRUE(status(*f).contains(QString::fromUtf8(fall.meldung))) << status(*f).toStdString();
        }
        // The form is not shown, so visibility is again read from the negated isHidden().
        EXPECT_EQ(!f->gib_form().spinBudget->isHidden(), fall.budget_sichtbar);
        EXPECT_EQ(!f->gib_form().spinZeitfenster->isHidden(), fall.zeitfenster_sichtbar);
        EXPECT_EQ(!f->gib_form().checkBox->isHidden(), fall.checkbox != nullptr);
        if (fall.checkbox) {
            EXPECT_EQ(f->gib_form().checkBox->text(), QString::fromUtf8(fall.checkbox));
        }
        if (fall.zeitfenster_sichtbar) {
            EXPECT_EQ(f->gib_form().labelZeitfenster->text(), QStringLiteral("Abbau Rückstau [Jahre]"));
        }
        // Written at once: a fresh read has the strategy and the budget.
        Cszenario gelesen;
        ASSERT_TRUE(gelesen.db_lese_objekt(sid));
        EXPECT_EQ(gelesen.fstrategie, fall.strategie);
        EXPECT_DOUBLE_EQ(gelesen.fbudget, fall.budget);
    }
}

TEST_P(SimulationsForm, OhneModellStartetNichts)
{
    // Only objects without model: no equipment counts.
    const int32_t sid = szenario(kostenmodell(), 0, 0);
    // The row exists and is listed, but without a model it leaves the count at 0. The message
    // about missing equipment therefore depends on the model count and not on the number of rows.
    objekt(sid, 2019, -1);
    auto f = form();
    EXPECT_EQ(f->gib_szenario().fanzahl_modelle, 0);
    EXPECT_FALSE(f->gib_form().pushStart->isEnabled());
    EXPECT_TRUE(status(*f).contains(QStringLiteral("Das Szenario enthält keine Betriebsmittel")));
    // The start button's slot itself refuses as well.
    f->Slot_Start();
}

TEST_P(SimulationsForm, OhneLesbaresKostenmodellStartetNichts)
{
    // 4711 is not the id of a cost model created here. The object has a model and the years are
    // set, so the cost model is what blocks the start.
    const int32_t sid = szenario(4711, 0, 0);
    objekt(sid, 2019, alterungsmodell("B"));
    auto f = form();
    // The scenario must still load, otherwise the disabled start button would prove nothing about
    // the cost model.
    ASSERT_EQ(f->gib_szenario().fid, sid);
    EXPECT_FALSE(f->gib_form().pushStart->isEnabled());
    EXPECT_TRUE(status(*f).contains(QStringLiteral("Kein Kostenmodell zugeordnet")));
    EXPECT_TRUE(f->gib_form().labelKosten->text().contains(QStringLiteral("Bitte Kostenmodell auswählen")));
}

// A stored strategy the catalogue does not offer blocks the start.
TEST_P(SimulationsForm, UnbekannteStrategieStartetNicht)
{
    // Budget, years, cost model and aging model are all in order, which leaves strategy 15 as the
    // reason for the refusal.
    const int32_t sid = szenario(kostenmodell(), 15, 100);
    objekt(sid, 2019, alterungsmodell("H"));
    auto f = form();
    EXPECT_FALSE(f->gib_form().pushStart->isEnabled());
    EXPECT_TRUE(status(*f).contains(QStringLiteral("Simulationsverfahren noch nicht verfügbar")));
}

// Years 0 block the start; setting them clears the status at once.
TEST_P(SimulationsForm, SimulationsjahreNullSperrenBisZurAenderung)
{
    const int32_t kosten = kostenmodell();
    const int32_t sid = szenario(kosten, 0, 0);
    objekt(sid, 2019, alterungsmodell("C"));
    auto f = form();
    EXPECT_TRUE(f->gib_form().pushStart->isEnabled());
    // The 0 goes directly to the slot, so the case does not depend on the range of the spin box.
    f->Slot_simujahre(0);
    EXPECT_FALSE(f->gib_form().pushStart->isEnabled());
    EXPECT_TRUE(status(*f).contains(QStringLiteral("Die Zahl der Simulationsjahre muss > 0 sein!")));
    EXPECT_TRUE(f->gib_form().labelKosten->text().contains(QStringLiteral("K1 Grund")));
    // This time the change goes through the spin box. QSpinBox emits valueChanged only for a new
    // value, and 3 differs both from the loaded 5 and from the 0 just passed.
    f->gib_form().spinDauer->setValue(3);
    EXPECT_TRUE(f->gib_form().pushStart->isEnabled());
    EXPECT_TRUE(f->gib_form().labelStatus->isHidden());
    Cszenario gelesen;
    ASSERT_TRUE(gelesen.db_lese_objekt(sid));
    EXPECT_EQ(gelesen.fdauer, 3);
}

TEST_P(SimulationsForm, LoeschtNurNachJaDieMarkiertenObjekte)
{
    const int32_t sid = szenario(kostenmodell(), 0, 0);
    const int32_t modell = alterungsmodell("D");
    // Rows are sorted by id, so these two objects with a model become rows 0 and 1, and the one
    // without a model becomes row 2.
    objekt(sid, 2019, modell);
    objekt(sid, 2019, modell, 4);
    objekt(sid, 2019, -1, 5);
    auto f = form();
    ASSERT_EQ(f->gib_tabelle()->rowCount(), 3);
    // The range runs from row 0 to row 1 in column 0 alone. Two selected cells must count as two
    // objects, as the question's text confirms.
    f->gib_tabelle()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 0), true);
    CBoxAntworten boxen;
    // The answer has to be set before the slot is called, because the message box is modal and the
    // slot does not return until it is closed.
    boxen.antworte(QStringLiteral("Nein"));
    f->Slot_Delete();
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().first().startsWith(QStringLiteral("Sollen die 2 Objekte wirklich gelöscht werden?")));
    EXPECT_TRUE(boxen.texte().first().contains(QStringLiteral("ACHTUNG: Auch die Ergebnisse werden gelöscht !")));
    EXPECT_EQ(anzahl_objekte(sid), 3);
    boxen.antworte(QStringLiteral("Ja"));
    // Selected anew, so the second attempt does not depend on whether the selection survived the
    // refusal.
    f->gib_tabelle()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 0), true);
    f->Slot_Delete();
    EXPECT_EQ(anzahl_objekte(sid), 1);
    EXPECT_EQ(f->gib_tabelle()->rowCount(), 1);
    // 3 - 2 leaves the object without a model, so the count drops to 0 although one row remains.
    // The count must be renewed after deleting.
    EXPECT_EQ(f->gib_szenario().fanzahl_modelle, 0);
}

TEST_P(SimulationsForm, SzenarioLoeschenLeertDieForm)
{
    // The id is kept in sid because the form's own id is -1 after the deletion, while the database
    // checks at the end still need it.
    const int32_t sid = szenario(kostenmodell(), 0, 0);
    objekt(sid, 2019, alterungsmodell("E"));
    auto f = form();
    CBoxAntworten boxen;
    boxen.antworte(QStringLiteral("Ja"));
    f->Slot_DeleteScenario();
    EXPECT_EQ(f->gib_szenario().fid, -1);
    EXPECT_EQ(f->gib_tabelle()->rowCount(), 0);
    EXPECT_EQ(f->gib_form().labelName->text(), QString());
    EXPECT_FALSE(f->gib_form().pushStart->isEnabled());
    EXPECT_EQ(anzahl_objekte(sid), 0);
    Cszenario gelesen;
    EXPECT_FALSE(gelesen.db_lese_objekt(sid));
}

// The button in a row reports that row, the model column and the row's id;
// a new model assigned to the row reaches the open button and the cell.
TEST_P(SimulationsForm, DerModellknopfMeldetSeineZelle)
{
    const int32_t sid = szenario(kostenmodell(), 0, 0);
    const int32_t a = alterungsmodell("F1");
    const int32_t b = alterungsmodell("F2");
    objekt(sid, 2019, a);
    objekt(sid, 2019, -1, 4);
    // The third row is the one examined: its row index, its object id and its model can then not
    // be confused with those of the first row or with defaults.
    const int32_t dritte = objekt(sid, 2019, a, 5);
    auto f = form();
    f->show();
    const int spalte = modellspalte(*f);
    ASSERT_EQ(f->gib_tabelle()->rowCount(), 3);
    const QModelIndex index = f->gib_tabelle()->model()->index(2, spalte);
    // Collects the reported buttons, so the test can check both that there was exactly one report
    // and that it carried this very button.
    std::vector<CAlterButton*> gemeldet;
    QObject::connect(f->gib_delegate(), &CAlterButtonDelegate::button_aktiviert,
                     [&gemeldet](CAlterButton* k) { gemeldet.push_back(k); });
    f->gib_tabelle()->edit(index);
    // edit() lets the delegate create the editor for the cell, and indexWidget() returns it while
    // it is open.
    auto* knopf = qobject_cast<CAlterButton*>(f->gib_tabelle()->indexWidget(index));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->fzeile, 2);
    EXPECT_EQ(knopf->fspalte, spalte);
    EXPECT_EQ(knopf->fobjid, dritte);
    EXPECT_EQ(knopf->faid, a);
    EXPECT_EQ(knopf->text(), QStringLiteral("F1"));
    // Another model for the row, as SlotalterButton stores it.
    f->gib_tabelle()->item(2, spalte)->setData(Qt::DisplayRole, b);
    // The button follows because the view passes a change of the cell's data on to the open
    // editor. The editor must not keep the model it was opened with.
    EXPECT_EQ(knopf->text(), QStringLiteral("F2"));
    // The form answers with the modal choice of an aging model.
    QString titel;
    // Registered before the signal is emitted, since the dialog is modal and would otherwise wait
    // for input. Rejecting it leaves the model b in place.
    orvesta::test::beim_zeigen<QDialog>([&titel](QDialog& d) {
        titel = d.windowTitle();
        d.reject();
    });
    emit knopf->released();
    EXPECT_EQ(titel, QStringLiteral("Alterungsmodell auswählen"));
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet.front(), knopf);
    // Moving to another cell leaves the edited one. The button was opened with model a, so this
    // makes sure that no old value is written back over b. QTableWidgetItem keeps one value for
    // the display and edit roles, which is why reading the edit role finds what was set for
    // display.
    f->gib_tabelle()->setCurrentCell(0, 0);
    EXPECT_EQ(f->gib_tabelle()->item(2, spalte)->data(Qt::EditRole).toInt(), b);
}

// An object taken from the quantity list raises the start year to its
// capture year + 1 when that is later, and gets a row of its own.
TEST_P(SimulationsForm, MengenobjektHebtDasStartjahr)
{
    // The quantity database is SQLite in both runs; only the simulation database follows the test
    // parameter.
    orvesta::test::CMengenFensterRahmen rahmen(orvesta::test::CMengeTestDatenbank::SQLite);
    ASSERT_TRUE(rahmen.ist_bereit()) << rahmen.gib_fehler().toStdString();
    // The quantity list uses this globally set database, so it must be set before the dialog
    // opens.
    setze_mengendatenbank(rahmen.db().db());
    const CBasisMengeKey k = orvesta::test::CMengenFensterRahmen::schluessel("9870001", 2020, 3, 1, 1, 1990);
    orvesta::test::CMengenFensterRahmen::speichere(k, 4.5);
    const int32_t sid = szenario(kostenmodell(), 0, 0);
    objekt(sid, 2018, alterungsmodell("M"));
    auto f = form();
    // 2018 + 1 gives the starting point. The object taken over later is from 2020, so the year
    // must rise to 2021.
    ASSERT_EQ(f->gib_szenario().fstartjahr, 2019);
    QString titel;
    // This runs while f->addobject_slot() is waiting in its modal dialog, and plays the user: fill
    // the list, select a row, take it over.
    orvesta::test::beim_zeigen<QDialog>([&titel](QDialog& d) {
        titel = d.windowTitle();
        auto* liste = d.findChild<CListeMengeObject*>();
        ASSERT_NE(liste, nullptr);
        CBasisMengeKey alle = orvesta::test::CMengenFensterRahmen::schluessel("", 0, 999, 999, 999, 0, 999);
        alle.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(20);
        liste->setze_mit_mengen(false);
        liste->Slot_liste_objekte(alle);
        // Selecting row 0 makes sense only if the stored object was found; without this check an
        // empty list would show up later as a confusing row count.
        ASSERT_GT(liste->gib_tabelle()->rowCount(), 0);
        liste->gib_tabelle()->selectRow(0);
        liste->addobject_slot();
    });
    f->addobject_slot();
    // Reset while rahmen still exists, so the global pointer does not outlive the database it
    // refers to.
    setze_mengendatenbank(nullptr);
    EXPECT_EQ(titel, QStringLiteral("Mengenobjekt übernehmen"));
    EXPECT_EQ(f->gib_tabelle()->rowCount(), 2);
    EXPECT_EQ(anzahl_objekte(sid), 2);
    EXPECT_EQ(f->gib_szenario().fstartjahr, 2021);
    EXPECT_EQ(f->gib_form().spinStart->value(), 2021);
    Cszenario gelesen;
    ASSERT_TRUE(gelesen.db_lese_objekt(sid));
    EXPECT_EQ(gelesen.fstartjahr, 2021);
}

// "Szenario speichern unter...": the copy with its objects becomes the
// form's scenario; the original stays.
TEST_P(SimulationsForm, SpeichernUnterArbeitetAufDerKopie)
{
    // One object with a model and one without, so the copy must include both kinds.
    const int32_t sid = szenario(kostenmodell(), 0, 0);
    objekt(sid, 2019, alterungsmodell("K"));
    objekt(sid, 2019, -1, 4);
    auto f = form();
    // The handler is bound to CNeuScenario and supplies the new name; accepting the dialog is what
    // lets the slot go on to copy.
    orvesta::test::beim_zeigen<CNeuScenario>([](CNeuScenario& d) {
        d.gib_name_edit()->setText(QStringLiteral("Kopie Süd"));
        d.accept();
    });
    f->Slot_SpeichernUnter();
    EXPECT_NE(f->gib_szenario().fid, sid);
    EXPECT_EQ(f->gib_form().labelName->text(), QStringLiteral("Kopie Süd"));
    EXPECT_EQ(f->gib_tabelle()->rowCount(), 2);
    // Two objects under each id show that the rows were copied. Had they been moved to the new
    // scenario, the original would have none.
    EXPECT_EQ(anzahl_objekte(f->gib_szenario().fid), 2);
    EXPECT_EQ(anzahl_objekte(sid), 2);
}

// Cancelling the cost-model choice leaves model and label as they were.
TEST_P(SimulationsForm, KostenmodellAbbrechenLaesstAllesWieEsWar)
{
    const int32_t kosten = kostenmodell();
    const int32_t sid = szenario(kosten, 0, 0);
    objekt(sid, 2019, alterungsmodell("L"));
    auto f = form();
    // Taken after loading, when the label already names the cost model, so the comparison would
    // notice a label that was cleared or rebuilt differently.
    const QString vorher = f->gib_form().labelKosten->text();
    QString titel;
    orvesta::test::beim_zeigen<QDialog>([&titel](QDialog& d) {
        titel = d.windowTitle();
        d.reject();
    });
    f->Slot_Kostenmodell();
    EXPECT_EQ(titel, QStringLiteral("Kostenmodell auswählen"));
    // The scenario's id is checked as well as the label, since either could change without the
    // other.
    EXPECT_EQ(f->gib_szenario().fkostenmodell_id, kosten);
    EXPECT_EQ(f->gib_form().labelKosten->text(), vorher);
    EXPECT_TRUE(f->gib_form().pushStart->isEnabled());
}

TEST_P(SimulationsForm, TexteUndBildschirmfoto)
{
    // Strategy 20 with a budget of 0 brings up the budget field and the status message together,
    // and the second object adds the request for an aging model. The text check thus covers more
    // of the form's texts than a scenario ready to start.
    const int32_t sid = szenario(kostenmodell(), 20, 0);
    objekt(sid, 2019, alterungsmodell("G"));
    objekt(sid, 2020, -1, 4);
    auto f = form();
    // The form gets its size and is shown before the texts are measured, because the layout is
    // only then in its final state.
    f->resize(1000, 560);
    f->show();
    orvesta::test::pruefe_texte_passen(f.get());
    // Saving an image does not create directories, so the target must exist first. Both database
    // runs use the same file name, and the later one replaces the picture of the earlier.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(f->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/asset_simulationsform.png")));
}

// Every TEST_P above runs once for each database kind, and asset_art_name supplies the readable
// part of the test name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, SimulationsForm,
                         ::testing::Values(CAssetTestDatenbank::SQLite, CAssetTestDatenbank::MariaDB),
                         orvesta::test::asset_art_name);

// The layout as built, before the form changes it.
TEST(SimulationsLayout, SpinboxenUndNamen)
{
    // The bare widget has no object name, so setupUi() assigns its own. These are the values
    // before any scenario is loaded; no database is needed.
    QWidget w;
    Ui::ui_Simulation ui;
    ui.setupUi(&w);
    EXPECT_EQ(w.objectName(), QStringLiteral("ui_Simulation"));
    EXPECT_EQ(ui.spinStart->value(), 1985);
    EXPECT_EQ(ui.spinStart->maximum(), 2099);
    EXPECT_EQ(ui.spinDauer->value(), 1);
    EXPECT_EQ(ui.spinZeitfenster->value(), 1);
    EXPECT_EQ(ui.spinBudget->value(), 0.0);
    // Without decimals, the budget is entered in whole numbers.
    EXPECT_EQ(ui.spinBudget->decimals(), 0);
    EXPECT_FALSE(ui.toolButtonUP->isEnabled());
    EXPECT_TRUE(ui.toolButtonDOWN->isEnabled());
    // A widget that already has a name keeps it, so code that looks up the form by its own name
    // still works after setupUi().
    QWidget benannt;
    benannt.setObjectName(QStringLiteral("eigen"));
    Ui::ui_Simulation zweite;
    zweite.setupUi(&benannt);
    EXPECT_EQ(benannt.objectName(), QStringLiteral("eigen"));
}

}  // namespace
