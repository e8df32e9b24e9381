#include "foundation/widgets/textplatz.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

bool ist_textelement(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QPushButton*>(w) ||
           qobject_cast<const QToolButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// A tool button's text beside or under its icon, or alone (also when it has
// neither icon nor arrow), plus its frame and menu arrow; (0, 0) when it
// shows no text.
QSize werkzeugknopf_bedarf(const QToolButton* t)
{
    if (t->text().isEmpty()) return QSize();
    QStyleOptionToolButton option;
    option.initFrom(t);
    option.text = t->text();
    option.icon = t->icon();
    option.iconSize = t->iconSize();
    option.arrowType = t->arrowType();
    option.toolButtonStyle = t->toolButtonStyle();
    QStyle* stil = t->style();
    if (option.toolButtonStyle == Qt::ToolButtonFollowStyle)
        option.toolButtonStyle =
            static_cast<Qt::ToolButtonStyle>(stil->styleHint(QStyle::SH_ToolButtonStyle, &option, t));
    const bool nur_text = option.toolButtonStyle == Qt::ToolButtonTextOnly ||
                          (option.icon.isNull() && option.arrowType == Qt::NoArrow);
    if (!nur_text && option.toolButtonStyle == Qt::ToolButtonIconOnly) return QSize();
    option.subControls = QStyle::SC_ToolButton;
    if (option.arrowType != Qt::NoArrow) option.features |= QStyleOptionToolButton::Arrow;
    const bool menue = t->menu() || (t->defaultAction() && t->defaultAction()->menu());
    if (menue) option.features |= QStyleOptionToolButton::HasMenu;
    if (t->popupMode() == QToolButton::MenuButtonPopup) {
        option.features |= QStyleOptionToolButton::MenuButtonPopup;
        option.subControls |= QStyle::SC_ToolButtonMenu;
    }
    // The label's place: the button part inside the frame, without the menu
    // arrow.
    const int rahmen = stil->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, t);
    QRect innen = stil->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, t)
                      .adjusted(rahmen, rahmen, -rahmen, -rahmen);
    if (menue && !(option.features & QStyleOptionToolButton::MenuButtonPopup))
        innen.adjust(0, 0, -stil->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, t), 0);
    QSize text = t->fontMetrics().size(Qt::TextShowMnemonic, t->text());
    if (!nur_text) {
        const QSize bild = option.iconSize;
        if (option.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
            text = QSize(std::max(text.width(), bild.width()), text.height() + bild.height());
        else
            text = QSize(text.width() + bild.width() + 4, std::max(text.height(), bild.height()));
    }
    return text + (t->size() - innen.size());
}

// Widgets whose children are placed by the widget itself: none of them is
// grown or moved here.
bool ordnet_selbst(const QWidget* w)
{
    if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabWidget*>(w) ||
        qobject_cast<const QStackedWidget*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w) ||
        qobject_cast<const QSplitter*>(w) || qobject_cast<const QMainWindow*>(w) ||
        qobject_cast<const QToolBar*>(w) || qobject_cast<const QAbstractButton*>(w) ||
        qobject_cast<const QLabel*>(w))
        return true;
    // The viewport of a scroll area.
    auto* bereich = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return bereich && bereich->viewport() == w;
}

bool layout_enthaelt(const QLayout* layout, const QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* eintrag = layout->itemAt(i);
        if (!eintrag) continue;
        if (eintrag->widget() == w) return true;
        if (eintrag->layout() && layout_enthaelt(eintrag->layout(), w)) return true;
    }
    return false;
}

// A window is in no layout of its parent; a main window's layout has no list
// of items to look through.
bool im_layout(const QWidget* w)
{
    const QWidget* eltern = w->parentWidget();
    if (w->isWindow() || !eltern || qobject_cast<const QMainWindow*>(eltern)) return false;
    return eltern->layout() && layout_enthaelt(eltern->layout(), w);
}

// A text control, or a widget that holds one (size grips, editors and the
// like do not count).
bool traegt_text(const QWidget* w)
{
    if (ist_textelement(w)) return true;
    const QList<QWidget*> kinder = w->findChildren<QWidget*>();
    return std::any_of(kinder.cbegin(), kinder.cend(),
                       [](const QWidget* k) { return ist_textelement(k); });
}

// Placed by its parent's own code (pixel positions): a child of a plain
// container that no layout manages.
bool frei_platziert(const QWidget* w)
{
    const QWidget* eltern = w->parentWidget();
    return !w->isWindow() && eltern && !ordnet_selbst(eltern) && !im_layout(w) && traegt_text(w);
}

// What the text of the control needs; (0, 0) for nothing.
QSize textbedarf(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        // A wrapped label takes the height its layout gives it.
        if (l->wordWrap() || l->text().isEmpty()) return QSize();
        return l->sizeHint();
    }
    if (auto* p = qobject_cast<const QPushButton*>(w)) {
        if (p->text().isEmpty()) return QSize();
        // Text and icon plus the button's frame as the style draws it (the
        // style's wider default width of buttons does not count).
        QStyleOptionButton option;
        option.initFrom(p);
        option.text = p->text();
        option.icon = p->icon();
        option.iconSize = p->iconSize();
        if (p->isFlat()) option.features |= QStyleOptionButton::Flat;
        if (p->menu()) option.features |= QStyleOptionButton::HasMenu;
        const QRect innen = p->style()->subElementRect(QStyle::SE_PushButtonContents, &option, p);
        QSize text = p->fontMetrics().size(Qt::TextShowMnemonic, p->text());
        if (!p->icon().isNull()) {
            text.rwidth() += p->iconSize().width() + 4;
            text.setHeight(std::max(text.height(), p->iconSize().height()));
        }
        // The menu indicator is drawn inside the contents, beside the text.
        if (p->menu()) text.rwidth() += p->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, p);
        return text + (p->size() - innen.size());
    }
    if (auto* t = qobject_cast<const QToolButton*>(w)) return werkzeugknopf_bedarf(t);
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return static_cast<const QAbstractButton*>(w)->text().isEmpty() ? QSize() : w->sizeHint();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty()) return QSize();
        // The title alone; what the box holds is handled with its children.
        const QSize titel =
            g->fontMetrics().size(Qt::TextShowMnemonic, g->title() + QLatin1Char(' '));
        // The style may draw the title in another font than the box's (bold
        // in Fusion): its own label rectangle says what the title takes.
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = g->title();
        option.lineWidth = 1;
        option.textAlignment = g->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat()) option.features |= QStyleOptionFrame::Flat;
        const QRect etikett =
            g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
        const int breite = std::max(titel.width(), etikett.width()) + 16 + (g->isCheckable() ? 20 : 0);
        return QSize(breite, titel.height());
    }
    if (qobject_cast<const QAbstractSpinBox*>(w)) return w->sizeHint();
    return QSize();
}

// Moves the freely placed siblings that the grown w now covers to the right
// or downwards, keeping their distance; moved ones make room in turn.
void mache_platz(QWidget* w, const QRect& alt, QSet<QWidget*>& bewegt)
{
    QWidget* eltern = w->parentWidget();
    if (!eltern) return;
    const QRect neu = w->geometry();
    const int dx = neu.right() - alt.right();
    const int dy = neu.bottom() - alt.bottom();
    for (QObject* o : eltern->children()) {
        auto* s = qobject_cast<QWidget*>(o);
        if (!s || s == w || s->isWindow() || bewegt.contains(s) || !frei_platziert(s)) continue;
        const QRect g = s->geometry();
        if (!g.intersects(neu)) continue;
        QRect ziel = g;
        if (dx > 0 && g.left() > alt.right())
            ziel.translate(dx, 0);
        else if (dy > 0 && g.top() > alt.bottom())
            ziel.translate(0, dy);
        else
            continue;
        bewegt.insert(s);
        s->setGeometry(ziel);
        mache_platz(s, g, bewegt);
    }
}

// The maximum size at least bedarf, and the minimum size where it is set or
// where the layout would go below bedarf because of a smaller size hint.
bool hebe_grenzen(QWidget* w, const QSize& bedarf, const QSize& hinweis)
{
    bool geaendert = false;
    if (w->maximumWidth() < bedarf.width()) {
        w->setMaximumWidth(bedarf.width());
        geaendert = true;
    }
    if (w->maximumHeight() < bedarf.height()) {
        w->setMaximumHeight(bedarf.height());
        geaendert = true;
    }
    if (w->minimumWidth() < bedarf.width() &&
        (w->minimumWidth() > 0 || hinweis.width() < bedarf.width())) {
        w->setMinimumWidth(bedarf.width());
        geaendert = true;
    }
    if (w->minimumHeight() < bedarf.height() &&
        (w->minimumHeight() > 0 || hinweis.height() < bedarf.height())) {
        w->setMinimumHeight(bedarf.height());
        geaendert = true;
    }
    return geaendert;
}

// Size limits of at least the need (a layout keeps the widget at its minimum
// size, or else at its minimum size hint); a freely placed widget grows to
// it. True when something changed.
bool wachse_auf(QWidget* w, const QSize& bedarf)
{
    if (bedarf.isEmpty()) return false;
    bool geaendert = hebe_grenzen(w, bedarf, w->minimumSizeHint());
    if (frei_platziert(w)) {
        const QRect alt = w->geometry();
        const QSize groesse = alt.size().expandedTo(bedarf);
        if (groesse != alt.size()) {
            w->resize(groesse);
            QSet<QWidget*> bewegt{w};
            mache_platz(w, alt, bewegt);
            geaendert = true;
        }
    }
    return geaendert;
}

// The container holds its freely placed children, with their left margin
// kept on the right and at the bottom.
bool umfasse_kinder(QWidget* behaelter)
{
    if (ordnet_selbst(behaelter)) return false;
    QRect umriss;
    int rand = -1;
    for (QObject* o : behaelter->children()) {
        auto* k = qobject_cast<QWidget*>(o);
        if (!k || !frei_platziert(k)) continue;
        umriss |= k->geometry();
        rand = rand < 0 ? k->x() : std::min(rand, k->x());
    }
    if (umriss.isNull()) return false;
    rand = std::max(rand, 0);
    const QSize bedarf(umriss.right() + 1 + rand, umriss.bottom() + 1 + rand);
    bool geaendert = false;
    if (im_layout(behaelter) || behaelter->isWindow()) {
        const QSize mindest = behaelter->minimumSize().expandedTo(bedarf);
        if (mindest != behaelter->minimumSize()) {
            behaelter->setMinimumSize(mindest);
            geaendert = true;
        }
    }
    geaendert = wachse_auf(behaelter, bedarf) || geaendert;
    if (behaelter->isWindow() && behaelter->size() != behaelter->size().expandedTo(bedarf)) {
        behaelter->resize(behaelter->size().expandedTo(bedarf));
        geaendert = true;
    }
    return geaendert;
}

// A container's own fixed sizes never squeeze its layout: an explicit
// minimum and the maximum are at least what the layout needs.
bool halte_layout(QWidget* behaelter)
{
    QLayout* layout = behaelter->layout();
    if (!layout || ordnet_selbst(behaelter)) return false;
    const QSize noetig = layout->totalMinimumSize();
    return hebe_grenzen(behaelter, noetig, noetig);
}

// One container: its text controls, then the container around them.
bool behandle_ebene(QWidget* behaelter)
{
    if (ordnet_selbst(behaelter) && !qobject_cast<QGroupBox*>(behaelter)) return false;
    bool geaendert = false;
    for (QObject* o : behaelter->children()) {
        auto* k = qobject_cast<QWidget*>(o);
        if (k && !k->isWindow() && ist_textelement(k))
            geaendert = wachse_auf(k, textbedarf(k)) || geaendert;
    }
    geaendert = umfasse_kinder(behaelter) || geaendert;
    return halte_layout(behaelter) || geaendert;
}

class CTextWachstum : public QObject {
public:
    explicit CTextWachstum(QWidget* form) : QObject(form), fform(form)
    {
        setObjectName(QStringLiteral("CTextWachstum"));
        form->installEventFilter(this);
    }

    // Deepest containers first, so that a grown child is held by its
    // parent.
    void behandle(QWidget* w)
    {
        if (fin_arbeit) return;
        fin_arbeit = true;
        behandle_baum(w);
        fin_arbeit = false;
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const QEvent::Type typ = ereignis->type();
        if (fin_arbeit || (typ != QEvent::LayoutRequest && typ != QEvent::Show)) return false;
        auto* w = qobject_cast<QWidget*>(objekt);
        if (!w) return false;
        fin_arbeit = true;
        // Shown (texts may have changed while hidden) or a text changed: the
        // widget, then outward while freely placed containers grow.
        bool geaendert = typ == QEvent::Show ? behandle_baum(w) : behandle_ebene(w);
        for (QWidget* k = w; geaendert && k != fform && frei_platziert(k);) {
            k = k->parentWidget();
            geaendert = behandle_ebene(k);
        }
        fin_arbeit = false;
        return false;
    }

private:
    // True when something changed.
    bool behandle_baum(QWidget* w)
    {
        bool hat_text = false;
        bool geaendert = false;
        for (QObject* o : w->children()) {
            auto* k = qobject_cast<QWidget*>(o);
            if (!k || k->isWindow()) continue;
            geaendert = behandle_baum(k) || geaendert;
            hat_text = hat_text || ist_textelement(k);
        }
        if (ist_textelement(w) && w->parentWidget() && !w->isWindow()) {
            // Its own text (a group box's title) before the level above.
            geaendert = wachse_auf(w, textbedarf(w)) || geaendert;
        }
        if (hat_text || umfasse_kinder(w) || (w->layout() && traegt_text(w))) {
            geaendert = behandle_ebene(w) || geaendert;
            if (w != fform && !fbeobachtet.contains(w)) {
                fbeobachtet.insert(w);
                w->installEventFilter(this);
                connect(w, &QObject::destroyed, this,
                        [this](QObject* weg) { fbeobachtet.remove(weg); });
            }
        }
        return geaendert;
    }

    QWidget* fform;
    QSet<QObject*> fbeobachtet;
    bool fin_arbeit = false;
};

}  // namespace

void lass_texte_wachsen(QWidget* form)
{
    if (!form) return;
    auto* wachstum = dynamic_cast<CTextWachstum*>(
        form->findChild<QObject*>(QStringLiteral("CTextWachstum"), Qt::FindDirectChildrenOnly));
    if (!wachstum) wachstum = new CTextWachstum(form);
    wachstum->behandle(form);
}
