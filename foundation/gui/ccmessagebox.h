// The program's rich message box: the dialog log without progress bar, with
// an optional icon, title, data line, HTML text and one to three answer
// buttons. exec returns the number of the pressed button (1..count), 0 when
// closed otherwise. Deletes itself on close.
#pragma once

#include "foundation/gui/ccdiaglog.h"

#include <QStringList>
#include <QTextCursor>

class CCMessageBox : public CCDiagLog {
    Q_OBJECT
public:
    CCMessageBox(QWidget* eltern = nullptr, const CQString& titel = CQString(),
                 const CQString& name = CQString(), Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCMessageBox() override;

    // Once per box. Buttons count from 1 at the leftmost used button.
    void setze_knoepfe(const CQString& text1, const CQString& text2, const CQString& text3,
                       int standard, int escape);
    // 0 none, 1 information, 2 warning, 3 critical, 4 question.
    void setze_icon(int art);
    void setze_text(const CQString& text) override;
    void haenge_text_an(const CQString& text);
    void haenge_zeilen_an(const QStringList& zeilen);
    void springe_zu_anker(const CQString& name);
    void setze_quelle(const CQString& datei);
    void bewege_cursor(QTextCursor::MoveOperation operation, bool anker_halten);

    int gib_knopfanzahl() const { return fanzahl; }
    void thread_beendet() override;

private slots:
    void slot_button3();
    void slot_button2();
    void slot_buttonok();

private:
    bool fknopf1 = false;
    bool fknopf2 = false;
    bool fknopf3 = false;
    int fergebnis_knopf = -1;
    int fanzahl = 0;
};
