// Fixture of the fault statistics tests: networks of scheme B with line
// lengths in the network list, faults with locations, stages and codes in
// the fault list, the evaluation data interface for the network values.
#pragma once

#include "auswertung_testdaten.h"

#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/model/cdateninterface.h"

#include <QStringList>

#include <initializer_list>
#include <memory>
#include <string>

namespace stoe_test {

constexpr double kOhne = 99999999.0;

struct SFehler {
    int anlass = 1;
    int unterbrechung = 1;
    int auswirkung = 2;
    std::initializer_list<const char*> orte = {};
    // Interruption in seconds from 1 March 08:00 (-1: no stage, -2: end
    // unknown).
    int sekunden = 600;
    int hg = 0;
};

class StoeTest : public auswertung_test::AuswertungTestdaten {
protected:
    StoeTest() { setze_auswertungs_daten_interface_quelle([this]() -> CDatenInterface* { return &fdaten; }); }
    ~StoeTest() override { setze_auswertungs_daten_interface_quelle(nullptr); }

    // A network of scheme B: overhead-line and cable km, house connections.
    std::shared_ptr<CGGDatensatz> netz(const char* nr, double freileitung, double kabel, int spg = 2,
                                       uint32_t jahr = 2023, const char* evu = "0100")
    {
        auto n = CGGDatensaetze::neuesNetz(auswertung_test::netzschluessel(spg, evu, nr, jahr));
        EXPECT_TRUE(n);
        n->setze_schema(1);
        if (freileitung > 0) n->addiere_vdn_freileitungwert(0, freileitung);
        if (kabel > 0) n->addiere_vdn_kabelisolierungwert(0, kabel);
        fnetze.push_back(n);
        return n;
    }
    CStoerung& fehler(const std::shared_ptr<CGGDatensatz>& netz, const SFehler& f)
    {
        auto* st = new CStoerung(1, netz ? static_cast<int>(netz->gib_schluessel_wert().spgruppe) : 2);
        if (netz) {
            st->setze_schluessel(netz->gib_schluessel_wert());
            st->setze_gg(netz);
        }
        st->setze_anlass_nr(f.anlass);
        st->gib_anlass1()->setze_anlass(f.anlass);
        st->setze_unterbrechung(f.unterbrechung);
        st->setze_auswirkung(f.auswirkung);
        st->setze_hg(f.hg);
        st->setze_ta(CZeitVDN(1, 3, 2023, 8, 0, 0, 0));
        if (f.sekunden != -1) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            CZeitVDN beginn(1, 3, 2023, 8, 0, 0, 0);
            vu->setze_beginn_direkt(beginn);
            if (f.sekunden >= 0) {
                beginn.addiere_sekunden(f.sekunden);
                vu->setze_ende_direkt(beginn);
            }
        }
        for (const char* code : f.orte) st->neuer_fehlerort(true)->setze_vdn_code(code, true);
        gib_alle_stoerungen().push_back(st);
        fstoerungen.push_back(st);
        return *st;
    }

    COVSDatenInterface fdaten;
};

// Activates exactly the columns, in offer order.
inline void spalten(CAuswertungen& a, std::initializer_list<int> ids)
{
    for (int i = 0; i < a.erg_all; ++i) {
        bool an = false;
        for (int id : ids) an = an || a.ergall[i].first == id;
        a.ergall[i].second = an;
    }
    a.baue_aktive_varianten();
}

inline void setze_variation(CAuswertungen& a, unsigned id, bool an)
{
    for (int i = 0; i < a.num_of_variation; ++i)
        if (a.gib_variationskennung(i) == id) a.setze_variation_gewaehlt(i, an);
}

// Ticks (or not) the setting and chooses its entry when given.
inline void setze_einstellung(CAuswertungen& a, unsigned id, bool an, const CQString& text = CQString())
{
    for (int i = 0; i < a.num_of_settings; ++i) {
        if (a.gib_filterkennung(i) != id) continue;
        a.setze_filter_gewaehlt(i, an);
        if (!text.isEmpty()) a.waehle_filterwert(i, text);
    }
}

// A new evaluation of 2023 over all operators, voltage group 20, without
// the FNN relevance filter, showing exactly the columns ids.
template <class TAuswertung>
std::unique_ptr<TAuswertung> neue_auswertung(std::initializer_list<int> ids)
{
    auto a = std::make_unique<TAuswertung>();
    a->setze_jahr(2023);
    a->setze_auswerteevu(CQString("Alle"));
    a->setze_auswertespg(20);
    setze_einstellung(*a, 114, false);
    spalten(*a, ids);
    return a;
}

// The value of the active column id in a row of erg.
inline double zelle(const CAuswertungen& a, const std::vector<double>& zeile, int id)
{
    for (int c = 0; c < a.erg_col; ++c)
        if (a.erg_typ[c] == id) return zeile[static_cast<size_t>(c)];
    return -12345;
}

}  // namespace stoe_test
