// Start-up registration of the DVGW event result tables.
#pragma once

void registriere_gas_dvgw_ereignisse();
