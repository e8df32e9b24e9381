// Operations of the rights page shared by its source files.
#pragma once

#include "foundation/gui/cbasisrechte.h"

#include <QVariant>

class CQTableView;
class QComboBox;

namespace rechteseite {

// Text in the page's translation context.
QString seitentext(const char* text);
// The sector the user works in ("COVmisc/app_modus").
int gib_sektor();
// Name of the group in the group list; empty when it is not listed.
CQString gib_gruppenname(int gruppen_id);
// Position of the id in the ids of the group boxes; -1 when absent.
int position_von(const QList<int32_t>& ids, int id);
// The entry with exactly this text becomes current (CComboBox rules).
void setze_aktuellen_text(QComboBox* box, const QString& text);

QVariant zelle(const CBasisRechte& seite, int zeile, int spalte);
int zeilenanzahl(const CBasisRechte& seite);
// First selected view row; -1 when none.
int erste_ausgewaehlte_zeile(const CBasisRechte& seite);
// Appends a rights row with the cells of the network's key; returns the
// item-model row.
int haenge_zeile_an(CBasisRechte& seite, int stid, int netz_id, int grp_id, int recht,
                    bool auswaehlen);

void setze_knoepfe(CBasisRechte& seite, bool gewaehlt);
void synchronisiere_auswahl(CBasisRechte& seite);

// Editing (adding, changing, deleting rights rows).
void action_slot(CBasisRechte& seite);
void addEntry(CBasisRechte& seite);
void changeEntry(CBasisRechte& seite);
int fuege_recht_ein(CBasisRechte& seite, int netz_id, int grp_id, int recht);
void delete_button_slot(CBasisRechte& seite);
void delete_item_slot(CBasisRechte& seite);
void loesche_eintrag(CBasisRechte& seite, int stid, int netz_id, int grp_id);

// Operator checks and the copy of a network's rights.
bool pruefe_evu_recht(const CQString& evu, bool schreiben, const CQString& jahr);
bool kopiere_netzrechte(int quelle, int ziel);

}  // namespace rechteseite
