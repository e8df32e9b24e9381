// The settings pages of the asset module's two databases, the simulation
// database and the quantity database: connection entries, connect and
// disconnect, the creation SQL listing and, for an administrator in service
// mode, rebuilding the tables, deleting the data and running an SQL script.
// Both pages are one design; what differs is in their SAssetDbArt.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <functional>
#include <memory>
#include <vector>

class CAsset_Simulation;
class CAssetDbEinstellungen;
class CCBaseLog;
class CCDataBase;
struct CAssetDatenbankZustand;

namespace Ui {
class ui_assetsimudatabase;
}

// What one database page does differently from the other.
struct SAssetDbArt {
    const CAssetDbEinstellungen& (*einstellungen)();
    CAssetDatenbankZustand& (*zustand)();
    bool (*ist_verbunden)();
    bool (*verbinde)();
    void (*trenne)();
    void (*setze_autotest)(bool);
    // The layer's operations on the connected database.
    bool (*baue_tabellen_neu_auf)();
    bool (*loesche_daten)();
    // Lists the creation SQL into the log: on the database's own layer when
    // verbindung is null, else on a temporary layer over verbindung.
    void (*schreibe_sql_befehle)(CCDataBase* verbindung, CCBaseLog* log, const CQString& titel);
    const char* anzeigename;
    const char* frage_neuaufbau;
    const char* neuaufbau_fertig;
    const char* frage_loeschen;
    const char* nicht_verbunden;
    const char* sql_titel;
    const char* log_klasse;
};
const SAssetDbArt& gib_simulationsdatenbank_art();
const SAssetDbArt& gib_mengendatenbank_art();

class CAssetDbSetting : public CWidget {
    Q_OBJECT
public:
    CAssetDbSetting(const SAssetDbArt& art, QWidget* parent, CAsset_Simulation* modul, const CQString& name);
    ~CAssetDbSetting() override;

    // False when an entry is refused (the box has told the user).
    bool speichere_einstellungen();
    virtual void zeige_verbindungsstatus();
    virtual void lese_einstellungen();
    void setze_verbindungsstatus(bool an);
    void setze_aktionen_aktiv(bool an);
    void setze_eingaben_aktiv(bool an);

    // Runs the chosen script on the page's database (an administrator
    // only) and gives the report; "" when nothing is to be shown.
    CQString fuehre_sql_skript_aus(const CQString& datei);

    Ui::ui_assetsimudatabase& gib_form() { return *form; }
    const std::vector<int>& gib_treiberliste() const { return ftreiber; }
    const SAssetDbArt& gib_art() const { return fart; }

public slots:
    virtual void SlotDatabase();
    virtual void SlotAutoTest(bool an);
    virtual void slotCreateTables();
    virtual void slotShow_SQL();
    virtual void clearaktion_slot();
    virtual void dbauswahl_slot();
    virtual void dbdriverauswahl_slot(int aindex);
    virtual void xAutoTest_slot();
    virtual void sqldebug_slot(int avalue);
    virtual void AusfuehrenSQL_slot();

private:
    void wende_sql_debug_an();

    const SAssetDbArt& fart;
    std::unique_ptr<Ui::ui_assetsimudatabase> form;
    std::vector<int> ftreiber;
    CAsset_Simulation* fmodul = nullptr;
};

class CAssetSimulationDbSetting : public CAssetDbSetting {
    Q_OBJECT
public:
    // The settings dialog passes the name "dbsetting".
    CAssetSimulationDbSetting(QWidget* parent, CAsset_Simulation* modul, const CQString& name);
};

class CAssetMengeDbSetting : public CAssetDbSetting {
    Q_OBJECT
public:
    CAssetMengeDbSetting(QWidget* parent, CAsset_Simulation* modul, const CQString& name);
};

// The log dialog that lists a database's creation SQL (mode 0).
class CAssetSQLThreadBasis : public CCDiagLog {
    Q_OBJECT
public:
    CAssetSQLThreadBasis(const SAssetDbArt& art, QWidget* parent, const CQString& name);
    ~CAssetSQLThreadBasis() override;

    // The connection whose dialect the listing uses (not owned).
    void setze_verbindung(CCDataBase* verbindung) { fverbindung = verbindung; }
    void starte_sql_ausgabe(int amodus);
    void thread_beendet() override;

    int fmodus = 0;

public slots:
    // Refused while the worker runs.
    void reject() override;

private:
    const SAssetDbArt& fart;
    CCDataBase* fverbindung = nullptr;
};

class CAssetSimuSQLThread : public CAssetSQLThreadBasis {
    Q_OBJECT
public:
    CAssetSimuSQLThread(QWidget* parent, const CQString& name);
};

class CAssetMengeSQLThread : public CAssetSQLThreadBasis {
    Q_OBJECT
public:
    CAssetMengeSQLThread(QWidget* parent, const CQString& name);
};

// The worker of the listing.
class CAssetShowSQLThreadBasis : public CCThread {
public:
    CAssetShowSQLThreadBasis(const SAssetDbArt& art, CCDataBase* verbindung, CCBaseLog* log, int amodus,
                             const CQString& atext);

    CCBaseLog* flog;
    int fmodus;
    CQString ftext;

protected:
    void run() override;

private:
    const SAssetDbArt& fart;
    CCDataBase* fverbindung;
};

class CAssetSimuShowSQLThread : public CAssetShowSQLThreadBasis {
public:
    CAssetSimuShowSQLThread(CCDataBase* verbindung, CCBaseLog* log, int amodus, const CQString& atext);
};

class CAssetMengeShowSQLThread : public CAssetShowSQLThreadBasis {
public:
    CAssetMengeShowSQLThread(CCDataBase* verbindung, CCBaseLog* log, int amodus, const CQString& atext);
};
