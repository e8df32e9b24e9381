#include "tests/zevav/model/stoerung_testhilfe.h"
#include "tests/zevav/model/historie_testhilfe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerung_eintraege.h"
#include "zevav/model/stoerung_vergleich.h"

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using historie_test::Zeile;
using historie_test::zeilen;

using Aenderung = std::function<void(CStoerung&)>;

class StoerungVergleichTest : public stoerung_test::StoerungTest {
protected:
    StoerungVergleichTest() : feintrag_dienste(gib_stoerung_eintrag_dienste()) {}
    ~StoerungVergleichTest() override { gib_stoerung_eintrag_dienste() = feintrag_dienste; }

    // A medium-voltage fault with two stages and two fault locations.
    CStoerung& fuelle()
    {
        fa = std::make_unique<CStoerung>(0, 2);
        CStoerung& st = *fa;
        CSchluessel s = st.gib_schluessel();
        s.evunummer = CQString("10042");
        s.netz_nr = CQString("1");
        s.jahr = 2023;
        s.netzart = E_NETZART_KABEL;
        st.setze_schluessel(s);
        st.setze_ta(CZeitVDN("01.02.2023 09:05:00"));
        st.setze_te(CZeitVDN("01.02.2023 11:00:00"));
        st.setze_userersteaenderung(CQString("anna"));
        st.setze_zeitersteaenderung(CZeitVDN("01.02.2023 12:00:00"));
        st.setze_zeitletzteaenderung(CZeitVDN("02.02.2023 12:00:00"));
        st.setze_auswirkung(3);
        st.setze_bemerkung(CQString("geheim"));
        st.setze_vadroausfall(1.0);
        st.setze_murvask_fehlbedienung_kunde(0);
        for (const char* ort : {"Nord", "Süd"}) {
            CVDNFehlerort& fe = *st.neuer_fehlerort(true);
            fe.setze_ort(CQString(ort));
            fe.setze_ausdauer_direkt(1.0);
        }
        for (const char* ende : {"01.02.2023 10:00:00", "01.02.2023 11:00:00"}) {
            CVersorgungsstufen& vu = *st.neue_versorgungsstufe(true);
            vu.setze_beginn_direkt(CZeitVDN("01.02.2023 09:05:00"));
            vu.setze_ende_direkt(CZeitVDN(ende));
        }
        fb = std::make_unique<CStoerung>(st);
        fb->setze_zeitersteaenderung(st.gib_zeitersteaenderung());  // a copy starts without it
        return st;
    }

    SStoerungEintragDienste feintrag_dienste;
    historie_test::Anwender fanwender{"Erika"};
    std::unique_ptr<CStoerung> fa, fb;
};

TEST_F(StoerungVergleichTest, IdentityByAttribute)
{
    struct Fall {
        const char* name;
        Aenderung aendere;
        bool identisch;
    };
    auto vu = [](CStoerung& s, int i) -> CVersorgungsstufen& { return *s.gib_versorgungsstufen()[i]; };
    auto fe = [](CStoerung& s, int i) -> CVDNFehlerort& { return *s.gib_fehlerorte()[i]; };
    const std::vector<Fall> faelle = {
        {"nothing", [](CStoerung&) {}, true},
        {"end", [](CStoerung& s) { s.setze_te(CZeitVDN("03.02.2023 11:00:00")); }, true},
        {"key part unset", [](CStoerung& s) { s.schluessel().netzart = E_NETZART_NICHT_GESETZT; }, true},
        {"key part set otherwise", [](CStoerung& s) { s.schluessel().netzart = E_NETZART_FREILEITUNG; }, false},
        {"begin", [](CStoerung& s) { s.setze_ta(CZeitVDN("01.02.2023 09:06:00")); }, false},
        {"first user", [](CStoerung& s) { s.setze_userersteaenderung(CQString("bert")); }, false},
        {"first time", [](CStoerung& s) { s.setze_zeitersteaenderung(CZeitVDN()); }, false},
        {"cause text", [](CStoerung& s) { s.gib_anlass1()->setze_text("11"); }, false},
        {"effect", [](CStoerung& s) { s.setze_auswirkung(4); }, false},
        {"feedback", [](CStoerung& s) { s.setze_hr(1); }, false},
        {"remark", [](CStoerung& s) { s.setze_bemerkung(CQString("Geheim")); }, false},
        {"third remark", [](CStoerung& s) { s.setze_bemerkung3(CQString("x")); }, false},
        {"lost power 1.00005", [](CStoerung& s) { s.setze_vadroausfall(1.00005); }, true},
        {"lost power 1.0002", [](CStoerung& s) { s.setze_vadroausfall(1.0002); }, false},
        {"relevance", [](CStoerung& s) { s.setze_vdnrelevant(false); }, false},
        {"closed", [](CStoerung& s) { s.setze_closed(true); }, false},
        {"capture mode", [](CStoerung& s) { s.setze_erfassungsmodus_nr(1); }, false},
        {"flag l2", [](CStoerung& s) { s.setze_vadrol2(true); }, false},
        {"service group", [](CStoerung& s) { s.setze_vadroidgservice(3); }, false},
        {"arrival", [](CStoerung& s) { s.setze_murvask_eintreffen(CZeitVDN("01.02.2023 09:30:00")); }, false},
        {"announcement code", [](CStoerung& s) { s.setze_murvask_cbekanntgabe(1); }, false},
        {"feedback operator", [](CStoerung& s) { s.setze_hr_NB(CQString("NB")); }, false},
        {"reclosures", [](CStoerung& s) { s.setze_anzahl_awe(2); }, false},
        {"impedance", [](CStoerung& s) { s.setze_fortimpedanz(0.5); }, false},
        {"force majeure", [](CStoerung& s) { s.setze_hg(2); }, false},
        {"force-majeure text", [](CStoerung& s) { s.setze_naturkatastrophe(CQString("Sturm")); }, false},
        {"protection flag", [](CStoerung& s) { s.setze_vadrobuchholz(true); }, false},
        {"lost MW", [](CStoerung& s) { s.setze_moausgefmw(2.0); }, false},
        {"mo text", [](CStoerung& s) { s.setze_motext(CQString("x")); }, false},
        {"switch failure", [](CStoerung& s) { s.setze_schaltversager(true); }, false},
        {"customer misoperation", [](CStoerung& s) { s.setze_murvask_fehlbedienung_kunde(1); }, false},
        {"not compared", [](CStoerung& s) {
             s.setze_verursacher(CQString("x"));
             s.setze_vadrofomess(CQString("x"));
             s.setze_murvask_fehlbedienung_text(CQString("x"));
             s.setze_murvask_eintreffen_vor_vu(true);
             s.setze_ursache(4);
             s.setze_zeitletzteaenderung(CZeitVDN());
             s.setze_userletzteaenderung(CQString("x"));
             s.setze_ausgef_zevav(3.0);
         },
         true},
        {"locations swapped", [](CStoerung& s) { std::swap(s.gib_fehlerorte()[0], s.gib_fehlerorte()[1]); }, true},
        {"location changed", [fe](CStoerung& s) { fe(s, 1).setze_ort(CQString("West")); }, false},
        {"location added", [](CStoerung& s) { s.neuer_fehlerort(true); }, false},
        {"stages swapped",
         [](CStoerung& s) { std::swap(s.gib_versorgungsstufen()[0], s.gib_versorgungsstufen()[1]); }, true},
        {"stage changed", [vu](CStoerung& s) { vu(s, 0).setze_vutyp(2); }, false},
        {"stage removed", [vu](CStoerung& s) { s.entferne_versorgungsstufe(&vu(s, 1), true); }, false},
    };
    for (const Fall& f : faelle) {
        CStoerung& a = fuelle();
        f.aendere(*fb);
        EXPECT_EQ(a.ist_identisch(*fb, true), f.identisch) << f.name;
    }
    // Without mit_erfassung who entered the fault first does not count.
    CStoerung& a = fuelle();
    fb->setze_userersteaenderung(CQString("bert"));
    fb->setze_zeitersteaenderung(CZeitVDN());
    EXPECT_FALSE(a.ist_identisch(*fb, true));
    EXPECT_TRUE(a.ist_identisch(*fb, false));
    // Lists are compared from the side asked only; one location of the
    // other fault may answer for several.
    CStoerung leer(0, 2);
    leer.setze_schluessel(a.gib_schluessel());
    leer.setze_ta(a.gib_ta());
    CStoerung voll(leer);
    for (int i = 0; i < 2; ++i) voll.neuer_fehlerort(true)->setze_ort(CQString("Nord"));
    voll.neue_versorgungsstufe(true);
    EXPECT_TRUE(leer.ist_identisch(voll, true));
    EXPECT_FALSE(voll.ist_identisch(leer, true));
    CStoerung gemischt(voll);
    gemischt.gib_fehlerorte()[1]->setze_ort(CQString("Süd"));
    EXPECT_TRUE(voll.ist_identisch(gemischt, true));
    EXPECT_FALSE(gemischt.ist_identisch(voll, true));
}

TEST_F(StoerungVergleichTest, HistoryRowsByAttribute)
{
    struct Fall {
        const char* name;
        Aenderung aendere;  // the current fault
        std::vector<Zeile> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"nothing", [](CStoerung&) {}, {}},
        {"remark", [](CStoerung& s) { s.setze_bemerkung(CQString("neu")); },
         {{"Bemerkung", "modifizierte Bemerkung", ""}}},
        {"free text and force-majeure text",
         [](CStoerung& s) {
             s.setze_leitsystem(CQString("x"));
             s.setze_naturkatastrophe(CQString("Sturm"));
         },
         {{"Sonstiges (Text)", "modifizierter Text (Sonstiges)", ""}, {"Text zu HG", "modifizierter Text zu HG", ""}}},
        {"customer misoperation", [](CStoerung& s) { s.setze_murvask_fehlbedienung_kunde(1); },
         {{"Fehlbedienung durch Kunde", "Nein", "Ja"}}},
        {"compulsion from not set", [](CStoerung& s) { s.setze_murvask_zwangslage(1); }, {{"Zwangslage", "", "Ja"}}},
        {"key and users",
         [](CStoerung& s) {
             s.schluessel().erdschluss = E_ERDSCHLUSS_TEILWEISE;
             s.schluessel().netzart = E_NETZART_GEMISCHT;
             s.setze_userletzteaenderung(CQString("bert"));
         },
         {{"Schlüssel Erdschlusserfassung", "99999999", "1"}, {"Schlüssel Netzart", "2", "1"},
          {"Letzterfasser", "", "bert"}}},
        {"begin and end", [](CStoerung& s) {
             s.setze_ta(CZeitVDN("01.02.2023 09:06:00"));
             s.setze_te(CZeitVDN());
         },
         {{"Störungsbeginn TA", "01.02.2023 09:05:00", "01.02.2023 09:06:00"},
          {"Störungsende", "01.02.2023 11:00:00", "00.00.0000 00:00:00"}}},
        {"cause and codes", [](CStoerung& s) {
             s.gib_anlass1()->setze_text("11");
             s.setze_auswirkung(99999999);
             s.setze_fehlerart(2);
             s.setze_unterbrechung(2);
             s.setze_hr(1);
             s.setze_hg(9);
         },
         {{"Anlass A", "", "11"}, {"Auswirkung B", "23", ""}, {"Fehlerart C", "", "13"},
          {"Unterbrechung RE", "", "11"}, {"Rückwirkung HR", "", "1"},
          {"Höhere Gewalt", "0", "9"}}},
        {"customer fields", [](CStoerung& s) {
             s.setze_murvask_eintreffen(CZeitVDN("01.02.2023 09:30:00"));
             s.setze_murvask_eintreffen_vor_vu(true);
             s.setze_murvask_bekanntgabe(CZeitVDN(0, 0, 0, 1, 0, 0, 0));  // invalid like the unset one
             s.setze_murvask_meldestelle(CQString("Leitstelle"));
             s.setze_murvask_cbekanntgabe(4);
             s.setze_murvask_erddauer(CQString("5 min"));
             s.setze_murvask_fehlbedienung_text(CQString("t"));
             s.setze_closed(true);
             s.setze_vdnrelevant(false);
             s.setze_verursacher(CQString("Bagger"));
         },
         {{"Eintreffen am Störungsort", "00.00.0000 00:00:00", "01.02.2023 09:30:00"},
          {"Eintreffen vor VU", "Nein", "Ja"},
          {"Meldende Stelle", "", "Leitstelle"},
          {"Bekanntgabe GVU", "", ""},
          {"110 kV Erdschluss-Dauer", "", "5 min"},
          {"Fehlbedienung Text", "", "t"},
          {"Stoerung abgeschlossen", "Nein", "Ja"},
          {"Stoerung FNN-relevant", "Ja", "Nein"},
          {"Verursacher", "", "Bagger"}}},
        {"effect without code", [](CStoerung& s) { s.setze_auswirkung(55); }, {{"Auswirkung B", "23", ""}}},
        {"only the time of the last change",
         [](CStoerung& s) { s.setze_zeitletzteaenderung(CZeitVDN("03.02.2023 08:00:00")); },
         {{"nur Schreibschutz geändert", "02.02.2023 12:00:00", "03.02.2023 08:00:00"}}},
        {"last-change time with another row",
         [](CStoerung& s) {
             s.setze_zeitletzteaenderung(CZeitVDN("03.02.2023 08:00:00"));
             s.setze_closed(true);
         },
         {{"Stoerung abgeschlossen", "Nein", "Ja"}}},
        {"three locations against one",
         [](CStoerung& s) {
             s.gib_fehlerorte()[0]->setze_ort(CQString("Ost"));
             s.neuer_fehlerort(true);
         },
         {{"Anzahl Fehlerorte", "2", "3"}, {"FO 1:Ort", "Nord", "Ost"}}},
    };
    for (const Fall& f : faelle) {
        CStoerung& a = fuelle();
        f.aendere(a);
        vergleiche_stoerung(a, fb.get());
        EXPECT_EQ(zeilen(a.gib_historie()), f.erwartet) << f.name;
        for (const auto& e : a.gib_historie()) {
            EXPECT_EQ(e.fdatum, a.gib_historie().front().fdatum) << f.name;
            EXPECT_EQ(e.fdatum.size(), 19) << f.name;
            EXPECT_EQ(e.fanwender, CQString("Erika")) << f.name;
        }
    }
}

TEST_F(StoerungVergleichTest, NotedRowsNullComparisonLocationsAndErrors)
{
    CStoerung& a = fuelle();
    // A comparison fault null: exactly one row.
    a.fuege_historie_hinzu(CHistorieEintrag());
    vergleiche_stoerung(a, nullptr);
    ASSERT_EQ(a.gib_historie().size(), 1u);
    EXPECT_EQ(zeilen(a.gib_historie()), (std::vector<Zeile>{{"Vergleich nicht vorhanden", "", ""}}));
    EXPECT_TRUE(a.gib_historie()[0].fdatum.isEmpty());
    EXPECT_TRUE(a.gib_historie()[0].fanwender.isEmpty());

    // Noted rows are restamped and stay noted; identical faults add nothing.
    CHistorieEintrag notiz;
    notiz.fdatum = CQString("alt");
    notiz.fanwender = CQString("niemand");
    notiz.fattribut = CQString("VU; x:Beginn");
    notiz.falter_wert = CQString("a");
    notiz.fneuer_wert = CQString("b");
    a.merke_vu_aenderung(notiz);
    a.setze_zeitletzteaenderung(CZeitVDN("09.09.2023 09:09:09"));  // no row: another row exists
    vergleiche_stoerung(a, fb.get());
    ASSERT_EQ(a.gib_historie().size(), 1u);
    EXPECT_EQ(zeilen(a.gib_historie()), (std::vector<Zeile>{{"VU; x:Beginn", "a", "b"}}));
    EXPECT_EQ(a.gib_historie()[0].fanwender, CQString("Erika"));
    EXPECT_EQ(a.gib_historie()[0].fdatum.size(), 19);
    ASSERT_EQ(a.gib_historie_vorgemerkt().size(), 1u);
    EXPECT_EQ(a.gib_historie_vorgemerkt()[0].fdatum, CQString("alt"));

    // No locations now, two before: no location row.
    CStoerung& b = fuelle();
    while (!b.gib_fehlerorte().empty()) b.entferne_fehlerort(b.gib_fehlerorte().front(), true);
    b.gib_fehlerorte();
    vergleiche_stoerung(b, fb.get());
    EXPECT_TRUE(b.gib_historie().empty());

    // A force-majeure code without VDN code: the error goes to the caller,
    // the rows so far stay.
    CStoerung& c = fuelle();
    c.setze_userersteaenderung(CQString("bert"));
    c.setze_hg(5);
    EXPECT_THROW(vergleiche_stoerung(c, fb.get()), CFehler);
    EXPECT_EQ(zeilen(c.gib_historie()), (std::vector<Zeile>{{"Ersterfasser", "anna", "bert"}}));

    // VDN codes and the texts of the announcement catalogue.
    CStoerung& d = fuelle();
    gib_stoerung_eintrag_dienste().bekanntgabe_text = [](int n) { return CQString(n == 4 ? "Radio" : ""); };
    d.setze_auswirkung(4);
    d.setze_murvask_cbekanntgabe(4);
    vergleiche_stoerung(d, fb.get());
    EXPECT_EQ(zeilen(d.gib_historie()),
              (std::vector<Zeile>{{"Auswirkung B", "23", "24"}, {"Bekanntgabe GVU", "", "Radio"}}));
}

}  // namespace
