// Current language code and the text conversions of the language layer.
#pragma once

#include <string>

class CQString;

// The current two-letter language code; "de" until setze_sprache.
CQString gib_sprache();
void setze_sprache(const CQString& code);

// UTF-8 in both directions.
std::string wandle_zu_std_string(const CQString& text);
CQString wandle_zu_cqstring(const std::string& text);

// "#ae" -> "ä", "#Ae" -> "Ä", "#oe", "#Oe", "#ue", "#Ue", "#ss" -> "ß",
// "#EU" -> "€" (case-sensitive, in this order).
CQString umlaute_aus_kuerzeln(const CQString& text);
