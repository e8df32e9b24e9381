/*
 * Describes four workbook sheets for the shared Excel import and starts that import for each.
 * Every description names the sheet, the target table, its key identifier, the run of column
 * identifiers and the message texts, and is built once on first use. The Imp methods only pass the
 * matching description, the log and the file name to importiere. For circuits and transformers a
 * reset function is attached as danach, which empties the loaded substation data so that
 * lese_daten reads again.
 */
#include "zevav/master/imports/vadro_stationen.h"

#include "zevav/master/lookups/excel_tabellenimport.h"

#include "zevav/db/cidatabase.h"

namespace {

using excel_tabellenimport::SBeschreibung;

// Sets the parts that each import must have. The callers add the texts and, where needed, danach
// to the returned copy.
SBeschreibung beschreibung(const char* kontext, const char* blatt, unsigned int tabelle, unsigned int schluessel,
                           std::vector<excel_tabellenimport::SSpalte> spalten)
{
    SBeschreibung d;
    d.klasse = CVadro_stationen::klassen_id();
    d.kontext = kontext;
    d.blatt = blatt;
    d.tabelle = tabelle;
    d.schluessel = schluessel;
    d.spalten = std::move(spalten);
    return d;
}

// Consecutive identifiers from erster, numeric at the given sheet columns.
std::vector<excel_tabellenimport::SSpalte> folge(unsigned int erster, int anzahl, std::initializer_list<int> zahlen)
{
    std::vector<excel_tabellenimport::SSpalte> s;
    for (int i = 0; i < anzahl; ++i) {
        bool zahl = false;
        // The first identifier belongs to sheet column 2, hence i + 2. For the medium-voltage
        // sheet, starting at 475, column 6 is i = 4 and identifier 479, column 15 is i = 13 and
        // identifier 488.
        for (int z : zahlen) zahl = zahl || z == i + 2;
        s.push_back({erster + static_cast<unsigned int>(i), zahl});
    }
    return s;
}

// Both steps are needed: without the mark at -1, lese_daten would regard the emptied map as loaded
// and leave it empty.
void ms_zuruecksetzen()
{
    CVadro_stationen::loesche_ms_trafodaten();
    CVadro_stationen::ms_geladen() = -1;
}

void hs_zuruecksetzen()
{
    CVadro_stationen::loesche_hs_trafodaten();
    CVadro_stationen::hs_geladen() = -1;
}

const SBeschreibung& stromkreise()
{
    static const SBeschreibung b = [] {
        SBeschreibung d = beschreibung("ImpVadroStromkreis", "stromkreise", edbt_vadro_stromkreise, 460,
                                       folge(461, 5, {}));
        d.keine_zeilen = "Keine Stromkreise gefunden;";
        d.zeilen_einlesen = "Stromkreise einlesen  (%1) ...";
        d.zusammenfassung = "%1 Station(en) eingelesen.";
        d.danach = ms_zuruecksetzen;
        return d;
    }();
    return b;
}

const SBeschreibung& ms_trafos()
{
    static const SBeschreibung b = [] {
        // The 18 identifiers run from 475 to 492 and must agree with the edbmstr constants used by
        // the queries.
        SBeschreibung d = beschreibung("ImpVadroMSTrafo", "MStrafo", edbt_vadro_ms_trafo, 474,
                                       folge(475, 18, {6, 15}));
        d.keine_zeilen = "Keine MS-Trafos gefunden;";
        d.zeilen_einlesen = "MS-Trafos einlesen  (%1) ...";
        d.zusammenfassung = "%1 Trafo(s) eingelesen.";
        d.danach = ms_zuruecksetzen;
        return d;
    }();
    return b;
}

const SBeschreibung& hs_trafos()
{
    static const SBeschreibung b = [] {
        // The 11 identifiers run from 494 to 504. Columns 6 and 12 are numeric, which are
        // identifiers 498 and 504.
        SBeschreibung d = beschreibung("ImpVadroHSTrafo", "HStrafo", edbt_vadro_hs_trafo, 493,
                                       folge(494, 11, {6, 12}));
        d.keine_zeilen = "Keine HS-Trafos gefunden;";
        d.zeilen_einlesen = "HS-Trafos einlesen  (%1) ...";
        d.zusammenfassung = "%1 Trafo(s) eingelesen.";
        d.danach = hs_zuruecksetzen;
        return d;
    }();
    return b;
}

const SBeschreibung& mitarbeiter()
{
    static const SBeschreibung b = [] {
        SBeschreibung d = beschreibung("ImpVadroMitarbeiter", "kundencenter", edbt_vadro_gmitarbeiter, 456,
                                       folge(457, 2, {}));
        d.keine_zeilen = "Keine Mitarbeiter gefunden;";
        d.zeilen_einlesen = "Mitarbeiter einlesen  (%1) ...";
        d.zusammenfassung = "%1 Mitarbeiter eingelesen.";
        // No danach is set here, since gib_mitarbeiter queries the table on each call and keeps no
        // loaded state that an import could outdate.
        d.fortschritt_nach_anzahl = true;
        return d;
    }();
    return b;
}

}  // namespace

void CVadro_stationen::ImpVadroStromkreis(CCBaseLog* log, CQString datei)
{
    excel_tabellenimport::importiere(stromkreise(), log, datei);
}

void CVadro_stationen::ImpVadroMSTrafo(CCBaseLog* log, CQString datei)
{
    excel_tabellenimport::importiere(ms_trafos(), log, datei);
}

void CVadro_stationen::ImpVadroHSTrafo(CCBaseLog* log, CQString datei)
{
    excel_tabellenimport::importiere(hs_trafos(), log, datei);
}

void CVadro_stationen::ImpVadroMitarbeiter(CCBaseLog* log, CQString datei)
{
    excel_tabellenimport::importiere(mitarbeiter(), log, datei);
}
