// The exchange XML of the district-heating faults, export and import apart:
// all faults of the fault list written into one file
// (exportiere_fw_stoerungen_xml), and that file read back into an empty list
// (importiere_fw_stoerungen_xml, every fault taken, checked and logged):
// 100 000 faults of one network, each with a few values, a remark and a
// message text (200 in the small run). The bare limits write the same
// elements (names, attributes, texts of one fault's element, once per fault)
// through a bare QXmlStreamWriter into a file, and read that file back with
// a bare QXmlStreamReader, keeping every text.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/xml_ereignisse.h"

#include "tests/fernwaerme/model/test_fw_xml_zugriff.h"

#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/cfwxmlparser.h"
#include "fernwaerme/model/fw_bezeichner.h"
#include "fernwaerme/model/fw_xml.h"

#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct SUmgebung {
    QString fehler;
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<orvesta::test::fwxml::CFWXmlTestZugriff> zugriff;
    std::vector<SXmlEreignis> element;
    // The faults of the previous round, out of the list.
    std::vector<CFWStoerung*> alt;
    int anzahl = 0;
};

void fuelle(int anzahl)
{
    CFWNetz* netz = CFWNetze::neuesNetz(CFWSchluessel(CQString("0815"), CQString("17"), 2021));
    netz->setze_netzname(CQString("Wärmenetz Nord"));
    for (int i = 0; i < anzahl; ++i) {
        auto* s = new CFWStoerung(netz->gib_schluessel());
        haenge_stoerung_an(s);
        s->setze_netz(netz);
        s->setze_nummer(CQString(QStringLiteral("S%1").arg(i)));
        s->setze_jahr(2021);
        s->setze_geladen(true);
        s->setze_zeit(e_fs_v_meld_zeit, CZeitVDN(15, 3, 2021, 9, i % 60, 0, 0));
        s->setze_string(e_fs_s_stoer_ort, CQString("Hauptstraße"));
        s->setze_string(e_fs_s_meld_name, CQString("Müller"));
        s->setze_abgeschlossen(i % 2 == 0);
        s->setze_meldetext(CQString("Leck\nim Keller"));
        s->setze_bemerkung(CQString("Leitung geschweißt"));
    }
}

// Deletes the faults of the previous round while the list is empty, so
// that none of them searches the list.
void loesche_alte(SUmgebung& u)
{
    std::vector<CFWStoerung*>& liste = CFWStoerung::gib_stoerungsliste();
    std::vector<CFWStoerung*> aktuell;
    aktuell.swap(liste);
    for (CFWStoerung* s : u.alt) delete s;
    u.alt.clear();
    liste.swap(aktuell);
}

SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    static int argc = 1;
    static char name[] = "bench_fernwaerme";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) u.app = std::make_unique<QCoreApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    u.ordner = std::make_unique<QTemporaryDir>();
    if (!u.ordner->isValid() || !QDir::setCurrent(u.ordner->path())) {
        u.fehler = QStringLiteral("no working folder");
        return u;
    }
    u.zugriff = std::make_unique<orvesta::test::fwxml::CFWXmlTestZugriff>();
    if (!u.zugriff->ffehler.isEmpty()) {
        u.fehler = u.zugriff->ffehler;
        return u;
    }
    u.anzahl = static_cast<int>(bench_groesse(100000, 200));
    fuelle(u.anzahl);
    exportiere_fw_stoerungen_xml(CQString("probe.xml"), 2021, true);
    u.element = lies_xml_element(QStringLiteral("probe.xml"), QStringLiteral("FernwaermeStoerung"));
    if (u.element.empty()) u.fehler = QStringLiteral("no fault element written");
    // Registered after the records' lists exist, so it runs before they go.
    std::atexit([] {
        SUmgebung& e = umgebung();
        loesche_alte(e);
        CFWStoerung::loesche_alle();
        CFWNetze::loesche_alle();
        e.zugriff.reset();
        e.ordner.reset();
        e.app.reset();
    });
    return u;
}

bool bereit(benchmark::State& state, SUmgebung& u)
{
    if (u.fehler.isEmpty()) return true;
    state.SkipWithError(u.fehler.toStdString().c_str());
    return false;
}

void schreibe_bare(const SUmgebung& u)
{
    schreibe_xml_ereignisse(QStringLiteral("bare.xml"), QStringLiteral("FERNWAERME-Daten"),
                            QStringLiteral("FERNWAERME-2012-01-ZEL"), QStringLiteral("Stoerungsdaten"), u.element,
                            u.anzahl);
}

void BM_FernwaermeStoerungenXmlExport(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!bereit(state, u)) return;
    miss_paarweise(
        state, u.anzahl, SOhneVorbereitung(),
        [&u] {
            if (exportiere_fw_stoerungen_xml(CQString("system.xml"), 2021, true) != u.anzahl) std::abort();
        },
        [&u] { schreibe_bare(u); });
}

void BM_FernwaermeStoerungenXmlImport(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!bereit(state, u)) return;
    exportiere_fw_stoerungen_xml(CQString("import.xml"), 2021, true);
    schreibe_bare(u);
    // Every round reads into an empty list; the faults read before go first.
    miss_paarweise(
        state, u.anzahl,
        [&u] {
            std::vector<CFWStoerung*>& liste = CFWStoerung::gib_stoerungsliste();
            u.alt.insert(u.alt.end(), liste.begin(), liste.end());
            liste.clear();
            loesche_alte(u);
        },
        [&u] {
            if (importiere_fw_stoerungen_xml(CQString("import.xml"), nullptr, nullptr).first != u.anzahl)
                std::abort();
        },
        [] {
            if (lies_xml_texte(QStringLiteral("bare.xml")) == 0) std::abort();
        });
}

}  // namespace

BENCHMARK(BM_FernwaermeStoerungenXmlExport)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FernwaermeStoerungenXmlImport)->UseManualTime()->Unit(benchmark::kMillisecond);
