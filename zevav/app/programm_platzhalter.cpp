// Stand-ins of the window group's operations that the start-up calls.
#include "zevav/app/orvestaqtmainwindow.h"

void registriere_zevav_einstellungen();

#define WEAK __attribute__((weak))

WEAK void OrvestaQtMainWindow::richte_fenster_ein() {}
WEAK void OrvestaQtMainWindow::setze_modus(unsigned sektor) { (void)sektor; }
WEAK void OrvestaQtMainWindow::wechsle_modus(int modus, bool start) { (void)modus; (void)start; }
WEAK void registriere_zevav_einstellungen() {}
