// Fixture of the fault statistics 3 and the fault-location statistics:
// networks of 2017 with a circuit length, faults linked to them with their
// codes, stages and fault locations, and setting / variation switches by
// identifier. Mode, version, networks and faults go back afterwards.
#pragma once

#include "auswertung_testdaten.h"

#include "zevav/evaluations/causwertungen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fehlerstatistik_test {

constexpr int NG = 99999999;
constexpr double OHNE = 99999999.0;
constexpr uint32_t JAHR = 2017;

// A fault location: line kind, station kind and element, damage flag and
// outage duration in hours.
struct SOrt {
    int ltg = NG;
    int art = NG;
    int element = NG;
    double dauer = OHNE;
    uint32_t schaden = 2;
    // A code text instead of the numbers.
    const char* code = nullptr;
};
inline SOrt freileitung(double dauer = OHNE) { return SOrt{2, NG, NG, dauer}; }
inline SOrt kabel(double dauer = OHNE) { return SOrt{3, NG, NG, dauer}; }
inline SOrt uw(int element = 0, double dauer = OHNE) { return SOrt{NG, 1, element, dauer}; }
inline SOrt ons(int element = 0, double dauer = OHNE) { return SOrt{NG, 15, element, dauer}; }

// The codes of one fault.
struct SFehler {
    int unterbrechung = 1;
    int auswirkung = 2;
    int fehlerart = 1;
    int anlass = 5;
    // Interruption in seconds as one stage from 10:00; 0: no stage.
    int sekunden = 600;
    std::vector<SOrt> orte;
};

class Fehlerstatistik : public auswertung_test::AuswertungTestdaten {
protected:
    // A 20 kV network of the operator with that overhead-line length.
    std::shared_ptr<CGGDatensatz> netz(const char* evu, double km, int spgruppe = 2, uint32_t schema = 1,
                                       int sternpunkt = 2, int erdschluss = 1)
    {
        const std::string nr = std::string(evu) + "-N";
        auto n = CGGDatensaetze::neuesNetz(
            auswertung_test::netzschluessel(spgruppe, evu, nr.c_str(), JAHR, sternpunkt, erdschluss));
        EXPECT_TRUE(n);
        if (!n) return std::make_shared<CGGDatensatz>();
        n->setze_schema(schema);
        if (km > 0) n->addiere_vdn_freileitungwert(0, km);
        fnetze.push_back(n);
        return n;
    }

    CStoerung& fehler(const std::shared_ptr<CGGDatensatz>& n, const SFehler& f)
    {
        auto* st = new CStoerung(1, static_cast<int>(n ? n->gib_schluessel_wert().spgruppe : 2));
        if (n) {
            st->setze_schluessel(n->gib_schluessel_wert());
            st->setze_gg(n);
        }
        st->setze_o(CQString("S%1").arg(fstoerungen.size() + 1));
        st->setze_ta(CZeitVDN(CQString("03.03.2017 10:00")));
        st->setze_anlass_nr(f.anlass);
        st->gib_anlass1()->setze_anlass(f.anlass);
        st->setze_auswirkung(f.auswirkung);
        st->setze_fehlerart(f.fehlerart);
        st->setze_unterbrechung(f.unterbrechung);
        if (f.sekunden > 0) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            const CZeitVDN beginn(CQString("03.03.2017 10:00"));
            vu->setze_beginn_direkt(beginn);
            CZeitVDN ende = beginn;
            ende.addiere_sekunden(f.sekunden);
            vu->setze_ende_direkt(ende);
            vu->setze_vdnrelevant(true);
        }
        for (const SOrt& o : f.orte) {
            CVDNFehlerort* fe = st->neuer_fehlerort(true);
            if (o.code) {
                fe->setze_vdn_code(o.code, true);
                fe->setze_ausdauer_direkt(o.dauer);
                continue;
            }
            fe->setze_ltg(o.ltg);
            fe->setze_t1(o.art);
            fe->setze_t2(o.art == NG ? NG : 2);
            fe->setze_t3(o.element);
            fe->setze_schaden(o.schaden);
            fe->setze_ausdauer_direkt(o.dauer);
        }
        gib_alle_stoerungen().push_back(st);
        fstoerungen.push_back(st);
        return *st;
    }

    // Year 2017, every operator and voltage.
    template <typename A>
    std::unique_ptr<A> auswertung()
    {
        auto a = std::make_unique<A>(nullptr, CQString());
        a->setze_jahr(JAHR);
        a->setze_auswerteevu(CQString("Alle"));
        a->setze_auswertespg(20);
        return a;
    }
};

// Ticks the setting (and chooses the entry text when given).
inline void einstellung(CAuswertungen& a, unsigned id, bool an, const CQString& text = CQString())
{
    for (int i = 0; i < a.num_of_settings; ++i) {
        if (a.gib_filterkennung(i) != id) continue;
        a.setze_filter_gewaehlt(i, an);
        if (!text.isEmpty()) a.waehle_filterwert(i, text);
        return;
    }
    ADD_FAILURE() << "no setting " << id;
}

inline void variation(CAuswertungen& a, unsigned id, bool an, const CQString& text = CQString())
{
    for (int i = 0; i < a.num_of_variation; ++i) {
        if (a.gib_variationskennung(i) != id) continue;
        a.setze_variation_gewaehlt(i, an);
        if (!text.isEmpty()) a.waehle_variationswert(i, text);
        return;
    }
    ADD_FAILURE() << "no variation " << id;
}

// Only the given result types active, in offer order.
inline void spalten(CAuswertungen& a, const std::vector<int>& typen)
{
    for (int i = 0; i < a.erg_all; ++i)
        a.ergall[i].second = std::find(typen.begin(), typen.end(), a.ergall[i].first) != typen.end();
    a.baue_aktive_varianten();
}

// The cell of type typ in a row; OHNE when the column is not active.
inline double zelle(const CAuswertungen& a, const std::vector<double>& zeile, int typ)
{
    for (int i = 0; i < a.erg_typ.size() && i < static_cast<int>(zeile.size()); ++i)
        if (a.erg_typ[i] == typ) return zeile[static_cast<size_t>(i)];
    return -1;
}

inline std::vector<unsigned> einstellungs_ids(CAuswertungen& a)
{
    std::vector<unsigned> ids;
    for (int i = 0; i < a.num_of_settings; ++i) ids.push_back(a.gib_filterkennung(i));
    return ids;
}

inline std::vector<unsigned> variations_ids(CAuswertungen& a)
{
    std::vector<unsigned> ids;
    for (int i = 0; i < a.num_of_variation; ++i) ids.push_back(a.gib_variationskennung(i));
    return ids;
}

inline std::vector<int> aktive(const CAuswertungen& a) { return std::vector<int>(a.erg_typ.begin(), a.erg_typ.end()); }

}  // namespace fehlerstatistik_test
