// The stage generator's take-over: the stages of 1 000 marked stations of
// the control-system table (begin, end, interrupted power, network users,
// station and line) for a medium-voltage fault of 2020 in normal capture,
// through the system's generation function (erzeuge_stufen). The bare limit
// is a loop over plain structs that does the same arithmetic: the times read
// from their texts, the power read and scaled from kVA to MVA, one stage per
// row with type 0, the check that no row gives a stage twice (a hash of
// station, line and times), the station texts, and the fault's begin moved to
// the earliest stage begin. The benchmark fails when the stages differ.
#include "benchmarks/support/paarweise.h"

#include "zevav/entry/vu_generator_logik.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace vu_generator;

constexpr int STATIONEN = 1000;

// The cells the bare loop needs, as std::string, so that it pays for no Qt text conversion.
// gib_daten fills it by position, so the order of the fields matters.
struct SRohZeile {
    std::string beginn, ende, leistung, statnam, statid;
};

struct SRohStufe {
    int tag, monat, jahr, stunde, minute, sekunde;
    int etag, emonat, ejahr, estunde, eminute, esekunde;
    double mva;
    int typ;
    std::string kennung, text;
};

struct SDaten {
    std::vector<SZeile> zeilen;
    std::vector<SRohZeile> roh;
    std::vector<int> markiert;
    SUebernahme u;
};

// Builds both forms of the same rows on the first call and keeps them for the program's run; row i
// of zeilen and row i of roh must carry equal texts, or gleich reports a difference.
const SDaten& gib_daten()
{
    static const SDaten d = [] {
        SDaten r;
        r.u.nach_rollen = true;
        r.u.leitsystem = true;
        setze_leitsystem_standard(r.u.spalten, 0);
        // The column order here must match the order of the cells pushed into zeilen below; RT is
        // the cell left empty there.
        lese_spalten_aus_select(r.u.spalten, CQString("SELECT BEGINN,ENDE,RN2,RT,STATNAM,STATID FROM VU_DATA"), {});
        for (int i = 0; i < STATIONEN; ++i) {
            CZeitVDN b(5, 3, 2020, 8, 0, 0, 0);
            // Row i begins i * 37 s after 08:00:00, so row 999 begins at 18:16:03 and ends 2199 s
            // later at 18:52:42. All rows stay on 5 March, which the bare loop's day arithmetic
            // relies on.
            b.addiere_sekunden(i * 37);
            CZeitVDN e = b;
            e.addiere_sekunden(1800 + i % 600);
            const std::string bt = b.gib_datum_zeit_text(true, true, false);
            const std::string et = e.gib_datum_zeit_text(true, true, false);
            // Gives 100.5 to 999.5 and starts again at row 900; the trailing blanks make both
            // sides read a padded number.
            const std::string p = std::to_string(100 + i % 900) + ".5     ";
            const std::string n = "ST" + std::to_string(i);
            const std::string l = "L" + std::to_string(i % 40);
            r.zeilen.push_back({CQString(bt), CQString(et), CQString(p), CQString(), CQString(n), CQString(l)});
            r.roh.push_back({bt, et, p, n, l});
            r.markiert.push_back(i);
        }
        return r;
    }();
    return d;
}

// The fault starts at 09:00, later than the first stage at 08:00, so the take-over has to move its
// begin. A used fault would already have been moved, hence a fresh one for each run.
std::unique_ptr<CStoerung> neue_stoerung()
{
    auto s = std::make_unique<CStoerung>(0, 2);
    CSchluessel k = s->gib_schluessel();
    k.jahr = 2020;
    s->setze_schluessel(k);
    s->setze_ta(CZeitVDN(5, 3, 2020, 9, 0, 0, 0));
    s->setze_schreibstatus(true);
    return s;
}

// Reads digits at a fixed position without checking them, so the caller must point at digits only;
// a text that ends early yields the digits read so far.
int zahl(const std::string& t, size_t von, size_t laenge)
{
    int n = 0;
    for (size_t i = von; i < von + laenge && i < t.size(); ++i) n = n * 10 + (t[i] - '0');
    return n;
}

struct SRohErgebnis {
    std::vector<SRohStufe> stufen;
    // Fault begin as day, hour, minute, second.
    int ta[4] = {5, 9, 0, 0};
};

void erzeuge_roh(const SDaten& d, SRohErgebnis& erg)
{
    // The result is reused from run to run; without this the stages would pile up and the counts
    // would differ.
    erg.stufen.clear();
    erg.stufen.reserve(d.roh.size());
    std::unordered_set<std::string> vergeben;
    vergeben.reserve(d.roh.size() * 2);
    // Seconds counted from the day of the month, without month and year, so comparisons hold only
    // within one month. The start value is the 09:00 of neue_stoerung.
    long frueh = 5L * 86400 + 9 * 3600;
    for (int r : d.markiert) {
        const SRohZeile& z = d.roh[static_cast<size_t>(r)];
        // The separator keeps neighbouring fields apart: "A" with "BC" and "AB" with "C" would
        // otherwise give the same key.
        std::string schluessel = z.statnam + '\x1f' + z.statid + '\x1f' + z.beginn + '\x1f' + z.ende;
        if (!vergeben.insert(std::move(schluessel)).second) continue;
        SRohStufe s{};
        s.tag = zahl(z.beginn, 0, 2);
        s.monat = zahl(z.beginn, 3, 2);
        s.jahr = zahl(z.beginn, 6, 4);
        s.stunde = zahl(z.beginn, 11, 2);
        s.minute = zahl(z.beginn, 14, 2);
        s.sekunde = zahl(z.beginn, 17, 2);
        s.etag = zahl(z.ende, 0, 2);
        s.emonat = zahl(z.ende, 3, 2);
        s.ejahr = zahl(z.ende, 6, 4);
        s.estunde = zahl(z.ende, 11, 2);
        s.eminute = zahl(z.ende, 14, 2);
        s.esekunde = zahl(z.ende, 17, 2);
        char* rest = nullptr;
        const double kva = std::strtod(z.leistung.c_str(), &rest);
        // No readable number, or 0.1 kVA and less, gives 99999999.0 instead of a power; 100.5 kVA
        // gives 0.1005 MVA.
        s.mva = rest != z.leistung.c_str() && kva * 0.001 > 0.0001 ? kva * 0.001 : 99999999.0;
        s.typ = 0;
        s.kennung = z.statnam;
        s.text = z.statid;
        const long t = s.tag * 86400L + s.stunde * 3600L + s.minute * 60L + s.sekunde;
        if (t < frueh) frueh = t;
        erg.stufen.push_back(std::move(s));
    }
    // Splits the seconds again: 460800 gives day 5, then 28800 s left over, which is 08:00:00.
    erg.ta[0] = static_cast<int>(frueh / 86400);
    erg.ta[1] = static_cast<int>(frueh % 86400 / 3600);
    erg.ta[2] = static_cast<int>(frueh % 3600 / 60);
    erg.ta[3] = static_cast<int>(frueh % 60);
}

// Compares stage by stage at the same index, so the order of the stages counts as well as their
// values. The first difference ends the comparison and is named in fehler.
bool gleich(const CStoerung& st, const SErzeugt& e, const SRohErgebnis& roh, std::string& fehler)
{
    if (e.stufen.size() != roh.stufen.size()) {
        fehler = "stage counts differ";
        return false;
    }
    for (size_t i = 0; i < e.stufen.size(); ++i) {
        const CVersorgungsstufen& v = *e.stufen[i];
        const SRohStufe& r = roh.stufen[i];
        const CZeitVDN& b = v.gib_beginn_direkt();
        const CZeitVDN& en = v.gib_ende_direkt();
        const bool zeiten = b == CZeitVDN(r.tag, r.monat, r.jahr, r.stunde, r.minute, r.sekunde, 0) &&
                            en == CZeitVDN(r.etag, r.emonat, r.ejahr, r.estunde, r.eminute, r.esekunde, 0);
        if (!zeiten || std::fabs(v.gib_unterbr_scheinleistung_direkt() - r.mva) > 1e-9 || v.gib_vutyp() != r.typ ||
            QString(v.gib_stkennung()).toStdString() != r.kennung || QString(v.gib_sttext()).toStdString() != r.text) {
            fehler = "stage " + std::to_string(i) + " differs";
            return false;
        }
    }
    const CZeitVDN& ta = st.gib_ta();
    if (ta.gib_tag() != roh.ta[0] || ta.gib_stunde() != roh.ta[1] || ta.gib_minute() != roh.ta[2] ||
        ta.gib_sekunde() != roh.ta[3]) {
        fehler = "fault begins differ";
        return false;
    }
    return true;
}

void GeneratorStufen(benchmark::State& state)
{
    // Fetched before the measurement, so that building the rows is not timed.
    const SDaten& d = gib_daten();
    // Declared outside the lambdas so that the last run's fault is still there for gleich.
    std::unique_ptr<CStoerung> st;
    SErzeugt erzeugt;
    SRohErgebnis roh;
    miss_paarweise(
        state, STATIONEN, [&] { st = neue_stoerung(); },
        [&] { erzeugt = erzeuge_stufen(*st, d.zeilen, d.markiert, d.u, CZeitVDN(), CZeitVDN()); },
        [&] { erzeuge_roh(d, roh); });
    std::string fehler;
    if (!gleich(*st, erzeugt, roh, fehler)) {
        state.SkipWithError(fehler.c_str());
        return;
    }
    state.counters["stations"] = STATIONEN;
}

}  // namespace

BENCHMARK(GeneratorStufen)->UseManualTime()->Unit(benchmark::kMillisecond);
