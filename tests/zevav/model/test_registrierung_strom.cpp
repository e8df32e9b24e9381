/*
 * Tests the registration of the program's control variables and the accessors built on them. A
 * table lists each variable with its type, default, scope and help text; the registration runs in
 * a child process and is compared with that table. The other tests cover the BNA file path, which
 * gains its .xml ending when read, and the responsible persons, stored as tab-separated fields.
 * Those variables are program-wide, so the fixtures empty them after each test.
 */
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/cstring.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// One expected variable. vergleiche_katalog() looks it up by its key and compares the remaining
// fields with what the registered object reports.
struct SEintrag {
    const char* schluessel;
    int typ;  // value-type code of the descriptor
    // Checked in both directions: a CQStringSteuer where false is given is reported just like a
    // missing one where true is given. Six entries with type 4 have false here, the ones for the
    // responsible persons.
    bool qstring;  // CQStringSteuer rather than CVariableSteuer<std::string>
    // Written as text for every type, in the form defaulttext() produces: truth values as "0" or
    // "1", numbers in decimal. A default of "-1" with type 4 is a string, not a number.
    const char* defaultwert;
    EScope scope;
    const char* hilfetext;
    // Compared only if the object is a CQStringSteuer, because ist_kennwort() is called through
    // that class. Two entries expect true, the database passwords.
    bool kennwort;
};

// The order of the rows has no meaning, since each one is found by its key. A variable that is
// added, removed or changed in the registration needs the same change here, and the fixed row
// count in vergleiche_katalog() has to follow. The access data under /Database is expected as
// LOCAL_ONLY, while the similar keys under /NLS_Database are CLIENT_AND_SERVER.
const SEintrag katalog[] = {
    {"/Privat/Baumtab", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Erfassungsjahr", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/ToolbarEingeblendet", 4, true, "-1", CLIENT_AND_SERVER, "1 wenn die Toolbar eingeblendet ist", false},
    {"/Privat/Zevav/Datenbaum/Breite_Datenbaum", 3, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Database/MSSQL-Format_Zeit", 4, true, "yyyy-MM-dd", CLIENT_AND_SERVER, "", false},
    {"/Privat/Einlesen-VU", 5, false, "1", CLIENT_AND_SERVER, "", false},
    {"/Database/DB-SSL-CA", 4, true, "", LOCAL_ONLY, "", false},
    {"/Database/DB-SSL-Cert", 4, true, "", LOCAL_ONLY, "", false},
    {"/Database/DB-SSL-Cipher", 4, true, "", LOCAL_ONLY, "", false},
    {"/Database/DB-SSL-Key", 4, true, "", LOCAL_ONLY, "", false},
    {"/Database/Netze_Virtuell_in_Real", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Database/binaer", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Database/DB-Host", 4, true, "", LOCAL_ONLY, "", false},
    {"/Database/DB-Name", 4, true, "", LOCAL_ONLY, "", false},
    {"/Database/DB-Port", 2, false, "99999999", LOCAL_ONLY, "", false},
    {"/Database/DB-Treiber", 4, true, "", LOCAL_ONLY, "", false},
    {"/Privat/DB-Verbindung", 5, false, "1", CLIENT_AND_SERVER, "", false},
    {"/Database/DB-Passwort", 4, true, "", LOCAL_ONLY, "Kennwort des Datenbank Benutzers", true},
    {"/Database/DB-User", 4, true, "", LOCAL_ONLY, "", false},
    {"/Database/temptable", 2, false, "2", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/XML_Import_multi_window", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/XML_split_limit", 2, false, "10000", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/limit_katalogeintraege", 2, false, "100000", LOCAL_ONLY,
     "Größte Zahl der Katalogeinträge, die Unterkataloge beim Einlesen der Statistikdatei hinzufügen", false},
    {"/Privat/Netzfilter/Jahre", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Netzfilter/Netze", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Netzfilter/Netzfilter aktiv", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Netzfilter/Netzfilter Typ", 3, false, "0", CLIENT_AND_SERVER, "", false},
    {"/NLS_Database/MSSQL-Format_Zeit", 4, true, "yyyy-MM-dd", CLIENT_AND_SERVER, "", false},
    {"/NLS_Database/DB-Host", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/NLS_Database/DB-Name", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/NLS_Database/DB-Port", 2, false, "99999999", CLIENT_AND_SERVER, "", false},
    {"/NLS_Database/DB-Schemaname", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/NLS_Database/DB-Treiber", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/NLS_Database/DB-Passwort", 4, true, "", CLIENT_AND_SERVER, "Kennwort des Datenbank Benutzers", true},
    {"/NLS_Database/SYNC Timer", 2, false, "3600000", CLIENT_AND_SERVER, "", false},
    {"/NLS_Database/DB-User", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Verwendung_NS_Bezugsnetz", 5, false, "1", CLIENT_AND_SERVER, "", false},
    {"/Privat/TYVOK_SCADA_only", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/vuauto_anzeige_stufe", 5, false, "1", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/OrdnerBNAKonvert", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Datenuebername_vom_Anrufer", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/EinlesenNetzbin", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/EinlesenStoebin", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/OrdnerJava", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Abteilungsbezeichnung", 4, true, "NF", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/BNA_Excel", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/ExpECG", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/ExpNetzVDNxml", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/ExpStoeVDNxml", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/Expcvs", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/ImpVadroExcel", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/ImpNetzVDNbin", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/ImpNetzVDNxml", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/ImpStoeVadroGrevtal", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/ImpStoeSAPcsv", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/ImpStoeVDNbin", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/ImpStoeVDNxml", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Leitsystem", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Ticker", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Verhalten_Stoerungstabulator", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Toolbar/Zevav/Button_Importiere_Netz", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Toolbar/Zevav/Button_Importiere_Stoerung", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Toolbar/Zevav/Button_Exportiere_Netz", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Toolbar/Zevav/Button_Exportiere_Stoerung", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Anlassart", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Anlassauswahl A", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Anlassauswahl B", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Auswahlart", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Ausfallart", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Ausfallauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Auswirkungsart", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Auswirkungauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Fehlerartart", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Fehlerartauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/CFehlerortart", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/CFehlerortauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/FehlerOrtart", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Fehlerortauswahl A", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Fehlerortauswahl B", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/RUSKEL/Gemeinde", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/RUSKEL/Gemeindeauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Hoehere Gewalt", 2, false, "12", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Leitung-Umspannungart", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Leitung-Umspannungauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/RUSKEL/Meldestelle", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/RUSKEL/Meldestelleauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Monate", 2, false, "3", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Zukuenftige_Stoerungen_beruecksichtigen", 5, false, "1", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/RUSKEL/Netzbereich", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/RUSKEL/Organisation", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/RUSKEL/Organisationsauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/RUSKEL/Ort", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/RUSKEL/Ortauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Schaeden", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Schaltversager", 2, false, "6", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/SNameart", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/SNameauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Spannungsart", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Spannungauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Statusart", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Filter aktiv", 5, false, "1", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/RUSKEL/strasse", 2, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/RUSKEL/Strasseauswahl", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/VDN-relevant", 2, false, "9", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/VU", 2, false, "3", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Zeitbereich bis", 4, true, "01.01.2017 00:00:00", CLIENT_AND_SERVER, "", false},
    {"/Privat/Filter/Zeitbereich von", 4, true, "01.01.2017 00:00:00", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Zuvkenn", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Stoeliste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Stoeliste_Filter", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Stoeliste_HM", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Stoeliste_SU", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/BNANetz", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/BNAStoe", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/BNACompStoe", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Q-Element", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/BNA_Ausgabeordner", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Configordner", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/DocUploadFolder", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Kontierung mit Filter", 5, false, "1", CLIENT_AND_SERVER, "", false},
    {"/Privat/Vorgabe Verantwortlicher", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auftragsverantwortlicher_HS", 4, false, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auftragsverantwortlicher_MS", 4, false, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auftragsverantwortlicher_NS", 4, false, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Verantwortlicher_HS", 4, false, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Verantwortlicher_MS", 4, false, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Verantwortlicher_NS", 4, false, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/BNADatei", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Kontierungsfilter/Abrechungsbeschreibung", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Kontierungsfilter/Abrechungsnummer", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Kontierungsfilter/Kontierungsbeschreibung", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Kontierungsfilter/Nummer", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Kontierungsfilter/Verantwortlich", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/auto_vu_beginn", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/auto_vu_ende", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/auto_vu_beginn_huvanto", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/auto_vu_ende_huvanto", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Zevav/VU/summe_kunden_0_erlaubt", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Zevav/Verwendung_Standort_Region", 3, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Zevav/VUV/Melde_NS_Stoerungen", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Zevav/VUV/Netzbetreibernummer", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Zevav/VUV/MS_Netz_beinhaltet_NS_Kunden", 5, false, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Netz", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Stoe1", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Stoe2", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Stoe3", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/FEort", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Disqual", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/DisqualKumuliert", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/DisqualEGebiet", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/DisqualNC", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/DisqualGemeinde", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/DisqualGemeinde_OskilNetz", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/DisqualAmt_OskilNetz", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/DisqualKreis_OskilNetz", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Disq1", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/FEort2", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/DisqTYVOK", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/ArtFEort", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Ausdauer", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Errlist", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/NErrlist", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/p_netz_fe", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/k_netz_fe", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Betreiber", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Statliste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Schadenliste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Schadenliste_HM", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Schaeden", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Regeln", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Fortliste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Auftragliste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Schutzliste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/VU-Liste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Meldliste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Meldliste_Filter", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Meldliste_HM", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/VU1", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/ECGNetz", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/ECGVUListe", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/ECGDisqual", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/SchadErrlist", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/StoeGemeindeliste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/StoePGliste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/StoeEGebietliste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/SpgEinbruchliste", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Region", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/Standort", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/Konfiguration/MittlAnzahlVU", 4, true, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Alle_Stoerungen_Updaten", 5, false, "0", CLIENT_AND_SERVER, "", false},
};

// Gives a null pointer when the variable holds a value of another type, so the callers can try one
// type after the other.
template <class T>
const CVariableSteuer<T>* als(const CVariableBasis* v)
{
    return dynamic_cast<const CVariableSteuer<T>*>(v);
}

// Writes the default to ziel as text by trying the four value types in turn. If none fits, it
// returns false and leaves ziel as it was. A CQStringSteuer has to be reached through the
// std::string case, otherwise its entries would be reported as an unexpected class.
bool defaulttext(const CVariableBasis* v, std::string& ziel)
{
    // The cast to int makes a truth value print as a number, matching the "0" and "1" in the
    // table.
    if (const auto* b = als<EBool>(v))
        ziel = std::to_string(static_cast<int>(*b->gib_defaultwert()));
    else if (const auto* u = als<unsigned int>(v))
        ziel = std::to_string(*u->gib_defaultwert());
    else if (const auto* i = als<int>(v))
        ziel = std::to_string(*i->gib_defaultwert());
    else if (const auto* s = als<std::string>(v))
        ziel = *s->gib_defaultwert();
    else
        return false;
    return true;
}

// Returns one line for each deviation and an empty string if everything matches. vorher is the
// number of variables that existed before the registration; it is needed to tell how many the
// registration has added.
std::string vergleiche_katalog(size_t vorher)
{
    // Deviations are gathered instead of ending at the first, because the comparison runs in a
    // child process and its output is all that remains of it.
    std::ostringstream fehler;
    const CSteuervariablenListe& liste = CVariableBasis::gib_steuervariablen();
    for (const SEintrag& e : katalog) {
        const auto it = liste.find(e.schluessel);
        if (it == liste.end()) {
            fehler << e.schluessel << ": fehlt\n";
            // The remaining checks read the object, so a key that is not found is reported once
            // and skipped.
            continue;
        }
        const CVariableBasis* v = it->second;
        std::string text;
        if (v->gib_typ() != e.typ) fehler << e.schluessel << ": Typ " << v->gib_typ() << "\n";
        // The default is compared only if its type was recognised. An unknown class is reported as
        // such and does not produce a second message about an empty default.
        if (!defaulttext(v, text))
            fehler << e.schluessel << ": unerwartete Klasse\n";
        else if (text != e.defaultwert)
            fehler << e.schluessel << ": Default \"" << text << "\"\n";
        if (v->gib_scope() != e.scope) fehler << e.schluessel << ": Scope " << v->gib_scope() << "\n";
        // The object must know the same key under which the list holds it; the two are stored
        // separately and could drift apart.
        if (v->gib_schluessel() != e.schluessel)
            fehler << e.schluessel << ": Schluessel \"" << v->gib_schluessel() << "\"\n";
        if (v->gib_hilfetext().als_std_string() != e.hilfetext)
            fehler << e.schluessel << ": Hilfetext \"" << v->gib_hilfetext().als_std_string() << "\"\n";
        // Right after the registration a variable has its default but no value of its own. A value
        // at this point would mean that the registration itself had set one.
        if (!v->ist_leer(true)) fehler << e.schluessel << ": hat schon einen Wert\n";
        // Null for the plain variables, which is no error in itself. Only a mismatch with the
        // qstring column counts.
        const auto* q = dynamic_cast<const CQStringSteuer*>(v);
        if ((q != nullptr) != e.qstring) fehler << e.schluessel << ": Klasse\n";
        if (q && q->ist_kennwort() != e.kennwort) fehler << e.schluessel << ": Kennwort\n";
    }
    const size_t anzahl = sizeof(katalog) / sizeof(katalog[0]);
    // Guards the table against rows lost or added by accident. Whoever extends it has to raise
    // this number as well.
    if (anzahl != 190) fehler << "Katalog " << anzahl << "\n";
    // Finds variables that were registered but are missing from the table, which the loop above
    // cannot notice. With 191 new variables and 190 rows every row may match, and this line still
    // reports "Anzahl 191".
    if (liste.size() - vorher != anzahl) fehler << "Anzahl " << liste.size() - vorher << "\n";
    return fehler.str();
}

// In a process of its own: the list of control variables is program-wide.
void pruefe_in_frischem_programm()
{
    // Taken before the registration, as the list may already hold variables from elsewhere in the
    // program. Only the growth is compared with the table.
    const size_t vorher = CVariableBasis::gib_steuervariablen().size();
    registriere_strom_einstellungen();
    registriere_strom_einstellungen();  // a second call registers nothing
    std::string fehler = vergleiche_katalog(vorher);
    // Compares addresses, not contents. If the accessor returned an object of its own, values set
    // through it would never reach the registered variable.
    if (&gib_sv_database_db_passwort() != CVariableBasis::gib_steuervariable("/Database/DB-Passwort"))
        fehler += "DB-Passwort: anderes Objekt\n";
    if (&gib_sv_privat_filter_hoehere_gewalt() !=
        CVariableBasis::gib_steuervariable("/Privat/Filter/Hoehere Gewalt"))
        fehler += "Hoehere Gewalt: anderes Objekt\n";
    // The child can report its findings only through its output and its exit code; the text goes
    // to stderr, which a death test captures.
    std::fputs(fehler.c_str(), stderr);
    std::fflush(stderr);
    // Ends the process at once, without running exit handlers or destructors of static objects, so
    // these cannot alter the exit code. That is also why the output is flushed explicitly before.
    std::_Exit(fehler.empty() ? 0 : 1);
}

}  // namespace

TEST(RegistrierungStrom, KatalogVollstaendigUndKorrekt)
{
    // With this style the child starts the test program anew instead of continuing a copy of the
    // current state. The variables that other tests have touched therefore do not show up in the
    // comparison.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 0 is the actual condition. The empty pattern matches any output, so the text on
    // stderr serves only to explain a failure.
    EXPECT_EXIT(pruefe_in_frischem_programm(), ::testing::ExitedWithCode(0), "");
}

// Provides a temporary directory for the files and empties the stored path afterwards, because the
// variable would otherwise keep its value for the tests that follow.
class BnaDatei : public orvesta::test::ImTempVerzeichnis {
protected:
    void TearDown() override { setze_bna_datei(CQString("")); }
};

TEST_F(BnaDatei, EndungXmlNurWennSieFehlt)
{
    // Only the end of the name counts, in any mix of upper and lower case: "daten.XML" stays as it
    // is, while "daten.xml.bak" gets another ending. An existing different ending is kept, so
    // "daten.txt" becomes "daten.txt.xml". The empty path stays empty, and "ab" covers a name
    // shorter than the ending itself.
    const struct {
        const char* gespeichert;
        const char* erwartet;
    } faelle[] = {
        {"", ""},
        {"daten", "daten.xml"},
        {"daten.xml", "daten.xml"},
        {"daten.XML", "daten.XML"},
        {"daten.Xml", "daten.Xml"},
        {"daten.txt", "daten.txt.xml"},
        {"daten.xml.bak", "daten.xml.bak.xml"},
        {"ab", "ab.xml"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        // Stores the name without an ending; it is the following read that completes it and
        // changes the stored value. The getter therefore has a side effect that callers must
        // expect.
        setze_bna_datei(CQString(f.gespeichert));
        EXPECT_EQ(gib_bna_datei().toStdString(), f.erwartet);
        // Stored back once; a second read changes nothing more.
        EXPECT_EQ(gib_sv_privat_bnadatei().gib_wert(), f.erwartet);
        // If the ending were added on every read, this second call would return "daten.xml.xml"
        // for the row "daten".
        EXPECT_EQ(gib_bna_datei().toStdString(), f.erwartet);
        EXPECT_EQ(gib_sv_privat_bnadatei().gib_wert(), f.erwartet);
    }
}

TEST_F(BnaDatei, PruefungMarkiertFehlendeDateiNurInDerAnzeige)
{
    // No such file exists yet, and the name has no ending, so the call below has to complete the
    // path and add the note about the missing file in one step.
    setze_bna_datei(CQString(fverz.pfad("fehlt")));
    const std::string pfad = fverz.pfad("fehlt") + ".xml";
    EXPECT_EQ(gib_bna_datei(true).toStdString(), pfad + " -- Die Datei existiert nicht !");
    // The note must not get into the stored value. Otherwise the next read would take it for part
    // of the file name.
    EXPECT_EQ(gib_sv_privat_bnadatei().gib_wert(), pfad);
    // Only the file is created, the setting stays untouched. The same call then returns the plain
    // path, so the existence is looked up on each call.
    orvesta::test::schreibe_datei(pfad, "<a/>");
    EXPECT_EQ(gib_bna_datei(true).toStdString(), pfad);
    // An empty path means that no file has been chosen, so it is returned without the note even
    // when the check is requested.
    setze_bna_datei(CQString(""));
    EXPECT_EQ(gib_bna_datei(true).toStdString(), "");
}

// Empties all six variables after each test, three voltage levels with two kinds each, since the
// tests rely on unset ones reading as empty.
class Verantwortlicher : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int ebene = 1; ebene <= 3; ++ebene)
            for (bool auftrag : {false, true}) {
                // Bound as a reference, so the value is cleared in the registered variable itself.
                // Level 1 selects the ns variable, 2 the ms variable and 3 the hs variable.
                auto& v = ebene == 1 ? (auftrag ? gib_sv_privat_auftragsverantwortlicher_ns()
                                                : gib_sv_privat_verantwortlicher_ns())
                        : ebene == 2 ? (auftrag ? gib_sv_privat_auftragsverantwortlicher_ms()
                                                : gib_sv_privat_verantwortlicher_ms())
                                     : (auftrag ? gib_sv_privat_auftragsverantwortlicher_hs()
                                                : gib_sv_privat_verantwortlicher_hs());
                v.setze_wert(std::string());
            }
    }
};

TEST_F(Verantwortlicher, FelderNachEbeneUndNummer)
{
    // One string holds up to three fields separated by tabs. The space in "Netz Mitte" belongs to
    // the second field and must not split it.
    gib_sv_privat_verantwortlicher_ms().setze_wert("Meier\tNetz Mitte");
    gib_sv_privat_auftragsverantwortlicher_ns().setze_wert("Schulz\tx\ty");
    // Fields 1 to 3 come from the verantwortlicher variable of the level, 4 to 6 from its
    // auftragsverantwortlicher. Field 6 at level 1 is thus the third part of "Schulz\tx\ty", which
    // is "y". Field 3 at level 2 has no part to read, and fields 0 and 7 lie outside the range;
    // these give an empty string.
    const struct {
        int ebene, feld;
        const char* erwartet;
    } faelle[] = {
        {2, 1, "Meier"}, {2, 2, "Netz Mitte"}, {2, 3, ""}, {1, 4, "Schulz"}, {1, 6, "y"},
        {1, 1, ""},      {3, 1, ""},           {2, 0, ""}, {2, 7, ""},       {0, 1, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.ebene) + "/" + std::to_string(f.feld));
        EXPECT_EQ(gib_verantwortlicher_feld(f.ebene, f.feld), f.erwartet);
    }
}

TEST_F(Verantwortlicher, SchreibenTrenntMitTabs)
{
    // The empty middle field keeps its tab, which gives "A\t\tC". If it were dropped, "C" would
    // move up and be read as the second field.
    setze_verantwortlicher(3, true, "A", "", "C");
    EXPECT_EQ(gib_sv_privat_auftragsverantwortlicher_hs().gib_wert(), "A\t\tC");
    // Writing one kind must leave the other kind of the same level untouched.
    EXPECT_EQ(gib_sv_privat_verantwortlicher_hs().gib_wert(), "");
    // Level 7 reads the hs variables just written: field 5 is the empty middle part, and field 6
    // is "C".
    EXPECT_EQ(gib_verantwortlicher_feld(7, 5), "");
    EXPECT_EQ(gib_verantwortlicher_feld(7, 6), "C");
    // With false the three values go to the other variable of the level, so they are read back as
    // fields 1 to 3; field 2 is "N2".
    setze_verantwortlicher(1, false, "N1", "N2", "N3");
    EXPECT_EQ(gib_verantwortlicher_feld(1, 2), "N2");
}
