/*
 * Tests the collection of networks with its key index and year set, loading from the database, and
 * the rule texts for networks and faults. All of this is static state reached through class
 * functions. A network enters through neuesNetz, which refuses a duplicate key, or through
 * haenge_netz_an, which leaves index and years to a later aktualisiere_felder. The load tests
 * queue rows in the fake access, call lese_aus_db and then look at list, index, read order and
 * log.
 */
#include "fernwaerme/model/cfwnetze.h"

#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerungen.h"
#include "sektor/sektor_dienste.h"
#include "tests/fernwaerme/model/fw_testzugriff.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::fwmodell::CFWTestZugriff;
using orvesta::test::fwmodell::SFWSammlungenLeeren;

CFWSchluessel k(const char* evunr, const char* netz_nr, unsigned int jahr)
{
    return CFWSchluessel(CQString(evunr), CQString(netz_nr), jahr);
}

// Writes each network as year/operator/number, so one comparison covers both content and order and
// a failure is readable.
QStringList nummern(const CFWNetze::Netzliste& netze)
{
    QStringList ergebnis;
    for (const CFWNetz* netz : netze)
        ergebnis << QString::number(netz->gib_jahr()) + "/" + netz->gib_schluessel().gib_evunr() + "/" +
                        netz->gib_nummer();
    return ergebnis;
}

// No rule file is loaded here, unlike in the fixtures for single records: a test that needs rule
// texts brings its own file or loads the shipped one.
class FWNetze : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString(); }

    CQString regeldatei(const char* inhalt)
    {
        const std::string pfad = fverz.pfad("regeln.inf");
        orvesta::test::schreibe_datei(pfad, inhalt);
        return CQString(QString::fromStdString(pfad));
    }

    CFWTestZugriff fzugriff;
    SFWSammlungenLeeren fleeren;
};

TEST_F(FWNetze, NeuesNetzUndDoppelterSchluessel)
{
    CFWNetz* a = CFWNetze::neuesNetz(k("4711", "N1", 2021));
    EXPECT_EQ(a->gib_int(e_fn_i_jahr), 2021);
    EXPECT_EQ(CFWNetze::gib_netzliste().back(), a);
    EXPECT_EQ(CFWNetze::gib_jahre(), (std::set<unsigned int>{2021}));
    try {
        // The exception must come before anything is stored: list and index both still hold one
        // entry afterwards. FAIL catches the case that nothing is thrown.
        CFWNetze::neuesNetz(k("4711", "N1", 2021));
        FAIL() << "no error";
    } catch (const CQFehler& fehler) {
        EXPECT_EQ(fehler.gib_text(), QStringLiteral("Netz 2021 4711  N1 ist bereits vorhanden !"));
    }
    EXPECT_EQ(CFWNetze::anzahl(), 1u);
    EXPECT_EQ(CFWNetze::gib_schluesselmap().size(), 1u);
    CFWNetz* b = CFWNetze::neuesNetz(k("4711", "N2", 2022));
    // The list keeps the order in which networks were added; sorting is left to
    // gib_netze_sortiert.
    EXPECT_EQ(CFWNetze::gib_netzliste(), (CFWNetze::Netzliste{a, b}));
    EXPECT_EQ(CFWNetze::gib_letztes_jahr(), 2022u);
}

TEST_F(FWNetze, SortiertAbsteigendNachCodeeinheiten)
{
    CFWNetze::neuesNetz(k("1", "10", 2021));
    CFWNetze::neuesNetz(k("1", "9", 2021));
    CFWNetze::neuesNetz(k("2", "5", 2021));
    CFWNetze::neuesNetz(k("2", "5", 2020));
    // Descending by operator, then year, then number, all numbers compared as text. So 9 comes
    // before 10, because the character 9 is greater than 1.
    EXPECT_EQ(nummern(CFWNetze::gib_netze_sortiert()),
              (QStringList{"2021/2/5", "2020/2/5", "2021/1/9", "2021/1/10"}));
    // The argument type selects the filter: an unsigned value is the year, a CQString the
    // operator. The sort order stays the same under either.
    EXPECT_EQ(nummern(CFWNetze::gib_netze_sortiert(2021u)), (QStringList{"2021/2/5", "2021/1/9", "2021/1/10"}));
    EXPECT_EQ(nummern(CFWNetze::gib_netze_sortiert(CQString("2"))), (QStringList{"2021/2/5", "2020/2/5"}));
    EXPECT_EQ(nummern(CFWNetze::gib_netze_sortiert(2021u, CQString("1"))), (QStringList{"2021/1/9", "2021/1/10"}));
}

TEST_F(FWNetze, AbfragenInListenfolge)
{
    CFWNetze::neuesNetz(k("1", "A", 2022));
    CFWNetze::neuesNetz(k("1", "B", 2021));
    CFWNetze::neuesNetz(k("2", "C", 2022));
    CFWNetze::neuesNetz(k("1", "D", 2022));
    // Year 0 alone means all years. Together with an operator it is taken literally and finds
    // nothing, as the query with 0 and "1" below shows.
    EXPECT_EQ(nummern(CFWNetze::gib_netze(0)).size(), 4);
    EXPECT_EQ(nummern(CFWNetze::gib_netze(2022u)), (QStringList{"2022/1/A", "2022/2/C", "2022/1/D"}));
    EXPECT_EQ(nummern(CFWNetze::gib_netze(2022u, CQString("1"))), (QStringList{"2022/1/A", "2022/1/D"}));
    EXPECT_TRUE(CFWNetze::gib_netze(0u, CQString("1")).empty());
    // One network per year, years ascending. For 2022 it is A, the first of that year in the list,
    // though C and D have the same year.
    EXPECT_EQ(nummern(CFWNetze::gib_netze_je_jahr()), (QStringList{"2021/1/B", "2022/1/A"}));
    // Empty network number and year 0 match everything.
    EXPECT_EQ(CFWNetze::gib_netz(k("1", "", 2022))->gib_nummer(), QStringLiteral("A"));
    EXPECT_EQ(CFWNetze::gib_netz(k("1", "B", 0))->gib_nummer(), QStringLiteral("B"));
    EXPECT_EQ(CFWNetze::gib_netz(k("3", "", 0)), nullptr);
    EXPECT_EQ(CFWNetze::gib_netz(2022, CQString("1"), CQString("D"))->gib_nummer(), QStringLiteral("D"));
    // Unlike the lookup by key, this form takes an empty network number literally and finds
    // nothing.
    EXPECT_EQ(CFWNetze::gib_netz(2022, CQString("1"), CQString("")), nullptr);
    EXPECT_EQ(suche_fw_netz(2021, CQString("1"), CQString("B"))->gib_nummer(), QStringLiteral("B"));
}

TEST_F(FWNetze, IdAbfragen)
{
    CFWNetz* a = CFWNetze::neuesNetz(k("1", "A", 2022));
    a->setze_id(5);
    EXPECT_EQ(CFWNetze::gib_netz_zu_id(5), a);
    EXPECT_EQ(CFWNetze::gib_netz_zu_id(6), nullptr);
    EXPECT_EQ(CFWNetze::gib_schluessel_zu_id(5).gib_netz_nr(), QStringLiteral("A"));
    // An unknown id gives an empty key with year 0, not an error, so callers have to test the key
    // before they use it.
    EXPECT_EQ(CFWNetze::gib_schluessel_zu_id(6).gib_jahr(), 0u);
    EXPECT_TRUE(CFWNetze::gib_schluessel_zu_id(6).gib_netz_nr().isEmpty());
}

TEST_F(FWNetze, EntfernenLaesstDasJahrBisZumNeuaufbau)
{
    CFWNetze::neuesNetz(k("1", "A", 2021));
    CFWNetz* b = CFWNetze::neuesNetz(k("1", "B", 2023));
    EXPECT_EQ(CFWNetze::gib_letztes_jahr(), 2023u);
    // Takes the network off list and index but leaves the year set alone. Hence the last year
    // stays 2023 until aktualisiere_felder rebuilds it from the list, which gives 2021.
    CFWNetze::entferne_netz(b);
    EXPECT_EQ(CFWNetze::gib_letztes_jahr(), 2023u);
    EXPECT_EQ(CFWNetze::gib_schluesselmap().size(), 1u);
    CFWNetze::aktualisiere_felder();
    EXPECT_EQ(CFWNetze::gib_letztes_jahr(), 2021u);
    // entferne_netz does not free the network; the caller owns it from then on.
    delete b;
    CFWNetze::loesche_alle();
    EXPECT_EQ(CFWNetze::gib_letztes_jahr(), 0u);
    EXPECT_EQ(CFWNetze::anzahl(), 0u);
}

TEST_F(FWNetze, DoppelteImNeuaufbauWerdenGemeldetUndAlleIndiziert)
{
    auto* a = new CFWNetz(k("1", "A", 2021));
    auto* b = new CFWNetz(k("1", "A", 2021));
    auto* c = new CFWNetz(k("1", "C", 2022));
    // Appending directly gets past the duplicate check of neuesNetz, which would refuse b. The
    // clash shows up when the index is rebuilt.
    for (CFWNetz* n : {a, b, c}) haenge_netz_an(n);
    EXPECT_THROW(CFWNetze::aktualisiere_felder(), CQFehler);
    // The network behind the duplicate is indexed all the same.
    EXPECT_EQ(CFWNetze::gib_schluesselmap().count(k("1", "C", 2022)), 1u);
    EXPECT_EQ(CFWNetze::gib_jahre(), (std::set<unsigned int>{2021, 2022}));
}

TEST_F(FWNetze, LadenUebergehtBekannteVollstaendigeSchluessel)
{
    fzugriff.netz("1", "A", 2021);
    fzugriff.netz("1", "B", 2021);
    fzugriff.netz("1", "A", 2021);  // twice in one answer
    CFWNetze::lese_aus_db();
    EXPECT_EQ(nummern(CFWNetze::gib_netzliste()), (QStringList{"2021/1/A", "2021/1/B"}));
    // The details are read in index order, which is descending, so B comes before A although the
    // list has A first.
    EXPECT_EQ(fzugriff.fgelesene_netze, (QStringList{"B", "A"}));
    // A second load adds none of the keys already listed.
    fzugriff.netz("1", "A", 2021);
    fzugriff.netz("1", "C", 2021);
    CFWNetze::lese_aus_db();
    // Just C is new. The known key is skipped, and the networks of the first load keep their
    // places.
    EXPECT_EQ(nummern(CFWNetze::gib_netzliste()), (QStringList{"2021/1/A", "2021/1/B", "2021/1/C"}));
    EXPECT_EQ(CFWNetze::gib_schluesselmap().size(), 3u);
}

TEST_F(FWNetze, DoppelterSchluesselBeimLadenWirdGemeldet)
{
    // Two listed networks share a key (appended without a rebuild).
    haenge_netz_an(new CFWNetz(k("1", "A", 2021)));
    haenge_netz_an(new CFWNetz(k("1", "A", 2021)));
    fzugriff.netz("1", "B", 2021);
    orvesta::test::CLogMitschnitt log;
    CFWNetze::lese_aus_db();
    // The same clash that makes aktualisiere_felder throw ends as one log entry here: no exception
    // leaves the load.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Netz 2021 1  A ist bereits vorhanden !")).size(), 1)
        << log.zeilen.join('\n').toStdString();
    // The loaded network is listed and indexed all the same.
    EXPECT_EQ(CFWNetze::gib_schluesselmap().count(k("1", "B", 2021)), 1u);
    // The two networks with the shared key plus the loaded B.
    EXPECT_EQ(CFWNetze::anzahl(), 3u);
}

TEST_F(FWNetze, LadenOhneVerbindungTutNichts)
{
    // The row below is queued all the same, so an empty list afterwards shows that it was never
    // fetched.
    fzugriff.fverbunden = false;
    fzugriff.netz("1", "A", 2021);
    CFWNetze::lese_aus_db();
    EXPECT_EQ(CFWNetze::anzahl(), 0u);
}

TEST_F(FWNetze, LesefehlerHaeltDasNetzlesenAn)
{
    fzugriff.netz("1", "C", 2021);
    fzugriff.netz("1", "B", 2021);
    fzugriff.netz("1", "A", 2021);
    // The fake fails when it reaches this network number.
    fzugriff.flesefehler_bei = QStringLiteral("B");
    orvesta::test::CLogMitschnitt log;
    CFWNetze::lese_aus_db();
    // Index order C, B, A: the read stops at B.
    EXPECT_EQ(fzugriff.fgelesene_netze, (QStringList{"C", "B"}));
    // Logged once, and the exception does not reach the caller of lese_aus_db. A is listed but its
    // details were not read.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehler beim Lesen der Netzdaten aus der Datenbank")).size(), 1);
}

TEST_F(FWNetze, StoerungenLadenUndAlleLesen)
{
    fzugriff.stoerung("1", "A", 2021, "00001");
    fzugriff.stoerung("1", "A", 2021, "00002");
    fzugriff.stoerung("1", "A", 2021, "00003");
    // Faults are handled differently from networks: the failure at 00002 is logged, and reading
    // goes on with 00003.
    fzugriff.flesefehler_bei = QStringLiteral("00002");
    orvesta::test::CLogMitschnitt log;
    CFWStoerungen::lese_aus_db();
    EXPECT_EQ(CFWStoerung::gib_stoerungsliste().size(), 3u);
    // Every fault is read, also after an error.
    EXPECT_EQ(fzugriff.fgelesene_stoerungen, (QStringList{"00001", "00002", "00003"}));
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehler 00002;")).size(), 1);
    // Only a key with a selection drops faults of a listed key.
    fzugriff.stoerung("1", "A", 2021, "00004");
    const CFWSchluessel schluessel = k("1", "A", 2021);
    // The selection text is set and the key already has listed faults, so the queued 00004 is
    // dropped and the count stays 3. With an empty selection in the second call the same fault
    // gets in and makes it 4.
    CFWStoerungen::lese_aus_db(&schluessel, CQString("00004"));
    EXPECT_EQ(CFWStoerung::gib_stoerungsliste().size(), 3u);
    fzugriff.stoerung("1", "A", 2021, "00004");
    CFWStoerungen::lese_aus_db(&schluessel, CQString());
    EXPECT_EQ(CFWStoerung::gib_stoerungsliste().size(), 4u);
}

TEST_F(FWNetze, NetzeFehlerfrei)
{
    CFWNetze::neuesNetz(k("1", "A", 2021));
    CFWNetze::neuesNetz(k("", "B", 2021));
    EXPECT_TRUE(CFWNetze::sind_netze_fehlerfrei(2021, CQString("1")));
    // Network B has no operator number, which breaks rule 1, and an empty operator filter includes
    // it. The call before looks at operator 1 alone and passes.
    EXPECT_FALSE(CFWNetze::sind_netze_fehlerfrei(2021, CQString()));
    // No network of 2022 is listed, and an empty selection counts as free of errors.
    EXPECT_TRUE(CFWNetze::sind_netze_fehlerfrei(2022, CQString()));
}

TEST_F(FWNetze, Netzbetreiber)
{
    CFWNetze::setze_netzbetreiber(CQString("4711"), CQString("Stadtwerke"));
    // A second name for the same operator number replaces the first one.
    CFWNetze::setze_netzbetreiber(CQString("4711"), CQString("Stadtwerke Nord"));
    EXPECT_EQ(CFWNetze::gib_netzbetreibername(CQString("4711")), QStringLiteral("Stadtwerke Nord"));
    EXPECT_TRUE(CFWNetze::gib_netzbetreibername(CQString("0815")).isEmpty());
    CFWNetze::loesche_netzbetreiber();
    EXPECT_TRUE(CFWNetze::gib_netzbetreiber().empty());
}

TEST_F(FWNetze, KopierenWirdAbgelehnt)
{
    const CFWNetze netze;
    // The braces matter: with round brackets the statement would declare a new variable called
    // netze, and the copy constructor would not run. That constructor exists but throws CFehler, a
    // different type from the CQFehler for duplicate keys.
    EXPECT_THROW(CFWNetze{netze}, CFehler);
    const CFWStoerungen stoerungen;
    EXPECT_THROW(CFWStoerungen{stoerungen}, CFehler);
}

TEST_F(FWNetze, Regeldatei)
{
    // A line holds number and text split by a semicolon, and an exclamation mark starts a comment,
    // so M03 keeps just "text" with the blank before the mark removed. M02 has no text and gives
    // no rule. The second M01 line replaces the first.
    CFWStoerungen::importiere_regeln(regeldatei("! Kommentar;x\n"
                                                "M01;erster;mehr\n"
                                                "M02\n"
                                                "M03;text ! abgeschnitten\n"
                                                "M01;ersetzt\n"));
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(CFWStoerungen::gib_regel(CQString("M01"), false, false), QStringLiteral("ersetzt"));
    // The first flag adds the closing mark and the second the number with a colon. The mark is a
    // backslash and an n, twice, not real line breaks.
    EXPECT_EQ(CFWStoerungen::gib_regel(CQString("M03"), true, true), QStringLiteral("M03 : text\\n\\n"));
    EXPECT_EQ(CFWStoerungen::gib_regel(CQString("M03"), true, false), QStringLiteral("text\\n\\n"));
    EXPECT_TRUE(log.zeilen.isEmpty()) << log.zeilen.join('\n').toStdString();
    // A missing fault rule gives an empty text and one log entry. The recorder was empty up to
    // here, since rules that are found log nothing.
    EXPECT_EQ(CFWStoerungen::gib_regel(CQString("M02"), false, false), QString());
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Störungsprüfregel B mit Nummer M02 nicht vorhanden! ")).size(), 1);
    // A file that cannot be opened leaves the fault rules as they were.
    EXPECT_THROW(CFWStoerungen::importiere_regeln(CQString(fverz.qpfad("fehlt.inf"))), CQFehler);
    EXPECT_EQ(CFWStoerungen::gib_regel(CQString("M01"), false, false), QStringLiteral("ersetzt"));
    // Reports the failure as false where importiere_regeln throws. The rules loaded before stay
    // usable in both cases.
    EXPECT_FALSE(lade_fw_pruefregeln(CQString(fverz.qpfad("fehlt.inf"))));
    EXPECT_EQ(CFWStoerungen::gib_regel(CQString("M01"), false, false), QStringLiteral("ersetzt"));
}

TEST_F(FWNetze, Netzregeln)
{
    CFWNetze::importiere_netzregel(regeldatei("7;Regel sieben\n"));
    EXPECT_EQ(CFWNetze::gib_netzregel(7u), QStringLiteral("7 : Regel sieben\\n\\n"));
    // A file that cannot be opened leaves the table empty.
    EXPECT_THROW(CFWNetze::importiere_netzregel(CQString(fverz.qpfad("fehlt.inf"))), CQFehler);
    // Created after the failed import, so that just the message about the missing rule is counted.
    orvesta::test::CLogMitschnitt log;
    // Number and mark are added even when the rule is missing, so this text is not empty as it
    // would be for a fault rule.
    EXPECT_EQ(CFWNetze::gib_netzregel(7u), QStringLiteral("7 : \\n\\n"));
    ASSERT_EQ(log.zeilen.size(), 1);
    EXPECT_TRUE(log.zeilen[0].contains(QStringLiteral("Netzprüfregel mit Nummer 7 nicht vorhanden! ")));
}

TEST_F(FWNetze, AusgelieferteRegelnDeckenJedeGepruefteNummer)
{
    ASSERT_TRUE(lade_fw_pruefregeln(CQString(ORVESTA_SUPPORT_QUELLE "/fernwaerme_regelwerk.inf")));
    orvesta::test::CLogMitschnitt log;
    // The returned text is no use as a test, because it is filled even for a missing rule. A gap
    // in the file shows up in the log, which must be empty at the end.
    for (unsigned int nummer : {1u, 3u}) CFWNetze::gib_netzregel(nummer);
    // A rule number that the fault check starts to use has to be added here as well as to the
    // shipped file; otherwise a missing text goes unnoticed.
    for (const char* nummer : {"M01", "M02", "M03", "M04", "M05", "M06", "M07", "M09", "M10", "M11", "M12", "M13",
                               "M14", "M16", "M17", "M18", "M19", "M21", "M22", "M23", "M24", "M25"})
        EXPECT_FALSE(CFWStoerungen::gib_regel(CQString(nummer), false, false).isEmpty()) << nummer;
    EXPECT_TRUE(log.zeilen.isEmpty()) << log.zeilen.join('\n').toStdString();
}

}  // namespace
