// The version of this build: the project's version and the day it was built.
#pragma once

#include <QString>

// "0.1" (the project's version).
QString gib_projektversion();
// The build's day as "dd.MM.yy".
QString gib_baudatum_text();
