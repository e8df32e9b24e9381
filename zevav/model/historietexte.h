// Text forms of change-history entries.
#pragma once

#include "zevav/model/chistorieeintrag.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

namespace historie {

// "1.2.2023 09:05": day and month without leading zeros, no seconds.
CQString zeit_kurz(const CZeitVDN& zeit);
// "01.02.2023 09:05:00".
CQString zeit_lang(const CZeitVDN& zeit);
// General form with six significant digits: 0.4, 1.23457e+06, 1e+08.
CQString zahl(double wert);
CQString zahl(long long wert);
// "Ja" / "Nein".
CQString ja_nein(bool an);
// An entry with the current local time (zeit_lang) and the logged-in user.
CHistorieEintrag vorlage();

}  // namespace historie
