// The administrator right of the session while it lives, with user
// administration on, for the tests of the sectors' destructive maintenance.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"

#include <QString>

namespace orvesta::test {

class CSektorTestAdministrator {
public:
    explicit CSektorTestAdministrator(bool admin)
        : fvorher(mit_benutzerverwaltung()), fmodus(CSessionVars::gib_instanz().gib_modus()),
          fadmin(CSessionVars::gib_instanz().gib_bool(QStringLiteral("CUserMan/b_admin")))
    {
        setze_mit_benutzerverwaltung(true);
        CSessionVars::gib_instanz().setze_modus_wert(2);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), admin);
    }
    ~CSektorTestAdministrator()
    {
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), fadmin);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        setze_mit_benutzerverwaltung(fvorher);
    }
    CSektorTestAdministrator(const CSektorTestAdministrator&) = delete;
    CSektorTestAdministrator& operator=(const CSektorTestAdministrator&) = delete;

private:
    bool fvorher;
    int fmodus;
    bool fadmin;
};

}  // namespace orvesta::test
