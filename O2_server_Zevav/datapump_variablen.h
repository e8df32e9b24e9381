// The value of a variable message as the server takes it on receipt: by the
// message's value field alone (valid is not consulted); false, and an empty
// value, when no value field is set.
#pragma once

#include "o2_session.pb.h"

#include <QString>
#include <QVariant>

bool nimm_wert(const o2_session::MSteuerVariant& nachricht, QVariant& wert);
bool nimm_wert(const o2_session::MSessionVariant& nachricht, QVariant& wert);

// A control-variable key that names a value only the server sets (user,
// group, rights; with or without a leading "/"): never taken from a client.
bool ist_geschuetzte_steuervar(const QString& schluessel);
