/*
 * Adds the networks of one year into aggregate networks in the shared collection, exports them to
 * a file and takes the aggregates out again. The summing loop fills the aggregates, then the
 * export runs while they are still in the collection. A guard object created before the loop
 * removes them on the way out, whether the method returns or throws. The result is an empty text
 * on success, else an error text for the caller.
 */
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netznummern.h"
#include "zevav/model/netzxml_datei.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

void melde_info(const CQString& text) { protokolliere_meldung(E_INFO, funktion_klasse(), CQString("anonym"), text); }

// Takes the anonymised networks of the year out of the collection when the
// operation ends, also by an error.
class CAnonymeNetzeEntfernen {
public:
    explicit CAnonymeNetzeEntfernen(uint32_t jahr) : fjahr(jahr) {}
    CAnonymeNetzeEntfernen(const CAnonymeNetzeEntfernen&) = delete;
    CAnonymeNetzeEntfernen& operator=(const CAnonymeNetzeEntfernen&) = delete;
    ~CAnonymeNetzeEntfernen()
    {
        // The test looks at the operator number alone, so an aggregate that was already loaded
        // before the operation is removed as well.
        for (const std::shared_ptr<CGGDatensatz>& netz : gib_netze_des_jahres(fjahr))
            if (ist_summen_evu(netz->schluessel.evunummer)) CGGDatensaetze::entferne_netz(netz);
    }

private:
    uint32_t fjahr;
};

}  // namespace

CQString CGGDatensaetze::anonym(const CQString& dateiname, uint32_t jahr, bool binaer)
{
    setze_dezimal_trennzeichen(',');
    CQIODatei datei(dateiname);
    oeffne_netz_schreibdatei(datei, "anonym");

    // Stands after the opening, so a failure there removes nothing, and before the loop, so a
    // half-finished sum is cleared too.
    const CAnonymeNetzeEntfernen entfernen(jahr);
    for (const std::shared_ptr<CGGDatensatz>& netz : gib_netze_des_jahres(jahr)) {
        // An aggregate already loaded is a target, never a source: it would
        // add into itself.
        if (ist_summen_evu(netz->schluessel.evunummer)) continue;
        // The first network of a group creates its aggregate, later ones are added to it. A
        // network for which neither call gives an aggregate stays out of the sums.
        std::shared_ptr<CGGDatensatz> summe = CGGDatensatz::gib_summennetz(netz);
        if (!summe) summe = CGGDatensatz::erzeuge_summennetz(netz);
        if (summe) CGGDatensatz::addiere_werte(*summe, *netz);
    }

    const CQString fehlerhaft = tr("Anonymisieren der Netzdaten fehlerhaft");
    const CQString fehlerzeile(tr("Anonymisieren der Netzdaten in Datei %1 fehlerhaft").arg(dateiname));
    if (binaer) {
        exportiere_binaer(dateiname);
        melde_info(fehlerzeile);
        return fehlerhaft;
    }
    // Errors derived from CFehlerBasis end here as a returned text; other exceptions pass on to
    // the caller.
    try {
        const int anzahl = exportiere_xml_anonym(dateiname, jahr);
        melde_info(CQString(tr("Anonymisieren in %1: %2 Netz(e)").arg(dateiname).arg(anzahl)));
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
        melde_info(fehlerzeile);
        return fehlerhaft;
    }
    return CQString();
}
