// The exchange XML export of all loaded gas faults (CGasStoerungen::
// exportiere_xml): 100 000 faults of one net, each with a damage and a
// supply stage and a few values, written to one file (200 in the small
// run). The bare limit writes the same elements (names, attributes, texts
// of one fault's element, once per fault) through a bare QXmlStreamWriter
// with two-blank indentation into a file.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/xml_ereignisse.h"

#include "benchmarks/gas/gas_benchumgebung.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct SUmgebung : SGasBenchBasis {
    std::vector<SXmlEreignis> element;
    int anzahl = 0;
};

void fuelle(int anzahl)
{
    CGasNetz* netz = CGasNetze::neuesNetz(CGasSchluessel(3, CQString("9870001"), CQString("17"), 2020));
    netz->setze_netzname(CQString("Nord"));
    for (int i = 0; i < anzahl; ++i) {
        auto* s = new CGasStoerung(netz->gib_schluessel());
        s->setze_nummer(CQString(QStringLiteral("S%1").arg(i)));
        s->setze_id(i + 1);
        s->setze_komplett_eingelesen(true);
        s->setze_netz(netz);
        s->setze_zeit(e_gs_v_ta, CZeitVDN(15, 3, 2021, 9, i % 60, 0, 0));
        s->setze_string(e_gs_s_b, CQString("2"));
        s->setze_meldetext(CQString("Gasgeruch\nim Keller"));
        CGasSchaden* d = s->neuer_schaden(true);
        d->setze_string(e_go_s_so, CQString("S1V"));
        d->setze_string(e_go_s_su, CQString("3"));
        CGasVersorgungsstufen* st = s->neue_versorgungsstufe(true);
        st->setze_zeit(e_gv_v_tva, CZeitVDN(15, 3, 2021, 9, 0, 0, 0));
        st->setze_zeit(e_gv_v_tve, CZeitVDN(15, 3, 2021, 10, 30, 0, 0));
        st->setze_uint(e_gv_i_kg, 1);
        st->setze_uint(e_gv_i_lv, 12);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
    }
}

SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    if (!u.richte_ein()) return u;
    u.anzahl = static_cast<int>(bench_groesse(100000, 200));
    fuelle(u.anzahl);
    CGasStoerungen::exportiere_xml(QStringLiteral("probe.xml"), 2020, true);
    u.element = lies_xml_element(QStringLiteral("probe.xml"), QStringLiteral("GasStoerung"));
    if (u.element.empty()) u.fehler = QStringLiteral("no fault element written");
    // Registered after the records' lists exist, so it runs before they go:
    // the records go before the description and the application.
    std::atexit([] {
        SUmgebung& e = umgebung();
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        e.raeume_auf();
    });
    return u;
}

void BM_GasStoerungenXmlExport(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    miss_paarweise(
        state, u.anzahl,
        [&u] {
            if (CGasStoerungen::exportiere_xml(QStringLiteral("system.xml"), 2020, true) != u.anzahl)
                std::abort();
        },
        [&u] {
            schreibe_xml_ereignisse(QStringLiteral("bare.xml"), QStringLiteral("GAS-Daten"),
                                    QStringLiteral("GAS-2012-01-ZEL"), QStringLiteral("Stoerungsdaten"), u.element,
                                    u.anzahl);
        });
}

}  // namespace

BENCHMARK(BM_GasStoerungenXmlExport)->UseManualTime()->Unit(benchmark::kMillisecond);
