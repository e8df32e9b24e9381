#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

struct Ansicht : CStoerungsAnsicht {
    std::vector<std::pair<int, bool>> status;
    std::vector<std::map<int, bool>> ergebnisse;
    void zeige_pruefstatus(int s, bool erzwingen) override { status.emplace_back(s, erzwingen); }
    void zeige_pruefergebnis(const std::map<int, bool>& e) override { ergebnisse.push_back(e); }
};

struct Beobachter : CStoerungsBeobachter {
    std::vector<int> status;
    std::vector<std::map<int, bool>> ergebnisse;
    void zeige_pruefstatus(int s) override { status.push_back(s); }
    void zeige_pruefergebnis(const std::map<int, bool>& e) override { ergebnisse.push_back(e); }
};

class StatusTest : public stoerung_test::StoerungTest {
protected:
    ~StatusTest() override
    {
        setze_stoerung_schreibschutz_global(false);
        setze_vuv_melde_ns(false);
    }
};

TEST_F(StatusTest, CaptureModeTexts)
{
    const char* texte[] = {"A", "B", "OA", "OB", "I"};
    for (int m = 0; m < 5; ++m) {
        EXPECT_EQ(QString(CStoerung::gib_erfassungsmodus(m)), QLatin1String(texte[m]));
        EXPECT_EQ(CStoerung::gib_erfassungsmodus(CQString(texte[m])), m);
    }
    for (int m : {-1, 5}) {
        try {
            CStoerung::gib_erfassungsmodus(m);
            ADD_FAILURE() << m;
        } catch (const CQFehler& f) {
            EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
            EXPECT_EQ(f.gib_methode(), "gib_erfassungsmodus");
        }
    }
    EXPECT_THROW(CStoerung::gib_erfassungsmodus(CQString("oa")), CQFehler);
    EXPECT_THROW(CStoerung::gib_erfassungsmodus(CQString("")), CQFehler);
}

TEST_F(StatusTest, CheckStatusTexts)
{
    EXPECT_EQ(QString(gib_pruefstatus_text(0)), QStringLiteral("Ungeprüft"));
    EXPECT_EQ(QString(gib_pruefstatus_text(1)), QStringLiteral("Ok"));
    EXPECT_EQ(QString(gib_pruefstatus_text(2)), QStringLiteral("Fehlerhaft"));
    EXPECT_EQ(QString(gib_pruefstatus_text(7)), QStringLiteral("Unbekannt"));
    EXPECT_EQ(QString(gib_pruefstatus_text(-1)), QStringLiteral("Unbekannt"));
}

TEST_F(StatusTest, SetCheckStatusUnderReadOnlyStillNotifies)
{
    CStoerung st(1, 2);
    Ansicht a;
    Beobachter b;
    st.setze_ansicht(&a);
    st.setze_beobachter(&b);
    st.setze_pruefstatus(1, false);
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 1);
    setze_stoerung_schreibschutz_global(true);
    st.setze_pruefstatus(2, false);
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 1);
    st.setze_pruefstatus(2, true);
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 2);
    EXPECT_EQ(a.status, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {2, true}}));
    EXPECT_EQ(b.status, (std::vector<int>{1, 2, 2}));
}

TEST_F(StatusTest, ReadOnlyFaultHoldsTheCheckStatusOfAll)
{
    CStoerung gesperrt(1, 2);
    CStoerung st(1, 2);
    st.setze_pruefstatus(1, false);
    gesperrt.setze_schreibschutz(true);
    st.setze_pruefstatus(2, false);
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 1);
    gesperrt.setze_schreibschutz(false);
    st.setze_pruefstatus(2, false);
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 2);
}

class Arbeiter : public CCThread {
protected:
    void run() override {}
};

TEST_F(StatusTest, NoNotificationWhileAWorkerExists)
{
    CStoerung st(1, 2);
    Ansicht a;
    st.setze_ansicht(&a);
    {
        Arbeiter w;
        ASSERT_TRUE(ist_worker_thread_aktiv());
        st.setze_pruefstatus(2, false);
    }
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 2);
    EXPECT_TRUE(a.status.empty());
}

TEST_F(StatusTest, VdnRelevance)
{
    CStoerung hs(0, 5);
    hs.setze_vdnrelevant(true);
    EXPECT_FALSE(hs.ist_vdnrelevant(false));
    EXPECT_TRUE(hs.ist_vdnrelevant(true));
    EXPECT_FALSE(hs.ist_vdnrelevanz_anwendbar());
    CStoerung b(1, 5);
    b.setze_vdnrelevant(true);
    EXPECT_TRUE(b.ist_vdnrelevant(false));
    EXPECT_TRUE(b.ist_vdnrelevant(true));
    EXPECT_TRUE(b.ist_vdnrelevanz_anwendbar());
    b.setze_vdnrelevant(false);
    EXPECT_FALSE(b.ist_vdnrelevant(true));
}

TEST_F(StatusTest, VuvRelevance)
{
    CStoerung ob(3, 2);
    ob.setze_vdnrelevant(true);
    EXPECT_FALSE(ob.ist_vuv_relevant(false));
    EXPECT_TRUE(ob.ist_vuv_relevant(true));
    CVersorgungsstufen* vu = ob.neue_versorgungsstufe(true);
    vu->setze_vdnrelevant(false);
    EXPECT_FALSE(ob.ist_vuv_relevant(false));
    vu->setze_vdnrelevant(true);
    EXPECT_TRUE(ob.ist_vuv_relevant(false));
    CStoerung b(1, 2);
    b.neue_versorgungsstufe(true);
    EXPECT_FALSE(b.ist_vuv_relevant(true));
    // Low voltage only with the export's switch.
    CStoerung ns(2, 0);
    ns.neue_versorgungsstufe(true);
    EXPECT_FALSE(ns.ist_vuv_relevant(false));
    EXPECT_TRUE(ns.ist_vuv_relevant(true));
    setze_vuv_melde_ns(true);
    EXPECT_TRUE(ns.ist_vuv_relevant(false));
}

TEST_F(StatusTest, OutageDurations)
{
    CStoerung st(1, 2);
    EXPECT_EQ(st.gib_stoerungsdauer(true), 0);
    EXPECT_EQ(st.gib_stoerungsdauer(false), 0);
    CVDNFehlerort* fe = st.neuer_fehlerort(true);
    struct Fall {
        double stunden;
        int64_t geprueft;
        int64_t ungeprueft;
    };
    for (const Fall& f : std::vector<Fall>{{1.5, 90, 90},
                                           {833.3, 49998, 49998},
                                           {834, 0, 50040},
                                           {99999999.0, 0, 0},
                                           {0, 0, 0}}) {
        fe->setze_ausdauer_direkt(f.stunden);
        EXPECT_EQ(st.gib_stoerungsdauer(true), f.geprueft) << f.stunden;
        EXPECT_EQ(st.gib_stoerungsdauer(fe, false), f.ungeprueft) << f.stunden;
    }
    fe->setze_ausdauer_direkt(-1);
    EXPECT_EQ(st.gib_stoerungsdauer(false), -60);
    try {
        st.gib_stoerungsdauer(true);
        ADD_FAILURE();
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_text(), "Unplausibel: Stoerungsdauer < 0");
        EXPECT_EQ(f.gib_methode(), "gib_stoerungsdauer");
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
    }
}

TEST_F(StatusTest, InterruptedPowerByFirstStage)
{
    CStoerung st(1, 2);
    CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
    vu->setze_anz_unterbr_stationen_direkt(3);
    EXPECT_FALSE(st.erfasst_unterbrochene_leistung());
    CStoerung oa(2, 2);
    EXPECT_TRUE(oa.erfasst_unterbrochene_leistung());
}

TEST_F(StatusTest, EffectAndFaultTypeTests)
{
    CStoerung st(1, 2);
    st.setze_auswirkung(0);
    st.setze_fehlerart(2);
    EXPECT_TRUE(st.ist_ohne_auswirkung_mit_fehlerart());
    EXPECT_FALSE(st.ist_fehlerart_relevant(true));
    EXPECT_TRUE(st.ist_fehlerart_relevant(false));
    st.setze_auswirkung(11);
    EXPECT_TRUE(st.ist_fehlerart_relevant(true));
    st.setze_fehlerart(5);
    EXPECT_FALSE(st.ist_fehlerart_relevant(false));
    for (int w = 21; w <= 28; ++w) {
        st.setze_auswirkung(w);
        EXPECT_EQ(st.ist_auswirkung_22_bis_27(), w >= 22 && w <= 27) << w;
    }
}

TEST_F(StatusTest, EquipmentStatistics)
{
    CStoerung st(1, 2);
    st.setze_vdnrelevant(true);
    st.setze_auswirkung(11);
    st.setze_fehlerart(13);
    EXPECT_TRUE(st.zaehlt_fuer_betriebsmittelstatistik());
    for (int art : {11, 12, 14}) {
        st.setze_fehlerart(art);
        EXPECT_FALSE(st.zaehlt_fuer_betriebsmittelstatistik()) << art;
    }
    st.setze_fehlerart(13);
    for (int w : {0, 1, 3, 28}) {
        st.setze_auswirkung(w);
        EXPECT_FALSE(st.zaehlt_fuer_betriebsmittelstatistik()) << w;
    }
    st.setze_auswirkung(11);
    st.setze_pruefstatus_vdn(2);
    EXPECT_FALSE(st.zaehlt_fuer_betriebsmittelstatistik());
    CStoerung a(0, 2);
    a.setze_auswirkung(11);
    EXPECT_FALSE(a.zaehlt_fuer_betriebsmittelstatistik());
}

TEST_F(StatusTest, CountRelevantStages)
{
    CStoerung st(1, 2);
    EXPECT_EQ(st.zaehle_vdnrelevante_stufen(0), 0);
    for (int typ : {0, 1, 4, 0}) st.neue_versorgungsstufe(true)->setze_vutyp(typ);
    st.gib_versorgungsstufen()[3]->setze_vdnrelevant(false);
    EXPECT_EQ(st.zaehle_vdnrelevante_stufen(0), 3);
    EXPECT_EQ(st.zaehle_vdnrelevante_stufen(1), 1);
    EXPECT_EQ(st.zaehle_vdnrelevante_stufen(5), 1);
    EXPECT_EQ(st.zaehle_vdnrelevante_stufen(4), 0);
}

}  // namespace
