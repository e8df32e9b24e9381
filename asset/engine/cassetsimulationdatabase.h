// The asset-simulation database: the identifiers and numbers of its ten
// tables and their columns, read through "asset_simulation_data.inf", and
// the table operations (create missing, check, rebuild, empty, SQL listing).
#pragma once

#include "asset/asset_bezeichner.h"
#include "asset/asset_datenbank.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class CCBaseLog;
class CCDataBase;

class CAssetSimulationDataBase : public QObject, public CEnumInterface, public CAssetDatenbank {
    Q_OBJECT
public:
    ORV_KLASSE

    // The connection is not owned.
    explicit CAssetSimulationDataBase(CCDataBase* verbindung = nullptr);
    // The connection is left alone; the descriptions read go with the layer.
    ~CAssetSimulationDataBase() override;
    void ausgabe(std::ostream& os) const override;

    // Identifier text -> table or column number, exact and case-sensitive;
    // 99999999 for any other text. Column numbers are unique per table only.
    unsigned int gib_enumerator(const CQString& name) override;
    int32_t gib_enum(const CQString& name);
    int32_t gib_enum_undefiniert() { return static_cast<int32_t>(gib_undefiniert()); }

    CCDataBase* gib_verbindung() const override { return fverbindung; }
    void setze_verbindung(CCDataBase* verbindung) { fverbindung = verbindung; }
    const CDBDatenstruktur* gib_datenstruktur() const override { return fbeschreibung; }

    // Reads "asset_simulation_data.inf" (version "001"). False when the file
    // cannot be read or its version is not the expected one (the reason is
    // shown in a box); the layer then keeps the description it had.
    bool lese_datenbankbeschreibung();
    // True when something went wrong; with a log the statements go there and
    // the result is true.
    bool erzeuge_fehlende_tabellen(CCBaseLog* log = nullptr);
    // All tables in order; true without examining any while the automatic
    // table check is off.
    bool pruefe_datenbanktabellen(QStringList* meldungen = nullptr);
    bool pruefe_tabelle(int tabelle, QStringList* meldungen = nullptr, CCBaseLog* log = nullptr);
    // Both need the open connection and the administrator right.
    bool LoescheDaten();
    bool baue_tabellen_neu_auf(bool alle);
    void schreibe_sql_befehle(CCBaseLog* log, const CQString& titel);
    // The override table first, then the description of the table.
    CQString gib_spaltenname(int tabelle, int spalte) const;

private:
    CCDataBase* fverbindung = nullptr;
    CDBDatenstruktur* fbeschreibung = nullptr;
    std::vector<std::unique_ptr<CDBDatenstruktur>> falte_beschreibungen;
    QList<int32_t> fersatz_nummern;
    QList<CQString> fersatz_namen;
};

// In a namespace of their own: the electricity database layer has a
// pruefe_db_verbunden of the same signature, and in a program of shared
// libraries one definition would take the place of the other.
namespace assetsim {
// True when the simulation database is connected; otherwise false, with an
// information box when melden.
bool pruefe_db_verbunden(bool melden);
// The administrator right when user administration is active (false while
// its database is closed); true without user administration.
bool darf_datenbank_verwalten();
}  // namespace assetsim
