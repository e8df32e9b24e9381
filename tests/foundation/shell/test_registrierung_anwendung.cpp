/*
 * Compares a hand-written catalogue of expected settings with what the registration functions
 * really put into the program-wide list of control variables. The check runs in a child process
 * started by a GoogleTest death test: it registers, looks up the catalogue keys, collects the
 * differences as text and reports the outcome through the exit code. Helper functions turn the
 * default of a variable and the default in the catalogue into comparable text, after the class of
 * the variable has been confirmed. A second test runs in the normal test process and follows a
 * mail address from storing to the choice of the mailer.
 */
#include "foundation/shell/registrierung_anwendung.h"

#include "foundation/core/cstring.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/coutlook_interface.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/widgets/ccolor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Kinds of setting as the catalogue sees them. Each value selects one class test in klasse_passt;
// T_DOUBLE and T_FARBE also change how a default is turned into text.
enum ETyp { T_QSTRING, T_STRING, T_EBOOL, T_UNSIGNED, T_DOUBLE, T_INT, T_FARBE };

// One row of expectations for one setting. A new setting of the application needs a row here,
// because the number of rows is also the expected number of newly registered variables.
struct SEintrag {
    // Used both to find the variable and to check the key it stores itself, so spelling, spaces
    // and case are part of the expectation.
    const char* schluessel;
    // Has to match the registered class; if it does not, the remaining columns of the row are not
    // compared.
    ETyp typ;
    // Kept as text so that one column serves all kinds: switches as "0" or "1", whole numbers in
    // decimal digits, doubles in any notation std::stod reads.
    const char* vorgabe;  // colours: "r,g,b"
    EScope scope;
    // Compared as a std::string, byte for byte, so umlauts here must have the encoding that
    // als_std_string() delivers.
    const char* hilfetext;
    // Can be true just for a variable of class CQStringSteuer; on a row of another kind, true
    // would be reported as a difference.
    bool kennwort;
};

// The whole catalogue of the shared application. The time precision and the
// capture scheme are read by the desktop program, so they keep the shared scope.
const SEintrag katalog[] = {
    {"/Privat/Dirs/ImpSchaden_xls", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Auswertungen/max_breit_popupbutton", T_UNSIGNED, "150", CLIENT_ONLY, "", false},
    {"/Privat/Print/fusszeile", T_EBOOL, "1", CLIENT_AND_SERVER, "Drucken: bei Objektberichten Fusszeilenkasten verwenden", false},
    {"/Privat/Print/margin_bot", T_DOUBLE, "1.0", CLIENT_AND_SERVER, "Drucken: Seitenrand unten (cm)", false},
    {"/Privat/Print/margin_left", T_DOUBLE, "0.8", CLIENT_AND_SERVER, "Drucken: Seitenrand links (cm)", false},
    {"/Privat/Print/margin_right", T_DOUBLE, "0.8", CLIENT_AND_SERVER, "Drucken: Seitenrand rechts (cm)", false},
    {"/Privat/Print/margin_top", T_DOUBLE, "1.0", CLIENT_AND_SERVER, "Drucken: Seitenrand oben (cm)", false},
    {"/Privat/Print/pdfausgabedatei", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    // The 20 printer slots, read at start by the printer list.
    {"/Privat/Drucker/drucker01", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker02", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker03", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker04", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker05", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker06", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker07", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker08", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker09", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker10", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker11", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker12", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker13", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker14", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker15", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker16", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker17", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker18", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker19", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Drucker/drucker20", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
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
    {"/Privat/Auswertung/SEQ_Space", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Privat/XML_Stoerungsbericht", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Loeschen_Stoerungen_ueber_Liste", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Privat/Import_Bearbeiter", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/VUGrenzeImport", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/VUGrenzwertImport", T_UNSIGNED, "10", CLIENT_AND_SERVER, "", false},
    {"/Privat/Anzahl VU in Liste", T_UNSIGNED, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Default-Datum", T_STRING, "01.01.2013", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Default-Wert Datum bei TA", T_UNSIGNED, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Anwender", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/UX_Modus", T_UNSIGNED, "99999999", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Arbeitsverzeichnis", T_QSTRING, "", LOCAL_ONLY, "", false},
    {"/Privat/MapiPassWD", T_QSTRING, "", CLIENT_AND_SERVER, "Kennwort des Mapi Users", true},
    {"/Privat/MapiPassWDPresse", T_QSTRING, "", CLIENT_AND_SERVER, "Kennwort des Mapi Users", true},
    {"/Privat/MapiPassWDDULVEM", T_QSTRING, "", CLIENT_AND_SERVER, "Kennwort des Mapi Users", true},
    {"/Privat/MapiProfilPresse", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/MapiProfilDULVEM", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/MapiTo", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/MapiToPresse", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/MapiToDULVEM", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/HUVANTO/smtp_beginn", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/HUVANTO/smtp_beginn_ext", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/HUVANTO/smtp_ende", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/HUVANTO/smtp_ende_ext", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/proxy/proxy_host", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/proxy/proxy_port", T_UNSIGNED, "99999999", CLIENT_AND_SERVER, "", false},
    {"/Privat/proxy/proxy_user", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/proxy/proxy_pass", T_QSTRING, "", CLIENT_AND_SERVER, "Kennwort des Proxy Users", true},
    {"/Allgemein/Schluesseldatei-Installation", T_STRING, "", LOCAL_ONLY,
     "Datei mit dem Schlüssel der Installation (leer: die Datei im Datenordner der Installation)", false},
    {"/Privat/Dirs/ExpHTML", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Dirs/Docdir", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/pdfReader", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/AutomatischerAufbauAuswertungen", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Privat/MethodeXmlBericht", T_UNSIGNED, "2", CLIENT_AND_SERVER, "", false},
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
    {"/Privat/Auswertung/ExcelKonf", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Oracle_Umlaute_ersetzen", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/CSV-Dezimalpunkt", T_EBOOL, "1", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/CSV-Seperator", T_QSTRING, ";", CLIENT_AND_SERVER, "", false},
    {"/Orvesta/Ersetzen Zeilenumbruch in Excel", T_EBOOL, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/MapiProfil", T_QSTRING, "", CLIENT_AND_SERVER, "", false},
    {"/Privat/Farbe_nichtVDN", T_FARBE, "187,238,239", CLIENT_AND_SERVER, "Einfärbung des Hintergrundes, für Datenfelder welche nicht zum FNN Format gehören", false},
    {"/Privat/Farbe_ptkFehler", T_FARBE, "255,0,1", CLIENT_AND_SERVER, "Schriftfarbe Protokoll bei Fehlern", false},
    {"/Privat/Farbe_ptkWarnung", T_FARBE, "128,0,241", CLIENT_AND_SERVER, "Schriftfarbe Protokoll bei Warnungen", false},
    {"/Privat/Farbe_Pflichteintrag", T_FARBE, "250,200,201", CLIENT_AND_SERVER, "Einfärbung des Hintergrundes, bei fehlendem Pflichteintrag", false},
    {"/Orvesta/Zeitformat", T_UNSIGNED, "0", CLIENT_AND_SERVER, "", false},
    {"/Privat/Mausrad_in_Combobox", T_UNSIGNED, "1", CLIENT_AND_SERVER, "Reaktion auf Mausrad in Comboboxen", false},
    {"/Privat/TextEdit_tab_Breite", T_INT, "10", CLIENT_AND_SERVER, "Tabbreite (Pixel) in Textedit", false},
    {"/Privat/UrlPattern", T_QSTRING, "((http|https)://[^ ]+)", CLIENT_AND_SERVER, "Muster zum Erkennen von URLs", false},
    {"/Privat/UrlResolveXML", T_EBOOL, "0", CLIENT_AND_SERVER, "URL im XML auflösen", false},
    {"/Privat/Farbe_Tab_blau", T_FARBE, "228,238,255", CLIENT_AND_SERVER, "blau", false},
    {"/Privat/Farbe_Tab_gelb", T_FARBE, "255,255,224", CLIENT_AND_SERVER, "gelb", false},
    {"/Privat/Farbe_Tab_grau", T_FARBE, "224,224,224", CLIENT_AND_SERVER, "grau", false},
    {"/Privat/Farbe_Tab_gruen", T_FARBE, "187,221,0", CLIENT_AND_SERVER, "gruen", false},
    {"/Privat/Farbe_Tab_hellgruen", T_FARBE, "204,255,204", CLIENT_AND_SERVER, "hellgruen", false},
    {"/Privat/Farbe_Tab_rot", T_FARBE, "255,211,211", CLIENT_AND_SERVER, "rot", false},
    {"/Privat/Farbe_Tab_weiss", T_FARBE, "255,255,255", CLIENT_AND_SERVER, "weiss", false},
};

template <class T>
bool ist(const CVariableBasis* v)
{
    // The cast also succeeds for classes derived from CVariableSteuer<T>, which is why
    // klasse_passt has to exclude some of them by name. A null pointer gives false.
    return dynamic_cast<const CVariableSteuer<T>*>(v) != nullptr;
}

// Tells whether the dynamic class of a variable fits the kind in the catalogue. The string kinds
// need exclusions because a more special class could also pass the more general test: a
// CQStringSteuer registered for "/Orvesta/Default-Datum", which is listed as T_STRING, has to
// count as wrong even if it holds a std::string.
bool klasse_passt(const CVariableBasis* v, ETyp typ)
{
    // Both results are taken up front because several cases combine them; the colour test alone is
    // used by three.
    const bool qstring = dynamic_cast<const CQStringSteuer*>(v) != nullptr;
    const bool farbe = dynamic_cast<const CColor*>(v) != nullptr;
    switch (typ) {
    // A colour is refused here, so a setting meant as plain text cannot pass when it was
    // registered as a CColor.
    case T_QSTRING: return qstring && !farbe;
    // Accepts a variable holding a std::string just when it is neither of the two special classes,
    // which separates T_STRING from T_QSTRING.
    case T_STRING: return ist<std::string>(v) && !qstring && !farbe;
    case T_EBOOL: return ist<EBool>(v);
    case T_UNSIGNED: return ist<unsigned int>(v);
    case T_DOUBLE: return ist<double>(v);
    case T_INT: return ist<int>(v);
    case T_FARBE: return farbe;
    }
    // Reached just for a number outside the enumeration; it then counts as a wrong class.
    return false;
}

// Turns the registered default into text for the comparison with the catalogue. Call it after
// klasse_passt has returned true: the colour branch uses its cast without a null test, and the
// other branches dereference the result of gib_defaultwert() unchecked. Apart from colours, the
// branch is chosen by the class of the variable and not by typ.
std::string vorgabe_text(const CVariableBasis* v, ETyp typ)
{
    // Colours come first because their text is built from three channels, for example "255,0,1",
    // and not from gib_defaultwert().
    if (typ == T_FARBE) {
        const auto* f = dynamic_cast<const CColor*>(v);
        return std::to_string(f->red()) + "," + std::to_string(f->green()) + "," +
               std::to_string(f->blue());
    }
    // The switch is converted to int so that it prints as a number and can match the "0" or "1" of
    // the catalogue.
    if (const auto* b = dynamic_cast<const CVariableSteuer<EBool>*>(v))
        return std::to_string(static_cast<int>(*b->gib_defaultwert()));
    if (const auto* u = dynamic_cast<const CVariableSteuer<unsigned int>*>(v))
        return std::to_string(*u->gib_defaultwert());
    if (const auto* i = dynamic_cast<const CVariableSteuer<int>*>(v))
        return std::to_string(*i->gib_defaultwert());
    // A stream writes at most six significant digits and drops trailing zeros, so 1.0 becomes "1"
    // and 0.19 stays "0.19". std::to_string would give "1.000000" and "0.190000";
    // erwartete_vorgabe has to use the same formatting.
    if (const auto* d = dynamic_cast<const CVariableSteuer<double>*>(v)) {
        std::ostringstream s;
        s << *d->gib_defaultwert();
        return s.str();
    }
    // This branch also has to serve the CQStringSteuer variables, as no other one takes them; they
    // would otherwise end in the "?" below.
    if (const auto* s = dynamic_cast<const CVariableSteuer<std::string>*>(v)) return *s->gib_defaultwert();
    // No default in the catalogue is "?", so a variable that fits none of the branches is reported
    // as a wrong default instead of passing unnoticed.
    return "?";
}

// Brings the default of a catalogue row into the form that vorgabe_text produces. Without it,
// "1.0" for a page margin would differ from the registered "1" although the numbers are equal.
std::string erwartete_vorgabe(const SEintrag& e)
{
    // Text, switches, whole numbers and colours are compared exactly as written, so "01" would not
    // match 1.
    if (e.typ != T_DOUBLE) return e.vorgabe;
    std::ostringstream s;
    // std::stod throws if the text does not start with a number, and it reads the decimal sign of
    // the current C locale; the catalogue is written with a point.
    s << std::stod(e.vorgabe);
    return s.str();
}

// Runs in a process of its own: the list of control variables is program-wide.
void pruefe_in_frischem_programm()
{
    // The foundation settings go in first and are counted before the application adds its own. The
    // difference taken at the end then covers just the application, however many settings the
    // foundation has.
    registriere_foundation_einstellungen();
    const std::size_t vorher = CVariableBasis::gib_steuervariablen().size();
    registriere_anwendung_einstellungen();
    registriere_anwendung_einstellungen();  // a second call registers nothing
    // Differences are collected instead of stopping at the first one, so a single run names all
    // deviating keys.
    std::ostringstream fehler;
    // Derived from the array, so a row added to the catalogue raises the expected number by
    // itself.
    const std::size_t anzahl = sizeof(katalog) / sizeof(katalog[0]);
    for (const SEintrag& e : katalog) {
        const CVariableBasis* v = CVariableBasis::gib_steuervariable(e.schluessel);
        // A missing key ends the work on this row, as everything after it dereferences the
        // variable.
        if (v == nullptr) {
            fehler << e.schluessel << ": fehlt\n";
            continue;
        }
        // With the wrong class the default cannot be read: for a row of kind T_FARBE, vorgabe_text
        // would dereference a null CColor pointer. The row is therefore left after one message.
        if (!klasse_passt(v, e.typ)) {
            fehler << e.schluessel << ": Klasse\n";
            continue;
        }
        // The variable was found under this key, but it also has to carry the same text itself.
        // From here on the checks are independent, so one row can produce several messages.
        if (v->gib_schluessel() != e.schluessel) fehler << e.schluessel << ": Schluessel\n";
        // For "/Privat/Print/margin_left" both sides come to "0.8"; for "/Privat/Print/margin_top"
        // the catalogue has "1.0" and both sides come to "1".
        const std::string vorgabe = vorgabe_text(v, e.typ);
        if (vorgabe != erwartete_vorgabe(e))
            fehler << e.schluessel << ": Default \"" << vorgabe << "\" statt \"" << erwartete_vorgabe(e) << "\"\n";
        if (v->gib_scope() != e.scope) fehler << e.schluessel << ": Scope " << v->gib_scope() << "\n";
        if (v->gib_hilfetext().als_std_string() != e.hilfetext)
            fehler << e.schluessel << ": Hilfetext \"" << v->gib_hilfetext().als_std_string() << "\"\n";
        // The cast gives null for numbers, switches and the like. These then count as having no
        // password mark, so the same comparison works for all kinds. A password missing its mark
        // is reported just as an ordinary text carrying one.
        const auto* q = dynamic_cast<const CQStringSteuer*>(v);
        if ((q != nullptr && q->ist_kennwort()) != e.kennwort) fehler << e.schluessel << ": Kennwort\n";
    }
    // The loop finds what is missing, but not what is too much; the count closes that gap. A
    // setting registered without a catalogue row makes the difference larger than anzahl, and so
    // would a second registration that added its variables again. A key listed twice in the
    // catalogue would raise anzahl alone and show up here too.
    const std::size_t nachher = CVariableBasis::gib_steuervariablen().size();
    if (nachher - vorher != anzahl) fehler << "Anzahl " << (nachher - vorher) << " statt " << anzahl << "\n";
    // Compares addresses, not values: the lookup of the application has to hand out the very
    // object in the program-wide list, so that a change through one is visible through the other.
    // Two null pointers would be equal, but a missing key has already been reported by the loop.
    if (gib_anwendung_einstellung("/Orvesta/Erfassungsmodus") !=
        CVariableBasis::gib_steuervariable("/Orvesta/Erfassungsmodus"))
        fehler << "Erfassungsmodus: anderes Objekt\n";
    // This key has a catalogue row and must be in the program-wide list, yet the lookup of the
    // application must not know it. The two lookups therefore differ on purpose for this setting.
    if (gib_anwendung_einstellung("/Orvesta/Zeitformat") != nullptr)
        fehler << "Zeitformat: gehoert der Zeiteinheit\n";
    // The text goes to stderr because GoogleTest captures that stream from the child process and
    // shows it when the exit code is not the expected one.
    std::fputs(fehler.str().c_str(), stderr);
    // std::_Exit need not flush open streams, so this has to come before it or messages could be
    // lost.
    std::fflush(stderr);
    // Ends the process without running static destructors or atexit handlers, so the teardown of
    // global objects cannot influence the result. Code 0 means that no message was collected. The
    // function must not return, since EXPECT_EXIT treats a statement that comes back as a failure.
    std::_Exit(fehler.str().empty() ? 0 : 1);
}

}  // namespace

TEST(RegistrierungAnwendung, KatalogVollstaendigUndKorrekt)
{
    // In this style the child starts the test program anew and runs just this test, instead of
    // continuing from a copy of the parent's memory. Settings registered by earlier tests are thus
    // absent and the counting starts clean. GoogleTest restores the flag after the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The registration takes place in the child, so the list of the parent process stays as it was
    // for the tests that follow.
    EXPECT_EXIT(pruefe_in_frischem_programm(), ::testing::ExitedWithCode(0), "");
}

// Storing and sending use one rule: "SMTP;" in any case counts as the prefix.
TEST(RegistrierungAnwendung, SmtpPraefixOhneRuecksichtAufGrossschreibung)
{
    const struct {
        const char* eingabe;
        const char* gespeichert;
    } faelle[] = {
        {"a@b.de", "SMTP;a@b.de"},
        {"SMTP;a@b.de", "SMTP;a@b.de"},
        {"smtp;a@b.de", "smtp;a@b.de"},
        {"Smtp;a@b.de", "Smtp;a@b.de"},
        {"smtpa@b.de", "SMTP;smtpa@b.de"},
    };
    for (const auto& f : faelle) {
        // The rows share the same assertions, so the input is attached to a failure to tell which
        // one it was.
        SCOPED_TRACE(f.eingabe);
        setze_smtp_beginn(CQString(f.eingabe));
        // The value is read back through the getter and passed on unchanged below, which is the
        // path from storing to sending.
        const CQString wert = gib_smtp_beginn();
        EXPECT_EQ(wert, CQString(f.gespeichert));
        // What was stored goes out by SMTP, whatever its case.
        EXPECT_TRUE(COutlook_Interface::gib_mailer_programm(wert).contains("MailRelay"));
    }
    // The counterpart to the loop: without it, a function that chose the same mailer for every
    // value would pass.
    EXPECT_FALSE(COutlook_Interface::gib_mailer_programm("Outlook").contains("MailRelay"));
    // The setting is not local to this test, so the address from the last row is replaced before
    // other tests run.
    setze_smtp_beginn(CQString());
}
