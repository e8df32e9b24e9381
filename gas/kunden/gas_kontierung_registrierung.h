// Start-up registration of the customer address and network look-ups and the cost accounting.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CGasStoerung;
class QWidget;

void registriere_gas_kontierung_und_nachschlagen();

// The cost-accounting dialog for the fault, sized as its callers size it;
// true when it ended with 1.
bool zeige_gas_kontierungsdialog(QWidget* eltern, CGasStoerung* stoerung);
// The station pick list preset with anlage; on acceptance the chosen number
// and its municipality, designation, district and G3E_FID.
bool waehle_gas_anlage(CQString& anlage, QStringList& zeile);
