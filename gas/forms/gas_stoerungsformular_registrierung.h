// Start-up registration of the gas fault entry form.
#pragma once

void registriere_gas_stoerungsformular();
