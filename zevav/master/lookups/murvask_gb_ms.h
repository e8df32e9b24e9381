// The equipment list of customer version 2 from the customer table
// murvask_gb_ms (columns betriebsmittel, betriebsmittelname).
#pragma once

#include <QStringList>

// A copy of CMurvask_fe_ms::gib_betriebsmittel_liste(), read afresh.
QStringList gib_gestoerte_betriebsmittel();
