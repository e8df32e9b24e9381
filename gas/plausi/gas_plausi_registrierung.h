// Start-up registration of the gas checks: the model's check services and the odorisation check.
#pragma once

void registriere_gas_plausi();
