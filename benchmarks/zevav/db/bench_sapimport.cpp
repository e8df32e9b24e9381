// The SAP CSV import of customer version 3: the file's rows converted into
// the exchange XML, read by the system's reader and saved into the
// electricity database (SQLite) in one transaction, as the import job does.
// The bare limit reads the same lines, splits them into their fields and
// writes the same rows with the same columns (fault, fault location, stage)
// through raw sqlite3 prepared inserts in one transaction, into a database
// of the same tables and indexes beside it (emptied at the start of each
// run). The columns and the values not taken from the line (codes, texts the
// system derives) are those the system wrote for the first rows; a column
// whose value is a field of the line, or its time, takes that field.
//
// 200 low-voltage networks of one year are saved in a fresh database set up
// from the shipped table description; ORVESTA_BENCH_STOERUNGEN sets the
// number of rows (default 100 000). The counter peak_rss_mb is the process's
// memory peak (getrusage, set-up included); convert_s is the conversion's
// share of the last run, line_columns the bare rows' columns that take a
// field of the line. The fault tables are empty again when it ends.
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/strom_benchdaten.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/db/unterdaten_select.h"
#include "zevav/master/imports/droenmel_sap.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/xmlparser.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace orvesta::bench;

constexpr int SAP_NETZE = 200;

struct SSapUmgebung {
    QString fehler;
    CQString csv;
    // The header and the first two lines of the file.
    CQString vorlage;
    int zeilen = 0;
    // Network number of the file -> the network's database id.
    QHash<QString, int> netz_ids;
};

QString lege_ns_netze_an(QHash<QString, int>& ids)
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
        ids.insert(QString(k.netz_nr), netz->gib_iddatenbank());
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
        if (e.fehler.isEmpty()) e.fehler = lege_ns_netze_an(e.netz_ids);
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
        aus.flush();
        datei.close();
        e.vorlage = CQString(QDir::current().absoluteFilePath(QStringLiteral("sap_vorlage.csv")));
        QFile vorlage(e.vorlage);
        if (!datei.open(QIODevice::ReadOnly) || !vorlage.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            e.fehler = QStringLiteral("template csv not written");
            return e;
        }
        for (int i = 0; i < 3; ++i) vorlage.write(datei.readLine());
        return e;
    }();
    return u;
}

// ---- the bare limit ----

QString sqlite_fehler(sqlite3* db, const char* was)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(was), QString::fromUtf8(sqlite3_errmsg(db)));
}

// Where a column's value comes from in the bare path.
struct SQuelle {
    enum EArt { WERT, ID, STOERUNG_ID, FELD, ZEIT, NETZ } art = WERT;
    int feld = 0;  // FELD: the field; ZEIT: the date field (the time is feld + 2)
    QVariant wert;  // WERT: the value of the first row
};

// One table of the bare path: its prepared insert and the sources of the
// bound columns.
struct SRohTabelle {
    unsigned int tabelle = 0;
    std::vector<SQuelle> quellen;
    sqlite3_stmt* einfuegen = nullptr;
};

struct SRohDatenbank {
    QString fehler;
    sqlite3* db = nullptr;
    SRohTabelle tabellen[3];
    ~SRohDatenbank()
    {
        for (SRohTabelle& t : tabellen) sqlite3_finalize(t.einfuegen);
        if (db) sqlite3_close(db);
    }
};

QString als_zeittext(const QStringRef& datum, const QStringRef& zeit)
{
    // dd.MM.yyyy and HH:mm:ss as the system stores them: yyyy-MM-dd HH:mm:ss.
    QString t;
    t.reserve(19);
    t.append(datum.mid(6, 4)).append(QLatin1Char('-')).append(datum.mid(3, 2)).append(QLatin1Char('-'))
        .append(datum.left(2)).append(QLatin1Char(' ')).append(zeit);
    return t;
}

// The columns a row of the table got from the system for the fault with the
// number; name and value, empty values left out.
QVector<QPair<QString, QVariant>> lies_zeile(unsigned int tabelle, const QString& bedingung, const QVariant& wert)
{
    QVector<QPair<QString, QVariant>> spalten;
    QSqlQuery abfrage(gib_zevav_datenbank()->gib_verbindung()->gib_qsqldatabase());
    abfrage.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(CIDataBase::gib_tabellenname(tabelle), bedingung));
    abfrage.addBindValue(wert);
    if (!abfrage.exec() || !abfrage.next()) return spalten;
    const QSqlRecord r = abfrage.record();
    for (int i = 0; i < r.count(); ++i)
        if (!r.value(i).isNull()) spalten.push_back({r.fieldName(i), r.value(i)});
    return spalten;
}

// The source of a column whose values in the rows of two lines are a and b.
SQuelle finde_quelle(const QVariant& a, const QVariant& b, const QVector<QStringRef>& za,
                     const QVector<QStringRef>& zb, const QHash<QString, int>& netze)
{
    SQuelle q;
    q.wert = a;
    const QString ta = a.toString();
    const QString tb = b.toString();
    if (ta == tb) return q;
    if (ta == QString::number(netze.value(za[4].toString())) && tb == QString::number(netze.value(zb[4].toString()))) {
        q.art = SQuelle::NETZ;
        return q;
    }
    for (int f : {5, 6})
        if (ta == als_zeittext(za[f], za[f + 2]) && tb == als_zeittext(zb[f], zb[f + 2])) {
            q.art = SQuelle::ZEIT;
            q.feld = f;
            return q;
        }
    for (int f = 0; f < za.size() && f < zb.size(); ++f)
        if (ta == za[f] && tb == zb[f]) {
            q.art = SQuelle::FELD;
            q.feld = f;
            return q;
        }
    return q;
}

// The bare database: the tables and indexes of the three tables, the
// journal and sync settings of the system's connection, and the inserts of
// the columns the system wrote for the rows of the file's first two lines.
std::unique_ptr<SRohDatenbank> oeffne_roh(const SSapUmgebung& u, const QString& zeile_a, const QString& zeile_b)
{
    auto r = std::make_unique<SRohDatenbank>();
    QSqlDatabase haupt = gib_zevav_datenbank()->gib_verbindung()->gib_qsqldatabase();
    const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("sap_roh.sqlite"));
    QFile::remove(pfad);
    if (sqlite3_open(pfad.toUtf8().constData(), &r->db) != SQLITE_OK) {
        r->fehler = QStringLiteral("bare database not opened");
        return r;
    }
    const unsigned int tabellen[3] = {edbt_stoe, edbt_fehl, edbt_vu};
    QStringList namen;
    for (unsigned int t : tabellen) namen << QLatin1Char('\'') + CIDataBase::gib_tabellenname(t) + QLatin1Char('\'');
    QSqlQuery schema(haupt);
    if (!schema.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND tbl_name IN (%1) "
                                    "ORDER BY type DESC")
                         .arg(namen.join(QLatin1Char(','))))) {
        r->fehler = QStringLiteral("schema not read: ") + schema.lastError().text();
        return r;
    }
    while (schema.next())
        if (sqlite3_exec(r->db, schema.value(0).toString().toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            r->fehler = sqlite_fehler(r->db, "schema not made");
            return r;
        }
    for (const char* pragma : {"journal_mode", "synchronous"}) {
        QSqlQuery abfrage(haupt);
        if (abfrage.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(pragma))) && abfrage.next()) {
            const QByteArray sql = QStringLiteral("PRAGMA %1=%2").arg(QLatin1String(pragma), abfrage.value(0).toString()).toUtf8();
            sqlite3_exec(r->db, sql.constData(), nullptr, nullptr, nullptr);
        }
    }

    const QVector<QStringRef> za = zeile_a.splitRef(QLatin1Char(';'));
    const QVector<QStringRef> zb = zeile_b.splitRef(QLatin1Char(';'));
    const QString nummer = CIDataBase::gib_spaltenname_stoe(stoe_spalte::edbs_nummer);
    const QString stid = CIDataBase::gib_spaltenname_stoe(stoe_spalte::edbs_stid);
    const QVector<QPair<QString, QVariant>> sa = lies_zeile(edbt_stoe, nummer, za[0].toString());
    const QVector<QPair<QString, QVariant>> sb = lies_zeile(edbt_stoe, nummer, zb[0].toString());
    QVariant id_a;
    QVariant id_b;
    for (const auto& [name, wert] : sa)
        if (name == stid) id_a = wert;
    for (const auto& [name, wert] : sb)
        if (name == stid) id_b = wert;
    if (!id_a.isValid() || !id_b.isValid()) {
        r->fehler = QStringLiteral("the system's first rows not found");
        return r;
    }
    for (int i = 0; i < 3; ++i) {
        SRohTabelle& t = r->tabellen[i];
        t.tabelle = tabellen[i];
        const QString id_spalte = i == 0 ? stid
                                  : i == 1 ? QString(CIDataBase::gib_spaltenname_fehl(CUnterdatenSpalten::edbf_feid))
                                           : QString(CIDataBase::gib_spaltenname_vu(CUnterdatenSpalten::edbv_vuid));
        const QVector<QPair<QString, QVariant>> a = i == 0 ? sa : lies_zeile(t.tabelle, QStringLiteral("stid"), id_a);
        const QVector<QPair<QString, QVariant>> b = i == 0 ? sb : lies_zeile(t.tabelle, QStringLiteral("stid"), id_b);
        if (a.isEmpty() || a.size() != b.size()) {
            r->fehler = QStringLiteral("the system's rows of table %1 differ in their columns").arg(t.tabelle);
            return r;
        }
        QStringList spalten;
        QStringList platz;
        for (int c = 0; c < a.size(); ++c) {
            SQuelle q;
            if (a[c].first == id_spalte) {
                q.art = SQuelle::ID;
            } else if (i > 0 && a[c].first == QLatin1String("stid")) {
                q.art = SQuelle::STOERUNG_ID;
            } else {
                q = finde_quelle(a[c].second, b[c].second, za, zb, u.netz_ids);
            }
            t.quellen.push_back(q);
            spalten << a[c].first;
            platz << QStringLiteral("?");
        }
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(CIDataBase::gib_tabellenname(t.tabelle), spalten.join(QLatin1Char(',')),
                                        platz.join(QLatin1Char(',')))
                                   .toUtf8();
        if (sqlite3_prepare_v2(r->db, sql.constData(), -1, &t.einfuegen, nullptr) != SQLITE_OK) {
            r->fehler = sqlite_fehler(r->db, "bare insert not prepared");
            return r;
        }
    }
    return r;
}

void binde_text(sqlite3_stmt* s, int i, const QString& text)
{
    const QByteArray b = text.toUtf8();
    sqlite3_bind_text(s, i, b.constData(), b.size(), SQLITE_TRANSIENT);
}

void binde_wert(sqlite3_stmt* s, int i, const QVariant& wert)
{
    switch (wert.type()) {
    case QVariant::Int:
    case QVariant::LongLong:
    case QVariant::UInt:
    case QVariant::ULongLong:
    case QVariant::Bool: sqlite3_bind_int64(s, i, wert.toLongLong()); break;
    case QVariant::Double: sqlite3_bind_double(s, i, wert.toDouble()); break;
    default: binde_text(s, i, wert.toString()); break;
    }
}

// Every line read, split into its fields and written as the system's rows
// in one transaction; the number of lines written, -1 on failure.
std::int64_t schreibe_roh(const SSapUmgebung& u, SRohDatenbank& r)
{
    QFile datei(u.csv);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    QTextStream ein(&datei);
    if (sqlite3_exec(r.db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return -1;
    for (const SRohTabelle& t : r.tabellen) {
        const QByteArray leeren = (QStringLiteral("DELETE FROM ") + CIDataBase::gib_tabellenname(t.tabelle)).toUtf8();
        sqlite3_exec(r.db, leeren.constData(), nullptr, nullptr, nullptr);
    }
    std::int64_t zeilen = 0;
    QString zeile;
    ein.readLineInto(&zeile);  // the header
    bool ok = true;
    while (ok && ein.readLineInto(&zeile)) {
        const QVector<QStringRef> teile = zeile.splitRef(QLatin1Char(';'));
        if (teile.size() < 26) continue;
        ++zeilen;
        for (const SRohTabelle& t : r.tabellen) {
            int i = 1;
            for (const SQuelle& q : t.quellen) {
                switch (q.art) {
                case SQuelle::ID:
                case SQuelle::STOERUNG_ID: sqlite3_bind_int64(t.einfuegen, i, zeilen); break;
                case SQuelle::FELD: binde_text(t.einfuegen, i, teile[q.feld].toString()); break;
                case SQuelle::ZEIT: binde_text(t.einfuegen, i, als_zeittext(teile[q.feld], teile[q.feld + 2])); break;
                case SQuelle::NETZ: sqlite3_bind_int64(t.einfuegen, i, u.netz_ids.value(teile[4].toString(), -1)); break;
                case SQuelle::WERT: binde_wert(t.einfuegen, i, q.wert); break;
                }
                ++i;
            }
            ok = sqlite3_step(t.einfuegen) == SQLITE_DONE && ok;
            sqlite3_reset(t.einfuegen);
        }
    }
    ok = sqlite3_exec(r.db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    return ok ? zeilen : -1;
}

std::int64_t zaehle_roh(SRohDatenbank& r, unsigned int tabelle)
{
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = (QStringLiteral("SELECT count(*) FROM ") + CIDataBase::gib_tabellenname(tabelle)).toUtf8();
    std::int64_t n = -1;
    if (sqlite3_prepare_v2(r.db, sql.constData(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return n;
}

// The first two data lines of the file.
bool lies_erste_zeilen(const CQString& pfad, QString& a, QString& b)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream ein(&datei);
    QString kopf;
    return ein.readLineInto(&kopf) && ein.readLineInto(&a) && ein.readLineInto(&b);
}

void importiere_sap(const CQString& csv)
{
    ImpStoerungSAP(nullptr, csv);
    CXmlParser::leere_importierte_stoerungen();
    CImport::leere_stoerungsregister();
}

void SapImportSQLite(benchmark::State& state)
{
    SSapUmgebung& u = gib_umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    if (u.zeilen < 2) {
        state.SkipWithError("the bare limit takes its columns from two rows");
        return;
    }
    // The tables hold only this benchmark's rows, emptied before every run
    // and when it ends.
    if (!leere_stoerungstabellen()) {
        state.SkipWithError("tables not emptied");
        return;
    }
    const CLeereStoerungstabellen aufraeumen;
    // The first two lines imported first: the bare limit writes the columns
    // the system wrote for them.
    importiere_sap(u.vorlage);
    QString zeile_a;
    QString zeile_b;
    if (!lies_erste_zeilen(u.vorlage, zeile_a, zeile_b)) {
        state.SkipWithError("csv not read");
        return;
    }
    const std::unique_ptr<SRohDatenbank> roh = oeffne_roh(u, zeile_a, zeile_b);
    if (!roh->fehler.isEmpty()) {
        state.SkipWithError(roh->fehler.toStdString().c_str());
        return;
    }

    QString fehler;
    std::int64_t geschrieben = 0;
    miss_paarweise(
        state, u.zeilen,
        [&] {
            if (!leere_stoerungstabellen() && fehler.isEmpty()) fehler = QStringLiteral("tables not emptied");
        },
        [&] { importiere_sap(u.csv); }, [&] { geschrieben = schreibe_roh(u, *roh); });
    if (!fehler.isEmpty()) {
        state.SkipWithError(fehler.toStdString().c_str());
        return;
    }
    // The tables hold the system's last run.
    const std::int64_t zeilen_system[3] = {zaehle_zeilen(edbt_stoe), zaehle_zeilen(edbt_fehl), zaehle_zeilen(edbt_vu)};
    if (zeilen_system[0] != u.zeilen) {
        state.SkipWithError("the faults saved do not match the rows");
        return;
    }
    if (geschrieben != u.zeilen) {
        state.SkipWithError("the bare limit did not write every line");
        return;
    }
    for (int i = 0; i < 3; ++i)
        if (zaehle_roh(*roh, roh->tabellen[i].tabelle) != zeilen_system[i]) {
            state.SkipWithError("the bare limit and the system wrote different rows");
            return;
        }
    // The conversion's share, once more outside the timed part.
    const auto a = std::chrono::steady_clock::now();
    exportiere_csv_sf(u.csv, gib_sap_xml_pfad(u.csv));
    const double umsetzen_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    state.counters["faults"] = u.zeilen;
    state.counters["locations"] = static_cast<double>(zeilen_system[1]);
    state.counters["stages"] = static_cast<double>(zeilen_system[2]);
    // Columns of the bare rows that take a field of the line (the others are
    // constant or ids).
    int aus_der_zeile = 0;
    for (const SRohTabelle& t : roh->tabellen)
        for (const SQuelle& q : t.quellen) aus_der_zeile += q.art == SQuelle::FELD || q.art == SQuelle::ZEIT || q.art == SQuelle::NETZ;
    state.counters["line_columns"] = aus_der_zeile;
    state.counters["convert_s"] = umsetzen_s;
    state.counters["peak_rss_mb"] = bench_spitzenspeicher_bytes() / (1024.0 * 1024.0);
}

}  // namespace

// A run of 100 000 rows takes minutes: one timed iteration after the warm-up.
BENCHMARK(SapImportSQLite)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
