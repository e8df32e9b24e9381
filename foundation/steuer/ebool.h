// Yes/no type of settings and records; a plain bool cannot be "not set".
#pragma once

#include <cstdint>

enum EBool : int32_t {
    E_NEIN = 0,
    E_JA = 1,
    E_NICHT_GESETZT = 99999999
};
