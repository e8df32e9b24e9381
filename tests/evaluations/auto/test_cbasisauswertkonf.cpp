// Configurations from their text form.
#include "evaluations/auto/cbasisauswertkonf.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(AuswertKonf, WFormMitJahr)
{
    std::unique_ptr<CBasisAuswertKonf> konf(konf_from_string(CQString("w;2023;7;Name;Blatt;Alle;20;1,2;;;")));
    ASSERT_TRUE(konf);
    EXPECT_EQ(konf->gib_nummer(), 7);
    EXPECT_EQ(konf->gib_jahr(), 2023);
}

}  // namespace
