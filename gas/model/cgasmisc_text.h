// The translation context of the gas vocabulary, shared by its sources.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QCoreApplication>

inline CQString cgasmisc_tr(const char* text)
{
    return CQString(QCoreApplication::translate("CGasmisc", text));
}
