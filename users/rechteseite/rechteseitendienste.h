// The rights page behaviour of every sector (form, table, choice chain,
// search, adding, changing and deleting rights, the operator checks and the
// copy of a network's rights), plugged into CBasisRechte of foundation/gui.
// Start-up calls registriere_rechteseitendienste() once.
#pragma once

#include "foundation/gui/cbasisrechte.h"

class CRechteseitenDienste : public CRechteDienste {
public:
    void baue_formular(CBasisRechte& seite) override;
    void fuehre_aus(CBasisRechte& seite, ERechteAktion aktion, const QString& text, int zahl,
                    const QModelIndex* index) override;
    void load(CBasisRechte& seite, int netz_id, const CBasisSchluessel& schluessel) override;
    void aktualisiere(CBasisRechte& seite) override;
    void setze_schreibberechtigung(CBasisRechte& seite, bool an) override;
    bool pruefe_evu_recht(const CQString& evu, bool schreiben, const CQString& jahr) override;
    bool kopiere_netzrechte(int quelle, int ziel) override;
};

// Registers CRechteseitenDienste with setze_rechtedienste.
void registriere_rechteseitendienste();

// Table columns of the rights page.
enum ERechteSpalte {
    rs_id = 0, rs_nid = 1, rs_gid = 2, rs_jahr = 3, rs_evu = 4, rs_evu_name = 5, rs_xu = 6,
    rs_nummer = 7, rs_gruppe = 8, rs_recht = 9, rs_anzahl = 10
};
