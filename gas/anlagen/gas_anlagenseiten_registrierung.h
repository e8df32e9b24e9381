// Start-up registration of the installation pages of the gas net and fault forms.
#pragma once

void registriere_gas_anlagenseiten();
