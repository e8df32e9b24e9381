// Spin box whose own timer handling (auto-repeat of the step buttons and
// keys) can be switched off: holding a step then changes the value once.
#pragma once

#include <QSpinBox>

class QTimerEvent;

class CSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit CSpinBox(QWidget* eltern = nullptr);
    ~CSpinBox() override;

    // Takes effect with the next timer event.
    void setze_timer_aktiv(bool aktiv) { ftimer_aktiv = aktiv; }
    bool ist_timer_aktiv() const { return ftimer_aktiv; }

protected:
    void timerEvent(QTimerEvent* ereignis) override;

private:
    bool ftimer_aktiv = true;
};
