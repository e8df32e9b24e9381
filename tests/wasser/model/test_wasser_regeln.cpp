/*
 * Covers the check rules for networks and for faults, each held in two sets with index 0 and 1,
 * and the setting that lists the active plausibility classes. Rules are read from text files,
 * mostly written by the test itself, and looked up by number to give a message text. The two
 * imports treat a missing file differently: the network import empties its sets, while the fault
 * import keeps them. Rule sets and setting outlive a single call, so each test imports or sets
 * what it needs first.
 */
#include "wasser/model/wasser_regeln.h"

#include "wasser/model/registrierung_wasser.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::ImTempVerzeichnis;

// Registers the settings before reading one, then keeps the class list so that TearDown can
// restore it. Without that, the values set in the last test would remain for others.
class WasserRegeln : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_wasser_einstellungen();
        falte_klassen = gib_sv_wasser_plausi_classes().gib_qwert();
    }
    void TearDown() override { gib_sv_wasser_plausi_classes().setze_qwert(falte_klassen); }

    CQString datei(const char* name, const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad(name), inhalt);
        return CQString(fverz.qpfad(name));
    }

    // Counts the log lines that contain the text, so whatever else stands in a line does not
    // matter. The text is read as UTF-8 because the messages contain umlauts.
    static int meldungen(const orvesta::test::CLogMitschnitt& log, const char* text)
    {
        int n = 0;
        for (const QString& z : log.zeilen)
            if (z.contains(QString::fromUtf8(text))) ++n;
        return n;
    }

    CQString falte_klassen;
};

TEST_F(WasserRegeln, NetzregelnMitNummerUndMarke)
{
    // The second line for 21 replaces the first. Text from "!" onwards is cut, with or without a
    // blank before it, and a line without a semicolon gives no rule.
    const CQString a = datei("a.inf", "21;erste;drei\n7;sieben\nnur\n21;zweite ! Rest\n22;mit!Ausruf\n");
    const CQString b = datei("b.inf", "21;aus B\n");
    importiere_wasser_netzregeln(a, b);
    // The expected ending is a backslash and the letter n, twice, and not real line breaks.
    EXPECT_EQ(gib_wasser_netzregel(0, CQString("21")), CQString("21 : zweite\\n\\n"));
    EXPECT_EQ(gib_wasser_netzregel(0, 7), CQString("7 : sieben\\n\\n"));
    EXPECT_EQ(gib_wasser_netzregel(0, CQString("22")), CQString("22 : mit\\n\\n"));
    EXPECT_EQ(gib_wasser_netzregel(1, 21), CQString("21 : aus B\\n\\n"));
    EXPECT_EQ(gib_wasser_netzregeln(0).count(QStringLiteral("nur")), 0u);

    orvesta::test::CLogMitschnitt log;
    // Numbers are compared as text, so "07" does not find "7". A missing rule still gives the
    // number with an empty text, and the log names the set as A or B.
    EXPECT_EQ(gib_wasser_netzregel(0, CQString("07")), CQString("07 : \\n\\n"));
    EXPECT_EQ(meldungen(log, "Netzprüfregel A mit Nummer 07 nicht vorhanden! "), 1);
    // Rule 7 exists in set 0, which must not help a search in set 1.
    EXPECT_EQ(gib_wasser_netzregel(1, 7), CQString("7 : \\n\\n"));
    EXPECT_EQ(meldungen(log, "Netzprüfregel B mit Nummer 7 nicht vorhanden! "), 1);
    // Any other kind looks nothing up and logs nothing.
    const int vorher = static_cast<int>(log.zeilen.size());
    EXPECT_EQ(gib_wasser_netzregel(2, 21), CQString("21 : \\n\\n"));
    EXPECT_EQ(log.zeilen.size(), vorher);
}

TEST_F(WasserRegeln, NetzregelnFehlendeDateiLeertDieSaetze)
{
    const CQString a = datei("a.inf", "1;eins\n");
    importiere_wasser_netzregeln(a, a);
    // Both sets end up empty although the second file is readable, so a failure on the first file
    // also costs the rules loaded before.
    EXPECT_THROW(importiere_wasser_netzregeln(CQString(fverz.qpfad("fehlt.inf")), a), CQFehler);
    EXPECT_TRUE(gib_wasser_netzregeln(0).empty());
    EXPECT_TRUE(gib_wasser_netzregeln(1).empty());
    // Here the first file is read before the second fails, so set 0 is filled and set 1 stays
    // empty.
    EXPECT_THROW(importiere_wasser_netzregeln(a, CQString(fverz.qpfad("fehlt.inf"))), CQFehler);
    EXPECT_EQ(gib_wasser_netzregeln(0).size(), 1u);
    EXPECT_TRUE(gib_wasser_netzregeln(1).empty());
    // An empty name leaves its set empty.
    importiere_wasser_netzregeln(a, CQString());
    EXPECT_TRUE(gib_wasser_netzregeln(1).empty());
}

TEST_F(WasserRegeln, StoerregelnFlagsUndUnveraenderteSaetzeBeimFehler)
{
    const CQString a = datei("a.inf", "M01;Meldezeit fehlt\nDVGW11;Bestand %1\n");
    importiere_wasser_stoerregeln(a, a);
    // The first flag appends the two line-break marks, the second puts the number in front. With
    // neither, the bare rule text comes back.
    EXPECT_EQ(gib_wasser_stoerregel(1, CQString("M01"), false, false), CQString("Meldezeit fehlt"));
    EXPECT_EQ(gib_wasser_stoerregel(1, CQString("M01"), true, true), CQString("M01 : Meldezeit fehlt\\n\\n"));
    // The placeholder %1 is returned unfilled.
    EXPECT_EQ(gib_wasser_stoerregel(0, CQString("DVGW11"), true, false), CQString("Bestand %1\\n\\n"));
    {
        orvesta::test::CLogMitschnitt log;
        EXPECT_EQ(gib_wasser_stoerregel(1, CQString("M99"), true, true), CQString("M99 : \\n\\n"));
        EXPECT_EQ(meldungen(log, "Störungsprüfregel B mit Nummer M99 nicht vorhanden! "), 1);
    }
    // Set 1 keeps its two rules, where the network import would have emptied it.
    EXPECT_THROW(importiere_wasser_stoerregeln(a, CQString(fverz.qpfad("fehlt.inf"))), CQFehler);
    EXPECT_EQ(gib_wasser_stoerregeln(0).size(), 2u);
    EXPECT_EQ(gib_wasser_stoerregeln(1).size(), 2u);
}

TEST_F(WasserRegeln, MitgelieferteDateienTragenJedeGenannteRegel)
{
    const CQString netz(QString::fromStdString(orvesta::test::quellpfad("support/dvgw_regelwerk_wassernetzdaten.inf")));
    const CQString stoer(QString::fromStdString(orvesta::test::quellpfad("support/dvgw_regelwerk_wasserstoerdaten.inf")));
    // Loading the same file into both sets means that checking one of them is enough.
    importiere_wasser_netzregeln(netz, netz);
    importiere_wasser_stoerregeln(stoer, stoer);
    for (const char* n : {"1", "3", "4", "21", "22", "23", "24", "25", "30", "31", "32", "33", "35", "36", "37",
                          "i01", "i02", "i21", "i22", "i23"})
        EXPECT_EQ(gib_wasser_netzregeln(0).count(QString::fromLatin1(n)), 1u) << n;
    // The placeholder has to survive the reading; a rule text without it would leave no place for
    // the value.
    EXPECT_TRUE(gib_wasser_netzregeln(0).at(QStringLiteral("25")).contains(QStringLiteral("%3")));
    std::vector<std::string> codes = {"DVGW10", "DVGW11", "DVGW20", "M01", "M02", "M03", "M04", "M05", "M06",
                                      "M07", "M09", "M10", "M11", "M12", "M13", "M14", "M16", "M17", "M18",
                                      "M19", "M21", "M22", "M23", "M24", "M25", "M60", "M61", "M62", "M64",
                                      "M65", "M66", "M67", "M68", "M69"};
    for (const std::string& c : codes)
        EXPECT_EQ(gib_wasser_stoerregeln(1).count(QString::fromStdString(c)), 1u) << c;
    EXPECT_TRUE(gib_wasser_stoerregeln(1).at(QStringLiteral("DVGW11")).contains(QStringLiteral("%1")));
}

TEST_F(WasserRegeln, PlausiKlassen)
{
    struct Fall {
        const char* text;
        std::vector<int> erwartet;
    };
    // The result is sorted, free of duplicates and contains 0 even for an empty setting: "2;2;0"
    // gives 0 and 2. A part that is not a number adds no other class.
    for (const Fall& f : {Fall{"0;2", {0, 2}}, Fall{"abc;3", {0, 3}}, Fall{"", {0}}, Fall{"2;2;0", {0, 2}}}) {
        gib_sv_wasser_plausi_classes().setze_qwert(CQString(f.text));
        EXPECT_EQ(gib_wasser_plausi_klassen(), f.erwartet) << f.text;
    }
    gib_sv_wasser_plausi_classes().setze_qwert(CQString("0"));
    setze_wasser_plausi_klasse(1, true);
    EXPECT_EQ(gib_sv_wasser_plausi_classes().gib_qwert(), CQString("0;1"));
    EXPECT_TRUE(ist_wasser_plausi_klasse(1));
    // Switching on a class that is already listed must not add it a second time.
    setze_wasser_plausi_klasse(1, true);
    EXPECT_EQ(gib_sv_wasser_plausi_classes().gib_qwert(), CQString("0;1"));
    setze_wasser_plausi_klasse(1, false);
    // Removing takes out the number but leaves its separator, so "0;1" becomes "0;" and not "0".
    EXPECT_EQ(gib_sv_wasser_plausi_classes().gib_qwert(), CQString("0;"));
    // Class 0 cannot be switched off: the setting stays as it was and the class still counts as
    // active.
    setze_wasser_plausi_klasse(0, false);
    EXPECT_EQ(gib_sv_wasser_plausi_classes().gib_qwert(), CQString("0;"));
    EXPECT_TRUE(ist_wasser_plausi_klasse(0));
}

}  // namespace
