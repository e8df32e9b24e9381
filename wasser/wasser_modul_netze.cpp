// Water network commands: previous-year copy, new, copy, delete (with or
// without the network's faults), export, the network import and discarding
// all loaded data.
#include "wasser/cux_wasser.h"

#include "wasser/cwasserimport.h"
#include "wasser/cwasserrechte.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwasserdokument.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_zugriffe.h"
#include "wasser/wasser_formular_dienste.h"
#include "sektor/sektor_dienste.h"
#include "sektor/sektor_formularhilfen.h"

#include "zevav/db/transaktion.h"
#include "evaluations/reports/ccmeldungwiz.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QFile>

#include <memory>
#include <vector>

namespace {

// The default method name serves the checks of the previous-year copy; its storing steps log under
// "CopyNetz".
void protokoll(int typ, const QString& text, const char* methode = "KopiereNetze")
{
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(methode), CQString(text));
}

CQString netztext(const CWasserNetz& netz) { return netz.gib_anzeigename(3); }
// Names a network from its key alone, for messages about a target that has no record yet.
CQString netztext(const CWasserSchluessel& schluessel)
{
    return gib_netzschluessel_text(schluessel, CQString(), 3, false);
}

// Creator and last editor the current user, creation and change time now.
void stemple(CWasserNetz& netz)
{
    const CQString anwender = gib_anwender();
    // One time value is used for both dates, so a fresh record has equal creation and change
    // times.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    netz.setze_ersteller(anwender);
    netz.setze_aktuellanwender(anwender);
    netz.setze_erstelldatum(jetzt);
    netz.setze_aktuelldatum(jetzt);
}

void merke_zuletzt_verwendet(const CWasserSchluessel& schluessel)
{
    setze_evu_zuletzt(schluessel.gib_evunr());
    setze_netz_zuletzt(schluessel.gib_netz_nr());
}

// The log entry is written and the log window shown first, because the box blocks until it is
// closed.
void melde_mit_box(const CQString& meldung)
{
    CQCat::gib_instanz()->error(meldung);
    zeige_protokollfenster();
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), meldung);
}

CQString nicht_verbunden() { return CQString(CUX_Wasser::tr("Datenbank ist nicht verbunden !")); }

void kein_recht_netze_anlegen()
{
    CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                              CQString(CUX_Wasser::tr("Sie haben keine Berechtigung zum Anlegen von Netzen !")));
}

// Restores the cursor in the destructor, so early returns and exceptions cannot leave the wait
// cursor on.
struct SWartecursor {
    SWartecursor() { setze_wartecursor(true); }
    ~SWartecursor() { setze_wartecursor(false); }
};

}  // namespace

void CUX_Wasser::SlotVorjahrNetzDaten()
{
    // Open forms are closed before the wizard appears, so the copy does not run beside forms that
    // hold networks of the source year.
    schliesse_alle_fenster();
    const FWasserWiz& fabrik = gib_wasser_wiz();
    if (!fabrik) {
        melde_wasser_nicht_verfuegbar(tr("Netze Vorjahr"));
        return;
    }
    std::unique_ptr<CCMeldungWiz> wiz(fabrik(gib_qt_hauptfenster(), 303));
    // Three ways end the command without a message: no wizard made, a wizard that is not ok, and a
    // cancelled one.
    if (!wiz || !wiz->ist_ok() || wiz->exec() != QDialog::Accepted) return;
    // The year is read before the wizard is destroyed, and the wizard is gone before the long copy
    // begins. The year chosen is the target: 2024 copies the networks of 2023.
    const int jahr = wiz->gib_jahr();
    wiz.reset();
    CQCat::gib_instanz()->info(CQString(tr("Kopiere Wasser-Netze von %1 nach %2").arg(jahr - 1).arg(jahr)));
    try {
        kopiere_netze_vorjahr(jahr);
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Kopieren der Wasser-Netzdaten")));
        fehler.melde(true);
    }
    aktualisiere_aktives_fenster();
    if (fdock && fdock->ist_netzbaum_sichtbar()) fdock->fuelle_netzbaum();
}

// Copies the networks of year jahr - 1 one by one into jahr, in memory and in the database. A
// network that is being edited or whose target exists is logged and skipped, so a repeated run
// adds just the missing ones.
void CUX_Wasser::kopiere_netze_vorjahr(int jahr)
{
    SWartecursor wartecursor;
    // Checked before the conversion to unsigned: for 0, the source year ziel - 1 would wrap round
    // to a huge number.
    if (jahr <= 0) {
        protokoll(E_SYNTAXFEHLER, tr("Ungültige Jahreszahl %1").arg(jahr));
        return;
    }
    if (!pruefe_recht_b_grant()) {
        kein_recht_netze_anlegen();
        return;
    }
    const unsigned ziel = static_cast<unsigned>(jahr);
    // The sources are held in a list of their own, since the loop appends the copies to the loaded
    // networks.
    const CWasserNetze::Netzliste quellen = CWasserNetze::gib_netze(ziel - 1);
    if (quellen.empty()) {
        protokoll(E_INFO, tr("Keine Netze im Jahr %1 gefunden !").arg(jahr - 1));
        return;
    }
    CWasserDataBase* db = gib_wasser_datenbank();
    for (CWasserNetz* quelle : quellen) {
        if (!quelle) continue;
        const CQString alt = netztext(*quelle);
        if (quelle->ist_im_schreibmodus()) {
            protokoll(E_INFO, tr("Das Netz %1 wird gerade bearbeitet und kann daher nicht kopiert werden !").arg(alt));
            continue;
        }
        CWasserSchluessel schluessel(quelle->gib_schluessel());
        // Only the year of the key changes; with 2023 as source and 2024 as target, all other key
        // parts stay as they are.
        schluessel.setze_jahr(ziel);
        const CQString neu = netztext(schluessel);
        // The database is asked as well as the memory below, because a network may be stored
        // without being loaded.
        if (pruefe_wasser_verbindung(true) && db && db->istNetzVorhanden(schluessel)) {
            protokoll(E_SYNTAXFEHLER, tr("Das Netz %1 ist bereits in Datenbank vorhanden !").arg(neu));
            continue;
        }
        if (CWasserNetze::gib_netz(schluessel)) {
            protokoll(E_SYNTAXFEHLER, tr("Das Netz %1 ist bereits vorhanden !").arg(neu));
            continue;
        }
        // Null before the try block, so the delete in the handler does nothing when the copy
        // constructor itself throws.
        CWasserNetz* kopie = nullptr;
        try {
            kopie = new CWasserNetz(*quelle);
            kopie->setze_schluessel(schluessel);
            CWasserNetze::haenge_an(kopie);
        } catch (CFehlerBasis& fehler) {
            delete kopie;
            fehler.melde(true);
            protokoll(E_SYNTAXFEHLER, tr("Fehler beim Anlegen des Netzes %1 !").arg(neu));
            continue;
        }
        stemple(*kopie);
        // The year is also a data field of the record, apart from the key, and has to be set to
        // match it.
        kopie->setze_uint(e_wn_i_jahr, ziel);
        kopie->setze_daten_gelesen(false);
        // These copies are write-protected, unlike the single copy of SlotKopiereNetzDaten, which
        // opens for editing.
        kopie->setze_schreibschutz(true);
        // The database calls return an error text, and an empty one means success; a missing
        // database object is turned into such a text too.
        const CQString fehler = db ? db->create_in_db(*kopie) : nicht_verbunden();
        // A failed create ends the whole run, whereas a failed save further down is logged and the
        // loop goes on with the next network.
        if (!fehler.isEmpty()) {
            zeige_protokollfenster();
            protokoll(E_SYNTAXFEHLER,
                      tr("Fehler beim Speichern der Störung %1 in Datenbank: %2").arg(netztext(*kopie), fehler),
                      "CopyNetz");
            delete kopie;
            return;
        }
        const CQString gesichert = db->save_in_db(*kopie, true);
        if (gesichert.isEmpty()) {
            protokoll(E_INFO, tr("Netz %1 kopiert").arg(alt), "CopyNetz");
        } else {
            protokoll(E_SYNTAXFEHLER, gesichert, "CopyNetz");
            protokoll(E_SYNTAXFEHLER, tr("Fehler beim Schreiben in DB"), "CopyNetz");
        }
    }
    // Done once after the loop, not for each copy.
    CWasserNetze::aktualisiere_felder();
    if (fdock) fdock->fuelle_netzbaum();
}

void CUX_Wasser::SlotNeuNetzDaten()
{
    if (!pruefe_wasser_verbindung(true)) return;
    if (!pruefe_recht_b_grant()) {
        kein_recht_netze_anlegen();
        return;
    }
    const FWasserNeuesNetzDialog& dialog = gib_wasser_neues_netz_dialog();
    if (!dialog) {
        melde_wasser_nicht_verfuegbar(tr("Neuer Netzdatensatz"));
        return;
    }
    // The shared key keeps the other values of its last use as a start for the dialog; the network
    // number is cleared because the new network needs its own.
    fschluessel->setze_netz_nr(CQString());
    if (!dialog(gib_qt_hauptfenster(), *fschluessel, nullptr)) return;

    CWasserNetz* netz = nullptr;
    try {
        // neuesNetz makes the record from the key the dialog filled in. The row in the database
        // follows, and the form opens once both exist.
        netz = CWasserNetze::neuesNetz(*fschluessel);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
        return;
    }
    if (!netz) return;
    CWasserDataBase* db = gib_wasser_datenbank();
    const CQString fehler = db ? db->create_in_db(*netz) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        melde_mit_box(CQString(tr("Fehler beim Erzeugen vdes Netzes %1 in Datenbank: %2").arg(netztext(*netz), fehler)));
        delete netz;
        return;
    }
    // The session's rights know no new network yet: its creator (who holds
    // the right to grant) may write it; its faults as the session allows.
    netz->setze_netz_schreibrecht(true);
    netz->setze_stoerung_schreibrecht(darf_alle_stoerungen_schreiben());
    // The form is about to open for input, so the write protection is lifted here.
    netz->setze_schreibschutz(false);
    stemple(*netz);
    merke_zuletzt_verwendet(*fschluessel);
    if (fdock && fdock->ist_netzbaum_sichtbar()) fdock->fuelle_netzbaum();
    // True marks the record as new, so the form does not read full data for it.
    oeffne_netzfenster(netz, true);
    aktualisiere_aktives_fenster();
}

void CUX_Wasser::SlotKopiereNetzDaten()
{
    if (!pruefe_wasser_verbindung(true)) return;
    const QString titel = tr("Netzdaten kopieren");
    // The source is the network of the active window, so a fault form or no form at all ends in
    // the message below.
    CWasserNetz* quelle = gib_aktives_netz();
    if (!quelle) {
        zeige_sektor_ok_box(titel, tr("Es sind keine Netzdaten geöffnet"));
        return;
    }
    if (!quelle->darf_netz_schreiben()) {
        zeige_sektor_ok_box(titel, tr("Keine Rechte zum Kopieren der Netzdaten !"));
        return;
    }
    // A source in write mode may hold changes that are not saved, and the copy would take them
    // over.
    if (quelle->ist_im_schreibmodus()) {
        zeige_sektor_ok_box(titel, tr("Das Netz wird gerade bearbeitet und kann daher nicht kopieren werden !"));
        return;
    }
    const FWasserNeuesNetzDialog& dialog = gib_wasser_neues_netz_dialog();
    if (!dialog) {
        melde_wasser_nicht_verfuegbar(titel);
        return;
    }
    fschluessel->setze_netz_nr(CQString());
    // Passing the source as template puts the dialog into copy mode; the new key comes back in
    // fschluessel.
    if (!dialog(gib_qt_hauptfenster(), *fschluessel, quelle)) return;

    // Made outside the try block, so that the handler can still reach and delete it.
    auto* kopie = new CWasserNetz(*quelle);
    try {
        kopie->setze_schluessel(*fschluessel);
        kopie->setze_schreibschutz(false);
        stemple(*kopie);
        // The year field follows the key chosen in the dialog, which may differ from the year of
        // the source.
        kopie->setze_uint(e_wn_i_jahr, fschluessel->gib_jahr());
        kopie->setze_erfassungsmodus(static_cast<int>(gib_wasser_erfassungsmodus()));
        CWasserNetze::haenge_an(kopie);
        CWasserNetze::aktualisiere_felder();
    } catch (CFehlerBasis& fehler) {
        // A key that exists in memory: the copy is not made.
        delete kopie;
        CWasserNetze::aktualisiere_felder();
        fehler.melde(true);
        return;
    }
    CWasserDataBase* db = gib_wasser_datenbank();
    const CQString fehler = db ? db->create_in_db(*kopie) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        melde_mit_box(
            CQString(tr("Fehler beim Speichern der Störung %1 in Datenbank: %2").arg(netztext(*quelle), fehler)));
        delete kopie;
        CWasserNetze::aktualisiere_felder();
        return;
    }
    // The rights follow the source network. A failure here is logged but does not undo the copy,
    // which is already stored.
    if (!kopiere_wassernetzrechte(*quelle, *kopie))
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Kopieren der Netzrechte")));
    merke_zuletzt_verwendet(kopie->gib_schluessel());
    // One item is inserted, so the tree need not be rebuilt as after a previous-year copy.
    if (fdock) fdock->fuege_netz_ein(kopie);
    oeffne_netzfenster(kopie, true);
    aktualisiere_aktives_fenster();
}

// Refuses a network that still has faults, while the variant below deletes them along with it.
void CUX_Wasser::SlotLeereNetzdatenLoeschen() { SlotNetzdatenLoeschen(false); }

void CUX_Wasser::SlotNetzdatenStoerungenLoeschen() { SlotNetzdatenLoeschen(true); }

void CUX_Wasser::SlotNetzdatenLoeschen(bool amitstoerungen)
{
    if (!pruefe_wasser_verbindung(true)) return;
    const QString titel = tr("Netzdaten löschen");
    CWasserNetz* netz = gib_aktives_netz();
    if (!netz) {
        zeige_sektor_ok_box(titel, tr("Es sind keine Netzdaten geöffnet"));
        return;
    }
    if (!netz->darf_netz_schreiben()) {
        zeige_sektor_ok_box(titel, tr("Keine Rechte zum Löschen der Netzdaten !"));
        return;
    }
    if (netz->ist_im_schreibmodus()) {
        zeige_sektor_ok_box(titel, tr("Das Netz wird gerade bearbeitet und kann daher nicht gelöscht werden !"));
        return;
    }
    // The name is taken now, because after a successful delete the pointer is no longer valid and
    // the closing message still needs it.
    const CQString text = netztext(*netz);
    const bool geloescht = loesche_netz(true, amitstoerungen, netz);
    aktualisiere_aktives_fenster();
    try {
        CWasserNetze::aktualisiere_felder();
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
    }
    if (geloescht) CQCat::gib_instanz()->info(CQString(tr("Netz '%1' gelöscht").arg(text)));
}

// Deletes in the order questions, windows, database rows, memory. True means the record is
// destroyed and netz must not be used again; false leaves the record in memory. With interaktiv
// false no question is asked.
bool CUX_Wasser::loesche_netz(bool interaktiv, bool mit_stoerungen, CWasserNetz* netz)
{
    if (!netz) return false;
    const QString titel = tr("Netzdaten löschen");
    const bool verbunden = pruefe_wasser_verbindung(true);
    // The faults are loaded first, so that the check below also sees those that are stored but
    // were not in memory.
    if (verbunden) lade_stoerungen_des_netzes(netz->gib_schluessel());
    const std::vector<CWasserStoerung*> stoerungen = verbunden ? netz->gib_stoerungen() : std::vector<CWasserStoerung*>();
    // With three faults and mit_stoerungen false the message names 3 and nothing is changed.
    if (!stoerungen.empty() && !mit_stoerungen) {
        if (interaktiv)
            zeige_sektor_ok_box(titel, tr("Netzdaten können nicht gelöscht werden, da noch %1 Störung(en) zugeordnet.")
                                           .arg(static_cast<qulonglong>(stoerungen.size())));
        return false;
    }
    if (interaktiv && !frage_sektor_ja(tr("Netzdaten endgültig löschen?"))) return false;
    const CQString name = netztext(*netz);
    // A network with faults needs a second confirmation that names their number.
    if (!stoerungen.empty()) {
        if (interaktiv
            && !frage_sektor_ja(
                tr("Netzdaten mit %1 Störung(en) löschen?").arg(static_cast<qulonglong>(stoerungen.size()))))
            return false;
        schliesse_alle_fenster();
        // All forms were closed because they may show faults about to be deleted. The network's
        // form is opened again so that it is the active window, which the next step closes.
        if (interaktiv) oeffne_netzfenster(netz, false);
    }
    if (interaktiv) schliesse_aktives_fenster();

    CWasserDataBase* db = gib_wasser_datenbank();
    if (pruefe_wasser_verbindung(true) && db) {
        // The faults and the network go together or not at all.
        CTransaktion transaktion(db->gib_verbindung());
        // A transaction that did not open becomes an error text: the loop then deletes nothing,
        // fehlerhaft stays null and the general error branch below reports it.
        CQString fehler = transaktion.ist_offen() ? CQString() : nicht_verbunden();
        const CWasserStoerung* fehlerhaft = nullptr;
        // Stops at the first error. If the second of three faults fails, the third is not tried,
        // the rollback brings back the first, and the method returns false with all records still
        // in memory.
        for (CWasserStoerung* stoerung : stoerungen) {
            if (!fehler.isEmpty()) break;
            fehler = db->loesche_stoerung(*stoerung);
            if (!fehler.isEmpty()) fehlerhaft = stoerung;
        }
        if (fehlerhaft) {
            transaktion.verwirf();
            CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Löschen der Störung aus DB")), fehler);
            CQCat::gib_instanz()->error(
                CQString(tr("Fehler beim Löschen einer Störung des Netzes '%1' aus DB").arg(name)));
            if (interaktiv) oeffne_netzfenster(netz, false);
            return false;
        }
        if (fehler.isEmpty()) fehler = db->loesche_netzdaten(*netz);
        // A failed commit counts as a failed delete, so the records in memory survive it.
        if (fehler.isEmpty() && !transaktion.bestaetige()) fehler = CQString(tr("Fehler beim Schreiben in DB"));
        if (!fehler.isEmpty()) {
            transaktion.verwirf();
            if (interaktiv)
                CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Löschen des Netzes aus DB")), fehler);
            CQCat::gib_instanz()->error(CQString(tr("Fehler beim Löschen des Netzes '%1' aus DB").arg(name)));
            if (interaktiv) oeffne_netzfenster(netz, false);
            return false;
        }
        // Reset after the commit, so a failed delete leaves the record with its id.
        netz->setze_id(-1);
    }
    // The rows are gone: now the documents, the tree items and the records.
    for (CWasserStoerung* stoerung : stoerungen) entferne_stoerung(stoerung);
    // The tree item and the list entry refer to the record, so both go before the delete.
    if (fdock) fdock->entferne_netz(netz);
    CWasserNetze::entferne_netz(netz);
    delete netz;
    return true;
}

void CUX_Wasser::SlotExpNetzZEL()
{
    const QString datei = CFileDialog::waehle_datei(gib_hauptwidget(), &gib_sv_wasser_dirs_expnetzxml(),
                                                    tr("ZEL Wasser-Netzdaten"), QStringLiteral("wassernetz"),
                                                    QStringLiteral(".xml"), tr("Dateiname zum Speichern vorgeben"),
                                                    true, true);
    // An empty name means the choice was cancelled; up to here no window has been closed.
    if (datei.isEmpty()) return;
    CQCat::gib_instanz()->info(CQString(tr("Exportiere Wassernetz in %1").arg(datei)));
    schliesse_alle_fenster();
    try {
        CWasserImport::netze_exportieren(CQString(datei), 0, true, CQString());
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Export der Netzdaten")));
        fehler.melde(true);
    }
}

void CUX_Wasser::importiere_netzdatei(const QString& datei, bool loesche_datei)
{
    schliesse_alle_fenster();
    try {
        // The tree is emptied before the import changes the networks and filled again from the
        // result.
        if (fdock) fdock->leere_netzbaum();
        CWasserImport::netze_einlesen(CQString(datei));
        // Reached only when the import threw nothing, so a file that could not be read in is kept
        // even if its removal was asked for.
        if (loesche_datei) QFile::remove(datei);
        if (fdock) fdock->fuelle_netzbaum();
        aktualisiere_aktives_fenster();
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Import")));
        fehler.melde(true);
    }
}

void CUX_Wasser::leere_daten()
{
    // Forms and tree items point to the records, so both are cleared before the records are
    // deleted. The faults go before the networks they belong to.
    schliesse_alle_fenster();
    if (fdock) {
        fdock->leere_stoerungsbaum();
        fdock->leere_netzbaum();
    }
    CWasserStoerungen::loesche_alle_stoerungen();
    CWasserNetze::loesche_alle();
}
