// The SAP CSV import of customer version 3: the file's rows converted into
// the exchange XML, read by the system's reader and saved into the
// electricity database (SQLite) in one transaction, as the import job does.
// The bare limit is a pass that reads the same lines and splits them into
// their fields.
//
// 200 low-voltage networks of one year are saved in a fresh database set up
// from the shipped table description; ORVESTA_BENCH_STOERUNGEN sets the
// number of rows (default 100 000). The counter peak_rss_mb is the process's
// memory peak (getrusage, set-up included); convert_s is the conversion's
// share of the last run.
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/strom_benchdaten.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/master/imports/droenmel_sap.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/xmlparser.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTextStream>

#include <sys/resource.h>

#include <chrono>

namespace {

using namespace orvesta::bench;

constexpr int SAP_NETZE = 200;

int peak_rss_kb()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<int>(nutzung.ru_maxrss);
}

struct SSapUmgebung {
    QString fehler;
    CQString csv;
    int zeilen = 0;
};

QString lege_ns_netze_an()
{
    for (int n = 1; n <= SAP_NETZE; ++n) {
        CSchluessel k;
        k.spgruppe = static_cast<ESpannungsgruppe>(0);
        k.netzart = static_cast<ENetzart>(2);
        k.evunummer = CQString("1064");
        k.netz_nr = CQString(QStringLiteral("NS%1").arg(n));
        k.jahr = JAHR;
        auto netz = CGGDatensaetze::neuesNetz(k);
        if (!netz) return QStringLiteral("network not created");
        const CQString fehler = CImport::schreibeNeuesNetz(netz, false);
        if (!fehler.isEmpty()) return QStringLiteral("network not saved: ") + fehler;
        netz->setze_sschreibrechte(true);
    }
    return QString();
}

SSapUmgebung& gib_umgebung()
{
    static SSapUmgebung u = [] {
        SSapUmgebung e;
        e.fehler = starte_bench_datenbank("bench_zevav");
        if (e.fehler.isEmpty()) e.fehler = lege_sitzung_an();
        if (e.fehler.isEmpty() && !CStoerungen::lade_regelwerke()) e.fehler = QStringLiteral("fault rules not loaded");
        if (e.fehler.isEmpty()) e.fehler = lege_ns_netze_an();
        if (!e.fehler.isEmpty()) return e;
        e.zeilen = gib_stoerungsanzahl();
        e.csv = CQString(QDir::current().absoluteFilePath(QStringLiteral("sap.csv")));
        QFile datei(e.csv);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            e.fehler = QStringLiteral("csv not written");
            return e;
        }
        QTextStream aus(&datei);
        aus << "Nr;Stat;a;b;Netz;VonD;BisD;VonZ;BisZ;Dauer;c;Kunden;d;e;f;FO;g;Bem;h;i;Anlass;j;k;Betr;l;m\n";
        for (int i = 0; i < e.zeilen; ++i) {
            const int tag = 1 + i % 28, monat = 1 + (i / 28) % 12, stunde = i % 20;
            aus << "SAP-" << i << ";ST" << i % 5000 << ";;;NS" << 1 + i % SAP_NETZE << ';'
                << QStringLiteral("%1.%2.%3").arg(tag, 2, 10, QLatin1Char('0')).arg(monat, 2, 10, QLatin1Char('0')).arg(JAHR)
                << ';'
                << QStringLiteral("%1.%2.%3").arg(tag, 2, 10, QLatin1Char('0')).arg(monat, 2, 10, QLatin1Char('0')).arg(JAHR)
                << ';' << QStringLiteral("%1:15:00").arg(stunde, 2, 10, QLatin1Char('0')) << ';'
                << QStringLiteral("%1:45:00").arg(stunde + 1, 2, 10, QLatin1Char('0')) << ";90;;" << 1 + i % 40
                << ";;;;" << 1 + i % 9 << ";;Kabelfehler " << i << ";;;" << 1 + i % 7 << ";;;Betrieb " << i % 12
                << ";;\n";
        }
        return e;
    }();
    return u;
}

bool leere_stoerungstabellen()
{
    CCDataBase* v = gib_zevav_datenbank()->gib_verbindung();
    for (unsigned int t : {unsigned(edbt_stoe), unsigned(edbt_fehl), unsigned(edbt_vu)}) {
        QSqlQuery abfrage(v->gib_qsqldatabase());
        if (!abfrage.exec(QStringLiteral("DELETE FROM ") + CIDataBase::gib_tabellenname(t))) return false;
    }
    return true;
}

// The bare limit: every line read and split into its fields.
std::int64_t teile_roh(const CQString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    QTextStream ein(&datei);
    std::int64_t felder = 0;
    QString zeile;
    while (ein.readLineInto(&zeile)) {
        const QVector<QStringRef> teile = zeile.splitRef(QLatin1Char(';'));
        benchmark::DoNotOptimize(teile.data());
        felder += teile.size();
    }
    return felder;
}

void SapImportSQLite(benchmark::State& state)
{
    SSapUmgebung& u = gib_umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    QString fehler;
    std::int64_t felder = 0;
    double umsetzen_s = 0.0;
    miss_paarweise(
        state, u.zeilen,
        [&] {
            if (!leere_stoerungstabellen() && fehler.isEmpty()) fehler = QStringLiteral("tables not emptied");
        },
        [&] {
            ImpStoerungSAP(nullptr, u.csv);
            CXmlParser::leere_importierte_stoerungen();
            CImport::leere_stoerungsregister();
        },
        [&] { felder = teile_roh(u.csv); });
    if (!fehler.isEmpty()) {
        state.SkipWithError(fehler.toStdString().c_str());
        return;
    }
    QSqlQuery abfrage(gib_zevav_datenbank()->gib_verbindung()->gib_qsqldatabase());
    if (!abfrage.exec(QStringLiteral("SELECT count(*) FROM ") + CIDataBase::gib_tabellenname(edbt_stoe)) ||
        !abfrage.next() || abfrage.value(0).toInt() != u.zeilen) {
        state.SkipWithError("the faults saved do not match the rows");
        return;
    }
    // The conversion's share, once more outside the timed part.
    const auto a = std::chrono::steady_clock::now();
    exportiere_csv_sf(u.csv, gib_sap_xml_pfad(u.csv));
    umsetzen_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    if (felder <= 0) {
        state.SkipWithError("the file does not split");
        return;
    }
    state.counters["faults"] = u.zeilen;
    state.counters["convert_s"] = umsetzen_s;
    state.counters["peak_rss_mb"] = peak_rss_kb() / 1024.0;
}

}  // namespace

// A run of 100 000 rows takes minutes: one timed iteration after the warm-up.
BENCHMARK(SapImportSQLite)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
