/*
 * Paints a small lamp from its state, colour, shape and look. The setters store a value and ask
 * for a repaint; paintEvent then picks a drawing method by shape and look. The off colour is not
 * computed while painting: it lies in fprivat as ffarbe darkened by fdunkelfaktor, so code that
 * changes either must recompute it, as setze_farbe and setze_dunkelfaktor do.
 */
#include "foundation/widgets/cled.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

#include <algorithm>

struct CLed::CPrivat {
    // In percent, as QColor::darker takes it: 300 divides the brightness by three, so green (0,
    // 255, 0) gives the off colour (0, 85, 0).
    int fdunkelfaktor = 300;
    QColor faus_farbe;
};

namespace {

const QColor randfarbe(170, 170, 170);

QByteArray programmname()
{
    const QStringList argumente = QCoreApplication::arguments();
    return argumente.isEmpty() ? QByteArray() : argumente.first().toLocal8Bit();
}

}  // namespace

CLed::CLed(QWidget* parent, const CQString& name)
    : CLed(QColor(Qt::green), On, Raised, Circular, parent, name)
{
}

CLed::CLed(const QColor& farbe, QWidget* parent, const CQString& name)
    : CLed(farbe, On, Raised, Circular, parent, name)
{
}

CLed::CLed(const QColor& farbe, State zustand, Look ansicht, Shape form, QWidget* parent,
           const CQString& name)
    : CWidget(parent, name),
      fzustand(zustand),
      ffarbe(farbe),
      fansicht(ansicht),
      fform(form),
      fprivat(new CPrivat)
{
    fprivat->faus_farbe = ffarbe.darker(fprivat->fdunkelfaktor);
}

// Defined here because unique_ptr needs the complete CPrivat to delete it, and the header only
// declares that type.
CLed::~CLed() = default;

int CLed::gib_dunkelfaktor() const
{
    return fprivat->fdunkelfaktor;
}

QColor CLed::gib_aus_farbe() const
{
    return fprivat->faus_farbe;
}

void CLed::setze_zustand(int zustand)
{
    if (fzustand == zustand)
        return;
    fzustand = zustand;
    update();
}

void CLed::setze_form(int form)
{
    if (fform == form)
        return;
    fform = form;
    update();
}

void CLed::setze_ansicht(int ansicht)
{
    if (fansicht == ansicht)
        return;
    fansicht = ansicht;
    update();
}

void CLed::setze_farbe(const QColor& farbe)
{
    if (ffarbe == farbe)
        return;
    ffarbe = farbe;
    fprivat->faus_farbe = ffarbe.darker(fprivat->fdunkelfaktor);
    update();
}

void CLed::setze_dunkelfaktor(int faktor)
{
    if (fprivat->fdunkelfaktor == faktor)
        return;
    fprivat->fdunkelfaktor = faktor;
    fprivat->faus_farbe = ffarbe.darker(faktor);
    update();
}

// Changes the colour, not the state: a lamp that is off turns dark green or dark red and stays
// off.
void CLed::setze_ok_farbe(bool ok)
{
    setze_farbe(ok ? QColor(Qt::green) : QColor(Qt::red));
}

void CLed::toggle()
{
    fzustand = fzustand == On ? Off : On;
    update();
}

void CLed::on()
{
    setze_zustand(On);
}

void CLed::off()
{
    setze_zustand(Off);
}

QSize CLed::sizeHint() const
{
    return QSize(16, 16);
}

QSize CLed::minimumSizeHint() const
{
    return QSize(16, 16);
}

void CLed::reserviert(int, void*) {}

// The 2 pixels leave room for the outline, as the circles start at (1, 1): a 16 x 16 lamp gives
// 14. In a lamp that is not square the circle sits at the top left.
int CLed::gib_durchmesser() const
{
    return std::max(std::min(width(), height()) - 2, 0);
}

QColor CLed::gib_malfarbe() const
{
    return fzustand == On ? ffarbe : fprivat->faus_farbe;
}

void CLed::paintEvent(QPaintEvent*)
{
    // The setters take any int, so an unknown shape or look ends here with a warning and nothing
    // drawn. The branches below rely on this: what is neither Flat nor Raised must be Sunken.
    if (fform != Rectangular && fform != Circular) {
        qWarning("%s: in class CLed: no CLed::Shape set", programmname().constData());
        return;
    }
    if (fansicht != Flat && fansicht != Raised && fansicht != Sunken) {
        qWarning("%s: in class CLed: no CLed::Look set", programmname().constData());
        return;
    }
    QPainter maler(this);
    if (fform == Rectangular) {
        if (fansicht == Flat)
            male_rechteck(maler);
        else
            male_rechteck_rahmen(maler, fansicht == Raised);
        return;
    }
    if (fansicht == Flat)
        male_kreis_flach(maler);
    else if (fansicht == Raised)
        male_kreis_erhaben(maler);
    else
        male_kreis_vertieft(maler);
}

void CLed::male_kreis_flach(QPainter& maler)
{
    const int d = gib_durchmesser();
    maler.setBrush(QBrush(gib_malfarbe(), Qt::SolidPattern));
    maler.setPen(QPen(randfarbe, 1));
    maler.drawEllipse(1, 1, d, d);
}

namespace {

// The lamp's bright spot: rings of lighter and lighter colour.
void male_glanz(QPainter& maler, QColor farbe, int d)
{
    QPen stift;
    stift.setWidth(2);
    int pos = d / 5 + 1;
    int breite = d * 2 / 3;
    // Small lamps get stronger colour steps because they have fewer rounds; max avoids a division
    // by zero for a diameter of 0 or 1. With d = 14, pos is 3, breite 9 and faktor 28 + 100 = 128,
    // which gives three colours: widths 9, 8, 7 at 3, then 6, 5, 4 at 4, then 3, 2, 1 at 5. Each
    // circle is filled with the caller's brush, so they must run from large to small.
    const int faktor = 260 / std::max(breite, 1) + 100;
    while (breite > 0) {
        farbe = farbe.lighter(faktor);
        stift.setColor(farbe);
        maler.setPen(stift);
        maler.drawEllipse(pos, pos, breite, breite);
        if (--breite == 0)
            break;
        maler.drawEllipse(pos, pos, breite, breite);
        if (--breite == 0)
            break;
        maler.drawEllipse(pos, pos, breite, breite);
        ++pos;
        --breite;
    }
}

}  // namespace

void CLed::male_kreis_erhaben(QPainter& maler)
{
    const int d = gib_durchmesser();
    const QColor farbe = gib_malfarbe();
    maler.setBrush(QBrush(farbe, Qt::SolidPattern));
    maler.setPen(QPen());
    maler.drawEllipse(1, 1, d, d);
    male_glanz(maler, farbe, d);
    // The grey rim comes last to cover the first outline, and without a brush, which would fill
    // over the bright spot.
    maler.setPen(QPen(randfarbe, 1));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(1, 1, d, d);
}

void CLed::male_kreis_vertieft(QPainter& maler)
{
    const int d = gib_durchmesser();
    const QColor farbe = gib_malfarbe();
    maler.setBrush(QBrush(farbe, Qt::SolidPattern));
    maler.setPen(QPen());
    maler.drawEllipse(1, 1, d, d);
    male_glanz(maler, farbe, d);

    QPen stift;
    stift.setWidth(3);
    maler.setBrush(Qt::NoBrush);
    int schatten = 200;
    // Angles are sixteenths of a degree, counter-clockwise from three o'clock: 24 arcs of 15
    // degrees, from 45 to 405. The grey falls from 200 to 100 at the upper left (105 to 165
    // degrees) and rises to 255 at the lower right (255 to 375), so the lamp looks pressed in.
    for (int winkel = 720; winkel < 6480; winkel += 240) {
        stift.setColor(QColor(schatten, schatten, schatten));
        maler.setPen(stift);
        maler.drawArc(1, 1, d, d, winkel, 240);
        if (winkel > 2320 && winkel < 5760)
            schatten = std::min(schatten + 25, 255);
        else
            schatten = std::max(schatten - 25, 100);
    }
}

void CLed::male_rechteck(QPainter& maler)
{
    const int w = width();
    const int h = height();
    if (fzustand == Off) {
        maler.setBrush(QBrush(fprivat->faus_farbe, Qt::SolidPattern));
        maler.setPen(QPen());
        maler.drawRect(0, 0, w, h);
        maler.setPen(QPen(ffarbe.darker(300)));
        maler.drawLine(0, 0, w, 0);
        maler.drawLine(0, h - 1, w, h - 1);
        for (int x = 0; x < w; x += 4)
            maler.drawLine(x, 1, x, h - 1);
    } else if (fzustand == On) {
        maler.setBrush(QBrush(ffarbe, Qt::SolidPattern));
        maler.setPen(QPen());
        maler.drawRect(0, 0, w, h);
    }
}

void CLed::male_rechteck_rahmen(QPainter& maler, bool erhaben)
{
    const int w = width();
    const int h = height();
    const QBrush fuellung(fzustand == On ? ffarbe : fprivat->faus_farbe, Qt::SolidPattern);
    // White at the left and top with black at the right and bottom looks lit from the upper left,
    // hence raised. The fill starts at 1 and is 2 smaller, so it leaves these edges free.
    if (erhaben) {
        maler.setPen(Qt::white);
        maler.drawLine(0, 0, 0, h - 1);
        maler.drawLine(1, 0, w - 1, 0);
        maler.setPen(Qt::black);
        maler.drawLine(1, h - 1, w - 1, h - 1);
        maler.drawLine(w - 1, 1, w - 1, h - 1);
        maler.fillRect(1, 1, w - 2, h - 2, fuellung);
    } else {
        maler.setBrush(Qt::NoBrush);
        maler.setPen(Qt::black);
        maler.drawRect(0, 0, w, h);
        maler.drawRect(0, 0, w - 1, h - 1);
        maler.setPen(Qt::white);
        maler.drawRect(1, 1, w - 1, h - 1);
        maler.fillRect(2, 2, w - 4, h - 4, fuellung);
    }
}
