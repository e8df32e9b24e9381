// The first set-up of a data folder for one user on one machine: the
// user-management and the electricity database as SQLite files made from the
// shipped description files, the first administrator, and the control files
// of kora_server (folder "server") and OrvestaQt (folder "desktop").
#pragma once

#include <QString>

struct SDatenordner {
    QString ordner;
    QString server() const { return ordner + QStringLiteral("/server"); }
    QString desktop() const { return ordner + QStringLiteral("/desktop"); }
    QString bv_datenbank() const { return ordner + QStringLiteral("/benutzerverwaltung.sqlite"); }
    QString strom_datenbank() const { return ordner + QStringLiteral("/strom.sqlite"); }
    // Written last: a folder without it is set up anew.
    QString fertig_marke() const { return ordner + QStringLiteral("/eingerichtet"); }
};

// Empty text on success. A folder that is set up already is left as it is
// (and succeeds); a password shorter than 8 characters is refused.
QString richte_datenordner_ein(const SDatenordner& ordner, const QString& anwender, const QString& kennwort);

// The desktop's server address file (host 127.0.0.1, the given port).
QString schreibe_serveradresse(const SDatenordner& ordner, unsigned port);
