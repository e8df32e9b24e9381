/*
 * Checks how a CVDNmisc bundle turns an operator code into a display text, which catalogues and
 * registries it carries, and how it is swapped as the process-wide instance. A code is looked up
 * in the name map first, then as a second code in the code map, and otherwise yields itself or an
 * empty text. Further tests cover the neutral answers of the CDatenInterface base and the label
 * held by CSSInterface. Sources, registry accesses and the instance outlive a single test, so a
 * test that sets one clears or restores it before it ends.
 */
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cssinterface.h"
#include "zevav/model/cvdnmisc.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

namespace {

struct Fall {
    const char* code;
    // When set, a code without a known name gives an empty text instead of a code.
    bool leer;
    const char* erwartet;
};

// Bundle over the given maps.
std::unique_ptr<CVDNmisc> bundle(const CNetzbetreiberMap* namen, const CNetzbetreiberMap* codes)
{
    auto b = std::make_unique<CVDNmisc>();
    b->setze_netzbetreiber_namen(namen);
    b->setze_netzbetreiber_codes(codes);
    return b;
}

}  // namespace

TEST(CVDNmiscTest, NetzbetreibertextOhneZweitcodes)
{
    const CNetzbetreiberMap namen = {{CQString("100"), CQString("Stadtwerke Nord")}};
    const CNetzbetreiberMap codes;
    const auto b = bundle(&namen, &codes);
    // Both values of leer agree as long as a name exists. Only the unknown code 999 separates
    // them: it comes back as "999" or as an empty text.
    const Fall faelle[] = {{"", false, ""}, {"", true, ""}, {"100", false, "Stadtwerke Nord"},
                           {"100", true, "Stadtwerke Nord"}, {"999", false, "999"}, {"999", true, ""}};
    for (const Fall& f : faelle)
        EXPECT_EQ(b->gib_text(CQString(f.code), f.leer).toStdString(), f.erwartet) << f.code << f.leer;
}

TEST(CVDNmiscTest, NetzbetreibertextUeberDenZweitcode)
{
    const CNetzbetreiberMap namen = {{CQString("100"), CQString("Stadtwerke Nord")},
                                     {CQString("300"), CQString("")}};
    // 100 and 101 share the second code A; the first in key order wins.
    const CNetzbetreiberMap codes = {{CQString("101"), CQString("A")},
                                     {CQString("100"), CQString("A")},
                                     {CQString("200"), CQString("B")}};
    const auto b = bundle(&namen, &codes);
    EXPECT_EQ(b->gib_code_zu_zweitcode(CQString("A")).toStdString(), "100");
    EXPECT_EQ(b->gib_code_zu_zweitcode(CQString("C")).toStdString(), "");
    // A leads to operator 100 and on to its name. B leads to 200, which has no name, so the text
    // is the operator code 200 and not the B that was asked for. C leads nowhere and comes back
    // unchanged.
    const Fall faelle[] = {{"A", false, "Stadtwerke Nord"}, {"A", true, "Stadtwerke Nord"},
                           // operator 200 has no name
                           {"B", false, "200"}, {"B", true, ""},
                           {"C", false, "C"}, {"C", true, ""}};
    for (const Fall& f : faelle)
        EXPECT_EQ(b->gib_text(CQString(f.code), f.leer).toStdString(), f.erwartet) << f.code << f.leer;
}

TEST(CVDNmiscTest, OhneNetzbetreiberlistenUnbekannt)
{
    // Null maps are a valid state: the lookup treats them like maps without a matching entry.
    const auto b = bundle(nullptr, nullptr);
    EXPECT_EQ(b->gib_text(CQString("100"), false).toStdString(), "100");
    EXPECT_EQ(b->gib_text(CQString("100"), true).toStdString(), "");
}

TEST(CVDNmiscTest, NetzbetreiberlistenVomEigentuemer)
{
    // Static storage lets the lambdas below reach the maps without a capture.
    static const CNetzbetreiberMap namen = {{CQString("100"), CQString("Stadtwerke Nord")}};
    static const CNetzbetreiberMap codes = {{CQString("100"), CQString("A")}};
    setze_netzbetreiber_quellen([] { return &namen; }, [] { return &codes; });
    CVDNmisc b;
    EXPECT_EQ(b.gib_netzbetreiber_namen(), &namen);
    EXPECT_EQ(b.gib_netzbetreiber_codes(), &codes);
    EXPECT_EQ(b.gib_text(CQString("A"), true).toStdString(), "Stadtwerke Nord");
    setze_netzbetreiber_quellen(nullptr, nullptr);
    // The sources must be cleared before this constructor runs, because the new bundle is expected
    // to have no name map.
    CVDNmisc ohne;
    EXPECT_EQ(ohne.gib_netzbetreiber_namen(), nullptr);
}

TEST(CVDNmiscTest, KatalogeSindDieEingebauten)
{
    CVDNmisc b;
    // Addresses are compared, so the bundle has to hand out the shared built-in catalogue itself
    // and not a copy. The cast brings both sides to the same base pointer type.
    EXPECT_EQ(b.gib_katalog(EVdnKatalog::Spannungsgruppe),
              static_cast<CInfoBasisInterface*>(&gib_eingebaute_infobasis("Spannungsgruppe")));
    EXPECT_EQ(b.gib_katalog(EVdnKatalog::LS_Sicherung_Kombination),
              static_cast<CInfoBasisInterface*>(&gib_eingebaute_infobasis("LS-Sicherung-Kombination")));
    EXPECT_EQ(b.gib_katalog(EVdnKatalog::Schadensfeststellung),
              static_cast<CInfoBasisInterface*>(&gib_eingebaute_infobasis("Schadensfeststellung")));
    EXPECT_STREQ(gib_vdn_katalogname(EVdnKatalog::Einbauort), "Einbauort");
    EXPECT_EQ(b.gib_register(EVdnRegister::InfoBasisListe), static_cast<void*>(&gib_infobasis_liste()));
    CInfoBasis& andere = gib_eingebaute_infobasis("Kabeltyp");
    // A slot accepts a catalogue of another name: Masttyp now answers with the Kabeltyp object.
    b.setze_katalog(EVdnKatalog::Masttyp, &andere);
    EXPECT_EQ(b.gib_katalog(EVdnKatalog::Masttyp), static_cast<CInfoBasisInterface*>(&andere));
}

// A bundle given to a module installs the registries it carries.
TEST(CVDNmiscTest, SetzeInstanzInstalliertDieRegister)
{
    // These are static so that the accessor lambdas can use them without a capture.
    static int eigenes = 1;
    static int fremdes = 2;
    static void* installiert = nullptr;
    // The bundle made on first use reads the accesses set before it.
    CVDNmisc* const frueher = CVDNmisc::gib_instanz();
    // With the instance cleared, the next gib_instanz() has to make a new bundle, and that one
    // picks up the access registered below.
    CVDNmisc::setze_instanz(nullptr);
    setze_vdn_registerzugang(EVdnRegister::Stoerungen,
                             {[] { return static_cast<void*>(&eigenes); }, [](void* r) { installiert = r; }});
    CVDNmisc* vorher = CVDNmisc::gib_instanz();
    EXPECT_EQ(CVDNmisc::gib_instanz(), vorher);
    EXPECT_EQ(vorher->gib_register(EVdnRegister::Stoerungen), &eigenes);

    setze_vdn_registerzugang(EVdnRegister::Stoerungen,
                             {[] { return static_cast<void*>(&fremdes); }, [](void* r) { installiert = r; }});
    // Made after the access was switched to fremdes, so this bundle carries that register, while
    // vorher carries eigenes.
    auto* neu = new CVDNmisc();
    // A registry without an access reads as null.
    EXPECT_EQ(neu->gib_register(EVdnRegister::GGDatensaetzeListe), nullptr);
    CVDNmisc::setze_instanz(neu);
    EXPECT_EQ(CVDNmisc::gib_instanz(), neu);
    EXPECT_EQ(installiert, &fremdes);
    CVDNmisc::setze_instanz(vorher);
    // The access is emptied before frueher returns, so that putting it back no longer runs the
    // lambda that writes installiert.
    setze_vdn_registerzugang(EVdnRegister::Stoerungen, {});
    CVDNmisc::setze_instanz(frueher);
}

TEST(CDatenInterfaceTest, BasisAntwortetNeutral)
{
    CDatenInterface d;
    for (int feld : {0, 1, 500}) {
        // The numeric getters answer with a valid variant holding 0, whereas the settings getters
        // below answer with an invalid one. Callers can tell the two apart by isValid().
        EXPECT_EQ(d.gib_wert(feld), QVariant(0));
        EXPECT_EQ(d.gib_stoerungswert(feld), QVariant(0));
        EXPECT_EQ(d.gib_stufenwert(feld), QVariant(0));
        EXPECT_TRUE(d.gib_text(feld).isEmpty());
        EXPECT_TRUE(d.gib_stoerungstext(feld).isEmpty());
        EXPECT_TRUE(d.gib_stufentext(feld).isEmpty());
        EXPECT_FALSE(d.unterstuetzt(feld));
    }
    EXPECT_EQ(d.gib_Dbid(nullptr), -98);
    EXPECT_TRUE(d.gib_vu_text(nullptr).isEmpty());
    EXPECT_FALSE(d.gib_einstellung(CQString("/Orvesta/keinePruefungGVU_G3")).isValid());
    EXPECT_FALSE(d.gib_settings_wert(CQString("x")).isValid());
    EXPECT_EQ(d.gib_protokoll(), nullptr);
}

TEST(CDatenInterfaceTest, StoerungUndStufeErstNachDemSetzen)
{
    CDatenInterface d;
    EXPECT_EQ(d.gib_stoerung(), nullptr);
    EXPECT_EQ(d.gib_stufe(), nullptr);
    // These addresses point to no object. They are only stored and compared, so the setters and
    // getters must not dereference them.
    auto* stoerung = reinterpret_cast<CSt_base*>(0x1000);
    auto* stufe = reinterpret_cast<CVu_base*>(0x2000);
    d.setze_stoerung(stoerung);
    d.setze_stufe(stufe);
    EXPECT_EQ(d.gib_stoerung(), stoerung);
    EXPECT_EQ(d.gib_stufe(), stufe);
}

TEST(CDatenInterfaceTest, OhneRegistrierteQuelleKeinDatenInterface)
{
    setze_auswertungs_daten_interface_quelle(nullptr);
    EXPECT_EQ(gib_auswertungs_daten_interface(), nullptr);
    CDatenInterface d;
    // The source refers to the local d and therefore has to be removed before d goes out of scope.
    setze_auswertungs_daten_interface_quelle([&d] { return &d; });
    EXPECT_EQ(gib_auswertungs_daten_interface(), &d);
    setze_auswertungs_daten_interface_quelle(nullptr);
}

TEST(CSSInterfaceTest, TraegtDasLabel)
{
    QLabel label;
    CSSInterface s(&label);
    EXPECT_EQ(s.gib_label(), &label);
    // ist_typ() accepts the class itself and its base, but not an unrelated class.
    EXPECT_TRUE(s.ist_typ(CSSInterface::klassen_id()));
    EXPECT_TRUE(s.ist_typ(CObjekt::klassen_id()));
    EXPECT_FALSE(s.ist_typ(CInfoBasis::klassen_id()));
}
