// Pairing of reported and stored interruptions over the six passes, the
// difference test of a pair and the rules that ignore a difference by the
// edit times of the fault.
#include "tests/zevav/bna/bna_testdaten.h"

#include "zevav/bna/bna_vergleich.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"

#include "tests/support/logmitschnitt.h"

#include <functional>

using bna_test::zeit;

namespace {

// Builds reported and stored records in memory and runs them through the comparison at three
// levels: pruefe_unterschiede judges one pair, ordne_stoerungen_zu does one pairing pass, and
// vergleiche_bna_stoerungen runs the six passes in turn. Pairing works by marks: a paired record
// gets fverglichen set and is skipped from then on, so it must be cleared before it can pair
// again. The ns and ms flags go in as true and are cleared by a difference on their side. Results
// are read from the pairs, the marks, the flags and the captured log.
class BnaVergleich : public bna_test::BnaTest {};

// The begin is fixed at 2023-05-01 10:00, so two records of the same level agree in begin and
// level unless a test changes them. A case that must not pair has to move one of these two.
CBNAStoe satz(const char* ebene, unsigned dauer, double ktrafo, double kprodukt, double ntrafo = 0,
              double nprodukt = 0, const char* anlass = "ZBN", const char* art = "U")
{
    CBNAStoe s(nullptr);
    s.fnetzebene = CQString(ebene);
    s.fbeginn = zeit(2023, 5, 1, 10, 0);
    s.fdauer = dauer;
    s.fktrafo = ktrafo;
    s.fktrafo_produkt = kprodukt;
    s.fntrafo = ntrafo;
    s.fntrafo_produkt = nprodukt;
    s.fanlass = CQString(anlass);
    s.funterbrechungsart = CQString(art);
    // At level NS the customer count follows ktrafo with the fraction cut, so satz("NS", 30, 5,
    // 150) has fkunden 5. Other levels keep what the constructor set.
    if (s.fnetzebene == QLatin1String("NS")) s.fkunden = static_cast<unsigned>(ktrafo);
    return s;
}

// Takes the record by value and returns the changed copy, so the calls can be nested inside the
// case table without touching another row.
CBNAStoe mit_text(CBNAStoe s, const char* text)
{
    s.fhoehere_gewalt = CQString(text);
    return s;
}

TEST_F(BnaVergleich, UnterschiedeEinesPaares)
{
    struct Fall {
        const char* name;
        CBNAStoe gemeldet;
        CBNAStoe gespeichert;
        bool unterschied;
    };
    // fktrafo stays 5 on both sides and just fkunden moves to 6, so the expected difference can
    // come from the count alone.
    CBNAStoe ns_kunden = satz("NS", 30, 5, 150);
    ns_kunden.fkunden = 6;
    // 99999999 in fkunden has to compare equal to the 0 of the stored record. The MS rows below
    // ask the same of the amounts, while 99999999 against a real 2 is still a difference.
    CBNAStoe ungesetzt_ns = satz("NS", 30, 0, 150);
    ungesetzt_ns.fkunden = 99999999u;
    // The rows fix the tolerances from both sides: durations 60 and 61 agree, 60 and 62 do not;
    // 100 against 100.3 and 6000 against 6018, both 0.3 percent off, agree, while 1 against 1.5
    // does not. They also fix what is compared at which level: the text counts with cause HG, and
    // NS leaves the network amounts out.
    const Fall faelle[] = {
        {"gleich", satz("MS", 60, 1, 60, 2, 120), satz("MS", 60, 1, 60, 2, 120), false},
        {"Dauer 60/61", satz("MS", 60, 1, 60), satz("MS", 61, 1, 60), false},
        {"Dauer 60/62", satz("MS", 60, 1, 60), satz("MS", 62, 1, 60), true},
        {"Art", satz("MS", 60, 1, 60, 0, 0, "ZBN", "G"), satz("MS", 60, 1, 60), true},
        {"Anlass", satz("MS", 60, 1, 60, 0, 0, "AE"), satz("MS", 60, 1, 60), true},
        {"HG-Text", mit_text(satz("MS", 60, 1, 60, 0, 0, "HG"), "a"), mit_text(satz("MS", 60, 1, 60, 0, 0, "HG"), "b"),
         true},
        {"Text ohne HG", mit_text(satz("MS", 60, 1, 60), "a"), mit_text(satz("MS", 60, 1, 60), "b"), false},
        {"NS Netz egal", satz("NS", 30, 5, 150, 0, 0), satz("NS", 30, 5, 150, 3, 90), false},
        {"NS Kunden", ns_kunden, satz("NS", 30, 5, 150), true},
        {"NS Kundenminuten", satz("NS", 30, 5, 150), satz("NS", 30, 5, 180), true},
        {"MS Netz", satz("MS", 60, 1, 60, 2, 120), satz("MS", 60, 1, 60, 3, 120), true},
        {"MS Netzmin", satz("MS", 60, 1, 60, 2, 120), satz("MS", 60, 1, 60, 2, 150), true},
        {"MS Kunde", satz("MS", 60, 1, 60, 2, 120), satz("MS", 60, 1.5, 60, 2, 120), true},
        {"NS Kunden ungesetzt", ungesetzt_ns, satz("NS", 30, 0, 150), false},
        {"MS ungesetzt", satz("MS", 60, 99999999.0, 60, 99999999.0, 99999999.0), satz("MS", 60, 0, 60, 0, 0), false},
        {"MS ungesetzt gegen Wert", satz("MS", 60, 99999999.0, 60), satz("MS", 60, 2, 60), true},
        {"MS tolerant", satz("MS", 60, 100, 6000, 2, 120), satz("MS", 60, 100.3, 6018, 2, 120), false},
    };
    for (const Fall& f : faelle) {
        // Both start true because the check reports a difference by clearing a flag; a flag
        // starting false would hide whether it was touched.
        bool ns = true;
        bool ms = true;
        EXPECT_EQ(pruefe_unterschiede(ns, ms, false, f.gemeldet, f.gespeichert, false), f.unterschied) << f.name;
        // Level NS clears ns, the other levels in the table clear ms, and the flag of the other
        // side must stay true.
        const bool ist_ns = f.gemeldet.fnetzebene == QLatin1String("NS");
        EXPECT_EQ(ns, !(f.unterschied && ist_ns)) << f.name;
        EXPECT_EQ(ms, !(f.unterschied && !ist_ns)) << f.name;
        // With the all flag every pair is listed; the flags tell the same.
        bool ns2 = true;
        bool ms2 = true;
        EXPECT_TRUE(pruefe_unterschiede(ns2, ms2, false, f.gemeldet, f.gespeichert, true)) << f.name;
        EXPECT_EQ(ns2, ns) << f.name;
        EXPECT_EQ(ms2, ms) << f.name;
    }
}

TEST_F(BnaVergleich, IgnorierRegelnNachBearbeitungszeiten)
{
    auto netz_satz = netz(2, "1", "1", 2021, "MS");
    struct Fall {
        const char* name;
        CZeitVDN meldedatum;
        CZeitVDN erste;
        CZeitVDN letzte;
        bool ignoriere;
        bool ignoriert;
        const char* zeile;
    };
    // Three rules are tried at their limits. With no report date, a last edit on 2021-12-01 is
    // ignored and one on 2022-01-01 is not. With a report date, the last edit must lie strictly
    // before it: the same instant no longer counts. The third rule needs first and last edit on
    // one day of the following year; its rows edit after the report date, so the second rule
    // cannot answer for them.
    const Fall faelle[] = {
        {"ohne Meldung, im Jahr", CZeitVDN(), zeit(2021, 7, 1, 8, 0), zeit(2021, 12, 1, 8, 0), true, true,
         "Ignoriere Unterschiede (LB in Erfj) "},
        {"ohne Meldung, Folgejahr", CZeitVDN(), zeit(2021, 7, 1, 8, 0), zeit(2022, 1, 1, 8, 0), true, false, ""},
        {"vor Meldung", zeit(2022, 2, 1, 0, 0), zeit(2021, 7, 1, 8, 0), zeit(2022, 1, 31, 23, 0), true, true,
         "Ignoriere Unterschiede (LB vor Meld)  "},
        {"genau zur Meldung", zeit(2022, 2, 1, 0, 0), zeit(2021, 7, 1, 8, 0), zeit(2022, 2, 1, 0, 0), true, false,
         ""},
        {"im Folgejahr am selben Tag", zeit(2022, 3, 1, 0, 0), zeit(2022, 3, 15, 8, 0), zeit(2022, 3, 15, 17, 0),
         true, true, "Ignoriere Unterschiede (EB in Folj) "},
        {"im Folgejahr am naechsten Tag", zeit(2022, 3, 1, 0, 0), zeit(2022, 3, 15, 8, 0), zeit(2022, 3, 16, 8, 0),
         true, false, ""},
        {"Regeln aus", CZeitVDN(), zeit(2021, 7, 1, 8, 0), zeit(2021, 12, 1, 8, 0), false, false, ""},
    };
    for (const Fall& f : faelle) {
        CStoerung* st = stoerung(netz_satz, "7", zeit(2021, 6, 30, 12, 0), 600, 0, 1.0);
        st->setze_zeitersteaenderung(f.erste);
        st->setze_zeitletzteaenderung(f.letzte);
        CBNANetz bericht(99, 2021, CQString("1"), CQString("1"));
        bericht.fdatum = f.meldedatum;
        CBNAStoe r = satz("MS", 60, 1, 60);
        // The report date reaches the check through the network of the reported record, the edit
        // times through the fault of the stored one. Both pointers must stay valid until the check
        // has run.
        r.fnetz = &bericht;
        // 90 against 60 minutes is a plain difference, so a result of false can come just from an
        // ignore rule.
        CBNAStoe c = satz("MS", 90, 1, 60);
        c.fstoerung = st;
        orvesta::test::CLogMitschnitt log;
        bool ns = true;
        bool ms = true;
        EXPECT_EQ(pruefe_unterschiede(ns, ms, f.ignoriere, r, c, false), !f.ignoriert) << f.name;
        // An ignored difference must leave ms true as well, or the level would still count as
        // differing although the pair is not listed.
        EXPECT_EQ(ms, f.ignoriert) << f.name;
        if (*f.zeile) {
            // The log line must carry the key of the fault behind the rule's text, and must appear
            // exactly once per check.
            EXPECT_EQ(log.zeilen.filter(QLatin1String(f.zeile) + st->gib_schluessel_kennung()).size(), 1)
                << f.name << "\n" << log.zeilen.join("\n").toStdString();
        } else {
            EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Ignoriere")).isEmpty()) << f.name;
        }
    }
    // Without a fault the rules do not apply.
    CBNAStoe r = satz("MS", 60, 1, 60);
    CBNAStoe c = satz("MS", 90, 1, 60);
    bool ns = true;
    bool ms = true;
    EXPECT_TRUE(pruefe_unterschiede(ns, ms, true, r, c, false));
}

TEST_F(BnaVergleich, SechsDurchlaeufeVomStrengstenSchluessel)
{
    // Reported: r0 exact, r1 duration +1, r2 other duration (pass 5), r3 no
    // partner; stored: two equal to r0, one for r2, one left over.
    std::vector<CBNAStoe> gemeldet = {satz("MS", 60, 1, 60), satz("MS", 30, 2, 60), satz("NS", 10, 5, 50),
                                      satz("MS", 45, 9, 9)};
    // The last pass compares just begin and level. Without this other begin, r3 would pair there
    // with the stored MS record that is left over.
    gemeldet[3].fbeginn = zeit(2023, 7, 1, 0, 0);
    // The order differs from the reported one on purpose, so pairing by position would fail.
    std::vector<CBNAStoe> gespeichert = {satz("NS", 14, 5, 50), satz("MS", 60, 1, 60), satz("MS", 60, 1, 60),
                                         satz("MS", 31, 2, 60)};
    // The comparison works on pointers and sets the marks in the records themselves. The two
    // record vectors must therefore not grow from here on.
    std::vector<CBNAStoe*> r, c;
    for (auto& s : gemeldet) r.push_back(&s);
    for (auto& s : gespeichert) c.push_back(&s);

    orvesta::test::CLogMitschnitt log;
    const std::vector<BNA_PAAR> paare = vergleiche_bna_stoerungen(r, c, false, false);
    // Only r2 differs (duration 10 against 14).
    ASSERT_EQ(paare.size(), 1u);
    EXPECT_EQ(paare[0].first, &gemeldet[2]);
    EXPECT_EQ(paare[0].second, &gespeichert[0]);
    EXPECT_TRUE(gemeldet[0].fverglichen && gemeldet[1].fverglichen && gemeldet[2].fverglichen);
    EXPECT_FALSE(gemeldet[3].fverglichen);
    // The first of the two equal stored records pairs; the second stays.
    EXPECT_TRUE(gespeichert[1].fverglichen);
    EXPECT_FALSE(gespeichert[2].fverglichen);
    EXPECT_TRUE(gespeichert[3].fverglichen);
    const QStringList zeilen = log.zeilen.filter(QStringLiteral("Loop "));
    ASSERT_EQ(zeilen.size(), 6) << log.zeilen.join("\n").toStdString();
    // Pass 1 takes r0 and also r1: 30 against 31 minutes lies within the tolerance of the
    // strictest key and is no difference either.
    EXPECT_TRUE(zeilen[0].endsWith(QStringLiteral("Loop 1 gefunden 2 davon Unterschiede 0")));
    EXPECT_TRUE(zeilen[5].endsWith(QStringLiteral("Loop 6 gefunden 1 davon Unterschiede 1")));

    // Again with the all flag: the marks keep every pair out.
    EXPECT_TRUE(vergleiche_bna_stoerungen(r, c, false, true).empty());
    // The marks of the first run have to go on both sides. Then the same three pairs form again,
    // and the all flag lists the two equal ones along with r2.
    for (auto& s : gemeldet) s.fverglichen = false;
    for (auto& s : gespeichert) s.fverglichen = false;
    EXPECT_EQ(vergleiche_bna_stoerungen(r, c, false, true).size(), 3u);
}

TEST_F(BnaVergleich, ErsterDurchlaufJeAbweichendemFeld)
{
    // The current record differs from the reported one in one field; it
    // pairs from the first pass whose key leaves that field out (-1: never).
    struct Fall {
        const char* name;
        std::function<void(CBNAStoe&)> aendere;
        // Pass number counted from 0, as ordne_stoerungen_zu takes it; the log counts from 1.
        int ab;
    };
    // Read downwards, the table gives the order in which the key is loosened: first the minutes,
    // then cause, kind, the two amounts and last the duration. Begin and level stay in the key to
    // the end.
    const Fall faelle[] = {
        {"gleich", [](CBNAStoe&) {}, 0},
        {"Kundenminuten", [](CBNAStoe& c) { c.fktrafo_produkt = 900; }, 1},
        {"Netzminuten", [](CBNAStoe& c) { c.fntrafo_produkt = 900; }, 1},
        {"Anlass", [](CBNAStoe& c) { c.fanlass = CQString("AE"); }, 2},
        {"Art", [](CBNAStoe& c) { c.funterbrechungsart = CQString("G"); }, 3},
        {"P/K Kunde", [](CBNAStoe& c) { c.fktrafo = 5; }, 4},
        {"P/K Netz", [](CBNAStoe& c) { c.fntrafo = 7; }, 4},
        {"Dauer", [](CBNAStoe& c) { c.fdauer = 90; }, 5},
        {"Beginn", [](CBNAStoe& c) { c.fbeginn = zeit(2023, 5, 1, 11, 0); }, -1},
        {"Ebene", [](CBNAStoe& c) { c.fnetzebene = CQString("HS"); }, -1},
    };
    for (const Fall& f : faelle) {
        for (int durchlauf = 0; durchlauf <= 5; ++durchlauf) {
            // New records for each pass, because a pairing would leave its marks and keep them out
            // of the next one.
            CBNAStoe r = satz("MS", 60, 1, 60, 2, 120);
            CBNAStoe c = r;
            f.aendere(c);
            std::vector<BNA_PAAR> paare;
            bool ns = true;
            bool ms = true;
            orvesta::test::CLogMitschnitt log;
            // With the all flag an equal pair is listed too, so the size of paare tells whether
            // the two paired, whatever the difference test says.
            ordne_stoerungen_zu(durchlauf, paare, ns, ms, {&r}, {&c}, false, true);
            // For "Art" with 3 this means no pair in passes 0 to 2 and one in 3, 4 and 5.
            const bool gepaart = f.ab >= 0 && durchlauf >= f.ab;
            EXPECT_EQ(r.fverglichen, gepaart) << f.name << " " << durchlauf;
            EXPECT_EQ(c.fverglichen, gepaart) << f.name << " " << durchlauf;
            EXPECT_EQ(paare.size(), gepaart ? 1u : 0u) << f.name << " " << durchlauf;
            const QString zeile = QStringLiteral("Loop %1 gefunden %2 davon Unterschiede %3")
                                      .arg(durchlauf + 1)
                                      .arg(gepaart ? 1 : 0)
                                      .arg(gepaart ? 1 : 0);
            EXPECT_EQ(log.zeilen.filter(zeile).size(), 1) << f.name << "\n" << log.zeilen.join("\n").toStdString();
        }
    }
    // A record already done takes no part.
    CBNAStoe r = satz("MS", 60, 1, 60);
    CBNAStoe c = r;
    // One marked side is enough: the stored record finds no partner and stays unmarked, and the
    // pass still writes its log line with zeros.
    r.fverglichen = true;
    std::vector<BNA_PAAR> paare;
    bool ns = true;
    bool ms = true;
    orvesta::test::CLogMitschnitt log;
    ordne_stoerungen_zu(0, paare, ns, ms, {&r}, {&c}, false, true);
    EXPECT_FALSE(c.fverglichen);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Loop 1 gefunden 0 davon Unterschiede 0")).size(), 1);
}

}  // namespace
