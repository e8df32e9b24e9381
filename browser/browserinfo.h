// The browser's name, version and about text.
#pragma once

#include <QString>

// The project's version, as the build gives it.
QString browser_version();
// The rich text of the browser's about box: "SurfPane", the version and the
// web engine it is built on. Translatable in the context "BrowserApplication".
QString browser_infotext();
