// Services of the electricity evaluations: the voltage values offered from
// the networks in memory, the region test of the operator text, the two
// evaluation jobs of the worker and the network selection outside the FNN
// mode.
#include "zevav/evaluations/causwertungen.h"

#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/evaluations/caschluessel.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <log4cpp/AppenderSkeleton.hh>
#include <log4cpp/Category.hh>
#include <log4cpp/Priority.hh>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Evaluation for the job tests. It counts the calls of its action, and its rpcSerialize throws, so
// a table job that reaches this step fails in a predictable way.
class CDienstAuswertung : public CAuswertungen {
public:
    CDienstAuswertung() : CAuswertungen(nullptr, CQString()) {}
    void fuehre_aktion_aus() override { ++aktionen; }
    void rpcSerialize(o2_zevav::MAuswertungAnfrage*) override { throw std::runtime_error("kaputt"); }
    int aktionen = 0;
};

// Log appender that keeps priority and text of each event in memory, so a test can examine what
// was logged. It needs no layout because it stores the raw message.
class Sammler : public log4cpp::AppenderSkeleton {
public:
    Sammler() : log4cpp::AppenderSkeleton("DienstSammler") {}
    void close() override {}
    bool requiresLayout() const override { return false; }
    void setLayout(log4cpp::Layout*) override {}
    std::vector<std::pair<int, std::string>> zeilen;

protected:
    void _append(const log4cpp::LoggingEvent& e) override { zeilen.emplace_back(e.priority, e.message); }
};

// Adds a network with only year and voltage group set, the two values the expected results below
// depend on. The list shares ownership with the returned pointer.
std::shared_ptr<CGGDatensatz> netz(uint32_t jahr, ESpannungsgruppe gruppe)
{
    auto n = std::make_shared<CGGDatensatz>();
    n->schluessel.jahr = jahr;
    n->schluessel.spgruppe = gruppe;
    gib_netzliste().push_back(n);
    return n;
}

class Spannungsgruppen : public ::testing::Test {
protected:
    void SetUp() override { gib_netzliste().clear(); }
    void TearDown() override { gib_netzliste().clear(); }

    std::set<int> lokal(int typ, int jahr)
    {
        fauswertung.aktuelle_auswertung = typ;
        fauswertung.auswertejahr = jahr;
        return CAuswertungen::gib_spannungsgruppen_lokal(&fauswertung);
    }

    CDienstAuswertung fauswertung;
};

TEST_F(Spannungsgruppen, AusDenNetzenImSpeicher)
{
    netz(2022, E_SPG_0_4KV);
    netz(2022, E_SPG_20KV);
    netz(2022, E_SPG_110KV);
    netz(2021, E_SPG_10KV);
    netz(2022, E_SPG_380KV);
    struct Fall {
        int typ, jahr;
        std::set<int> erwartet;
    };
    // The 20 kV network alone yields 2 and 11 for type 2 (see OhneServerAusDemSpeicher), and 20 is
    // offered even for 2020, which has no network. Year 0 takes in all years, so the 10 kV network
    // of 2021 adds value 1 to the list of 2022. Types 24, 37 and 49 give 10 and 11 whatever the
    // networks are, as the year 1999 without networks shows.
    const Fall faelle[] = {
        {2, 2022, {0, 2, 5, 7, 10, 11, 12, 13, 20}},
        {2, 0, {0, 1, 2, 5, 7, 10, 11, 12, 13, 20}},
        {2, 2020, {20}},
        {22, 0, {1, 2, 11, 20}},
        {27, 2022, {0, 2, 10, 11}},
        {24, 2022, {10, 11}},
        {37, 0, {10, 11}},
        {49, 1999, {10, 11}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(lokal(f.typ, f.jahr), f.erwartet) << f.typ << " " << f.jahr;
    EXPECT_TRUE(CAuswertungen::gib_spannungsgruppen_lokal(nullptr).empty());
}

TEST_F(Spannungsgruppen, OhneServerAusDemSpeicher)
{
    netz(2022, E_SPG_20KV);
    const int modus = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(1);
    fauswertung.aktuelle_auswertung = 2;
    fauswertung.auswertejahr = 2022;
    EXPECT_EQ(fauswertung.gib_spannungsgruppen(), (std::set<int>{2, 11, 20}));
    // A client without an answering server offers nothing.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    // The 20 kV network is still in memory, so the empty result shows that mode 2 does not fall
    // back to the local list.
    EXPECT_TRUE(fauswertung.gib_spannungsgruppen().empty());
    CSessionVars::gib_instanz().setze_modus_wert(modus);
}

// Networks of 220 and 380 kV add no value for type 27. In the table above this type gets 0, 2, 10
// and 11 for 2022 although a 380 kV network is present, so those come from the lower groups.
TEST_F(Spannungsgruppen, Typ27NurHoechstspannungGibtNichts)
{
    netz(2022, E_SPG_220KV);
    netz(2022, E_SPG_380KV);
    EXPECT_TRUE(lokal(27, 2022).empty());
}

// The region table is copied at the first question, once for all threads.
TEST(Regionen, NameAusDerTabelleBeimErstenAufruf)
{
    CNetzbetreiberMap& tabelle = CNetzBetreiberData::regionstexte();
    // The table is shared by the whole process. The old content is kept here and written back at
    // the end.
    const CNetzbetreiberMap alt = tabelle;
    tabelle[CQString("R1")] = CQString("Nordküste");
    tabelle[CQString("R2")] = CQString("Süd");

    // Four threads ask at once, and any of them may be the one that makes the copy. A count of 4
    // shows that none of them saw an empty or half-filled copy. The counter is atomic because the
    // threads increase it concurrently.
    std::atomic<int> treffer{0};
    std::vector<std::thread> faeden;
    for (int i = 0; i < 4; ++i)
        faeden.emplace_back([&] {
            if (CAuswertungen::ist_regionsname(CQString("Nordküste"))) ++treffer;
        });
    // The threads use the counter by reference, so they must have ended before it is read and
    // before it goes out of scope.
    for (std::thread& t : faeden) t.join();
    EXPECT_EQ(treffer.load(), 4);
    // The test compares the region's text, not its key: "R1" fails although it is in the table.
    // The comparison respects case, so "süd" fails too.
    EXPECT_TRUE(CAuswertungen::ist_regionsname(CQString("Süd")));
    EXPECT_FALSE(CAuswertungen::ist_regionsname(CQString("R1")));
    EXPECT_FALSE(CAuswertungen::ist_regionsname(CQString()));
    EXPECT_FALSE(CAuswertungen::ist_regionsname(CQString("süd")));

    // Added after the copy was made, so "West" stays unknown although the table now holds it.
    tabelle[CQString("R3")] = CQString("West");
    EXPECT_FALSE(CAuswertungen::ist_regionsname(CQString("West")));

    CDienstAuswertung a;
    a.setze_auswerteevu(CQString("Süd"));
    EXPECT_TRUE(CAuswertungen::ist_auswerteevu_zugeordnet(&a));
    a.setze_auswerteevu(CQString("10017"));
    EXPECT_FALSE(CAuswertungen::ist_auswerteevu_zugeordnet(&a));
    EXPECT_FALSE(CAuswertungen::ist_auswerteevu_zugeordnet(nullptr));
    tabelle = alt;
}

// The action job passes a given evaluation on exactly once, here with a null first argument. Both
// jobs must return without effect when the evaluation itself is null.
TEST(Auswertungsjobs, AktionNurMitAuswertung)
{
    CDienstAuswertung a;
    CAuswertungen::fuehre_auswertungsaktion_aus(nullptr, &a);
    EXPECT_EQ(a.aktionen, 1);
    CAuswertungen::fuehre_auswertungsaktion_aus(nullptr, nullptr);
    CAuswertungen::starte_action_tabelle(nullptr, nullptr);
    // Without a control nothing runs.
    CAuswertungen::starte_action_tabelle(nullptr, &a);
}

TEST(Auswertungsjobs, AbsturzDerTabelleWirdProtokolliert)
{
    log4cpp::Category* kategorie = CQCat::gib_instanz()->gib_kategorie();
    const int alte_prioritaet = kategorie->getPriority();
    // Lowered to DEBUG so that the level set for the process does not filter out the expected
    // entry.
    kategorie->setPriority(log4cpp::Priority::DEBUG);
    Sammler sammler;
    kategorie->addAppender(sammler);

    CDienstAuswertung a;
    a.aktuelle_auswertung = 2;
    a.setze_auswertungsname(CQString("Dienst"));
    // The table job needs a control. This one is tied to the evaluation in both directions,
    // through its abstraction and through fsteuerung, so the job gets as far as the throwing
    // rpcSerialize.
    auto* control = new CBasisAuswertungControl(nullptr, CQString(), false);
    control->fabstraktion = new CBasisAuswertungAbstraktion;
    control->fabstraktion->setze_auswertung(&a);
    a.fsteuerung = control;
    CAuswertungen::starte_action_tabelle(nullptr, &a);
    // The evaluation outlives the control, so its pointer is cleared before the control is deleted
    // and cannot dangle.
    a.fsteuerung = nullptr;
    delete control;

    // The category holds only a reference to the appender on the stack. It must be removed before
    // the function ends, or later log calls would reach a destroyed object.
    kategorie->removeAppender(&sammler);
    kategorie->setPriority(alte_prioritaet);
    int absturz = 0;
    for (const auto& [prioritaet, text] : sammler.zeilen) {
        if (text.find("Absturz in 'action_tabelle' Auswertung") == std::string::npos) continue;
        ++absturz;
        EXPECT_EQ(prioritaet, log4cpp::Priority::ERROR);
        EXPECT_NE(text.find("(Dienst)"), std::string::npos) << text;
    }
    // Other log lines are skipped above. Exactly one entry must report the crash, so the exception
    // is caught inside the job and logged once.
    EXPECT_EQ(absturz, 1);
}

class Netzauswahl : public ::testing::Test {
protected:
    Netzauswahl() : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        falt = gib_ovmisc_kundenversion();
    }
    // Undoes the changes while mode 1 still holds, so the customer version goes back to the same
    // store it was read from. The mode comes last.
    ~Netzauswahl() override
    {
        setze_netzauswahl({}, true);
        setze_kundenversion(falt);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    int fmodus;
    unsigned falt = 0;
};

TEST_F(Netzauswahl, AusserhalbDesFnnModus)
{
    const CNetzZeiger n = std::make_shared<CGGDatensatz>();
    setze_kundenversion(0);
    CAuswertungen::setze_netzauswahl_ausser_fnn({n}, false);
    EXPECT_EQ(gib_netzauswahl(), std::vector<CNetzZeiger>{n});
    EXPECT_FALSE(ist_keine_netzauswahl());

    // For versions 91 and 92 the call has no effect: the selection made before, with one network,
    // and its flag both survive an attempt to empty them. The same call with version 0 below does
    // empty the selection.
    for (unsigned fnn : {91u, 92u}) {
        setze_kundenversion(fnn);
        CAuswertungen::setze_netzauswahl_ausser_fnn({}, true);
        EXPECT_EQ(gib_netzauswahl(), std::vector<CNetzZeiger>{n}) << fnn;
        EXPECT_FALSE(ist_keine_netzauswahl()) << fnn;
    }
    setze_kundenversion(0);
    CAuswertungen::setze_netzauswahl_ausser_fnn({}, true);
    EXPECT_TRUE(gib_netzauswahl().empty());
    EXPECT_TRUE(ist_keine_netzauswahl());
}

}  // namespace
