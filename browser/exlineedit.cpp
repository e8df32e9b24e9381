/*
 * Combines a frame, an optional left widget, a frameless QLineEdit and a clear button into one
 * field. The outer widget holds the keyboard focus and forwards focus, key and input method events
 * to the inner edit, which does the editing. Painting and layout share initStyleOption(), so the
 * contents are placed by the same frame that is drawn.
 */
#include "browser/exlineedit.h"

#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

ClearButton::ClearButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setToolTip(tr("Clear"));
    setVisible(false);
    // Without focus of its own, a click on the button leaves the cursor in the field.
    setFocusPolicy(Qt::NoFocus);
}

void ClearButton::textChanged(const QString& text)
{
    setVisible(!text.isEmpty());
}

void ClearButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int h = width();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor farbe = isDown() ? palette().color(QPalette::Dark) : palette().color(QPalette::Mid);
    painter.setBrush(farbe);
    painter.setPen(farbe);
    // Margins scale with the width: at 30 pixels d is 6, the circle is 18 wide and the cross runs
    // from 12 to 18. The height is taken to be equal, as updateGeometries() makes the button
    // square.
    const int d = h / 5;
    painter.drawEllipse(d, d, h - 2 * d, h - 2 * d);
    painter.setPen(palette().color(QPalette::Base));
    const int b = 2 * d;
    painter.drawLine(b, b, width() - b, height() - b);
    painter.drawLine(width() - b, b, b, height() - b);
}

ExLineEdit::ExLineEdit(QWidget* parent) : QWidget(parent), flineedit(new QLineEdit(this))
{
    setFocusPolicy(flineedit->focusPolicy());
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(flineedit->sizePolicy());
    setBackgroundRole(flineedit->backgroundRole());
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_MacShowFocusRect, true);
    QPalette p = flineedit->palette();
    // The outer widget takes the palette before the inner edit's base is made transparent, so the
    // frame keeps its solid background.
    setPalette(p);

    // The frame paints the background; the inner edit stays transparent.
    flineedit->setFrame(false);
    // Focus meant for the inner edit lands on the outer widget, which is why the event handlers
    // below have to pass events on.
    flineedit->setFocusProxy(this);
    flineedit->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette klar = flineedit->palette();
    klar.setBrush(QPalette::Base, QBrush(Qt::transparent, Qt::SolidPattern));
    flineedit->setPalette(klar);

    fclearbutton = new ClearButton(this);
    connect(fclearbutton, &QAbstractButton::clicked, flineedit, &QLineEdit::clear);
    connect(flineedit, &QLineEdit::textChanged, fclearbutton, &ClearButton::textChanged);
}

void ExLineEdit::setze_linkes_widget(QWidget* widget)
{
    flinkes_widget = widget;
    // Moving a widget to a new parent hides it, so it has to be shown again afterwards.
    if (widget) widget->setParent(this);
    updateGeometries();
}

void ExLineEdit::resizeEvent(QResizeEvent* event)
{
    updateGeometries();
    QWidget::resizeEvent(event);
}

// With a width of 200, a height of 24, contents from x 2 with width 196 and a left widget 16 wide,
// the edit starts at 20 and is 156 wide. It ends at 176, where the clear button begins.
void ExLineEdit::updateGeometries()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int hoehe = height();
    const int knopf = hoehe;  // the clear button is square
    int links_x = r.x() + 2;
    int links_breite = 0;
    if (flinkes_widget) {
        links_breite = flinkes_widget->width();
        flinkes_widget->setGeometry(links_x, r.y() + (r.height() - flinkes_widget->height()) / 2, links_breite,
                                    flinkes_widget->height());
    } else {
        links_x = r.x();
    }
    flineedit->setGeometry(links_x + links_breite, 0, r.width() - knopf - links_breite, hoehe);
    fclearbutton->setGeometry(width() - knopf, 0, knopf, hoehe);
}

void ExLineEdit::initStyleOption(QStyleOptionFrame* option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (flineedit->isReadOnly()) option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

// The inner edit has no frame, so it is switched on briefly to include the frame's space in the
// hint.
QSize ExLineEdit::sizeHint() const
{
    flineedit->setFrame(true);
    const QSize groesse = flineedit->sizeHint();
    flineedit->setFrame(false);
    return groesse;
}

void ExLineEdit::focusInEvent(QFocusEvent* event)
{
    flineedit->event(event);
    QWidget::focusInEvent(event);
}

void ExLineEdit::focusOutEvent(QFocusEvent* event)
{
    flineedit->event(event);
    if (QCompleter* ergaenzung = flineedit->completer()) {
        // UniqueConnection keeps repeated focus changes from stacking up connections.
        // _q_completionHighlighted is a private slot of QLineEdit, reachable only by the string
        // syntax, so a mismatch would show at run time and not when compiling.
        connect(ergaenzung, SIGNAL(activated(QString)), flineedit, SLOT(setText(QString)), Qt::UniqueConnection);
        connect(ergaenzung, SIGNAL(highlighted(QString)), flineedit, SLOT(_q_completionHighlighted(QString)),
                Qt::UniqueConnection);
    }
    QWidget::focusOutEvent(event);
}

void ExLineEdit::keyPressEvent(QKeyEvent* event)
{
    flineedit->event(event);
}

// ShortcutOverride reaches the focused outer widget. The inner edit must see it to claim editing
// keys before a shortcut takes them.
bool ExLineEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) return flineedit->event(event);
    return QWidget::event(event);
}

void ExLineEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
}

QVariant ExLineEdit::inputMethodQuery(Qt::InputMethodQuery property) const
{
    return flineedit->inputMethodQuery(property);
}

void ExLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    flineedit->event(event);
}
