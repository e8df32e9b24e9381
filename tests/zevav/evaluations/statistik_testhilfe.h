// Faults with fault locations for the fault statistics tests: networks in
// memory (scheme B unless told), faults in the fault list linked to them,
// locations of a given kind and outage type; the settings of an evaluation
// by entry id; and network sizes through the data interface.
#pragma once

#include "auswertung_testdaten.h"

#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace statistik_test {

constexpr int NG = 99999999;
constexpr double OHNE = 99999999.0;

// Location kinds by line kind, station kind and element.
struct SOrt {
    int ltg = NG;
    int art = NG;
    int element = NG;
};
const SOrt FREILEITUNG{2};
const SOrt KABEL{3};
const SOrt UW{NG, 1, 0};
const SOrt UW_TRAFO{NG, 1, 2};
const SOrt ONS{NG, 15, 0};
const SOrt ONS_TRAFO{NG, 15, 2};
const SOrt SONSTIGER{NG, NG, NG};

struct SFehlerort {
    SOrt ort;
    const char* ausfallart = "1";
    uint32_t schaden = 2;
    const char* code = nullptr;  // stored code text instead of the kind
};

class Statistik : public auswertung_test::AuswertungTestdaten {
protected:
    Statistik()
    {
        setze_auswertungs_daten_interface_quelle([this]() -> CDatenInterface* { return &fdaten; });
    }
    ~Statistik() override { setze_auswertungs_daten_interface_quelle(nullptr); }

    // A network of the operator "0100" (or evu), group spg, year, scheme.
    std::shared_ptr<CGGDatensatz> netz(int spg, uint32_t jahr = 2016, uint32_t schema = 1, const char* evu = "0100",
                                       const char* nr = nullptr)
    {
        const std::string nummer = nr ? nr : std::string(evu) + "-" + std::to_string(spg) + "-" +
                                                 std::to_string(jahr) + "-" + std::to_string(fnetze.size());
        auto n = CGGDatensaetze::neuesNetz(
            auswertung_test::netzschluessel(spg, evu, nummer.c_str(), jahr, 2, 1));
        EXPECT_TRUE(n);
        if (!n) return std::make_shared<CGGDatensatz>();
        n->setze_schema(schema);
        fnetze.push_back(n);
        return n;
    }

    // A fault of the network with the cause and locations, linked to it.
    CStoerung& fehler(const std::shared_ptr<CGGDatensatz>& n, int anlass, const std::vector<SFehlerort>& orte,
                      int hg = 0)
    {
        const CSchluessel& s = n->gib_schluessel_wert();
        auto* st = new CStoerung(static_cast<int>(n->gib_schema()), static_cast<int>(s.spgruppe));
        st->setze_schluessel(s);
        st->setze_anlass_nr(anlass);
        st->gib_anlass1()->setze_anlass(anlass);
        st->setze_hg(hg);
        st->setze_ta(CZeitVDN(CQString("03.03.%1 10:00").arg(s.jahr)));
        for (const SFehlerort& o : orte) {
            CVDNFehlerort* fe = st->neuer_fehlerort(true);
            if (o.code) {
                fe->setze_vdn_code(o.code, true);
            } else {
                fe->setze_ltg(o.ort.ltg);
                fe->setze_t1(o.ort.art);
                fe->setze_t2(o.ort.art == NG ? NG : 2);
                fe->setze_t3(o.ort.element);
            }
            fe->setze_schaden(o.schaden);
            if (o.ausfallart && *o.ausfallart) fe->setze_ausfallart_code(o.ausfallart, true);
        }
        st->setze_gg(n);
        gib_alle_stoerungen().push_back(st);
        fstoerungen.push_back(st);
        return *st;
    }

    COVSDatenInterface fdaten;
};

// Index of the settings entry with that id; -1 when there is none.
inline int einstellung(CAuswertungen& a, unsigned int kennung)
{
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == kennung) return i;
    return -1;
}

inline void setze_einstellung(CAuswertungen& a, unsigned int kennung, bool an, const QString& wert = QString())
{
    const int i = einstellung(a, kennung);
    ASSERT_GE(i, 0) << kennung;
    a.setze_filter_gewaehlt(i, an);
    if (!wert.isEmpty()) a.waehle_filterwert(i, CQString(wert));
}

inline int variation(CAuswertungen& a, unsigned int kennung)
{
    for (int i = 0; i < a.num_of_variation; ++i)
        if (a.gib_variationskennung(i) == kennung) return i;
    return -1;
}

// Only these result columns active, in the declared order.
inline void nur_spalten(CAuswertungen& a, const std::vector<int>& ids)
{
    for (int i = 0; i < a.erg_all; ++i) {
        bool an = false;
        for (int id : ids) an = an || static_cast<int>(a.gib_ergebnisnummer(i)) == id;
        a.setze_ergebnis_aktiv(i, an);
    }
    a.baue_aktive_varianten();
}

// The cell of the active column id in the row; OHNE + 1 when the row or
// column is missing.
template <typename Praedikat>
double zelle(const CAuswertungen& a, Praedikat passt, int id)
{
    int spalte = -1;
    for (int c = 0; c < a.erg_col; ++c)
        if (a.erg_typ[c] == id) spalte = c;
    for (const auto& [k, werte] : a.erg)
        if (passt(k))
            return spalte >= 0 && spalte < static_cast<int>(werte.size()) ? werte[static_cast<size_t>(spalte)]
                                                                           : OHNE + 1;
    return OHNE + 1;
}

}  // namespace statistik_test
