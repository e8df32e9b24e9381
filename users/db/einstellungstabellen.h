// The central settings tables of the user-management database: writing the
// template table from the installation's settings and applying the settings
// table to them.
#pragma once

#include "foundation/steuer/cqstring.h"

class QWidget;

// The main window as far as the central settings need it. The main window
// registers its implementation at start-up; the default (no main window)
// does nothing and reports no end of the program.
class CBVHauptfensterDienste {
public:
    virtual ~CBVHauptfensterDienste();
    virtual bool hat_hauptfenster() { return false; }
    virtual void schliesse_alle_formulare() {}
    virtual void fordere_programmende_an() {}
    virtual bool ist_programmende_angefordert() { return false; }
    virtual void aktualisiere_module() {}
};
// Not owned; null restores the default.
void setze_bv_hauptfensterdienste(CBVHauptfensterDienste* dienste);
CBVHauptfensterDienste& gib_bv_hauptfensterdienste();

// Keys the template leaves out (customer version and Austrian variant as
// given).
bool ist_vorlage_ausgeschlossen(const QString& schluessel, unsigned kundenversion,
                                bool oesterreich);

// The button "Erzeugung Vorlagetabelle für Einstellungen" of the settings
// page: (re)builds e_t_einstellungen_vorl from every registered setting;
// reports through message boxes with the given parent. Secret settings
// (passwords) are written without their value.
void erzeuge_vorlage_einstellungen(QWidget* eltern);

// Applies the rows of e_t_einstellungen to the settings (fixed, preset,
// default rows). A row that cannot be applied is reported and skipped; the
// others are applied. Always true.
bool lese_einstellungen_aus_db();
