// The inventory pages' variants (report year, pressure stage), their
// group totals, text fit and screenshots.
#include "tests/gas/bestand/gas_bestand_testhilfe.h"
#include "tests/support/formpruefung.h"

#include <QGroupBox>
#include <QLabel>

namespace gas_bestand_test {
namespace {

TEST_F(BestandTest, HouseConnectionsUpTo2016CountPerClass)
{
    auto n = netz(2, 2016);
    // Three of the four classes are set and fDN50A is left unset: its field stays empty and adds
    // nothing, so the total is 10 + 5 + 2 = 17.
    n->setze_uint(e_gn_i_ahadn25, 10);
    n->setze_uint(e_gn_i_ahadn25_50, 5);
    n->setze_uint(e_gn_i_ahadnx, 2);
    CGasNetz_hausanschluesse_widget s;
    s.setze_netz(n.get());
    EXPECT_EQ(s.fform.fDN25A->text(), QString("10"));
    EXPECT_EQ(s.fform.fDN25_50A->text(), QString("5"));
    EXPECT_EQ(s.fform.fDN50A->text(), QString());
    EXPECT_EQ(s.fform.fDNXA->text(), QString("2"));
    EXPECT_EQ(s.fform.fDNSummeA->text(), QString("17"));
    // isHidden reports that a widget itself was hidden. isVisible would be false for all of them
    // here, since the page has not been shown.
    EXPECT_TRUE(s.fform.groupBoxBaujahr->isHidden());
    EXPECT_TRUE(s.fform.Lanzahl_2017->isHidden());
    EXPECT_FALSE(s.fform.Lanzahl->isHidden());
    // Up to 2016 the total is calculated, so it has no frame and takes no input.
    EXPECT_FALSE(s.fform.fDNSummeA->hasFrame());
    EXPECT_TRUE(s.fform.fDNSummeA->isReadOnly());
    // The new count goes into its class column and at once into the total: 17 + 3 = 20.
    tippe(s.fform.fDN50A, "3");
    EXPECT_EQ(n->gib_int(e_gn_i_ahadn50), 3);
    EXPECT_EQ(s.fform.fDNSummeA->text(), QString("20"));
    bild(&s, "hausanschluesse_2016.png");
}

TEST_F(BestandTest, HouseConnectionsFrom2017TakeTheTotalCountAndTheDecades)
{
    auto n = netz(2, 2017);
    n->setze_uint(e_gn_i_ahadnx, 120);
    // A class count that this variant has no visible field for. The total must show the 120 from
    // e_gn_i_ahadnx and not 160.
    n->setze_uint(e_gn_i_ahadn25, 40);
    n->setze_double(e_gn_d_lha1920, 1.5);
    n->setze_double(e_gn_d_lhabaujahrx, 2);
    CGasNetz_hausanschluesse_widget s;
    s.setze_netz(n.get());
    // The initializer_list type is spelled out because the entries are pointers to different
    // widget classes, from which no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{s.fform.Lanzahl, s.fform.fDN25A, s.fform.fDN25_50A,
                                                      s.fform.fDN50A, s.fform.fDNXA})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(s.fform.groupBoxBaujahr->isHidden());
    EXPECT_FALSE(s.fform.Lanzahl_2017->isHidden());
    EXPECT_TRUE(s.fform.fDNSummeA->hasFrame());
    EXPECT_FALSE(s.fform.fDNSummeA->isReadOnly());
    EXPECT_EQ(s.fform.fDNSummeA->text(), QString("120"));
    // The two decade lengths set above: 1.5 + 2.
    EXPECT_EQ(s.fform.fBaujahrSumme->text(), QString("3.5"));
    tippe(s.fform.fDNSummeA, "130");
    EXPECT_EQ(n->gib_int(e_gn_i_ahadnx), 130);
    // Typing the total leaves the class count untouched, and gib_anzahl_ha must not add it: 130,
    // not 170.
    EXPECT_EQ(n->gib_int(e_gn_i_ahadn25), 40);
    EXPECT_EQ(n->gib_anzahl_ha(), 130);
    bild(&s, "hausanschluesse_2017.png");
}

TEST_F(BestandTest, HouseConnectionTotalsFollowTheirGroups)
{
    auto n = netz(2, 2017);
    // Two diameter lengths and one material length. The construction year group has no value, and
    // its total reads "0" instead of being empty.
    n->setze_double(e_gn_d_lhadnx, 1);
    n->setze_double(e_gn_d_lhadn25, 2);
    n->setze_double(e_gn_d_lhawerkstoffx, 4);
    CGasNetz_hausanschluesse_widget s;
    s.setze_netz(n.get());
    EXPECT_EQ(s.fform.fDNSummeL->text(), QString("3"));
    EXPECT_EQ(s.fform.fWerkstoffSumme->text(), QString("4"));
    EXPECT_EQ(s.fform.fBaujahrSumme->text(), QString("0"));
    // A marker again: typing a material length must not recalculate the construction year total.
    s.fform.fBaujahrSumme->setText(QStringLiteral("marke"));
    // 4 is stored for the other materials, so the total becomes 5.5 while the diameter total stays
    // at 3.
    tippe(s.fform.fPVCL, "1.5");
    EXPECT_EQ(s.fform.fWerkstoffSumme->text(), QString("5.5"));
    EXPECT_EQ(s.fform.fDNSummeL->text(), QString("3"));
    EXPECT_EQ(s.fform.fBaujahrSumme->text(), QString("marke"));
    // Emptying the field unsets its column, which takes the 1 out of the diameter total and leaves
    // 2.
    tippe(s.fform.fDNXL, "");
    EXPECT_EQ(n->gib_double(e_gn_d_lhadnx, true), NG);
    EXPECT_EQ(s.fform.fDNSummeL->text(), QString("2"));
}

// Stage 5: the pressure classes and >1000 count; any other stage: not.
// The material total is that of the page's own fields.
TEST_F(BestandTest, Over16BarTotalsByStage)
{
    // The same values give different totals by stage. At stage 5 the pressure classes add up to 4
    // + 6 = 10 and the diameters to 1 + 2 + 5 = 8; at stage 4 the pressure total is 0 and the
    // diameters come to 1 + 2 = 3.
    const struct {
        int stufe;
        const char* mop;
        const char* dn;
    } faelle[] = {{5, "10", "8"}, {4, "0", "3"}};
    for (const auto& f : faelle) {
        auto n = netz(f.stufe, 2019);
        n->setze_double(e_gn_d_l16_25, 4);
        n->setze_double(e_gn_d_l100, 6);
        n->setze_double(e_gn_d_ldn100, 1);
        n->setze_double(e_gn_d_ldnx, 2);
        n->setze_double(e_gn_d_ldn1000, 5);
        // Both 9s lie in material columns of the net that this page does not show. Adding them
        // would turn the expected material total of 3 + 1 = 4 into 22.
        n->setze_double(e_gn_d_lpvc, 9);
        n->setze_double(e_gn_d_lgg_beh, 9);
        n->setze_double(e_gn_d_lst_pe_m, 3);
        n->setze_double(e_gn_d_lwerkstoffx, 1);
        n->setze_double(e_gn_d_l2010_2019, 7);
        CGasNetz_ltg_gt16bar_widget s;
        s.setze_netz(n.get());
        // The stage affects the total, not the display: the pressure class field shows its 4 at
        // stage 4 as well.
        EXPECT_EQ(s.fform.f16_25->text(), QString("4")) << f.stufe;
        EXPECT_EQ(s.fform.fMOPSumme->text(), QString(f.mop)) << f.stufe;
        EXPECT_EQ(s.fform.fDNSumme->text(), QString(f.dn)) << f.stufe;
        // PVC and grey cast iron are on no field of this page.
        EXPECT_EQ(s.fform.fWerkstoffSumme->text(), QString("4")) << f.stufe;
        EXPECT_EQ(s.fform.fBaujahrSumme->text(), QString("7")) << f.stufe;
        tippe(s.fform.fStbitohneKKSL, "0.5");
        EXPECT_EQ(s.fform.fWerkstoffSumme->text(), QString("4.5")) << f.stufe;
        // One picture is enough, as both stages would be saved under the same file name.
        if (f.stufe == 5)
            bild(&s, "leitungen_gt16bar.png");
    }
}

TEST_F(BestandTest, UpTo16BarTotalsCountAllMaterialsAndNoDN1000)
{
    auto n = netz(2, 2019);
    // Must not appear in the diameter total of this page, which is 1 and not 6. On the page above
    // 16 bar the same column does count at stage 5.
    n->setze_double(e_gn_d_ldn1000, 5);
    n->setze_double(e_gn_d_ldn700_1000, 1);
    n->setze_double(e_gn_d_lpvc, 2);
    n->setze_double(e_gn_d_lgg_unbeh, 3);
    // A negative length set directly in the net is added with its sign, giving -1 + 4 = 3 for the
    // construction years.
    n->setze_double(e_gn_d_l1920, -1);
    n->setze_double(e_gn_d_lbaujahrx, 4);
    CGasNetz_ltg_lt16bar_widget s;
    s.setze_netz(n.get());
    EXPECT_EQ(s.fform.fDNSumme->text(), QString("1"));
    EXPECT_EQ(s.fform.fWerkstoffSumme->text(), QString("5"));
    EXPECT_EQ(s.fform.fBaujahrSumme->text(), QString("3"));
    bild(&s, "leitungen_lt16bar.png");
}

TEST_F(BestandTest, AnEmptyNetShowsEmptyFieldsAndZeroTotals)
{
    for (const ESeite art : {ESeite::hausanschluesse, ESeite::lt16bar, ESeite::gt16bar}) {
        // Stage 5 for the page above 16 bar, stage 2 for the others. The year 2019 selects the
        // house connection variant whose count total is typed in.
        auto n = netz(art == ESeite::gt16bar ? 5 : 2, 2019);
        auto s = seite(art);
        zeige(s.get(), n.get());
        for (QLineEdit* f : s->findChildren<QLineEdit*>()) {
            // fDNSummeA is an input in this variant and shows an unset count as empty. The
            // calculated totals, which are read-only, show "0" for a group without values.
            if (f->isReadOnly() || f->objectName() == QLatin1String("fDNSummeA"))
                EXPECT_EQ(f->text(), f->objectName() == QLatin1String("fDNSummeA") ? QString() : QString("0"))
                    << f->objectName().toStdString();
            else
                EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();
        }
    }
}

// The older page: rows and headings by pressure stage.
TEST_F(BestandTest, TheOlderPipelinePageFollowsThePressureStage)
{
    // sichtbar is the number of edits left visible, kopf_v3 the heading of the third supply class,
    // and anschluss tells whether the connection pipeline heading is shown.
    const struct {
        int stufe;
        int sichtbar;
        const char* kopf_v3;
        bool anschluss;
    } faelle[] = {{1, 30, "DN > 200", true}, {4, 9, "DN > 200", false}, {5, 5, "DN > 200 <= 300", false}};
    for (const auto& f : faelle) {
        auto n = netz(f.stufe, 2009);
        CGasNetz_leitungen_widget s;
        s.setze_netz(n.get());
        int sichtbar = 0;
        // Counts edits that are not hidden themselves, since the page is never shown.
        for (QLineEdit* e : s.findChildren<QLineEdit*>())
            sichtbar += e->isHidden() ? 0 : 1;
        EXPECT_EQ(sichtbar, f.sichtbar) << f.stufe;
        // A heading in rich text is taken as "DN > 200" without comparing its markup. At stage 5
        // the expected text differs, so there the label has to hold exactly that plain text.
        EXPECT_EQ(s.fform.VDB200Label->text().contains(QLatin1String("<html>")) ? QString("DN > 200")
                                                                                : s.fform.VDB200Label->text(),
                  QString(f.kopf_v3))
            << f.stufe;
        EXPECT_EQ(!s.fform.fALeitungenLabel->isHidden(), f.anschluss) << f.stufe;
        EXPECT_EQ(s.fform.GraugussLabel->isHidden(), f.stufe != 1) << f.stufe;
        EXPECT_EQ(s.fform.PELabel->isHidden(), f.stufe == 5) << f.stufe;
        // At stage 5 the first two connection steel edits serve as further supply classes. They
        // stay visible although the connection heading is hidden, and their labels carry the
        // diameters above 300.
        if (f.stufe == 5) {
            EXPECT_FALSE(s.fform.fAStahl1Edit->isHidden());
            EXPECT_FALSE(s.fform.fAStahl2Edit->isHidden());
            EXPECT_TRUE(s.fform.fAStahl3Edit->isHidden());
            EXPECT_EQ(s.fform.ADN100Label->text(), QString("DN > 300 <= 500"));
            EXPECT_EQ(s.fform.A_00DN200Label->text(), QString("DN > 500"));
        }
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&s)) << f.stufe;
        // Each stage writes a file of its own, so the pictures do not overwrite one another.
        bild(&s, f.stufe == 5 ? "leitungen_stufe5.png" : f.stufe == 4 ? "leitungen_stufe4.png" : "leitungen.png");
    }
}

TEST_F(BestandTest, PagesKeepTheirObjectNamesAndFixedFields)
{
    const struct {
        ESeite art;
        const char* name;
        // Counts all edits, including the calculated totals and those hidden in some variants. On
        // the older page it equals the 30 edits visible at stage 1.
        int felder;
    } faelle[] = {{ESeite::hausanschluesse, "gasnetz_hausanschluesse", 34},
                  {ESeite::leitungen, "gasnetz_leitungen", 30},
                  {ESeite::lt16bar, "gasnetz_ltg_lt16bar", 37},
                  {ESeite::gt16bar, "gasnetz_ltg_gt16bar", 41}};
    for (const auto& f : faelle) {
        auto s = seite(f.art);
        EXPECT_EQ(s->objectName(), QString(f.name));
        EXPECT_EQ(s->minimumSize(), QSize(380, 270)) << f.name;
        const auto felder = s->findChildren<QLineEdit*>();
        EXPECT_EQ(felder.size(), f.felder) << f.name;
        for (QLineEdit* e : felder) {
            EXPECT_EQ(e->maximumWidth(), 50) << e->objectName().toStdString();
            // No net has been shown yet, so even the totals are empty; their "0" appears once a
            // net is set.
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        }
    }
}

TEST_F(BestandTest, TextsFitOnEveryPage)
{
    for (const ESeite art : {ESeite::hausanschluesse, ESeite::leitungen, ESeite::lt16bar, ESeite::gt16bar}) {
        auto s = seite(art);
        // The year 2009 goes with the older page and 2019 with the others. A net is set before
        // measuring because stage and year decide which rows and headings are visible.
        auto n = netz(art == ESeite::gt16bar ? 5 : 2, art == ESeite::leitungen ? 2009 : 2019);
        zeige(s.get(), n.get());
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(s.get())) << s->objectName().toStdString();
    }
}

}  // namespace
}  // namespace gas_bestand_test
