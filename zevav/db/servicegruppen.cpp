/*
 * Keeps the rows of the service table, each joined with the name of its user group, in one
 * process-wide list and answers lookups from it. lese_gruppen fills the list; the lookups take a
 * snapshot under the lock and search it without the lock. Before the first read, or after a failed
 * one, the list is empty: an ordinary id then comes back as a number, and a name has no group.
 */
#include "zevav/db/servicegruppen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "users/rechte/caclgroup.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerung_abfragen.h"

#include <map>
#include <mutex>

ORV_KLASSE_DEF_NAME(CServiceGruppen, CObjekt, "CSERVICEGRUPPEN")

CServiceGruppen::CServiceGruppen() = default;

CServiceGruppen::CServiceGruppen(int id, int gruppen_id, const CQString& schaltleitung,
                                 const CQString& kc)
    : fid(id), fgruppen_id(gruppen_id), fschaltleitung(schaltleitung), fkc(kc)
{
}

CServiceGruppen::~CServiceGruppen() = default;

void CServiceGruppen::ausgabe(std::ostream&) const {}

KlassenId servicegruppe_klasse()
{
    // The static registers the record once, at the first call.
    static const KlassenId record = orv_erzeuge_record("C_CServiceGruppe");
    return record;
}

namespace {

// The list is never changed in place: a change builds a new one and swaps
// it in, so a snapshot stays valid on any thread.
struct SListe {
    std::mutex sperre;
    // Starts as an empty list, not null, and is only replaced by other lists, so readers use the
    // pointer unchecked.
    std::shared_ptr<const CServiceGruppenListe> liste = std::make_shared<const CServiceGruppenListe>();
};

SListe& liste()
{
    // Created at first use, so it is ready even for calls during static initialisation.
    static SListe l;
    return l;
}

void setze_liste(std::shared_ptr<const CServiceGruppenListe> neu)
{
    SListe& l = liste();
    std::lock_guard<std::mutex> halt(l.sperre);
    l.liste = std::move(neu);
}

CQString gib_schaltleitungsname(const std::vector<CAclGroup>& gruppen, int gruppen_id)
{
    for (const CAclGroup& g : gruppen)
        if (g.gib_id() == gruppen_id) return g.gib_name();
    return CQString();
}

}  // namespace

// Keep the result in a local variable while walking the list: a refill drops the old list, and the
// snapshot alone then keeps it alive.
std::shared_ptr<const CServiceGruppenListe> gib_servicegruppenliste()
{
    SListe& l = liste();
    std::lock_guard<std::mutex> halt(l.sperre);
    return l.liste;
}

void loesche_servicegruppen() { setze_liste(std::make_shared<const CServiceGruppenListe>()); }

std::shared_ptr<const CServiceGruppen> erzeuge_servicegruppe(int id, int gruppen_id,
                                                             const CQString& schaltleitung,
                                                             const CQString& kc)
{
    auto satz = std::make_shared<const CServiceGruppen>(id, gruppen_id, schaltleitung, kc);
    SListe& l = liste();
    std::lock_guard<std::mutex> halt(l.sperre);
    // Copy, append and swap happen under one lock, so two threads adding at once lose no record.
    // setze_liste would take the same mutex again and block.
    auto neu = std::make_shared<CServiceGruppenListe>(*l.liste);
    neu->push_back(satz);
    l.liste = std::move(neu);
    return satz;
}

int lese_gruppen()
{
    // Emptied first, so a failed read leaves no old rows behind; readers see an empty list
    // meanwhile.
    loesche_servicegruppen();
    if (!CImport::ist_datenbank_verbunden()) return 0;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr) return 0;

    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_vadro_service);
    const CQString spalte_id = CIDataBase::gib_spaltenname_vadro_service(426);
    const CQString spalte_gruppe = CIDataBase::gib_spaltenname_vadro_service(427);
    const CQString spalte_kc = CIDataBase::gib_spaltenname_vadro_service(428);
    CQString sql = CQString(QStringLiteral("SELECT %1").arg(spalte_id));
    sql += CQString(QStringLiteral(",%1").arg(spalte_gruppe));
    sql += CQString(QStringLiteral(",%1").arg(spalte_kc));
    sql += CQString(QStringLiteral(" FROM %1 ORDER BY %2 ASC;").arg(tabelle, spalte_kc));
    sql = db->passe_sql_an(sql);

    CSqlAbfrage abfrage(sql, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, servicegruppe_klasse(), CQString("lese_gruppen"),
                                     tabelle);
        return 0;
    }
    int anzahl = 0;
    // The row number as key keeps the query's order: ids 17, 4 stay 17, 4, where a map by id would
    // turn them round.
    std::map<int, int> ids;          // row number -> id
    std::map<int, CQString> namen;   // id -> customer centre
    std::map<int, int> gruppen_ids;  // id -> group id
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 3, false);
        // The value indexes follow the column order of the SELECT: id, group, customer centre.
        const int id = CIDataBase::gib_sql_int(abfrage.value(0));
        const int gruppen_id = CIDataBase::gib_sql_int(abfrage.value(1));
        const CQString name = CIDataBase::gib_sql_string(abfrage.value(2));
        ids[anzahl] = id;
        namen[id] = name;
        gruppen_ids[id] = gruppen_id;
        ++anzahl;
    }
    // Without rows the list stays empty, as set at the start, and the user groups are not read.
    if (anzahl > 0) {
        const std::vector<CAclGroup> gruppen = gib_gruppenliste();
        auto neu = std::make_shared<CServiceGruppenListe>();
        for (const auto& [zeile, id] : ids) {
            (void)zeile;
            const int gruppen_id = gruppen_ids[id];
            neu->push_back(std::make_shared<const CServiceGruppen>(
                id, gruppen_id, gib_schaltleitungsname(gruppen, gruppen_id), namen[id]));
        }
        // Swapped in only when complete, so no reader sees half a list.
        setze_liste(std::move(neu));
    }
    return anzahl;
}

CQString gib_schluesseltext(int id)
{
    if (id == -1) return CQString();
    // Decided before the search, so a record with id -2 would not be found here. gib_schaltleitung
    // has no such case and gives "-2" when no record has that id.
    if (id == -2) return CQString("???");
    const auto liste_jetzt = gib_servicegruppenliste();
    for (const auto& satz : *liste_jetzt)
        if (satz->gib_id() == id) return satz->gib_kc();
    return CQString(QString::number(id));
}

CQString gib_schaltleitung(int id)
{
    if (id == -1) return CQString();
    const auto liste_jetzt = gib_servicegruppenliste();
    for (const auto& satz : *liste_jetzt)
        if (satz->gib_id() == id) return satz->gib_schaltleitung();
    // Only an id without a record gives its number, 42 as "42"; a record whose group was not found
    // gives an empty text.
    return CQString(QString::number(id));
}

bool ist_bekanntes_kc(const CQString& name)
{
    // An empty name counts as known, yet gib_gruppen_id_zu_kc gives -1 for it: true does not
    // promise a group.
    if (name.isEmpty()) return true;
    const auto liste_jetzt = gib_servicegruppenliste();
    for (const auto& satz : *liste_jetzt)
        if (satz->gib_kc() == name) return true;
    return false;
}

int gib_gruppen_id_zu_kc(const CQString& name)
{
    if (name.isEmpty()) return -1;
    const auto liste_jetzt = gib_servicegruppenliste();
    // The first match wins: with Nord in groups 3 and 8, in that order, this gives 3 and
    // gib_gruppen_ids_zu_kc gives 3, 8.
    for (const auto& satz : *liste_jetzt)
        if (satz->gib_kc() == name) return satz->gib_gruppen_id();
    return -1;
}

QList<int> gib_gruppen_ids_zu_kc(const CQString& name)
{
    QList<int> ids;
    if (name.isEmpty()) return ids;
    const auto liste_jetzt = gib_servicegruppenliste();
    // No early end, as one name may stand in several rows; a group id found twice is listed twice.
    for (const auto& satz : *liste_jetzt)
        if (satz->gib_kc() == name) ids << satz->gib_gruppen_id();
    return ids;
}
