// The rows of the code directory: per section a heading, the catalogue's
// entries (code, text) and an empty row.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <utility>
#include <vector>

std::vector<std::pair<CQString, CQString>> gib_kennziffernzeilen();
