/*
 * Keeps regions as sets of column values and manages the one process-wide list of pointers to
 * them. Regions enter the list through neueRegion, which refuses a duplicate key, or through
 * fuege_an, which does not check. The lookups walk the list from the front and differ in the
 * condition they pass to erste. Operator number, key and name are read from the column values on
 * every call, so a changed column takes effect in the next search.
 */
#include "zevav/model/regionen.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QLineEdit>

ORV_KLASSE_DEF(CRegion, CObjekt)
ORV_KLASSE_DEF(CRegionen, CObjekt)

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// The list is built on the first call, so code that runs during static initialisation can use it
// without depending on the order of source files.
CRegionListe& liste()
{
    static CRegionListe regionen;
    return regionen;
}

bool gehoert_zu(const CRegion& region, const CQString& netzbetreiber)
{
    return region.gib_netzbetreiber() == netzbetreiber;
}

// Null entries are skipped before the condition runs, which is why the conditions can take a
// reference. The result still belongs to the list.
template <class Bedingung>
CRegion* erste(Bedingung bedingung)
{
    for (CRegion* region : liste())
        if (region && bedingung(*region)) return region;
    return nullptr;
}

}  // namespace

// ---- record ----

CRegion::CRegion() : fkommentar("") { init_daten(nullptr); }

CRegion::CRegion(const CQString& netzbetreiber, const CQString& kennung, const CQString& name) : fkommentar("")
{
    // This must come first, because setze_id and the column writes below go through fdaten. The
    // later setze_id(-1) is not redundant: init_daten sets only fid, and the id column needs the
    // -1 as well.
    init_daten(nullptr);
    fbetreiberdaten = CNetzBetreiberData::gib_betreiber(netzbetreiber);
    setze_id(-1);
    fdaten->setze_string(E_D_S_REGION_NETZBETREIBER, netzbetreiber);
    fdaten->setze_string(E_D_S_REGION_KENNUNG, kennung);
    fdaten->setze_string(E_D_S_REGION_NAME, name);
}

CRegion::CRegion(const CRegion& other)
    : CObjekt(other), fschreibrecht(true), fberechtigt(other.fberechtigt), fbetreiberdaten(other.fbetreiberdaten),
      fkommentar("")
{
    // The copied column values still contain the source's id. Setting -1 right after keeps
    // gib_region_zu_id from finding the copy under the id of the stored region.
    init_daten(other.fdaten.get());
    setze_id(-1);
}

CRegion::~CRegion() = default;

void CRegion::ausgabe(std::ostream&) const {}

// The assignment frees the previous column values, so a pointer obtained earlier from gib_daten is
// no longer valid after this call.
void CRegion::init_daten(const CDBDaten* vorlage)
{
    if (vorlage)
        fdaten = std::make_unique<CDBDaten>(*vorlage);
    else
        fdaten = std::make_unique<CDBDaten>(gib_stammdaten_tabelle(E_T_REGION));
    fid = -1;
}

void CRegion::setze_id(int id)
{
    fid = id;
    fdaten->setze_int(E_D_I_REGION_ID, id);
}

CQString CRegion::gib_netzbetreiber() const { return fdaten->gib_string(E_D_S_REGION_NETZBETREIBER); }

CQString CRegion::gib_kennung() const { return fdaten->gib_string(E_D_S_REGION_KENNUNG); }

CQString CRegion::gib_name() const { return fdaten->gib_string(E_D_S_REGION_NAME); }

// ---- collection ----

CRegionen::CRegionen() = default;

CRegionen::CRegionen(const CRegionen& other) : CObjekt(other)
{
    protokolliere_meldung(E_PROGRAMMIERFEHLER, klassen_id(), CQString("Copy-Konstruktor"),
                          CQString("Copy-Konstruktor ist noch nicht implementiert!"));
}

CRegionen::~CRegionen() = default;

void CRegionen::ausgabe(std::ostream&) const {}

CRegion* CRegionen::neueRegion(const CQString& netzbetreiber, const CQString& kennung, const CQString& name)
{
    // The test runs before anything is allocated, so a refusal leaves nothing to free. Only the
    // pair of operator and key must be unique: two operators can both have a region "01".
    if (!ist_kennung_frei(netzbetreiber, kennung)) {
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString("neueRegion"),
                              CQString(tr("Netzbetreiber %1 mit Region %2 (%3) ist bereits vorhanden !")
                                           .arg(netzbetreiber, name, kennung)));
        return nullptr;
    }
    auto* region = new CRegion(netzbetreiber, kennung, name);
    liste().push_back(region);
    return region;
}

// Adds the pointer without a null or duplicate check. Of two regions with the same operator and
// key, the searches return the one appended first.
void CRegionen::fuege_an(CRegion* region) { liste().push_back(region); }

void CRegionen::entferne(CRegion* region) { entferne_aus_liste(liste(), region); }

CRegion* CRegionen::entferne(const CQString& netzbetreiber, const CQString& kennung)
{
    CRegion* region = gib_region(netzbetreiber, kennung);
    if (region) entferne(region);
    return region;
}

void CRegionen::loesche_alle() { loesche_liste(liste()); }

int CRegionen::gib_anzahl() { return static_cast<int>(liste().size()); }

const CRegionListe& CRegionen::gib_liste() { return liste(); }

CRegionListe CRegionen::gib_regionen(const CQString& netzbetreiber)
{
    CRegionListe regionen;
    for (CRegion* region : liste())
        if (region && gehoert_zu(*region, netzbetreiber)) regionen.push_back(region);
    return regionen;
}

// Compares record pointers, not operator numbers as gib_regionen does. A region that still holds
// an older record of the same operator is therefore not found with the new record, and null finds
// the regions without a record.
CRegionListe CRegionen::gib_regionen_zu_betreiber(const CNetzBetreiberData* datensatz)
{
    CRegionListe regionen;
    for (CRegion* region : liste())
        if (region && region->gib_betreiberdaten() == datensatz) regionen.push_back(region);
    return regionen;
}

CRegion* CRegionen::gib_region(const CQString& netzbetreiber, const CQString& kennung)
{
    return erste([&](const CRegion& r) { return gehoert_zu(r, netzbetreiber) && r.gib_kennung() == kennung; });
}

CRegion* CRegionen::gib_region_zu_id(int id)
{
    // Searches the column rather than fid, because the two can differ: init_daten with a template
    // sets fid to -1 but leaves the template's id in the column.
    return erste([id](const CRegion& r) { return r.fdaten->gib_int(E_D_I_REGION_ID, true) == id; });
}

// Names are not checked for uniqueness when a region is created, so the first region with the name
// decides. An empty result means either no match or an empty key.
CQString CRegionen::gib_kennung_zu_name(const CQString& netzbetreiber, const CQString& name)
{
    const CRegion* region =
        erste([&](const CRegion& r) { return gehoert_zu(r, netzbetreiber) && r.gib_name() == name; });
    return region ? region->gib_kennung() : CQString("");
}

CQString CRegionen::gib_name_zu_kennung(const CQString& netzbetreiber, const CQString& kennung)
{
    const CRegion* region = gib_region(netzbetreiber, kennung);
    return region ? region->gib_name() : CQString("");
}

bool CRegionen::ist_kennung_frei(const CQString& netzbetreiber, const CQString& kennung)
{
    return gib_region(netzbetreiber, kennung) == nullptr;
}

void CRegionen::fuelle_auswahl(CComboBox* auswahl, const CQString& netzbetreiber, const CQString& aktuell)
{
    std::vector<CQString> namen;
    for (const CRegion* region : gib_regionen(netzbetreiber)) namen.push_back(region->gib_name());
    fuelle_stammdaten_auswahl(auswahl, namen, aktuell);
}

void fuelle_stammdaten_auswahl(CComboBox* auswahl, const std::vector<CQString>& texte, const CQString& aktuell)
{
    if (!auswahl) return;
    auswahl->clear();
    auswahl->setEditable(false);
    for (const CQString& text : texte) auswahl->fuege_eintrag_ein(text);
    if (aktuell.isEmpty()) return;
    // A text the box does not offer selects nothing: renaming the current
    // item would show a record that does not exist.
    if (!auswahl->enthaelt_text(aktuell)) {
        auswahl->setCurrentIndex(-1);
        return;
    }
    auswahl->setze_aktuellen_text(aktuell);
    if (QLineEdit* zeile = auswahl->lineEdit()) zeile->setCursorPosition(0);
}
