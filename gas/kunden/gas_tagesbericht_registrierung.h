// Start-up registration of the gas daily and monthly report.
#pragma once

void registriere_gas_tagesbericht();
