// Services of the electricity evaluations that belong to no one evaluation:
// offered voltage values, the region test of the operator text, the two
// evaluation jobs of the worker and the process-wide network selection.
#include "zevav/evaluations/causwertungen.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/evaluations/katalog_spannung.h"
#include "zevav/evaluations/katalog_typen.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"

#include <map>

namespace {

constexpr int kAlleSpannungen = 20;

}  // namespace

std::set<int> CAuswertungen::gib_spannungsgruppen_client(CAuswertungen* auswertung)
{
    std::set<int> gruppen;
    if (!auswertung) return gruppen;
    std::set<int> antwort;
    // Without an answer the set stays empty; the error text is not shown.
    const CQString fehler = CZevavFassade::gib_instanz().holeSpannungsgruppen(antwort, auswertung->auswertejahr,
                                                                             auswertung->aktuelle_auswertung);
    if (fehler.isEmpty()) gruppen = antwort;
    return gruppen;
}

std::set<int> CAuswertungen::gib_spannungsgruppen_lokal(CAuswertungen* auswertung)
{
    std::set<int> werte;
    if (!auswertung) return werte;
    const int typ = auswertung->gib_aktuelle_auswertung();
    if (typ == 24 || typ == 37 || typ == 47 || typ == 48 || typ == 49) return {10, 11};
    const int jahr = auswertung->auswertejahr;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz) continue;
        if (typ == 22 && !netz->ist_mittelspannung()) continue;
        if (typ == 27 && (netz->ist_hochspannung() || netz->ist_hoechstspannung())) continue;
        const CSchluessel& k = netz->schluessel;
        if (jahr != 0 && static_cast<int>(k.jahr) != jahr) continue;
        const int gruppe = static_cast<int>(k.spgruppe);
        if (gruppe == NICHT_GESETZT) continue;
        werte.insert(gruppe);
        werte.insert(gib_spannungsebene(gruppe, static_cast<int>(k.jahr)));
    }
    werte.erase(NICHT_GESETZT);
    if (typ != 27) werte.insert(kAlleSpannungen);
    return werte;
}

bool CAuswertungen::ist_regionsname(const CQString& text)
{
    // Copied once, also when several threads ask first at the same time.
    static const std::map<CQString, CQString> regionen = CNetzBetreiberData::regionstexte();
    for (const auto& eintrag : regionen)
        if (eintrag.second == text) return true;
    return false;
}

bool CAuswertungen::ist_auswerteevu_zugeordnet(CAuswertungen* auswertung)
{
    return auswertung && ist_regionsname(auswertung->gib_auswerteevu());
}

void CAuswertungen::fuehre_auswertungsaktion_aus(CQLogBase*, CAuswertungen* auswertung)
{
    // The action writes to the evaluation's own log.
    if (auswertung) auswertung->fuehre_aktion_aus();
}

void CAuswertungen::starte_action_tabelle(CQLogBase*, CAuswertungen* auswertung)
{
    if (!auswertung) return;
    auto* control = qobject_cast<CBasisAuswertungControl*>(auswertung->gib_control());
    if (!control) return;
    try {
        control->berechne_tabelle(0);
    } catch (...) {
        const CQString text = tr("Absturz in 'action_tabelle' Auswertung %1 (%2)")
                                  .arg(gib_auswerttyp_text(static_cast<unsigned int>(auswertung->aktuelle_auswertung)),
                                       auswertung->gib_auswertungsname());
        CQCat::gib_instanz()->error(text);
    }
}

void CAuswertungen::setze_netzauswahl_ausser_fnn(const std::vector<std::shared_ptr<CGGDatensatzBasis>>& netze,
                                                 bool keine_auswahl)
{
    if (ist_fnn_auswertung(true)) return;
    setze_auswertungsnetze(netze, keine_auswahl);
}
