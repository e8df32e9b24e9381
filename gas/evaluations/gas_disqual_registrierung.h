// Start-up registration of the gas DISQUAL evaluation and the DVGW leak tables.
#pragma once

void registriere_gas_disqual_und_dvgw();
