// Base dialog of the program (defined with the widgets).
#pragma once

#include "foundation/widgets/cdialog.h"
