// The installation pages of the gas net form: the Austrian statistics, the
// regulating and metering plants (earlier layout and G 410 (A) layout) and
// the regulating plants. What a typed text stores, that showing a net
// writes nothing back, what shows by year, stage and customer version, and
// that the net form shows the registered pages as tabs.
#include "gas/anlagen/cgasnetz_oe_widget.h"
#include "gas/anlagen/cgasnetz_regelanlagen_widget.h"
#include "gas/anlagen/cgasnetz_regelmess_widget.h"
#include "gas/anlagen/gas_anlagenseiten_registrierung.h"
#include "gas/forms/cgasnetz_anlagen_widget.h"
#include "gas/forms/cgasnetzerfassungwidget.h"

#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest/QTest>

using orvesta::test::CBoxAntworten;
using orvesta::test::CGasFormularUmgebung;
using orvesta::test::CGasTestZugriff;
using orvesta::test::gas_netzabbild;
using orvesta::test::gas_testnetz;

namespace {

// Raw reading of a column that holds no value gives this number. It is a double so that one
// expected-value field can serve both counts and lengths; 99999999 is small enough to be exact as
// a double.
constexpr double kUnset = 99999999.0;

// Registers the pages anew for each test, which matters for the test that opens the whole net
// form; the other tests build the page widgets directly. The members are built in the order
// written and torn down in reverse, so fzugriff outlives fumgebung.
class AnlagenNetzseiten : public ::testing::Test {
protected:
    void SetUp() override { registriere_gas_anlagenseiten(); }
    CGasTestZugriff fzugriff;
    CGasFormularUmgebung fumgebung;
};

void tippe(QLineEdit* feld, const QString& text) { orvesta::test::tippe_gas_feld(feld, text); }

// One typed entry together with the column it must reach and the value expected there.
struct SEingabe {
    QLineEdit* feld;
    const char* text;
    int spalte;
    // Picks the getter: true reads the column as a double, false as an integer count.
    bool laenge;
    double wert;
};

// Types the entries one after the other into fields of pages that already show netz, and reads the
// column raw after each. The cases build on one another: "5" followed by "" in the same field
// proves that emptying it clears a value stored before.
void pruefe_eingaben(CGasNetz& netz, std::initializer_list<SEingabe> faelle)
{
    for (const SEingabe& f : faelle) {
        tippe(f.feld, QString::fromUtf8(f.text));
        // Both branches must have one type, so a count is converted to double here. Reading with
        // true lets an unset column come through as 99999999, which the tables expect as kUnset.
        const double gespeichert = f.laenge ? netz.gib_double(f.spalte, true) : netz.gib_uint(f.spalte, true);
        EXPECT_DOUBLE_EQ(gespeichert, f.wert) << f.feld->objectName().toStdString() << " '" << f.text << "'";
    }
}

TEST_F(AnlagenNetzseiten, GetippteWerteLandenInIhrenSpalten)
{
    // Both pages hold the same net at the same time, and some of their fields share a column: fOK
    // and fH1RM both write e_gn_i_zdruck, fHD and fH2RM both write e_gn_i_hdruck.
    auto netz = gas_testnetz(3, 2012);
    CGasNetz_Regelanlagen_widget regel;
    regel.setze_netz(netz.get());
    CGasNetz_OE_widget oe;
    oe.setze_netz(netz.get());
    // The shared columns get different numbers from the two pages, for example e_gn_i_messanlage
    // first 44 and then 1, so a value left by the first page cannot pass for the second. Typing
    // goes key by key: in "-4" the minus is refused and 4 remains, and in "1,234" the last digit
    // is refused and 1.23 remains. The comma is the decimal sign of the typed lengths.
    pruefe_eingaben(*netz, {
                               {regel.fHD, "12", e_gn_i_hdruck, false, 12},
                               {regel.fKZ, "0", e_gn_i_zaehler, false, 0},
                               {regel.fOD, "3", e_gn_i_regelanlage, false, 3},
                               {regel.fOM, "44", e_gn_i_messanlage, false, 44},
                               {regel.fOK, "5", e_gn_i_zdruck, false, 5},
                               {regel.fOK, "", e_gn_i_zdruck, false, kUnset},
                               {regel.fOD, "-4", e_gn_i_regelanlage, false, 4},  // no minus sign
                               {oe.fH1Stahl, "17", e_gn_i_a_stahl1, false, 17},
                               {oe.fH2PE, "8", e_gn_i_a_pe2, false, 8},
                               {oe.fL1Stahl, "12,5", e_gn_d_v_stahl1, true, 12.5},
                               {oe.fL2GG, "3", e_gn_d_v_grauguss2, true, 3},
                               {oe.fL1Mat, "1,234", e_gn_d_v_stahl5, true, 1.23},  // two decimals at most
                               {oe.fL2Sonst, "7", e_gn_d_v_stahl4, true, 7},
                               {oe.fL1Sonst, "", e_gn_d_v_stahl3, true, kUnset},
                               {oe.fH1RM, "2", e_gn_i_zdruck, false, 2},
                               {oe.fH2RM, "6", e_gn_i_hdruck, false, 6},
                               {oe.fL1RM, "9", e_gn_i_regelanlage, false, 9},
                               {oe.fL2RM, "1", e_gn_i_messanlage, false, 1},
                           });
}

// Here the minus sign gets into the field, unlike on the page for the regulating plants, so the
// negative number has to be caught when it is stored. The column then reads as unset, not as 5 and
// not as -5.
TEST_F(AnlagenNetzseiten, AnlagenOhneValidatorSpeichernKeineNegativeAnzahl)
{
    auto netz = gas_testnetz(0, 2017);
    CGasNetz_Anlagen_widget anlagen;
    anlagen.setze_netz(netz.get());
    pruefe_eingaben(*netz, {
                               {anlagen.fB4, "-5", e_gn_i_bio_fluessig, false, kUnset},
                               {anlagen.fB5, "6", e_gn_i_bio_luft, false, 6},
                               {anlagen.fB6, "-1", e_gn_i_bio_sonst, false, kUnset},
                           });
    // The refused entry stays readable in the field; only the column is left unset.
    EXPECT_EQ(anlagen.fB4->text(), "-5");
}

// Filling a field changes its text, and a text change normally stores. The values are chosen so
// that storing the shown text would alter them, which the comparison of the net before and after
// would reveal.
TEST_F(AnlagenNetzseiten, AnzeigeSchreibtNichtsZurueck)
{
    auto netz = gas_testnetz(2, 2012, 1);
    // Shown with six significant digits as 12345.7, so a write-back would lose the last decimal.
    netz->setze_double(e_gn_d_v_stahl1, 12345.67);  // shown rounded
    netz->setze_double(e_gn_d_v_pe2, 1234567.0);
    // A stored zero has to show as "0", whereas an unset column shows an empty field.
    netz->setze_double(e_gn_d_v_pe1, 0.0);
    netz->setze_uint(e_gn_i_a_stahl1, 0);
    netz->setze_uint(e_gn_i_zaehler, 7);
    // No text is expected for this value further down; it takes part through the comparison of the
    // whole net.
    netz->setze_uint(e_gn_i_hdruck, -3);  // a broken count read from the database
    // Taken after the last setter and before any page gets the net, so a later difference can come
    // from the pages alone.
    const QStringList vorher = gas_netzabbild(*netz);
    CGasNetz_OE_widget oe;
    CGasNetz_Regelanlagen_widget regel;
    CGasNetz_regelmess_widget regelmess;
    tippe(oe.fH1PE, QStringLiteral("5"));  // no net yet: nothing written
    oe.setze_netz(netz.get());
    regel.setze_netz(netz.get());
    regelmess.setze_netz(netz.get());
    // Compared after all three pages have been filled from the same net.
    EXPECT_EQ(gas_netzabbild(*netz), vorher);
    EXPECT_EQ(oe.fL1Stahl->text(), "12345.7");
    EXPECT_EQ(oe.fL2PE->text(), "1.23457e+06");
    EXPECT_EQ(oe.fL1PE->text(), "0");
    EXPECT_EQ(oe.fH1Stahl->text(), "0");
    EXPECT_EQ(oe.fH2Stahl->text(), "");
    EXPECT_EQ(regel.fKZ->text(), "7");
    // The page fills the counter field of both layouts, although a net of 2012 shows the later
    // one: fZaehlerEdit belongs to the earlier layout and fGZ to the later.
    EXPECT_EQ(regelmess.fZaehlerEdit->text(), "7");
    EXPECT_EQ(regelmess.fGZ->text(), "7");
    EXPECT_EQ(regel.fOK->text(), "");
}

// While the page changes from the first net to the second, its fields change from 4 to 9. Were the
// first net still the target at that moment, it would receive the 9.
TEST_F(AnlagenNetzseiten, ZweitesNetzBekommtDieEingaben)
{
    auto erstes = gas_testnetz(3, 2012);
    auto zweites = gas_testnetz(3, 2012);
    erstes->setze_uint(e_gn_i_a_pe1, 4);
    zweites->setze_uint(e_gn_i_a_pe1, 9);
    CGasNetz_OE_widget oe;
    oe.setze_netz(erstes.get());
    oe.setze_netz(zweites.get());
    // Checked before anything is typed, so this covers the change of nets alone.
    EXPECT_EQ(erstes->gib_uint(e_gn_i_a_pe1, true), 4);
    tippe(oe.fH1PE, QStringLiteral("11"));
    EXPECT_EQ(zweites->gib_uint(e_gn_i_a_pe1, true), 11);
    // The entry 11 must reach the net shown last and leave the earlier one as it was.
    EXPECT_EQ(erstes->gib_uint(e_gn_i_a_pe1, true), 4);
}

TEST_F(AnlagenNetzseiten, MailverteilerNurFuerKunde24)
{
    for (unsigned kunde : {24u, 4u}) {
        // Lives for one pass of the loop, so the customer number applies to the page built below
        // it.
        CGasFormularUmgebung umgebung(kunde);
        auto netz = gas_testnetz(3, 2015);
        // The blank at the end is there on purpose: the text must be shown and stored untrimmed.
        netz->setze_string(e_gn_s_mailverteiler, CQString("a@b.at; c@d.at "));
        CGasNetz_OE_widget oe;
        oe.setze_netz(netz.get());
        const bool mail = kunde == 24;
        // The page is never shown on screen, so isVisible would be false in both cases. isHidden
        // tells whether the widget itself was hidden.
        EXPECT_EQ(oe.mailLabel->isHidden(), !mail);
        EXPECT_EQ(oe.fmailEdit->isHidden(), !mail);
        EXPECT_FALSE(oe.findChild<QWidget*>(QStringLiteral("line"))->isHidden());
        // For customer 4 the field is not even filled, though the net holds a text.
        EXPECT_EQ(oe.fmailEdit->text(), mail ? "a@b.at; c@d.at " : "");
        // setze_netz leaves the field usable by key events even when hidden, so this also proves
        // that for customer 4 an entry does not overwrite the stored addresses.
        tippe(oe.fmailEdit, QStringLiteral(" x@y.at"));
        EXPECT_EQ(netz->gib_string(e_gn_s_mailverteiler), mail ? " x@y.at" : "a@b.at; c@d.at ") << kunde;
    }
}

TEST_F(AnlagenNetzseiten, RegelanlagenOhneHausreglerUeber5Bar)
{
    // Covers stages on both sides of the two that hide the field, and 99999999 for a net without a
    // stage.
    for (int stufe : {0, 3, 4, 5, 9, 99, 99999999}) {
        auto netz = gas_testnetz(stufe, 2012);
        netz->setze_uint(e_gn_i_hdruck, 6);
        CGasNetz_Regelanlagen_widget regel;
        regel.setze_netz(netz.get());
        // Stage 9 is not in the condition: the field is hidden for 4 and 5 and comes back above
        // them.
        const bool versteckt = stufe == 4 || stufe == 5;
        EXPECT_EQ(regel.LK_HD->isHidden(), versteckt) << stufe;
        EXPECT_EQ(regel.fHD->isHidden(), versteckt) << stufe;
        // The hidden field is filled all the same, and hiding it must not clear the count in the
        // net.
        EXPECT_EQ(regel.fHD->text(), "6");
        for (QWidget* w : std::initializer_list<QWidget*>{regel.fKZ, regel.fOD, regel.fOM, regel.fOK})
            EXPECT_FALSE(w->isHidden()) << stufe;
        EXPECT_EQ(netz->gib_uint(e_gn_i_hdruck, true), 6);
    }
}

TEST_F(AnlagenNetzseiten, RegelmessLayoutNachJahrUndStufe)
{
    // A net given by year and stage, with what the page must show for it. alt stands for the
    // earlier layout with groupBox1 and groupBox2; otherwise groupBox3 to groupBox5 show.
    struct SFall {
        int jahr, stufe;
        bool alt, zdruck, hdruck, lhd;
        const char* hdrucktext;
        const char* lhdtext;
        const char* eingangtext;
    };
    // Ends with a blank, and the expected ranges begin with one, so a complete label has two: "MOP
    // <= 5 bar".
    const QString mop = QStringLiteral("Eingangsdruckstufe MOP ");
    // Year 2010 gives the earlier layout and 2012 the later one. In 2010 stage 1 opens
    // fZDruckEdit, stages 2 and 3 open fHDruckEdit, and stages 0 and 4 open neither. In 2012
    // stages 4 and 9 hide fHD, and its label then carries no range. Blanks count in the
    // comparison: stages 0 and 2 have two after "MOP", stage 3 has one.
    const SFall faelle[] = {
        {2010, 1, true, true, false, true, "Haus-Druckregelgeräte", "Haus-Druckregelgeräte MOP ", ""},
        {2010, 3, true, false, true, true, "Haus-Druckregelgeräte > 1 bar bis 5 bar", "Haus-Druckregelgeräte MOP ",
         ""},
        {2010, 2, true, false, true, true, "Haus-Druckregelgeräte <= 1 bar", "Haus-Druckregelgeräte MOP ", ""},
        {2010, 0, true, false, false, true, "Haus-Druckregelgeräte", "Haus-Druckregelgeräte MOP ", ""},
        {2010, 4, true, false, false, true, "Haus-Druckregelgeräte", "Haus-Druckregelgeräte MOP ", ""},
        {2012, 0, false, false, false, true, "Haus-Druckregelgeräte", "Haus-Druckregelgeräte MOP  <= 0,1 bar",
         " <= 5 bar"},
        {2012, 2, false, false, false, true, "Haus-Druckregelgeräte", "Haus-Druckregelgeräte MOP  > 0,1 bar - 1 bar",
         " <= 5 bar"},
        {2012, 3, false, false, false, true, "Haus-Druckregelgeräte", "Haus-Druckregelgeräte MOP > 1 bar - 5 bar",
         " <= 5 bar"},
        {2012, 4, false, false, false, false, "Haus-Druckregelgeräte", "Haus-Druckregelgeräte MOP ",
         " > 5 bar - 16 bar"},
        {2012, 9, false, false, false, false, "Haus-Druckregelgeräte", "Haus-Druckregelgeräte MOP ", " > 16 bar"},
    };
    for (const SFall& f : faelle) {
        auto netz = gas_testnetz(f.stufe, f.jahr, 1);
        CGasNetz_regelmess_widget seite;
        // Adding the range to the text already in the label would repeat it on the second pass.
        for (int mal = 0; mal < 2; ++mal) {  // a second display gives the same texts
            seite.setze_netz(netz.get());
            const std::string fall = std::to_string(f.jahr) + "/" + std::to_string(f.stufe);
            for (QGroupBox* b : {seite.groupBox1, seite.groupBox2})
                EXPECT_EQ(b->isHidden(), !f.alt) << fall;
            for (QGroupBox* b : {seite.groupBox3, seite.groupBox4, seite.groupBox5})
                EXPECT_EQ(b->isHidden(), f.alt) << fall;
            EXPECT_EQ(seite.fZDruckEdit->isHidden(), !f.zdruck) << fall;
            EXPECT_EQ(seite.ZDruckLabel->isHidden(), !f.zdruck) << fall;
            EXPECT_EQ(seite.fHDruckEdit->isHidden(), !f.hdruck) << fall;
            EXPECT_EQ(seite.HDruckLabel->text(), QString::fromUtf8(f.hdrucktext)) << fall;
            // isHidden looks at the widget's own state and not at its parent's, so fHD may count
            // as shown in the 2010 rows while the later group boxes are hidden.
            EXPECT_EQ(seite.fHD->isHidden(), !f.lhd) << fall;
            EXPECT_EQ(seite.LHD->text(), QString::fromUtf8(f.lhdtext)) << fall;
            // The rows of the earlier layout leave the range empty, so these labels are compared
            // for the later layout alone.
            if (!f.alt)
                for (QLabel* l : {seite.LD, seite.LM, seite.LK})
                    EXPECT_EQ(l->text(), mop + QString::fromUtf8(f.eingangtext)) << fall;
        }
    }
}

TEST_F(AnlagenNetzseiten, RegelmessSchreibtAusDemGeltendenLayout)
{
    auto alt = gas_testnetz(1, 2010, 1);
    CGasNetz_regelmess_widget seite_alt;
    seite_alt.setze_netz(alt.get());
    // The order matters for the last case: fZaehlerEdit holds 7 from the first one, so typing 99
    // into fGZ stores that 7 again.
    pruefe_eingaben(*alt, {
                              {seite_alt.fZaehlerEdit, "7", e_gn_i_zaehler, false, 7},
                              {seite_alt.fZDruckEdit, "2", e_gn_i_zdruck, false, 2},
                              {seite_alt.fRAnlageEdit, "31", e_gn_i_regelanlage, false, 31},
                              {seite_alt.fMAnlageEdit, "5", e_gn_i_messanlage, false, 5},
                              {seite_alt.fMAnlageEdit, "", e_gn_i_messanlage, false, kUnset},
                              // the later layout's field: its slot reads the earlier one
                              {seite_alt.fGZ, "99", e_gn_i_zaehler, false, 7},
                          });
    EXPECT_EQ(seite_alt.fGZ->text(), "99");

    auto neu = gas_testnetz(3, 2012, 1);
    // Fills both counter fields with 4 when the net is shown. Typing 70 into the earlier field
    // then stores the 4 from fGZ, the mirror image of the case above.
    neu->setze_uint(e_gn_i_zaehler, 4);
    CGasNetz_regelmess_widget seite_neu;
    seite_neu.setze_netz(neu.get());
    pruefe_eingaben(*neu, {
                              {seite_neu.fZaehlerEdit, "70", e_gn_i_zaehler, false, 4},
                              {seite_neu.fGZ, "8", e_gn_i_zaehler, false, 8},
                              {seite_neu.fK, "3", e_gn_i_zdruck, false, 3},
                              {seite_neu.fHD, "12", e_gn_i_hdruck, false, 12},
                              {seite_neu.fD, "1", e_gn_i_regelanlage, false, 1},
                              {seite_neu.fM, "0", e_gn_i_messanlage, false, 0},
                          });
}

TEST_F(AnlagenNetzseiten, NetzformularZeigtDieSeitenAlsTabs)
{
    CBoxAntworten boxen;
    {
        // Declared before the form in each block, so the net is still there when the form is
        // destroyed.
        auto netz = gas_testnetz(3, 2012);
        netz->setze_uint(e_gn_i_zdruck, 5);
        CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
        form.setze_netz(netz.get(), true);
        const QStringList tabs = orvesta::test::gas_tabtexte(form.kopf.ftabWidget);
        EXPECT_TRUE(tabs.contains(QStringLiteral("Druckregel- und Messanlagen")));
        EXPECT_FALSE(tabs.contains(QStringLiteral("Regel- und Meßanlagen")));
        auto* regel = form.findChild<CGasNetz_Regelanlagen_widget*>();
        // Stops the test here, because the next lines use the pointer.
        ASSERT_NE(regel, nullptr);
        EXPECT_EQ(regel->gib_netz(), netz.get());
        EXPECT_EQ(regel->fOK->text(), "5");
        // Brings the page to the front so that the text check and the picture include it.
        form.kopf.ftabWidget->setCurrentWidget(regel);
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&form));
        orvesta::test::speichere_gas_bild(&form, "gasnetz_form_regelanlagen.png");
    }
    {
        // The year 2010 together with the third argument 1 leads to the other page and its tab
        // title.
        auto netz = gas_testnetz(1, 2010, 1);
        CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
        form.setze_netz(netz.get(), true);
        EXPECT_TRUE(orvesta::test::gas_tabtexte(form.kopf.ftabWidget).contains(QStringLiteral("Regel- und Meßanlagen")));
        auto* regelmess = form.findChild<CGasNetz_regelmess_widget*>();
        ASSERT_NE(regelmess, nullptr);
        EXPECT_EQ(regelmess->gib_netz(), netz.get());
    }
    {
        // Customer 4 applies until the end of this block.
        CGasFormularUmgebung oesterreich(4);
        auto netz = gas_testnetz(3, 2015);
        CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
        form.setze_netz(netz.get(), true);
        // The Austrian page gets no tab of its own, yet it is found inside the form below and
        // holds the same net.
        EXPECT_EQ(orvesta::test::gas_tabtexte(form.kopf.ftabWidget), (QStringList{"Stammdaten", "Bemerkungen"}));
        auto* oe = form.findChild<CGasNetz_OE_widget*>();
        ASSERT_NE(oe, nullptr);
        EXPECT_EQ(oe->gib_netz(), netz.get());
    }
}

TEST_F(AnlagenNetzseiten, TexteUndBildschirmfotos)
{
    // With customer 24 the mail row is visible and so takes part in the text check.
    CGasFormularUmgebung kunde(24);
    auto netz = gas_testnetz(2, 2012, 1);
    CGasNetz_OE_widget oe;
    oe.setze_netz(netz.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&oe));
    orvesta::test::speichere_gas_bild(&oe, "gasnetz_oe.png");
    CGasNetz_Regelanlagen_widget regel;
    regel.setze_netz(netz.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&regel));
    orvesta::test::speichere_gas_bild(&regel, "gasnetz_regelanlagen.png");
    CGasNetz_regelmess_widget regelmess_neu;
    regelmess_neu.setze_netz(netz.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&regelmess_neu));
    orvesta::test::speichere_gas_bild(&regelmess_neu, "gasnetz_regelmess_g410a.png");
    // Stage 3 of 2010 shows the longest label text of the earlier layout, "Haus-Druckregelgeräte >
    // 1 bar bis 5 bar".
    auto alt = gas_testnetz(3, 2010, 1);
    CGasNetz_regelmess_widget regelmess_alt;
    regelmess_alt.setze_netz(alt.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&regelmess_alt));
    orvesta::test::speichere_gas_bild(&regelmess_alt, "gasnetz_regelmess_alt.png");
}

}  // namespace
