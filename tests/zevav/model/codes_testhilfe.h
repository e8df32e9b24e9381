// Code-conversion tests: the error a call throws as one text, and the test
// of a group over a range of values.
#pragma once

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace codes_test {

// "type|function|text" of the CFehler the call throws; "no error" else.
inline std::string fehler(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (const CFehler& f) {
        return std::to_string(f.gib_typ()) + "|" + f.gib_methode() + "|" + f.gib_text();
    }
    return "no error";
}

inline std::string programmfehler(const std::string& funktion)
{
    return std::to_string(E_PROGRAMMIERFEHLER) + "|" + funktion + "|Aufzaehlungstyp nicht beruecksichigt";
}

struct Gruppe {
    const char* name;
    bool (*test)(int);
    std::vector<int> werte;
};

// Each test holds exactly for its values among von..bis and never for
// 99999999.
inline void pruefe_gruppen(const std::vector<Gruppe>& gruppen, int von, int bis)
{
    for (const Gruppe& g : gruppen) {
        for (int w = von; w <= bis; ++w) {
            const bool drin = std::find(g.werte.begin(), g.werte.end(), w) != g.werte.end();
            EXPECT_EQ(g.test(w), drin) << g.name << " " << w;
        }
        EXPECT_FALSE(g.test(99999999)) << g.name;
    }
}

}  // namespace codes_test
