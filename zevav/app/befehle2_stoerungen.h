// The confirmation text of the fault deletion.
#pragma once

#include "foundation/steuer/cqstring.h"

class CStoerung;

// HTML rows of key, fault number and database id, and the warning row when
// a fault location has a linked damage.
CQString loeschbestaetigung_text(CStoerung& stoerung);
