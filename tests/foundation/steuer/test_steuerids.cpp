/*
 * Ties settings keys to their numbers: gib_sch_id takes a key only in its exact spelling, and a
 * registered variable carries the number of its key, with 99999999 standing for a key without one.
 */
#include "probevariable.h"

#include "foundation/steuer/steuerids.h"

#include <gtest/gtest.h>

TEST(SteuerIds, FesteIdsUndFehlendeSchluessel)
{
    const struct {
        const char* schluessel;
        int32_t id;
    } faelle[] = {
        {"/Privat/MethodeXmlBericht", 950},
        {"/Privat/JavaRuntime", 949},
        {"/Internationalisierung/Verzeichnis", 32},
        {"/privat/methodexmlbericht", 99999999},
        {"/Privat/MethodeXmlBericht/", 99999999},
        {" /Privat/MethodeXmlBericht", 99999999},
        {"", 99999999},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(gib_sch_id(fall.schluessel), fall.id) << fall.schluessel;
    }
}

TEST(SteuerIds, IdsFolgenDerSchluesselordnung)
{
    // The comparison is strict, so a repeated number fails as well, and the start at 0 makes the
    // first number positive.
    int32_t vorige = 0;
    for (const auto& eintrag : gib_sch_id_tabelle()) {
        EXPECT_GT(eintrag.second, vorige) << eintrag.first;
        vorige = eintrag.second;
    }
}

TEST(SteuerIds, RegistrierungSpeichertId)
{
    // Registered variables live until program end.
    CVariableSteuer<std::string>* mit_id = &variable_mit_id();
    auto* ohne_id = new CVariableSteuer<int>("/Test/Ids/Geometrie/MainwindowX", 0, "", "");
    // Compare /Privat/JavaRuntime, which gives the same 949 above.
    EXPECT_EQ(mit_id->gib_id(), 949);
    EXPECT_EQ(ohne_id->gib_id(), 99999999);
}
