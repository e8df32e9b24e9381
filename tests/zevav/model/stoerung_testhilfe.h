// Pieces of the fault-record tests: a network access that answers per
// network address (the networks are stand-in addresses, never dereferenced),
// and a fixture that keeps the customer version, the hooks and the settings
// the records read.
#pragma once

#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/ggzugriff.h"
#include "zevav/model/stromglobal.h"

#include <map>
#include <memory>

namespace stoerung_test {

struct SNetz {
    int id = -1;
    int schema = 1;
    int regel_ab = 0;  // rules hold from this year on
    bool hochspannung = false;
    bool hoechstspannung = false;
};

class TestZugriff : public CGGZugriff {
public:
    explicit TestZugriff(std::map<const CGGDatensatzBasis*, SNetz>* netze) : fnetze(netze) {}
    int gib_id(const CGGDatensatzBasis& n) const override { return netz(n).id; }
    int gib_schema(const CGGDatensatzBasis& n) const override { return netz(n).schema; }
    bool ist_schema_ab(const CGGDatensatzBasis& n, int jahr, bool) const override { return jahr >= netz(n).regel_ab; }
    bool ist_hochspannung(const CGGDatensatzBasis& n) const override { return netz(n).hochspannung; }
    bool ist_hoechstspannung(const CGGDatensatzBasis& n) const override { return netz(n).hoechstspannung; }
    CQString gib_spannung_kv_text(const CSchluessel&, int form, const CQString&) const override
    {
        return CQString(QStringLiteral("Netz Form %1").arg(form));
    }

private:
    const SNetz& netz(const CGGDatensatzBasis& n) const { return fnetze->at(&n); }
    std::map<const CGGDatensatzBasis*, SNetz>* fnetze;
};

class StoerungTest : public verfeinerung_test::SitzungsTest {
protected:
    // Server mode: the records read the settings' own values and the
    // customer version of the session store.
    StoerungTest() : fdienste(gib_stoerung_dienste()), fversorgungsmodus(modus_0_und(ist_versorgungsmodus)),
                     fnetzbenutzer(ist_netzbenutzererfassung())
    {
        kunde(0);
    }
    static bool modus_0_und(bool (*lies)())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        return lies();
    }
    ~StoerungTest() override
    {
        setze_gg_zugriff(nullptr);
        gib_stoerung_dienste() = fdienste;
        setze_versorgungsmodus(fversorgungsmodus);
        setze_netzbenutzererfassung(fnetzbenutzer);
        gib_alle_stoerungsbasen().clear();
        gib_alle_stoerungen().clear();
    }

    // A stand-in network: a shared reference to an address the test access
    // knows; the records only pass it on.
    std::shared_ptr<CGGDatensatzBasis> netz(const SNetz& daten)
    {
        if (!gib_gg_zugriff()) setze_gg_zugriff(std::make_unique<TestZugriff>(&fnetze));
        auto halter = std::make_shared<int>(0);
        fhalter.push_back(halter);
        std::shared_ptr<CGGDatensatzBasis> n(halter, reinterpret_cast<CGGDatensatzBasis*>(halter.get()));
        fnetze[n.get()] = daten;
        return n;
    }

    SStoerungDienste fdienste;
    bool fversorgungsmodus;
    bool fnetzbenutzer;
    std::map<const CGGDatensatzBasis*, SNetz> fnetze;
    std::vector<std::shared_ptr<int>> fhalter;
};

}  // namespace stoerung_test
