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
