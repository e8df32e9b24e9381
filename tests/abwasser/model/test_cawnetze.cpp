/*
 * Checks the static collection of networks, the loading of networks and faults, and the check
 * rules imported from text files. New networks enter through neuesNetz, fuege_netz_an or
 * lade_netze; the tests then compare the list in insertion order with the sorted index and the set
 * of years, which are not always in step. The collections are shared by the whole process, so the
 * fixture empties them after each test. Rows to load, read errors and a missing connection are
 * simulated by the fixture's database access.
 */
#include "abwasser/model/cawnetze.h"

#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawstoerungen.h"
#include "sektor/sektor_dienste.h"
#include "tests/abwasser/model/aw_testzugriff.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::awmodell::CAWTestZugriff;

CAWSchluessel k(const char* evunr, const char* netz_nr, unsigned int jahr)
{
    return CAWSchluessel(CQString(evunr), CQString(netz_nr), jahr);
}

// Turns a list into texts such as "2/A" so that its order can be compared in one line. The year is
// left out: networks 2/A of 2019 and 2020 look the same here.
QStringList nummern(const CAWNetze::Netzliste& netze)
{
    QStringList ergebnis;
    for (const CAWNetz* netz : netze) ergebnis << netz->gib_schluessel().gib_evunr() + "/" + netz->gib_nummer();
    return ergebnis;
}

// Keeps the reported values in order, so a test sees both how often and with what value it was
// told.
class Zaehler : public CSektorBeobachter {
public:
    void schreibschutz_geaendert(bool schreibgeschuetzt) override { meldungen.push_back(schreibgeschuetzt); }
    std::vector<bool> meldungen;
};

class AWNetze : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        // With the global protection on, a check status set without the override flag would not be
        // stored.
        setze_globalen_schreibschutz(false);
    }
    void TearDown() override
    {
        // These lists are static and outlive the fixture. A network left behind would make
        // neuesNetz throw as soon as the next test used the same key.
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        CAWNetze::loesche_netzbetreiber();
        setze_globalen_schreibschutz(true);
    }
    // The file name is fixed, so a test works with one rule file at a time.
    CQString regeldatei(const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad("regeln.inf"), inhalt);
        return CQString(fverz.qpfad("regeln.inf"));
    }

    CAWTestZugriff fzugriff;
};

TEST_F(AWNetze, NeuesNetzHatDieVorgaben)
{
    const CAWNetz netz;
    EXPECT_EQ(netz.gib_id(), -1);
    EXPECT_EQ(netz.gib_pruefstatus(), 0);
    EXPECT_TRUE(netz.ist_schreibgeschuetzt());
    EXPECT_FALSE(netz.ist_daten_gelesen());
    // Write rights are off until the rights are read.
    EXPECT_FALSE(netz.hat_schreibrecht_netz());
    EXPECT_FALSE(netz.hat_schreibrecht_stoerungen());
    // 99999999 is what an integer column returns while it has not been set.
    EXPECT_EQ(netz.gib_int(e_an_i_jahr), 99999999);
    CQString meldung("x");
    // An unassigned network yields the single result 0 with false. The message starts as "x" to
    // show that the check neither clears nor extends it.
    EXPECT_EQ(netz.pruefe(meldung), (CAWNetz::Pruefergebnisse{{0u, false}}));
    EXPECT_EQ(meldung, QStringLiteral("x"));
    EXPECT_EQ(netz.gib_kennwert(3), 0.0);
}

TEST_F(AWNetze, KopieIstInBearbeitungUndBehaeltRechteUndBemerkung)
{
    CAWNetz quelle(k("1", "A", 2020));
    quelle.setze_id(5);
    quelle.setze_schreibrecht_netz(true);
    quelle.setze_kommentar(CQString("Bemerkung"));
    quelle.setze_pruefstatus(1, true);
    quelle.setze_daten_gelesen(true);
    CAWListViewItemInterface eintrag;
    eintrag.fdatensatz = &quelle;
    // The link between record and tree item is two plain pointers, so the test sets both ends
    // itself.
    quelle.baumeintrag = &eintrag;
    const CAWNetz kopie(quelle);
    // The source's tree item is not the copy's.
    EXPECT_EQ(kopie.baumeintrag, nullptr);
    EXPECT_FALSE(kopie.ist_schreibgeschuetzt());
    EXPECT_FALSE(kopie.ist_daten_gelesen());
    EXPECT_EQ(kopie.gib_id(), -1);
    // The copy counts as not stored yet, with id -1, and remembers the id of its source, 5, in a
    // column of its own.
    EXPECT_EQ(kopie.gib_int(e_an_r_id), 5);
    EXPECT_TRUE(kopie.hat_schreibrecht_netz());
    // The source was given the network right alone, so the right for faults stays off in the copy.
    EXPECT_FALSE(kopie.hat_schreibrecht_stoerungen());
    EXPECT_EQ(kopie.gib_pruefstatus(), 1);
    EXPECT_EQ(kopie.gib_kommentar(), QStringLiteral("Bemerkung"));
    // Both ends are cut before the two locals are destroyed, so neither destructor finds the
    // other.
    quelle.baumeintrag = nullptr;
    eintrag.fdatensatz = nullptr;
}

TEST_F(AWNetze, SchreibschutzDesNetzesMeldetNurDemBeobachter)
{
    Zaehler beobachter;
    CAWSchluessel s = k("1", "A", 2020);
    // The observer has to be in the key before the network is built from it, because the network
    // works with its own copy of the key.
    s.setze_beobachter(&beobachter);
    CAWNetz netz(s);
    setze_globalen_schreibschutz(true);
    netz.setze_schreibschutz(false);
    EXPECT_FALSE(netz.ist_schreibgeschuetzt());
    // Unlocking a network leaves the global protection alone. A fault behaves differently: its
    // setze_schreibschutz switches the global flag as well.
    EXPECT_TRUE(gib_globalen_schreibschutz());
    EXPECT_FALSE(netz.gib_bool(e_an_b_lock));
    EXPECT_EQ(beobachter.meldungen, std::vector<bool>{false});
    // The network is unlocked but the global protection is still on, and without the override flag
    // the status stays 0.
    netz.setze_pruefstatus(1, false);
    EXPECT_EQ(netz.gib_pruefstatus(), 0);
}

TEST_F(AWNetze, AnzeigetextMitNetzname)
{
    CAWNetz netz(k("4711", "N05", 2023));
    netz.setze_netzname(CQString("Nord"));
    // Level 0 appends the network name, level 3 gives the key alone. The two blanks before N05
    // belong to the key text and are not a typing slip.
    EXPECT_EQ(netz.gib_anzeigetext(0), QStringLiteral("2023 4711  N05 Nord"));
    EXPECT_EQ(netz.gib_anzeigetext(3), QStringLiteral("2023 4711  N05"));
}

TEST_F(AWNetze, DoppelterSchluesselWirdAbgewiesen)
{
    CAWNetz* netz = CAWNetze::neuesNetz(k("4711", "N05", 2023));
    EXPECT_EQ(netz->gib_int(e_an_i_jahr), 2023);
    EXPECT_EQ(netz->gib_id(), -1);
    CAWSchluessel gleich = k("4711", "N05", 2023);
    try {
        CAWNetze::neuesNetz(gleich);
        // FAIL returns from the test, so a missing exception cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const CQFehler& fehler) {
        EXPECT_EQ(fehler.gib_text(), QStringLiteral("Netz 2023 4711  N05 ist bereits vorhanden !"));
        EXPECT_EQ(fehler.gib_typ(), E_EINGABEFEHLER);
    }
    // The rejected network must not remain in the list: one entry, not two.
    EXPECT_EQ(CAWNetze::gib_anzahl(), 1);
}

TEST_F(AWNetze, IndexAbsteigendListeInEinfuegefolge)
{
    CAWNetze::neuesNetz(k("10", "A", 2020));
    CAWNetze::neuesNetz(k("2", "A", 2020));
    CAWNetze::neuesNetz(k("2", "A", 2019));
    // The index compares operators as text in descending order, so "2" comes before "10". For
    // equal operator and network the later year is first, which puts 2020 ahead of 2019.
    EXPECT_EQ(nummern(CAWNetze::gib_netze_sortiert()), (QStringList{"2/A", "2/A", "10/A"}));
    EXPECT_EQ(CAWNetze::gib_netze_sortiert()[0]->gib_jahr(), 2020u);
    EXPECT_EQ(nummern(CAWNetze::gib_netzliste()), (QStringList{"10/A", "2/A", "2/A"}));
    // Year 0 stands for no restriction and gives all three networks.
    EXPECT_EQ(CAWNetze::gib_netze_des_jahres(0).size(), 3u);
    EXPECT_EQ(CAWNetze::gib_netze_des_jahres(2019).size(), 1u);
    EXPECT_EQ(nummern(CAWNetze::gib_netze_des_betreibers(2020, CQString("2"))), QStringList{"2/A"});
    // This view runs the other way, with the earliest year first.
    EXPECT_EQ(CAWNetze::gib_netze_nach_jahr()[0]->gib_jahr(), 2019u);
    EXPECT_EQ(CAWNetze::gib_netze_sortiert(CQString("10")).size(), 1u);
    EXPECT_EQ(CAWNetze::gib_netze_sortiert(2020, CQString("2")).size(), 1u);
    EXPECT_EQ(CAWNetze::gib_letztes_jahr(), 2020u);
}

TEST_F(AWNetze, JahreBleibenBisZurNeuordnung)
{
    // An empty collection has last year 0 instead of raising an error.
    EXPECT_EQ(CAWNetze::gib_letztes_jahr(), 0u);
    CAWNetz* netz = CAWNetze::neuesNetz(k("1", "A", 2018));
    CAWNetze::neuesNetz(k("1", "A", 2020));
    CAWNetze::entferne_netz(netz);
    // Removing a network takes it out of the key lookup at once, yet 2018 stays in the set of
    // years until aktualisiere_felder rebuilds it. Code that needs exact years after a removal has
    // to call that first.
    EXPECT_EQ(CAWNetze::gib_jahre(), (std::set<unsigned int>{2018, 2020}));
    EXPECT_EQ(CAWNetze::gib_netz(k("1", "A", 2018)), nullptr);
    CAWNetze::aktualisiere_felder();
    EXPECT_EQ(CAWNetze::gib_jahre(), std::set<unsigned int>{2020});
    // A removed network belongs to the caller again. Deleting it must not change the count of the
    // remaining one.
    delete netz;
    EXPECT_EQ(CAWNetze::gib_anzahl(), 1);
}

TEST_F(AWNetze, UnregistriertesNetzLoeschtKeinenFremdenIndexeintrag)
{
    CAWNetz* geladen = CAWNetze::neuesNetz(k("1", "A", 2020));
    // This network was never registered but has the key of a loaded one. Its destructor may not
    // clear the index entry by key alone, or the loaded network would vanish from the sorted list.
    delete new CAWNetz(k("1", "A", 2020));
    EXPECT_EQ(CAWNetze::gib_netze_sortiert(), CAWNetze::Netzliste{geladen});
}

TEST_F(AWNetze, NeuordnungMitDoppeltemSchluesselIndiziertAlleUndMeldet)
{
    CAWNetze::neuesNetz(k("1", "A", 2020));
    auto* doppelt = new CAWNetz(k("1", "A", 2020));
    // Unlike neuesNetz, this call accepts a key that is already there; the conflict comes to light
    // at the next rebuild.
    CAWNetze::fuege_netz_an(doppelt);
    auto* dahinter = new CAWNetz(k("3", "B", 2021));
    CAWNetze::fuege_netz_an(dahinter);
    // The error is thrown although the index has been completed: the network added after the
    // duplicate can be found, and its year 2021 is in the set. A caller that catches the error can
    // go on with a usable index.
    EXPECT_THROW(CAWNetze::aktualisiere_felder(), CQFehler);
    EXPECT_EQ(CAWNetze::gib_netz(k("3", "B", 2021)), dahinter);
    EXPECT_EQ(CAWNetze::gib_netze_sortiert(2021), CAWNetze::Netzliste{dahinter});
    EXPECT_EQ(CAWNetze::gib_jahre(), (std::set<unsigned int>{2020, 2021}));
}

TEST_F(AWNetze, SchluesselWechselOrdnetNeu)
{
    CAWNetz* netz = CAWNetze::neuesNetz(k("1", "A", 2020));
    CAWNetze::neuesNetz(k("1", "B", 2020));
    // The key determines the position in the index, so changing it has to move the entry from 2020
    // to 2021.
    netz->setze_schluessel(k("1", "C", 2021));
    EXPECT_EQ(CAWNetze::gib_netze_sortiert(2021), CAWNetze::Netzliste{netz});
    // Key 1/B/2020 is held by the other network, and a change to it is refused just like a new
    // network would be.
    EXPECT_THROW(netz->setze_schluessel(k("1", "B", 2020)), CQFehler);
}

TEST_F(AWNetze, SucheNachIdSchluesselUndWerten)
{
    CAWNetz* netz = CAWNetze::neuesNetz(k("1", "A", 2020));
    netz->setze_id(8);
    EXPECT_EQ(CAWNetze::gib_netz_zu_id(8), netz);
    EXPECT_EQ(CAWNetze::gib_netz_zu_id(9), nullptr);
    EXPECT_EQ(CAWNetze::gib_netzschluessel_zu_id(8).gib_netz_nr(), QStringLiteral("A"));
    // An unknown id gives an empty key rather than an error, so callers have to look at the year
    // or the operator.
    EXPECT_EQ(CAWNetze::gib_netzschluessel_zu_id(9).gib_jahr(), 0u);
    EXPECT_TRUE(CAWNetze::gib_netzschluessel_zu_id(9).gib_evunr().isEmpty());
    EXPECT_EQ(CAWNetze::gib_netz(k("1", "A", 0)), netz);
    // gib_netz treats empty parts and year 0 as wildcards, so an entirely empty key matches the
    // only network. suche_netz below takes year 0 literally and finds nothing.
    EXPECT_EQ(CAWNetze::gib_netz(k("", "", 0)), netz);
    EXPECT_EQ(CAWNetze::suche_netz(2020, CQString("1"), CQString("A")), netz);
    EXPECT_EQ(CAWNetze::suche_netz(0, CQString("1"), CQString("A")), nullptr);
}

TEST_F(AWNetze, BetreibernamenUndSummen)
{
    EXPECT_TRUE(CAWNetze::gib_netzbetreibername(CQString("1")).isEmpty());
    CAWNetze::setze_netzbetreibername(CQString("1"), CQString("Stadtwerke"));
    // The free function reads the same names as the static method.
    EXPECT_EQ(gib_netzbetreibername(CQString("1")), QStringLiteral("Stadtwerke"));
    CAWNetze::loesche_netzbetreiber();
    EXPECT_TRUE(CAWNetze::gib_netzbetreibername(CQString("1")).isEmpty());

    CAWNetz* a = CAWNetze::neuesNetz(k("1", "A", 2020));
    CAWNetz* b = CAWNetze::neuesNetz(k("1", "B", 2020));
    a->setze_int(e_an_i_pstatus, 2);
    b->setze_int(e_an_i_pstatus, 3);
    EXPECT_EQ(CAWNetze::summiere_spalte({a, b}, e_an_i_pstatus), 5.0);
    // A text column adds nothing to a sum and is no error: the result is 0, as for an empty list,
    // while the integer column gives 2 + 3 = 5.
    EXPECT_EQ(CAWNetze::summiere_spalte({a, b}, e_an_s_netzname), 0.0);
    EXPECT_EQ(CAWNetze::summiere_spalte({}, e_an_i_pstatus), 0.0);
}

TEST_F(AWNetze, NetznummernVorschlag)
{
    struct Fall {
        std::vector<const char*> vorhanden;  // in change order, the last changed last
        const char* erwartet;
    };
    // The proposal continues the number changed last and keeps its width. After N-08 come N-09 and
    // N-10, both taken, so N-11 results. 999 would need a fourth digit and X has no digits; both
    // give an empty proposal. Without any network of the operator it starts at 00001.
    const Fall faelle[] = {
        {{}, "00001"},
        {{"N-09"}, "N-10"},
        {{"N-09", "N-10", "N-08"}, "N-11"},
        {{"999"}, ""},
        {{"X"}, ""},
    };
    for (const Fall& f : faelle) {
        // Rising hours make the last number in the row the one changed last.
        int stunde = 1;
        for (const char* nummer : f.vorhanden)
            CAWNetze::neuesNetz(k("7", nummer, 2023))->setze_aktuelldatum(CZeitVDN(1, 1, 2023, stunde++, 0, 0, 0));
        // This network is the newest of all but belongs to operator 8, so it must not influence
        // the proposal for operator 7.
        CAWNetze::neuesNetz(k("8", "Z-01", 2023))->setze_aktuelldatum(CZeitVDN(1, 1, 2024, 0, 0, 0, 0));
        EXPECT_EQ(CAWNetz::gib_naechste_netznummer(k("7", "", 2023)), QString::fromLatin1(f.erwartet));
        // The next row needs an empty collection, since leftovers would count as taken numbers.
        CAWNetze::loesche_alle_netze();
    }
    CAWNetze::neuesNetz(k("7", "N1", 2023))->setze_aktuelldatum(CZeitVDN(1, 1, 2023, 1, 0, 0, 0));
    CAWNetze::neuesNetz(k("8", "N1", 2023))->setze_aktuelldatum(CZeitVDN(1, 1, 2023, 2, 0, 0, 0));
    // Operator 8 wins because its network was changed at hour 2, after that of operator 7 at hour
    // 1.
    EXPECT_EQ(CAWNetz::gib_letzter_betreiber(), QStringLiteral("8"));
    // A number is taken per year: N1 is in use in 2023 and free in 2024.
    EXPECT_FALSE(CAWNetz::ist_netznummer_frei(CQString("N1"), k("7", "", 2023), nullptr));
    EXPECT_TRUE(CAWNetz::ist_netznummer_frei(CQString("N1"), k("7", "", 2024), nullptr));
}

TEST_F(AWNetze, StoerungenEinesNetzes)
{
    CAWNetz* netz = CAWNetze::neuesNetz(k("1", "A", 2020));
    CAWNetz* anderes = CAWNetze::neuesNetz(k("1", "B", 2020));
    auto* s1 = new CAWStoerung(netz->gib_schluessel());
    auto* s2 = new CAWStoerung(netz->gib_schluessel());
    auto* s3 = new CAWStoerung(anderes->gib_schluessel());
    for (CAWStoerung* s : {s1, s2, s3}) CAWStoerung::fuege_stoerung_an(s);
    s1->setze_netz(netz);
    s2->setze_netz(netz);
    s3->setze_netz(anderes);
    EXPECT_EQ(netz->gib_stoerungen().size(), 2u);
    // One network is named twice, but its two faults are counted once: 2 + 1 = 3, not 5.
    EXPECT_EQ(CAWStoerungen::gib_stoerungen_der_netze({netz, anderes, netz}).size(), 3u);
}

TEST_F(AWNetze, LadenZweimalNimmtKeinNetzDoppelt)
{
    fzugriff.netz("1", "A", 2020);
    fzugriff.netz("1", "B", 2020);
    CAWNetze::lade_netze();
    EXPECT_EQ(CAWNetze::gib_anzahl(), 2);
    EXPECT_EQ(fzugriff.fgelesene_netze.size(), 2);
    // Network 1/A is offered again next to the new 1/C. The known complete key is skipped, and 1/C
    // goes to the end of the insertion order.
    fzugriff.netz("1", "A", 2020);
    fzugriff.netz("1", "C", 2020);
    CAWNetze::lade_netze();
    EXPECT_EQ(nummern(CAWNetze::gib_netzliste()), (QStringList{"1/A", "1/B", "1/C"}));
    EXPECT_EQ(CAWNetze::gib_netze_sortiert().size(), 3u);
}

TEST_F(AWNetze, OhneVerbindungWirdNichtsGeladen)
{
    fzugriff.fverbunden = false;
    fzugriff.netz("1", "A", 2020);
    CAWNetze::lade_netze();
    // Without a connection the load stops before it sends a query, so the prepared row is not even
    // asked for.
    EXPECT_EQ(fzugriff.fnetzabfragen, 0);
    EXPECT_EQ(CAWNetze::gib_anzahl(), 0);
}

TEST_F(AWNetze, DoppelterSchluesselBeimLadenWirdGemeldet)
{
    orvesta::test::CLogMitschnitt log;
    // Incomplete keys are not compared on loading: the index finds the pair.
    fzugriff.netz("1", "A", 0);
    fzugriff.netz("1", "A", 0);
    fzugriff.netz("2", "B", 2021);
    CAWNetze::lade_netze();
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("ist bereits vorhanden"))) << log.zeilen.join('\n').toStdString();
    // The duplicate is logged, not thrown out of lade_netze, and the network after the pair is
    // still indexed.
    EXPECT_EQ(CAWNetze::gib_netze_sortiert(2021).size(), 1u);
}

TEST_F(AWNetze, LesefehlerHaeltAmErstenNetzAn)
{
    orvesta::test::CLogMitschnitt log;
    fzugriff.netz("3", "C", 2020);
    fzugriff.netz("2", "B", 2020);
    fzugriff.netz("1", "A", 2020);
    fzugriff.flesefehler_bei = QStringLiteral("B");
    CAWNetze::lade_netze();
    // Index order: 3, 2, 1; the read stops at 2.
    EXPECT_EQ(fzugriff.fgelesene_netze, (QStringList{"C", "B"}));
    // The read error ends the reading of details, not the load: 1/A stays in the list although it
    // was not read.
    EXPECT_EQ(CAWNetze::gib_anzahl(), 3);
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("ERROR|Fehler beim Lesen der Netzdaten")).size() == 1)
        << log.zeilen.join('\n').toStdString();
}

TEST_F(AWNetze, StoerungenLadenUndLesen)
{
    orvesta::test::CLogMitschnitt log;
    fzugriff.stoerung("1", "A", 2020, "1");
    fzugriff.stoerung("1", "A", 2020, "2");
    fzugriff.stoerung("1", "A", 2020, "3");
    fzugriff.flesefehler_bei = QStringLiteral("1");
    CAWStoerungen::lade_stoerungen();
    EXPECT_EQ(CAWStoerung::gib_stoerungsliste().size(), 3u);
    // Every unread fault is read, errors or not.
    EXPECT_EQ(fzugriff.fgelesene_stoerungen, 3);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("ERROR|Fehler 1;")).size(), 1) << log.zeilen.join('\n').toStdString();

    // With key and number a fault that is loaded already is not taken again.
    fzugriff.stoerung("1", "A", 2020, "2");
    const CAWSchluessel schluessel = k("1", "A", 2020);
    CAWStoerungen::lade_stoerungen(&schluessel, CQString("2"));
    EXPECT_EQ(CAWStoerung::gib_stoerungsliste().size(), 3u);
    fzugriff.stoerung("1", "A", 2020, "4");
    CAWStoerungen::lade_stoerungen();
    EXPECT_EQ(CAWStoerung::gib_stoerungsliste().size(), 4u);
}

TEST_F(AWNetze, KopierenDerSammlungWirdAbgewiesen)
{
    const CAWNetze netze;
    // Copying compiles, but the copy constructor throws CFehler at run time.
    EXPECT_THROW(CAWNetze{netze}, CFehler);
    const CAWStoerungen stoerungen;
    EXPECT_THROW(CAWStoerungen{stoerungen}, CFehler);
}

TEST_F(AWNetze, RegeldateiZeilen)
{
    // A line is number, semicolon, text. An exclamation mark starts a comment, also in the middle
    // of a line, blanks and tabs around both fields are cut, and quotes protect a semicolon. A
    // repeated number replaces the earlier text, so 12 ends as "ersetzt", and further fields such
    // as "mehr" are not part of the rule.
    CAWStoerungen::importiere_regeln(regeldatei(
        "! Kommentar;x\n"
        "12;erster;mehr\n"
        "13;\n"
        "  14 ;\t text mit blanks \t\n"
        "15\n"
        "16;text ! abgeschnitten\n"
        "17;\"mit ; trenner\"\n"
        "12;ersetzt\n"
        "\n   \n"));
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(CAWStoerungen::gib_regel(CQString("12"), false, false), QStringLiteral("ersetzt"));
    // A rule with empty text exists and is not logged as missing. The first flag puts number and
    // colon in front.
    EXPECT_EQ(CAWStoerungen::gib_regel(CQString("13"), true, false), QStringLiteral("13 : "));
    EXPECT_EQ(CAWStoerungen::gib_regel(CQString("14"), false, false), QStringLiteral("text mit blanks"));
    EXPECT_EQ(CAWStoerungen::gib_regel(CQString("16"), false, false), QStringLiteral("text"));
    EXPECT_EQ(CAWStoerungen::gib_regel(CQString("17"), false, false), QStringLiteral("mit ; trenner"));
    EXPECT_TRUE(log.zeilen.isEmpty()) << log.zeilen.join('\n').toStdString();
    // The overload for plain numbers adds the number in front and two line break marks behind. The
    // marks are a backslash and an n in the text, not real line feeds.
    EXPECT_EQ(CAWStoerungen::gib_regel(17), QStringLiteral("17 : mit ; trenner\\n\\n"));
    // A line holding only a number is no rule.
    EXPECT_EQ(CAWStoerungen::gib_regel(CQString("15"), false, false), QString());
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Störungsprüfregel B mit Nummer 15 nicht vorhanden! ")).size(), 1);
}

TEST_F(AWNetze, FehlendeRegeldateiBehaeltDieStoerungsregeln)
{
    CAWStoerungen::importiere_regeln(regeldatei("M01;alt\n"));
    // A missing file throws and leaves the loaded fault rules as they were; lade_aw_pruefregeln
    // returns false instead of throwing.
    EXPECT_THROW(CAWStoerungen::importiere_regeln(CQString(fverz.qpfad("fehlt.inf"))), CQFehler);
    EXPECT_EQ(CAWStoerungen::gib_regel(CQString("M01"), false, false), QStringLiteral("alt"));
    EXPECT_FALSE(lade_aw_pruefregeln(CQString(fverz.qpfad("fehlt.inf"))));
    EXPECT_EQ(CAWStoerungen::gib_regel(CQString("M01"), false, false), QStringLiteral("alt"));
    // An empty path is no error but a way to drop the rules.
    CAWStoerungen::importiere_regeln(CQString());
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(CAWStoerungen::gib_regel(CQString("M01"), false, false), QString());
    EXPECT_EQ(log.zeilen.size(), 1);
}

TEST_F(AWNetze, Netzregeln)
{
    CAWNetze::importiere_netzregel(regeldatei("7;Regel sieben\n"));
    EXPECT_EQ(CAWNetze::gib_netzregel(7u), QStringLiteral("7 : Regel sieben\\n\\n"));
    EXPECT_THROW(CAWNetze::importiere_netzregel(CQString(fverz.qpfad("fehlt.inf"))), CQFehler);
    orvesta::test::CLogMitschnitt log;
    // Network rules behave differently from fault rules: after the failed import rule 7 is gone.
    // The answer keeps number and line break marks around an empty text, so only the log tells of
    // the gap.
    EXPECT_EQ(CAWNetze::gib_netzregel(7u), QStringLiteral("7 : \\n\\n"));
    ASSERT_EQ(log.zeilen.size(), 1);
    EXPECT_TRUE(log.zeilen[0].contains(QStringLiteral("Netzprüfregel mit Nummer 7 nicht vorhanden! ")));
    CAWNetze::importiere_netzregel(CQString());
    EXPECT_EQ(CAWNetze::gib_netzregel(CQString("7")), QStringLiteral("7 : \\n\\n"));
}

TEST_F(AWNetze, AusgelieferteRegelnDeckenJedeGepruefteNummer)
{
    ASSERT_TRUE(lade_aw_pruefregeln(CQString(ORVESTA_SUPPORT_QUELLE "/abwasser_regelwerk.inf")));
    orvesta::test::CLogMitschnitt log;
    // Each number listed here needs a real text in the shipped rule file. A check with a new rule
    // number has to be added to this list as well, or a forgotten text goes unnoticed.
    for (const char* nummer : {"M01", "M02", "M03", "M04", "M05", "M06", "M07", "M09", "M10", "M11", "M12",
                               "M13", "M14", "M16", "M17", "M18", "M19", "M21", "M22", "M23", "M24", "M25"})
        EXPECT_GT(CAWStoerungen::gib_regel(CQString(nummer), false, false).size(), 5) << nummer;
    EXPECT_TRUE(log.zeilen.isEmpty()) << log.zeilen.join('\n').toStdString();
}

}  // namespace
