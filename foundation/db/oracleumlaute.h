// Replacement of umlauts and a few signs that some Oracle installations
// need: each character is stored as the Windows-1252 reading of its UTF-8
// bytes; repariere_utf8_text turns them back.
#pragma once

#include "foundation/steuer/ebool.h"

class CQString;
template <class T>
class CVariableSteuer;

// "/Orvesta/Oracle_Umlaute_ersetzen", default no.
CVariableSteuer<EBool>& gib_sv_oracle_umlaute_ersetzen();
// True when that setting is yes (1).
bool ist_oracle_umlaute_ersetzen();
// ä ö ü Ä Ö Ü ß ´ § ² ³ µ € replaced; every other character kept.
CQString ersetze_oracle_umlaute(const CQString& text);
// True when the text holds one of the thirteen characters.
bool hat_oracle_umlaute(const CQString& text);
