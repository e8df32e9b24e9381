// Base dialog of the program (defined with the widgets, so that every GUI
// layer shares one class).
#pragma once

#include "foundation/widgets/cdialog.h"
