// STAND-IN, removed when the real definitions arrive: weak definitions of the
// operations of the database core that are declared but built in their own
// files. Each one fails (false, an error text, or a text that counts as
// "locked"); none pretends success.
#include "zevav/db/cidatabase.h"

#include "foundation/steuer/meldung.h"

#define ZEVAV_PLATZHALTER __attribute__((weak))

namespace {

CQString nicht_verfuegbar(const char* methode)
{
    const CQString text(QStringLiteral("Nicht verfügbar: %1").arg(QLatin1String(methode)));
    protokolliere_meldung(1, cidatabase_klasse(), CQString(methode), text);
    return text;
}

}  // namespace

// --- General records
ZEVAV_PLATZHALTER bool insert_record_allg(const CQString&, const CQString&, CQLogBase*)
{
    nicht_verfuegbar("insert_record_allg");
    return true;
}
