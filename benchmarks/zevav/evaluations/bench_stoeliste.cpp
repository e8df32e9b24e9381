// The fault-list evaluation over the benchmark faults (all of them, default
// 100 000; 2 000 in the small run) with every offered column shown: the
// list built (filters, row keys, one cell per column) and read row by row
// as the result table does.
//
// The bare limit is a hand-written loop over plain structs, one per fault,
// holding what the fault's row shows as plain numbers, flags, texts and
// date-times (taken once from the list's first run): it forms the keyed
// rows (one cell per column, made from the value by the cell's kind: yes/no
// text from the flag, number, text or date-time) in a sorted map and reads
// them back in key order with the same key columns in front. Before the
// timing both outputs are compared cell by cell; a difference fails the
// benchmark.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/zevav/model/modell_stoerungen.h"

#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/vdncodes.h"

#include <QDateTime>
#include <QVariant>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace orvesta::bench;

// Kind of a shown cell, as the bare loop makes it.
enum class EZelle : unsigned char { leer, ja, nein, text, zahl, ganz, natuerlich, zeit };

// What one fault's row shows, as plain data.
struct SFaktum {
    // The row key's fields that differ between faults.
    unsigned jahr = 0;
    QString evu;
    QString netz;
    int spgruppe = 0;
    int netzart = 0;
    int sternpunkt = 0;
    int erdschluss = 0;
    QString nummer;
    // One kind per column; the values of each kind in column order.
    std::vector<EZelle> arten;
    std::vector<QString> texte;
    std::vector<double> zahlen;
    std::vector<int> ganze;
    std::vector<unsigned> natuerliche;
    std::vector<QDateTime> zeiten;
};

using Schluessel = std::tuple<unsigned, QString, QString, int, int, int, int, QString>;
using Zeilen = std::vector<QVector<QVariant>>;

// The plain data of one row of the list's result (key and cells).
SFaktum faktum_aus(const CASchluessel& k, const std::vector<QVariant>& zellen, const QString& ja, const QString& nein,
                   std::string& fehler)
{
    SFaktum f;
    f.jahr = k.jahr;
    f.evu = k.evunummer;
    f.netz = k.netz_nr;
    f.spgruppe = k.spgruppe;
    f.netzart = k.netzart;
    f.sternpunkt = k.sternpunkt;
    f.erdschluss = k.erdschluss;
    f.nummer = k.spar;
    for (const QVariant& z : zellen) {
        switch (z.userType()) {
        case QMetaType::UnknownType: f.arten.push_back(EZelle::leer); break;
        case QMetaType::QString: {
            const QString t = z.toString();
            if (t == ja) {
                f.arten.push_back(EZelle::ja);
            } else if (t == nein) {
                f.arten.push_back(EZelle::nein);
            } else {
                f.arten.push_back(EZelle::text);
                f.texte.push_back(t);
            }
            break;
        }
        case QMetaType::Double:
            f.arten.push_back(EZelle::zahl);
            f.zahlen.push_back(z.toDouble());
            break;
        case QMetaType::Int:
            f.arten.push_back(EZelle::ganz);
            f.ganze.push_back(z.toInt());
            break;
        case QMetaType::UInt:
            f.arten.push_back(EZelle::natuerlich);
            f.natuerliche.push_back(z.toUInt());
            break;
        case QMetaType::QDateTime:
            f.arten.push_back(EZelle::zeit);
            f.zeiten.push_back(z.toDateTime());
            break;
        default: fehler = std::string("a cell of a kind the bare loop does not make: ") + z.typeName(); break;
        }
    }
    return f;
}

// The first cell where two outputs differ, empty when they are equal.
std::string erster_unterschied(const Zeilen& a, const Zeilen& b)
{
    if (a.size() != b.size())
        return "the list has " + std::to_string(a.size()) + " rows, the bare loop " + std::to_string(b.size());
    for (size_t r = 0; r < a.size(); ++r) {
        if (a[r].size() != b[r].size()) return "row " + std::to_string(r) + " differs in width";
        for (int j = 0; j < a[r].size(); ++j) {
            const QVariant& x = a[r][j];
            const QVariant& y = b[r][j];
            if (x.userType() != y.userType() || x != y)
                return "row " + std::to_string(r) + ", column " + std::to_string(j) + ": " +
                       x.toString().toStdString() + " against " + y.toString().toStdString();
        }
    }
    return {};
}

void Stoeliste(benchmark::State& state)
{
    const SModellStoerungen& u = gib_modell_stoerungen();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    const size_t anzahl =
        std::min(u.stoerungen.size(), static_cast<size_t>(bench_groesse(static_cast<std::int64_t>(u.stoerungen.size()), 2000)));
    // The faults in memory for the run; put back afterwards.
    std::vector<CStoerung*> vorher(u.stoerungen.begin(), u.stoerungen.begin() + static_cast<std::ptrdiff_t>(anzahl));
    vorher.swap(gib_alle_stoerungen());
    struct SZurueck {
        std::vector<CStoerung*>& vorher;
        ~SZurueck() { gib_alle_stoerungen().swap(vorher); }
    } zurueck{vorher};

    CAuswertStoeliste liste(nullptr, CQString());
    liste.setze_auswerteevu(CQString("Alle"));
    liste.setze_auswertespg(20);
    liste.erg_typ.clear();
    for (const auto& angebot : liste.ergall) liste.erg_typ << angebot.first;
    liste.erg_col = liste.erg_typ.size();
    const int breite = liste.erg_col;

    // The list's own output once, and from it the plain data of each fault,
    // in the order of the faults in memory.
    liste.auswerten();
    Zeilen ausgabe_system;
    for (bool ok = liste.erste_zeile(); ok; ok = liste.naechste_zeile()) ausgabe_system.push_back(liste.value_vector);
    const QVector<int> schluesselspalten = liste.var_typ.mid(0, liste.var_col);
    std::map<std::tuple<unsigned, QString, QString>, const std::pair<const CASchluessel, std::vector<QVariant>>*> zu_fault;
    for (const auto& eintrag : liste.ergv)
        zu_fault[std::make_tuple(eintrag.first.jahr, QString(eintrag.first.netz_nr), QString(eintrag.first.spar))] = &eintrag;
    std::vector<SFaktum> fakten;
    fakten.reserve(anzahl);
    std::string fehler;
    for (size_t i = 0; i < anzahl && fehler.empty(); ++i) {
        const CStoerung* st = u.stoerungen[i];
        const CSchluessel& k = st->gib_gg()->gib_schluessel_wert();
        const auto zeile = zu_fault.find(std::make_tuple(k.jahr, QString(k.netz_nr), QString(st->gib_o())));
        if (zeile == zu_fault.end()) continue;
        fakten.push_back(faktum_aus(zeile->second->first, zeile->second->second, liste.fsja, liste.fsnein, fehler));
    }
    // The voltage texts of the key column, one per voltage group.
    std::map<int, QString> spannungstexte;
    for (const SFaktum& f : fakten)
        spannungstexte.emplace(f.spgruppe, QString(gib_spannung_text(static_cast<ESpannungsgruppe>(f.spgruppe))));
    for (int v : schluesselspalten)
        if (v != 1 && v != 2 && v != 3 && v != 4 && v != 5 && v != 9)
            fehler = "a key column the bare loop does not make: " + std::to_string(v);
    if (!fehler.empty()) {
        state.SkipWithError(fehler.c_str());
        return;
    }
    const QString ja = liste.fsja;
    const QString nein = liste.fsnein;

    std::int64_t zellen_system = 0;
    std::int64_t zellen_bare = 0;
    auto system = [&] {
        liste.auswerten();
        std::int64_t n = 0;
        for (bool ok = liste.erste_zeile(); ok; ok = liste.naechste_zeile()) n += liste.value_vector.size();
        zellen_system = n;
    };
    Zeilen* sammeln = nullptr;
    std::map<Schluessel, std::vector<QVariant>> zeilen;
    auto bare = [&] {
        zeilen.clear();
        for (const SFaktum& f : fakten) {
            std::vector<QVariant> zeile(static_cast<size_t>(breite));
            size_t t = 0, z = 0, g = 0, n = 0, d = 0;
            for (size_t j = 0; j < f.arten.size(); ++j) {
                switch (f.arten[j]) {
                case EZelle::leer: break;
                case EZelle::ja: zeile[j] = QVariant(ja); break;
                case EZelle::nein: zeile[j] = QVariant(nein); break;
                case EZelle::text: zeile[j] = QVariant(f.texte[t++]); break;
                case EZelle::zahl: zeile[j] = QVariant(f.zahlen[z++]); break;
                case EZelle::ganz: zeile[j] = QVariant(f.ganze[g++]); break;
                case EZelle::natuerlich: zeile[j] = QVariant(f.natuerliche[n++]); break;
                case EZelle::zeit: zeile[j] = QVariant(f.zeiten[d++]); break;
                }
            }
            zeilen[Schluessel(f.jahr, f.evu, f.netz, f.spgruppe, f.netzart, f.sternpunkt, f.erdschluss, f.nummer)] =
                std::move(zeile);
        }
        std::int64_t n = 0;
        QVector<QVariant> gelesen;
        for (const auto& [k, werte] : zeilen) {
            gelesen.clear();
            for (int v : schluesselspalten) {
                switch (v) {
                case 1: gelesen << std::get<1>(k); break;
                case 2: gelesen << static_cast<int>(std::get<0>(k)); break;
                case 3:
                case 4: gelesen << spannungstexte[std::get<3>(k)]; break;
                case 5: gelesen << std::get<2>(k); break;
                default: gelesen << std::get<7>(k); break;
                }
            }
            for (const QVariant& w : werte) gelesen << w;
            n += gelesen.size();
            if (sammeln) sammeln->push_back(gelesen);
        }
        zellen_bare = n;
    };

    Zeilen ausgabe_bare;
    sammeln = &ausgabe_bare;
    bare();
    sammeln = nullptr;
    fehler = erster_unterschied(ausgabe_system, ausgabe_bare);
    if (!fehler.empty()) {
        state.SkipWithError(("the list and the bare loop differ: " + fehler).c_str());
        return;
    }
    ausgabe_system.clear();
    ausgabe_bare.clear();

    miss_paarweise(state, static_cast<std::int64_t>(anzahl), SOhneVorbereitung(), system, bare);
    if (zellen_system != zellen_bare) {
        state.SkipWithError("the list and the bare loop read different numbers of cells");
        return;
    }
    state.counters["faults"] = static_cast<double>(anzahl);
    state.counters["rows"] = static_cast<double>(fakten.size());
    state.counters["columns"] = breite;
}

}  // namespace

BENCHMARK(Stoeliste)->UseManualTime()->Unit(benchmark::kMillisecond);
