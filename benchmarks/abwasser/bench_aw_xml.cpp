// The exchange XML round trip of the sewage faults: all faults of the fault
// list written into one file (exportiere_aw_stoerungen_xml) and the file
// read back into an empty list (importiere_aw_stoerungen_xml, every fault
// taken, checked and logged): 100 000 faults of one network, each with a
// few values, a remark and a message text (200 in the small run). The bare
// limit writes the same elements (names, attributes, texts of one fault's
// element, once per fault) through a bare QXmlStreamWriter with two-blank
// indentation into a file and reads that file back with a bare
// QXmlStreamReader, keeping every text.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/xml_ereignisse.h"

#include "tests/abwasser/model/aw_testzugriff.h"

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/cawxml.h"
#include "abwasser/model/cawxmlparser.h"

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
    std::unique_ptr<orvesta::test::awmodell::CAWTestZugriff> zugriff;
    std::vector<SXmlEreignis> element;
    // The faults of the previous round, out of the list.
    std::vector<CAWStoerung*> alt;
    int anzahl = 0;
};

void fuelle(int anzahl)
{
    CAWNetz* netz = CAWNetze::neuesNetz(CAWSchluessel(CQString("9870001"), CQString("17"), 2021));
    netz->setze_netzname(CQString("Kanal Nord"));
    for (int i = 0; i < anzahl; ++i) {
        auto* s = new CAWStoerung(netz->gib_schluessel());
        CAWStoerung::fuege_stoerung_an(s);
        s->setze_netz(netz);
        s->setze_nummer(CQString(QStringLiteral("S%1").arg(i)));
        s->setze_jahr(2021);
        s->setze_daten_gelesen(true);
        s->setze_zeit(e_as_v_meld_zeit, CZeitVDN(15, 3, 2021, 9, i % 60, 0, 0));
        s->setze_string(e_as_s_stoer_ort, CQString("Hauptstraße"));
        s->setze_string(e_as_s_meld_name, CQString("Müller"));
        s->setze_abgeschlossen(i % 2 == 0);
        s->setze_meldetext(CQString("Rückstau\nim Keller"));
        s->setze_bemerkung(CQString("Kanal gespült"));
    }
}

// Deletes the faults of the previous round while the list is empty, so
// that none of them searches the list.
void loesche_alte(SUmgebung& u)
{
    std::vector<CAWStoerung*>& liste = CAWStoerung::gib_stoerungsliste();
    std::vector<CAWStoerung*> aktuell;
    aktuell.swap(liste);
    for (CAWStoerung* s : u.alt) delete s;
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
    static char name[] = "bench_abwasser";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) u.app = std::make_unique<QCoreApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    u.ordner = std::make_unique<QTemporaryDir>();
    if (!u.ordner->isValid() || !QDir::setCurrent(u.ordner->path())) {
        u.fehler = QStringLiteral("no working folder");
        return u;
    }
    u.zugriff = std::make_unique<orvesta::test::awmodell::CAWTestZugriff>();
    if (!u.zugriff->ffehler.isEmpty()) {
        u.fehler = u.zugriff->ffehler;
        return u;
    }
    u.anzahl = static_cast<int>(bench_groesse(100000, 200));
    fuelle(u.anzahl);
    exportiere_aw_stoerungen_xml(CQString("probe.xml"), 2021, 0, true);
    u.element = lies_xml_element(QStringLiteral("probe.xml"), QStringLiteral("AbwasserStoerung"));
    if (u.element.empty()) u.fehler = QStringLiteral("no fault element written");
    // Registered after the records' lists exist, so it runs before they go.
    std::atexit([] {
        SUmgebung& e = umgebung();
        loesche_alte(e);
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        e.zugriff.reset();
        e.ordner.reset();
        e.app.reset();
    });
    return u;
}

void BM_AbwasserStoerungenXmlHinUndZurueck(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    miss_paarweise(
        state, u.anzahl, [&u] { loesche_alte(u); },
        [&u] {
            if (exportiere_aw_stoerungen_xml(CQString("system.xml"), 2021, 0, true) != u.anzahl) std::abort();
            u.alt.swap(CAWStoerung::gib_stoerungsliste());
            if (importiere_aw_stoerungen_xml(CQString("system.xml"), nullptr, nullptr).first != u.anzahl)
                std::abort();
        },
        [&u] {
            schreibe_xml_ereignisse(QStringLiteral("bare.xml"), QStringLiteral("ABWASSER-Daten"),
                                    QStringLiteral("ABWASSER-2012-01-ZEL"), QStringLiteral("Stoerungsdaten"),
                                    u.element, u.anzahl);
            if (lies_xml_texte(QStringLiteral("bare.xml")) == 0) std::abort();
        });
}

}  // namespace

BENCHMARK(BM_AbwasserStoerungenXmlHinUndZurueck)->UseManualTime()->Unit(benchmark::kMillisecond);
