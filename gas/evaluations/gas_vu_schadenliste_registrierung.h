// Start-up registration of the gas supply-interruption and damage lists.
#pragma once

void registriere_gas_vu_und_schadenliste();
