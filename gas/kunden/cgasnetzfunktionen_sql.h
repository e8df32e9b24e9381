// Reading the customer tables of the gas database: one statement, every
// value bound, forward only; each valid row's values as trimmed texts.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/db/sqltexte.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace gas_kunde24 {

struct SAnfrage {
    KlassenId klasse = nullptr;
    // Operation and table named in a failure report.
    const char* funktion = "";
    const char* tabelle = "";
    QString sql;
    CSqlFelder werte;
};

// Hands each row to zeile until it returns false. False without an open
// connection (logged) or when the statement did not run (reported).
bool lies(const SAnfrage& a, const std::function<bool(const QStringList&)>& zeile);

// The wait cursor while a look-up runs.
class Warten {
public:
    Warten();
    ~Warten();
    Warten(const Warten&) = delete;
    Warten& operator=(const Warten&) = delete;
};

}  // namespace gas_kunde24
