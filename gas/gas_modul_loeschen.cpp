// Deleting gas records: database rows first, then the tree item, then the
// record in memory; a failed step stops with the record kept.
#include "gas/cux_gas.h"

#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasdokument.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"

#include "users/rechte/caclright.h"
#include "zevav/app/befehle2_anbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A missing access object counts as not connected. loesche_netz and loesche_odorierung then skip
// the database and remove the record just from tree and memory.
bool verbunden()
{
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    return db && db->ist_gas_datenbank_verbunden(true);
}

void fehlerbox(const QString& titel, const CQString& text)
{
    CQMessageBox::critical(gib_hauptwidget(), CQString(titel), text);
}

void schliesse_aktives_fenster(QMdiArea* mdi)
{
    if (mdi && mdi->activeSubWindow()) mdi->activeSubWindow()->close();
}

}  // namespace

// True means that netz has been deleted and the caller's pointer must not be used again; false
// means that the net is still there. interaktiv turns on this method's questions, boxes and
// windows. mitstoerungen is the caller's consent to delete the net's faults too; without it a net
// with faults is refused.
bool CUX_Gas::loesche_netz(bool interaktiv, bool mitstoerungen, CGasNetz* netz)
{
    if (!netz) return false;
    CQCat* cat = CQCat::gib_instanz();
    const CQString name = netz->gib_name(3);
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();

    int anzahl = 0;
    if (verbunden()) {
        // The net's faults are read first, so that the count does not rest on what happened to be
        // loaded. Without a connection anzahl stays 0 and the steps for faults are skipped.
        CGasStoerungen::lese_stoerungen(nullptr, &netz->gib_schluessel());
        anzahl = static_cast<int>(netz->gib_stoerungen().size());
    }
    if (anzahl > 0 && !mitstoerungen) {
        if (interaktiv)
            zeige_ok_hinweis(CQString(tr("Netzdaten löschen")),
                             CQString(tr("Netzdaten können nicht gelöscht werden, da noch %1 Störung(en) zugeordnet.")
                                          .arg(anzahl)));
        return false;
    }
    // With three faults and mitstoerungen set, an interactive user answers two questions, this one
    // and the one naming the number 3. A no to either leaves everything in place, as nothing has
    // been closed or deleted yet.
    if (interaktiv && !frage_ja_nein(gib_programmname(), CQString(tr("Netzdaten endgültig löschen?")))) return false;

    if (anzahl > 0) {
        if (interaktiv
            && !frage_ja_nein(gib_programmname(), CQString(tr("Netzdaten mit %1 Störung(en) löschen?").arg(anzahl))))
            return false;
        // Open forms point to the records they show, so they are closed before the faults behind
        // them are deleted.
        schliesse_alle_fenster();
        // A copy, because deleting a fault may take it out of the net's own set, which would break
        // a loop running over that set.
        const std::set<CGasStoerung*> stoerungen = netz->gib_stoerungen();
        for (CGasStoerung* s : stoerungen) {
            // The first failure ends the whole deletion. Faults already deleted stay deleted,
            // while the net and the remaining faults are kept. loesche_stoerung shows its own
            // error box, even when interaktiv is false.
            if (!loesche_stoerung(s)) {
                cat->error(CQString(tr("Fehler beim Löschen einer Störung des Netzes '%1' aus DB").arg(name)));
                if (interaktiv) zeige_netz(netz, false);
                return false;
            }
        }
        if (interaktiv) zeige_netz(netz, false);
    }
    if (interaktiv) schliesse_aktives_fenster(gib_mdi_bereich());

    if (verbunden()) {
        const int id = netz->gib_id();
        // The rights rows go first: when they cannot be deleted, nothing is
        // removed and the net stays whole in the database, tree and memory.
        const CQString rechte_fehler = CAclRight::loesche_rechte(id);
        if (!rechte_fehler.isEmpty()) {
            if (interaktiv) fehlerbox(tr("Fehler beim Löschen der Netz-Rechte aus DB"), rechte_fehler);
            cat->error(CQString(tr("Fehler beim Löschen der Netz-Rechte von '%1' aus DB").arg(name)));
            if (interaktiv) zeige_netz(netz, false);
            return false;
        }
        const CQString fehler = db->delete_in_db(*netz);
        if (!fehler.isEmpty()) {
            if (interaktiv) fehlerbox(tr("Fehler beim Löschen des Netzes aus DB"), fehler);
            cat->error(CQString(tr("Fehler beim Löschen des Netzes '%1' aus DB").arg(name)));
            if (interaktiv) zeige_netz(netz, false);
            return false;
        }
        // Reached after both database steps succeeded; an earlier failure leaves the net with its
        // id, so that the deletion can be tried again.
        netz->setze_id(-1);
    }

    // The dock needs the net's pointer to find the item, so the item goes before the object does.
    if (fdatendock) fdatendock->entferne_netz(netz);
    delete netz;
    return true;
}

// Deletes one odorisation record, with the same meaning of result and pointer as loesche_netz. The
// window is closed after the user's consent and opened again if the database refuses, so the user
// is back at the kept record.
bool CUX_Gas::loesche_odorierung(bool interaktiv, COdorierung* odorierung)
{
    if (!odorierung) return false;
    const CQString name = COdorierung::gib_anzeigename(odorierung->gib_schluessel(), CQString());
    if (interaktiv) {
        if (!frage_ja_nein(gib_programmname(), CQString(tr("Odorierungsdatensatz endgültig löschen?")))) return false;
        schliesse_aktives_fenster(gib_mdi_bereich());
    }
    if (verbunden()) {
        const CQString fehler = gib_gas_datenbank_zugriff()->delete_in_db(*odorierung);
        if (!fehler.isEmpty()) {
            if (interaktiv) fehlerbox(tr("Fehler beim Löschen des Odorierungsdatensatz aus DB"), fehler);
            CQCat::gib_instanz()->error(CQString(tr("Fehler beim Löschen des Odorierungsdatensatz '%1' aus DB").arg(name)));
            if (interaktiv) zeige_odorierung(odorierung, false);
            return false;
        }
        odorierung->setze_id(-1);
    }
    // Skipped in the Austrian variant, in line with the flag that leere_arbeitsspeicher passes to
    // leere_baeume.
    if (fdatendock && !ist_oesterreich_variante()) fdatendock->entferne_odorierung(odorierung);
    // Taken out of the shared list before the delete, or the list would keep a pointer to freed
    // memory.
    COdorierungen::entferne(odorierung);
    delete odorierung;
    return true;
}

// Deletes one fault without asking; questions are up to the caller, such as loesche_netz. Unlike
// there, a missing database access is an error here: the fault is kept, shown, and false returned.
bool CUX_Gas::loesche_stoerung(CGasStoerung* stoerung)
{
    if (!stoerung) return false;
    CQCat* cat = CQCat::gib_instanz();
    // Copied up front because the log line at the end needs the name after the fault has been
    // freed.
    const CQString name = stoerung->gib_name();
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    const CQString fehler = db ? db->delete_in_db(*stoerung) : gib_text_gas_funktion_nicht_verfuegbar();
    if (!fehler.isEmpty()) {
        fehlerbox(tr("Fehler beim Löschen der Störung aus DB"), fehler);
        cat->error(CQString(tr("Fehler beim Löschen der Störung '%1' aus DB").arg(name)));
        zeige_stoerung(stoerung, false, false);
        return false;
    }
    // Reports its own failure; the deletion goes on.
    (void)stoerung->gib_dokumente().loesche_dokumente();
    if (fdatendock) fdatendock->entferne_stoerung(stoerung);
    delete stoerung;
    // The refresh of windows and message list follows the delete, so both are built without the
    // removed fault.
    aktualisiere_fensterzustand();
    cat->info(CQString(tr("Störung '%1' gelöscht").arg(name)));
    SlotAktualisiereMeldungsliste();
    return true;
}

// Empties the program's gas data without touching the database. Windows go first, then the trees,
// then the records, so that nothing on screen still refers to a deleted record.
void CUX_Gas::leere_arbeitsspeicher()
{
    schliesse_alle_fenster();
    // An error in one step skips the steps after it and is not passed on, so the caller gets no
    // sign of it.
    try {
        if (fdatendock) fdatendock->leere_baeume(!ist_oesterreich_variante());
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        COdorierungen::loesche_alle();
    } catch (CFehlerBasis&) {
    } catch (std::exception&) {
    }
}
