// What the gas fault record asks of later subsystems, which register their
// answers when they start: the customer mapping table and the DVGW network
// configuration. Until then the answers are empty.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <utility>

// The entry of the customer mapping table of the kind for the key; empty
// when the table cannot be read.
using FGasZuordnungseintrag = std::function<CQString(int art, const CQString& schluessel)>;
void registriere_gas_zuordnungseintrag(FGasZuordnungseintrag funktion);
bool ist_gas_zuordnungseintrag_gesetzt();
// Empty while none is registered.
CQString gib_gasschadenmeldung_eintrag(int art, const CQString& schluessel);

// Contact name and telephone number of the DVGW network configuration of an
// operator and report year.
using FGasDvgwAnsprechpartner = std::function<std::pair<CQString, CQString>(const CQString& evu, int jahr)>;
void registriere_gas_dvgw_ansprechpartner(FGasDvgwAnsprechpartner funktion);
bool ist_gas_dvgw_ansprechpartner_gesetzt();
// Both empty while none is registered.
std::pair<CQString, CQString> gib_gas_dvgw_ansprechpartner(const CQString& evu, int jahr);
