// Water fault commands: new, copy, delete, export and the fault imports.
#include "wasser/cux_wasser.h"

#include "wasser/cwasserimport.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwasserdokument.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/wasser_formular_dienste.h"
#include "sektor/csektorimport.h"
#include "sektor/sektor_formularhilfen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <QFile>

namespace {

// The log entry and the log window come before the box, so the details are already on screen while
// the user reads the message.
void fehler_mit_box(const CQString& meldung)
{
    CQCat::gib_instanz()->error(meldung);
    zeige_protokollfenster();
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), meldung);
}

// Stands in for the database's own error text when there is no database object, so callers handle
// both failures with one isEmpty test.
CQString nicht_verbunden() { return CQString(CUX_Wasser::tr("Datenbank ist nicht verbunden !")); }

}  // namespace

// The dialog returns the new fault in an owning pointer. The fault stays in ergebnis until the
// database has accepted it, and only then goes to the fault list, a window and the tree.
void CUX_Wasser::SlotNeueStoerungsDaten()
{
    if (!pruefe_wasser_verbindung(true)) return;
    const FWasserNeueStoerungDialog& dialog = gib_wasser_neue_stoerung_dialog();
    if (!dialog) {
        melde_wasser_nicht_verfuegbar(tr("Neue Störung"));
        return;
    }
    // fschluessel is a member that outlives the call, so a network number left from an earlier
    // command is cleared. The other key fields stay as they were.
    fschluessel->setze_netz_nr(CQString());
    SWasserNeueStoerungErgebnis ergebnis = dialog(gib_qt_hauptfenster(), *fschluessel, nullptr);
    if (!ergebnis.angenommen || !ergebnis.stoerung) return;
    CWasserStoerung* stoerung = ergebnis.stoerung.get();
    CWasserDataBase* db = gib_wasser_datenbank();
    // An empty text means success, here and in the other database calls of these commands.
    const CQString fehler = db ? db->create_in_db(*stoerung) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        fehler_mit_box(CQString(
            tr("Fehler beim Erzeugen der Störung %1 in Datenbank: %2").arg(stoerung->gib_anzeigename(), fehler)));
        // ergebnis still owns the fault at this point, so returning destroys it and nothing else
        // has seen the pointer.
        return;
    }
    // From here on ergebnis no longer deletes the fault. This has to happen before the method
    // ends, because list, window and tree keep working with the raw pointer.
    ergebnis.stoerung.release();
    // The test prevents a second entry for a fault that is registered already.
    if (!CWasserStoerungen::ist_angemeldet(stoerung)) CWasserStoerungen::melde_stoerung_an(stoerung);
    stoerung->setze_vollstaendig_gelesen(true);
    // The dialog accepted only a user who may write faults of that network.
    stoerung->setze_schreibrecht(true);
    // Write protection switched off marks a fault as being edited. The copy and delete commands
    // refuse it until the protection is on again.
    stoerung->setze_schreibschutz(false);
    oeffne_stoerungsfenster(stoerung, true);
    if (fdock) fdock->fuege_stoerung_ein(stoerung);
}

// Copies the open fault under a key chosen in the dialog. The steps build on each other: choose
// the key, duplicate the object, overwrite what must differ, create the database entry, save the
// contents, then copy the documents.
void CUX_Wasser::SlotKopiereStoerungsDaten()
{
    if (!pruefe_wasser_verbindung(true)) return;
    const QString titel = tr("Störung kopieren");
    CWasserStoerung* quelle = gib_aktive_stoerung();
    if (!quelle) {
        zeige_sektor_ok_box(titel, tr("Es ist keine Störung geöffnet"));
        return;
    }
    // Only a write-protected fault can be copied, since missing protection means that it is being
    // edited.
    if (!quelle->ist_schreibgeschuetzt()) {
        zeige_sektor_ok_box(titel, tr("Die Störung wird gerade bearbeitet und kann daher nicht kopiert werden !"));
        return;
    }
    const FWasserNeueStoerungDialog& dialog = gib_wasser_neue_stoerung_dialog();
    if (!dialog) {
        melde_wasser_nicht_verfuegbar(titel);
        return;
    }
    fschluessel->setze_netz_nr(CQString());
    const SWasserNeueStoerungErgebnis ergebnis = dialog(gib_qt_hauptfenster(), *fschluessel, quelle);
    // Unlike the command for a new fault, ergebnis.stoerung is not needed here. The new object is
    // made below from the source, the key and ergebnis.nummer.
    if (!ergebnis.angenommen) return;
    // A source without a network gets a key without pressure level and a fixed text as network
    // number. The leading blank is part of that text.
    if (!quelle->gib_netz()) {
        fschluessel->setze_druckstufe(CWasserSchluessel::kKeineDruckstufe);
        fschluessel->setze_netz_nr(CQString(" Meldung"));
    }

    // The copy starts from the source, so each value that must not be inherited has to be set
    // again below. A new field of that kind needs its own line here.
    auto* kopie = new CWasserStoerung(*quelle);
    kopie->setze_schluessel(*fschluessel);
    // The key's columns follow the key, so that the copy reads back under it.
    kopie->setze_jahr(static_cast<int>(fschluessel->gib_jahr()));
    kopie->setze_string(e_ws_s_evunummer, fschluessel->gib_evunr());
    kopie->setze_nummer(CQString(ergebnis.nummer));
    // The network is looked up with the new key, because it depends on the year. A source from
    // 2022 copied under 2023 must point to the 2023 network object. If there is no match,
    // setze_netz is not called.
    if (quelle->gib_netz())
        if (CWasserNetz* netz = CWasserNetze::finde_netz_genau(fschluessel->gib_jahr(), fschluessel->gib_evunr(),
                                                               fschluessel->gib_netz_nr()))
            kopie->setze_netz(netz);
    kopie->setze_schreibschutz(false);
    const CQString anwender = gib_anwender();
    // One time value serves both fields, so creation and last change of a fresh copy are
    // identical.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    kopie->setze_string(e_ws_s_ersteller, anwender);
    kopie->setze_string(e_ws_s_aktuellanwender, anwender);
    kopie->setze_zeit(e_ws_v_erstelldatum, jetzt);
    kopie->setze_zeit(e_ws_v_aktuelldatum, jetzt);
    if (!CWasserStoerungen::ist_angemeldet(kopie)) CWasserStoerungen::melde_stoerung_an(kopie);

    CWasserDataBase* db = gib_wasser_datenbank();
    const CQString fehler = db ? db->create_in_db(*kopie) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        fehler_mit_box(CQString(
            tr("Fehler beim Speichern der Störung %1 in Datenbank: %2").arg(kopie->gib_anzeigename(), fehler)));
        delete kopie;
        return;
    }
    // The entry exists by now, so a failed save is only logged. The copy still gets its documents,
    // its place in the tree and its window.
    const CQString gesichert = db->save_in_db(*kopie, true);
    if (!gesichert.isEmpty()) {
        CQCat::gib_instanz()->error(CQString(
            tr("Fehler beim Sichern von Störung %1 in Datenbank: %2").arg(kopie->gib_anzeigename(), gesichert)));
        zeige_protokollfenster();
    }
    const CQString dokumente = quelle->gib_dokumente().kopiere_dokumente(*kopie);
    if (!dokumente.isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Kopieren der Störung")), dokumente);
        CQCat::gib_instanz()->error(
            CQString(tr("Fehler beim Kopieren der Dokumente zur Störung '%1'").arg(kopie->gib_anzeigename())));
    }
    if (fdock) {
        // The tree is rebuilt as a whole, whereas a new fault is inserted as a single entry.
        fdock->leere_stoerungsbaum();
        fdock->fuelle_stoerungsbaum();
    }
    oeffne_stoerungsfenster(kopie, true);
    aktualisiere_aktives_fenster();
}

// Rights, editing state and the user's answer are checked in this order, and nothing is changed
// before the user has agreed.
void CUX_Wasser::SlotStoerungsdatenLoeschen()
{
    if (!pruefe_wasser_verbindung(true)) return;
    const QString titel = tr("Störung löschen");
    CWasserStoerung* stoerung = gib_aktive_stoerung();
    if (!stoerung) {
        zeige_sektor_ok_box(titel, tr("Es ist keine Störung geöffnet"));
        return;
    }
    if (!stoerung->hat_schreibrecht()) {
        zeige_sektor_ok_box(titel, tr("Keine Rechte zum Löschen der Störung !"));
        return;
    }
    if (!stoerung->ist_schreibgeschuetzt()) {
        zeige_sektor_ok_box(titel, tr("Die Störung wird gerade bearbeitet und kann daher nicht gelöscht werden !"));
        return;
    }
    if (!frage_sektor_ja(tr("Störung endgültig löschen?"))) return;
    // The window goes first because loesche_stoerung destroys the object it shows. If the database
    // refuses, loesche_stoerung opens a window again.
    schliesse_aktives_fenster();
    loesche_stoerung(stoerung);
}

// After true the object is deleted and the caller's pointer is invalid. After false a given fault
// still exists. Null gives false without a message.
bool CUX_Wasser::loesche_stoerung(CWasserStoerung* stoerung)
{
    if (!stoerung) return false;
    // The name is fetched now because the success message is written after the object has been
    // deleted.
    const CQString text = stoerung->gib_anzeigename();
    CWasserDataBase* db = gib_wasser_datenbank();
    const CQString fehler = db ? db->loesche_stoerung(*stoerung) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Löschen der Störung aus DB")), fehler);
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Löschen der Störung '%1' aus DB").arg(text)));
        oeffne_stoerungsfenster(stoerung, false);
        return false;
    }
    entferne_stoerung(stoerung);
    aktualisiere_aktives_fenster();
    CQCat::gib_instanz()->info(CQString(tr("Störung '%1' gelöscht").arg(text)));
    return true;
}

// Removes what is left once the database entry is gone: documents, tree entry and finally the
// object. Failing documents are reported but do not stop the rest.
void CUX_Wasser::entferne_stoerung(CWasserStoerung* stoerung)
{
    const CQString dokumente = stoerung->gib_dokumente().loesche_dokumente();
    if (!dokumente.isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Löschen der Störung")), dokumente);
        CQCat::gib_instanz()->error(
            CQString(tr("Fehler beim Löschen der Dokumente der Störung '%1'").arg(stoerung->gib_anzeigename())));
    }
    // The tree is handed the pointer, so this must come before the delete.
    if (fdock) fdock->entferne_stoerung(stoerung);
    delete stoerung;
}

void CUX_Wasser::SlotExpStoerungenZEL()
{
    const QString datei = CFileDialog::waehle_datei(gib_hauptwidget(), &gib_sv_wasser_dirs_expstoexml(),
                                                    tr("ZEL Wasser-Störungsdaten"), QStringLiteral("wasserstoerungen"),
                                                    QStringLiteral(".xml"), tr("Dateiname zum Speichern vorgeben"),
                                                    true, true);
    // No file name means that there is nothing to export to, and the open windows stay as they
    // are.
    if (datei.isEmpty()) return;
    CQCat::gib_instanz()->info(CQString(tr("Exportiere Wasserstoerungen in %1").arg(datei)));
    schliesse_alle_fenster();
    try {
        CWasserImport::stoerungen_exportieren(CQString(datei), 0, true, CQString());
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Export der Störungsdaten")));
        fehler.melde(true);
    }
    // This check follows the export and only informs. It does not hold back or undo the written
    // file.
    if (!CWasserStoerungen::sind_alle_fehlerfrei())
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                  CQString(tr("XML-Export: Mindestens eine exportierte Störung ist fehlerhaft!")));
}

// The tree is emptied before the import and refilled from the model afterwards. Errors thrown on
// the way are logged and reported here and do not reach the caller.
void CUX_Wasser::importiere_stoerungsdatei(const QString& datei, bool loesche_datei)
{
    schliesse_alle_fenster();
    try {
        if (fdock) fdock->leere_stoerungsbaum();
        CWasserImport::stoerungen_einlesen(CQString(datei));
        // Reached only when reading did not throw, so a file whose import failed stays on disk.
        if (loesche_datei) QFile::remove(datei);
        if (fdock) fdock->fuelle_stoerungsbaum();
        aktualisiere_aktives_fenster();
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Import")));
        fehler.melde(true);
    }
}

// Same sequence as importiere_stoerungsdatei with the Excel reader, but the source file is never
// removed.
void CUX_Wasser::importiere_excel_datei(const QString& datei)
{
    schliesse_alle_fenster();
    try {
        if (fdock) fdock->leere_stoerungsbaum();
        CWasserImport::stoerungen_excel_einlesen(CQString(datei));
        if (fdock) fdock->fuelle_stoerungsbaum();
        aktualisiere_aktives_fenster();
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Import")));
        fehler.melde(true);
    }
}

// The 2 is the sector number under which registriere_wasser_modul registers the water start.
bool CUX_Wasser::lade_importkonfiguration(const QString& datei, CQLogBase* log)
{
    return lade_sektor_importbeschreibung(2, "/Orvesta/KonfigWasserimport", datei, log);
}
