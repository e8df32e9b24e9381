// New network, new virtual network and the deletion of the active network
// through the module's commands.
#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/app/client/befehle2_testhilfen.h"

#include "users/anmeldung/cuserman.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/steuer/einstellungswerte.h"
#include "zevav/db/zugriffsmodus.h"

#include "o2_ux_zevav.pb.h"

#include <log4cpp/Priority.hh>

#include <optional>

using namespace orvesta::test;

namespace {

class Netzbefehle : public Befehle2Test {
protected:
    Netzbefehle()
    {
        fgrant = CUserMan::gib_b_grant();
        CUserMan::setze_b_grant(true);
        fjuengst = einstellung_ist_ja("/Privat/verwende_juengstes_jahr");
        fjahr = gib_sv_privat_erfassungsjahr().gib_wert();
        fevu = gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet");
        fverwendung = gib_sv_orvesta_zevav_verwendung_standort_region().gib_wert();
        setze_mit_datenbank(false);
    }
    ~Netzbefehle() override
    {
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        CUserMan::setze_b_grant(fgrant);
        setze_einstellung_wert("/Privat/verwende_juengstes_jahr", fjuengst);
        gib_sv_privat_erfassungsjahr().setze_wert(fjahr);
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", fevu);
        gib_sv_orvesta_zevav_verwendung_standort_region().setze_wert(fverwendung);
        setze_netz_server_dienste({});
        leere_netze();
    }
    static std::shared_ptr<CGGDatensatz> netz(unsigned jahr, const char* nummer)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->gib_schluessel()->jahr = jahr;
        n->gib_schluessel()->netz_nr = CQString(nummer);
        return n;
    }

    bool fgrant = false;
    bool fjuengst = false;
    unsigned fjahr = 0;
    CQString fevu;
    int fverwendung = 0;
};

TEST_F(Netzbefehle, OhneRechtZumVergebenKeinDialog)
{
    CUserMan::setze_b_grant(false);
    int dialoge = 0;
    gib_datenbefehl_anbindung().neues_netz = [&](QWidget*, const CSchluessel&) {
        ++dialoge;
        return SNeuesNetzWahl{};
    };
    gib_datenbefehl_anbindung().neues_virtuelles_netz = [&](QWidget*, std::shared_ptr<CGGDatensatzBasis>&) {
        ++dialoge;
        return 0;
    };
    CMeldungsFaenger boxen;
    fmodul.SlotNeuNetzDaten();
    fmodul.SlotNeuVirtuellesNetz();
    ASSERT_EQ(boxen.fmeldungen.size(), 2u);
    for (const SMeldung& m : boxen.fmeldungen)
        EXPECT_EQ(m.text, "Sie haben keine Berechtigung zum Anlegen von Netzen !");
    EXPECT_EQ(dialoge, 0);
}

TEST_F(Netzbefehle, VorgabeDesSchluessels)
{
    struct SFall {
        bool juengstes;
        std::vector<unsigned> geladen;
        unsigned erwartet;
    };
    const std::vector<SFall> faelle = {
        {false, {2021, 2024}, 2023},
        // No network in memory: the youngest year is 0.
        {true, {}, 0},
        {true, {2021, 2024, 2022}, 2024},
    };
    gib_sv_privat_erfassungsjahr().setze_wert(2023);
    setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", CQString("0815"));
    CSchluessel gesehen;
    gib_datenbefehl_anbindung().neues_netz = [&](QWidget*, const CSchluessel& vorgabe) {
        gesehen = vorgabe;
        return SNeuesNetzWahl{};
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        leere_netze();
        for (unsigned j : f.geladen) gib_netzliste().push_back(netz(j, "X"));
        setze_einstellung_wert("/Privat/verwende_juengstes_jahr", f.juengstes);
        fmodul.fneues_netz_schluessel.netz_nr = CQString("ALT");
        fmodul.fneues_netz_schluessel.spgruppe = E_SPG_10KV;
        fmodul.SlotNeuNetzDaten();
        EXPECT_EQ(gesehen.jahr, f.erwartet);
        EXPECT_EQ(gesehen.evunummer, "0815");
        EXPECT_EQ(gesehen.netz_nr, "");
        // The rest of the last key stays.
        EXPECT_EQ(gesehen.spgruppe, E_SPG_10KV);
    }
    EXPECT_TRUE(fformen.fschritte.empty());
}

TEST_F(Netzbefehle, AngenommenerDialogLegtAnUndOeffnetDieForm)
{
    SNetzServerDienste server;
    server.ist_netz_vorhanden = [](const CSchluessel&) { return std::optional<bool>(false); };
    setze_netz_server_dienste(server);
    for (const unsigned version : {1u, 23u}) {
        SCOPED_TRACE(version);
        setze_kundenversion(version);
        fformen.fschritte.clear();
        leere_netze();
        gib_sv_orvesta_zevav_verwendung_standort_region().setze_wert(version == 23 ? 1 : 0);
        gib_datenbefehl_anbindung().neues_netz = [](QWidget*, const CSchluessel& vorgabe) {
            SNeuesNetzWahl w;
            w.ergebnis = 1;
            w.schluessel = vorgabe;
            w.schluessel.jahr = 2025;
            w.schluessel.netz_nr = CQString("7");
            w.schluessel.spgruppe = E_SPG_10KV;
            w.schluessel.sternpunkt = static_cast<ESternpunkt>(1);
            w.schluessel.erdschluss = E_ERDSCHLUSS_VOLLSTAENDIG;
            w.netz_nr_zusammengesetzt = CQString("ST1-7");
            return w;
        };
        CMeldungsFaenger boxen;
        fmodul.SlotNeuNetzDaten();
        const CSchluessel& k = fmodul.fneues_netz_schluessel;
        EXPECT_EQ(k.netz_nr, version == 23 ? "ST1-7" : "7");
        EXPECT_EQ(int(k.sternpunkt), version == 23 ? 3 : 1);
        EXPECT_EQ(k.erdschluss, version == 23 ? E_ERDSCHLUSS_KEINE : E_ERDSCHLUSS_VOLLSTAENDIG);
        EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"netzform"}));
        ASSERT_EQ(gib_netzliste().size(), 1u);
        EXPECT_EQ(gib_netzliste().front()->gib_schluessel_wert().netz_nr, k.netz_nr);
    }
}

TEST_F(Netzbefehle, VirtuellesNetzOeffnetSeineForm)
{
    auto virt = std::make_shared<CGGDatensatzVirtuell>();
    for (const int ergebnis : {0, 1}) {
        gib_datenbefehl_anbindung().neues_virtuelles_netz = [&](QWidget*, std::shared_ptr<CGGDatensatzBasis>& n) {
            n = virt;
            return ergebnis;
        };
        fmodul.SlotNeuVirtuellesNetz();
    }
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"netzform virtuell"}));
}

TEST_F(Netzbefehle, NichtGeschriebenesVirtuellesNetzWirdGemeldetUndGezeigt)
{
    verbinde();
    auto virt = std::make_shared<CGGDatensatzVirtuell>();
    int modus = 2;
    // The access mode changes once the rights are checked.
    gib_datenbefehl_anbindung().neues_virtuelles_netz = [&](QWidget*, std::shared_ptr<CGGDatensatzBasis>& n) {
        CSessionVars::gib_instanz().setze_modus_wert(modus);
        n = virt;
        return 1;
    };
    // Without the server's write service, and outside the client, where
    // nothing is stored.
    for (const int m : {2, 1}) {
        SCOPED_TRACE(m);
        modus = m;
        CZugriffsmodus zugriff(2);
        fformen.fschritte.clear();
        for (QMdiSubWindow* w : fhaupt.fmdi->subWindowList()) delete w;
        CLogSammler log("befehle2_virtuell");
        CMeldungsFaenger boxen;
        fmodul.SlotNeuVirtuellesNetz();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        const std::string grund = modus == 2 ? "Keine Verbindung zum Server: Netz nicht gespeichert"
                                             : CImport::gib_text_nur_im_client().toStdString();
        EXPECT_TRUE(hat_logzeile(log, grund, log4cpp::Priority::ERROR));
        EXPECT_TRUE(hat_logzeile(log, "CUX_Zevav::Fehler beim Schreiben in DB", log4cpp::Priority::ERROR));
        ASSERT_EQ(boxen.fmeldungen.size(), 1u);
        EXPECT_EQ(boxen.fmeldungen[0].text, "Fehler beim Schreiben in DB");
        EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"netzform virtuell"}));
    }
}

TEST_F(Netzbefehle, LoeschenVerweigertMitGrund)
{
    struct SFall {
        bool form;
        bool rechte;
        bool bearbeitet;
        bool mit_stoerung;
        bool mitstoerungen;
        const char* text;
    };
    const std::vector<SFall> faelle = {
        {false, true, false, false, false, "Es sind keine Netzdaten geöffnet"},
        {true, false, false, false, false, "Keine Rechte zum Löschen der Netzdaten !"},
        {true, true, true, false, false, "Das Netz wird gerade bearbeitet und kann daher nicht gelöscht werden !"},
        // Without its faults a network that has faults is not deleted.
        {true, true, false, true, false, "An dem Netz hängen noch Störungen, es kann daher nicht gelöscht werden !"},
        // With them the question of the deletion comes ("Nein" here).
        {true, true, false, true, true, "In der Beta wird nicht überprüft ob an einem Netz noch Störungen hängen. "
                                        "Fortfahren?"},
        {true, true, false, false, false, "In der Beta wird nicht überprüft ob an einem Netz noch Störungen hängen. "
                                          "Fortfahren?"},
    };
    CLogSammler log("befehle2_netz_loeschen");
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.text);
        for (QMdiSubWindow* w : fhaupt.fmdi->subWindowList()) delete w;
        auto n = netz(2024, "N1");
        n->setze_iddatenbank(31);
        n->setze_nschreibrechte(f.rechte);
        n->setze_schreibschutz(!f.bearbeitet);
        CStoerung* s = stoerung("S1");
        if (f.mit_stoerung) {
            s->setze_netz(n);
            gib_alle_stoerungen().push_back(s);
        }
        if (f.form) {
            auto* form = CTestformen::neue_form<CNetzDat>(fhaupt.fmdi);
            form->fnetz = n;
            fhaupt.fmdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        }
        CMeldungsFaenger boxen({QStringLiteral("&No")});
        f.mitstoerungen ? fmodul.SlotNetzdatenStoerungenLoeschen() : fmodul.SlotLeereNetzdatenLoeschen();
        ASSERT_EQ(boxen.fmeldungen.size(), 1u);
        EXPECT_EQ(boxen.fmeldungen[0].text.toStdString(), f.text);
        s->setze_netz(nullptr);
    }
    EXPECT_EQ(dienste().anzahl("loescheNetz"), 0);
    EXPECT_FALSE(hat_logzeile(log, "Netz '2024 N1' gelöscht"));
}

TEST_F(Netzbefehle, GeloeschtesNetzWirdProtokolliert)
{
    CLogSammler log("befehle2_netz_geloescht");
    auto n = netz(2024, "N1");
    n->setze_iddatenbank(31);
    const std::string text = n->gib_text(3, false).toStdString();
    auto* form = CTestformen::neue_form<CNetzDat>(fhaupt.fmdi);
    form->fnetz = n;
    o2_zevav::MSchreibbNetzAntwort recht;
    recht.set_found(true);
    dienste().antworte("schreibberechtigungNetz", recht);
    CMeldungsFaenger boxen({QStringLiteral("&Yes")});
    fmodul.SlotNetzdatenStoerungenLoeschen();
    const auto a = dienste().letzte_anfrage<o2_zevav::MLoescheNetzAnfrage>("loescheNetz");
    EXPECT_EQ(a.dbid(), 31);
    EXPECT_TRUE(a.mitstoerungen());
    EXPECT_TRUE(hat_logzeile(log, "Netz '" + text + "' gelöscht"));
    EXPECT_TRUE(fhaupt.fmdi->subWindowList().isEmpty());

    // Outside the client nothing is deleted, so nothing is logged.
    CLogSammler danach("befehle2_netz_nicht_geloescht");
    CZugriffsmodus zugriff(1);
    form = CTestformen::neue_form<CNetzDat>(fhaupt.fmdi);
    form->fnetz = n;
    fmodul.SlotNetzdatenStoerungenLoeschen();
    EXPECT_FALSE(hat_logzeile(danach, "Netz '" + text + "' gelöscht"));
}

TEST_F(Netzbefehle, NichtGebauteBefehleNennenIhrenNamen)
{
    CLogSammler log("befehle2_netz_fehlt");
    CZugriffsmodus zugriff(1);
    fmodul.SlotVorjahrNetzDaten();
    fmodul.SlotKopiereNetzDaten();
    EXPECT_TRUE(hat_logzeile(log, "NOT_IMPLEMENTED SlotVorjahrNetzDaten noch nicht implementiert"));
    EXPECT_TRUE(hat_logzeile(log, "NOT_IMPLEMENTED SlotKopiereNetzDaten() noch nicht implementiert"));
}

}  // namespace
