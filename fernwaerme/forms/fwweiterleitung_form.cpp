/*
 * Fills a name table with the grid names, title and page size of the district-heating forwarding
 * page, then hands it with the page widget to the shared sector form.
 */
#include "fernwaerme/forms/fwweiterleitung_form.h"

void ui_FWWeiterleitung::setupUi(QWidget* seite)
{
    SSektorWeiterleitungsnamen namen;
    namen.kontext = "ui_FWWeiterleitung";
    namen.titel = QT_TRANSLATE_NOOP("ui_FWWeiterleitung", "CFWWeiterleitung");
    namen.groesse = QSize(741, 404);
    namen.zeilengrid = "gridLayout2";
    namen.abschlussgrid = "gridLayout1";
    namen.innengrids = {"gridLayout6", "gridLayout5", "gridLayout7", "gridLayout3", nullptr,
                        nullptr,       nullptr,       "gridLayout8", "gridLayout4"};
    namen.letzte_spacerbreite = 228;
    ui_SektorWeiterleitung::setupUi(seite, namen);
}
