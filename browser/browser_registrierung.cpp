#include "browser/browser_registrierung.h"

#include "browser/browserapplication.h"
#include "browser/webpage.h"

void registriere_browser_dienste()
{
    // Pages open tabs and windows in the tabbed browser.
    WebPage::setze_fenster_oeffner(&BrowserApplication::oeffne_fenster);
}
