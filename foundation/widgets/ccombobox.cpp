#include "foundation/widgets/ccombobox.h"

#include "foundation/steuer/cvariablesteuer.h"

#include <QKeyEvent>
#include <QWheelEvent>

CVariableSteuer<unsigned int>& gib_sv_mausrad_in_combobox()
{
    static CVariableSteuer<unsigned int> variable("/Privat/Mausrad_in_Combobox", 1u,
                                                  "Reaktion auf Mausrad in Comboboxen", "");
    return variable;
}

CComboBox::CComboBox(QWidget* eltern, const CQString& name) : QComboBox(eltern)
{
    setObjectName(name);
    // A wheel turn must not take the focus, else "only with focus" would
    // hold for every box under the mouse.
    setFocusPolicy(Qt::StrongFocus);
}

CComboBox::CComboBox(bool editierbar, QWidget* eltern, const CQString& name)
    : CComboBox(eltern, name)
{
    setEditable(editierbar);
}

CComboBox::~CComboBox() = default;

bool CComboBox::enthaelt_text(const CQString& text) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i) == text) return true;
    }
    return false;
}

void CComboBox::setze_aktuellen_text(const CQString& text)
{
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) setCurrentIndex(index);
    else if (isEditable()) setEditText(text);
    else setItemText(currentIndex(), text);
}

void CComboBox::fuege_eintrag_ein(const CQString& text, int index)
{
    if (index == -1) addItem(text);
    else insertItem(index, text);
}

bool CComboBox::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            emit closeCombo();
            ereignis->accept();
            return true;
        }
    }
    return QComboBox::event(ereignis);
}

void CComboBox::wheelEvent(QWheelEvent* ereignis)
{
    const int modus =
        fmausrad >= 0 ? fmausrad : static_cast<int>(gib_sv_mausrad_in_combobox().gib_wert());
    if (modus == 2 || (modus != 3 && hasFocus())) {
        QComboBox::wheelEvent(ereignis);
        return;
    }
    ereignis->ignore();
}
