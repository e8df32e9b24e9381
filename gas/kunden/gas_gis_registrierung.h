// Start-up registration of the incident import from the GIS database.
#pragma once

void registriere_gas_gis_import();
