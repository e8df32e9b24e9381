// Start-up registration of the gas new-record dialogs.
#pragma once

void registriere_gas_neuanlage_dialoge();
