// The fault check dispatch (pruefe_plausibilitaet) over 100 000 gas faults
// of one net (300 in the small run), classes 0, 3 and 4 active; the faults
// are not BNetzA relevant, so class 0 takes its short path (BNA30, BNA32),
// and each has one relevant supply stage of customer group 2 for the
// statistics rules (Stat01 to Stat03). The bare limit applies the same rule
// table to plain structs: the same tests, the same catalogue entries
// appended to a text per fault and the same class map stored per fault.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "benchmarks/gas/gas_benchumgebung.h"

#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/plausi/gas_plausi.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

// One fault as the bare loop sees it.
struct SRohStufe {
    bool relevant;
    int kg;
    int leistung_lv;
    int leistung_nb;
    QString eic;
};
struct SRohStoerung {
    bool bna_relevant;
    QString anlass;
    std::vector<SRohStufe> stufen;
    std::map<int, bool> klassen;
};

struct SUmgebung : SGasBenchBasis {
    int anzahl = 0;
};

SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    if (!u.richte_ein()) return u;
    const QString quelle = QStringLiteral(ORVESTA_SUPPORT_QUELLE "/");
    CGasStoerungen::importiere_regeln(quelle + "vdn_regelwerk_gasstoerdaten_a.inf",
                                      quelle + "vdn_regelwerk_gasstoerdaten_b.inf");
    u.anzahl = static_cast<int>(bench_groesse(100000, 300));
    std::atexit([] { umgebung().raeume_auf(); });
    return u;
}

// The variants of the faults: cause and the stage's figures.
struct SVariante {
    const char* anlass;
    int leistung_lv;
    int leistung_nb;
    const char* eic;
};
const SVariante kVarianten[] = {
    {"", 5, 0, ""},         // passes
    {"01", 20, 0, ""},      // BNA30, BNA32, Stat01
    {"99", 5, 60, ""},      // BNA30, Stat02, Stat03
    {"G1", 5, 30, "10XA"}, // BNA30, BNA32
};

void BM_GasStoerungsPruefung(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    const CQString klassen_vorher = gib_sv_gas_plausi_classes().gib_qwert();
    const int modus_vorher = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(1);
    gib_sv_gas_plausi_classes().setze_qwert(CQString("0;3;4"));

    auto netz = std::make_unique<CGasNetz>(CGasSchluessel(3, CQString("9870001"), CQString("17"), 2012));
    netz->setze_double(e_gn_d_leistung, 10);
    netz->setze_double(e_gn_d_kapa_nachgel_nb, 50);
    std::vector<std::unique_ptr<CGasStoerung>> stoerungen;
    std::vector<SRohStoerung> roh;
    for (int i = 0; i < u.anzahl; ++i) {
        const SVariante& v = kVarianten[i % 4];
        auto s = std::make_unique<CGasStoerung>(netz->gib_schluessel());
        s->setze_netz(netz.get());
        s->setze_nummer(CQString(QStringLiteral("S%1").arg(i)));
        s->setze_bool(e_gs_b_BNArelevant, false);
        s->setze_string(e_gs_s_a, CQString(v.anlass));
        CGasVersorgungsstufen* st = s->neue_versorgungsstufe(true);
        st->setze_bool(e_gv_b_relevant, true);
        st->setze_uint(e_gv_i_kg, 2);
        st->setze_uint(e_gv_i_leistung_lv, v.leistung_lv);
        st->setze_uint(e_gv_i_leistung_nb, v.leistung_nb);
        st->setze_string(e_gv_s_ETSO_EIC, CQString(v.eic));
        stoerungen.push_back(std::move(s));
        roh.push_back({false, QString::fromUtf8(v.anlass), {{true, 2, v.leistung_lv, v.leistung_nb, v.eic}}, {}});
    }
    // The entries as the catalogues give them, looked up by code as the
    // system does.
    std::map<QString, QString> eintraege_a, eintraege_b;
    for (const char* code : {"BNA30", "BNA32"})
        eintraege_a[code] = CGasStoerungen::gib_regel(0, CQString(code), true, true);
    for (const char* code : {"Stat01", "Stat02", "Stat03"})
        eintraege_b[code] = CGasStoerungen::gib_regel(1, CQString(code), true, true);
    const double leistung = 10, kapazitaet = 50;

    std::int64_t meldungen_system = 0, meldungen_bare = 0;
    miss_paarweise(
        state, u.anzahl,
        [&] {
            meldungen_system = 0;
            for (auto& s : stoerungen) {
                CQString text;
                const CGasPlausiStatus status = pruefe_plausibilitaet(*s, text, true);
                meldungen_system += text.size() + static_cast<int>(status.size());
            }
        },
        [&] {
            meldungen_bare = 0;
            for (SRohStoerung& s : roh) {
                QString text;
                std::map<int, bool> klassen;
                bool ok0 = true;
                bool hat_stufe = false;
                for (const SRohStufe& st : s.stufen) hat_stufe = hat_stufe || st.relevant;
                if (!s.bna_relevant) {
                    if (hat_stufe) text += eintraege_a.at(QStringLiteral("BNA30")), ok0 = false;
                    if (!s.anlass.isEmpty() && s.anlass != QLatin1String("99"))
                        text += eintraege_a.at(QStringLiteral("BNA32")), ok0 = false;
                }
                klassen[0] = ok0;
                klassen[3] = true;
                bool ok4 = true;
                for (const SRohStufe& st : s.stufen) {
                    if (!st.relevant || st.kg != 2) continue;
                    if (st.leistung_lv > 0 && st.leistung_lv > leistung)
                        text += eintraege_b.at(QStringLiteral("Stat01")), ok4 = false;
                    if (st.leistung_nb > 0) {
                        if (st.leistung_nb > kapazitaet) text += eintraege_b.at(QStringLiteral("Stat02")), ok4 = false;
                        if (st.eic.isEmpty()) text += eintraege_b.at(QStringLiteral("Stat03")), ok4 = false;
                    }
                }
                klassen[4] = ok4;
                s.klassen = klassen;
                meldungen_bare += text.size() + static_cast<int>(klassen.size());
            }
        });
    // Both paths must have found the same messages.
    if (meldungen_system != meldungen_bare) state.SkipWithError("system and bare found different messages");

    stoerungen.clear();
    netz.reset();
    gib_sv_gas_plausi_classes().setze_qwert(klassen_vorher);
    CSessionVars::gib_instanz().setze_modus_wert(modus_vorher);
}

}  // namespace

BENCHMARK(BM_GasStoerungsPruefung)->UseManualTime()->Unit(benchmark::kMillisecond);
