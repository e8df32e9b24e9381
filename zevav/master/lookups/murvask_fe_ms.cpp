#include "zevav/master/lookups/murvask_fe_ms.h"

#include "foundation/core/cbasis.h"

#include "zevav/db/cidatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <functional>
#include <set>

namespace {
// Class record under which failed queries are reported.
ORV_RECORD_FUNKTION(lookup_klasse, "CMurvask_fe_ms")
}  // namespace

namespace {

const char* const TABELLE = "murvask_fe_ms";

// Runs the query and hands every valid row to zeile; false when it could
// not run (reported).
bool lies(const QString& sql, const CSqlFelder& werte, const char* funktion,
          const std::function<void(const CSqlAbfrage&, CCDataBase&)>& zeile)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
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
        zeile(abfrage, *db);
    }
    setze_wartecursor(false);
    return true;
}

QString text(const CSqlAbfrage& abfrage, CCDataBase& db, int spalte)
{
    return QString(db.gib_text(abfrage.value(spalte))).trimmed();
}

QStringList sortiert(const std::set<QString>& texte)
{
    QStringList liste;
    for (const QString& t : texte) liste << t;
    return liste;
}

// The condition "netz = ? AND TRIM(a) = ? ..." with its values bound. The
// lists hand out trimmed texts, so the columns are compared trimmed.
QString bedingung(CSqlFelder& werte, const CQString& netz,
                  std::initializer_list<std::pair<const char*, CQString>> spalten)
{
    werte.binde(QString(netz));
    QString sql = QStringLiteral(" FROM murvask_fe_ms WHERE netz = ?");
    for (const auto& s : spalten) {
        sql += QStringLiteral(" AND TRIM(%1) = ?").arg(QLatin1String(s.first));
        werte.binde(QString(s.second).trimmed());
    }
    return sql;
}

// Column spalte of the first row of the network with the condition.
CQString erster_wert(const CQString& netz, const char* spalte, const char* bedingungsspalte, const CQString& wert,
                     const char* funktion, bool* gefunden = nullptr)
{
    CSqlFelder werte;
    const QString sql = QStringLiteral("SELECT %1").arg(QLatin1String(spalte)) +
                        bedingung(werte, netz, {{bedingungsspalte, wert}});
    CQString ergebnis;
    bool da = false;
    lies(sql, werte, funktion, [&](const CSqlAbfrage& a, CCDataBase& db) {
        if (da) return;
        da = true;
        ergebnis = CQString(text(a, db, 0));
    });
    if (gefunden) *gefunden = da;
    return ergebnis;
}

QString sr_text(double wert) { return QString::number(wert, 'g', 6); }

}  // namespace

CMurvask_fe_ms::CMurvask_fe_ms(const CQString& netz_nr) : fnetz(netz_nr) { lese_daten(); }

void CMurvask_fe_ms::lese_daten()
{
    fumspannwerke.clear();
    if (fnetz.isEmpty()) return;
    CSqlFelder werte;
    const QString sql = QStringLiteral("SELECT uw,netz") + bedingung(werte, fnetz, {});
    std::set<QString> uws;
    lies(sql, werte, "lese_daten", [&](const CSqlAbfrage& a, CCDataBase& db) {
        const QString uw = text(a, db, 0);
        if (!uw.isEmpty()) uws.insert(uw);
    });
    fumspannwerke = sortiert(uws);
}

QStringList CMurvask_fe_ms::lese_stromkreise(const CQString& uw) const
{
    if (fnetz.isEmpty()) return {};
    CSqlFelder werte;
    const QString sql = QStringLiteral("SELECT stk_ab") + bedingung(werte, fnetz, {{"uw", uw}});
    std::set<QString> kreise;
    lies(sql, werte, "lese_stromkreise", [&](const CSqlAbfrage& a, CCDataBase& db) {
        const QString k = text(a, db, 0);
        if (!k.isEmpty()) kreise.insert(k);
    });
    return sortiert(kreise);
}

CQString CMurvask_fe_ms::gib_stknam(const CQString& uw, const CQString& stk_ab) const
{
    if (fnetz.isEmpty()) return CQString();
    CSqlFelder werte;
    const QString sql = QStringLiteral("SELECT stk_lang") + bedingung(werte, fnetz, {{"uw", uw}, {"stk_ab", stk_ab}});
    CQString name;
    bool da = false;
    lies(sql, werte, "gib_stknam", [&](const CSqlAbfrage& a, CCDataBase& db) {
        if (da) return;
        da = true;
        name = CQString(text(a, db, 0));
    });
    return name;
}

void CMurvask_fe_ms::lade_stromkreise(const CQString& uw)
{
    if (fstk_geladen && uw == fstk_uw) return;
    // Remembered at once: a failed read is not repeated for it.
    fstk_geladen = true;
    fstk_uw = uw;
    fstk_liste.clear();
    fstk_popliste.clear();
    CSqlFelder werte;
    const QString sql = QStringLiteral("SELECT stk_ab,stk_lang") + bedingung(werte, fnetz, {{"uw", uw}});
    std::set<QString> abk, eintraege;
    lies(sql, werte, "lese_stromkreise", [&](const CSqlAbfrage& a, CCDataBase& db) {
        const QString k = text(a, db, 0);
        eintraege.insert(k + QLatin1Char('\t') + text(a, db, 1));
        if (!k.isEmpty()) abk.insert(k);
    });
    fstk_liste = sortiert(abk);
    fstk_popliste = sortiert(eintraege);
}

const QStringList& CMurvask_fe_ms::gib_stk_liste(const CQString& uw)
{
    lade_stromkreise(uw);
    return fstk_liste;
}

const QStringList& CMurvask_fe_ms::gib_stk_popliste(const CQString& uw)
{
    lade_stromkreise(uw);
    return fstk_popliste;
}

const QStringList& CMurvask_fe_ms::gib_netzgruppen_liste(const CQString& uw)
{
    if (fgruppen_geladen && uw == fgruppen_uw) return fnetzgruppen;
    fgruppen_geladen = true;
    fgruppen_uw = uw;
    fnetzgruppen.clear();
    CSqlFelder werte;
    const QString sql = QStringLiteral("SELECT netzgruppe") + bedingung(werte, fnetz, {{"uw", uw}});
    std::set<QString> gruppen;
    lies(sql, werte, "lese_stromkreise", [&](const CSqlAbfrage& a, CCDataBase& db) {
        const QString g = text(a, db, 0);
        if (!g.isEmpty()) gruppen.insert(g);
    });
    fnetzgruppen = sortiert(gruppen);
    return fnetzgruppen;
}

const QStringList& CMurvask_fe_ms::gib_stat_popliste(const CQString& uw, const CQString& stk_ab)
{
    fstat_popliste.clear();
    CSqlFelder werte;
    const QString sql =
        QStringLiteral("SELECT stat,stat_nam") + bedingung(werte, fnetz, {{"uw", uw}, {"stk_ab", stk_ab}});
    std::set<QString> eintraege;
    lies(sql, werte, "gib_stat_popliste", [&](const CSqlAbfrage& a, CCDataBase& db) {
        eintraege.insert(text(a, db, 0) + QLatin1Char('\t') + text(a, db, 1));
    });
    fstat_popliste = sortiert(eintraege);
    return fstat_popliste;
}

const QStringList& CMurvask_fe_ms::gib_sr_liste(const CQString& uw, const CQString& stk_ab, const CQString& stat)
{
    fsr_liste.clear();
    CSqlFelder werte;
    const QString sql =
        QStringLiteral("SELECT sr") + bedingung(werte, fnetz, {{"uw", uw}, {"stk_ab", stk_ab}, {"stat", stat}});
    std::set<double> werte_sr;
    lies(sql, werte, "gib_sr_liste", [&](const CSqlAbfrage& a, CCDataBase&) {
        bool ok = false;
        const QVariant v = a.value(0);
        double d = v.isNull() ? 0.0 : v.toString().trimmed().toDouble(&ok);
        if (!ok) d = 0.0;
        werte_sr.insert(d);
    });
    for (double d : werte_sr) fsr_liste << sr_text(d);
    return fsr_liste;
}

const QStringList& CMurvask_fe_ms::gib_stat_liste(const CQString& uw, const CQString& stk_ab)
{
    fstat_popliste.clear();
    fstatnam_liste.clear();
    fstat_sr_liste.clear();
    CSqlFelder werte;
    const QString sql =
        QStringLiteral("SELECT stat,stat_nam,sr") + bedingung(werte, fnetz, {{"uw", uw}, {"stk_ab", stk_ab}});
    lies(sql, werte, "gib_stat_liste", [&](const CSqlAbfrage& a, CCDataBase& db) {
        const QString stat = text(a, db, 0);
        if (stat.isEmpty()) return;
        bool ok = false;
        const QVariant v = a.value(2);
        double d = v.isNull() ? 0.0 : v.toString().trimmed().toDouble(&ok);
        if (!ok) d = 0.0;
        fstat_popliste << stat;
        fstatnam_liste << text(a, db, 1);
        fstat_sr_liste << sr_text(d);
    });
    return fstat_popliste;
}

int CMurvask_fe_ms::gib_stationsart(const CQString& stat)
{
    const QString t = stat;
    if (t.startsWith(QLatin1String("K-"))) return 1;
    if (t.startsWith(QLatin1String("N-"))) return 0;
    if (t.startsWith(QLatin1String("W-"))) return 2;
    return 99999999;
}

CQString CMurvask_fe_ms::gib_uwnam(const CQString& stat) const
{
    return erster_wert(fnetz, "uw", "stat", stat, "gib_uwnam");
}

CQString CMurvask_fe_ms::gib_stkabk(const CQString& stat) const
{
    return erster_wert(fnetz, "stk_ab", "stat", stat, "gib_stkabk");
}

CQString CMurvask_fe_ms::gib_stat(const CQString& stat_nam) const
{
    return erster_wert(fnetz, "stat", "stat_nam", stat_nam, "gib_stat");
}

bool CMurvask_fe_ms::exist_stat(const CQString& stat) const
{
    bool gefunden = false;
    erster_wert(fnetz, "stat", "stat", stat, "exist_stat", &gefunden);
    return gefunden;
}

CQString CMurvask_fe_ms::gib_statnam(const CQString& stat, const CQString& netz)
{
    return erster_wert(netz, "stat_nam", "stat", stat, "gib_statnam");
}
