// The load of the fault list from the database: which faults the network
// and selection filters leave on each kind of database (SQLite reads per
// network or with the filter text, MariaDB through the session's filter
// tables), the sub-records attached, and the upgrade of an old database.
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/users/db/bv_logsammler.h"
#include "users/anmeldung/cuserman.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "zevav/db/datenbank_registrierung.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/db/temptabellen.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

namespace {

using orvesta::test::CBVLogSammler;
using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

TEST(StoerungslisteLaden, FilterbedingungOhneRahmen)
{
    const struct {
        const char* where;
        const char* bedingung;
    } faelle[] = {
        {" WHERE ( (1=1));", "  (1=1)"},
        {" where ( (a=1) AND (b=2));\n", "  (a=1) AND (b=2)"},
        // Inside a value the same text stays.
        {" WHERE ( (St_C='x WHERE (y') AND (c=');'));", "  (St_C='x WHERE (y') AND (c=');')"},
        {" ,ux_fehlerorte WHERE ( (s=f) AND ( (FE='1') ) );", " ,ux_fehlerorte  (s=f) AND ( (FE='1') ) "},
        {"", ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(CImport::gib_filterbedingung_ohne_rahmen(CQString(fall.where)), CQString(fall.bedingung))
            << fall.where;
}

TEST(StoerungslisteLaden, OhneDatenbankWirdNichtsGelesen)
{
    CBVLogSammler protokoll;
    CLeseLog log;
    CImport::ImpDBStoerung(&log);
    EXPECT_TRUE(protokoll.enthaelt("Datenbank NICHT verbunden !", 300));
    EXPECT_TRUE(gib_alle_stoerungen().empty());
}

class StoerungslisteLaden : public orvesta::test::CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        fnetz1 = gespeichertes_netz(QStringLiteral("N1"));
        fnetz2 = gespeichertes_netz(QStringLiteral("N2"));
        for (const auto& [netz, nummer] : {std::pair{fnetz1, "A1"}, {fnetz1, "A2"}, {fnetz2, "B1"}}) {
            CStoerung* st = neue_stoerung(netz, QString::fromLatin1(nummer));
            ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
            fids[nummer] = st->gib_iddatenbank();
        }
        // The list is loaded anew; the networks stay loaded.
        leere_stoerungsliste();
    }
    void TearDown() override
    {
        setze_einstellung_wert("/Privat/Filter/Fehlerartart", 0u);
        setze_einstellung_wert("/Privat/Filter/Fehlerartauswahl", CQString());
        setze_mit_benutzerverwaltung(false);
        CUserMan::setze_b_read(true);
        fnetz1.reset();
        fnetz2.reset();
        CListenDatenbank::TearDown();
    }

    static QStringList nummern()
    {
        QStringList n;
        for (const CStoerung* s : gib_alle_stoerungen())
            n << s->gib_o();
        n.sort();
        return n;
    }
    bool ist_maria() const { return GetParam() == CZevavTestDatenbank::MariaDB; }

    std::shared_ptr<CGGDatensatz> fnetz1;
    std::shared_ptr<CGGDatensatz> fnetz2;
    std::map<std::string, int> fids;
};

TEST_P(StoerungslisteLaden, OhneFilterAlleStoerungenMitUnterdaten)
{
    CDataBase* tabellen = gib_temp_tabellen();
    ASSERT_NE(tabellen, nullptr);
    const bool auswahl_vorher = tabellen->filter_hilfstabelle();
    CLeseLog log;
    CImport::ImpDBStoerung(&log);
    EXPECT_EQ(nummern(), QStringList({"A1", "A2", "B1"}));
    for (const CStoerung* s : gib_alle_stoerungen()) {
        EXPECT_EQ(s->gib_fehlerorte().size(), 1u) << s->gib_o().toStdString();
        EXPECT_GT(s->gib_iddatenbank(), 0);
    }
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Datenbank eingelesen (3 Störung(en)) nach ")))
        << log.meldungen.join('\n').toStdString();
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Datenbank eingelesen (3 Fehlerort(e)) nach ")));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Gesamter Störungsimport nach ")));
    EXPECT_FALSE(log.hat_meldung(QStringLiteral("Filter aktiv")));
    EXPECT_EQ(tabellen->filter_hilfstabelle(), auswahl_vorher);
    EXPECT_TRUE(CImport::gib_stoerungsregister().empty());
}

// The overlap of the supply interruptions is determined where it is open.
TEST_P(StoerungslisteLaden, UeberschneidungNurWoOffen)
{
    CImport::SStoerungslisteDienste dienste;
    QStringList bestimmt;
    int berechnet = 0;
    dienste.ist_vu_ueberschneidung_offen = [](CStoerung& s) { return s.gib_o() != CQString("A2"); };
    dienste.berechne_datenschnittstelle = [&](CStoerung&) { ++berechnet; };
    dienste.bestimme_vu_ueberschneidung = [&](CStoerung& s) { bestimmt << s.gib_o(); };
    CImport::setze_stoerungsliste_dienste(dienste);
    CLeseLog log;
    CImport::ImpDBStoerung(&log);
    bestimmt.sort();
    EXPECT_EQ(bestimmt, QStringList({"A1", "B1"}));
    EXPECT_EQ(berechnet, 2);
}

// With the program's services a fault keeps the stage grouping stored with
// it: the load computes it only where it is still open.
TEST_P(StoerungslisteLaden, GespeicherteGruppierungBleibtMitDenDienstenDesProgramms)
{
    const SStrukturDienste struktur = gib_struktur_dienste();
    const CImport::SStoerungslisteDienste liste = CImport::gib_stoerungsliste_dienste();
    const CImport::SExcelImportDienste excel = CImport::gib_excel_import_dienste();
    const SNetzXmlDienste netzxml = gib_netzxml_dienste();
    registriere_zevav_datenbank();

    // Computed, a fault with one stage follows "/Orvesta/Versorgungsmodus";
    // stored is the other grouping.
    CStoerung probe(0, 2);
    probe.bestimme_vu_gruppierung();
    const bool berechnet = probe.ist_vu_gruppiert();
    const CDBTabelle* t = gib_zevav_datenbank()->gib_datenstruktur()->gib_tabelle(edbt_stoe);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(fuehre_aus(QStringLiteral("UPDATE ux_stoerungen SET %1=%2")
                               .arg(t->gib_spaltenname(stoe_spalte::edbs_vu_grup_nach_sta))
                               .arg(berechnet ? 0 : 1)));
    CLeseLog log;
    CImport::ImpDBStoerung(&log);
    ASSERT_EQ(nummern(), QStringList({"A1", "A2", "B1"}));
    for (const CStoerung* st : gib_alle_stoerungen()) {
        EXPECT_FALSE(st->ist_vu_gruppierung_offen()) << st->gib_o().toStdString();
        EXPECT_EQ(st->ist_vu_gruppiert(), !berechnet) << st->gib_o().toStdString();
    }

    // A fault whose grouping is open gets it as its stages say.
    CStoerung* offen = gib_alle_stoerungen().front();
    offen->setze_vu_gruppiert_nach_stationen(0xFFFFFFFFu);
    const CImport::SStoerungslisteDienste& dienste = CImport::gib_stoerungsliste_dienste();
    ASSERT_TRUE(dienste.ist_vu_ueberschneidung_offen(*offen));
    dienste.bestimme_vu_ueberschneidung(*offen);
    EXPECT_FALSE(offen->ist_vu_gruppierung_offen());
    EXPECT_EQ(offen->ist_vu_gruppiert(), berechnet);

    setze_struktur_dienste(struktur);
    CImport::setze_stoerungsliste_dienste(liste);
    CImport::setze_excel_import_dienste(excel);
    setze_netzxml_dienste(netzxml);
}

// Nothing stored: no pass over sub-records; a driver without result sizes
// stops after its count.
TEST_P(StoerungslisteLaden, LeereTabelle)
{
    ASSERT_TRUE(fuehre_aus(QStringLiteral("DELETE FROM ux_stoerungen")));
    CLeseLog log;
    CImport::ImpDBStoerung(&log);
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    EXPECT_FALSE(log.hat_meldung(QStringLiteral("Fehlerort(e)")));
    const bool kennt_groesse = CIDataBase::gib_datenbank()->kennt_abfragegroesse();
    EXPECT_EQ(log.hat_meldung(QStringLiteral("Datenbank eingelesen (0 Störung(en)) nach ")), kennt_groesse);
    EXPECT_EQ(log.hat_meldung(QStringLiteral("Gesamter Störungsimport nach ")), kennt_groesse);
}

// A user without the right to read all networks gets the faults of the
// loaded networks only; a filter row the session left from before is gone.
TEST_P(StoerungslisteLaden, NetzfilterNurGeladeneNetze)
{
    auto& netze = gib_netzliste();
    netze.remove_if([&](const CNetzZeiger& n) { return n.get() == fnetz2.get(); });
    ASSERT_TRUE(fuehre_aus(QStringLiteral("INSERT INTO ux_tmp_stoe (iiid, stid) VALUES (%1, %2)")
                               .arg(CIDataBase::gib_session_id())
                               .arg(fids["B1"])));
    CSessionVars::gib_instanz().setze_modus_wert(2);
    CUserMan::setze_b_read(false);
    CLeseLog log;
    CImport::ImpDBStoerung(&log);
    CSessionVars::gib_instanz().setze_modus_wert(1);
    EXPECT_EQ(nummern(), QStringList({"A1", "A2"})) << log.meldungen.join('\n').toStdString();
    if (ist_maria()) {
        EXPECT_TRUE(log.zeilen.contains(QStringLiteral("Netzliste ...")));
        EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_tmp_stoe WHERE iiid=%1")
                             .arg(CIDataBase::gib_session_id())),
                  2);
    }
}

// The selection filter with "WHERE (" inside a selected value: the value
// reaches the database as it is.
TEST_P(StoerungslisteLaden, StoerungsfilterBehaeltWerte)
{
    ASSERT_TRUE(fuehre_aus(QStringLiteral("UPDATE ux_stoerungen SET St_C='a WHERE (b' WHERE stid=%1")
                               .arg(fids["A2"])));
    setze_einstellung_wert("/Privat/Filter/Fehlerartart", 1u);
    setze_einstellung_wert("/Privat/Filter/Fehlerartauswahl", CQString("a WHERE (b;"));
    CBVLogSammler protokoll;
    CLeseLog log;
    CImport::ImpDBStoerung(&log);
    EXPECT_EQ(nummern(), QStringList({"A2"})) << log.meldungen.join('\n').toStdString();
    EXPECT_TRUE(protokoll.enthaelt("Störungen einlesen: Filter aktiv !", 400));
    EXPECT_EQ(log.zeilen.contains(QStringLiteral("Stoerungen filtern ...")), ist_maria());
}

// Below version 3 every fault is read, its check status derived and
// written back; a user who is no administrator gets nothing.
TEST_P(StoerungslisteLaden, AlteDatenbankversion)
{
    CImport::SStoerungslisteDienste dienste;
    int berechnet = 0;
    dienste.berechne_datenschnittstelle = [&](CStoerung& s) {
        ++berechnet;
        s.setze_pruefstatus_vdn(1);
    };
    CImport::setze_stoerungsliste_dienste(dienste);

    setze_mit_benutzerverwaltung(true);
    setze_sitzungsrechte_quelle([] {
        SSitzungsrechte r;
        r.recht_stufe = 3;
        return r;
    });
    setze_gespeicherte_db_version(2);
    {
        CLeseLog log;
        CImport::ImpDBStoerung(&log);
        EXPECT_TRUE(gib_alle_stoerungen().empty());
        EXPECT_FALSE(log.hat_meldung(QStringLiteral("Datenbank eingelesen")));
    }
    setze_sitzungsrechte_quelle([] {
        SSitzungsrechte r;
        r.recht_stufe = 5;
        return r;
    });
    setze_gespeicherte_db_version(2);
    CLeseLog log;
    CImport::ImpDBStoerung(&log);
    // The filter is not applied: all faults.
    EXPECT_EQ(nummern(), QStringList({"A1", "A2", "B1"}));
    EXPECT_EQ(berechnet, 3);
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE pstatus=1")), 3)
        << log.meldungen.join('\n').toStdString();
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 3 Störung(en) ( ")));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Störungsimport und -export nach ")));
    EXPECT_EQ(gib_gespeicherte_db_version(), static_cast<int>(gib_programm_dbversion()));

    // A newer version without need of an update: read as usual.
    CLeseLog neu;
    leere_stoerungsliste();
    berechnet = 0;
    setze_gespeicherte_db_version(5);
    CImport::setze_stoerungsliste_dienste({});
    CImport::ImpDBStoerung(&neu);
    EXPECT_EQ(nummern(), QStringList({"A1", "A2", "B1"}));
    EXPECT_EQ(berechnet, 0);
    EXPECT_TRUE(neu.hat_meldung(QStringLiteral("Gesamter Störungsimport nach ")));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungslisteLaden,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
