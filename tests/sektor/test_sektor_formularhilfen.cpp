// The entry forms' shared helpers: the bookkeeping time text and the check
// list with its order and its hidden state.
#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/czeitvdn.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(SektorFormularhilfen, ZeittextLeerFuerUngueltigeJahre)
{
    struct SFall {
        CZeitVDN zeit;
        bool leer;
    };
    // Years 0 and 3001 lie just outside the range that gives a text, while 31.12.3000 is still
    // inside. The third row shows that day and month 0 change nothing for a year that is out of
    // range.
    const SFall faelle[] = {{CZeitVDN(1, 1, 0, 0, 0, 0, 0), true},
                            {CZeitVDN(1, 1, 3001, 0, 0, 0, 0), true},
                            {CZeitVDN(0, 0, 3001, 0, 0, 0, 0), true},
                            {CZeitVDN(14, 3, 2024, 9, 12, 0, 0), false},
                            {CZeitVDN(31, 12, 3000, 23, 59, 0, 0), false}};
    for (const SFall& fall : faelle) {
        const QString text = gib_sektor_zeittext(fall.zeit);
        EXPECT_EQ(text.isEmpty(), fall.leer) << fall.zeit.gib_jahr();
        if (!fall.leer)
            EXPECT_EQ(text, fall.zeit.gib_qdatetime().toString(Qt::SystemLocaleDate));
    }
}

TEST(SektorFormularhilfen, PrueflisteFehlerZuerstUndOhneWeitereVersteckt)
{
    QWidget formular;
    CComboBox box(&formular);
    QLabel label(&formular);
    label.setMaximumHeight(20);
    auto name = [](int nummer) { return QStringLiteral("P%1").arg(nummer); };
    // A child widget counts as visible only while its window is shown, so without this call the
    // isVisible() check below would fail.
    formular.show();
    const std::vector<bool> gelistet =
        zeige_sektor_pruefliste(&formular, &box, &label, {{0, false}, {1, true}, {2, false}, {3, true}}, name);
    // Number 0 is left out. The returned flags stay in the order of the input, 1, 2, 3, while the
    // box puts the entry with false first: P2, then P1 and P3.
    EXPECT_EQ(gelistet, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), QStringLiteral("P2"));
    EXPECT_EQ(box.itemText(1), QStringLiteral("P1"));
    EXPECT_EQ(box.itemText(2), QStringLiteral("P3"));
    EXPECT_EQ(box.itemData(0).toInt(), -1);
    EXPECT_TRUE(box.isVisible());
    // The temporary LED is gone again.
    EXPECT_EQ(formular.findChild<QWidget*>(QStringLiteral("dummyLed")), nullptr);

    // With number 0 alone nothing is listed: the result is empty, the three earlier entries are
    // gone and the box is hidden.
    EXPECT_TRUE(zeige_sektor_pruefliste(&formular, &box, &label, {{0, true}}, name).empty());
    EXPECT_EQ(box.count(), 0);
    EXPECT_FALSE(box.isVisible());
}

}  // namespace
