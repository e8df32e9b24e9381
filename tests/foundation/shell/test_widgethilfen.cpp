/*
 * Checks the helpers around widgets: the wait cursor, colours set by palette or style sheet,
 * replacing a widget inside a layout, and the conversion of seconds and dates to and from text.
 * The override cursors and the decimal separator belong to the whole program, so what a test
 * leaves there is seen by later ones. A replaced widget is deleted with a delay, and the tests
 * deliver the pending deletion themselves because no event loop runs.
 */
#include "foundation/shell/cdialog.h"
#include "foundation/shell/widgethilfen.h"

#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/widgets/cwidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Counts the stacked override cursors by removing them, so it can be asked once and leaves the
// program without one.
int override_tiefe()
{
    int tiefe = 0;
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
        ++tiefe;
    }
    return tiefe;
}

}  // namespace

TEST(Widgethilfen, BasenBehaltenNamenUndModalitaet)
{
    CDialog dialog(nullptr, CQString("dlg"), true, Qt::WindowFlags());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.gib_name(), QStringLiteral("dlg"));
    CWidget widget(nullptr, CQString("w"));
    EXPECT_EQ(widget.gib_name(), QStringLiteral("w"));
}

TEST(Widgethilfen, WartecursorWirdNurEinmalGesetzt)
{
    setze_wartecursor(true, false);
    // The second call must not stack another cursor; otherwise the single call that switches it
    // off would leave one behind.
    setze_wartecursor(true, false);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    setze_wartecursor(false, false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(ist_wartecursor_an());
}

TEST(Widgethilfen, WartecursorAusMitPfeilLegtPfeilDarueber)
{
    setze_wartecursor(true, false);
    setze_wartecursor(false, true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    // Two levels mean that the wait cursor still lies beneath the arrow. The count also clears
    // both for the next test.
    EXPECT_EQ(override_tiefe(), 2);
}

TEST(Widgethilfen, HintergrundfarbeKnopfUndLabel)
{
    QPushButton knopf;
    const QPalette vorher = knopf.palette();
    setze_hintergrundfarbe(&knopf, QColor(255, 0, 0));
    // A button takes its colour by style sheet and keeps its palette, while the label below does
    // the reverse.
    EXPECT_EQ(knopf.styleSheet(), QStringLiteral("background-color: #ff0000"));
    EXPECT_EQ(knopf.palette().color(knopf.backgroundRole()), vorher.color(knopf.backgroundRole()));

    QLabel label;
    setze_hintergrundfarbe(&label, QColor(0, 255, 0));
    EXPECT_TRUE(label.styleSheet().isEmpty());
    // Asking for the inactive and later the disabled group shows that the colour is not limited to
    // the active state.
    EXPECT_EQ(label.palette().color(QPalette::Inactive, label.backgroundRole()), QColor(0, 255, 0));
    setze_vordergrundfarbe(&label, QColor(0, 0, 255));
    EXPECT_EQ(label.palette().color(QPalette::Disabled, label.foregroundRole()), QColor(0, 0, 255));
}

TEST(Widgethilfen, HintergrundrolleNimmtStandardpalette)
{
    QLabel label;
    setze_widgetfarbe(1, &label, QColor(1, 2, 3));
    // The role is taken from a default palette, and the colour set just before must no longer be
    // the foreground.
    setze_hintergrundrolle(&label, QPalette::Button);
    EXPECT_EQ(label.palette().color(label.backgroundRole()), QPalette().color(QPalette::Button));
    EXPECT_NE(label.palette().color(label.foregroundRole()), QColor(1, 2, 3));
}

TEST(Widgethilfen, ErsetzeWidgetImGitter)
{
    QWidget eltern;
    auto* gitter = new QGridLayout(&eltern);
    // QPointer becomes null when the label is deleted, which makes the moment of deletion visible.
    QPointer<QLabel> alt = new QLabel(QStringLiteral("alt"));
    gitter->addWidget(new QLabel(QStringLiteral("x")), 0, 0);
    // Row 1, column 1, two rows high and three columns wide: the new widget has to take over all
    // four numbers.
    gitter->addWidget(alt, 1, 1, 2, 3);
    auto* neu = new QLabel(QStringLiteral("neu"));
    ersetze_widget(alt, neu);
    const int index = gitter->indexOf(neu);
    ASSERT_GE(index, 0);
    int z = 0, s = 0, zs = 0, ss = 0;
    gitter->getItemPosition(index, &z, &s, &zs, &ss);
    EXPECT_EQ(z, 1);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(zs, 2);
    EXPECT_EQ(ss, 3);
    EXPECT_FALSE(alt.isNull());
    // Until here the old widget is merely marked for deletion, so callers can still use the
    // pointer right after the replacement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull());
}

TEST(Widgethilfen, ErsetzeWidgetVerschachteltUndOhneLayout)
{
    QWidget eltern;
    auto* aussen = new QVBoxLayout(&eltern);
    auto* innen = new QVBoxLayout();
    // The label sits in the inner layout, so searching just the top layout of the parent would not
    // find it.
    aussen->addLayout(innen);
    QPointer<QLabel> alt = new QLabel(&eltern);
    innen->addWidget(alt);
    auto* neu = new QLabel();
    // Shown before the replacement, as in a hidden parent the visibility check below would hold
    // without any effect.
    eltern.show();
    ersetze_widget(alt, neu);
    EXPECT_GE(innen->indexOf(neu), 0);
    // Out of the layout, the old one is not drawn until it goes.
    EXPECT_FALSE(alt->isVisible());

    // Without a layout nothing is replaced. One delivery of pending deletions then proves both
    // results: the label from the layout is gone, this one is still there.
    QWidget ohne_layout;
    QPointer<QLabel> kind = new QLabel(&ohne_layout);
    QLabel ersatz;
    ersetze_widget(kind, &ersatz);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(kind.isNull());
    EXPECT_TRUE(alt.isNull());
}

TEST(Widgethilfen, SekundenTextMitKomma)
{
    // The output has a comma although the separator is a point, and the setting is unchanged
    // afterwards. The text is padded to seven characters and rounded to two decimals, so 123.456
    // gives " 123,46".
    setze_dezimal_trennzeichen('.');
    EXPECT_EQ(gib_sekunden_text(0.0), "   0,00");
    EXPECT_EQ(gib_sekunden_text(1.5), "   1,50");
    EXPECT_EQ(gib_sekunden_text(123.456), " 123,46");
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
}

TEST(Widgethilfen, LeseDatumZeit)
{
    struct Fall {
        const char* text;
        QDateTime erwartet;
    };
    // Missing seconds count as 0 and two spaces are accepted. Two-digit years change century after
    // 50: 50 is 2050, 51 is 1951.
    const Fall faelle[] = {
        {"7.3.2019 8:05", QDateTime(QDate(2019, 3, 7), QTime(8, 5, 0))},
        {"07.03.19 08:05:30", QDateTime(QDate(2019, 3, 7), QTime(8, 5, 30))},
        {"1.1.51 0:00", QDateTime(QDate(1951, 1, 1), QTime(0, 0))},
        {"1.1.50 0:00", QDateTime(QDate(2050, 1, 1), QTime(0, 0))},
        {"31.12.2020  23:59:59", QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59))},
    };
    for (const Fall& f : faelle) EXPECT_EQ(lese_datum_zeit(QString::fromLatin1(f.text)), f.erwartet) << f.text;
    // Refused are the ISO order, a date without a time, a day that does not exist and hour 25; the
    // result is an invalid QDateTime.
    for (const char* falsch : {"2019-03-07 08:05", "7.3.2019", "31.02.2019 10:00", "1.1.2019 25:00"})
        EXPECT_FALSE(lese_datum_zeit(QString::fromLatin1(falsch)).isValid()) << falsch;
}
