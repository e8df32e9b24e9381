// The electricity settings dialog ("Eigenschaften"): the shared settings
// pages plus the electricity pages that the customer version selects, and
// the small helpers of the electricity settings (directories, document
// folder, station-based stage generation, current user).
#pragma once

#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/steuer/cqstring.h"

#include <QDir>
#include <QStringList>

#include <cstdint>
#include <functional>

class CCnetzbetreiber;
class CDbNLSsetting;
class CWidget;
class CZevavEinstellungen;
class Ceinstellungen_droenmel;
class Ceinstellungen_huvanto;
class Ceinstellungen_mittelspannung;
class Ceinstellungen_vdnauswertung;

// What the dialog needs of layers that are not built yet (the general
// electricity page, the electricity database page, the electricity
// database state and the module's menus). An empty entry: the page or
// service is absent.
struct SZevavEinstellungsDienste {
    // General page, created on the base page "Allgemein" (name "new").
    std::function<QWidget*(QWidget* seite, CZevavEinstellungen* dialog, const CQString& name)>
        erzeuge_allgemeine_seite;
    std::function<void(QWidget*)> allgemeine_seite_gezeigt;
    std::function<void(QWidget*)> allgemeine_seite_aenderbarkeit;
    std::function<void(QWidget*)> allgemeine_seite_uebernehmen;
    std::function<void(QWidget*, const CQString&)> setze_bearbeiter_text;
    // Electricity database page (name "dbsetting").
    std::function<QWidget*(QWidget* eltern, CZevavEinstellungen* dialog, const CQString& name)>
        erzeuge_datenbankseite;
    std::function<void(QWidget*)> datenbankseite_zeigen;
    std::function<void(QWidget*)> datenbankseite_zustand;
    std::function<void(QWidget*)> datenbankseite_aenderbarkeit;
    std::function<void(QWidget*)> datenbankseite_verbinden;
    std::function<bool(QWidget*)> datenbankseite_uebernehmen;
    // The electricity database is open (empty: the database layer's own
    // test) and the station database is open.
    std::function<bool()> ist_datenbank_offen;
    std::function<bool()> ist_stationsdatenbank_offen;
    // Kind of the electricity database driver (3 = Oracle); empty: the kind
    // of "/Database/DB-Treiber".
    std::function<int()> gib_datenbankart;
    std::function<void()> schliesse_datenbanken;
    // Hands the document upload folder to the equipment-damage documents
    // (the fault documents get it through CInfoBasis).
    std::function<void(const CQString&)> setze_dokumentordner;
    // The module rebuilds its menus, toolbars and actions.
    std::function<void()> baue_aktionen;
};
SZevavEinstellungsDienste& gib_zevav_einstellungsdienste();

class CZevavEinstellungen : public CEinstellungen {
    Q_OBJECT
public:
    CZevavEinstellungen(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = false,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~CZevavEinstellungen() override;

    // -1: rebuilds the pages of the most recent dialog and selects the page
    // shown last; 0..8 selects that page when it exists.
    void zeige_seite(int seite);

    virtual void baue_seiten(bool erster_aufbau);
    virtual bool resultsSonst();
    virtual bool resultsMittelspannung();

    // Shows the reference network of the chosen operator and year.
    void zeige_bezugsnetz();

    static void setze_mitDBinterface(bool mit_db);
    static bool ist_vu_stationsauswahl(bool mit_stationsdatenbank);
    static QDir gib_leitsystem_verzeichnis();
    static QDir gib_ticker_verzeichnis();
    static CQString gib_docupload_verzeichnis();
    static void setze_docupload_verzeichnis(const CQString& ordner);
    static void setze_anwender(const CQString& name, bool seite_auch);
    // The general page, null until the first dialog builds it.
    static QWidget* gib_allgemeine_seite();

    QWidget* gib_aktuelle_seite() const { return faktuelle_seite; }
    Ceinstellungen_droenmel* gib_kundenseite() const { return fkundenseite; }
    Ceinstellungen_vdnauswertung* gib_vdnauswertungsseite() const { return fvdnauswertungsseite; }
    Ceinstellungen_mittelspannung* gib_mittelspannungsseite() const { return fmittelspannungsseite; }
    CDbNLSsetting* gib_nlsseite() const { return fnlsseite; }
    CCnetzbetreiber* gib_netzbetreiberseite() const { return fnetzbetreiberseite; }

public slots:
    virtual void valuechanged_slot();
    virtual void jahrgewaehlt_slot(const QString& as);
    virtual void netzbetreiber_slot(int aidx);
    virtual void SlotExcelkonf(bool an);
    virtual void SlotDatabase();
    virtual void SlotExit();
    virtual void SlotCurrentChanged(int index);
    virtual void arbeitsverzeichnis_slot();
    virtual void leitsystemdir_slot();
    virtual void tickerdir_slot();
    virtual void abteilungsbezeichnung_slot();
    virtual void sprachauswahl_slot(const QString& text);

private:
    CWidget* neuer_container(const char* name, QWidget*& seite);
    void baue_kundenseite(int& position);
    void fuelle_kundenseite();
    void speichere_kundenseite();
    void baue_vdnauswertungsseite();
    void baue_netzbetreiberseite(int& position);
    // false: reading the network from the database failed, stop storing.
    bool speichere_bezugsnetz();
    void setze_aenderbarkeit_strom();
    void entferne_tab(QWidget* seite);
    // Chooses a directory for the setting; "" when cancelled.
    QString waehle_verzeichnis(const QDir& start);

    CWidget* fcontainer_nls = nullptr;
    CWidget* fcontainer_mittelspannung = nullptr;
    CWidget* fcontainer_datenbank = nullptr;
    CWidget* fcontainer_kunde = nullptr;
    CWidget* fcontainer_huvanto = nullptr;
    CWidget* fcontainer_vdnauswertung = nullptr;
    CWidget* fcontainer_netzbetreiber = nullptr;
    QWidget* faktuelle_seite = nullptr;
    QWidget* fdbseite = nullptr;
    CDbNLSsetting* fnlsseite = nullptr;
    bool fgeaendert = false;
    bool flaedt = false;
    Ceinstellungen_mittelspannung* fmittelspannungsseite = nullptr;
    Ceinstellungen_droenmel* fkundenseite = nullptr;
    Ceinstellungen_huvanto* fhuvantoseite = nullptr;
    CCnetzbetreiber* fnetzbetreiberseite = nullptr;
    Ceinstellungen_vdnauswertung* fvdnauswertungsseite = nullptr;
    QStringList fnetzbetreiber;
    int32_t fbezugskunden = 0;
    int32_t fbezugsjahr = 0;
};

// Fills the dialog entries of the module's hooks (settings dialog).
void registriere_zevav_einstellungen();

// The directory chooser of the dialog (caption, start); "" when cancelled.
// Tests replace it; empty puts the standard dialog back.
using CVerzeichniswahl = std::function<QString(QWidget* eltern, const QString& titel, const QString& start)>;
void setze_verzeichniswahl(CVerzeichniswahl wahl);
// True while a service is registered.
bool ist_verzeichniswahl_gesetzt();

// Checks the current customer version against the base version and the
// database mode, then applies the defaults and rebuilds the menus.
void pruefe_kundenversion();
// Settings defaults derived from the current customer version.
void setze_kundenversion_vorgaben();
