// The fault selection filter applied to the fault table: ten criteria of
// the user's filter settings (time range, cause, voltage group, effect,
// fault type, check status, interruption, FNN relevance, force majeure,
// switching failure) turned into the fault-list condition with its bound
// values and run on 100 000 faults of a SQLite database (the table held in
// SQLite's page cache), reading the ids of the faults selected. The bare
// limit is the same SELECT with the same predicates written by hand as
// literals. ORVESTA_BENCH_STOERUNGEN sets the number of faults. Each run
// writes its faults after the highest stored id and removes them again, and
// puts the filter settings back.
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/strom_benchdaten.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/stoerungsfilter.h"
#include "zevav/db/stoerungsspalten.h"

#include <QSqlError>
#include <QSqlQuery>

#include <iterator>

namespace {

using namespace orvesta::bench;
using namespace stoe_spalte;

CQString spalte(unsigned int id) { return CIDataBase::gib_spaltenname_stoe(id); }

// The faults this run wrote: ids erste..letzte.
struct SFilterfaelle {
    QString fehler;
    qint64 erste = 0;
    qint64 letzte = -1;
};

// The faults: two years of beginnings, the criteria's columns spread so
// that each lets part of them through. Their ids follow the highest stored
// one; on failure nothing stays.
SFilterfaelle lege_stoerungen_an(int anzahl)
{
    SFilterfaelle f;
    CCDataBase* v = gib_zevav_datenbank()->gib_verbindung();
    QSqlDatabase db = v->gib_qsqldatabase();
    QSqlQuery hoechste(db);
    if (!hoechste.exec(QStringLiteral("SELECT max(%1) FROM %2").arg(spalte(edbs_stid), CIDataBase::gib_tabellenname(edbt_stoe))) ||
        !hoechste.next()) {
        f.fehler = QStringLiteral("highest fault id not read: ") + hoechste.lastError().text();
        return f;
    }
    const qint64 erste = hoechste.value(0).toLongLong() + 1;
    hoechste.finish();
    if (!db.transaction()) {
        f.fehler = QStringLiteral("no transaction");
        return f;
    }
    const auto abbruch = [&](const QString& text) {
        db.rollback();
        f.fehler = text;
        return f;
    };
    QSqlQuery abfrage(db);
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(CIDataBase::gib_tabellenname(edbt_stoe), spalte(edbs_stid), spalte(edbs_netzid), spalte(edbs_TA),
                 spalte(edbs_St_A), spalte(edbs_XU), spalte(edbs_St_B), spalte(edbs_St_C), spalte(edbs_RE),
                 spalte(edbs_closed))
            .arg(spalte(edbs_vdnrelevant), spalte(edbs_pstatus), spalte(edbs_hoeheregewalt),
                 spalte(edbs_schaltversager));
    if (!abfrage.prepare(sql))
        return abbruch(QStringLiteral("insert not prepared: ") + abfrage.lastError().text());
    const QDateTime anfang(QDate(2023, 1, 1), QTime(0, 0));
    const qint64 schritt = 2LL * 365 * 86400 / anzahl;
    for (int i = 1; i <= anzahl; ++i) {
        abfrage.addBindValue(erste + i - 1);
        abfrage.addBindValue(1 + i % NETZE);
        abfrage.addBindValue(anfang.addSecs(static_cast<qint64>(i) * schritt).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        abfrage.addBindValue(QString::number(i % 7));
        abfrage.addBindValue(QString::number(i % 4));
        abfrage.addBindValue(QString::number(i % 9));
        abfrage.addBindValue(QString::number(i % 5));
        abfrage.addBindValue(QString::number(i % 3 == 0 ? 0 : 1));
        abfrage.addBindValue(i % 2);
        abfrage.addBindValue((i / 2) % 5 == 0 ? 0 : 1);
        abfrage.addBindValue(i % 3);
        abfrage.addBindValue(i % 11 == 0 ? QVariant(QStringLiteral("1")) : i % 2 ? QVariant(QStringLiteral("0")) : QVariant());
        abfrage.addBindValue(i % 13 == 0 ? 1 : 0);
        if (!abfrage.exec())
            return abbruch(QStringLiteral("fault not written: ") + abfrage.lastError().text());
    }
    abfrage.finish();
    if (!db.commit())
        return abbruch(QStringLiteral("not committed: ") + db.lastError().text());
    f.erste = erste;
    f.letzte = erste + anzahl - 1;
    return f;
}

// Removes the faults of lege_stoerungen_an; empty on success.
QString entferne_stoerungen(const SFilterfaelle& f)
{
    if (f.letzte < f.erste)
        return QString();
    QSqlQuery abfrage(gib_zevav_datenbank()->gib_verbindung()->gib_qsqldatabase());
    abfrage.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 BETWEEN ? AND ?")
                        .arg(CIDataBase::gib_tabellenname(edbt_stoe), spalte(edbs_stid)));
    abfrage.addBindValue(f.erste);
    abfrage.addBindValue(f.letzte);
    return abfrage.exec() ? QString() : QStringLiteral("faults not removed: ") + abfrage.lastError().text();
}

const char* const FILTER_ZAHLEN[] = {
    "/Privat/Filter/Auswahlart",   "/Privat/Filter/Anlassart",     "/Privat/Filter/Spannungsart",
    "/Privat/Filter/Auswirkungsart", "/Privat/Filter/Fehlerartart", "/Privat/Filter/Statusart",
    "/Privat/Filter/VU",           "/Privat/Filter/VDN-relevant",  "/Privat/Filter/Hoehere Gewalt",
    "/Privat/Filter/Schaltversager",
};
const unsigned FILTER_ZAHLWERTE[] = {1u, 1u, 1u, 1u, 1u, 5u, 4u, 10u, 14u, 8u};
const char* const FILTER_TEXTE[] = {
    "/Privat/Filter/Zeitbereich von",  "/Privat/Filter/Zeitbereich bis",  "/Privat/Filter/Anlassauswahl A",
    "/Privat/Filter/Anlassauswahl B",  "/Privat/Filter/Spannungauswahl",  "/Privat/Filter/Auswirkungauswahl",
    "/Privat/Filter/Fehlerartauswahl",
};
const char* const FILTER_TEXTWERTE[] = {
    "01.01.2024 00:00:00", "31.12.2024 23:59:59", "1;2;", "4;", "1;2;", "1;3;5;7;", "0;1;2;",
};

// The user's filter of the benchmark for the time of one run; the settings
// before it come back afterwards (a filter in force changes how the
// imports save).
class CFilterEinstellung {
public:
    CFilterEinstellung()
    {
        for (size_t i = 0; i < std::size(FILTER_ZAHLEN); ++i) {
            fzahlen[i] = gib_uint_einstellung(FILTER_ZAHLEN[i]);
            setze_einstellung_wert(FILTER_ZAHLEN[i], FILTER_ZAHLWERTE[i]);
        }
        for (size_t i = 0; i < std::size(FILTER_TEXTE); ++i) {
            ftexte[i] = gib_text_einstellung(FILTER_TEXTE[i]);
            setze_einstellung_wert(FILTER_TEXTE[i], CQString(FILTER_TEXTWERTE[i]));
        }
    }
    ~CFilterEinstellung()
    {
        for (size_t i = 0; i < std::size(FILTER_ZAHLEN); ++i)
            setze_einstellung_wert(FILTER_ZAHLEN[i], fzahlen[i]);
        for (size_t i = 0; i < std::size(FILTER_TEXTE); ++i)
            setze_einstellung_wert(FILTER_TEXTE[i], ftexte[i]);
    }
    CFilterEinstellung(const CFilterEinstellung&) = delete;
    CFilterEinstellung& operator=(const CFilterEinstellung&) = delete;

private:
    unsigned fzahlen[std::size(FILTER_ZAHLEN)];
    CQString ftexte[std::size(FILTER_TEXTE)];
};

// The same predicates, written by hand.
QString hand_sql()
{
    const QString t = CIDataBase::gib_tabellenname(edbt_stoe);
    return QStringLiteral("SELECT %1.%2 FROM %1 WHERE (%3 BETWEEN '2024-01-01 00:00:00' AND '2024-12-31 23:59:59')"
                          " AND (%4 IN ('1','2','4')) AND (%5 IN ('1','2')) AND (%6 IN ('1','3','5','7'))"
                          " AND (%7 IN ('0','1','2')) AND (%8 = 1) AND (%9 = '1') AND (%10 = '1')"
                          " AND (%11 = '0' OR %11 IS NULL) AND (%12 = '0');")
        .arg(t, spalte(edbs_stid), spalte(edbs_TA), spalte(edbs_St_A), spalte(edbs_XU), spalte(edbs_St_B),
             spalte(edbs_St_C), spalte(edbs_pstatus), spalte(edbs_RE))
        .arg(spalte(edbs_vdnrelevant), spalte(edbs_hoeheregewalt), spalte(edbs_schaltversager));
}

void Stoerungsfilter(benchmark::State& state)
{
    const QString start = starte_bench_datenbank("bench_zevav");
    if (!start.isEmpty()) {
        state.SkipWithError(start.toStdString().c_str());
        return;
    }
    const int stoerungen = gib_stoerungsanzahl();
    const SFilterfaelle faelle = lege_stoerungen_an(stoerungen);
    if (!faelle.fehler.isEmpty()) {
        state.SkipWithError(faelle.fehler.toStdString().c_str());
        return;
    }
    const CFilterEinstellung filter;
    CCDataBase* v = gib_zevav_datenbank()->gib_verbindung();
    const QString select = QStringLiteral("SELECT %1.%2 FROM %1")
                               .arg(CIDataBase::gib_tabellenname(edbt_stoe), spalte(edbs_stid));
    const QString hand = hand_sql();
    // The last run of each path: count and sum of the ids selected.
    qint64 summe_system = 0;
    qint64 summe_bare = 0;
    int treffer_system = -1;
    int treffer_bare = -1;
    auto system = [&] {
        CSqlFelder werte;
        const CQString bedingung = CImport::whereStoerungsfilter(-1, 0, werte);
        CSqlAbfrage abfrage(CQString(select + bedingung), werte, v, true);
        summe_system = 0;
        int n = 0;
        while (abfrage.next()) {
            summe_system += abfrage.value(0).toLongLong();
            ++n;
        }
        treffer_system = abfrage.isActive() ? n : -1;
    };
    auto bare = [&] {
        QSqlQuery abfrage(v->gib_qsqldatabase());
        abfrage.setForwardOnly(true);
        abfrage.exec(hand);
        summe_bare = 0;
        int n = 0;
        while (abfrage.next()) {
            summe_bare += abfrage.value(0).toLongLong();
            ++n;
        }
        treffer_bare = abfrage.isActive() || n > 0 ? n : -1;
    };
    miss_paarweise(state, stoerungen, SOhneVorbereitung(), system, bare);
    const QString entfernt = entferne_stoerungen(faelle);
    if (treffer_system <= 0 || treffer_system != treffer_bare || summe_system != summe_bare) {
        state.SkipWithError("the filter and the hand-written query select different faults");
        return;
    }
    if (!entfernt.isEmpty()) {
        state.SkipWithError(entfernt.toStdString().c_str());
        return;
    }
    state.counters["faults"] = stoerungen;
    state.counters["selected"] = treffer_system;
}

}  // namespace

BENCHMARK(Stoerungsfilter)->UseManualTime()->Unit(benchmark::kMillisecond);
