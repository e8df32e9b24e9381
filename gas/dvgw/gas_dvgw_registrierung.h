// The gas DVGW transfer: the data-transfer command, the dialog and the fault form's DVGW services.
#pragma once

void registriere_gas_dvgw_uebertragung();
