// The three DVGW event tables as evaluation objects: their set-up, headings,
// configuration, the run over the loaded faults, the cells and the "Maske"
// action.
#include "gas/evaluations/cgasauswerterg_gta.h"
#include "gas/evaluations/cgasauswerterg_ku.h"
#include "gas/evaluations/cgasauswerterg_ltg.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/evaluations/gas_dvgw_ereignisse_registrierung.h"

#include "gas/model/cgasmisc.h"
#include "gas/model/gas_fremddienste.h"
#include "gas/model/registrierung_gas.h"
#include "gas/plausi/gas_plausi.h"

#include "foundation/steuer/cqstringsteuer.h"

#include "tests/gas/evaluations/dvgwereignis_testhilfen.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvesta::test::CErgFixture;

void waehle_alle(CGasAuswertungen& a)
{
    a.auswertejahr = 2022;
    a.auswerteevu = CQString("Alle");
    a.auswertespg = 99;
}

int index_von(CGasAuswertungen& a, int id)
{
    for (int i = 0; i < a.erg_all; ++i)
        if (a.ergall[i].first == id) return i;
    return -1;
}

// Chooses the column id (in catalogue order among the chosen ones).
void waehle_spalte(CGasAuswertungen& a, int id)
{
    a.setze_ergebnis_aktiv(index_von(a, id), true);
    a.baue_aktive_varianten();
}

void setze_fehlerfrei(CGasAuswertungen& a, bool an)
{
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == 93) a.setze_filter_gewaehlt(i, an);
}

// Fault-number cells of the result rows (key column 6 "Störungs-\nNummer").
QStringList nummern(CGasAuswertungen& a)
{
    int spalte = -1;
    for (int i = 0; i < a.gib_anzahl_gruppierungen(); ++i)
        if (a.gib_gruppierung(i) == 6) spalte = i;
    QStringList liste;
    if (spalte < 0) return liste;
    for (bool weiter = a.erste_zeile(); weiter; weiter = a.naechste_zeile()) liste << a.value_vector[spalte].toString();
    return liste;
}

TEST(DvgwEreignisTabellen, MakersNamesAndSetUp)
{
    CErgFixture f;
    registriere_gas_dvgw_ereignisse();
    struct Fall {
        int nummer;
        const char* name;
        int chosen;
    };
    for (const Fall& fall : {Fall{16, "Orvesta.CGasAuswertErg_LTG", 8}, Fall{17, "Orvesta.CGasAuswertErg_GTA", 7},
                             Fall{18, "Orvesta.CGasAuswertErg_KU", 2}}) {
        ASSERT_TRUE(static_cast<bool>(gib_gas_auswertung_fabrik(fall.nummer))) << fall.nummer;
        std::unique_ptr<CGasAuswertungen> a(gib_gas_auswertung_fabrik(fall.nummer)());
        auto* e = dynamic_cast<CGasAuswertErgBasis*>(a.get());
        ASSERT_NE(e, nullptr) << fall.nummer;
        EXPECT_EQ(e->aktuelle_auswertung, fall.nummer);
        EXPECT_EQ(gib_klassenname(e->gib_klassen_id()), fall.name);
        EXPECT_EQ(e->fspalten_basis, 5001);
        EXPECT_EQ(e->erg_col, fall.chosen);
        EXPECT_TRUE(e->mit_maske());
        EXPECT_FALSE(e->ist_summierbar(0));
        ASSERT_EQ(e->num_of_settings, 1);
        EXPECT_EQ(e->gib_filterkennung(0), 93u);
        EXPECT_TRUE(e->ist_filter_gewaehlt(0));
        EXPECT_EQ(QString(e->gib_filtername(0, false)), QStringLiteral("nur fehlerfrei"));
        std::vector<int> variationen, aktiv;
        for (int i = 0; i < e->num_of_variation; ++i) {
            variationen.push_back(static_cast<int>(e->gib_variationskennung(i)));
            if (e->ist_variation_gewaehlt(i)) aktiv.push_back(variationen.back());
        }
        EXPECT_EQ(variationen, (std::vector<int>{2, 1, 5, 4, 6}));
        EXPECT_EQ(aktiv, (std::vector<int>{5, 4, 6}));
        EXPECT_EQ(e->gib_anzahl_gruppierungen(), 0);
        EXPECT_EQ(e->num_of_rows, 0);
    }
    // The makers go again: other tests expect the numbers without one.
    for (int nummer : {16, 17, 18}) registriere_gas_auswertung(nummer, nullptr);
}

TEST(DvgwEreignisTabellen, HeadingsKindsAndVariables)
{
    CErgFixture f;
    CGasAuswertErg_LTG ltg;
    CGasAuswertErg_KU ku;
    // Chosen: ..., e_gs_i_uva, e_gs_i_uta, "Sofortmeldung".
    EXPECT_EQ(QString(ltg.gib_aktive_ueberschrift(7)), QStringLiteral("Sofortmeldung"));
    EXPECT_EQ(ltg.gib_aktives_format(7), -1);
    EXPECT_EQ(ltg.gib_aktives_format(0), CGasmisc::gib_spaltentyp(110));
    EXPECT_EQ(QString(ltg.gib_aktive_ueberschrift(0)), QString(CGasmisc::gib_spaltentitel(110)));
    EXPECT_EQ(QString(ltg.gib_aktive_ueberschrift(8)), QStringLiteral("???"));
    EXPECT_EQ(QString(ltg.gib_aktive_ueberschrift(-1)), QStringLiteral("???"));
    EXPECT_EQ(ltg.gib_aktives_format(8), 0);
    EXPECT_EQ(QString(ltg.gib_ergebnisueberschrift(31)), QString::fromUtf8("Erläuterung"));
    EXPECT_EQ(QString(ltg.gib_ergebnisueberschrift(32)), QStringLiteral("???"));
    EXPECT_EQ(QString(ltg.gib_ergebnisvariable(28)), QStringLiteral("Referenznummer"));
    EXPECT_EQ(QString(ltg.gib_ergebnisvariable(2)), QString(CGasmisc::gib_spaltentag(221)));
    EXPECT_EQ(QString(ltg.gib_ergebnisvariable(-1)), QStringLiteral("???"));
    EXPECT_EQ(QString(ltg.gib_zusatzspalten_ueberschrift(5002)), QStringLiteral("Referenznummer"));
    EXPECT_EQ(QString(ku.gib_zusatzspalten_ueberschrift(5003)), QStringLiteral("DVGW-Status"));
    EXPECT_EQ(QString(ku.gib_zusatzspalten_ueberschrift(110)), QStringLiteral("?"));
    // The material damage in euro is a whole-number column of the table.
    waehle_spalte(ku, e_gs_d_ugs);
    const int ugs = ku.erg_typ.indexOf(static_cast<int>(e_gs_d_ugs));
    ASSERT_GE(ugs, 0);
    EXPECT_EQ(ku.gib_aktives_format(ugs), 0);
    EXPECT_NE(CGasmisc::gib_spaltentyp(e_gs_d_ugs), 0);
}

TEST(DvgwEreignisTabellen, EachTableItsOwnConfiguration)
{
    CErgFixture f;
    CQStringSteuer* variablen[] = {&gib_sv_gas_auswertkonf_ereignisse_ltg(), &gib_sv_gas_auswertkonf_ereignisse_gta(),
                                   &gib_sv_gas_auswertkonf_ereignisse_ku()};
    QStringList vorher;
    for (auto* v : variablen) vorher << QString(v->gib_qwert());
    CGasAuswertErg_LTG ltg;
    CGasAuswertErg_GTA gta;
    CGasAuswertErg_KU ku;
    ltg.schreibe_konfiguration(CQString("0;l;"));
    gta.schreibe_konfiguration(CQString("0;g;"));
    ku.schreibe_konfiguration(CQString("0;k;"));
    EXPECT_EQ(QString(variablen[0]->gib_qwert()), QStringLiteral("0;l;"));
    EXPECT_EQ(QString(variablen[1]->gib_qwert()), QStringLiteral("0;g;"));
    EXPECT_EQ(QString(ku.lese_konfiguration()), QStringLiteral("0;k;"));
    for (int i = 0; i < 3; ++i) variablen[i]->setze_qwert(CQString(vorher[i]));
}

// Six faults of net 0815 (operator E1, 2022), by hand: 00001 location 8
// event 10 (line, gas escape, no immediate report), 00002 location 1
// event 10 (no event), 00003 location 2 event 30 with one injured (line,
// immediate), 00004 as 00003 but not DVGW-relevant, 00005 location 4
// event 12 (customer), 00006 location 10 event 30 (installation). Rows in
// key order, fault numbers descending.
TEST(DvgwEreignisTabellen, GoldenRowsOfTheThreeTables)
{
    CErgFixture f;
    f.neu("00001", "8", "10");
    f.neu("00002", "1", "10");
    f.neu("00003", "2", "30", 1, 0);
    f.neu("00004", "2", "30", 1, 0).setze_bool(e_gs_b_DVGWrelevant, false);
    f.neu("00005", "4", "12");
    f.neu("00006", "10", "30");

    CGasAuswertErg_LTG ltg;
    CGasAuswertErg_GTA gta;
    CGasAuswertErg_KU ku;
    for (CGasAuswertungen* a : std::initializer_list<CGasAuswertungen*>{&ltg, &gta, &ku}) {
        waehle_alle(*a);
        ASSERT_TRUE(a->auswerten(nullptr));
    }
    EXPECT_EQ(nummern(ltg), (QStringList{"00003", "00001"}));
    EXPECT_EQ(nummern(gta), (QStringList{"00006"}));
    EXPECT_EQ(nummern(ku), (QStringList{"00005"}));
    EXPECT_EQ(ltg.num_of_rows, 2);

    // Key cells: net, pressure stage, fault number, then the operator
    // (added since every operator is chosen); then the chosen columns.
    ASSERT_EQ(ltg.gib_anzahl_gruppierungen(), 4);
    EXPECT_EQ(ltg.gib_gruppierung(3), 1u);
    ASSERT_TRUE(ltg.erste_zeile());
    ASSERT_TRUE(ltg.naechste_zeile());  // 00001
    const QVector<QVariant>& z = ltg.value_vector;
    ASSERT_EQ(z.size(), 4 + 8);
    EXPECT_EQ(z[0].toString(), QStringLiteral("0815"));
    EXPECT_EQ(z[2].toString(), QStringLiteral("00001"));
    EXPECT_EQ(z[3].toString(), QStringLiteral("E1"));
    // "Sonstige Leitung;8" and "Gasaustritt ohne Zündung;10" of the shipped
    // catalogues; the event cause is empty, no code of its catalogue.
    EXPECT_EQ(z[6].toString(), QStringLiteral("Sonstige Leitung"));
    EXPECT_EQ(z[7].toString(), QString::fromUtf8("Gasaustritt ohne Zündung"));
    EXPECT_EQ(z[8].toString(), QString());
    EXPECT_EQ(z[9].toInt(), 0);
    EXPECT_EQ(z[11].toString(), QStringLiteral("nein"));
    EXPECT_FALSE(ltg.naechste_zeile());
    ASSERT_TRUE(ltg.erste_zeile());
    EXPECT_EQ(ltg.value_vector[11].toString(), QStringLiteral("ja"));

    // A second run replaces the result completely.
    f.fstoerungen[0]->setze_bool(e_gs_b_DVGWrelevant, false);
    ASSERT_TRUE(ltg.auswerten(nullptr));
    EXPECT_EQ(nummern(ltg), (QStringList{"00003"}));
    // A selected operator: no operator key column, rows of that operator only.
    ltg.auswerteevu = CQString("E2");
    ASSERT_TRUE(ltg.auswerten(nullptr));
    EXPECT_EQ(ltg.num_of_rows, 0);
    EXPECT_FALSE(ltg.erste_zeile());
}

// 00001 passes the DVGW check (check switched off), 00002 has it on and
// fails it. With "nur fehlerfrei" (the start) 00002 is missing and the
// status shows "OK"; without, 00002 is listed with "Fehler".
TEST(DvgwEreignisTabellen, OnlyFaultFreeAndTheStatusColumn)
{
    CErgFixture f;
    f.neu("00001", "2", "12");
    CGasStoerung& fehlerhaft = f.neu("00002", "2", "12");
    fehlerhaft.setze_pruefung_dvgw(true);
    CQString text;
    ASSERT_FALSE(plausi_dvgw(fehlerhaft, text, true, true, false)) << "the bare fault fails the DVGW check";

    CGasAuswertErg_LTG ltg;
    waehle_alle(ltg);
    waehle_spalte(ltg, 5004);
    ASSERT_TRUE(ltg.auswerten(nullptr));
    EXPECT_EQ(nummern(ltg), (QStringList{"00001"}));
    ASSERT_TRUE(ltg.erste_zeile());
    EXPECT_EQ(ltg.value_vector[ltg.gib_anzahl_gruppierungen() + ltg.erg_col - 1].toString(), QStringLiteral("OK"));

    setze_fehlerfrei(ltg, false);
    ASSERT_TRUE(ltg.auswerten(nullptr));
    EXPECT_EQ(nummern(ltg), (QStringList{"00002", "00001"}));
    ASSERT_TRUE(ltg.erste_zeile());
    EXPECT_EQ(ltg.value_vector[ltg.gib_anzahl_gruppierungen() + ltg.erg_col - 1].toString(), QStringLiteral("Fehler"));
}

class CZaehlZugriff : public orvesta::test::CGasTestZugriff {
public:
    CQString read_from_db(CGasStoerung& s) override
    {
        gelesen << QString(s.gib_nummer());
        return gib_text_nicht_verbunden();
    }
    using orvesta::test::CGasTestZugriff::read_from_db;
    QStringList gelesen;
};

// Every fault not yet completely loaded is read, also one of another year
// outside the selection; a failed read is logged and the fault left out.
TEST(DvgwEreignisTabellen, IncompleteFaultsAreReadAndFailuresLogged)
{
    CErgFixture f;
    f.neu("00001", "2", "12", 0, 0, false);
    f.neu("00002", "2", "12");
    auto anderes_jahr = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("E1"), CQString("0815"), 2021));
    anderes_jahr->setze_nummer(CQString("00003"));
    CGasStoerung::fuege_geladene_stoerung_hinzu(anderes_jahr.get());

    CZaehlZugriff zugriff;
    orvesta::test::CLogMitschnitt log;
    CGasAuswertErg_LTG ltg;
    waehle_alle(ltg);
    EXPECT_TRUE(ltg.auswerten(nullptr));
    EXPECT_EQ(zugriff.gelesen, (QStringList{"00001", "00003"}));
    EXPECT_EQ(nummern(ltg), (QStringList{"00002"}));
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("ERROR|Datenbank ist nicht verbunden !")).size(), 2);
    CGasStoerung::entferne_geladene_stoerung(anderes_jahr.get());
}

TEST(DvgwEreignisTabellen, CellsOfTheFaultFields)
{
    CErgFixture f;
    using gas_dvgw_ereignis::gib_zelle;
    const auto ltg = EGasEreignistabelle::leitung;
    const auto ku = EGasEreignistabelle::kunde;
    CGasStoerung& s = f.neu("17", "2", "10");
    s.setze_string(e_gs_s_stoer_strasse, CQString("Hauptstr."));
    EXPECT_EQ(gib_zelle(ltg, e_gs_s_stoer_strasse, s, "T").toString(), QStringLiteral("Hauptstr. "));
    s.setze_string(e_gs_s_stoer_hausnr, CQString("4a"));
    EXPECT_EQ(gib_zelle(EGasEreignistabelle::anlage, e_gs_s_stoer_strasse, s, "T").toString(),
              QStringLiteral("Hauptstr. 4a"));
    // Unset numbers arrive raw.
    EXPECT_EQ(gib_zelle(ltg, e_gs_i_utea, s, "T").toInt(), 99999999);
    EXPECT_EQ(gib_zelle(ltg, e_gs_d_druck, s, "T").toDouble(), 99999999.0);
    // A code outside its catalogue shows nothing, not the code.
    s.setze_string(e_gs_s_material, CQString("XYZ"));
    EXPECT_EQ(gib_zelle(ltg, e_gs_s_material, s, "T").toString(), QString());
    EXPECT_EQ(gib_zelle(ltg, 5002, s, "T").toString(), QStringLiteral("0815_17"));
    EXPECT_EQ(gib_zelle(ltg, 5005, s, "T").toString(), QString());
    EXPECT_EQ(gib_zelle(ltg, 5005, s, "T").type(), QVariant::String);

    // The message text: first block of the long text.
    EXPECT_EQ(gib_zelle(ltg, 5005, s, "T").toString(), QString());
    const QString trenner = CGasStoerung::gib_textblock_trenner();
    s.setze_kommentar(CQString(QStringLiteral("Gas riecht") + trenner + "zwei" + trenner + "drei"));
    EXPECT_EQ(gib_zelle(ltg, 5005, s, "T").toString(), QStringLiteral("Gas riecht"));
    EXPECT_EQ(gib_zelle(ku, 5004, s, "T").toString(), QStringLiteral("Gas riecht"));

    // Contact: an empty contact of an event without immediate report comes
    // from the operator's DVGW transfer settings; with one, it stays empty.
    registriere_gas_dvgw_ansprechpartner([](const CQString& evu, int jahr) {
        return std::make_pair(CQString(QString(evu) + "-" + QString::number(jahr)), CQString("0711"));
    });
    EXPECT_EQ(gib_zelle(ltg, e_gs_s_unameansprech, s, "T").toString(), QStringLiteral("E1-2022"));
    EXPECT_EQ(gib_zelle(ltg, e_gs_s_utelefonansprech, s, "T").toString(), QStringLiteral("0711"));
    CGasStoerung& sofort = f.neu("18", "2", "12");
    EXPECT_EQ(gib_zelle(ltg, e_gs_s_unameansprech, sofort, "T").toString(), QString());
    sofort.setze_string(e_gs_s_unameansprech, CQString("Meier"));
    EXPECT_EQ(gib_zelle(ltg, e_gs_s_unameansprech, sofort, "T").toString(), QStringLiteral("Meier"));
    registriere_gas_dvgw_ansprechpartner(FGasDvgwAnsprechpartner());
}

// Double-click: the key cells name the fault, which is shown; a row
// without fault (or a fault no longer loaded) only sounds the tone.
TEST(DvgwEreignisTabellen, MaskeOpensTheFaultOfTheRow)
{
    CErgFixture f;
    f.neu("00001", "8", "10");
    CGasStoerung& zweite = f.neu("00002", "2", "12");
    CGasAuswertErg_LTG ltg;
    waehle_alle(ltg);
    ASSERT_TRUE(ltg.auswerten(nullptr));
    std::vector<CGasStoerung*> gezeigt;
    int toene = 0;
    ltg.fzeige_stoerung = [&](CGasStoerung* s) { gezeigt.push_back(s); };
    ltg.fsignalton = [&] { ++toene; };
    ltg.zeige_maske(0);
    ltg.zeige_maske(1);
    ltg.zeige_maske(2);
    EXPECT_EQ(gezeigt, (std::vector<CGasStoerung*>{&zweite, f.fstoerungen[0].get()}));
    EXPECT_EQ(toene, 1);
    CGasStoerung::entferne_geladene_stoerung(&zweite);
    ltg.zeige_maske(0);
    EXPECT_EQ(toene, 2);
    CGasStoerung::fuege_geladene_stoerung_hinzu(&zweite);
}

}  // namespace
