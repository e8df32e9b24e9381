// Statement building of the gas record operations: the sectors' statement
// layer, its failures reported under the gas database's class record.
#pragma once

#include "sektor/csektoranweisung.h"

KlassenId gasdatabase_klasse();

namespace gas_anweisungen {

using namespace sektor_anweisungen;

inline bool fuehre_aus(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& felder,
                       const CQString& kontext, const CQString& tabelle)
{
    return sektor_anweisungen::fuehre_aus(verbindung, sql, felder, gasdatabase_klasse(), kontext, tabelle);
}

}  // namespace gas_anweisungen
