// Start-up registration of the damage database's services to the
// electricity side.
#pragma once

// Fills the hooks through which records, administration pages, fault
// locations, imports and the data load reach the damage database and the
// loaded damages.
void registriere_schadensdatenbank_dienste();
