// The gas fault list's run (auswerten through berechne_lokal) over 100 000
// faults of one net (300 in the small run) with its default columns:
// message content (catalogue text), onset, damage and stage counts. The bare
// limit forms the same cells for plain structs under a plain sorted key:
// the same catalogue look-up, the same date-time and the two counts.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "benchmarks/gas/gas_benchumgebung.h"

#include "gas/evaluations/cgasauswertstoeliste.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/widgets/czeitvdn.h"

#include <QApplication>
#include <QVariant>

#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Times the fault list's berechne_lokal against building the same rows in a sorted map. umgebung()
// reads the catalogues and sets the number of faults once; the benchmark then creates each fault
// twice from the same index, as a registered CGasStoerung and as a plain SRoh. The list takes no
// faults as arguments, so they must be registered before the run and stay alive until it ends.
// Afterwards both row counts must agree, or the benchmark is marked as skipped.
struct SRoh {
    QString netz;
    QString nummer;
    // The catalogue code, not the text; the bare side looks the text up for each row while being
    // timed.
    QString inhalt;
    QDateTime beginn;
    // This and the stage count stay 0, because the faults are given neither damage nor stages.
    int schaeden;
    int stufen;
};

struct SUmgebung : SGasBenchBasis {
    int anzahl = 0;
};

// Later calls return the same state, also after a failed set-up, whose text is then in fehler.
SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    if (!u.richte_ein()) return u;
    orvesta::test::lies_gas_kataloge();
    u.anzahl = static_cast<int>(bench_groesse(100000, 300));
    std::atexit([] { umgebung().raeume_auf(); });
    return u;
}

void BM_GasStoerungsliste(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    gib_sv_gas_druckstufe();
    // The year of the key matches auswertejahr set on the list below.
    CGasNetz* netz = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("E1"), CQString("00001"), 2024));
    std::vector<std::unique_ptr<CGasStoerung>> stoerungen;
    std::vector<SRoh> roh;
    const CZeitVDN beginn(CQString("10.03.2024 12:00:00"));
    for (int i = 0; i < u.anzahl; ++i) {
        auto s = std::make_unique<CGasStoerung>(netz->gib_schluessel());
        s->setze_netz(netz);
        s->setze_nummer(CQString(QString::number(i)));
        // Codes run from 1 to 9 and start over: index 10 gives 2. The plain struct below must use
        // the same formula, or the two sides look up different texts.
        s->setze_string(e_gs_s_meld_inhalt, CQString(QString::number(i % 9 + 1)));
        s->setze_zeit(e_gs_v_ta, beginn);
        s->setze_komplett_eingelesen(true);
        // Registers the bare pointer while the unique_ptr, moved into the vector below, remains
        // the owner; the move leaves the address unchanged.
        CGasStoerung::fuege_geladene_stoerung_hinzu(s.get());
        roh.push_back({QStringLiteral("00001"), QString::number(i), QString::number(i % 9 + 1), beginn.gib_qdatetime(), 0, 0});
        stoerungen.push_back(std::move(s));
    }
    CGasAuswertStoeliste liste(nullptr, CQString());
    liste.auswertejahr = 2024;
    liste.auswerteevu = CQString("Alle");
    liste.auswertespg = 99;
    // Looked up once, outside the measured part. Without a catalogue the pointer is null and the
    // bare side stores an empty QVariant.
    CGasInfoBasis* katalog = CGasInfoBasis::finde_katalog(CQString("Meldungsinhalt"));

    using SchluesselRoh = std::tuple<QString, QString, QString>;
    // Sorted in descending order, with numbers compared as text, so 9 comes before 10. The fault
    // number differs in each row, so no row replaces another and the table ends with u.anzahl
    // entries.
    std::map<SchluesselRoh, std::vector<QVariant>, std::greater<>> tabelle;
    std::size_t zeilen_system = 0;
    std::size_t zeilen_bare = 0;
    miss_paarweise(
        state, u.anzahl, SOhneVorbereitung{},
        [&] {
            liste.berechne_lokal();
            zeilen_system = liste.fzellen.size();
        },
        [&] {
            // The table outlives the single run, so it is emptied first; releasing the previous
            // rows is part of the measured time.
            tabelle.clear();
            for (const SRoh& r : roh) {
                std::vector<QVariant> zellen;
                zellen.reserve(4);
                zellen.push_back(katalog ? QVariant(QString(katalog->gib_text4_zu_text1(CQString(r.inhalt)))) : QVariant());
                zellen.push_back(QVariant(r.beginn));
                zellen.push_back(QVariant(r.schaeden));
                zellen.push_back(QVariant(r.stufen));
                tabelle[SchluesselRoh(r.netz, r.nummer, QStringLiteral("E1"))] = std::move(zellen);
            }
            zeilen_bare = tabelle.size();
        });
    if (zeilen_system != zeilen_bare) state.SkipWithError("system and bare built different row counts");
    // The faults go before the nets, since each was given a pointer to its net.
    stoerungen.clear();
    CGasNetze::loesche_alle();
}

}  // namespace

BENCHMARK(BM_GasStoerungsliste)->UseManualTime()->Unit(benchmark::kMillisecond);
