// The call-taker's hint panel: one answer per question, the level ticks
// each in its column, loading from the record, the record's check of the
// hints, "Beenden" and the sub-window's close, and a record gone or a form
// closed while the panel is open.
#include "tests/gas/meldung/kurzmeldung_testhilfen.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

namespace orvesta::test {
namespace {

// These tests click the panel's twelve boxes and compare them with the twelve columns of the
// record. SPALTEN and box() share one index order: 0 to 2 WIE, 3 to 5 WO, 6 to 8 the messages A to
// C, 9 to 11 the measures A to C. A change to one order needs the same change in the other, and in
// the expected rows. Records come from meldung() and panels from oeffne(), and raeume_auf() lets
// closed windows go before the result is checked.
const int SPALTEN[12] = {e_gs_b_hinweis_wie1,  e_gs_b_hinweis_wie2,  e_gs_b_hinweis_wie3,  e_gs_b_hinweis_wo1,
                         e_gs_b_hinweis_wo2,   e_gs_b_hinweis_wo3,   e_gs_b_hinweis_A_mit, e_gs_b_hinweis_B_mit,
                         e_gs_b_hinweis_C_mit, e_gs_b_hinweis_A_mas, e_gs_b_hinweis_B_mas, e_gs_b_hinweis_C_mas};

class HinweisTest : public GasKurzmeldungTest {
protected:
    unsigned kundenversion() const override { return 27; }
    // The record goes into the list of loaded records, so the tests do not free it themselves,
    // apart from the loop that empties the list and the test that deletes it under the open panel.
    CGasStoerung* meldung()
    {
        auto* s = new CGasStoerung(CGasSchluessel(99, gib_text_meldung(), gib_text_meldung(), 2024));
        s->setze_nummer(CQString("M-3"));
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }
    // Opened as the fault form's service does it.
    CGasStoerungshinweis_widget* oeffne(CGasStoerung* s, int* beendet = nullptr)
    {
        // The callback holds the caller's counter by pointer, so the counter must live as long as
        // the panel can report. With null, nothing is counted.
        gib_gas_stoerungsformular_dienste().zeige_hinweisfenster(gib_mdi_bereich(), s, [beendet] {
            if (beendet) ++*beendet;
        });
        const auto panels = offene_fenster<CGasStoerungshinweis_widget>();
        // Null for no panel and also for more than one, so a panel left over from an earlier pass
        // makes the caller's assertion fail.
        return panels.size() == 1 ? panels.front() : nullptr;
    }
    static QCheckBox* box(CGasStoerungshinweis_widget* p, int i)
    {
        QCheckBox* b[12] = {p->fcBWie1,        p->fcBWie2,        p->fcBWie3,        p->fcBWo1,
                            p->fcBWo2,         p->fcBWo3,         p->fcBAMitteilung, p->fcBBMitteilung,
                            p->fcBCMitteilung, p->fcBAMassnahme,  p->fcBBMassnahme,  p->fcBCMassnahme};
        return b[i];
    }
    static std::vector<bool> werte(const CGasStoerung* s)
    {
        std::vector<bool> w;
        for (int spalte : SPALTEN) w.push_back(s->gib_bool(spalte));
        return w;
    }
};

// (boxes clicked in order, by index; the twelve columns afterwards)
struct SKlickFall {
    // Indexes into box(); a repeated index clicks the same box again and so unticks it.
    std::vector<int> klicks;
    std::vector<bool> erwartet;
};

TEST_F(HinweisTest, HakenSchreibenIhreSpaltenEineAntwortJeFrage)
{
    // In the first row box 0 sets wie1, then box 1 sets wie2 and clears wie1, so index 1 alone
    // stays true. In the fourth row 6, 11 and 4 belong to different groups, so all three stay.
    const SKlickFall faelle[] = {
        // "starker Gasgeruch" after "Gasausströmung und Gasgeruch" unticks it.
        {{0, 1}, {false, true, false, false, false, false, false, false, false, false, false, false}},
        // Unticking the only WO answer leaves none.
        {{3, 3}, {false, false, false, false, false, false, false, false, false, false, false, false}},
        {{3, 5}, {false, false, false, false, false, true, false, false, false, false, false, false}},
        // Level ticks are independent of each other and of the answers.
        {{6, 11, 4}, {false, false, false, false, true, false, true, false, false, false, false, true}},
        {{2, 8, 8}, {false, false, true, false, false, false, false, false, false, false, false, false}},
    };
    for (const SKlickFall& fall : faelle) {
        CGasStoerung* s = meldung();
        CGasStoerungshinweis_widget* p = oeffne(s);
        ASSERT_NE(p, nullptr);
        for (int i : fall.klicks) box(p, i)->click();
        EXPECT_EQ(werte(s), fall.erwartet);
        // The record was compared above; the boxes must agree with it, so that an answer cleared
        // in the record is not still shown as ticked.
        for (int i = 0; i < 12; ++i) EXPECT_EQ(box(p, i)->isChecked(), fall.erwartet[static_cast<size_t>(i)]) << i;
        p->fpBBeenden->click();
        raeume_auf();
        // The records go after their panel has closed, and the next pass starts with no panel, as
        // oeffne() requires.
        CGasStoerung::loesche_alle_stoerungen();
    }
}

TEST_F(HinweisTest, LadenZeigtDieWerteUndDieErsteAntwortGewinnt)
{
    CGasStoerung* s = meldung();
    // Two WIE answers at once cannot come from clicking, only from stored data. Loading keeps wie1
    // and also clears wie3 in the record, not just in its box.
    for (int spalte : {e_gs_b_hinweis_wie1, e_gs_b_hinweis_wie3, e_gs_b_hinweis_wo2, e_gs_b_hinweis_B_mit})
        s->setze_bool(spalte, true);
    CGasStoerungshinweis_widget* p = oeffne(s);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->fcBWie1->isChecked());
    EXPECT_FALSE(p->fcBWie3->isChecked());
    EXPECT_TRUE(p->fcBWo2->isChecked());
    EXPECT_TRUE(p->fcBBMitteilung->isChecked());
    EXPECT_FALSE(s->gib_bool(e_gs_b_hinweis_wie3));
    EXPECT_TRUE(s->gib_bool(e_gs_b_hinweis_wie1));
}

TEST_F(HinweisTest, PruefungDerHinweiseNachDenHaken)
{
    CGasStoerung* s = meldung();
    CGasStoerungshinweis_widget* p = oeffne(s);
    ASSERT_NE(p, nullptr);
    CQString text;
    EXPECT_FALSE(s->pruefe_gasgeruch_hinweise(text));
    p->fcBWo1->click();
    p->fcBWie2->click();
    // WO and WIE are answered, but the level has no message tick yet, so the check names the
    // missing one. With both A ticks it passes and empties the text left by the failed call.
    EXPECT_FALSE(s->pruefe_gasgeruch_hinweise(text));
    EXPECT_TRUE(text.contains("Im Haus für Mitteilung an den Anrufer"));
    p->fcBAMitteilung->click();
    p->fcBAMassnahme->click();
    EXPECT_TRUE(s->pruefe_gasgeruch_hinweise(text));
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(HinweisTest, BeendenMeldetSichNochOffenUndSchliesstDann)
{
    CGasStoerung* s = meldung();
    int beendet = 0;
    CGasStoerungshinweis_widget* p = oeffne(s, &beendet);
    ASSERT_NE(p, nullptr);
    QPointer<CGasStoerungshinweis_widget> panel(p);
    QPointer<CQMdiSubWindow> fenster(p->gib_unterfenster());
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->mdiArea(), gib_mdi_bereich());
    bool offen_beim_signal = false;
    // Samples the state at the moment of the signal; afterwards the panel is gone and could not be
    // asked.
    QObject::connect(p, &CGasStoerungshinweis_widget::setting_beenden_signal, [&] { offen_beim_signal = panel && !panel->isHidden(); });
    p->fcBWo3->click();
    p->fpBBeenden->click();
    // The panel first, then its frame.
    raeume_auf();
    raeume_auf();
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(offen_beim_signal);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(fenster);
    EXPECT_TRUE(s->gib_bool(e_gs_b_hinweis_wo3));
}

TEST_F(HinweisTest, SchliessenDesUnterfenstersOhneSignalDieHakenBleiben)
{
    CGasStoerung* s = meldung();
    int beendet = 0;
    CGasStoerungshinweis_widget* p = oeffne(s, &beendet);
    ASSERT_NE(p, nullptr);
    QPointer<CGasStoerungshinweis_widget> panel(p);
    p->fcBCMitteilung->click();
    // Closing the frame bypasses the button, so the callback stays silent. The tick survives
    // because the click itself wrote it to the record.
    p->gib_unterfenster()->close();
    raeume_auf();
    EXPECT_EQ(beendet, 0);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(s->gib_bool(e_gs_b_hinweis_C_mit));
}

TEST_F(HinweisTest, GeloeschteStoerungWirdNichtMehrBeschrieben)
{
    CGasStoerung* s = meldung();
    CGasStoerungshinweis_widget* p = oeffne(s);
    ASSERT_NE(p, nullptr);
    delete s;
    // The panel must notice the deletion and hold null. The clicks that follow still change the
    // boxes but have no record to write to.
    EXPECT_EQ(p->gib_stoerung(), nullptr);
    p->fcBWie1->click();
    p->fcBAMassnahme->click();
    EXPECT_TRUE(p->fcBWie1->isChecked());
    p->fpBBeenden->click();
    raeume_auf();
}

TEST_F(HinweisTest, PanelGehtMitDemStoerungsformular)
{
    CGasStoerung* s = meldung();
    auto* formular = new CTestGasFormular(gib_mdi_bereich(), EGasFormularArt::stoerung);
    // The panel is not given this form; what the two share here is the record.
    formular->stoerung = s;
    CGasStoerungshinweis_widget* p = oeffne(s);
    ASSERT_NE(p, nullptr);
    QPointer<CGasStoerungshinweis_widget> panel(p);
    delete formular;
    raeume_auf();
    EXPECT_FALSE(panel);
}

TEST_F(HinweisTest, TitelMindestgroesseTextePassenUndBildschirmfoto)
{
    CGasStoerung* s = meldung();
    CGasStoerungshinweis_widget* p = oeffne(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "CGasStoerungshinweis");
    EXPECT_EQ(p->objectName(), "GasStoerungshinweis");
    EXPECT_EQ(p->gib_unterfenster()->size(), p->gib_unterfenster()->minimumSizeHint());
    EXPECT_NE(p->gib_unterfenster()->size(), QSize(785, 809));
    EXPECT_EQ(p->fcBWie1->text(), "Gasauströmung und Gasgeruch");
    EXPECT_TRUE(p->fcBAMitteilung->text().isEmpty());
    p->fcBWo1->click();
    p->fcBWie2->click();
    p->fcBAMitteilung->click();
    EXPECT_TRUE(pruefe_texte_passen(p));
    // Saving an image does not create missing directories.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(p->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_hinweisfenster.png")));
}

}  // namespace
}  // namespace orvesta::test
