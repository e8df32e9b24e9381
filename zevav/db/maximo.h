// The order status of a fault from the maintenance system (IBM Maximo),
// read over the MAXIMO connection (fremddatenbanken.h) with the status
// query of MAXIMO.inf; the electricity database is not touched.
#pragma once

class CStoerung;

namespace CImport {

// The first column of the first row of the status query for the fault's
// number becomes its order status (no row: it keeps its status). False
// without an open MAXIMO connection or when the query failed.
bool ImpMAXIMOAuftragststatus(CStoerung& stoerung);
// The same for every fault in memory, until the first failure.
void ImpMAXIMOAuftragststatusAlle();

}  // namespace CImport
