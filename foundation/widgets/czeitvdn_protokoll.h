// CZeitVDN with its protocol message: include this where
// CZeitVDN::schreibe_message / lese_message are called.
#pragma once

#include "foundation/widgets/czeitvdn.h"

#include "o2_util.pb.h"
