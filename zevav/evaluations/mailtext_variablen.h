// The $-variables of a mail-body line are filled by the report module of
// fault entry, which registers itself here at start-up. Without it a line
// stays as read.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CStoerung;

// Makes the fault the current report fault (the mail body is expanded with
// index 1 and without "&nbsp;" for empty values) and returns the expanded
// line.
using FMailzeileErsetzen = std::function<CQString(CStoerung& stoerung, const CQString& zeile)>;

FMailzeileErsetzen& gib_mailzeilen_ersetzung();
