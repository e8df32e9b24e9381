/*
 * Builds one grid row of translated captions, completely in the constructor; nothing is updated
 * afterwards. A fixed spacer and a vertical line take columns 0 and 1, the captions columns 2 to
 * 7, and a stretching spacer the rest.
 */
#include "wasser/entry/cwasserunterbrkopf_widget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

// The context string is part of the lookup key for translations: with another one the captions
// would stay in their source wording.
QString tr_form(const char* text) { return QCoreApplication::translate("ui_wasserunterbrkopf", text); }

}  // namespace

CWasserUnterbrkopf_widget::CWasserUnterbrkopf_widget(QWidget* eltern, const char*, Qt::WindowFlags flags)
    : QWidget(eltern, flags)
{
    setObjectName(QStringLiteral("ui_wasserunterbrkopf"));
    setWindowTitle(tr_form("ui_wasserunterbrkopf"));
    resize(1034, 70);
    setMinimumSize(1, 70);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    const QMargins rand = grid->contentsMargins();
    grid->setContentsMargins(rand.left(), 1, rand.right(), 1);
    grid->addItem(new QSpacerItem(24, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    auto* line5 = new QFrame(this);
    line5->setObjectName(QStringLiteral("line5"));
    line5->setFrameShape(QFrame::VLine);
    line5->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line5, 0, 1);
    // Puts each caption into grid row 0 and returns it, so that single captions can be sized
    // further below.
    auto label = [&](const char* name, const char* text, int spalte, int breite) {
        auto* l = new QLabel(tr_form(text), this);
        l->setObjectName(QLatin1String(name));
        l->setMinimumWidth(breite);
        grid->addWidget(l, 0, spalte);
        return l;
    };
    label("nrtextLabel", "Nr.", 2, 20);
    label("vdnreltextLabel", "relev.", 3, 30);
    label("begintextLabel", "Beginn", 4, 140);
    label("endtextLabel", "Ende", 5, 140);
    // This caption has three lines, so it gets the same 70 pixels as the minimum height of the
    // whole header.
    QLabel* dauer = label("vudauertextLabel", "Unterbr.-\nDauer\n[h:mm]", 6, 50);
    dauer->setMinimumHeight(70);
    QLabel* lv = label("untnktextLabel", "Unterbr.\nLV", 7, 50);
    lv->setSizePolicy(QSizePolicy::Fixed, lv->sizePolicy().verticalPolicy());
    // Takes up all spare width, which keeps the captions at the left; columns 8 to 11 stay empty.
    grid->addItem(new QSpacerItem(190, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 12);
}
