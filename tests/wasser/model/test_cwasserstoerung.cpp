/*
 * Exercises a fault record from its columns, text block and lists of damages and supply stages up
 * to its checks, its interruption figures and the registry that numbers and loads faults. Tests
 * fill a fault through column setters and call a check, which returns one result per enabled
 * class, writes the broken rules into a text and informs the attached observers. The rules must be
 * imported before a check runs. Enabled classes, report setting and write-protection switch are
 * global, so the fixture sets them up and resets them around each test.
 */
#include "wasser/model/cwasserstoerung.h"

#include "wasser/model/cwasserdokument.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_regeln.h"
#include "sektor/sektor_dienste.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_stoerung_testzugriff.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvesta::test::wasserstoerung::CWasserStoerungTestZugriff;

// Separates the sections of a text block; the newlines on both sides belong to it.
const QString M = QStringLiteral("\n<Zel-EOB>\n");

// Just the hour has to be given. The default day, 10 March 2023, lies in the year that the faults
// of the mandatory-field cases carry.
CZeitVDN um(int stunde, int minute = 0, int tag = 10, int jahr = 2023)
{
    return CZeitVDN(tag, 3, jahr, stunde, minute, 0, 0);
}

// Records what a fault tells it.
class Beobachter : public CWasserListViewItemInterface {
public:
    // Collects the states in the order they were told, including those the fault announces without
    // storing them.
    void status_geaendert(int status) override { stati.push_back(status); }
    void pruefergebnis_geaendert(const std::map<int, bool>& e) override { ergebnisse = e; }
    std::vector<int> stati;
    std::map<int, bool> ergebnisse;
};

class WasserStoerung : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        importiere_wasser_stoerregeln(CQString(ORVESTA_SUPPORT_QUELLE "/dvgw_regelwerk_wasserstoerdaten.inf"),
                                      CQString(ORVESTA_SUPPORT_QUELLE "/dvgw_regelwerk_wasserstoerdaten.inf"));
        falte_klassen = gib_sv_wasser_plausi_classes().gib_qwert();
        // While this switch is on, a fault stores only forced states, so setze_pruefstatus(2,
        // false) would leave the old state in place.
        setze_globalen_schreibschutz(false);
    }
    void TearDown() override
    {
        // The check classes return to the value saved in SetUp; the other settings are reset to
        // fixed values, whatever a test made of them.
        gib_sv_wasser_plausi_classes().setze_qwert(falte_klassen);
        gib_sv_wasser_datenuebername_vom_anrufer().setze_wert(E_NEIN);
        gib_sv_wasser_meldungen().setze_wert(E_JA);
        setze_globalen_schreibschutz(true);
    }

    // A registered fault of the year.
    CWasserStoerung* neu(const char* nummer, int jahr, const char* evunr = "123", const char* netz = "7")
    {
        // The number is set before registering, so the fault enters the registry fully identified.
        // A test may delete it itself, because a fault that is destroyed leaves the registry.
        auto* s = new CWasserStoerung(CWasserSchluessel(99, CQString(evunr), CQString(netz), jahr));
        s->setze_nummer(CQString(nummer));
        CWasserStoerungen::melde_stoerung_an(s);
        return s;
    }
    // A fault with every report field the mandatory rules ask for.
    static void fuelle_meldung(CWasserStoerung& s)
    {
        // The times rise from 8 to 11 so that the order rules are met; the cases below break them
        // by moving one time back.
        s.setze_zeit(e_ws_v_meld_zeit, um(8));
        for (int spalte : {e_ws_s_meld_telefon, e_ws_s_stoer_name, e_ws_s_stoer_strasse, e_ws_s_stoer_hausnr,
                           e_ws_s_stoer_ort, e_ws_s_stoer_plz, e_ws_s_meld_name, e_ws_s_meld_strasse,
                           e_ws_s_meld_hausnr, e_ws_s_meld_ort, e_ws_s_meld_plz, e_ws_s_wl_an1, e_ws_s_wl_an2,
                           e_ws_s_evunummer, e_ws_s_meld_inhalt})
            s.setze_string(spalte, CQString("x"));
        s.setze_zeit(e_ws_v_wl_um1, um(9));
        s.setze_zeit(e_ws_v_wl_um2, um(10));
        s.setze_zeit(e_ws_v_wl_um10, um(11));
    }
    static QStringList regeln(const QString& text)
    {
        // Cuts a check text into rule numbers, keeping their order. The separator is the four
        // characters backslash, n, backslash, n and not two line breaks. Two messages starting
        // with "M01 : " and "M14 : " give M01 and M14; an empty part after the last separator is
        // dropped.
        QStringList nummern;
        for (const QString& teil : text.split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts))
            nummern << teil.section(QStringLiteral(" : "), 0, 0);
        return nummern;
    }
    static CWasserVersorgungsstufen* stufe(CWasserStoerung& s, const CZeitVDN& von, const CZeitVDN& bis,
                                           bool relevant = true, int verbraucher = 1)
    {
        CWasserVersorgungsstufen* v = s.neue_versorgungsstufe(true);
        v->setze_beginn(von);
        v->setze_ende(bis);
        v->setze_bool(e_wv_b_relevant, relevant);
        // A negative number leaves the column unset, which is different from 0 consumers and is
        // what rule M67 reports.
        if (verbraucher >= 0)
            v->setze_uint(e_wv_i_lv, static_cast<unsigned int>(verbraucher));
        return v;
    }

    CWasserStoerungTestZugriff fzugriff;
    CQString falte_klassen;
};

TEST_F(WasserStoerung, NeueStoerung)
{
    const CWasserStoerung s;
    EXPECT_EQ(s.gib_db_id(), -1);
    EXPECT_EQ(s.gib_pruefstatus(), 0);
    EXPECT_FALSE(s.hat_schreibrecht());
    EXPECT_FALSE(s.ist_geladen());
    EXPECT_TRUE(s.gib_nummer().isEmpty());
    // The id joins year, operator, network and number with blanks, so three empty parts leave
    // three trailing blanks after year 0.
    EXPECT_EQ(s.gib_id(), QStringLiteral("W_0   "));
    EXPECT_EQ(&s.gib_dokumente().gib_stoerung()[0], &s);
    // The state reads as 0, but its column still holds 99999999, the unset value, until a state is
    // stored.
    EXPECT_EQ(s.gib_uint(e_ws_i_pstatus), 99999999u);
    EXPECT_TRUE(s.gib_zeit(e_ws_v_meld_zeit).ist_ungueltig());
}

TEST_F(WasserStoerung, KennungenUndSpalten)
{
    CWasserStoerung s(CWasserSchluessel(99, CQString("123"), CQString("7"), 2015));
    s.setze_nummer(CQString("00042"));
    EXPECT_EQ(s.gib_id(), QStringLiteral("W_2015 123 7 00042"));
    EXPECT_EQ(s.gib_dateiid(), QStringLiteral("W_2015_123_7_00042"));
    EXPECT_EQ(s.gib_string(e_ws_s_nummer), QStringLiteral("00042"));
    s.setze_id(9);
    EXPECT_EQ(s.gib_int(e_ws_r_id), 9);
    s.setze_jahr(2016);
    EXPECT_EQ(s.gib_jahr(), 2016u);
    EXPECT_EQ(s.gib_int(e_ws_i_jahr), 2016);
    s.setze_abgeschlossen(true);
    EXPECT_TRUE(s.gib_bool(e_ws_b_abgeschlossen));
    s.setze_sparte(2);
    // Unlike year and id, the sparte is not written to its column, which stays unset; the text
    // alone follows the setter.
    EXPECT_EQ(s.gib_int(e_ws_i_sparte), 99999999);
    EXPECT_EQ(s.gib_sparte_text(), QStringLiteral("Abwasser"));
    s.setze_bool(e_ws_b_DVGWrelevant, CQString("Ja"));
    EXPECT_TRUE(s.ist_dvgw_relevant());
    s.setze_bool(e_ws_b_DVGWrelevant, CQString("Nein"));
    EXPECT_FALSE(s.ist_dvgw_relevant());
    EXPECT_EQ(gib_stoerungstext(nullptr), QStringLiteral("UNBEKANNT"));

    // Without network the network columns stay.
    s.setze_int(e_ws_g_netzid, 5);
    s.setze_netz(nullptr);
    EXPECT_EQ(s.gib_int(e_ws_g_netzid), 5);
    EXPECT_EQ(s.gib_netz(), nullptr);
}

TEST_F(WasserStoerung, SperreSchreibtSperrspalteUndSchalter)
{
    CWasserStoerung s;
    // One call changes three things: the fault's own flag, the lock column with the same value,
    // and the global write protection with the opposite one.
    s.setze_bearbeitbar(true);
    EXPECT_TRUE(s.ist_bearbeitbar());
    EXPECT_TRUE(s.gib_bool(e_ws_b_lock));
    EXPECT_FALSE(gib_globalen_schreibschutz());
    s.setze_bearbeitbar(false);
    EXPECT_FALSE(s.ist_bearbeitbar());
    EXPECT_FALSE(s.gib_bool(e_ws_b_lock));
    EXPECT_TRUE(gib_globalen_schreibschutz());
}

TEST_F(WasserStoerung, KopieHatEigeneSchaedenUndStufen)
{
    CWasserStoerung s(CWasserSchluessel(99, CQString("123"), CQString("7"), 2015));
    s.setze_id(4);
    s.setze_nummer(CQString("1"));
    s.setze_bearbeitbar(false);
    // setze_bearbeitbar(false) has just switched the global write protection on, and under it only
    // forced states are stored, hence the true.
    s.setze_pruefstatus(2, true);
    s.setze_pruefergebnisse({{0, false}}, true);
    s.setze_meldetext(CQString("Text"));
    s.neuer_schaden(true)->setze_string(e_wo_s_so, CQString("100"));
    s.neue_versorgungsstufe(true)->setze_uint(e_wv_i_lv, 3);

    const CWasserStoerung kopie(s);
    // The copy is a new record for the database, so its id is -1 although the id column keeps 4.
    // State 2 goes along, but the results per class do not.
    EXPECT_EQ(kopie.gib_db_id(), -1);
    EXPECT_EQ(kopie.gib_int(e_ws_r_id), 4);
    EXPECT_EQ(kopie.gib_netz(), nullptr);
    EXPECT_TRUE(kopie.gib_pruefergebnisse().empty());
    EXPECT_EQ(kopie.gib_pruefstatus(), 2);
    EXPECT_FALSE(kopie.ist_bearbeitbar());
    EXPECT_EQ(kopie.gib_meldetext(), QStringLiteral("Text"));
    ASSERT_EQ(kopie.gib_schaeden().size(), 1u);
    EXPECT_NE(kopie.gib_schaden(1), s.gib_schaden(1));
    // Copied damages and stages must point back to the copy; a pointer to the original would tie
    // them to a fault that may go first.
    EXPECT_EQ(kopie.gib_schaden(1)->gib_stoerung(), &kopie);
    EXPECT_EQ(kopie.gib_schaden(1)->gib_schadensort_gespeichert(), QStringLiteral("100"));
    ASSERT_EQ(kopie.gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(kopie.gib_stufe(1)->gib_stoerung(), &kopie);
    EXPECT_EQ(kopie.gib_stufe(1)->gib_uint(e_wv_i_lv), 3u);
    EXPECT_EQ(&kopie.gib_dokumente().gib_stoerung()[0], &kopie);
}

TEST_F(WasserStoerung, SchaedenUndStufenNachPosition)
{
    CWasserStoerung s;
    EXPECT_EQ(s.gib_schaden(1), nullptr);
    CWasserSchaden* a = s.neuer_schaden(true);
    CWasserSchaden* b = s.neuer_schaden(true);
    // Positions count from 1; 0, negative values and positions past the end give a null pointer
    // instead of an error.
    EXPECT_EQ(s.gib_schaden(0), nullptr);
    EXPECT_EQ(s.gib_schaden(1), a);
    EXPECT_EQ(s.gib_schaden(2), b);
    EXPECT_EQ(s.gib_schaden(3), nullptr);
    EXPECT_EQ(s.gib_erster_schaden(), a);
    CWasserVersorgungsstufen* v = s.neue_versorgungsstufe(true);
    EXPECT_EQ(s.gib_stufe(1), v);
    EXPECT_EQ(s.gib_stufe(-1), nullptr);
}

TEST_F(WasserStoerung, EntfernenEinesFremdenEintragsWirdGemeldet)
{
    CWasserStoerung s;
    CWasserSchaden* a = s.neuer_schaden(true);
    s.entferne_schaden(a, true);
    EXPECT_TRUE(s.gib_schaeden().empty());
    CWasserStoerung andere;
    CWasserSchaden* fremd = andere.neuer_schaden(true);
    try {
        // A damage of another fault is refused with an exception and stays where it is: the other
        // fault still holds its one entry afterwards.
        s.entferne_schaden(fremd, true);
        FAIL() << "kein Fehler";
    } catch (const CQFehler& f) {
        EXPECT_TRUE(f.gib_text().contains(QStringLiteral("Schaden ist nicht in Liste enthalten")));
    }
    EXPECT_THROW(s.entferne_schaden(nullptr, true), CQFehler);
    EXPECT_EQ(andere.gib_schaeden().size(), 1u);

    CWasserVersorgungsstufen* v = andere.neue_versorgungsstufe(true);
    try {
        s.entferne_versorgungsstufe(v, true);
        FAIL() << "kein Fehler";
    } catch (const CQFehler& f) {
        EXPECT_TRUE(f.gib_text().contains(QStringLiteral("Versorgungsstufe ist nicht in Liste enthalten")));
    }
    andere.entferne_versorgungsstufe(v, true);
    EXPECT_TRUE(andere.gib_versorgungsstufen().empty());
}

// The text block: sections, their replacement, and texts holding the marker.
TEST_F(WasserStoerung, Textblock)
{
    CWasserStoerung s;
    // The block has three sections with the report text first and the remark second. Setting just
    // the remark still writes both separators, with empty sections around it.
    s.setze_bemerkung(CQString("x"));
    EXPECT_EQ(s.gib_textblock(), M + "x" + M);
    EXPECT_TRUE(s.gib_meldetext().isEmpty());
    EXPECT_EQ(s.gib_bemerkung(), QStringLiteral("x"));

    s.setze_textblock(CQString("b" + M + "c" + M + "d"));
    s.setze_meldetext(CQString("a"));
    EXPECT_EQ(s.gib_textblock(), "a" + M + "c" + M + "d");
    s.setze_bemerkung(CQString("e"));
    EXPECT_EQ(s.gib_textblock(), "a" + M + "e" + M + "d");

    // A block without any separator counts as report text as a whole.
    s.setze_textblock(CQString("nur ein Text"));
    EXPECT_EQ(s.gib_meldetext(), QStringLiteral("nur ein Text"));
    EXPECT_TRUE(s.gib_bemerkung().isEmpty());

    CWasserStoerung leer;
    leer.setze_meldetext(CQString("t"));
    EXPECT_EQ(leer.gib_textblock(), "t" + M + M);

    // A text holding the separator stays one section and reads back as given.
    CWasserStoerung mit_marke;
    const QString boese = "vorn" + M + "hinten";
    mit_marke.setze_meldetext(CQString(boese));
    mit_marke.setze_bemerkung(CQString("B"));
    EXPECT_EQ(mit_marke.gib_meldetext(), boese);
    EXPECT_EQ(mit_marke.gib_bemerkung(), QStringLiteral("B"));
    // Three sections need exactly two separators. The one inside the report text must therefore be
    // stored in an altered form, or the block would split there and the remark would be read from
    // the wrong section.
    EXPECT_EQ(QString(mit_marke.gib_textblock()).count(M), 2);
}

TEST_F(WasserStoerung, BeobachterWerdenBenachrichtigtUndGeloest)
{
    auto* s = new CWasserStoerung;
    auto liste = std::make_unique<Beobachter>();
    auto formular = std::make_unique<Beobachter>();
    s->setze_listviewitem(liste.get());
    s->setze_formular(formular.get());
    s->setze_pruefstatus(2, false);
    EXPECT_EQ(liste->stati, std::vector<int>{2});
    EXPECT_EQ(formular->stati, std::vector<int>{2});
    EXPECT_EQ(s->gib_int(e_ws_i_pstatus), 2);

    // Under the form-filling switch only forced states are stored; told anyway.
    setze_globalen_schreibschutz(true);
    // The fault keeps state 2 but tells its observers 1, so what an observer shows can differ from
    // gib_pruefstatus.
    s->setze_pruefstatus(1, false);
    EXPECT_EQ(s->gib_pruefstatus(), 2);
    EXPECT_EQ(liste->stati.back(), 1);
    s->setze_pruefstatus(1, true);
    EXPECT_EQ(s->gib_pruefstatus(), 1);
    EXPECT_EQ(s->gib_pruefstatus_kurztext(), QStringLiteral("Ok"));
    setze_globalen_schreibschutz(false);

    // The form goes first: the fault no longer tells it.
    EXPECT_EQ(formular->fdatensatz, s);
    formular.reset();
    EXPECT_EQ(s->gib_formular(), nullptr);
    s->setze_pruefstatus(2, false);
    EXPECT_EQ(s->gib_statustext(), QStringLiteral("Fehler"));
    // A form showing the fault loses it when the fault goes, as the tree item.
    Beobachter zweites_formular;
    s->setze_formular(&zweites_formular);
    delete s;
    EXPECT_EQ(liste->fdatensatz, nullptr);
    EXPECT_EQ(zweites_formular.fdatensatz, nullptr);
}

TEST_F(WasserStoerung, PflichtfelderOhneNetz)
{
    gib_sv_wasser_plausi_classes().setze_qwert(CQString("0;1"));
    CWasserStoerung s(CWasserSchluessel(99, CQString("123"), CQString("7"), 2023));
    fuelle_meldung(s);
    CQString meldung;
    const auto ergebnisse = s.pruefe(meldung);
    EXPECT_TRUE(ergebnisse.at(0));
    EXPECT_TRUE(ergebnisse.at(1)) << meldung.toStdString();
    EXPECT_TRUE(meldung.isEmpty());

    struct Fall {
        std::function<void(CWasserStoerung&)> aendern;
        QStringList erwartet;
    };
    // Each case spoils one complete report and names the rules that must fire, in the order of the
    // text.
    const std::vector<Fall> faelle = {
        {[](CWasserStoerung& t) { t.setze_zeit(e_ws_v_meld_zeit, CZeitVDN()); }, {"M01"}},
        {[](CWasserStoerung& t) { t.setze_zeit(e_ws_v_wl_um1, um(7)); }, {"M11"}},
        {[](CWasserStoerung& t) {
             // The second time, 8:30, lies before the first, 9:00, and fires M14. The missing
             // report time fires M01 but not M11 as well, as there is nothing to compare the first
             // time with.
             t.setze_zeit(e_ws_v_meld_zeit, CZeitVDN());
             t.setze_zeit(e_ws_v_wl_um2, um(8, 30));
         },
         {"M01", "M14"}},
        {[](CWasserStoerung& t) { t.setze_string(e_ws_s_re, CQString("1")); }, {"M60"}},
        {[](CWasserStoerung& t) {
             // A stage exists although the column says 0; the case above is the reverse, 1 without
             // any stage.
             stufe(t, um(8), um(9));
             t.setze_string(e_ws_s_re, CQString("0"));
         },
         {"M61"}},
        {[](CWasserStoerung& t) {
             t.setze_string(e_ws_s_re, CQString("1"));
             stufe(t, um(8), um(9), true, -1);
         },
         {"M67"}},
        {[](CWasserStoerung& t) {
             // The stage lies in 2022 while the fault belongs to 2023.
             t.setze_string(e_ws_s_re, CQString("1"));
             stufe(t, um(8, 0, 10, 2022), um(9, 0, 10, 2022));
         },
         {"M62"}},
        {[](CWasserStoerung& t) {
             // Unset times are reported as missing, one rule each, and do not fire the rules on
             // order or length.
             t.setze_string(e_ws_s_re, CQString("1"));
             stufe(t, CZeitVDN(), CZeitVDN());
         },
         {"M65", "M66"}},
        {[](CWasserStoerung& t) {
             // An end equal to the beginning is already an error; the end has to lie later.
             t.setze_string(e_ws_s_re, CQString("1"));
             stufe(t, um(9), um(9));
         },
         {"M64"}},
        // Exactly 365 days fire M69, one minute less does not.
        {[](CWasserStoerung& t) {
             // From 1 January 2023 to 1 January 2024 are 365 days or 525600 minutes; the second
             // stage lasts 525599 and adds no second M69. The end in 2024 does not fire the year
             // rule M62 either.
             t.setze_string(e_ws_s_re, CQString("1"));
             stufe(t, CZeitVDN(1, 1, 2023, 0, 0, 0, 0), CZeitVDN(1, 1, 2024, 0, 0, 0, 0));
             stufe(t, CZeitVDN(1, 1, 2023, 0, 0, 0, 0), CZeitVDN(31, 12, 2023, 23, 59, 0, 0));
         },
         {"M69"}},
    };
    for (const Fall& f : faelle) {
        // A fresh fault for each case, so that the changes do not add up.
        CWasserStoerung t(CWasserSchluessel(99, CQString("123"), CQString("7"), 2023));
        fuelle_meldung(t);
        f.aendern(t);
        CQString text;
        EXPECT_FALSE(t.pruefe_pflichtfelder(text));
        EXPECT_EQ(regeln(text), f.erwartet) << text.toStdString();
    }
}

TEST_F(WasserStoerung, AbgeschalteteKlasseFehltImErgebnis)
{
    gib_sv_wasser_plausi_classes().setze_qwert(CQString("0"));
    CWasserStoerung s;
    Beobachter b;
    s.setze_listviewitem(&b);
    CQString meldung;
    const auto ergebnisse = s.pruefe(meldung);
    // With class 1 switched off it is absent from the map and not listed as failed, so at(1) would
    // throw. Even this empty fault passes with what is left.
    EXPECT_EQ(ergebnisse.size(), 1u);
    EXPECT_TRUE(ergebnisse.at(0));
    EXPECT_EQ(b.ergebnisse, ergebnisse);
    EXPECT_EQ(s.gib_pruefergebnisse(), ergebnisse);
    s.setze_listviewitem(nullptr);
}

// The interruption figures over the stages (times of one day).
TEST_F(WasserStoerung, Unterbrechungszahlen)
{
    struct Stufe {
        int von, bis;
        bool relevant;
    };
    struct Fall {
        std::vector<Stufe> stufen;
        int beginn, ende;  // hour, -1 unset
        int luecken;
        int dauer;
    };
    // The end is the beginning plus the duration without gaps: stages 8 to 9 and 10 to 11 give 2
    // hours, 7200 seconds, and the end 10 instead of 11. Overlapping or repeated stages count
    // once, and touching ones leave no gap. With a stage that is not relevant, the time between is
    // not taken out: 8 to 9 and 12 to 13 give 5 hours, 18000 seconds, and the end 13.
    const std::vector<Fall> faelle = {
        {{{8, 9, true}, {10, 11, true}}, 8, 10, 1, 7200},
        {{{8, 10, true}, {9, 11, true}}, 8, 11, 0, 10800},
        {{{8, 9, true}, {9, 10, true}}, 8, 10, 0, 7200},
        {{{8, 9, true}, {8, 9, true}, {10, 11, true}}, 8, 10, 1, 7200},
        {{{8, 9, true}, {12, 13, false}}, 8, 13, 0, 18000},
        {{}, -1, -1, 0, 99999999},
    };
    for (const Fall& f : faelle) {
        CWasserStoerung s;
        for (const Stufe& st : f.stufen)
            stufe(s, um(st.von), um(st.bis), st.relevant);
        EXPECT_EQ(s.gib_vu_beginn(0), f.beginn < 0 ? CZeitVDN() : um(f.beginn));
        EXPECT_EQ(s.gib_vu_ende(0), f.ende < 0 ? CZeitVDN() : um(f.ende));
        EXPECT_EQ(static_cast<int>(s.gib_luecken(0).size()), f.luecken);
        EXPECT_EQ(s.gib_sdauer(0), f.dauer);
    }
    CWasserStoerung leer;
    // Without stages the sums are unset, not 0.
    EXPECT_EQ(leer.gib_summe_lv(0), 99999999);
    EXPECT_EQ(leer.gib_summe_lvmin(0), 99999999.0);
}

TEST_F(WasserStoerung, UnvollstaendigeStufenUndSummen)
{
    CWasserStoerung s;
    stufe(s, um(8), um(9), true, 3);
    stufe(s, um(10), um(11), true, -1);
    CWasserVersorgungsstufen* ohne_beginn = stufe(s, CZeitVDN(), um(12), true, 5);
    // The unset number and the stage without a beginning add nothing, so of 3, unset and 5 the sum
    // is 3, and 3 consumers over 60 minutes give 180. That third stage still counts in
    // zaehle_stufen(0) but does not move the end, which is 10 once the gap from 9 to 10 is taken
    // out.
    EXPECT_EQ(s.gib_summe_lv(0), 3);
    EXPECT_DOUBLE_EQ(s.gib_summe_lvmin(0), 180.0);
    EXPECT_EQ(s.zaehle_stufen(0), 3);
    EXPECT_EQ(s.gib_vu_ende(0), um(10));
    EXPECT_EQ(s.zaehle_stufen(2), 2);

    const auto sortiert = s.gib_stufen_sortiert();
    ASSERT_EQ(sortiert.size(), 3u);
    // A stage with an unset beginning sorts before those that have one.
    EXPECT_EQ(sortiert.front(), ohne_beginn);
}

TEST_F(WasserStoerung, MeldezeitAusStufen)
{
    gib_sv_wasser_meldungen().setze_wert(E_NEIN);
    CWasserStoerung s;
    stufe(s, um(9), um(10));
    // Added second but starting earlier, so the report time must come from the earliest beginning
    // and not from the first entry.
    stufe(s, um(8), um(10));
    EXPECT_TRUE(s.uebernehme_meldezeit());
    EXPECT_EQ(s.gib_zeit(e_ws_v_meld_zeit), um(8));
    EXPECT_EQ(s.gib_meldezeit(), um(8));
    EXPECT_FALSE(s.uebernehme_meldezeit());
    gib_sv_wasser_meldungen().setze_wert(E_JA);
    CWasserStoerung t;
    stufe(t, um(9), um(10));
    // With the setting on E_JA the call returns true yet leaves the time unset, so its result does
    // not tell whether a time was written.
    EXPECT_TRUE(t.uebernehme_meldezeit());
    EXPECT_TRUE(t.gib_zeit(e_ws_v_meld_zeit).ist_ungueltig());
}

// ---- registry

TEST_F(WasserStoerung, RegisterNummern)
{
    neu("00041", 2019);
    CWasserStoerung* b = neu("00042", 2019);
    // The search starts behind the given number and skips those taken in the same year: 00042
    // exists in 2019, giving 00043, while 2020 is empty and gives 00042.
    EXPECT_EQ(CWasserStoerungen::gib_naechste_nummer(2019, CQString("00041")), QStringLiteral("00043"));
    EXPECT_EQ(CWasserStoerungen::gib_naechste_nummer(2020, CQString("00041")), QStringLiteral("00042"));
    // The digits at the end are raised by one, and prefix and width stay: 099 becomes 100. 999
    // would need a fourth digit and abc has none, so both give an empty number.
    EXPECT_EQ(CWasserStoerungen::gib_naechste_nummer(2019, CQString("2019-099")), QStringLiteral("2019-100"));
    EXPECT_TRUE(CWasserStoerungen::gib_naechste_nummer(2019, CQString("999")).isEmpty());
    EXPECT_TRUE(CWasserStoerungen::gib_naechste_nummer(2019, CQString("abc")).isEmpty());
    EXPECT_EQ(CWasserStoerungen::gib_naechste_nummer(2021, CQString()), QStringLiteral("00001"));
    // The fault passed last is left out of the comparison, so it may keep its own number; with a
    // null pointer the same number is taken.
    EXPECT_TRUE(CWasserStoerungen::ist_nummer_frei(CQString("00042"), 2019, b));
    EXPECT_FALSE(CWasserStoerungen::ist_nummer_frei(CQString("00042"), 2019, nullptr));
    // The network number comes before the operator number here, the reverse of the key's
    // constructor. Numbers are compared as text, so 0042 does not find 00042.
    EXPECT_EQ(CWasserStoerungen::suche_stoerung(CQString("7"), CQString("123"), 2019, CQString("00042")), b);
    EXPECT_EQ(gib_wasserstoerung_zu_schluessel(CQString("7"), CQString("123"), 2019, CQString("0042")), nullptr);
    EXPECT_EQ(CWasserStoerungen::gib_stoerungen_des_jahres(2019).size(), 2u);

    b->setze_zeit(e_ws_v_erstelldatum, um(8));
    CWasserStoerung* c = neu("00007", 2019);
    c->setze_zeit(e_ws_v_erstelldatum, um(9));
    // The last number is that of the latest creation date and not the highest: 00007 from 9
    // o'clock wins over 00042 from 8 o'clock.
    EXPECT_EQ(CWasserStoerungen::gib_letzte_nummer(2019), QStringLiteral("00007"));
    EXPECT_EQ(CWasserStoerungen::gib_naechste_nummer(2019, CQString()), QStringLiteral("00008"));

    // Numbers the database holds are skipped too.
    EXPECT_EQ(CWasserStoerungen::gib_naechste_nummer(2019, CQString(),
                                                     [](const CQString& n) { return n != QLatin1String("00008"); }),
              QStringLiteral("00009"));

    EXPECT_TRUE(CWasserStoerungen::sind_alle_fehlerfrei());
    c->setze_pruefstatus(2, true);
    EXPECT_FALSE(CWasserStoerungen::sind_alle_fehlerfrei());

    // A fault that goes leaves the registry.
    delete c;
    EXPECT_EQ(CWasserStoerungen::gib_alle().size(), 2u);
    CWasserStoerungen::loesche_alle_stoerungen();
    EXPECT_TRUE(CWasserStoerungen::gib_alle().empty());
    CWasserStoerungen::melde_stoerung_ab(b);  // gone already: nothing
}

TEST_F(WasserStoerung, LadenAusDerDatenbank)
{
    fzugriff.stoerung("123", "7", 2023, "1");
    fzugriff.stoerung("123", "7", 2023, "2");
    // Reading fault 2 fails, yet it is registered along with fault 1; the later load tries it
    // again.
    fzugriff.flesefehler_bei = QStringLiteral("2");
    CWasserStoerungen::lade_stoerungen(nullptr, CQString());
    ASSERT_EQ(CWasserStoerungen::gib_alle().size(), 2u);
    EXPECT_EQ(fzugriff.fgelesen, QStringList({"1", "2"}));

    // The network's faults: only those not registered yet come in.
    fzugriff.stoerung("123", "7", 2023, "1");
    fzugriff.stoerung("123", "7", 2023, "3");
    // Without operator number the key is incomplete: registered anyway.
    fzugriff.stoerung("", "7", 2023, "1");
    const CWasserSchluessel netz(99, CQString("123"), CQString("7"), 2023);
    // Fault 1 is already registered and does not come in twice, fault 3 is new. The final 1 is the
    // row without operator number, which cannot be matched with a registered fault.
    CWasserStoerungen::lade_netzstoerungen(&netz);
    QStringList nummern;
    for (const CWasserStoerung* s : CWasserStoerungen::gib_alle())
        nummern << s->gib_nummer();
    EXPECT_EQ(nummern, QStringList({"1", "2", "3", "1"}));
    // The fault that failed to load is read again.
    EXPECT_EQ(fzugriff.fgelesen.count(QStringLiteral("2")), 2);
    // The module's load keeps to the filter's time window, a network's
    // faults are all of them.
    EXPECT_EQ(fzugriff.fzeitfenster, std::vector<bool>({true, false}));

    fzugriff.fverbunden = false;
    fzugriff.stoerung("123", "7", 2023, "9");
    // Without a connection the load brings in nothing and leaves the four registered faults as
    // they are.
    CWasserStoerungen::lade_stoerungen(nullptr, CQString());
    EXPECT_EQ(CWasserStoerungen::gib_alle().size(), 4u);
}

TEST(WasserStoerungen, KopierenWirdAbgelehnt)
{
    const CWasserStoerungen a;
    // The copy constructor has to exist for this to compile; the refusal comes at run time as an
    // exception.
    EXPECT_ANY_THROW(CWasserStoerungen b(a));
}

}  // namespace
