// Tolerant equality of BNetzA amounts and durations, the pass key of the
// matching and the code tables.
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/bna/cbnastoe.h"

#include <gtest/gtest.h>

#include "foundation/shell/camisc.h"

#include <QDateTime>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class BnaSchluessel : public ::testing::Test {
protected:
    BnaSchluessel() { setze_bna_kommastellen(2); }
    ~BnaSchluessel() override { setze_bna_kommastellen(0); }
};

CZeitVDN zeit(int j, int mo, int t, int h, int mi, int s = 0)
{
    return CZeitVDN(QDateTime(QDate(j, mo, t), QTime(h, mi, s)));
}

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
    if (s.fnetzebene == QLatin1String("NS")) s.fkunden = static_cast<unsigned>(ktrafo);
    return s;
}

TEST_F(BnaSchluessel, WertGleichNachToleranz)
{
    struct Fall {
        double a;
        double b;
        bool gleich;
    };
    const Fall faelle[] = {
        {0.0, 0.0, true},
        {1e-120, -1e-110, true},  // both count as zero
        {0.0, 0.5, false},        // exactly one zero
        {0.5, 0.0, false},
        {100.0, 100.5, true},     // above 1: 0.5 per cent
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
        {-5.0, -5.02, true},      // magnitudes, negative values
    };
    for (const Fall& f : faelle) EXPECT_EQ(ist_bna_wert_gleich(f.a, f.b), f.gleich) << f.a << " " << f.b;
}

TEST_F(BnaSchluessel, WertGleichFolgtDenKommastellen)
{
    // 0.3449 rounds to 0.34 with two places, to 0.3 with one.
    EXPECT_TRUE(ist_bna_wert_gleich(0.35, 0.3449));
    setze_bna_kommastellen(1);
    EXPECT_FALSE(ist_bna_wert_gleich(0.36, 0.3449));
    EXPECT_TRUE(ist_bna_wert_gleich(0.3, 0.3449));
}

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
        EXPECT_DOUBLE_EQ(k.fntrafo, f.ktrafo > 0 ? 1.25 : 0.0) << f.durchlauf;
        EXPECT_DOUBLE_EQ(k.fktrafo_produkt, f.kprodukt) << f.durchlauf;
        EXPECT_DOUBLE_EQ(k.fntrafo_produkt, f.kprodukt > 0 ? 37.5 : 0.0) << f.durchlauf;
        EXPECT_EQ(k.fart, CQString(f.art)) << f.durchlauf;
        EXPECT_EQ(k.fanlass, CQString(f.anlass)) << f.durchlauf;
    }
}

TEST_F(BnaSchluessel, PasstZuTolerant)
{
    struct Fall {
        const char* name;
        CBNAStoe gespeichert;
        CBNAStoe gemeldet;
        int durchlauf;
        bool passt;
    };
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
        const BNA_KEY c(f.durchlauf, f.gespeichert);
        const BNA_KEY r(f.durchlauf, f.gemeldet);
        EXPECT_EQ(c.passt_zu(r), f.passt) << f.name;
    }
}

TEST_F(BnaSchluessel, OrdnungOhneToleranz)
{
    const BNA_KEY a(0, satz("MS", 30, 1, 1, 1, 1));
    const BNA_KEY b(0, satz("MS", 31, 1, 1, 1, 1));
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a < a);
    // The level comes before everything else, then type and cause.
    EXPECT_TRUE(BNA_KEY(0, satz("MS", 99, 9, 9, 9, 9)) < BNA_KEY(0, satz("NS", 1, 0, 0, 0, 0)));
    EXPECT_TRUE(BNA_KEY(0, satz("MS", 99, 9, 9, 9, 9, "G")) < BNA_KEY(0, satz("MS", 1, 0, 0, 0, 0, "U")));
    EXPECT_TRUE(BNA_KEY(0, satz("MS", 99, 9, 9, 9, 9, "U", "AE")) <
                BNA_KEY(0, satz("MS", 1, 0, 0, 0, 0, "U", "ED")));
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
    for (const Fall& f : faelle) {
        EXPECT_EQ(gib_bna_kategorie_kuerzel(f.code), CQString(f.kuerzel));
        EXPECT_EQ(gib_bna_kategorie_code(CQString(f.kuerzel)), f.code);
        EXPECT_EQ(gib_bna_kategorie_text(CQString(f.kuerzel)), CQString(QString::fromUtf8(f.text)));
    }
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

TEST_F(BnaSchluessel, PfadBleibtImOrdner)
{
    EXPECT_EQ(gib_bna_pfad(CQString("/d"), CQString("2023_1_2_daten.xml")), CQString("/d/2023_1_2_daten.xml"));
    EXPECT_EQ(gib_bna_pfad(CQString(""), CQString("2023_1_2_daten.xml")), CQString("/2023_1_2_daten.xml"));
    for (const char* name : {"", ".", "..", "2023_../x_2_daten.xml", "a\\b", "c:x", "2023_a/b_1_status.conf"})
        EXPECT_TRUE(gib_bna_pfad(CQString("/d"), CQString(name)).isEmpty()) << name;
}

TEST_F(BnaSchluessel, KommastellenAusDerKonfiguration)
{
    QSettings* alt = gib_konfiguration();
    QTemporaryDir verzeichnis;
    QSettings ohne(verzeichnis.filePath(QStringLiteral("ohne.conf")), QSettings::IniFormat);
    setze_konfiguration(&ohne);
    lade_bna_kommastellen();
    EXPECT_EQ(gib_bna_kommastellen(), 0);
    QSettings mit(verzeichnis.filePath(QStringLiteral("mit.conf")), QSettings::IniFormat);
    mit.setValue(QStringLiteral("BNetzA/Zevav/BNetzA_Kommastellen"), QStringLiteral("3"));
    setze_konfiguration(&mit);
    lade_bna_kommastellen();
    EXPECT_EQ(gib_bna_kommastellen(), 3);
    setze_konfiguration(alt);
}

}  // namespace
