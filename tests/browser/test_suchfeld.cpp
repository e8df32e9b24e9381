// The search field with its magnifier button and hint text, and the busy
// indicator.
#include "browser/chasewidget.h"
#include "browser/searchlineedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include "tests/support/qtry_gtest.h"

namespace {

// grab() renders the widget at once, without waiting for a paint event, so two calls in a row
// compare the state before and after a change.
QImage bild(QWidget* w)
{
    return w->grab().toImage();
}

}  // namespace

TEST(SearchLineEdit, InaktiverTextNurLeerUndOhneFokus)
{
    QWidget fenster;
    auto* feld = new SearchLineEdit(&fenster);
    // A second field that can take the focus: the hint shows only while the search field is empty
    // and without focus, and a lone field would keep it.
    auto* anderes = new QLineEdit(&fenster);
    feld->setGeometry(0, 0, 200, 26);
    anderes->setGeometry(0, 30, 200, 26);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QApplication::setActiveWindow(&fenster);
    anderes->setFocus();
    QTRY_VERIFY(anderes->hasFocus());

    EXPECT_EQ(feld->inactiveText(), QStringLiteral("Search"));
    EXPECT_EQ(feld->property("inactiveText").toString(), QStringLiteral("Search"));
    EXPECT_TRUE(feld->zeigt_inactive_text());
    const QImage mit_hinweis = bild(feld);
    // An empty hint text means no hint, even though the field is empty and unfocused; the picture
    // must change too.
    feld->setInactiveText(QString());
    EXPECT_FALSE(feld->zeigt_inactive_text());
    EXPECT_NE(bild(feld), mit_hinweis);
    feld->setProperty("inactiveText", QStringLiteral("Suche"));
    EXPECT_TRUE(feld->zeigt_inactive_text());

    // Focus hides the hint; so does a text, which shows the clear button.
    feld->setFocus();
    QTRY_VERIFY(feld->hasFocus());
    EXPECT_FALSE(feld->zeigt_inactive_text());
    QSignalSpy text(feld, &SearchLineEdit::textChanged);
    QTest::keyClicks(feld, QStringLiteral("qt"));
    EXPECT_EQ(text.count(), 2);
    EXPECT_EQ(text.last().at(0).toString(), QStringLiteral("qt"));
    // Takes the focus away again, so from here on the typed text alone keeps the hint hidden;
    // clearing it brings the hint back.
    anderes->setFocus();
    QTRY_VERIFY(anderes->hasFocus());
    EXPECT_FALSE(feld->zeigt_inactive_text());
    EXPECT_TRUE(feld->gib_clearbutton()->isVisible());
    feld->gib_lineedit()->clear();
    EXPECT_TRUE(feld->zeigt_inactive_text());
}

// The button's width follows its height and whether it has a menu: at height 25 it is 20 wide
// without and 26 with one, at height 30 with a menu 31. The text field must start right behind it
// after each change.
TEST(SearchLineEdit, KnopfbreiteOhneUndMitMenue)
{
    SearchLineEdit feld;
    EXPECT_EQ(feld.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    feld.resize(200, 25);
    feld.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
    SearchButton* knopf = feld.gib_searchbutton();
    EXPECT_EQ(knopf->objectName(), QStringLiteral("SearchButton"));
    EXPECT_EQ(knopf->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(knopf->size(), QSize(20, 25));
    // QRect::right() is the last pixel inside, x + width - 1, hence the + 1 for the first free
    // column.
    EXPECT_EQ(feld.gib_lineedit()->x(), knopf->geometry().right() + 1);
    // This picture is 20 by 25, so the later one, 26 wide, is cropped to that size before
    // comparing; images of different size would differ anyway.
    const QImage ohne_menue = bild(knopf);

    // The first call creates the menu and later calls return the same one. The button is its
    // parent and deletes it, so callers must not.
    QMenu* menue = feld.dropMenu();
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(feld.dropMenu(), menue);
    EXPECT_EQ(menue->parent(), knopf);
    EXPECT_EQ(knopf->size(), QSize(26, 25));
    EXPECT_EQ(feld.gib_lineedit()->x(), knopf->geometry().right() + 1);
    // The drop-down triangle is drawn.
    EXPECT_NE(bild(knopf).copy(0, 0, 20, 25), ohne_menue);

    feld.resize(200, 30);
    EXPECT_EQ(knopf->size(), QSize(31, 30));
}

TEST(SearchLineEdit, KnopfOeffnetDasMenueUnterDemFeld)
{
    SearchLineEdit feld;
    feld.resize(200, 25);
    feld.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
    QMenu* menue = feld.dropMenu();
    menue->addAction(QStringLiteral("Eintrag"));
    QTest::mouseClick(feld.gib_searchbutton(), Qt::RightButton);
    EXPECT_FALSE(menue->isVisible());
    // Pressing is enough to open the menu, no release is sent. Its opening is polled.
    QTest::mousePress(feld.gib_searchbutton(), Qt::LeftButton);
    QTRY_VERIFY(menue->isVisible());
    const QPoint unten_links = feld.mapToGlobal(QPoint(0, feld.height()));
    EXPECT_EQ(menue->pos().y(), unten_links.y());
    // The top edge must match exactly, the left edge need only be no further left than the field.
    EXPECT_GE(menue->pos().x(), unten_links.x());
    menue->close();
}

TEST(ChaseWidget, GrautoeneDerPunkte)
{
    ChaseWidget kreisel;
    EXPECT_EQ(kreisel.sizeHint(), QSize(32, 32));
    EXPECT_EQ(kreisel.dotCount(), 9);
    // The dots darken in steps of 28: dot i has 255 - 28 * i, so dot 8 has 255 - 224 = 31.
    const int grau[] = {255, 227, 199, 171, 143, 115, 87, 59, 31};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(kreisel.dotShade(i), QColor(grau[i], grau[i], grau[i])) << i;
    // Past the last dot the row starts again.
    EXPECT_EQ(kreisel.dotShade(9), QColor(255, 255, 255));
}

TEST(ChaseWidget, DrehtNurWennGestartetUndStartetNichtNeu)
{
    ChaseWidget kreisel;
    kreisel.resize(32, 32);
    kreisel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kreisel));
    const QImage ruhend = bild(&kreisel);
    QTest::qWait(250);
    EXPECT_EQ(bild(&kreisel), ruhend);
    EXPECT_EQ(kreisel.dotShade(0).red(), 255);

    kreisel.setSpinning(true);
    // Starting changes the picture immediately, before the first timer step: the dots are drawn
    // only while the indicator spins.
    EXPECT_NE(bild(&kreisel), ruhend);
    QTRY_VERIFY_WITH_TIMEOUT(kreisel.dotShade(0).red() != 255, 5000);
    // A second start leaves the step where it is.
    const QColor jetzt = kreisel.dotShade(0);
    kreisel.setSpinning(true);
    EXPECT_EQ(kreisel.dotShade(0), jetzt);

    kreisel.setSpinning(false);
    const QColor angehalten = kreisel.dotShade(0);
    // After the stop the picture is the resting one again, although dotShade keeps the step
    // reached; the two are checked separately for that reason.
    EXPECT_EQ(bild(&kreisel), ruhend);
    QTest::qWait(250);
    EXPECT_EQ(kreisel.dotShade(0), angehalten);

    // A new start begins at the first step.
    kreisel.setSpinning(true);
    EXPECT_EQ(kreisel.dotShade(0).red(), 255);
    kreisel.setSpinning(false);
}

TEST(ChaseWidget, RechtsNachLinksDrehtAndersherum)
{
    ChaseWidget kreisel;
    kreisel.resize(32, 32);
    kreisel.setSpinning(true);
    // No events are processed between the two pictures, so both show the same step and differ only
    // through the layout direction.
    const QImage links = bild(&kreisel);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage rechts = bild(&kreisel);
    // The direction belongs to the whole application and must be set back, or later tests would
    // run mirrored.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_NE(links, rechts);
    kreisel.setSpinning(false);
}

TEST(ChaseWidget, BildStattPunkten)
{
    QPixmap vorlage(32, 32);
    vorlage.fill(Qt::red);
    ChaseWidget kreisel(nullptr, vorlage, true);
    kreisel.resize(32, 32);
    kreisel.setSpinning(true);
    const QImage gezeigt = bild(&kreisel);
    EXPECT_EQ(gezeigt.pixelColor(16, 16), QColor(Qt::red));
    // The picture fills the widget up to its corners, while the dots leave no red at (2, 2); this
    // pixel tells the two kinds of drawing apart.
    EXPECT_EQ(gezeigt.pixelColor(2, 2), QColor(Qt::red));
    kreisel.setPixmapEnabled(false);
    EXPECT_NE(bild(&kreisel).pixelColor(2, 2), QColor(Qt::red));
    kreisel.setSpinning(false);
}
