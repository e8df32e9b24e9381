/*
 * Shows the address of a bound web view and follows it by signals: an address change replaces the
 * text, an icon change the picture on the left, and load progress asks for a repaint. Painting
 * reads the scheme and the progress from the view at that moment, so neither is stored here. The
 * icon label has its own pointer to the same view, which setze_webview() keeps in step.
 */
#include "browser/urllineedit.h"

#include "browser/webview.h"

#include <QApplication>
#include <QDrag>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

QString als_text(const QUrl& url)
{
    return QString::fromUtf8(url.toEncoded());
}

}  // namespace

UrlIconLabel::UrlIconLabel(QWidget* parent) : QLabel(parent)
{
    setMinimumSize(16, 16);
}

void UrlIconLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) fdrag_start = event->pos();
    QLabel::mousePressEvent(event);
}

void UrlIconLabel::mouseMoveEvent(QMouseEvent* event)
{
    // A drag needs the left button alone and a path longer than the start distance, counted as
    // horizontal plus vertical steps. With a distance of 10, a press at (2,2) and a move to (8,6)
    // gives 6 + 4 = 10 and no drag yet; (8,7) gives 11 and starts one.
    if (event->buttons() != Qt::LeftButton || !fwebview ||
        (event->pos() - fdrag_start).manhattanLength() <= QApplication::startDragDistance())
        return;
    auto* drag = new QDrag(this);
    auto* daten = new QMimeData;
    const QUrl adresse = fwebview->gib_url();
    daten->setText(als_text(adresse));
    daten->setUrls({adresse});
    drag->setMimeData(daten);
    drag->exec(Qt::MoveAction);
    drag->deleteLater();
}

UrlLineEdit::UrlLineEdit(QWidget* parent) : ExLineEdit(parent), ficonlabel(new UrlIconLabel(this))
{
    ficonlabel->resize(16, 16);
    setze_linkes_widget(ficonlabel);
    // Kept from the start because paintEvent() replaces the Base colour of the palette, which
    // therefore can't be asked for the original later.
    fstandard_basis = palette().color(QPalette::Base);
}

void UrlLineEdit::setze_webview(WebView* view)
{
    // Drops every connection from the old view to this object, the lambda included, since this is
    // its context. Binding the same view again thus doesn't double the updates.
    if (fwebview) disconnect(fwebview, nullptr, this, nullptr);
    fwebview = view;
    ficonlabel->setze_webview(view);
    if (!view) return;
    connect(view, &QWebEngineView::urlChanged, this, &UrlLineEdit::webViewUrlChanged);
    connect(view, &QWebEngineView::iconChanged, this, &UrlLineEdit::webViewIconChanged);
    connect(view, &QWebEngineView::loadProgress, this, [this] { update(); });
}

void UrlLineEdit::webViewUrlChanged(const QUrl& url)
{
    flineedit->setText(als_text(url));
    // Shows a long address from its beginning, where the host stands, rather than from its end.
    flineedit->setCursorPosition(0);
}

void UrlLineEdit::webViewIconChanged(const QIcon& icon)
{
    ficonlabel->setPixmap(icon.pixmap(16, 16, QIcon::Normal, QIcon::Off));
}

QLinearGradient UrlLineEdit::verlauf(const QColor& farbe) const
{
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, fstandard_basis);
    gradient.setColorAt(0.15, farbe.lighter(120));
    gradient.setColorAt(0.5, farbe);
    gradient.setColorAt(0.85, farbe.lighter(120));
    gradient.setColorAt(1, fstandard_basis);
    return gradient;
}

void UrlLineEdit::focusOutEvent(QFocusEvent* event)
{
    // A field left empty gets the view's address back; other edited text stays as typed.
    if (flineedit->text().isEmpty() && fwebview) flineedit->setText(als_text(fwebview->gib_url()));
    ExLineEdit::focusOutEvent(event);
}

void UrlLineEdit::paintEvent(QPaintEvent* event)
{
    QPalette p = palette();
    if (fwebview && fwebview->gib_url().scheme() == QLatin1String("https"))
        p.setBrush(QPalette::Base, verlauf(QColor(248, 248, 210)));
    else
        p.setBrush(QPalette::Base, fstandard_basis);
    setPalette(p);
    ExLineEdit::paintEvent(event);

    if (!fwebview || hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    painter.setBrush(verlauf(QColor(116, 192, 250)));
    painter.setPen(Qt::transparent);
    // Dividing as float keeps the fraction: a width of 250 at 30 percent gives 2.5 * 30 = 75
    // pixels, where whole numbers would give 2 * 30 = 60.
    const int breite = static_cast<int>(static_cast<float>(r.width()) / 100.0f * fwebview->gib_fortschritt());
    painter.drawRect(QRect(r.x(), r.y(), breite, r.height()));
}
