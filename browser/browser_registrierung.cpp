#include "browser/browser_registrierung.h"

#include "browser/browserapplication.h"
#include "browser/webpage.h"
#include "browser/zeige_url.h"
#include "foundation/widgets/urloeffner.h"

void registriere_browser_dienste()
{
    // Pages open tabs and windows in the tabbed browser.
    WebPage::setze_fenster_oeffner(&BrowserApplication::oeffne_fenster);
    // Links in the rich-text fields may go to a named browser program.
    setze_url_oeffner([](const QString& url, bool) { zeige_url(url, true); });
}
