/*
 * Checks reading one catalogue on its own from a statistics file. The ending of its name decides
 * which section is looked up and which flag position filters the lines, and the user's capture
 * mode comes into play where the ending leaves it open. Unlike the reading of the whole file, this
 * way filters while reading and stores entries without mode flags. The tests set the mode first,
 * then read, and compare the entries, the loaded state and the restored mode.
 */
#include "tests/zevav/model/infobasis_testhilfe.h"

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

using namespace infobasis_test;

// Holds the section name and file path of the latest lies() call, so that a test can read the same
// file again or look for the path in the collected messages.
class LeseTest : public InfoBasisTest {
protected:
    // A new catalogue named stamm + suffix, read from a file holding the
    // section stamm (unique name) with the given lines.
    CInfoBasis& lies(const std::string& suffix, const std::string& zeilen, const std::string& davor = "")
    {
        // A fresh name for each call keeps catalogues from earlier calls, which stay registered,
        // from being mixed up with the new one.
        fstamm = neuer_name("Einzeln").toStdString();
        fpfad = datei("vdn_statistik.inf", davor + "[" + fstamm + "]\n" + zeilen);
        CInfoBasis* k = new CInfoBasis(CQString(fstamm + suffix));
        k->lese(fpfad);
        return *k;
    }
    std::string fstamm;
    CQString fpfad;
    Sammler log;
};

TEST_F(LeseTest, VariantensuffixWaehltDenModusDesFilters)
{
    // Each of the first five lines is valid at one position only, so the code that survives tells
    // which position was used. "Kurz" has just two flags and passes at position 1 alone.
    const std::string zeilen =
        "Null;M0;10000\nEins;M1;01000\nZwei;M2;00100\nDrei;M3;00010\nVier;M4;00001\nKurz;K;01\n";
    struct Fall {
        const char* suffix;
        unsigned benutzer;
        std::vector<std::string> erwartet;
    };
    // _A and _B follow the user's pair: with user mode 3, _A reads position 2 and _B position 3;
    // with 4 they read 0 and 1. _I reads position 4 whatever the user has, and a name without an
    // ending uses the user's mode itself. _C is not such an ending and yields no entries, yet the
    // catalogue still counts as loaded.
    const Fall faelle[] = {
        {"_B", 0, {"M1", "K"}},       {"_B", 1, {"M1", "K"}}, {"_B", 2, {"M3"}}, {"_B", 3, {"M3"}},
        // capture mode I is no Austrian mode: its "B" variant is B
        {"_B", 4, {"M1", "K"}},       {"_A", 3, {"M2"}},      {"_A", 4, {"M0"}}, {"_I", 1, {"M4"}},
        {"_A_2006", 1, {"M0"}},       {"", 2, {"M2"}},        {"", 4, {"M4"}},   {"_C", 0, {}},
    };
    for (const Fall& f : faelle) {
        setze_erfassungsmodus(f.benutzer);
        const CInfoBasis& k = lies(f.suffix, zeilen);
        EXPECT_EQ(codes(k), f.erwartet) << f.suffix << " " << f.benutzer;
        EXPECT_TRUE(k.ist_geladen());
        EXPECT_EQ(gib_erfassungsmodus(), f.benutzer);
    }
}

TEST_F(LeseTest, DeVarianteLiestDenAbschnittOhneDieLetztenZweiZeichen)
{
    setze_erfassungsmodus(3);
    const std::string stamm = neuer_name("Basis").toStdString();
    const CQString pfad = datei("vdn_statistik.inf", "[" + stamm + "_DE]\nNull;M0;10000\nZwei;M2;00100\n");
    // Only "_A" is taken off the name, so the section searched ends in _DE. User mode 3 with the A
    // variant gives position 2, which leaves M2.
    CInfoBasis* k = new CInfoBasis(CQString(stamm + "_DE_A"));
    k->lese(pfad);
    EXPECT_EQ(codes(*k), (std::vector<std::string>{"M2"}));
}

TEST_F(LeseTest, KundengruppenMitUndOhneNeueAnlaesse)
{
    setze_erfassungsmodus(1);
    const std::string zeilen =
        "Netzkunden;G1;11111;Kunden kurz\n"
        "Ohne Kurztext;G2;11111;\n"
        "Drei Zellen;G2;11111\n"
        "Alt;G0;11111\n"
        "Alt4;G4;11111\n";
    // With the _2006 ending G0 is dropped and G4 kept, and without it the reverse. The new form
    // also rewords the customer texts, both "Netzkunden" in the long text and "Kunden" in the
    // short one.
    const CInfoBasis& neu = lies("_B_2006", zeilen);
    ASSERT_EQ(codes(neu), (std::vector<std::string>{"G1", "G2", "G2", "G4"}));
    EXPECT_EQ(neu.eintraege()[0].flangtext, QStringLiteral("Letztverbraucher/Weiterverteiler  (G1)"));
    EXPECT_EQ(neu.eintraege()[0].fkurztext, QStringLiteral("Letztverbraucher/Weiterverteiler kurz"));
    EXPECT_EQ(neu.eintraege()[0].fhtmltext, QStringLiteral("Letztverbraucher/Weiterverteiler"));
    // An empty fourth cell leaves the short text empty, while a missing fourth cell, as in the
    // next check, falls back to the name.
    EXPECT_TRUE(neu.eintraege()[1].fkurztext.isEmpty());
    EXPECT_EQ(neu.eintraege()[2].fkurztext, QStringLiteral("Drei Zellen"));

    const CInfoBasis& alt = lies("_B", zeilen);
    ASSERT_EQ(codes(alt), (std::vector<std::string>{"G1", "G2", "G2", "G0"}));
    EXPECT_EQ(alt.eintraege()[0].flangtext, QStringLiteral("Netzkunden  (G1)"));
    EXPECT_EQ(alt.eintraege()[0].fkurztext, QStringLiteral("Kunden kurz"));
}

TEST_F(LeseTest, GruppenzeilenVerschachtelnUndNehmenDenLetztenTrefferWiederAuf)
{
    setze_erfassungsmodus(0);
    // In mode 0 "+Verboten" with "01111" is not allowed and gets no entry. Groups without a code
    // are numbered #0 and #1 in order of appearance.
    const CInfoBasis& k = lies("",
                               "+Freileitung\n"
                               "+Mast;;11111;Mast\n"
                               "Fuss;F;11111\n"
                               "+Kabel;KA;11111;Mast\n"
                               "Muffe;MU;11111\n"
                               "+Mast\n"
                               "Seil;S;11111\n"
                               "+Verboten;VB;01111\n"
                               "Unter verbotener;UV;11111\n"
                               "Leer;;11111ab\n");
    // The last field is empty throughout, because the flags have done their work during reading;
    // only the mark behind them, such as "ab", is kept.
    EXPECT_EQ(texte(k), (std::vector<std::string>{
                     "|#0|Freileitung|Freileitung|Freileitung|Freileitung||",
                     "#0|#1|Mast|Mast|Mast|Mast||",
                     "#1|F|Fuss  (F)|Fuss|Fuss|Fuss||",
                     // after a data line: the parent of the first entry
                     "|KA|Kabel  (KA)|Mast|Kabel|Kabel||",
                     "KA|MU|Muffe  (MU)|Muffe|Muffe|Muffe||",
                     // "+Mast" re-opens the later of the two entries with that short text
                     "KA|S|Seil  (S)|Seil|Seil|Seil||",
                     // the dropped group still is the parent of what follows
                     "VB|UV|Unter verbotener  (UV)|Unter verbotener|Unter verbotener|Unter verbotener||",
                     "VB||Leer  ()|Leer|Leer|Leer|ab|"}));
}

TEST_F(LeseTest, StrassenbeleuchtungBildetImModusBKeineGruppe)
{
    const std::string zeilen = "+Freileitung\nMast;M;11111\n+Straßenbeleuchtung\nLeuchte;L;11111\n";
    // In mode 3 the street lighting line is skipped entirely, so it does not become the parent
    // either, and L stays under #0. In mode 2 the same line opens group #1, and L goes below it.
    setze_erfassungsmodus(3);
    const CInfoBasis& b = lies("", zeilen);
    ASSERT_EQ(codes(b), (std::vector<std::string>{"#0", "M", "L"}));
    EXPECT_EQ(b.eintraege()[2].fvater, QStringLiteral("#0"));
    setze_erfassungsmodus(2);
    const CInfoBasis& a = lies("", zeilen);
    ASSERT_EQ(codes(a), (std::vector<std::string>{"#0", "M", "#1", "L"}));
    EXPECT_EQ(a.eintraege()[3].fvater, QStringLiteral("#1"));
}

TEST_F(LeseTest, LesenEndetAmNaechstenKopfUndMeldetFehlerhafteZeilen)
{
    setze_erfassungsmodus(1);
    const CInfoBasis& k = lies("_B", "Eins;1;11111\nkaputt\nZwei;2;11111\n[Anderer]\nX;X;11111\n", "Davor;D;11111\n");
    EXPECT_EQ(codes(k), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(log.zaehle(QStringLiteral("Fehlerhafte Zeile (4) in Datei %1").arg(fpfad)), 1);
    EXPECT_EQ(k.eintraege()[1].fvater, QString());
}

TEST_F(LeseTest, KennungNachDenFuenfModusstellen)
{
    setze_erfassungsmodus(4);
    // The third cell is split after five characters: "000011" gives the flags "00001" and the mark
    // "1". The flags are valid in mode 4 and are then cleared.
    const CInfoBasis& k = lies("", "Daten;D;00001ab\n+Gruppe;G;00001cd\nKind;C;000011\n");
    ASSERT_EQ(k.eintraege().size(), 3u);
    EXPECT_EQ(k.eintraege()[0].fkennung, QStringLiteral("ab"));
    EXPECT_EQ(k.eintraege()[1].fkennung, QStringLiteral("cd"));
    EXPECT_EQ(k.eintraege()[2].fkennung, QStringLiteral("1"));
    for (const CInfoEintrag& e : k.eintraege()) EXPECT_TRUE(e.fmodusflags.isEmpty());
}

TEST_F(LeseTest, GeladenerKatalogWirdNichtNochmalGelesenFehlenderAbschnittZaehltAlsGelesen)
{
    setze_erfassungsmodus(1);
    CInfoBasis& k = lies("", "Eins;1;11111\n");
    // The loaded state makes this second call return without reading; otherwise the entry would be
    // replaced or doubled.
    k.lese(fpfad);
    EXPECT_EQ(k.eintraege().size(), 1u);
    CInfoBasis* leer = new CInfoBasis(neuer_name("Ohne Abschnitt"));
    // A missing section is no error. The catalogue is marked as loaded with no entries, so it is
    // not searched for again.
    leer->lese(fpfad);
    EXPECT_TRUE(leer->ist_geladen());
    EXPECT_TRUE(leer->eintraege().empty());
}

TEST_F(LeseTest, NichtLesbareDateiLaesstAllesUnveraendert)
{
    setze_erfassungsmodus(2);
    CInfoBasis* k = new CInfoBasis(neuer_name("Fehlt_A"));
    const CQString pfad(fverz.qpfad(QStringLiteral("fehlt.inf")));
    // The error is caught by hand so that its method name and text can be compared.
    try {
        k->lese(pfad);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_methode(), "lese");
        EXPECT_EQ(f.gib_text(), "Kann Datei " + pfad.toStdString() + " nicht zum Lesen oeffnen");
    }
    // After the failure the catalogue may be tried again, and the user's mode is unchanged
    // although the name carries a variant.
    EXPECT_FALSE(k->ist_geladen());
    EXPECT_EQ(gib_erfassungsmodus(), 2u);
}
