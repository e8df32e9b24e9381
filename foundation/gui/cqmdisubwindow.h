// Frame of a form in the main window's MDI area: a construction mode that
// decides who attaches the form and adds the frame, a closable flag, close
// handling that closes the form first, and leaving the tabbed view through
// the Restore entry of the system menu.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>

class QAction;
class QCloseEvent;
class QResizeEvent;

class CQMdiSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // Mode 0 (and any unknown mode): the caller attaches the form and adds
    // the frame. Modes 1 and 2: the form (when not null) is attached, the
    // frame is added to the main window's MDI area with delete-on-close.
    // Mode 1 also detaches the form from the area in schliesse.
    CQMdiSubWindow(int modus, QWidget* formular);
    ~CQMdiSubWindow() override;

    // Shows the frame (maximised when the area's active sub-window is); a
    // form given here replaces the registered one; a registered form is
    // placed in the main window's cascade.
    void zeige(QWidget* formular = nullptr);
    // close(); then in mode 1 the form is removed from the area, unless it
    // refused to close.
    void schliesse();
    // Also sets Qt::WA_DeleteOnClose to the same value.
    void setze_schliessbar(bool schliessbar);

    bool ist_schliessbar() const { return fschliessbar; }
    QWidget* gib_formular() const { return fformular; }
    int gib_modus() const { return fmodus; }
    Qt::WindowStates gib_fensterzustand() const { return ffensterzustand; }

signals:
    void closeEvent_signal(CQMdiSubWindow* fenster);
    // From the destructor, before the form inside goes with the frame.
    void rahmen_geht_signal();

public slots:
    void resizeEvent(QResizeEvent* ereignis) override;
    void SlotStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void SlotWinSysMenuTriggered(QAction* action);

protected:
    // Not closable: beep, the frame stays. A registered form is asked to
    // close first; when it refuses, the frame stays and keeps it. Otherwise
    // the form is detached, closeEvent_signal is emitted and the frame
    // closes.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    bool fschliessbar = true;
    QPointer<QWidget> fformular;
    int fmodus = 0;
    Qt::WindowStates ffensterzustand;
    bool fformular_verweigert = false;
};
