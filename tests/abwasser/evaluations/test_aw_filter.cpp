// The filter preparation of the sewage evaluations and the fault test.

#include "abwasser/evaluations/aw_vokabular.h"
#include "abwasser/evaluations/cawauswertstoeliste.h"

#include "tests/abwasser/evaluations/aw_auswertung_testhilfen.h"

#include "users/rechte/cmitarbeiter.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace orvesta::test;

namespace {

// Checks how the fault list turns its filter rows into a time window and a search text, and how
// these decide which faults and networks pass. The two helpers look a row up by its id, since its
// index depends on which rows the list has. Some tests write a row and call set_stoe_filter, then
// read the members it leaves behind. Others set those members directly and ask passt_stoerung,
// passt_suchfilter or bilde_netzauswahl, so that a filter can be tested without its row.
int filter(CBasisAuswertungen& a, unsigned int kennung)
{
    // The first row with the id wins.
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == kennung) return i;
    // No row carries the id. Callers test for a value below 0 before they use it as an index.
    return -1;
}

// Gives a filter row one value and switches it on or off. The row's former choices are replaced by
// a list holding just this value.
void setze(CBasisAuswertungen& a, unsigned int kennung, const QString& wert, bool aktiv = true)
{
    const int i = filter(a, kennung);
    // ASSERT leaves this helper, not the calling test, which runs on with the row unchanged.
    ASSERT_GE(i, 0) << kennung;
    a.combo_settings_vector[i] = QStringList{wert};
    a.setze_filter_gewaehlt(i, aktiv);
}

class AWFilter : public AWAuswertungTest {
protected:
    void SetUp() override
    {
        // The base class goes first, then the stock of networks and faults, then the list that
        // works on them.
        AWAuswertungTest::SetUp();
        baue_bestand();
        fliste = std::make_unique<CAWAuswertStoeliste>(nullptr, CQString());
    }
    std::unique_ptr<CAWAuswertStoeliste> fliste;
};

// Row 45 takes a number of minutes before now: "60" puts the lower bound 3600 seconds back. Text
// that is no number gives no bound but an error that quotes the input.
TEST_F(AWFilter, ZeitgrenzeAlsMinutenOderFehler)
{
    CAWAuswertStoeliste& a = *fliste;
    setze(a, 45, QStringLiteral("60"));
    // Taken before the call, so the bound cannot lie earlier than this; the later comparison reads
    // the clock again after the call. The two seconds on either side absorb rounding and a slow
    // run.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-3600 - 2);
    EXPECT_TRUE(a.set_stoe_filter());
    ASSERT_TRUE(a.fvon_aktiv);
    const QDateTime von = a.fzeit_von.gib_qdatetime();
    EXPECT_GE(von, vorher);
    EXPECT_LE(von, QDateTime::currentDateTime().addSecs(-3600 + 2));
    EXPECT_FALSE(a.b_fehler);

    // The same list is used again on purpose: the bound of the first call has to be switched off,
    // not just left unrenewed.
    setze(a, 45, QStringLiteral("gestern"));
    EXPECT_FALSE(a.set_stoe_filter());
    EXPECT_FALSE(a.fvon_aktiv);
    EXPECT_TRUE(a.b_fehler);
    EXPECT_EQ(a.fehlertext, QStringLiteral("'gestern' ist keine gültige Zeitangabe !"));
}

// A prefix is one character and a colon at the very start: "x:Roh*" becomes "Roh*". In "Ro:h" the
// colon is the third character, so the text stays whole, and "R" is too short to hold a prefix at
// all.
TEST_F(AWFilter, SuchtextOhneVorsatz)
{
    CAWAuswertStoeliste& a = *fliste;
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"+:Roh*", "Roh*"}, {"x:Roh*", "Roh*"}, {"Roh*", "Roh*"}, {"R", "R"}, {"Ro:h", "Ro:h"}};
    for (const auto& [eingabe, erwartet] : faelle) {
        setze(a, 47, QString::fromUtf8(eingabe));
        EXPECT_TRUE(a.set_stoe_filter()) << eingabe;
        EXPECT_EQ(a.fsuchtext, QString::fromUtf8(erwartet)) << eingabe;
        EXPECT_TRUE(a.b_filter);
    }
}

// A month by itself names no year. The year comes from the time already in fzeit_von, and the
// filter then widens that time to the whole month.
TEST_F(AWFilter, MonatFebruarImSchaltjahr)
{
    CAWAuswertStoeliste& a = *fliste;
    // Row 69 is not there from the start; this call adds it, and the helper can find it only
    // afterwards.
    a.setze_auswahl_zwei(aw_einstellungstext(69), true, 69, 11, CQString(), CQString());
    // The month row as the framework makes it: a list row headed "Monat".
    const int monat = filter(a, 69);
    ASSERT_GE(monat, 0);
    EXPECT_EQ(a.gib_filterart(monat), 4u);
    EXPECT_EQ(a.gib_filterlabel(monat), QStringLiteral("Monat"));
    a.setze_filterwert(CQString("Februar"), true, 69);
    // Supplies the year 2024, whose February has 29 days. The window therefore ends on 29.02. at
    // 23:59:59, and the 1 January given here is replaced by 01.02.
    a.fzeit_von.setze_werte(1, 1, 2024, 0, 0, 0, 0);
    EXPECT_TRUE(a.set_stoe_filter());
    EXPECT_EQ(a.fzeit_von.gib_datum_zeit_text(true, true, false), "01.02.2024 00:00:00");
    EXPECT_EQ(a.fzeit_bis.gib_datum_zeit_text(true, true, false), "29.02.2024 23:59:59");

    // With year 0 no window can be built from the month, though the row still says "Februar". The
    // call reports no filter and switches the lower bound off again.
    a.fzeit_von.setze_werte(0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(a.set_stoe_filter());
    EXPECT_FALSE(a.fvon_aktiv);
}

// The text of row 82 is taken over into fr_text, but set_stoe_filter still answers false, and the
// calculation shows that no fault is lost through it.
TEST_F(AWFilter, FilterAchtzigZweiAlleinFiltertNichts)
{
    CAWAuswertStoeliste& a = *fliste;
    a.setze_auswahl_zwei(CQString("R"), true, 82, 4, CQString(), CQString());
    a.setze_filterwert(CQString("Bezirk"), true, 82);
    // Nothing is compared with the text: no fault would pass a filter that
    // counted as active.
    EXPECT_FALSE(a.set_stoe_filter());
    EXPECT_EQ(a.fr_text, QStringLiteral("Bezirk"));
    // Opens the list to the networks of all operators, so that the operator choice cannot be what
    // changes the row count.
    a.setze_netzfilter(CQString("Alle"));
    ASSERT_TRUE(a.berechne());
    EXPECT_EQ(a.num_of_rows, 3);
}

TEST_F(AWFilter, MeldungsinhaltAlsListenfilter)
{
    // Without report contents the list starts with "Suchen in:".
    loesche_meldungsinhalte();
    // fliste was built in SetUp, before any contents are read below, so its first row is 48 and a
    // search for 87 gives -1.
    EXPECT_EQ(fliste->gib_filterkennung(0), 48u);
    EXPECT_LT(filter(*fliste, 87), 0);

    schreibe_datei("inhalte.txt", "Rohrbruch\nGeruch\n");
    lese_meldungsinhalte(CQString("inhalte.txt"));
    // A second list is needed because the rows are laid down when a list is built. With contents
    // loaded, row 87 comes first and moves row 48 from index 0 to index 1.
    CAWAuswertStoeliste liste(nullptr, CQString());
    const int i = filter(liste, 87);
    ASSERT_EQ(i, 0);
    EXPECT_EQ(liste.gib_filterart(i), 4u);
    // The file names Rohrbruch first, but the choices come sorted, and the first of them, Geruch,
    // is also the preset value.
    EXPECT_EQ(liste.gib_filterliste(i), (QStringList{QStringLiteral("Geruch"), QStringLiteral("Rohrbruch")}));
    EXPECT_EQ(liste.gib_filterwert(i), QStringLiteral("Geruch"));
    EXPECT_EQ(liste.gib_filterlabel(i), QStringLiteral("nur Meldung"));
    EXPECT_EQ(liste.gib_filterkennung(1), 48u);

    liste.setze_netzfilter(CQString("Alle"));
    // The row is switched on with its preset value, so the calculation keeps the faults reported
    // as "Geruch", here S-2.
    liste.setze_filter_gewaehlt(i, true);
    ASSERT_TRUE(liste.berechne());
    ASSERT_EQ(liste.num_of_rows, 1);
    // Moves to the first result row; value_vector is read for the current row.
    ASSERT_TRUE(liste.erste_zeile());
    EXPECT_EQ(liste.value_vector.value(1).toString(), QStringLiteral("S-2"));
    // The contents are shared by the whole process: the second list above found them without being
    // given them. They are dropped so that later tests start without row 87.
    loesche_meldungsinhalte();
}

// Sets the members directly instead of going through set_stoe_filter, and switches one condition
// off before the next is tried, so that an answer can be traced to a single condition.
TEST_F(AWFilter, StoerungNachZeitInhaltUndSuche)
{
    CAWAuswertStoeliste& a = *fliste;
    CAWStoerung* s1 = CAWStoerung::suche_stoerung(CQString("001"), CQString("0815"), 2024, CQString("S-1"));
    CAWStoerung* s2 = CAWStoerung::suche_stoerung(CQString("001"), CQString("0815"), 2024, CQString("S-2"));
    ASSERT_TRUE(s1 && s2);

    a.fvon_aktiv = true;
    // Midnight on 1 March 2024 as the lower bound separates the two faults: S-1 lies before it,
    // S-2 does not.
    a.fzeit_von = CZeitVDN(1, 3, 2024, 0, 0, 0, 0);
    EXPECT_FALSE(a.passt_stoerung(s1));
    EXPECT_TRUE(a.passt_stoerung(s2));
    // The report content rejects even inside the window.
    a.fmeldungsinhalt = CQString("Rohrbruch");
    EXPECT_FALSE(a.passt_stoerung(s2));
    a.fvon_aktiv = false;
    a.fmeldungsinhalt = CQString();

    a.b_filter = true;
    // The pattern is in small letters: upper and lower case make no difference to the search.
    a.fsuchtext = CQString("roh*");
    a.fsuchspalte = e_as_s_meld_inhalt;
    EXPECT_TRUE(a.passt_stoerung(s1));
    EXPECT_FALSE(a.passt_stoerung(s2));
    // This column belongs to the network, not to the fault. The fault is then judged by the name
    // of its network, and "?" stands for one character.
    a.fsuchspalte = e_an_s_netzname;
    a.fsuchtext = CQString("N?rd");
    EXPECT_TRUE(a.passt_stoerung(s1));
    // A number column compares its decimal text; unset matches nothing.
    a.fsuchspalte = e_as_i_jahr;
    s1->setze_int(e_as_i_jahr, 2024);
    a.fsuchtext = CQString("2024");
    EXPECT_TRUE(a.passt_stoerung(s1));
    a.fsuchtext = CQString("2023");
    EXPECT_FALSE(a.passt_stoerung(s1));
    EXPECT_FALSE(a.passt_stoerung(s2));
}

// The same search applied to a network. "00?" fits the number 001, while "*" fits a name but not a
// missing one, which is why the second network fails.
TEST_F(AWFilter, SuchfilterAufNetzen)
{
    CAWAuswertStoeliste& a = *fliste;
    CAWNetz* nord = CAWNetze::gib_netz(CAWSchluessel(CQString("0815"), CQString("001"), 2024));
    CAWNetz* ohne = CAWNetze::gib_netz(CAWSchluessel(CQString("12"), CQString("001"), 2024));
    ASSERT_TRUE(nord && ohne);
    a.b_filter = true;
    a.fsuchtext = CQString("00?");
    a.fsuchspalte = e_an_s_netz_nr;
    EXPECT_TRUE(a.passt_suchfilter(nord));
    a.fsuchspalte = e_an_s_netzname;
    a.fsuchtext = CQString("*");
    EXPECT_TRUE(a.passt_suchfilter(nord));
    EXPECT_FALSE(a.passt_suchfilter(ohne));
    // 99999999 means that no column was found, and then the search lets the network through,
    // although "*" rejected the same one just before. finde_suchspalte returns this number for an
    // unknown heading.
    a.fsuchspalte = 99999999;
    EXPECT_TRUE(a.passt_suchfilter(ohne));
    EXPECT_EQ(a.finde_suchspalte(CQString("keine Spalte")), 99999999);
}

// bilde_netzauswahl fills the record from the key and reports through passt whether year and
// operator fit the filters. Record and flag are used again for each call, so both always show the
// last key asked for.
TEST_F(AWFilter, NetzauswahlNachJahrUndBetreiber)
{
    CAWAuswertStoeliste& a = *fliste;
    const CAWSchluessel k2024(CQString("0815"), CQString("001"), 2024);
    const CAWSchluessel k2023(CQString("0815"), CQString("001"), 2023);
    AWAuswahlsatz satz;
    bool passt = false;
    a.setze_jahr(2024);
    a.setze_netzfilter(CQString("Alle"));
    a.fauswahl.evu = CQString();
    a.bilde_netzauswahl(satz, k2024, passt);
    EXPECT_TRUE(passt);
    EXPECT_EQ(satz.evu, QStringLiteral("0815"));
    a.bilde_netzauswahl(satz, k2023, passt);
    EXPECT_FALSE(passt);
    // The key belongs to operator 0815, so it fails on the operator although its year fits.
    a.setze_netzfilter(CQString("12"));
    a.bilde_netzauswahl(satz, k2024, passt);
    EXPECT_FALSE(passt);
    // Year 0 lifts the limit on the year, and the key of 2023, rejected above, now passes.
    a.setze_jahr(0);
    a.setze_netzfilter(CQString("0815"));
    a.fauswahl.evu = CQString("0815");
    // With "?" the network number stays open: the record keeps it empty although the key says 001,
    // while the year is still taken from the key.
    a.fauswahl.netznummer = CQString("?");
    a.bilde_netzauswahl(satz, k2023, passt);
    EXPECT_TRUE(passt);
    EXPECT_EQ(satz.netznummer, QString());
    EXPECT_EQ(satz.jahr, 2023);
}

}  // namespace
