// The fault list per earth-fault area: the faults with a stage in the
// chosen area, their cells from the stages in the area, unset values,
// equal keys, cancel, the session's networks and the desktop and server
// giving the same rows.
#include "disqual_regional_testhilfe.h"
#include "lokal_server_testhilfe.h"
#include "stoeliste_testhilfe.h"

#include "../../support/logmitschnitt.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertstoeegebietliste.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/schadencodes.h"
#include "zevav/model/cvdnfehlerort.h"
#include "foundation/widgets/zeittexte.h"

#include "foundation/widgets/guihilfen.h"

#include <gtest/gtest.h>

using namespace disqual_regional_test;

namespace {

class StoeEGebietliste : public DisqualRegionalTest {
protected:
    ~StoeEGebietliste() override { setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle()); }

    // Areas of 2023: "Nord" (A1, Sr 10 + 4 + 6 = 20 MVA, 100 consumers) and
    // "Süd" (B2). F1 begins in Süd and reaches Nord with its second stage,
    // F2 stays in Süd, F3 lies in Nord with unset customers.
    void beispiel()
    {
        fsaetze[EListe::erdschlussgebiete] = {satz(2023, "B2", "Süd", 5, 5, 0, 40),
                                               satz(2023, "A1", "Nord", 10, 4, 6, 100)};
        fms = netz(2, 2023, "MS1");
        fall(*fms, "03.03.2023 10:00", {{600, 1.0, 10, "Süd"}, {3600, 2.0, 50, "Nord", "", 0, 600}})
            .setze_o(CQString("F1"));
        fall(*fms, "04.04.2023 10:00", {{1800, 4.0, 20, "Süd"}}).setze_o(CQString("F2"));
        fall(*fms, "05.05.2023 10:00", {{1800, 4.0, NICHT_GESETZT_U, "Nord"}}).setze_o(CQString("F3"));
    }
    static void gebiet(CAuswertungen& a, const char* name)
    {
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == 146) a.buttname_settings_vector[i] = CQString(name);
    }
    std::unique_ptr<CAuswertStoeEGebietliste> neu(const char* name = "Nord")
    {
        auto a = neue_auswertung<CAuswertStoeEGebietliste>(11);
        gebiet(*a, name);
        return a;
    }
    std::shared_ptr<CGGDatensatz> fms;
};

TEST_F(StoeEGebietliste, VorgabenOhneGespeicherteKonfiguration)
{
    CAuswertStoeEGebietliste a;
    std::vector<int> aktiv(a.erg_typ.begin(), a.erg_typ.end());
    EXPECT_EQ(aktiv, (std::vector<int>{174, 206}));
    EXPECT_EQ(a.erg_all, 134);  // 133 value entries and the FNN status
    std::vector<std::pair<unsigned, bool>> gewaehlt;
    for (int i = 0; i < a.num_of_variation; ++i)
        gewaehlt.emplace_back(a.gib_variationskennung(i), a.ist_variation_gewaehlt(i));
    EXPECT_EQ(gewaehlt, (std::vector<std::pair<unsigned, bool>>{{2, false}, {26, false}, {1, false}, {5, true},
                                                                 {3, true}, {9, true}}));
    for (int i = 0; i < a.num_of_variation; ++i)
        EXPECT_EQ(a.ist_variation_gesperrt(i), a.ist_variation_gewaehlt(i)) << a.gib_variationskennung(i);
    EXPECT_TRUE(a.mit_maske() && a.mit_loeschen() && a.mit_hoeherer_gewalt());
    EXPECT_FALSE(a.mit_verschieben() || a.mit_bearbeitung_abgeschlossen());
    EXPECT_EQ(QString(a.gib_text_hoehere_gewalt()), QStringLiteral("Setzen Höhere Gewalt bei Störung(en)"));
    EXPECT_TRUE(ist_auswertungsklasse_registriert(40));
}

// The check-status columns of the classes 1 and 2 only when they are in
// use, in the order of the setting; FNN always and first.
TEST_F(StoeEGebietliste, StatusspaltenNachPlausiklassen)
{
    const auto status = [] {
        CAuswertStoeEGebietliste a;
        std::vector<int> ids;
        for (const auto& e : a.ergall)
            if (e.first >= 5001) ids.push_back(e.first);
        return ids;
    };
    const std::vector<int> klassen = gib_plausiklassen();
    for (int k : klassen) setze_plausiklasse(k, false);
    EXPECT_EQ(status(), std::vector<int>{5001});
    setze_plausiklasse(2, true);
    setze_plausiklasse(1, true);
    EXPECT_EQ(status(), (std::vector<int>{5001, 5003, 5002}));
    CAuswertStoeEGebietliste a;
    EXPECT_EQ(QString(a.gib_statustitel(5003)), QStringLiteral("Statistik-Status"));
    for (int k : {1, 2}) setze_plausiklasse(k, false);
    for (int k : klassen) setze_plausiklasse(k, true);
}

// With "Monat" as time key the key cell reads the padded month number and
// the month's name.
TEST_F(StoeEGebietliste, MonatAlsZeitschluessel)
{
    beispiel();
    auto a = neu();
    for (int i = 0; i < a->num_of_variation; ++i)
        if (a->gib_variationskennung(i) == 26) {
            a->setze_variation_gewaehlt(i, true);
            a->waehle_variationswert(i, gib_variablen_text(27));
        }
    ASSERT_TRUE(a->auswerten());
    const auto zeilen = orvesta::test::zeilen_als_text(*a);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].value(0), QStringLiteral("03_") + QString(gib_monatsname(3)));
    EXPECT_EQ(zeilen[1].value(0), QStringLiteral("05_") + QString(gib_monatsname(5)));
}

// F1 is listed with the values of its stage in Nord (not of its first
// stage in Süd): 2 MVA for 60 min over 20 MVA: Hu 0.1, Qu 6 min/a.
TEST_F(StoeEGebietliste, ZellenAusDenStufenImGebiet)
{
    beispiel();
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    ASSERT_EQ(a->num_of_rows, 2);
    EXPECT_EQ(zelle(*a, 9, "F1", 206).toUInt(), 1u);
    EXPECT_EQ(zelle(*a, 9, "F1", 215).toUInt(), 50u);
    EXPECT_DOUBLE_EQ(zelle(*a, 9, "F1", 214).toDouble(), 2.0);
    EXPECT_EQ(zelle(*a, 9, "F1", 404).toString(), QStringLiteral("Nord"));
    EXPECT_EQ(zelle(*a, 9, "F1", 403).toString(), QStringLiteral("A1"));
    EXPECT_NEAR(zelle(*a, 9, "F1", 466).toDouble(), 0.1, 1e-9);
    EXPECT_NEAR(zelle(*a, 9, "F1", 465).toDouble(), 6.0, 1e-9);
    EXPECT_NEAR(zelle(*a, 9, "F1", 117).toDouble(), 2.0, 1e-9);
    EXPECT_EQ(zelle(*a, 9, "F1", 375).toUInt(), 100u);
    EXPECT_DOUBLE_EQ(zelle(*a, 9, "F1", 378).toDouble(), 20.0);
    EXPECT_EQ(zelle(*a, 9, "F2", 206).toString(), QStringLiteral("?zeile?"));
    // The area's master data are not summed.
    for (int i = 0; i < a->erg_col; ++i) {
        const int id = a->erg_typ[i];
        if ((id >= 375 && id <= 382) || (id >= 448 && id <= 450)) EXPECT_FALSE(a->ist_summierbar(i)) << id;
        if (id == 206 || id == 215) EXPECT_TRUE(a->ist_summierbar(i)) << id;
    }
}

// The damage cell shows the damage codes, not the kinds' places in the
// code list; a missing first entry still leaves its separator.
TEST_F(StoeEGebietliste, SchaedenMitIhrenCodes)
{
    beispiel();
    CStoerung* f1 = nullptr;
    for (CStoerung* st : gib_alle_stoerungen())
        if (st->gib_o() == CQString("F1")) f1 = st;
    ASSERT_NE(f1, nullptr);
    CVDNFehlerort* fe = f1->neuer_fehlerort(true);
    fe->setze_anzschaden_direkt(2, 2);
    fe->setze_schadenart_direkt(2, gib_schaeden_zu_code("101"));
    fe->setze_anzschaden_direkt(4, 1);
    fe->setze_schadenart_direkt(4, gib_schaeden_zu_code("005"));
    fe->setze_baujahrschaden_direkt(4, 1985);
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    EXPECT_EQ(zelle(*a, 9, "F1", 195).toString(), QStringLiteral(" | 2 X 101 | 1 X 005 (1985)"));
}

// Unset counts are shown empty, never as 99999999 or 0.
TEST_F(StoeEGebietliste, UngesetzteWerteBleibenLeer)
{
    beispiel();
    fsaetze[EListe::erdschlussgebiete][1].anz_lv = NICHT_GESETZT_U;
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    for (int id : {215, 375}) {
        SCOPED_TRACE(id);
        const QVariant z = zelle(*a, 9, "F3", id);
        EXPECT_FALSE(z.isValid()) << z.toString().toStdString();
    }
    const QVariant z = zelle(*a, 9, "F1", 375);
    EXPECT_FALSE(z.isValid()) << z.toString().toStdString();
}

TEST_F(StoeEGebietliste, GleicheSchluesselBehaltenIhreZeilen)
{
    beispiel();
    fall(*fms, "06.06.2023 10:00", {{60, 1.0, 5, "Nord"}}).setze_o(CQString("F1"));
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    EXPECT_EQ(a->num_of_rows, 3);
    const auto zeilen = orvesta::test::zeilen_als_text(*a);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0].value(2), QStringLiteral("F1"));
    EXPECT_EQ(zeilen[1].value(2), QStringLiteral("F1"));
}

// An unknown area and a list left empty by the filters say why.
TEST_F(StoeEGebietliste, LeereErgebnisseWerdenProtokolliert)
{
    beispiel();
    orvesta::test::CLogMitschnitt log;
    auto a = neu("Ost");
    EXPECT_FALSE(a->auswerten());
    EXPECT_EQ(a->num_of_rows, 0);
    auto b = neu("");
    EXPECT_FALSE(b->auswerten());
    fsaetze[EListe::erdschlussgebiete].push_back(satz(2023, "C3", "Ost", 1, 1, 1, 1));
    EXPECT_TRUE(a->auswerten());
    EXPECT_EQ(a->num_of_rows, 0);
    const QString alle = log.zeilen.join(QLatin1Char('\n'));
    EXPECT_TRUE(alle.contains(QStringLiteral("kein E-Gebiet 'Ost' im Jahr 2023"))) << alle.toStdString();
    EXPECT_TRUE(alle.contains(QStringLiteral("im E-Gebiet 'Ost' passt zu den Filtern"))) << alle.toStdString();
}

// A capture mode outside 0 to 4 fails its fault's row with a log line
// naming the fault; the run goes on.
TEST_F(StoeEGebietliste, FehlerEinerStoerungBeendetDenLaufNicht)
{
    beispiel();
    auto kaputt = netz(2, 2023, "MS9");
    kaputt->setze_schema(9);
    fall(*kaputt, "01.02.2023 10:00", {{600, 1.0, 3, "Nord"}}).setze_o(CQString("FX"));
    auto a = neu();
    orvesta::test::CLogMitschnitt log;
    EXPECT_TRUE(a->auswerten());
    EXPECT_EQ(a->num_of_rows, 2);
    EXPECT_TRUE(log.zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("FX")))
        << log.zeilen.join(QLatin1Char('\n')).toStdString();
}

// A cancel after the first fault keeps its row and answers false.
TEST_F(StoeEGebietliste, AbbruchBehaeltDieBisherigenZeilen)
{
    beispiel();
    auto a = neu();
    stoeliste_test::CZaehlendeSchnittstelle daten;
    daten.fbeim_setzen = [&a](int) { a->fabbruch = true; };
    setze_auswertungs_daten_interface_quelle([&daten]() -> CDatenInterface* { return &daten; });
    EXPECT_FALSE(a->auswerten());
    EXPECT_EQ(a->num_of_rows, 1);
    EXPECT_EQ(daten.fanzahl, 1);
}

TEST_F(StoeEGebietliste, GleicheZeilenAmServerNurLesbareNetze)
{
    beispiel();
    auto andere = netz(2, 2023, "MS2");
    andere->setze_iddatenbank(77);
    fms->setze_iddatenbank(5);
    fall(*andere, "07.07.2023 10:00", {{600, 1.0, 3, "Nord"}}).setze_o(CQString("F9"));
    const auto erzeuge = [this] {
        std::unique_ptr<CAuswertungen> a = neu();
        return a;
    };
    const auto r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    ASSERT_EQ(r.lokal.size(), 3u);
    EXPECT_EQ(r.lokal, r.server);

    SAuswertungsSitzung sitzung;
    sitzung.darf_lesen = [](int32_t id) { return id != 77; };
    const auto s = orvesta::test::rechne_lokal_und_am_server(erzeuge, sitzung);
    ASSERT_EQ(s.server.size(), 2u);
    for (const QStringList& z : s.server) EXPECT_NE(z.value(0), QStringLiteral("MS2"));
}

// The row actions find the fault from the key cells of the row.
TEST_F(StoeEGebietliste, AktionenFindenDieStoerungDerZeile)
{
    beispiel();
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    std::function<void()> vorher_ton = setze_signalton_ausgabe([] {});
    SStoelisteAnbindung alt = gib_stoeliste_anbindung();
    SStoelisteAnbindung& h = gib_stoeliste_anbindung();
    h = SStoelisteAnbindung();
    QStringList geoeffnet;
    QStringList gesetzt;
    h.oeffne_stoerung = [&](CStoerung* st) { geoeffnet << QString(st->gib_o()); };
    h.frage = [](const CQString&, const CQString&) { return true; };
    h.melde = [](int, const CQString&, const CQString&) {};
    h.eingabe_hoehere_gewalt = [](QWidget*, CQString& text, CQString& kennziffer) {
        text = CQString("Sturm");
        kennziffer = CQString("1");
        return true;
    };
    h.setze_hoehere_gewalt = [&](CStoerung* st, const CQString&, const CQString&) {
        gesetzt << QString(st->gib_o());
        return true;
    };
    for (CStoerung* st : fstoerungen) st->setze_schreibrechte(true);
    a->zeige_maske(1);
    a->setze_hoehere_gewalt(-2);
    a->setze_hoehere_gewalt(0);
    a->setze_hoehere_gewalt(1);
    a->setze_hoehere_gewalt(-1);
    gib_stoeliste_anbindung() = alt;
    setze_signalton_ausgabe(vorher_ton);
    EXPECT_EQ(geoeffnet, QStringList{"F3"});
    EXPECT_EQ(gesetzt, (QStringList{"F1", "F3"}));
    EXPECT_EQ(a->ffehleranzahl, 0);
}

}  // namespace
