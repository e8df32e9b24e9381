// The column enumerators of the regional list tables live with the
// database layer, which reads the tables for the server as well.
#pragma once

#include "zevav/db/regional_spalten.h"
