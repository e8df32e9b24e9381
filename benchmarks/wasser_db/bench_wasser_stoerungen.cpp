// The water fault list with the read-right filter
// (CWasserDataBase::gib_dbstoerungen) over 100 000 fault rows of ten networks
// (300 in the small run), against a bare forward-only SELECT of the same
// columns reading every value; and the fault save (save_in_db: the row under
// this user's lock, the comment, one document, two damages and two stages
// replaced, all in one transaction) of 1 000 faults (30), against one
// transaction per fault of bound INSERTs writing the same rows.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/sektor_benchumgebung.h"

#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwasserdokument.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/einstellungen/anmeldung.h"
#include "users/rechte/caclright.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Sets up one database and a set of faults in memory once, and lets both benchmarks work on them.
// System and bare rows lie in the same tables and are told apart by the sign of their id: the bare
// save writes negative ids only, which a cleanup step can then delete. Errors during setup are
// kept as text and checked at the start of each benchmark, while an error inside a measured run
// aborts the process. The column list here fixes the order for the filling of the table and for
// the bare SELECT alike.
const unsigned int kListenspalten[] = {e_ws_r_id,           e_ws_s_nummer,       e_ws_g_netzid,
                                       e_ws_b_lock,         e_ws_s_ersteller,    e_ws_s_aktuellanwender,
                                       e_ws_v_erstelldatum, e_ws_v_aktuelldatum, e_ws_i_pstatus,
                                       e_ws_i_jahr};

// An empty fehler means that the setup succeeded. db works on the raw pointer of verbindung, and
// the faults in gespeicherte hold netz as a raw pointer, so connection and network have to live at
// least as long as their users.
struct SUmgebung {
    QString fehler;
    std::unique_ptr<QTemporaryDir> ordner;
    CBenchMisc misc;
    std::unique_ptr<CCDataBase> verbindung;
    std::unique_ptr<CWasserDataBase> db;
    std::unique_ptr<CWasserNetz> netz;
    std::vector<std::unique_ptr<CWasserStoerung>> gespeicherte;
    QString select_liste;
    int listenzeilen = 0;
    // Below every id the system gives: the bare rows never meet its rows.
    // Counted on over the calls, so that two bare calls in a row never meet.
    int bare_id = -1;
};

// Keeps the order of spalten. The callers rely on this, because they bind their values by
// position.
QStringList namen(const CWasserDataBase& db, unsigned int tabelle, const std::vector<unsigned int>& spalten)
{
    QStringList liste;
    for (unsigned int s : spalten)
        liste << db.gib_spaltenname(tabelle, s);
    return liste;
}

QString insert_text(const CWasserDataBase& db, unsigned int tabelle, const QStringList& spalten)
{
    return bench_insert_text(db.gib_tabellenname(tabelle), spalten);
}

bool fuelle_liste(SUmgebung& u)
{
    const std::vector<unsigned int> spalten(std::begin(kListenspalten), std::end(kListenspalten));
    return fuelle_benchtabelle(u.verbindung->gib_qsqldatabase(), u.db->gib_tabellenname(e_t_wasserstoerungen),
                               namen(*u.db, e_t_wasserstoerungen, spalten), u.listenzeilen, [](int i) {
        // The values must stand in the order of kListenspalten. Ids start at 1 and so stay clear
        // of the bare rows' negative ones. The network id i % 10 + 1 runs from 1 to 10 and then
        // repeats: rows 0 and 10 both belong to network 1. The lock column is left null.
        return QVariantList{i + 1,
                            QStringLiteral("S%1").arg(i),
                            i % 10 + 1,
                            QVariant(),
                            QStringLiteral("anna"),
                            QStringLiteral("bert"),
                            QStringLiteral("2024-03-15 10:00:00"),
                            QStringLiteral("2024-03-16 10:00:00"),
                            1,
                            2024};
    });
}

// A fault of the network with the figures a save writes.
std::unique_ptr<CWasserStoerung> neue_stoerung(SUmgebung& u, int i)
{
    auto s = std::make_unique<CWasserStoerung>(u.netz->gib_schluessel());
    s->setze_netz(u.netz.get());
    s->setze_nummer(CQString(QStringLiteral("B%1").arg(i)));
    s->setze_jahr(2024);
    s->setze_ersteller(CQString("anna"));
    s->setze_erstelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
    s->setze_aktuelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
    // The returned text is empty on success; otherwise the caller gets a null pointer and ends the
    // setup. The values below are set after this call, so it is the save in the benchmark that has
    // to write them.
    if (!u.db->create_in_db(*s).isEmpty())
        return nullptr;
    s->setze_string(e_ws_s_meld_ort, CQString("Köln"));
    s->setze_string(e_ws_s_stoer_strasse, CQString("Hauptstraße"));
    s->setze_zeit(e_ws_v_meld_zeit, CZeitVDN(3, 2, 2024, 9, 15, 0, 0));
    s->setze_textblock(CQString("Meldung\n<Zel-EOB>\nBemerkung"));
    for (int k = 0; k < 2; ++k) {
        CWasserSchaden* schaden = s->haenge_schaden_an(true);
        schaden->setze_string(e_wo_s_so, CQString("R1"));
        schaden->setze_string(e_wo_s_su, CQString("10"));
        CWasserVersorgungsstufen* stufe = s->haenge_vustufe_an(true);
        // Stage 0 runs from 9:00 to 10:00 and stage 1 from 10:00 to 11:00, so the two follow each
        // other without overlapping.
        stufe->setze_zeit(e_wv_v_tva, CZeitVDN(3, 2, 2024, 9 + k, 0, 0, 0));
        stufe->setze_zeit(e_wv_v_tve, CZeitVDN(3, 2, 2024, 10 + k, 0, 0, 0));
        stufe->setze_uint(e_wv_i_lv, 12);
        stufe->setze_bool(e_wv_b_relevant, true);
    }
    // The bare save binds this file name and description as literals, so a change here has to be
    // made there too.
    s->gib_dokumente().setze_liste_spalte(e_wd_l_document, {QStringLiteral("bericht.pdf")});
    s->gib_dokumente().setze_liste_spalte(e_wd_l_docdesc, {QStringLiteral("Bericht")});
    return s;
}

SUmgebung& umgebung()
{
    // Lives to the process end: torn down after Qt's own statics, its
    // connection's kept queries would outlive their driver.
    static SUmgebung& u = *new SUmgebung;
    // Set before the work starts, so a failed setup is not tried again: later calls get the same
    // object with its error text.
    static bool fertig = false;
    if (fertig)
        return u;
    fertig = true;
    if (!starte_db_bench("bench_wasser_db", u.ordner, u.misc, u.fehler))
        return u;
    // The target is a bare file name and lands in the current folder, so the working folder has to
    // be in place by now. QFile::copy does not overwrite a file that already exists.
    for (const char* datei : {"wasser_data.inf", "wasser_dvgwtags.inf"})
        QFile::copy(QStringLiteral(ORVESTA_QUELLORDNER "/support/") + QLatin1String(datei), QLatin1String(datei));
    if (!oeffne_benchdatenbank(u.verbindung, "bench_wa", QStringLiteral("wa.sqlite"), u.fehler))
        return u;
    u.db = std::make_unique<CWasserDataBase>(u.verbindung.get());
    if (!u.db->lese_datenbankbeschreibung()) {
        u.fehler = QStringLiteral("description not read");
        return u;
    }
    // True means failure here, the reverse of the description call above.
    if (u.db->pruefe_und_erzeuge_tabellen(nullptr)) {
        u.fehler = QStringLiteral("tables not created");
        return u;
    }
    // The list is filtered by read right, and its benchmark aborts when fewer than listenzeilen
    // rows come back, so the rows of all ten networks have to be readable.
    setze_alle_benchrechte();
    u.listenzeilen = static_cast<int>(bench_groesse(100000, 300));
    const std::vector<unsigned int> spalten(std::begin(kListenspalten), std::end(kListenspalten));
    // Without a WHERE clause this reads the whole table, including fault rows that do not come
    // from fuelle_liste.
    u.select_liste = QStringLiteral("SELECT %1 FROM %2;")
                         .arg(namen(*u.db, e_t_wasserstoerungen, spalten).join(QLatin1Char(',')),
                              u.db->gib_tabellenname(e_t_wasserstoerungen));
    if (!fuelle_liste(u)) {
        u.fehler = QStringLiteral("rows not written");
        return u;
    }
    // The network is built in memory and given its id by hand. Id 1 is also the network of every
    // tenth list row.
    u.netz = std::make_unique<CWasserNetz>(CWasserSchluessel(3, CQString("E1"), CQString("N1"), 2024));
    u.netz->setze_id(1);
    const int speichern = static_cast<int>(bench_groesse(1000, 30));
    for (int i = 0; i < speichern; ++i) {
        auto s = neue_stoerung(u, i);
        if (!s) {
            u.fehler = QStringLiteral("fault not created");
            return u;
        }
        u.gespeicherte.push_back(std::move(s));
    }
    return u;
}

void lies_roh(SUmgebung& u)
{
    // Tests for fewer rows, not for a different number, because the table may also hold rows of
    // the save benchmark. The 10 matches the number of entries in kListenspalten and has to change
    // with it.
    if (lies_benchzeilen(u.verbindung->gib_qsqldatabase(), u.select_liste, 10) < u.listenzeilen)
        std::abort();
}

void BM_WasserStoerungsliste(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (bench_abbruch(state, u.fehler)) return;
    miss_paarweise(
        state, u.listenzeilen, SOhneVorbereitung{},
        [&u] {
            std::vector<CWasserStoerung*> liste = u.db->gib_dbstoerungen(nullptr, CQString(), false);
            if (static_cast<int>(liste.size()) < u.listenzeilen)
                std::abort();
            // The caller owns the returned faults. Freeing them in the same run keeps repeated
            // loads from piling up in memory.
            for (CWasserStoerung* s : liste)
                delete s;
        },
        [&u] { lies_roh(u); });
}

// The bare save: per fault one transaction of bound INSERTs of the row's
// written columns, its comment, its document, damages and stages.
void speichere_roh(SUmgebung& u)
{
    CWasserDataBase& db = *u.db;
    const CDBTabelle* t = db.gib_tabelle(e_t_wasserstoerungen);
    std::vector<unsigned int> zeilenspalten;
    // Columns of data types 11 and 22 are left out. The comment column is appended by hand after
    // the loop, which makes it the last bind position.
    for (unsigned int s : t->gib_enumeratoren())
        if (t->gib_datentyp(s) != 11 && t->gib_datentyp(s) != 22)
            zeilenspalten.push_back(s);
    zeilenspalten.push_back(e_ws_x_kommentar);
    QSqlDatabase qdb = u.verbindung->gib_qsqldatabase();
    QSqlQuery zeile(qdb);
    QSqlQuery schaden(qdb);
    QSqlQuery stufe(qdb);
    QSqlQuery dokument(qdb);
    const QStringList zspalten = namen(db, e_t_wasserstoerungen, zeilenspalten);
    // The four statements are prepared once per call and then only bound anew for each row. The
    // order of the column names fixes the positions used in the bindValue calls below.
    if (!zeile.prepare(insert_text(db, e_t_wasserstoerungen, zspalten)) ||
        !schaden.prepare(insert_text(db, e_t_wasserschadensort,
                                     namen(db, e_t_wasserschadensort, {e_wo_r_id, e_wo_g_stid, e_wo_s_so, e_wo_s_su}))) ||
        !stufe.prepare(insert_text(db, e_t_wasserversorgu,
                                   namen(db, e_t_wasserversorgu, {e_wv_r_id, e_wv_g_stid, e_wv_v_tva, e_wv_v_tve,
                                                                  e_wv_i_lv, e_wv_d_lvmin, e_wv_b_relevant}))) ||
        !dokument.prepare(insert_text(db, e_t_wasserdocuments,
                                      namen(db, e_t_wasserdocuments,
                                            {e_wd_r_id, e_wd_g_stid, e_wd_i_obtyp, e_wd_l_document, e_wd_l_docdesc}))))
        std::abort();
    for (const auto& s : u.gespeicherte) {
        if (!qdb.transaction())
            std::abort();
        // The id is kept in a constant because the counter moves on before the dependent rows
        // refer to it. Each fault uses five numbers: starting from -1, the first fault gets -2,
        // its damages -3 and -4, its stages -5 and -6, and the next fault -7.
        const int id = --u.bare_id;
        for (int k = 0; k < static_cast<int>(zeilenspalten.size()); ++k) {
            const unsigned int sp = zeilenspalten[static_cast<size_t>(k)];
            QVariant wert;
            // Picks the getter by the column's data type. Every column of type 17 gets the new
            // bare id instead of the fault's own value, and types without a case are read as int.
            switch (t->gib_datentyp(sp)) {
            case 1: wert = s->gib_bool(static_cast<int>(sp)) ? 1 : 0; break;
            case 4: wert = s->gib_double(static_cast<int>(sp)); break;
            case 18: wert = QString(s->gib_string(static_cast<int>(sp))); break;
            case 21: wert = s->gib_zeit(static_cast<int>(sp)).gib_qdatetime(); break;
            case 17: wert = id; break;
            default: wert = s->gib_int(static_cast<int>(sp)); break;
            }
            // Has to come after the switch: it replaces whatever the type's getter gave, since the
            // comment text comes from gib_textblock.
            if (sp == e_ws_x_kommentar)
                wert = QString(s->gib_textblock());
            // k serves as index and as bind position at once, which works because the statement's
            // column names were made from zeilenspalten in the same order.
            zeile.bindValue(k, wert);
        }
        if (!zeile.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(zeile.lastError().text()));
            std::abort();
        }
        // There is one document per fault, so the fault's id can serve as the document's own id as
        // well as the reference to the fault.
        dokument.bindValue(0, id);
        dokument.bindValue(1, id);
        dokument.bindValue(2, 2);
        dokument.bindValue(3, QStringLiteral("bericht.pdf"));
        dokument.bindValue(4, QStringLiteral("Bericht"));
        if (!dokument.exec())
            std::abort();
        for (const CWasserSchaden* sch : s->gib_schaeden()) {
            // Position 0 is the damage's own id from the shared counter, position 1 the id of the
            // fault it belongs to. The stages below follow the same pattern.
            schaden.bindValue(0, --u.bare_id);
            schaden.bindValue(1, id);
            schaden.bindValue(2, QString(sch->gib_string(e_wo_s_so)));
            schaden.bindValue(3, QString(sch->gib_string(e_wo_s_su)));
            if (!schaden.exec())
                std::abort();
        }
        for (const CWasserVersorgungsstufen* st : s->gib_versorgungsstufen()) {
            stufe.bindValue(0, --u.bare_id);
            stufe.bindValue(1, id);
            stufe.bindValue(2, st->gib_zeit(e_wv_v_tva).gib_qdatetime());
            stufe.bindValue(3, st->gib_zeit(e_wv_v_tve).gib_qdatetime());
            stufe.bindValue(4, st->gib_uint(e_wv_i_lv));
            // neue_stoerung sets no value for e_wv_d_lvmin, so null is bound. The 1 after it
            // stands for e_wv_b_relevant, which is set to true on every stage there.
            stufe.bindValue(5, QVariant());
            stufe.bindValue(6, 1);
            if (!stufe.exec())
                std::abort();
        }
        if (!qdb.commit())
            std::abort();
    }
}

void BM_WasserStoerungSpeichern(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (bench_abbruch(state, u.fehler)) return;
    // The bare rows of earlier calls go, untimed: growing tables would slow
    // the system's deletes of the dependent rows, not the bare inserts.
    const auto raeume_auf = [&u] {
        QSqlQuery q(u.verbindung->gib_qsqldatabase());
        for (unsigned int tabelle :
             {e_t_wasserstoerungen, e_t_wasserschadensort, e_t_wasserversorgu, e_t_wasserdocuments}) {
            const CDBTabelle* t = u.db->gib_tabelle(tabelle);
            // Each table names its own id column through the description. The condition matches
            // only ids taken from bare_id; the list rows, numbered from 1, stay.
            if (!q.exec(QStringLiteral("DELETE FROM %1 WHERE %2<0")
                            .arg(u.db->gib_tabellenname(tabelle), u.db->gib_spaltenname(tabelle, t->gib_id_spalte()))))
                std::abort();
        }
    };
    // The rate is counted in faults, not in rows, although each fault also brings a document, two
    // damages and two stages.
    miss_paarweise(
        state, static_cast<std::int64_t>(u.gespeicherte.size()), raeume_auf,
        [&u] {
            // The same fault objects are saved again in every run, so no new ones have to be built
            // while measuring. A text that is not empty means the save failed; it is printed
            // before the abort so that the reason is not lost.
            for (const auto& s : u.gespeicherte) {
                const CQString text = u.db->save_in_db(*s, false);
                if (!text.isEmpty()) {
                    std::fprintf(stderr, "%s\n", qPrintable(QString(text)));
                    std::abort();
                }
            }
        },
        [&u] { speichere_roh(u); });
}

}  // namespace

// Several loads per repetition: a single one measures mostly how the fresh
// heap first grows to hold the records.
BENCHMARK(BM_WasserStoerungsliste)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(static_cast<double>(bench_groesse(8000, 1)) / 1000.0);
// bench_groesse gives whole numbers, so the minimum time is stated in thousandths: 4 seconds in
// the full run, 0.001 in the small one. The cast has to come before the division, or 1 / 1000
// would be cut to 0.
BENCHMARK(BM_WasserStoerungSpeichern)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(static_cast<double>(bench_groesse(4000, 1)) / 1000.0);
