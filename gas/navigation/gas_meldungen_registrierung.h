// Start-up registration of the gas message list and the fault and net filters.
#pragma once

void registriere_gas_meldungen_und_filter();
