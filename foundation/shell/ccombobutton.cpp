/*
 * Turns a click on a combo box into a call to the owner. A mouse press records button and position
 * first, and the popup request then reports the identifier instead of opening a list.
 */
#include "foundation/shell/ccombobutton.h"

#include "foundation/shell/cbasisinterface.h"

#include <QMouseEvent>

CComboButton::CComboButton(QWidget* parent, const CQString& name, const int& kennung,
                           CBasisInterface* empfaenger)
    : QComboBox(parent), fempfaenger(empfaenger), fkennung(kennung)
{
    Q_UNUSED(name)
    qRegisterMetaType<CComboButton*>("CComboButton*");
}

void CComboButton::setze_text(const QString& text)
{
    // Emptied first, so the new text is the sole entry and becomes the current one.
    clear();
    addItem(text);
}

void CComboButton::mousePressEvent(QMouseEvent* ereignis)
{
    frechte_maustaste = ereignis->button() == Qt::RightButton;
    if (frechte_maustaste) {
        fkontextposition = ereignis->globalPos();
        // Button and position are stored before the signal, so slots can read both.
        emit rightButtonPressed(this);
    }
    QComboBox::mousePressEvent(ereignis);
}

void CComboButton::showPopup()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    setPalette(palette);
    if (fempfaenger != nullptr)
        fempfaenger->button_betaetigt(fkennung);
    // No list was opened; this call only takes back the blue that marked the running handler.
    hidePopup();
}

void CComboButton::hidePopup()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, ftextfarbe);
    setPalette(palette);
    QComboBox::hidePopup();
}
