/*
 * Keeps the rows of the area-service table in memory and answers lookups on them by linear search.
 * lese_gebietsservice, a static slot of the page class, empties the list, builds a SELECT from
 * checked names and appends one record per row through fuege_an. The lookups work on what the last
 * read left, so they find no record before the first read or after one that stopped early.
 */
#include "zevav/master/regional/cgebietsservicen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/master/regional/cgebietsservice.h"
#include "zevav/master/regional/regional_spalten.h"

ORV_KLASSE_DEF_NAME(CGebietsservicen, CObjekt, "CGEBIETSSERVICEN")

namespace {

std::vector<std::unique_ptr<CGebietsservicen>>& liste()
{
    static std::vector<std::unique_ptr<CGebietsservicen>> l;
    return l;
}

}  // namespace

KlassenId gebietsservice_klasse()
{
    static const KlassenId record = orv_erzeuge_record("C_CGebietsservice");
    return record;
}

CGebietsservicen::CGebietsservicen() = default;

// Both texts have the same type, so the compiler accepts them swapped: the customer centre comes
// first here, while the members are declared the other way round.
CGebietsservicen::CGebietsservicen(int id_, int gid_, const CQString& servicegruppe_, const CQString& gservice_)
    : id(id_), gid(gid_), gservice(gservice_), servicegruppe(servicegruppe_)
{
}

CGebietsservicen::~CGebietsservicen() = default;

void CGebietsservicen::ausgabe(std::ostream&) const {}

// The list keeps ownership of the returned record. The pointer stays good while the vector grows,
// as the records lie on the heap, and ends with the next loesche_alle.
CGebietsservicen* CGebietsservicen::fuege_an(int id, int gid, const CQString& servicegruppe,
                                             const CQString& gservice)
{
    liste().push_back(std::make_unique<CGebietsservicen>(id, gid, servicegruppe, gservice));
    return liste().back().get();
}

void CGebietsservicen::loesche_alle()
{
    // The swap empties the list before the first record is destroyed, so code run by a destructor
    // would find an empty list, not a half-cleared one.
    std::vector<std::unique_ptr<CGebietsservicen>> alt;
    alt.swap(liste());
}

const std::vector<std::unique_ptr<CGebietsservicen>>& CGebietsservicen::gib_liste() { return liste(); }

CQString CGebietsservicen::gib_gebietsservice(int id)
{
    if (id == -1) return CQString();
    if (id == -2) return CQString("???");
    for (const auto& satz : liste())
        if (satz->id == id) return satz->gservice;
    // With no record 17 the result is "17", so an unresolved id stays visible to the user.
    return CQString(QString::number(id));
}

CQString CGebietsservicen::gib_servicegruppe(int id)
{
    if (id == -1) return CQString();
    for (const auto& satz : liste())
        if (satz->id == id) return satz->servicegruppe;
    return CQString(QString::number(id));
}

int CGebietsservicen::suche_id(const CQString& kc, const CQString& gservice)
{
    if (kc.isEmpty() || gservice.isEmpty()) return -1;
    // The stored centre need only be a prefix of kc: "Nord 1" fits a record with "Nord", but
    // "Nord" does not fit a record with "Nord 1". If several fit, the order of the list decides.
    for (const auto& satz : liste())
        if (satz->gservice == gservice && kc.startsWith(satz->servicegruppe, Qt::CaseSensitive)) return satz->id;
    return -1;
}

int CGebietsservice::lese_gebietsservice()
{
    // Emptied before the checks, so each early return below leaves an empty list and not the rows
    // of an earlier read.
    CGebietsservicen::loesche_alle();
    if (!CImport::ist_datenbank_verbunden()) return 0;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr) return 0;

    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_vadro_gservice);
    const CQString spalte_id = CIDataBase::gib_spaltenname_vadro_gservice(edbc_stid);
    const CQString spalte_kc = CIDataBase::gib_spaltenname_vadro_gservice(edbc_servicegrp);
    const CQString spalte_service = CIDataBase::gib_spaltenname_vadro_gservice(edbc_gservice);
    // Identifiers cannot be bound as query parameters and are pasted into the text below, so each
    // must pass ist_sql_name first.
    for (const CQString& name : {tabelle, spalte_id, spalte_kc, spalte_service}) {
        if (!ist_sql_name(name)) {
            protokolliere_meldung(E_FATALER_FEHLER, gebietsservice_klasse(), CQString("lese_gebietsservice"),
                                  CQString(QStringLiteral("Fehler beim Zugriff auf Tabelle %1").arg(tabelle)));
            return 0;
        }
    }
    CQString sql(QStringLiteral("SELECT %1").arg(spalte_id));
    sql += CQString(QStringLiteral(",%1").arg(spalte_kc));
    sql += CQString(QStringLiteral(",%1").arg(spalte_service));
    sql += CQString(QStringLiteral(" FROM %1 ORDER BY %2,%3 ASC;").arg(tabelle, spalte_kc, spalte_service));
    sql = db->passe_sql_an(sql);

    CSqlAbfrage abfrage(sql, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, gebietsservice_klasse(), CQString("lese_gebietsservice"), tabelle);
        return 0;
    }
    const auto gruppen = gib_servicegruppenliste();
    int anzahl = 0;
    int gruppen_id = 0;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 3, false);
        ++anzahl;
        // The value indexes follow the SELECT list built above; a new column there has to go last
        // or shift these.
        const int id = CIDataBase::gib_sql_int(abfrage.value(0));
        const CQString kc = CIDataBase::gib_sql_wert(abfrage.value(1));
        const CQString service = CIDataBase::gib_sql_wert(abfrage.value(2));
        for (const auto& gruppe : *gruppen) {
            if (gruppe && gruppe->gib_kc() == kc) {
                gruppen_id = gruppe->gib_id();
                break;
            }
        }
        CGebietsservicen::fuege_an(id, gruppen_id, kc, service);
    }
    return anzahl;
}
