// The customer fault-entry windows the module opens in its MDI area (short
// report, fault ticker, control-room mode), each registered for its kind;
// the module's short-report hook then serves every registered kind.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CStoerung;
class QVariant;
class QWidget;

// Kinds as the module names them: 2 short report, 3 ticker, 25 control room.
// The window is made with the MDI area as parent, shows the fault and is
// returned not yet shown; null when it cannot be made.
using FKundenfenster =
    std::function<QWidget*(QWidget* eltern, const CQString& name, CStoerung* stoerung, const QVariant& daten)>;
void registriere_kundenfenster(int art, FKundenfenster erzeuge);
