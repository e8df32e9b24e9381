// Base of the sectors' rights page tests: the environment of the rights
// page tests and up to two pages; the sector's collections are emptied
// (leere_netze) after the pages are gone.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/users/rechteseite/rechteseite_testhilfen.h"

#include "foundation/einstellungen/anmeldung.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {

template <class TSeite>
class CSektorRechteTest : public ::testing::Test {
protected:
    void SetUp() override { fumgebung = std::make_unique<rstest::CUmgebung>(); }
    void TearDown() override
    {
        fseite.reset();
        fzweite.reset();
        leere_netze();
        fumgebung.reset();
    }
    virtual void leere_netze() = 0;
    TSeite& seite()
    {
        fseite = std::make_unique<TSeite>(nullptr, CQString("netze"));
        return *fseite;
    }

    orvesta::test::TempArbeitsverzeichnis fverz;
    std::unique_ptr<rstest::CUmgebung> fumgebung;
    std::unique_ptr<TSeite> fseite;
    std::unique_ptr<TSeite> fzweite;
};

}  // namespace orvesta::test
