// Start-up registration of the fault lists by fault location.
#pragma once

void registriere_gas_ortsstoerungslisten();
