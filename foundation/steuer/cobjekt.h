// Common base object CObjekt (declared with the root class and the class
// records, which derive from it).
#pragma once

#include "foundation/core/cbasis.h"
