/*
 * Drives two small modal dialogs, one for a year and one for a count, through their own exec()
 * loops and checks the result code as well as the widget state left behind. The click, key press
 * or close is queued on a zero timer beforehand, because exec() blocks until the dialog ends. The
 * dialogs live on the stack, so their fields can still be read after closing.
 */
#include "foundation/gui/causwahlanzahl.h"
#include "foundation/gui/causwahljahr.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Runs exec() and triggers ausloeser once the dialog is shown.
template <typename D, typename F>
int fuehre_aus(D& dialog, F ausloeser)
{
    // Capturing by reference relies on exec() keeping this frame alive until the timer has fired.
    QTimer::singleShot(0, &dialog, [&] { ausloeser(); });
    return dialog.exec();
}
}  // namespace

TEST(KleineDialoge, JahrOkMitLeererListeLiefertLeerenText)
{
    CAuswahlJahr dialog(nullptr, "Jahr", true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Auswahl Berichtsjahr"));
    EXPECT_TRUE(dialog.bNNOk->isDefault());
    EXPECT_EQ(fuehre_aus(dialog, [&] { dialog.bNNOk->click(); }), QDialog::Accepted);
    EXPECT_TRUE(dialog.comboJahr->currentText().isEmpty());
}

TEST(KleineDialoge, JahrLiefertGewaehltesJahr)
{
    CAuswahlJahr dialog;
    dialog.comboJahr->addItems({"2023", "2024"});
    dialog.comboJahr->setCurrentIndex(1);
    dialog.textLabel2->hide();
    EXPECT_EQ(fuehre_aus(dialog, [&] { dialog.bNNOk->click(); }), QDialog::Accepted);
    EXPECT_EQ(dialog.comboJahr->currentText(), QStringLiteral("2024"));
}

TEST(KleineDialoge, AbbrechenUndEscapeVerwerfen)
{
    CAuswahlJahr jahr;
    EXPECT_EQ(fuehre_aus(jahr, [&] { jahr.bNNCancel->click(); }), QDialog::Rejected);
    CAuswahlAnzahl anzahl;
    EXPECT_EQ(fuehre_aus(anzahl, [&] { QTest::keyClick(&anzahl, Qt::Key_Escape); }),
              QDialog::Rejected);
    CAuswahlAnzahl geschlossen;
    EXPECT_EQ(fuehre_aus(geschlossen, [&] { geschlossen.close(); }), QDialog::Rejected);
}

TEST(KleineDialoge, AnzahlNimmtNurGanzeZahlenAb1)
{
    CAuswahlAnzahl dialog;
    ASSERT_EQ(dialog.anzahl->validator(), dialog.validator);
    EXPECT_EQ(dialog.validator->bottom(), 1);
    struct Fall {
        const char* eingabe;
        const char* ergebnis;
    };
    // Keys are typed one at a time: in "-3" the minus is refused and the 3 stays. "0" remains
    // although bottom() is 1, because the validator rates it as intermediate and a line edit
    // refuses only invalid input.
    const Fall faelle[] = {{"abc", ""}, {"-3", "3"}, {"12", "12"}, {"0", "0"}};
    for (const Fall& f : faelle) {
        dialog.anzahl->clear();
        QTest::keyClicks(dialog.anzahl, QString::fromLatin1(f.eingabe));
        EXPECT_EQ(dialog.anzahl->text(), QString::fromLatin1(f.ergebnis)) << f.eingabe;
    }
    // An empty field can still be confirmed.
    dialog.anzahl->clear();
    EXPECT_EQ(fuehre_aus(dialog, [&] { dialog.bNNOk->click(); }), QDialog::Accepted);
    EXPECT_TRUE(dialog.anzahl->text().isEmpty());
}
