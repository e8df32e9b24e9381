// What the models and the result store need of the simulation database: its
// connection and its table description. The engine's database layer is this
// object; it is set once the asset module has set the database up.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <memory>

class CCDataBase;
class CDBDatenstruktur;
class CDBTabelle;

class CAssetDatenbank {
public:
    virtual ~CAssetDatenbank() = default;
    // Null while no database is set up.
    virtual CCDataBase* gib_verbindung() const = 0;
    virtual const CDBDatenstruktur* gib_datenstruktur() const = 0;
};

// The process-wide object, null before the module has set it up. On a
// thread that holds a CAssetThreadDatenbank, that thread's own copy.
CAssetDatenbank* gib_asset_datenbank();
void setze_asset_datenbank(CAssetDatenbank* datenbank);

// While it lives, the records and stores of the calling thread reach the
// simulation database over a connection of this thread's own, when the
// process-wide connection belongs to another thread (a job's worker). The
// table description is shared.
class CAssetThreadDatenbank {
public:
    CAssetThreadDatenbank();
    ~CAssetThreadDatenbank();
    CAssetThreadDatenbank(const CAssetThreadDatenbank&) = delete;
    CAssetThreadDatenbank& operator=(const CAssetThreadDatenbank&) = delete;

    // Empty, or why no connection of its own could be opened.
    const QString& gib_fehler() const { return ffehler; }
    // True while this thread works on a copy of its own.
    bool hat_eigene_verbindung() const { return fverbindung != nullptr; }

private:
    CCDataBase* fverbindung = nullptr;
    std::unique_ptr<CAssetDatenbank> fkopie;
    CAssetDatenbank* fvorher = nullptr;
    QString ffehler;
};

// A record's binding to the simulation database.
struct CAssetBindung {
    CCDataBase* verbindung = nullptr;
    const CDBDatenstruktur* datenstruktur = nullptr;

    // Binds afresh. False with "Datenbank nicht initialisiert !" (no object,
    // connection or description) or "Datenbank nicht verbunden !"
    // (connection closed) in fehler.
    bool binde(CQString& fehler);
    // Physical names from the description; empty when unknown.
    CQString tabellenname(unsigned int tabelle) const;
    CQString spaltenname(unsigned int tabelle, unsigned int spalte) const;
    const CDBTabelle* tabelle(unsigned int tabelle) const;
};
