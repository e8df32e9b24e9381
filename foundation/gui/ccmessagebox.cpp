/*
 * Turns the log dialog into a message box with one to three answer buttons and no job of its own.
 * setze_knoepfe spreads the texts over the form's buttons, and the slots translate the pressed
 * button back into the number of its text, which is stored in fergebnis_knopf and given to done.
 * The text methods work directly on the browser instead of posting events, so they belong on the
 * GUI thread.
 */
#include "foundation/gui/ccmessagebox.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Push buttons in a dialog are auto-default, so a focused one would take over Return; an old
// shortcut left behind could also clash with a new one.
void ohne_standard(QPushButton* knopf)
{
    knopf->setDefault(false);
    knopf->setAutoDefault(false);
    knopf->setShortcut(QKeySequence());
}

}  // namespace

CCMessageBox::CCMessageBox(QWidget* eltern, const CQString& titel, const CQString& name,
                           Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
    if (!titel.isEmpty()) setWindowTitle(titel);
    if (fform.gridLayout) fform.gridLayout->setContentsMargins(2, 2, 2, 2);
    fform.fprogressbar->hide();
    // In a job dialog the end of the thread enables this button; here no job runs that could do
    // it.
    fform.fbuttonok->setEnabled(true);
    ohne_standard(fform.fbutton2);
    ohne_standard(fform.fbutton3);
    fform.fbuttonok->setDefault(true);
    fform.fbuttonok->setAutoDefault(true);
    fform.fbuttonok->setShortcut(QKeySequence(Qt::Key_Return));
}

CCMessageBox::~CCMessageBox() = default;

void CCMessageBox::thread_beendet() {}

void CCMessageBox::setze_knoepfe(const CQString& text1, const CQString& text2,
                                 const CQString& text3, int standard, int escape)
{
    QPushButton* ok = fform.fbuttonok;
    QPushButton* b2 = fform.fbutton2;
    QPushButton* b3 = fform.fbutton3;
    ohne_standard(ok);
    ohne_standard(b2);
    ohne_standard(b3);

    fknopf1 = !text1.isEmpty();
    // Texts count only without gaps: with text1 and text3 but no text2 there is one button, and
    // text3 is ignored.
    fknopf2 = fknopf1 && !text2.isEmpty();
    fknopf3 = fknopf2 && !text3.isEmpty();
    fanzahl = fknopf3 ? 3 : (fknopf2 ? 2 : 1);

    // The form's closing connection gives way to the answer.
    disconnect(ok, SIGNAL(clicked()), this, SLOT(close()));

    // Answers are numbered from 1 in text order, so index 0 stays null. The OK button takes the
    // last number in each layout.
    QPushButton* nummer[4] = {nullptr, nullptr, nullptr, nullptr};
    if (fanzahl == 1) {
        if (!text1.isEmpty()) ok->setText(text1);
        connect(ok, SIGNAL(released()), this, SLOT(slot_buttonok()));
        nummer[1] = ok;
    } else if (fanzahl == 2) {
        b2->setText(text1);
        b2->show();
        ok->setText(text2);
        connect(b2, SIGNAL(released()), this, SLOT(slot_button2()));
        connect(ok, SIGNAL(released()), this, SLOT(slot_buttonok()));
        nummer[1] = b2;
        nummer[2] = ok;
    } else {
        b3->setText(text1);
        b2->setText(text2);
        b3->show();
        b2->show();
        ok->setText(text3);
        connect(b3, SIGNAL(released()), this, SLOT(slot_button3()));
        connect(b2, SIGNAL(released()), this, SLOT(slot_button2()));
        connect(ok, SIGNAL(released()), this, SLOT(slot_buttonok()));
        nummer[1] = b3;
        nummer[2] = b2;
        nummer[3] = ok;
    }
    // Keys come after the texts, because setText replaces a button's shortcut with the mnemonic of
    // its label. If standard and escape name the same button, Escape replaces Return as its
    // shortcut.
    if (standard >= 1 && standard <= fanzahl) {
        nummer[standard]->setDefault(true);
        nummer[standard]->setAutoDefault(true);
        nummer[standard]->setShortcut(QKeySequence(Qt::Key_Return));
    }
    if (escape >= 1 && escape <= fanzahl)
        nummer[escape]->setShortcut(QKeySequence(Qt::Key_Escape));
}

void CCMessageBox::setze_icon(int art)
{
    if (art == 0) {
        fform.ficonlabel->hide();
        return;
    }
    // The number is a QMessageBox::Icon value, for example 2 for the warning sign.
    fform.ficonlabel->setPixmap(
        QMessageBox::standardIcon(static_cast<QMessageBox::Icon>(art)));
    fform.ficonlabel->show();
}

void CCMessageBox::setze_text(const CQString& text)
{
    fform.ftextbroser->setText(text);
}

void CCMessageBox::haenge_text_an(const CQString& text)
{
    fform.ftextbroser->append(text);
}

void CCMessageBox::haenge_zeilen_an(const QStringList& zeilen)
{
    for (const QString& zeile : zeilen) fform.ftextbroser->append(zeile);
}

void CCMessageBox::springe_zu_anker(const CQString& name)
{
    fform.ftextbroser->scrollToAnchor(name);
}

void CCMessageBox::setze_quelle(const CQString& datei)
{
    fform.ftextbroser->setSource(QUrl::fromLocalFile(datei));
}

void CCMessageBox::bewege_cursor(QTextCursor::MoveOperation operation, bool anker_halten)
{
    fform.ftextbroser->moveCursor(operation,
                                  anker_halten ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    // Gives the focus back to the button, so the keyboard answers the box instead of moving in the
    // text.
    fform.fbuttonok->setFocus();
}

void CCMessageBox::slot_button3()
{
    fergebnis_knopf = 1;
    done(1);
}

void CCMessageBox::slot_button2()
{
    // The middle of three buttons gives 2, the first of two gives 1, matching the numbering in
    // setze_knoepfe.
    fergebnis_knopf = fanzahl - 1;
    done(fergebnis_knopf);
}

void CCMessageBox::slot_buttonok()
{
    fergebnis_knopf = fanzahl;
    done(fergebnis_knopf);
}
