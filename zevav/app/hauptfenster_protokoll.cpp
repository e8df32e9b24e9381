// The log window of the main window and its handling of the job events.
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/orvestaqtmainwindow.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/db/client_komponentenbaum.h"
#include "zevav/db/stoerung_xml_import.h"

#include "evaluations/auto/cbasisauswertthread.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/cdocklog.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cloginterface.h"
#include "foundation/steuer/cqcat.h"

#include <log4cpp/Category.hh>
#include <log4cpp/PatternLayout.hh>

#include <QTextEdit>
#include <QThread>

// The dock window has to exist before the loop, because each appender writes through
// flog_interface, which points to it.
void OrvestaQtMainWindow::richte_protokollfenster_ein()
{
    flogfenster = new CDockLog(this, CQString(), Qt::WindowFlags());
    flog_interface = flogfenster;
    flogfenster->setAllowedAreas(Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, flogfenster);

    log4cpp::Category& wurzel = log4cpp::Category::getRoot();
    log4cpp::Category& desire = log4cpp::Category::getInstance("desire");
    // Both categories get an appender and a layout of their own, since addAppender with a pointer
    // hands the appender to its category.
    for (log4cpp::Category* kategorie : {&wurzel, &desire}) {
        auto* appender = new log4cpp::CLogInterfaceAppender("InterfaceAppender", flog_interface);
        auto* layout = new log4cpp::PatternLayout();
        try {
            layout->setConversionPattern("%m %n");
            appender->setLayout(layout);
        } catch (...) {
            // setConversionPattern throws on an invalid pattern. The layout belongs to nobody at
            // that point, so it is freed here; the appender is still added, but without this
            // layout.
            delete layout;
            wurzel.error(tr("Problem beim Erzeugen des PatternLayouts").toStdString());
        }
        kategorie->addAppender(appender);
    }

    flogfenster->hide();
    setze_docklog(flogfenster);
    setze_protokollfenster(flogfenster);
    CAmisc::gib_instanz()->uebernimm_globale_werte();
}

// The cursor is moved to the end first, because insertPlainText writes at the cursor and would
// replace text the user has selected.
void OrvestaQtMainWindow::schreibe_protokollzeile(const CQString& text)
{
    if (!flogfenster || !flogfenster->gib_seite()) return;
    QTextEdit* seite = flogfenster->gib_seite();
    seite->moveCursor(QTextCursor::End);
    seite->insertPlainText(text + QLatin1Char('\n'));
}

// isHidden reports the dock's own state, not that of its parent window, so each call switches
// between shown and hidden.
void OrvestaQtMainWindow::SlotProtokoll()
{
    setze_wartecursor(false);
    if (!flogfenster) return;
    flogfenster->setVisible(flogfenster->isHidden());
}

void OrvestaQtMainWindow::slot_doc_save()
{
    if (flogfenster) flogfenster->speichere_seite();
}

void OrvestaQtMainWindow::slot_doc_print()
{
    if (flogfenster) flogfenster->drucke_seite(1);
}

void OrvestaQtMainWindow::slot_doc_print_dlg()
{
    if (flogfenster) flogfenster->drucke_seite(0);
}

// The job events share the type number TYP and are told apart by dynamic_cast. The first cast that
// fits takes the event, so an event class derived from another one must be tested before its base.
void OrvestaQtMainWindow::customEvent(QEvent* ereignis)
{
    if (!ereignis || static_cast<int>(ereignis->type()) != CMainWindowEvent::TYP) {
        CMainWindowInterface::customEvent(ereignis);
        return;
    }
    const SHauptfensterHaken& anbindung = gib_hauptfenster_haken();

    if (auto* import = dynamic_cast<CImportStoeXMLEvent*>(ereignis)) {
        // Waits at most two seconds for the import thread to end; the handling goes on after that
        // in either case.
        if (import->fthread && import->fthread->isRunning()) import->fthread->wait(2000);
        // A part above 0 names the next file of the series and ends the handling here. Enabling
        // the controls, refreshing the tree and releasing the lock below are left to an event with
        // part 0.
        if (import->fteil > 0) {
            if (anbindung.importiere_stoerungen_xml)
                anbindung.importiere_stoerungen_xml(import->fdatei, import->fteil);
            else
                CQCat::gib_instanz()->warn(tr("Import der Störungen nicht verfügbar: ") + import->fdatei);
            return;
        }
        if (fzevav) {
            fzevav->sperre_bedienung(false);
            fzevav->aktualisiere_datenbaum();
            if (anbindung.aktualisiere_aktionen) anbindung.aktualisiere_aktionen(fzevav);
        }
        // Query and release hooks must both be set, and the release is called only while the lock
        // is held.
        if (anbindung.ist_global_gesperrt && anbindung.hebe_globale_sperre_auf && anbindung.ist_global_gesperrt())
            anbindung.hebe_globale_sperre_auf();
        return;
    }

    if (auto* fenster = dynamic_cast<CMainWindowEvent*>(ereignis)) {
        // Value 0 closes the data windows of the electricity module; other values are events for
        // the tree.
        if (fenster->gib_wert() == 0) {
            if (fzevav) fzevav->schliesse_datenfenster(false, 0);
        } else {
            bearbeite_baumereignis(ereignis);
        }
        return;
    }

    if (auto* auswertung = dynamic_cast<CBasisAuswertEvent*>(ereignis)) {
        // A step of 0 or less needs no action. If the hook is set it takes over the step
        // completely, and the window's own method is not called.
        if (auswertung->gib_schritt() > 0) {
            if (anbindung.setze_autoauswertung_fort)
                anbindung.setze_autoauswertung_fort(auswertung->gib_schritt());
            else
                fuehre_auswertungsschritt_aus(auswertung->gib_schritt());
        }
    }
}
