/*
 * Supplies the description of the sheet and its target table, which ImpVadroStat hands to the
 * shared Excel import together with the log and the file name.
 */
#include "zevav/master/lookups/excel_tabellenimport.h"
#include "zevav/master/lookups/vadro_fe.h"

#include "zevav/db/cidatabase.h"

namespace {

const excel_tabellenimport::SBeschreibung& stationen()
{
    static const excel_tabellenimport::SBeschreibung b = [] {
        excel_tabellenimport::SBeschreibung d;
        d.klasse = CVADRO_fe::klassen_id();
        d.kontext = "ImpVadroStat";
        d.meldung_mit_kontext = true;
        d.blatt = "stationen";
        d.tabelle = edbt_vadro_stat;
        // The edbst_ names are local to vadro_fe.cpp, so the five column numbers below have to
        // stay equal to the ones declared there; otherwise the lookups would read other columns
        // than the import names.
        d.schluessel = 467;  // edbst_stid
        // edbst_kc, edbst_gemeinde, edbst_ortsteil, edbst_tsname, edbst_tsnummer
        d.spalten = {{468}, {469}, {470}, {471}, {472}};
        d.keine_zeilen = "Keine Stationen gefunden;";
        d.zeilen_einlesen = "Stationen einlesen  (%1) ...";
        d.zusammenfassung = "%1 Station(en) eingelesen.";
        return d;
    }();
    return b;
}

}  // namespace

void CVADRO_fe::ImpVadroStat(CCBaseLog* log, const CQString& datei)
{
    excel_tabellenimport::importiere(stationen(), log, datei);
}
