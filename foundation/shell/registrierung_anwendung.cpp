/*
 * Creates the control variables of the application's settings and makes sure that those kept by
 * other units exist as well. A constant table describes each setting as text, erzeuge turns a row
 * into a variable of the matching class, and a map keeps the results by key.
 * registriere_anwendung_einstellungen does all this once, on its first call, and then calls the
 * readers and registration functions of the other units. gib_anwendung_einstellung triggers the
 * same registration before it searches, so it needs no earlier call. It finds only the settings of
 * the table, not those of the other units.
 */
#include "foundation/shell/registrierung_anwendung.h"

#include "foundation/db/benutzerschluessel.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/oracleumlaute.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/shell/cprinter.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"

#include <map>
#include <string>

namespace {

// The tag of a row decides two things in erzeuge: the class of the variable and how the default
// text is parsed. A new tag needs its own case there, otherwise the row yields a null pointer in
// the map.
enum ETyp { T_QSTRING, T_STRING, T_EBOOL, T_UNSIGNED, T_DOUBLE, T_INT };

// One row of the table below. Values are given in the order of these fields, so a new field in the
// middle would shift the values of the existing rows. The three texts must not be null, because
// erzeuge builds std::string objects from them; an absent text is written as "".
struct SEinstellung {
    // Also the key in the map, compared character by character: blanks, dots and signs such as
    // those in "/Orvesta/CSV-VU>3min" belong to it. Each key may stand in the table once, since a
    // second row would replace the first in the map.
    const char* schluessel;
    ETyp typ;
    // Must suit the type. The text types accept "", but the numeric types and T_EBOOL need a
    // number, because std::stoi, std::stoul and std::stod throw std::invalid_argument on an empty
    // text.
    const char* vorgabe;  // default as text
    // Has no effect on a T_DOUBLE row, whose variable is made without it. The rows of that type
    // therefore name CLIENT_AND_SERVER, which agrees with the shared scope they get.
    EScope scope;
    const char* hilfetext;
    // Reaches the variable only for T_QSTRING; the other types have no password form here, so a
    // secret setting must be a T_QSTRING row. CSteuerDaten asks for this flag through
    // ist_kennwort() to mask the value on reading and to store it through setze_kennwort.
    bool kennwort;
};

// The settings that no other unit registers. "/Orvesta/Erfassungsmodus" is
// read and written by the desktop program, so it keeps the shared scope.
const SEinstellung KATALOG[] = {
    {"/Privat/Dirs/ImpSchaden_xls", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    // Widest text (pixels) of a setting's pop-up button in an evaluation window.
    {"/Privat/Auswertungen/max_breit_popupbutton", T_UNSIGNED, "150", CLIENT_ONLY, "", false},
    {"/Privat/Print/fusszeile", T_EBOOL, "1", CLIENT_AND_SERVER, "Drucken: bei Objektberichten Fusszeilenkasten verwenden", false},
    {"/Privat/Print/margin_bot", T_DOUBLE, "1.0", CLIENT_AND_SERVER, "Drucken: Seitenrand unten (cm)", false},
    {"/Privat/Print/margin_left", T_DOUBLE, "0.8", CLIENT_AND_SERVER, "Drucken: Seitenrand links (cm)", false},
    {"/Privat/Print/margin_right", T_DOUBLE, "0.8", CLIENT_AND_SERVER, "Drucken: Seitenrand rechts (cm)", false},
    {"/Privat/Print/margin_top", T_DOUBLE, "1.0", CLIENT_AND_SERVER, "Drucken: Seitenrand oben (cm)", false},
    {"/BV-DB/MSSQL-Format_Zeit", T_QSTRING, "yyyy-MM-dd", LOCAL_ONLY, "", false},
    {"/BV-DB/DB-SSL-CA", T_QSTRING, "", LOCAL_ONLY, "", false},
    {"/BV-DB/DB-SSL-Cert", T_QSTRING, "", LOCAL_ONLY, "", false},
    {"/BV-DB/DB-SSL-Cipher", T_QSTRING, "", LOCAL_ONLY, "", false},
    {"/BV-DB/DB-SSL-Key", T_QSTRING, "", LOCAL_ONLY, "", false},
    {"/BV-DB/DB-Host", T_QSTRING, "", LOCAL_ONLY, "", false},
    {"/BV-DB/DB-Name", T_QSTRING, "", LOCAL_ONLY, "", false},
    {"/BV-DB/DB-Port", T_UNSIGNED, "99999999", LOCAL_ONLY, "", false},
    {"/BV-DB/DB-Treiber", T_QSTRING, "", LOCAL_ONLY, "", false},
    {"/Privat/BVDB-Verbindung", T_EBOOL, "1", LOCAL_ONLY, "", false},
    {"/BV-DB/DB-Passwort", T_QSTRING, "", LOCAL_ONLY, "Kennwort des Datenbank Benutzers", true},
    {"/BV-DB/Protokollierung", T_EBOOL, "0", LOCAL_ONLY, "", false},
    {"/BV-DB/DB-User", T_QSTRING, "", LOCAL_ONLY, "", false},
    {"/Privat/Geometrie/MainwindowHeight", T_UNSIGNED, "0", CLIENT_ONLY, "", false},
    {"/Privat/Geometrie/MainwindowMaximized", T_UNSIGNED, "9", CLIENT_ONLY, "", false},
    {"/Privat/Geometrie/MainwindowWidth", T_UNSIGNED, "0", CLIENT_ONLY, "", false},
    {"/Privat/Geometrie/MainwindowX", T_UNSIGNED, "0", CLIENT_ONLY, "", false},
    {"/Privat/Geometrie/MainwindowY", T_UNSIGNED, "0", CLIENT_ONLY, "", false},
    {"/Orvesta/Datenbaum_bei_Start", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Abfrage_beim_Schliessen", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Auto_Sichern", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Windows_auto_Login", T_EBOOL, "0", CLIENT_ONLY, "", false},
    {"/Privat/darf_stoerung_abschliessen", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/NBname_im_Baum", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Gitterlinien", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Privat/scrollen_auswertung", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/verwende_juengstes_jahr", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Fensteranordnung", T_UNSIGNED, "0", CLIENT_ONLY, "", false},
    {"/Orvesta/KonfigAWimport", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/KonfigFWimport", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/KonfigGasimport", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/KonfigStromimport", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/KonfigZevavNetzimport", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/KonfigWasserimport", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/St.nr._durch_SQL", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Monate_fuer_Stoerungsliste", T_UNSIGNED, "12", CLIENT_AND_SERVER, "", false},
    {"/Privat/Stoerungsliste_beim_Start", T_UNSIGNED, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Auto_Sichern_Intervall", T_UNSIGNED, "3", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Pruefgrenze/int_1", T_UNSIGNED, "1", CLIENT_AND_SERVER, "Prüfgrenze 1 für Ganzahlwert", false},
    {"/Orvesta/Pruefgrenze/int_2", T_UNSIGNED, "1", CLIENT_AND_SERVER, "Prüfgrenze 2 für Ganzahlwert", false},
    {"/Orvesta/Pruefgrenze/int_3", T_UNSIGNED, "1", CLIENT_AND_SERVER, "Prüfgrenze 3 für Ganzahlwert", false},
    {"/Orvesta/Loeschen_Stoerungen_ueber_Liste", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/VUGrenzeImport", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/VUGrenzwertImport", T_UNSIGNED, "10", CLIENT_AND_SERVER, "", false},
    {"/Privat/Anzahl VU in Liste", T_UNSIGNED, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/MapiProfilPresse", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/MapiTo", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/MapiToPresse", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/MapiToDULVEM", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/ExpHTML", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/Docdir", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/AutomatischerAufbauAuswertungen", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Abwasser/CsvDatei", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Abwasser/ExcelBook", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Abwasser/ExcelSheet", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Abwasser/AuswJob", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Abwasser/AuswName", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Fernwaerme/CsvDatei", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Fernwaerme/ExcelBook", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Fernwaerme/ExcelSheet", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Fernwaerme/AuswJob", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Fernwaerme/AuswName", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Gas/CsvDatei", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Gas/ExcelBook", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Gas/ExcelSheet", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Gas/AuswJob", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Gas/AuswName", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/CsvDatei", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/ExcelBook", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/ExcelSheet", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/AuswJob", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung/AuswName", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Wasser/CsvDatei", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Wasser/ExcelBook", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Wasser/ExcelSheet", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Wasser/AuswJob", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertung_Wasser/AuswName", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Netzbenutzererfassung", T_EBOOL, "1", SERVER_ONLY, "", false},
    {"/Orvesta/Netzbenutzererfassung durch Leistung", T_EBOOL, "0", SERVER_ONLY, "", false},
    {"/Orvesta/Kundengenaueerfassung", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Unterbrocheneenergie", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/detallierteBehandlungGVU", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Versorgungsmodus", T_EBOOL, "1", SERVER_ONLY, "", false},
    {"/Orvesta/Erfassungsmodus", T_UNSIGNED, "1", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Vereinfachte Schadenserfassung", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Disqualgrenze VUStufe", T_EBOOL, "0", SERVER_ONLY, "", false},
    {"/Orvesta/DSO Auswertung", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/plausi_classes", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Monetarisierungsfaktor", T_DOUBLE, "0.19", CLIENT_AND_SERVER, "Monetarisierungsfaktor [€/min/Kunde/a] für Berechnung der Netzentgeltverluste", false},
    {"/Orvesta/Zevav/verwende_monetarisierungsfaktor", T_EBOOL, "0", CLIENT_AND_SERVER, "Verwendung Monetarisierungsfaktor", false},
    {"/Orvesta/Zevav/netzentgeltberechnen_bei_HG", T_EBOOL, "0", CLIENT_AND_SERVER, "Netzentgeltberechnung bei HG", false},
    {"/Orvesta/CSV-Aufl. Kennzeichen", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/CSV-VU>3min", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/HS Importanzeige", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/MS Importanzeige", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/NS Importanzeige", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Zevav/VU/stat_conf", T_EBOOL, "1", CLIENT_AND_SERVER, "Konfiguration Anzeige VU-Datum", false},
    {"/Orvesta/Zevav/VU/statid_hs", T_QSTRING, "Station", CLIENT_AND_SERVER, "Anzeige VU-Datum 'statid' in HS/HöS", false},
    {"/Orvesta/Zevav/VU/statid_ms", T_QSTRING, "Stationsname", CLIENT_AND_SERVER, "Anzeige VU-Datum 'statid' in MS", false},
    {"/Orvesta/Zevav/VU/statid_ns", T_QSTRING, "Station", CLIENT_AND_SERVER, "Anzeige VU-Datum 'statid' in NS", false},
    {"/Orvesta/Zevav/VU/statnam_hs", T_QSTRING, "<n.a.>", CLIENT_AND_SERVER, "Anzeige VU-Datum 'statnam' in HS", false},
    {"/Orvesta/Zevav/VU/statnam_ms", T_QSTRING, "Ausgef.\nLeitung", CLIENT_AND_SERVER, "Anzeige VU-Datum 'statnam' in MS", false},
    {"/Orvesta/Zevav/VU/statnam_ns", T_QSTRING, "<n.a.>", CLIENT_AND_SERVER, "Anzeige VU-Datum 'statnam' in NS", false},
    {"/Orvesta/evu_zuletzt_verwendet", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/netz_zuletzt_verwendet", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/VDN-Statistik/Auswertung", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/VDN-Statistik/Ergebnisdatei", T_STRING, "zuv.txt", CLIENT_AND_SERVER, "", false},
    {"/VDN-Statistik/Kunden", T_STRING, "kunden.dat", CLIENT_AND_SERVER, "", false},
    {"/VDN-Statistik/Zuvkenn", T_STRING, "zuvkenn.dat", CLIENT_AND_SERVER, "", false},
    {"/Privat/MapiProfil", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
};

// Makes the variable of one row with new and hands it to the caller, who puts it into the map
// where it stays until the process ends. A default that cannot be parsed leaves this function as
// an exception and stops the registration.
CVariableBasis* erzeuge(const SEinstellung& e)
{
    const std::string s(e.schluessel);
    const std::string vorgabe(e.vorgabe);
    const std::string hilfe(e.hilfetext);
    // There is no default branch, so a compiler with the usual warnings can report an enumerator
    // that has no case.
    switch (e.typ) {
    case T_QSTRING:
        // The default stays text here and needs no parsing, so a value such as "yyyy-MM-dd" or one
        // with a line break is passed on as it stands.
        return new CQStringSteuer(CQString(e.schluessel), vorgabe, e.scope, CQString(hilfe), e.kennwort);
    case T_STRING:
        return new CVariableSteuer<std::string>(s, vorgabe, static_cast<int>(e.scope), hilfe);
    case T_EBOOL:
        // The flag is written as the number of the enumerator, so "1" becomes
        // static_cast<EBool>(1). A word such as "true" would make std::stoi throw.
        return new CVariableSteuer<EBool>(s, static_cast<EBool>(std::stoi(vorgabe)),
                                          static_cast<int>(e.scope), hilfe);
    case T_UNSIGNED:
        // "150" becomes 150u. std::stoul also accepts a minus sign and wraps the value round
        // instead of failing, so a default of this type must not be negative.
        return new CVariableSteuer<unsigned int>(s, static_cast<unsigned>(std::stoul(vorgabe)),
                                                 static_cast<int>(e.scope), hilfe);
    case T_DOUBLE:  // always the shared scope
        // The row's scope is not passed on: this constructor call takes the key, the number and
        // the help text. For the left print margin, "0.8" becomes the double 0.8.
        return new CVariableSteuer<double>(s, std::stod(vorgabe), hilfe, "");
    case T_INT:
        // In contrast to T_UNSIGNED, a negative default such as "-1" keeps its value here.
        return new CVariableSteuer<int>(s, std::stoi(vorgabe), static_cast<int>(e.scope), hilfe);
    }
    // Reached only when typ holds none of the enumerators handled above.
    return nullptr;
}

// Built once and never destroyed, so that code running at program end can
// still read them.
std::map<std::string, CVariableBasis*>& eigene()
{
    // Only the pointer is static; the map behind it is made on the first call. The std::string key
    // makes a search compare the characters, not the addresses of the literals.
    static auto* liste = new std::map<std::string, CVariableBasis*>;
    return *liste;
}

}  // namespace

// Returns the variable as its base class, so the caller must cast it to the class that belongs to
// the row's type, for example CVariableSteuer<unsigned int> for T_UNSIGNED. The map keeps the
// object, so the caller must not delete it. An unknown key gives null.
CVariableBasis* gib_anwendung_einstellung(const char* schluessel)
{
    // Fills the map on the first call and afterwards costs only the check of a static. Nothing
    // that runs during the registration may call this function, because it would enter the
    // initialisation of that same static again.
    registriere_anwendung_einstellungen();
    // find leaves the map as it is, whereas operator[] would add a null entry for each unknown
    // key. The argument becomes a std::string, so schluessel must not be null.
    const auto it = eigene().find(schluessel);
    if (it != eigene().end()) return it->second;
    return nullptr;
}

// May be called any number of times and from several places; the work is done on the first call
// only. When it returns, the variables of the table exist and the functions of the other units
// have run.
void registriere_anwendung_einstellungen()
{
    // The initialisation of a local static runs once, and a second thread that arrives meanwhile
    // waits until it is complete. If the lambda throws, the static counts as not initialised and
    // the next call starts again from the first step.
    static const bool fertig = [] {
        registriere_foundation_einstellungen();
        // The row for "/Privat/Print/margin_top", for example, is turned into a
        // CVariableSteuer<double> with the value 1.0 and stored under exactly that key. The
        // literals of the table last for the whole run, and the map holds its own copy of the key.
        for (const SEinstellung& e : KATALOG) eigene()[e.schluessel] = erzeuge(e);
        // Settings whose readers register them.
        erzeuge_allgemeine_einstellungen();
        // These variables do not go into the map of this unit, so they are reached through their
        // own units and not through gib_anwendung_einstellung.
        registriere_druckereinstellungen();
        erzeuge_ovmisc_einstellungen();
        // From here on the return values are dropped on purpose: the call itself matters, because
        // the reader registers its setting when it runs. A new setting of this kind needs its call
        // in this list; otherwise it would be registered only when some code first reads it, and a
        // search by key before that would miss it.
        gib_sv_proxy_host();
        gib_sv_proxy_port();
        gib_sv_proxy_user();
        gib_sv_proxy_pass();
        gib_sv_installationsschluessel_datei();
        gib_sv_methode_xml_bericht();
        gib_sv_url_resolve_xml();
        gib_sv_excel_konf();
        gib_sv_oracle_umlaute_ersetzen();
        gib_sv_csv_dezimalpunkt();
        gib_sv_csv_separator();
        gib_sv_excel_zeilenumbruch();
        gib_sv_farbe_nichtvdn();
        gib_sv_farbe_ptkfehler();
        gib_sv_farbe_ptkwarnung();
        gib_sv_farbe_pflichteintrag();
        gib_sv_zeitformat();
        gib_sv_mausrad_in_combobox();
        gib_sv_textedit_tab_breite();
        gib_sv_url_muster();
        gib_sv_farbe_tab_blau();
        gib_sv_farbe_tab_gelb();
        gib_sv_farbe_tab_grau();
        gib_sv_farbe_tab_gruen();
        gib_sv_farbe_tab_hellgruen();
        gib_sv_farbe_tab_rot();
        gib_sv_farbe_tab_weiss();
        // The value carries no information; the static merely needs something to be initialised
        // with so that the lambda runs once.
        return true;
    }();
    (void)fertig;
}
