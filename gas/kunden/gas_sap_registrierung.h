// Start-up registration of the customer SAP fault import.
#pragma once

void registriere_gas_sap_import();
