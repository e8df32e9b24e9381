// The record lock of a fault or network row as a condition of its UPDATE:
// only a free row or one held by one of the given users changes.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CSqlFelder;

struct SZeilensperre {
    CQString tabelle;
    CQString id_spalte;
    CQString lock_spalte;      // 'X' while locked, NULL when free
    CQString name_spalte;      // the holder
    // Master-data rows release to an empty text: any value but 'X' is free.
    bool nur_x_sperrt = false;
};

// " AND (lock IS NULL [OR lock<>'X'] OR namelock=? ...)", one bound value per user; an
// empty user stands for a lock without holder name.
CQString gib_sperrbedingung(const SZeilensperre& sperre, CSqlFelder& felder,
                            const QStringList& eigene);

// After a conditional UPDATE that changed no row: empty when the row is
// there and free or held by one of the users (MySQL counts a row whose
// values stayed the same as unchanged); else the text of fehlt (%1 the id),
// of gesperrt (%1 the id, %2 the holder) or fehler when the check failed.
CQString pruefe_zeile_nach_update(const SZeilensperre& sperre, int id, const QStringList& eigene,
                                  const QString& fehlt, const QString& gesperrt,
                                  const CQString& fehler);
