/*
 * Checks the steps that rework catalogues after their entries exist: deriving a _DE catalogue from
 * its base, replacing a reference by the entries of a sub-catalogue, and reading the list of
 * reduced codes. Each step changes the catalogue passed to it and finds its partners by name in
 * the global list, so the partners must be registered under matching names. Linking can also
 * create and read one missing sub-catalogue from the class-wide statistics file, which then has to
 * be set beforehand.
 */
#include "tests/zevav/model/infobasis_testhilfe.h"

#include <gtest/gtest.h>

using namespace infobasis_test;

class AbleitungTest : public InfoBasisTest {};

TEST_F(AbleitungTest, DeKatalogAusDemGeladenenBasiskatalog)
{
    // The rows differ in their flags: "10000" is valid at position 0 only, "01000" at position 1
    // only, "11" at both. Groups without flags survive the filter, but X, a plain entry without
    // flags, is dropped, and a group with flags is filtered like an entry.
    const CInfoEintraege quelle = {eintrag("", "#0", "Gruppe"),       eintrag("#0", "A", "nur A", "10000"),
                                   eintrag("#0", "B", "nur B", "01000"), eintrag("", "#1", "Gruppe mit Flags", "10000"),
                                   eintrag("", "X", "ohne Flags"),       eintrag("", "AB", "beide", "11")};
    struct Fall {
        const char* stamm;
        bool basis_geladen;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {{"Basis", true, {"#0", "B", "AB"}},
                           {"Basis_A", true, {"#0", "A", "#1", "AB"}},
                           {"Basis_B", true, {"#0", "B", "AB"}},
                           // not loaded: the catalogue filters its own entries
                           {"Ungeladen", false, {"#0", "B", "AB"}}};
    // Mode 3 would reject every flagged row of the source. The expected codes therefore show that
    // the derivation filters by position 0 or 1 from the name, and mode 3 must be back afterwards.
    setze_erfassungsmodus(3);
    for (const Fall& f : faelle) {
        // The ending in front of _DE selects the variant, so _A has to stand last in the base
        // name; without it position 1 applies.
        const CQString basisname = CQString(neuer_name(f.stamm) + (QString(f.stamm).endsWith("_A") ? "_A" : ""));
        CInfoBasis* basis = new CInfoBasis(basisname);
        CInfoBasis* de = new CInfoBasis(CQString(basisname + QStringLiteral("_DE")));
        if (f.basis_geladen) {
            basis->setze_eintraege(quelle);
            basis->setze_geladen();
            // An old entry of the derived catalogue, which must vanish when the loaded base is
            // taken over.
            de->setze_eintraege({eintrag("", "ALT", "alt", "11111")});
        } else {
            // This entry would pass the filter, so its absence from the result proves that a base
            // not marked as loaded is not used.
            basis->setze_eintraege({eintrag("", "NIE", "nie", "11111")});
            de->setze_eintraege(quelle);
        }
        EXPECT_TRUE(leite_de_klasse_ab(*de)) << f.stamm;
        EXPECT_EQ(codes(*de), f.erwartet) << f.stamm;
        EXPECT_FALSE(de->ist_geladen());
        EXPECT_EQ(gib_erfassungsmodus(), 3u);
    }
    // _DE in the middle of a name does not count: the function returns false and leaves the
    // entries alone.
    CInfoBasis* anders = new CInfoBasis(neuer_name("Kein_DE_Ende"));
    anders->setze_eintraege(quelle);
    EXPECT_FALSE(leite_de_klasse_ab(*anders));
    EXPECT_EQ(anders->eintraege().size(), quelle.size());
}

TEST_F(AbleitungTest, VerweisWirdZurGruppeMitDenEintraegenDesUnterkatalogs)
{
    const CQString unter = neuer_name("Unter");
    CInfoBasis* u = new CInfoBasis(unter);
    u->setze_eintraege({eintrag("", "K", "Kunststoff  (K)", "11111"), eintrag("", "#3", "Gruppe", ""),
                        eintrag("#3", "P", "Papier  (P)", "01", "abcd"), eintrag("#3", "#4", "Innen", ""),
                        eintrag("#4", "Q", "Quer  (Q)", "1"), eintrag("", "L", "Leer  (L)", "", "x")});
    CInfoBasis* k = new CInfoBasis(neuer_name("Haupt"));
    CInfoEintrag kabel = eintrag("", "05", "Kabel  (05)", "11111", "");
    // The mark has two parts around the plus sign: "12" is the entry's own mark, and the rest
    // names the catalogue to be linked in.
    kabel.fkennung = CQString(QStringLiteral("12+") + unter);
    k->setze_eintraege({eintrag("", "01", "Vorher  (01)", "11111", "9"), kabel});
    verknuepfe_unterkataloge(*k);
    // The reference 05 becomes group #05 and loses "(05)" from its text. Children get 05 in front
    // of their code, so K becomes 05K, also inside the brackets. Short texts are joined with ", "
    // directly below the group and with a blank further down. In marks the first two characters
    // become "12": "abcd" gives "12cd", while an empty mark or "x" has nothing left and gives
    // "12=".
    EXPECT_EQ(texte(*k),
              (std::vector<std::string>{
                  "|01|Vorher  (01)|k-01|h-01|z-01|9|11111",
                  "|#05|Kabel |k-05|h-05|z-05|12|11111",
                  "#05|05K|Kunststoff  (05K)|k-05, k-K|h-05 - h-K|z-K|12=|11111",
                  "#05|#05#3|Gruppe|k-#3|h-#3|z-#3|12=|",
                  "#05#3|05P|Papier  (05P)|k-05 k-P|h-05 h-P|z-P|12cd|01",
                  "#05#3|05#4|Innen|k-05 k-#4|h-05 h-#4|z-#4|12=|",
                  // children of a nested group find the code their group was given
                  "05#4|05Q|Quer  (05Q)|k-05 k-Q|h-05 h-Q|z-Q|12=|1",
                  "#05|05L|Leer  (05L)|k-05, k-L|h-05 - h-L|z-L|12=|"}));
}

TEST_F(AbleitungTest, FehlenderUnterkatalogWirdAngelegtUndGelesen)
{
    setze_erfassungsmodus(1);
    const CQString neu = neuer_name("Nachzuladen");
    const CQString leer = neuer_name("OhneAbschnitt");
    const CQString nie = neuer_name("ZweiterVerweis");
    // Must be set before linking, because a missing sub-catalogue is read from this file. In mode
    // 1 "Sand" passes and "Fels" with "10000" is filtered out.
    CInfoBasis::setze_statistik_datei(
        datei("vdn_statistik.inf", "[" + neu.toStdString() + "]\nSand;S;11111\nFels;F;10000\n"));
    CInfoBasis* k = new CInfoBasis(neuer_name("Verweise"));
    // Counted after k was built, so the later difference of one is the sub-catalogue alone.
    const size_t vorher = gib_infobasis_liste().size();
    CInfoEintrag a = eintrag("", "A", "Boden  (A)", "11111");
    a.fkennung = CQString(QStringLiteral("+") + neu);
    CInfoEintrag b = eintrag("", "B", "Zweiter  (B)", "11111");
    b.fkennung = CQString(QStringLiteral("7+") + nie);
    k->setze_eintraege({a, b});
    verknuepfe_unterkataloge(*k);
    ASSERT_EQ(gib_infobasis_liste().size(), vorher + 1);
    CInfoBasis* geladen = finde_infobasis(neu);
    ASSERT_NE(geladen, nullptr);
    EXPECT_TRUE(geladen->ist_geladen());
    EXPECT_EQ(codes(*k), (std::vector<std::string>{"#A", "AS", "B"}));
    // The reference had no mark of its own before the plus sign, so only the "=" for the empty
    // rest remains.
    EXPECT_EQ(k->eintraege()[1].fkennung, QStringLiteral("="));
    // Only the first reference creates a catalogue; the marks lose every one.
    EXPECT_EQ(finde_infobasis(nie), nullptr);
    EXPECT_EQ(k->eintraege()[2].fkennung, QStringLiteral("7"));

    // A referenced catalogue without a section becomes an empty group.
    CInfoBasis* k2 = new CInfoBasis(neuer_name("Leerverweis"));
    CInfoEintrag c = eintrag("", "C", "Leer  (C)", "11111");
    c.fkennung = CQString(QStringLiteral("+") + leer);
    k2->setze_eintraege({c});
    verknuepfe_unterkataloge(*k2);
    ASSERT_NE(finde_infobasis(leer), nullptr);
    // The group keeps its texts and flags, but its code turns into #C and the long text loses
    // "(C)" with one of the two blanks before it.
    EXPECT_EQ(texte(*k2), (std::vector<std::string>{"|#C|Leer |k-C|h-C|z-C||11111"}));

    // Without a reference nothing changes.
    CInfoBasis* k3 = new CInfoBasis(neuer_name("Ohne"));
    k3->setze_eintraege({eintrag("", "D", "D  (D)", "11111", "ab")});
    verknuepfe_unterkataloge(*k3);
    EXPECT_EQ(texte(*k3), (std::vector<std::string>{"|D|D  (D)|k-D|h-D|z-D|ab|11111"}));
}

TEST_F(AbleitungTest, ReduzierteCodes)
{
    CInfoBasis* k = new CInfoBasis(neuer_name("Reduziert"));
    const std::string name = k->gib_name().toStdString();
    // Cells are trimmed and the text after "!" is cut, so the last line adds C and A. The line
    // with the single code EIN adds nothing, and neither does the line of the other catalogue.
    const CQString pfad = datei("vdn_statistik_red.inf", "! Kommentar\n" + name + ";EIN\n" + name + ";A;B\n" +
                                                              "Anderer;C;D\n" + name + " ; C ; A ! Rest\n");
    // Neither an empty path nor a missing file is an error here; the set just stays empty.
    lese_reduzierte_codes(*k, CQString());
    lese_reduzierte_codes(*k, CQString(fverz.qpfad(QStringLiteral("fehlt.inf"))));
    EXPECT_TRUE(k->gib_red_codes().empty());
    lese_reduzierte_codes(*k, pfad);
    // Reading the same file twice changes nothing, since the codes are kept as a set.
    lese_reduzierte_codes(*k, pfad);
    EXPECT_EQ(k->gib_red_codes(), (std::set<CQString>{CQString("A"), CQString("B"), CQString("C")}));
}
