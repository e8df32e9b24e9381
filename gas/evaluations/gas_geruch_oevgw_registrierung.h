// Start-up registration of the odour-report statistics and the Austrian association tables.
#pragma once

void registriere_gas_geruch_und_oevgw();
