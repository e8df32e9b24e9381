// Equipment statistics tests: a small evaluation class that takes the faults
// of its key whose first fault location has its fault-location kind, faults
// of scheme B with fault locations, and a fixture that leaves the run empty.
#pragma once

#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/auswertungbasis.h"
#include "zevav/model/betriebsmittel_zaehlung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/statistik_stichprobe.h"
#include "zevav/model/statistiklauf.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace auswertung_test {

class CTestAuswertung : public CAuswertungBasis {
public:
    CTestAuswertung(const CSchluessel& schluessel, int ltg, const char* name = "Testklasse", double n = 10.0)
        : CAuswertungBasis(schluessel), fltg(ltg), fname(name), fn(n)
    {
    }
    bool werte_stoerung_aus(CStoerung& st) override
    {
        if (!fschluessel.passt_zu(st.gib_schluessel())) return false;
        zaehle_weitere_fehlerorte(*this, st);
        const CVDNFehlerort* erster = st.gib_erster_fehlerort();
        if (!erster || !ist_fehlerort(*erster)) return false;
        zaehle_stoerung(*this, st);
        return true;
    }
    bool ist_fehlerort(const CVDNFehlerort& fe) const override { return fe.gib_ltg() == fltg; }
    CQString gib_name() const override { return CQString(fname); }
    std::string gib_kennung() const override { return "TEST"; }
    void ausgabe(std::ostream& os) const override { schreibe_tervusk_zeile(*this, os, fn, 0, 0, 0, 0, 0, 0, 0, 0); }

    int fltg;
    const char* fname;
    double fn;
};

// Offers no ist_fehlerort of its own.
class COhneFilter : public CAuswertungBasis {
public:
    explicit COhneFilter(const CSchluessel& schluessel) : CAuswertungBasis(schluessel) {}
    bool werte_stoerung_aus(CStoerung& st) override
    {
        zaehle_weitere_fehlerorte(*this, st);
        return false;
    }
    CQString gib_name() const override { return CQString("Ohne"); }
    std::string gib_kennung() const override { return "OHNE"; }
};

class AuswertungTest : public stoerung_test::StoerungTest {
protected:
    AuswertungTest() { leere_lauf(); }
    ~AuswertungTest() override
    {
        leere_lauf();
        fstoerungen.clear();
    }
    static void leere_lauf()
    {
        loesche_auswertungsklassen();
        gib_auswertungs_stoerungen().clear();
        gib_statistik_netze().clear();
        gib_kumulierte_netze().clear();
        setze_statistik_protokolle(nullptr, nullptr);
    }

    // A relevant scheme-B fault of 2016 (voltage group, treatment) with
    // effect 2, fault kind 0 and interruption 1; no fault location yet.
    CStoerung& stoerung(int spgruppe = 2, int sternpunkt = 2)
    {
        fstoerungen.push_back(std::make_unique<CStoerung>(1, spgruppe));
        CStoerung& st = *fstoerungen.back();
        CSchluessel s = st.gib_schluessel();
        s.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        s.sternpunkt = static_cast<ESternpunkt>(sternpunkt);
        s.jahr = 2016;
        st.setze_schluessel(s);
        st.setze_auswirkung(2);
        st.setze_fehlerart(0);
        st.setze_unterbrechung(1);
        st.setze_pruefstatus_vdn(1);
        return st;
    }
    // A fault location of the kind with outage kind and duration (hours),
    // damage number 0.
    static CVDNFehlerort& ort(CStoerung& st, int ltg, int32_t ausfallart, double stunden)
    {
        CVDNFehlerort* fe = st.neuer_fehlerort(true);
        fe->setze_ltg(ltg);
        fe->setze_ausfallart(ausfallart);
        fe->setze_ausdauer_direkt(stunden);
        fe->setze_schaden(0);
        return *fe;
    }
    // A network of the run's accumulated data with the EVDNSchutz values.
    static std::shared_ptr<CGGDatensatz> kumuliertes_netz(const CSchluessel& s,
                                                          std::vector<std::pair<int, double>> schutz)
    {
        auto n = netz_test::netz(s, 1);
        for (const auto& [k, w] : schutz) n->fschutz.haenge_an(k, w);
        gib_kumulierte_netze()[s] = n;
        return n;
    }
    static std::vector<std::string> felder(const std::string& zeile)
    {
        std::vector<std::string> ergebnis;
        std::string feld;
        for (char c : zeile) {
            if (c == ';') {
                ergebnis.push_back(feld);
                feld.clear();
            } else if (c != '\n') {
                feld += c;
            }
        }
        ergebnis.push_back(feld);
        return ergebnis;
    }

    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

}  // namespace auswertung_test
