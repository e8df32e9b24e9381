/*
 * Lays out a left and a right widget with a narrow button strip between them. A click on either
 * button reaches CSplitter::buttonclicked_slot, whose signal makes CSplittWidget toggle the left
 * widget and report the new state. Arrow direction and visibility are separate flags in two
 * classes; both start as true, and with a left widget in place a click flips both.
 */
#include "evaluations/widgets/csplittwidget.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/pixmaps.h"

#include <QFrame>
#include <QGridLayout>
#include <QPixmap>
#include <QSpacerItem>

#include <algorithm>
#include <ostream>

ORV_KLASSE_DEF(CSplitterButton, CObjekt)
ORV_KLASSE_DEF(CSplitter, CObjekt)
ORV_KLASSE_DEF(CSplittWidget, CObjekt)

namespace {

const QPixmap& pfeil(const char* name)
{
    return *lade_pixmap(CQString(STANDARD_BILDORDNER), CQString(name), 0, 0, false);
}

}  // namespace

CSplitterButton::CSplitterButton(QWidget* eltern, const CQString&) : QPushButton(eltern)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
}

CSplitterButton::~CSplitterButton() = default;

void CSplitterButton::ausgabe(std::ostream&) const {}

void CSplitterButton::languageChange() {}

CSplitter::CSplitter(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    flayout = new QGridLayout(this);
    flayout->setSpacing(gib_layout_abstand());
    flayout->setContentsMargins(0, 0, 0, 0);

    fknopf_oben = new CSplitterButton(this);
    fknopf_unten = new CSplitterButton(this);
    // Both buttons share one slot and start with the left arrow, which matches the initial value
    // of fpfeile_links.
    for (CSplitterButton* knopf : {fknopf_oben, fknopf_unten}) {
        knopf->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        setze_symbol(knopf, pfeil("sleft"));
        connect(knopf, &QPushButton::clicked, this, &CSplitter::buttonclicked_slot);
    }
    flinie = new QFrame(this);
    flinie->setFrameShape(QFrame::VLine);
    flinie->setFrameShadow(QFrame::Sunken);
    flinie->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto luecke = [] { return new QSpacerItem(0, 3, QSizePolicy::Fixed, QSizePolicy::Fixed); };
    flayout->addItem(luecke(), 0, 0);
    // The buttons span all three columns, while the line sits in column 1 between two expanding
    // spacers and so stays centred below and above them.
    flayout->addWidget(fknopf_oben, 1, 0, 1, 3);
    flayout->addItem(luecke(), 2, 0);
    flayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0);
    flayout->addWidget(flinie, 3, 1);
    flayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 2);
    flayout->addItem(luecke(), 4, 0);
    flayout->addWidget(fknopf_unten, 5, 0, 1, 3);
    flayout->addItem(luecke(), 6, 0);

    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    languageChange();
}

CSplitter::~CSplitter() = default;

void CSplitter::ausgabe(std::ostream&) const {}

void CSplitter::setze_symbol(QPushButton* knopf, const QPixmap& bild)
{
    if (!knopf)
        return;
    knopf->setIcon(QIcon(bild));
    if (knopf->width() != bild.width())
        knopf->setFixedSize(bild.width(), bild.height());
}

void CSplitter::buttonclicked_slot()
{
    // Emitted before the arrows turn: a directly connected receiver that asks zeigt_links() still
    // gets the old direction.
    emit buttonclicked_signal();
    fpfeile_links = !fpfeile_links;
    const QPixmap& bild = pfeil(fpfeile_links ? "sleft" : "sright");
    setze_symbol(fknopf_oben, bild);
    setze_symbol(fknopf_unten, bild);
}

void CSplitter::languageChange()
{
    setWindowTitle(tr("CSplitter"));
}

CSplittWidget::CSplittWidget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    languageChange();
    const QSize hinweis = minimumSizeHint();
    // 300 x 200 is the lower limit for the starting size. A hint of 340 x 120, for example, gives
    // 340 x 200.
    resize(std::max(300, hinweis.width()), std::max(200, hinweis.height()));
}

CSplittWidget::~CSplittWidget() = default;

void CSplittWidget::ausgabe(std::ostream&) const {}

void CSplittWidget::setze_seiten(QWidget* links, QWidget* rechts)
{
    // Once a side is set the grid exists and is not built again. A left widget therefore has to
    // come with the call that builds it, not after a right widget was placed alone.
    if (flinks || frechts)
        return;
    flayout = new QGridLayout(this);
    flayout->setSpacing(gib_layout_abstand());
    fsplitter = new CSplitter(this);
    flayout->addWidget(fsplitter, 0, 1);
    connect(fsplitter, &CSplitter::buttonclicked_signal, this, &CSplittWidget::buttonclicked_slot);

    flinks = links;
    if (flinks) {
        flayout->addWidget(flinks, 0, 0);
        flinks->show();
    }
    // The grid must exist by now, because setze_rechtes_widget calls back into this method when
    // there is none.
    setze_rechtes_widget(rechts);

    flayout->setColumnStretch(0, 1);
    flayout->setColumnStretch(1, 0);
    // The strip has no stretch, and the right column gets 100 parts to the left column's one, so
    // nearly all spare width goes to the right.
    flayout->setColumnStretch(2, 100);
    flinks_sichtbar = true;
}

void CSplittWidget::setze_rechtes_widget(QWidget* rechts)
{
    if (!flayout) {
        // Without the strip there is no grid yet: the first call places all.
        setze_seiten(nullptr, rechts);
        return;
    }
    // The old widget only leaves the grid. It stays a child and is not hidden here, so that is up
    // to the caller. Passing null leaves the right side empty.
    if (frechts)
        flayout->removeWidget(frechts);
    frechts = rechts;
    if (frechts) {
        flayout->addWidget(frechts, 0, 2);
        frechts->show();
    }
}

void CSplittWidget::verberge_links(bool verbergen)
{
    if (!flinks)
        return;
    // The flag is set before the signal goes out, so receivers that ask ist_links_sichtbar() see
    // the new state.
    flinks_sichtbar = !verbergen;
    flinks->setVisible(flinks_sichtbar);
    emit leftWidgetHide_signal(flinks_sichtbar);
}

void CSplittWidget::buttonclicked_slot()
{
    // The current visibility serves as the wish to hide: true hides the widget and sets the flag
    // to false, and the next click passes false and shows it again.
    verberge_links(flinks_sichtbar);
}

void CSplittWidget::languageChange()
{
    setWindowTitle(tr("CSplittWidget"));
}
