#include "zevav/master/lookups/murvask_fe_ns.h"

#include "foundation/core/cbasis.h"

#include "zevav/db/cidatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <set>
#include <utility>
#include <vector>

namespace {
// Class record under which failed queries are reported.
ORV_RECORD_FUNKTION(lookup_klasse, "CMurvask_fe_ns")
}  // namespace

namespace {

const char* const TABELLE = "murvask_fe_ns";

// The trimmed values of the column over the rows matching every condition,
// in query order; false when the query could not run (reported).
bool lies(const char* spalte, const std::vector<std::pair<const char*, CQString>>& bedingungen,
          const char* funktion, QStringList& werte_aus)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    CSqlFelder werte;
    QString sql = QStringLiteral("SELECT %1 FROM murvask_fe_ns").arg(QLatin1String(spalte));
    QStringList teile;
    // The lists hand out trimmed texts, so the columns are compared
    // trimmed; rows the table grew by keep an empty value as NULL.
    for (const auto& b : bedingungen) {
        const QString spalte_b = QLatin1String(b.first);
        teile << (b.second.isEmpty() ? QStringLiteral("(TRIM(%1) = ? OR %1 IS NULL)").arg(spalte_b)
                                     : QStringLiteral("TRIM(%1) = ?").arg(spalte_b));
        werte.binde(QString(b.second));
    }
    if (!teile.isEmpty()) sql += QStringLiteral(" WHERE ") + teile.join(QStringLiteral(" AND "));
    setze_wartecursor(true);
    CSqlAbfrage abfrage(CQString(sql), werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, lookup_klasse(), CQString(funktion),
                                     CQString(TABELLE));
        setze_wartecursor(false);
        return false;
    }
    while (abfrage.next()) {
        if (!abfrage.isValid()) continue;
        werte_aus << QString(db->gib_text(abfrage.value(0))).trimmed();
    }
    setze_wartecursor(false);
    return true;
}

QStringList auswahlliste(const char* spalte, const std::vector<std::pair<const char*, CQString>>& bedingungen,
                         const char* funktion)
{
    QStringList gelesen;
    lies(spalte, bedingungen, funktion, gelesen);
    std::set<QString> texte;
    for (const QString& t : gelesen)
        if (!t.isEmpty()) texte.insert(t);
    QStringList liste{QString()};
    for (const QString& t : texte) liste << t;
    return liste;
}

}  // namespace

CMurvask_fe_ns::CMurvask_fe_ns(const CQString& netz)
{
    if (!netz.isEmpty()) fnetz = netz;
}

QStringList CMurvask_fe_ns::gib_ortliste(const CQString& netz)
{
    fnetz = netz;
    return auswahlliste("ort", {{"netz", netz}}, "gib_ortliste");
}

QStringList CMurvask_fe_ns::gib_teilortliste(const CQString& netz, const CQString& ort) const
{
    return auswahlliste("teilort", {{"netz", netz}, {"ort", ort}}, "gib_teilortliste");
}

QStringList CMurvask_fe_ns::gib_strassenliste(const CQString& netz, const CQString& ort, const CQString& teilort) const
{
    return auswahlliste("strasse", {{"netz", netz}, {"ort", ort}, {"teilort", teilort}}, "gib_strassenliste");
}

CQString CMurvask_fe_ns::gib_ortskuerzel(const CQString& netz, const CQString& ort, const CQString& teilort) const
{
    QStringList gelesen;
    lies("kzort", {{"netz", netz}, {"ort", ort}, {"teilort", teilort}}, "gib_ortskuerzel", gelesen);
    for (const QString& k : gelesen)
        if (!k.isEmpty()) return CQString(k);
    return CQString();
}
