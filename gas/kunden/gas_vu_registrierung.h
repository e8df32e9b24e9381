// Start-up registration of the supply-interruption generator and stage list.
#pragma once

void registriere_gas_vu_generator_und_liste();
