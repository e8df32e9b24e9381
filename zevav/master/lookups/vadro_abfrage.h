// The query pattern of the customer-version-1 station lookups: table and
// column names from the electricity table description (a name that cannot
// be resolved stays a "?" placeholder, so that the statement fails and is
// reported), values bound, forward-only, the wait cursor on while it runs,
// each row logged and read as trimmed text.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QSqlQuery;

namespace vadro {

// Physical names of one described table.
class CTabellennamen {
public:
    explicit CTabellennamen(unsigned int tabelle);
    const QString& tabelle() const { return ftabelle; }
    QString spalte(unsigned int enumerator) const;

private:
    unsigned int fnummer;
    QString ftabelle;
};

// Runs the statement; zeile gets each valid row. False after a reported
// failure (and without a database connection).
bool frage(KlassenId klasse, const char* funktion, const CTabellennamen& namen, const QString& sql,
           const QVariantList& werte, int protokollspalten, const std::function<void(const QSqlQuery&)>& zeile);

// Column i of the current row as text (NULL: empty), trimmed unless roh.
QString wert(const QSqlQuery& abfrage, int i, bool roh = false);

}  // namespace vadro
