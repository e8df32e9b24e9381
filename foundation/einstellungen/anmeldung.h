// Login check and the user lists of the settings dialogs. The user
// administration, rights and server sessions come through CAnmeldeDienste,
// which those subsystems register; without them nobody logs in while the
// user administration is active.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <cstdint>
#include <memory>

class QComboBox;
class QWidget;

// The login dialog of the user administration in its login mode.
class CAnmeldeDialog {
public:
    virtual ~CAnmeldeDialog();
    // The hidden user field.
    virtual void setze_anwenderfeld(const CQString& anwender) = 0;
    virtual QComboBox* gib_anwender_combobox() = 0;
    virtual QComboBox* gib_modul_combobox() = 0;
    // Shows the module label and combo box.
    virtual void zeige_modulauswahl() = 0;
    virtual void leere_kennwort() = 0;
    virtual CQString gib_kennwort() const = 0;
    // Modal; true when accepted.
    virtual bool ausfuehren() = 0;
};

// Defaults: no user-administration database, no users, no password, no
// rights, no session, no dialog.
class CAnmeldeDienste {
public:
    virtual ~CAnmeldeDienste();
    virtual bool ist_bv_datenbank_offen() { return false; }
    virtual QStringList gib_anwenderliste(bool filter, int filternummer);
    virtual CQString gib_anzeigename(const CQString& anwender) { return anwender; }
    virtual bool anwender_vorhanden(const CQString&) { return false; }
    virtual bool hat_kennwort(const CQString&) { return false; }
    // Local database only: the stored form of the user's password (PBKDF2
    // or digest form; plain text for installations without hashing).
    virtual CQString gib_gespeichertes_kennwort(const CQString&) { return CQString(); }
    // Local database only: replaces an older stored form after a
    // successful login (neue_form: PBKDF2 form).
    virtual void ersetze_gespeichertes_kennwort(const CQString&, const CQString&) {}
    // Client of a server: the server's login service checks the password
    // (hash: the installation compares hashed forms). False when refused or
    // unreachable.
    virtual bool pruefe_kennwort_am_server(const CQString&, const CQString&, bool) { return false; }
    // Keeps the entered password for the run (encrypted).
    virtual void merke_kennwort(const CQString&) {}
    virtual bool erzeuge_session(const CQString&, int32_t, const CQString&) { return false; }
    virtual int32_t meine_user_id() { return -1; }
    // Loads the user's id and right level and applies the level; false when
    // that failed.
    virtual bool lade_benutzerdaten(const CQString&) { return false; }
    // Right level of the current user (0 read .. 7 schutz), -1 none.
    virtual int gib_rechte_stufe() { return -1; }
    virtual bool hat_modulrecht(unsigned) { return false; }
    // Administrator of the user administration. Default: no.
    virtual bool ist_administrator() { return false; }
    // Drops session and rights of a login that was not completed.
    virtual void verwirf_anmeldung() {}
    virtual std::unique_ptr<CAnmeldeDialog> erzeuge_anmeldedialog(QWidget*) { return nullptr; }
};
// Not owned; null restores the default.
void setze_anmeldedienste(CAnmeldeDienste* dienste);
CAnmeldeDienste& gib_anmeldedienste();

// Registers the login's own settings ("/Orvesta/Hash_verschluesselung", the
// batch user and "/Orvesta/Batch_Kennwortdatei"); later calls do nothing.
void erzeuge_anmelde_einstellungen();

// Set once at start-up; initially off.
bool mit_benutzerverwaltung();
void setze_mit_benutzerverwaltung(bool an);

void fuelle_benutzer_combobox(int filternummer, QComboBox* combo, bool filter, bool anzeigenamen,
                              const CQString& auswahl);
// Modules 0..5 the user has a right for.
void fuelle_modul_combobox(QComboBox* combo, const CQString& anwender);

// Batch logins give up after this many refused attempts.
constexpr int ANMELDUNG_BATCH_VERSUCHE = 3;
// The batch user's password: the first line of the file named by
// "/Orvesta/Batch_Kennwortdatei" (a regular file of the process's user that
// only he may read), or, without that setting, this environment variable.
// Without a password the batch login is refused at once.
inline constexpr const char* BATCH_KENNWORT_UMGEBUNG = "ORVESTA_BATCH_KENNWORT";
// True when the user (combo box text, else "/Privat/Anwender") may work;
// then he is the current user with session, rights and module.
bool pruefe_anmeldung(QComboBox* combo = nullptr);
