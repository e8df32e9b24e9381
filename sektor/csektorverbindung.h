// The current database connection of one sector (gas, water, sewage,
// district heating): who holds it, the connected test, and the switch of a
// worker thread to a connection of its own copied from the current one.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

class CCDataBase;

class CSektorVerbindung {
public:
    CSektorVerbindung() = default;
    CSektorVerbindung(const CSektorVerbindung&) = delete;
    CSektorVerbindung& operator=(const CSektorVerbindung&) = delete;

    // Null when none.
    CCDataBase* gib() const { return fverbindung; }
    // Makes the connection current (the previous one is not deleted) and
    // tells the observer.
    void setze(CCDataBase* verbindung);
    // A current connection exists and reports itself open.
    bool ist_verbunden() const;
    // The current connection is closed, deleted and its Qt connection
    // removed; none is current.
    void verwirf();
    // alt (when given) is closed and deleted (and is no longer current);
    // neu (when given) becomes current.
    void tausche(CCDataBase* alt, CCDataBase* neu);
    // Called with every connection made current (also null), e.g. to attach
    // it to the sector's database object; null for none.
    void setze_beobachter(void (*beobachter)(CCDataBase*)) { fbeobachter = beobachter; }

private:
    CCDataBase* fverbindung = nullptr;
    void (*fbeobachter)(CCDataBase*) = nullptr;
};

// While it lives, the sector's current connection is a copy of the previous
// one opened on the calling thread; the destructor puts the previous one
// back and deletes the copy. Nothing changes on the connection's own thread,
// without a connection, or while "/Allgemein/DB_ohne_Connect_Thread" is on.
class CSektorThreadVerbindung {
public:
    explicit CSektorThreadVerbindung(CSektorVerbindung& verbindung);
    ~CSektorThreadVerbindung();
    CSektorThreadVerbindung(const CSektorThreadVerbindung&) = delete;
    CSektorThreadVerbindung& operator=(const CSektorThreadVerbindung&) = delete;

    // A copy of its own is current.
    bool ist_eigene() const { return feigene != nullptr; }
    // Empty, or why no copy could be opened (the previous one stays).
    const QString& gib_fehler() const { return ffehler; }

private:
    CSektorVerbindung& fverbindung;
    CCDataBase* fvorher = nullptr;
    CCDataBase* feigene = nullptr;
    QString ffehler;
};

// The settings a sector's connection is made from.
struct SSektorDbEinstellungen {
    CQString treiber;
    CQString host;
    CQString name;
    CQString benutzer;
    CQString passwort;  // clear text
    CQString zeitformat;
    unsigned int port = 99999999u;
    int debuglevel = 0;
};

// A sector's part of the connect routine: its connection holder, settings
// and texts, and its database object's table set-up.
class CSektorAnbindung {
public:
    virtual ~CSektorAnbindung() = default;

    virtual CSektorVerbindung& gib_halter() = 0;
    virtual SSektorDbEinstellungen gib_einstellungen() const = 0;
    // Names of a new connection object.
    virtual CQString gib_anzeigename() const = 0;
    virtual CQString gib_verbindungsname() const = 0;
    // The sector's name in the log lines, translated ("Fernwärme" ...).
    virtual QString gib_sektortext() const = 0;
    // Hands the connection to the database object (made when there is
    // none); false when it has no table description and cannot read one.
    // gelesen: the description was read just now.
    virtual bool bereite_datenbank_vor(CCDataBase* verbindung, bool& gelesen) = 0;
    // Info line after the description was read.
    virtual QString gib_text_beschreibung_gelesen() const = 0;
    // Creates missing tables; true when one could not be made.
    virtual bool lege_fehlende_tabellen_an() = 0;
    // Checks tables and columns (while the automatic check is on); true
    // when in order.
    virtual bool pruefe_tabellen() = 0;
    // First line of the box about changed tables.
    virtual QString gib_text_struktur_geaendert() const = 0;
    // Closes and removes the connection; the database object stays.
    virtual void trenne() = 0;
};

// The connect routine of a sector: the user-management database must be
// open while user administration is on; a kind that needs a host needs
// one; a new connection from the settings (a closed one left by an earlier
// attempt is replaced, an open one kept); the database object, its
// description and tables. Tables that cannot be created fail the connect
// whether the automatic check is on or not; changed tables are reported
// and disconnect. The wait cursor is off on every return.
bool verbinde_sektor_datenbank(CSektorAnbindung& sektor);
