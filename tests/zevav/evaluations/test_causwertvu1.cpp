/*
 * Checks the evaluation CAuswertVU1 from the chosen settings to the finished rows, both computed
 * locally and sent through a server request. The fixture creates faults, prepares an evaluation
 * for 2016, and after berechne() reads the rows back as text. Filters, variations and columns must
 * be chosen before berechne(), and a changed column choice reaches the active columns through
 * baue_aktive_varianten(). The list of base records and the customer version are global, so the
 * fixture resets both after a test. The server tests register a factory under a class number, let
 * it compute the request and load the answer into the client.
 */
#include "tests/zevav/evaluations/ecg_auswertung_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "evaluations/cserverauswertungadapter.h"
#include "evaluations/cspaltenauswahl.h"
#include "evaluations/ergebnisspaltenwahl.h"
#include "zevav/evaluations/causwertvu1.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"

#include "o2_zevav_auswertung.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using ecg_auswertung_test::zelltext;

// Faults of operator "100", 20 kV network "1" of 2016 (FNN schema A), in
// the list of full faults. The FNN-relevance filter is switched off so
// that every stage counts.
class VU1 : public ecg_auswertung_test::EcgAuswertungTest {
protected:
    VU1() : fversion(gib_ovmisc_kundenversion()) {}
    ~VU1() override
    {
        // The list holds plain pointers to records owned by the tests. A failed ASSERT leaves a
        // test before its own clear(), so the list is emptied here too; leftovers would become
        // input of the next test.
        gib_alle_stoerungsbasen().clear();
        setze_kundenversion(fversion);
    }

    // Builds one fault from pairs of begin and end times, where a null end leaves the stage open.
    // The returned reference lets a test add locations or other details before it computes.
    CStoerung& stoerung_mit(std::initializer_list<std::pair<const char*, const char*>> stufen, int anlass = 5,
                            int spg = 2)
    {
        CStoerung& st = fall(spg, 2016, anlass);
        st.setze_erfassungsmodus_nr(0);
        for (const auto& s : stufen) {
            if (s.second) {
                vu(st, s.first, s.second);
                continue;
            }
            // A stage without end.
            const std::string beginn = "01.02.2016 " + std::string(s.first);
            stufe(st, beginn.c_str(), nullptr);
        }
        // The fault takes its own time from its first stage. The check is needed because front()
        // on an empty list is undefined.
        if (!st.gib_versorgungsstufen().empty()) st.setze_ta(st.gib_versorgungsstufen().front()->gib_beginn_direkt());
        im_netz(st, 0);
        return st;
    }
    // Turns a filter identifier into its position, which the setters expect. The offer depends on
    // the customer version, so positions are looked up instead of written down, and -1 says that
    // this evaluation lacks the filter.
    static int einstellung(CAuswertungen& a, unsigned kennung)
    {
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == kennung) return i;
        return -1;
    }
    static int variation(CAuswertungen& a, unsigned kennung)
    {
        for (int i = 0; i < a.num_of_variation; ++i)
            if (a.gib_variationskennung(i) == kennung) return i;
        return -1;
    }
    static std::unique_ptr<CAuswertVU1> auswertung()
    {
        auto a = std::make_unique<CAuswertVU1>();
        a->setze_jahr(2016);
        a->setze_auswerteevu(CQString("Alle"));
        a->setze_auswertespg(20);
        const int fnn = einstellung(*a, 114);
        if (fnn >= 0) a->setze_filter_gewaehlt(fnn, false);
        return a;
    }
    static void waehle(CAuswertVU1& a, unsigned kennung, unsigned wert)
    {
        const int i = einstellung(a, kennung);
        // ASSERT returns from this helper alone, not from the test that called it; the caller goes
        // on with the filter unchosen.
        ASSERT_GE(i, 0);
        a.setze_filter_gewaehlt(i, true);
        a.waehle_filterwert(i, gib_einstellungs_text(wert));
    }
    static std::vector<QStringList> zeilen(CAuswertVU1& a)
    {
        std::vector<QStringList> z;
        // erste_zeile() already stands on a row, hence the do loop: reading after naechste_zeile()
        // first would lose that row. value_vector changes with the position, so its cells are
        // copied as text before moving on.
        if (a.num_of_rows <= 0 || !a.erste_zeile()) return z;
        do {
            QStringList r;
            for (const QVariant& v : a.value_vector) r << zelltext(v);
            z.push_back(r);
        } while (a.naechste_zeile());
        return z;
    }

    unsigned fversion;
};

TEST_F(VU1, ZweiStufenEinerStoerungGebenMittelwert)
{
    // 30 min and 10 min: one fault, two stages, mean 20 min.
    stoerung_mit({{"10:00:00", "10:30:00"}, {"11:00:00", "11:10:00"}});
    auto a = auswertung();
    ASSERT_TRUE(a->berechne());
    EXPECT_EQ(a->var_typ, (QVector<int>{3}));
    const auto z = zeilen(*a);
    ASSERT_EQ(z.size(), 1u);
    // The cells are the voltage level padded to three characters, the number of faults, the number
    // of stages and the mean duration in minutes.
    EXPECT_EQ(z[0], (QStringList{" 20", "1", "2", "20"}));
}

TEST_F(VU1, StufeOhneDauerBleibtOhneWert)
{
    stoerung_mit({{"10:00:00", "10:00:00"}});
    auto a = auswertung();
    ASSERT_TRUE(a->berechne());
    const auto z = zeilen(*a);
    ASSERT_EQ(z.size(), 1u);
    // A stage of zero length still counts as a stage, but it yields the marker 99999999 for "no
    // value" instead of a mean of 0.
    EXPECT_EQ(z[0], (QStringList{" 20", "1", "1", "99999999"}));
}

TEST_F(VU1, UnbekannteDauerInKeinerKlasse)
{
    for (uint32_t klasse = 0; klasse <= 6; ++klasse) {
        EXPECT_FALSE(CAuswertVU1::passt_dauerklasse(CAuswertVU1::KEIN_WERT, klasse)) << klasse;
        // Odd classes are upper limits, so 30 s fits them; even ones are lower limits, so 400 s
        // does. The unknown duration above must fail both kinds.
        EXPECT_TRUE(CAuswertVU1::passt_dauerklasse(klasse % 2 ? 30u : 400u, klasse)) << klasse;
    }
    // No class chosen: every duration passes.
    EXPECT_TRUE(CAuswertVU1::passt_dauerklasse(CAuswertVU1::KEIN_WERT, CAuswertVU1::KEIN_WERT));

    // A stage without end: the fault's duration is unknown.
    stoerung_mit({{"10:00:00", "10:30:00"}, {"11:00:00", nullptr}});
    // One open stage makes the duration of the whole fault unknown, although the other stage
    // lasted 30 minutes. The fault therefore drops out of short and long classes alike.
    for (unsigned wert : {53u, 65u, 54u, 68u, 64u}) {
        auto a = auswertung();
        waehle(*a, 15, wert);
        ASSERT_TRUE(a->berechne());
        EXPECT_TRUE(zeilen(*a).empty()) << wert;
    }
    auto ohne = auswertung();
    ASSERT_TRUE(ohne->berechne());
    EXPECT_EQ(zeilen(*ohne).size(), 1u);
}

TEST_F(VU1, DauerklasseDerStoerungAnDerGrenze)
{
    stoerung_mit({{"10:00:00", "10:03:00"}});  // 180 s
    stoerung_mit({{"12:00:00", "12:03:01"}});  // 181 s
    // Exactly 180 s belongs to the class up to 3 minutes (66) and 181 s to the one above it (54).
    // Both exceed the limit of 53, and neither fits 64, which leaves no rows; the empty text
    // stands for that.
    const struct {
        unsigned wert;
        const char* stoerungen;
    } faelle[] = {{54, "1"}, {66, "1"}, {53, "2"}, {64, ""}};
    for (const auto& f : faelle) {
        auto a = auswertung();
        waehle(*a, 15, f.wert);
        ASSERT_TRUE(a->berechne());
        const auto z = zeilen(*a);
        EXPECT_EQ(z.empty() ? QString() : z[0][1], QString::fromLatin1(f.stoerungen)) << f.wert;
    }
}

TEST_F(VU1, HoehereGewaltNachModus)
{
    // Mode 1 lets everything through, 0 wants faults without force majeure and 9 those with it.
    // Modes 2, 3 and 4 ask for exactly that code: mode 2 takes code 2 and rejects code 3.
    const struct {
        int modus;
        bool hg;
        int code;
        bool erwartet;
    } faelle[] = {{1, true, 2, true},  {1, false, 0, true}, {0, true, 2, false}, {0, false, 0, true},
                  {9, true, 3, true},  {9, false, 0, false}, {2, true, 2, true},  {2, true, 3, false},
                  {3, true, 3, true},  {4, true, 4, true},  {4, false, 99999999, false}};
    for (const auto& f : faelle)
        EXPECT_EQ(CAuswertVU1::passt_hoehere_gewalt(f.modus, f.hg, f.code), f.erwartet) << f.modus << f.code;

    stoerung_mit({{"10:00:00", "10:30:00"}}).setze_hg(2);
    stoerung_mit({{"12:00:00", "12:30:00"}});
    const struct {
        unsigned wert;
        const char* stoerungen;
    } auswahl[] = {{51, "2"}, {52, "1"}, {143, "1"}, {155, "1"}, {156, ""}};
    for (const auto& f : auswahl) {
        auto a = auswertung();
        // Choosing the value is enough for this filter; unlike waehle(), the test does not switch
        // it on first.
        a->waehle_filterwert(einstellung(*a, 51), gib_einstellungs_text(f.wert));
        ASSERT_TRUE(a->berechne());
        const auto z = zeilen(*a);
        EXPECT_EQ(z.empty() ? QString() : z[0][1], QString::fromLatin1(f.stoerungen)) << f.wert;
    }
}

// Modes 55 and 54 split interruptions into planned (cause 47) and unplanned (cause 5). 61 takes
// unplanned faults, and cause 76 is not one. 67 wants no interruption: code 0 passes, while an
// unset code with an interruption present fails. 68 and 69 also look at the fault type, so with
// code 1 type 8 passes 68 and type 3 does not.
TEST_F(VU1, GeplantUndStochastisch)
{
    // (mode, cause, interruption code, fault type, with interruption)
    const struct {
        uint32_t modus;
        int anlass;
        int unterbrechung;
        int fehlerart;
        bool mit_vu;
        bool erwartet;
    } faelle[] = {{55, 47, 1, 7, true, true},    {55, 5, 1, 7, true, false},   {54, 5, 1, 7, true, true},
                  {54, 5, 0, 7, false, false},   {61, 76, 1, 7, true, false},  {67, 5, 0, 7, false, true},
                  {67, 5, 99999999, 7, true, false}, {68, 5, 1, 3, true, false}, {68, 5, 1, 8, true, true},
                  {69, 5, 2, 6, false, false},   {69, 5, 2, 9, false, true}};
    for (const auto& f : faelle)
        EXPECT_EQ(CAuswertVU1::passt_planmodus(f.modus, f.anlass, f.unterbrechung, f.fehlerart, f.mit_vu), f.erwartet)
            << f.modus << " " << f.anlass;
}

TEST_F(VU1, OhneRueckwirkungsanlass)
{
    // Cause 85 lies between causes that count and is not one itself, so the check cannot be a
    // plain range from 84 to 87.
    const struct {
        int anlass;
        bool rueckwirkung;
    } faelle[] = {{41, true}, {44, true}, {84, true}, {86, true}, {87, true}, {40, false}, {45, false}, {85, false}};
    for (const auto& f : faelle) EXPECT_EQ(CAuswertVU1::ist_rueckwirkungsanlass(f.anlass), f.rueckwirkung) << f.anlass;

    stoerung_mit({{"10:00:00", "10:30:00"}}, 42);
    stoerung_mit({{"12:00:00", "12:30:00"}}, 5);
    auto a = auswertung();
    // With filter 121 on, the fault with cause 42 is dropped and the one with cause 5 remains.
    a->setze_filter_gewaehlt(einstellung(*a, 121), true);
    ASSERT_TRUE(a->berechne());
    EXPECT_EQ(zeilen(*a)[0][1], QStringLiteral("1"));
}

TEST_F(VU1, HochspannungNurMitFolgestoerungInMittelspannung)
{
    // Base records: a 110 kV fault at 10:00 with a 20 kV fault 30 min
    // before it, and one at 13:00 without.
    CStoerung& hs = stoerung_mit({{"10:00:00", "10:30:00"}}, 5, 5);
    CStoerung& ms = stoerung_mit({{"09:30:00", "09:40:00"}}, 5, 2);
    CStoerung& hs_allein = stoerung_mit({{"13:00:00", "13:30:00"}}, 5, 5);
    // The records are owned here while the global list keeps bare pointers to them, so the list
    // has to be cleared before this vector goes out of scope.
    std::vector<std::unique_ptr<CSt_base>> basen;
    for (CStoerung* st : {&hs, &ms, &hs_allein}) {
        basen.push_back(std::make_unique<CSt_base>(*st));
        basen.back()->setze_gg(st->gib_gg());
        gib_alle_stoerungsbasen().push_back(basen.back().get());
    }
    for (bool regel : {false, true}) {
        auto a = auswertung();
        // With rule 127 off both 110 kV faults count. With it on, the 10:00 fault stays because of
        // the 20 kV fault at 09:30, and the one at 13:00 is dropped, which turns 2 into 1.
        a->setze_filter_gewaehlt(einstellung(*a, 127), regel);
        ASSERT_TRUE(a->berechne());
        QStringList hs_zeile;
        for (const QStringList& z : zeilen(*a))
            if (z[0] == QLatin1String("110")) hs_zeile = z;
        ASSERT_FALSE(hs_zeile.isEmpty());
        EXPECT_EQ(hs_zeile[1], regel ? QStringLiteral("1") : QStringLiteral("2")) << regel;
    }
    gib_alle_stoerungsbasen().clear();
}

TEST_F(VU1, DauerspalteSchaltetAnzahlVuWiederEin)
{
    stoerung_mit({{"10:00:00", "10:30:00"}});
    auto a = auswertung();
    a->setze_ergebnis_aktiv(1, false);  // "Anzahl\nVU"
    // Switching a column off changes just the choice; this call rebuilds erg_typ from it.
    // berechne() then has to bring 408 back, because the duration column is still active and its
    // mean is taken over the number of stages.
    a->baue_aktive_varianten();
    ASSERT_FALSE(a->erg_typ.contains(408));
    ASSERT_TRUE(a->berechne());
    EXPECT_TRUE(a->erg_typ.contains(408));
    EXPECT_EQ(zeilen(*a)[0], (QStringList{" 20", "1", "1", "30"}));
}

TEST_F(VU1, BasisdatensaetzeVorVollenStoerungen)
{
    CStoerung& erste = stoerung_mit({{"10:00:00", "10:30:00"}});
    stoerung_mit({{"12:00:00", "12:30:00"}});
    auto basis = std::make_unique<CSt_base>(erste);
    basis->setze_gg(erste.gib_gg());
    // Once the list of base records has an entry, the full faults are not read: two faults exist,
    // but the row counts the single record.
    gib_alle_stoerungsbasen().push_back(basis.get());
    auto a = auswertung();
    ASSERT_TRUE(a->berechne());
    EXPECT_EQ(zeilen(*a)[0], (QStringList{" 20", "1", "1", "30"}));
    gib_alle_stoerungsbasen().clear();
}

TEST_F(VU1, FehlerortNurNachErstemOrt)
{
    CStoerung& ohne_code = stoerung_mit({{"10:00:00", "10:30:00"}});
    // The first location has no code, and it alone decides, so the 03C of the second location does
    // not bring this fault into the result.
    ohne_code.neuer_fehlerort(true);
    ohne_code.neuer_fehlerort(true)->setze_vdn_code("03C", true);
    CStoerung& mit_code = stoerung_mit({{"12:00:00", "12:20:00"}, {"13:00:00", "13:10:00"}});
    mit_code.neuer_fehlerort(true)->setze_vdn_code("03C", true);
    auto a = auswertung();
    a->setze_variation_gewaehlt(variation(*a, 13), true);
    a->setze_ergebnis_aktiv(4, true);  // "Kennziffer"
    a->baue_aktive_varianten();
    ASSERT_TRUE(a->berechne());
    EXPECT_EQ(a->var_typ, (QVector<int>{3, 13}));
    const auto z = zeilen(*a);
    ASSERT_EQ(z.size(), 1u);
    // mid(2) skips the voltage and location cells. The mean is (20 + 10) / 2 = 15; had the other
    // fault counted, there would be 2 faults, 3 stages and a mean of 20.
    EXPECT_EQ(z[0].mid(2), (QStringList{"1", "2", "15", "03C"}));
}

TEST_F(VU1, SeqMitFehlerortZaehltInSummenzeile)
{
    CStoerung& st = stoerung_mit({{"12:00:00", "12:20:00"}, {"13:00:00", "13:10:00"}});
    st.neuer_fehlerort(true)->setze_vdn_code("03C", true);
    auto a = auswertung();
    a->setze_filter_gewaehlt(einstellung(*a, 0), true);
    a->setze_variation_gewaehlt(variation(*a, 13), true);
    ASSERT_TRUE(a->berechne());
    // Filter 0 puts its own variation in front, which shifts the cells: the location is now in
    // column 2, the faults in 3 and the stages in 4.
    EXPECT_EQ(a->var_typ, (QVector<int>{0, 3, 13}));
    EXPECT_FALSE(a->bildesummen);
    QStringList gezaehlt;
    for (const QStringList& r : zeilen(*a))
        if (r[4] == QLatin1String("2")) gezaehlt << r[2];
    // The location's row and the row of all locations.
    ASSERT_EQ(gezaehlt.size(), 2);
    EXPECT_EQ(gezaehlt.last(), QString(gib_fehlerort_zeilentext(CQString("008"))));
}

TEST_F(VU1, MonatszeileMitNamen)
{
    stoerung_mit({{"10:00:00", "10:30:00"}});
    auto a = auswertung();
    const int v = variation(*a, 26);
    a->setze_variation_gewaehlt(v, true);
    a->waehle_variationswert(v, gib_variablen_text(27));
    ASSERT_TRUE(a->berechne());
    const auto z = zeilen(*a);
    ASSERT_EQ(z.size(), 1u);
    // The stage lies on 1 February, and the month cell begins with the two-digit number before the
    // name.
    EXPECT_TRUE(z[0][0].startsWith(QStringLiteral("02_"))) << z[0][0].toStdString();
}

TEST_F(VU1, AngebotJeKundenversion)
{
    const struct {
        unsigned version;
        const char* dauer_name;
        const char* dauer_eintrag;
        bool fnn;
        int monat;
    } faelle[] = {{0, "VU>3Min", "VU>1s", true, 1}, {23, "VU>1s", "VU>3Min", true, 1}, {91, "VU>3Min", "VU>1s", false, 0}};
    for (const auto& f : faelle) {
        // The version is set before the evaluation is constructed, and positions are looked up
        // again for each version. Version 23 swaps the default duration class with the listed one;
        // 91 offers neither the FNN filter nor the month.
        setze_kundenversion(f.version);
        CAuswertVU1 a;
        const int d = einstellung(a, 15);
        ASSERT_GE(d, 0);
        EXPECT_EQ(QString(a.gib_filtername(d, true)), QString::fromUtf8(f.dauer_name)) << f.version;
        EXPECT_TRUE(a.gib_filterliste(d).contains(QString::fromUtf8(f.dauer_eintrag))) << f.version;
        EXPECT_EQ(einstellung(a, 114) >= 0, f.fnn) << f.version;
        EXPECT_EQ(a.gib_variationsliste(variation(a, 26)).count(gib_variablen_text(27)), f.monat) << f.version;
    }
    setze_kundenversion(4);
    if (ist_oesterreich_variante()) {
        CAuswertVU1 a;
        EXPECT_EQ(a.gib_filterliste(einstellung(a, 51)).size(), 3);
    }
}

TEST_F(VU1, KopfzeilenUndSummen)
{
    CAuswertVU1 a;
    EXPECT_EQ(QString(a.gib_ergebnisueberschrift(4)), QStringLiteral("Kennziffer"));
    EXPECT_EQ(QString(a.gib_ergebnisueberschrift(5)), QStringLiteral("???"));
    EXPECT_EQ(QString(a.gib_aktive_ueberschrift(-1)), QStringLiteral("???"));
    EXPECT_EQ(a.gib_aktives_format(7), 0);
    // Active: 407, 408, 402.
    EXPECT_FALSE(a.ist_summierbar(2));
    // Index 2 is the mean duration, which must not be added up over rows; index 3 is past the last
    // active column and also answers false.
    EXPECT_FALSE(a.ist_summierbar(3));
}

TEST_F(VU1, FalscherNachrichtentypAendertNichts)
{
    verfeinerung_test::DebugSammler debug;
    CAuswertVU1 a;
    a.num_of_rows = 3;
    o2_zevav::MAuswertungAntwort antwort;
    antwort.mutable_anfrage()->mutable_netz();
    // The answer carries a different kind of evaluation together with a row count of 9. The type
    // is checked before anything is taken over, so the 3 rows set above must survive and one
    // message is logged.
    antwort.mutable_anfrage()->mutable_basis()->set_num_of_rows(9);
    a.rpcDeserialize(antwort);
    EXPECT_EQ(a.num_of_rows, 3);
    EXPECT_EQ(debug.zaehle(QStringLiteral("Typ der Auswertung falsch in CAuswertVU1::rpcDeserialize()")), 1);
}

TEST_F(VU1, NachrichtMitFremdenSpaltenAbgewiesen)
{
    CAuswertVU1 quelle;
    o2_zevav::MAuswertungAnfrage anfrage;
    quelle.rpcSerialize(&anfrage);
    o2_zevav::MAuswertungAntwort gut;
    *gut.mutable_anfrage() = anfrage;
    EXPECT_TRUE(CAuswertVU1::ist_nachricht_gueltig(gut));

    // Each entry spoils one part of a request that was accepted just above, so a rejection can be
    // traced to that change.
    const std::function<void(o2_zevav::MAuswertungAnfrage&)> faelschungen[] = {
        [](o2_zevav::MAuswertungAnfrage& a) { a.mutable_basis()->mutable_ergall(0)->set_key(9999); },
        [](o2_zevav::MAuswertungAnfrage& a) { a.mutable_basis()->set_erg_typ(0, 7); },
        [](o2_zevav::MAuswertungAnfrage& a) { a.mutable_basis()->set_erg_col(40); },
        [](o2_zevav::MAuswertungAnfrage& a) { a.mutable_basis()->set_erg_all_anz(-1); },
        [](o2_zevav::MAuswertungAnfrage& a) { a.mutable_basis()->set_var_col(3); },
        [](o2_zevav::MAuswertungAnfrage& a) {
            o2_zevav::MErgebnisZeilen* zeilen = a.mutable_auswertung()->mutable_ergv();
            zeilen->add_schluessel();
            zeilen->set_breite(1);
            zeilen->add_spalten();
        },
    };
    for (const auto& faelsche : faelschungen) {
        o2_zevav::MAuswertungAntwort schlecht;
        *schlecht.mutable_anfrage() = anfrage;
        faelsche(*schlecht.mutable_anfrage());
        CAuswertVU1 ziel;
        // The target starts with a row count of its own. A rejected message must leave that count
        // and the default columns alone, with no part of it applied.
        ziel.num_of_rows = 4;
        ziel.rpcDeserialize(schlecht);
        EXPECT_EQ(ziel.num_of_rows, 4);
        EXPECT_EQ(ziel.erg_typ, (QVector<int>{407, 408, 402}));
    }
}

TEST_F(VU1, AbbruchGibtFalsch)
{
    stoerung_mit({{"10:00:00", "10:30:00"}});
    auto a = auswertung();
    // The flag is set before the start, so berechne() reports failure even though a matching fault
    // exists.
    a->fabbruch = true;
    EXPECT_FALSE(a->berechne());
}

TEST_F(VU1, LokalUndAmServerGleich)
{
    stoerung_mit({{"10:00:00", "10:30:00"}, {"11:00:00", "11:10:00"}});
    stoerung_mit({{"12:00:00", "12:05:00"}});
    // The helper gets a function that builds the evaluation, not a finished object, so local and
    // server runs can start from the same settings.
    const auto r = orvesta::test::rechne_lokal_und_am_server(
        [] { return std::unique_ptr<CAuswertungen>(VU1::auswertung().release()); });
    ASSERT_EQ(r.lokal.size(), 1u);
    EXPECT_EQ(r.lokal, r.server);
}

// "Spalten" and "alle": every result column, the key-figure text too, computes
// the same rows in the desktop and at the server.
TEST_F(VU1, AlleSpaltenLokalUndAmServer)
{
    stoerung_mit({{"10:00:00", "10:30:00"}, {"11:00:00", "11:10:00"}});
    const auto alle = [] {
        auto a = VU1::auswertung();
        for (int i = 0; i < a->gib_anzahl_ergebnisse(); ++i) a->setze_ergebnis_aktiv(i, true);
        a->baue_aktive_varianten();
        return std::unique_ptr<CAuswertungen>(a.release());
    };
    const auto r = orvesta::test::rechne_lokal_und_am_server(alle);
    ASSERT_EQ(r.lokal.size(), 1u);
    EXPECT_EQ(r.lokal, r.server);

    // The server's evaluation starts with its own columns and takes the
    // client's from the request.
    constexpr uint32_t kKlasse = 4698;
    // The factory registry is global. The class number is bound for this test and unbound with an
    // empty function after the computation.
    CAuswertungsfabrik::registriere(kKlasse, [](const SAuswertungsSitzung&) {
        return std::unique_ptr<CBasisAuswertungen>(VU1::auswertung().release());
    });
    // The client has all columns active, while the factory above builds an evaluation with the
    // default ones; equal rows at the end show that the request's choice prevailed.
    std::unique_ptr<CAuswertungen> client = alle();
    o2_zevav::MAuswertungAnfrage anfrage;
    anfrage.set_class_id(kKlasse);
    client->rpcSerialize(&anfrage);
    SAuswertungsSitzung sitzung;
    sitzung.darf_lesen = [](int32_t) { return true; };
    o2_zevav::MAuswertungAntwort antwort;
    EXPECT_TRUE(CAuswertungsfabrik::rechne(anfrage, sitzung, antwort));
    CAuswertungsfabrik::registriere(kKlasse, {});
    client->rpcDeserialize(antwort);
    EXPECT_EQ(orvesta::test::zeilen_als_text(*client), r.lokal);
}

}  // namespace

namespace {

// The window's refresh: the evaluation shown, with the rows of its last
// result, asks the server again.
bool rechne_am_server(CAuswertungen& client)
{
    constexpr uint32_t kKlasse = 4697;
    CAuswertungsfabrik::registriere(kKlasse, [](const SAuswertungsSitzung&) {
        return std::unique_ptr<CBasisAuswertungen>(new CAuswertVU1());
    });
    o2_zevav::MAuswertungAnfrage anfrage;
    CServerAuswertungAdapter(client).rpcSerialize(anfrage);
    // The class number is set after the adapter has filled the request, so that this one stands
    // and leads to the factory registered above.
    anfrage.set_class_id(kKlasse);
    SAuswertungsSitzung sitzung;
    sitzung.darf_lesen = [](int32_t) { return true; };
    o2_zevav::MAuswertungAntwort antwort;
    // The result is held back so that the class is unregistered even when the computation fails.
    const bool gerechnet = CAuswertungsfabrik::rechne(anfrage, sitzung, antwort);
    CAuswertungsfabrik::registriere(kKlasse, {});
    client.rpcDeserialize(antwort);
    return gerechnet;
}

// "Spalten", "alle" and "Übernehmen" after a first result: the refresh
// computes the rows again with every column, the key-figure text too.
TEST_F(VU1, SpaltenwahlAlleNachErgebnisRechnetZeilen)
{
    stoerung_mit({{"10:00:00", "10:30:00"}, {"11:00:00", "11:10:00"}});
    auto a = VU1::auswertung();
    ASSERT_TRUE(rechne_am_server(*a));
    const auto vorher = orvesta::test::zeilen_als_text(*a);
    ASSERT_EQ(vorher.size(), 1u);
    const int spalten_vorher = a->gib_anzahl_spalten();

    CSpaltenauswahl dialog(nullptr, CQString(gib_spaltendialogname(*a)), Qt::WindowFlags(), true);
    // The map leads from the texts shown in the dialog back to the columns. It has to be filled
    // before the slots run, since uebernimm_spaltenauswahl() needs it to translate the confirmed
    // selection.
    const QMap<QString, unsigned int> ids = fuelle_spaltenauswahl(dialog, *a);
    dialog.AlleSlot();
    dialog.OkSlot();
    uebernimm_spaltenauswahl(*a, dialog.gib_auswahl(), ids);
    for (int i = 0; i < a->gib_anzahl_ergebnisse(); ++i) EXPECT_TRUE(a->ist_ergebnis_aktiv(i)) << i;

    ASSERT_TRUE(rechne_am_server(*a));
    const auto nachher = orvesta::test::zeilen_als_text(*a);
    ASSERT_EQ(nachher.size(), 1u);
    // Three of the five result columns were active at first (407, 408, 402), so choosing all of
    // them adds two; the variation columns stay as they were.
    EXPECT_EQ(a->gib_anzahl_spalten(), spalten_vorher + 2);
    QStringList koepfe;
    for (int i = 0; i < a->gib_anzahl_spalten(); ++i) koepfe << a->gib_spaltenname(i);
    EXPECT_TRUE(koepfe.contains(QStringLiteral("Kennziffer"))) << koepfe.join(QLatin1Char('|')).toStdString();
}

}  // namespace
