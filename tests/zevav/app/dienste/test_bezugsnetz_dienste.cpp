// The network-operator page of the Austrian variants with the services the
// program registers at start: the operator list read from the user's data
// folder, the reference network of a year in memory, and what confirming
// the dialog changes in it and in the settings.
#include "tests/zevav/app/einstellungen_testhilfen.h"

#include "foundation/db/datenbanktyp.h"
#include "foundation/db/dbdienste.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/formpruefung.h"
#include "zevav/app/orvestaqt_dienste.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/vdnnetzwerte.h"
#include "users/anmeldung/cuserman.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

using orvesta::test::CKnopfAntwort;
using orvesta::test::einstellung;
using orvesta::test::EinstellungenTest;
using orvesta::test::CLogMitschnitt;
using orvesta::test::setze_wert;

CSchluessel bezugsnetz(uint32_t jahr, const char* betreiber)
{
    CSchluessel s;
    s.jahr = jahr;
    s.evunummer = CQString(betreiber);
    s.spgruppe = E_SPG_0_4KV;
    s.netz_nr = CQString("XUEV_NS_");
    return s;
}

// The installation allows working without a database (its registry value
// "Zevav/ohneDatenbank"); everything else as registered.
class COhneDatenbankErlaubt : public CDBDienste {
public:
    COhneDatenbankErlaubt() : fvorher(&gib_db_dienste()) { setze_db_dienste(this); }
    ~COhneDatenbankErlaubt() override { setze_db_dienste(fvorher); }
    COhneDatenbankErlaubt(const COhneDatenbankErlaubt&) = delete;
    COhneDatenbankErlaubt& operator=(const COhneDatenbankErlaubt&) = delete;
    QVariant gib_settings_wert(const CQString& schluessel) override
    {
        return schluessel == QLatin1String("Zevav/ohneDatenbank") ? QVariant(true) : fvorher->gib_settings_wert(schluessel);
    }
    QVariant gib_einstellung(const CQString& schluessel, bool als_text) override
    {
        return fvorher->gib_einstellung(schluessel, als_text);
    }
    bool ist_forward_only_erlaubt() override { return fvorher->ist_forward_only_erlaubt(); }

private:
    CDBDienste* fvorher;
};

class BezugsnetzImProgramm : public EinstellungenTest {
protected:
    void SetUp() override
    {
        EinstellungenTest::SetUp();
        registriere_orvestaqt_dienste();
        fbetreiber = CNetzBetreiberData::aktive_namen();
        fnamen = CNetzBetreiberData::namen();
        fserver = gib_netz_server_dienste();
        fgrant = CUserMan::gib_b_grant();
        ftreiber = gib_text_einstellung("/Database/DB-Treiber");
        leere_netze();
        setze_kundenversion(25);
        fkonfiguration = std::make_unique<COhneDatenbankErlaubt>();
        ohne_datenbank(true);
        setze_benutzer_datenordner(fverz.qpfad(QStringLiteral("daten")));
        QDir().mkpath(fverz.qpfad(QStringLiteral("daten")));
        orvesta::test::schreibe_datei(fverz.pfad("daten/vdn_netzbetreiber.inf"), "1000;Nord\n2000;Sued\n");
        // The server knows no reference network of the keys created here.
        SNetzServerDienste server = fserver;
        server.ist_netz_vorhanden = [](const CSchluessel&) { return std::optional<bool>(false); };
        setze_netz_server_dienste(server);
        fantwortet = server;
        setze_wert("/Privat/Erfassungsjahr", "2012");
        setze_wert("/Orvesta/evu_zuletzt_verwendet", "2000");
    }
    void TearDown() override
    {
        leere_netze();
        fkonfiguration.reset();
        setze_einstellung_wert("/Database/DB-Treiber", ftreiber);
        setze_netz_server_dienste(fserver);
        CUserMan::setze_b_grant(fgrant);
        setze_benutzer_datenordner(QString());
        CNetzBetreiberData::aktive_namen() = fbetreiber;
        CNetzBetreiberData::namen() = fnamen;
        EinstellungenTest::TearDown();
    }
    // The reference network of 2012 of operator 2000 in memory.
    static std::shared_ptr<CGGDatensatz> netz_2012()
    {
        CSchluessel s = bezugsnetz(2012, "2000");
        s.sternpunkt = E_STERNPUNKT_KEINE_ANGABE;
        s.netzart = E_NETZART_KABEL;
        auto netz = CGGDatensaetze::neuesNetz(s);
        netz->setze_vdn_netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE, 12.5);
        netz->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 340);
        return netz;
    }
    // The dialog's database page takes the stored kind of database.
    static void ohne_datenbank(bool ohne)
    {
        setze_einstellung_wert("/Database/DB-Treiber", gib_treibername(ohne ? eOhneDatenbank : eSQLite));
        setze_mit_datenbank(!ohne);
    }
    static double wert(const std::shared_ptr<CGGDatensatz>& netz, int nummer)
    {
        return netz->gib_vdn_netzwert(nummer);
    }

    CNetzbetreiberMap fbetreiber;
    CNetzbetreiberMap fnamen;
    SNetzServerDienste fserver;
    SNetzServerDienste fantwortet;
    bool fgrant = false;
    CQString ftreiber;
    std::unique_ptr<COhneDatenbankErlaubt> fkonfiguration;
};

// The network of the chosen year and operator is shown; the values entered
// go into it on confirming, the use box sets its flag and the setting, and
// year and operator become the last used ones.
TEST_F(BezugsnetzImProgramm, VorhandenesNetzAnzeigenUndAendern)
{
    const auto netz = netz_2012();
    CZevavEinstellungen d;
    CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
    ASSERT_NE(seite, nullptr);
    // The check of the texts goes through every tab; coming back to this one
    // shows the network again.
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    orvesta::test::zeige_tab(d, seite);
    orvesta::test::speichere_bild(&d, "bezugsnetz_im_programm.png");
    ASSERT_EQ(seite->cNNevu->count(), 2);
    EXPECT_EQ(seite->cNNevu->itemText(0), QString("1000 Nord"));
    EXPECT_EQ(seite->cNNevu->currentIndex(), 1);
    EXPECT_EQ(seite->vNANk->value(), 340);
    EXPECT_EQ(seite->vNAEn->text(), QString(CQString::formatiere_zahl(12.5, 6)));
    EXPECT_TRUE(seite->netzStatus->isHidden());

    // The other operator has none; back to the one that has.
    seite->cNNevu->setCurrentIndex(0);
    d.netzbetreiber_slot(0);
    EXPECT_FALSE(seite->netzStatus->isHidden());
    EXPECT_EQ(seite->vNANk->value(), 0);
    seite->cNNevu->setCurrentIndex(1);
    d.netzbetreiber_slot(1);
    EXPECT_EQ(seite->vNANk->value(), 340);

    seite->vNANk->setValue(500);
    seite->vNAEn->setText(QStringLiteral("7.25"));
    seite->checkBoxNSBezVerwendung->setChecked(false);
    CKnopfAntwort antwort;
    ASSERT_TRUE(d.resultsSonst());
    EXPECT_TRUE(antwort.gesehen.isEmpty()) << antwort.gesehen.join(" / ").toStdString();

    EXPECT_EQ(gib_netz_jahr_betreiber_nummer(2012, CQString("2000"), CQString("XUEV_NS_")), netz);
    EXPECT_EQ(wert(netz, E_VDN_NETZ_NETZKUNDEN), 500.0);
    EXPECT_EQ(wert(netz, E_VDN_NETZ_UEBERTRAGENE_ENERGIE), 7.25);
    EXPECT_EQ(wert(netz, E_VDN_NETZ_NENNSPANNUNG), 0.4);
    EXPECT_EQ(wert(netz, E_VDN_NETZ_HAUSANSCHLUESSE), 1.0);
    EXPECT_EQ(netz->gib_beschreibung(), CQString("Niederspannungsbezugsnetz"));
    EXPECT_FALSE(einstellung_ist_ja("/Privat/Verwendung_NS_Bezugsnetz"));
    EXPECT_EQ(gib_uint_einstellung("/Privat/Erfassungsjahr"), 2012u);
    EXPECT_EQ(einstellung("/Orvesta/evu_zuletzt_verwendet"), "2000");

    // Shown again: the values stored.
    CZevavEinstellungen wieder;
    EXPECT_EQ(wieder.gib_netzbetreiberseite()->vNANk->value(), 500);
    EXPECT_EQ(wieder.gib_netzbetreiberseite()->vNAEn->text(), QString(CQString::formatiere_zahl(7.25, 6)));
}

// A year and operator without a reference network: confirming with values
// creates it in memory with its key, capture mode and values.
TEST_F(BezugsnetzImProgramm, NeuesNetzWirdAngelegt)
{
    CZevavEinstellungen d;
    CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
    seite->cNNevu->setCurrentIndex(0);
    seite->vNNjahr->setValue(2013);
    seite->vNANk->setValue(77);
    seite->vNAEn->setText(QStringLiteral("3.5"));
    CKnopfAntwort antwort;
    ASSERT_TRUE(d.resultsSonst());
    EXPECT_TRUE(antwort.gesehen.isEmpty()) << antwort.gesehen.join(" / ").toStdString();

    const auto netz = gib_netz_jahr_betreiber_nummer(2013, CQString("1000"), CQString("XUEV_NS_"));
    ASSERT_TRUE(netz);
    EXPECT_EQ(netz->schluessel.spgruppe, E_SPG_0_4KV);
    EXPECT_EQ(netz->schluessel.sternpunkt, E_STERNPUNKT_KEINE_ANGABE);
    // The network type follows the catalogue's code "2".
    CSchluessel typ;
    typ.setze_vdn_netzart("2");
    EXPECT_EQ(netz->schluessel.netzart, typ.netzart);
    EXPECT_EQ(netz->gib_schema(), static_cast<uint32_t>(E_SCHEMA_OE_A));
    EXPECT_EQ(netz->gib_iddatenbank(), -1);
    EXPECT_EQ(wert(netz, E_VDN_NETZ_NETZKUNDEN), 77.0);
    EXPECT_EQ(wert(netz, E_VDN_NETZ_UEBERTRAGENE_ENERGIE), 3.5);
    EXPECT_EQ(wert(netz, E_VDN_NETZ_HAUSANSCHLUESSE), 0.0);
    EXPECT_EQ(netz->gib_userersteaenderung(), gib_anwender());
    EXPECT_FALSE(netz->gib_zeitersteaenderung().ist_ungueltig());
    EXPECT_EQ(gib_uint_einstellung("/Privat/Erfassungsjahr"), 2013u);
    EXPECT_EQ(einstellung("/Orvesta/evu_zuletzt_verwendet"), "1000");

    // Nothing entered and the use box on: confirming creates nothing.
    CZevavEinstellungen leer;
    leer.gib_netzbetreiberseite()->vNNjahr->setValue(2011);
    ASSERT_TRUE(leer.resultsSonst());
    EXPECT_FALSE(gib_netz_jahr_betreiber_nummer(2011, CQString("1000"), CQString("XUEV_NS_")));
}

// The page's errors with the program's services.
TEST_F(BezugsnetzImProgramm, Fehler)
{
    // The server gives no answer: the creation fails with its log line and box.
    SNetzServerDienste stumm = fserver;
    stumm.ist_netz_vorhanden = [](const CSchluessel&) { return std::optional<bool>(); };
    setze_netz_server_dienste(stumm);
    {
        CLogMitschnitt log;
        CZevavEinstellungen d;
        d.gib_netzbetreiberseite()->vNANk->setValue(5);
        CKnopfAntwort antwort;
        ASSERT_TRUE(d.resultsSonst());
        EXPECT_TRUE(antwort.gesehen.join(" / ").contains("Niederspannungsnetz kann nicht angelegt werden !"))
            << antwort.gesehen.join(" / ").toStdString();
        EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Fehler beim Anlegen des Netzes"))) << log.zeilen.join(" / ").toStdString();
        EXPECT_FALSE(gib_netz_jahr_betreiber_nummer(2012, CQString("2000"), CQString("XUEV_NS_")));
    }

    // With a database and without the right to grant rights: nothing is created.
    ohne_datenbank(false);
    CUserMan::setze_b_grant(false);
    {
        CZevavEinstellungen d;
        d.gib_netzbetreiberseite()->vNANk->setValue(5);
        CKnopfAntwort antwort;
        ASSERT_TRUE(d.resultsSonst());
        EXPECT_EQ(antwort.gesehen.size(), 1);
        EXPECT_TRUE(antwort.gesehen.join(" / ").contains("Sie haben keine Berechtigung zum Anlegen von Netzen !"))
            << antwort.gesehen.join(" / ").toStdString();
        EXPECT_FALSE(gib_netz_jahr_betreiber_nummer(2012, CQString("2000"), CQString("XUEV_NS_")));
    }
    // With a database the changed network is written through the server;
    // none answers: two ERROR lines and the box, memory keeps the values.
    {
        setze_netz_server_dienste(fantwortet);
        const auto netz = netz_2012();
        CUserMan::setze_b_grant(true);
        CLogMitschnitt log;
        CZevavEinstellungen d;
        d.gib_netzbetreiberseite()->vNANk->setValue(600);
        CKnopfAntwort antwort;
        ASSERT_TRUE(d.resultsSonst());
        EXPECT_TRUE(antwort.gesehen.join(" / ").contains("Fehler beim Schreiben in DB")) << antwort.gesehen.join(" / ").toStdString();
        EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|CZevavEinstellungen::resultsSonst::Fehler beim Schreiben in DB")))
            << log.zeilen.join(" / ").toStdString();
        EXPECT_EQ(wert(netz, E_VDN_NETZ_NETZKUNDEN), 600.0);
        leere_netze();
    }
    ohne_datenbank(true);

    // The operator list gone: the error reports itself, the page keeps the
    // operators of the last read.
    ASSERT_TRUE(QFile::remove(fverz.qpfad(QStringLiteral("daten/vdn_netzbetreiber.inf"))));
    CLogMitschnitt log;
    CKnopfAntwort antwort;
    CZevavEinstellungen d;
    EXPECT_TRUE((log.zeilen + antwort.gesehen).join(" / ").contains("nicht zum Lesen oeffnen"))
        << (log.zeilen + antwort.gesehen).join(" / ").toStdString();
    ASSERT_EQ(d.gib_netzbetreiberseite()->cNNevu->count(), 2);
    EXPECT_EQ(d.gib_netzbetreiberseite()->cNNevu->itemText(1), QString("2000 Sued"));
}

}  // namespace
