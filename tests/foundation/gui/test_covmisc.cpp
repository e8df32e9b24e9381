#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "tests/support/testhilfen.h"

#include <QMdiArea>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records what the customer-version setup asks of the later layers.
class CTestDienste : public COVmiscDienste {
public:
    int gib_erfassungsmodus() override { return fmodus; }
    void setze_erfassungsmodus(int modus) override
    {
        fmodus = modus;
        ++fgesetzt;
    }
    void setze_standort_region_modus(int) override { ++fstandort; }
    bool ist_bv_datenbank_offen() override { return fbv_offen; }
    int fmodus = 1;
    int fgesetzt = 0;
    int fstandort = 0;
    bool fbv_offen = false;
};

// Client mode, so that session variables are kept; restored afterwards.
class OVmiscTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        falter_modus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus(false);
        setze_ovmisc_dienste(&fdienste);
    }
    void TearDown() override
    {
        setze_ovmisc_dienste(nullptr);
        setze_schema_i(false);
        setze_service_flag(false);
        setze_kundenversion(0);
        CSessionVars::gib_instanz().setze_modus_wert(falter_modus);
    }
    CTestDienste fdienste;
    int falter_modus = 0;
};

TEST_F(OVmiscTest, KundenversionMitKopienUndKennung)
{
    setze_kundenversion_basis(9);
    EXPECT_EQ(gib_ovmisc_kundenversion(), 9u);
    EXPECT_EQ(gib_kundenversion_basis(), 9u);
    EXPECT_EQ(gib_amisc_kundenversion(), 9u);
    EXPECT_EQ(CSessionVars::gib_instanz().gib_int("CInfoBasis/skunden_version"), 9);
    EXPECT_EQ(gib_aktuelle_kundenvariante(), CQString("xku_9_zel"));
    setze_kundenversion(92);
    EXPECT_TRUE(gib_aktuelle_kundenvariante().isEmpty());
    setze_kundenversion(4000000000u);
    EXPECT_EQ(gib_ovmisc_kundenversion(), 4000000000u);
    EXPECT_EQ(gib_kundenname(4000000000u), CQString("?"));
}

// The value kept between calls follows every change of its source: the
// setter, a direct write of the session variable, the mode and, in the
// server, the selected session.
TEST_F(OVmiscTest, GemerkteKundenversionFolgtJederAenderung)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    setze_kundenversion(17);
    EXPECT_EQ(gib_ovmisc_kundenversion(), 17u);
    sv.setze_sessionvar(QStringLiteral("COVmisc/sn_skunden_version"), 23u);
    EXPECT_EQ(gib_ovmisc_kundenversion(), 23u);

    // Mode 0 reads nothing.
    sv.setze_modus_wert(0);
    EXPECT_EQ(gib_ovmisc_kundenversion(), 0u);

    sv.setze_modus(true);
    sv.gib_server().setze_sessionvar(QStringLiteral("COVmisc/sn_skunden_version"), 4u);
    EXPECT_EQ(gib_ovmisc_kundenversion(), 4u);
    // The store keeps a reference to the last session selected.
    static CSessionDaten a;
    static CSessionDaten b;
    a.setze_sessionvar(QStringLiteral("COVmisc/sn_skunden_version"), 25u);
    b.setze_sessionvar(QStringLiteral("COVmisc/sn_skunden_version"), 91u);
    sv.waehle_session(a);
    EXPECT_EQ(gib_ovmisc_kundenversion(), 25u);
    sv.hebe_session_auf();
    sv.waehle_session(b);
    EXPECT_EQ(gib_ovmisc_kundenversion(), 91u);
    b.setze_sessionvar(QStringLiteral("COVmisc/sn_skunden_version"), 92u);
    EXPECT_EQ(gib_ovmisc_kundenversion(), 92u);
    sv.hebe_session_auf();
    EXPECT_EQ(gib_ovmisc_kundenversion(), 4u);
    sv.setze_modus(false);
}

TEST_F(OVmiscTest, GruppenDerKundenversionen)
{
    struct SFall {
        unsigned nummer;
        bool oesterreich;
        bool schema_b;
    };
    const std::vector<SFall> faelle = {{0, false, true},  {4, true, false},   {7, true, true},
                                       {12, false, false}, {14, true, false}, {23, false, true},
                                       {27, false, false}, {79, true, true},  {99999999, false, true}};
    for (const SFall& f : faelle) {
        setze_kundenversion(f.nummer);
        EXPECT_EQ(ist_oesterreich_variante(), f.oesterreich) << f.nummer;
        EXPECT_EQ(ist_schema_b_erlaubt(), f.schema_b) << f.nummer;
        EXPECT_EQ(CSessionVars::gib_instanz().gib_self().gib_sessionvar("CInfoBasis/sboesterreich").toBool(),
                  f.oesterreich);
    }
}

TEST_F(OVmiscTest, ErfassungsmodusFolgtDerKundenversion)
{
    struct SFall {
        int vorher;
        unsigned nummer;
        int nachher;
        int standort;
    };
    const std::vector<SFall> faelle = {{1, 22, 3, 0}, {3, 2, 1, 0}, {4, 2, 4, 1}, {2, 22, 2, 0}, {0, 2, 0, 0}};
    for (const SFall& f : faelle) {
        fdienste.fmodus = f.vorher;
        fdienste.fstandort = 0;
        setze_kundenversion(f.nummer);
        EXPECT_EQ(fdienste.fmodus, f.nachher) << f.vorher << " " << f.nummer;
        EXPECT_EQ(fdienste.fstandort, f.standort) << f.vorher << " " << f.nummer;
    }
    fdienste.fmodus = 1;
    fdienste.fstandort = 0;
    setze_schema_i(true);
    EXPECT_TRUE(ist_schema_i_kopie());
    setze_kundenversion(2);
    EXPECT_EQ(fdienste.fstandort, 1);
}

TEST_F(OVmiscTest, FnnAuswertung)
{
    setze_kundenversion(92);
    EXPECT_FALSE(ist_fnn_auswertung(false));
    EXPECT_TRUE(ist_fnn_auswertung(true));
    setze_fnn_auswertung(true);
    EXPECT_TRUE(ist_fnn_auswertung(false));
    EXPECT_EQ(gib_ovmisc_kundenversion(), 91u);
    setze_fnn_auswertung(false);
}

TEST_F(OVmiscTest, KundennameAusDateiOderEingebaut)
{
    EXPECT_EQ(gib_kundenname(99999999), CQString("keine Angabe"));
    EXPECT_EQ(gib_kundenname(1), CQString("?"));
    EXPECT_EQ(gib_kundenname(26), CQString("WENDRIX NMS"));
    orvesta::test::schreibe_datei(fverz.pfad("kundenname.inf"),
                                  "xku_1_pelmora\n"
                                  "!xku_1_pelmora;Kommentar\n"
                                  "xku_2_murvask;Murvask ! Rest\n"
                                  "   xku_1_pelmora ;Pelmora AG;weiter\n"
                                  "xku_1_pelmora;Zweiter\n"
                                  "XKU_26_WENDRIX_NMS;gross\n");
    EXPECT_EQ(gib_kundenname(1), CQString("Pelmora AG"));
    EXPECT_EQ(gib_kundenname(2), CQString("Murvask"));
    EXPECT_EQ(gib_kundenname(26), CQString("WENDRIX NMS"));
    EXPECT_EQ(gib_kundenname(99999999), CQString("keine Angabe"));
}

TEST_F(OVmiscTest, Versionsnummer)
{
    setze_versionsnummer(CQString("3.12.7b.beta"));
    EXPECT_EQ(gib_versionsnummer(), QStringList({"3", "12", "7", "0"}));
    setze_versionsnummer(CQString("BETA"));
    EXPECT_EQ(gib_versionsnummer(), QStringList({"0"}));
}

TEST_F(OVmiscTest, VersionstextErzeugtDatenInterface)
{
    setze_versionstext(CQString("Orvesta Version 1.2 vom heute"));
    ASSERT_NE(gib_daten_interface(), nullptr);
    EXPECT_EQ(gib_daten_interface()->gib_versionstext(), CQString("Orvesta Version 1.2 vom heute"));
    setze_kundenversion(79);
    EXPECT_TRUE(gib_daten_interface()->ist_oesterreich_variante());
    CSystemInterface leer;
    EXPECT_EQ(leer.gib_versionstext(), CQString("???"));
    EXPECT_FALSE(leer.gib_steuerwert(CQString("/x")).isValid());
}

TEST_F(OVmiscTest, Modusnamen)
{
    EXPECT_EQ(gib_modus_zu_name(CQString("Gas")), 1u);
    EXPECT_EQ(gib_modus_zu_name(CQString("gas")), 99999999u);
    EXPECT_EQ(gib_modusnamen().size(), 8u);
    EXPECT_EQ(gib_modusnamen_qmap().size(), 7);
    EXPECT_EQ(gib_modusname(42), CQString("?modus?"));
    setze_app_modus(3);
    EXPECT_EQ(gib_app_modus(), 3u);
}

TEST_F(OVmiscTest, ServicemodusOhneFlagUndOptionAus)
{
    EXPECT_FALSE(ist_service_modus(false));
    EXPECT_FALSE(ist_service_modus(true));
    setze_service_flag(true);
    EXPECT_TRUE(ist_service_modus(true));
    EXPECT_TRUE(ist_service_modus(false));
}

TEST_F(OVmiscTest, OrvestaAdmin)
{
    setze_orvesta_admin(true);
    EXPECT_TRUE(ist_orvesta_admin());
    setze_orvesta_admin(false);
    EXPECT_FALSE(ist_orvesta_admin());
}

TEST_F(OVmiscTest, CsvTextWieCAmisc)
{
    EXPECT_EQ(COVmisc::gib_csv_text(CQString()), CQString());
    EXPECT_EQ(COVmisc::gib_csv_text(CQString("0815")), CAmisc::gib_csv_text(CQString("0815")));
    EXPECT_EQ(COVmisc::gib_csv_text(CQString("0815")), CQString("'0815"));
}

TEST_F(OVmiscTest, AnwenderImServerIstDerDerSession)
{
    setze_anwender(CQString("Erika"));
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.setze_modus_wert(1);
    CSessionDaten session(QStringLiteral("bernd"));
    // A name the client sent among its settings does not count.
    session.setze_steuervar(QStringLiteral("/Privat/Anwender"), QStringLiteral("anna"));
    sv.waehle_session(session);
    EXPECT_EQ(gib_anwender(), CQString("bernd"));
    sv.waehle_session(sv.gib_server());
    sv.hebe_session_auf();
    EXPECT_EQ(gib_anwender(), CQString("Erika"));
}

TEST_F(OVmiscTest, ArbeitsverzeichnisUndAnwender)
{
    setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
    EXPECT_EQ(gib_arbeitsverzeichnis_dir().absolutePath(), QDir(fverz.qpfad()).absolutePath());
    setze_arbeitsverzeichnis(CQString(fverz.qpfad("fehlt/gar/nicht")));
    EXPECT_NE(gib_arbeitsverzeichnis_dir().absolutePath(), fverz.qpfad("fehlt/gar/nicht"));
    setze_anwender(CQString("Erika"));
    EXPECT_EQ(gib_anwender(), CQString("Erika"));
    EXPECT_EQ(gib_amisc_anwender(), CQString("Erika"));
}

}  // namespace

namespace {

TEST_F(OVmiscTest, InstanzIstAuchDasCAmiscObjekt)
{
    COVmisc* misc = COVmisc::gib_instanz();
    ASSERT_NE(misc, nullptr);
    EXPECT_EQ(COVmisc::gib_instanz(), misc);
    EXPECT_EQ(CAmisc::gib_instanz(), misc);
    EXPECT_EQ(misc->gib_versionstext(), gib_versionstext());
    setze_ux_modus(5);
    EXPECT_EQ(gib_ux_modus(), 5u);
    EXPECT_EQ(misc->gib_ux_modus(), 5u);
    setze_ux_modus(99999999);

    // A module adopts the object its host handed over.
    COVmisc* zweites = new COVmisc();
    EXPECT_EQ(zweites->gib_ux_modus(), 99999999u);
    COVmisc::setze_instanz(zweites);
    EXPECT_EQ(COVmisc::gib_instanz(), zweites);
    EXPECT_EQ(CAmisc::gib_instanz(), zweites);
    COVmisc::setze_instanz(misc);
    delete zweites;
    EXPECT_EQ(CAmisc::gib_instanz(), misc);
}

// Replacing a plain misc object keeps the window registrations made since
// it was built.
TEST_F(OVmiscTest, UebernahmeBehaeltDieFensterregistrierungen)
{
    COVmisc* misc = COVmisc::gib_instanz();
    COVmisc::setze_instanz(nullptr);
    CAmisc::setze_instanz(new CAmisc());
    QStatusBar leiste;
    QMdiArea bereich;
    setze_statusleiste(&leiste);
    setze_mdi_bereich(&bereich);
    COVmisc* neu = COVmisc::gib_instanz();
    EXPECT_EQ(gib_statusleiste(), &leiste);
    EXPECT_EQ(gib_mdi_bereich(), &bereich);
    COVmisc::setze_instanz(misc);
    delete neu;
    setze_statusleiste(nullptr);
    setze_mdi_bereich(nullptr);
}

}  // namespace
