#pragma once

#include <string>

#include "foundation/steuer/ebool.h"

// Value-type codes of variables, descriptors and value holders (0 double,
// 1 float, 2 unsigned int, 3 int, 4 std::string, 5 EBool) and the not-set
// value of each type (99999999, 99999999.0, the float nearest to 99999999,
// the empty text).
template <class T> struct SWerttyp;
template <> struct SWerttyp<double> {
    static constexpr int code = 0;
    static double leer() { return 99999999.0; }
};
template <> struct SWerttyp<float> {
    static constexpr int code = 1;
    static float leer() { return 99999999.0f; }
};
template <> struct SWerttyp<unsigned int> {
    static constexpr int code = 2;
    static unsigned int leer() { return 99999999u; }
};
template <> struct SWerttyp<int> {
    static constexpr int code = 3;
    static int leer() { return 99999999; }
};
template <> struct SWerttyp<std::string> {
    static constexpr int code = 4;
    static std::string leer() { return std::string(); }
};
template <> struct SWerttyp<EBool> {
    static constexpr int code = 5;
    static EBool leer() { return E_NICHT_GESETZT; }
};
