// The check of the fault locations in memory against their network's
// population: the lines of the faulty locations with their position, the
// counts of each scheme's pass and the progress over every network.
#include "zevav/evaluations/pruefe_netzgrundgesamtheit_fehlerorte.h"

#include "foundation/steuer/meldung.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Marks a value as not set: SOrt starts with it in both fields, and stoerung() tests for it to
// decide what the second and third type fields get.
constexpr int NG = 99999999;

// Records what the check reports so that a test can compare it afterwards. Lines and their levels
// go into two parallel vectors, one entry each per neue_textzeile call. Output sent through the
// empty overrides is dropped, so a line written that way would be absent from zeilen.
class CPruefLog : public CQLogBase {
public:
    void neue_textzeile(const CQString& text, int art) override
    {
        zeilen.push_back(QString(text));
        arten.push_back(art);
    }
    void setze_fortschritt(const unsigned int& schritt) override { schritte.push_back(schritt); }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt.push_back(anzahl); }
    void schreibe_zeile(const CQString&, const int&) override {}
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}

    std::vector<QString> zeilen;
    std::vector<int> arten;
    std::vector<unsigned> schritte;
    std::vector<unsigned> gesamt;
};

// Describes one fault location by the only two inputs these tests vary. SONSTIGER leaves both at
// NG, ONS sets only art (15) and FREILEITUNG only ltg (2).
struct SOrt {
    int ltg = NG;
    int art = NG;
};
const SOrt SONSTIGER{};
const SOrt ONS{NG, 15};
const SOrt FREILEITUNG{2};

class PruefeGrundgesamtheit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The source captures the fixture, so TearDown has to reset it before the fixture goes.
        // The global lists are emptied here because the check walks whatever they hold.
        setze_auswertungs_daten_interface_quelle([this]() -> CDatenInterface* { return &fdaten; });
        gib_netzliste().clear();
        gib_alle_stoerungen().clear();
    }
    void TearDown() override
    {
        // The global list holds plain pointers into fstoerungen. It must be emptied before the
        // members are destroyed, or it would keep dangling pointers.
        gib_alle_stoerungen().clear();
        gib_netzliste().clear();
        setze_auswertungs_daten_interface_quelle(nullptr);
    }

    std::shared_ptr<CGGDatensatz> netz(int schema, const char* nummer)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->setze_schema(static_cast<uint32_t>(schema));
        n->schluessel.jahr = 2023;
        n->schluessel.evunummer = CQString("10");
        n->schluessel.spgruppe = E_SPG_20KV;
        n->schluessel.setze_netz_nr(CQString(nummer));
        gib_netzliste().push_back(n);
        return n;
    }

    // Adds a fault to the given network, with one location per entry of orte in that order. The
    // order matters, since the check reports a location by its position.
    void stoerung(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, const std::vector<SOrt>& orte)
    {
        // Held by unique_ptr so that the address put into the global list stays valid when the
        // vector grows.
        fstoerungen.push_back(std::make_unique<CStoerung>(n->ist_schema_a() ? 0 : 1, E_SPG_20KV));
        CStoerung& s = *fstoerungen.back();
        s.setze_o(CQString(nummer));
        s.setze_gg(n);
        for (const SOrt& o : orte) {
            CVDNFehlerort* fe = s.neuer_fehlerort(true);
            fe->setze_ltg(o.ltg);
            fe->setze_t1(o.art);
            // A location without a type gets NG in all three type fields; one with a type gets 2
            // and 0, so ONS becomes 15, 2, 0.
            fe->setze_t2(o.art == NG ? NG : 2);
            fe->setze_t3(o.art == NG ? NG : 0);
        }
        gib_alle_stoerungen().push_back(&s);
    }

    // Builds the four lines that close each pass, the last one a single blank. The counts are
    // taken as given and not checked against each other.
    static std::vector<QString> zusammenfassung(unsigned geprueft, unsigned ok, unsigned fehlerhaft)
    {
        return {QStringLiteral("geprüfte Fehlerorte: %1").arg(geprueft),
                QStringLiteral("   davon Status OK: %1").arg(ok),
                QStringLiteral("   davon Status fehlerhaft: %1 (keine Netzgrundgesamtheit vorhanden)").arg(fehlerhaft),
                QStringLiteral(" ")};
    }

    COVSDatenInterface fdaten;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

TEST_F(PruefeGrundgesamtheit, OhneNetzeNurDieZaehler)
{
    CPruefLog log;
    pruefe_netzgrundgesamtheit_fehlerorte(log);
    std::vector<QString> soll = {QStringLiteral("Prüfe Netzgundgesamtheit für Fehlerorte (Schema A)")};
    for (const QString& z : zusammenfassung(0, 0, 0)) soll.push_back(z);
    soll.push_back(QStringLiteral("Prüfe Netzgundgesamtheit für Fehlerorte (Schema B)"));
    for (const QString& z : zusammenfassung(0, 0, 0)) soll.push_back(z);
    EXPECT_EQ(log.zeilen, soll);
    // Each pass announces its total even when it is 0, hence two entries and no step.
    EXPECT_EQ(log.gesamt, (std::vector<unsigned>{0, 0}));
    EXPECT_TRUE(log.schritte.empty());
}

TEST_F(PruefeGrundgesamtheit, FehlendeGrundgesamtheitJeSchema)
{
    // Scheme A without local stations: the station location (second) lacks
    // its population; the other locations count for none.
    auto a1 = netz(0, "A1");
    // Three locations are checked and only the second is faulty, which gives the counts 3, 2 and 1
    // below.
    stoerung(a1, "4711", {SONSTIGER, ONS, SONSTIGER});
    netz(2, "A2");  // no faults
    // Scheme B with pole stations but no overhead lines.
    auto b1 = netz(1, "B1");
    // This entry lets the ONS location of 0815 pass, so only the FREILEITUNG location at position
    // 2 is reported.
    b1->addiere_vdn_stationstypwert(gib_netzwert_index(27u), 3);
    stoerung(b1, "0815", {ONS, FREILEITUNG});

    CPruefLog log;
    pruefe_netzgrundgesamtheit_fehlerorte(log);

    std::vector<QString> soll = {QStringLiteral("Prüfe Netzgundgesamtheit für Fehlerorte (Schema A)")};
    soll.push_back(QStringLiteral("%1 4711 FE 2: fehlende GG %2").arg(a1->gib_text(3, false), gib_wertname(25)));
    for (const QString& z : zusammenfassung(3, 2, 1)) soll.push_back(z);
    soll.push_back(QStringLiteral("Prüfe Netzgundgesamtheit für Fehlerorte (Schema B)"));
    soll.push_back(QStringLiteral("%1 0815 FE 2: fehlende GG %2").arg(b1->gib_text(3, false), gib_wertname(9)));
    for (const QString& z : zusammenfassung(2, 1, 1)) soll.push_back(z);
    EXPECT_EQ(log.zeilen, soll);
    // The lines about a missing population carry the same level 0 as the headings and counts.
    EXPECT_EQ(log.arten, std::vector<int>(soll.size(), 0));
    // Every network is a step of both passes.
    EXPECT_EQ(log.gesamt, (std::vector<unsigned>{3, 3}));
    // The step restarts at 1 for the second pass, and A2 advances it although it has no faults.
    EXPECT_EQ(log.schritte, (std::vector<unsigned>{1, 2, 3, 1, 2, 3}));
}

}  // namespace
