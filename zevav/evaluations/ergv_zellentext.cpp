/*
 * Takes a cell's text from the window's table when there is one, so the row number follows the
 * displayed order, and otherwise borrows ergv_it and value_vector for a moment to have
 * fuelle_zeile build the row.
 */
#include "zevav/evaluations/ergv_zellentext.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/widgets/ctable.h"
#include "zevav/evaluations/causwertungen.h"

#include <iterator>

CQString gib_ergv_zellentext(CAuswertungen& a, int zeile, int spalte)
{
    auto* control = qobject_cast<CBasisAuswertungControl*>(a.fsteuerung);
    CBasisAuswertungPresentation* fenster = control ? control->fpresentation.data() : nullptr;
    if (CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr) return tabelle->gib_zellen_text(zeile, spalte);
    if (zeile < 0 || zeile >= static_cast<int>(a.ergv.size())) return CQString();
    const auto vorher = a.ergv_it;
    const QVector<QVariant> vorherige_werte = a.value_vector;
    a.ergv_it = std::next(a.ergv.begin(), zeile);
    a.fuelle_zeile();
    // Copied before value_vector is put back, because fuelle_zeile leaves the row in that shared
    // member.
    const QVector<QVariant> werte = a.value_vector;
    a.ergv_it = vorher;
    a.value_vector = vorherige_werte;
    if (spalte < 0 || spalte >= werte.size()) return CQString();
    return CQString(werte[spalte].toString());
}
