// SQL maintenance scripts of the sectors: the file is split into statements
// (line comments "--", "#", "!" at a line start, block comments, quoted
// texts and names, ";" outside them), shown to the user and, after he
// agreed, run in one transaction that is rolled back at the first failing
// statement. Only an administrator may run a script; the right is checked
// here, not by the caller.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CCDataBase;
class QSqlDatabase;

struct SSektorSqlBefehl {
    int zeile = 0;  // line of the statement's first character, from 1
    QString text;   // without the closing ";"
};

// The statements of a script text. Transaction control statements (COMMIT,
// ROLLBACK, BEGIN, START TRANSACTION) are dropped: the runner owns the
// transaction. "commit" inside a name or a text is kept.
std::vector<SSektorSqlBefehl> zerlege_sektor_sql_skript(const QString& text);

// Result of a run.
struct SSektorSqlErgebnis {
    bool ausgefuehrt = false;  // all statements ran and were committed
    int anzahl = 0;            // statements in the script
    int fehlerzeile = 0;       // line of the failing statement, 0 when none
    QString bericht;           // report: one line per statement ("\n" ended)
};

class CSektorSqlSkript {
public:
    // The user's confirmation with the preview text; true for "Ja".
    using FFrage = std::function<bool(const QString& vorschau)>;

    // sektorname names the sector ("Gas" ...).
    explicit CSektorSqlSkript(const QString& sektorname);

    // Tests replace the message box; an empty function puts it back.
    static void setze_frage(FFrage frage);
    static bool ist_frage_gesetzt();
    // The administrator check; tests replace it, empty: the session's right.
    static void setze_adminpruefung(std::function<bool()> pruefung);

    // Reads the file (UTF-8), asks, runs. Empty report: nothing ran (no
    // right, declined, unreadable file -- those leave a message in the log
    // windows). The report of a refused or failed run starts with an HTML
    // error line.
    SSektorSqlErgebnis fuehre_aus(const QString& datei, CCDataBase* verbindung) const;
    // The same on a script text and an open Qt connection.
    SSektorSqlErgebnis fuehre_text_aus(const QString& text, QSqlDatabase db) const;

    static QString text_nicht_verbunden();
    static QString text_kein_administrator();

private:
    QString fsektorname;
};
