// Looks like a combo box but never opens its list: a click hands over to the
// owner (CBasisInterface::button_betaetigt), the right button asks for a
// context menu.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QColor>
#include <QComboBox>
#include <QPoint>

class CBasisInterface;
class QMouseEvent;

class CComboButton : public QComboBox {
    Q_OBJECT
public:
    CComboButton(QWidget* parent, const CQString& name, const int& kennung,
                 CBasisInterface* empfaenger);

    // One entry with the text.
    void setze_text(const QString& text);

    QPoint gib_kontextposition() const { return fkontextposition; }
    bool ist_rechte_maustaste() const { return frechte_maustaste; }
    int gib_kennung() const { return fkennung; }

    void showPopup() override;
    void hidePopup() override;

signals:
    void rightButtonPressed(CComboButton* aobj);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    QColor ftextfarbe;
    CBasisInterface* fempfaenger;
    int fkennung;
    bool frechte_maustaste = false;
    QPoint fkontextposition;
};

Q_DECLARE_METATYPE(CComboButton*)
