// Start-up registration of the gas quick-entry window and the call-taker's hint window.
#pragma once

void registriere_gas_kurzmeldung_und_hinweis();
