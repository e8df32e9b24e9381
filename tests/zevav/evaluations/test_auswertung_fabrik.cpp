// The method registry and the start of an evaluation by configuration.
#include "zevav/evaluations/auswertung_fabrik.h"

#include "evaluations/auswertungsfabrik.h"
#include "evaluations/auto/cautoauswertlauf.h"
#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"
#include "tests/zevav/evaluations/fabrik_testhilfe.h"
#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/czevavawinterface.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

using orvesta::test::CBoxAntworten;
using orvesta::test::CEinstellungen;
using orvesta::test::CLogMitschnitt;
using orvesta::test::CProbeAuswertung;
using orvesta::test::CProbeRegistrierung;
using orvesta::test::CStromJobLog;

namespace {

// A method number counts as registrable only if the catalogue has a class for it. For the others
// the class query, the registration, the registry lookup and the creation must all give the same
// negative answer, so a caller may rely on whichever it asks.
TEST(AuswertungFabrik, NurMethodenMitKlasseWerdenRegistriert)
{
    const auto macher = [] { return static_cast<CAuswertungen*>(new CProbeAuswertung(0)); };
    // 36 lies between numbers that do have a class (16 and 50 below), so a plain range check would
    // not pass this test; -1 and 51 cover the two ends.
    for (int m : {-1, 36, 51}) {
        EXPECT_FALSE(hat_auswertungsklasse(m)) << m;
        EXPECT_FALSE(registriere_auswertungsklasse(m, macher)) << m;
        EXPECT_FALSE(ist_auswertungsklasse_registriert(m)) << m;
        EXPECT_EQ(erzeuge_auswertung(m), nullptr) << m;
    }
    // An empty function is refused too, otherwise the registry would list a method that it cannot
    // construct.
    EXPECT_FALSE(registriere_auswertungsklasse(3, {}));
    for (int m : {0, 12, 13, 14, 15, 16, 50}) EXPECT_TRUE(hat_auswertungsklasse(m)) << m;
}

// Every evaluation method of the catalogue has its class in the program, so
// none answers "noch nicht implementiert"; the desktop and the server make
// the same class.
TEST(AuswertungFabrik, JedeMethodeHatIhreKlasse)
{
    for (int m = 0; m <= HOECHSTE_AUSWERTUNGSMETHODE; ++m) {
        // The numbering has gaps such as 36, which are skipped here and covered by the refusal
        // test above.
        if (!hat_auswertungsklasse(m)) continue;
        EXPECT_TRUE(ist_auswertungsklasse_registriert(m)) << m;
        std::unique_ptr<CAuswertungen> a(erzeuge_auswertung(m));
        ASSERT_NE(a, nullptr) << m;
        // The object must report the number it was asked for, which catches a class registered
        // under another method's number.
        EXPECT_EQ(a->gib_aktuelle_auswertung(), m) << m;
        EXPECT_TRUE(CAuswertungsfabrik::kennt(m)) << m;
    }
}

// A class registered at run time must be found by the electricity registry and by the server's
// factory alike, and must vanish from both when the registration ends.
TEST(AuswertungFabrik, RegistrierteMethodeRechnetAuchDerServer)
{
    // Whether 44 already had a constructor decides if the checks after the block apply.
    const FAuswertungKonstruktor vorher = gib_auswertungskonstruktor(44);
    {
        // The registration lasts as long as this object. The evaluations below are declared after
        // it and so are destroyed before it is withdrawn.
        CProbeRegistrierung probe{{44}};
        EXPECT_TRUE(ist_auswertungsklasse_registriert(44));
        EXPECT_TRUE(CAuswertungsfabrik::kennt(44));
        std::unique_ptr<CAuswertungen> a(erzeuge_auswertung(44));
        ASSERT_NE(a, nullptr);
        // Creation alone gives a bare object without parent, name or registration; in the start
        // tests further down the evaluation is registered once the start has run.
        EXPECT_EQ(a->parent(), nullptr);
        EXPECT_TRUE(a->objectName().isEmpty());
        EXPECT_FALSE(a->ist_registriert());
        EXPECT_EQ(a->gib_aktuelle_auswertung(), 44);
        std::unique_ptr<CBasisAuswertungen> s(CAuswertungsfabrik::erzeuge(44, SAuswertungsSitzung()));
        ASSERT_NE(dynamic_cast<CProbeAuswertung*>(s.get()), nullptr);
        // Two objects: one from erzeuge_auswertung, one from the server's factory.
        EXPECT_EQ(probe.ferzeugt.size(), 2u);
    }
    if (!vorher) {
        EXPECT_FALSE(ist_auswertungsklasse_registriert(44));
        EXPECT_FALSE(CAuswertungsfabrik::kennt(44));
    }
}

// The configuration's operator wins only if it is a region and the argument is "Alle" or another
// region. A single operator as argument beats the region, and a configuration that names no region
// leaves the argument as it is.
TEST(AuswertungFabrik, BetreiberDerKonfiguration)
{
    const CQString nord("Region Nord"), sued("Region Sued");
    // The region test is handed in as a function, so the rule can be checked without any region
    // data.
    const auto ist_region = [&](const CQString& text) { return text == nord || text == sued; };
    struct Fall {
        CQString konfiguration;
        CQString argument;
        CQString ergebnis;
    } faelle[] = {
        {nord, text_alle(), nord},
        {nord, sued, nord},
        {nord, CQString("0815"), CQString("0815")},
        {CQString("0815"), text_alle(), text_alle()},
        {CQString("0815"), sued, sued},
        {CQString(), text_alle(), text_alle()},
        {CQString(), sued, sued},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(bestimme_auswerteevu(f.konfiguration, f.argument, ist_region), f.ergebnis)
            << f.konfiguration.toStdString() << " / " << f.argument.toStdString();
}

// Starts evaluations through CAutoAuswert with probe classes in place of the real ones. A
// successful start leaves the probe alive with its control, so the tests inspect it through
// fprobe.ferzeugt and TearDown deletes it.
class StartNachKonfiguration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be read before the activation below, so that TearDown can put the earlier
        // interface back.
        fsektor = gib_aw_interface();
        aktiviere_zevav_auswertung();
        feinstellungen.setze("/Orvesta/DSO Auswertung", false);
        feinstellungen.setze("/Orvesta/AutomatischerAufbauAuswertungen", false);
        // The error flag is shared program state and would otherwise carry a failure over from an
        // earlier test.
        auswertungsfehler_gemeldet() = false;
    }
    void TearDown() override
    {
        setze_aw_interface(fsektor);
        // Deleting an evaluation also deletes the configuration it took over. A test that deletes
        // a probe itself must clear the list, or it would be deleted twice here.
        for (CProbeAuswertung* a : fprobe.ferzeugt) delete a;
        // Some tests point this at a log on their own stack, so it must not remain set for the
        // next test.
        gib_autoauswertlauf().faktives_log = nullptr;
    }
    // The start takes its flags and the mode by address, hence the locals. The first flag is
    // always true, berechnen becomes the second, and the mode is 3 unless the configuration brings
    // its own.
    bool starte(CBasisAuswertKonf* konf, bool interaktiv, bool berechnen, int jahr = 2020,
                const CQString& evu = CQString("0815"))
    {
        bool erstes = true;
        bool zweites = berechnen;
        int modus = 3;
        return CAutoAuswert::fuehre_auswertung_aus(konf, jahr, evu, interaktiv, &erstes, &zweites, &modus);
    }

    CBasisAWInterface* fsektor = nullptr;
    CEinstellungen feinstellungen;
    CProbeRegistrierung fprobe{{2, 7, 25}};
};

TEST_F(StartNachKonfiguration, UngueltigeMethodeWirdAbgewiesen)
{
    // 3: a method whose class is not in the program.
    orvesta::test::CAbmeldung ohne{{3}};
    for (int m : {36, 51, -1, 3}) {
        SCOPED_TRACE(m);
        // Box answers and log are new in each turn, so exactly one box must come from this one
        // start.
        CBoxAntworten boxen;
        CLogMitschnitt log;
        auswertungsfehler_gemeldet() = false;
        // On the stack, because a configuration refused on this path stays with the caller.
        CBasisAuswertKonf konf(m, CQString("Meine"), CQString("Blatt"));
        EXPECT_FALSE(starte(&konf, true, false));
        // The message prints the method as an unsigned 32-bit number, so -1 appears as 2^32 - 1 =
        // 4294967295.
        const QString nummer = m == -1 ? QStringLiteral("4294967295") : QString::number(m);
        const QString text = QStringLiteral("'Meine' (%1) ist keine gültige Auswertungs-Methode!").arg(nummer);
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_EQ(boxen.texte()[0], text);
        EXPECT_EQ(boxen.titel()[0], QStringLiteral("Auswertungen"));
        EXPECT_TRUE(log.zeilen.join('\n').contains(text)) << log.zeilen.join('\n').toStdString();
        EXPECT_TRUE(auswertungsfehler_gemeldet().load());
    }
    EXPECT_TRUE(fprobe.ferzeugt.empty());
}

// With the switch set, method 25 is refused while 7 still starts; once it is cleared, 25 starts as
// well, so the switch is read at each start.
TEST_F(StartNachKonfiguration, DsoSperreNurFuerIhreMethoden)
{
    feinstellungen.setze("/Orvesta/DSO Auswertung", true);
    CBoxAntworten boxen;
    CBasisAuswertKonf bna(25, CQString("BNA"), CQString("B"));
    EXPECT_FALSE(starte(&bna, true, false));
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte()[0],
              QStringLiteral("Auswertung 'BNA' ist nicht verfügbar, wenn Flag 'DSO-Auswertung' gesetzt ist!"));
    EXPECT_TRUE(fprobe.ferzeugt.empty());

    // On the heap, since a started configuration passes to its evaluation, which deletes it.
    auto* disqual = new CBasisAuswertKonf(7, CQString("D"), CQString("B"));
    EXPECT_TRUE(starte(disqual, true, false));
    ASSERT_EQ(fprobe.ferzeugt.size(), 1u);

    feinstellungen.setze("/Orvesta/DSO Auswertung", false);
    auto* frei = new CBasisAuswertKonf(25, CQString("BNA"), CQString("B"));
    EXPECT_TRUE(starte(frei, true, false));
    ASSERT_EQ(fprobe.ferzeugt.size(), 2u);
    EXPECT_EQ(fprobe.ferzeugt[1]->gib_aktuelle_auswertung(), 25);
}

TEST_F(StartNachKonfiguration, WaehrendEinesLaufsKeineBoxNurDasProtokoll)
{
    CStromJobLog joblog;
    // An active job log marks the run; with it the error goes to the protocol instead of a box.
    gib_autoauswertlauf().faktives_log = &joblog;
    CBoxAntworten boxen;
    CLogMitschnitt log;
    CBasisAuswertKonf konf(36, CQString("Struktur"), CQString("B"));
    EXPECT_FALSE(starte(&konf, false, true));
    // Lets queued events run first, so that a box posted for later would be noticed as well.
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_TRUE(auswertungsfehler_gemeldet().load());
    EXPECT_TRUE(log.zeilen.join('\n').contains("'Struktur' (36) ist keine gültige Auswertungs-Methode!"));
}

TEST_F(StartNachKonfiguration, InteraktiverStartGibtAllesWeiter)
{
    auto* konf = new CBasisAuswertKonf(2, CQString("Störungen West"), CQString("West"));
    konf->setze_awmode(4);
    ASSERT_TRUE(starte(konf, true, false, 2021, text_alle()));
    ASSERT_EQ(fprobe.ferzeugt.size(), 1u);
    CProbeAuswertung* e = fprobe.ferzeugt[0];
    EXPECT_EQ(e->fkonfiguration, konf);
    EXPECT_EQ(e->konfigurationen, 1);
    EXPECT_TRUE(e->konf_gegeben);
    EXPECT_EQ(e->gib_auswertungsname(), CQString("Störungen West"));
    EXPECT_EQ(e->gib_jahr(), 2021);
    EXPECT_EQ(e->gib_auswerteevu(), text_alle());
    // 4 comes from the configuration and replaces the 3 that starte passes.
    EXPECT_EQ(e->gib_modus(), 4);
    EXPECT_TRUE(e->ist_registriert());
    auto* control = dynamic_cast<CAuswertungControl*>(e->fsteuerung);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->objectName(), QStringLiteral("CAuswertungControl"));
    EXPECT_FALSE(control->fautomatisch);
    EXPECT_EQ(control->gib_auswertung(), e);
    EXPECT_EQ(control->fauswertungstyp, 2);
    // Nothing computed: the view opened with mode 1.
    EXPECT_EQ(control->gib_startmodus(), 1);
}

// The automatic run hands its configurations over: a refused one is
// deleted by the electricity start, a started one belongs to its evaluation.
TEST_F(StartNachKonfiguration, AutomatischerLaufGibtDieKonfigurationAb)
{
    // Counts its deletions in the test's own variable, which shows who deletes a configuration and
    // when.
    struct CZaehlKonf : CBasisAuswertKonf {
        CZaehlKonf(int m, int& geloescht) : CBasisAuswertKonf(m, CQString("K"), CQString("B")), fgeloescht(geloescht) {}
        ~CZaehlKonf() override { ++fgeloescht; }
        int& fgeloescht;
    };
    CStromJobLog joblog;
    gib_autoauswertlauf().faktives_log = &joblog;
    int geloescht = 0;
    CAuswertungsStart* start = gib_zevav_aw_interface();
    EXPECT_FALSE(start->starte_auswertung(new CZaehlKonf(36, geloescht), 2020, text_alle(), false, true, true, 3));
    EXPECT_EQ(geloescht, 1);
    auto* gestartet = new CZaehlKonf(2, geloescht);
    EXPECT_TRUE(start->starte_auswertung(gestartet, 2020, text_alle(), false, true, true, 3));
    // Still 1: the started configuration must live on while its evaluation uses it.
    EXPECT_EQ(geloescht, 1);
    ASSERT_EQ(fprobe.ferzeugt.size(), 1u);
    EXPECT_EQ(fprobe.ferzeugt[0]->fkonfiguration, gestartet);
    auto* control = dynamic_cast<CAuswertungControl*>(fprobe.ferzeugt[0]->fsteuerung);
    ASSERT_NE(control, nullptr);
    // The computation runs in a thread of the control; the evaluation may be deleted only after
    // that has ended.
    EXPECT_TRUE(QTest::qWaitFor([control] { return control->gib_thread() == nullptr; }, 20000));
    delete fprobe.ferzeugt[0];
    fprobe.ferzeugt.clear();
    EXPECT_EQ(geloescht, 2);
}

// An automatic job computes at once, whatever the second flag says.
TEST_F(StartNachKonfiguration, AutomatischerStartRechnetSofort)
{
    auto* konf = new CBasisAuswertKonf(2, CQString("Job 1"), CQString("Blatt 1"));
    // Both flags are false here, yet start mode 0 is expected below, where the interactive start
    // without computing gives 1.
    ASSERT_TRUE(starte(konf, false, false));
    ASSERT_EQ(fprobe.ferzeugt.size(), 1u);
    CProbeAuswertung* e = fprobe.ferzeugt[0];
    auto* control = dynamic_cast<CAuswertungControl*>(e->fsteuerung);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->fautomatisch);
    EXPECT_TRUE(e->ist_registriert());
    EXPECT_EQ(control->gib_startmodus(), 0);
    EXPECT_TRUE(QTest::qWaitFor([control] { return control->gib_thread() == nullptr; }, 20000));
}

}  // namespace
