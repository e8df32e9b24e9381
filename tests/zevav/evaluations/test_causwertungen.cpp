// The electricity evaluation object: construction defaults, selection
// setters and the filter key, key-mask ticks, column building, the row walk
// over erg, index guards, names and ownership.
#include "zevav/evaluations/causwertungen.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungeinstellungen.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/widgets/csplittwidget.h"
#include "foundation/core/sessionvars.h"
#include "foundation/widgets/ctable.h"
#include "tests/zevav/evaluations/qobject_uebersetzer.h"
#include "zevav/evaluations/katalog_typen.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include <memory>

using orvesta::test::CQObjectUebersetzer;

namespace {

constexpr int32_t kUnset = CAuswertungen::NICHT_GESETZT;

// Result columns with chosen headings and precisions.
class CTestAuswertung : public CAuswertungen {
public:
    CTestAuswertung() : CAuswertungen(nullptr, CQString()) {}
    QVector<int> formate;
    CQString gib_aktive_ueberschrift(int a) override { return QStringLiteral("R%1").arg(a); }
    int gib_aktives_format(int a) override { return a < formate.size() ? formate[a] : 0; }
    bool ist_summierbar(int a) override { return a % 2 == 0; }
};

CASchluessel schluessel(uint32_t jahr, int32_t stime, const char* evu = "")
{
    CASchluessel k;
    k.jahr = jahr;
    k.stime = stime;
    k.evunummer = QString::fromUtf8(evu);
    return k;
}

TEST(CAuswertungen, KonstruktionsWerte)
{
    CAuswertungen a(nullptr, CQString());
    EXPECT_FALSE(a.ist_registriert());
    for (bool b : {a.b_spannungs_gruppe, a.b_nurrelevant, a.b_nurnichtrelevant, a.b_filter_sbegvon,
                   a.b_filter_sbegbis, a.b_filter_intervall, a.b_filter_stoerung})
        EXPECT_FALSE(b);
    for (int32_t w : {a.anlass_typ, a.schwelle_stoerung, a.schwelle_vu}) EXPECT_EQ(w, kUnset);
    EXPECT_EQ(a.disqual_methode_in_ms, 123);
    EXPECT_EQ(a.fawmode, 0);
    for (const CQString& t : {a.suchin, a.suchbegriff, a.suchAnlass, a.suchHR, a.suchGemeinde, a.suchAmt,
                              a.suchKreis, a.suchEGebiet, a.suchUW, a.suchAbzweig})
        EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(a.erg.empty() && a.farb.empty() && a.ergv.empty());
    for (CAuswertungen* m : a.fmethoden) EXPECT_EQ(m, nullptr);
    EXPECT_EQ(a.fawschluessel, CASchluessel());
    EXPECT_EQ(a.filterschluessel.jahr, static_cast<uint32_t>(a.auswertejahr));
    EXPECT_EQ(a.filterschluessel.evunummer, a.auswerteevu);
    EXPECT_EQ(a.filterschluessel.spgruppe, a.auswertespg);
    EXPECT_EQ(a.filter_sbegvon, CZeitVDN(1, 1, a.auswertejahr, 0, 0, 0, 0));
    EXPECT_EQ(a.filter_sbegbis, CZeitVDN(31, 12, a.auswertejahr, 23, 59, 59, 0));
    EXPECT_EQ(a.gib_control(), nullptr);
}

TEST(CAuswertungen, Typkennung)
{
    CAuswertungen a(nullptr, CQString());
    EXPECT_EQ(a.gib_klassen_id(), CAuswertungen::klassen_id());
    EXPECT_TRUE(a.ist_typ(CAuswertungen::klassen_id()));
    EXPECT_TRUE(a.ist_typ(CBasisAuswertungen::klassen_id()));
    EXPECT_FALSE(a.ist_typ(CASchluessel::klassen_id()));
    EXPECT_NE(CAuswertungen::klassen_id(), CBasisAuswertungen::klassen_id());
}

TEST(CAuswertungen, AuswahlSetzerHaltenFilterschluesselMit)
{
    CAuswertungen a(nullptr, CQString());
    const CZeitVDN von = a.filter_sbegvon;
    const CZeitVDN bis = a.filter_sbegbis;
    a.setze_jahr(2021);
    a.setze_auswerteevu(QStringLiteral("4711"));
    a.setze_auswertespg(12);
    EXPECT_EQ(a.auswertejahr, 2021);
    EXPECT_EQ(a.filterschluessel.jahr, 2021u);
    EXPECT_EQ(a.gib_auswerteevu(), QStringLiteral("4711"));
    EXPECT_EQ(a.filterschluessel.evunummer, QStringLiteral("4711"));
    EXPECT_EQ(a.gib_auswertespg(), 12);
    EXPECT_EQ(a.filterschluessel.spgruppe, 12);
    EXPECT_EQ(a.filter_sbegvon, von);
    EXPECT_EQ(a.filter_sbegbis, bis);
}

TEST(CAuswertungen, UebertrageEinstellungen)
{
    CAuswertungen quelle(nullptr, CQString());
    quelle.setze_jahr(2020);
    quelle.setze_auswerteevu(QStringLiteral("Nord"));
    quelle.setze_auswertespg(20);
    CASchluessel maske;
    maske.netzart = 2;
    quelle.setze_awschluessel(maske);
    quelle.filterschluessel.sternpunkt = 1;
    quelle.b_spannungs_gruppe = true;
    quelle.b_vari_jahr = true;

    CAuswertungen ziel(nullptr, CQString());
    quelle.uebertrage_einstellungen(&ziel);
    EXPECT_EQ(ziel.auswertejahr, 2020);
    EXPECT_EQ(ziel.auswerteevu, QStringLiteral("Nord"));
    EXPECT_EQ(ziel.auswertespg, 20);
    EXPECT_EQ(ziel.filterschluessel, quelle.filterschluessel);
    EXPECT_EQ(ziel.gib_awschluessel(), maske);
    EXPECT_TRUE(ziel.gib_spannungs_gruppe());
    EXPECT_TRUE(ziel.b_vari_jahr);
    quelle.uebertrage_einstellungen(nullptr);
}

TEST(CAuswertungen, SetzeSchluesselHaktVariationenAn)
{
    struct SFall {
        unsigned int klasse;
        bool gewaehlt;
    };
    // Key: year 0 (all), an operator number, voltage, kind and region unset,
    // star point and earth fault given.
    CASchluessel k;
    k.jahr = 0;
    k.evunummer = QStringLiteral("123");
    k.sternpunkt = 1;
    k.erdschluss = 2;
    k.standort = QStringLiteral("Ost");
    const SFall faelle[] = {{1, false}, {2, true},  {3, true},  {4, true},  {6, true},
                            {7, false}, {8, false}, {40, true}, {41, false}};
    for (bool gruppe : {false, true}) {
        CAuswertungen a(nullptr, CQString());
        a.setze_spannungs_gruppe(gruppe);
        for (const SFall& f : faelle) a.setze_auswahl(QStringLiteral("v"), !f.gewaehlt, f.klasse, 0, "", "");
        a.setze_auswahl(QStringLiteral("andere"), true, 9, 0, "", "");
        a.setze_variation_zeigt_wert(a.num_of_variation - 1, !gruppe);
        a.setze_schluessel(k);
        EXPECT_EQ(a.fawschluessel, k);
        for (int i = 0; i < static_cast<int>(std::size(faelle)); ++i) {
            EXPECT_EQ(a.ist_variation_gewaehlt(i), faelle[i].gewaehlt) << "Klasse " << faelle[i].klasse;
            if (faelle[i].klasse == 3 || faelle[i].klasse == 4) EXPECT_EQ(a.zeigt_variation_wert(i), gruppe);
        }
        const int andere = a.num_of_variation - 1;
        EXPECT_TRUE(a.ist_variation_gewaehlt(andere));
        EXPECT_EQ(a.zeigt_variation_wert(andere), !gruppe);
    }
}

TEST(CAuswertungen, IndexAusserhalbGibtMarke)
{
    CAuswertungen a(nullptr, CQString());
    a.ergall = {{12, true}, {40, false}};
    a.erg_all = 2;
    a.var_typ = {2};
    a.var_col = 1;
    for (int i : {-1, 2}) {
        EXPECT_EQ(a.gib_ergebnisbedeutung(i), QStringLiteral("???")) << i;
        EXPECT_EQ(a.gib_ergebnisvariable(i), QStringLiteral("???")) << i;
    }
    for (int i : {-1, 1}) {
        EXPECT_EQ(a.gib_gruppierungsueberschrift(i), QStringLiteral("???")) << i;
        EXPECT_EQ(a.gib_gruppierungsformat(i), 0) << i;
    }
    EXPECT_EQ(a.gib_ergebnisvariable(0), gib_spalten_schluessel(12));
    EXPECT_EQ(a.gib_ergebnisvariable(1), gib_spalten_schluessel(40));
    EXPECT_EQ(a.gib_gruppierungsueberschrift(0), gib_variablen_text(2));
    EXPECT_EQ(a.gib_gruppierungsformat(0), gib_variablen_genauigkeit(2));
    EXPECT_EQ(a.gib_auswertungstypname(1), gib_auswerttyp_schluessel(1));
}

TEST(CAuswertungen, NameTitelUndBlatt)
{
    CAuswertungen a(nullptr, CQString());
    // No sector interface is registered in this binary.
    EXPECT_EQ(a.gib_auswertungsname(), QStringLiteral("?saw_name?"));
    EXPECT_EQ(a.gib_blattname(), QStringLiteral("?saw_name?"));
    a.setze_auswertungsname(QStringLiteral("Netzdaten 2023"));
    EXPECT_EQ(a.gib_auswertungsname(), QStringLiteral("Netzdaten 2023"));
    EXPECT_EQ(a.gib_titel(), QStringLiteral("Auswertung Netzdaten 2023"));
    EXPECT_EQ(a.gib_blattname(), QStringLiteral("?saw_name?"));
}

TEST(CAuswertungen, BaueSpalten)
{
    CQObjectUebersetzer uebersetzer;
    for (bool gruppe : {false, true}) {
        CTestAuswertung a;
        a.b_spannungs_gruppe = gruppe;
        a.var_typ = {2, 3, 1};
        a.var_col = 3;
        a.erg_col = 4;
        a.formate = {-2, -1, 0, 2};
        a.baue_spalten();
        EXPECT_EQ(a.start_summe_col, 3);
        EXPECT_EQ(a.num_of_colums, 7);
        ASSERT_EQ(a.name_vector.size(), 7);
        EXPECT_EQ(a.name_vector[0], gib_variablen_text(2));
        EXPECT_EQ(a.name_vector[1], gruppe ? QStringLiteral("T:Spannungsgruppe") : QStringLiteral("T:Spannungsebene"));
        EXPECT_EQ(a.name_vector[3], QStringLiteral("R0"));
        EXPECT_EQ(a.name_vector[6], QStringLiteral("R3"));
        // Year whole number, voltage and operator text, then the result kinds.
        EXPECT_EQ(a.type_vector, (QVector<int>{2, 10, 10, 16, 10, 2, 6}));
        EXPECT_EQ(a.precision_vector.mid(3), (QVector<int>{-2, -1, 0, 2}));
        EXPECT_EQ(a.bsumme_vector, (QVector<bool>{false, false, false, true, false, true, false}));
        EXPECT_EQ(a.info_vector.size(), 7);
        EXPECT_TRUE(a.info_vector[0].isEmpty());
    }
}

TEST(CAuswertungen, ZeilenLaufUeberErg)
{
    CTestAuswertung a;
    a.var_typ = {2, 27};
    a.var_col = 2;
    a.erg_col = 2;
    a.erg[schluessel(2022, 3)] = {1.0, 2.5};
    a.erg[schluessel(2023, 11)] = {4.0, 0.0};
    a.num_of_rows = 2;
    a.baue_spalten();
    EXPECT_EQ(a.num_of_colums, 4);
    EXPECT_EQ(a.start_summe_col, 2);

    ASSERT_TRUE(a.erste_zeile());
    EXPECT_EQ(a.act_row, 1);
    ASSERT_EQ(a.value_vector.size(), 4);
    EXPECT_EQ(a.value_vector[0].toInt(), 2022);
    EXPECT_EQ(a.value_vector[1].toString(), QStringLiteral("03_März"));
    EXPECT_DOUBLE_EQ(a.gib_wert(2).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(a.gib_wert(3).toDouble(), 2.5);

    ASSERT_TRUE(a.naechste_zeile());
    EXPECT_EQ(a.act_row, 2);
    EXPECT_EQ(a.value_vector[0].toInt(), 2023);
    EXPECT_EQ(a.value_vector[1].toString(), QStringLiteral("11_November"));

    EXPECT_FALSE(a.naechste_zeile());
    EXPECT_EQ(a.act_row, 3);
}

TEST(CAuswertungen, ZeilenLaufGrenzen)
{
    CTestAuswertung a;
    a.num_of_rows = -1;
    a.erg[schluessel(2022, 1)] = {1.0};
    EXPECT_FALSE(a.erste_zeile());
    EXPECT_FALSE(a.naechste_zeile());
    // More rows announced than the map holds: the walk stops at its end.
    a.num_of_rows = 5;
    ASSERT_TRUE(a.erste_zeile());
    EXPECT_FALSE(a.naechste_zeile());
    EXPECT_FALSE(a.naechste_zeile());
    // An empty map gives no first row.
    a.erg.clear();
    a.num_of_rows = 0;
    EXPECT_FALSE(a.erste_zeile());
    // No rows announced: the map's rows are past the end, also those of ergv.
    a.erg[schluessel(2022, 1)] = {1.0};
    a.ergv[schluessel(2022, 1)] = {QVariant(1.0)};
    EXPECT_FALSE(a.erste_zeile());
    EXPECT_FALSE(a.erste_ergv_zeile());
    a.num_of_rows = 1;
    EXPECT_TRUE(a.erste_zeile());
    EXPECT_TRUE(a.erste_ergv_zeile());
}

TEST(CAuswertungen, ZellenJeVariation)
{
    CASchluessel k;
    k.seq = 42;
    k.jahr = 2019;
    k.evunummer = QStringLiteral("9001");
    k.netz_nr = QStringLiteral("N7");
    k.spar = QStringLiteral("B12");
    k.upar = 17;
    k.upar1 = -1;
    k.region = QStringLiteral("Süd");
    k.standort = QStringLiteral("Werk");
    struct SFall {
        int id;
        int32_t stime;
        QVariant wert;
    };
    const SFall faelle[] = {
        {0, 0, QStringLiteral("42")},       {1, 0, QStringLiteral("9001")},
        {2, 0, 2019},                       {5, 0, QStringLiteral("N7")},
        {9, 0, QStringLiteral("B12")},      {14, 0, QStringLiteral("_B12")},
        {17, 0, 17},                        {18, 0, 17},
        {19, 0, QStringLiteral("B12")},     {26, 12, 12},
        {26, 0, kUnset},                    {28, -1, kUnset},
        {39, 200, 200},                     {27, 1, QStringLiteral("01_Januar")},
        {35, 0, QStringLiteral("99999999")}, {40, 0, QStringLiteral("Süd")},
        {41, 0, QStringLiteral("Werk")},
    };
    for (const SFall& f : faelle) {
        CTestAuswertung a;
        CASchluessel zeile = k;
        zeile.stime = f.stime;
        a.erg[zeile] = {3.0};
        a.var_typ = {f.id};
        a.var_col = 1;
        a.num_of_rows = 1;
        ASSERT_TRUE(a.erste_zeile()) << f.id;
        ASSERT_EQ(a.value_vector.size(), 2) << f.id;
        EXPECT_EQ(a.value_vector[0].toString(), f.wert.toString()) << "id " << f.id;
        EXPECT_DOUBLE_EQ(a.value_vector[1].toDouble(), 3.0);
    }
    // Ids filled by the evaluations themselves add no cell.
    for (int id : {20, 25, 30, 31, 34, 36, 38}) {
        CTestAuswertung a;
        a.erg[k] = {3.0};
        a.var_typ = {id};
        a.var_col = 1;
        a.num_of_rows = 1;
        ASSERT_TRUE(a.erste_zeile());
        EXPECT_EQ(a.value_vector.size(), 1) << id;
    }
}

TEST(CAuswertungen, SteuerungUndEigentum)
{
    QPointer<QObject> control;
    QPointer<CAuswertungen> methode = new CAuswertungen(nullptr, CQString());
    {
        CAuswertungen hub(nullptr, QStringLiteral("CAuswertungen"));
        EXPECT_TRUE(hub.ist_registriert());
        ASSERT_TRUE(hub.starte_steuerung());
        control = hub.gib_control();
        ASSERT_TRUE(control);
        EXPECT_EQ(control->objectName(), QStringLiteral("CAuswertungControl"));
        EXPECT_EQ(control->parent(), &hub);
        auto* steuerung = qobject_cast<CBasisAuswertungControl*>(control.data());
        ASSERT_NE(steuerung, nullptr);
        EXPECT_TRUE(QObject::disconnect(steuerung, &CBasisAuswertungControl::auswertung_signal, &hub,
                                        &CAuswertungen::auswertung_slot));
        hub.fmethoden[3] = methode;
    }
    EXPECT_TRUE(control.isNull());
    // The hub does not delete its method evaluations.
    ASSERT_FALSE(methode.isNull());
    EXPECT_FALSE(methode->ist_registriert());
    delete methode.data();
}

TEST(CAuswertungen, RegistriertVerbindetSteuerung)
{
    CAuswertungen a(nullptr, CQString());
    auto* steuerung = new CBasisAuswertungControl(&a, QStringLiteral("c"), false);
    a.setze_steuerung(steuerung);
    a.registriere();
    a.registriere();
    EXPECT_TRUE(a.ist_registriert());
    EXPECT_TRUE(QObject::disconnect(steuerung, &CBasisAuswertungControl::auswertung_signal, &a,
                                    &CAuswertungen::auswertung_slot));
    // One connection only, however often it registers.
    EXPECT_FALSE(QObject::disconnect(steuerung, &CBasisAuswertungControl::auswertung_signal, &a,
                                     &CAuswertungen::auswertung_slot));
}

// A usable view with its result table.
class CTestFenster : public CBasisAuswertungPresentation {
public:
    CTestFenster(CBasisAuswertungControl* control, QWidget* eltern) : CBasisAuswertungPresentation(control, eltern)
    {
        fEinstellungen = new CBasisAuswertungEinstellungen(fsplitter, CQString("CBasisAuswertungEinstellungen"));
        baue_fenster_auf();
    }
};

TEST(CAuswertungen, SummenzeileNurAlsClientAnDieTabelle)
{
    const int alt_modus = CSessionVars::gib_instanz().gib_modus();
    for (int modus : {0, 1, 2}) {
        QWidget haupt;
        CAuswertungen a(nullptr, CQString());
        auto* control = new CBasisAuswertungControl(&a, QStringLiteral("c"), false);
        a.setze_steuerung(control);
        control->fpresentation = new CTestFenster(control, &haupt);
        CTable* tabelle = control->fpresentation->gib_tabelle();
        ASSERT_NE(tabelle, nullptr);
        tabelle->setze_summenzeile(false, false);
        CSessionVars::gib_instanz().setze_modus_wert(modus);
        a.setze_summiere(true);
        EXPECT_TRUE(a.bildesummen);
        EXPECT_EQ(tabelle->gib_summenzeile(), modus == 2) << modus;
        a.setze_summiere(false);
        EXPECT_FALSE(a.bilde_summen());
        EXPECT_FALSE(tabelle->gib_summenzeile());
        delete control->fpresentation.data();
    }
    CSessionVars::gib_instanz().setze_modus_wert(2);
    CAuswertungen ohne(nullptr, CQString());
    ohne.setze_summiere(true);
    EXPECT_TRUE(ohne.bildesummen);
    CSessionVars::gib_instanz().setze_modus_wert(alt_modus);
}

}  // namespace
