// The result list over stored results and the random-number view.
#include "asset/ergebnisse/clisteergebnisse.h"
#include "asset/ergebnisse/ctestezufall.h"

#include "asset/csimuergebnis.h"
#include "asset/ergebnisse/cassauswertungen.h"
#include "asset/engine/asset_verbindungen.h"
#include "asset/engine/csimulation.h"
#include "asset/engine/cszenario.h"
#include "asset/szenario_werte.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/core/math/zufall.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "tests/asset/engine/simulation_testdatenbank.h"
#include "tests/asset/mengen_fenster_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSpinBox>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <gtest/gtest.h>

#include <numeric>

using namespace orvesta::test;
using namespace QtCharts;

namespace {

// Sets up the databases a result-list test needs and fills them with scenarios, simulations and
// stored results. The tests take values from werte(), hand the returned scenario id to
// lege_simulation_an(), and pass both to schreibe_ergebnis(); a CListeErgebnisse built afterwards
// is checked through its table cells. An instance must be constructed and report bereit() before
// the static helpers are called, because they write through the connection its constructor makes.
// The tests of the random-number view store no results and do without it, calling the view's slots
// directly and comparing the points in its chart.
class CErgebnisRahmen {
public:
    // One kind picks both databases, so the simulation data and the equipment data come from the
    // same system. MariaDB maps to MariaDB, and any other value falls back to SQLite.
    explicit CErgebnisRahmen(CSimulationsTestDb::EArt art = CSimulationsTestDb::SQLite)
        : fsim(art),
          fmengen(art == CSimulationsTestDb::MariaDB ? CMengeTestDatenbank::MariaDB : CMengeTestDatenbank::SQLite)
    {
        // The order matters: && stops at the first failure, so the connection is attempted only
        // once both databases are ready.
        fbereit = fsim.bereit() && fmengen.ist_bereit() && verbinde_simulationsdatenbank();
    }
    bool bereit() const { return fbereit; }
    QString grund() const { return fsim.grund(); }

    // A scenario with one simulation object of the key.
    static int lege_simulation_an(int szenario, const CBasisMengeKey& key)
    {
        // The checks here are EXPECT because ASSERT needs a function returning void. If
        // db_create() fails, the test is marked failed but the caller still receives whatever id
        // the object holds.
        CSimulation s;
        CMengeObject menge;
        menge.fschluessel = key;
        s.setze_szenario_id(szenario);
        s.setze_mengenobjekt(menge);
        EXPECT_TRUE(s.db_create());
        return s.fid;
    }

    // A run's results: snapshot, totals and one year of each simulation.
    static void schreibe_ergebnis(const CSzenarioWerte& werte, const std::vector<int>& simulationen, bool gesamt = true)
    {
        // An ASSERT that fails here leaves this function only; the calling test carries on with
        // incomplete results.
        CSimuErgebnis e;
        ASSERT_TRUE(e.db_initialisiere());
        e.fszenario_id = werte.fid;
        // The id -1 marks the record of the whole run, in contrast to the real simulation ids used
        // in the loop.
        e.fsimulation_id = -1;
        ASSERT_GE(e.db_berechnung_ergaenzen(werte), 0) << e.gib_fehlertext().toStdString();
        for (int id : simulationen) {
            CSimuErgebnis s;
            ASSERT_TRUE(s.db_initialisiere());
            s.fszenario_id = werte.fid;
            s.fsimulation_id = id;
            ASSERT_TRUE(s.db_ergebnis_ergaenzen(werte.fstartjahr, 1, 1, 0.5, 2.0, 3.0, 4.0, 0.0));
        }
        // With gesamt false the snapshot is still stored and just the overall row is left out,
        // which gives a scenario that has simulation rows alone.
        if (gesamt) ASSERT_TRUE(e.db_ergebnis_ergaenzen(werte.fstartjahr, 1, 1, 0.0, 2.0, 3.0, 4.0, 0.0));
    }

    // The scenario is created first so that its database id can go into the values. Of the rest,
    // only the name is set on the scenario itself; the other values are stored when
    // schreibe_ergebnis() passes them on. They are the same for each strategy, so differences
    // between the rows of the list come from the strategy.
    static CSzenarioWerte werte(const char* name, int strategie)
    {
        Cszenario s;
        s.fname = CQString(name);
        EXPECT_TRUE(s.db_create());
        CSzenarioWerte w;
        w.fid = s.fid;
        w.fname = CQString(name);
        w.fstartjahr = 2024;
        w.fdauer = 5;
        w.fstrategie = strategie;
        w.fzeitfenster = 4;
        w.foption1 = true;
        w.fbudget = 1234.5;
        return w;
    }

private:
    CSimulationsTestDb fsim;
    CMengenFensterRahmen fmengen;
    bool fbereit = false;
};

// A missing cell becomes an empty string, so the result has one entry per column and can be
// indexed by column number.
QStringList zeile(CTableWidget* t, int z)
{
    QStringList werte;
    for (int s = 0; s < t->columnCount(); ++s) werte << (t->item(z, s) ? t->item(z, s)->text() : QString());
    return werte;
}

// Gives -1 when the heading is absent, which the customer test uses to prove a column is gone.
// fromUtf8 is needed for headings with umlauts or the euro sign.
int spalte_von(const CListeErgebnisse& liste, const char* kopf) { return liste.gib_header().indexOf(QString::fromUtf8(kopf)); }

// The parameter is the database kind. The fixture holds no state, so each test builds its own
// frame from GetParam().
class AssetErgebnislisteDb : public ::testing::TestWithParam<CSimulationsTestDb::EArt> {};

INSTANTIATE_TEST_SUITE_P(Datenbanken, AssetErgebnislisteDb,
                         ::testing::Values(CSimulationsTestDb::SQLite, CSimulationsTestDb::MariaDB));

}  // namespace

// Stores three scenarios giving four rows: "Vierzig" has an overall and a simulation row,
// "Zwanzig" a simulation row, and "Eins" an overall row. The strategies 40, 20 and 1 are chosen
// because they fill different columns: 40 shows option and backlog, 20 shows the budget, and 1
// shows neither option nor budget.
TEST_P(AssetErgebnislisteDb, GesamtUndSimulationszeilen)
{
    CErgebnisRahmen rahmen(GetParam());
    // A MariaDB run that reports a reason is skipped. With SQLite a reason does not skip, so a
    // database that is not ready fails at the next check.
    if (GetParam() == CSimulationsTestDb::MariaDB && !rahmen.grund().isEmpty())
        GTEST_SKIP() << rahmen.grund().toStdString();
    ASSERT_TRUE(rahmen.bereit());
    const CSzenarioWerte mit_gesamt = CErgebnisRahmen::werte("Vierzig", 40);
    const int s1 = CErgebnisRahmen::lege_simulation_an(mit_gesamt.fid,
                                                       CMengenFensterRahmen::schluessel("111", 2021, 3, 1, 1, 0));
    CErgebnisRahmen::schreibe_ergebnis(mit_gesamt, {s1});
    // Without an overall result the simulation rows still show.
    const CSzenarioWerte ohne_gesamt = CErgebnisRahmen::werte("Zwanzig", 20);
    const int s2 = CErgebnisRahmen::lege_simulation_an(ohne_gesamt.fid,
                                                       CMengenFensterRahmen::schluessel("222", 2021, 3, 1, 1, 0));
    CErgebnisRahmen::schreibe_ergebnis(ohne_gesamt, {s2}, false);
    const CSzenarioWerte eins = CErgebnisRahmen::werte("Eins", 1);
    CErgebnisRahmen::schreibe_ergebnis(eins, {});

    CListeErgebnisse liste(nullptr, nullptr, nullptr, CQString("assialter"));
    CTableWidget* t = liste.gib_tabelle();
    EXPECT_EQ(t->columnCount(), 17);
    // The filter starts with the equipment of the newest single result, so
    // the simulation row of the other operator is left out.
    const QString betreiber = liste.gib_filter()->gib_objekt().fschluessel.fnetzschluessel.evunummer;
    // Either operator is accepted, and the rows are then compared with the one the filter actually
    // holds. Three of the four rows remain: two overall rows and one simulation row.
    ASSERT_TRUE(betreiber == QStringLiteral("111") || betreiber == QStringLiteral("222")) << betreiber.toStdString();
    ASSERT_EQ(t->rowCount(), 3);
    // Overall rows have an empty operator cell and are passed over.
    for (int z = 0; z < t->rowCount(); ++z)
        if (!t->item(z, 2)->text().isEmpty()) EXPECT_EQ(t->item(z, 2)->text(), betreiber);
    // Without restriction every row shows.
    CBasisMengeKey alle = CMengenFensterRahmen::schluessel("", 0, 999, 999, 999, 0, 999);
    alle.fnetzschluessel.spgruppe = E_SPG_ALLE;
    // This constructor receives the filter key from the caller, so the row count no longer depends
    // on which result is the newest.
    CListeErgebnisse ungefiltert(nullptr, CQString("assialter"), alle);
    t = ungefiltert.gib_tabelle();
    ASSERT_EQ(t->rowCount(), 4);
    // Columns are looked up by heading so that the checks survive a change of order. The numbers
    // come from the first list and are used on the second, which relies on both having the same
    // headings.
    const int objekttyp = spalte_von(liste, "Objekttyp");
    const int option = spalte_von(liste, "Option");
    const int rueckstau = spalte_von(liste, "Abbau Rückstau [Jahre]");
    const int budget = spalte_von(liste, "Gesamtbudget [t€]");
    QStringList typen;
    for (int z = 0; z < t->rowCount(); ++z) {
        const QStringList w = zeile(t, z);
        typen << w[objekttyp];
        // Two rows carry this name, the overall and the simulation row, and both must show the
        // values of the strategy.
        if (w[1] == QStringLiteral("Vierzig")) {
            EXPECT_EQ(w[option], QStringLiteral("ja"));
            EXPECT_EQ(w[rueckstau], QStringLiteral("4"));
            EXPECT_EQ(w[budget], QStringLiteral("--"));
        } else if (w[1] == QStringLiteral("Zwanzig")) {
            EXPECT_EQ(w[option], QStringLiteral("--"));
            EXPECT_EQ(w[rueckstau], QStringLiteral("--"));
            EXPECT_EQ(w[budget], QStringLiteral("1234.5"));
            EXPECT_EQ(w[2], QStringLiteral("222"));
        } else {
            EXPECT_EQ(w[option], QStringLiteral("--"));
            EXPECT_EQ(w[budget], QStringLiteral("--"));
        }
    }
    // The overall rows are those of "Vierzig" and "Eins"; "Zwanzig" was written without one.
    EXPECT_EQ(typen.count(QStringLiteral("Gesamtergebnis")), 2);
    EXPECT_EQ(typen.size(), 4);
    // Ids sort as numbers.
    for (int z = 1; z < t->rowCount(); ++z) EXPECT_LE(t->item(z - 1, 0)->text().toInt(), t->item(z, 0)->text().toInt());
    // The size is fixed and the list shown before the check, since whether texts fit depends on
    // the laid-out widths.
    liste.resize(1300, 600);
    liste.show();
    EXPECT_TRUE(pruefe_texte_passen(&liste));
    EXPECT_TRUE(liste.grab().save(CMengenFensterRahmen::artefakt("asset_ergebnisliste.png")));
}

TEST(AssetErgebnisliste, KundenversionAchtunddreissig)
{
    CErgebnisRahmen rahmen;
    ASSERT_TRUE(rahmen.bereit());
    // Declared before the list so that the customer number is in force while the list builds its
    // columns, and remains so until the list is destroyed.
    CMengeKunde kunde(38);
    CListeErgebnisse liste(nullptr, nullptr, nullptr, CQString("assialter"));
    // One column fewer than the 17 of the default customer. No results are stored here, so the
    // headings must be there without any rows.
    EXPECT_EQ(liste.gib_tabelle()->columnCount(), 16);
    EXPECT_GE(spalte_von(liste, "Spannungsebene"), 0);
    EXPECT_GE(spalte_von(liste, "Typ"), 0);
    EXPECT_LT(spalte_von(liste, "Typ2"), 0);
}

// "Weg" contributes an overall and a simulation row and "Bleibt" an overall row, three in total.
// Deleting must remove the first two and leave the other scenario untouched.
TEST_P(AssetErgebnislisteDb, LoeschenDesGesamtergebnissesNimmtDasSzenario)
{
    CErgebnisRahmen rahmen(GetParam());
    if (GetParam() == CSimulationsTestDb::MariaDB && !rahmen.grund().isEmpty())
        GTEST_SKIP() << rahmen.grund().toStdString();
    ASSERT_TRUE(rahmen.bereit());
    const CSzenarioWerte w = CErgebnisRahmen::werte("Weg", 1);
    const int s1 = CErgebnisRahmen::lege_simulation_an(w.fid, CMengenFensterRahmen::schluessel("111", 2021, 3, 1, 1, 0));
    CErgebnisRahmen::schreibe_ergebnis(w, {s1});
    const CSzenarioWerte bleibt = CErgebnisRahmen::werte("Bleibt", 1);
    CErgebnisRahmen::schreibe_ergebnis(bleibt, {});

    CListeErgebnisse liste(nullptr, nullptr, nullptr, CQString("assialter"));
    CTableWidget* t = liste.gib_tabelle();
    ASSERT_EQ(t->rowCount(), 3);
    // Nothing selected: no question, no menu.
    CBoxAntworten boxen;
    liste.Slot_Delete();
    EXPECT_TRUE(boxen.texte().isEmpty());

    // setRangeSelected adds to the selection, so both rows of "Weg" are still selected after the
    // loop. That is where the 2 in the question comes from.
    for (int z = 0; z < t->rowCount(); ++z)
        if (t->item(z, 1)->text() == QStringLiteral("Weg")) t->setRangeSelected(QTableWidgetSelectionRange(z, 0, z, 0), true);
    boxen.antworte(QStringLiteral("Nein"));
    liste.Slot_Delete();
    EXPECT_EQ(boxen.texte(), QStringList(QStringLiteral("Sollen die 2 Ergebnisse wirklich gelöscht werden?")));
    EXPECT_EQ(t->rowCount(), 3);
    // Clears the recorded question, so that the later count of one covers the second attempt
    // alone.
    boxen.leere();
    boxen.antworte(QStringLiteral("Ja"));
    liste.Slot_Delete();
    // The overall row takes the scenario's rows with it; the later row is
    // skipped without a message.
    EXPECT_EQ(boxen.texte().size(), 1);
    ASSERT_EQ(t->rowCount(), 1);
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("Bleibt"));
}

// The run has three rows: one overall and one for each operator. Filtering for "222" drops the
// simulation of "111" but keeps the overall row, which leaves two.
TEST(AssetErgebnisliste, FilterNachNetzbetreiber)
{
    CErgebnisRahmen rahmen;
    ASSERT_TRUE(rahmen.bereit());
    const CSzenarioWerte w = CErgebnisRahmen::werte("Zwei", 1);
    const int s1 = CErgebnisRahmen::lege_simulation_an(w.fid, CMengenFensterRahmen::schluessel("111", 2021, 3, 1, 1, 0));
    const int s2 = CErgebnisRahmen::lege_simulation_an(w.fid, CMengenFensterRahmen::schluessel("222", 2021, 3, 1, 1, 0));
    CErgebnisRahmen::schreibe_ergebnis(w, {s1, s2});
    CListeErgebnisse liste(nullptr, CQString("assialter"),
                           CMengenFensterRahmen::schluessel("222", 0, 999, 999, 999, 0, 999));
    CTableWidget* t = liste.gib_tabelle();
    ASSERT_EQ(t->rowCount(), 2);
    QStringList betreiber;
    for (int z = 0; z < t->rowCount(); ++z) betreiber << t->item(z, 2)->text();
    EXPECT_TRUE(betreiber.contains(QStringLiteral("222")));
    EXPECT_FALSE(betreiber.contains(QStringLiteral("111")));
}

// ---- the random-number view ----

TEST(AssetZufall, GleichverteilungWiederholbar)
{
    CTesteZufall ansicht(nullptr, nullptr, nullptr, CQString("zufall"));
    EXPECT_EQ(ansicht.gib_anzahl_box()->value(), 1000);
    // The preset count alone draws nothing; the first chart appears when the value changes.
    EXPECT_EQ(ansicht.gib_chart(), nullptr);
    ansicht.gib_anzahl_box()->setValue(5);
    ASSERT_NE(ansicht.gib_chart(), nullptr);
    auto* reihe = qobject_cast<QScatterSeries*>(ansicht.gib_chart()->series().value(0));
    ASSERT_NE(reihe, nullptr);
    const QVector<QPointF> erste = reihe->pointsVector();
    // A count of n gives n + 1 points, so 5 gives 6.
    ASSERT_EQ(erste.size(), 6);
    for (const QPointF& p : erste) {
        EXPECT_GE(p.y(), -15.0);
        EXPECT_LE(p.y(), 15.0);
    }
    // The slot is called directly because setting the spin box to 5 again would emit no signal.
    // Equal points show that the random sequence starts anew for each drawing.
    ansicht.anzahl_geandert_slot(5);
    auto* wieder = qobject_cast<QScatterSeries*>(ansicht.gib_chart()->series().value(0));
    EXPECT_EQ(wieder->pointsVector(), erste);
    ansicht.resize(900, 600);
    ansicht.show();
    EXPECT_TRUE(pruefe_texte_passen(&ansicht));
    EXPECT_TRUE(ansicht.grab().save(CMengenFensterRahmen::artefakt("asset_zufall_gleich.png")));
}

// Checks the scatter points together with the frequency curve. A count of 1000 must give 1001
// points and 100 curve points; the smallest count, 0, must give one of each.
TEST(AssetZufall, NormalverteilungMitHaeufigkeit)
{
    struct SFall {
        int anzahl;
        int klassenpunkte;
    };
    for (const SFall& f : {SFall{1000, 100}, SFall{0, 1}}) {
        CTesteZufall ansicht(nullptr, nullptr, nullptr, CQString("zufall"));
        ansicht.gib_form();
        // Called directly because 1000 is already the value of the spin box, and setting it again
        // would not trigger a drawing.
        ansicht.anzahl_geandert_slot(f.anzahl);
        // Key "1": the normal evaluation.
        ansicht.findChild<CPopupAuswahl*>(QStringLiteral("cAuswertungAuswahl"))->setze_text(CQString("1"));
        ansicht.auswertung_geandert_slot(ansicht.findChild<CPopupAuswahl*>(QStringLiteral("cAuswertungAuswahl")));
        ASSERT_NE(ansicht.gib_chart(), nullptr);
        const auto reihen = ansicht.gib_chart()->series();
        ASSERT_EQ(reihen.size(), 2);
        auto* punkte = qobject_cast<QScatterSeries*>(reihen[0]);
        auto* kurve = qobject_cast<QLineSeries*>(reihen[1]);
        ASSERT_TRUE(punkte && kurve);
        EXPECT_EQ(punkte->count(), f.anzahl + 1);
        EXPECT_EQ(kurve->count(), f.klassenpunkte);
        // The x values of the curve are the frequencies per class. Their sum must equal the number
        // of points, 1001 or 1, so no point is lost or counted twice. Whole numbers of this size
        // are exact in a double, which allows EXPECT_EQ.
        double summe = 0;
        for (const QPointF& p : kurve->pointsVector()) summe += p.x();
        EXPECT_EQ(summe, f.anzahl + 1.0);
    }
}

TEST(AssetZufall, NormalNachGleichIstWiederholbar)
{
    CTesteZufall ansicht(nullptr, nullptr, nullptr, CQString("zufall"));
    CPopupAuswahl* wahl = ansicht.findChild<CPopupAuswahl*>(QStringLiteral("cAuswertungAuswahl"));
    // Runs the uniform evaluation and then the normal one on the same view. The key must go back
    // to "0" at the start, because the previous pass leaves it at "1".
    auto normal_nach_gleich = [&]() {
        wahl->setze_text(CQString("0"));
        ansicht.anzahl_geandert_slot(10);
        wahl->setze_text(CQString("1"));
        ansicht.auswertung_geandert_slot(wahl);
        return qobject_cast<QScatterSeries*>(ansicht.gib_chart()->series().value(0))->pointsVector();
    };
    const QVector<QPointF> erste = normal_nach_gleich();
    EXPECT_EQ(normal_nach_gleich(), erste);
    // Another key leaves the chart as it is.
    QChart* vorher = ansicht.gib_chart();
    wahl->setze_text(CQString("7"));
    ansicht.auswertung_geandert_slot(wahl);
    // Comparing the pointers shows that no new chart was put in.
    EXPECT_EQ(ansicht.gib_chart(), vorher);
}

TEST(AssetErgebnisliste, KlickOeffnetDieAuswertungUndDerRahmenSchliesst)
{
    CErgebnisRahmen rahmen;
    ASSERT_TRUE(rahmen.bereit());
    const CSzenarioWerte w = CErgebnisRahmen::werte("Klick", 1);
    CErgebnisRahmen::schreibe_ergebnis(w, {});
    auto* liste = new CListeErgebnisse(nullptr, nullptr, nullptr, CQString("assialter"));
    liste->zeige_im_mdi_fenster();
    // Becomes null when the list is deleted, so the end of the test can check this without
    // touching a dead object.
    QPointer<CListeErgebnisse> lebt(liste);
    QMdiArea* bereich = gib_mdi_bereich();
    ASSERT_NE(bereich, nullptr);
    // Counted after the list has its own window, so the one extra window must come from the double
    // click.
    const int vorher = bereich->subWindowList().size();
    CTableWidget* t = liste->gib_tabelle();
    ASSERT_EQ(t->rowCount(), 1);
    t->selectRow(0);
    liste->SlotitemDoubleClicked(t->item(0, 1));
    EXPECT_EQ(bereich->subWindowList().size(), vorher + 1);
    EXPECT_FALSE(bereich->findChildren<CAssAuswertungen*>().isEmpty());

    // Closing the list's frame takes the list with it.
    QMdiSubWindow* fenster = nullptr;
    // The list sits inside a frame window, so the frame is found by the widget it holds.
    for (QMdiSubWindow* f : bereich->subWindowList())
        if (f->widget() == liste) fenster = f;
    ASSERT_NE(fenster, nullptr);
    fenster->close();
    // No event loop is running in the test, so pending deleteLater() calls must be delivered
    // explicitly before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lebt.isNull());
}
