#include "browser/browser_registrierung.h"

void registriere_browser_dienste()
{
}
