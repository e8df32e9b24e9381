// Locked report years: the program-wide set and its table ux_sperrejahre in
// the user-management database.
#pragma once

#include <set>

using CSperrjahre = std::set<unsigned int>;

// The years of ux_sperrejahre. Without the user-management database object
// or its connection: empty, ok true. When the table does not exist: empty,
// ok true. When it exists but cannot be read: empty, ok false (reported);
// the caller then must treat every year as locked and must not write.
CSperrjahre lese_sperrejahre(bool* ok = nullptr);
// Replaces the rows of ux_sperrejahre by the set (DELETE and INSERTs in one
// transaction; the table is created when it does not exist). Refused while
// the set is not known (sind_sperrejahre_unbekannt). False (reported) on any
// failure; the table then keeps its old rows.
bool schreibe_sperrejahre(const CSperrjahre& jahre);

// Copy of the program-wide set (any thread).
CSperrjahre gib_sperrejahre();
// Replaces the set as a whole (any thread). Keeps the "not known" mark.
void setze_sperrejahre(const CSperrjahre& jahre);

// The set is not known because ux_sperrejahre could not be read: every year
// counts as locked until a later reading succeeds.
bool sind_sperrejahre_unbekannt();
void setze_sperrejahre_unbekannt(bool unbekannt);
// True when the year is in the set or the set is not known. What other
// subsystems ask before they create, save or import data of a year.
bool ist_jahr_gesperrt(unsigned int jahr);

// Loads the program-wide set: with customer version 2 from ux_sperrejahre
// (a read failure leaves the set empty and not known); with any other
// version the set is empty and known. Returns the reading's ok.
bool lade_sperrejahre(unsigned kundenversion);
