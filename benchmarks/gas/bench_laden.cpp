// The filtered loading of gas faults (CGasDataBase::gib_dbstoerungen):
// 100 000 fault rows of ten nets in an SQLite database (300 in the small
// run), loaded with the read right asked for every row. The bare limit runs
// the same SELECT of the same columns through a bare QSqlQuery and reads
// every value of every row.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "gas/db/cgasdatabase.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"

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

// Every net readable and writable, as a server of an administrator answers.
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
    CGasDataBase* db = nullptr;
    QString select;
    int anzahl = 0;
};

const unsigned int kSpalten[] = {e_gs_r_id,          e_gs_s_nummer,      e_gs_g_netzid,          e_gs_v_ta,
                                 e_gs_b_lock,        e_gs_s_ersteller,   e_gs_s_aktuellanwender, e_gs_v_erstelldatum,
                                 e_gs_v_aktuelldatum, e_gs_i_pstatus,    e_gs_i_jahr,            e_gs_s_evunummer,
                                 e_gs_s_stoer_ort,   e_gs_b_abgeschlossen};

bool fuelle(SUmgebung& u)
{
    QSqlDatabase qdb = u.verbindung->gib_qsqldatabase();
    QStringList spalten;
    for (unsigned int s : kSpalten) spalten << u.db->gib_spaltenname(e_t_gasstoerungen, s);
    u.select = QStringLiteral("SELECT %1 FROM %2;").arg(spalten.join(QLatin1Char(',')),
                                                        u.db->gib_tabellenname(e_t_gasstoerungen));
    if (!qdb.transaction()) return false;
    QSqlQuery q(qdb);
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                       .arg(u.db->gib_tabellenname(e_t_gasstoerungen), spalten.join(QLatin1Char(',')))))
        return false;
    for (int i = 0; i < u.anzahl; ++i) {
        const QVariantList werte{i + 1,
                                 QStringLiteral("S%1").arg(i),
                                 i % 10 + 1,
                                 QStringLiteral("2021-03-15 09:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')),
                                 QVariant(),
                                 QStringLiteral("anna"),
                                 QStringLiteral("bert"),
                                 QStringLiteral("2021-03-15 10:00:00"),
                                 QStringLiteral("2021-03-16 10:00:00"),
                                 1,
                                 2021,
                                 QStringLiteral("9870001"),
                                 QStringLiteral("Nordstadt"),
                                 QStringLiteral("0")};
        for (int k = 0; k < werte.size(); ++k) q.bindValue(k, werte[k]);
        if (!q.exec()) return false;
    }
    return qdb.commit();
}

SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    static int argc = 1;
    static char name[] = "bench_gas";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: its destruction among the exit handlers
    // would come after Qt's own.
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    u.ordner = std::make_unique<QTemporaryDir>();
    if (!u.ordner->isValid() || !QDir::setCurrent(u.ordner->path())) {
        u.fehler = QStringLiteral("no working folder");
        return u;
    }
    setze_db_misc_daten(&u.misc);
    if (!QFile::copy(QStringLiteral(ORVESTA_QUELLORDNER "/support/gas_data.inf"), QStringLiteral("gas_data.inf"))) {
        u.fehler = QStringLiteral("gas_data.inf not copied");
        return u;
    }
    u.verbindung = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("bench_gas"), CQString("bench_gas"), true);
    u.verbindung->setze_datenbankname(CQString(QDir::current().absoluteFilePath(QStringLiteral("gas.sqlite"))));
    QString fehler;
    if (!u.verbindung->oeffne_datenbank(fehler, 400, false)) {
        u.fehler = fehler;
        return u;
    }
    u.db = erzeuge_gas_datenbank(u.verbindung.get());
    setze_gas_verbindung(u.verbindung.get());
    if (!u.db->lese_beschreibung()) {
        u.fehler = QStringLiteral("description not read");
        return u;
    }
    u.db->erzeuge_tabellen(nullptr);
    CSessionVars::gib_instanz().setze_modus_wert(2);
    setze_rechte_anfragen(std::make_shared<CAlleRechte>());
    u.anzahl = static_cast<int>(bench_groesse(100000, 300));
    if (!fuelle(u)) u.fehler = QStringLiteral("rows not written");
    return u;
}

void BM_GasStoerungenLaden(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    miss_paarweise(
        state, u.anzahl,
        [&u] {
            std::vector<CGasStoerung*> liste = u.db->gib_dbstoerungen(nullptr, nullptr, CQString());
            if (static_cast<int>(liste.size()) != u.anzahl) std::abort();
            for (CGasStoerung* s : liste) delete s;
        },
        [&u] {
            QSqlQuery q(u.verbindung->gib_qsqldatabase());
            q.setForwardOnly(true);
            q.exec(u.select);
            int zeilen = 0;
            while (q.next()) {
                for (int k = 0; k < 14; ++k) benchmark::DoNotOptimize(q.value(k));
                ++zeilen;
            }
            if (zeilen != u.anzahl) std::abort();
        });
}

}  // namespace

// Several loads per repetition: a single one measures mostly how the fresh
// heap first grows to hold 100 000 faults.
BENCHMARK(BM_GasStoerungenLaden)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(static_cast<double>(bench_groesse(8000, 1)) / 1000.0);
