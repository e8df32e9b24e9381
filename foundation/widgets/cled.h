// Small lamp widget: round or rectangular, on or off, flat, raised or
// sunken, in a colour of the caller's choice.
#pragma once

#include "foundation/widgets/cwidget.h"

#include <QColor>

#include <memory>

class QPainter;

class CLed : public CWidget {
    Q_OBJECT
public:
    enum State : int { Off = 0, On = 1 };
    enum Shape : int { Rectangular = 0, Circular = 1 };
    enum Look : int { Flat = 0, Raised = 1, Sunken = 2 };
    Q_ENUM(State)
    Q_ENUM(Shape)
    Q_ENUM(Look)

    Q_PROPERTY(State state READ gib_zustand WRITE setze_zustand)
    Q_PROPERTY(Shape shape READ gib_form WRITE setze_form)
    Q_PROPERTY(Look look READ gib_ansicht WRITE setze_ansicht)
    Q_PROPERTY(QColor color READ gib_farbe WRITE setze_farbe)
    Q_PROPERTY(int darkFactor READ gib_dunkelfaktor WRITE setze_dunkelfaktor)

    // On, Raised, Circular, green, dark factor 300.
    explicit CLed(QWidget* parent = nullptr, const CQString& name = CQString());
    CLed(const QColor& farbe, QWidget* parent = nullptr, const CQString& name = CQString());
    CLed(const QColor& farbe, State zustand, Look ansicht, Shape form, QWidget* parent = nullptr,
         const CQString& name = CQString());
    ~CLed() override;

    State gib_zustand() const { return static_cast<State>(fzustand); }
    Shape gib_form() const { return static_cast<Shape>(fform); }
    Look gib_ansicht() const { return static_cast<Look>(fansicht); }
    QColor gib_farbe() const { return ffarbe; }
    int gib_dunkelfaktor() const;
    // The colour of the lamp when off.
    QColor gib_aus_farbe() const;

    // Each stores and repaints only when the value differs; values outside
    // the enumerations are kept (painting reports them).
    void setze_zustand(int zustand);
    void setze_form(int form);
    void setze_ansicht(int ansicht);
    // Also recomputes the off colour.
    void setze_farbe(const QColor& farbe);
    void setze_dunkelfaktor(int faktor);

    // Green when ok, red otherwise.
    void setze_ok_farbe(bool ok);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // On becomes Off, any other state On; always repaints.
    void toggle();
    void on();
    void off();

protected:
    void paintEvent(QPaintEvent* ereignis) override;

    virtual void male_kreis_flach(QPainter& maler);
    virtual void male_kreis_erhaben(QPainter& maler);
    virtual void male_kreis_vertieft(QPainter& maler);
    virtual void male_rechteck(QPainter& maler);
    virtual void male_rechteck_rahmen(QPainter& maler, bool erhaben);
    // Extension hook; does nothing.
    virtual void reserviert(int, void*);

    // min(width, height) - 2, at least 0.
    int gib_durchmesser() const;
    QColor gib_malfarbe() const;

    int fzustand;
    QColor ffarbe;
    int fansicht;
    int fform;

private:
    struct CPrivat;
    std::unique_ptr<CPrivat> fprivat;
};
