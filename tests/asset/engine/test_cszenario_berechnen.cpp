// A whole run on SQLite and MariaDB: a scenario with two classes whose inventory and
// curves come from a seeded generator, its cost model and aging models
// stored, the run through the result stores. The yearly results are kept
// as a file: the same seed gives the same series. A cancelled or refused
// run leaves the results of the run before it.
#include "asset/ckostenmodell.h"
#include "asset/csimuergebnis.h"
#include "asset/engine/csimulation.h"
#include "asset/engine/cszenario.h"
#include "foundation/core/math/zufall.h"
#include "foundation/gui/ccbaselog.h"
#include "tests/asset/engine/lauf_testhilfen.h"
#include "tests/asset/kosten_testhilfen.h"
#include "tests/asset/menge_testdatenbank.h"

#include <QFile>
#include <QTextStream>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace orvesta::test;

namespace {

// The run's log: its lines, and a cancel after that many years.
class CLaufLog : public CCBaseLog {
public:
    // The default of -1 never cancels, because ist_abgebrochen() asks for a limit of 0 or more
    // first.
    explicit CLaufLog(QWidget* eigner, int abbruch_nach_jahren = -1)
        : CCBaseLog(eigner), fabbruch_nach(abbruch_nach_jahren)
    {
    }
    // Stores the line first and then counts it, so a cancelled run still shows the year it stopped
    // in. Years are recognised only by the prefix "-- Berechne"; if the run words that line
    // differently, the cancel no longer comes.
    void schreibe_zeile(const CQString& text, const int&) override
    {
        zeilen << text;
        if (text.startsWith(QLatin1String("-- Berechne"))) ++fjahre;
    }
    void thread_beendet() override {}
    // The count has to exceed the limit: with 3, the fourth "-- Berechne" line makes this true, so
    // three years pass and the fourth is interrupted.
    bool ist_abgebrochen() const override { return fabbruch_nach >= 0 && fjahre > fabbruch_nach; }
    QStringList zeilen;

private:
    int fabbruch_nach;
    int fjahre = 0;
};

// Classes whose type is left open: the cost rows of the test catalogue
// have no type either.
constexpr uint32_t OFFEN = 99999999;
// Both objects share network and year and differ in their class numbers alone, which is what gives
// them separate cost rows, curves and inventory.
CMengeObject schalter() { return menge_der_klasse("4711", 2023, 2, 2, 5, OFFEN, 0); }
CMengeObject kabel() { return menge_der_klasse("4711", 2023, 2, 3, 1, OFFEN, 0); }

// SetUp() builds the whole input in a fixed order, and reihe() reads the stored outcome back as
// text. The test parameter picks the database of the scenario and its results; the inventory lies
// in a SQLite database of its own in both cases.
class SzenarioBerechnen : public SimulationsDbTest {
protected:
    void SetUp() override
    {
        SimulationsDbTest::SetUp();
        // A skip or fatal failure in the base SetUp() only returns from that function, so it has
        // to be checked here before its database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(fkatalog.ist_bereit());
        fmenge = std::make_unique<CMengeTestDatenbank>(CMengeTestDatenbank::SQLite);
        ASSERT_TRUE(fmenge->ist_bereit()) << fmenge->gib_fehler().toStdString();
        // One generator feeds inventory and curves in turn. Its seed, the order of the four calls
        // below and the number of draws in each decide the input, so changing any of them calls
        // for a new result file.
        CZufallsgenerator zufall(4711);
        bestand(schalter(), zufall, false);
        bestand(kabel(), zufall, true);
        // Each call uses two model ids, the given one and the next, so 10 and 20 take up 10, 11,
        // 20 and 21.
        kurven(10, schalter(), zufall);
        kurven(20, kabel(), zufall);
        // Has to run before the scenario is filled in, since it sets fkosten_id.
        kostenmodell();
        fszenario.fname = CQString("Goldene Reihe");
        // The row is created with the name alone; the run parameters follow through db_update().
        // The simulations below need the scenario's fid.
        ASSERT_TRUE(fszenario.db_create());
        fszenario.fstartjahr = 2025;
        // Twelve years from 2025 means the last calculated year is 2036.
        fszenario.fdauer = 12;
        fszenario.fkostenmodell_id = fkosten_id;
        fszenario.fstrategie = 1;
        fszenario.fbudget = 400;
        ASSERT_TRUE(fszenario.db_update());
        // The first element is spelled out as a std::pair so that the type of the list can be
        // deduced; the second converts to it.
        for (const auto& [art, modell] : {std::pair{schalter(), 10}, {kabel(), 20}}) {
            CSimulation o;
            o.setze_szenario_id(fszenario.fid);
            o.setze_mengenobjekt(art);
            o.setze_alterungsmodell_id(modell);
            ASSERT_TRUE(o.db_create());
            // Possible only after db_create(), because the row is addressed by its id.
            offener_typ(o.fid);
        }
    }

    // The open type stored as such (the key update leaves it out).
    void offener_typ(int id)
    {
        const unsigned int t = e_t_simulationen;
        // The first arg() fills %1 and %2 together, each later one the lowest number left, so the
        // calls must keep the order of the placeholders.
        ASSERT_TRUE(sql(QStringLiteral("UPDATE %1 SET %2=%3 WHERE %4=%5")
                            .arg(tab(t), sp(t, e_si_e_typ1))
                            .arg(OFFEN)
                            .arg(sp(t, e_si_r_id))
                            .arg(id)));
    }

    // The inventory of the year before the start: a seeded quantity per
    // construction year 1965..2023.
    void bestand(const CMengeObject& art, CZufallsgenerator& zufall, bool laenge)
    {
        const CDBTabelle* t = fmenge->db()->gib_datenstruktur()->gib_tabelle(e_t_mengengeruest);
        auto s = [t](unsigned int nr) { return QString(t->gib_spaltenname(nr)); };
        const CBasisMengeKey& k = art.fschluessel;
        for (int bj = 1965; bj <= 2023; ++bj) {
            // Either branch takes exactly one draw. A draw of 0.12345 gives a length of 12.3 (123
            // / 10) or 5 pieces (4.938 rounded).
            const double wert = laenge ? std::round(zufall.gleichverteilt() * 1000) / 10 : std::round(zufall.gleichverteilt() * 40);
            // A cohort of 0 gets no row, but its draw is already used up, so the later cohorts
            // keep their values.
            if (wert <= 0) continue;
            // Ten names fill %1 to %10, the quantity column %11, and the values %12 to %19 in
            // order. Lengths and piece counts go into different columns. The year 2024 is fixed
            // here and has to stay the one before fstartjahr.
            ASSERT_TRUE(fmenge->sql(
                QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7,%8,%9,%10,%11) "
                               "VALUES (%12,2024,'4711',%13,%14,%15,%16,%17,%18,%19)")
                    .arg(fmenge->tabelle(), s(e_smenge_i_id), s(e_smenge_i_jahr), s(e_smenge_s_evunr),
                         s(e_smenge_e_XU), s(e_smenge_e_class), s(e_smenge_e_subclass), s(e_smenge_e_typ1),
                         s(e_smenge_e_typ2), s(e_smenge_i_bjahr))
                    .arg(s(laenge ? e_smenge_d_dwert : e_smenge_i_anzahl))
                    .arg(++fmengen_id)
                    .arg(static_cast<int>(k.fnetzschluessel.spgruppe))
                    .arg(k.fclass)
                    .arg(k.fsubclass)
                    .arg(k.ftyp1)
                    .arg(k.ftyp2)
                    .arg(bj)
                    .arg(wert)));
        }
    }

    // The curves "ohne" and "mit Störung" of a model: rising with the age,
    // each point a little off by the generator.
    void kurven(int id, const CMengeObject& art, CZufallsgenerator& zufall)
    {
        std::vector<std::pair<int, double>> ohne, mit;
        for (int a = 0; a <= 70; a += 5) {
            // The generator scales the slope by 0.8 + 0.4 * draw. At age 50 a draw of 0.5 gives a
            // factor of 1, so 0.042 here and 0.021 in the other curve. The draws alternate between
            // the two curves at each age; filling one curve after the other would change both.
            ohne.emplace_back(a, 0.002 + 0.0008 * a * (0.8 + 0.4 * zufall.gleichverteilt()));
            mit.emplace_back(a, 0.001 + 0.0004 * a * (0.8 + 0.4 * zufall.gleichverteilt()));
        }
        alterungsmodell_punkte(id, art, 1, ohne);
        alterungsmodell_punkte(id + 1, art, 2, mit);
    }
    // Every age of the curve gets the value of its five-year step.
    void alterungsmodell_punkte(int id, const CMengeObject& art, int typ, const std::vector<std::pair<int, double>>& p)
    {
        std::vector<std::pair<int, double>> jedes_alter;
        // Integer division picks the step: age 7 reads point 1, the value of age 5, and age 70
        // reads point 14, the last. The list therefore needs 15 points.
        for (int a = 0; a <= 70; ++a) jedes_alter.emplace_back(a, p[static_cast<size_t>(a / 5)].second);
        alterungsmodell(id, art, "A1", typ, jedes_alter);
    }

    void kostenmodell()
    {
        CKostenModell k;
        k.fschluessel.fnetzschluessel.evunummer = CQString("4711");
        k.fschluessel.fnetzschluessel.netz_nr = CQString("K1");
        k.setze_name(CQString("Kosten"));
        CKostenZeile* s = k.gib_kostenzeile(schalter());
        CKostenZeile* c = k.gib_kostenzeile(kabel());
        ASSERT_TRUE(s && c);
        // With one shared row the cable values below would overwrite those of the switches.
        ASSERT_NE(s, c);
        s->freparatur_schaden = 2.5;
        s->freparatur_stoerung = 4.0;
        s->ferneuerung = 3.0;
        s->fnutzungsdauer = 35;
        c->freparatur_schaden = 1.5;
        c->freparatur_stoerung = 6.0;
        c->ferneuerung = 20.0;
        c->fnutzungsdauer = 45;
        ASSERT_TRUE(k.db_create(true)) << k.gib_fehlertext().toStdString();
        // The id is read after the model is stored; SetUp() hands it to the scenario.
        fkosten_id = k.gib_id();
    }

    // The stored yearly results, one line per year and object (-1 totals).
    QStringList reihe()
    {
        const unsigned int e = e_t_simuergebnisse;
        QStringList ergebnis;
        // Sorting by year and then object puts the total, with its -1, ahead of the two objects of
        // each year and makes the lines comparable one by one.
        for (const QStringList& z :
             zeilen(QStringLiteral("SELECT %1,%2,%3,%4,%5,%6,%7,%8,%9 FROM %10 WHERE %11=%12 ORDER BY %1,%2")
                        .arg(sp(e, e_serg_i_jahr), sp(e, e_serg_g_siid), sp(e, e_serg_i_anzschad),
                             sp(e, e_serg_i_anzstoe), sp(e, e_serg_d_anzerneuerung), sp(e, e_serg_d_kostschad),
                             sp(e, e_serg_d_koststoe), sp(e, e_serg_d_kosterneuerung), sp(e, e_serg_d_rueckstau))
                        .arg(tab(e), sp(e, e_serg_g_scid))
                        .arg(fszenario.fid))) {
            QStringList felder;
            for (const QString& f : z) {
                bool ok = false;
                const double d = f.toDouble(&ok);
                // Eight significant digits give a number the same text whichever database returned
                // it, so one file serves both: 123.456789012 becomes 123.45679. A field that is no
                // number stays as it is.
                felder << (ok ? QString::number(d, 'g', 8) : f);
            }
            ergebnis << felder.join(QLatin1Char(';'));
        }
        return ergebnis;
    }

    CKostenTestKatalog fkatalog;
    std::unique_ptr<CMengeTestDatenbank> fmenge;
    Cszenario fszenario;
    int fkosten_id = -1;
    // Runs on across both bestand() calls, so the ids of the second object do not collide with
    // those of the first.
    int fmengen_id = 0;
};

}  // namespace

TEST_P(SzenarioBerechnen, GoldeneReiheAusGesaetemGenerator)
{
    QWidget eigner;
    CLaufLog log(&eigner);
    fszenario.berechnen(&log);
    ASSERT_FALSE(fszenario.fabbruch) << log.zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("- Beginn Berechnungszyklus")));
    const QStringList ist = reihe();
    // 12 years of two objects and their totals.
    ASSERT_EQ(ist.size(), 36);

    const QString datei = QStringLiteral(ORVESTA_SUPPORT_QUELLE "/../tests/asset/engine/daten/goldene_reihe.csv");
    // With this variable set, the run just made becomes the expected series, and the comparison
    // after it reads back what was written here. The block closes the file before it is opened
    // again.
    if (qEnvironmentVariableIsSet("ORVESTA_GOLDEN_NEU")) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&f) << ist.join(QLatin1Char('\n')) << '\n';
    }
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << datei.toStdString();
    // The file ends in a line break; without SkipEmptyParts that would add an empty 37th entry.
    const QStringList soll = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(ist, soll);

    // A second run of the same scenario gives the same series again.
    CLaufLog noch_einmal(&eigner);
    fszenario.berechnen(&noch_einmal);
    // Also shows that a run replaces the rows of the one before: added to them, there would be 72.
    EXPECT_EQ(reihe(), soll);

    // Quantity rows: start year to start year + 12.
    const unsigned int m = e_t_simumengen;
    const auto jahre = zeilen(QStringLiteral("SELECT MIN(%1), MAX(%1) FROM %2 WHERE %3=%4")
                                  .arg(sp(m, e_sim_i_jahr), tab(m), sp(m, e_sim_g_scid))
                                  .arg(fszenario.fid));
    ASSERT_EQ(jahre.size(), 1u);
    // The year after the last calculated one appears because each year writes the quantities its
    // successor starts from: 2036 writes 2037.
    EXPECT_EQ(jahre.front(), (QStringList{QStringLiteral("2025"), QStringLiteral("2037")}));
}

// Each of these runs ends early; the results of the run before stay.
TEST_P(SzenarioBerechnen, FruehesEndeLaesstDieErgebnisseDesLetztenLaufs)
{
    QWidget eigner;
    CLaufLog voll(&eigner);
    // This complete run supplies the rows that each case below must leave untouched.
    fszenario.berechnen(&voll);
    const QStringList vorher = reihe();
    ASSERT_EQ(vorher.size(), 36);

    // A case changes the loaded scenario, may cancel after some years (-1 for no cancel) and
    // checks the scenario and log afterwards.
    struct SFall {
        const char* name;
        std::function<void(Cszenario&)> aendern;
        int abbruch_nach_jahren;
        std::function<void(const Cszenario&, const QStringList&)> pruefen;
    };
    auto enthaelt = [](const QStringList& zeilen, const QString& teil) {
        return std::any_of(zeilen.begin(), zeilen.end(), [&](const QString& z) { return z.contains(teil); });
    };
    // The first case also changes the budget from 400 to 500, so that rows left by the cancelled
    // run can differ from the old ones. The other two are refused because of their input.
    const SFall faelle[] = {
        {"Abbruch im vierten Jahr", [](Cszenario& s) { s.fbudget = 500; }, 3,
         [](const Cszenario& s, const QStringList& zeilen) {
             EXPECT_TRUE(s.fabbruch);
             EXPECT_TRUE(zeilen.last().startsWith(QLatin1String("-- Simulation beendet")));
         }},
        {"ohne Jahre", [](Cszenario& s) { s.fdauer = 0; }, -1,
         [](const Cszenario& s, const QStringList&) {
             EXPECT_EQ(s.fmeldung, CQString("Die Zahl der Simulationsjahre muss größer 0 sein !"));
         }},
        {"Kostenmodell nicht lesbar", [](Cszenario& s) { s.fkostenmodell_id = 999; }, -1,
         [&](const Cszenario&, const QStringList& zeilen) {
             EXPECT_TRUE(enthaelt(zeilen, QStringLiteral("Kostenmodell ID=999")));
             // The refusal comes before the yearly cycle begins.
             EXPECT_FALSE(zeilen.contains(QStringLiteral("- Beginn Berechnungszyklus")));
         }},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Cszenario s;
        // Each case works on a freshly loaded copy and changes it in memory only, so no case sees
        // the change of another.
        ASSERT_TRUE(s.db_lese_objekt(fszenario.fid));
        fall.aendern(s);
        CLaufLog log(&eigner, fall.abbruch_nach_jahren);
        s.berechnen(&log);
        fall.pruefen(s, log.zeilen);
        EXPECT_EQ(reihe(), vorher);
    }
}

TEST_P(SzenarioBerechnen, ZweiObjekteEinesSchluesselsDasZweiteAbgewiesen)
{
    CSimulation doppelt;
    doppelt.setze_szenario_id(fszenario.fid);
    doppelt.setze_mengenobjekt(schalter());
    doppelt.setze_alterungsmodell_id(10);
    // A third simulation is now stored, with the key of the first one; the list below must still
    // hold two.
    ASSERT_TRUE(doppelt.db_create());
    offener_typ(doppelt.fid);
    QWidget eigner;
    CLaufLog log(&eigner);
    // berechnen() is bypassed here, so the test itself supplies the log and the data year, 2024
    // being the year the inventory was stored under.
    fszenario.setze_log(&log);
    fszenario.fdatenjahr = 2024;
    ASSERT_TRUE(fszenario.ermittle_simulationsliste());
    EXPECT_EQ(fszenario.fsimulationsliste.size(), 2u);
    bool gemeldet = false;
    for (const QString& z : log.zeilen) gemeldet |= z.contains(QStringLiteral("hat denselben Schl"));
    EXPECT_TRUE(gemeldet);
    // The objects' costs and inventory from the cost model and quantities.
    for (const auto& [schluessel, o] : fszenario.fsimulationsliste) {
        EXPECT_FALSE(o->fmengen.empty());
        EXPECT_GT(o->fkosten_erneuerung, 0);
        EXPECT_NE(o->falterungsmodell_schaden, nullptr);
        EXPECT_FALSE(o->falterungsmodell_schaden->gib_kurve().isEmpty());
        EXPECT_FALSE(o->falterungsmodell_stoerung->gib_kurve().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Art, SzenarioBerechnen,
                         ::testing::Values(CSimulationsTestDb::SQLite, CSimulationsTestDb::MariaDB), sim_art_name);
