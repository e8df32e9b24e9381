// Column catalogue of the gas fault list: which columns exist under which
// customer version and settings, which are shown at first, their headings
// and number formats, and the cell rules that need no record (comment
// blocks, check switches, interruption duration).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QVariant>

#include <utility>
#include <vector>

// First status column: 5001 + c is the check-status column of class c.
constexpr int gas_stoeliste_statusspalte = 5001;

// What the catalogue depends on.
struct SGasStoelisteBedingungen {
    unsigned kundenversion = 0;
    bool oesterreich = false;
    bool meldungen = true;          // "/Privat/Meldungen"
    bool versorgungsgebiet = true;  // "/Privat/Gasversorgungsgebiet"
    std::vector<int> plausi_klassen{0};
};

// The current customer version and settings.
SGasStoelisteBedingungen gib_gas_stoeliste_bedingungen();

// The active check classes: 0 first, then each number of the class setting
// once, in the order written.
std::vector<int> gib_gas_stoeliste_plausi_klassen();

// Catalogue entries in order: column id and shown-by-default.
std::vector<std::pair<int, bool>> baue_gas_stoeliste_katalog(const SGasStoelisteBedingungen& b);

// Heading of a column id (no heading-file override): database display name,
// "<code column> TEXT", the computed-column heading, or
// "<class name>-Status" for a status column.
CQString gib_gas_stoeliste_ueberschrift(int spalte, bool oesterreich);
// -1 text, -2 date and time, else decimals.
int gib_gas_stoeliste_format(int spalte);

// Block n of a comment (blocks separated by "\n<Zel-EOB>\n"); empty when
// missing.
CQString gib_gas_kommentarblock(const CQString& kommentar, int n);
// The whole comment with each block separator replaced by " | ".
CQString gib_gas_kommentar_einzeilig(const CQString& kommentar);
// Whether check group 0 (DVGW), 1 (Meldung), 2 (EVU) or 3 (Statistik) is in
// force by the switches text "e_gs_s_keine_plausi".
bool ist_gas_pruefung_in_kraft(const CQString& keine_plausi, int gruppe);
// "Meldung Gasgeruch": "Ja" or "Nein".
CQString gib_gas_gasgeruch_text(const CQString& meld_art, const CQString& meld_inhalt, unsigned kundenversion);
// The check-status text of one check result: "ok" or "Fehler".
CQString gib_gas_status_text(bool bestanden);
// The fault's critical time as a cell value: 99999999 without data or for 0
// minutes, 99999998 when it cannot be determined, else the minutes.
int gib_gas_kritische_zeit_zelle(bool keine_daten, bool bestimmbar, int minuten);
