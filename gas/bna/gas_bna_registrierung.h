// The gas BNetzA transfer: the data-transfer command and the dialog.
#pragma once

void registriere_gas_bna_uebertragung();
