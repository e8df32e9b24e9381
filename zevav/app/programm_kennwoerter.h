// The one-time conversions of the stored passwords that the start-up flags
// request: the nine stored database and mail passwords between the old
// (hexadecimal) and the new (encrypted) form, the user passwords, and the
// setting "/Orvesta/Hash_verschluesselung" that tells which form is in use.
#pragma once

#include <QString>
#include <QStringList>

// The nine settings, in the order they are handled.
const QStringList& gib_gespeicherte_kennwort_schluessel();

// Runs the requested conversions in the order of the flags
// (convertencryptionmode, _db, _user, _steuer, _revert_db). Only for a
// logged-in administrator: anyone else gets one refusal and nothing changes.
// The return to the old form is always refused (it would store the
// passwords weaker); marking the new form as in use is refused while a
// password is still in the old form.
void konvertiere_gespeicherte_kennwoerter(const bool flags[5], bool angemeldet);
