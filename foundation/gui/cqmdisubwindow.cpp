/*
 * Ties a form to a frame in the main window's MDI area so that closing one involves the other. The
 * constructor can attach the form and add the frame itself; zeige then shows and places it. A
 * close, whether from schliesse or the user, goes through closeEvent, where the form decides
 * first. A refusal is noted in fformular_verweigert, which schliesse reads afterwards. The form is
 * held in a QPointer, so it may be destroyed elsewhere without leaving a stale pointer.
 */
#include "foundation/gui/cqmdisubwindow.h"

#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>

CQMdiSubWindow::CQMdiSubWindow(int modus, QWidget* formular)
    : QMdiSubWindow(nullptr), fformular(formular), fmodus(modus)
{
    ffensterzustand = windowState();
    if (modus == 1 || modus == 2) {
        if (formular) setWidget(formular);
        if (QMdiArea* bereich = gib_mdi_bereich()) bereich->addSubWindow(this);
        setAttribute(Qt::WA_DeleteOnClose, true);
    }
    const QPixmap symbol = gib_programmsymbol();
    if (!symbol.isNull()) setWindowIcon(QIcon(symbol));
    if (QMenu* menue = systemMenu())
        connect(menue, SIGNAL(triggered(QAction*)), this, SLOT(SlotWinSysMenuTriggered(QAction*)));
}

CQMdiSubWindow::~CQMdiSubWindow() { emit rahmen_geht_signal(); }

void CQMdiSubWindow::zeige(QWidget* formular)
{
    if (ist_mdi_fenster_maximiert()) showMaximized();
    else show();
    if (formular) fformular = formular;
    if (fformular) positioniere_fenster(fformular);
}

void CQMdiSubWindow::schliesse()
{
    fformular_verweigert = false;
    close();
    // Delete-on-close only schedules the deletion, so the members can still be read after close().
    // When closeEvent has already detached the form, the parent check below finds nothing left to
    // do.
    if (fmodus != 1 || !fformular || fformular_verweigert) return;
    QMdiArea* bereich = mdiArea();
    // Only while the form is still inside one of the area's frames.
    if (bereich && fformular->parentWidget() && qobject_cast<QMdiSubWindow*>(
                                                    fformular->parentWidget()) != nullptr)
        bereich->removeSubWindow(fformular);
}

void CQMdiSubWindow::setze_schliessbar(bool schliessbar)
{
    fschliessbar = schliessbar;
    // Passing true also switches delete-on-close on for a mode 0 frame, which the constructor
    // leaves without it.
    setAttribute(Qt::WA_DeleteOnClose, schliessbar);
}

void CQMdiSubWindow::closeEvent(QCloseEvent* ereignis)
{
    if (!fschliessbar) {
        QApplication::beep();
        ereignis->ignore();
        return;
    }
    if (fformular) {
        if (!fformular->close()) {
            fformular_verweigert = true;
            ereignis->ignore();
            return;
        }
        // Takes the form out before the frame is deleted; otherwise it would be destroyed as the
        // frame's child.
        if (QMdiArea* bereich = mdiArea()) {
            if (fformular && fformular->parentWidget() == this) bereich->removeSubWindow(fformular);
        }
    }
    emit closeEvent_signal(this);
    ereignis->accept();
}

void CQMdiSubWindow::resizeEvent(QResizeEvent* ereignis) { QMdiSubWindow::resizeEvent(ereignis); }

void CQMdiSubWindow::SlotStateChanged(Qt::WindowStates, Qt::WindowStates newState)
{
    ffensterzustand = newState;
}

void CQMdiSubWindow::SlotWinSysMenuTriggered(QAction* action)
{
    QMdiArea* bereich = mdiArea();
    if (!bereich || bereich->viewMode() != QMdiArea::TabbedView) return;
    QMdiSubWindow* aktiv = bereich->activeSubWindow();
    if (!aktiv) return;
    const QList<QAction*> eintraege = aktiv->actions();
    if (eintraege.size() < 2) return;
    // The entry is recognised by its position, not its text.
    if (action == eintraege.first()) bereich->setViewMode(QMdiArea::SubWindowView);
}
