/*
 * Finds texts in a form that are cut off, by comparing the size a text needs with the place its
 * widget really has for it. One checker per kind of widget asks the style or the widget for the
 * text's rectangle, and they hand both sizes to pruefe(), which clips the place by the parents and
 * adds a line to the list if it is too small. Hidden widgets are not measured, so
 * abgeschnittene_texte() brings the pages of tab widgets and stacks to the front one after
 * another, measures after each switch and then restores the pages. The results depend on a
 * finished layout, which is why events are processed before each measurement.
 */
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QtMath>

#include <algorithm>

namespace orvesta::test {

namespace {

// The text as drawn: "&x" shows "x", "&&" shows "&".
QString ohne_kuerzel(const QString& text)
{
    QString ergebnis;
    for (int i = 0; i < text.size(); ++i) {
        // Steps over the "&" and takes the next character as it is, so "A && B" becomes "A & B". A
        // single "&" at the very end has nothing to mark and stays.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;
        ergebnis += text.at(i);
    }
    return ergebnis;
}

// Width and height of the text's lines in the widget's font.
QSize textgroesse(const QWidget* w, const QString& text)
{
    // The widest line and the number of lines count. An empty text still has one line and so a
    // height.
    const QFontMetrics fm = w->fontMetrics();
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    int breite = 0;
    for (const QString& zeile : zeilen) breite = std::max(breite, fm.horizontalAdvance(zeile));
    return QSize(breite, fm.height() * zeilen.size());
}

// The part of rechteck (in w's coordinates) that the parents do not clip;
// a scroll area's viewport does not clip (its contents scroll).
QRect sichtbar(const QWidget* w, QRect rechteck)
{
    QPoint versatz(0, 0);
    for (const QWidget* k = w; k && !k->isWindow(); k = k->parentWidget()) {
        const QWidget* eltern = k->parentWidget();
        if (!eltern) break;
        // versatz is now w's position inside eltern, so moving the parent's rectangle back by it
        // puts that rectangle into w's coordinates. For w at (10, 5) in a parent 100 px wide, the
        // parent's left edge is at -10 and its last column at 89.
        versatz += k->pos();
        if (qobject_cast<const QAbstractScrollArea*>(eltern->parentWidget()) &&
            eltern == static_cast<const QAbstractScrollArea*>(eltern->parentWidget())->viewport())
            break;
        rechteck &= eltern->rect().translated(-versatz);
    }
    return rechteck;
}

QString name_von(const QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

void pruefe(QStringList& liste, const QWidget* w, const QString& text, const QSize& braucht,
            const QRect& platz)
{
    const QRect frei = sichtbar(w, platz);
    // A widget that lies wholly outside a parent leaves an invalid rectangle. It counts as 0 x 0,
    // so its text is reported and no negative size appears.
    const int breite = frei.isValid() ? frei.width() : 0;
    const int hoehe = frei.isValid() ? frei.height() : 0;
    if (braucht.width() <= breite && braucht.height() <= hoehe) return;
    liste << QStringLiteral("%1: \"%2\" needs %3 x %4 px, has %5 x %6 px")
                 .arg(name_von(w), text)
                 .arg(braucht.width())
                 .arg(braucht.height())
                 .arg(breite)
                 .arg(hoehe);
}

void pruefe_label(QStringList& liste, const QLabel* l)
{
    // A label that shows a picture or a movie has no text to measure.
    if (l->text().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull() || l->movie()) return;
    const QRect innen = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const bool rich = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    QSize braucht;
    // heightForWidth() includes frame and margin, while the place is the inner rectangle, so their
    // share is taken off. With 40 px asked for, a label 30 px high and 26 px inside, the text
    // needs 36 px and has 26. The width is 0 because the lines adapt to it.
    if (l->wordWrap()) {
        // Wrapped: the lines at the label's width must fit its height.
        braucht = QSize(0, l->heightForWidth(l->width()) - (l->height() - innen.height()));
    } else if (rich) {
        QTextDocument dokument;
        dokument.setDefaultFont(l->font());
        // The document's default margin would be added to the size and report labels that fit.
        dokument.setDocumentMargin(0);
        dokument.setHtml(l->text());
        braucht = QSize(qCeil(dokument.idealWidth()), qCeil(dokument.size().height()));
    } else {
        // A label treats "&" as a shortcut mark only if it has a buddy; otherwise the character is
        // drawn and needs its width.
        braucht = textgroesse(l, l->buddy() ? ohne_kuerzel(l->text()) : l->text());
    }
    pruefe(liste, l, l->text(), braucht, innen);
}

// A tool button's text, when it shows one: beside or under its icon, or
// alone (also when it has neither icon nor arrow). Its menu arrow takes its
// width from the text's place: the menu part of a MenuButtonPopup, the
// small arrow of the other popup modes.
void pruefe_werkzeugknopf(QStringList& liste, const QToolButton* t)
{
    const QString text = ohne_kuerzel(t->text());
    if (text.isEmpty()) return;
    // The option is filled by hand because the button's own initStyleOption() is protected.
    // Whatever changes the text's place, such as arrow, menu and popup mode, must be set here
    // before the style is asked.
    QStyleOptionToolButton option;
    option.initFrom(t);
    option.text = t->text();
    option.icon = t->icon();
    option.iconSize = t->iconSize();
    option.arrowType = t->arrowType();
    option.toolButtonStyle = t->toolButtonStyle();
    // "Follow style" is a placeholder. Unresolved, it would match none of the comparisons below.
    if (option.toolButtonStyle == Qt::ToolButtonFollowStyle)
        option.toolButtonStyle = static_cast<Qt::ToolButtonStyle>(t->style()->styleHint(QStyle::SH_ToolButtonStyle, &option, t));
    option.subControls = QStyle::SC_ToolButton;
    if (t->arrowType() != Qt::NoArrow) option.features |= QStyleOptionToolButton::Arrow;
    const bool menue = t->menu() || (t->defaultAction() && t->defaultAction()->menu());
    if (menue) option.features |= QStyleOptionToolButton::HasMenu;
    if (t->popupMode() == QToolButton::MenuButtonPopup) {
        option.features |= QStyleOptionToolButton::MenuButtonPopup;
        option.subControls |= QStyle::SC_ToolButtonMenu;
    }
    // An icon-only button without icon and arrow falls back to drawing its text, so it is measured
    // too.
    const bool nur_text = option.toolButtonStyle == Qt::ToolButtonTextOnly ||
                          (option.icon.isNull() && option.arrowType == Qt::NoArrow);
    if (!nur_text && option.toolButtonStyle == Qt::ToolButtonIconOnly) return;

    QStyle* stil = t->style();
    // The frame is drawn inside the button's rectangle and is no place for text, so it comes off
    // on all four sides.
    const int rahmen = stil->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, t);
    QRect platz = stil->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, t)
                      .adjusted(rahmen, rahmen, -rahmen, -rahmen);
    if (menue && !(option.features & QStyleOptionToolButton::MenuButtonPopup))
        platz.adjust(0, 0, -stil->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, t), 0);
    QSize braucht = textgroesse(t, text);
    if (!nur_text) {
        // Under the icon the heights add up, beside it the widths do, with a gap of 4 px. A text
        // of 40 x 14 with an icon of 16 x 16 needs 40 x 30 or 60 x 16.
        const QSize bild = option.iconSize;
        if (option.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
            braucht = QSize(std::max(braucht.width(), bild.width()), braucht.height() + bild.height());
        else
            braucht = QSize(braucht.width() + bild.width() + 4, std::max(braucht.height(), bild.height()));
    }
    pruefe(liste, t, t->text(), braucht, platz);
}

// A push or tool button that shows neither text nor icon (nor arrow) is a
// blank the user cannot read.
bool ist_leerer_knopf(const QAbstractButton* b)
{
    if (!ohne_kuerzel(b->text()).trimmed().isEmpty()) return false;
    // An icon can be set and still yield no picture, for example when its file is missing, so a
    // pixmap is asked for as well.
    if (!b->icon().isNull() && !b->icon().pixmap(QSize(16, 16)).isNull()) return false;
    if (auto* t = qobject_cast<const QToolButton*>(b)) return t->arrowType() == Qt::NoArrow;
    // A push button with a menu shows the menu's arrow.
    if (auto* p = qobject_cast<const QPushButton*>(b)) return p->menu() == nullptr;
    // Check boxes and radio buttons end here: they show their indicator even without a text.
    return false;
}

void pruefe_knopf(QStringList& liste, const QAbstractButton* b)
{
    // Must come before the return for empty texts, which would let a blank button pass silently.
    if (ist_leerer_knopf(b)) {
        liste << QStringLiteral("%1: shows neither text nor icon").arg(name_von(b));
        return;
    }
    const QString text = ohne_kuerzel(b->text());
    if (text.isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    // The style has a separate contents rectangle for each kind of button; for check boxes and
    // radio buttons it leaves out the indicator. Tool buttons have their own checker, and other
    // button classes are not measured.
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
        element = QStyle::SE_RadioButtonContents;
    else if (auto* t = qobject_cast<const QToolButton*>(b)) {
        pruefe_werkzeugknopf(liste, t);
        return;
    } else if (!qobject_cast<const QPushButton*>(b))
        return;
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->isFlat()) option.features |= QStyleOptionButton::Flat;
        if (p->menu()) option.features |= QStyleOptionButton::HasMenu;
    }
    QRect platz = b->style()->subElementRect(element, &option, b);
    // The menu indicator takes its width from the text's place.
    if (option.features & QStyleOptionButton::HasMenu)
        platz.adjust(0, 0, -b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, b), 0);
    QSize braucht = textgroesse(b, text);
    // The icon stands beside the text, with a gap of 4 px.
    if (!b->icon().isNull()) braucht.rwidth() += b->iconSize().width() + 4;
    pruefe(liste, b, b->text(), braucht, platz);
}

void pruefe_gruppe(QStringList& liste, const QGroupBox* g)
{
    // Blanks around the title show nothing.
    const QString text = ohne_kuerzel(g->title()).trimmed();
    if (text.isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = g->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat()) option.features |= QStyleOptionFrame::Flat;
    const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                   QStyle::SC_GroupBoxLabel, g);
    // The title is drawn from the start of its label rectangle on; the box
    // clips it at its edge.
    const QRect platz(titel.left(), titel.top(), g->width() - titel.left(), titel.height());
    // The style may draw the title in another font than the box's (bold in
    // Fusion): the wider of the text and the style's label is needed.
    const QSize braucht = textgroesse(g, text);
    // The height is capped at that of the style's label, so a font with generous line spacing is
    // not reported. A title can then fail by its width or because a parent clips it.
    pruefe(liste, g, g->title(),
           QSize(std::max(braucht.width(), titel.width()), std::min(braucht.height(), titel.height())), platz);
}

void pruefe_zahlfeld(QStringList& liste, const QAbstractSpinBox* s)
{
    // The texts at both ends of the range stand for the values between them. With maximum 100 and
    // suffix " %" the first is "100 %". A special value text is shown in place of the minimum and
    // so replaces it here.
    QStringList texte;
    if (auto* i = qobject_cast<const QSpinBox*>(s)) {
        texte << i->prefix() + QString::number(i->maximum(), i->displayIntegerBase()) + i->suffix();
        texte << (i->specialValueText().isEmpty()
                      ? i->prefix() + QString::number(i->minimum(), i->displayIntegerBase()) + i->suffix()
                      : i->specialValueText());
    } else if (auto* d = qobject_cast<const QDoubleSpinBox*>(s)) {
        const QLocale ort = d->locale();
        texte << d->prefix() + ort.toString(d->maximum(), 'f', d->decimals()) + d->suffix();
        texte << (d->specialValueText().isEmpty()
                      ? d->prefix() + ort.toString(d->minimum(), 'f', d->decimals()) + d->suffix()
                      : d->specialValueText());
    } else {
        // Other spin boxes, such as date and time editors, have no number range to build a text
        // from.
        return;
    }
    const QLineEdit* feld = s->findChild<QLineEdit*>();
    if (!feld) return;
    const QMargins raender = feld->textMargins();
    // QLineEdit keeps 2 px on either side of its text.
    const QRect innen = feld->contentsRect().marginsRemoved(raender).adjusted(2, 0, -2, 0);
    // pruefe() clips by the parents of the spin box, so the place must be given in the spin box's
    // coordinates and not in those of its inner editor.
    const QRect platz(feld->mapTo(s, innen.topLeft()), innen.size());
    for (const QString& text : texte) {
        const QSize braucht(feld->fontMetrics().horizontalAdvance(text),
                            feld->fontMetrics().height());
        pruefe(liste, s, text, braucht, platz);
    }
}

// The stacked page (of a tab widget or a stack) that holds w becomes current,
// outward to the window.
void mache_erreichbar(QWidget* w)
{
    // Climbs to the window, because a page is visible only if the pages around it are in front
    // too. Inside a tab widget the page is set through the tab widget, which owns the stack and
    // keeps its tab bar in step.
    for (QWidget* k = w; k && !k->isWindow(); k = k->parentWidget()) {
        auto* stapel = qobject_cast<QStackedWidget*>(k->parentWidget());
        if (!stapel) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stapel->parentWidget()))
            tabs->setCurrentWidget(k);
        else
            stapel->setCurrentWidget(k);
    }
}

void warte_auf_layout()
{
    // Handling a layout request can post further ones for parents or children, so a single round
    // may measure old sizes. The number of rounds is fixed, so a form that keeps posting events
    // cannot hold the test here.
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

}  // namespace

QStringList abgeschnittene_texte_jetzt(QWidget* form)
{
    QStringList liste;
    QList<QWidget*> alle = form->findChildren<QWidget*>();
    // findChildren() returns descendants only, and the form may itself be a widget to check.
    alle.prepend(form);
    for (const QWidget* w : alle) {
        // Widgets on pages in the background are skipped here; reaching them is up to the caller.
        if (!w->isVisible()) continue;
        // Editors inside spin boxes and combo boxes are checked with them.
        if (qobject_cast<const QAbstractSpinBox*>(w->parentWidget())) continue;
        if (auto* l = qobject_cast<const QLabel*>(w))
            pruefe_label(liste, l);
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            pruefe_knopf(liste, b);
        else if (auto* g = qobject_cast<const QGroupBox*>(w))
            pruefe_gruppe(liste, g);
        else if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
            pruefe_zahlfeld(liste, s);
    }
    return liste;
}

QStringList abgeschnittene_texte(QWidget* form)
{
    const bool war_sichtbar = form->isVisible();
    if (!war_sichtbar) form->show();
    // A form that was never shown has no final sizes yet, so showing it and letting the layout
    // settle come before the first measurement.
    warte_auf_layout();

    QList<QStackedWidget*> stapel = form->findChildren<QStackedWidget*>();
    QList<QPair<QStackedWidget*, int>> vorher;
    // Remembered before the first switch, because bringing an inner page to the front also changes
    // the stacks around it.
    for (QStackedWidget* s : stapel) vorher << qMakePair(s, s->currentIndex());

    QStringList liste = abgeschnittene_texte_jetzt(form);
    for (QStackedWidget* s : stapel) {
        auto* tabs = qobject_cast<QTabWidget*>(s->parentWidget());
        // Each page is measured once with its outer pages in front, not in every combination. A
        // tab widget with 3 pages, one of them holding a stack of 2, gives 1 + 3 + 2 = 6
        // measurements.
        for (int i = 0; i < s->count(); ++i) {
            mache_erreichbar(s->widget(i));
            if (tabs)
                tabs->setCurrentIndex(tabs->indexOf(s->widget(i)));
            else
                s->setCurrentIndex(i);
            warte_auf_layout();
            liste += abgeschnittene_texte_jetzt(form);
        }
    }
    // The pages as they were, innermost last.
    for (int i = vorher.size() - 1; i >= 0; --i) {
        QStackedWidget* s = vorher.at(i).first;
        const int index = vorher.at(i).second;
        // An empty stack has the index -1 and no page to go back to.
        if (index < 0) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(s->parentWidget()))
            tabs->setCurrentIndex(tabs->indexOf(s->widget(index)));
        else
            s->setCurrentIndex(index);
    }
    if (!war_sichtbar) form->hide();
    // Texts outside the switched pages are measured again in each pass and would be listed several
    // times.
    liste.removeDuplicates();
    return liste;
}

bool pruefe_texte_passen(QWidget* form)
{
    const QStringList liste = abgeschnittene_texte(form);
    // EXPECT_TRUE records the failure and goes on, so the caller still gets the result and can
    // check further forms.
    EXPECT_TRUE(liste.isEmpty()) << "cut in " << form->metaObject()->className() << " "
                                 << form->objectName().toStdString() << ":\n  "
                                 << liste.join(QStringLiteral("\n  ")).toStdString();
    return liste.isEmpty();
}

}  // namespace orvesta::test
