// The import of a year's fault exchange file into the electricity database:
// the system's reader puts the faults into memory, attached to their
// networks, and the import job's save (CImport::CImportStapel) writes them
// in batches while the file is read, as new faults with their locations and
// stages, in one transaction under the session's global lock (the job's
// default mode), and frees each batch once it is stored. The bare limit is a QXmlStreamReader that reads
// every token of the same file.
//
// The file comes from the system's own writer (full own form) over 200
// networks saved in a fresh SQLite database set up from the shipped table
// description; ORVESTA_BENCH_STOERUNGEN sets the number of faults (default
// 100 000); the fault rules are loaded as at the start of the program.
// The counter peak_rss_mb is the process's memory peak (getrusage, set-up
// included), import_rss_mb the resident memory at the fullest point of the
// import (before each batch is saved; the set-up's freed pages were given
// back), import_heap_mb the heap the import holds there beyond what was in
// use before it and import_sqlite_mb the part of it that SQLite holds (its
// page cache, bounded while the global lock is held); parse_s,
// save_s and free_s split the system path's last run (read; the batches'
// save with the freeing of the faults stored and the closing of the export;
// the rest of the clean-up); the tables are emptied before each run outside
// the timed part.
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/strom_benchdaten.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/edbenumerator.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/kernvariablen.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerung_xml_import.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerung_xml.h"
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/xmlparser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace orvesta::bench;

// The heap in use now (what malloc has handed out and not got back).
double heap_mb()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// The process's resident memory now (the peak of getrusage also holds the
// set-up, which makes every fault in memory to write the file).
double rss_mb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> felder = statm.readAll().split(' ');
    return felder.size() > 1 ? felder[1].toDouble() * static_cast<double>(getpagesize()) / (1024.0 * 1024.0) : 0.0;
}

// Everything the benchmark works on, made once per program run.
struct SImportUmgebung {
    QString fehler;
    CQString datei;
    int stoerungen = 0;
    double datei_mb = 0.0;
};

SImportUmgebung& gib_umgebung()
{
    static SImportUmgebung u = [] {
        SImportUmgebung e;
        e.fehler = starte_bench_datenbank("bench_zevav");
        if (!e.fehler.isEmpty()) return e;
        e.fehler = lege_sitzung_an();
        if (!e.fehler.isEmpty()) return e;
        // The fault rules, as the start loads them: the check's findings
        // name their rules.
        if (!CStoerungen::lade_regelwerke()) {
            e.fehler = QStringLiteral("fault rules not loaded");
            return e;
        }
        std::vector<std::shared_ptr<CGGDatensatz>> netze;
        e.fehler = lege_netze_an(netze);
        if (!e.fehler.isEmpty()) return e;

        // The faults, written in the full own form and removed again.
        e.stoerungen = gib_stoerungsanzahl();
        for (int i = 0; i < e.stoerungen; ++i)
            erzeuge_stoerung(netze[static_cast<size_t>(i % NETZE)], i);
        e.datei = CQString(QDir::current().absoluteFilePath(QStringLiteral("stoerungen.xml")));
        int geschrieben = 0;
        try {
            geschrieben = exportiere_stoerungen_xml(e.datei, JAHR, CQString(EVU), 10, CQString(), nullptr);
        } catch (const CQFehler& f) {
            e.fehler = QStringLiteral("export failed: ") + f.gib_text();
        } catch (const CFehlerBasis&) {
            e.fehler = QStringLiteral("export failed");
        }
        // Out of the list first: a fault would search it for itself.
        std::vector<CStoerung*> erzeugt;
        erzeugt.swap(gib_alle_stoerungen());
        for (CStoerung* st : erzeugt)
            delete st;
        if (e.fehler.isEmpty() && geschrieben != e.stoerungen) {
            e.fehler = QStringLiteral("export wrote %1 of %2 faults").arg(geschrieben).arg(e.stoerungen);
            return e;
        }
        if (!e.fehler.isEmpty()) return e;
        e.datei_mb = static_cast<double>(QFileInfo(e.datei).size()) / (1024.0 * 1024.0);
        // The set-up's faults are gone: their pages go back to the system,
        // so that the resident memory of the import is its own.
        malloc_trim(0);
        return e;
    }();
    return u;
}

struct SImportLauf {
    QString fehler;
    int gespeichert = 0;
    double lesen_s = 0.0;
    double speichern_s = 0.0;
    double freigeben_s = 0.0;
    double rss_mb = 0.0;
    double heap_mb = 0.0;
    double sqlite_mb = 0.0;
};

// The system path: the import job's save while the file is read (the
// faults stored in batches and freed), closed after the read. The tables
// were emptied before (outside the timed part).
SImportLauf importiere(const SImportUmgebung& u)
{
    SImportLauf lauf;
    const double heap_vorher = heap_mb();
    const sqlite3_int64 sqlite_vorher = sqlite3_memory_used();
    const auto voll = [&] {
        lauf.rss_mb = std::max(lauf.rss_mb, rss_mb());
        lauf.heap_mb = std::max(lauf.heap_mb, heap_mb() - heap_vorher);
        lauf.sqlite_mb = std::max(
            lauf.sqlite_mb, static_cast<double>(sqlite3_memory_used() - sqlite_vorher) / (1024.0 * 1024.0));
    };
    const auto t0 = std::chrono::steady_clock::now();
    const bool ueberschreiben =
        CImport::ist_import_ueberschreibend(gib_mode_stoerungs_import(), gib_amisc_kundenversion());
    const bool strukturupdate = gib_ebool_einstellung("/Privat/Import_Bearbeiter") != E_NEIN;
    SStoerungXmlLesung lesung;
    std::chrono::steady_clock::duration speichern{};
    {
        CImport::CImportStapel stapel(nullptr, nullptr, ueberschreiben, strukturupdate);
        // The batches' share of the time.
        const CXmlParser::FStapelSenke senke = CXmlParser::gstapel_senke;
        CXmlParser::gstapel_senke = [&](const std::vector<CStoerung*>& teil) {
            const auto a = std::chrono::steady_clock::now();
            voll();
            senke(teil);
            speichern += std::chrono::steady_clock::now() - a;
        };
        SStoerungXmlLeseauftrag auftrag;
        auftrag.datei = u.datei;
        lesung = lies_stoerungen_xml(auftrag);
        voll();
        const auto a = std::chrono::steady_clock::now();
        if (!stapel.beende())
            lauf.fehler = QStringLiteral("save failed");
        speichern += std::chrono::steady_clock::now() - a;
    }
    const auto t1 = std::chrono::steady_clock::now();
    CXmlParser::leere_importierte_stoerungen();
    CImport::leere_stoerungsregister();
    const auto t2 = std::chrono::steady_clock::now();
    lauf.speichern_s = std::chrono::duration<double>(speichern).count();
    lauf.lesen_s = std::chrono::duration<double>(t1 - t0).count() - lauf.speichern_s;
    lauf.freigeben_s = std::chrono::duration<double>(t2 - t1).count();
    lauf.gespeichert = static_cast<int>(zaehle_zeilen(edbt_stoe));
    if (lauf.fehler.isEmpty() && lesung.zaehler.gelesen != u.stoerungen)
        lauf.fehler = QStringLiteral("read %1 of %2 faults").arg(lesung.zaehler.gelesen).arg(u.stoerungen);
    if (lauf.fehler.isEmpty() && lauf.gespeichert != u.stoerungen)
        lauf.fehler = QStringLiteral("saved %1 of %2 faults").arg(lauf.gespeichert).arg(u.stoerungen);
    return lauf;
}

// The bare limit: every token of the file.
std::int64_t lies_roh(const CQString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader leser(&datei);
    std::int64_t token = 0;
    while (!leser.atEnd()) {
        leser.readNext();
        benchmark::DoNotOptimize(leser.text());
        ++token;
    }
    return leser.hasError() ? -1 : token;
}

void XmlImportSQLite(benchmark::State& state)
{
    SImportUmgebung& u = gib_umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    // The tables hold only this benchmark's rows, emptied before every run
    // and when it ends.
    if (!leere_stoerungstabellen()) {
        state.SkipWithError("tables not emptied");
        return;
    }
    const CLeereStoerungstabellen aufraeumen;
    SImportLauf letzter;
    QString fehler;
    std::int64_t token = 0;
    miss_paarweise(
        state, u.stoerungen,
        [&] {
            if (!leere_stoerungstabellen() && fehler.isEmpty())
                fehler = QStringLiteral("tables not emptied");
        },
        [&] {
            letzter = importiere(u);
            if (fehler.isEmpty())
                fehler = letzter.fehler;
        },
        [&] { token = lies_roh(u.datei); });
    if (!fehler.isEmpty()) {
        state.SkipWithError(fehler.toStdString().c_str());
        return;
    }
    if (token <= 0) {
        state.SkipWithError("the file does not parse");
        return;
    }
    // The last run's rows: every fault with its two locations and stages.
    const std::int64_t stufen = 3LL * u.stoerungen;
    if (zaehle_zeilen(edbt_stoe) != u.stoerungen || zaehle_zeilen(edbt_fehl) != 2LL * u.stoerungen ||
        zaehle_zeilen(edbt_vu) != stufen) {
        state.SkipWithError("the rows written do not match the faults");
        return;
    }
    state.counters["faults"] = u.stoerungen;
    state.counters["file_mb"] = u.datei_mb;
    state.counters["parse_s"] = letzter.lesen_s;
    state.counters["save_s"] = letzter.speichern_s;
    state.counters["free_s"] = letzter.freigeben_s;
    state.counters["peak_rss_mb"] = bench_spitzenspeicher_bytes() / (1024.0 * 1024.0);
    state.counters["import_rss_mb"] = letzter.rss_mb;
    state.counters["import_heap_mb"] = letzter.heap_mb;
    state.counters["import_sqlite_mb"] = letzter.sqlite_mb;
}

}  // namespace

// A run of the whole year takes minutes: one timed iteration after the
// warm-up.
BENCHMARK(XmlImportSQLite)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
