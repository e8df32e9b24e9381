#include "stoegemeindeliste_testhilfe.h"

#include "lokal_server_testhilfe.h"

#include "evaluations/cbasisauswertungabstraktion.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "tests/support/logmitschnitt.h"
#include "zevav/evaluations/auswahllisten_anbindung.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

using namespace stoegemeindeliste_test;

namespace {

struct CLokaleAbstraktion : CBasisAuswertungAbstraktion {
    bool uebernimm() { return uebernimm_ergebnis(); }
};

// The worked example: the VDN-relevant faults of 2023 with a stage in
// Adorf, one row each; the cells over the stages in Adorf only.
TEST_F(StoeGemeindelisteTest, WorkedExample)
{
    beispiel();
    auto a = liste();
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_EQ(nummern(*a), (QStringList{"A1", "D1"}));
    struct SFall {
        const char* nummer;
        int id;
        QVariant wert;
    } const faelle[] = {
        {"A1", 1142, QString("TP1")},
        {"A1", 1141, QString("Adorf")},
        {"A1", 1145, 4.0},
        {"A1", 206, 2u},
        {"A1", 174, 0},
        {"A1", 214, 1.0},
        {"A1", 215, 20u},
        {"A1", 218, 60.0},
        // Hu: (1 + 0.5) MVA over ON + LV + WV = 15 MVA; Qu: 65 MVA min.
        {"A1", 466, 0.1},
        {"A1", 465, 65.0 / 15},
        {"A1", 230, 4200.0 / 3600},
        {"A1", 406, 70.0},
        {"A1", 388, QString("TP1")},
        {"D1", 206, 1u},
        {"D1", 466, 2.0 / 15},
        {"D1", 404, QString("Nord")},
        {"D1", 5001, QString("ok")},
    };
    for (const SFall& f : faelle) {
        const QVariant z = zelle(*a, f.nummer, f.id);
        if (f.wert.type() == QVariant::Double)
            EXPECT_NEAR(z.toDouble(), f.wert.toDouble(), 1e-9) << f.nummer << " " << f.id;
        else
            EXPECT_EQ(z.toString(), f.wert.toString()) << f.nummer << " " << f.id;
    }
}

// The method's stage rules and divisor reach the shares: under § 52 a
// redistributor stage does not count and the divisor is ON + LV.
TEST_F(StoeGemeindelisteTest, MethodChangesTheShares)
{
    auto ms = netz(2, 2023, "MS1");
    CStoerung& st = fall(*ms, "03.03.2023 10:00", {{3600, 1.0, 20, "", "TP1"}, {3600, 2.0, 0, "", "TP1", 2}});
    st.setze_o(CQString("A1"));
    struct SFall {
        unsigned methode;
        double hu;
    } const faelle[] = {{148, 3.0 / 15}, {149, 1.0 / 10}, {150, 1.0 / 10}};
    for (const SFall& f : faelle) {
        auto a = liste();
        waehle(*a, 148, f.methode);
        ASSERT_TRUE(a->werte_aus(false));
        EXPECT_NEAR(zelle(*a, "A1", 466).toDouble(), f.hu, 1e-12) << f.methode;
    }
}

// No municipality, none of that year, or nothing passing: no rows, and the
// log says why.
TEST_F(StoeGemeindelisteTest, EmptyResultsAreLogged)
{
    beispiel();
    struct SFall {
        const char* gemeinde;
        bool ergebnis;
        const char* grund;
    } const faelle[] = {
        {nullptr, false, "keine Gemeinde gewählt"},
        {"Cdorf (TP9)", false, "Gemeinde 'TP9' im Jahr 2023 nicht gefunden"},
        {"Bdorf (TP2)", false, "Gemeinde 'TP2' im Jahr 2023 nicht gefunden"},
    };
    for (const SFall& f : faelle)
        for (int methode : {39, 50}) {
            orvesta::test::CLogMitschnitt log;
            std::unique_ptr<CAuswertStoeGemeindeliste> a;
            if (methode == 50)
                a = liste<CAuswertStoePGliste>(f.gemeinde);
            else
                a = liste(f.gemeinde);
            EXPECT_EQ(a->werte_aus(false), f.ergebnis);
            EXPECT_EQ(a->num_of_rows, 0);
            EXPECT_FALSE(a->erste_zeile());
            EXPECT_TRUE(log.zeilen.join('\n').contains(QString::fromUtf8(f.grund)))
                << log.zeilen.join('\n').toStdString();
        }
    // Found, but no fault passes: an empty list with its reason.
    fsaetze[EListe::gemeinden].push_back(satz(2023, "TP3", "Cdorf", 1, 1, 1, 1));
    orvesta::test::CLogMitschnitt log;
    auto a = liste("Cdorf (TP3)");
    EXPECT_TRUE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("keine Störung der Gemeinde 'TP3' im Jahr 2023 passt")));
}

// Unset numbers are shown empty (not 0) and are never totalled; the record
// id is never totalled at all.
TEST_F(StoeGemeindelisteTest, UnsetValuesShowEmptyAndIdsAreNotTotalled)
{
    beispiel();
    // A fault whose stage in Adorf has invalid times: its duration is unset.
    CStoerung& e = fall(*fms, "07.03.2023 10:00", {{3600, 1.0, 5, "", "TP1"}});
    e.setze_o(CQString("E1"));
    e.gib_versorgungsstufen().front()->setze_ende_direkt(CZeitVDN());
    for (auto* a : {static_cast<CAuswertStoeGemeindeliste*>(liste().release()),
                    static_cast<CAuswertStoeGemeindeliste*>(liste<CAuswertStoePGliste>().release())}) {
        std::unique_ptr<CAuswertStoeGemeindeliste> halter(a);
        a->bildesummen = true;
        ASSERT_TRUE(a->werte_aus(false));
        ASSERT_EQ(a->num_of_rows, 3);
        int p84 = -1, p230 = -1, p1148 = -1, p1143 = -1;
        for (int i = 0; i < a->erg_col; ++i) {
            if (a->erg_typ[i] == 84) p84 = i;
            if (a->erg_typ[i] == 230) p230 = i;
            if (a->erg_typ[i] == 1148) p1148 = i;
            if (a->erg_typ[i] == 1143) p1143 = i;
        }
        ASSERT_GE(p84, 0);
        EXPECT_FALSE(a->ist_summierbar(p84));
        EXPECT_TRUE(a->ist_summierbar(p230));
        EXPECT_FALSE(a->ist_summierbar(p1143));
        CLokaleAbstraktion abstraktion;
        abstraktion.setze_auswertung(a);
        ASSERT_TRUE(abstraktion.uebernimm());
        const CTableModell& m = abstraktion.fmodell;
        const int s84 = a->var_col + p84, s230 = a->var_col + p230;
        const int s1148 = a->var_col + p1148, s1143 = a->var_col + p1143;
        ASSERT_EQ(m.gibAnzahlReihen(), 4);
        // Row E1 (the last) has no duration; the ON count and the WV pseudo
        // load of Adorf are unset.
        EXPECT_EQ(QString(m.gibText(2, s230)), QString());
        EXPECT_EQ(QString(m.gibText(0, s1148)), QString());
        EXPECT_EQ(QString(m.gibText(0, s1143)), QString());
        // Sum row: 70 + 2 minutes of A1 and D1 in hours, E1 not counted; no
        // total of the record ids.
        EXPECT_NEAR(m.gibWert(3, s230), 4320.0 / 3600, 1e-9);
        EXPECT_EQ(QString(m.gibText(3, s84)), QString());
    }
}

// The damages of the first fault location: a separator only between the
// entries shown, never before the first.
TEST_F(StoeGemeindelisteTest, DamageCellHasNoLeadingSeparator)
{
    auto ms = netz(2, 2023, "MS1");
    CStoerung& st = fall(*ms, "03.03.2023 10:00", {{3600, 1.0, 20, "", "TP1"}});
    st.setze_o(CQString("A1"));
    CVDNFehlerort* fe = st.neuer_fehlerort(true);
    fe->setze_anzschaden_direkt(2, 3);
    fe->setze_schadenart_direkt(2, 1);
    fe->setze_anzschaden_direkt(4, 1);
    fe->setze_schadenart_direkt(4, 2);
    auto a = liste();
    ASSERT_TRUE(a->werte_aus(false));
    const QString zelle195 = zelle(*a, "A1", 195).toString();
    EXPECT_FALSE(zelle195.startsWith(QStringLiteral(" | "))) << zelle195.toStdString();
    EXPECT_EQ(zelle195.count(QStringLiteral(" | ")), 1) << zelle195.toStdString();
    EXPECT_EQ(zelle195, QString(fe->gib_schaden_text(2, false)) + " | " + QString(fe->gib_schaden_text(4, false)));
}

// A cancelled run answers false and keeps the rows made so far.
TEST_F(StoeGemeindelisteTest, CancelKeepsRowsAndAnswersFalse)
{
    beispiel();
    auto a = liste();
    a->fabbruch.store(true);
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
}

// The same rows on the server; a session that may not read the network
// gets none.
TEST_F(StoeGemeindelisteTest, LocalEqualsServerAndSessionRight)
{
    beispiel();
    for (int methode : {39, 50}) {
        auto erzeuge = [methode]() -> std::unique_ptr<CAuswertungen> {
            if (methode == 50) return liste<CAuswertStoePGliste>();
            return liste();
        };
        const auto r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
        ASSERT_EQ(r.lokal.size(), 2u);
        EXPECT_EQ(r.lokal, r.server);
        SAuswertungsSitzung keine;
        keine.darf_lesen = [](int32_t) { return false; };
        const auto ohne = orvesta::test::rechne_lokal_und_am_server(erzeuge, keine);
        EXPECT_TRUE(ohne.server.empty()) << methode;
    }
}

// Both lists give the same rows; each keeps its own configuration and is
// made by its own method number.
TEST_F(StoeGemeindelisteTest, LeaseCompanyListIsTheMunicipalityListUnderItsOwnNumber)
{
    beispiel();
    auto g = liste();
    auto p = liste<CAuswertStoePGliste>();
    ASSERT_TRUE(g->werte_aus(false));
    ASSERT_TRUE(p->werte_aus(false));
    EXPECT_EQ(orvesta::test::zeilen_als_text(*g), orvesta::test::zeilen_als_text(*p));
    EXPECT_EQ(g->gib_aktuelle_auswertung(), 39);
    EXPECT_EQ(p->gib_aktuelle_auswertung(), 50);

    CQStringSteuer& kg = gib_sv_privat_auswertung_konfiguration_stoegemeindeliste();
    CQStringSteuer& kp = gib_sv_privat_auswertung_konfiguration_stoepgliste();
    const CQString alt_g = kg.gib_qwert(), alt_p = kp.gib_qwert();
    g->schreibe_konfiguration(CQString("gemeinde"));
    p->schreibe_konfiguration(CQString("pacht"));
    EXPECT_EQ(QString(g->lese_konfiguration()), QStringLiteral("gemeinde"));
    EXPECT_EQ(QString(p->lese_konfiguration()), QStringLiteral("pacht"));
    kg.setze_qwert(alt_g);
    kp.setze_qwert(alt_p);

    std::unique_ptr<CAuswertungen> e39(erzeuge_auswertung(39));
    std::unique_ptr<CAuswertungen> e50(erzeuge_auswertung(50));
    EXPECT_TRUE(dynamic_cast<CAuswertStoeGemeindeliste*>(e39.get()));
    EXPECT_FALSE(dynamic_cast<CAuswertStoePGliste*>(e39.get()));
    EXPECT_TRUE(dynamic_cast<CAuswertStoePGliste*>(e50.get()));
}

// The registered columns: 137 fixed ones with eight shown, check column
// 5001 always.
TEST(StoeGemeindelisteSpalten, RegisteredColumns)
{
    const auto angebot = CAuswertStoeGemeindeliste::gib_spaltenangebot();
    ASSERT_GE(angebot.size(), 138u);
    EXPECT_EQ(angebot[136].first, 338);
    EXPECT_EQ(angebot[137].first, CAuswertStoeGemeindeliste::PRUEFBASIS);
    QList<int> gezeigt;
    for (const auto& s : angebot)
        if (s.second) gezeigt << s.first;
    EXPECT_EQ(gezeigt, (QList<int>{1142, 1144, 1145, 1146, 1151, 230, 174, 206}));
}

}  // namespace

namespace {

// Customer version 1: the municipality entry offers "name (key)" of the
// evaluation year's municipalities, and follows a change of the year.
TEST_F(StoeGemeindelisteTest, MunicipalityChoicesOfTheEvaluationYear)
{
    setze_kundenversion(1);
    SAuswahllistenAnbindung& an = gib_auswahllisten_anbindung();
    const SAuswahllistenAnbindung alt = an;
    an.gemeinden = [](unsigned, int jahr) {
        std::vector<std::pair<QString, QString>> r;
        if (jahr == 0 || jahr == 2023) r.emplace_back(QStringLiteral("Adorf"), QStringLiteral("TP1"));
        if (jahr == 0 || jahr == 2022) r.emplace_back(QStringLiteral("Altdorf"), QStringLiteral("TP5"));
        return r;
    };
    CAuswertStoeGemeindeliste a;
    a.setze_jahr(2023);
    int i145 = -1;
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == 145) i145 = i;
    ASSERT_GE(i145, 0);
    EXPECT_EQ(a.combo_settings_vector[i145], (QStringList{"Adorf (TP1)"}));
    EXPECT_EQ(QString(a.gib_filterwert(i145)), QStringLiteral("Adorf (TP1)"));
    a.setze_jahr(2022);
    EXPECT_EQ(a.combo_settings_vector[i145], (QStringList{"Altdorf (TP5)"}));
    EXPECT_EQ(QString(a.gib_filterwert(i145)), QStringLiteral("Altdorf (TP5)"));
    an = alt;
}

}  // namespace
