// The gas fault list over a small set of faults in memory: rows, key cells,
// row order, the list's own filters, configuration by mode, title and the
// deletion of marked rows.
#include "gas/evaluations/cgasauswertstoeliste.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/evaluations/gas_stoerungsliste_registrierung.h"
#include "gas/gas_formular_dienste.h"

#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/model/registrierung_gas.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/gas/evaluations/stoeliste_testhilfe.h"
#include "tests/gas/model/gas_testzugriff.h"

#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A fault whose edit lock the test can set.
class CTestStoerung : public CGasStoerung {
public:
    using CGasStoerung::CGasStoerung;
    using CGasStoerung::setze_schreibberechtigung_wert;
};

struct SFall {
    const char* netz;  // nullptr: a message without net
    const char* nummer;
    const char* anlass;
};

class GasStoeliste : public ::testing::Test {
protected:
    static void SetUpTestSuite() { orvesta::test::lies_gas_kataloge(); }
    void SetUp() override
    {
        fliste = orvesta::test::baue_test_stoeliste(fnetz);
    }
    void TearDown() override
    {
        fliste.reset();
        fstoerungen.clear();
        CGasNetze::loesche_alle();
        for (const char* s : {"/Privat/Auswertung_Gas/Konfiguration/Stoeliste",
                              "/Privat/Auswertung_Gas/Konfiguration/Stoeliste_HM",
                              "/Privat/Auswertung_Gas/Konfiguration/Stoeliste_Filter"})
            setze_einstellung_wert(s, CQString());
        setze_einstellung_wert("/Orvesta/Gas/Druckstufe", true);
    }

    CTestStoerung* lege_an(const SFall& f)
    {
        const CQString netz(f.netz ? f.netz : "");
        auto s = std::make_unique<CTestStoerung>(CGasSchluessel(2, CQString("E1"), netz, 2024));
        s->setze_nummer(CQString(f.nummer));
        s->setze_string(e_gs_s_a, CQString(f.anlass));
        s->setze_komplett_eingelesen(true);
        if (f.netz) s->setze_netz(fnetz);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s.get());
        fstoerungen.push_back(std::move(s));
        return fstoerungen.back().get();
    }

    // Key cells and shown cells of every exported row, as texts.
    std::vector<QStringList> zeilen()
    {
        std::vector<QStringList> z;
        if (!fliste->erste_zeile()) return z;
        do {
            QStringList zeile;
            for (const QVariant& v : fliste->value_vector) zeile << v.toString();
            z.push_back(zeile);
        } while (fliste->naechste_zeile());
        return z;
    }

    int filterindex(int kennung)
    {
        for (int i = 0; i < fliste->num_of_settings; ++i)
            if (static_cast<int>(fliste->gib_filterkennung(i)) == kennung) return i;
        return -1;
    }

    void waehle(int kennung, const QString& text)
    {
        const int i = filterindex(kennung);
        ASSERT_GE(i, 0) << kennung;
        fliste->setze_filter_gewaehlt(i, true);
        fliste->waehle_filterwert(i, CQString(text));
    }

    orvesta::test::CGasTestZugriff fzugriff;
    KundenversionFuerTest fversion{0};
    CGasNetz* fnetz = nullptr;
    std::vector<std::unique_ptr<CTestStoerung>> fstoerungen;
    std::unique_ptr<CGasAuswertStoeliste> fliste;
};

}  // namespace

// Three faults of one net and one message: the message is left out; the key
// cells are net number, fault number and (appended because "Netzbetreiber"
// is off and the selection is "Alle") the operator; fault numbers descend as
// texts, so "9" before "3" before "10". The shown columns are message
// content (no code: the catalogue's text for a missing code), onset (unset:
// empty), damage count and stage count (0).
TEST_F(GasStoeliste, RowsKeyCellsAndOrder)
{
    lege_an({"00001", "10", "S1"});
    lege_an({"00001", "9", "G1"});
    lege_an({"00001", "3", ""});
    lege_an({nullptr, "7", "S1"});
    ASSERT_TRUE(fliste->berechne_lokal());
    EXPECT_EQ(fliste->gib_aktive_gruppierungen(), (std::vector<int>{5, 6, 1}));
    const std::vector<QStringList> z = zeilen();
    ASSERT_EQ(z.size(), 3u);
    const QStringList erwartet[] = {
        {"00001", "9", "E1", "<fehlende Angabe>", "", "0", "0"},
        {"00001", "3", "E1", "<fehlende Angabe>", "", "0", "0"},
        {"00001", "10", "E1", "<fehlende Angabe>", "", "0", "0"},
    };
    for (size_t i = 0; i < z.size(); ++i) EXPECT_EQ(z[i], erwartet[i]) << i;
    EXPECT_EQ(fliste->num_of_rows, 3);
}

TEST_F(GasStoeliste, InterruptionFilterChoices)
{
    lege_an({"00001", "1", "G1"});
    lege_an({"00001", "2", "S1"});
    lege_an({"00001", "3", ""});
    lege_an({nullptr, "4", "S1"});
    const struct {
        const char* wahl;
        std::vector<QString> nummern;
    } faelle[] = {
        {"nur GVU", {"1"}},
        {"nur stochastisch", {"3", "2"}},
        // The message's empty net number sorts after every net.
        {"mit Meldungen", {"3", "2", "1", "4"}},
    };
    for (const auto& f : faelle) {
        waehle(20, QString::fromUtf8(f.wahl));
        ASSERT_TRUE(fliste->berechne_lokal());
        std::vector<QString> nummern;
        for (const QStringList& zeile : zeilen()) nummern.push_back(zeile.value(1));
        EXPECT_EQ(nummern, f.nummern) << f.wahl;
    }
}

TEST_F(GasStoeliste, ForceMajeureSwitch)
{
    // Marked as the model marks it: the flag and its text.
    CGasStoerung* hg = lege_an({"00001", "1", "S1"});
    hg->setze_bool(e_gs_s_hg, true);
    hg->setze_string(e_gs_s_hg, CQString("1"));
    lege_an({"00001", "2", "S1"});
    ASSERT_TRUE(fliste->berechne_lokal());
    EXPECT_EQ(zeilen().size(), 2u);
    const int i = filterindex(51);
    ASSERT_GE(i, 0);
    fliste->setze_filter_zeigt_wert(i, true);
    ASSERT_TRUE(fliste->berechne_lokal());
    const std::vector<QStringList> z = zeilen();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].value(1), QStringLiteral("2"));
}

TEST_F(GasStoeliste, ConfigurationByModeAndTitle)
{
    const struct {
        int modus;
        const char* schluessel;
    } faelle[] = {
        {0, "/Privat/Auswertung_Gas/Konfiguration/Stoeliste"},
        {1, "/Privat/Auswertung_Gas/Konfiguration/Stoeliste_HM"},
        {2, "/Privat/Auswertung_Gas/Konfiguration/Stoeliste_Filter"},
        {5, "/Privat/Auswertung_Gas/Konfiguration/Stoeliste"},
    };
    for (const auto& f : faelle) {
        fliste->fawmode = f.modus;
        const CQString text(QStringLiteral("konf %1").arg(f.modus));
        fliste->schreibe_konfiguration(text);
        EXPECT_EQ(QString(gib_text_einstellung(f.schluessel)), QString(text)) << f.modus;
    }
    // Read back from mode 0's key whatever the mode.
    fliste->fawmode = 2;
    EXPECT_EQ(QString(fliste->lese_konfiguration()), QStringLiteral("konf 5"));
    EXPECT_TRUE(QString(fliste->gib_titel()).endsWith(QStringLiteral(" (Stationsfilter)")));
    fliste->fawmode = 1;
    EXPECT_EQ(QString(fliste->gib_titel()), QString(fliste->gib_auswertungsname()));
}

TEST_F(GasStoeliste, BuiltInDefinition)
{
    EXPECT_EQ(QString(CGasAuswertStoeliste::gib_standardkonfiguration()),
              QStringLiteral("0;Störungsliste;Störungsliste;Alle;99;110,346,347,351;9:VU>1s,51,48,44;2,1,5,4,6;"));
}

TEST_F(GasStoeliste, OutOfRangeTexts)
{
    EXPECT_EQ(QString(fliste->gib_aktive_ueberschrift(-1)), QStringLiteral("???"));
    EXPECT_EQ(QString(fliste->gib_aktive_ueberschrift(fliste->erg_col)), QStringLiteral("???"));
    EXPECT_EQ(fliste->gib_aktives_format(fliste->erg_col), 0);
    EXPECT_EQ(QString(fliste->gib_ergebnisvariable(fliste->erg_all)), QStringLiteral("???"));
    EXPECT_TRUE(QString(fliste->gib_ergebnisvariable(fliste->erg_all - 1)).isEmpty());  // status column 5001
    EXPECT_EQ(QString(fliste->gib_text_loeschen()), QStringLiteral("Lösche markierte Störung(en)"));
}

// Two marked rows, one of them held in an entry (its edit lock): one is
// deleted, the other logged and counted, one summary box with the count.
TEST_F(GasStoeliste, DeleteMarkedRowsWithLockAndRights)
{
    CTestStoerung* frei = lege_an({"00001", "1", "S1"});
    CTestStoerung* gesperrt = lege_an({"00001", "2", "S1"});
    CTestStoerung* ohne_recht = lege_an({"00001", "3", "S1"});
    frei->setze_schreibrecht(true);
    gesperrt->setze_schreibrecht(true);
    gesperrt->setze_schreibberechtigung_wert(true);
    ohne_recht->setze_schreibrecht(false);
    ASSERT_TRUE(fliste->berechne_lokal());

    QStringList fragen;
    QStringList meldungen;
    SGasListenaktionenAnbindung a;
    bool antwort = false;
    a.frage = [&](const CQString&, const CQString& text) {
        fragen << QString(text);
        return antwort;
    };
    a.melde_fehler = [&](const CQString&, const CQString& text) { meldungen << QString(text); };
    setze_gas_listenaktionen_anbindung(a);

    std::vector<CGasStoerung*> geloescht;
    auto finde = [this](int z) { return fliste->suche_stoerung_zeile(z); };
    auto loesche = [&](CGasStoerung* s) {
        geloescht.push_back(s);
        return true;
    };

    // Declined: nothing happens, the closing call ends the pass.
    fliste->loesche_markierte(-1, finde, loesche);
    fliste->loesche_markierte(0, finde, loesche);
    fliste->loesche_markierte(-1, finde, loesche);
    EXPECT_TRUE(geloescht.empty());
    EXPECT_EQ(fliste->floeschstatus, 0);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_TRUE(fragen[0].startsWith(QStringLiteral("1 markierte Gas-Störungen löschen?\n")));

    // Rows in key order: "3", "2", "1".
    antwort = true;
    fliste->loesche_markierte(-3, finde, loesche);
    for (int z = 0; z < 3; ++z) fliste->loesche_markierte(z, finde, loesche);
    fliste->loesche_markierte(-1, finde, loesche);
    EXPECT_EQ(geloescht, std::vector<CGasStoerung*>{frei});
    EXPECT_EQ(fliste->floeschstatus, 0);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("2 Fehler beim Löschen der Gas-Störungen"));
    setze_gas_listenaktionen_anbindung({});
}

namespace {

// The database's lock holder of a fault by its id.
class CSperrZugriff : public orvesta::test::CGasTestZugriff {
public:
    CQString ist_stoerung_gelockt(unsigned int id) override { return id == 7 ? CQString("meier") : CQString(); }
};

}  // namespace

// A fault whose database edit lock another user holds is refused like one
// held here: logged, counted, not deleted; the fault beside it is deleted.
TEST_F(GasStoeliste, DeleteRefusesFaultLockedInTheDatabase)
{
    CSperrZugriff zugriff;
    CTestStoerung* frei = lege_an({"00001", "1", "S1"});
    CTestStoerung* fremd = lege_an({"00001", "2", "S1"});
    frei->setze_id(6);
    fremd->setze_id(7);
    ASSERT_TRUE(fliste->berechne_lokal());

    QStringList meldungen;
    SGasListenaktionenAnbindung a;
    a.frage = [](const CQString&, const CQString&) { return true; };
    a.melde_fehler = [&](const CQString&, const CQString& text) { meldungen << QString(text); };
    setze_gas_listenaktionen_anbindung(a);
    orvesta::test::CLogMitschnitt log;

    std::vector<CGasStoerung*> geloescht;
    auto finde = [this](int z) { return fliste->suche_stoerung_zeile(z); };
    auto loesche = [&](CGasStoerung* s) {
        geloescht.push_back(s);
        return true;
    };
    for (int wert : {-2, 0, 1, -1}) fliste->loesche_markierte(wert, finde, loesche);
    setze_gas_listenaktionen_anbindung({});

    EXPECT_EQ(geloescht, std::vector<CGasStoerung*>{frei});
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("1 Fehler beim Löschen der Gas-Störungen"));
    const QString text = log.zeilen.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("wird gerade bearbeitet"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString(fremd->gib_name()))) << text.toStdString();
}

// Critical message content "1"; report at 10:00:00, forwarded after 30:59
// (30 whole minutes: dropped), after 31:00 (kept), without forwarding time
// (kept, the time cannot be determined); content "5" is not critical.
TEST_F(GasStoeliste, CriticalMessagesOverThirtyMinutes)
{
    const struct {
        const char* nummer;
        const char* inhalt;
        const char* weiter;
    } faelle[] = {
        {"1", "1", "10.03.2024 10:30:59"},
        {"2", "1", "10.03.2024 10:31:00"},
        {"3", "1", nullptr},
        {"4", "5", "10.03.2024 11:00:00"},
    };
    for (const auto& f : faelle) {
        CGasStoerung* s = lege_an({"00001", f.nummer, "S1"});
        s->setze_string(e_gs_s_meld_inhalt, CQString(f.inhalt));
        s->setze_zeit(e_gs_v_meld_zeit, CZeitVDN(CQString("10.03.2024 10:00:00")));
        if (f.weiter) s->setze_zeit(e_gs_v_wl_um2, CZeitVDN(CQString(f.weiter)));
    }
    waehle(83, QStringLiteral("Krit. M.>30 Min."));
    ASSERT_TRUE(fliste->berechne_lokal());
    std::vector<QString> nummern;
    for (const QStringList& zeile : zeilen()) nummern.push_back(zeile.value(1));
    EXPECT_EQ(nummern, (std::vector<QString>{"3", "2"}));
}

// Two faults under one row key: one row with the later fault's cells.
TEST_F(GasStoeliste, EqualRowKeysKeepTheLaterFault)
{
    lege_an({"00001", "5", "S1"});
    CGasStoerung* spaeter = lege_an({"00001", "5", "S1"});
    spaeter->setze_string(e_gs_s_meld_inhalt, CQString("1"));
    ASSERT_TRUE(fliste->berechne_lokal());
    const std::vector<QStringList> z = zeilen();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_NE(z[0].value(3), QStringLiteral("<fehlende Angabe>"));
}

TEST_F(GasStoeliste, PressureStageKeyColumnFollowsItsSetting)
{
    auto offeriert = [](CGasAuswertStoeliste& l, int kennung) {
        for (int i = 0; i < l.num_of_variation; ++i)
            if (static_cast<int>(l.gib_variationskennung(i)) == kennung) return true;
        return false;
    };
    EXPECT_FALSE(offeriert(*fliste, 4));
    setze_einstellung_wert("/Orvesta/Gas/Druckstufe", true);
    CGasAuswertStoeliste mit(nullptr, CQString());
    EXPECT_TRUE(offeriert(mit, 4));
    EXPECT_TRUE(offeriert(mit, 6));
}

// Cells of one fault without stages or damages, with a comment of two
// blocks, the check switches "0100" and a check that passes class 0 and
// fails class 3.
TEST_F(GasStoeliste, CellsOfOneFault)
{
    CGasStoerung* s = lege_an({"00001", "1", "S1"});
    s->setze_kommentar(CQString("a\n<Zel-EOB>\nb"));
    s->setze_string(e_gs_s_keine_plausi, CQString("0100"));
    const SGasPlausiDienste vorher = gib_gas_plausi_dienste();
    SGasPlausiDienste pruefung;
    pruefung.plausibilisiere = [](CGasStoerung&, CGasPlausiErgebnisse& e, QString&, bool) {
        e[0] = 1;
        e[3] = 0;
    };
    registriere_gas_plausi_dienste(pruefung);

    const std::vector<int> spalten = {e_gs_x_kommentar, CGasmisc::evall_meldungstext, CGasmisc::evall_bemerkung,
                                      CGasmisc::evall_30minbemerkung, CGasmisc::evall_anzvu, CGasmisc::evall_vbeginn,
                                      CGasmisc::evall_vdauer, CGasmisc::evall_vdauerh, CGasmisc::evall_vdauermin,
                                      CGasmisc::evall_ist_plausi_dvgw, CGasmisc::evall_ist_plausi_meldung, 5001, 5004};
    fliste->erg_typ.clear();
    for (int sp : spalten) fliste->erg_typ.append(sp);
    fliste->erg_col = fliste->erg_typ.size();
    const std::vector<QVariant> z = fliste->bilde_zellen(*s);
    registriere_gas_plausi_dienste(vorher);

    ASSERT_EQ(z.size(), spalten.size());
    EXPECT_EQ(z[0].toString(), QStringLiteral("a | b"));
    EXPECT_EQ(z[1].toString(), QStringLiteral("a"));
    EXPECT_EQ(z[2].toString(), QStringLiteral("b"));
    EXPECT_EQ(z[3].toString(), QString());
    EXPECT_EQ(z[4].toInt(), 0);
    EXPECT_EQ(z[5].toString(), QString());
    EXPECT_EQ(z[6].toString(), QString());
    EXPECT_FALSE(z[7].isValid());
    EXPECT_FALSE(z[8].isValid());
    EXPECT_EQ(z[9].toString(), QString(fliste->fsja));
    EXPECT_EQ(z[10].toString(), QString(fliste->fsnein));
    EXPECT_EQ(z[11].toString(), QStringLiteral("ok"));
    EXPECT_EQ(z[12].toString(), QStringLiteral("Fehler"));
    EXPECT_NE(QString(fliste->fsja), QString(fliste->fsnein));
}

TEST_F(GasStoeliste, RegisteredMakerBuildsNumberOne)
{
    registriere_gas_stoerungsliste();
    const FGasAuswertungFabrik& fabrik = gib_gas_auswertung_fabrik(1);
    ASSERT_TRUE(static_cast<bool>(fabrik));
    std::unique_ptr<CGasAuswertungen> liste(fabrik());
    ASSERT_NE(dynamic_cast<CGasAuswertStoeliste*>(liste.get()), nullptr);
    EXPECT_EQ(liste->gib_aktuelle_auswertung(), 1);
    EXPECT_TRUE(static_cast<bool>(gib_gas_befehl(EGasBefehl::stoerungsliste)));
    registriere_gas_auswertung(1, nullptr);
    registriere_gas_befehl(EGasBefehl::stoerungsliste, nullptr);
}

// The message-content filter offers the catalogue's texts; choosing one
// keeps the faults with its code.
TEST_F(GasStoeliste, MessageContentFilterByCatalogueText)
{
    const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString("Meldungsinhalt"));
    ASSERT_NE(k, nullptr);
    const auto eintraege = k->gib_eintraege2(false);
    ASSERT_GE(eintraege.size(), 2u);
    lege_an({"00001", "1", "S1"})->setze_string(e_gs_s_meld_inhalt, eintraege[1].first);
    lege_an({"00001", "2", "S1"})->setze_string(e_gs_s_meld_inhalt, eintraege[0].first);
    const int i = filterindex(87);
    ASSERT_GE(i, 0);
    EXPECT_EQ(fliste->gib_filterliste(i).size(), static_cast<int>(eintraege.size()));
    waehle(87, QString(eintraege[1].second));
    ASSERT_TRUE(fliste->berechne_lokal());
    const std::vector<QStringList> z = zeilen();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].value(1), QStringLiteral("1"));
}

// A fault whose details cannot be loaded (no database) is skipped; the run
// goes on with the next.
TEST_F(GasStoeliste, FaultWithoutLoadableDetailsIsSkipped)
{
    lege_an({"00001", "1", "S1"})->setze_komplett_eingelesen(false);
    lege_an({"00001", "2", "S1"});
    ASSERT_TRUE(fliste->berechne_lokal());
    const std::vector<QStringList> z = zeilen();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].value(1), QStringLiteral("2"));
}
