// The first set-up of a data folder for one user on one machine: the
// user-management and the electricity database as SQLite files made from the
// shipped description files, the first administrator, and the control files
// of kora_server (folder "server") and OrvestaQt (folder "desktop"); and the
// installation's own network operator in the user's operator list.
#pragma once

#include <QString>

struct SDatenordner {
    QString ordner;
    QString server() const { return ordner + QStringLiteral("/server"); }
    QString desktop() const { return ordner + QStringLiteral("/desktop"); }
    QString bv_datenbank() const { return ordner + QStringLiteral("/benutzerverwaltung.sqlite"); }
    QString strom_datenbank() const { return ordner + QStringLiteral("/strom.sqlite"); }
    // The user's operator list; the programs read it before the installation's.
    QString betreiberliste() const { return ordner + QStringLiteral("/vdn_netzbetreiber.inf"); }
    // Written last: a folder without it is set up anew.
    QString fertig_marke() const { return ordner + QStringLiteral("/eingerichtet"); }
};

// The installation's own network operator, as asked at the first start.
struct SEigenerNetzbetreiber {
    QString nummer = QStringLiteral("0001");
    QString name = QStringLiteral("Eigener Netzbetreiber");
};

// Enters the operator into the folder's operator list (the folder is made
// when missing): a missing list starts as a copy of the installation's
// list, a list that names the number already is left as it is. The
// installation's folders are not written. Empty text on success; a number
// of other than 1 to 8 digits or a name that is empty or holds ";", "!", '"'
// or a control character is refused before anything is written.
QString trage_netzbetreiber_ein(const SDatenordner& ordner, const SEigenerNetzbetreiber& betreiber);

// Empty text on success. A folder that is set up already is left as it is
// (and succeeds); a password shorter than 8 characters is refused. Enters
// the operator (trage_netzbetreiber_ein) before anything is written.
QString richte_datenordner_ein(const SDatenordner& ordner, const QString& anwender, const QString& kennwort,
                               const SEigenerNetzbetreiber& betreiber = SEigenerNetzbetreiber());

// The desktop's server address file (host 127.0.0.1, the given port).
QString schreibe_serveradresse(const SDatenordner& ordner, unsigned port);
