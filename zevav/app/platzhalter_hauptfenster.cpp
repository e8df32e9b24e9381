// Stand-ins until each part of the main window is built.
#include "zevav/app/orvestaqtmainwindow.h"

#define WEAK __attribute__((weak))

// The four bodies do nothing, so a drop passes without a message. The ordinary definitions in
// programm2_import.cpp replace them when linked; parameter types must match, parameter names need
// not.
WEAK void OrvestaQtMainWindow::slotDropXML(QStringList dateien, bool zusammen) { (void)dateien; (void)zusammen; }
WEAK void OrvestaQtMainWindow::slotDropXMLEinzelimport(QStringList dateien, bool abis_tmp) { (void)dateien; (void)abis_tmp; }
WEAK void OrvestaQtMainWindow::slotDropXMLZusammenimport(QStringList dateien, bool abis_tmp) { (void)dateien; (void)abis_tmp; }
WEAK void OrvestaQtMainWindow::slotWSDropFile(QStringList dateien, bool zusammen) { (void)dateien; (void)zusammen; }
