// The side panel: placing the sides once, hiding and showing the left
// widget by call and by the strip's buttons, and the signal's values.
#include "evaluations/widgets/csplittwidget.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QSignalSpy>

namespace {

class SplittWidget : public ::testing::Test {
protected:
    SplittWidget()
        : fpanel(nullptr, CQString("CSplittWidget")),
          flinks(new QLabel("links", &fpanel)),
          frechts(new QLabel("rechts", &fpanel)),
          fspion(&fpanel, &CSplittWidget::leftWidgetHide_signal)
    {
    }
    QList<bool> signale() const
    {
        QList<bool> werte;
        for (const QList<QVariant>& s : fspion) werte << s.at(0).toBool();
        return werte;
    }

    CSplittWidget fpanel;
    QLabel* flinks;
    QLabel* frechts;
    QSignalSpy fspion;
};

TEST_F(SplittWidget, SeitenNurEinmal)
{
    EXPECT_GE(fpanel.width(), 300);
    EXPECT_GE(fpanel.height(), 200);
    EXPECT_EQ(fpanel.windowTitle(), QStringLiteral("CSplittWidget"));
    fpanel.setze_seiten(flinks, frechts);
    auto* andere = new QLabel("andere", &fpanel);
    CSplitter* strip = fpanel.gib_splitter();
    ASSERT_NE(strip, nullptr);
    fpanel.setze_seiten(andere, andere);
    EXPECT_EQ(fpanel.gib_links(), flinks);
    EXPECT_EQ(fpanel.gib_rechts(), frechts);
    EXPECT_EQ(fpanel.gib_splitter(), strip);
    EXPECT_TRUE(fpanel.ist_links_sichtbar());

    // Replacing the right side keeps the old widget alive.
    fpanel.setze_rechtes_widget(andere);
    EXPECT_EQ(fpanel.gib_rechts(), andere);
    EXPECT_EQ(frechts->parent(), &fpanel);
}

TEST_F(SplittWidget, OhneSeitenGeschiehtNichts)
{
    fpanel.verberge_links(true);
    EXPECT_TRUE(fspion.isEmpty());
    EXPECT_TRUE(fpanel.ist_links_sichtbar());
}

TEST_F(SplittWidget, KlicksUndAufrufeSchaltenDieLinkeSeite)
{
    fpanel.setze_seiten(flinks, frechts);
    fpanel.show();
    CSplitter* strip = fpanel.gib_splitter();
    EXPECT_TRUE(strip->zeigt_links());

    strip->gib_oberen_knopf()->click();
    EXPECT_FALSE(flinks->isVisible());
    EXPECT_FALSE(strip->zeigt_links());
    strip->gib_unteren_knopf()->click();
    EXPECT_TRUE(flinks->isVisible());
    EXPECT_TRUE(strip->zeigt_links());
    EXPECT_EQ(signale(), (QList<bool>{false, true}));

    // Direct calls leave the arrows; hiding twice signals twice.
    fspion.clear();
    fpanel.verberge_links(true);
    fpanel.verberge_links(true);
    EXPECT_EQ(signale(), (QList<bool>{false, false}));
    EXPECT_TRUE(strip->zeigt_links());
    EXPECT_FALSE(flinks->isVisible());
    // The next click shows the left side and turns the arrows.
    strip->gib_oberen_knopf()->click();
    EXPECT_TRUE(flinks->isVisible());
    EXPECT_FALSE(strip->zeigt_links());
    EXPECT_EQ(signale().last(), true);
}

TEST_F(SplittWidget, RechteSeiteBekommtDieBreite)
{
    fpanel.setze_seiten(flinks, frechts);
    fpanel.resize(400, 200);
    fpanel.show();
    const int links_vorher = flinks->width();
    const int rechts_vorher = frechts->width();
    fpanel.resize(1400, 200);
    QCoreApplication::processEvents();
    const int links_mehr = flinks->width() - links_vorher;
    const int rechts_mehr = frechts->width() - rechts_vorher;
    EXPECT_GT(rechts_mehr, 900);
    EXPECT_LT(links_mehr, 50);
    orvesta::test::pruefe_texte_passen(&fpanel);
    const QString ordner = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ordner);
    fpanel.grab().save(ordner + "/csplittwidget.png");
}

}  // namespace
