// Start-up registration of the gas net and odorisation entry forms.
#pragma once

void registriere_gas_netz_und_odorierungsformulare();
