// Tests of the equipment-class evaluations: accumulated networks with the
// value lists the classes read, station and protection fault locations,
// and the fields of a result row.
#pragma once

#include "tests/zevav/model/auswertung_testhilfe.h"
#include "zevav/model/auswertung_hilfen.h"

#include <sstream>

namespace klassen_test {

constexpr int NG = 99999999;
// Outage kinds "1", "2", "4", "5", "6".
constexpr int32_t EINFACH = 100000001;
constexpr int32_t COMMON_MODE = 100000002;
constexpr int32_t MEHRFACH = 100000003;
constexpr int32_t UEBERFUNKTION = 100000004;
constexpr int32_t LS_VERSAGER = 100000005;

class KlassenTest : public auswertung_test::AuswertungTest {
protected:
    // An accumulated network of operator "1" with its own number.
    static CGGDatensatz& netz(int spgruppe, int sternpunkt, const char* nr = "1")
    {
        const CSchluessel s = netz_test::schluessel(spgruppe, "1", nr, 2016, sternpunkt);
        auto n = netz_test::netz(s, 1);
        gib_kumulierte_netze()[s] = n;
        return *n;
    }
    // A station location: no line kind, the kind, insulation and part.
    static CVDNFehlerort& station(CStoerung& st, int ft1, int ft2, int ft3, int32_t ausfallart = EINFACH,
                                  double stunden = 1.0)
    {
        CVDNFehlerort& fe = ort(st, NG, ausfallart, stunden);
        fe.setze_t1(ft1);
        fe.setze_t2(ft2);
        fe.setze_t3(ft3);
        return fe;
    }
    static std::string zeile(const CAuswertungBasis& a)
    {
        std::ostringstream os;
        a.ausgabe(os);
        return os.str();
    }
    // Field n of the row, counted from 1.
    static std::string feld(const std::string& zeile, size_t n)
    {
        const auto f = felder(zeile);
        return n >= 1 && n <= f.size() ? f[n - 1] : std::string("<fehlt>");
    }
};

}  // namespace klassen_test
