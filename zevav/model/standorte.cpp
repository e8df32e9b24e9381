/*
 * Manages the sites of the network operators in one process-wide list and answers searches over
 * it. Each site holds a database row plus an optional pointer to its region; without a region it
 * belongs directly to an operator. The searches combine a scope test (region, else operator, else
 * everything) with a condition on identifier, name or id, and return the list's own pointers.
 * Creating a site first runs the same search to keep identifiers unique within their scope.
 */
#include "zevav/model/standorte.h"

#include "zevav/model/netzliste.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

ORV_KLASSE_DEF(CStandort, CObjekt)
ORV_KLASSE_DEF(CStandorte, CObjekt)

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// Created on the first call, so it can be used while other static objects are still being set up.
CStandortListe& liste()
{
    static CStandortListe standorte;
    return standorte;
}

// A region decides alone and is compared by pointer, the operator then being ignored. Without a
// region the operator is compared with the stored column, not with gib_netzbetreiber, which would
// ask the site's region first. With neither, every site qualifies.
bool ist_kandidat(const CStandort& s, const CRegion* region, const CQString& netzbetreiber)
{
    if (region) return s.fregion == region;
    if (!netzbetreiber.isEmpty()) return s.fdaten->gib_string(E_D_S_STANDORT_NETZBETREIBER) == netzbetreiber;
    return true;
}

// Gives the earliest match in list order and passes over null entries.
template <class Bedingung>
CStandort* erster(Bedingung bedingung)
{
    for (CStandort* s : liste())
        if (s && bedingung(*s)) return s;
    return nullptr;
}

// The result is a separate list of the same pointers: sites may be added to the shared list while
// walking it, but a deleted site leaves a dangling pointer in it.
template <class Bedingung>
CStandortListe alle(Bedingung bedingung)
{
    CStandortListe standorte;
    for (CStandort* s : liste())
        if (s && bedingung(*s)) standorte.push_back(s);
    return standorte;
}

}  // namespace

// ---- record ----

CStandort::CStandort() : fnetzbetreiber(""), fkommentar("") { init_daten(nullptr); }

CStandort::CStandort(CRegion* region, const CQString& kennung, const CQString& name)
    : fregion(region), fnetzbetreiber(""), fkommentar("")
{
    // Must come first, as it creates the row and sets the region id to -1, which the lines below
    // overwrite. With a null region the -1 stays.
    init_daten(nullptr);
    if (region) {
        fdaten->setze_int(E_D_I_STANDORT_REGIONID, region->fid);
        fdaten->setze_string(E_D_S_STANDORT_NETZBETREIBER, region->gib_netzbetreiber());
    }
    fdaten->setze_string(E_D_S_STANDORT_KENNUNG, kennung);
    fdaten->setze_string(E_D_S_STANDORT_NAME, name);
}

CStandort::CStandort(const CQString& netzbetreiber, const CQString& kennung, const CQString& name)
    : fnetzbetreiber(netzbetreiber), fkommentar("")
{
    init_daten(nullptr);
    fdaten->setze_string(E_D_S_STANDORT_NETZBETREIBER, netzbetreiber);
    fdaten->setze_string(E_D_S_STANDORT_KENNUNG, kennung);
    fdaten->setze_string(E_D_S_STANDORT_NAME, name);
}

// The copy counts as a new site: init_daten takes over the row but resets id and region id to -1,
// while fregion still points to the source's region. fschreibrecht is true whatever the source
// held, and the copy is not entered in the list.
CStandort::CStandort(const CStandort& other)
    : CObjekt(other), fregion(other.fregion), fnetzbetreiber(other.fnetzbetreiber), fschreibrecht(true),
      fberechtigt(other.fberechtigt), fkommentar(other.fkommentar)
{
    init_daten(other.fdaten.get());
}

CStandort::~CStandort() = default;

void CStandort::ausgabe(std::ostream&) const {}

void CStandort::init_daten(const CDBDaten* vorlage)
{
    if (vorlage)
        fdaten = std::make_unique<CDBDaten>(*vorlage);
    else
        fdaten = std::make_unique<CDBDaten>(gib_stammdaten_tabelle(E_T_STANDORT));
    // After both branches, because a copied row brings the ids of its source along.
    setze_id(-1);
    fdaten->setze_int(E_D_I_STANDORT_REGIONID, -1);
}

// Keeps field and column equal; gib_standort_zu_id searches by the column, while other code may
// read fid.
void CStandort::setze_id(int id)
{
    fid = id;
    fdaten->setze_int(E_D_I_STANDORT_ID, id);
}

CQString CStandort::gib_kennung() const { return fdaten->gib_string(E_D_S_STANDORT_KENNUNG); }

CQString CStandort::gib_name() const { return fdaten->gib_string(E_D_S_STANDORT_NAME); }

// The region's operator wins over the stored column, so a change there shows at once in its sites.
CQString CStandort::gib_netzbetreiber() const
{
    if (fregion) return fregion->gib_netzbetreiber();
    return fdaten->gib_string(E_D_S_STANDORT_NETZBETREIBER);
}

CQString CStandort::gib_anzeigetext() const { return CQString(gib_kennung() + QStringLiteral("  ") + gib_name()); }

std::vector<CNetzZeiger> CStandort::gib_netze() const
{
    std::vector<CNetzZeiger> netze;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && netz->gib_standort() == this) netze.push_back(netz);
    return netze;
}

// ---- collection ----

CStandorte::CStandorte() = default;

CStandorte::CStandorte(const CStandorte& other) : CObjekt(other)
{
    protokolliere_meldung(E_PROGRAMMIERFEHLER, klassen_id(), CQString("Copy-Konstruktor"),
                          CQString("Copy-Konstruktor ist noch nicht implementiert!"));
}

CStandorte::~CStandorte() = default;

void CStandorte::ausgabe(std::ostream&) const {}

// An identifier taken in the same scope gives a message and null. The same identifier may exist in
// two regions, since only sites of the given region are compared. With a region the operator
// argument is not used; the new site takes the region's.
CStandort* CStandorte::neuerStandort(CRegion* region, const CQString& netzbetreiber, const CQString& kennung,
                                     const CQString& name)
{
    if (!ist_kennung_frei(region, netzbetreiber, kennung)) {
        const CQString text = region ? CQString(tr("Region %1 mit Standortkennung %2 ist bereits vorhanden !")
                                                    .arg(region->gib_name(), kennung))
                                     : CQString(tr("Netzbetreiber %1 mit Standortkennung %2 ist bereits vorhanden !")
                                                    .arg(netzbetreiber, kennung));
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString("neuerStandort"), text);
        return nullptr;
    }
    auto* standort = region ? new CStandort(region, kennung, name) : new CStandort(netzbetreiber, kennung, name);
    liste().push_back(standort);
    return standort;
}

CStandortListe CStandorte::gib_standorte(const CRegion* region, const CQString& netzbetreiber)
{
    return alle([&](const CStandort& s) { return ist_kandidat(s, region, netzbetreiber); });
}

// Unlike in gib_standorte, a null region is not a wildcard here: it selects the sites that have no
// region.
CStandortListe CStandorte::gib_standorte_der_region(const CRegion* region)
{
    return alle([region](const CStandort& s) { return s.fregion == region; });
}

CStandortListe CStandorte::gib_standorte_zu_regionskennung(const CQString& netzbetreiber,
                                                           const CQString& regionskennung)
{
    // An empty region identifier means no restriction by region, so all sites of the operator are
    // returned.
    if (regionskennung.isEmpty()) return gib_standorte(nullptr, netzbetreiber);
    const CRegion* region = CRegionen::gib_region(netzbetreiber, regionskennung);
    // An unknown region must give an empty list; passed on as null it would select the sites
    // without a region.
    return region ? gib_standorte_der_region(region) : CStandortListe();
}

CStandort* CStandorte::gib_standort(const CRegion* region, const CQString& netzbetreiber, const CQString& kennung)
{
    return erster([&](const CStandort& s) { return ist_kandidat(s, region, netzbetreiber) && s.gib_kennung() == kennung; });
}

CStandort* CStandorte::gib_standort_zu_regionskennung(const CQString& netzbetreiber, const CQString& regionskennung,
                                                      const CQString& kennung)
{
    if (regionskennung.isEmpty()) return gib_standort(nullptr, netzbetreiber, kennung);
    const CRegion* region = CRegionen::gib_region(netzbetreiber, regionskennung);
    // The null test matters: null together with the empty operator would search all sites and
    // could return one from a foreign region.
    return region ? gib_standort(region, CQString(""), kennung) : nullptr;
}

// New sites all carry -1 until they get an id, so searching for -1 finds the first of them.
CStandort* CStandorte::gib_standort_zu_id(int id)
{
    return erster([id](const CStandort& s) { return s.fdaten->gib_int(E_D_I_STANDORT_ID, true) == id; });
}

// When several sites in the scope share the name, the first in the list decides; no match gives an
// empty text.
CQString CStandorte::gib_kennung_zu_name(const CRegion* region, const CQString& netzbetreiber, const CQString& name)
{
    const CStandort* standort =
        erster([&](const CStandort& s) { return ist_kandidat(s, region, netzbetreiber) && s.gib_name() == name; });
    return standort ? standort->gib_kennung() : CQString("");
}

bool CStandorte::ist_kennung_frei(const CRegion* region, const CQString& netzbetreiber, const CQString& kennung)
{
    return gib_standort(region, netzbetreiber, kennung) == nullptr;
}

// Appends without the identifier test that neuerStandort makes, so that check is up to the caller.
void CStandorte::fuege_an(CStandort* standort) { liste().push_back(standort); }

void CStandorte::entferne(CStandort* standort) { entferne_aus_liste(liste(), standort); }

void CStandorte::loesche_alle() { loesche_liste(liste()); }

int CStandorte::gib_anzahl() { return static_cast<int>(liste().size()); }

// The live list, not a snapshot as from gib_standorte; later additions and removals show through
// the reference.
const CStandortListe& CStandorte::gib_liste() { return liste(); }

// Offers names, not identifiers; gib_kennung_zu_name with the same region and operator leads from
// the chosen name back to the identifier.
void CStandorte::fuelle_auswahl(CComboBox* auswahl, const CRegion* region, const CQString& netzbetreiber,
                                const CQString& aktuell)
{
    std::vector<CQString> namen;
    for (const CStandort* s : gib_standorte(region, netzbetreiber)) namen.push_back(s->gib_name());
    fuelle_stammdaten_auswahl(auswahl, namen, aktuell);
}
