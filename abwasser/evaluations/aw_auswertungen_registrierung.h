// Start-up registration of the sewage evaluations: the module's evaluation,
// automatic-evaluation, fault-list and copy commands.
#pragma once

void registriere_aw_auswertungen();
