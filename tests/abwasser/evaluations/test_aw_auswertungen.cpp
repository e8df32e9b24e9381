// The two sewage evaluations over one fixture set: the fault list and the
// network evaluation as golden tables, the rows of an unreadable network,
// the configuration keys and the delete run of the fault list.

#include "abwasser/evaluations/cawauswertnetz.h"
#include "abwasser/evaluations/cawauswertstoeliste.h"

#include "tests/abwasser/evaluations/aw_auswertung_testhilfen.h"

#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

using Zeilen = std::vector<std::string>;

// Shows exactly these variables, in the list's order.
void zeige(CBasisAuswertungen& a, std::initializer_list<int> kennungen)
{
    // Everything is hidden first, so nothing from the default selection or an earlier call stays
    // visible.
    for (int i = 0; i < a.ergall.size(); ++i) a.ergall[i].second = false;
    for (int k : kennungen) {
        bool gefunden = false;
        for (auto& e : a.ergall)
            if (e.first == k) e.second = gefunden = true;
        // A number the list does not have yet is added at its end. Numbers already there keep
        // their place, so the order of the argument counts only among the added ones.
        if (!gefunden) a.ergall.append(CBasisAuswertungen::Ergebnis(k, true));
    }
    // The count is held apart from the list and has to follow it after an append, before the
    // active variants are built from the new selection.
    a.erg_all = a.ergall.size();
    a.baue_aktive_varianten();
}

// Each variation is set to chosen or not chosen, so a second call replaces the first: {1, 5}
// followed by {2} leaves only 2. A number that no variation has is ignored without notice.
void waehle_variationen(CBasisAuswertungen& a, std::initializer_list<unsigned int> kennungen)
{
    for (int v = 0; v < a.num_of_variation; ++v) {
        const unsigned int k = a.gib_variationskennung(v);
        a.setze_variation_gewaehlt(v, std::find(kennungen.begin(), kennungen.end(), k) != kennungen.end());
    }
}

class AWAuswertungen : public AWAuswertungTest {
protected:
    void SetUp() override
    {
        // The base must run first, since it empties the stores of networks and faults; in the
        // other order it would remove the set just built.
        AWAuswertungTest::SetUp();
        baue_bestand();
    }
};

TEST_F(AWAuswertungen, StoerungslisteGoldeneTabelle)
{
    CAWAuswertStoeliste liste(nullptr, CQString());
    EXPECT_EQ(liste.gib_jahr(), 2024);
    liste.setze_netzfilter(CQString("Alle"));
    zeige(liste, {31, 115, 116, 5001});
    ASSERT_TRUE(liste.berechne());
    // Key columns: network and fault number, then the operator (no
    // variation "Netzbetreiber" while all operators are chosen).
    ASSERT_EQ(liste.var_typ, (QVector<int>{5, 6, 1}));
    // The rows run from the latest report time to the earliest. S-9 is missing because it belongs
    // to 2023, and the empty fourth cell of S-3 is the empty name of network 12/001.
    EXPECT_EQ(zeilen_von(liste), (Zeilen{
                                     "001|S-3|12||01.12.2024 23:00|Rohrbruch|ok",
                                     "001|S-2|0815|Nord|20.06.2024 08:30|Geruch|ok",
                                     "001|S-1|0815|Nord|03.02.2024 10:00|Rohrbruch|ok",
                                 }));
    EXPECT_EQ(liste.gib_spaltenname(3), QStringLiteral("netzname"));
    EXPECT_EQ(liste.gib_spaltenname(6), QStringLiteral("Pflicht-Status"));
    EXPECT_FALSE(liste.ist_summierbar(0));

    // One operator, every year.
    liste.setze_jahr(0);
    liste.setze_netzfilter(CQString("0815"));
    ASSERT_TRUE(liste.berechne());
    EXPECT_EQ(zeilen_von(liste), (Zeilen{
                                     "001|S-2|Nord|20.06.2024 08:30|Geruch|ok",
                                     "001|S-1|Nord|03.02.2024 10:00|Rohrbruch|ok",
                                     "001|S-9|Alt|05.05.2023 12:00|Rueckstau|ok",
                                 }));
}

TEST_F(AWAuswertungen, StoerungslisteLaesstUnlesbareStoerungAus)
{
    CAWStoerung* s3 = CAWStoerung::suche_stoerung(CQString("001"), CQString("12"), 2024, CQString("S-3"));
    ASSERT_NE(s3, nullptr);
    // Taking back the read mark makes the list read S-3 again, and the access is told to fail at
    // exactly this number. Two of the three faults of 2024 remain, and the run as a whole still
    // succeeds.
    s3->setze_gelesen(false);
    fzugriff.flesefehler_bei = QStringLiteral("S-3");
    CAWAuswertStoeliste liste(nullptr, CQString());
    liste.setze_netzfilter(CQString("Alle"));
    ASSERT_TRUE(liste.berechne());
    EXPECT_EQ(liste.num_of_rows, 2);
}

TEST_F(AWAuswertungen, StatusvariablenNachPlausiklassen)
{
    // 5001 comes first whatever the setting says. Then each class adds 5001 plus its number in the
    // order of the setting: 3 gives 5004 and 1 gives 5002. The 7 adds nothing, and neither does
    // the second 1. TearDown of the base fixture puts the old setting back.
    gib_sv_abwasser_plausi_classes().setze_qwert(CQString("3;1;7;1"));
    CAWAuswertStoeliste liste(nullptr, CQString());
    std::vector<int> status;
    for (const auto& e : liste.ergall)
        if (e.first >= 5001) status.push_back(e.first);
    EXPECT_EQ(status, (std::vector<int>{5001, 5004, 5002}));
    EXPECT_EQ(liste.gib_ergebnisvariable(liste.erg_all - 1), QString());
}

TEST_F(AWAuswertungen, StoerungslisteTitelUndKonfiguration)
{
    CAWAuswertStoeliste liste(nullptr, CQString());
    liste.setze_auswertungsname(CQString("Meine Liste"));
    // The name stands behind a prefix at first, alone in mode 1, and with prefix and suffix in
    // mode 2. The list stays in mode 2 for the configuration part below.
    EXPECT_EQ(liste.gib_titel(), QStringLiteral("Auswertung Meine Liste"));
    liste.setze_modus(1);
    EXPECT_EQ(liste.gib_titel(), QStringLiteral("Meine Liste"));
    liste.setze_modus(2);
    EXPECT_EQ(liste.gib_titel(), QStringLiteral("Auswertung Meine Liste (Stationsfilter)"));

    CQStringSteuer& stoeliste = gib_sv_abwasser_auswertkonf_stoeliste();
    CQStringSteuer& filter = gib_sv_abwasser_auswertkonf_stoeliste_filter();
    EXPECT_EQ(stoeliste.gib_schluessel(), "/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste");
    EXPECT_EQ(filter.gib_schluessel(), "/Privat/Auswertung_Abwasser/Konfiguration/Stoeliste_Filter");
    // Both settings outlive the list, and the base fixture restores only the one for the
    // plausibility classes, so the test keeps these values itself.
    const CQString alt = stoeliste.gib_qwert();
    const CQString alt_filter = filter.gib_qwert();
    stoeliste.setze_qwert(CQString("modus null"));
    // In mode 2 the text is written under the filter key, while reading still returns the value
    // under the plain key. The two different texts show which key each call used.
    liste.schreibe_konfiguration(CQString("modus zwei"));
    EXPECT_EQ(filter.gib_qwert(), QStringLiteral("modus zwei"));
    EXPECT_EQ(liste.lese_konfiguration(), QStringLiteral("modus null"));
    stoeliste.setze_qwert(alt);
    filter.setze_qwert(alt_filter);

    // The text is compared as a whole because the unattended start reads this same text back with
    // konf_from_string, where the order of the fields matters.
    EXPECT_EQ(CAWAuswertStoeliste::gib_standardkonfiguration(),
              QStringLiteral("0;Störungsliste;Störungsliste;Alle;99;116,115,150,149,151;48,47::Gelockt,44;2,1,5,6;"));
}

TEST_F(AWAuswertungen, NetzauswertungGoldeneTabellen)
{
    CAWAuswertNetz netze(nullptr, CQString());
    netze.setze_netzfilter(CQString("Alle"));
    zeige(netze, {10, 31, 501, 502, 503, 506});

    // Per network and operator.
    waehle_variationen(netze, {1, 5});
    ASSERT_TRUE(netze.berechne());
    // Each row holds operator and network number, then the six chosen variables. Operators descend
    // as text, which puts 12 above 0815. Network 002 has no faults and shows 0 for 503, while 001
    // shows 1 there although it has two.
    EXPECT_EQ(zeilen_von(netze), (Zeilen{
                                     "12|001|3||1|1|1|0",
                                     "0815|002|2|Sued|1|1|0|0",
                                     "0815|001|1|Nord|1|1|1|1",
                                 }));
    EXPECT_TRUE(netze.bildesummen);
    EXPECT_FALSE(netze.ist_summierbar(0));  // the id
    EXPECT_TRUE(netze.ist_summierbar(2));   // the count

    // By year only: one row, the numbers added up, no per-network cells.
    waehle_variationen(netze, {2});
    ASSERT_TRUE(netze.berechne());
    // The cells for 10 and 31 stay empty because they belong to a single network. Not every number
    // is a plain sum: 502 is 1 in all three rows above but 2 here, matching the two operators 0815
    // and 12. The network of 2023 is not part of the row.
    EXPECT_EQ(zeilen_von(netze), (Zeilen{"2024|||3|2|2|1"}));
}

TEST_F(AWAuswertungen, NetzauswertungMitSeqUndSpiegeln)
{
    CAWAuswertNetz netze(nullptr, CQString());
    netze.setze_netzfilter(CQString("Alle"));
    zeige(netze, {501});
    waehle_variationen(netze, {2});
    // With every setting chosen the export mark is on, and this in turn switches the sums off.
    for (int i = 0; i < netze.num_of_settings; ++i) netze.setze_filter_gewaehlt(i, true);
    EXPECT_TRUE(netze.gib_exportmerker());
    ASSERT_TRUE(netze.berechne());
    EXPECT_FALSE(netze.bildesummen);
    // The starting row (key of the selection: year open) collects every
    // network of its key.
    EXPECT_EQ(zeilen_von(netze), (Zeilen{"0|0|3"}));
}

TEST_F(AWAuswertungen, NetzOhneLesbareDatenGibtKeineZeile)
{
    CAWNetz* sued = CAWNetze::gib_netz(CAWSchluessel(CQString("0815"), CQString("002"), 2024));
    ASSERT_NE(sued, nullptr);
    sued->setze_gelesen(false);
    // The number 002 occurs once in the fixture set, so the failure hits this network alone; 001
    // would match three.
    fzugriff.flesefehler_bei = QStringLiteral("002");
    CAWAuswertNetz netze(nullptr, CQString());
    netze.setze_netzfilter(CQString("Alle"));
    zeige(netze, {501});
    waehle_variationen(netze, {1, 5});
    ASSERT_TRUE(netze.berechne());
    EXPECT_EQ(zeilen_von(netze), (Zeilen{"12|001|1", "0815|001|1"}));
    // Networks that already carry the read mark are not read again, so the access sees just the
    // one whose mark was taken back.
    EXPECT_EQ(fzugriff.fgelesene_netze, QStringList{QStringLiteral("002")});
}

// The delete run with the services of a test: the cell texts of the rows
// come from the computed list.
class AWLoeschlauf : public AWAuswertungen {
protected:
    void SetUp() override
    {
        AWAuswertungen::SetUp();
        fliste = std::make_unique<CAWAuswertStoeliste>(nullptr, CQString());
        fliste->setze_netzfilter(CQString("Alle"));
        // The list must be computed before its rows can be walked. Afterwards row 0 is S-3, row 1
        // is S-2 and row 2 is S-1, and the tests below rely on these positions.
        ASSERT_TRUE(fliste->berechne());
        for (const std::string& z : zeilen_von(*fliste)) fzeilen.push_back(QString::fromStdString(z).split('|'));
        // This stands in for the table on the screen. A row past the end gives an empty text, and
        // so does a column the row does not have.
        fliste->fzellentext = [this](int zeile, int spalte) {
            return zeile < static_cast<int>(fzeilen.size()) ? CQString(fzeilen[zeile].value(spalte)) : CQString();
        };
        fdienste.frage = [this](const CQString& text) {
            ffrage = text;
            return fantwort;
        };
        fdienste.loesche = [this](CAWStoerung* s) {
            // Only the number is noted and the record itself stays in the store, so the tests can
            // compare what was asked for and in which order.
            fgeloescht.push_back(s->gib_nummer());
            return true;
        };
        fdienste.schliesse_formular = [](CAWStoerung*) {};
        fdienste.baue_baum = [this] { ++fbaum; };
        fdienste.melde_fehler = [this](const CQString& text) { fmeldung = text; };
        fdienste.signalton = [this] { ++fton; };
        fliste->floeschdienste = &fdienste;
    }
    void lauf(std::initializer_list<int> zeilen)
    {
        // A run is opened by the negative number of rows, followed by the rows one by one, and
        // closed by -1. For {0, 1} the calls are -2, 0, 1, -1.
        fliste->loesche_zeile(-static_cast<int>(zeilen.size()));
        for (int z : zeilen) fliste->loesche_zeile(z);
        fliste->loesche_zeile(-1);
    }
    std::unique_ptr<CAWAuswertStoeliste> fliste;
    std::vector<QStringList> fzeilen;
    SAWLoeschdienste fdienste;
    bool fantwort = true;
    CQString ffrage;
    CQString fmeldung;
    std::vector<QString> fgeloescht;
    int fbaum = 0;
    int fton = 0;
};

TEST_F(AWLoeschlauf, NeinLoeschtNichts)
{
    fantwort = false;
    lauf({0, 1});
    EXPECT_TRUE(fgeloescht.empty());
    // Status 0 means that no run is open any more: a refused run is closed just like a completed
    // one. The 2 in the question comes from the opening -2.
    EXPECT_EQ(fliste->floeschlauf.status, 0);
    EXPECT_EQ(fbaum, 0);
    EXPECT_TRUE(ffrage.startsWith(QStringLiteral("2 markierte Abwasser-Störungen löschen?\n")));
}

TEST_F(AWLoeschlauf, OhneRechtWirdGezaehlt)
{
    CAWStoerung* s2 = CAWStoerung::suche_stoerung(CQString("001"), CQString("0815"), 2024, CQString("S-2"));
    ASSERT_NE(s2, nullptr);
    s2->setze_darf_schreiben(false);
    // This extra row becomes row 3. Its cells name a network and a fault that do not exist.
    fzeilen.push_back(QStringList{QStringLiteral("999"), QStringLiteral("X"), QStringLiteral("0815")});
    lauf({1, 2, 3});
    // Row 1 is S-2 (no right), row 2 S-1 deleted, row 3 identifies nothing.
    EXPECT_EQ(fgeloescht, (std::vector<QString>{QStringLiteral("S-1")}));
    // Two rows are left undeleted, but only one of them counts as an error. The signal and the
    // rebuilding of the tree come once for the run, not once per row.
    EXPECT_EQ(fton, 1);
    EXPECT_EQ(fbaum, 1);
    EXPECT_EQ(fmeldung, QStringLiteral("1 Fehler beim Löschen der Abwasser-Störungen"));
    EXPECT_EQ(fliste->floeschlauf.status, 0);
}

TEST_F(AWLoeschlauf, MaskeSuchtMitDemAuswertejahr)
{
    // Without a year key column the evaluation year is taken.
    EXPECT_EQ(fliste->finde_zeilenstoerung(0),
              CAWStoerung::suche_stoerung(CQString("001"), CQString("12"), 2024, CQString("S-3")));
    // Row 7 has no cells, so the search gets empty texts and finds nothing.
    EXPECT_EQ(fliste->finde_zeilenstoerung(7), nullptr);
}

}  // namespace
