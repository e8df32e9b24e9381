/*
 * Reads the station table through one shared query builder that puts the current network in front
 * of the other conditions. The network and the pick list are process-wide values, so setze_netz
 * has to come before the look-ups, and a pick-list call overwrites the result of the one before.
 * Each look-up walks its rows, logs them, skips invalid ones and finishes the query at the end.
 */
#include "zevav/db/bolvnek_stationen.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/tabellenzeilen_db.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"

#include <QSqlQuery>

#include <set>

ORV_KLASSE_DEF(CBolvnek_stationen, CObjekt)

namespace {

// These numbers are passed to gib_spaltenname of the table description to get the real column
// names, so they must agree with the numbers used there.
enum : unsigned int {
    edbbvk_netz = 507,
    edbbvk_uw = 508,
    edbbvk_uw_name = 509,
    edbbvk_abg = 510,
    edbbvk_abg_name = 511,
    edbbvk_stat = 512,
    edbbvk_stat_name = 513,
    edbbvk_sr = 514,
    edbbvk_kunden = 515,
    edbbvk_mst = 516,
    edbbvk_rt_r_s = 562,
    edbbvk_rt_r_i = 563,
    edbbvk_rt_r_l = 564,
    edbbvk_rt_k_e = 565,
    edbbvk_rt_k_h = 566,
    edbbvk_rt_k_g = 567,
    edbbvk_rt_k_l = 568,
    edbbvk_rt_k_s = 569,
};

const QString kTrenner = QStringLiteral("#+#");

// One value for the whole process: a change applies to all later queries, not to lists already
// filled.
CQString& netz()
{
    static CQString wert;
    return wert;
}

QStringList& popliste()
{
    static QStringList liste;
    return liste;
}

// Runs "SELECT spalten FROM table WHERE netz=? AND bedingung=?..." with the
// bound values; null after a reported failure.
QSqlQuery* frage(const char* funktion, std::initializer_list<unsigned int> spalten,
                 std::initializer_list<std::pair<unsigned int, CQString>> bedingungen)
{
    const CImport::STabellenzugang z = CImport::gib_tabellenzugang(edbt_bolvenk_stationen);
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_bolvenk_stationen);
    CSqlFelder felder;
    if (!z.ist_da()) {
        CIDataBase::melde_sql_fehler(QSqlQuery(), CQString("SELECT"), felder, CBolvnek_stationen::klassen_id(),
                                     CQString(funktion), tabelle);
        return nullptr;
    }
    QStringList namen;
    for (unsigned int s : spalten) namen << z.tabelle->gib_spaltenname(s);
    QStringList teile;
    // The bound values are matched to the question marks by position, so each condition and its
    // value must be added together and in the same order. For a feeder list the text ends in "netz
    // column=? AND substation column=?", with the network bound first.
    teile << z.tabelle->gib_spaltenname(edbbvk_netz) + QStringLiteral("=?");
    felder.binde(QString(netz()));
    for (const auto& b : bedingungen) {
        teile << z.tabelle->gib_spaltenname(b.first) + QStringLiteral("=?");
        felder.binde(QString(b.second));
    }
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3;")
                           .arg(namen.join(QLatin1Char(',')), z.name, teile.join(QStringLiteral(" AND "))));
    QSqlQuery* abfrage = CImport::fuehre_aus(z.verbindung, sql, felder);
    // A query that exists but is not active has failed as well. Callers finish the returned query
    // and do not delete it.
    if (abfrage && abfrage->isActive()) return abfrage;
    CIDataBase::melde_sql_fehler(abfrage ? *abfrage : QSqlQuery(), sql, felder, CBolvnek_stationen::klassen_id(),
                                 CQString(funktion), z.name);
    return nullptr;
}

QString wert(const QSqlQuery& q, int i) { return CIDataBase::gib_sql_wert(q.value(i)); }

// Rows go through a set, which sorts them and drops repeats, since many stations share one
// substation or feeder. The row " 12 ", "Nord" becomes "12", a tab and "Nord". A null query leaves
// the shared list empty instead of keeping the previous result.
const QStringList& fuelle_popliste(QSqlQuery* abfrage)
{
    popliste().clear();
    if (!abfrage) return popliste();
    std::set<QString> eintraege;
    while (abfrage->next()) {
        CIDataBase::protokolliere_sql_zeile(*abfrage, 2, false);
        if (!abfrage->isValid()) continue;
        eintraege.insert(wert(*abfrage, 0).trimmed() + QLatin1Char('\t') + wert(*abfrage, 1).trimmed());
    }
    abfrage->finish();
    for (const QString& e : eintraege) popliste() << e;
    return popliste();
}

}  // namespace

void CBolvnek_stationen::setze_netz(const CQString& anetz) { netz() = anetz; }

const CQString& CBolvnek_stationen::gib_netz() { return netz(); }

CQString CBolvnek_stationen::zerlege_stationskennung(CQString kennung, CQString& uw, CQString& abg)
{
    // "A#+#B#+#C" gives substation A, feeder B and station C. With "A" alone, value() returns
    // empty texts for the other two parts instead of reading past the end.
    const QStringList teile = QString(kennung).split(kTrenner);
    uw = CQString(teile.value(0));
    abg = CQString(teile.value(1));
    return CQString(teile.value(2));
}

bool CBolvnek_stationen::exist_stat(const CQString& kennung, CQString& uw, CQString& uw_name, CQString& abg,
                                    CQString& abg_name)
{
    // This already overwrites uw and abg, which then serve as search values in the query.
    const CQString stat = zerlege_stationskennung(kennung, uw, abg);
    QSqlQuery* abfrage = frage("exist_stat", {edbbvk_uw, edbbvk_uw_name, edbbvk_abg, edbbvk_abg_name},
                               {{edbbvk_uw, uw}, {edbbvk_abg, abg}, {edbbvk_stat, stat}});
    if (!abfrage) return false;
    bool gefunden = false;
    // The first valid row decides; its values replace the parts taken from the reference.
    while (!gefunden && abfrage->next()) {
        CIDataBase::protokolliere_sql_zeile(*abfrage, 4, false);
        if (!abfrage->isValid()) continue;
        uw = CQString(wert(*abfrage, 0));
        uw_name = CQString(wert(*abfrage, 1));
        abg = CQString(wert(*abfrage, 2));
        abg_name = CQString(wert(*abfrage, 3));
        gefunden = true;
    }
    abfrage->finish();
    return gefunden;
}

void CBolvnek_stationen::lese_daten(QStringList& stationen, QStringList& namen, QStringList& sr,
                                    QStringList& kunden, QStringList& mst, QList<QStringList>& zaehler,
                                    CQString uw, CQString abg)
{
    // The order of the columns fixes the indexes read below: 0 to 4 are the single values, 5 to 12
    // the counts. The lists are not cleared first, and after a failed query they stay unchanged.
    // Since every valid row adds one element to each list, equal positions belong to the same
    // station.
    QSqlQuery* abfrage =
        frage("lese_daten",
              {edbbvk_stat, edbbvk_stat_name, edbbvk_sr, edbbvk_kunden, edbbvk_mst, edbbvk_rt_r_s, edbbvk_rt_r_i,
               edbbvk_rt_r_l, edbbvk_rt_k_e, edbbvk_rt_k_h, edbbvk_rt_k_g, edbbvk_rt_k_l, edbbvk_rt_k_s},
              {{edbbvk_uw, uw}, {edbbvk_abg, abg}});
    if (!abfrage) return;
    while (abfrage->next()) {
        CIDataBase::protokolliere_sql_zeile(*abfrage, 13, false);
        if (!abfrage->isValid()) continue;
        stationen << wert(*abfrage, 0);
        namen << wert(*abfrage, 1);
        sr << wert(*abfrage, 2);
        kunden << wert(*abfrage, 3);
        mst << wert(*abfrage, 4);
        QStringList zahlen;
        for (int i = 5; i < 13; ++i) zahlen << wert(*abfrage, i).trimmed();
        zaehler << zahlen.join(QLatin1Char('\t')).split(QLatin1Char('\t'));
    }
    abfrage->finish();
}

const QStringList& CBolvnek_stationen::gib_uw_popliste()
{
    // No further condition is given, so only the network restricts the rows.
    return fuelle_popliste(frage("gib_uw_popliste", {edbbvk_uw, edbbvk_uw_name}, {}));
}

const QStringList& CBolvnek_stationen::gib_abg_popliste(CQString uw)
{
    return fuelle_popliste(frage("gib_abg_popliste", {edbbvk_abg, edbbvk_abg_name}, {{edbbvk_uw, uw}}));
}
