/*
 * Checks how sewage catalogues are read from section files, mostly small ones written by the
 * tests, by comparing entries, key lists and the printed tree. The capture mode decides which flag
 * of a line counts, so it has to be set before reading. Catalogues enter themselves in a global
 * list when constructed; lese_alle_infobasen then fills those in the list from the file set by
 * setze_katalogdatei. Mode, file and active check classes are program-wide, so the fixture saves
 * and restores them around each test.
 */
#include "abwasser/model/cawinfobasis.h"

#include "abwasser/model/registrierung_abwasser.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

using orvesta::test::ImTempVerzeichnis;

class AWKatalog : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        falt_modus = CAWInfoBasis::gib_aw_erfassungsmodus();
        falte_datei = CAWInfoBasis::gib_katalogdatei();
        falte_klassen = gib_sv_abwasser_plausi_classes().gib_qwert();
    }
    void TearDown() override
    {
        CAWInfoBasis::setze_aw_erfassungsmodus(falt_modus);
        CAWInfoBasis::setze_katalogdatei(falte_datei);
        gib_sv_abwasser_plausi_classes().setze_qwert(falte_klassen);
    }

    // The file name is the same each time, so a second call overwrites the first content; a
    // catalogue must be read before the next one is written.
    CQString datei(const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad("katalog.inf"), inhalt);
        return CQString(fverz.qpfad("katalog.inf"));
    }

    // The mode is set before reading because lines without the matching flag are dropped while
    // reading and cannot be recovered by a later change of mode.
    std::unique_ptr<CAWInfoBasis> lies(const char* name, const std::string& inhalt, unsigned modus = 1)
    {
        const CQString pfad = datei(inhalt);
        CAWInfoBasis::setze_aw_erfassungsmodus(modus);
        auto k = std::make_unique<CAWInfoBasis>(CQString(name));
        k->lese(pfad);
        return k;
    }

    // An empty key stays visible as two commas in a row: the keys K, empty and K1 give "K,,K1".
    static std::string schluessel(const CInfoPaarListe& liste)
    {
        std::string s;
        for (const CInfoPaar& p : liste) s += (s.empty() ? "" : ",") + p.first.toStdString();
        return s;
    }

    // The question mark means that no entry has this key, as opposed to an empty text for an entry
    // at the top level. With equal keys the first entry counts.
    static std::string ober(const CSektorInfoBasis& k, const char* key)
    {
        for (const InfoBasisEintrag& e : k.eintraege())
            if (e.schluessel == CQString(key)) return e.oberschluessel.toStdString();
        return "?";
    }

    unsigned falt_modus = 1;
    CQString falte_datei;
    CQString falte_klassen;
};

TEST_F(AWKatalog, LiestDenErstenAbschnittMitTextenGruppenUndKommentaren)
{
    auto k = lies("Ort",
                  "Vorspann;V;1111\n"
                  "[Ort]\n"
                  "! Kommentar\n"
                  "Kanal;K;1111Zus;kurz;html;lang   ! Rest\n"
                  "Ohne Schluessel;;1111\n"
                  "+Gruppe\n"
                  "Kind;K1;1111\n"
                  "   !   \n"
                  "[Anderer]\nFremd;F;1111\n"
                  "[Ort]\nZweites;Z;1111\n"
                  "[Ort] x\n");
    ASSERT_TRUE(k->ist_gelesen());
    const auto e = k->gib_eintraege();
    // Only the first section with the right name is read: the line before it, the other section
    // and the repeated one add nothing. Three data lines and one group remain.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].schluessel, CQString("K"));
    // The display text is the name, two blanks and the key in brackets.
    EXPECT_EQ(e[0].anzeigetext, CQString("Kanal  (K)"));
    EXPECT_EQ(e[0].text2, CQString("kurz"));
    EXPECT_EQ(e[0].text3, CQString("html"));
    EXPECT_EQ(e[0].text4, CQString("lang"));
    // Whatever follows the four flags is the supplement, so 1111Zus gives Zus.
    EXPECT_EQ(e[0].zusatz, CQString("Zus"));
    EXPECT_EQ(e[1].anzeigetext, CQString("Ohne Schluessel  ()"));
    // Without a short text of its own the entry uses its name.
    EXPECT_EQ(e[1].text2, CQString("Ohne Schluessel"));
    // A group line without a key gets a made-up one, and its display text shows no brackets.
    EXPECT_EQ(e[2].schluessel, CQString("#0"));
    EXPECT_EQ(e[2].anzeigetext, CQString("Gruppe"));
    EXPECT_EQ(e[3].oberschluessel, CQString("#0"));

    // Passing false leaves the groups out, true includes them. The sublist of the empty key holds
    // the top level only, so K1, which lies below the group, is missing there.
    EXPECT_EQ(schluessel(k->gib_liste(false)), "K,,K1");
    EXPECT_EQ(schluessel(k->gib_liste(true)), "K,,#0,K1");
    EXPECT_EQ(schluessel(k->gib_unterliste(CQString())), "K,,#0");
    EXPECT_EQ(k->gib_unterliste_text2(CQString("#0")).front().second, CQString("Kind"));
    EXPECT_EQ(k->gib_text2(CQString("fehlt")), CQString());
    // For an unknown key the long text is a placeholder, whereas the short text is empty.
    EXPECT_EQ(k->gib_text4(CQString("fehlt")), CQString("<fehlende Angabe>"));
    EXPECT_EQ(k->gib_schluessel_zu_text2(CQString("kurz")), CQString("K"));
    EXPECT_EQ(k->gib_zusatz(CQString("K")), CQString("Zus"));
    // The leaf flag is not honoured by the sewage catalogue.
    EXPECT_TRUE(k->ist_schluessel(CQString("#0"), true));
    EXPECT_FALSE(k->ist_schluessel(CQString("F"), false));

    std::ostringstream os;
    k->ausgabe(os);
    EXPECT_EQ(os.str(), "K - Kanal  (K)\n - Ohne Schluessel  ()\n#0 - Gruppe\n   K1 - Kind  (K1)\n");
}

TEST_F(AWKatalog, ErfassungsmodusWaehltDieFlagstelleUndBleibtErhalten)
{
    // The mode is the position of the flag, counted from 0. Mode 1 takes B from 01 but not C,
    // whose single flag has no second position.
    const std::string inhalt = "[M]\nNull;A;1000\nEins;B;01\nDrei;D;0001\nKurz;C;1\n";
    struct Fall {
        const char* name;
        unsigned modus;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"M", 0, "A,C"}, {"M", 1, "B"},   {"M", 2, ""},    {"M", 3, "D"},
        {"M_A", 1, "A,C"}, {"M_B", 0, "B"}, {"M_A", 3, "D"}, {"M_B", 2, ""},
    };
    for (const Fall& f : faelle) {
        auto k = lies(f.name, inhalt, f.modus);
        EXPECT_EQ(schluessel(k->gib_liste(true)), f.erwartet) << f.name << " " << f.modus;
        // The position chosen by the ending must not leak into the global mode.
        EXPECT_EQ(CAWInfoBasis::gib_aw_erfassungsmodus(), f.modus);
    }
}

TEST_F(AWKatalog, GruppenzeilenBildenDenBaum)
{
    // The flags 1111 pass in every mode, so GN with 0000 is the only line left out.
    auto k = lies("G",
                  "[G]\n+Eins;G1;1111\nA;A;1111\n+Zwei;G2;1111\n+Drei;G3;1111\nB;B;1111\n"
                  "+Eins  (G1)\nC;C;1111\n+Nicht;GN;0000\nD;D;1111\n[G]\nE;E;1111\n");
    EXPECT_EQ(ober(*k, "A"), "G1");
    // A group after data lines gets the parent of the first entry.
    EXPECT_EQ(ober(*k, "G2"), "");
    // Two group lines in a row: the second is a child of the first.
    EXPECT_EQ(ober(*k, "G3"), "G2");
    EXPECT_EQ(ober(*k, "B"), "G3");
    // Chosen again by its display text.
    EXPECT_EQ(ober(*k, "C"), "G1");
    // A group not taken still becomes the current group.
    EXPECT_EQ(ober(*k, "GN"), "?");
    EXPECT_EQ(ober(*k, "D"), "GN");
    // The repeated header inside the section makes the top level current.
    EXPECT_EQ(ober(*k, "E"), "");
}

TEST_F(AWKatalog, KurzeDatenzeileWirdGemeldetUndUebersprungen)
{
    orvesta::test::CLogMitschnitt log;
    auto k = lies("Kurz", "[Kurz]\nNur zwei;X\nGut;G;1111\n");
    EXPECT_EQ(schluessel(k->gib_liste(true)), "G");
    bool gemeldet = false;
    for (const QString& z : log.zeilen)
        if (z.contains(QStringLiteral("Fehlerhafte Zeile (2) in Datei"))) gemeldet = true;
    EXPECT_TRUE(gemeldet) << log.zeilen.join('\n').toStdString();
}

TEST_F(AWKatalog, FehlendeDateiWirftUndLaesstUngelesen)
{
    // A mode other than the default shows that it is still in place after the exception.
    CAWInfoBasis::setze_aw_erfassungsmodus(2);
    CAWInfoBasis k(CQString("Fehlt"));
    const CQString pfad(fverz.qpfad("gibtesnicht.inf"));
    try {
        k.lese(pfad);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_text(), "Kann Datei " + pfad.toStdString() + " nicht zum Lesen oeffnen");
    }
    // A failed attempt does not count as read, so the same object can be read again below.
    EXPECT_FALSE(k.ist_gelesen());
    EXPECT_EQ(CAWInfoBasis::gib_aw_erfassungsmodus(), 2u);
    // Read once: a later read of another file changes nothing.
    k.lese(datei("[Fehlt]\nX;X;1111\n"));
    orvesta::test::schreibe_datei(fverz.pfad("b.inf"), "[Fehlt]\nY;Y;1111\n");
    k.lese(CQString(fverz.qpfad("b.inf")));
    EXPECT_EQ(schluessel(k.gib_liste(true)), "X");
}

TEST_F(AWKatalog, ZyklischeOberschluesselEndenDieAusgabe)
{
    // The data line's key is its own group's key: an entry that is its own
    // parent, and a longer cycle through two groups.
    auto k = lies("Z", "[Z]\n+Gruppe;G;1111\nSelbst;G;1111\n+Zwei;H;1111\n+Eins  (G)\nH;H;1111\n");
    std::ostringstream os;
    k->ausgabe(os);
    // A parent cycle followed without a stop would never end; the limit on the length also catches
    // one that repeats many times before it stops.
    EXPECT_LT(os.str().size(), 400u);
    EXPECT_NE(os.str().find("G - Gruppe  (G)\n"), std::string::npos) << os.str();
}

TEST_F(AWKatalog, VerweiseFuegenDenAnderenKatalogEin)
{
    // The plus sign behind the flags and supplement names another catalogue: L refers to Teil,
    // which exists as a section, X to Fehlt, which does not.
    CAWInfoBasis::setze_katalogdatei(datei("[Haupt]\nLeitung;L;1111ab+Teil;kurzL;htmlL\nAnders;X;1111+Fehlt\n"
                                           "[Teil]\nRohr;R;1111c;kR;hR\n+Sonst\nMuffe;M;1111xyzw;kM;hM\n"));
    CAWInfoBasis::setze_aw_erfassungsmodus(1);
    auto k = std::make_unique<CAWInfoBasis>(CQString("Haupt"));
    ASSERT_EQ(CAWInfoBasis::finde_katalog(CQString("Teil")), nullptr);
    lese_alle_infobasen();
    // Teil was created during reading because of the reference; the test takes it over so that it
    // is deleted at the end.
    std::unique_ptr<CAWInfoBasis> teil(CAWInfoBasis::finde_katalog(CQString("Teil")));
    ASSERT_TRUE(teil);
    EXPECT_TRUE(teil->ist_gelesen());

    const auto e = k->gib_eintraege();
    ASSERT_EQ(e.size(), 5u);
    // An entry with a reference becomes a group, its key marked with #, and the entries of the
    // other catalogue follow below it.
    EXPECT_EQ(e[0].schluessel, CQString("#L"));
    EXPECT_EQ(e[0].anzeigetext, CQString("Leitung "));
    EXPECT_EQ(e[0].zusatz, CQString("ab"));
    EXPECT_EQ(e[1].oberschluessel, CQString("#L"));
    // The keys are joined, L and R to LR, and so are the short and the HTML texts.
    EXPECT_EQ(e[1].schluessel, CQString("LR"));
    EXPECT_EQ(e[1].anzeigetext, CQString("Rohr  (LR)"));
    EXPECT_EQ(e[1].text2, CQString("kurzL, kR"));
    EXPECT_EQ(e[1].text3, CQString("htmlL - hR"));
    EXPECT_EQ(e[1].zusatz, CQString("ab="));
    // The made-up group key is put behind that of the referring entry, so Sonst keeps its place
    // below #L and Muffe its place below Sonst.
    EXPECT_EQ(e[2].schluessel, CQString("#L#0"));
    EXPECT_EQ(e[2].anzeigetext, CQString("Sonst"));
    EXPECT_EQ(e[3].oberschluessel, CQString("#L#0"));
    EXPECT_EQ(e[3].schluessel, CQString("LM"));
    EXPECT_EQ(e[3].text2, CQString("kurzL kM"));
    EXPECT_EQ(e[3].zusatz, CQString("abzw"));
    // A reference to a catalogue that is not there only loses its text.
    EXPECT_EQ(e[4].schluessel, CQString("X"));
    EXPECT_EQ(e[4].zusatz, CQString());
    // Only the first reference creates a catalogue.
    EXPECT_EQ(CAWInfoBasis::finde_katalog(CQString("Fehlt")), nullptr);
}

TEST_F(AWKatalog, KopieIstGelesenUndLeer)
{
    auto k = lies("K", "[K]\nA;A;1111\n");
    CAWInfoBasis kopie(*k);
    // A copy takes over the read state but no entries, and it enters itself at the end of the
    // global list like a newly built catalogue.
    EXPECT_TRUE(kopie.ist_gelesen());
    EXPECT_TRUE(kopie.gib_eintraege().empty());
    EXPECT_EQ(CAWInfoBasis::gib_kataloge().back(), &kopie);
}

TEST_F(AWKatalog, Plausiklassen)
{
    struct Fall {
        const char* text;
        const char* erwartet;
    };
    // Class 0 is present whatever the text says. Repeated, empty and non-numeric parts are
    // dropped, so "2;2;;x;3" gives 0, 2 and 3.
    const Fall faelle[] = {{"0", "0"}, {"2;2;;x;3", "0,2,3"}, {"", "0"}, {"0;", "0"}};
    for (const Fall& f : faelle) {
        gib_sv_abwasser_plausi_classes().setze_qwert(CQString(f.text));
        QStringList s;
        for (int n : gib_aktive_plausiklassen()) s << QString::number(n);
        EXPECT_EQ(s.join(',').toStdString(), f.erwartet) << f.text;
    }
    gib_sv_abwasser_plausi_classes().setze_qwert(CQString("0"));
    setze_aw_plausiklasse(2, true);
    EXPECT_EQ(gib_sv_abwasser_plausi_classes().gib_qwert(), CQString("0;2"));
    EXPECT_TRUE(ist_plausiklasse_aktiv(2));
    setze_aw_plausiklasse(2, false);
    // Removing the 2 leaves the separator behind, which does no harm, since "0;" is read as class
    // 0 alone.
    EXPECT_EQ(gib_sv_abwasser_plausi_classes().gib_qwert(), CQString("0;"));
    // Class 0 cannot be switched off; the call leaves the text as it is.
    setze_aw_plausiklasse(0, false);
    EXPECT_EQ(gib_sv_abwasser_plausi_classes().gib_qwert(), CQString("0;"));
    EXPECT_TRUE(ist_plausiklasse_aktiv(0));
}

TEST_F(AWKatalog, MitgelieferteDateiIstLesbar)
{
    CAWInfoBasis::setze_katalogdatei(
        CQString(QString::fromStdString(orvesta::test::quellpfad("support/abwasser_statistik.inf"))));
    // Both catalogues have to exist before lese_alle_infobasen is called, as it reads what is in
    // the global list.
    CAWInfoBasis ort(CQString("Stoerungsort"));
    CAWInfoBasis inhalt(CQString("Meldungsinhalt"));
    lese_alle_infobasen();
    EXPECT_FALSE(ort.gib_liste(false).empty());
    // The umlaut shows that the shipped file is decoded correctly.
    EXPECT_EQ(inhalt.gib_anzeigetext(CQString("K2")), CQString("Rückstau  (K2)"));
}

}  // namespace
