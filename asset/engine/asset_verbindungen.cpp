/*
 * Opens and closes the simulation and the quantity database with one shared routine each, verbinde
 * and trenne. A CDbArt bundles what differs: the process-wide state, the settings, the names and
 * the kind of layer. A connect drops the old connection, fills a new handle from the settings,
 * opens it, attaches it to the layer, and then has the layer read its description, create missing
 * tables and check them. The layer object outlives a disconnect and is reused by the next connect;
 * only its connection pointer changes.
 */
#include "asset/engine/asset_verbindungen.h"

#include "asset/engine/asset_einstellungen.h"
#include "asset/engine/asset_zustand.h"
#include "asset/engine/cassetsimulationdatabase.h"
#include "damage/csedatabase.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString tr(const char* text) { return QCoreApplication::translate(CAssetVerbindungen::kontext(), text); }

// What differs between the two databases.
struct CDbArt {
    // References to objects that live until the program ends, so a CDbArt can be passed by value
    // and still changes the shared state.
    CAssetDatenbankZustand& zustand;
    const CAssetDbEinstellungen& einstellungen;
    const char* anzeigename;
    const char* verbindungsname;
    // Chooses the layer: true for CSEDataBase, false for CAssetSimulationDataBase.
    bool mengen;
};

CDbArt simulation()
{
    return {gib_simulationsdatenbank_zustand(), gib_simulationsdatenbank_einstellungen(), "Asset-Simulation-DB",
            "Asset-Simulation", false};
}

CDbArt menge()
{
    return {gib_mengendatenbank_zustand(), gib_mengendatenbank_einstellungen(), "Asset-Mengengerüst-DB",
            "Asset-Mengengeruest", true};
}

// Blocks until the box is closed and, being a widget, belongs on the GUI thread. Callers switch
// the wait cursor off first.
void kritisch(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, gib_programmname(), text, QMessageBox::Ok, nullptr);
    box.exec();
}

// Can be called with nothing connected: the handle is tested before it is closed, and a layer is
// touched only if one exists.
void trenne(CDbArt art)
{
    if (art.zustand.verbindung && art.zustand.verbindung->ist_offen()) art.zustand.verbindung->schliesse_datenbank();
    // release() empties the state before the handle goes to loesche_verbindung, so the unique_ptr
    // cannot delete it a second time.
    loesche_verbindung(art.zustand.verbindung.release());
    if (art.mengen) {
        // The layer stays alive without a connection; its pointer must be cleared because the
        // handle it refers to has just been given up.
        if (CSEDataBase* db = gib_mengendatenbank()) db->setze_verbindung(nullptr);
    } else if (CAssetSimulationDataBase* db = gib_asset_simulation_datenbank()) {
        db->setze_verbindung(nullptr);
    }
}

// The layer's part of the connect: description, creation and check.
struct CSchicht {
    // Needed because verbinde deletes the adapter through a unique_ptr to this base.
    virtual ~CSchicht() = default;
    virtual bool hat_beschreibung() = 0;
    virtual bool lese_beschreibung() = 0;
    virtual bool erzeuge_fehlende_tabellen() = 0;
    virtual bool pruefe(QStringList& meldungen) = 0;
};

struct CSimulationsSchicht : CSchicht {
    CAssetSimulationDataBase* db;
    explicit CSimulationsSchicht(CAssetSimulationDataBase* d) : db(d) {}
    // The pointer becomes a bool: true once a description has been read.
    bool hat_beschreibung() override { return db->gib_datenstruktur(); }
    bool lese_beschreibung() override { return db->lese_datenbankbeschreibung(); }
    bool erzeuge_fehlende_tabellen() override { return db->erzeuge_fehlende_tabellen(nullptr); }
    bool pruefe(QStringList& meldungen) override { return db->pruefe_datenbanktabellen(&meldungen); }
};

struct CMengenSchicht : CSchicht {
    CSEDataBase* db;
    explicit CMengenSchicht(CSEDataBase* d) : db(d) {}
    bool hat_beschreibung() override { return db->gib_datenstruktur(); }
    bool lese_beschreibung() override { return lese_datenbankbeschreibung(db); }
    bool erzeuge_fehlende_tabellen() override { return db->erzeuge_fehlende_tabellen(nullptr); }
    bool pruefe(QStringList& meldungen) override { return db->pruefe_alle_tabellen(&meldungen); }
};

bool verbinde(CDbArt art)
{
    // Refused before anything is touched, so an existing connection stays as it was.
    if (mit_benutzerverwaltung() && !ist_bv_datenbank_offen()) {
        kritisch(tr("Benutzerverwaltungs-Datenbank ist nicht verbunden !"));
        return false;
    }
    const CQString treiber = art.einstellungen.gib_db_treiber();
    // Unlike the refusal above, a missing host also ends the existing connection, and it does so
    // without a message. Drivers that need no host pass with an empty one.
    if (braucht_host(gib_datenbanktyp(treiber)) && art.einstellungen.gib_db_host().isEmpty()) {
        trenne(art);
        return false;
    }
    // Every way out from here to the info message must switch the cursor off again, including the
    // failed opening.
    setze_wartecursor(true);
    // The Qt connection name is reused: the previous connection goes first.
    trenne(art);
    art.zustand.verbindung = std::make_unique<CCDataBase>(treiber, CQString(art.anzeigename),
                                                          CQString(art.verbindungsname), true);
    CCDataBase* verbindung = art.zustand.verbindung.get();
    // The debug level is kept in the state and not in the handle, so it survives a reconnect. This
    // and the values below are set before the handle is opened.
    verbindung->setze_sql_debug(art.zustand.sql_debug);
    verbindung->setze_datumsformat(art.einstellungen.gib_mssql_format_zeit());
    verbindung->setze_datenbankname(art.einstellungen.gib_db_name());
    verbindung->setze_benutzer(art.einstellungen.gib_db_user());
    // The clear password goes to the handle only; it is never logged.
    verbindung->setze_passwort(art.einstellungen.gib_db_passwort());
    verbindung->setze_host(art.einstellungen.gib_db_host());
    verbindung->setze_port(static_cast<int>(art.einstellungen.gib_db_port()));

    const QString name = art.mengen ? tr("Asset-Mengengerüst") : tr("Asset-Simulation");
    if (verbindung->ist_offen()) {
        CQCat::gib_instanz()->warn(CQString(tr("Datenbank ist bereits geöffnet.")));
    } else {
        QString fehler;
        if (!verbindung->oeffne_datenbank(fehler, 400, false)) {
            setze_wartecursor(false);
            // Dropping the handle is enough here: trenne has already cleared the layer's pointer,
            // and the new handle has not been attached yet.
            loesche_verbindung(art.zustand.verbindung.release());
            return false;
        }
    }
    CQCat::gib_instanz()->info(CQString(tr("Verbindung zur Datenbank aufgebaut") + QStringLiteral(" (") + name +
                                        QStringLiteral(")")));
    setze_wartecursor(false);

    std::unique_ptr<CSchicht> schicht;
    if (art.mengen) {
        CSEDataBase* db = gib_mengendatenbank();
        if (db) {
            // A layer from an earlier connect is kept together with its description, so the
            // reading step below is skipped on a reconnect.
            db->setze_verbindung(verbindung);
        } else {
            auto* daten = dynamic_cast<COVmiscDatenInterface*>(erzeuge_daten_interface());
            db = new CSEDataBase(verbindung, daten);
            setze_mengendatenbank(db);
        }
        schicht = std::make_unique<CMengenSchicht>(db);
    } else {
        CAssetSimulationDataBase* db = gib_asset_simulation_datenbank();
        if (db) {
            db->setze_verbindung(verbindung);
        } else {
            db = new CAssetSimulationDataBase(verbindung);
            // Registering the layer makes it available to later connects and to trenne, which find
            // it through the getter.
            setze_asset_simulation_datenbank(db);
        }
        schicht = std::make_unique<CSimulationsSchicht>(db);
    }
    if (!schicht->hat_beschreibung()) {
        if (!schicht->lese_beschreibung()) {
            // The closed handle stays in the state. The database then counts as not connected,
            // because that test asks for an open handle, and the next trenne gives it up.
            verbindung->schliesse_datenbank();
            return false;
        }
        CQCat::gib_instanz()->info(CQString(art.mengen ? tr("Datenbankbeschreibung Orvesta-Asset-Mengengerüst eingelesen")
                                                       : tr("Datenbankbeschreibung Orvesta-Asset-Simulation eingelesen")));
    }

    if (schicht->erzeuge_fehlende_tabellen()) {
        if (!art.zustand.autotest) {
            if (art.mengen)
                CQCat::gib_instanz()->error(CQString(tr("Verbindung zur Datenbank abgebaut (Asset-Mengengerüst)")));
            verbindung->schliesse_datenbank();
            return false;
        }
        setze_wartecursor(true);
        CQCat::gib_instanz()->warn(CQString(tr("Datenbanktabellen sind erzeugt worden.")));
        setze_wartecursor(false);
        return true;
    }

    setze_wartecursor(true);
    QStringList meldungen;
    // For the simulation database this returns true at once while its automatic table check is
    // off.
    const bool gut = schicht->pruefe(meldungen);
    setze_wartecursor(false);
    if (!gut) {
        const QString erste = art.mengen ? tr("Die Struktur der Datenbanktabellen Asset-Mengengerüst hat sich geändert")
                                         : tr("Die Struktur der Datenbanktabellen Asset-Simulation hat sich geändert");
        kritisch(erste + QStringLiteral("<BR><BR>") + tr("Bitte benachrichtigen Sie ihren Administrator") +
                 QStringLiteral("<BR>") + tr("oder Starten Sie das Programm mit der Option '-service' !") +
                 QStringLiteral("<BR>"));
        // Done after the box has been closed: handle and layer are separated, while the layer and
        // its description remain for another attempt.
        trenne(art);
        return false;
    }
    return true;
}

}  // namespace

bool verbinde_simulationsdatenbank() { return verbinde(simulation()); }
void trenne_simulationsdatenbank() { trenne(simulation()); }
bool verbinde_mengendatenbank() { return verbinde(menge()); }
void trenne_mengendatenbank() { trenne(menge()); }
