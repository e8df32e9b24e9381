// The district-heating record lists with the read-right filter
// (CFWDataBase::gib_dbstoerungen, gib_dbnetze): 100 000 fault rows of ten
// networks and 10 000 network rows in an SQLite database (300 each in the
// small run), every row's read right asked. The bare limit runs the same
// SELECT of the same columns through a bare QSqlQuery and reads every value
// of every row.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "users/rechte/caclright.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <clocale>
#include <memory>

namespace {

class CBenchMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

// Every network readable and writable, as a server of an administrator
// answers.
class CAlleRechte : public CRechteAnfragen {
public:
    bool gib_netz_recht(int32_t, int32_t, int32_t& recht) override { return (recht = 3), true; }
    bool bdarf_lesen(int32_t, bool& darf) override { return (darf = true), true; }
    bool bdarf_nschreiben(int32_t, bool& darf) override { return (darf = true), true; }
    bool bdarf_sschreiben(int32_t, bool& darf) override { return (darf = true), true; }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t& anzahl) override { return (anzahl = 1), true; }
};

struct SUmgebung {
    QString fehler;
    std::unique_ptr<QTemporaryDir> ordner;
    CBenchMisc misc;
    std::unique_ptr<CCDataBase> verbindung;
    std::unique_ptr<CFWDataBase> db;
    QString select_stoerungen;
    QString select_netze;
    int stoerungen = 0;
    int netze = 0;
};

const unsigned int kStoerungsspalten[] = {e_fs_r_id,           e_fs_s_nummer,       e_fs_g_netzid,
                                          e_fs_b_lock,         e_fs_s_ersteller,    e_fs_s_aktuellanwender,
                                          e_fs_v_erstelldatum, e_fs_v_aktuelldatum, e_fs_i_pstatus,
                                          e_fs_i_jahr};
const unsigned int kNetzspalten[] = {e_fn_r_id,    e_fn_g_anwenderid, e_fn_b_lock,     e_fn_i_jahr,
                                     e_fn_s_evunr, e_fn_s_netz_nr,    e_fn_s_netzname, e_fn_i_pstatus};

QStringList namen(const CFWDataBase& db, unsigned int tabelle, const unsigned int* spalten, int anzahl)
{
    QStringList liste;
    for (int i = 0; i < anzahl; ++i)
        liste << db.gib_spaltenname(tabelle, spalten[i]);
    return liste;
}

bool fuelle(QSqlDatabase qdb, const QString& tabelle, const QStringList& spalten, int anzahl,
            const std::function<QVariantList(int)>& zeile)
{
    if (!qdb.transaction())
        return false;
    QSqlQuery q(qdb);
    QStringList platzhalter;
    for (int i = 0; i < spalten.size(); ++i)
        platzhalter << QStringLiteral("?");
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tabelle, spalten.join(QLatin1Char(',')), platzhalter.join(QLatin1Char(',')))))
        return false;
    for (int i = 0; i < anzahl; ++i) {
        const QVariantList werte = zeile(i);
        for (int k = 0; k < werte.size(); ++k)
            q.bindValue(k, werte[k]);
        if (!q.exec())
            return false;
    }
    return qdb.commit();
}

SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig)
        return u;
    fertig = true;
    static int argc = 1;
    static char name[] = "bench_fernwaerme_db";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: its destruction among the exit handlers
    // would come after Qt's own.
    if (QCoreApplication::instance() == nullptr)
        new QCoreApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    u.ordner = std::make_unique<QTemporaryDir>();
    if (!u.ordner->isValid() || !QDir::setCurrent(u.ordner->path())) {
        u.fehler = QStringLiteral("no working folder");
        return u;
    }
    setze_db_misc_daten(&u.misc);
    if (!QFile::copy(QStringLiteral(ORVESTA_QUELLORDNER "/support/fernwaerme_data.inf"),
                     QStringLiteral("fernwaerme_data.inf"))) {
        u.fehler = QStringLiteral("fernwaerme_data.inf not copied");
        return u;
    }
    u.verbindung = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("bench_fw"), CQString("bench_fw"), true);
    u.verbindung->setze_datenbankname(CQString(QDir::current().absoluteFilePath(QStringLiteral("fw.sqlite"))));
    QString fehler;
    if (!u.verbindung->oeffne_datenbank(fehler, 400, false)) {
        u.fehler = fehler;
        return u;
    }
    u.db = std::make_unique<CFWDataBase>(u.verbindung.get());
    if (!u.db->lade_beschreibung()) {
        u.fehler = QStringLiteral("description not read");
        return u;
    }
    if (u.db->erzeuge_fehlende_tabellen(nullptr)) {
        u.fehler = QStringLiteral("tables not created");
        return u;
    }
    CSessionVars::gib_instanz().setze_modus_wert(2);
    setze_rechte_anfragen(std::make_shared<CAlleRechte>());
    u.stoerungen = static_cast<int>(bench_groesse(100000, 300));
    u.netze = static_cast<int>(bench_groesse(10000, 300));

    const QStringList sspalten = namen(*u.db, e_t_FWstoerungen, kStoerungsspalten, 10);
    const QStringList nspalten = namen(*u.db, e_t_FWnetze, kNetzspalten, 8);
    u.select_stoerungen = QStringLiteral("SELECT %1 FROM %2;")
                              .arg(sspalten.join(QLatin1Char(',')), u.db->gib_tabellenname(e_t_FWstoerungen));
    u.select_netze =
        QStringLiteral("SELECT %1 FROM %2;").arg(nspalten.join(QLatin1Char(',')), u.db->gib_tabellenname(e_t_FWnetze));
    QSqlDatabase qdb = u.verbindung->gib_qsqldatabase();
    const bool ok =
        fuelle(qdb, u.db->gib_tabellenname(e_t_FWstoerungen), sspalten, u.stoerungen,
               [](int i) {
                   return QVariantList{i + 1, QStringLiteral("S%1").arg(i), i % 10 + 1, QVariant(),
                                       QStringLiteral("anna"), QStringLiteral("bert"),
                                       QStringLiteral("2024-03-15 10:00:00"), QStringLiteral("2024-03-16 10:00:00"), 1,
                                       2024};
               }) &&
        fuelle(qdb, u.db->gib_tabellenname(e_t_FWnetze), nspalten, u.netze, [](int i) {
            return QVariantList{i + 1, QVariant(), QVariant(), 2024, QStringLiteral("E%1").arg(i % 50),
                                QStringLiteral("N%1").arg(i), QStringLiteral("Netz %1").arg(i), 1};
        });
    if (!ok)
        u.fehler = QStringLiteral("rows not written");
    return u;
}

void lies_roh(SUmgebung& u, const QString& select, int spalten, int erwartet)
{
    QSqlQuery q(u.verbindung->gib_qsqldatabase());
    q.setForwardOnly(true);
    q.exec(select);
    int zeilen = 0;
    while (q.next()) {
        for (int k = 0; k < spalten; ++k)
            benchmark::DoNotOptimize(q.value(k));
        ++zeilen;
    }
    if (zeilen != erwartet)
        std::abort();
}

void BM_FWStoerungenMitLeserecht(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    miss_paarweise(
        state, u.stoerungen, SOhneVorbereitung{},
        [&u] {
            std::vector<CFWStoerung*> liste = u.db->gib_dbstoerungen(nullptr, CQString());
            if (static_cast<int>(liste.size()) != u.stoerungen)
                std::abort();
            for (CFWStoerung* s : liste)
                delete s;
        },
        [&u] { lies_roh(u, u.select_stoerungen, 10, u.stoerungen); });
}

void BM_FWNetzeMitLeserecht(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    miss_paarweise(
        state, u.netze, SOhneVorbereitung{},
        [&u] {
            std::vector<CFWNetz*> liste = u.db->gib_dbnetze(nullptr);
            if (static_cast<int>(liste.size()) != u.netze)
                std::abort();
            for (CFWNetz* n : liste)
                delete n;
        },
        [&u] { lies_roh(u, u.select_netze, 8, u.netze); });
}

}  // namespace

// Several loads per repetition: a single one measures mostly how the fresh
// heap first grows to hold the records.
BENCHMARK(BM_FWStoerungenMitLeserecht)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(static_cast<double>(bench_groesse(8000, 1)) / 1000.0);
BENCHMARK(BM_FWNetzeMitLeserecht)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(static_cast<double>(bench_groesse(4000, 1)) / 1000.0);
