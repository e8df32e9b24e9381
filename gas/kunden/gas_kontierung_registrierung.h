// Start-up registration of the customer address and network look-ups and the cost accounting.
#pragma once

void registriere_gas_kontierung_und_nachschlagen();
