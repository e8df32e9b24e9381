// The log dock's display: one read-only text page, or several pages behind
// a tab bar below them. The owner creates the pages and chooses where each
// line goes.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/ctextedit.h"

#include <QFrame>

class QGridLayout;
class QResizeEvent;
class QStackedWidget;
class QTabBar;

// One read-only log page with a white background.
class CLogSubWidget : public CTextEdit {
    Q_OBJECT
public:
    explicit CLogSubWidget(QWidget* eltern = nullptr, const CQString& name = CQString());
    ~CLogSubWidget() override;

signals:
    void signalSizeChanged(CLogSubWidget* seite);

public slots:
    // A non-empty text becomes a new paragraph; an empty one does nothing.
    void slotAppend(const CQString& rstrText);
    // Removes all lines of the page.
    void slotClear();
};

class CLogWidget : public QFrame {
    Q_OBJECT
public:
    // The name is not applied to the frame.
    explicit CLogWidget(QWidget* eltern = nullptr, const char* name = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~CLogWidget() override;

    // With tabs: tab bar and page stack, no page yet (result null).
    // Without: the single page, returned.
    virtual CLogSubWidget* erzeuge_seiten(bool mit_reitern);
    // A new tabbed page with the title; null on a view without tabs.
    virtual CLogSubWidget* neue_seite(CQString titel);

    QTabBar* gib_reiterleiste() const { return freiter; }
    QStackedWidget* gib_stapel() const { return fstapel; }
    CLogSubWidget* gib_aktuelle_seite() const { return faktuell; }

public slots:
    void setCurrentPage(int iPos);
    void slotTabBarSelected(int iId);
    void slotWidgetSizeChanged(CLogSubWidget* seite);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    CLogSubWidget* erzeuge_seite(QWidget* eltern);

    QTabBar* freiter = nullptr;
    QStackedWidget* fstapel = nullptr;
    CLogSubWidget* faktuell = nullptr;
    QGridLayout* flayout = nullptr;
};
