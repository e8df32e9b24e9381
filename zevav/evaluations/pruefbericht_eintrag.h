// The report entry of the check jobs: the messages of one failing record
// each on its own line, preceded by the record's name.
#pragma once

#include "foundation/steuer/cqstring.h"

namespace auswertungsjob {

// The separator the checks end every message with: backslash, n,
// backslash, n (four characters, no line feed).
extern const QString kMeldungstrenner;

// "\n" + kopf + ": " + first message, then for each further message "\n" +
// kopf + ": " + message; a trailing separator gives no empty line.
CQString baue_pruefeintrag(const CQString& kopf, const CQString& meldungen);
// Line feeds in the entry (its report lines).
unsigned zaehle_zeilen(const CQString& eintrag);

}  // namespace auswertungsjob
