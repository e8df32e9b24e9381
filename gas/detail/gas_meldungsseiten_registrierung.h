// Start-up registration of the report, pipelines and Austrian damage pages of the gas fault form.
#pragma once

void registriere_gas_meldung_hal_schaden_oe();
