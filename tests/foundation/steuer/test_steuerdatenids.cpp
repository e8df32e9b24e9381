// Reverse id lookups, the id proposal file and the checker class.

#include "probevariable.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/csteuerplausi.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/steuerdatenids.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using orvesta::test::lese_datei;
using orvesta::test::lese_zeilen;
using orvesta::test::schreibe_datei;

namespace {

using SteuerdatenIds = orvesta::test::ImTempVerzeichnis;

// Smallest concrete checker, for tests that need an object in the checker list but no checks.
class Leer : public CSteuerPlausi {
public:
    void pruefe_variable(const std::string&, const std::string&, CVariableBasis*) override {}
};

}  // namespace

// The id map is built once per process: this is the only test that builds it.
TEST_F(SteuerdatenIds, RueckwaertsSucheUndVorschlagsdatei)
{
    CVariableBasis* java = &variable_mit_id();
    // Guards the registration that follows: if the key were already taken, the lookup by id could
    // return a different object than xml.
    ASSERT_EQ(CVariableBasis::gib_steuervariable("/Privat/MethodeXmlBericht"), nullptr);
    auto* xml = new CVariableSteuer<unsigned int>("/Privat/MethodeXmlBericht", 2u, "", "");
    auto* ohne_id = new CVariableSteuer<int>("/Test/Ids/OhneId", 0, "", "");
    // The quotation mark tests how such a key is written to the proposal file. The next two
    // variables lie in sections that must not appear there.
    new CVariableSteuer<int>("/Test/Ids/Mit\"Zitat", 0, "", "");
    new CVariableSteuer<int>("/Allgemein/Test Ids", 0, "", "");
    new CVariableSteuer<int>("/Dockwindow/Test Ids", 0, "", "");

    // This first lookup builds the map, so the variables it should find have to be registered
    // before this point.
    EXPECT_EQ(gib_variable_zu_id(949), java);
    EXPECT_EQ(gib_variable_zu_id(950), xml);
    EXPECT_EQ(gib_variable_zu_schluessel("/Privat/JavaRuntime"), java);
    // 951 is the first number not yet assigned; the proposals below start from it.
    EXPECT_EQ(gib_variable_zu_id(951), nullptr);
    // The lookup by key uses the same map, so a registered variable without an id is not found
    // either. Its gib_id() returns 99999999.
    EXPECT_EQ(gib_variable_zu_schluessel("/Test/Ids/OhneId"), nullptr);
    EXPECT_EQ(ohne_id->gib_id(), 99999999);

    // Registered after the first lookup: found by neither.
    ASSERT_EQ(CVariableBasis::gib_steuervariable("/Internationalisierung/Verzeichnis"), nullptr);
    auto* spaet = new CVariableSteuer<std::string>("/Internationalisierung/Verzeichnis", "", "", "");
    // The id itself does not depend on the map: the late variable knows its 32 although both
    // lookups miss it.
    EXPECT_EQ(spaet->gib_id(), 32);
    EXPECT_EQ(gib_variable_zu_id(32), nullptr);
    EXPECT_EQ(gib_variable_zu_schluessel("/Internationalisierung/Verzeichnis"), nullptr);

    schreibe_datei(fverz.pfad("steuer_daten_ids.txt"), "alter Inhalt\n");
    // The function takes no path and writes to the current directory, which is the fixture's
    // temporary one at this point.
    schreibe_steuer_daten_ids();
    const std::vector<std::string> zeilen = lese_zeilen(fverz.pfad("steuer_daten_ids.txt"));
    ASSERT_FALSE(zeilen.empty());
    bool zitat = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        SCOPED_TRACE(z);
        const std::string anfang = "   smap_sch_id[\"";
        ASSERT_EQ(z.compare(0, anfang.size(), anfang), 0);
        EXPECT_EQ(z.substr(z.size() - 1), ";");
        // Searched from the end because the key is written unescaped and may contain a quotation
        // mark itself. For ["/Test/Ids/Mit"Zitat"] = the match is the closing mark; the number
        // starts five characters after it.
        const auto ende = z.rfind("\"] = ");
        ASSERT_NE(ende, std::string::npos);
        const std::string schluessel = z.substr(anfang.size(), ende - anfang.size());
        // Proposed numbers run without gaps: the first line gets 951, the second 952.
        EXPECT_EQ(z.substr(ende + 5), std::to_string(951 + i) + ";");
        EXPECT_NE(schluessel.compare(0, 10, "/Allgemein"), 0);
        EXPECT_NE(schluessel.compare(0, 11, "/Dockwindow"), 0);
        EXPECT_NE(schluessel, "/Privat/JavaRuntime");
        // Left out because it has an id, even though the map does not contain it.
        EXPECT_NE(schluessel, "/Internationalisierung/Verzeichnis");
        if (schluessel == "/Test/Ids/Mit\"Zitat") zitat = true;
    }
    EXPECT_TRUE(zitat);
    EXPECT_EQ(lese_datei(fverz.pfad("steuer_daten_ids.txt")).find("alter Inhalt"), std::string::npos);

    // A file that cannot be opened: nothing happens.
    ASSERT_TRUE(QDir().mkpath(fverz.qpfad("unter/steuer_daten_ids.txt")));
    ASSERT_TRUE(QDir::setCurrent(fverz.qpfad("unter")));
    schreibe_steuer_daten_ids();
    EXPECT_TRUE(QFileInfo(fverz.qpfad("unter/steuer_daten_ids.txt")).isDir());
    ASSERT_TRUE(QDir::setCurrent(fverz.qpfad()));
}

TEST_F(SteuerdatenIds, PrueferKlassenprotokollUndKopierverbot)
{
    EXPECT_EQ(gib_klassenname(CSteuerPlausi::klassen_id()), "CSteuerPlausi");
    EXPECT_EQ(CSteuerPlausi::klassen_id()->gib_basis(), CObjekt::klassen_id());
    Leer pruefer;
    EXPECT_TRUE(pruefer.ist_typ(CSteuerPlausi::klassen_id()));
    EXPECT_TRUE(pruefer.ist_typ(CObjekt::klassen_id()));
    EXPECT_FALSE(pruefer.ist_typ(CVariableBasis::klassen_id()));
    ASSERT_NE(gib_plausi_liste(), nullptr);
    const std::size_t anzahl = gib_plausi_liste()->size();
    // Construction alone enters the checker, and new entries go to the end of the list.
    EXPECT_EQ(gib_plausi_liste()->back(), &pruefer);

    try {
        // Copying compiles but raises at run time, so the failure line after it is reached only if
        // a copy was really built.
        Leer kopie(pruefer);
        ADD_FAILURE() << "Kopie gebaut";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
        EXPECT_EQ(f.gib_klasse(), CSteuerPlausi::klassen_id());
        EXPECT_EQ(f.gib_methode(), "Copy-Konstruktor");
        EXPECT_EQ(f.gib_text(), "Copy-Konstruktor ist noch nicht implementiert!");
    }
    // The abandoned copy must leave no entry, or the next import would call an object that does
    // not exist.
    EXPECT_EQ(gib_plausi_liste()->size(), anzahl);
}
