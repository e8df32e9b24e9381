// The gas fault form offscreen: the layout alone, a fault shown with the
// registered pages only and in their order, the check-status display, the
// traffic light of a message and the auto-save interval.
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"

#include "gas/model/cgasinfobasis.h"

#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using orvesta::test::GasStoerungsformularTest;
using S = EGasStoerungsseite;

namespace {

// Checks how the form turns a fault or a message into tabs, labels, a check display and a traffic
// light. A test first sets up the pages, services and settings it needs, builds a record with the
// fixture's helpers, shows it with setze_stoerung() and then reads the form's public widgets. That
// order matters, because the form picks its tabs while it shows the record. Settings, the customer
// version and the record lists are global, so several tests reset them. The helper here gives a
// time the stated number of minutes before now, for rules that measure a message's age.
CZeitVDN vor_minuten(int minuten)
{
    return CZeitVDN(QDateTime::currentDateTime().addSecs(-60 * minuten));
}

TEST_F(GasStoerungsformularTest, TheLayoutAloneHasTheRemarksTabARedLampAndItsDefaults)
{
    // No record is set in this test, so everything checked comes from the constructor.
    CGasStoerungErfassungWidget f(nullptr, CQString());
    ASSERT_EQ(f.ftabWidget->count(), 1);
    EXPECT_EQ(f.ftabWidget->tabText(0), QStringLiteral("Bemerkungen"));
    EXPECT_EQ(f.remarkpage->children().size(), 0);
    // The lamp and the date field are read through their Qt properties, which hold the values the
    // layout set.
    EXPECT_EQ(f.fpruefLed->property("color").value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(f.fpruefLed->property("darkFactor").toInt(), 300);
    EXPECT_EQ(f.fgeprueftDatumEdit->property("dateTime").toDateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_EQ(f.objectName(), QStringLiteral("ui_gasstoerungerfassungwidget"));
    EXPECT_FALSE(f.fsperrecheck->isEnabled());
    EXPECT_FALSE(f.fpruefButton->isEnabled());
    EXPECT_EQ(f.fschreibberCheck, nullptr) << "the save control took the placeholder's place";
    EXPECT_NE(f.gib_speichercheck(), nullptr);
}

TEST_F(GasStoerungsformularTest, AFaultShowsItsHeaderAndOnlyTheRegisteredPagesInTheirOrder)
{
    // Registered in a different order from the tabs expected below, to show that the form's own
    // order decides.
    registriere_seite(S::altdaten, QStringLiteral("alt"));
    registriere_seite(S::ereignis, QStringLiteral("ereignis"));
    registriere_seite(S::hal, QStringLiteral("hal"));
    registriere_seite(S::unterbrechungen, QStringLiteral("vu"));
    setze_einstellung_wert("/Orvesta/Gas/Altdatenerfassung", true);
    CGasStoerung* s = stoerung(netz(2023));
    s->setze_string(e_gs_s_ua, CQString("11"));
    s->setze_string(e_gs_s_stoerort, CQString("2"));
    s->setze_string(e_gs_s_stoer_ort, CQString("Nordheim"));
    s->setze_bemerkung(CQString("Leck am Hausanschluss"));

    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    // Switched off again before the first check, so a failed assertion cannot leave it on for
    // later tests.
    setze_einstellung_wert("/Orvesta/Gas/Altdatenerfassung", false);

    EXPECT_EQ(f.windowTitle(), QStringLiteral("Störung ") + s->gib_name());
    EXPECT_EQ(f.fnetzbetrnrLabel->text(), QStringLiteral("9870001"));
    EXPECT_EQ(f.fnetznmrLabel->text(), QStringLiteral("N-17"));
    EXPECT_EQ(f.fjahr->text(), QStringLiteral("2023"));
    EXPECT_EQ(f.fnetznameLabel->text(), QStringLiteral("Ortsnetz Nord"));
    EXPECT_EQ(f.fnr->text(), QStringLiteral("00042"));
    EXPECT_EQ(f.fstoernmrLabel->text(), QStringLiteral("Störungsnummer"));
    EXPECT_EQ(f.gib_bemerkungseditor()->toPlainText(), QStringLiteral("Leck am Hausanschluss"));
    // The record now knows the form as its observer, which is how check results get back to the
    // display.
    EXPECT_EQ(s->gib_formular_beobachter(), &f);
    // Absent kinds make no tab; the pipelines page shows for object class 1.
    EXPECT_EQ(tabs(f), (QStringList{"Ereignis", "Leitungen u. Hausanschlüsse", "BNA-Daten", "Altdaten",
                                    "Bemerkungen", "Dokumente"}));
    // Exactly one page object per registered kind was created, and each one must show the place of
    // the record.
    ASSERT_EQ(seiten.size(), 4u);
    for (auto* seite : seiten) EXPECT_EQ(seite->feld->text(), QStringLiteral("Nordheim")) << seite->objectName().toStdString();
    // Loading must end with both the loading flag and the signal block released, or later input
    // would be ignored.
    EXPECT_FALSE(f.ist_ladend());
    EXPECT_FALSE(f.sind_signale_blockiert());
    // Showing writes nothing back.
    EXPECT_EQ(s->gib_bemerkung(), CQString("Leck am Hausanschluss"));

    // A read-only record takes no input into the record through the form.
    f.resize(1100, 700);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&f));
    f.show();
    // Lets the pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(artefakt("stoerungsformular.png")));
}

TEST_F(GasStoerungsformularTest, TheObjectPagesFollowTheObjectClassOneAtATime)
{
    registriere_seite(S::hal, QStringLiteral("hal"));
    registriere_seite(S::gta, QStringLiteral("gta"));
    registriere_seite(S::kundenanlage, QStringLiteral("kunde"));
    // Each case names a place, a network year and the one object tab expected; a null tab means
    // that none may appear.
    struct SFall {
        const char* ort;
        int jahr;
        // Place 2 brings the pipelines tab in 2023 but no object tab in 2009, so the year decides
        // as well as the place.
        const char* tab;
    } faelle[] = {{"2", 2023, "Leitungen u. Hausanschlüsse"}, {"4", 2023, "Kundenanlage"},
                  {"11", 2023, "Gastechn. Anlage"}, {"", 2023, nullptr}, {"2", 2009, nullptr}};
    for (const auto& fall : faelle) {
        // The list still holds the pages of the previous case, whose form is already gone.
        seiten.clear();
        CGasStoerung* s = stoerung(netz(fall.jahr));
        s->setze_string(e_gs_s_ua, CQString("11"));
        s->setze_string(e_gs_s_stoerort, CQString(fall.ort));
        {
            // The inner block destroys the form before the records it shows are deleted below.
            CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
            f.setze_stoerung(s, false);
            const QStringList t = tabs(f);
            // Sums the hits over all three object tabs, so a second tab beside the expected one
            // would also fail the test.
            int gefunden = 0;
            for (const char* n : {"Leitungen u. Hausanschlüsse", "Kundenanlage", "Gastechn. Anlage"})
                gefunden += t.count(QString::fromUtf8(n));
            EXPECT_EQ(gefunden, fall.tab ? 1 : 0) << fall.ort << " " << fall.jahr;
            if (fall.tab) EXPECT_TRUE(t.contains(QString::fromUtf8(fall.tab))) << fall.ort;
        }
        // Faults go before the networks they were created for.
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
    }
}

TEST_F(GasStoerungsformularTest, TheConstructionYearFieldsHideForPlaces1And8Before2017)
{
    registriere_seite(S::hal, QStringLiteral("hal"));
    // The two years on either side of the limit: 2016 must hide the fields and 2017 must show
    // them.
    for (int jahr : {2016, 2017}) {
        seiten.clear();
        CGasStoerung* s = stoerung(netz(jahr));
        s->setze_string(e_gs_s_ua, CQString("11"));
        s->setze_string(e_gs_s_stoerort, CQString("8"));
        {
            CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
            f.setze_stoerung(s, false);
            // These two assertions guard the index and the back() call that follow.
            ASSERT_EQ(seiten.size(), 1u);
            ASSERT_FALSE(seiten[0]->baujahr.empty());
            // baujahr collects what the page was told; only the last call counts, as it sets the
            // final state.
            EXPECT_EQ(seiten[0]->baujahr.back(), jahr >= 2017) << jahr;
        }
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
    }
}

TEST_F(GasStoerungsformularTest, TheStatusBoxListsFailedKindsFirstAndTheCheckButtonFollowsThem)
{
    // Captured by reference in the service below, so a later assignment changes what the next
    // check delivers.
    std::map<int, bool> ergebnis{{0, true}, {1, false}, {2, true}, {3, false}};
    SGasPlausiDienste dienste;
    // Stands in for the real check: it stores the results in the record, tells the observing form
    // and returns a report text.
    dienste.plausibilisiere = [&](CGasStoerung& s, CGasPlausiErgebnisse&, QString& text, bool) {
        s.setze_plausi_ergebnisse(ergebnis, true);
        if (s.gib_formular_beobachter()) s.gib_formular_beobachter()->plausi_ergebnisse_geaendert(ergebnis);
        text = QStringLiteral("Regel verletzt");
    };
    registriere_gas_plausi_dienste(dienste);
    CGasStoerung* s = stoerung(netz());
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    // Four results give three entries, since class 0 is not listed. Failed classes 1 and 3 come
    // first, then the passed class 2.
    ASSERT_EQ(f.exstatusBox->count(), 3);
    EXPECT_EQ(f.exstatusBox->itemText(0), CGasmisc::gib_plausi_klassen_name(1));
    EXPECT_EQ(f.exstatusBox->itemText(1), CGasmisc::gib_plausi_klassen_name(3));
    EXPECT_EQ(f.exstatusBox->itemText(2), CGasmisc::gib_plausi_klassen_name(2));
    EXPECT_TRUE(f.fpruefButton->isEnabled()) << "failed kinds leave the report button usable";

    ergebnis = {{0, true}, {1, true}};
    f.aktualisiere_pruefanzeige();
    // The record gets the new results before the form is told, so both agree when the display is
    // rebuilt.
    s->setze_plausi_ergebnisse(ergebnis, true);
    f.plausi_ergebnisse_geaendert(ergebnis);
    EXPECT_FALSE(f.fpruefButton->isEnabled()) << "a fault whose kinds all passed";
    EXPECT_EQ(f.fpruefLed->gib_farbe(), QColor(Qt::yellow)) << "passed but not completed";

    // With no results at all the box disappears and the lamp falls back to red.
    s->setze_plausi_ergebnisse({}, true);
    f.zeige_pruefstatus(99999999);
    EXPECT_TRUE(f.exstatusBox->isHidden());
    EXPECT_EQ(f.fpruefLed->gib_farbe(), QColor(Qt::red));
}

TEST_F(GasStoerungsformularTest, WithoutRegisteredChecksTheFormClaimsNoPassedCheck)
{
    CGasStoerung* s = stoerung(netz());
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    EXPECT_TRUE(s->gib_plausi_ergebnisse().empty());
    // Only green is ruled out, because an empty result must not look like a passed check.
    EXPECT_NE(f.fpruefLed->gib_farbe(), QColor(Qt::green));
}

// One traffic light case. A null meldetext leaves the note unset, and an invalid led colour means
// that the lamp must not change.
struct SAmpelFall {
    const char* name;
    const char* inhalt;
    int minuten;
    const char* meldetext;
    QColor led;
    bool hinweis;
    const char* ablauf;  // null: hidden
};

class GasAmpel : public GasStoerungsformularTest, public ::testing::WithParamInterface<SAmpelFall> {};

TEST_P(GasAmpel, TheTrafficLightOfAMessageFollowsTheThirtyMinuteRule)
{
    const SAmpelFall& fall = GetParam();
    CGasStoerung* m = meldung();
    m->setze_string(e_gs_s_meld_inhalt, CQString(fall.inhalt));
    // The begin is relative to now, so 29 and 31 minutes lie one minute either side of the limit.
    m->setze_zeit(e_gs_v_meld_zeit, vor_minuten(fall.minuten));
    if (fall.meldetext) m->setze_bemerkung_30minuten(CQString(fall.meldetext));
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(m, false);
    // Blue is no expected result, so a lamp the slot leaves alone can be told from one it sets.
    f.fpruefLed->setze_farbe(Qt::blue);
    // Called directly instead of waiting for the timer.
    f.AktualisiereAmpel_slot();
    if (fall.led.isValid()) EXPECT_EQ(f.fpruefLed->gib_farbe(), fall.led);
    else EXPECT_EQ(f.fpruefLed->gib_farbe(), QColor(Qt::blue)) << "the lamp keeps its colour";
    // The form is never shown, so isVisible() would be false for all its widgets; isHidden()
    // reports the explicit hiding alone.
    EXPECT_EQ(!f.fkritMeldungshinweis->isHidden(), fall.hinweis);
    if (fall.ablauf) {
        EXPECT_FALSE(f.fAblauflCDNumber->isHidden());
        EXPECT_EQ(f.fAblauflCDNumber->text(), QString::fromUtf8(fall.ablauf));
    } else {
        EXPECT_TRUE(f.fAblauflCDNumber->isHidden());
    }
}

// At 31 minutes the lamp is red and the hint shows, but a note text removes the hint and leaves
// the lamp as it was. Content 4 stays green without a clock even at 45 minutes.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GasAmpel,
    ::testing::Values(SAmpelFall{"innerhalb", "1", 29, nullptr, QColor(Qt::yellow), false, "Ablauf:0:29 hh:mm"},
                      SAmpelFall{"ueberschritten", "1", 31, nullptr, QColor(Qt::red), true, "Ablauf:0:31 hh:mm"},
                      SAmpelFall{"mit_text", "1", 31, "Rückruf erfolgt", QColor(), false, "Ablauf:0:31 hh:mm"},
                      SAmpelFall{"nicht_dringend", "4", 45, nullptr, QColor(Qt::green), false, nullptr}),
    [](const ::testing::TestParamInfo<SAmpelFall>& info) { return std::string(info.param.name); });

TEST_F(GasStoerungsformularTest, AForwardedMessageFreezesTheClockAndAnEarlierEndCountsAsOverdue)
{
    CGasStoerung* m = meldung();
    m->setze_string(e_gs_s_meld_inhalt, CQString("2"));
    const CZeitVDN beginn(QDateTime(QDate(2023, 5, 1), QTime(10, 0)));
    m->setze_zeit(e_gs_v_meld_zeit, beginn);
    // With an end time set, the clock shows 10:20 minus 10:00, so 0:20, however long ago the
    // message was. That is under thirty minutes and gives yellow.
    m->setze_zeit(e_gs_v_wl_um2, CZeitVDN(QDateTime(QDate(2023, 5, 1), QTime(10, 20))));
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(m, false);
    f.AktualisiereAmpel_slot();
    EXPECT_EQ(f.fAblauflCDNumber->text(), QStringLiteral("Ablauf:0:20 hh:mm"));
    EXPECT_EQ(f.fpruefLed->gib_farbe(), QColor(Qt::yellow));
    // The end is now ten minutes before the begin. A plain comparison with thirty would pass it,
    // yet it must turn red.
    m->setze_zeit(e_gs_v_wl_um2, CZeitVDN(QDateTime(QDate(2023, 5, 1), QTime(9, 50))));
    f.AktualisiereAmpel_slot();
    EXPECT_EQ(f.fpruefLed->gib_farbe(), QColor(Qt::red)) << "an end before the begin is overdue";
}

TEST_F(GasStoerungsformularTest, ShowingAMessageTwiceLeavesOneTrafficLightTimer)
{
    CGasStoerung* m = meldung();
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(m, false);
    f.setze_stoerung(m, false, false);
    // Objects given to deleteLater() go only when this event is handled, so it is sent here before
    // the timers are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto timer = f.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    int ampeln = 0;
    for (QTimer* t : timer)
        if (t->interval() == 10000 && t->isActive()) ++ampeln;
    EXPECT_EQ(ampeln, 1);
    ASSERT_NE(f.gib_ampeltimer(), nullptr);
    EXPECT_EQ(f.fstoernmrLabel->text(), QStringLiteral("Meldungsnummer"));
    EXPECT_EQ(f.ferzStoeButton->text(), QStringLiteral("Störung erzeugen"));
    EXPECT_TRUE(f.fnetznmrLabel->isHidden());
}

TEST_F(GasStoerungsformularTest, TheAutoSaveIntervalIsAtLeastOneMinute)
{
    // Pairs of the setting in minutes and the expected milliseconds. 0 is raised to one minute, 3
    // gives 3 * 60000 = 180000, and 100000 is cut to one day. Uncut, it would be 6000000000, too
    // large for a 32-bit int.
    const std::pair<unsigned, int> faelle[] = {{0u, 60000}, {1u, 60000}, {3u, 180000}, {100000u, 24 * 60 * 60000}};
    for (const auto& fall : faelle) {
        setze_einstellung_wert("/Orvesta/Auto_Sichern_Intervall", fall.first);
        EXPECT_EQ(CGasStoerungErfassungWidget::gib_auto_sichern_millisekunden(), fall.second) << fall.first;
    }
}

TEST_F(GasStoerungsformularTest, PageJumpBringsTheObjectPageOfThePlaceForward)
{
    registriere_seite(S::ereignis, QStringLiteral("ereignis"));
    registriere_seite(S::kundenanlage, QStringLiteral("kunde"));
    CGasStoerung* s = stoerung(netz());
    s->setze_string(e_gs_s_ua, CQString("11"));
    s->setze_string(e_gs_s_stoerort, CQString("5"));
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    // The argument is a page number, not a tab index: 6 stands for whichever object page the place
    // has, here the customer page for place 5.
    f.zeige_seite(6);
    EXPECT_EQ(f.ftabWidget->tabText(f.ftabWidget->currentIndex()), QStringLiteral("Kundenanlage"));
    f.zeige_seite(0);
    EXPECT_EQ(f.ftabWidget->tabText(f.ftabWidget->currentIndex()), QStringLiteral("Ereignis"));
    f.zeige_seite(4);  // no damages page: nothing changes
    EXPECT_EQ(f.ftabWidget->tabText(f.ftabWidget->currentIndex()), QStringLiteral("Ereignis"));
}

TEST_F(GasStoerungsformularTest, TheServicesOfLaterSubsystemsSayTheyAreNotAvailable)
{
    orvesta::test::CBoxAntwort antwort;
    CGasStoerung* s = stoerung(netz());
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    for (QPushButton* b : {f.fberichtButton, f.fzeigeDVGW, f.fstatistikButton}) {
        // Cleared for each button, so a message from the one before cannot satisfy the check.
        antwort.texte.clear();
        // click() does nothing on a disabled button, so the button is enabled first.
        b->setEnabled(true);
        b->click();
        EXPECT_TRUE(antwort.enthaelt(gib_text_nicht_verfuegbar())) << b->objectName().toStdString();
    }
}

// One combination of customer version, message setting and network year, with the full tab list
// expected in its order.
struct SVarianteFall {
    const char* name;
    unsigned kunde;
    bool meldungen;
    int jahr;
    QStringList tabs;
    bool gasgeruch_sichtbar;
};

class GasStoerungsformularVariante : public GasStoerungsformularTest,
                                     public ::testing::WithParamInterface<SVarianteFall> {
protected:
    // Runs even after a failed assertion, so the customer version never leaks into the next test.
    void TearDown() override
    {
        setze_kundenversion(0);
        GasStoerungsformularTest::TearDown();
    }
};

TEST_P(GasStoerungsformularVariante, TheMessagePagesFollowTheSettingAndTheVariant)
{
    const SVarianteFall& fall = GetParam();
    setze_kundenversion(fall.kunde);
    setze_einstellung_wert("/Privat/Meldungen", fall.meldungen);
    setze_einstellung_wert("/Orvesta/Gas/Altdatenerfassung", true);
    // All four pages are registered in each case, so a missing tab is the form's decision and not
    // a missing page.
    for (S art : {S::ereignis, S::weiterleitung, S::schadensmeldung, S::altdaten})
        registriere_seite(art, QStringLiteral("seite"));
    CGasStoerung* s = stoerung(netz(fall.jahr));
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    setze_einstellung_wert("/Orvesta/Gas/Altdatenerfassung", false);
    EXPECT_EQ(tabs(f), fall.tabs);
    EXPECT_EQ(!f.fGasgeruchCheck->isHidden(), fall.gasgeruch_sichtbar);
}

// Without messages in 2023 the event and forwarding tabs go; with 2009 the message kind and old
// data tabs go too. Version 5 keeps event and forwarding, but drops those other two and hides the
// gas smell box.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GasStoerungsformularVariante,
    ::testing::Values(
        SVarianteFall{"mit_meldungen", 0, true, 2023,
                      {"Ereignis", "Weiterleitung", "Art der Meldung", "Altdaten", "Bemerkungen", "Dokumente"}, true},
        SVarianteFall{"ohne_meldungen_g410a", 0, false, 2023, {"Art der Meldung", "Altdaten", "Bemerkungen", "Dokumente"},
                      true},
        SVarianteFall{"ohne_meldungen_vorher", 0, false, 2009, {"Bemerkungen", "Dokumente"}, true},
        SVarianteFall{"oesterreich", 5, true, 2023, {"Ereignis", "Weiterleitung", "Bemerkungen", "Dokumente"}, false}),
    [](const ::testing::TestParamInfo<SVarianteFall>& info) { return std::string(info.param.name); });

TEST_F(GasStoerungsformularTest, TheHintButtonListsTheMissingTicksForKastuv)
{
    setze_kundenversion(27);
    orvesta::test::CBoxAntwort antwort;
    CGasStoerung* m = meldung();
    m->setze_string(e_gs_s_meld_inhalt, CQString("1"));
    m->setze_bool(e_gs_b_hinweis_wo1, true);
    m->setze_bool(e_gs_b_hinweis_wie2, true);
    // The record must be writable, matching the true passed to setze_stoerung() below.
    m->setze_schreibschutz(false);
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(m, true);
    EXPECT_FALSE(f.pBHinweis->isHidden());
    EXPECT_EQ(f.pBHinweis->text(), QStringLiteral("Hinweis für\nFragen/Maßnahmen\nfehlt!"));
    EXPECT_TRUE(antwort.texte.isEmpty()) << "no warning before the hint window was opened";
    // The warning depends on this flag: the same missing ticks raised no box while it was unset.
    f.setze_hinweis_geoeffnet(true);
    f.aktualisiere_hinweisknopf();
    ASSERT_EQ(antwort.texte.size(), 1);
    // All gaps are gathered in a single box, whose text has exactly two line breaks.
    EXPECT_EQ(antwort.texte[0].count(QLatin1Char('\n')), 2) << antwort.texte[0].toStdString();
    // These two ticks complete the set, so the button text loses its last line.
    m->setze_bool(e_gs_b_hinweis_A_mit, true);
    m->setze_bool(e_gs_b_hinweis_A_mas, true);
    f.aktualisiere_hinweisknopf();
    EXPECT_EQ(f.pBHinweis->text(), QStringLiteral("Hinweis für\nFragen/Maßnahmen"));
    setze_kundenversion(0);
}

TEST_F(GasStoerungsformularTest, AReportableEventWithoutTransferAsksForTheDvgwReport)
{
    // The catalogues are read from the source tree and must be loaded before the record is judged.
    CGasInfoBasis::setze_katalogdatei(CQString(ORVESTA_SUPPORT_QUELLE "/gas_statistik.inf"));
    CGasInfoBasis::lese_alle_kataloge();
    CGasStoerung* s = stoerung(netz(2023));
    // A pipeline place with an interruption: reportable for a known event.
    s->setze_string(e_gs_s_ua, CQString("1"));
    s->setze_string(e_gs_s_stoerort, CQString("2"));
    s->setze_uint(e_gs_i_uva, 3);
    // Secures the premise: without a reportable record the label checked below would prove
    // nothing.
    ASSERT_TRUE(s->ist_dvgw_relevant_g410a());
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    EXPECT_FALSE(f.fschnellinfoButton->isEnabled()) << "read-only: no transfer";
    EXPECT_EQ(f.fMeldedatum->text(), QStringLiteral("Meldung erforderlich"));
    EXPECT_FALSE(f.fzeigeDVGW->isEnabled());
}

TEST_F(GasStoerungsformularTest, TheCheckReportOpensOnlyWhenARuleFailed)
{
    // The viewer writes its page into the working folder: the test's own.
    const QString arbeitsverzeichnis = gib_arbeitsverzeichnis_dir().absolutePath();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    setze_arbeitsverzeichnis(CQString(ordner.path()));
    QString bericht;
    SGasPlausiDienste dienste;
    // Reads bericht by reference at each check, so the test switches from passed to failed by
    // filling that text.
    dienste.plausibilisiere = [&](CGasStoerung&, CGasPlausiErgebnisse&, QString& text, bool) { text = bericht; };
    registriere_gas_plausi_dienste(dienste);
    CGasStoerung* s = stoerung(netz());
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    // Counts the visible report windows by class name, which needs no header of the viewer.
    auto berichte = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("CGBrowserDiag") && w->isVisible()) ++n;
        return n;
    };
    // Compared with a starting count, as windows from elsewhere may already be open.
    const int vorher = berichte();
    // Enabled by hand before each click, because the form sets the button's state itself.
    f.fpruefButton->setEnabled(true);
    f.fpruefButton->click();
    EXPECT_EQ(berichte(), vorher) << "no rule failed: no window";
    // Any text from the check counts as a failed rule and must open one more window.
    bericht = QStringLiteral("BNA1: Druckstufe <fehlt>");
    f.fpruefButton->setEnabled(true);
    f.fpruefButton->click();
    EXPECT_EQ(berichte(), vorher + 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("CGBrowserDiag")) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Prüfbericht"));
            w->close();
        }
    // Handles pending deletions of the closed windows while the temporary folder still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath(QStringLiteral(".pruefbericht.html"))));
    // Set back before ordner leaves its scope and removes the folder.
    setze_arbeitsverzeichnis(CQString(arbeitsverzeichnis));
}

}  // namespace
