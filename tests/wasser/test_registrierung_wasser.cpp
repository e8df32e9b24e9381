/*
 * Checks that registering the water settings puts exactly the expected control variables into the
 * program-wide list, and that the catalogue register follows the life of its objects. A table
 * holds the expected key, type, default, help text and accessor of each setting; the comparison
 * walks it and gathers every difference as text. As the list may already be filled by other tests,
 * this comparison runs in a process of its own, which reports through its exit code and stderr.
 * The remaining tests run in the normal process: one counts the table itself, the other builds and
 * destroys catalogues.
 */
#include "wasser/registrierung_wasser.h"

#include "wasser/cwasserinfobasis.h"

#include "foundation/core/cstring.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/registrierung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

namespace {

// One expected setting. A new setting needs a row in the table below and a new count in
// AnzahlJeTyp.
struct SEintrag {
    const char* schluessel;
    // In the table 2 stands with whole numbers, 4 with texts and 5 with yes/no values. The code is
    // also used as an array index in AnzahlJeTyp.
    int typ;  // value-type code of the descriptor
    // Written as defaulttext() puts it, so numbers and yes/no values are text here too: "3" for a
    // number, "1" for yes.
    const char* defaultwert;
    const char* hilfetext;
    // Compared for text settings only; a single row, the database password, expects true.
    bool kennwort;
    // A function and not an address, so setting up the table calls no accessor. The lambdas
    // capture nothing, which is what lets them convert to a plain function pointer.
    const CVariableBasis* (*zugriff)();
};

// The catalogue of the water sector, in the order of construction.
const SEintrag katalog[] = {
    {"/Privat/Wasser_Baumtab", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_baumtab()); }},
    {"/Privat/Wasser_Erfassungsjahr", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_erfassungsjahr()); }},
    {"/Privat/Wasser_ToolbarEingeblendet", 4, "-1", "1 wenn die Toolbar eingeblendet ist", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_toolbareingeblendet()); }},
    {"/Wasser-DB/MSSQL-Format_Zeit", 4, "yyyy-MM-dd", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_mssql_format_zeit()); }},
    {"/Wasser-DB/DB-Host", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_host()); }},
    {"/Wasser-DB/DB-Name", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_name()); }},
    {"/Wasser-DB/DB-Port", 2, "99999999", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_port()); }},
    {"/Wasser-DB/DB-Treiber", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_treiber()); }},
    {"/Wasser-DB/DB-User", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_user()); }},
    {"/Wasser-DB/DB-Passwort", 4, "", "Kennwort des Datenbank Benutzers", true, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_db_db_passwort()); }},
    {"/Wasser/DocUploadFolder", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_docuploadfolder()); }},
    {"/Orvesta/Wasser/evu_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_evu_zuletzt_verwendet()); }},
    {"/Orvesta/Wasser/netz_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_netz_zuletzt_verwendet()); }},
    {"/Orvesta/Wasser/plausi_classes", 4, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_plausi_classes()); }},
    {"/Orvesta/Wasser/Erfassungsmodus", 2, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_erfassungsmodus()); }},
    {"/Orvesta/Wasser/Datenuebername_vom_Anrufer", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_datenuebername_vom_anrufer()); }},
    {"/Orvesta/Wasser/Meldungen", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_meldungen()); }},
    {"/Privat/Wasser/mitGenerationWerkstoffgruppen", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_mitgenerationwerkstoffgruppen()); }},
    {"/Privat/Wasser/Druckstufe", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_druckstufe()); }},
    {"/Orvesta/Wasser/Leitsystem", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_leitsystem()); }},
    {"/Privat/Wasser/Dirs/ExpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dirs_expnetzxml()); }},
    {"/Privat/Wasser/Dirs/ExpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dirs_expstoexml()); }},
    {"/Privat/Wasser/Dirs/ExpErhebung", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dirs_experhebung()); }},
    {"/Privat/Wasser/Dirs/ImpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dirs_impnetzxml()); }},
    {"/Privat/Wasser/Dirs/ImpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dirs_impstoexml()); }},
    {"/Privat/WasserFilter/Filter aktiv", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_filter_aktiv()); }},
    {"/Privat/WasserFilter/Auswahlart", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_auswahlart()); }},
    {"/Privat/WasserFilter/Monate", 2, "3", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_monate()); }},
    {"/Privat/WasserFilter/Zukuenftige_Stoerungen_beruecksichtigen", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_zukuenftige_stoerungen_beruecksichtigen()); }},
    {"/Privat/WasserFilter/Zeitbereich von", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_zeitbereich_von()); }},
    {"/Privat/WasserFilter/Zeitbereich bis", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasserfilter_zeitbereich_bis()); }},
    {"/Privat/WasserNetzfilter/WasserNetzfilter aktiv", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wassernetzfilter_wassernetzfilter_aktiv()); }},
    {"/Privat/WasserNetzfilter/Netze", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wassernetzfilter_netze()); }},
    {"/Privat/DVGW_WASSER_Ausgabeordner", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_dvgw_wasser_ausgabeordner()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Stoeliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_stoeliste()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Stoeliste_HM", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_stoeliste_hm()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Stoeliste_Filter", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_stoeliste_filter()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Netz", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_netz()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Netz_13", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_netz_13()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/VUliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_vuliste()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Schadenliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_schadenliste()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/Schadenliste_13", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_schadenliste_13()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWRohre", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwrohre()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWArmatur", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwarmatur()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWAnschlussltg", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwanschlussltg()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Leitungsnetz", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_leitungsnetz()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWbebau", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwbebau()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWbefezu", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwbefezu()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGWbehave", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgwbehave()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Anschlussnetz", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_anschlussnetz()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Leitungen", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_leitungen()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_FeZu", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_fezu()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_HaVe", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_have()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Anschluss", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_anschluss()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Anle", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_anle()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Bauteil", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_bauteil()); }},
    {"/Privat/Auswertung_Wasser/Konfiguration/DVGW_Schaeden_Bau", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_wasser_auswertkonf_dvgw_schaeden_bau()); }},
};

// The catalogues in registry order.
const char* const katalognamen[] = {
    "Druckstufe",
    "Stoerungsanlass",
    "Schadensort",
    "Schadensort_13",
    "Schadensort_A",
    "Schadensort_B",
    "Schadensursache",
};

// Null if the variable holds another value type. Callers use that to find out the class, so a null
// result is an ordinary answer and not an error.
template <class T>
const CVariableSteuer<T>* als(const CVariableBasis* v)
{
    return dynamic_cast<const CVariableSteuer<T>*>(v);
}

// Default as text: yes/no as "1"/"0"; false when the class does not fit.
bool defaulttext(const CVariableBasis* v, std::string& ziel)
{
    if (const auto* b = als<EBool>(v)) {
        // A default that is neither yes nor no becomes "?", which no row of the table contains, so
        // it is reported as a wrong default.
        ziel = *b->gib_defaultwert() == E_JA ? "1" : (*b->gib_defaultwert() == E_NEIN ? "0" : "?");
    } else if (const auto* u = als<unsigned int>(v)) {
        // Unsigned and signed numbers are both accepted and written in decimal; the port's
        // default, for instance, becomes "99999999".
        ziel = std::to_string(*u->gib_defaultwert());
    } else if (const auto* i = als<int>(v)) {
        ziel = std::to_string(*i->gib_defaultwert());
    } else if (const auto* s = als<std::string>(v)) {
        ziel = *s->gib_defaultwert();
    } else {
        // The target stays untouched, so the caller must not compare it in this case.
        return false;
    }
    return true;
}

// Returns one line per difference, or an empty text if all agree. The argument is the size of the
// list before the water settings were registered, which is needed to work out how many were added.
std::string vergleiche_katalog(size_t vorher)
{
    // Differences are collected instead of stopping at the first, so one run shows them all.
    std::ostringstream fehler;
    const CSteuervariablenListe& liste = CVariableBasis::gib_steuervariablen();
    const size_t anzahl = sizeof(katalog) / sizeof(katalog[0]);
    std::set<std::string> schluessel;
    for (const SEintrag& e : katalog) {
        // Entered before the lookup, so a key that is missing from the list still counts in the
        // check for doubles at the end.
        schluessel.insert(e.schluessel);
        // Looked up before the accessor is called: a variable that only came into being through
        // its accessor would still be noticed as missing.
        const auto it = liste.find(e.schluessel);
        if (it == liste.end()) {
            fehler << e.schluessel << ": fehlt\n";
            // Without a variable none of the following checks has anything to look at.
            continue;
        }
        const CVariableBasis* v = it->second;
        // The accessor must return the very object in the list. A second object with the same key
        // would pass all value checks, yet changes to it would not reach readers that go through
        // the list.
        if (v != e.zugriff()) fehler << e.schluessel << ": anderes Objekt als der Zugriff\n";
        if (v->gib_typ() != e.typ) fehler << e.schluessel << ": Typ " << v->gib_typ() << "\n";
        std::string text;
        // The default is compared only if the class was recognised; otherwise the text is empty
        // and would even match a row with an empty default.
        if (!defaulttext(v, text))
            fehler << e.schluessel << ": unerwartete Klasse\n";
        else if (text != e.defaultwert)
            fehler << e.schluessel << ": Default \"" << text << "\"\n";
        if (v->gib_scope() != CLIENT_AND_SERVER)
            fehler << e.schluessel << ": Scope " << v->gib_scope() << "\n";
        // The key under which the list files a variable and the key the variable itself carries
        // are separate, so finding it does not prove this one.
        if (v->gib_schluessel() != e.schluessel)
            fehler << e.schluessel << ": Schluessel \"" << v->gib_schluessel() << "\"\n";
        if (v->gib_hilfetext().als_std_string() != e.hilfetext)
            fehler << e.schluessel << ": Hilfetext \"" << v->gib_hilfetext().als_std_string() << "\"\n";
        // The default is not a value: directly after registration a variable must have none, or at
        // most an empty one.
        if (!v->hat_keinen_wert() && !v->ist_leer(true)) fehler << e.schluessel << ": hat schon einen Wert\n";
        const auto* q = dynamic_cast<const CQStringSteuer*>(v);
        // Works in both directions: a text setting of another class is reported, and so is a
        // CQStringSteuer whose row has a code other than 4.
        if ((q != nullptr) != (e.typ == 4)) fehler << e.schluessel << ": Klasse CQStringSteuer\n";
        if (q && q->ist_kennwort() != e.kennwort) fehler << e.schluessel << ": Kennwort\n";
        // The variable is declared in the condition and tested after the semicolon; settings that
        // are not text skip this check.
        if (const auto* s = als<std::string>(v); s && !s->ist_aenderbar())
            fehler << e.schluessel << ": nicht aenderbar\n";
    }
    // The table has 57 rows. If a key stood in it twice, the set would hold only 56.
    if (schluessel.size() != anzahl) fehler << "doppelte Schluessel im Katalog\n";
    // The loop finds only what the table expects. A setting that was registered but has no row
    // shows up here alone: with 100 variables before, the list must now hold exactly 157.
    if (liste.size() != vorher + anzahl)
        fehler << "Anzahl " << liste.size() - vorher << " statt " << anzahl << "\n";
    return fehler.str();
}

// Runs in a process of its own: the list of control variables is program-wide.
void pruefe_in_frischem_programm()
{
    // The foundation's keys come first; none of ours may clash with them.
    registriere_foundation_einstellungen();
    // Measured after the foundation's settings and before our own. If one of our keys were already
    // taken, the list would grow by fewer than 57 and the count would not match.
    const size_t vorher = CVariableBasis::gib_steuervariablen().size();
    registriere_wasser_einstellungen();
    registriere_wasser_einstellungen();  // a second call registers nothing
    std::string fehler = vergleiche_katalog(vorher);
    // The register is filled as the catalogues are constructed, so its order is that of
    // construction.
    const auto& kataloge = CWasserInfoBasis::gib_kataloge();
    const size_t n = sizeof(katalognamen) / sizeof(katalognamen[0]);
    if (kataloge.size() != n) fehler += "Kataloge: " + std::to_string(kataloge.size()) + "\n";
    // Stops at the shorter of the two, so a register with six catalogues instead of seven is
    // reported above and not read past its end.
    for (size_t i = 0; i < n && i < kataloge.size(); ++i) {
        if (kataloge[i]->gib_name() != QString::fromUtf8(katalognamen[i]))
            fehler += "Katalog " + std::to_string(i + 1) + ": " + kataloge[i]->gib_name().toStdString() + "\n";
        // Registering must only create the catalogues; their content is not read at this point.
        if (kataloge[i]->ist_geladen()) fehler += "Katalog " + std::to_string(i + 1) + ": geladen\n";
    }
    // The names have been compared already. First and last are checked again by address, to show
    // that the accessors return the registered objects.
    if (!kataloge.empty() && &gib_wasserkatalog_druckstufe() != kataloge.front()) fehler += "erster Katalog: anderes Objekt\n";
    if (!kataloge.empty() && &gib_wasserkatalog_schadensursache() != kataloge.back()) fehler += "letzter Katalog: anderes Objekt\n";
    std::fputs(fehler.c_str(), stderr);
    // Needed before _Exit, which ends the process without a guaranteed flush of open streams.
    std::fflush(stderr);
    // Ends the process without running static destructors, so nothing they do can change the
    // result. Returning normally instead would make the death test fail, as it expects an exit.
    std::_Exit(fehler.empty() ? 0 : 1);
}

}  // namespace

TEST(RegistrierungWasser, KatalogVollstaendigUndKorrekt)
{
    // In this style googletest starts the test program anew for the child and runs only this test
    // there. The "fast" style would fork this process and take along every variable registered so
    // far.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern accepts any output, so the exit code alone decides. On failure googletest
    // prints the child's stderr, and with it the collected differences.
    EXPECT_EXIT(pruefe_in_frischem_programm(), ::testing::ExitedWithCode(0), "");
}

// Counts the table and not the registered variables; it guards against rows being lost or given
// the wrong type when the table is edited. The sums 6 + 44 + 7 make up the 57 rows.
TEST(RegistrierungWasser, AnzahlJeTyp)
{
    // Has room for the codes 0 to 5; a higher code in the table needs a larger array first.
    int anzahl[6] = {};
    for (const SEintrag& e : katalog) ++anzahl[e.typ];
    EXPECT_EQ(anzahl[2], 6);
    EXPECT_EQ(anzahl[3], 0);
    EXPECT_EQ(anzahl[4], 44);
    EXPECT_EQ(anzahl[5], 7);
}

// Runs in the shared process and may be the first or a later test to register, so it relies on a
// repeated call adding nothing.
TEST(RegistrierungWasser, KatalogregisterFolgtAufbauUndAbbau)
{
    registriere_wasser_einstellungen();
    const size_t vorher = CWasserInfoBasis::gib_kataloge().size();
    // Fatal, because all counts below build on this one; a catalogue left over from elsewhere
    // would shift them.
    ASSERT_EQ(vorher, sizeof(katalognamen) / sizeof(katalognamen[0]));
    EXPECT_EQ(CWasserInfoBasis::gib_katalogdatei(), QString("wasser_statistik.inf"));
    EXPECT_EQ(gib_klassenname(CWasserInfoBasis::klassen_id()), "CWasserInfoBasis");
    EXPECT_TRUE(gib_wasserkatalog_druckstufe().ist_typ(CObjekt::klassen_id()));
    {
        // Lives only inside this block: the constructor enters it in the register and the
        // destructor has to take it out again.
        CWasserInfoBasis neu{CQString("Nicht_im_Programm")};
        // Fatal, so that back() on the next line looks at the entry that was just added.
        ASSERT_EQ(CWasserInfoBasis::gib_kataloge().size(), vorher + 1);
        EXPECT_EQ(CWasserInfoBasis::gib_kataloge().back(), &neu);
        EXPECT_EQ(CWasserInfoBasis::finde_katalog(CQString("Nicht_im_Programm")), &neu);
        // A second catalogue of a known name: references find the first one.
        CWasserInfoBasis zweiter{CQString(katalognamen[0])};
        ASSERT_EQ(CWasserInfoBasis::gib_kataloge().size(), vorher + 2);
        // The search runs from the front: the registered pressure catalogue stands first and wins
        // over the newer one of the same name.
        EXPECT_EQ(CWasserInfoBasis::finde_katalog(CQString(katalognamen[0])), &gib_wasserkatalog_druckstufe());
    }
    // Both local catalogues are gone here, so the count has gone from 7 to 9 and back. An entry
    // left behind would point to a destroyed object.
    EXPECT_EQ(CWasserInfoBasis::gib_kataloge().size(), vorher);
    EXPECT_EQ(CWasserInfoBasis::finde_katalog(CQString("Nicht_im_Programm")), nullptr);
}
