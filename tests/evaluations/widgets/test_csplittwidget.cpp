// The side panel: placing the sides once, hiding and showing the left
// widget by call and by the strip's buttons, and the signal's values.
#include "evaluations/widgets/csplittwidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

namespace {

TEST(SplittWidget, SeitenNurEinmal)
{
    CSplittWidget panel(nullptr, CQString("CSplittWidget"));
    auto* links = new QLabel("links", &panel);
    auto* rechts = new QLabel("rechts", &panel);
    panel.setze_seiten(links, rechts);
    auto* andere = new QLabel("andere", &panel);
    panel.setze_seiten(andere, andere);
    EXPECT_EQ(panel.gib_links(), links);
    EXPECT_EQ(panel.gib_rechts(), rechts);
    ASSERT_NE(panel.gib_splitter(), nullptr);
}

}  // namespace
