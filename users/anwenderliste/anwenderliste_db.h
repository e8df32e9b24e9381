// Access of the user list to the user table: the connection and description
// of the user-management database, checked column names and one runner for
// the list's statements.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqstring.h"

#include <memory>
#include <vector>

class CCDataBase;
class CDBDatenstruktur;
class CDBTabelle;
class CSqlAbfrage;
class QWidget;

namespace anwenderliste {

// Class record "CAnwenderListe" for the reports of the list.
KlassenId klasse();

struct SBenutzerTabelle {
    CCDataBase* verbindung = nullptr;
    std::shared_ptr<CDBDatenstruktur> beschreibung;
    CDBTabelle* tabelle = nullptr;
    // Physical table name; empty when it failed the identifier check.
    CQString name;

    // The column is described.
    bool hat(unsigned int spalte) const;
    // The physical column name; empty (logged) when the column is missing
    // or its name fails the identifier check.
    CQString spalte(unsigned int spalte) const;
};

// The user-management database is open and its description has the user
// table; nothing is shown otherwise.
bool gib_benutzertabelle(SBenutzerTabelle& tabelle);

// Hands out the checked names of one statement and remembers whether one
// of them (or the table name) failed.
class CNamen {
public:
    explicit CNamen(const SBenutzerTabelle& tabelle);
    // The physical column name; empty (and ok() false) when not usable.
    CQString operator()(unsigned int spalte);
    const CQString& tabelle() const { return ftabelle.name; }
    bool ok() const { return fok; }

private:
    const SBenutzerTabelle& ftabelle;
    bool fok;
};

// Runs the statement with its bound values; not run (logged) when a name of
// the statement failed its check. On failure the SQL error is reported under
// methode and nullptr returned.
std::unique_ptr<CSqlAbfrage> fuehre_aus(const SBenutzerTabelle& tabelle, const CNamen& namen,
                                        const CQString& sql, const CSqlFelder& werte,
                                        const char* methode);

// A copy of the global group list, in its order.
struct SGruppe {
    int id = -1;
    CQString name;
};
std::vector<SGruppe> gib_gruppen();

// The critical box "Fehler beim Zugriff auf Anwendertabelle !" (title: the
// program name, or titel when given).
void melde_zugriffsfehler(QWidget* eltern, const CQString& titel = CQString());

// One transaction on the connection; rolls back unless bestaetige() ran.
class CTransaktion {
public:
    explicit CTransaktion(CCDataBase* verbindung);
    ~CTransaktion();
    CTransaktion(const CTransaktion&) = delete;
    CTransaktion& operator=(const CTransaktion&) = delete;

    bool ist_offen() const { return foffen; }
    // Commits; false (reported, rolled back) when the commit fails.
    bool bestaetige();

private:
    CCDataBase* fverbindung;
    bool foffen = false;
};

}  // namespace anwenderliste
