// Adding, changing and deleting rights rows on the rights page.
#include "foundation/core/fangen.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "users/rechte/caclright.h"
#include "users/rechteseite/seitenhilfen.h"
#include "users/rechteseite/rechteseite_intern.h"
#include "users/rechteseite/rechteseitendienste.h"

#include <QComboBox>
#include <QSortFilterProxyModel>

namespace rechteseite {

namespace {

bool boxen_leer(const CBasisRechte& seite)
{
    return seite.fjahr->currentText().isEmpty() && seite.fnetzbetreiber->currentText().isEmpty() &&
           seite.fspannung->currentText().isEmpty() && seite.fnummer->currentText().isEmpty();
}

// The right chosen in the right box; -1 when the box shows none (a row
// with a right it does not offer was loaded), which must not be written.
int gewaehltes_recht(const CBasisRechte& seite)
{
    const int recht = seite.frecht->currentIndex();
    return recht >= 0 && recht <= 3 ? recht : -1;
}

}  // namespace

void action_slot(CBasisRechte& seite)
{
    if (seite.fgewaehlt)
        changeEntry(seite);
    else
        addEntry(seite);
}

void addEntry(CBasisRechte& seite)
{
    if (boxen_leer(seite)) return;
    if (seite.fgruppen_id == -1 || seite.fnetz_id == -1) return;
    const int recht = gewaehltes_recht(seite);
    if (recht < 0) return;
    if (!darf_schreiben("addEntry")) return;
    if (!seite.pruefe_hinzufuegen(seite.fnetz_id, seite.fgruppen_id)) return;
    seite.feintrag_id = fuege_recht_ein(seite, seite.fnetz_id, seite.fgruppen_id, recht);
    if (seite.feintrag_id > 0) {
        CBasisRechte::setze_letzte_gruppe(seite.fgruppen_id);
        synchronisiere_auswahl(seite);
    }
}

int fuege_recht_ein(CBasisRechte& seite, int netz_id, int grp_id, int recht)
{
    const int stid = CAclRight::schreibe_record(true, 0, netz_id, grp_id, gib_sektor(), recht);
    if (stid <= 0) return stid;
    if (seite.falle_netze || netz_id == seite.fnetz_id)
        haenge_zeile_an(seite, stid, netz_id, grp_id, recht, true);
    return stid;
}

void changeEntry(CBasisRechte& seite)
{
    if (seite.feintrag_id == -1 || seite.fgruppen_id == -1 || seite.fnetz_id == -1) return;
    const int recht = gewaehltes_recht(seite);
    if (recht < 0) return;
    if (!darf_schreiben("changeEntry")) return;
    const int sektor = gib_sektor();
    if (CAclRight::schreibe_record(false, seite.feintrag_id, seite.fnetz_id, seite.fgruppen_id,
                                   sektor, recht) < 0)
        return;
    for (int zeile = 0; zeile < zeilenanzahl(seite); ++zeile) {
        if (zelle(seite, zeile, rs_id).toInt() != seite.feintrag_id) continue;
        seite.ftabelle->setze_zellwert(zeile, rs_gid, seite.fgruppen_id);
        seite.ftabelle->setze_zellwert(zeile, rs_gruppe, seite.fgruppe->currentText());
        seite.ftabelle->setze_zellwert(zeile, rs_recht, seite.frecht->currentText());
        break;
    }
    CAclRight::aendere_recht(seite.fnetz_id, seite.fgruppen_id, sektor, recht);
}

void delete_button_slot(CBasisRechte& seite)
{
    if (seite.feintrag_id == -1 || seite.fnetz_id == -1 || seite.fgruppen_id == -1) return;
    loesche_eintrag(seite, seite.feintrag_id, seite.fnetz_id, seite.fgruppen_id);
}

void delete_item_slot(CBasisRechte& seite)
{
    const int zeile = erste_ausgewaehlte_zeile(seite);
    if (zeile < 0) return;
    loesche_eintrag(seite, zelle(seite, zeile, rs_id).toInt(), zelle(seite, zeile, rs_nid).toInt(),
                    zelle(seite, zeile, rs_gid).toInt());
}

void loesche_eintrag(CBasisRechte& seite, int stid, int netz_id, int grp_id)
{
    const CQString gruppe = gib_gruppenname(grp_id);
    if (gruppe.isEmpty()) return;
    if (!darf_schreiben("loesche_eintrag")) return;
    if (!seite.pruefe_loeschen(netz_id, grp_id)) return;
    if (!frage_ja_nein(&seite, gib_programmname(),
                       seitentext("Rechte-Eintrag für Gruppe '%1' endgültig löschen?").arg(gruppe)))
        return;
    const CQString fehler = CAclRight::loesche_recht(stid);
    if (!fehler.isEmpty()) {
        // The row is still in the table: it stays listed and chosen.
        zeige_kritisch(gib_hauptwidget(), seitentext("Fehler beim Löschen der Netz-Rechte aus DB"),
                       fehler);
        return;
    }
    CQCat::gib_instanz()->info(
        CQString(seitentext("Rechte-Eintrag für Gruppe '%1' gelöscht").arg(gruppe)));
    for (int zeile = 0; zeile < zeilenanzahl(seite); ++zeile) {
        if (zelle(seite, zeile, rs_id).toInt() != stid) continue;
        const QModelIndex quelle = seite.fsortierung->mapToSource(seite.fsortierung->index(zeile, 0));
        if (quelle.isValid()) seite.ftabelle->entferne_zeile(quelle.row());
        break;
    }
    CAclRight::entferne_recht(netz_id, grp_id, gib_sektor());
    synchronisiere_auswahl(seite);
}

}  // namespace rechteseite
