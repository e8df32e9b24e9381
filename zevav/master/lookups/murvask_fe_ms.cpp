#include "zevav/master/lookups/murvask_fe_ms.h"

#include "zevav/db/cidatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <functional>
#include <set>

ORV_KLASSE_DEF(CMurvask_fe_ms, CObjekt)

namespace {

const char* const TABELLE = "murvask_fe_ms";
// Result positions 0 to 6; the network-group read adds netzgruppe as 7.
const char* const SPALTEN = "SELECT netz,uw,stk_ab,stk_lang,stat,stat_nam,sr";
enum { NETZ, UW, STK_AB, STK_LANG, STAT, STAT_NAM, SR, NETZGRUPPE };

// Runs the query, hands every row to the row trace (spur columns) and every
// valid row to zeile; false when it could not run (reported under funktion
// and the table).
bool lies(const QString& sql, const CSqlFelder& werte, const char* funktion, const char* tabelle, int spur,
          const std::function<void(const CSqlAbfrage&, CCDataBase&)>& zeile)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    setze_wartecursor(true);
    CSqlAbfrage abfrage(CQString(sql), werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, CMurvask_fe_ms::klassen_id(), CQString(funktion),
                                     CQString(tabelle));
        setze_wartecursor(false);
        return false;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, spur, false);
        if (!abfrage.isValid()) continue;
        zeile(abfrage, *db);
    }
    setze_wartecursor(false);
    return true;
}

QString text(const CSqlAbfrage& abfrage, int spalte)
{
    return QString(CIDataBase::gib_sql_wert(abfrage.value(spalte))).trimmed();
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
    // An empty network is an empty text, never NULL.
    werte.binde(netz.isNull() ? QString(QLatin1String("")) : QString(netz));
    QString sql = QStringLiteral(" FROM murvask_fe_ms WHERE netz = ?");
    for (const auto& s : spalten) {
        sql += QStringLiteral(" AND TRIM(%1) = ?").arg(QLatin1String(s.first));
        werte.binde(QString(s.second).trimmed());
    }
    return sql;
}

// Column spalte of the first valid row of the network with the condition.
CQString erster_wert(const CQString& netz, int spalte, std::initializer_list<std::pair<const char*, CQString>> bed,
                     int spur, const char* funktion, bool* gefunden = nullptr)
{
    CSqlFelder werte;
    const QString sql = QLatin1String(SPALTEN) + bedingung(werte, netz, bed);
    CQString ergebnis;
    bool da = false;
    lies(sql, werte, funktion, TABELLE, spur, [&](const CSqlAbfrage& a, CCDataBase&) {
        if (da) return;
        da = true;
        ergebnis = CQString(text(a, spalte));
    });
    if (gefunden) *gefunden = da;
    return ergebnis;
}

QString sr_text(double wert) { return QString::number(wert, 'g', 6); }

// One equipment list for the whole program.
QStringList& betriebsmittel()
{
    static QStringList liste;
    return liste;
}

}  // namespace

CMurvask_fe_ms::CMurvask_fe_ms(const CQString& netz_nr) : fnetz(netz_nr) { lese_daten(); }

CMurvask_fe_ms::~CMurvask_fe_ms() = default;

void CMurvask_fe_ms::ausgabe(std::ostream&) const {}

void CMurvask_fe_ms::lese_daten()
{
    fumspannwerke.clear();
    if (fnetz.isEmpty()) return;
    CSqlFelder werte;
    const QString sql = QStringLiteral("SELECT netz,uw") + bedingung(werte, fnetz, {});
    std::set<QString> uws;
    lies(sql, werte, "lese_daten", TABELLE, 1, [&](const CSqlAbfrage& a, CCDataBase&) {
        const QString uw = text(a, UW);
        if (!uw.isEmpty()) uws.insert(uw);
    });
    fumspannwerke = sortiert(uws);
}

bool CMurvask_fe_ms::lese_stromkreise(const CQString& uw)
{
    if (fstk_geladen && uw == fstk_uw) return true;
    // Remembered at once: a failed read is not repeated for it.
    fstk_geladen = true;
    fstk_uw = uw;
    fstk_liste.clear();
    fstk_popliste.clear();
    CSqlFelder werte;
    const QString sql = QLatin1String(SPALTEN) + bedingung(werte, fnetz, {{"uw", uw}});
    std::set<QString> abk, eintraege;
    const bool ok = lies(sql, werte, "lese_stromkreise", TABELLE, 3, [&](const CSqlAbfrage& a, CCDataBase&) {
        const QString k = text(a, STK_AB);
        eintraege.insert(k + QLatin1Char('\t') + text(a, STK_LANG));
        if (!k.isEmpty()) abk.insert(k);
    });
    fstk_liste = sortiert(abk);
    fstk_popliste = sortiert(eintraege);
    return ok;
}

const QStringList& CMurvask_fe_ms::gib_stk_liste(const CQString& uw)
{
    lese_stromkreise(uw);
    return fstk_liste;
}

const QStringList& CMurvask_fe_ms::gib_stk_popliste(const CQString& uw)
{
    lese_stromkreise(uw);
    return fstk_popliste;
}

const QStringList& CMurvask_fe_ms::gib_netzgruppen_liste(const CQString& uw)
{
    if (fgruppen_geladen && uw == fgruppen_uw) return fnetzgruppen;
    fgruppen_geladen = true;
    fgruppen_uw = uw;
    fnetzgruppen.clear();
    CSqlFelder werte;
    const QString sql = QLatin1String(SPALTEN) + QStringLiteral(",netzgruppe") + bedingung(werte, fnetz, {{"uw", uw}});
    std::set<QString> gruppen;
    lies(sql, werte, "lese_stromkreise", TABELLE, 7, [&](const CSqlAbfrage& a, CCDataBase&) {
        const QString g = text(a, NETZGRUPPE);
        if (!g.isEmpty()) gruppen.insert(g);
    });
    fnetzgruppen = sortiert(gruppen);
    return fnetzgruppen;
}

const QStringList& CMurvask_fe_ms::gib_stat_popliste(const CQString& uw, const CQString& stk_ab)
{
    fstat_liste.clear();
    CSqlFelder werte;
    const QString sql = QLatin1String(SPALTEN) + bedingung(werte, fnetz, {{"uw", uw}, {"stk_ab", stk_ab}});
    std::set<QString> eintraege;
    lies(sql, werte, "gib_stat_popliste", TABELLE, 6, [&](const CSqlAbfrage& a, CCDataBase&) {
        eintraege.insert(text(a, STAT) + QLatin1Char('\t') + text(a, STAT_NAM));
    });
    fstat_liste = sortiert(eintraege);
    return fstat_liste;
}

const QStringList& CMurvask_fe_ms::gib_sr_liste(const CQString& uw, const CQString& stk_ab, const CQString& stat)
{
    fsr_liste.clear();
    CSqlFelder werte;
    const QString sql =
        QLatin1String(SPALTEN) + bedingung(werte, fnetz, {{"uw", uw}, {"stk_ab", stk_ab}, {"stat", stat}});
    std::set<double> werte_sr;
    lies(sql, werte, "gib_sr_liste", TABELLE, 7,
         [&](const CSqlAbfrage& a, CCDataBase& db) { werte_sr.insert(db.gib_double(a.value(SR))); });
    for (double d : werte_sr) fsr_liste << sr_text(d);
    return fsr_liste;
}

const QStringList& CMurvask_fe_ms::gib_stat_liste(const CQString& uw, const CQString& stk_ab)
{
    fstat_liste.clear();
    fstatnam_liste.clear();
    fstat_sr_liste.clear();
    CSqlFelder werte;
    const QString sql = QLatin1String(SPALTEN) + bedingung(werte, fnetz, {{"uw", uw}, {"stk_ab", stk_ab}});
    lies(sql, werte, "gib_stat_liste", TABELLE, 7, [&](const CSqlAbfrage& a, CCDataBase& db) {
        const QString stat = text(a, STAT);
        if (stat.isEmpty()) return;
        fstat_liste << stat;
        fstatnam_liste << text(a, STAT_NAM);
        fstat_sr_liste << sr_text(db.gib_double(a.value(SR)));
    });
    return fstat_liste;
}

int CMurvask_fe_ms::gib_stationsart(const CQString& stat)
{
    const QString t = stat;
    if (t.startsWith(QLatin1String("K-"))) return 1;
    if (t.startsWith(QLatin1String("N-"))) return 0;
    if (t.startsWith(QLatin1String("W-"))) return 2;
    return 99999999;
}

void CMurvask_fe_ms::setze_listen_zurueck()
{
    fumspannwerke.clear();
    fnetzgruppen.clear();
    fgruppen_geladen = false;
    fgruppen_uw = CQString();
    fstk_geladen = false;
    fstk_uw = CQString();
}

CQString CMurvask_fe_ms::gib_stknam(const CQString& uw, const CQString& stk_ab) const
{
    return erster_wert(fnetz, STK_LANG, {{"uw", uw}, {"stk_ab", stk_ab}}, 3, "gib_stknam");
}

CQString CMurvask_fe_ms::gib_uw(const CQString& stk_ab) const
{
    return erster_wert(fnetz, UW, {{"stk_ab", stk_ab}}, 5, "gib_uw");
}

CQString CMurvask_fe_ms::gib_trafonam(const CQString& uw) const
{
    return erster_wert(fnetz, STK_LANG, {{"uw", uw}}, 3, "gib_trafonam");
}

CQString CMurvask_fe_ms::gib_uwnam(const CQString& stat) const
{
    return erster_wert(fnetz, UW, {{"stat", stat}}, 5, "gib_uwnam");
}

CQString CMurvask_fe_ms::gib_stkabk(const CQString& stat) const
{
    return erster_wert(fnetz, STK_AB, {{"stat", stat}}, 5, "gib_stkabk");
}

CQString CMurvask_fe_ms::gib_stat(const CQString& stat_nam) const
{
    return erster_wert(fnetz, STAT, {{"stat_nam", stat_nam}}, 6, "gib_stat");
}

bool CMurvask_fe_ms::exist_stat(const CQString& stat) const
{
    bool gefunden = false;
    erster_wert(fnetz, STAT, {{"stat", stat}}, 5, "exist_stat", &gefunden);
    return gefunden;
}

CQString CMurvask_fe_ms::gib_statnam(const CQString& stat, const CQString& netz)
{
    return erster_wert(netz, STAT_NAM, {{"stat", stat}}, 6, "gib_statnam");
}

const QStringList& CMurvask_fe_ms::gib_betriebsmittel_liste()
{
    QStringList& liste = betriebsmittel();
    liste.clear();
    std::set<QString> eintraege;
    lies(QStringLiteral("SELECT betriebsmittel,betriebsmittelname FROM murvask_gb_ms"), CSqlFelder(),
         "lese_stromkreise", "murvask_gb_ms", 1, [&](const CSqlAbfrage& a, CCDataBase&) {
             eintraege.insert(text(a, 0) + QLatin1Char('\t') + text(a, 1));
         });
    liste = sortiert(eintraege);
    return liste;
}
