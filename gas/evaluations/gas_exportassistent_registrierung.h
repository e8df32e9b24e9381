// Start-up registration of the gas export wizard.
#pragma once

void registriere_gas_exportassistent();
