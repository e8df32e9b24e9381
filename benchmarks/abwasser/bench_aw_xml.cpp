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
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// One event of a fault's element as the system writes it.
struct SEreignis {
    enum EArt { START, TEXT, ENDE } art;
    QString name;
    QXmlStreamAttributes attribute;
    QString text;
};

struct SUmgebung {
    QString fehler;
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<orvesta::test::CAWTestZugriff> zugriff;
    std::vector<SEreignis> element;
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

// The events of the first "AbwasserStoerung" element of the file.
std::vector<SEreignis> lies_element(const QString& datei)
{
    std::vector<SEreignis> ereignisse;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return ereignisse;
    QXmlStreamReader r(&f);
    int tiefe = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (tiefe < 0 && r.name() == QLatin1String("AbwasserStoerung")) tiefe = 0;
            if (tiefe < 0) continue;
            ++tiefe;
            ereignisse.push_back({SEreignis::START, r.name().toString(), r.attributes(), QString()});
        } else if (tiefe > 0 && r.isCharacters() && !r.isWhitespace()) {
            ereignisse.push_back({SEreignis::TEXT, QString(), {}, r.text().toString()});
        } else if (tiefe > 0 && r.isEndElement()) {
            ereignisse.push_back({SEreignis::ENDE, QString(), {}, QString()});
            if (--tiefe == 0) break;
        }
    }
    return ereignisse;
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
    u.zugriff = std::make_unique<orvesta::test::CAWTestZugriff>();
    if (!u.zugriff->ffehler.isEmpty()) {
        u.fehler = u.zugriff->ffehler;
        return u;
    }
    u.anzahl = static_cast<int>(bench_groesse(100000, 200));
    fuelle(u.anzahl);
    exportiere_aw_stoerungen_xml(CQString("probe.xml"), 2021, 0, true);
    u.element = lies_element(QStringLiteral("probe.xml"));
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

void schreibe_bare(const std::vector<SEreignis>& element, int anzahl)
{
    QFile f(QStringLiteral("bare.xml"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    QXmlStreamWriter w(&f);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("ABWASSER-Daten"));
    w.writeTextElement(QStringLiteral("Version"), QStringLiteral("ABWASSER-2012-01-ZEL"));
    w.writeStartElement(QStringLiteral("Stoerungsdaten"));
    for (int i = 0; i < anzahl; ++i) {
        for (const SEreignis& e : element) {
            switch (e.art) {
            case SEreignis::START:
                w.writeStartElement(e.name);
                w.writeAttributes(e.attribute);
                break;
            case SEreignis::TEXT: w.writeCharacters(e.text); break;
            case SEreignis::ENDE: w.writeEndElement(); break;
            }
        }
    }
    w.writeEndDocument();
}

// Every text of the file, kept.
size_t lies_bare()
{
    QFile f(QStringLiteral("bare.xml"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    QXmlStreamReader r(&f);
    std::vector<QString> texte;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isCharacters() && !r.isWhitespace()) texte.push_back(r.text().toString());
    }
    return texte.size();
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
            schreibe_bare(u.element, u.anzahl);
            if (lies_bare() == 0) std::abort();
        });
}

}  // namespace

BENCHMARK(BM_AbwasserStoerungenXmlHinUndZurueck)->UseManualTime()->Unit(benchmark::kMillisecond);
