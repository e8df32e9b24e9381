// The water fault list over faults of networks of 2010, 2011 and 2013: the
// candidate columns, a golden table, the plausibility classes, a fault that
// cannot be read, the selection by year and operator, and the duration
// under the time format of the run.
#include "wasser/evaluations/cwasserauswertstoeliste.h"
#include "wasser/evaluations/cwasserawinterface.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"

#include "tests/evaluations/auswertungsspalten_testhilfe.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::gib_auswertungszeilen;
using orvesta::test::waehle_auswertungsvariationen;
using orvesta::test::zeige_auswertungsspalten;
using orvesta::test::wassermodell::CWasserTestZugriff;
using orvesta::test::wassermodell::SWasserNetzeLeeren;

class WasserStoeliste : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zugriff.ffehler.isEmpty());
        fplausi_vorher = gib_sv_wasser_plausi_classes().gib_qwert();
        zugriff.netz("100", "N1", 2010, 1);
        zugriff.netz("100", "N2", 2011, 2);
        zugriff.netz("200", "N3", 2011, 3);
        zugriff.netz("100", "N4", 2013, 2);
        CWasserNetze::lese_netze();
        installiere_wasser_hooks();
        stoerung("N1", "100", 2010, "0001", "Rohrbruch");
        stoerung("N2", "100", 2011, "0002", "Leck");
        stoerung("N2", "100", 2011, "0003", "Rohrbruch");
        stoerung("N3", "200", 2011, "0001", "Leck");
        stoerung("N4", "100", 2013, "0001", "Hydrant");
    }
    void TearDown() override
    {
        CWasserStoerungen::loesche_alle_stoerungen();
        gib_sv_wasser_plausi_classes().setze_qwert(fplausi_vorher);
    }
    CWasserStoerung* stoerung(const char* netz_nr, const char* evu, int jahr, const char* nummer, const char* inhalt)
    {
        CWasserNetz* netz = CWasserNetze::suche_netz(static_cast<unsigned int>(jahr), CQString(evu), CQString(netz_nr));
        auto* s = new CWasserStoerung(netz->gib_schluessel());
        s->setze_nummer(CQString(nummer));
        s->setze_string(116, CQString(inhalt));
        s->setze_netz(netz);
        s->setze_vollstaendig_gelesen(true);
        CWasserStoerungen::melde_stoerung_an(s);
        return s;
    }
    CWasserTestZugriff zugriff;
    SWasserNetzeLeeren leeren;
    CQString fplausi_vorher;
};

TEST_F(WasserStoeliste, PlausiklassenOhneDoppelteUndFremde)
{
    gib_sv_wasser_plausi_classes().setze_qwert(CQString("2;0;7;x;2"));
    EXPECT_EQ(CWasserAuswertStoeliste::gib_plausiklassen(), (std::vector<int>{0, 2, 7}));
    const std::vector<int> spalten = CWasserAuswertStoeliste::gib_stoerungsspalten();
    ASSERT_GE(spalten.size(), 2u);
    EXPECT_EQ(std::vector<int>(spalten.end() - 2, spalten.end()), (std::vector<int>{5001, 5003}));
}

TEST_F(WasserStoeliste, GoldeneTabelle)
{
    CWasserAuswertStoeliste liste(nullptr, CQString());
    liste.setze_jahr(0);
    liste.setze_netzbetreiber(CQString("Alle"));
    zeige_auswertungsspalten(liste, {116, 1352, 101});
    waehle_auswertungsvariationen(liste, {2, 5, 6});
    ASSERT_TRUE(liste.berechne_lokal());
    // Newest year first; within a year by operator, network and number, each
    // descending; the columns in catalogue order (lock, content, damages).
    EXPECT_EQ(gib_auswertungszeilen(liste),
              (QStringList{"2013|N4|0001|100||Hydrant|0", "2011|N3|0001|200||Leck|0",
                           "2011|N2|0003|100||Rohrbruch|0", "2011|N2|0002|100||Leck|0",
                           "2010|N1|0001|100||Rohrbruch|0"}));

    // One year of one operator.
    liste.setze_jahr(2011);
    liste.setze_netzbetreiber(CQString("200"));
    ASSERT_TRUE(liste.berechne_lokal());
    EXPECT_EQ(gib_auswertungszeilen(liste), (QStringList{"2011|N3|0001||Leck|0"}));
}

TEST_F(WasserStoeliste, DauerNachDemZeitformatDesLaufs)
{
    CWasserStoerung* s = CWasserStoerungen::suche_stoerung(CQString("N1"), CQString("100"), 2010, CQString("0001"));
    ASSERT_NE(s, nullptr);
    CWasserVersorgungsstufen* stufe = s->haenge_vustufe_an(false);
    stufe->setze_zeit(e_wv_v_tva, CZeitVDN(3, 2, 2010, 9, 0, 0, 0));
    stufe->setze_zeit(e_wv_v_tve, CZeitVDN(3, 2, 2010, 10, 30, 20, 0));
    stufe->setze_bool(e_wv_b_relevant, true);
    const unsigned int vorher = gib_sv_zeitformat().gib_wert();
    CWasserAuswertStoeliste liste(nullptr, CQString());
    liste.setze_jahr(2010);
    liste.setze_netzbetreiber(CQString("Alle"));
    zeige_auswertungsspalten(liste, {1356});
    const struct {
        unsigned int format;
        const char* dauer;
    } faelle[] = {{0, "1:30"}, {1, "1:30:20"}, {0, "1:30"}};
    for (const auto& f : faelle) {
        gib_sv_zeitformat().setze_wert(f.format);
        ASSERT_TRUE(liste.berechne_lokal());
        ASSERT_EQ(liste.fzellenzeilen.size(), 1u);
        const std::vector<QVariant>& zellen = liste.fzellenzeilen.begin()->second;
        ASSERT_EQ(zellen.size(), 1u);
        EXPECT_EQ(zellen.front().toString().toStdString(), f.dauer) << f.format;
        EXPECT_EQ(liste.gib_zelle(*s, 1356).toString().toStdString(), f.dauer) << f.format;
    }
    gib_sv_zeitformat().setze_wert(vorher);
}

TEST_F(WasserStoeliste, UeberschriftenDerBerechnetenSpalten)
{
    CWasserAuswertStoeliste liste(nullptr, CQString());
    EXPECT_EQ(QString(liste.gib_ueberschrift(1352)), QStringLiteral("Anz. Schäden"));
    EXPECT_EQ(QString(liste.gib_ueberschrift(1353)), QStringLiteral("Anz. VU"));
    EXPECT_EQ(QString(liste.gib_ueberschrift(5001)), QStringLiteral("Pflicht-Status"));
}

TEST_F(WasserStoeliste, UnlesbareStoerungFehlt)
{
    CWasserStoerung* s = CWasserStoerungen::suche_stoerung(CQString("N1"), CQString("100"), 2010, CQString("0001"));
    ASSERT_NE(s, nullptr);
    s->setze_vollstaendig_gelesen(false);
    CWasserAuswertStoeliste liste(nullptr, CQString());
    liste.setze_jahr(2010);
    liste.setze_netzbetreiber(CQString("Alle"));
    zeige_auswertungsspalten(liste, {116});
    waehle_auswertungsvariationen(liste, {5, 6});
    ASSERT_TRUE(liste.berechne_lokal());
    // Without database the read answers "not available": the fault stays out.
    EXPECT_TRUE(gib_auswertungszeilen(liste).isEmpty());
}

TEST_F(WasserStoeliste, LoeschenVerweigertOhneRechtUndBeiFremderSperre)
{
    CWasserStoerung* frei = CWasserStoerungen::suche_stoerung(CQString("N2"), CQString("100"), 2011, CQString("0002"));
    CWasserStoerung* ohne_recht = CWasserStoerungen::suche_stoerung(CQString("N2"), CQString("100"), 2011, CQString("0003"));
    CWasserStoerung* gesperrt = CWasserStoerungen::suche_stoerung(CQString("N3"), CQString("200"), 2011, CQString("0001"));
    ASSERT_TRUE(frei && ohne_recht && gesperrt);
    frei->setze_schreibrecht(true);
    ohne_recht->setze_schreibrecht(false);
    gesperrt->setze_schreibrecht(true);
    gesperrt->setze_lock(true);

    std::vector<CWasserStoerung*> geloescht;
    QString fehlertext;
    SWasserLoeschdienste d;
    d.frage = [](const CQString&) { return true; };
    d.schliesse_formular = [](CWasserStoerung*) {};
    d.loesche = [&](CWasserStoerung* s) {
        geloescht.push_back(s);
        return true;
    };
    d.baue_baum = [] {};
    d.melde_fehler = [&](const CQString& text) { fehlertext = text; };
    d.signalton = [] {};

    CWasserAuswertStoeliste liste(nullptr, CQString());
    liste.floeschdienste = &d;
    liste.setze_jahr(2011);
    liste.setze_netzbetreiber(CQString("Alle"));
    waehle_auswertungsvariationen(liste, {1, 5, 6});
    ASSERT_TRUE(liste.berechne_lokal());
    // Rows: operator, network number, fault number.
    const QStringList zeilen = {"100|N2|0002", "100|N2|0003", "200|N3|0001"};
    liste.fzellentext = [&](int zeile, int spalte) {
        return CQString(zeilen.value(zeile).split(QLatin1Char('|')).value(spalte));
    };
    liste.loesche_zeile(-3);
    for (int z = 0; z < 3; ++z) liste.loesche_zeile(z);
    liste.loesche_zeile(-1);
    EXPECT_EQ(geloescht, (std::vector<CWasserStoerung*>{frei}));
    EXPECT_EQ(fehlertext, QStringLiteral("2 Fehler beim Löschen der Wasser-Störungen"));
    EXPECT_EQ(liste.floeschlauf.status, 0);
}

}  // namespace
