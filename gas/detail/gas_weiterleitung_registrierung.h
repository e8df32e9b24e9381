// Start-up registration of the forwarding and old-data pages of the gas fault form.
#pragma once

void registriere_gas_weiterleitung_und_altdaten();
