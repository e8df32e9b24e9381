/*
 * Switches an MDI area between tabs and free sub-windows, arranges the windows and passes dropped
 * files on as signals; a second widget class handles file drops in the same way. Both classes
 * create a CDragDrop on first use and keep it as their child. A drag passes through
 * dragEnterEvent(), the drop starts a timer, and SlotDropTimeout() emits the file names once the
 * drop event has returned. Drops must be switched on before a drag arrives, otherwise no file
 * names are emitted.
 */
#include "foundation/shell/cqworkspace.h"

#include "foundation/widgets/cdragdrop.h"

#include <QAction>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

CQWorkspace::CQWorkspace(QWidget* parent) : QMdiArea(parent)
{
    ftabs = viewMode() == QMdiArea::TabbedView;
}

CDragDrop* CQWorkspace::drop_objekt()
{
    // Setting the parent ties the object's life to the workspace, so nobody has to delete it.
    if (fdrop == nullptr) {
        fdrop = new CDragDrop();
        fdrop->setParent(this);
    }
    return fdrop;
}

void CQWorkspace::erlaube_xml_drop(bool an)
{
    fxml_drop = an;
    // A scroll area receives its drag events through the viewport, so both must accept drops.
    // Switching off leaves them accepting, and file drops that share the object go on working.
    if (an) {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        drop_objekt()->setze_xml_drop(true);
    } else if (fdrop != nullptr) {
        fdrop->setze_xml_drop(false);
    }
}

void CQWorkspace::erlaube_datei_drop(bool an, const QStringList& endungen)
{
    fdatei_drop = an;
    if (an) {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        drop_objekt()->setze_endungen(endungen);
        fdrop->setze_datei_drop(true);
    } else if (fdrop != nullptr) {
        fdrop->setze_datei_drop(false);
    }
}

void CQWorkspace::setze_tabmodus(bool tabs)
{
    if (tabs) {
        const QString stay = tr("Stay");
        for (QMdiSubWindow* fenster : subWindowList()) {
            // Only windows kept on top are changed before the tabs appear.
            if (!(fenster->windowFlags() & Qt::WindowStaysOnTopHint))
                continue;
            QMenu* menue = fenster->systemMenu();
            // The entry may hang on the window itself or in its system menu, so both lists are
            // searched. It is recognised by its translated text, with or without a leading &, and
            // the first match ends the search.
            QList<QAction*> aktionen = fenster->actions();
            if (menue != nullptr)
                aktionen += menue->actions();
            for (QAction* aktion : aktionen) {
                const QString text = aktion->text();
                if (text.startsWith(stay) || text.startsWith(QLatin1Char('&') + stay)) {
                    aktion->setChecked(false);
                    break;
                }
            }
            // Changing the window flags hides a widget, so show() has to follow.
            fenster->setWindowFlags(fenster->windowFlags() & ~Qt::WindowStaysOnTopHint);
            fenster->show();
        }
        setViewMode(QMdiArea::TabbedView);
        setTabsClosable(true);
    } else {
        setViewMode(QMdiArea::SubWindowView);
    }
    ftabs = viewMode() == QMdiArea::TabbedView;
}

void CQWorkspace::ordne_fenster_an(int art)
{
    // The arrangements are meant for free windows, so tab mode ends first. An unknown value of art
    // does just that and moves nothing.
    setze_tabmodus(false);
    switch (art) {
    case 0: cascadeSubWindows(); break;
    case 1: tileSubWindows(); break;
    case 2: ordne_untereinander_an(); break;
    default: break;
    }
}

void CQWorkspace::ordne_untereinander_an()
{
    // Creation order puts the oldest window at the top. The check for an empty list also prevents
    // a division by zero below.
    const QList<QMdiSubWindow*> fenster = subWindowList(QMdiArea::CreationOrder);
    if (fenster.isEmpty())
        return;
    const int anteil = height() / fenster.size();
    int breite = width();
    for (QMdiSubWindow* f : fenster) {
        // A maximized window is brought back to its normal state first, so that the geometry set
        // below applies to it.
        if (f->isMaximized()) {
            f->hide();
            f->showNormal();
        }
        const int minimum = f->minimumWidth() > 0 ? f->minimumWidth() : f->minimumSizeHint().width();
        breite = qMax(breite, minimum);
    }
    // Both scroll bars go back to the start so that position 0, 0 is the visible corner.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    int y = 0;
    for (QMdiSubWindow* f : fenster) {
        const int minimum = f->minimumHeight() > 0 ? f->minimumHeight() : f->minimumSizeHint().height();
        // A window that needs more than its share pushes the next ones down: a height of 600 and
        // three windows give 200 each, but a minimum of 250 for the second leads to tops at 0, 200
        // and 450 and an end at 650.
        const int hoehe = qMax(anteil, minimum);
        f->setGeometry(0, y, breite, hoehe);
        y += hoehe;
    }
}

void CQWorkspace::resizeEvent(QResizeEvent* ereignis)
{
    // Receivers run before the base class reacts, although size() already returns the new size.
    emit signalWSSizeChanged();
    QMdiArea::resizeEvent(ereignis);
}

void CQWorkspace::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (fdrop != nullptr && fdrop->action_dragEnterEvent(ereignis))
        emit dragEntered(ereignis, fdrop->gib_bFileName(), fdrop->gib_bFileContents());
}

void CQWorkspace::dragMoveEvent(QDragMoveEvent* ereignis) { ereignis->acceptProposedAction(); }

void CQWorkspace::dragLeaveEvent(QDragLeaveEvent* ereignis) { ereignis->accept(); }

void CQWorkspace::dropEvent(QDropEvent* ereignis)
{
    // Sent for each drop event, even if the drop object then refuses it.
    emit dropChanged(ereignis->mimeData());
    if (fdrop != nullptr && fdrop->action_dropEvent(ereignis))
        QTimer::singleShot(500, this, &CQWorkspace::SlotDropTimeout);
}

void CQWorkspace::SlotDropTimeout()
{
    qDebug() << "CQWorkspace::SlotDropTimeout" << fxml_drop << fdatei_drop;
    if (fdrop == nullptr)
        return;
    // The flags are read when the timer fires, so a kind switched off meanwhile emits nothing. The
    // kinds are checked one after the other, and one drop can lead to both signals.
    if (fxml_drop && fdrop->action_dropXMLFile()) {
        QStringList namen;
        for (const QString& name : fdrop->gib_xml_dateien())
            if (CDragDrop::hat_xml_endung(name))
                namen << name;
        if (!namen.isEmpty())
            emit dropXMLFile(namen, fdrop->gib_bFileContents());
    }
    if (fdatei_drop && fdrop->action_dropFile()) {
        const QStringList namen = fdrop->gib_dateien();
        if (!namen.isEmpty())
            emit dropFile(namen, fdrop->gib_bFileContents());
    }
}

CMWidget::CMWidget(QWidget* parent, const CQString& name) : CWidget(parent, name) {}

void CMWidget::erlaube_datei_drop(bool an)
{
    fdatei_drop = an;
    if (an) {
        setAcceptDrops(true);
        if (fdrop == nullptr) {
            fdrop = new CDragDrop();
            fdrop->setParent(this);
        }
        fdrop->setze_datei_drop(true);
    } else if (fdrop != nullptr) {
        fdrop->setze_datei_drop(false);
    }
}

void CMWidget::setze_drop_aktiv(bool aktiv)
{
    if (!fdatei_drop)
        return;
    // fdatei_drop keeps its value, so a pause made with false can be ended with true.
    setAcceptDrops(aktiv);
    if (fdrop != nullptr)
        fdrop->setze_datei_drop(aktiv);
}

void CMWidget::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (fdrop != nullptr && fdrop->action_dragEnterEvent(ereignis))
        emit dragEntered(ereignis, fdrop->gib_bFileName(), fdrop->gib_bFileContents());
}

void CMWidget::dragMoveEvent(QDragMoveEvent* ereignis) { ereignis->acceptProposedAction(); }

void CMWidget::dragLeaveEvent(QDragLeaveEvent* ereignis) { ereignis->accept(); }

void CMWidget::dropEvent(QDropEvent* ereignis)
{
    emit dropChanged(ereignis->mimeData());
    if (fdrop != nullptr && fdrop->action_dropEvent(ereignis))
        QTimer::singleShot(200, this, &CMWidget::SlotDropTimeout);
}

void CMWidget::SlotDropTimeout()
{
    // fdatei_drop is tested again because drops may have been switched off while the timer ran.
    if (fdrop != nullptr && fdatei_drop && fdrop->action_dropFile()) {
        const QStringList namen = fdrop->gib_dateien();
        if (!namen.isEmpty())
            emit dropFile(namen, fdrop->gib_bFileContents());
    }
}
