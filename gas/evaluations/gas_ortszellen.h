// The customer postcode table's columns of a fault's location: owner (910),
// municipality key (911) and odorisation (912).
#pragma once

#include <QVariant>

class CGasStoerung;

constexpr bool ist_gas_ortszelle(unsigned spalte) { return spalte >= 910 && spalte <= 912; }
// The cell of column 910, 911 or 912; an empty text for any other column.
QVariant gib_gas_ortszelle(const CGasStoerung& stoerung, unsigned spalte);
