// Start-up registration of the district-heating evaluations: the module's
// evaluation, automatic-evaluation, fault-list and copy commands.
#pragma once

void registriere_fernwaerme_auswertungen();
