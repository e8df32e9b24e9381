/*
 * Shows log lines in read-only text pages. A new view holds only an empty grid; erzeuge_seiten
 * then puts in either a single page or a tab bar with a page stack, and neue_seite adds pages to
 * the latter. A tab and its page share the same index, so the bar's current index can be handed
 * straight to the stack.
 */
#include "evaluations/widgets/clogwidget.h"

#include "foundation/widgets/guihilfen.h"

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>

CLogSubWidget::CLogSubWidget(QWidget* eltern, const CQString& name) : CTextEdit(eltern, name)
{
    setze_hintergrundfarbe(this, QColor(255, 255, 255, 255));
    setReadOnly(true);
}

CLogSubWidget::~CLogSubWidget() = default;

void CLogSubWidget::slotAppend(const CQString& rstrText)
{
    if (rstrText.isEmpty()) return;
    // A log line is plain text, never markup: a new block at the end.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // A new or cleared document already holds one empty block. Inserting another would leave a
    // blank first line, so "a" then "b" gives exactly two blocks.
    if (!document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(rstrText);
    emit signalSizeChanged(this);
    repaint();
}

void CLogSubWidget::slotClear()
{
    clear();
    emit signalSizeChanged(this);
    repaint();
}

CLogWidget::CLogWidget(QWidget* eltern, const char* /*name*/, Qt::WindowFlags flags)
    : QFrame(eltern, flags)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    flayout = new QGridLayout(this);
    flayout->setContentsMargins(1, 1, 1, 1);
    flayout->setRowStretch(0, 1);
    flayout->setRowStretch(1, 0);
    flayout->setColumnStretch(0, 1);
    flayout->setColumnStretch(1, 0);
}

CLogWidget::~CLogWidget() = default;

CLogSubWidget* CLogWidget::erzeuge_seite(QWidget* eltern)
{
    auto* seite = new CLogSubWidget(eltern, CQString("textview"));
    seite->setLineWrapMode(QTextEdit::NoWrap);
    seite->setFont(QFont(QStringLiteral("Courier"), 10));
    return seite;
}

CLogSubWidget* CLogWidget::erzeuge_seiten(bool mit_reitern)
{
    faktuell = nullptr;
    if (mit_reitern) {
        freiter = new QTabBar(this);
        freiter->setShape(QTabBar::TriangularSouth);
        flayout->addWidget(freiter, 1, 0);
        fstapel = new QStackedWidget(this);
        flayout->addWidget(fstapel, 0, 0);
        connect(freiter, &QTabBar::currentChanged, this, &CLogWidget::slotTabBarSelected);
        return nullptr;
    }
    faktuell = erzeuge_seite(this);
    flayout->addWidget(faktuell, 0, 0);
    return faktuell;
}

CLogSubWidget* CLogWidget::neue_seite(CQString titel)
{
    if (!freiter || !fstapel) return nullptr;
    CLogSubWidget* seite = erzeuge_seite(fstapel);
    // The first tab becomes current inside addTab, before its page is in the stack.
    // slotTabBarSelected drops that index 0 because the count is still 0, and the stack itself
    // makes its first page current.
    const int index = freiter->addTab(titel);
    fstapel->insertWidget(index, seite);
    connect(seite, &CLogSubWidget::signalSizeChanged, this, &CLogWidget::slotWidgetSizeChanged);
    // This is the page created last, which need not be the selected one: changing tabs does not
    // touch it.
    faktuell = seite;
    return seite;
}

void CLogWidget::setCurrentPage(int iPos)
{
    if (!freiter) return;
    // The bar signals only a change of index, so for an unchanged index the stack is set directly.
    if (iPos == freiter->currentIndex())
        slotTabBarSelected(iPos);
    else
        freiter->setCurrentIndex(iPos);
}

void CLogWidget::slotTabBarSelected(int iId)
{
    // The bar reports -1 when it has no current tab.
    if (!fstapel || iId < 0 || iId >= fstapel->count()) return;
    fstapel->setCurrentIndex(iId);
}

void CLogWidget::slotWidgetSizeChanged(CLogSubWidget* /*seite*/)
{
}

void CLogWidget::resizeEvent(QResizeEvent* ereignis)
{
    QFrame::resizeEvent(ereignis);
}
