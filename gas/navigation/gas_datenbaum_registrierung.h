// Start-up registration of the gas data dock with its trees.
#pragma once

void registriere_gas_datenbaum();
