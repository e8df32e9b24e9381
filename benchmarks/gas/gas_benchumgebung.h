// What the gas benchmarks without a database share: an application object,
// the C number format, a temporary working folder and the gas table
// description of the source tree as the records' value stores.
#pragma once

#ifndef ORVESTA_SUPPORT_QUELLE
#define ORVESTA_SUPPORT_QUELLE ORVESTA_QUELLORDNER "/support"
#endif
#include "benchmarks/support/sektor_benchumgebung.h"
#include "tests/gas/model/gas_testzugriff.h"

struct SGasBenchBasis : SSektorBenchBasis<orvesta::test::CGasTestZugriff> {
    // False (with fehler) when the working folder cannot be made.
    bool richte_ein() { return SSektorBenchBasis::richte_ein("bench_gas"); }
};
