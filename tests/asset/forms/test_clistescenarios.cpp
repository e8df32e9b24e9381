// The new-scenario dialog and the scenario list over a simulation database
// and a quantity database.
#include "asset/forms/clistescenarios.h"
#include "asset/forms/cneuscenario.h"

#include "asset/engine/asset_verbindungen.h"
#include "asset/engine/csimulation.h"
#include "asset/engine/cszenario.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "tests/asset/engine/simulation_testdatenbank.h"
#include "tests/asset/mengen_fenster_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace orvesta::test;

namespace {

// Both databases and a main window.
class CSzenarioRahmen {
public:
    // One kind selects both databases; anything but MariaDB means SQLite. The condition stops at
    // the first failure, so the simulation database is connected only when both test databases are
    // ready. The members are destroyed in reverse order, the quantity side first.
    explicit CSzenarioRahmen(CSimulationsTestDb::EArt art = CSimulationsTestDb::SQLite)
        : fsim(art),
          fmengen(art == CSimulationsTestDb::MariaDB ? CMengeTestDatenbank::MariaDB : CMengeTestDatenbank::SQLite)
    {
        fbereit = fsim.bereit() && fmengen.ist_bereit() && verbinde_simulationsdatenbank();
    }
    bool bereit() const { return fbereit; }
    // Why the MariaDB server cannot be used ("" when it can).
    QString grund() const { return fsim.grund(); }

    // The id is read from the object after db_create(). A failed insert is recorded with its
    // message, but the function still returns, so callers get whatever id the object holds then.
    static int lege_an(const char* name)
    {
        Cszenario s;
        s.fname = CQString(name);
        EXPECT_TRUE(s.db_create()) << s.fmeldung.toStdString();
        return s.fid;
    }
    static int szenarien()
    {
        QSqlQuery q(CSimulationsTestDb::qdb());
        // A failed query gives -1, so a missing table is not taken for an empty one.
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(CSimulationsTestDb::tabelle(e_t_scenarios))) ||
            !q.next())
            return -1;
        return q.value(0).toInt();
    }
    static int simulationen(int szenario)
    {
        // Loads the simulation objects of one scenario through the engine and counts them, so this
        // also covers the reading side.
        CSimulation s;
        return static_cast<int>(s.db_gib_simulationsobjekte(szenario).size());
    }

private:
    CSimulationsTestDb fsim;
    CMengenFensterRahmen fmengen;
    bool fbereit = false;
};

QPushButton* ok_knopf(CNeuScenario& d) { return d.gib_knoepfe()->button(QDialogButtonBox::Ok); }

// Runs the action while the handler works on the new-scenario dialog it
// opens.
void mit_neuem_dialog(const std::function<void(CNeuScenario&)>& bearbeite, const std::function<void()>& aktion)
{
    // The action does not return while its dialog is open, so the work on the dialog has to come
    // from a timer. The handler must close the dialog, or the action never ends. The timer is
    // local and dies with this function, which is why its lambda may hold references to the
    // parameters.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<CNeuScenario*>(w);
            if (!d || !d->isVisible() || d->property("bearbeitet").toBool()) continue;
            // The mark is set before the handler runs. Should the handler start an event loop of
            // its own, for example through a box, the next tick after 5 ms would otherwise work on
            // the same dialog again.
            d->setProperty("bearbeitet", true);
            bearbeite(*d);
        }
    });
    timer.start(5);
    aktion();
}

QStringList spalte(CTableWidget* t, int s)
{
    QStringList werte;
    // Each cell of the column must hold an item, as text() is called on it without a check.
    for (int z = 0; z < t->rowCount(); ++z) werte << t->item(z, s)->text();
    return werte;
}

class AssetSzenarioliste : public ::testing::TestWithParam<CSimulationsTestDb::EArt> {};

INSTANTIATE_TEST_SUITE_P(Datenbanken, AssetSzenarioliste,
                         ::testing::Values(CSimulationsTestDb::SQLite, CSimulationsTestDb::MariaDB));

}  // namespace

TEST(AssetNeuesSzenario, OeffnetGesperrtUndPrueftDieEingaben)
{
    CSzenarioRahmen rahmen;
    ASSERT_TRUE(rahmen.bereit());
    // Created before the dialog, so the name is already in use when the dialog checks what is
    // typed.
    CSzenarioRahmen::lege_an("Basis");
    CNeuScenario d(nullptr, CQString());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Neues Szenario"));
    EXPECT_FALSE(ok_knopf(d)->isEnabled());
    EXPECT_TRUE(d.gib_vorbelegen_box()->isChecked());
    EXPECT_TRUE(d.gib_netzbetreiber_anzeige()->text().contains(QStringLiteral("Bitte Netzbetreiber auswählen")));
    EXPECT_EQ(d.gib_jahr_box()->currentText(), QStringLiteral("0"));
    d.show();
    EXPECT_TRUE(pruefe_texte_passen(&d));

    // A free name alone is not enough while pre-filling.
    d.gib_name_edit()->setText(QStringLiteral("Neu"));
    EXPECT_FALSE(ok_knopf(d)->isEnabled());
    // Without pre-filling, operator and year no longer count, so the free name alone releases OK,
    // and the fields for both are locked.
    d.gib_vorbelegen_box()->setChecked(false);
    EXPECT_TRUE(ok_knopf(d)->isEnabled());
    EXPECT_FALSE(d.gib_jahr_box()->isEnabled());
    EXPECT_FALSE(d.gib_netzbetreiber_knopf()->isEnabled());

    // Typing a name in use warns when it is complete.
    CBoxAntworten boxen;
    // The name is checked at each change of the text and only as a whole. "Basi" is free, "Basis"
    // is taken, and "Basis 2" is free again although it begins with a taken name.
    d.gib_name_edit()->setText(QStringLiteral("Basi"));
    EXPECT_TRUE(boxen.texte().isEmpty());
    d.gib_name_edit()->setText(QStringLiteral("Basis"));
    EXPECT_EQ(boxen.texte(), QStringList(QStringLiteral("Ein Szenario mit dem Namen 'Basis' ist bereits vorhanden!")));
    EXPECT_FALSE(ok_knopf(d)->isEnabled());
    // While the name is refused the dialog hands out an empty one, not the text in the field.
    EXPECT_TRUE(d.gib_name().isEmpty());
    d.gib_name_edit()->setText(QStringLiteral("Basis 2"));
    EXPECT_TRUE(ok_knopf(d)->isEnabled());
    EXPECT_EQ(d.gib_name(), CQString("Basis 2"));
}

TEST(AssetNeuesSzenario, NetzbetreiberUndErfassungsjahr)
{
    CSzenarioRahmen rahmen;
    ASSERT_TRUE(rahmen.bereit());
    // The later year is stored first, so the sorted list below cannot come from the order of
    // storing. 2020 belongs to operator 222 and must not be offered for 111.
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2021, 3, 1, 1, 1980), 2.5);
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2019, 3, 1, 1, 1980), 2.5);
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("222", 2020, 3, 1, 1, 1980), 2.5);
    CNeuScenario d(nullptr, CQString());
    d.gib_name_edit()->setText(QStringLiteral("Neu"));
    d.uebernehme_netzbetreiber(CQString("111"));
    QStringList jahre;
    for (int i = 0; i < d.gib_jahr_box()->count(); ++i) jahre << d.gib_jahr_box()->itemText(i);
    // Year 0 stands in front as "not chosen yet". It is the value after each change of operator,
    // and it keeps OK locked.
    EXPECT_EQ(jahre, QStringList({"0", "2019", "2021"}));
    EXPECT_FALSE(ok_knopf(d)->isEnabled());
    d.gib_jahr_box()->setCurrentText(QStringLiteral("2021"));
    EXPECT_TRUE(ok_knopf(d)->isEnabled());
    EXPECT_EQ(d.gib_erfassungsjahr(), 2021);
    EXPECT_EQ(d.gib_netzbetreiber(), CQString("111"));

    // Another operator starts again at year 0.
    d.uebernehme_netzbetreiber(CQString("222"));
    EXPECT_EQ(d.gib_erfassungsjahr(), 0);
    EXPECT_FALSE(ok_knopf(d)->isEnabled());
    // Off and on again: the number alone.
    d.gib_vorbelegen_box()->setChecked(false);
    d.gib_vorbelegen_box()->setChecked(true);
    EXPECT_EQ(d.gib_netzbetreiber_anzeige()->text(), QStringLiteral("222"));
    // Accepted without a choice: no operator, OK off.
    d.gib_jahr_box()->setCurrentText(QStringLiteral("2020"));
    EXPECT_TRUE(ok_knopf(d)->isEnabled());
    d.uebernehme_netzbetreiber(CQString());
    EXPECT_FALSE(ok_knopf(d)->isEnabled());
}

TEST(AssetNeuesSzenario, NurNameBeimSpeichernUnter)
{
    CSzenarioRahmen rahmen;
    ASSERT_TRUE(rahmen.bereit());
    CSzenarioRahmen::lege_an("Alt");
    CNeuScenario d(nullptr, CQString());
    d.setze_speichern_unter(CQString("Alt"));
    // Needed for the two checks below: in a dialog that is not shown, the fields would count as
    // invisible anyway.
    d.show();
    EXPECT_FALSE(d.gib_vorbelegen_box()->isVisible());
    EXPECT_FALSE(d.gib_jahr_box()->isVisible());
    EXPECT_EQ(d.gib_name_edit()->text(), QStringLiteral("Alt"));
    EXPECT_FALSE(ok_knopf(d)->isEnabled());
    d.gib_name_edit()->setText(QStringLiteral("Alt 2"));
    EXPECT_TRUE(ok_knopf(d)->isEnabled());
    // The recorder starts after the name was pre-filled and changed, so the single message belongs
    // to typing the used name again.
    CBoxAntworten boxen;
    d.gib_name_edit()->setText(QStringLiteral("Alt"));
    EXPECT_EQ(boxen.texte().size(), 1);
    EXPECT_FALSE(ok_knopf(d)->isEnabled());
}

TEST_P(AssetSzenarioliste, LeerUndNumerischSortiert)
{
    CSzenarioRahmen rahmen(GetParam());
    // Only an unusable MariaDB server is a reason to skip. If SQLite is not ready, or the server
    // works and something else fails, the ASSERT below lets the test fail.
    if (GetParam() == CSimulationsTestDb::MariaDB && !rahmen.grund().isEmpty())
        GTEST_SKIP() << rahmen.grund().toStdString();
    ASSERT_TRUE(rahmen.bereit());
    {
        CBoxAntworten boxen;
        CListeScenarios liste(nullptr, CQString("awszene"));
        EXPECT_EQ(liste.gib_tabelle()->rowCount(), 0);
        EXPECT_EQ(liste.gib_tabelle()->columnCount(), 4);
        EXPECT_EQ(liste.gib_tabelle()->horizontalHeaderItem(3)->text(), QStringLiteral("Name Szenario"));
        EXPECT_TRUE(boxen.texte().isEmpty());
        EXPECT_EQ(liste.gib_id(), -1);
    }
    // Ten scenarios, so that ids with different numbers of digits can occur: sorted as text, "10"
    // would stand before "9". The temporary byte array lives until the end of the full expression,
    // so the pointer is valid during the call.
    for (int i = 1; i <= 10; ++i) CSzenarioRahmen::lege_an(QStringLiteral("S%1").arg(i).toLatin1().constData());
    CListeScenarios liste(nullptr, CQString("awszene"));
    const QStringList ids = spalte(liste.gib_tabelle(), 0);
    ASSERT_EQ(ids.size(), 10);
    for (int i = 1; i < ids.size(); ++i) EXPECT_LT(ids[i - 1].toInt(), ids[i].toInt());
    liste.resize(800, 500);
    liste.show();
    EXPECT_TRUE(pruefe_texte_passen(&liste));
    EXPECT_TRUE(liste.grab().save(CMengenFensterRahmen::artefakt("asset_szenarioliste.png")));
}

TEST_P(AssetSzenarioliste, UebernehmenNurMitMarkierung)
{
    CSzenarioRahmen rahmen(GetParam());
    if (GetParam() == CSimulationsTestDb::MariaDB && !rahmen.grund().isEmpty())
        GTEST_SKIP() << rahmen.grund().toStdString();
    ASSERT_TRUE(rahmen.bereit());
    CSzenarioRahmen::lege_an("Eins");
    const int zwei = CSzenarioRahmen::lege_an("Zwei");
    QDialog dialog;
    // The list is a widget inside the dialog and is deleted by it as its parent. Accepting in the
    // list closes this surrounding dialog.
    auto* liste = new CListeScenarios(&dialog, CQString("awszene"));
    dialog.show();
    liste->Slot_Accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(liste->gib_id(), -1);
    // The rows are ordered by id, so row 1 is the scenario created second, and its id must be the
    // one that comes back.
    liste->gib_tabelle()->selectRow(1);
    liste->Slot_Accept();
    EXPECT_EQ(liste->gib_id(), zwei);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_P(AssetSzenarioliste, LoeschenFragtUndLoeschtDieMarkierten)
{
    CSzenarioRahmen rahmen(GetParam());
    if (GetParam() == CSimulationsTestDb::MariaDB && !rahmen.grund().isEmpty())
        GTEST_SKIP() << rahmen.grund().toStdString();
    ASSERT_TRUE(rahmen.bereit());
    for (const char* n : {"A", "B", "C", "D"}) CSzenarioRahmen::lege_an(n);
    CListeScenarios liste(nullptr, CQString("awszene"));
    liste.gib_tabelle()->selectRow(0);
    {
        // A single selected scenario gets the wording for one, without its name. Answered with
        // Nein, all four rows stay.
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Nein"));
        liste.Slot_Delete();
        EXPECT_EQ(boxen.texte(), QStringList(QStringLiteral("Soll das Szenario wirklich gelöscht werden?\n"
                                                            "ACHTUNG: Auch die Ergebnisse werden gelöscht !")));
        EXPECT_EQ(liste.gib_tabelle()->rowCount(), 4);
    }
    // setRangeSelected() adds to the selection, so row 0 has to be released first or "A" would be
    // deleted too.
    liste.gib_tabelle()->clearSelection();
    // Rows 1 to 3 over columns 0 to 3 are twelve cells but three scenarios, so the count in the
    // question must go by rows.
    liste.gib_tabelle()->setRangeSelected(QTableWidgetSelectionRange(1, 0, 3, 3), true);
    CBoxAntworten boxen;
    boxen.antworte(QStringLiteral("Ja"));
    liste.Slot_Delete();
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().front(), QStringLiteral("Sollen die 3 Szenarien\n- B\n- C\n- D\nwirklich gelöscht werden?\n"
                                                    "ACHTUNG: Auch die Ergebnisse werden gelöscht !"));
    ASSERT_EQ(liste.gib_tabelle()->rowCount(), 1);
    EXPECT_EQ(liste.gib_tabelle()->item(0, 3)->text(), QStringLiteral("A"));
    // The table widget alone could hide rows without deleting them, so the database is counted as
    // well.
    EXPECT_EQ(CSzenarioRahmen::szenarien(), 1);
}

TEST_P(AssetSzenarioliste, NeuesSzenarioMitVorbelegung)
{
    CSzenarioRahmen rahmen(GetParam());
    if (GetParam() == CSimulationsTestDb::MariaDB && !rahmen.grund().isEmpty())
        GTEST_SKIP() << rahmen.grund().toStdString();
    ASSERT_TRUE(rahmen.bereit());
    // The first two entries differ only in their last key value, 1980 and 1990, and fall into one
    // object; the third has another class. Three entries therefore give two objects.
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2021, 3, 1, 1, 1980), 2.5);
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2021, 3, 1, 1, 1990), 1.5);
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2021, 3, 1, 2, 1990), 1.5);
    CListeScenarios liste(nullptr, CQString("awszene"));
    mit_neuem_dialog(
        [](CNeuScenario& d) {
            d.gib_name_edit()->setText(QStringLiteral("Vorbelegt"));
            d.uebernehme_netzbetreiber(CQString("111"));
            d.gib_jahr_box()->setCurrentText(QStringLiteral("2021"));
            d.accept();
        },
        [&]() { liste.addobject_slot(); });
    ASSERT_EQ(liste.gib_tabelle()->rowCount(), 1);
    EXPECT_EQ(liste.gib_tabelle()->item(0, 3)->text(), QStringLiteral("Vorbelegt"));
    // One simulation object per equipment class.
    EXPECT_EQ(CSzenarioRahmen::simulationen(liste.gib_tabelle()->item(0, 0)->text().toInt()), 2);

    // A year without quantities: the scenario without objects.
    mit_neuem_dialog(
        [](CNeuScenario& d) {
            d.gib_name_edit()->setText(QStringLiteral("Leer"));
            // With pre-filling off, the dialog accepts the name alone, and the new scenario must
            // stay without simulation objects.
            d.gib_vorbelegen_box()->setChecked(false);
            d.accept();
        },
        [&]() { liste.addobject_slot(); });
    ASSERT_EQ(liste.gib_tabelle()->rowCount(), 2);
    EXPECT_EQ(CSzenarioRahmen::simulationen(liste.gib_tabelle()->item(1, 0)->text().toInt()), 0);
}

TEST_P(AssetSzenarioliste, MisslungenesAnlegenWirdGemeldet)
{
    CSzenarioRahmen rahmen(GetParam());
    if (GetParam() == CSimulationsTestDb::MariaDB && !rahmen.grund().isEmpty())
        GTEST_SKIP() << rahmen.grund().toStdString();
    ASSERT_TRUE(rahmen.bereit());
    CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2021, 3, 1, 1, 1980), 2.5);
    CListeScenarios liste(nullptr, CQString("awszene"));
    QSqlQuery q(CSimulationsTestDb::qdb());
    // Dropped only after the list was built, so list and dialog still open normally and the
    // failure comes when the scenario is inserted.
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE %1").arg(CSimulationsTestDb::tabelle(e_t_scenarios))));
    CBoxAntworten boxen;
    mit_neuem_dialog(
        [](CNeuScenario& d) {
            d.gib_name_edit()->setText(QStringLiteral("Kaputt"));
            d.uebernehme_netzbetreiber(CQString("111"));
            d.gib_jahr_box()->setCurrentText(QStringLiteral("2021"));
            d.accept();
        },
        [&]() { liste.addobject_slot(); });
    // The messages are filtered because other boxes may come along with this one; only its
    // presence is required.
    EXPECT_FALSE(boxen.texte().filter(QStringLiteral("Das Szenario konnte in der Datenbank nicht angelegt werden!")).isEmpty());
    // No simulation object of a scenario that does not exist.
    EXPECT_EQ(CSzenarioRahmen::simulationen(-1), 0);
    QSqlQuery sims(CSimulationsTestDb::qdb());
    // Counts the whole table, so an object stored under any other scenario id is found too. The
    // quantities for 111 in 2021 exist, so pre-filling would have had something to store.
    ASSERT_TRUE(sims.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(CSimulationsTestDb::tabelle(e_t_simulationen))));
    ASSERT_TRUE(sims.next());
    EXPECT_EQ(sims.value(0).toInt(), 0);
}
