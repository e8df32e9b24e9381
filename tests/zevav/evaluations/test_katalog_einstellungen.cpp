// Evaluation settings: keys and their reverse lookup, gaps and unknown
// settings, labels by customer variant and the labels taken from other
// catalogues.
#include "zevav/evaluations/katalog_einstellungen.h"

#include "tests/zevav/evaluations/qobject_uebersetzer.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnmisc.h"

#include <gtest/gtest.h>

#include <set>

using orvesta::test::CQObjectUebersetzer;

namespace {

const std::set<unsigned int> LUECKEN = {12, 22};
const std::set<unsigned int> OHNE_TEXT = {3, 10, 12, 22, 47, 144, 158};

// Sets the customer version (in a session, where it is kept) for the test
// and restores the previous version and session mode.
class CKundenversion {
public:
    explicit CKundenversion(unsigned int version)
        : fmodus(CSessionVars::gib_instanz().gib_modus()), falt(gib_ovmisc_kundenversion())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_kundenversion(version);
    }
    ~CKundenversion()
    {
        setze_kundenversion(falt);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    CKundenversion(const CKundenversion&) = delete;
    CKundenversion& operator=(const CKundenversion&) = delete;

private:
    int fmodus;
    unsigned int falt;
};

TEST(KatalogEinstellungen, SchluesselEindeutigUndZurueckgefunden)
{
    std::set<QString> schluessel;
    for (unsigned int id = 0; id < EINSTELLUNGEN_ANZAHL; ++id) {
        const CQString s = gib_einstellungs_schluessel(id);
        if (LUECKEN.count(id))
            EXPECT_EQ(s, QStringLiteral("?set (%1)").arg(id));
        else
            EXPECT_TRUE(s.startsWith("eset")) << id << " " << s.toStdString();
        EXPECT_TRUE(schluessel.insert(s).second) << "doppelt: " << s.toStdString();
        // A gap's fallback text finds the gap itself.
        EXPECT_EQ(gib_einstellung_zum_schluessel(s), id) << s.toStdString();
        EXPECT_EQ(gib_einstellungs_genauigkeit(id), -1);
    }
}

TEST(KatalogEinstellungen, SucheNachSchluessel)
{
    struct SFall {
        const char* schluessel;
        unsigned int einstellung;
    };
    const SFall faelle[] = {
        {"esetn_seq", 0},
        {"esetd_vudauer4", 15},
        {"esetd_vudauer0", 16},
        {"esetd_vudauer1", 64},
        {"esetd_kumu6", 161},
        {"esetd_hg3", 143},
        {"esets_Gemeinde", 145},
        {"esets_Kreis", 168},
        {"esets_kreis", KATALOG_UNDEFINIERT},
        {"?set (169)", KATALOG_UNDEFINIERT},
        {"?set?", KATALOG_UNDEFINIERT},
        {"", KATALOG_UNDEFINIERT},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(gib_einstellung_zum_schluessel(CQString(f.schluessel)), f.einstellung) << f.schluessel;
}

TEST(KatalogEinstellungen, LueckenUndUnbekannte)
{
    CQObjectUebersetzer uebersetzer;
    EXPECT_EQ(gib_einstellungs_schluessel(169), "?set (169)");
    EXPECT_EQ(gib_einstellungs_schluessel(static_cast<unsigned int>(-1)), "?set (-1)");
    EXPECT_EQ(gib_einstellungs_schluessel(47), "esets_suchen");
    for (unsigned int id : OHNE_TEXT)
        EXPECT_EQ(gib_einstellungs_text(id), "?set?") << id;
    EXPECT_EQ(gib_einstellungs_text(169), "?set?");
    EXPECT_EQ(gib_einstellungs_text(static_cast<unsigned int>(-1)), "?set?");
    EXPECT_EQ(gib_einstellungs_genauigkeit(169), -1);
}

TEST(KatalogEinstellungen, FesteTexteWerdenUebersetzt)
{
    struct SFall {
        unsigned int einstellung;
        const char* text;
    };
    const SFall faelle[] = {
        {1, "Verfügbarkeitsstatistik"}, {16, "Disqual ähnl. (VU>1s)"}, {35, "< 500 h"},
        {43, "Station"},                {60, "Station"},                {149, "§ 52"},
        {147, "ignoriere Unterschiede, wenn..."}, {168, "Kreis"},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(gib_einstellungs_text(f.einstellung), QString::fromUtf8(f.text)) << f.einstellung;
    CQObjectUebersetzer uebersetzer;
    for (const SFall& f : faelle)
        EXPECT_EQ(gib_einstellungs_text(f.einstellung), "T:" + QString::fromUtf8(f.text)) << f.einstellung;
    // Every other assigned setting has a label of its own.
    for (unsigned int id = 0; id < EINSTELLUNGEN_ANZAHL; ++id)
        if (!OHNE_TEXT.count(id)) EXPECT_NE(gib_einstellungs_text(id), "?set?") << id;
}

TEST(KatalogEinstellungen, TexteNachKundenvariante)
{
    struct SFall {
        unsigned int version;
        bool oesterreich;
    };
    const SFall versionen[] = {{0, false}, {4, true}, {23, false}, {79, true}, {3, false}, {29, true}, {30, false}};
    for (const SFall& v : versionen) {
        // Each lookup asks the version anew: no lookup may keep the last one.
        CKundenversion kv(v.version);
        const bool oe = v.oesterreich;
        EXPECT_EQ(gib_einstellungs_text(51), QString::fromUtf8(oe ? "mit Reg. außerg. Ereignis" : "mit Höhere Gewalt"))
            << v.version;
        EXPECT_EQ(gib_einstellungs_text(52), QString::fromUtf8(oe ? "ohne Reg. außerg. Ereignis" : "ohne Höhere Gewalt"))
            << v.version;
        EXPECT_EQ(gib_einstellungs_text(143), QString::fromUtf8(oe ? "nur Reg. außerg. Ereignis" : "nur Höhere Gewalt"))
            << v.version;
        EXPECT_EQ(gib_einstellungs_text(148), oe ? "OE" : "FNN") << v.version;
        EXPECT_EQ(gib_einstellungs_text(114), oe ? "FNN/OE relevant" : "FNN relevant") << v.version;
        EXPECT_EQ(gib_einstellungs_text(115), oe ? "nicht FNN/OE relevant" : "nicht FNN relevant") << v.version;
    }
}

TEST(KatalogEinstellungen, RelevanzUebersetztNurDasLetzteWort)
{
    CQObjectUebersetzer uebersetzer;
    EXPECT_EQ(gib_einstellungs_text(114), "FNN T:relevant");
    CKundenversion kv(4);
    EXPECT_EQ(gib_einstellungs_text(115), "nicht FNN/OE T:relevant");
    EXPECT_EQ(gib_einstellungs_text(51), "T:mit Reg. außerg. Ereignis");
}

TEST(KatalogEinstellungen, Monatsnamen)
{
    EXPECT_EQ(gib_einstellungs_text(69), "Monat");
    EXPECT_EQ(gib_einstellungs_text(70), "Januar");
    EXPECT_EQ(gib_einstellungs_text(72), QString::fromUtf8("März"));
    EXPECT_EQ(gib_einstellungs_text(81), "Dezember");
    EXPECT_EQ(gib_einstellungs_schluessel(81), "esets_m12");
}

// Location catalogue that answers every code with "Ort <code>".
class COrtKatalog : public CInfoBasisInterface {
public:
    CQString gib_htmltext(const CQString&) const override { return CQString(); }
    CQString gib_langtext(const CQString& code) const override { return CQString("lang " + code); }
    CQString gib_kurztext(const CQString& code) const override { return CQString("Ort " + code); }
    CInfoPaarListe gib_kinder_langtext(const CQString&) const override { return {}; }
    CInfoPaarListe gib_alle_langtext(bool) const override { return {}; }
    CInfoPaarListe gib_kinder_kurztext(const CQString&) const override { return {}; }
    CInfoPaarListe gib_alle_kurztext(bool) const override { return {}; }
    bool existiert_code(const CQString&, bool) const override { return true; }
};

TEST(KatalogEinstellungen, SchadensorteAusDemOrtskatalog)
{
    CVDNmisc* vdn = CVDNmisc::gib_instanz();
    CInfoBasisInterface* alt = vdn->gib_katalog(EVdnKatalog::AnlageSchadensort);
    COrtKatalog katalog;
    vdn->setze_katalog(EVdnKatalog::AnlageSchadensort, &katalog);

    struct SFall {
        unsigned int einstellung;
        const char* text;
    };
    const SFall faelle[] = {
        {84, "Umspannwerk/Schaltstation"}, {85, "Netzstation"}, {86, "Kabelanlage"}, {87, "Freileitung"},
        {88, "Ort 1a"},  {92, "Ort 1e"},  {93, "Ort 2a"},  {96, "Ort 2d"},  {97, "Ort 3a"},  {99, "Ort 3c"},
        {100, "Ort 4d"}, {103, "Ort 4g"}, {104, "Ort 4a"}, {106, "Ort 4c"}, {107, "Ort 4h"}, {108, "Ort 4i"},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(gib_einstellungs_text(f.einstellung), f.text) << f.einstellung;
    EXPECT_EQ(gib_einstellungs_schluessel(108), "esetse_so_fl_so");
    {
        CQObjectUebersetzer uebersetzer;
        EXPECT_EQ(gib_einstellungs_text(87), "T:Freileitung");
    }
    vdn->setze_katalog(EVdnKatalog::AnlageSchadensort, alt);
}

TEST(KatalogEinstellungen, AuftragsstatusAusDemKatalog)
{
    CInfoBasis& katalog = gib_eingebaute_infobasis("Auftragsstatus");
    const CInfoEintraege alt = katalog.gib_eintraege();
    CInfoEintraege eintraege;
    for (const char* code : {"0", "1", "7", "07"}) {
        CInfoEintrag e;
        e.fcode = CQString(code);
        e.fkurztext = CQString(QStringLiteral("Status %1").arg(code));
        e.flangtext = e.fkurztext + CQString("  (") + e.fcode + CQString(")");
        eintraege.push_back(e);
    }
    katalog.setze_eintraege(eintraege);

    EXPECT_EQ(gib_einstellungs_text(130), "Status 0");
    EXPECT_EQ(gib_einstellungs_text(131), "Status 1");
    EXPECT_EQ(gib_einstellungs_text(137), "Status 7");
    EXPECT_EQ(gib_einstellungs_text(135), "");  // no key "5"
    EXPECT_EQ(gib_einstellungs_schluessel(137), "esetauft_abgeschl");

    katalog.setze_eintraege(alt);
}

}  // namespace
