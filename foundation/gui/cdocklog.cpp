/*
 * Brings log lines from any thread to one text page in a dock window. schreibe_ereignis posts text
 * and priority to the registered dock, whose customEvent colours the line and appends it to the
 * page. schreibe_zeile does not touch the page but hands its text to the log category. The page
 * comes from a registered factory that the constructor asks once, so the factory has to be set
 * before the dock is built.
 */
#include "foundation/gui/cdocklog.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/drucke_dokument.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/widgets/guihilfen.h"

#include <log4cpp/LoggingEvent.hh>

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QTextBrowser>
#include <QTextDocument>

#include <atomic>
#include <mutex>

namespace {

struct SDockWerte {
    std::mutex sperre;
    CDockLogInhaltFabrik fabrik;
};

SDockWerte& dockwerte()
{
    // Created on first use and left allocated, so the mutex still exists for calls made while
    // static objects are being destroyed.
    static SDockWerte* w = new SDockWerte();
    return *w;
}

std::atomic<CDockLog*>& dock_zeiger()
{
    // Atomic because logging threads load the pointer while another thread may be setting or
    // clearing it.
    static std::atomic<CDockLog*>* z = new std::atomic<CDockLog*>(nullptr);
    return *z;
}

CDockLogInhalt einfacher_inhalt(QWidget* dock)
{
    auto* seite = new QTextBrowser(dock);
    seite->setObjectName(QStringLiteral("CLogWidget"));
    seite->setLineWrapMode(QTextEdit::NoWrap);
    seite->setFont(QFont(QStringLiteral("Courier"), 10));
    // Widget and page are the same object here, which is why the destructor compares the two
    // before deleting.
    return CDockLogInhalt{seite, seite};
}

}  // namespace

void setze_docklog_inhalt_fabrik(CDockLogInhaltFabrik fabrik)
{
    SDockWerte& w = dockwerte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    w.fabrik = std::move(fabrik);
}

bool ist_docklog_inhalt_fabrik_gesetzt()
{
    SDockWerte& w = dockwerte();
    std::lock_guard<std::mutex> sperre(w.sperre);
    return static_cast<bool>(w.fabrik);
}

void setze_docklog(CDockLog* dock)
{
    dock_zeiger().store(dock);
}

CDockLog* gib_docklog()
{
    return dock_zeiger().load();
}

CDockLog::CDockLog(QWidget* eltern, const CQString&, Qt::WindowFlags flags)
    : QDockWidget(eltern, flags), CQLogBase(false)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);

    CDockLogInhaltFabrik fabrik;
    {
        // The factory is copied under the lock but called after its release. A factory that itself
        // asks for the registration would otherwise block on the mutex, which is not recursive.
        SDockWerte& w = dockwerte();
        std::lock_guard<std::mutex> sperre(w.sperre);
        fabrik = w.fabrik;
    }
    CDockLogInhalt inhalt = fabrik ? fabrik(this) : einfacher_inhalt(this);
    // A factory result without a widget is replaced by the plain page. A widget without a page is
    // accepted, so the methods that use fseite test it first.
    if (!inhalt.widget) inhalt = einfacher_inhalt(this);
    flogwidget = inhalt.widget;
    fseite = inhalt.seite;
    flogwidget->setMinimumSize(100, 100);
    setWidget(flogwidget);
    setWindowTitle(tr("Protokollfenster"));

    faktion = new QAction(tr("Protokollfenster"), this);
    faktion->setStatusTip(tr("Ein-/ausblenden des Protokollfensters"));
    faktion->setWhatsThis(
        tr("Protokollfenster\n\nHierüber kann das Protokollfenster\nein- bzw. ausgeblendet werden."));
    connect(faktion, SIGNAL(toggled(bool)), this, SLOT(slotView(bool)));
    melde_an_loggruppen();
}

CDockLog::~CDockLog()
{
    CDockLog* ich = this;
    // Clears the registration only if it names this dock; another dock registered meanwhile stays.
    // A failed exchange overwrites its first argument, hence the local copy of this.
    dock_zeiger().compare_exchange_strong(ich, nullptr);
    if (CLogGruppe* gruppe = gib_qt_loggruppe()) gruppe->entferne(this);
    gib_kern_loggruppe().entferne(this);
    delete faktion;
    faktion = nullptr;
    // A separate page goes first: as a child it then leaves its parent's list, and deleting the
    // log widget cannot delete it again.
    if (fseite != flogwidget) delete fseite;
    fseite = nullptr;
    delete flogwidget;
    flogwidget = nullptr;
}

void CDockLog::schreibe_ereignis(const log4cpp::LoggingEvent& ereignis, const std::string& text)
{
    if (text.empty()) return;
    const std::int32_t prioritaet = static_cast<std::int32_t>(ereignis.priority);
    CDockLog* dock = gib_docklog();
    // Lines that arrive before there is a main widget and a registered dock are dropped, not kept
    // for later.
    if (!::gib_hauptwidget() || !dock) return;
    try {
        QCoreApplication::postEvent(dock, new CDockLogWrite(CQString(text), prioritaet),
                                    Qt::NormalEventPriority);
    } catch (...) {
        // Logging never fails because of the dock.
    }
}

int CDockLog::zeilentyp(std::int32_t prioritaet)
{
    // Smaller log4cpp priorities are more severe: 300 and below give 2 (error), exactly 400 gives
    // 1 (warning), 600 gives 0. schreibe_zeile uses the same pairs in reverse, so a type survives
    // the way through the log.
    if (prioritaet <= 300) return 2;
    if (prioritaet == 400) return 1;
    return 0;
}

void CDockLog::customEvent(QEvent* ereignis)
{
    if (!ereignis || static_cast<int>(ereignis->type()) != EREIGNIS_DOCKLOG_ZEILE) return;
    auto* e = dynamic_cast<CDockLogWrite*>(ereignis);
    if (!e || !fseite) return;
    const CQString zeile = CQHtml::farbige_zeile(zeilentyp(e->fprioritaet), e->ftext, false);
    if (zeile.isEmpty()) return;
    fseite->append(zeile);
}

void CDockLog::schreibe_zeile(const CQString& text, const int& typ)
{
    const int prioritaet = typ == 1 ? 400 : (typ == 2 ? 300 : 600);
    CQCat::gib_instanz()->log(prioritaet, text);
}

void CDockLog::slotView(bool zeigen)
{
    if (zeigen)
        show();
    else
        hide();
}

void CDockLog::resizeEvent(QResizeEvent*) {}

void CDockLog::speichere_seite()
{
    if (!fseite || fseite->document()->isEmpty()) {
        signalton();
        return;
    }
    speichere_text_als_datei(CQString(fseite->toPlainText()), CQString(), CQString(), 0);
}

void CDockLog::drucke_seite(int drucker)
{
    if (!fseite) return;
    drucke_dokument(fseite->document(), this, CQString(), drucker);
}
