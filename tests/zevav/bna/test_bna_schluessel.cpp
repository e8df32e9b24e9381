// Tolerant equality of BNetzA amounts and durations, the pass key of the
// matching, the code tables, the cause rule of a fault, the order key and
// the ordered containers.
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/bna/cbnastoe.h"
#include "foundation/core/sessionvars.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "tests/zevav/bna/bna_testdaten.h"

#include <gtest/gtest.h>

#include "foundation/shell/camisc.h"

#include <QDateTime>
#include <climits>
#include <dlfcn.h>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// The number of decimals is process-wide state that the tolerance functions read when no explicit
// value is passed. googletest builds a fresh fixture for each test, so the constructor gives each
// one two decimals and the destructor puts back 0. Tests below may therefore change the setting
// midway without restoring it themselves. The expected values in the tables hold for two decimals;
// with another setting, pairs such as 0.13 and 0.1351 need working out again.
class BnaSchluessel : public ::testing::Test {
protected:
    BnaSchluessel() { setze_bna_kommastellen(2); }
    ~BnaSchluessel() override { setze_bna_kommastellen(0); }
};

// Takes month and day counted from 1, as QDate does. The seconds default to 0 because just one
// case needs them, the record that starts one second late.
CZeitVDN zeit(int j, int mo, int t, int h, int mi, int s = 0)
{
    return CZeitVDN(QDateTime(QDate(j, mo, t), QTime(h, mi, s)));
}

// Builds a record whose begin is fixed at 1 May 2023, 10:00, so that two records differ only in
// the arguments passed. Tests that need another begin overwrite fbeginn afterwards.
CBNAStoe satz(const char* ebene, unsigned dauer, double ktrafo, double ntrafo, double kprodukt, double nprodukt,
              const char* art = "U", const char* anlass = "ZBN")
{
    CBNAStoe s(nullptr);
    s.fnetzebene = CQString(ebene);
    s.fbeginn = zeit(2023, 5, 1, 10, 0);
    s.fdauer = dauer;
    s.fktrafo = ktrafo;
    s.fntrafo = ntrafo;
    s.fktrafo_produkt = kprodukt;
    s.fntrafo_produkt = nprodukt;
    s.funterbrechungsart = CQString(art);
    s.fanlass = CQString(anlass);
    // On level NS the ktrafo argument doubles as the customer count, since the key compares
    // customers there instead of transformer power. The cast cuts off fractions and is undefined
    // for negative values, so NS callers pass small whole numbers such as 0, 5 or 6.
    if (s.fnetzebene == QLatin1String("NS")) s.fkunden = static_cast<unsigned>(ktrafo);
    return s;
}

// The two arguments do not play the same part: the second is rounded and moved by one step, while
// the first decides whether two or three places are used. Swapping a pair can therefore change the
// result.
TEST_F(BnaSchluessel, WertGleichNachToleranz)
{
    struct Fall {
        double a;
        double b;
        bool gleich;
    };
    // The rows follow the stages of the comparison: zero handling, then the percentage, then
    // rounding b and trying one step up or down. For 1.0 and 1.03 the percentage fails, and one
    // step down from 1.03 only reaches 1.02, so the pair stays unequal, whereas 1.02 comes down to
    // 1.01 and is accepted.
    const Fall faelle[] = {
        {0.0, 0.0, true},
        {1e-120, -1e-110, true},  // both count as zero
        {0.0, 0.5, false},        // exactly one zero
        {0.5, 0.0, false},
        {100.0, 100.4, true},     // above 1: 0.5 per cent
        {100.0, 100.5, true},
        {100.0, 100.6, false},
        {2.0, 2.0099, true},
        {1.0, 1.0099, true},      // not both above 1: 1 per cent
        {1.0, 1.03, false},
        {1.0, 1.02, true},        // rounded 1.02, one step down 1.01
        {0.5, 0.504, true},
        {0.12, 0.1249, true},     // b rounded to 2 places: 0.12
        {0.13, 0.1351, true},     // rounded 0.14, one step below: 0.13
        {0.12, 0.1351, false},
        {0.005, 0.0054, true},    // a below 0.01: 3 places, step 0.001
        {0.005, 0.0064, true},    // rounded 0.006, one step down 0.005
        {0.005, 0.0075, false},
        {0.0, 0.005, false},      // 0.004 to 0.006: none is zero
        {0.0, 0.001, true},       // 0.001 one step down is zero
        {-5.0, -5.02, true},      // magnitudes, negative values
    };
    for (const Fall& f : faelle) EXPECT_EQ(ist_gleich_toleranz(f.a, f.b), f.gleich) << f.a << " " << f.b;
}

TEST_F(BnaSchluessel, WertGleichFolgtDenKommastellen)
{
    // 0.3449 rounds to 0.34 with two places, to 0.3 with one.
    EXPECT_TRUE(ist_gleich_toleranz(0.35, 0.3449));
    // One decimal makes the step 0.1 instead of 0.01. Now 0.3449 becomes 0.3 and matches 0.3
    // directly, while with two places the nearest candidate would be 0.33, which is too far off.
    // For 0.36 the candidates 0.2, 0.3 and 0.4 all miss.
    setze_bna_kommastellen(1);
    EXPECT_FALSE(ist_gleich_toleranz(0.36, 0.3449));
    EXPECT_TRUE(ist_gleich_toleranz(0.3, 0.3449));
}

// The durations are unsigned, so the difference has to be formed from the larger value. Plain
// subtraction of 4294967295 from 0 wraps round to 1 and would pass as one minute apart; that row
// expects false.
TEST_F(BnaSchluessel, DauerGleich)
{
    struct Fall {
        unsigned a;
        unsigned b;
        int toleranz;
        bool gleich;
    };
    const Fall faelle[] = {
        {60, 61, 1, true}, {61, 60, 1, true}, {60, 62, 1, false}, {0, 4294967295u, 1, false},
        {4294967295u, 4294967294u, 1, true}, {5, 5, 0, true}, {5, 6, 0, false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ist_dauer_gleich(f.a, f.b, f.toleranz), f.gleich) << f.a << " " << f.b;
}

// The signed counterpart of the duration check. In 32 bits INT_MIN minus INT_MAX would wrap to 1
// and look like a distance within the limit, besides being undefined behaviour. The row with -1
// and 1 shows that the distance is also right across zero, where it is 2.
TEST_F(BnaSchluessel, AbstandGleich)
{
    struct Fall {
        int a;
        int b;
        int abstand;
        bool gleich;
    };
    const Fall faelle[] = {
        {30, 31, 1, true}, {31, 30, 1, true}, {30, 32, 1, false}, {-1, 1, 2, true}, {5, 5, 0, true},
        // No overflow at the ends of the range.
        {INT_MIN, INT_MAX, 1, false}, {INT_MAX, INT_MIN, 1, false}, {INT_MAX, INT_MAX - 1, 1, true},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ist_gleich_abstand(f.a, f.b, f.abstand), f.gleich) << f.a << " " << f.b;
}

// Each higher pass leaves out more of the key: pass 1 drops the products, 2 also the cause, 3 the
// type, 4 the transformer values and 5 the duration. Level and begin survive in all six. A dropped
// field is set to zero or empty, so it comes out equal on both sides of a later comparison.
TEST_F(BnaSchluessel, VariantenLassenFelderWeg)
{
    const CBNAStoe s = satz("MS", 30, 0.63, 1.25, 18.9, 37.5, "G", "HG");
    struct Fall {
        int durchlauf;
        unsigned dauer;
        double ktrafo;
        double kprodukt;
        const char* art;
        const char* anlass;
    };
    const Fall faelle[] = {
        {0, 30, 0.63, 18.9, "G", "HG"}, {1, 30, 0.63, 0.0, "G", "HG"}, {2, 30, 0.63, 0.0, "G", ""},
        {3, 30, 0.63, 0.0, "", ""},     {4, 30, 0.0, 0.0, "", ""},     {5, 0, 0.0, 0.0, "", ""},
    };
    for (const Fall& f : faelle) {
        const BNA_KEY k(f.durchlauf, s);
        EXPECT_EQ(k.fnetzebene, CQString("MS")) << f.durchlauf;
        EXPECT_TRUE(k.fbeginn == s.fbeginn) << f.durchlauf;
        EXPECT_EQ(k.fdauer, f.dauer) << f.durchlauf;
        EXPECT_DOUBLE_EQ(k.fktrafo, f.ktrafo) << f.durchlauf;
        // The k and n values of a pair are dropped in the same pass, so the table lists only the k
        // value and the n value is derived from it.
        EXPECT_DOUBLE_EQ(k.fntrafo, f.ktrafo > 0 ? 1.25 : 0.0) << f.durchlauf;
        EXPECT_DOUBLE_EQ(k.fktrafo_produkt, f.kprodukt) << f.durchlauf;
        EXPECT_DOUBLE_EQ(k.fntrafo_produkt, f.kprodukt > 0 ? 37.5 : 0.0) << f.durchlauf;
        EXPECT_EQ(k.fart, CQString(f.art)) << f.durchlauf;
        EXPECT_EQ(k.fanlass, CQString(f.anlass)) << f.durchlauf;
    }
}

// Checks the tolerant match pass by pass. A two-minute difference in duration fails in pass 0 but
// matches in pass 5, where both durations are zero. Type and cause are each tried in the last pass
// that still holds them and in the first that does not.
TEST_F(BnaSchluessel, PasstZuTolerant)
{
    struct Fall {
        const char* name;
        CBNAStoe gespeichert;
        CBNAStoe gemeldet;
        int durchlauf;
        bool passt;
    };
    // The begin has no tolerance: one second is enough to keep the records apart, even in pass 5,
    // which compares the least.
    CBNAStoe sekunde_spaeter = satz("MS", 30, 0.63, 1.25, 18.9, 37.5);
    sekunde_spaeter.fbeginn = zeit(2023, 5, 1, 10, 0, 1);
    const Fall faelle[] = {
        {"gleich", satz("MS", 30, 0.63, 1.25, 18.9, 37.5), satz("MS", 30, 0.63, 1.25, 18.9, 37.5), 0, true},
        {"Dauer +1", satz("MS", 31, 0.63, 1.25, 18.9, 37.5), satz("MS", 30, 0.63, 1.25, 18.9, 37.5), 0, true},
        {"Dauer +2", satz("MS", 32, 0.63, 1.25, 18.9, 37.5), satz("MS", 30, 0.63, 1.25, 18.9, 37.5), 0, false},
        {"Dauer +2 Lauf 5", satz("MS", 32, 0.63, 1.25, 18.9, 37.5), satz("MS", 30, 0.63, 1.25, 18.9, 37.5), 5, true},
        {"Beginn", sekunde_spaeter, satz("MS", 30, 0.63, 1.25, 18.9, 37.5), 5, false},
        {"Ebene", satz("NS", 30, 5, 0, 150, 0), satz("MS", 30, 5, 0, 150, 0), 5, false},
        {"Art Lauf 2", satz("MS", 30, 1, 1, 1, 1, "G"), satz("MS", 30, 1, 1, 1, 1, "U"), 2, false},
        {"Art Lauf 3", satz("MS", 30, 1, 1, 1, 1, "G"), satz("MS", 30, 1, 1, 1, 1, "U"), 3, true},
        {"Anlass Lauf 1", satz("MS", 30, 1, 1, 1, 1, "U", "AE"), satz("MS", 30, 1, 1, 1, 1, "U", "ED"), 1, false},
        {"Anlass Lauf 2", satz("MS", 30, 1, 1, 1, 1, "U", "AE"), satz("MS", 30, 1, 1, 1, 1, "U", "ED"), 2, true},
        {"MS Trafo tolerant", satz("MS", 30, 100.4, 1.25, 18.9, 37.5), satz("MS", 30, 100.0, 1.25, 18.9, 37.5), 0,
         true},
        {"MS Trafo anders", satz("MS", 30, 0.8, 1.25, 18.9, 37.5), satz("MS", 30, 0.63, 1.25, 18.9, 37.5), 0, false},
        {"MS Netz anders", satz("MS", 30, 0.63, 2.0, 18.9, 37.5), satz("MS", 30, 0.63, 1.25, 18.9, 37.5), 3, false},
        // NS compares customers and customer minutes only.
        {"NS Netz egal", satz("NS", 30, 5, 2.0, 150, 9), satz("NS", 30, 5, 0, 150, 0), 0, true},
        {"NS Kunden", satz("NS", 30, 6, 0, 150, 0), satz("NS", 30, 5, 0, 150, 0), 0, false},
        {"NS Kundenminuten", satz("NS", 30, 5, 0, 180, 0), satz("NS", 30, 5, 0, 150, 0), 0, false},
    };
    for (const Fall& f : faelle) {
        // Both keys must be built with the same pass number. Otherwise a field emptied on one side
        // would be compared with the full value on the other.
        const BNA_KEY c(f.durchlauf, f.gespeichert);
        const BNA_KEY r(f.durchlauf, f.gemeldet);
        EXPECT_EQ(c.passt_zu(r), f.passt) << f.name;
    }
}

// The order has to be exact because tolerant equality is not transitive: 30 matches 31 and 31
// matches 32, but 30 does not match 32. An ordered container needs a strict weak ordering, so
// durations 30 and 31 are ordered here although passt_zu would accept them as equal.
TEST_F(BnaSchluessel, OrdnungOhneToleranz)
{
    const BNA_KEY a(0, satz("MS", 30, 1, 1, 1, 1));
    const BNA_KEY b(0, satz("MS", 31, 1, 1, 1, 1));
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // A key must not be less than itself; the standard containers rely on this to recognise equal
    // keys.
    EXPECT_FALSE(a < a);
    // The level comes before everything else, then type and cause.
    EXPECT_TRUE(BNA_KEY(0, satz("MS", 99, 9, 9, 9, 9)) < BNA_KEY(0, satz("NS", 1, 0, 0, 0, 0)));
    // The smaller key is given the larger duration and amounts on purpose, so the result can only
    // come from the type, and in the next check from the cause.
    EXPECT_TRUE(BNA_KEY(0, satz("MS", 99, 9, 9, 9, 9, "G")) < BNA_KEY(0, satz("MS", 1, 0, 0, 0, 0, "U")));
    EXPECT_TRUE(BNA_KEY(0, satz("MS", 99, 9, 9, 9, 9, "U", "AE")) <
                BNA_KEY(0, satz("MS", 1, 0, 0, 0, 0, "U", "ED")));
    // An invalid begin sorts before a valid one, and the begin counts before the duration: 99
    // minutes without a begin still come before 1 minute with one.
    CBNAStoe frueh = satz("MS", 99, 9, 9, 9, 9);
    frueh.fbeginn = CZeitVDN();
    EXPECT_TRUE(BNA_KEY(0, frueh) < BNA_KEY(0, satz("MS", 1, 0, 0, 0, 0)));
    // Customers before "P/K Kunde" before "P/K Netz".
    EXPECT_TRUE(BNA_KEY(0, satz("MS", 30, 1, 9, 0, 0)) < BNA_KEY(0, satz("MS", 30, 2, 0, 0, 0)));
}

TEST_F(BnaSchluessel, Codetabellen)
{
    struct Fall {
        unsigned code;
        const char* kuerzel;
        const char* text;
    };
    const Fall faelle[] = {
        {800, "AE", "Atmosphärische Einwirkung"},
        {801, "ED", "Einwirkung Dritter"},
        {802, "ZBN", "Zuständigkeitsbereich des Netzbetreibers"},
        {803, "RWS", "Rückwirkstörung"},
        {804, "HG", "Höhere Gewalt"},
        {805, "ZW", "Zählerwechsel"},
        {806, "S", "Sonstiges"},
    };
    // Code to short form and short form to code are checked from the same row, so the two
    // directions cannot drift apart unnoticed.
    for (const Fall& f : faelle) {
        EXPECT_EQ(gib_bna_kategorie_kuerzel(f.code), CQString(f.kuerzel));
        EXPECT_EQ(gib_bna_kategorie_code(CQString(f.kuerzel)), f.code);
        // The texts contain umlauts, so they are decoded explicitly as UTF-8 instead of relying on
        // how CQString converts a plain char pointer.
        EXPECT_EQ(gib_bna_kategorie_text(CQString(f.kuerzel)), CQString(QString::fromUtf8(f.text)));
    }
    // 799 and 807 lie just outside the table and catch an off-by-one at either end. 99999999 is
    // the code returned for unknown short forms, and it leads back to "NichtGesetzt".
    for (unsigned code : {0u, 799u, 807u, 99999999u})
        EXPECT_EQ(gib_bna_kategorie_kuerzel(code), CQString("NichtGesetzt")) << code;
    for (const char* t : {"", "ae", "NichtGesetzt", "HG "}) {
        EXPECT_EQ(gib_bna_kategorie_code(CQString(t)), 99999999u) << t;
        EXPECT_EQ(gib_bna_kategorie_text(CQString(t)), CQString("NichtGesetzt")) << t;
    }
    EXPECT_EQ(gib_unterbrechungsart_text(CQString("G")), CQString("geplant"));
    EXPECT_EQ(gib_unterbrechungsart_text(CQString("U")), CQString("ungeplant"));
    for (const char* t : {"g", "", "X"}) EXPECT_EQ(gib_unterbrechungsart_text(CQString(t)), CQString("NichtGesetzt"));
}

// A refused name gives an empty path, which callers can test with isEmpty(). Slash, backslash and
// colon are refused anywhere in the name, so an otherwise well-formed file name with a slash in
// the middle is turned down as well.
TEST_F(BnaSchluessel, PfadBleibtImOrdner)
{
    EXPECT_EQ(gib_bna_pfad(CQString("/d"), CQString("2023_1_2_daten.xml")), CQString("/d/2023_1_2_daten.xml"));
    EXPECT_EQ(gib_bna_pfad(CQString(""), CQString("2023_1_2_daten.xml")), CQString("/2023_1_2_daten.xml"));
    for (const char* name : {"", ".", "..", "2023_../x_2_daten.xml", "a\\b", "c:x", "2023_a/b_1_status.conf"})
        EXPECT_TRUE(gib_bna_pfad(CQString("/d"), CQString(name)).isEmpty()) << name;
}

TEST_F(BnaSchluessel, KommastellenAusDerKonfiguration)
{
    // The configuration is a process-wide pointer, and the test points it at local objects. The
    // old pointer is kept so it can be put back before those objects go out of scope.
    QSettings* alt = gib_konfiguration();
    // Declared before the settings objects so that it is destroyed after them: QSettings writes
    // pending changes in its destructor and needs the directory to exist still.
    QTemporaryDir verzeichnis;
    // No file of this name exists, so the key is missing. The fixture has set 2 decimals, hence
    // the expected 0 shows that loading overwrites the old value instead of keeping it.
    QSettings ohne(verzeichnis.filePath(QStringLiteral("ohne.conf")), QSettings::IniFormat);
    setze_konfiguration(&ohne);
    lade_bna_kommastellen();
    EXPECT_EQ(gib_bna_kommastellen(), 0);
    QSettings mit(verzeichnis.filePath(QStringLiteral("mit.conf")), QSettings::IniFormat);
    mit.setValue(QStringLiteral("BNetzA/Zevav/BNetzA_Kommastellen"), QStringLiteral("3"));
    setze_konfiguration(&mit);
    lade_bna_kommastellen();
    EXPECT_EQ(gib_bna_kommastellen(), 3);
    // Must run before the function ends, or the process would keep a pointer to a destroyed
    // QSettings. The checks above are EXPECT, not ASSERT, so a failing one does not skip this
    // line.
    setze_konfiguration(alt);
}


// Checks the functions that work with signed numbers against the same table contents, including
// inputs that differ from an entry only by case or a leading blank.
TEST_F(BnaSchluessel, CodetabellenUnterIhrenNamen)
{
    struct Fall {
        const char* kuerzel;
        int nr;
        const char* text;
    };
    // Unknown texts and numbers: exact, case-sensitive, no trimming.
    const Fall faelle[] = {
        {"AE", 800, "Atmosphärische Einwirkung"},
        {"ED", 801, "Einwirkung Dritter"},
        {"ZBN", 802, "Zuständigkeitsbereich des Netzbetreibers"},
        {"RWS", 803, "Rückwirkstörung"},
        {"HG", 804, "Höhere Gewalt"},
        {"ZW", 805, "Zählerwechsel"},
        {"S", 806, "Sonstiges"},
        {"ae", 99999999, "NichtGesetzt"},
        {"NichtGesetzt", 99999999, "NichtGesetzt"},
        {"", 99999999, "NichtGesetzt"},
        {" S", 99999999, "NichtGesetzt"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(bna_anlass_nr_aus_kuerzel(CQString(f.kuerzel)), f.nr) << f.kuerzel;
        EXPECT_EQ(gib_bna_anlass_text(CQString(f.kuerzel)), CQString(QString::fromUtf8(f.text))) << f.kuerzel;
        // Unknown short forms share the number 99999999, so the way back gives "NichtGesetzt" and
        // not the original input; only real entries can make the round trip.
        if (f.nr != 99999999) {
            EXPECT_EQ(gib_bna_anlass_kuerzel(f.nr), CQString(f.kuerzel)) << f.nr;
        }
    }
    // -804 is included because the number is signed here: the sign must not be ignored, or it
    // would be read as 804.
    for (int nr : {0, 799, 807, -804, 99999999})
        EXPECT_EQ(gib_bna_anlass_kuerzel(nr), CQString("NichtGesetzt")) << nr;
}

// The order key: code first, then time; an invalid time before every valid
// one; equal keys equivalent.
TEST_F(BnaSchluessel, SortierschluesselOrdnung)
{
    const CZeitVDN frueh = zeit(2023, 1, 1, 0, 0);
    const CZeitVDN spaet = zeit(2023, 12, 31, 23, 59);
    // Each pair is compared in both directions. True in one direction means a real order, false in
    // both means the keys are equivalent, which a single comparison could not tell from "greater".
    struct Fall {
        BNA_SORT_KEY a;
        BNA_SORT_KEY b;
        bool a_vor_b;
        bool b_vor_a;
    };
    const Fall faelle[] = {
        {{10, spaet}, {11, frueh}, true, false},       // the code decides whatever the time
        {{11, CZeitVDN()}, {10, spaet}, false, true},
        {{10, frueh}, {10, spaet}, true, false},
        {{10, CZeitVDN()}, {10, frueh}, true, false},  // invalid first
        {{10, CZeitVDN()}, {10, CZeitVDN()}, false, false},
        {{10, frueh}, {10, frueh}, false, false},
        {BNA_SORT_KEY(), {0, CZeitVDN()}, false, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.a < f.b, f.a_vor_b) << f.a.fcode << " " << f.b.fcode;
        EXPECT_EQ(f.b < f.a, f.b_vor_a) << f.a.fcode << " " << f.b.fcode;
    }
    // A default key has code 0 and an invalid time, so it sorts before keys with a positive code.
    EXPECT_EQ(BNA_SORT_KEY().fcode, 0);
    EXPECT_TRUE(BNA_SORT_KEY().fzeit.ist_ungueltig());
}

// Equal keys keep the order of insertion; iteration runs by key; the
// container neither owns nor copies the records.
TEST_F(BnaSchluessel, BehaelterBehaltenGleicheSchluesselInEinfuegeordnung)
{
    CBNAStoe a(nullptr), b(nullptr), c(nullptr), d(nullptr), e(nullptr);
    BNA_STOE_MAP ordnung;
    // The insertion order differs from the expected one on purpose. Code 11 goes in first and must
    // come last; d has an invalid time and moves ahead of b, c and e, which share one key and stay
    // in the order they were added. The result is d, b, c, e, a.
    ordnung.emplace(BNA_SORT_KEY(11, zeit(2023, 3, 1, 8, 0)), &a);
    ordnung.emplace(BNA_SORT_KEY(10, zeit(2023, 5, 1, 8, 0)), &b);
    ordnung.emplace(BNA_SORT_KEY(10, zeit(2023, 5, 1, 8, 0)), &c);
    ordnung.emplace(BNA_SORT_KEY(10, CZeitVDN()), &d);
    // With duplicate keys allowed, emplace cannot be refused and returns just an iterator to the
    // new entry, not a pair with a success flag.
    const auto position = ordnung.emplace(BNA_SORT_KEY(10, zeit(2023, 5, 1, 8, 0)), &e);
    EXPECT_EQ(position->second, &e);
    std::vector<CBNAStoe*> folge;
    for (const auto& eintrag : ordnung) folge.push_back(eintrag.second);
    EXPECT_EQ(folge, (std::vector<CBNAStoe*>{&d, &b, &c, &e, &a}));

    // Either side of a deviation may be null, and the entry is stored like any other. The two
    // entries with code 10 have equal keys and keep their insertion order, although one of them
    // lacks a side.
    BNA_ABWEICHUNG_MAP abweichungen;
    abweichungen.emplace(BNA_SORT_KEY(11, CZeitVDN()), BNA_ABWEICHUNG(&a, nullptr));
    abweichungen.emplace(BNA_SORT_KEY(10, zeit(2023, 5, 1, 8, 0)), BNA_ABWEICHUNG(nullptr, &b));
    abweichungen.emplace(BNA_SORT_KEY(10, zeit(2023, 5, 1, 8, 0)), BNA_ABWEICHUNG(&c, &d));
    // ASSERT stops the test here if entries are missing; the increments below would otherwise run
    // past the end.
    ASSERT_EQ(abweichungen.size(), 3u);
    auto it = abweichungen.begin();
    EXPECT_EQ(it->second, BNA_ABWEICHUNG(nullptr, &b));
    EXPECT_EQ((++it)->second, BNA_ABWEICHUNG(&c, &d));
    EXPECT_EQ((++it)->second, BNA_ABWEICHUNG(&a, nullptr));

    // Keys equal in all ten members stay side by side in insertion order.
    const CBNAStoe x = satz("MS", 30, 1, 1, 1, 1);
    const CBNAStoe y = satz("MS", 30, 1, 1, 1, 1);
    BNA_KEY_MAP vergleich;
    // The map stores pointers to non-const records. The cast is acceptable because x and y are
    // only compared by address and never written through it. y goes in before x, so the expected
    // order can only stem from insertion, not from declaration.
    vergleich.emplace(BNA_KEY(0, y), const_cast<CBNAStoe*>(&y));
    vergleich.emplace(BNA_KEY(0, satz("MS", 29, 1, 1, 1, 1)), nullptr);
    vergleich.emplace(BNA_KEY(0, x), const_cast<CBNAStoe*>(&x));
    std::vector<CBNAStoe*> paare;
    for (const auto& eintrag : vergleich) paare.push_back(eintrag.second);
    EXPECT_EQ(paare, (std::vector<CBNAStoe*>{nullptr, const_cast<CBNAStoe*>(&y), const_cast<CBNAStoe*>(&x)}));
}

// A comparison run keeps the decimals it started with.
TEST_F(BnaSchluessel, LaufBehaeltSeineKommastellen)
{
    // 0.3449 reads back as 0.34 with two decimals: 0.35 is one step above.
    const BNA_KEY aktuell(0, satz("MS", 30, 0.3449, 0, 0, 0));
    const BNA_KEY gemeldet(0, satz("MS", 30, 0.35, 0, 0, 0));
    // Takes a snapshot of the process setting, here 2. The change to 1 below must not reach it, so
    // that a run does not judge its first and last records by different rules.
    const BNA_KONTEXT lauf = BNA_KONTEXT::aus_prozess();
    EXPECT_EQ(lauf.kommastellen, 2);
    setze_bna_kommastellen(1);
    EXPECT_TRUE(aktuell.passt_zu(gemeldet, lauf));
    // Without a context the current setting of 1 applies: 0.3449 becomes 0.3, and neither that nor
    // 0.2 or 0.4 is close enough to 0.35. The same keys match in the line above, where the run
    // still counts two decimals.
    EXPECT_FALSE(aktuell.passt_zu(gemeldet));
    // With two decimals 0.3449 becomes 0.34 and one step up gives 0.35, which is still nearly 3
    // per cent short of 0.36.
    EXPECT_FALSE(ist_gleich_toleranz(0.36, 0.3449, 2));
}

// Rounding to the decimals goes through the number's text: 0.015 is stored
// just below the half and reads back as 0.01, so a report of 0.03 is two
// steps away; rounding the product 1.5 would have made it 0.02 and one step.
TEST_F(BnaSchluessel, RundungUeberDenText)
{
    EXPECT_FALSE(ist_gleich_toleranz(0.03, 0.015, 2));
    // 0.02 and 0.015 are far more than 1 per cent apart; they match only because 0.015 becomes
    // 0.01 and 0.02 is one step above.
    EXPECT_TRUE(ist_gleich_toleranz(0.02, 0.015, 2));
}

// The fault forms export gib_unterbrechungsart(const CStoerung&) with
// another result; the program loads both libraries, so this one must not be
// an exported symbol that could stand in for it.
TEST_F(BnaSchluessel, AlterNameIstKeinExportiertesSymbol)
{
    // dlsym looks for the mangled name, which encodes the name's length and the parameter type, so
    // a changed signature needs a new string here. The second lookup must succeed: it shows that
    // symbols of this library are visible at all and that the null above is not just a failed
    // search.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "_Z21gib_unterbrechungsartRK9CStoerung"), nullptr);
    EXPECT_NE(dlsym(RTLD_DEFAULT, "_Z25gib_bna_unterbrechungsartRK9CStoerung"), nullptr);
}

// Text that is not a number counts as 0 decimals and replaces the 2 set by the fixture, just like
// a missing key.
TEST_F(BnaSchluessel, KommastellenOhneZahlSindNull)
{
    QSettings* alt = gib_konfiguration();
    QTemporaryDir verzeichnis;
    QSettings falsch(verzeichnis.filePath(QStringLiteral("falsch.conf")), QSettings::IniFormat);
    falsch.setValue(QStringLiteral("BNetzA/Zevav/BNetzA_Kommastellen"), QStringLiteral("zwei"));
    setze_konfiguration(&falsch);
    lade_bna_kommastellen();
    EXPECT_EQ(gib_bna_kommastellen(), 0);
    setze_konfiguration(alt);
}

}  // namespace

namespace {

// The cause number of a fault: the first rule that applies decides.
class BnaAnlassregel : public bna_test::BnaTest {
protected:
    // The customer version is a session variable: the client store holds it.
    BnaAnlassregel() : falter_modus(CSessionVars::gib_instanz().gib_modus())
    {
        // The old mode is saved in the initialiser list before this line changes it. The version
        // is read only afterwards, so it is the one that belongs to mode 2.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        falte_version = gib_kundenversion();
    }
    ~BnaAnlassregel() override
    {
        // Restores in reverse order: the version is written back while the mode under which it was
        // read is still active, and only then does the mode change.
        setze_infobasis_kundenversion(falte_version);
        CSessionVars::gib_instanz().setze_modus_wert(falter_modus);
    }

    // Builds a fault in which only the inputs of the cause rule vary. Force majeure is set only on
    // request, while the hg_verwendet mark is written each time, true by default. The optional
    // fault place is what turns cause 30 from 802 into 803.
    CStoerung* fall(int anlass, bool hoehere_gewalt, bool rueckwirkungsort, bool hg_verwendet = true)
    {
        CStoerung* st = stoerung(fnetz, "1", bna_test::zeit(2023, 1, 1, 1, 0), 600, 0, 1.0);
        st->setze_anlass_nr(anlass);
        if (hoehere_gewalt) st->setze_hg(1);
        st->setze_hg_verwendet(hg_verwendet);
        if (rueckwirkungsort) st->neuer_fehlerort(true)->setze_ltg(24);
        return st;
    }

    // A planned cause whose text is "G4", and one that is not.
    int geplant(bool g4)
    {
        // Searches for a suitable cause number instead of fixing one, so the test depends on the
        // properties of the cause entries and not on their numbering. With g4 false, the first
        // planned cause with any text other than "G4" is taken.
        for (int anlass = 0; anlass < 200; ++anlass) {
            CStoerung* st = fall(anlass, false, false);
            if (st->pruefe_anlass_kategorie() && (st->gib_anlass_text() == "G4") == g4) return anlass;
        }
        // ADD_FAILURE marks the test as failed but lets it go on, and unlike FAIL it may be used
        // in a function that returns a value.
        ADD_FAILURE() << "no planned cause";
        return 0;
    }

    int falter_modus;
    unsigned falte_version = 0;
    // Created by its member initialiser, so before the constructor body switches the mode. The
    // faults built by fall() all belong to this one network.
    std::shared_ptr<CGGDatensatz> fnetz = netz(3, "9", "9", 2023, "MS");
};

// The rows with two competing properties fix the precedence: force majeure, then a planned cause
// (805 for "G4", otherwise 806), then the fault place, and last the cause entry itself. The type
// depends only on whether the cause is planned, so a "G4" fault with force majeure has number 804
// but still type "G".
TEST_F(BnaAnlassregel, ReihenfolgeDerRegeln)
{
    // Version 0 accepts force majeure without looking at the mark, which keeps the customer
    // variant out of this table.
    setze_infobasis_kundenversion(0);
    const int g4 = geplant(true);
    const int sonst = geplant(false);
    struct Fall {
        const char* name;
        int anlass;
        bool hg;
        bool rueckwirkungsort;
        int nr;
        const char* art;
    };
    const Fall faelle[] = {
        {"atmosphärisch", 5, false, false, 800, "U"},
        {"Dritte", 15, false, false, 801, "U"},
        {"Rückwirkung", 42, false, false, 803, "U"},
        {"Netzbetreiber", 30, false, false, 802, "U"},
        {"Rückwirkungsort", 30, false, true, 803, "U"},
        {"höhere Gewalt vor Rückwirkungsort", 30, true, true, 804, "U"},
        {"G4 vor Rückwirkungsort", g4, false, true, 805, "G"},
        {"geplant", sonst, false, true, 806, "G"},
        {"höhere Gewalt vor geplant", g4, true, false, 804, "G"},
    };
    for (const Fall& f : faelle) {
        const CStoerung* st = fall(f.anlass, f.hg, f.rueckwirkungsort);
        EXPECT_EQ(st->gib_bna_anlass_nr(), f.nr) << f.name;
        // The short form must be the one the code table gives for the number, so the two functions
        // cannot disagree about a fault.
        EXPECT_EQ(gib_bna_anlass(*st), gib_bna_anlass_kuerzel(f.nr)) << f.name;
        EXPECT_EQ(gib_bna_unterbrechungsart(*st), CQString(f.art)) << f.name;
    }
}

TEST_F(BnaAnlassregel, KundenvarianteEinsBrauchtIhrMerkmal)
{
    struct Fall {
        unsigned version;
        bool hg_verwendet;
        int nr;
    };
    // Without the mark, variant 1 falls through to the cause entry.
    const Fall faelle[] = {{1, true, 804}, {1, false, 800}, {0, false, 804}, {2, false, 804}};
    for (const Fall& f : faelle) {
        // The version has to be set before the cause number is asked for. The fixture's destructor
        // restores the old one, so the loop need not do so.
        setze_infobasis_kundenversion(f.version);
        const CStoerung* st = fall(5, true, false, f.hg_verwendet);
        EXPECT_EQ(st->gib_bna_anlass_nr(), f.nr) << f.version << " " << f.hg_verwendet;
    }
}

}  // namespace
