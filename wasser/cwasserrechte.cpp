/*
 * Answers the shared rights page from the networks in memory, looking them up by database id or by
 * key. The key copies sit in one static store and are handed out as raw pointers, which hold only
 * until the next refill or the end of any water rights page.
 */
#include "wasser/cwasserrechte.h"

#include "sektor/csektorrechte.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/registrierung_wasser.h"

#include "foundation/einstellungen/anmeldung.h"

#include <memory>
#include <vector>

ORV_KLASSE_DEF(CWasserRechte, CBasisRechte)

namespace {

// Copies of the networks' keys, shared by all water rights pages.
std::vector<std::unique_ptr<CBasisSchluessel>>& netzschluessel()
{
    // Each key is its own heap object, so a growing vector moves the owners but not the keys.
    static std::vector<std::unique_ptr<CBasisSchluessel>> liste;
    return liste;
}

}  // namespace

CWasserRechte::CWasserRechte(QWidget* eltern, const CQString& name) : CBasisRechte(eltern, name, true) {}

CWasserRechte::~CWasserRechte() { leere_netzschluessel(); }

QList<const CBasisSchluessel*> CWasserRechte::erneuere_netzliste(bool ja)
{
    auto& kopien = netzschluessel();
    if (ja) {
        // Frees the old copies, so pointers from earlier calls end here even if the networks are
        // unchanged. Null networks are skipped: A, null, B gives two entries.
        kopien.clear();
        for (const CWasserNetz* netz : CWasserNetze::gib_netzliste())
            if (netz)
                kopien.push_back(std::make_unique<CBasisSchluessel>(gib_sektor_basisschluessel(netz->gib_schluessel())));
    }
    QList<const CBasisSchluessel*> ergebnis;
    for (const auto& s : kopien)
        ergebnis << s.get();
    return ergebnis;
}

void CWasserRechte::leere_netzschluessel() { netzschluessel().clear(); }

QList<const CBasisSchluessel*> CWasserRechte::gib_netzschluessel(const bool& neu) { return erneuere_netzliste(neu); }

bool CWasserRechte::ist_netz(int netz_id) { return CWasserNetze::gib_netz_zur_id(netz_id) != nullptr; }

CBasisSchluessel CWasserRechte::gib_schluessel(int netz_id)
{
    const CWasserNetz* netz = CWasserNetze::gib_netz_zur_id(netz_id);
    return netz ? gib_sektor_basisschluessel(netz->gib_schluessel()) : CBasisSchluessel();
}

CQString CWasserRechte::gib_netzbetreibername(int netz_id)
{
    const CWasserNetz* netz = CWasserNetze::gib_netz_zur_id(netz_id);
    return netz ? CWasserNetze::gib_netzbetreibername(netz->gib_schluessel().gib_text()) : CQString();
}

int CWasserRechte::gib_netz_id(int jahr, const CQString& evu_nr, int druckstufe, const CQString& netz_nr)
{
    for (const CWasserNetz* netz : CWasserNetze::gib_netzliste()) {
        if (!netz)
            continue;
        const CBasisSchluessel& s = netz->gib_schluessel();
        // All four parts must match. A matching network that is not stored yet also gives -1, the
        // same as no match.
        if (s.gib_wert() == jahr && s.gib_text() == evu_nr && s.gib_nummer() == druckstufe && s.gib_text2() == netz_nr)
            return netz->gib_db_id();
    }
    return -1;
}

bool CWasserRechte::mit_druckstufe() { return gib_sv_wasser_druckstufe().gib_wert() == E_JA; }

void zeige_netzrechte(CWasserRechte* seite, int netz_id, const CWasserSchluessel& schluessel)
{
    if (seite)
        seite->load(netz_id, gib_sektor_basisschluessel(schluessel));
}

bool kopiere_wassernetzrechte(const CWasserNetz& quelle, const CWasserNetz& ziel)
{
    // Tested first, so with the administration off even unstored networks count as success.
    if (!mit_benutzerverwaltung())
        return true;
    return CBasisRechte::kopiere_netzrechte(quelle.gib_db_id(), ziel.gib_db_id());
}
