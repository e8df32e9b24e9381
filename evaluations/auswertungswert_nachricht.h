// A result value of an evaluation on the wire, as the evaluation object
// writes and reads its value lists.
#pragma once

#include <QVariant>

namespace o2_zevav {
class MVariant;
}  // namespace o2_zevav

void schreibe_auswertungswert(const QVariant& wert, o2_zevav::MVariant& ziel);
// False for a value that does not convert (a timestamp or nothing set).
bool lese_auswertungswert(const o2_zevav::MVariant& quelle, QVariant& wert);
