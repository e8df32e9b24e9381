// The program's combo box: mouse-wheel mode and closing on Enter.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QComboBox>

template <class T>
class CVariableSteuer;

// "/Privat/Mausrad_in_Combobox": 2 always, 3 never, else only with focus.
CVariableSteuer<unsigned int>& gib_sv_mausrad_in_combobox();

class CComboBox : public QComboBox {
    Q_OBJECT
public:
    // The name becomes the Qt object name.
    explicit CComboBox(QWidget* eltern = nullptr, const CQString& name = CQString());
    CComboBox(bool editierbar, QWidget* eltern, const CQString& name = CQString());
    ~CComboBox() override;

    // Exact, case-sensitive.
    bool enthaelt_text(const CQString& text) const;
    // Found: current item; else editable: edit text; else renames the
    // current item.
    void setze_aktuellen_text(const CQString& text);
    // -1 appends.
    void fuege_eintrag_ein(const CQString& text, int index = -1);

    // Negative: the program setting.
    void setze_mausrad(int modus) { fmausrad = modus; }
    int gib_mausrad() const { return fmausrad; }

    bool event(QEvent* ereignis) override;

signals:
    void closeCombo();

protected:
    void wheelEvent(QWheelEvent* ereignis) override;

private:
    int fmausrad = -1;
};
