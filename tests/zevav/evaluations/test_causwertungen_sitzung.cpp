// A server run evaluates only the networks its session may read: the
// network test of every evaluation and the fault walks ask the session.
#include "evaluations/auswertungsfabrik.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs probe evaluations through CAuswertungsfabrik and checks which networks and faults they may
// evaluate. Each probe is registered under its own class id, asks the rules inside werte_aus and
// writes the answers through a reference into a local of the test, since the factory call does not
// hand the probe back. The session's darf_lesen decides by network id. After rechne the test
// registers an empty function under the same id, then compares the answers.
struct SBefund {
    bool netz_lesbar = false;
    bool netz_gesperrt = false;
    bool stoerung_lesbar = false;
    bool stoerung_gesperrt = false;
    bool geeignet_gesperrt = true;
};

// Networks built here differ only in their database id, so different answers for 11 and 12 can
// only come from the session.
std::shared_ptr<CGGDatensatz> netz_mit_id(int32_t id)
{
    auto n = std::make_shared<CGGDatensatz>();
    n->schluessel.jahr = 2024;
    n->schluessel.evunummer = CQString("100");
    n->schluessel.setze_netz_nr(CQString("N"));
    n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    n->setze_iddatenbank(id);
    return n;
}

// Asks the rules inside the run, where the session is known.
class CSitzungsprobe : public CAuswertungen {
public:
    explicit CSitzungsprobe(SBefund& befund) : CAuswertungen(nullptr, CQString()), fbefund(befund) {}
    bool werte_aus(bool) override
    {
        auto lesbar = netz_mit_id(11);
        auto gesperrt = netz_mit_id(12);
        CStoerung a;
        a.setze_gg(lesbar);
        CStoerung b;
        b.setze_gg(gesperrt);
        fbefund.netz_lesbar = darf_netz_auswerten(lesbar.get());
        fbefund.netz_gesperrt = darf_netz_auswerten(gesperrt.get());
        fbefund.stoerung_lesbar = darf_stoerung_auswerten(&a);
        fbefund.stoerung_gesperrt = darf_stoerung_auswerten(&b);
        // geeignet_gesperrt starts at true, so the false expected later has to be written by this
        // call.
        pruefe_netz_auswertbar_sammeln(gesperrt.get(), fbefund.geeignet_gesperrt, 0);
        return true;
    }
    // Refers to the test's local, which has to outlive the run; the answers stay readable after
    // the probe is gone.
    SBefund& fbefund;
};

TEST(AuswertungSitzung, ServerlaufNurLesbareNetze)
{
    SBefund befund;
    constexpr uint32_t kKlasse = 4698;
    CAuswertungsfabrik::registriere(kKlasse, [&befund](const SAuswertungsSitzung&) {
        return std::unique_ptr<CBasisAuswertungen>(new CSitzungsprobe(befund));
    });
    SAuswertungsSitzung sitzung;
    sitzung.darf_lesen = [](int32_t id) { return id == 11; };
    o2_zevav::MAuswertungAnfrage anfrage;
    anfrage.set_class_id(kKlasse);
    o2_zevav::MAuswertungAntwort antwort;
    ASSERT_TRUE(CAuswertungsfabrik::rechne(anfrage, sitzung, antwort));
    // The registered lambda holds befund by reference, so it is replaced before befund goes out of
    // scope.
    CAuswertungsfabrik::registriere(kKlasse, {});
    EXPECT_TRUE(befund.netz_lesbar);
    EXPECT_FALSE(befund.netz_gesperrt);
    EXPECT_TRUE(befund.stoerung_lesbar);
    EXPECT_FALSE(befund.stoerung_gesperrt);
    EXPECT_FALSE(befund.geeignet_gesperrt);
}

TEST(AuswertungSitzung, OhneServerlaufJedesNetzOhneNetzKeines)
{
    auto n = netz_mit_id(12);
    // Id 12, refused in the test above, is accepted here because no run and so no session is
    // active.
    EXPECT_TRUE(CAuswertungen::darf_netz_auswerten(n.get()));
    CStoerung ohne;
    EXPECT_TRUE(CAuswertungen::darf_stoerung_auswerten(&ohne));
    // In a run a fault without network is not readable.
    bool im_lauf = true;
    constexpr uint32_t kKlasse = 4697;
    class CProbe : public CAuswertungen {
    public:
        explicit CProbe(bool& r) : CAuswertungen(nullptr, CQString()), fr(r) {}
        bool werte_aus(bool) override
        {
            CStoerung s;
            // One flag covers both questions: it turns false only if the fault without network and
            // the null network are both refused.
            fr = darf_stoerung_auswerten(&s) || darf_netz_auswerten(nullptr);
            return true;
        }
        bool& fr;
    };
    CAuswertungsfabrik::registriere(kKlasse, [&im_lauf](const SAuswertungsSitzung&) {
        return std::unique_ptr<CBasisAuswertungen>(new CProbe(im_lauf));
    });
    SAuswertungsSitzung sitzung;
    // Every id is readable, so a refusal can only come from the missing network.
    sitzung.darf_lesen = [](int32_t) { return true; };
    o2_zevav::MAuswertungAnfrage anfrage;
    anfrage.set_class_id(kKlasse);
    o2_zevav::MAuswertungAntwort antwort;
    ASSERT_TRUE(CAuswertungsfabrik::rechne(anfrage, sitzung, antwort));
    CAuswertungsfabrik::registriere(kKlasse, {});
    EXPECT_FALSE(im_lauf);
}

}  // namespace
