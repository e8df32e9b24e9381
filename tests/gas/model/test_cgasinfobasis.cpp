/*
 * Checks how CGasInfoBasis turns one section of a catalogue text file into a list of entries with
 * codes, texts and groups. Most tests write a small file, set the capture mode and read the
 * catalogue, then compare codes, groups or the printed tree. An entry line holds the display name,
 * the code and a field of validity flags with additions, then optional texts. Capture mode,
 * catalogue file name and the registered catalogues are shared by the process, so what a test
 * changes has to be put back. The last test runs the program's registered catalogues against the
 * shipped file in both modes.
 */
#include "gas/model/cgasinfobasis.h"

#include "foundation/core/cfehler.h"
#include "gas/model/registrierung_gas.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

using orvesta::test::ImTempVerzeichnis;

// Restores the capture mode after each test, since lies() leaves the mode it was given in force.
class GasKatalog : public ImTempVerzeichnis {
protected:
    void SetUp() override { falt_modus = CGasInfoBasis::gib_gas_erfassungsmodus(); }
    void TearDown() override { CGasInfoBasis::setze_gas_erfassungsmodus(falt_modus); }

    // Writes the text as the catalogue file and reads the catalogue from it.
    std::unique_ptr<CGasInfoBasis> lies(const char* name, const std::string& inhalt, unsigned modus = 1)
    {
        orvesta::test::schreibe_datei(fverz.pfad("katalog.inf"), inhalt);
        // Has to be set before lese, because entries not valid in the mode are dropped while
        // reading and cannot be brought back by a later change.
        CGasInfoBasis::setze_gas_erfassungsmodus(modus);
        auto k = std::make_unique<CGasInfoBasis>(CQString(name));
        k->lese(CQString(fverz.qpfad("katalog.inf")));
        return k;
    }

    // Joins the codes with commas and none in front, so a whole list is compared at once, order
    // included; an empty list gives an empty text.
    static std::string codes(const CInfoPaarListe& liste)
    {
        std::string s;
        for (const CInfoPaar& p : liste) s += (s.empty() ? "" : ",") + p.first.toStdString();
        return s;
    }

    unsigned falt_modus = 1;
};

TEST_F(GasKatalog, LiestNurDenEigenenAbschnittMitTextenUndGruppen)
{
    // Covers a foreign section on either side, comments on their own line and after an entry,
    // quotes that protect a semicolon, and blanks around fields. "Kind" has the flags 01 and is
    // valid because lies() reads in mode 1 by default.
    auto k = lies("TestDruck",
                  "[Anderer]\nFremd;F1;11\n"
                  "[TestDruck]\n"
                  "! Kommentar\n"
                  "Niederdruck;ND;11xyZ;kurz;html;lang   ! Rest\n"
                  "\"Mittel;druck\" ; MD ; 11\n"
                  "+Gruppe\n"
                  "Kind;K1;01\n"
                  "[Dritter]\nDanach;D1;11\n");
    ASSERT_TRUE(k->ist_geladen());
    const auto& e = k->gib_eintragsliste();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].text1, CQString("ND"));
    EXPECT_EQ(e[0].anzeigetext, CQString("Niederdruck  (ND)"));
    EXPECT_EQ(e[0].text2, CQString("kurz"));
    EXPECT_EQ(e[0].text3, CQString("html"));
    EXPECT_EQ(e[0].text4, CQString("lang"));
    // The first four characters of the third field are not part of the addition: "11xyZ" leaves
    // "Z", and the bare "11" of the next entry leaves nothing.
    EXPECT_EQ(e[0].zusatz, CQString("Z"));
    EXPECT_EQ(e[1].anzeigetext, CQString("Mittel;druck  (MD)"));
    // Without a sixth field the long text falls back to the display name.
    EXPECT_EQ(e[1].text4, CQString("Mittel;druck"));
    EXPECT_EQ(e[1].zusatz, CQString());
    // A group line without fields gets a generated code and the bare text.
    EXPECT_EQ(e[2].text1, CQString("#0"));
    EXPECT_EQ(e[2].anzeigetext, CQString("Gruppe"));
    EXPECT_EQ(e[2].gruppe, CQString());
    EXPECT_EQ(e[3].gruppe, CQString("#0"));
    EXPECT_FALSE(k->ist_text1_vorhanden(CQString("F1")));
    EXPECT_FALSE(k->ist_text1_vorhanden(CQString("D1")));

    // With false the group that got a generated code is left out, with true it is listed in its
    // place in the file.
    EXPECT_EQ(codes(k->gib_eintraege(false)), "ND,MD,K1");
    EXPECT_EQ(codes(k->gib_eintraege(true)), "ND,MD,#0,K1");
    // An empty group code asks for the top level, so K1 is missing here.
    EXPECT_EQ(codes(k->gib_eintraege_zu_gruppe(CQString())), "ND,MD,#0");
    EXPECT_EQ(k->gib_kinder_kurztext(CQString("#0")).front().second, CQString("Kind"));
    // An unknown code gives a placeholder text rather than an empty one.
    EXPECT_EQ(k->gib_text4_zu_text1(CQString("fehlt")), CQString("<fehlende Angabe>"));
    EXPECT_EQ(k->gib_text1_zu_text2(CQString("kurz")), CQString("ND"));
    // The second argument decides whether a generated code counts as existing.
    EXPECT_TRUE(k->existiert_code(CQString("#0"), false));
    EXPECT_FALSE(k->existiert_code(CQString("#0"), true));

    std::ostringstream os;
    k->ausgabe(os);
    EXPECT_EQ(os.str(), "ND - Niederdruck  (ND)\nMD - Mittel;druck  (MD)\n#0 - Gruppe\n   K1 - Kind  (K1)\n");
}

TEST_F(GasKatalog, ErfassungsmodusFiltertUndWirdZurueckgesetzt)
{
    // The first flag is for mode 0, the second for mode 1: "10" is valid in mode 0, "01" in mode
    // 1, "11" in both. "+Kurz" has no flags and appears in every case as #0.
    const std::string datei = "[Modus]\nNurA;A;10\nNurB;B;01\nBeide;AB;11\n+Kurz\nGruppeB;GB;01\n";
    struct Fall {
        const char* name;
        unsigned modus;
        const char* erwartet;
    };
    // The endings _A and _B of a name force mode 0 or 1 and are not part of the section name, so
    // "Modus_A" reads [Modus] and gives A and AB even in mode 1. In mode 2 the ending does not
    // help, and just the group without flags remains.
    const Fall faelle[] = {
        {"Modus", 0, "A,AB,#0"},       {"Modus", 1, "B,AB,#0,GB"},
        {"Modus_A", 1, "A,AB,#0"},     {"Modus_B", 0, "B,AB,#0,GB"},
        {"Modus_A", 2, "#0"},          {"Modus", 3, "#0"},
    };
    for (const Fall& f : faelle) {
        auto k = lies(f.name, datei, f.modus);
        EXPECT_EQ(codes(k->gib_eintraege(true)), f.erwartet) << f.name << " " << f.modus;
        // A forced mode applies during the read alone; afterwards the process has to be back in
        // the mode that was set.
        EXPECT_EQ(CGasInfoBasis::gib_gas_erfassungsmodus(), f.modus);
    }
}

TEST_F(GasKatalog, UngueltigeGruppeWirdNichtZurAktuellenGruppe)
{
    // Group B is not valid in scheme A: its lines stay under group G.
    auto k = lies("Baum", "[Baum]\n+Oben;G;11\n+Nur B;NB;01\nKind;K;11\n", 0);
    const auto& e = k->gib_eintragsliste();
    // NB is missing from the list itself, not just hidden by a query.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[1].text1, CQString("K"));
    EXPECT_EQ(e[1].gruppe, CQString("G"));
    std::ostringstream os;
    k->ausgabe(os);
    EXPECT_EQ(os.str(), "G - Oben  (G)\n   K - Kind  (K)\n");
}

TEST_F(GasKatalog, GruppenWiederOeffnenUndVerschachteln)
{
    // A goes under G1. Zwei follows an entry and so starts at the top level, Drei follows a group
    // line directly and nests in G2, taking B. The line with the display text of Eins opens G1
    // again for C, and the repeated header puts D at the top.
    auto k = lies("Gr",
                  "[Gr]\n+Eins;G1;11\nA;A;11\n+Zwei;G2;11\n+Drei;G3;11\nB;B;11\n"
                  "+Eins  (G1)\nC;C;11\n[Gr]\nD;D;11\n");
    const auto& e = k->gib_eintragsliste();
    auto gruppe_von = [&](const char* code) {
        for (const auto& x : e)
            if (x.text1 == CQString(code)) return x.gruppe.toStdString();
        // Differs from the empty text of the top level, so a missing code cannot pass as an
        // ungrouped one.
        return std::string("?");
    };
    EXPECT_EQ(gruppe_von("A"), "G1");
    // After an entry line a group starts under the first entry's group.
    EXPECT_EQ(gruppe_von("G2"), "");
    EXPECT_EQ(gruppe_von("G3"), "G2");
    EXPECT_EQ(gruppe_von("B"), "G3");
    // Reopened by its display text.
    EXPECT_EQ(gruppe_von("C"), "G1");
    // A second header of the own section only empties the group.
    EXPECT_EQ(gruppe_von("D"), "");
    // G1, A, G2, G3, B, C and D: reopening a group adds no entry.
    EXPECT_EQ(e.size(), 7u);
}

TEST_F(GasKatalog, KurzeEintragszeileWirdGemeldetUndUebersprungen)
{
    // Has to exist before the read, which is when the message is written.
    orvesta::test::CLogMitschnitt log;
    // Two fields lack the validity flags. The line costs its own entry and a log message, but the
    // read goes on to G and does not throw, unlike a missing file.
    auto k = lies("Kurz", "[Kurz]\nNur zwei;X\nGut;G;11\n");
    EXPECT_EQ(codes(k->gib_eintraege(true)), "G");
    bool gemeldet = false;
    for (const QString& z : log.zeilen)
        if (z.contains(QStringLiteral("Fehlerhafte Zeile (2) in Datei"))) gemeldet = true;
    EXPECT_TRUE(gemeldet) << log.zeilen.join('\n').toStdString();
}

TEST_F(GasKatalog, FehlendeDateiWirftUndLaesstUngelesen)
{
    CGasInfoBasis k(CQString("Fehlt"));
    EXPECT_THROW(k.lese(CQString(fverz.qpfad("gibtesnicht.inf"))), CFehlerBasis);
    // A failed read leaves the catalogue unread, so the next lese tries again; once a.inf has
    // succeeded, b.inf is ignored and the code stays X.
    EXPECT_FALSE(k.ist_geladen());
    // Read once: a second read of another file changes nothing.
    orvesta::test::schreibe_datei(fverz.pfad("a.inf"), "[Fehlt]\nX;X;11\n");
    orvesta::test::schreibe_datei(fverz.pfad("b.inf"), "[Fehlt]\nY;Y;11\n");
    k.lese(CQString(fverz.qpfad("a.inf")));
    k.lese(CQString(fverz.qpfad("b.inf")));
    EXPECT_EQ(codes(k.gib_eintraege(true)), "X");
}

TEST_F(GasKatalog, VerweiseFuegenDieEintraegeDesAnderenKatalogsEin)
{
    // In "1111ab+Teil" the four flags are followed by the addition "ab" and, after the plus sign,
    // the name of the catalogue to insert.
    const std::string datei =
        "[Haupt]\nLeitung;L;1111ab+Teil;kurzL;htmlL\nAnders;X;11\n"
        "[Teil]\nRohr;R;1111c;kR;hR\n+Sonst\nMuffe;M;1111xyzw;kM;hM\n";
    orvesta::test::schreibe_datei(fverz.pfad("katalog.inf"), datei);
    const CQString alte_datei = CGasInfoBasis::gib_katalogdatei();
    // Must be set before the references are resolved: the catalogue Teil is created during that
    // step and is not handed a file by the test.
    CGasInfoBasis::setze_katalogdatei(CQString(fverz.qpfad("katalog.inf")));
    CGasInfoBasis::setze_gas_erfassungsmodus(1);
    auto k = std::make_unique<CGasInfoBasis>(CQString("Haupt"));
    // Makes sure that Teil comes from the step below and not from another test, as this test
    // deletes it in the end.
    ASSERT_EQ(CGasInfoBasis::finde_katalog(CQString("Teil")), nullptr);
    k->lese(CGasInfoBasis::gib_katalogdatei());
    k->loese_verweise_auf();
    // The referenced catalogue was created on demand and stays registered.
    std::unique_ptr<CGasInfoBasis> teil(CGasInfoBasis::finde_katalog(CQString("Teil")));
    ASSERT_TRUE(teil);
    // Put back before the checks, so that a failing ASSERT_EQ does not leave the temporary path
    // set.
    CGasInfoBasis::setze_katalogdatei(alte_datei);

    const auto& e = k->gib_eintragsliste();
    ASSERT_EQ(e.size(), 5u);
    // An entry with a reference turns into a group: its code L becomes #L and its children are
    // filled in from Teil.
    EXPECT_EQ(e[0].text1, CQString("#L"));
    EXPECT_EQ(e[0].anzeigetext, CQString("Leitung "));
    EXPECT_EQ(e[0].zusatz, CQString("ab"));
    // Top-level child with a code.
    EXPECT_EQ(e[1].gruppe, CQString("#L"));
    // Codes are joined, parent first: L and R give LR, and M further down gives LM even though it
    // sits one level deeper.
    EXPECT_EQ(e[1].text1, CQString("LR"));
    EXPECT_EQ(e[1].anzeigetext, CQString("Rohr  (LR)"));
    // Short texts are joined with a comma for a child at the top level of Teil, and with a blank
    // for one inside a group there, as "kurzL kM" shows.
    EXPECT_EQ(e[1].text2, CQString("kurzL, kR"));
    EXPECT_EQ(e[1].text3, CQString("htmlL - hR"));
    // The parent's "ab" replaces the first two characters of the child's addition. Of "c" nothing
    // is left, so an equals sign follows; of "xyzw" the rest "zw" stays and gives "abzw".
    EXPECT_EQ(e[1].zusatz, CQString("ab="));
    // Top-level generated group.
    EXPECT_EQ(e[2].text1, CQString("#L#0"));
    EXPECT_EQ(e[2].anzeigetext, CQString("Sonst"));
    EXPECT_EQ(e[2].zusatz, CQString("ab="));
    // Child of a group of the referenced catalogue.
    EXPECT_EQ(e[3].gruppe, CQString("#L#0"));
    EXPECT_EQ(e[3].text1, CQString("LM"));
    EXPECT_EQ(e[3].text2, CQString("kurzL kM"));
    EXPECT_EQ(e[3].zusatz, CQString("abzw"));
    // The inserted entries stand between L and X, so the order of the file is kept.
    EXPECT_EQ(e[4].text1, CQString("X"));
}

}  // namespace

namespace {

// The shipped catalogue file holds a section with entries for every
// catalogue of the program, in both capture schemes.
TEST(GasKatalogdatei, JederProgrammkatalogHatEintraege)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    // Called for its effect, the result is dropped; the count that follows keeps the loops from
    // passing on an empty list.
    gib_gaskatalog_druckstufe();
    ASSERT_GE(CGasInfoBasis::gib_kataloge().size(), 44u);
    for (unsigned modus : {0u, 1u}) {
        CGasInfoBasis::setze_gas_erfassungsmodus(modus);
        for (CGasInfoBasis* k : CGasInfoBasis::gib_kataloge()) {
            // A catalogue loaded earlier in the process is left out of the check.
            if (k->ist_geladen()) continue;
            // A catalogue reads its file once, so each mode needs a fresh object of the same name;
            // the registered one is not read here.
            CGasInfoBasis probe(k->gib_name());
            probe.lese(CQString(QString::fromStdString(orvesta::test::quellpfad("support/gas_statistik.inf"))));
            probe.loese_verweise_auf();
            EXPECT_FALSE(probe.gib_eintraege(false).empty()) << k->gib_name().toStdString() << " " << modus;
        }
    }
    // There is no fixture to restore the mode, so it is set by hand to 1, the mode that lies()
    // uses by default.
    CGasInfoBasis::setze_gas_erfassungsmodus(1);
}

}  // namespace
