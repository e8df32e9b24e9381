/*
 * Builds the sewage forwarding page by collecting object names, sizes and a tip in one structure
 * and passing it to the sectors' shared form, which does the actual setup.
 */
#include "abwasser/forms/awweiterleitung_form.h"

void ui_AWWeiterleitung::setupUi(QWidget* seite)
{
    SSektorWeiterleitungsnamen namen;
    namen.kontext = "ui_AWWeiterleitung";
    namen.groesse = QSize(650, 404);
    namen.zeilengrid = "gridLayout1";
    namen.abschlussgrid = "gridLayout8";
    // The names are matched by position, so the null entries must stay in place.
    namen.innengrids = {"gridLayout4", "gridLayout5", "gridLayout6", "gridLayout7", nullptr,
                        nullptr,       nullptr,       "gridLayout2", "gridLayout3"};
    // The macro only marks the text for translation and returns it unchanged.
    namen.leeren_tipp = QT_TRANSLATE_NOOP("ui_AWWeiterleitung", "Zeit löschen");
    namen.letzte_spacerbreite = 220;
    ui_SektorWeiterleitung::setupUi(seite, namen);
}
