// The log dock ("Protokollfenster") of the main window: a log4cpp sink and a
// log object whose lines, from whatever thread, reach the page as posted
// events.
#pragma once

#include "foundation/steuer/cloginterface.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/meldung.h"

#include <QDockWidget>
#include <QEvent>

#include <cstdint>
#include <functional>

class QAction;
class QTextEdit;

constexpr int EREIGNIS_DOCKLOG_ZEILE = 10006;

class CDockLogWrite : public QEvent {
public:
    CDockLogWrite(const CQString& text, std::int32_t prioritaet)
        : QEvent(static_cast<QEvent::Type>(EREIGNIS_DOCKLOG_ZEILE)), ftext(text),
          fprioritaet(prioritaet) {}
    CQString ftext;
    std::int32_t fprioritaet;
};

// The dock's content: the log widget in its one-page form and its page.
struct CDockLogInhalt {
    QWidget* widget = nullptr;
    QTextEdit* seite = nullptr;
};
// Builds the content as child of the dock (object name "CLogWidget"). The
// evaluation layer registers its log widget; without one the content is a
// plain text page (no word wrap, "Courier" 10 points).
using CDockLogInhaltFabrik = std::function<CDockLogInhalt(QWidget* dock)>;
void setze_docklog_inhalt_fabrik(CDockLogInhaltFabrik fabrik);
// True while a service is registered.
bool ist_docklog_inhalt_fabrik_gesetzt();

class CDockLog : public QDockWidget, public log4cpp::CLogInterface, public CQLogBase {
    Q_OBJECT
public:
    CDockLog(QWidget* eltern = nullptr, const CQString& name = CQString(),
             Qt::WindowFlags flags = Qt::WindowFlags());
    ~CDockLog() override;

    using CQLogBase::schreibe_zeile;
    using CQLogBase::setze_text;
    using CQLogBase::schreibe_titelzeile;
    using CLogBase::setze_fortschritt;

    // Any thread: posts the line to the registered log dock.
    void schreibe_ereignis(const log4cpp::LoggingEvent& ereignis,
                           const std::string& text) override;
    // To the log category: 1 warning, 2 error, other info.
    void schreibe_zeile(const CQString& text, const int& typ) override;
    void setze_fortschritt(const unsigned int&) override {}
    void setze_gesamtschritte(const unsigned int&) override {}
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    bool versteht_html() const override { return false; }

    QAction* gib_aktion() const { return faktion; }
    QTextEdit* gib_seite() const { return fseite; }
    QWidget* gib_logwidget() const { return flogwidget; }
    void speichere_seite();
    // 1: the page-setup printer without dialog, 0: the print dialog.
    void drucke_seite(int drucker);

    // Line type of a log4cpp priority.
    static int zeilentyp(std::int32_t prioritaet);

public slots:
    void slotView(bool zeigen);
    void resizeEvent(QResizeEvent* ereignis) override;

protected:
    void customEvent(QEvent* ereignis) override;

private:
    QAction* faktion = nullptr;
    QWidget* flogwidget = nullptr;
    QTextEdit* fseite = nullptr;
};

// The program's log dock (not owned; null until the main window registers
// it). Set once at start-up.
void setze_docklog(CDockLog* dock);
CDockLog* gib_docklog();
