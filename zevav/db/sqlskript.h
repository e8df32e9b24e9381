// Maintenance scripts of SQL statements on the electricity database, run
// after the user confirmed the statements shown to him. Only for an
// administrator: inside the server by the session's rights from the user
// table, in the server's client by the administrator right the server gave
// at login; without an access mode never.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <functional>
#include <vector>

class CCDataBase;

namespace CImport {

struct SSkriptBefehl {
    // Number of the statement's last line in the file, counted from 1 over
    // every line.
    int zeile = 0;
    CQString text;
};

// The statements of the lines of a script: each line trimmed; empty lines
// and comment lines ("--") never become part of a statement; the lines of a
// statement joined by single blanks up to a line ending with ";" (kept), the
// end of the lines ending the last one.
std::vector<SSkriptBefehl> zerlege_sql_skript(const QStringList& zeilen);

// The confirmation question with the statement lines shown; true for "Ja".
// An empty function puts the message box back.
using FSkriptFrage = std::function<bool(const CQString& vorschau)>;
void setze_sql_skript_frage(FSkriptFrage frage);
// True while a service is registered.
bool ist_sql_skript_frage_gesetzt();
// The message box of the question itself ("SQL-Befehle ausführen ?", "Ja"
// and "Nein", "Nein" the default); true for "Ja". GUI thread only.
bool frage_sql_skript_box(const CQString& vorschau);

// Runs the script file on the connection of the electricity database after
// the question. Empty when it ran to its end or the user declined, else one
// HTML error line. Throws CQFehler when the file is not a readable ".sql"
// file. GUI thread only.
CQString ausfuehrenSQLScript(const CQString& datei);

// The same on another open connection, without a rights check: the caller
// decides who may run scripts there.
CQString fuehre_sql_skript_aus(const CQString& datei, CCDataBase& verbindung);

}  // namespace CImport
