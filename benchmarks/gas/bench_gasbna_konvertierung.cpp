// The gas BNetzA conversion: the net set of one net with 100 000 reported
// faults (200 in the small run) made into interruption entries and written
// with the net data file and the status file. Each fault has three supply
// stages: two of customer group 1 that overlap and one of group 2 with
// interrupted load, every tenth also with a downstream operator's load; so
// a fault gives two entries, every tenth three. The bare limit writes as
// many "Unterbrechung" elements (names and texts of the first entry the
// system wrote, once per entry) through a bare QXmlStreamWriter into a file. The faults' BNetzA rule check has its own
// benchmark (bench_plausi) and counts as passed here.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "benchmarks/gas/gas_benchumgebung.h"

#include "gas/bna/cgasbnanetz.h"
#include "gas/bna/gasbna_konvertierung.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/widgets/czeitvdn.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Converts one generated gas net repeatedly and times this against plain XML writing of as many
// entries. On its first call umgebung() builds the net, runs the conversion once as a trial,
// compares its counts with erwartete_eintraege and keeps the child elements of the first entry
// written. schreibe_bare later repeats these children, so it depends on the trial run. The
// benchmark reads this shared state and skips when fehler holds a text. File names are relative,
// so the current directory must stay the same from set-up to measurement.
struct SUmgebung : SGasBenchBasis {
    // Not owned here: CGasNetze creates it, and the exit handler in umgebung() removes it through
    // CGasNetze::loesche_alle.
    CGasNetz* netz = nullptr;
    std::vector<std::pair<QString, QString>> kinder;
    int anzahl = 0;
    // Entries expected from one run; the trial run and each measured run are held against it.
    int eintraege = 0;
};

// The overlapping group 1 stages count as one entry and the group 2 stage as another. The extra
// entry falls on indices 0, 10, 20 and so on, so the division rounds up: 200 faults give 400 + 20
// = 420 entries, 201 would give 402 + 21 = 423.
int erwartete_eintraege(int anzahl) { return 2 * anzahl + (anzahl + 9) / 10; }

// Values depend on the index alone, so the data is the same in each process. The faults are
// created with new and kept by no variable here; they are registered with CGasStoerung once their
// stages are complete, and the exit handler clears them with loesche_alle_stoerungen.
void fuelle(CGasNetz* netz, int anzahl)
{
    netz->setze_string(e_gn_s_bnaevunummer, CQString("BN1"));
    netz->setze_string(e_gn_s_bnanummer, CQString("1"));
    netz->setze_uint(e_gn_i_anzahl_lv, 50000);
    for (int i = 0; i < anzahl; ++i) {
        auto* s = new CGasStoerung(netz->gib_schluessel());
        s->setze_nummer(CQString(QStringLiteral("S%1").arg(i)));
        s->setze_komplett_eingelesen(true);
        s->setze_netz(netz);
        s->setze_bool(e_gs_b_BNArelevant, true);
        s->setze_string(e_gs_s_a, CQString(i % 2 ? "30" : "20"));
        // Days stay within 1 to 28, so the date exists in each month, February included. Index 30
        // gives 3 July 2023, 09:30.
        s->setze_zeit(e_gs_v_ta, CZeitVDN(1 + i % 28, 1 + i % 12, 2023, 9, i % 60, 0, 0));
        const int tag = 1 + i % 28;
        const int monat = 1 + i % 12;
        CGasVersorgungsstufen* st = s->neue_versorgungsstufe(true);
        st->setze_bool(e_gv_b_relevant, true);
        st->setze_zeit(e_gv_v_tva, CZeitVDN(tag, monat, 2023, 9, 0, 0, 0));
        st->setze_zeit(e_gv_v_tve, CZeitVDN(tag, monat, 2023, 10, 30, 0, 0));
        st->setze_uint(e_gv_i_kg, 1);
        st->setze_uint(e_gv_i_lv, 12);
        // Starts at 09:20, before the first stage ends at 10:30, and ends between 11:00 and 11:59.
        // The overlap therefore holds for each index, which the count of one entry for both stages
        // relies on.
        st = s->neue_versorgungsstufe(true);
        st->setze_bool(e_gv_b_relevant, true);
        st->setze_zeit(e_gv_v_tva, CZeitVDN(tag, monat, 2023, 9, 20, 0, 0));
        st->setze_zeit(e_gv_v_tve, CZeitVDN(tag, monat, 2023, 11, i % 60, 0, 0));
        st->setze_uint(e_gv_i_kg, 1);
        st->setze_uint(e_gv_i_lv, 3 + i % 5);
        st = s->neue_versorgungsstufe(true);
        st->setze_bool(e_gv_b_relevant, true);
        st->setze_zeit(e_gv_v_tva, CZeitVDN(tag, monat, 2023, 9, 10, 0, 0));
        st->setze_zeit(e_gv_v_tve, CZeitVDN(tag, monat, 2023, 12, 0, 0, 0));
        st->setze_uint(e_gv_i_kg, 2);
        st->setze_uint(e_gv_i_leistung_lv, 40 + i % 100);
        // This condition is the counterpart of the rounded-up tenth in erwartete_eintraege; change
        // both together, or the trial run reports an error.
        if (i % 10 == 0) {
            st->setze_uint(e_gv_i_leistung_nb, 25);
            st->setze_string(e_gv_s_ETSO_EIC, CQString("11XNB-------0012"));
        }
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
    }
}

// Names and texts of the children of the file's first "Unterbrechung".
std::vector<std::pair<QString, QString>> lies_eintrag(const QString& datei)
{
    // Stays empty when the file cannot be opened or has no such element; umgebung() turns that
    // into an error text.
    std::vector<std::pair<QString, QString>> kinder;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return kinder;
    QXmlStreamReader r(&f);
    // Set at the first matching start tag; from then on start tags are taken as children of that
    // entry.
    bool drin = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Unterbrechung")) {
            drin = true;
        } else if (drin && r.isStartElement()) {
            // The name is copied first, because r.name() refers to the reader's current token and
            // readElementText moves on. readElementText also consumes the child's end tag, so the
            // next end tag seen by the loop is that of the entry itself and ends it. Children must
            // hold plain text only: a nested element is a reader error.
            const QString name = r.name().toString();
            kinder.emplace_back(name, r.readElementText());
        } else if (drin && r.isEndElement()) {
            break;
        }
    }
    return kinder;
}

// The net set with every fault passing the rule check.
class CBenchNetz : public CGasBNANetz {
public:
    using CGasBNANetz::CGasBNANetz;

protected:
    // Neither argument is used, so a fault passes whatever its data and no message text is added.
    bool pruefe_regeln(CGasStoerung&, CQString&) override { return true; }
};

// The run keeps only the address of the net set, so netz must outlive the returned object; both
// callers declare it first in the same scope. Year, operator number and net number match the
// values in fuelle and the file name that umgebung() reads back.
CGasBNAKonvertierung gib_lauf(CGasBNANetz& netz)
{
    CGasBNAKonvertierung lauf;
    lauf.fbna_netz = &netz;
    lauf.fausgabeordner = CQString(QDir::currentPath());
    lauf.fvorlagenordner = CQString(QDir::currentPath());
    lauf.fjahr = CQString("2023");
    lauf.fbetriebsnummer = CQString("BN1");
    lauf.fnetznummer = CQString("1");
    lauf.fzusatz.vug_Bericht_Text = CQString("Bericht");
    return lauf;
}

// The flag is set before the work starts, so a failed set-up is not tried again: later calls
// return the same state with its error text.
SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    if (!u.richte_ein()) return u;
    u.anzahl = static_cast<int>(bench_groesse(100000, 200));
    u.netz = CGasNetze::neuesNetz(CGasSchluessel(0, CQString("EVU1"), CQString("N1"), 2023));
    fuelle(u.netz, u.anzahl);
    // gib_lauf names the current directory as the template folder, so the template must lie there
    // before the first conversion.
    QFile vorlage(QStringLiteral("bna_gas_TransEinmalig.xml"));
    if (vorlage.open(QIODevice::WriteOnly))
        vorlage.write("<TransEinmalig><vug_ANZ_LV>#vug_ANZ_LV#</vug_ANZ_LV><A_qu_kg1>#A_qu_kg1#</A_qu_kg1>"
                      "<vug_Bericht_Text>#vug_Bericht_Text#</vug_Bericht_Text></TransEinmalig>");
    vorlage.close();
    CBenchNetz netz(u.netz);
    netz.fjahr = 2023;
    CGasBNAKonvertierung lauf = gib_lauf(netz);
    konvertiere_netze_und_stoerungen(lauf, nullptr);
    u.eintraege = erwartete_eintraege(u.anzahl);
    // Checked before anything is timed, so a run that drops faults or entries leads to a skipped
    // benchmark and not to a wrong time. The small run expects 200 faults and 420 entries.
    if (lauf.fanzahl_fehler != 0 || static_cast<int>(lauf.fanzahl_stoerungen) != u.anzahl ||
        static_cast<int>(lauf.fanzahl_unterbrechungen) != u.eintraege)
        u.fehler = QStringLiteral("the conversion reported %1 of %2 faults, %3 of %4 entries, with %5 errors")
                       .arg(lauf.fanzahl_stoerungen)
                       .arg(u.anzahl)
                       .arg(lauf.fanzahl_unterbrechungen)
                       .arg(u.eintraege)
                       .arg(lauf.fanzahl_fehler);
    u.kinder = lies_eintrag(QStringLiteral("GAS_2023_BN1_1_stoerungen.xml"));
    // A count error found above is kept, as it tells more than the missing element.
    if (u.kinder.empty() && u.fehler.isEmpty()) u.fehler = QStringLiteral("no interruption element written");
    // Registered after u was constructed, so it runs before u is destroyed. The lambda captures
    // nothing and gets the state through umgebung(), which returns at once because the flag is
    // set. Faults go first, then the nets they point to.
    std::atexit([] {
        SUmgebung& e = umgebung();
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        e.raeume_auf();
    });
    return u;
}

// Repeats the same children for each entry, so the cost is that of the writer and the file,
// without selecting or merging stages.
void schreibe_bare(const std::vector<std::pair<QString, QString>>& kinder, int anzahl)
{
    QFile f(QStringLiteral("bare.xml"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    QXmlStreamWriter w(&f);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("udaten"));
    for (int i = 0; i < anzahl; ++i) {
        w.writeStartElement(QStringLiteral("Unterbrechung"));
        for (const auto& kind : kinder) w.writeTextElement(kind.first, kind.second);
        w.writeEndElement();
    }
    // Also closes the root element, which is still open here.
    w.writeEndDocument();
}

// The first call of umgebung() does the whole set-up, including the trial conversion, outside the
// measured functions.
void BM_GasBNAKonvertierung(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    miss_paarweise(
        state, u.eintraege,
        [&u] {
            // Net set and run are made anew for each measured call, so the counters compared below
            // belong to this call alone.
            CBenchNetz netz(u.netz);
            netz.fjahr = 2023;
            CGasBNAKonvertierung lauf = gib_lauf(netz);
            konvertiere_netze_und_stoerungen(lauf, nullptr);
            // A differing count ends the process, so no time is reported for incomplete output.
            if (static_cast<int>(lauf.fanzahl_unterbrechungen) != u.eintraege) std::abort();
        },
        [&u] { schreibe_bare(u.kinder, u.eintraege); });
}

}  // namespace

BENCHMARK(BM_GasBNAKonvertierung)->UseManualTime()->Unit(benchmark::kMillisecond);
