/*
 * Answers the rights page's questions about networks from the list of loaded network records. The
 * page's hooks at the end forward to the virtual operations above them, and lookups by id share
 * one helper that finds real and virtual records alike. The keys of the real networks live in one
 * list for the whole program, and callers receive bare pointers into it, so a rebuild requested by
 * one page affects the others too. Two checks tie virtual networks to their mother network: a
 * right is added on the mother first and may be removed there last.
 */
#include "zevav/app/cnetzrechte.h"

#include "foundation/einstellungen/anmeldung.h"
#include "users/rechte/caclright.h"
#include "users/rechteseite/seitenhilfen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

ORV_KLASSE_DEF(CNetzRechte, CBasisRechte)

namespace {

QString tr_rechte(const char* text) { return QCoreApplication::translate("CNetzRechte", text); }

// Keys of the real networks, shared by all pages.
std::vector<std::unique_ptr<CBasisSchluessel>>& netzschluessel()
{
    // The list holds owning pointers so that a growing vector moves the pointers and not the keys.
    // Addresses already handed out survive an append and end with the next clear.
    static std::vector<std::unique_ptr<CBasisSchluessel>> liste;
    return liste;
}

CBasisSchluessel schluessel_von(const CSchluessel& s)
{
    return erzeuge_netzschluessel(static_cast<int>(s.spgruppe), s.evunummer, s.netz_nr,
                                  static_cast<int>(s.jahr));
}

// The first loaded record with the id, real or virtual.
CNetzZeiger suche_netz(int netz_id)
{
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && netz->fiddatenbank == netz_id) return netz;
    // A null result also stands for an unknown id, and the callers below each turn it into their
    // own answer: false, an empty key, an empty name or a permission.
    return nullptr;
}

bool hat_recht(int netz_id, int gruppen_id)
{
    // Any level other than ACL_KEIN counts as a right, however small it is.
    return CAclRight::gib_netz_recht(netz_id, gruppen_id) != ACL_KEIN;
}

}  // namespace

CNetzRechte::CNetzRechte(QWidget* eltern, const CQString& name, const bool& alle_netze)
    : CBasisRechte(eltern, name, alle_netze)
{
}

CNetzRechte::~CNetzRechte() = default;

QList<const CBasisSchluessel*> CNetzRechte::gib_netzschluessel_liste(const bool& neu_lesen)
{
    auto& liste = netzschluessel();
    if (neu_lesen) {
        // Clearing first keeps a repeated read from appending every key a second time.
        loesche_netzschluessel_liste();
        for (const CNetzZeiger& netz : gib_netzliste()) {
            if (!netz || !std::dynamic_pointer_cast<CGGDatensatz>(netz)) continue;
            liste.push_back(std::make_unique<CBasisSchluessel>(schluessel_von(netz->gib_schluessel_wert())));
        }
    }
    // Without neu_lesen the list is returned as the last rebuild left it, so it is empty before
    // the first rebuild and after loesche_netzschluessel_liste.
    QList<const CBasisSchluessel*> ergebnis;
    for (const auto& s : liste) ergebnis << s.get();
    return ergebnis;
}

bool CNetzRechte::existiert_netz(int netz_id) { return suche_netz(netz_id) != nullptr; }

CBasisSchluessel& CNetzRechte::gib_netzschluessel(CBasisSchluessel& schluessel, int netz_id)
{
    const CNetzZeiger netz = suche_netz(netz_id);
    // The caller's object is overwritten in both cases, so no key from an earlier call remains in
    // it when the id is unknown.
    schluessel = netz ? schluessel_von(netz->gib_schluessel_wert())
                      : CBasisSchluessel(ACL_KEIN, CQString(), CQString(), 0);
    return schluessel;
}

CQString& CNetzRechte::gib_netzbetreibername(CQString& name, int netz_id)
{
    const CNetzZeiger netz = suche_netz(netz_id);
    if (!netz) {
        name = CQString();
        return name;
    }
    // evu refers into the record, and the local netz keeps that record alive until the name has
    // been copied.
    const CQString& evu = netz->gib_schluessel_wert().evunummer;
    name = gib_vdnmisc_text(evu, false);
    if (name.isEmpty()) name = evu;
    return name;
}

int CNetzRechte::gib_netz_id(int jahr, const CQString& evu, int xu, const CQString& nummer)
{
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz || !std::dynamic_pointer_cast<CGGDatensatz>(netz)) continue;
        const CSchluessel& s = netz->gib_schluessel_wert();
        // All four parts must agree. The same operator, group and number in 2021 do not match a
        // search for 2020.
        if (static_cast<int>(s.jahr) == jahr && s.evunummer == evu &&
            static_cast<int>(s.spgruppe) == xu && s.netz_nr == nummer)
            return netz->fiddatenbank;
    }
    return -1;
}

bool CNetzRechte::darf_recht_anlegen(int netz_id, int gruppen_id)
{
    // Casting a null pointer gives null again, so an id without a record is permitted just like a
    // real network.
    const auto virtuell = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(suche_netz(netz_id));
    if (!virtuell) return true;
    const int mutter = virtuell->gib_mutternetz_id();
    // An existing right on the mother is left as it is, so its level is not replaced by 0.
    if (hat_recht(mutter, gruppen_id)) return true;
    return CAclRight::schreibe_record(true, 0, mutter, gruppen_id, 0, 0) >= 1;
}

bool CNetzRechte::darf_recht_loeschen(int netz_id, int gruppen_id)
{
    const CNetzZeiger netz = suche_netz(netz_id);
    // This must come before the count, since no other network depends on the rights of a virtual
    // one.
    if (std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz)) return true;
    // If a network has three virtual networks and the group holds rights on two of them, anzahl
    // becomes 2, the notice names 2 and the removal is refused. An unknown id leaves the count at
    // 0 and is permitted.
    int anzahl = 0;
    if (const auto mutter = std::dynamic_pointer_cast<CGGDatensatz>(netz)) {
        for (const auto& v : CGGDatensatz::gib_virtuelle_netze(mutter.get()))
            if (v && hat_recht(v->fiddatenbank, gruppen_id)) ++anzahl;
    }
    if (anzahl == 0) return true;
    rechteseite::zeige_information(
        this, CQString(tr_rechte("Netzrechte löschen")),
        CQString(tr_rechte("Netzrechte können nicht gelöscht werden, da noch %1 Recht(e) in "
                           "virtuellen Netzen zugeordnet !")
                     .arg(anzahl)),
        CQString(tr_rechte("&Ok")));
    return false;
}

void CNetzRechte::zeige_netzrechte(int netz_id, const CSchluessel& schluessel)
{
    load(netz_id, schluessel_von(schluessel));
}

QList<const CBasisSchluessel*> CNetzRechte::gib_netzschluessel(const bool& neu_lesen)
{
    return gib_netzschluessel_liste(neu_lesen);
}

bool CNetzRechte::ist_netz(int netz_id) { return existiert_netz(netz_id); }

CBasisSchluessel CNetzRechte::gib_schluessel(int netz_id)
{
    CBasisSchluessel schluessel;
    return gib_netzschluessel(schluessel, netz_id);
}

CQString CNetzRechte::gib_netzbetreibername(int netz_id)
{
    CQString name;
    return gib_netzbetreibername(name, netz_id);
}

bool CNetzRechte::pruefe_hinzufuegen(int netz_id, int grp_id) { return darf_recht_anlegen(netz_id, grp_id); }

bool CNetzRechte::pruefe_loeschen(int netz_id, int grp_id) { return darf_recht_loeschen(netz_id, grp_id); }

bool kopiere_netzrechte(const CGGDatensatzBasis& von, const CGGDatensatzBasis& nach)
{
    if (!mit_benutzerverwaltung() || !mit_datenbank()) return true;
    return CAclRight::kopiere_rechte(von.fiddatenbank, nach.fiddatenbank, 0);
}

// Destroys the keys themselves, so pointers from gib_netzschluessel_liste must not be used after
// this call, whichever page fetched them.
void loesche_netzschluessel_liste() { netzschluessel().clear(); }
