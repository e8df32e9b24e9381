// STAND-IN, TO BE DELETED: an empty definition of the rules after the stage
// loop, which are built elsewhere. It sits in the library (not in the test
// folder) only because shared libraries are linked with --no-undefined.
#include "zevav/model/plausi_b.h"

void pruefe_b_nach_stufen(SPlausiB&) {}
