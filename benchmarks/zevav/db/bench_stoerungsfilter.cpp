// The fault selection filter applied to the fault table: ten criteria of
// the user's filter settings (time range, cause, voltage group, effect,
// fault type, check status, interruption, FNN relevance, force majeure,
// switching failure) turned into the fault-list condition with its bound
// values and run on 100 000 faults of a SQLite database (the table held in
// SQLite's page cache), reading the ids of the faults selected. The bare
// limit is the same SELECT with the same predicates written by hand as
// literals. ORVESTA_BENCH_STOERUNGEN sets the number of faults.
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/strom_benchdaten.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/stoerungsfilter.h"
#include "zevav/db/stoerungsspalten.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

using namespace orvesta::bench;
using namespace stoe_spalte;

CQString spalte(unsigned int id) { return CIDataBase::gib_spaltenname_stoe(id); }

struct SFilterUmgebung {
    QString fehler;
    int stoerungen = 0;
};

// The faults: two years of beginnings, the criteria's columns spread so
// that each lets part of them through.
QString lege_stoerungen_an(int anzahl)
{
    CCDataBase* v = gib_zevav_datenbank()->gib_verbindung();
    QSqlDatabase db = v->gib_qsqldatabase();
    if (!db.transaction())
        return QStringLiteral("no transaction");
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
        return QStringLiteral("insert not prepared: ") + abfrage.lastError().text();
    const QDateTime anfang(QDate(2023, 1, 1), QTime(0, 0));
    for (int i = 1; i <= anzahl; ++i) {
        abfrage.addBindValue(i);
        abfrage.addBindValue(1 + i % NETZE);
        abfrage.addBindValue(anfang.addSecs(static_cast<qint64>(i) * 631).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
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
            return QStringLiteral("fault not written: ") + abfrage.lastError().text();
    }
    return db.commit() ? QString() : QStringLiteral("not committed");
}

void setze_filter()
{
    const std::pair<const char*, unsigned> zahlen[] = {
        {"/Privat/Filter/Auswahlart", 1u},  {"/Privat/Filter/Anlassart", 1u},    {"/Privat/Filter/Spannungsart", 1u},
        {"/Privat/Filter/Auswirkungsart", 1u}, {"/Privat/Filter/Fehlerartart", 1u}, {"/Privat/Filter/Statusart", 5u},
        {"/Privat/Filter/VU", 4u},          {"/Privat/Filter/VDN-relevant", 10u}, {"/Privat/Filter/Hoehere Gewalt", 14u},
        {"/Privat/Filter/Schaltversager", 8u},
    };
    for (const auto& [schluessel, wert] : zahlen)
        setze_einstellung_wert(schluessel, wert);
    const std::pair<const char*, const char*> texte[] = {
        {"/Privat/Filter/Zeitbereich von", "01.01.2024 00:00:00"},
        {"/Privat/Filter/Zeitbereich bis", "31.12.2024 23:59:59"},
        {"/Privat/Filter/Anlassauswahl A", "1;2;"},
        {"/Privat/Filter/Anlassauswahl B", "4;"},
        {"/Privat/Filter/Spannungauswahl", "1;2;"},
        {"/Privat/Filter/Auswirkungauswahl", "1;3;5;7;"},
        {"/Privat/Filter/Fehlerartauswahl", "0;1;2;"},
    };
    for (const auto& [schluessel, wert] : texte)
        setze_einstellung_wert(schluessel, CQString(wert));
}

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

SFilterUmgebung& gib_umgebung()
{
    static SFilterUmgebung u = [] {
        SFilterUmgebung e;
        e.fehler = starte_bench_datenbank("bench_zevav");
        if (!e.fehler.isEmpty())
            return e;
        e.stoerungen = gib_stoerungsanzahl();
        e.fehler = lege_stoerungen_an(e.stoerungen);
        if (e.fehler.isEmpty())
            setze_filter();
        return e;
    }();
    return u;
}

void Stoerungsfilter(benchmark::State& state)
{
    SFilterUmgebung& u = gib_umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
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
    miss_paarweise(state, u.stoerungen, SOhneVorbereitung(), system, bare);
    if (treffer_system < 0 || treffer_system != treffer_bare || summe_system != summe_bare) {
        state.SkipWithError("the filter and the hand-written query select different faults");
        return;
    }
    state.counters["faults"] = u.stoerungen;
    state.counters["selected"] = treffer_system;
}

}  // namespace

BENCHMARK(Stoerungsfilter)->UseManualTime()->Unit(benchmark::kMillisecond);
