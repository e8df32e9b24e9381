// The construction-decade fields both pipeline pages (up to and over
// 16 bar) share: the same edits, columns 551 to 564 (561 names none) and
// the net's decade total. Used inside those pages' sources only.
#pragma once

#include "gas/model/gas_bezeichner.h"

// The 13 entries of the pages' field table (W: page, Ui: its form).
#define ORVESTA_GAS_LEITUNGSBAUJAHR_FELDER(W, Ui)                                                             \
    {&Ui::f1920L, e_gn_d_l1920, &W::l1920_slot}, {&Ui::f1920_1929L, e_gn_d_l1920_1929, &W::l1920_1929_slot},   \
        {&Ui::f1930_1939L, e_gn_d_l1930_1939, &W::l1930_1939_slot},                                             \
        {&Ui::f1940_1949L, e_gn_d_l1940_1949, &W::l1940_1949_slot},                                             \
        {&Ui::f1950_1959L, e_gn_d_l1950_1959, &W::l1950_1959_slot},                                             \
        {&Ui::f1960_1969L, e_gn_d_l1960_1969, &W::l1960_1969_slot},                                             \
        {&Ui::f1970_1979L, e_gn_d_l1970_1979, &W::l1970_1979_slot},                                             \
        {&Ui::f1980_1989L, e_gn_d_l1980_1989, &W::l1980_1989_slot},                                             \
        {&Ui::f1990_1999L, e_gn_d_l1990_1999, &W::l1990_1999_slot},                                             \
        {&Ui::f2000_2009L, e_gn_d_l2000_2009, &W::l2000_2009_slot},                                             \
        {&Ui::f2010_2019L, e_gn_d_l2010_2019, &W::l2010_2019_slot},                                             \
        {&Ui::f2020_2029L, e_gn_d_l2020_2029, &W::l2020_2029_slot},                                             \
        {&Ui::fbaujahrXL, e_gn_d_lbaujahrx, &W::lbaujahrX_slot},

// Defines one slot of the page W outside its class, so W must declare it and have a form fform
// with the named edits. The slot hands laenge_geaendert the column, the edit, the sum field and
// the CGasNetz method for the decade total. For l1920_slot the call becomes
// laenge_geaendert(e_gn_d_l1920, fform.f1920L, fform.fBaujahrSumme,
// &CGasNetz::gib_laenge_baujahr). Slot, column and edit must match the entry in the field table
// above, or an edit would be handled under another decade's column. CGasNetz must be a complete
// type where this is expanded, because the address of its member is taken.
#define ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, slot, spalte, feld)                                                \
    void W::slot() { laenge_geaendert(spalte, fform.feld, fform.fBaujahrSumme, &CGasNetz::gib_laenge_baujahr); }

// The 13 slots of the page W.
#define ORVESTA_GAS_LEITUNGSBAUJAHR_SLOTS(W)                                                                  \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l1920_slot, e_gn_d_l1920, f1920L)                                      \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l1920_1929_slot, e_gn_d_l1920_1929, f1920_1929L)                       \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l1930_1939_slot, e_gn_d_l1930_1939, f1930_1939L)                       \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l1940_1949_slot, e_gn_d_l1940_1949, f1940_1949L)                       \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l1950_1959_slot, e_gn_d_l1950_1959, f1950_1959L)                       \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l1960_1969_slot, e_gn_d_l1960_1969, f1960_1969L)                       \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l1970_1979_slot, e_gn_d_l1970_1979, f1970_1979L)                       \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l1980_1989_slot, e_gn_d_l1980_1989, f1980_1989L)                       \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l1990_1999_slot, e_gn_d_l1990_1999, f1990_1999L)                       \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l2000_2009_slot, e_gn_d_l2000_2009, f2000_2009L)                       \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l2010_2019_slot, e_gn_d_l2010_2019, f2010_2019L)                       \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, l2020_2029_slot, e_gn_d_l2020_2029, f2020_2029L)                       \
    ORVESTA_GAS_LEITUNGSBAUJAHR_SLOT(W, lbaujahrX_slot, e_gn_d_lbaujahrx, fbaujahrXL)
