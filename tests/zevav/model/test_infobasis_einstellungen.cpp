#include "tests/zevav/model/verfeinerung_testhilfe.h"

#include "zevav/model/cdateninterface.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/db/sperrejahre.h"
#include "users/rechte/cmitarbeiter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>

using verfeinerung_test::SitzungsTest;

namespace {

class EinstellungenTest : public SitzungsTest {
protected:
    EinstellungenTest()
        : fregistriert((registriere_anwendung_einstellungen(), true)),
          fplausi(gib_text_einstellung("/Orvesta/plausi_classes")),
          ffaktoren(CInfoBasis::gib_monetarisierungsfaktoren())
    {
    }
    ~EinstellungenTest() override
    {
        setze_einstellung_wert("/Orvesta/plausi_classes", fplausi);
        CInfoBasis::setze_monetarisierungsfaktoren(ffaktoren);
        setze_einstellung_wert("/Orvesta/Zevav/verwende_monetarisierungsfaktor", false);
        setze_einstellung_wert("/Orvesta/Vereinfachte Schadenserfassung", false);
        setze_auswertungs_daten_interface_quelle(nullptr);
        setze_sperrejahre({});
    }

    bool fregistriert;
    CQString fplausi;
    std::map<int, double> ffaktoren;
};

void setze_plausi(const CQString& text) { setze_einstellung_wert("/Orvesta/plausi_classes", text); }
std::string plausi() { return gib_text_einstellung("/Orvesta/plausi_classes").toStdString(); }

QString text_von(const std::vector<int>& klassen)
{
    QStringList t;
    for (int k : klassen) t << QString::number(k);
    return t.join(QLatin1Char(','));
}

}  // namespace

TEST_F(EinstellungenTest, KundenversionSetztDasFlagDerVariante23)
{
    kunde(23);
    EXPECT_EQ(gib_kundenversion(), 23u);
    EXPECT_FALSE(ist_nicht_variante_23());
    kunde(2);
    EXPECT_EQ(gib_kundenversion(), 2u);
    EXPECT_TRUE(ist_nicht_variante_23());
}

TEST_F(EinstellungenTest, KundenversionDesMiscObjektsIstDieselbe)
{
    const unsigned modus = gib_erfassungsmodus();
    setze_kundenversion(17);
    EXPECT_EQ(gib_kundenversion(), 17u);
    EXPECT_EQ(gib_kundenversion(), gib_ovmisc_kundenversion());
    setze_kundenversion(0);
    setze_erfassungsmodus(modus);
}

// One value: the catalogue's setter changes what every reader sees.
TEST_F(EinstellungenTest, KundenversionIstEinWertFuerAlle)
{
    QTemporaryDir verzeichnis;
    ASSERT_TRUE(verzeichnis.isValid());
    QFile datei(verzeichnis.filePath(QStringLiteral("mitarbeiter.txt")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Meier;1\n");
    datei.close();
    lese_mitarbeiterlisten(CQString(datei.fileName()));
    const unsigned modus = gib_erfassungsmodus();

    kunde(24);
    EXPECT_EQ(gib_kundenversion(), 24u);
    EXPECT_EQ(gib_ovmisc_kundenversion(), 24u);
    EXPECT_EQ(CSessionVars::gib_instanz().gib_int(QStringLiteral("CInfoBasis/skunden_version")), 24);
    EXPECT_FALSE(ist_mitarbeiterliste(1));
    kunde(2);
    EXPECT_EQ(gib_ovmisc_kundenversion(), 2u);
    EXPECT_TRUE(ist_mitarbeiterliste(1));

    loesche_mitarbeiterlisten();
    setze_erfassungsmodus(modus);
}

TEST_F(EinstellungenTest, NieGesetzteSessionvariablenSindLeer)
{
    for (const char* s : {"CInfoBasis/nie_gesetzt_i1", "CInfoBasis/nie_gesetzt_i2"}) {
        const QString schluessel = QString::fromLatin1(s);
        EXPECT_TRUE(gib_session_string(schluessel).isEmpty());
        EXPECT_EQ(CSessionVars::gib_instanz().gib_int(schluessel), 0);
        EXPECT_FALSE(CSessionVars::gib_instanz().gib_bool(schluessel));
    }
}

TEST_F(EinstellungenTest, SessionwerteDerEinheit)
{
    setze_oesterreich(true);
    EXPECT_TRUE(ist_oesterreich());
    setze_oesterreich(false);
    EXPECT_FALSE(ist_oesterreich());
    setze_infobasis_anwender(CQString("Müller"));
    EXPECT_EQ(gib_infobasis_anwender().toStdString(), "Müller");
    setze_mode_stoerungs_import(3);
    EXPECT_EQ(gib_mode_stoerungs_import(), 3u);
    setze_mode_stoerungs_import(0);
}

// In the server the user of change records is the session's login.
TEST_F(EinstellungenTest, AnwenderImServerIstDerDerSession)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    const int modus = sv.gib_modus();
    sv.setze_modus_wert(1);
    CSessionDaten session(QStringLiteral("bernd"));
    sv.waehle_session(session);
    // A name pushed by the client does not count.
    setze_infobasis_anwender(CQString("anna"));
    EXPECT_EQ(gib_infobasis_anwender().toStdString(), "bernd");
    sv.hebe_session_auf();
    sv.setze_modus_wert(modus);
}

// The text pair follows the store's mode rules.
TEST_F(EinstellungenTest, TextpaarNachModus)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    const QString schluessel = QStringLiteral("CInfoBasis/test_text_i");

    sv.setze_modus_wert(0);
    setze_session_string(schluessel, CQString("null"));
    EXPECT_TRUE(gib_session_string(schluessel).isEmpty());
    EXPECT_FALSE(sv.gib_self().kennt_sessionvar(schluessel));

    sv.setze_modus_wert(2);
    setze_session_string(schluessel, CQString("client"));
    EXPECT_EQ(gib_session_string(schluessel).toStdString(), "client");

    sv.setze_modus_wert(1);
    sv.hebe_session_auf();
    setze_session_string(schluessel, CQString("server"));
    EXPECT_EQ(gib_session_string(schluessel).toStdString(), "server");
    EXPECT_EQ(sv.gib_server_sessionvar(schluessel).toString().toStdString(), "server");

    CSessionDaten session;
    session.setze_sessionvar(schluessel, QStringLiteral("gleich"));
    sv.waehle_session(session);
    setze_session_string(schluessel, CQString("gleich"));
    EXPECT_EQ(session.fgeaenderte_sessionvars.count(schluessel), 0u);
    setze_session_string(schluessel, CQString("neu"));
    EXPECT_EQ(gib_session_string(schluessel).toStdString(), "neu");
    EXPECT_EQ(session.fgeaenderte_sessionvars.count(schluessel), 1u);
    EXPECT_EQ(sv.gib_server_sessionvar(schluessel).toString().toStdString(), "server");
    sv.hebe_session_auf();
    sv.setze_modus_wert(2);
}

TEST_F(EinstellungenTest, Erfassungsmodi)
{
    struct Fall {
        unsigned modus;
        bool a, b, i;
    };
    const Fall faelle[] = {{0, true, false, false}, {1, false, true, false}, {2, true, false, false},
                           {3, false, true, false}, {4, false, false, true}};
    for (const Fall& f : faelle) {
        setze_erfassungsmodus(f.modus);
        EXPECT_EQ(ist_erfassungsmodus_a(), f.a) << f.modus;
        EXPECT_EQ(ist_erfassungsmodus_b(), f.b) << f.modus;
        EXPECT_EQ(ist_erfassungsmodus_i(), f.i) << f.modus;
    }
}

TEST_F(EinstellungenTest, KundenschalterNachVersion)
{
    for (unsigned v = 0; v <= 45; ++v) {
        kunde(v);
        const bool vereinfacht = v == 1 || v == 5 || v == 6 || v == 20 || v == 24 || v == 25 || v == 29;
        EXPECT_EQ(ist_schadenserfassung_fest_aktiviert(), vereinfacht) << v;
        EXPECT_EQ(ist_vereinfachte_schadenserfassung(), vereinfacht) << v;
        EXPECT_EQ(erlaubt_plausi_klasse_3(), !(v == 4 || (v >= 12 && v <= 15))) << v;
        EXPECT_EQ(keine_pruefung_gvu_g3(), v == 1 || v == 9) << v;
    }
    kunde(3);
    setze_einstellung_wert("/Orvesta/Vereinfachte Schadenserfassung", true);
    EXPECT_TRUE(vereinfachte_schadenserfassung_gesetzt());
    EXPECT_TRUE(ist_vereinfachte_schadenserfassung());
}

TEST_F(EinstellungenTest, KeinePruefungGvuG3AusDemDatenInterface)
{
    struct Interface : CDatenInterface {
        QVariant wert;
        QVariant gib_einstellung(const CQString& schluessel) override
        {
            return schluessel == QLatin1String("/Orvesta/keinePruefungGVU_G3") ? wert : QVariant();
        }
    } interface;
    setze_auswertungs_daten_interface_quelle([&interface] { return &interface; });
    kunde(3);
    interface.wert = QVariant(true);
    EXPECT_TRUE(keine_pruefung_gvu_g3());
    interface.wert = QVariant(false);
    EXPECT_FALSE(keine_pruefung_gvu_g3());
    kunde(1);
    EXPECT_TRUE(keine_pruefung_gvu_g3());
}

TEST_F(EinstellungenTest, BerichtsjahrGesperrtNurFuerVersion2)
{
    setze_sperrejahre({2015});
    kunde(2);
    EXPECT_TRUE(ist_berichtsjahr_gesperrt(2015));
    EXPECT_FALSE(ist_berichtsjahr_gesperrt(2016));
    kunde(3);
    EXPECT_FALSE(ist_berichtsjahr_gesperrt(2015));
}

TEST_F(EinstellungenTest, Monetarisierungsfaktor)
{
    CInfoBasis::setze_monetarisierungsfaktoren({{2010, 0.2}, {2016, 0.3}});
    kunde(1);
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(2015), 0.2);
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(2009), 0.2);
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(2016), 0.3);
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(2030), 0.3);
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(0), 0.19);
    kunde(2);
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(2015), 0.2);
    setze_einstellung_wert("/Orvesta/Zevav/verwende_monetarisierungsfaktor", true);
    EXPECT_TRUE(ist_allgemeiner_monetarisierungsfaktor());
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(2015), 0.19);
    setze_einstellung_wert("/Orvesta/Zevav/verwende_monetarisierungsfaktor", false);
    kunde(3);
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(2015), 0.19);
    kunde(1);
    CInfoBasis::setze_monetarisierungsfaktoren({});
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(2015), 0.0);
}

TEST_F(EinstellungenTest, Netzentgeltfaktor)
{
    const std::map<CQString, double> alt = CInfoBasis::gib_netzentgeltfaktoren();
    CInfoBasis::setze_netzentgeltfaktoren({});
    EXPECT_DOUBLE_EQ(gib_netzentgeltfaktor(CQString("N1")), 0.0);
    CInfoBasis::setze_netzentgeltfaktoren({{CQString("N1"), 1.5}});
    EXPECT_DOUBLE_EQ(gib_netzentgeltfaktor(CQString("N1")), 1.5);
    EXPECT_DOUBLE_EQ(gib_netzentgeltfaktor(CQString("N2")), 0.0);
    CInfoBasis::setze_netzentgeltfaktoren(alt);
}

// "/Orvesta/plausi_classes" read in the server.
TEST_F(EinstellungenTest, PlausiKlassenLesen)
{
    CSessionVars::gib_instanz().setze_modus_wert(1);
    setze_plausi(CQString("3;1;;x;1;7"));
    kunde(2);
    EXPECT_EQ(text_von(gib_plausiklassen()), QStringLiteral("0,3,1,7"));
    EXPECT_TRUE(ist_in_steuerliste(3));
    kunde(12);
    EXPECT_EQ(text_von(gib_plausiklassen()), QStringLiteral("0,1,7"));
    EXPECT_FALSE(ist_in_steuerliste(3));
    EXPECT_FALSE(ist_in_steuerliste(2));
}

// The desktop's fault form reads the classes too.
TEST_F(EinstellungenTest, PlausiKlassenImClient)
{
    CSessionVars::gib_instanz().setze_modus_wert(2);
    ASSERT_TRUE(CSessionVars::gib_instanz().ist_client_modus());
    kunde(2);
    setze_plausi(CQString("5;1"));
    EXPECT_EQ(plausi(), "5;1");
    EXPECT_EQ(text_von(gib_plausiklassen()), QStringLiteral("0,5,1"));
    EXPECT_TRUE(ist_in_steuerliste(5));
}

TEST_F(EinstellungenTest, PlausiKlassenSchalten)
{
    CSessionVars::gib_instanz().setze_modus_wert(1);
    kunde(2);
    setze_plausi(CQString("1;7"));
    setze_plausiklasse(5, true);
    EXPECT_EQ(plausi(), "0;1;7;5");
    setze_plausiklasse(1, false);
    EXPECT_EQ(plausi(), "0;7;5;");
    // No change: already on, already off, class 0.
    setze_plausiklasse(7, true);
    setze_plausiklasse(1, false);
    setze_plausiklasse(0, true);
    EXPECT_EQ(plausi(), "0;7;5;");
}

// The stored text after switching one class, from a given stored text.
TEST_F(EinstellungenTest, PlausiKlasseSchaltenTabelle)
{
    CSessionVars::gib_instanz().setze_modus_wert(1);
    struct Fall {
        unsigned kunde;
        const char* vorher;
        int klasse;
        bool an;
        const char* nachher;
        bool in_gebrauch;
    };
    for (const Fall& f : {Fall{3, "2", 1, true, "0;2;1", true},
                          Fall{3, "", 2, true, "0;2", true},
                          Fall{3, "0;2", 2, false, "0;", false},
                          Fall{3, "2", 0, false, "2", true},
                          Fall{3, "", 0, true, "", true},
                          Fall{13, "", 3, true, "0;3", false},
                          Fall{13, "0;3", 3, true, "0;3", false},
                          Fall{3, "x;4;4", 1, true, "0;4;1", true}}) {
        kunde(f.kunde);
        setze_plausi(CQString(f.vorher));
        setze_plausiklasse(f.klasse, f.an);
        EXPECT_EQ(plausi(), f.nachher) << f.vorher << " " << f.klasse;
        EXPECT_EQ(ist_in_steuerliste(f.klasse), f.in_gebrauch) << f.vorher << " " << f.klasse;
        EXPECT_TRUE(ist_in_steuerliste(0));
    }
}

TEST_F(EinstellungenTest, PlausiKlassenNamen)
{
    const char* const namen[] = {"FNN", "EVU", "Statistik", "ZUVKENN", "Schaden Warnungen"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(gib_plausiklassen_name(k).toStdString(), namen[k]);
    EXPECT_TRUE(gib_plausiklassen_name(5).isEmpty());
    EXPECT_TRUE(gib_plausiklassen_name(-1).isEmpty());
}
