// The gas survey workbook: writer and importer of the data-transfer menu.
#pragma once

void registriere_gas_erhebungsbogen();
