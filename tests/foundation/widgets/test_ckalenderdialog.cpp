#include "foundation/widgets/ckalenderdialog.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(CKalenderDialog, Aufbau)
{
    CKalenderDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Datums Auswahl"));
    EXPECT_FALSE(dialog.gib_datum().isValid());
    QCalendarWidget* kalender = dialog.gib_kalender();
    ASSERT_NE(kalender, nullptr);
    EXPECT_EQ(kalender->firstDayOfWeek(), Qt::Monday);
    EXPECT_TRUE(kalender->isGridVisible());
    EXPECT_EQ(kalender->selectionMode(), QCalendarWidget::SingleSelection);
}

TEST(CKalenderDialog, AbbrechenBehaeltGesetztenTag)
{
    CKalenderDialog dialog;
    dialog.setze_datum(QDate(2024, 3, 12));
    dialog.gib_kalender()->setSelectedDate(QDate(2024, 3, 20));
    auto* knoepfe = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(knoepfe, nullptr);
    dialog.show();
    knoepfe->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.gib_datum(), QDate(2024, 3, 12));
}

TEST(CKalenderDialog, OkUndAktivierenUebernehmenAuswahl)
{
    CKalenderDialog dialog;
    dialog.setze_datum(QDate(2024, 3, 12));
    dialog.gib_kalender()->setSelectedDate(QDate(2024, 3, 20));
    dialog.show();
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.gib_datum(), QDate(2024, 3, 20));

    CKalenderDialog zweiter;
    zweiter.setze_datum(QDate(2024, 5, 2));
    zweiter.show();
    // Enter on the calendar's day table activates the selected day.
    zweiter.gib_kalender()->setSelectedDate(QDate(2024, 5, 7));
    emit zweiter.gib_kalender()->activated(QDate(2024, 1, 1));
    EXPECT_EQ(zweiter.result(), QDialog::Accepted);
    EXPECT_EQ(zweiter.gib_datum(), QDate(2024, 5, 7));
}

TEST(CKalenderDialog, GrenzenEinesJahres)
{
    CKalenderDialog dialog;
    dialog.setze_minimaldatum(QDate(2024, 1, 1));
    dialog.setze_maximaldatum(QDate(2024, 12, 31));
    dialog.setze_datum(QDate(2025, 2, 1));
    EXPECT_EQ(dialog.gib_kalender()->selectedDate(), QDate(2024, 12, 31));
    dialog.gib_kalender()->setSelectedDate(QDate(2023, 6, 1));
    EXPECT_EQ(dialog.gib_kalender()->selectedDate(), QDate(2024, 1, 1));
}
