// The yearly odorisation report (G 410) of one operator: the partial
// networks with their house connections and, per odorant used, its period,
// control measurements, measuring effort and odour-report counters.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "gas/model/codorierungen.h"

#include <QString>
#include <QStringList>

class QtSoapMessage;

constexpr const char* kOdorierungBericht = "Geruchsmeldestatistik";

// The failures of the records (non-numeric partial-network numbers, or
// none at all), each already in the wording of its message.
QStringList pruefe_odorierungen(const COdorierungListe& liste, const CQString& betrieb, const CQString& jahr);

// The request "MeldeOdorieriung" in namespace ns; the odour-report counters
// are rebuilt for each partial network. Records whose partial-network
// number is not numeric are left out.
void baue_odorierung_anfrage(QtSoapMessage& anfrage, const QString& ns, const COdorierungListe& liste,
                             const CQString& jahr, const CQString& corpid);
