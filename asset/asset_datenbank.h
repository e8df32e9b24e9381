// What the models and the result store need of the simulation database: its
// connection and its table description. The engine's database layer is this
// object; it is set once the asset module has set the database up.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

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

// The process-wide object, null before the module has set it up; on a
// thread that holds a CAssetThreadDatenbank, that thread's own.
CAssetDatenbank* gib_asset_datenbank();
void setze_asset_datenbank(CAssetDatenbank* datenbank);

// While it lives, the asset records of the calling thread reach the
// simulation database over a connection of this thread's own, when the
// process-wide connection belongs to another thread (a job's worker). The
// description stays the process-wide one.
class CAssetThreadDatenbank : public CAssetDatenbank {
public:
    CAssetThreadDatenbank();
    ~CAssetThreadDatenbank() override;
    CAssetThreadDatenbank(const CAssetThreadDatenbank&) = delete;
    CAssetThreadDatenbank& operator=(const CAssetThreadDatenbank&) = delete;

    CCDataBase* gib_verbindung() const override { return fverbindung; }
    const CDBDatenstruktur* gib_datenstruktur() const override { return fdatenstruktur; }
    // Empty, or why no connection of its own could be opened.
    const QString& gib_fehler() const { return ffehler; }

private:
    CCDataBase* fverbindung = nullptr;
    const CDBDatenstruktur* fdatenstruktur = nullptr;
    CAssetDatenbank* fvorher = nullptr;
    bool feigene = false;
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
