// The seven odorants as the odorisation pages show them, rows 1 to 7, with
// their odorant codes and the columns of the odorisation record they bind.
#pragma once

#include <array>

struct SOdorantSpalten {
    const char* name;   // shown name
    unsigned code;      // odorant code of the gas data model
    int benutzt;        // bool: odorant used
    int von;            // date/time: period from
    int bis;            // date/time: period to
    // double: min, mean, max of control measurement 1, the same of
    // measurement 2, dosing beside measurement 1 and 2 (value numbers 1 to 8)
    std::array<int, 8> mess;
    int mpunkte;        // unsigned: measuring points
    int amess;          // unsigned: measurements per measuring point
    int aeigenm;        // unsigned: own measurements
    int afremdm;        // unsigned: measurements by a service provider
};

constexpr int kOdoranten = 7;

// Row 1 ("Gasodor S-Free") to row 7 ("Tetrahydrothiophen").
const std::array<SOdorantSpalten, kOdoranten>& gib_odorant_spalten();
