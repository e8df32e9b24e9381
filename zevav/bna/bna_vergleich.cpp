/*
 * Pairs reported interruptions with stored ones in six passes and collects the pairs to be listed.
 * Each pass builds a map of the stored records still open, keyed for that pass, and walks it for
 * each open reported record. The mark fverglichen on the records carries the state from pass to
 * pass and is not reset here, so records have to arrive unmarked. A found pair is tested for
 * differences, which the edit times of the stored fault may excuse; what remains clears the flag
 * of its voltage level.
 */
#include "zevav/bna/bna_vergleich.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/model/cstoerung.h"

namespace {

KlassenId excel_quelle()
{
    // Created once at the first message and reused for later ones.
    static const KlassenId record = orv_erzeuge_record("BNA_Excel");
    return record;
}


// Unset (99999999) is no value: compared as 0.
double wert(double w) { return w == 99999999.0 ? 0.0 : w; }
unsigned wert(unsigned w) { return w == 99999999u ? 0u : w; }

bool unterscheidet_sich(const CBNAStoe& r, const CBNAStoe& c)
{
    // One minute of tolerance: 60 and 61 pass as equal, 60 and 62 do not.
    if (!ist_gleich_abstand(static_cast<int>(wert(r.fdauer)), static_cast<int>(wert(c.fdauer)), 1)) return true;
    if (r.funterbrechungsart != c.funterbrechungsart || r.fanlass != c.fanlass) return true;
    // The causes are already equal here, so looking at the stored one is enough.
    if (c.fanlass == QLatin1String("HG") && r.fhoehere_gewalt != c.fhoehere_gewalt) return true;
    // The reported record's level chooses the comparison. The customer product after this branch
    // is compared on both paths.
    if (r.fnetzebene == QLatin1String("NS")) {
        if (wert(r.fkunden) != wert(c.fkunden)) return true;
    } else if (!ist_gleich_toleranz(wert(r.fntrafo), wert(c.fntrafo)) ||
               !ist_gleich_toleranz(wert(r.fktrafo), wert(c.fktrafo)) ||
               !ist_gleich_toleranz(wert(r.fntrafo_produkt), wert(c.fntrafo_produkt))) {
        return true;
    }
    return !ist_gleich_toleranz(wert(r.fktrafo_produkt), wert(c.fktrafo_produkt));
}

// The edit times of the stored fault excuse the difference.
bool ist_ignoriert(const CBNAStoe& r, CStoerung& f)
{
    // Without a network record an empty time takes the same validity test as a stored date.
    const CZeitVDN meldedatum = r.fnetz ? r.fnetz->fdatum : CZeitVDN();
    const CZeitVDN& letzte = f.gib_zeitletzteaenderung();
    const CZeitVDN& erste = f.gib_zeitersteaenderung();
    const int jahr = f.gib_ta().gib_jahr();
    // With no valid report date, a last edit within the fault's own year excuses the difference.
    // With one, the last edit must lie strictly before it.
    if (meldedatum.ist_ungueltig()) {
        if (letzte.gib_jahr() == jahr) {
            melde_bna_excel(QStringLiteral("Ignoriere Unterschiede (LB in Erfj) %1").arg(f.gib_schluessel_kennung()));
            return true;
        }
    } else if (letzte < meldedatum) {
        melde_bna_excel(QStringLiteral("Ignoriere Unterschiede (LB vor Meld)  %1").arg(f.gib_schluessel_kennung()));
        return true;
    }
    // Tried whenever the tests above did not excuse. For a fault of 2022, first and last edit both
    // on 14 March 2023 excuse it; 14 and 15 March do not.
    if (erste.gib_jahr() == jahr + 1 && letzte.gib_jahr() == jahr + 1 && erste.gib_monat() == letzte.gib_monat() &&
        erste.gib_tag() == letzte.gib_tag()) {
        melde_bna_excel(QStringLiteral("Ignoriere Unterschiede (EB in Folj) %1").arg(f.gib_schluessel_kennung()));
        return true;
    }
    return false;
}

}  // namespace

bool pruefe_unterschiede(bool& ns_gleich, bool& ms_gleich, bool ignoriere, const CBNAStoe& gemeldet,
                         const CBNAStoe& gespeichert, bool alle)
{
    bool unterschied = unterscheidet_sich(gemeldet, gespeichert);
    // The order matters: ist_ignoriert needs the fault and writes a log message, so it runs last
    // and just for an actual difference.
    if (unterschied && ignoriere && gespeichert.fstoerung && ist_ignoriert(gemeldet, *gespeichert.fstoerung))
        unterschied = false;
    // The flags are cleared here and never set, so the caller must start them at true. An equal
    // pair listed through alle leaves them alone.
    if (unterschied) (ist_bna_ns(gemeldet) ? ns_gleich : ms_gleich) = false;
    return alle || unterschied;
}

void ordne_stoerungen_zu(int durchlauf, std::vector<BNA_PAAR>& paare, bool& ns_gleich, bool& ms_gleich,
                         const std::vector<CBNAStoe*>& gemeldet, const std::vector<CBNAStoe*>& gespeichert,
                         bool ignoriere, bool alle)
{
    // Rebuilt in each pass, because the key depends on the pass and records paired earlier drop
    // out.
    BNA_KEY_MAP karte;
    for (CBNAStoe* c : gespeichert)
        if (c && !c->fverglichen) karte.emplace(BNA_KEY(durchlauf, *c), c);
    int gefunden = 0;
    int unterschiede = 0;
    for (CBNAStoe* r : gemeldet) {
        if (!r || r->fverglichen) continue;
        const BNA_KEY schluessel(durchlauf, *r);
        // A walk instead of a lookup, since passt_zu decides the match. Stored records paired
        // during this pass are still in the map, hence the test of fverglichen.
        for (const auto& eintrag : karte) {
            CBNAStoe* c = eintrag.second;
            if (c->fverglichen || !eintrag.first.passt_zu(schluessel)) continue;
            // Marked whatever the comparison says, so an equal or excused pair is not offered to a
            // looser pass.
            r->fverglichen = true;
            c->fverglichen = true;
            if (pruefe_unterschiede(ns_gleich, ms_gleich, ignoriere, *r, *c, alle)) {
                // The pair holds the caller's pointers; the records must outlive the result.
                paare.emplace_back(r, c);
                ++unterschiede;
            }
            ++gefunden;
            break;
        }
    }
    // Passes are shown from 1. With alle, the last number counts all pairs found, equal ones
    // included.
    melde_bna_excel(QStringLiteral("Loop %1 gefunden %2 davon Unterschiede %3").arg(durchlauf + 1).arg(gefunden).arg(unterschiede));
}

std::vector<BNA_PAAR> vergleiche_bna_stoerungen(const std::vector<CBNAStoe*>& gemeldet,
                                                const std::vector<CBNAStoe*>& gespeichert, bool ignoriere,
                                                bool alle)
{
    bool ns_gleich = true;
    bool ms_gleich = true;
    return vergleiche_bna_stoerungen(gemeldet, gespeichert, ignoriere, alle, ns_gleich, ms_gleich);
}

std::vector<BNA_PAAR> vergleiche_bna_stoerungen(const std::vector<CBNAStoe*>& gemeldet,
                                                const std::vector<CBNAStoe*>& gespeichert, bool ignoriere,
                                                bool alle, bool& ns_gleich, bool& ms_gleich)
{
    std::vector<BNA_PAAR> paare;
    // The order gives strict matches first choice. Records that find no partner keep fverglichen
    // false after the last pass.
    for (int durchlauf = 0; durchlauf <= 5; ++durchlauf)
        ordne_stoerungen_zu(durchlauf, paare, ns_gleich, ms_gleich, gemeldet, gespeichert, ignoriere, alle);
    return paare;
}

void melde_bna_excel(const QString& text)
{
    protokolliere_meldung(E_INFO, excel_quelle(), CQString("BNA_Excel"), CQString(text));
}

bool ist_bna_ns(const CBNAStoe& s) { return s.fnetzebene == QLatin1String("NS"); }
bool ist_bna_ns_oder_ms(const CBNAStoe& s) { return ist_bna_ns(s) || s.fnetzebene == QLatin1String("MS"); }
