/*
 * Boils the requests of many keys down to one field state. The setters and removers change one
 * container each and then, apart from setze_pflichteintrag, call aktualisiere, which asks the
 * containers in rank order and drives the field through its virtual functions. A process-wide
 * switch holds those calls back while requests are still recorded; turning updates on again shows
 * nothing by itself, the next aktualisiere does.
 */
#include "zevav/model/ceingabeinterface.h"

namespace {

bool& feldaktualisierung_aus()
{
    static bool aus = false;
    return aus;
}

}  // namespace

void setze_feldaktualisierung_aus(bool aus) { feldaktualisierung_aus() = aus; }

bool ist_feldaktualisierung_aus() { return feldaktualisierung_aus(); }

CEingabeInterface::CEingabeInterface() = default;

CEingabeInterface::~CEingabeInterface() = default;

void CEingabeInterface::setze_freie_eingabe(uint32_t schluessel)
{
    // A set keeps one entry per key, so repeated requests under one key are undone by a single
    // removal.
    ffreie_eingaben.insert(schluessel);
    aktualisiere();
}

void CEingabeInterface::entferne_freie_eingabe(uint32_t schluessel)
{
    ffreie_eingaben.erase(schluessel);
    aktualisiere();
}

void CEingabeInterface::setze_sperre(uint32_t schluessel)
{
    fsperren.insert(schluessel);
    aktualisiere();
}

void CEingabeInterface::entferne_sperre(uint32_t schluessel)
{
    fsperren.erase(schluessel);
    aktualisiere();
}

void CEingabeInterface::setze_pflichteintrag(uint32_t schluessel, const CQString& eintrag)
{
    fpflichteintraege[schluessel] = eintrag;
    // The field ignores it while updates are off; it is not even asked.
    if (!ist_feldaktualisierung_aus()) uebernimm_pflichteintrag(eintrag);
}

void CEingabeInterface::entferne_pflichteintrag(uint32_t schluessel)
{
    fpflichteintraege.erase(schluessel);
    aktualisiere();
}

void CEingabeInterface::setze_auswahlbeschraenkung(uint32_t schluessel, const CEingabeAuswahl& erlaubt)
{
    fauswahlbeschraenkungen[schluessel] = erlaubt;
    aktualisiere();
}

void CEingabeInterface::entferne_auswahlbeschraenkung(uint32_t schluessel)
{
    fauswahlbeschraenkungen.erase(schluessel);
    aktualisiere();
}

bool CEingabeInterface::enthaelt(uint32_t schluessel, const CEingabeSchluesselMenge& menge)
{
    return menge.count(schluessel) != 0;
}

void CEingabeInterface::leere()
{
    ffreie_eingaben.clear();
    fsperren.clear();
    fpflichteintraege.clear();
    fauswahlbeschraenkungen.clear();
}

void CEingabeInterface::aktualisiere()
{
    if (ist_feldaktualisierung_aus()) return;
    if (!fsperren.empty()) {
        sperre_feld(true);
        return;
    }
    // No earlier state is remembered here, so the lock is lifted on every pass without one, before
    // the lower ranks are shown.
    sperre_feld(false);
    if (!fauswahlbeschraenkungen.empty()) {
        // The map is sorted by key: with requests under 7 and 3, the one of 3 is shown.
        beschraenke_auswahl(fauswahlbeschraenkungen.begin()->second);
        return;
    }
    if (!fpflichteintraege.empty()) {
        uebernimm_pflichteintrag(fpflichteintraege.begin()->second);
        return;
    }
    setze_eingabemodus(!ffreie_eingaben.empty());
}
