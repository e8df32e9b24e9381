/*
 * Checks a transformer page whose network transformer powers are split into up to four rows, one
 * for each voltage pair. A network is set first, then its values are displayed; the voltage group
 * picks the row texts and the capture mode decides whether the counts or the page as a whole take
 * part. Values go from a CNetzWerte record into the widgets and back into a second record, which
 * is often preset so that an untouched field can be told from a written one. Powers travel as text
 * and must come back unchanged.
 */
#include "zevav/master/cnetztra_xuev.h"

#include "tests/zevav/master/xuev_testhilfe.h"
#include "zevav/model/cggdatensatz.h"

#include <QLineEdit>

#include <QLabel>
#include <QSpinBox>

using namespace xuev_test;

namespace {

// Texts as the value record holds them.
QString dezimal(const char* text) { return QString::fromLatin1(text); }

// Each test gets a fresh fseite, still holding its placeholder texts. Tests that loop over cases
// build their own page, so hidden rows and texts cannot carry over from one case to the next.
class NetzTraXuev : public XuevTest {
protected:
    CNetzTra_xuev fseite{nullptr, CQString("wi_trafo_xuev")};

    // Keeps the required order: the network first, then the values under its key.
    void zeige(const std::shared_ptr<CGGDatensatz>& n, const CNetzWerte& werte, bool nur_werte = false)
    {
        fseite.setze_netz(n, false);
        fseite.zeige_netzdaten(n->gib_schluessel_wert(), werte, nur_werte);
    }

    static CNetzWerte leistungen()
    {
        CNetzWerte w;
        w.ftrafo5 = 12;
        w.ftrafo6 = 3;
        w.fleistung = CQString(QStringLiteral("1.5"));
        // Seven decimals, so any rounding or conversion to a number and back would show up in the
        // comparisons.
        w.fleistung_2 = CQString(QStringLiteral("2.1234567"));
        w.fleistung_3 = CQString(QStringLiteral("3"));
        w.fleistung_4 = CQString(QStringLiteral(""));
        w.fleistung13 = CQString(QStringLiteral("0.25"));
        return w;
    }
};

TEST_F(NetzTraXuev, VoltageGroupNamesAndHidesTheVoltagePairRows)
{
    struct Fall {
        int gruppe;
        std::vector<const char*> texte;  // null: row hidden
    };
    // The lower voltage is padded to three characters: 110 to 60 gives "110 ->  60" with two
    // spaces, 220 to 110 gives "220 -> 110" with one. Group 0 has no pairs, so all four rows stay
    // visible with their placeholder texts.
    const Fall faelle[] = {
        {1, {"Netztransformatoren 10 -> 0.4:", nullptr, nullptr, nullptr}},
        {2, {"Netztransformatoren 20 ->  10:", "Netztransformatoren 20 -> 0.4:", nullptr, nullptr}},
        {3, {"Netztransformatoren 30 ->  20:", "Netztransformatoren 30 ->  10:", "Netztransformatoren 30 -> 0.4:", nullptr}},
        {4, {"Netztransformatoren 60 ->  30:", "Netztransformatoren 60 ->  20:", "Netztransformatoren 60 ->  10:", nullptr}},
        {5, {"Netztransformatoren 110 ->  60:", "Netztransformatoren 110 ->  30:", "Netztransformatoren 110 ->  20:",
             "Netztransformatoren 110 ->  10:"}},
        {6, {"Netztransformatoren 220 -> 110:", nullptr, nullptr, nullptr}},
        {7, {"Netztransformatoren 380 -> 220:", "Netztransformatoren 380 -> 110:", nullptr, nullptr}},
        {0, {"Netztransformatoren1:", "Netztransformatoren2:", "Netztransformatoren3:", "Netztransformatoren4:"}},
    };
    for (const Fall& f : faelle) {
        leere();
        CNetzTra_xuev seite(nullptr, CQString("wi_trafo_xuev"));
        // The arguments here are voltage group, year and capture mode, in that order, which
        // differs from the netz() helper used by the other page tests.
        auto n = netz(f.gruppe, 2016, 3);
        seite.setze_netz(n, false);
        seite.zeige_netzdaten(n->gib_schluessel_wert(), leistungen(), false);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "group " << f.gruppe << " row " << i + 1);
            if (f.texte[i]) {
                EXPECT_FALSE(seite.BNetztrafo[i]->isHidden());
                EXPECT_EQ(seite.BNetztrafo[i]->text(), QString::fromLatin1(f.texte[i]));
            } else {
                // A row is hidden as a whole: its label, its previous-year label and its input.
                EXPECT_TRUE(seite.BNetztrafo[i]->isHidden());
                EXPECT_TRUE(seite.sNTrBNE[i]->isHidden());
                EXPECT_TRUE(seite.vNTrBNE[i]->isHidden());
            }
        }
        EXPECT_FALSE(seite.vNTrBKU->isHidden());
        EXPECT_FALSE(seite.vNTrSNE->isHidden()) << "capture mode 3 keeps the count block";
    }
}

TEST_F(NetzTraXuev, PowersGoBackUnconvertedAndCountsOnlyOutsideModeOA)
{
    for (uint32_t schema : {2u, 3u}) {
        leere();
        CNetzTra_xuev seite(nullptr, CQString("wi_trafo_xuev"));
        auto n = netz(2, 2016, schema);
        seite.setze_netz(n, false);
        seite.zeige_netzdaten(n->gib_schluessel_wert(), leistungen(), false);
        EXPECT_EQ(seite.vNTrBNE[1]->text(), dezimal("2.1234567")) << "shown as supplied";
        EXPECT_EQ(seite.Anzahl->isHidden(), schema == 2);
        EXPECT_EQ(seite.vNTrSNE->isHidden(), schema == 2);
        seite.vNTrSNE->setValue(40);
        seite.vNTrBNE[0]->setText(QStringLiteral("7.5"));
        CNetzWerte aus;
        // Presets that differ from what the page holds. Mode 2 hides the count block and must
        // leave 77 and 88 alone; mode 3 writes the 40 set above and the 3 from the display.
        aus.ftrafo5 = 77;
        aus.ftrafo6 = 88;
        seite.uebernehme_netzdaten(aus);
        EXPECT_EQ(aus.fleistung, dezimal("7.5"));
        EXPECT_EQ(aus.fleistung_2, dezimal("2.1234567"));
        // Voltage group 2 shows two rows, so the third power sits in a hidden field and still has
        // to reach the record.
        EXPECT_EQ(aus.fleistung_3, dezimal("3")) << "hidden rows are written too";
        EXPECT_EQ(aus.fleistung13, dezimal("0.25"));
        EXPECT_EQ(aus.ftrafo5, schema == 2 ? 77 : 40);
        EXPECT_EQ(aus.ftrafo6, schema == 2 ? 88 : 3);
        CNetzWerte bestand;
        seite.uebernehme_bestandsdaten(bestand);
        EXPECT_EQ(bestand.fleistung, dezimal("7.5"));
    }
}

TEST_F(NetzTraXuev, OtherCaptureModesLeaveWidgetsAndRecordAlone)
{
    // Capture mode 0: display, previous year and take-over all do nothing, so the placeholders
    // stay and the preset "9" survives.
    auto n = netz(5, 2016, 0);
    zeige(n, leistungen());
    EXPECT_EQ(fseite.BNetztrafo[0]->text(), QStringLiteral("Netztransformatoren1:"));
    EXPECT_EQ(fseite.vNTrBNE[0]->text(), QString());
    fseite.zeige_vorjahr(leistungen());
    EXPECT_EQ(fseite.sNTrSNE->text(), QStringLiteral("NTrSNE"));
    CNetzWerte aus;
    aus.fleistung = CQString(QStringLiteral("9"));
    fseite.uebernehme_netzdaten(aus);
    EXPECT_EQ(aus.fleistung, dezimal("9"));
}

TEST_F(NetzTraXuev, UnsetCountsAndRedisplay)
{
    auto n = netz(5, 2016, 3);
    CNetzWerte w = leistungen();
    w.ftrafo5 = UNSET;
    zeige(n, w);
    EXPECT_EQ(fseite.vNTrSNE->value(), 0);
    CNetzWerte vorjahr = leistungen();
    vorjahr.ftrafo5 = UNSET;
    vorjahr.ftrafo6 = 1234;
    fseite.zeige_vorjahr(vorjahr);
    EXPECT_EQ(fseite.sNTrSNE->text(), QString());
    EXPECT_EQ(fseite.sNTrSKU->text(), dezimal("1234"));
    EXPECT_EQ(fseite.sNTrBNE[1]->text(), dezimal("2.1234567"));
    CNetzWerte aus;
    // An unset count that nobody edited is taken over as 0, not as unset.
    fseite.uebernehme_netzdaten(aus);
    EXPECT_EQ(aus.ftrafo5, 0);

    // A second display with values only refreshes the values.
    w.fleistung = CQString(QStringLiteral("42"));
    // The label checked below still carries the text from the first, full display.
    zeige(n, w, true);
    EXPECT_EQ(fseite.vNTrBNE[0]->text(), dezimal("42"));
    EXPECT_EQ(fseite.BNetztrafo[0]->text(), QStringLiteral("Netztransformatoren 110 ->  60:"));
}

TEST_F(NetzTraXuev, CountAboveTheSpinBoxSurvivesAnUntouchedTakeOver)
{
    auto n = netz(2, 2016, 3);
    CNetzWerte w = leistungen();
    // Above the spin box maximum, so the widget shows MAX_ANZAHL while the page still returns
    // 150000. Once the user changes the number, the widget's value counts and the result is 10.
    w.ftrafo5 = 150000;
    zeige(n, w);
    EXPECT_EQ(fseite.vNTrSNE->value(), CNetzTra_xuev::MAX_ANZAHL);
    CNetzWerte aus;
    fseite.uebernehme_netzdaten(aus);
    EXPECT_EQ(aus.ftrafo5, 150000);
    fseite.vNTrSNE->setValue(10);
    fseite.uebernehme_netzdaten(aus);
    EXPECT_EQ(aus.ftrafo5, 10);
}

TEST_F(NetzTraXuev, FormTextsFitAndScreenshot)
{
    // Voltage group 5 fills all four rows with long pair texts, which makes it a demanding case
    // for the width check.
    auto n = netz(5, 2016, 3);
    zeige(n, leistungen());
    fseite.zeige_vorjahr(leistungen());
    fseite.setze_vorjahresfarbe();
    EXPECT_EQ(fseite.objectName(), QStringLiteral("ui_netztra_xuev"));
    EXPECT_EQ(fseite.gib_name(), QStringLiteral("wi_trafo_xuev"));
    bild(&fseite, "netz_xuev_trafo.png");
}

}  // namespace
