// Display name of a capture scheme number.
#pragma once

#include <QString>

#include <cstdint>

// The translatable name of schemes 0 to 4 and of the "not set" value
// 99999999; "?" for any other number.
QString gib_erfassungsschema_text(uint32_t schema);
