// The exchange XML import of the water faults: a file of 100 000 faults of
// one network, each with a few values, a remark, a message text, a damage and
// a supply-interruption stage (200 in the small run), read into an empty
// fault registry (every fault taken, checked and logged). The bare limit
// reads the same file with a bare QXmlStreamReader, keeping every text.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/xml_ereignisse.h"

#include "tests/wasser/model/wasser_testzugriff.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/registrierung_wasser.h"

#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <memory>

namespace {

struct SUmgebung {
    QString fehler;
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<orvesta::test::wassermodell::CWasserTestZugriff> beschreibung;
    int anzahl = 0;
};

void fuelle(int anzahl)
{
    CWasserNetz* netz = CWasserNetze::neuesNetz(CWasserSchluessel(2, CQString("0815"), CQString("17"), 2021));
    netz->setze_string(e_wn_s_netzname, CQString("Wassernetz Nord"));
    for (int i = 0; i < anzahl; ++i) {
        auto* s = new CWasserStoerung(netz->gib_schluessel());
        CWasserStoerungen::melde_stoerung_an(s);
        s->setze_netz(netz);
        s->setze_nummer(CQString(QStringLiteral("S%1").arg(i)));
        s->setze_jahr(2021);
        s->setze_geladen(true);
        s->setze_zeit(e_ws_v_meld_zeit, CZeitVDN(15, 3, 2021, 9, i % 60, 0, 0));
        s->setze_string(e_ws_s_meld_name, CQString("Müller"));
        s->setze_meldetext(CQString("Rohrbruch\nvor dem Haus"));
        s->setze_bemerkung(CQString("Leitung geschweißt"));
        CWasserSchaden* schaden = s->neuer_schaden(true);
        schaden->setze_string(e_wo_s_so, CQString("100"));
        schaden->setze_string(e_wo_s_su, CQString("10"));
        CWasserVersorgungsstufen* stufe = s->neue_versorgungsstufe(true);
        stufe->setze_uint(e_wv_i_lv, 12);
    }
}

SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    static int argc = 1;
    static char name[] = "bench_wasser";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) u.app = std::make_unique<QCoreApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    u.ordner = std::make_unique<QTemporaryDir>();
    if (!u.ordner->isValid() || !QDir::setCurrent(u.ordner->path())) {
        u.fehler = QStringLiteral("no working folder");
        return u;
    }
    registriere_wasser_einstellungen();
    u.beschreibung = std::make_unique<orvesta::test::wassermodell::CWasserTestZugriff>();
    if (!u.beschreibung->ffehler.isEmpty()) {
        u.fehler = u.beschreibung->ffehler;
        return u;
    }
    u.anzahl = static_cast<int>(bench_groesse(100000, 200));
    fuelle(u.anzahl);
    if (CWasserStoerungen::exportiere_xml(CQString("import.xml"), 2021, true) != u.anzahl)
        u.fehler = QStringLiteral("not every fault written");
    CWasserStoerungen::loesche_alle_stoerungen();
    // Registered after the records' lists exist, so it runs before they go.
    std::atexit([] {
        SUmgebung& e = umgebung();
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::loesche_alle();
        e.beschreibung.reset();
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

void BM_WasserStoerungenXmlImport(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!bereit(state, u)) return;
    // Every round reads into an empty registry.
    miss_paarweise(
        state, u.anzahl, [] { CWasserStoerungen::loesche_alle_stoerungen(); },
        [&u] {
            if (CWasserStoerungen::importiere_xml(CQString("import.xml"), nullptr).first != u.anzahl) std::abort();
        },
        [] {
            if (lies_xml_texte(QStringLiteral("import.xml")) == 0) std::abort();
        });
}

}  // namespace

BENCHMARK(BM_WasserStoerungenXmlImport)->UseManualTime()->Unit(benchmark::kMillisecond);
