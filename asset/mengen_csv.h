// Line rules of the quantity CSV import: the year header, the data lines
// and the fixed object numbers that name a kind of equipment.
#pragma once

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <optional>
#include <vector>

// Fields 5 on of a header line read as integers while each is above 0: the
// construction years of the data columns; the last one is the report year.
// Empty when the line is no year header (fewer than 5 fields, or field 5 no
// positive integer).
std::vector<uint32_t> lies_mengen_jahreskopf(const CQIOZeileExcel& zeile);

enum class EMengenZeile {
    ok,
    zu_kurz,  // fewer than 5 fields: reported, next line
    ende,     // object number below 1 or no number, or an empty description
};

// Object number (field 1) and description (field 2) of a split data line.
struct SMengenDatenzeile {
    int objektnummer = 0;
    CQString beschreibung;
};
EMengenZeile lies_mengen_datenzeile(const CQIOZeileExcel& zeile, SMengenDatenzeile& daten);

// The quantity of a data column: the field with "," read as ".", as a
// decimal number; none for an empty field or a text.
std::optional<double> lies_mengen_wert(const CQString& feld);

// The kind an object number books to.
struct SMengenZuordnung {
    enum Art { zugeordnet, ueberlesen, nicht_zugeordnet } art = nicht_zugeordnet;
    int spgruppe = 11;
    uint32_t klasse = 99999999;
    uint32_t unterklasse = 0;
    uint32_t typ1 = 0;
};
SMengenZuordnung gib_mengen_zuordnung(int objektnummer, const CQString& evunr);
