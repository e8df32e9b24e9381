/*
 * Drives the page setup widget, the dialog around it, its preview and a second dialog that picks a
 * printer. The widget tests make a round trip: load from a printer, change the form's fields,
 * apply, then read the printer's own page layout. The dialog tests check that the same edits reach
 * the printer on accept and are dropped on cancel. A modal exec() blocks the test, so whatever
 * ends it has to be queued beforehand.
 */
#include "foundation/shell/cprinter.h"
#include "foundation/shell/cseiteeinrichtenwidgetv1.h"
#include "foundation/shell/dpagesetup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Closes the next modal dialog with the given result.
void beende_naechsten_dialog(int ergebnis)
{
    // A zero timer fires only once an event loop runs, here the one inside exec(). Call this
    // helper before exec(), since the line after exec() is reached only when the dialog has
    // closed.
    QTimer::singleShot(0, [ergebnis]() {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(ergebnis);
    });
}

std::unique_ptr<CPrinter> pdfdrucker()
{
    auto drucker = std::make_unique<CPrinter>();
    drucker->setze_pdf_ausgabe();
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setPageOrientation(QPageLayout::Portrait);
    // The order is left, top, right, bottom. Four different values make a mixed-up side visible:
    // the bottom field must show 25, not 20.
    drucker->setPageMargins(QMarginsF(10, 20, 15, 25), QPageLayout::Millimeter);
    return drucker;
}

}  // namespace

TEST(DPageSetupWidget, ZeigtDruckerUndDrehtBeiQuerformat)
{
    auto drucker = pdfdrucker();
    DPageSetupWidget widget;
    // The printer is declared before the widget and so outlives it; the unique_ptr keeps
    // ownership.
    widget.loadFromPrinter(drucker.get());
    const PageSetupWidgetForm* f = widget.gib_form();
    ASSERT_EQ(f->paperSize->count(), 30);
    EXPECT_EQ(f->paperSize->currentData().toInt(), static_cast<int>(QPageSize::A4));
    EXPECT_EQ(f->paperSize->itemData(0).toInt(), static_cast<int>(QPageSize::A0));
    // A4 in whole points is 595 x 842, or about 209.9 x 297.04 mm, so the tolerance leaves room
    // for sizes that went through points.
    EXPECT_NEAR(f->paperWidth->value(), 210, 0.2);
    EXPECT_NEAR(f->paperHeight->value(), 297, 0.2);
    EXPECT_FALSE(f->paperWidth->isEnabled());
    EXPECT_DOUBLE_EQ(f->leftMargin->value(), 10);
    EXPECT_DOUBLE_EQ(f->bottomMargin->value(), 25);
    EXPECT_EQ(f->leftMargin->suffix(), QStringLiteral(" mm"));

    // click() also emits clicked(), which setChecked() would not. The paper sides swap, but the
    // left margin stays 10: margins do not turn with the sheet.
    f->landscape->click();
    EXPECT_NEAR(f->paperWidth->value(), 297, 0.2);
    EXPECT_NEAR(f->paperHeight->value(), 210, 0.2);
    EXPECT_DOUBLE_EQ(f->leftMargin->value(), 10);

    f->topMargin->setValue(30);
    // Looking the entry up by its id keeps the test independent of the list order.
    f->paperSize->setCurrentIndex(f->paperSize->findData(static_cast<int>(QPageSize::A5)));
    widget.applyToPrinter();
    EXPECT_EQ(drucker->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(drucker->pageLayout().pageSize().id(), QPageSize::A5);
    const QMarginsF r = drucker->pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_NEAR(r.top(), 30, 0.01);
    EXPECT_NEAR(r.left(), 10, 0.01);
}

TEST(DPageSetupWidget, UnbekanntesFormatZeigtA4)
{
    CPrinter drucker;
    drucker.setze_pdf_ausgabe();
    drucker.setPageSize(QPageSize(QPageSize::JisB5));
    DPageSetupWidget widget;
    widget.loadFromPrinter(&drucker);
    // JIS B5 is not in the list, so nothing is selected and the fields show A4's width of 210
    // instead of 182.
    EXPECT_EQ(widget.gib_form()->paperSize->currentIndex(), -1);
    EXPECT_NEAR(widget.gib_form()->paperWidth->value(), 210, 0.2);
    // Applying without a selection must keep the printer's own size, not write the A4 shown as a
    // fallback.
    widget.applyToPrinter();
    EXPECT_EQ(drucker.pageLayout().pageSize().id(), QPageSize::JisB5);
}

TEST(DPageSetupWidget, HilfsfunktionenUndVorschau)
{
    EXPECT_EQ(orientedSize(true, QSizeF(1, 2)), QSizeF(2, 1));
    EXPECT_EQ(orientedSize(false, QSizeF(1, 2)), QSizeF(1, 2));
    EXPECT_DOUBLE_EQ(DPageSetupWidget::pointsPerUnit(QPageLayout::Inch, 1), 72);
    // 6 lies past the last QPageLayout unit (Cicero, 5), so the second argument counts as a
    // resolution: 72 / 144 = 0.5.
    EXPECT_DOUBLE_EQ(DPageSetupWidget::pointsPerUnit(6, 144), 0.5);
    const QSizeF a4 = DPageSetupWidget::computePaperSize(QPrinter::Landscape, QPageSize::A4, 0);
    EXPECT_NEAR(a4.width(), 297, 0.5);
    EXPECT_NEAR(a4.height(), 210, 0.5);

    // Margins larger than the page: page and shadow only.
    DPagePreview vorschau(nullptr);
    vorschau.resize(120, 160);
    vorschau.showPaperSize(QSizeF(100, 100));
    // 80 on both sides makes 160 on a page only 100 wide, which leaves no area inside the margins.
    vorschau.showMargins(80, 80, 80, 80);
    QPixmap bild(vorschau.size());
    // render() paints without showing the widget. The test asks only that both passes, with and
    // without room inside the margins, run to the end.
    vorschau.render(&bild);
    vorschau.showMargins(10, 10, 10, 10);
    vorschau.render(&bild);
    SUCCEED();
}

TEST(DPageSetupDialog, AbbrechenLaesstDruckerUnveraendert)
{
    auto drucker = pdfdrucker();
    {
        DPageSetupDialog dialog(drucker.get(), nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Seite einrichten"));
        dialog.gib_widget()->gib_form()->landscape->click();
        beende_naechsten_dialog(QDialog::Rejected);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    // Read after the dialog is destroyed, so neither cancelling nor the destructor may write the
    // form back.
    EXPECT_EQ(drucker->pageLayout().orientation(), QPageLayout::Portrait);
    {
        DPageSetupDialog dialog(drucker.get(), nullptr);
        dialog.gib_widget()->gib_form()->landscape->click();
        beende_naechsten_dialog(QDialog::Accepted);
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    }
    EXPECT_EQ(drucker->pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(CSeiteEinrichtenWidgetV1, OhneDruckerLeereBeschreibung)
{
    CSeiteEinrichtenWidgetV1 dialog;
    EXPECT_EQ(dialog.printerDescription(), QStringLiteral("? kein Drucker zugeordnet ?"));
    // Must cope with no printer and leave both labels empty.
    dialog.updatePageLayoutLabel();
    EXPECT_TRUE(dialog.gib_form()->pageLayoutLabel->text().isEmpty());
    EXPECT_TRUE(dialog.gib_form()->printerLabel->text().isEmpty());
    EXPECT_EQ(dialog.gib_form()->choosePrinterButton->text(), QStringLiteral("..."));
}

TEST(CSeiteEinrichtenWidgetV1, DruckerWahlMitAbgebrochenemLayout)
{
    CSeiteEinrichtenWidgetV1 dialog;
    // Print dialog accepted, then the page setup dialog cancelled.
    QTimer::singleShot(0, []() {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Queued while the print dialog is still open, but it cannot fire before this lambda
            // returns. By then done() has ended that dialog, so the timer runs in the loop of the
            // page setup dialog that follows.
            beende_naechsten_dialog(QDialog::Rejected);
            d->done(QDialog::Accepted);
        }
    });
    // Runs directly in this thread and returns only after both dialogs have closed.
    QMetaObject::invokeMethod(&dialog, "onChoosePrinterButtonClicked");
    // Cancelling the layout does not undo the printer choice: the printer stays and both labels
    // are filled.
    ASSERT_NE(dialog.gib_drucker(), nullptr);
    EXPECT_EQ(dialog.gib_form()->printerLabel->text(), dialog.gib_drucker()->printerName());
    const QString text = dialog.gib_form()->pageLayoutLabel->text();
    EXPECT_TRUE(text.contains(QStringLiteral("(Links: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nMinimum Marg. Links: "))) << text.toStdString();
    EXPECT_TRUE(dialog.printerDescription().startsWith(QStringLiteral("Drucker: '")));
    EXPECT_TRUE(dialog.printerDescription().contains(QStringLiteral(" Minimum Margins (Links: ")));
}
