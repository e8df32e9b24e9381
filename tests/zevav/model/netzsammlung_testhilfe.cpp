/*
 * Turns a thrown CQFehler into a return value and makes exchange texts from different runs
 * comparable.
 */
#include "tests/zevav/model/netzsammlung_testhilfe.h"

#include <gtest/gtest.h>

#include <sstream>

namespace netz_test {

CQFehler fehler_von(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (const CQFehler& f) {
        return f;
    }
    // Reached only when aufruf returns normally; exceptions of unrelated types pass through to the
    // caller.
    ADD_FAILURE() << "no CQFehler thrown";
    return CQFehler(E_INFO, CQString(""));
}

std::string ohne_exportzeit(const std::string& inhalt)
{
    std::istringstream ein(inhalt);
    std::string zeile;
    std::string ergebnis;
    while (std::getline(ein, zeile)) {
        // getline removes only the line feed.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.find("<datum>") != std::string::npos || zeile.find("<uhrzeit>") != std::string::npos) continue;
        ergebnis += zeile + "\n";
    }
    return ergebnis;
}

}  // namespace netz_test
