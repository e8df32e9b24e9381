/*
 * Checks that registering the district-heating settings puts exactly the expected control
 * variables into the program-wide list. A table holds key, type code, default, help text, password
 * flag and accessor for each variable, and vergleiche_katalog compares the registered objects with
 * it. Because the list is shared by the whole process, the comparison runs in a child process,
 * which registers the foundation's keys first and reports through its exit code. A second test
 * counts the table's entries by type code, so an edit to the table has to be matched there.
 */
#include "fernwaerme/registrierung_fernwaerme.h"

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

// One expected control variable. The lambdas in the table capture nothing and therefore convert to
// the plain function pointer zugriff, so an accessor is called when the comparison runs and not
// when the table is built.
struct SEintrag {
    const char* schluessel;
    int typ;  // value-type code of the descriptor
    // Text form of the default as defaulttext() writes it, so numbers are plain decimal and yes/no
    // is "1" or "0".
    const char* defaultwert;
    const char* hilfetext;
    bool kennwort;
    // Returns the address of the variable's object, which is compared with the registered one.
    const CVariableBasis* (*zugriff)();
};

// The catalogue of the district-heating sector, in the order of construction.
const SEintrag katalog[] = {
    {"/Privat/Fernwaerme_Baumtab", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_baumtab()); }},
    {"/Privat/Fernwaerme_Erfassungsjahr", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_erfassungsjahr()); }},
    {"/Privat/Fernwaerme_ToolbarEingeblendet", 4, "-1", "1 wenn die Toolbar eingeblendet ist", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_toolbareingeblendet()); }},
    {"/Fernwaerme-DB/DB-Treiber", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_treiber()); }},
    {"/Fernwaerme-DB/DB-Host", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_host()); }},
    {"/Fernwaerme-DB/DB-Name", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_name()); }},
    {"/Fernwaerme-DB/DB-Port", 2, "99999999", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_port()); }},
    {"/Fernwaerme-DB/DB-User", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_user()); }},
    {"/Fernwaerme-DB/DB-Passwort", 4, "", "Kennwort des Datenbank Benutzers", true, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_db_passwort()); }},
    {"/Fernwaerme-DB/MSSQL-Format_Zeit", 4, "yyyy-MM-dd", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_db_mssql_format_zeit()); }},
    {"/Fernwaerme/DocUploadFolder", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_docuploadfolder()); }},
    {"/Orvesta/Fernwaerme/evu_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_evu_zuletzt_verwendet()); }},
    {"/Orvesta/Fernwaerme/netz_zuletzt_verwendet", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_netz_zuletzt_verwendet()); }},
    {"/Orvesta/Fernwaerme/Datenuebername_vom_Anrufer", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_datenuebername_vom_anrufer()); }},
    {"/Orvesta/Fernwaerme/Leitsystem", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_leitsystem()); }},
    {"/Orvesta/Fernwaerme/plausi_classes", 4, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_plausi_classes()); }},
    {"/Orvesta/Fernwaerme/Erfassungsmodus", 2, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_erfassungsmodus()); }},
    {"/Privat/Fernwaerme/Dirs/ExpErhebung", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_dirs_experhebung()); }},
    {"/Privat/Fernwaerme/Dirs/ExpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_dirs_expnetzxml()); }},
    {"/Privat/Fernwaerme/Dirs/ExpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_dirs_expstoexml()); }},
    {"/Privat/Fernwaerme/Dirs/ImpNetzxml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_dirs_impnetzxml()); }},
    {"/Privat/Fernwaerme/Dirs/ImpStoexml", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_dirs_impstoexml()); }},
    {"/Privat/FernwaermeFilter/Auswahlart", 2, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_auswahlart()); }},
    {"/Privat/FernwaermeFilter/Monate", 2, "3", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_monate()); }},
    {"/Privat/FernwaermeFilter/Zukuenftige_Stoerungen_beruecksichtigen", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_zukuenftige_stoerungen_beruecksichtigen()); }},
    {"/Privat/FernwaermeFilter/Filter aktiv", 5, "1", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_filter_aktiv()); }},
    {"/Privat/FernwaermeFilter/Zeitbereich von", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_zeitbereich_von()); }},
    {"/Privat/FernwaermeFilter/Zeitbereich bis", 4, "01.01.2008 00:00:00", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermefilter_zeitbereich_bis()); }},
    {"/Privat/FernwaermeNetzfilter/Netze", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermenetzfilter_netze()); }},
    {"/Privat/FernwaermeNetzfilter/FernwaermeNetzfilter aktiv", 5, "0", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaermenetzfilter_fernwaermenetzfilter_aktiv()); }},
    {"/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_auswertkonf_stoeliste()); }},
    {"/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste_HM", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_auswertkonf_stoeliste_hm()); }},
    {"/Privat/Auswertung_Fernwaerme/Konfiguration/Stoeliste_Filter", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_auswertkonf_stoeliste_filter()); }},
    {"/Privat/Auswertung_Fernwaerme/Konfiguration/Netz", 4, "", "", false, [] { return static_cast<const CVariableBasis*>(&gib_sv_fernwaerme_auswertkonf_netz()); }},
};

// Gives null when the variable is not a CVariableSteuer of this value type, which lets
// defaulttext() try one type after the other.
template <class T>
const CVariableSteuer<T>* als(const CVariableBasis* v)
{
    return dynamic_cast<const CVariableSteuer<T>*>(v);
}

// Default as text: yes/no as "1"/"0"; false when the class does not fit.
bool defaulttext(const CVariableBasis* v, std::string& ziel)
{
    if (const auto* b = als<EBool>(v)) {
        // A default that is neither yes nor no becomes "?". No table entry has that text, so it
        // shows up as a wrong default.
        ziel = *b->gib_defaultwert() == E_JA ? "1" : (*b->gib_defaultwert() == E_NEIN ? "0" : "?");
    } else if (const auto* u = als<unsigned int>(v)) {
        ziel = std::to_string(*u->gib_defaultwert());
    } else if (const auto* i = als<int>(v)) {
        ziel = std::to_string(*i->gib_defaultwert());
    } else if (const auto* s = als<std::string>(v)) {
        ziel = *s->gib_defaultwert();
    } else {
        // ziel stays untouched here, and the caller reports the unexpected class instead of
        // comparing the text.
        return false;
    }
    return true;
}

// Collects every deviation as a line of text instead of stopping at the first, so one run shows
// them together. An empty result means that list and table agree. vorher is the size of the list
// before the sector registered its keys.
std::string vergleiche_katalog(size_t vorher)
{
    std::ostringstream fehler;
    const CSteuervariablenListe& liste = CVariableBasis::gib_steuervariablen();
    const size_t anzahl = sizeof(katalog) / sizeof(katalog[0]);
    std::set<std::string> schluessel;
    for (const SEintrag& e : katalog) {
        schluessel.insert(e.schluessel);
        const auto it = liste.find(e.schluessel);
        if (it == liste.end()) {
            fehler << e.schluessel << ": fehlt\n";
            // The checks below read it->second, which does not exist for a missing key.
            continue;
        }
        const CVariableBasis* v = it->second;
        // Compares addresses, not contents: an accessor that returns a second object with the same
        // key and default would otherwise pass unnoticed.
        if (v != e.zugriff()) fehler << e.schluessel << ": anderes Objekt als der Zugriff\n";
        if (v->gib_typ() != e.typ) fehler << e.schluessel << ": Typ " << v->gib_typ() << "\n";
        std::string text;
        if (!defaulttext(v, text))
            fehler << e.schluessel << ": unerwartete Klasse\n";
        else if (text != e.defaultwert)
            fehler << e.schluessel << ": Default \"" << text << "\"\n";
        if (v->gib_scope() != CLIENT_AND_SERVER)
            fehler << e.schluessel << ": Scope " << v->gib_scope() << "\n";
        // The list is searched by its own key, so the key stored in the object has to be compared
        // separately.
        if (v->gib_schluessel() != e.schluessel)
            fehler << e.schluessel << ": Schluessel \"" << v->gib_schluessel() << "\"\n";
        if (v->gib_hilfetext().als_std_string() != e.hilfetext)
            fehler << e.schluessel << ": Hilfetext \"" << v->gib_hilfetext().als_std_string() << "\"\n";
        // Right after registration a variable must carry no value of its own. Either answer is
        // enough: it says it has none, or it counts as empty.
        if (!v->hat_keinen_wert() && !v->ist_leer(true)) fehler << e.schluessel << ": hat schon einen Wert\n";
        const auto* q = dynamic_cast<const CQStringSteuer*>(v);
        // Comparing the two truth values checks both directions: code 4 without CQStringSteuer is
        // reported, and so is CQStringSteuer with another code.
        if ((q != nullptr) != (e.typ == 4)) fehler << e.schluessel << ": Klasse CQStringSteuer\n";
        // The password entry is the one with kennwort set, so a string variable wrongly marked as
        // a password is found as well as a missing mark.
        if (q && q->ist_kennwort() != e.kennwort) fehler << e.schluessel << ": Kennwort\n";
        // Changeability is checked for string variables alone; for the other types s is null and
        // the condition ends there.
        if (const auto* s = als<std::string>(v); s && !s->ist_aenderbar())
            fehler << e.schluessel << ": nicht aenderbar\n";
    }
    // The set drops repeated keys. If one of the 34 entries appeared twice, it would hold 33 keys
    // and the difference would be reported.
    if (schluessel.size() != anzahl) fehler << "doppelte Schluessel im Katalog\n";
    // The loop finds keys missing from the list; this count finds the opposite, a registered key
    // that the table lacks. It also catches a clash with a foundation key: the list would then
    // grow by 33 instead of 34.
    if (liste.size() != vorher + anzahl)
        fehler << "Anzahl " << liste.size() - vorher << " statt " << anzahl << "\n";
    return fehler.str();
}

// Runs in a process of its own: the list of control variables is program-wide.
void pruefe_in_frischem_programm()
{
    // The foundation's keys come first; none of ours may clash with them.
    registriere_foundation_einstellungen();
    // Taken after the foundation's registration and before the sector's, so the growth of the list
    // belongs to the sector alone.
    const size_t vorher = CVariableBasis::gib_steuervariablen().size();
    registriere_fernwaerme_einstellungen();
    registriere_fernwaerme_einstellungen();  // a second call registers nothing
    const std::string fehler = vergleiche_katalog(vorher);
    std::fputs(fehler.c_str(), stderr);
    // _Exit() does not promise to flush open streams, so the report is pushed out first.
    std::fflush(stderr);
    // Ends the child without running destructors or exit handlers; the status is 0 only when no
    // deviation was found.
    std::_Exit(fehler.empty() ? 0 : 1);
}

}  // namespace

TEST(RegistrierungFernwaerme, KatalogVollstaendigUndKorrekt)
{
    // In this style googletest starts the test program anew for the child. A merely forked child
    // would inherit variables that earlier tests had already registered, and the counts would be
    // wrong.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(pruefe_in_frischem_programm(), ::testing::ExitedWithCode(0), "");
}

TEST(RegistrierungFernwaerme, AnzahlJeTyp)
{
    // Indexed directly by type code, so the array has room for codes 0 to 5. A table entry with a
    // higher code needs a larger array first.
    int anzahl[6] = {};
    for (const SEintrag& e : katalog) ++anzahl[e.typ];
    // The four counts add up to the table's 34 entries (6 + 0 + 24 + 4). A new entry changes one
    // of them.
    EXPECT_EQ(anzahl[2], 6);
    EXPECT_EQ(anzahl[3], 0);
    EXPECT_EQ(anzahl[4], 24);
    EXPECT_EQ(anzahl[5], 4);
}
