// One row of a fault's change history: date, user, attribute, old value and
// new value; a new row has five empty texts.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QLatin1String>

struct CHistorieEintrag {
    CQString fdatum{QLatin1String("")};
    CQString fanwender{QLatin1String("")};
    CQString fattribut{QLatin1String("")};
    CQString falter_wert{QLatin1String("")};
    CQString fneuer_wert{QLatin1String("")};
};

using CHistorieneintrag = CHistorieEintrag;
