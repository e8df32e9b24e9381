// Reading the customer-24 tables (ORVESTA_*) on the electricity database:
// one statement with bound values, every valid row handed on, a failed
// statement reported in the name of the class and operation.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QString>

#include <functional>

class CSqlFelder;
class QSqlQuery;

namespace kunde24 {

struct SLesen {
    KlassenId klasse = nullptr;
    const char* funktion = "";
    const char* tabelle = "";
    // Columns of the row log.
    int spalten = 1;
    // Switch the wait cursor on while reading (it is always off afterwards).
    bool wartecursor = false;
};

// False without a database or when the statement did not run (reported).
bool lies(const QString& sql, const CSqlFelder& werte, const SLesen& art,
          const std::function<void(const QSqlQuery&)>& zeile);
// False without a database or when the statement did not run (reported).
bool fuehre_aus(const QString& sql, const CSqlFelder& werte, const SLesen& art);

// The value as text, trimmed; NULL gives an empty text.
QString text(const QVariant& wert);

}  // namespace kunde24
