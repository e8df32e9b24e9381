// Who the running installation is: the customer version with its groups,
// variant identifier and customer name ("kundenname.inf"), the application-
// wide misc object COVmisc, version text and number, working directory,
// user, application and start modes, service and administrator flags, and
// the system data interface for the database and model code.
#pragma once

#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqstring.h"

#include <QDir>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <map>

class CHilfeSystem;

// "no customer version chosen", "no module", "not set".
constexpr unsigned OVMISC_NICHT_GESETZT = 99999999u;

// Services of later layers that the misc code calls; the registered object
// is not owned. The defaults do what the program does without that service.
class COVmiscDienste {
public:
    virtual ~COVmiscDienste() = default;
    // The user-management database is open (default: not open).
    virtual bool ist_bv_datenbank_offen() { return false; }
    // Catalogue flag of the electricity key catalogues (default: nothing).
    virtual void setze_katalog_aktiv(bool) {}
    // Capture mode "/Orvesta/Erfassungsmodus" (default: the control-data
    // value by key, 0 when there is none; setting through the store).
    virtual int gib_erfassungsmodus();
    virtual void setze_erfassungsmodus(int modus);
    // Process-wide site/region usage (default: nothing).
    virtual void setze_standort_region_modus(int) {}
    // The help-system object, created on first use (default: none).
    virtual CHilfeSystem* gib_hilfesystem() { return nullptr; }
    virtual void setze_hilfesystem(CHilfeSystem*) {}
    // The two further holders of the version-number list (default: nothing).
    virtual void uebernimm_versionsnummern(const QStringList&) {}
};
void setze_ovmisc_dienste(COVmiscDienste* dienste);
COVmiscDienste& gib_ovmisc_dienste();

// ---------------------------------------------------------------------------
// Customer version and identity

// Session variable "COVmisc/sn_skunden_version" (0 when never written).
unsigned gib_ovmisc_kundenversion();
void setze_kundenversion(unsigned nummer);
void setze_kundenversion_basis(unsigned nummer);
unsigned gib_kundenversion_basis();
// Variant identifier of the number ("" for numbers without one).
CQString gib_kundenvariante_kennung(unsigned nummer);
// Identifier of the current customer version (empty until set).
CQString gib_aktuelle_kundenvariante();
bool ist_oesterreich_variante();
bool ist_schema_b_erlaubt();
bool ist_schema_i();
void setze_schema_i(bool an);
// Second copy of the scheme-I switch (read by the table descriptions).
bool ist_schema_i_kopie();
// Name from "kundenname.inf", else the built-in name of the number.
CQString gib_kundenname(unsigned nummer);
void setze_fnn_auswertung(bool an);
// nach_nummer: decide by the current number (91, 92) instead of the flag.
bool ist_fnn_auswertung(bool nach_nummer = false);

// ---------------------------------------------------------------------------
// Version, working directory, user

// Also creates the data interface when there is none yet.
void setze_versionstext(const CQString& text);
CQString gib_versionstext();  // "PRG 0.0.0.0" until set
void setze_versionsnummer(const CQString& version);
QStringList gib_versionsnummer();

// Builds "/Orvesta/Arbeitsverzeichnis", "/Privat/Anwender" and "/Privat/UX_Modus".
void erzeuge_ovmisc_einstellungen();

// Makes "/Orvesta/Arbeitsverzeichnis" name a writable directory.
void pruefe_arbeitsverzeichnis();
QDir gib_arbeitsverzeichnis_dir();
void setze_arbeitsverzeichnis(const CQString& pfad);

// "/Privat/Anwender" (and the session copies).
void setze_anwender(const CQString& name);
// The working user; in the server with a session selected the session's
// own user (the holder of the record locks its calls take).
CQString gib_anwender();

// Layout metrics of the forms built in code.
int gib_layout_rand();
void setze_layout_rand(int rand);
int gib_layout_abstand();
void setze_layout_abstand(int abstand);

// ---------------------------------------------------------------------------
// Modes and flags

// Session variable "COVmisc/app_modus".
unsigned gib_app_modus();
void setze_app_modus(unsigned modus);
CQString gib_modusname(unsigned nummer);
std::map<unsigned, CQString> gib_modusnamen();      // 0..7
QMap<unsigned, CQString> gib_modusnamen_qmap();     // 0..6
unsigned gib_modus_zu_name(const CQString& name);   // exact; else 99999999

// Setting "/Privat/UX_Modus" (default 99999999).
unsigned gib_ux_modus();
void setze_ux_modus(unsigned modus);

// Service flag (start-up sets it when the command line holds "service").
void setze_service_flag(bool an);
// nur_befehlszeile: the command-line flag only.
bool ist_service_modus(bool nur_befehlszeile = false);

// Session variable "COVmisc/orvesta_admin".
bool ist_orvesta_admin();
void setze_orvesta_admin(bool an);

// ---------------------------------------------------------------------------
// System data interface

class CSystemInterface {
public:
    virtual ~CSystemInterface() = default;
    virtual QVariant gib_steuerwert(const CQString& schluessel);
    virtual QVariant gib_konfigwert(const CQString& schluessel);
    virtual CQString gib_versionstext();
    virtual bool ist_oesterreich_variante();
};

class COVmiscDatenInterface : public CSystemInterface {
public:
    QVariant gib_steuerwert(const CQString& schluessel) override;
    QVariant gib_konfigwert(const CQString& schluessel) override;
    CQString gib_versionstext() override;
    bool ist_oesterreich_variante() override;
};

// Null until the version text is first set (or a module created one).
CSystemInterface* gib_daten_interface();
// Creates the interface when there is none; returns it.
CSystemInterface* erzeuge_daten_interface();

// ---------------------------------------------------------------------------
// Misc object

class COVmisc : public CAmisc {
    Q_OBJECT
public:
    COVmisc();
    ~COVmisc() override;

    static COVmisc* gib_instanz();
    static void setze_instanz(COVmisc* misc);

    void lade_umgebung();
    void setze_umgebung();

    void setze_versionstext(const CQString& text);
    const CQString& gib_versionstext() const { return fversionstext; }
    QDir gib_arbeitsverzeichnis() const;
    void setze_arbeitsverzeichnis(const CQString& pfad);
    unsigned gib_ux_modus() const { return fux_modus; }
    void setze_ux_modus(unsigned modus) { fux_modus = modus; }
    const CQString& gib_anwender() const { return fanwender; }
    unsigned gib_kundenversion() const { return fkundenversion; }
    CHilfeSystem* gib_hilfesystem() const { return fhilfesystem; }
    int gib_layout_rand() const { return flayout_rand; }
    int gib_layout_abstand() const { return flayout_abstand; }

    static CQString gib_csv_text(const CQString& text);

private:
    CQString fversionstext;
    CQString farbeitsverzeichnis;
    CQString fanwender;
    uint32_t fkundenversion = 0;
    uint32_t fux_modus = OVMISC_NICHT_GESETZT;
    CHilfeSystem* fhilfesystem = nullptr;
    int32_t flayout_rand = 0;
    int32_t flayout_abstand = 0;
};
