// The browser's services in the desktop program's start-up.
#pragma once

void registriere_browser_dienste();
