// Start-up registration of the gas message list and the automatic gas evaluations.
#pragma once

void registriere_gas_meldungsliste();
