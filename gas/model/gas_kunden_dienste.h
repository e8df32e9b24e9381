// What the gas records ask of the customer functions, which register it
// when they start. Until then the answers are empty.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

// The entry of the customer mapping table of the kind for the key; empty
// when the table cannot be read.
using FGasZuordnungseintrag = std::function<CQString(int art, const CQString& schluessel)>;

void registriere_gas_zuordnungseintrag(FGasZuordnungseintrag funktion);
// Empty while none is registered.
CQString gib_gasschadenmeldung_eintrag(int art, const CQString& schluessel);
