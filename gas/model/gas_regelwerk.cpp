/*
 * Loads the two rule tables and builds the text of a single rule from them. An import opens the
 * files, raises the counter and refills the tables, in that order; gib_regel reads what the last
 * import left. The counter is shared by all rule sets of the process, so an import into one also
 * makes data derived from another look outdated.
 */
#include "gas/model/gas_regelwerk.h"
#include "foundation/core/cfehler.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>

namespace {

std::atomic<unsigned> regelstand{0};

}  // namespace

unsigned gib_gas_regelstand() { return regelstand.load(std::memory_order_acquire); }

void SGasRegelwerk::importiere(const CQString& datei_a, const CQString& datei_b, KlassenId klasse,
                               const char* funktion)
{
    // Both files are opened before anything changes, so an exception from either leaves the tables
    // and the counter as they were.
    const std::unique_ptr<CQIODatei> da = oeffne_regeldatei(datei_a, klasse, funktion);
    const std::unique_ptr<CQIODatei> db = oeffne_regeldatei(datei_b, klasse, funktion);
    // Reached only when neither open threw; an import with empty file names raises the count too.
    regelstand.fetch_add(1, std::memory_order_acq_rel);
    a.clear();
    b.clear();
    lies_regeldatei(da.get(), a, klasse, funktion);
    lies_regeldatei(db.get(), b, klasse, funktion);
}

CQString SGasRegelwerk::gib_regel(int tabelle, const CQString& code, bool mit_umbruch, bool mit_code,
                                  KlassenId klasse, const char* funktion, const char* fehlertext_a,
                                  const char* fehlertext_b, const char* kontext) const
{
    QString text;
    if (mit_code) text = code + QStringLiteral(" : ");
    if (tabelle == 0 || tabelle == 1) {
        const CRegeltabelle& regeln = tabelle == 0 ? a : b;
        const auto it = regeln.find(code);
        // A missing code does not fail the call: with mit_code the result still holds the code and
        // " : ", without it nothing but what mit_umbruch adds.
        if (it == regeln.end())
            protokolliere_meldung(
                E_EINGABEFEHLER, klasse, CQString(funktion),
                CQString(QCoreApplication::translate(kontext, tabelle == 0 ? fehlertext_a : fehlertext_b).arg(code)));
        else
            text += it->second;
    }
    if (mit_umbruch) text += QStringLiteral("\\n\\n");
    return CQString(text);
}
