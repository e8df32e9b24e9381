/*
 * Checks the text input dialog without the editor around it: its state after construction, both
 * ways out of exec(), and whether its texts fit with the search options shown.
 */
#include "foundation/steuer/gui/ceingabestring.h"
#include "foundation/widgets/clineedit.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

TEST(EingabeString, OhneSuchoptionenBisDerAufruferSieZeigt)
{
    CEingabeString dialog(nullptr, CQString("Suche"), true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Eingabe"));
    // isHidden() asks for the widget's own flag; isVisible() would be false throughout, as the
    // dialog is not shown here.
    EXPECT_TRUE(dialog.groupBox->isHidden());
    EXPECT_FALSE(dialog.checkBox->isChecked());
    EXPECT_TRUE(dialog.bNNOk->isDefault());
    dialog.groupBox->show();
    EXPECT_FALSE(dialog.groupBox->isHidden());
}

TEST(EingabeString, OkUebernimmtTextEscapeVerwirft)
{
    CEingabeString dialog;
    dialog.lineEdit->setText(QStringLiteral("4711"));
    // exec() blocks, so the click is queued first and fires in the dialog's event loop.
    QTimer::singleShot(0, dialog.bNNOk, [&dialog] { dialog.bNNOk->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.lineEdit->text(), QStringLiteral("4711"));
    QTimer::singleShot(0, &dialog, [&dialog] {
        // Sent straight to the dialog, so it does not depend on keyboard focus.
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &taste);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST(EingabeString, TextePassen)
{
    CEingabeString dialog(nullptr, CQString("Eingabe"), true);
    dialog.textLabel1->setText(QStringLiteral("Der Schlüssel muss einen Pfad enthalten"));
    dialog.groupBox->show();
    orvesta::test::pruefe_texte_passen(&dialog);
}
