// Stand-ins until each part of the main window is built.
#include "zevav/app/orvestaqtmainwindow.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QResizeEvent>

#define WEAK __attribute__((weak))

WEAK OrvestaQtMainWindow* OrvestaQtMainWindow::gib_instanz() { return nullptr; }
WEAK OrvestaQtMainWindow::OrvestaQtMainWindow(QWidget* eltern, Qt::WindowFlags flags)
    : CMainWindowInterface(eltern, flags), fhauptfenster(this) {}
WEAK void OrvestaQtMainWindow::customEvent(QEvent* ereignis) { CMainWindowInterface::customEvent(ereignis); }

WEAK void OrvestaQtMainWindow::setze_benutzeraktionen(int erzwingen) { (void)erzwingen; }
WEAK void OrvestaQtMainWindow::aktualisiere_einstellungsseiten() { }
WEAK void OrvestaQtMainWindow::schliesse_modulfenster() { }
WEAK void OrvestaQtMainWindow::fordere_programmende_an() { }
WEAK bool OrvestaQtMainWindow::ist_programmende_angefordert() { return false; }
WEAK void OrvestaQtMainWindow::baue_dateimenue(int teil, QAction* eintrag) { (void)teil; (void)eintrag; }
WEAK QMenu* OrvestaQtMainWindow::gib_dateimenue() { return nullptr; }
WEAK QAction* OrvestaQtMainWindow::gib_fenstermenue_eintrag() { return nullptr; }
WEAK QMenu* OrvestaQtMainWindow::gib_hilfemenue() { return nullptr; }
WEAK void OrvestaQtMainWindow::SlotwindowsMenuAboutToShow() { }
WEAK void OrvestaQtMainWindow::SlotProtokoll() { }
WEAK void OrvestaQtMainWindow::slot_doc_save() { }
WEAK void OrvestaQtMainWindow::slot_doc_print() { }
WEAK void OrvestaQtMainWindow::slot_doc_print_dlg() { }
WEAK void OrvestaQtMainWindow::SlotwindowsMenuActivated(QAction* aktion) { (void)aktion; }
WEAK void OrvestaQtMainWindow::SlotWSSizeChanged() { }
WEAK void OrvestaQtMainWindow::slotDropXML(QStringList dateien, bool zusammen) { (void)dateien; (void)zusammen; }
WEAK void OrvestaQtMainWindow::slotDropXMLEinzelimport() { }
WEAK void OrvestaQtMainWindow::slotDropXMLZusammenimport() { }
WEAK void OrvestaQtMainWindow::slotWSDropFile(QStringList dateien, bool zusammen) { (void)dateien; (void)zusammen; }
WEAK void OrvestaQtMainWindow::slot_zeitverzoegerung() { }
WEAK void OrvestaQtMainWindow::closeEvent(QCloseEvent* ereignis) { (void)ereignis; }
WEAK void OrvestaQtMainWindow::resizeEvent(QResizeEvent* ereignis) { (void)ereignis; }
WEAK void OrvestaQtMainWindow::paintEvent(QPaintEvent* ereignis) { (void)ereignis; }
WEAK void OrvestaQtMainWindow::resize_timer_signal() { }
WEAK void OrvestaQtMainWindow::SlotBeenden() { }
WEAK void OrvestaQtMainWindow::SlotUX_Modus(QAction* aktion) { (void)aktion; }
WEAK void OrvestaQtMainWindow::SlotVertical() { }
WEAK void OrvestaQtMainWindow::SlotTileVertical() { }
WEAK void OrvestaQtMainWindow::SlotCascade() { }
WEAK void OrvestaQtMainWindow::SlotTabbedView(bool an) { (void)an; }
WEAK void OrvestaQtMainWindow::SlotShowAbout() { }
WEAK void OrvestaQtMainWindow::SlotSchliesseAlleFenster() { }
WEAK void OrvestaQtMainWindow::SlotBenutzerVwtg() { }
WEAK void OrvestaQtMainWindow::SlotKennwort() { }
WEAK void OrvestaQtMainWindow::SlotManual() { }
WEAK void OrvestaQtMainWindow::SlotSteuerdaten() { }
WEAK void OrvestaQtMainWindow::SlotSeiteEinrichten() { }
WEAK void OrvestaQtMainWindow::SlotTEST() { }
