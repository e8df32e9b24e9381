// The gas message list as evaluation: its catalogue and filters after
// construction, a run over a small fixture, the row export, the settings
// per mode and the title.
#include "gas/evaluations/cgasauswertmeldliste.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GasMeldliste : public ::testing::Test {
protected:
    void SetUp() override
    {
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        fkunde = gib_ovmisc_kundenversion();
        setze_kundenversion(0);
        fkonf = gib_sv_gas_auswertkonf_meldliste().gib_qwert();
        fkonf_hm = gib_sv_gas_auswertkonf_meldliste_hm().gib_qwert();
    }
    void TearDown() override
    {
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        setze_kundenversion(fkunde);
        gib_sv_gas_auswertkonf_meldliste().setze_qwert(fkonf);
        gib_sv_gas_auswertkonf_meldliste_hm().setze_qwert(fkonf_hm);
    }
    // A loaded message (details read) of 2021.
    CGasStoerung* meldung(const char* evu, const char* nummer, const char* name)
    {
        auto* m = new CGasStoerung(CGasSchluessel(99999999, CQString(evu), CQString(" Meldung"), 2021));
        m->setze_nummer(CQString(nummer));
        m->setze_string(e_gs_s_meld_name, CQString(name));
        m->setze_string(e_gs_s_meld_inhalt, CQString("1"));
        m->setze_komplett_eingelesen(true);
        CGasStoerung::fuege_geladene_stoerung_hinzu(m);
        return m;
    }
    // The exported rows, each as its values' texts.
    static QList<QStringList> zeilen(CGasAuswertMeldliste& liste)
    {
        QList<QStringList> z;
        for (bool ok = liste.erste_zeile(); ok; ok = liste.naechste_zeile()) {
            QStringList werte;
            for (const QVariant& v : liste.value_vector) werte << v.toString();
            z << werte;
        }
        return z;
    }

    orvesta::test::CGasTestZugriff fzugriff;
    unsigned fkunde = 0;
    CQString fkonf;
    CQString fkonf_hm;
};

TEST_F(GasMeldliste, NummerKatalogUndFilterNachDemBau)
{
    CGasAuswertMeldliste liste(nullptr, CQString());
    EXPECT_EQ(liste.aktuelle_auswertung, 4);
    EXPECT_EQ(liste.gib_modus(), 0);
    EXPECT_EQ(liste.ferste_statusspalte, 5001);
    ASSERT_FALSE(liste.ergall.isEmpty());
    EXPECT_EQ(liste.ergall.first().first, 11);
    // Class 0 is always active: its status column closes the catalogue.
    EXPECT_EQ(liste.ergall.last().first, 5001);
    QList<unsigned> filter;
    for (int i = 0; i < liste.num_of_settings; ++i) filter << liste.gib_filterkennung(i);
    // Without a supply-area list no filter 82; the search fields (47) need
    // the gas database's table description.
    int tabelle = e_gs_s_meld_name;
    QList<unsigned> erwartet{86, 83, 87, 48, 47, 44, 45, 46};
    if (!liste.gib_suchkatalog(&tabelle)) erwartet.removeAll(47);
    EXPECT_EQ(filter, erwartet);
}

TEST_F(GasMeldliste, LaufNurMeldungenZweiBetreiberBleibenGetrennt)
{
    // Fixture: two operators with message number 1, a later message of E1
    // with number 1 (it wins), and a fault with a network (never listed).
    meldung("E1", "1", "Anna");
    meldung("E2", "1", "Bert");
    meldung("E1", "1", "Carla");
    CGasNetz* netz = CGasNetze::neuesNetz(CGasSchluessel(4, CQString("E1"), CQString("00001"), 2021));
    CGasStoerung* stoerung = meldung("E1", "7", "Netzstoerung");
    stoerung->setze_netz(netz);

    CGasAuswertMeldliste liste(nullptr, CQString());
    liste.setze_netzbetreiber(CQString("Alle"));
    // Shown: the caller's name only.
    liste.ergall.clear();
    liste.ergall.append({e_gs_s_meld_name, true});
    liste.erg_all = 1;
    liste.baue_aktive_varianten();
    int modus = 0;
    ASSERT_TRUE(liste.auswerten(&modus));
    EXPECT_EQ(liste.fzeilen, 2);
    // Keys descend: E2 before E1; values: fault number, operator, cells.
    EXPECT_EQ(zeilen(liste), (QList<QStringList>{{"1", "E2", "Bert"}, {"1", "E1", "Carla"}}));
    // A second run keeps them apart as well.
    ASSERT_TRUE(liste.auswerten(&modus));
    EXPECT_EQ(liste.fzeilen, 2);
}

TEST_F(GasMeldliste, ZeilenidentitaetFindetNurMeldungen)
{
    CGasNetz* netz = CGasNetze::neuesNetz(CGasSchluessel(4, CQString("E1"), CQString("00001"), 2021));
    CGasStoerung* stoerung = meldung("E1", "5", "Netzstoerung");
    stoerung->setze_netz(netz);
    EXPECT_EQ(CGasAuswertMeldliste::finde_meldung(CQString("E1"), 2021, CQString("5")), nullptr);
    CGasStoerung* m = meldung("E1", "5", "Meldung");
    EXPECT_EQ(CGasAuswertMeldliste::finde_meldung(CQString("E1"), 2021, CQString("5")), m);
    EXPECT_EQ(CGasAuswertMeldliste::finde_meldung(CQString("E1"), 2020, CQString("5")), nullptr);

    // The row of a run carries the number and operator that find it.
    CGasAuswertMeldliste liste(nullptr, CQString());
    liste.setze_netzbetreiber(CQString("Alle"));
    int modus = 0;
    ASSERT_TRUE(liste.auswerten(&modus));
    ASSERT_EQ(liste.fzeilen, 1);
    ASSERT_TRUE(liste.erste_zeile());
    EXPECT_EQ(liste.value_vector.value(0).toString(), QStringLiteral("5"));
    EXPECT_EQ(liste.value_vector.value(1).toString(), QStringLiteral("E1"));
    EXPECT_EQ(liste.gib_text_loeschen(), CQString("Lösche markierte Störung(en)"));
    EXPECT_TRUE(liste.mit_loeschen());
    EXPECT_TRUE(liste.mit_maske());
}

// Deleting the marked rows: E2's message is deleted; E1's, whose database
// edit lock another user holds, is logged and counted, one summary box.
TEST_F(GasMeldliste, LoeschenLehntGesperrteMeldungAb)
{
    CGasStoerung* gesperrt = meldung("E1", "5", "Anna");
    CGasStoerung* frei = meldung("E2", "5", "Bert");
    CGasAuswertMeldliste liste(nullptr, CQString());
    liste.setze_netzbetreiber(CQString("Alle"));
    // No year key column: the row's year is the evaluation's.
    liste.setze_jahr(2021);
    int modus = 0;
    ASSERT_TRUE(liste.auswerten(&modus));
    ASSERT_EQ(liste.fzeilen, 2);

    SGasLoeschlaufDienste dienste;
    std::vector<CGasStoerung*> geloescht;
    QStringList meldungen;
    dienste.frage = [](const CQString&) { return true; };
    dienste.sperrinhaber = [&](const CGasStoerung& s) { return &s == gesperrt ? CQString("meier") : CQString(); };
    dienste.loesche = [&](CGasStoerung* s) {
        geloescht.push_back(s);
        return true;
    };
    dienste.melde_fehler = [&](const CQString&, const CQString& text) { meldungen << QString(text); };
    dienste.signalton = [&] { meldungen << QStringLiteral("ton"); };
    liste.floeschdienste = &dienste;
    // Rows in key order: E2, then E1.
    for (int wert : {-2, 0, 1, -1}) liste.loesche_zeile(wert);
    liste.floeschdienste = nullptr;

    EXPECT_EQ(geloescht, std::vector<CGasStoerung*>{frei});
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("1 Fehler beim Löschen der Gas-Störungen")});
    EXPECT_EQ(liste.floeschstatus, 0);
}

TEST_F(GasMeldliste, KonfigurationJeModusUndTitel)
{
    CGasAuswertMeldliste liste(nullptr, CQString());
    gib_sv_gas_auswertkonf_meldliste().setze_qwert(CQString("null"));
    gib_sv_gas_auswertkonf_meldliste_hm().setze_qwert(CQString("eins"));
    liste.setze_modus(1);
    liste.schreibe_konfiguration(CQString("neu"));
    EXPECT_EQ(gib_sv_gas_auswertkonf_meldliste_hm().gib_qwert(), CQString("neu"));
    EXPECT_EQ(gib_sv_gas_auswertkonf_meldliste().gib_qwert(), CQString("null"));
    // Always read from the mode-0 setting.
    EXPECT_EQ(liste.lese_konfiguration(), CQString("null"));
    liste.setze_auswertungsname(CQString("Meldungsliste abgeschlossen"));
    EXPECT_EQ(liste.gib_titel(), CQString("Meldungsliste abgeschlossen"));
    liste.setze_modus(2);
    liste.schreibe_konfiguration(CQString("zwei"));
    EXPECT_EQ(gib_sv_gas_auswertkonf_meldliste().gib_qwert(), CQString("zwei"));
    EXPECT_EQ(liste.gib_titel(), CQString("Auswertung Meldungsliste abgeschlossen"));
}

}  // namespace
