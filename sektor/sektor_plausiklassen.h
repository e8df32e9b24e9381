// The plausibility classes of a sector's setting text: class numbers
// separated by ";".
#pragma once

#include <QString>

#include <vector>

// Class 0 first, then each further valid number once, in order of first
// appearance; empty parts and parts that are no number are skipped.
std::vector<int> gib_plausiklassen_aus_text(const QString& text);
