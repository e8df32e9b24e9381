/*
 * Drives a save button and two form widgets with clicks and triggered actions and compares the
 * signals, sizes and enabled states that follow. The button sends the chosen format as a number in
 * signalActionEvent, while the form widgets pass on clicks on their inner button. Several tests
 * hand over a placeholder whose size or place the new widget takes over.
 */
#include "foundation/gui/cspeichern.h"
#include "foundation/shell/caction.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QMenu>
#include <QTimer>

TEST(SpeichernButton, OhneFormatIstEinfacherKnopf)
{
    CSpeichernButton knopf(nullptr, nullptr, false, false, false, 1);
    EXPECT_EQ(knopf.toolTip(), QStringLiteral("Speichert den Fensterinhalt in eine Datei"));
    EXPECT_EQ(knopf.menu(), nullptr);
    EXPECT_EQ(knopf.minimumSize(), QSize(0, 1));
    QSignalSpy spion(&knopf, SIGNAL(signalActionEvent(int)));
    knopf.click();
    ASSERT_EQ(spion.count(), 1);
    EXPECT_EQ(spion.at(0).at(0).toInt(), -1);
}

TEST(SpeichernButton, NurPdfMitVorgabe)
{
    CSpeichernButton knopf(nullptr, nullptr, false, false, true, 3);
    // Without a placeholder the size starts from 0 x 0. A button with formats adds 5 to the width
    // and 1 to the height, while the plain button above adds only the height.
    EXPECT_EQ(knopf.minimumSize(), QSize(5, 1));
    EXPECT_EQ(knopf.defaultAction(), static_cast<QAction*>(knopf.gib_pdf_aktion()));
    QSignalSpy spion(&knopf, SIGNAL(signalActionEvent(int)));
    // A click on the button runs the default action and so gives the same number as triggering the
    // PDF action itself: 2, one below the 3 passed to the constructor.
    knopf.click();
    knopf.gib_pdf_aktion()->trigger();
    ASSERT_EQ(spion.count(), 2);
    EXPECT_EQ(spion.at(0).at(0).toInt(), 2);
    EXPECT_EQ(spion.at(1).at(0).toInt(), 2);
}

TEST(SpeichernButton, NummernDerAktionenUndFehlendeVorgabe)
{
    // The flags offer text and PDF but leave out HTML. The preset 2 asks for that missing action,
    // so there is no default one.
    CSpeichernButton knopf(nullptr, nullptr, true, false, true, 2);
    EXPECT_EQ(knopf.defaultAction(), nullptr);
    EXPECT_EQ(knopf.gib_html_aktion(), nullptr);
    QSignalSpy spion(&knopf, SIGNAL(signalActionEvent(int)));
    // Chosen from the open menu.
    QTimer::singleShot(0, &knopf, [&knopf] {
        knopf.gib_text_aktion()->trigger();
        // showMenu returns only once the menu has closed, and triggering an action from code does
        // not close it.
        knopf.menu()->close();
    });
    knopf.showMenu();
    knopf.click();  // no default action: nothing
    ASSERT_EQ(spion.count(), 1);
    EXPECT_EQ(spion.at(0).at(0).toInt(), 0);
    QAction fremd(nullptr);
    knopf.SlotActionEvent(&fremd);
    EXPECT_EQ(spion.at(1).at(0).toInt(), -1);
}

TEST(SpeichernButton, PlatzhalterGibtGroesseUndWirdVersteckt)
{
    QWidget fenster;
    auto* layout = new QHBoxLayout(&fenster);
    auto* platzhalter = new QWidget(&fenster);
    platzhalter->resize(30, 22);
    layout->addWidget(platzhalter);
    auto* andere = new QWidget(&fenster);
    layout->addWidget(andere);
    auto* knopf = new CSpeichernButton(layout, platzhalter, true, true, false, 1);
    EXPECT_EQ(knopf->minimumSize(), QSize(35, 23));
    EXPECT_TRUE(platzhalter->isHidden());
    EXPECT_EQ(layout->indexOf(platzhalter), -1);
    // The button is added at the end of the layout, behind andere, and not at the placeholder's
    // old first position.
    EXPECT_EQ(layout->indexOf(knopf), layout->count() - 1);
}

TEST(SpeicherCheck, SchreibberechtigungUndSignale)
{
    QWidget formular;
    auto* raster = new QGridLayout(&formular);
    auto* platzhalter = new QWidget(&formular);
    raster->addWidget(platzhalter, 1, 2);
    auto* kontrolle = new CSpeicherCheck(&formular, platzhalter);
    int zeile = -1, spalte = -1, rs = 0, cs = 0;
    raster->getItemPosition(raster->indexOf(kontrolle), &zeile, &spalte, &rs, &cs);
    EXPECT_EQ(zeile, 1);
    EXPECT_EQ(spalte, 2);
    QSignalSpy umgeschaltet(kontrolle, SIGNAL(toggled(bool)));
    QSignalSpy geklickt(kontrolle, SIGNAL(button_clicked()));
    kontrolle->fschreiberCheck->click();
    ASSERT_EQ(umgeschaltet.count(), 1);
    EXPECT_TRUE(umgeschaltet.at(0).at(0).toBool());

    // sperre_signale returns the former state, so false comes back here and true below. While
    // blocked, the withdrawn permission clears the check box without a second toggled signal.
    EXPECT_FALSE(kontrolle->sperre_signale(true));
    kontrolle->setze_schreibberechtigung(false);
    EXPECT_TRUE(kontrolle->sperre_signale(false));
    EXPECT_EQ(umgeschaltet.count(), 1);
    EXPECT_FALSE(kontrolle->fschreiberCheck->isChecked());
    EXPECT_FALSE(kontrolle->fstoreButton->isEnabled());

    // Withdrawing the permission also disabled the button, and a disabled button ignores click, so
    // the permission has to return first.
    kontrolle->setze_schreibberechtigung(true);
    kontrolle->fstoreButton->click();
    EXPECT_EQ(geklickt.count(), 1);
    kontrolle->setze_aktiv(false);
    EXPECT_FALSE(kontrolle->fschreiberCheck->isEnabled());
    EXPECT_EQ(kontrolle->fstoreButton->toolTip(),
              QStringLiteral("Objekt speichern, Schreibberechtigung bleibt erhalten"));
}

TEST(SpeicherLabel, BegleiterFolgtDemKnopf)
{
    QWidget formular;
    auto* layout = new QHBoxLayout(&formular);
    auto* platzhalter = new QWidget(&formular);
    layout->addWidget(platzhalter);
    auto* begleiter = new QWidget(&formular);
    auto* mit = new CSpeicherLabel(&formular, platzhalter, begleiter);
    QSignalSpy geklickt(mit, SIGNAL(clicked()));
    mit->fstoreButton->click();
    EXPECT_EQ(geklickt.count(), 1);
    mit->setze_aktiv(false);
    EXPECT_FALSE(begleiter->isEnabled());
    // Only the button comes back; the companion stays disabled, since it follows setze_aktiv.
    mit->setze_speichern_aktiv(true);
    EXPECT_TRUE(mit->fstoreButton->isEnabled());
    EXPECT_FALSE(begleiter->isEnabled());
    // Placeholder and companion may both be null. Declared after formular, this object is
    // destroyed before its parent and is not deleted twice.
    CSpeicherLabel ohne(&formular, nullptr, nullptr);
    ohne.setze_aktiv(false);
    EXPECT_FALSE(ohne.fstoreButton->isEnabled());
    EXPECT_EQ(ohne.fLabel->text(), QStringLiteral("Schreibberechtigung"));
}

TEST(SpeicherCheck, TextePassen)
{
    QWidget formular;
    auto* raster = new QGridLayout(&formular);
    auto* platz1 = new QWidget(&formular);
    raster->addWidget(platz1, 0, 0);
    auto* platz2 = new QWidget(&formular);
    raster->addWidget(platz2, 1, 0);
    new CSpeicherCheck(&formular, platz1);
    new CSpeicherLabel(&formular, platz2, nullptr);
    orvesta::test::pruefe_texte_passen(&formular);
}
