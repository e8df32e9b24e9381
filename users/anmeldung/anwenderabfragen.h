// Queries on the user table: user lists, whether a user exists or has a
// password, single values by name, e-mail or full name, the department list,
// the editor text, column titles, and the one-time recoding of stored
// passwords to the PBKDF2 form.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

// Server (and local database): user names, ascending; modul: only users of
// the current application mode (or with the right "A"); gruppe: only users
// of the current user's group and right.
QStringList gib_anwenderliste(bool modul, bool gruppe);
// Desktop: the list from the server in client mode, else empty.
QStringList frage_anwenderliste(bool modul, bool gruppe);

bool ist_anwender(const CQString& anwender);
bool frage_ist_anwender(const CQString& anwender);
// The stored name of the user whose name equals name apart from letter case
// (an exact match first, else the lowest id); empty for an empty name, without an open
// user-management database or when no user matches.
CQString gib_benutzername_aus_bv(const CQString& name);

// Server and local database only: the stored password form of the user
// (empty without a row or on a failed read; ok tells the two apart). It is
// never sent to a client.
CQString gib_anwender_kennwort(const CQString& anwender, bool* ok = nullptr);
// Server: whether the user has a stored password (answer of
// gibAnwenderKennwort without password material).
bool o2_server_hat_kennwort(const CQString& anwender);
// Desktop: asks the server whether the user has a password; remembers the
// answer. The result is never a password or a comparison value: "??".
CQString frage_anwender_kennwort(const CQString& anwender);
bool hat_anwender_kennwort(const CQString& anwender);

// The department list (ascending, distinct; a missing department is "").
QStringList gib_abteilungsliste();
QStringList& abteilungsliste();
bool hat_abteilungsspalte();
void setze_abteilungsspalte(bool hat);

// General lookup: the result column of the row whose key column equals the
// key (column identifiers of e_t_user).
CQString gib_anwender_email(const CQString& schluessel, int ergebnis_spalte, int schluessel_spalte);
CQString gib_anwender_zu_langname(const CQString& langname);
CQString gib_anwender_langname(const CQString& anwender);
CQString gib_anwender_abteilung(const CQString& anwender);
CQString gib_anwender_telefon(const CQString& anwender);
CQString gib_anwender_telefax(const CQString& anwender);
CQString gib_anwender_emailadresse(const CQString& anwender);
CQString gib_anwender_name(const CQString& email);
// Customer version 24: name, telephone and full name; else the name.
CQString gib_bearbeiter_text(const CQString& anwender);
// Display name of a column of e_t_user; empty when not described.
CQString gib_spaltentitel_anwender(int spalte);

// Recodes every stored password of the older (hexadecimal) coding into the
// PBKDF2 form, row by row in one transaction: all or nothing. Refuses (with
// the message "Die Nutzerpasswörter sind bereits auf die neue Kodierung
// umgestellt worden.") when any stored text is in another form (digest or
// PBKDF2). Empty text on success.
CQString kodiere_anwenderkennwoerter_um();

// The start-up words "convertencryptionmode" (recoding, then
// "/Orvesta/Hash_verschluesselung" := yes), "convertencryptionmode_user"
// (recoding alone) and "convertencryptionmode_steuer" (the setting alone).
// True when one of them was among the arguments. The start-up runs the
// further conversions of "convertencryptionmode" itself.
bool fuehre_kodierungsworte_aus(const QStringList& argumente);
