/*
 * Draws a search field with a magnifier button, an optional drop-down menu and a hint while it is
 * empty and unfocused. SearchButton shows a small triangle and opens the menu if it has one;
 * SearchLineEdit creates the button and sizes it from its own height when it is resized or given a
 * menu. The hint is not text of the inner line edit but is painted by paintEvent, so it does not
 * show up as input.
 */
#include "browser/searchlineedit.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>

SearchButton::SearchButton(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("SearchButton"));
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void SearchButton::mousePressEvent(QMouseEvent* event)
{
    if (fmenu && event->button() == Qt::LeftButton) {
        if (QWidget* feld = parentWidget()) {
            const QPoint unten_links = feld->mapToGlobal(QPoint(0, feld->height()));
            // popup wants global coordinates; the menu opens below the parent field, shifted right
            // by half the button height.
            fmenu->popup(QPoint(unten_links.x() + height() / 2, unten_links.y()));
        }
        event->accept();
    }
    QAbstractButton::mousePressEvent(event);
}

void SearchButton::paintEvent(QPaintEvent*)
{
    const int h = height();
    // Used as the circle's full width and height: for h = 25 this is 10, with the circle at (7,
    // 6).
    const int radius = (h / 5) * 2;
    const QRect kreis(h / 3 - 1, h / 4, radius, radius);
    QPainterPath lupe;
    lupe.addEllipse(kreis);
    // Angles run anticlockwise from three o'clock, so 300 degrees lies at the lower right, where
    // the handle begins.
    lupe.arcMoveTo(kreis, 300);
    const QPointF griff = lupe.currentPosition();
    const int versatz = h / 7;
    lupe.lineTo(qMin(width() - 2, int(griff.x()) + versatz), griff.y() + versatz);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::darkGray, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lupe);

    if (fmenu) {
        QPainterPath dreieck;
        dreieck.arcMoveTo(kreis, 320);
        const QPointF p = dreieck.currentPosition() + QPointF(3.5, 0.5);
        dreieck.moveTo(p);
        dreieck.lineTo(p.x() + 4, p.y());
        dreieck.lineTo(p.x() + 2, p.y() + 2);
        dreieck.closeSubpath();
        painter.setPen(Qt::darkGray);
        painter.setBrush(Qt::darkGray);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawPath(dreieck);
    }
}

SearchLineEdit::SearchLineEdit(QWidget* parent) : ExLineEdit(parent), fsearchbutton(new SearchButton(this))
{
    connect(flineedit, &QLineEdit::textChanged, this, &SearchLineEdit::textChanged);
    setze_linkes_widget(fsearchbutton);
    finactive_text = tr("Search");
    QSizePolicy politik = sizePolicy();
    setSizePolicy(QSizePolicy::Preferred, politik.verticalPolicy());
}

QString SearchLineEdit::inactiveText() const { return finactive_text; }

void SearchLineEdit::setInactiveText(const QString& text)
{
    finactive_text = text;
    update();
}

QMenu* SearchLineEdit::dropMenu()
{
    if (!fsearchbutton->gib_menu()) {
        fsearchbutton->setze_menu(new QMenu(fsearchbutton));
        if (isVisible()) resizeSearchButton();
    }
    return fsearchbutton->gib_menu();
}

void SearchLineEdit::setMenu(QMenu* menu)
{
    // The old menu is deleted even if it was set from outside, so setMenu takes over ownership.
    if (QMenu* alt = fsearchbutton->gib_menu()) alt->deleteLater();
    fsearchbutton->setze_menu(menu);
    resizeSearchButton();
}

void SearchLineEdit::resizeEvent(QResizeEvent* event)
{
    resizeSearchButton();
    ExLineEdit::resizeEvent(event);
}

void SearchLineEdit::resizeSearchButton()
{
    const int hoehe = height();
    // A height of 25 gives a width of 26 with a menu, leaving room for the triangle, and 20
    // without.
    const int breite = fsearchbutton->gib_menu() ? hoehe + 1 : (hoehe / 5) * 4;
    fsearchbutton->resize(breite, hoehe);
    updateGeometries();
}

bool SearchLineEdit::zeigt_inactive_text() const
{
    return flineedit->text().isEmpty() && !hasFocus() && !finactive_text.isEmpty();
}

void SearchLineEdit::paintEvent(QPaintEvent* event)
{
    ExLineEdit::paintEvent(event);
    if (!zeigt_inactive_text()) return;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QFontMetrics masse = fontMetrics();
    const int rand = flineedit->x();
    // The x of the inner line edit serves as margin on both sides. With a height of 25 and a font
    // height of 16 the text starts (25 - 16 + 1) / 2 = 5 below the top.
    const QRect zeile(r.x() + rand, r.y() + (r.height() - masse.height() + 1) / 2, r.width() - 2 * rand,
                      masse.height());
    QPainter painter(this);
    painter.setPen(palette().brush(QPalette::Disabled, QPalette::Text).color());
    painter.drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter, finactive_text);
}
