// The check jobs over the records in memory: report entries, counting by
// active class, the report limit, the network run and the deletion of
// faulty faults (walk, write right, refusals).
#include "tests/zevav/evaluations/pruefjob_testhilfe.h"
#include "zevav/evaluations/loesche_fehlerhafte_stoerungen.h"
#include "zevav/evaluations/pruefbericht_eintrag.h"
#include "zevav/evaluations/pruefe_alle_netze.h"
#include "zevav/evaluations/pruefe_alle_stoerungen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"

#include <list>

namespace {

using pruefjob_test::CZeilenLog;
using pruefjob_test::PruefjobTest;


// ---- the entry ----

TEST(Pruefeintrag, MeldungenJeEineZeileMitDemKopf)
{
    // One case: the raw messages, the entry expected for the head K and the number of lines
    // counted in that entry.
    struct Fall {
        const char* meldungen;
        const char* eintrag;
        unsigned zeilen;
    };
    // The messages hold a backslash and an n as two characters, while the expected entries hold
    // real line breaks. Two such pairs in a row separate messages. One separator at the end is
    // dropped: "A\n\nB\n\n" and "A\n\nB" both give two lines. In "A\n\n\n\n" one separator remains
    // after that, so an empty second message follows A.
    const Fall faelle[] = {
        {"A\\n\\nB\\n\\n", "\nK: A\nK: B", 2},
        {"A\\n\\nB", "\nK: A\nK: B", 2},
        {"nur ein Text", "\nK: nur ein Text", 1},
        {"", "\nK: ", 1},
        {"A\\n\\n\\n\\n", "\nK: A\nK: ", 2},
        // A single backslash-n is no separator.
        {"A\\nB\\n\\n", "\nK: A\\nB", 1},
    };
    for (const Fall& f : faelle) {
        const CQString e = auswertungsjob::baue_pruefeintrag(CQString("K"), CQString(f.meldungen));
        EXPECT_EQ(QString(e), QString::fromUtf8(f.eintrag)) << f.meldungen;
        // The count matches the real line breaks in the entry, the leading one included: "\nK:
        // A\nK: B" gives 2, and an empty message still gives 1.
        EXPECT_EQ(auswertungsjob::zaehle_zeilen(e), f.zeilen) << f.meldungen;
    }
}

// ---- all faults ----

TEST_F(PruefjobTest, LeereListeGibtNurKopfUndZusammenfassung)
{
    // Runs once without active classes and once with "1;4". The lines per class are expected only
    // in the second run; without classes the summary ends with the faulty count.
    for (const char* k : {"", "1;4"}) {
        klassen(k);
        CZeilenLog log;
        auswertungsjob::pruefe_alle_stoerungen(&log);
        QStringList erwartet{"Prüfe alle Störungen im Arbeitsspeicher", " ", "geprüfte Störungen: 0",
                             "   davon Status OK: 0", "   davon Status fehlerhaft: 0"};
        if (*k)
            erwartet << "   fehlerhaft Prüfung FNN: 0"
                     << "   fehlerhaft Prüfung EVU: 0"
                     << "   fehlerhaft Prüfung Schaden Warnungen: 0";
        EXPECT_EQ(log.fzeilen, erwartet) << k;
        EXPECT_EQ(log.fgesamt, 0u);
    }
}

TEST_F(PruefjobTest, NurAktiveKlassenZaehlenJedeFehlendeEinzeln)
{
    // With "1;" the summary has lines for FNN and EVU, so the checks given as class 0 and 1 count
    // here, while a failure in class 2 does not.
    klassen("1;");
    CStoerung* ok = stoerung("1", {{0, true}, {1, true}});
    // Its only failure lies in class 2, which is not active, so this fault counts as OK.
    CStoerung* inaktiv = stoerung("2", {{0, true}, {2, false}});
    // Fails in both active classes and adds one to each class count but only one to the faulty
    // faults. With fault 4, which fails in class 1, this gives FNN 1, EVU 2 and two faulty faults.
    CStoerung* zwei = stoerung("3", {{0, false}, {1, false}, {2, false}});
    CStoerung* eine = stoerung("4", {{1, false}});
    (void)ok;
    (void)inaktiv;
    CZeilenLog log;
    auswertungsjob::pruefe_alle_stoerungen(&log);
    // Only the two faulty faults have an entry between the heading and the blank line. Nothing
    // follows the colon because these failures bring no message text.
    const QStringList erwartet{"Prüfe alle Störungen im Arbeitsspeicher",
                               QStringLiteral("\n%1: ").arg(zwei->gib_schluessel_text()),
                               QStringLiteral("\n%1: ").arg(eine->gib_schluessel_text()),
                               " ",
                               "geprüfte Störungen: 4",
                               "   davon Status OK: 2",
                               "   davon Status fehlerhaft: 2",
                               "   fehlerhaft Prüfung FNN: 1",
                               "   fehlerhaft Prüfung EVU: 2"};
    EXPECT_EQ(log.fzeilen, erwartet);
    EXPECT_EQ(log.fgesamt, 4u);
    EXPECT_EQ(log.fschritte, (std::vector<unsigned>{1, 2, 3, 4}));
    for (int art : log.farten) EXPECT_EQ(art, 0);
}

TEST_F(PruefjobTest, NachDerGrenzeNurNochGezaehltUndEinmalGemeldet)
{
    klassen("");
    const unsigned grenze = auswertungsjob::kPruefberichtGrenze;
    // Three faults more than the limit, so that a notice repeated for each further fault would
    // show up in the count below.
    for (unsigned i = 0; i < grenze + 3; ++i) stoerung(QString::number(i), {{0, false}});
    CZeilenLog log;
    auswertungsjob::pruefe_alle_stoerungen(&log);
    // Head line, one entry per fault up to the limit, the three notices,
    // then the summary.
    ASSERT_EQ(log.fzeilen.size(), static_cast<int>(1 + grenze + 3 + 4));
    const int n = static_cast<int>(grenze) + 1;
    EXPECT_EQ(log.fzeilen[n], " ");
    // The number in this text is written out here, whereas the positions follow
    // kPruefberichtGrenze. Whoever changes the limit has to look at this line too.
    EXPECT_EQ(log.fzeilen[n + 1], QStringLiteral("Das Protokoll enthält mehr als 5000 Einträge"));
    EXPECT_EQ(log.fzeilen[n + 2], QStringLiteral("Die Ausgabe wurde abgebrochen!"));
    // The two notices are written at level 1, unlike the level 0 expected of the lines in the test
    // before.
    EXPECT_EQ(log.farten[n + 1], 1);
    EXPECT_EQ(log.farten[n + 2], 1);
    EXPECT_EQ(log.fzeilen.count(QStringLiteral("Die Ausgabe wurde abgebrochen!")), 1);
    // Counting goes on after the output has stopped: the three faults without an entry are part of
    // the faulty total.
    EXPECT_EQ(log.fzeilen.last(), QStringLiteral("   davon Status fehlerhaft: %1").arg(grenze + 3));
}

// ---- all networks ----

class NetzjobTest : public PruefjobTest {
protected:
    // The copy is taken in the initialiser, before the body clears the global list. The destructor
    // assigns it back, so the tests here leave the list as they found it.
    NetzjobTest() : fnetze(gib_netzliste()) { gib_netzliste().clear(); }
    ~NetzjobTest() override { gib_netzliste() = fnetze; }
    std::list<CNetzZeiger> fnetze;
};

TEST_F(NetzjobTest, OhneNetzeNurKopfUndZaehler)
{
    CZeilenLog log;
    auswertungsjob::pruefe_alle_netze(&log);
    EXPECT_EQ(log.fzeilen, (QStringList{"Prüfe alle Netze im Arbeitsspeicher", " ", "geprüfte Netze: 0",
                                        "   davon Status OK: 0", "   davon Status fehlerhaft: 0"}));
}

TEST_F(NetzjobTest, JedesNetzWirdGezaehlt)
{
    // Networks without any data. The test does not fix whether they pass the check, only that each
    // is counted once and the report agrees with itself.
    for (int i = 0; i < 3; ++i) gib_netzliste().push_back(std::make_shared<CGGDatensatz>());
    CZeilenLog log;
    auswertungsjob::pruefe_alle_netze(&log);
    EXPECT_EQ(log.fgesamt, 3u);
    EXPECT_EQ(log.fschritte, (std::vector<unsigned>{1, 2, 3}));
    // Guards the accesses from the end of the list below; the heading and the four summary lines
    // are the least a run writes.
    ASSERT_GE(log.fzeilen.size(), 5);
    EXPECT_EQ(log.fzeilen[log.fzeilen.size() - 3], QStringLiteral("geprüfte Netze: 3"));
    // Every network is OK or faulty; a faulty one has its entry.
    const QString ok = log.fzeilen[log.fzeilen.size() - 2];
    const QString fehler = log.fzeilen.last();
    // Takes the number after the last blank, so "   davon Status OK: 3" gives 3.
    const int n_ok = ok.mid(ok.lastIndexOf(' ') + 1).toInt();
    const int n_fehler = fehler.mid(fehler.lastIndexOf(' ') + 1).toInt();
    EXPECT_EQ(n_ok + n_fehler, 3);
    // One heading, one line per faulty network and four summary lines: the blank, the checked, the
    // OK and the faulty count.
    EXPECT_EQ(log.fzeilen.size(), 1 + n_fehler + 4);
}

// ---- deletion of faulty faults ----

class LoeschjobTest : public PruefjobTest {
protected:
    // Status 2 and a check that fails now (two overlapping stages).
    CStoerung* fehlerhaft(const QString& nummer)
    {
        CStoerung* st = stoerung(nummer);
        st->setze_vdnrelevant(true);
        st->setze_schreibstatus(true);
        st->setze_vu_gruppiert(false);
        // The stages run from 10 to 12 and from 11 to 13 o'clock and so overlap between 11 and 12.
        for (int stunde : {10, 11}) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            vu->setze_beginn_direkt(CZeitVDN(1, 3, 2023, stunde, 0, 0, 0));
            vu->setze_ende_direkt(CZeitVDN(1, 3, 2023, stunde + 2, 0, 0, 0));
        }
        // Stores the status without running the check. The job picks faults by this stored status
        // but checks them again before deleting, so both this and the overlap are needed.
        st->setze_pruefstatus(2, false);
        return st;
    }
    // Removes through the job's deletion and remembers the keys.
    auswertungsjob::FStoerungLoeschen loeschen(QStringList& geloescht, const QString& verweigert = QString())
    {
        return [&geloescht, verweigert](CStoerung& st) -> CQString {
            if (QString(st.gib_o()) == verweigert) return CQString("gesperrt");
            geloescht << QString(st.gib_o());
            return CQString();
        };
    }
};

TEST_F(LoeschjobTest, OhneStatusZweiNurZusammenfassung)
{
    // A fault with status 1 is counted as checked but not as faulty, and the deletion is not
    // called for it.
    stoerung("1")->setze_pruefstatus(1, false);
    QStringList geloescht;
    CZeilenLog log;
    auswertungsjob::loesche_fehlerhafte_stoerungen(&log, loeschen(geloescht));
    EXPECT_TRUE(geloescht.isEmpty());
    EXPECT_EQ(log.fzeilen, (QStringList{"Prüfe alle Störungen im Arbeitsspeicher", " ", "geprüfte Störungen: 1",
                                        "   davon Status fehlerhaft: 0", "   geloeschte Störungen: 0",
                                        "   Fehler beim Löschen: 0"}));
}

// A and B are neighbours and D is the last entry. Removing entries during the walk must neither
// skip B nor run past the end, and C in between has to stay.
TEST_F(LoeschjobTest, BenachbarteUndLetzteWerdenGeloescht)
{
    CStoerung* a = fehlerhaft("A");
    CStoerung* b = fehlerhaft("B");
    stoerung("C")->setze_pruefstatus(1, false);
    CStoerung* d = fehlerhaft("D");
    // The keys are read before the run, because the expected lines must not depend on faults that
    // the run removes.
    const QString ka = a->gib_schluessel_text(), kb = b->gib_schluessel_text(), kd = d->gib_schluessel_text();
    for (CStoerung* st : {a, b, d}) vergiss(st);
    QStringList geloescht;
    CZeilenLog log;
    auswertungsjob::loesche_fehlerhafte_stoerungen(&log, loeschen(geloescht));
    EXPECT_EQ(geloescht, (QStringList{"A", "B", "D"}));
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
    EXPECT_EQ(QString(gib_alle_stoerungen()[0]->gib_o()), QStringLiteral("C"));
    EXPECT_EQ(log.fzeilen.mid(1, 3), (QStringList{QStringLiteral("Gelöscht Störung '%1'").arg(ka),
                                                  QStringLiteral("Gelöscht Störung '%1'").arg(kb),
                                                  QStringLiteral("Gelöscht Störung '%1'").arg(kd)}));
    // C is among the four checked faults but not among the three faulty ones.
    EXPECT_EQ(log.fzeilen.mid(log.fzeilen.size() - 4),
              (QStringList{"geprüfte Störungen: 4", "   davon Status fehlerhaft: 3", "   geloeschte Störungen: 3",
                           "   Fehler beim Löschen: 0"}));
}

TEST_F(LoeschjobTest, VerweigertUndSchreibgeschuetztBleiben)
{
    // Four faulty faults, three of which must stay: G is refused by the deletion, F has no write
    // status and R no write right. Only W goes, so only W is passed to vergiss.
    CStoerung* gesperrt = fehlerhaft("G");
    CStoerung* fremd = fehlerhaft("F");
    fremd->setze_schreibstatus(false);
    CStoerung* weg = fehlerhaft("W");
    vergiss(weg);
    CStoerung* ohne_recht = fehlerhaft("R");
    ohne_recht->setze_schreibrechte(false);
    QStringList geloescht;
    CZeilenLog log;
    auswertungsjob::loesche_fehlerhafte_stoerungen(&log, loeschen(geloescht, QStringLiteral("G")));
    // The read-only faults never reach the store's deletion.
    EXPECT_EQ(geloescht, (QStringList{"W"}));
    // The remaining faults keep their order, with the gap left by W closed.
    EXPECT_EQ(gib_alle_stoerungen(), (std::vector<CStoerung*>{gesperrt, fremd, ohne_recht}));
    EXPECT_EQ(log.fzeilen[1], QStringLiteral("Fehler beim Löschen der Störung '%1' gesperrt")
                                  .arg(gesperrt->gib_schluessel_text()));
    EXPECT_TRUE(log.fzeilen[2].startsWith(QStringLiteral("Fehler beim Löschen der Störung '%1' ")
                                              .arg(fremd->gib_schluessel_text())));
    EXPECT_TRUE(log.fzeilen[4].startsWith(QStringLiteral("Fehler beim Löschen der Störung '%1' ")
                                              .arg(ohne_recht->gib_schluessel_text())));
    EXPECT_EQ(log.fzeilen.mid(log.fzeilen.size() - 2),
              (QStringList{"   geloeschte Störungen: 1", "   Fehler beim Löschen: 3"}));
}

TEST_F(LoeschjobTest, BestehtDieNeuePruefungBleibtSieOhneZeile)
{
    CStoerung* st = stoerung("1");
    // The stored status is 2, but the fault is not marked as relevant and has no stages, so the
    // new check passes and the deletion is not called.
    st->setze_vdnrelevant(false);
    st->setze_schreibstatus(true);
    st->setze_pruefstatus(2, false);
    QStringList geloescht;
    CZeilenLog log;
    auswertungsjob::loesche_fehlerhafte_stoerungen(&log, loeschen(geloescht));
    EXPECT_TRUE(geloescht.isEmpty());
    EXPECT_EQ(gib_alle_stoerungen().size(), 1u);
    // The heading and five summary lines, thus none for the fault itself. It still counts as
    // faulty, since that count goes by the stored status.
    EXPECT_EQ(log.fzeilen.size(), 6);
    EXPECT_EQ(log.fzeilen[3], QStringLiteral("   davon Status fehlerhaft: 1"));
}

}  // namespace
