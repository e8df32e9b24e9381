// The login check's services (CAnmeldeDienste) on the user administration:
// user lists, password checks, server session and rights of the current user.
#pragma once

#include "foundation/einstellungen/anmeldung.h"

#include <functional>
#include <memory>

class QWidget;

class CAnmeldeDiensteBV : public CAnmeldeDienste {
public:
    bool ist_bv_datenbank_offen() override;
    QStringList gib_anwenderliste(bool filter, int filternummer) override;
    CQString gib_anzeigename(const CQString& anwender) override;
    bool anwender_vorhanden(const CQString& anwender) override;
    bool hat_kennwort(const CQString& anwender) override;
    CQString gib_gespeichertes_kennwort(const CQString& anwender) override;
    void ersetze_gespeichertes_kennwort(const CQString& anwender, const CQString& neue_form) override;
    bool pruefe_kennwort_am_server(const CQString& anwender, const CQString& kennwort, bool hash) override;
    bool erzeuge_session(const CQString& anwender, int32_t user_id, const CQString& host) override;
    int32_t meine_user_id() override;
    bool lade_benutzerdaten(const CQString& anwender) override;
    int gib_rechte_stufe() override;
    bool hat_modulrecht(unsigned modul) override;
    bool ist_administrator() override;
    void verwirf_anmeldung() override;
    std::unique_ptr<CAnmeldeDialog> erzeuge_anmeldedialog(QWidget* eltern) override;
};

// The password dialog in login mode (erzeuge_kennwort_anmeldedialog of the
// password dialog); without one nobody can log in.
using FAnmeldeDialogFabrik = std::function<std::unique_ptr<CAnmeldeDialog>(QWidget* eltern)>;
void setze_anmeldedialog_fabrik(FAnmeldeDialogFabrik fabrik);
// True while a service is registered.
bool ist_anmeldedialog_fabrik_gesetzt();

// Registers the process-wide CAnmeldeDiensteBV with setze_anmeldedienste,
// and the dialog factory when one is given. Start-up:
//     registriere_anmeldedienste_bv(erzeuge_kennwort_anmeldedialog);
void registriere_anmeldedienste_bv(FAnmeldeDialogFabrik fabrik = {});

// The user whose password the server checked in this run (empty: none).
CQString gib_geprueften_anwender();
