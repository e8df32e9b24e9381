// District-heating fault commands: new, copy, delete, export and the fault
// import.
#include "fernwaerme/cux_fw.h"

#include "fernwaerme/cfwimport.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_formular_dienste.h"
#include "fernwaerme/model/cfwdokument.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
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
#include <QMdiSubWindow>

namespace {

// The log entry and the log window come first and the box last, so the entry is already on screen
// while the box waits for the user.
void fehler_mit_box(const CQString& meldung)
{
    CQCat::gib_instanz()->error(meldung);
    zeige_protokollfenster();
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), meldung);
}

// Stands in for the error text of a database call when there is no database object. The callers
// then need only one test, as an empty text means success and any other text a failure.
CQString nicht_verbunden() { return CQString(CUX_FW::tr("Datenbank ist nicht verbunden !")); }

}  // namespace

// The dialog fills fschluessel and returns the finished fault in ergebnis. The null third argument
// says that there is no source fault; SlotKopiereStoerungsDaten passes one there.
void CUX_FW::SlotNeueStoerungsDaten()
{
    if (!pruefe_fw_verbindung(true)) return;
    const FFWNeueStoerungDialog& dialog = gib_fw_neue_stoerung_dialog();
    if (!dialog) {
        melde_fw_nicht_verfuegbar(tr("Neue Störung"));
        return;
    }
    // The key outlives this command, so a network number left from an earlier one is cleared
    // before the dialog sees it.
    fschluessel->setze_netz_nr(CQString());
    SFWNeueStoerungErgebnis ergebnis = dialog(gib_qt_hauptfenster(), *fschluessel, nullptr);
    if (!ergebnis.angenommen || !ergebnis.stoerung) return;
    // Only a borrowed pointer: ergebnis stays the owner until the insert has succeeded, so the
    // early return on an error also destroys the rejected fault.
    CFWStoerung* stoerung = ergebnis.stoerung.get();
    CFWDataBase* db = gib_fw_datenbank();
    const CQString fehler = db ? db->create_in_db(*stoerung) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        fehler_mit_box(
            CQString(tr("Fehler beim Erzeugen der Störung %1 in Datenbank: %2").arg(stoerung->gib_text(), fehler)));
        return;
    }
    // From here the fault list, the window and the tree use the object. Without the release,
    // ergebnis would delete it at the end of this method.
    ergebnis.stoerung.release();
    haenge_stoerung_an(stoerung);
    stoerung->setze_aus_db_gelesen(true);
    // The dialog accepted only a user who may write faults of that network.
    stoerung->setze_darf_sschreiben(true);
    // Marks the fault as being edited. Until it is released again, the copy and delete commands
    // refuse it through ist_freigegeben.
    stoerung->setze_freigabe(false);
    oeffne_stoerung(stoerung, true);
    if (fdock) fdock->fuege_stoerung_ein(stoerung, true);
}

// Copies the open fault under a new key and number. The database row is created first, then saved,
// and the documents follow last because they are attached to the finished copy. The source must
// not be in editing, otherwise a half-changed state would be duplicated.
void CUX_FW::SlotKopiereStoerungsDaten()
{
    if (!pruefe_fw_verbindung(true)) return;
    const QString titel = tr("Störung kopieren");
    CFWStoerung* quelle = gib_aktuelle_stoerung();
    if (!quelle) {
        zeige_sektor_ok_box(titel, tr("Es ist keine Störung geöffnet"));
        return;
    }
    if (!quelle->ist_freigegeben()) {
        zeige_sektor_ok_box(titel, tr("Die Störung wird gerade bearbeitet und kann daher nicht kopiert werden !"));
        return;
    }
    const FFWNeueStoerungDialog& dialog = gib_fw_neue_stoerung_dialog();
    if (!dialog) {
        melde_fw_nicht_verfuegbar(titel);
        return;
    }
    fschluessel->setze_netz_nr(CQString());
    const SFWNeueStoerungErgebnis ergebnis = dialog(gib_qt_hauptfenster(), *fschluessel, quelle);
    if (!ergebnis.angenommen) return;
    // A source without a network has no network number to choose, so the key carries the value of
    // gib_meldungsart in that place.
    if (!quelle->gib_netz()) fschluessel->setze_netz_nr(CFWSchluessel::gib_meldungsart());

    // The copy constructor brings over the contents of the source. What identifies the new fault
    // is replaced afterwards: key, number, year, network, users and times.
    auto* kopie = new CFWStoerung(*quelle);
    kopie->setze_schluessel(*fschluessel);
    kopie->setze_nummer(CQString(ergebnis.nummer));
    // The number is held twice, as the object's number and as the field e_fs_s_nummer. Both are
    // set from the same result so that they cannot differ.
    kopie->setze_string(e_fs_s_nummer, CQString(ergebnis.nummer));
    kopie->setze_uint(e_fs_i_jahr, fschluessel->gib_jahr());
    // The new key can name another year or operator than the source, so the network is looked up
    // again by all three key parts. When the lookup finds none, the network left by the copy
    // constructor stays.
    if (quelle->gib_netz())
        if (CFWNetz* netz =
                CFWNetze::gib_netz(fschluessel->gib_jahr(), fschluessel->gib_evunr(), fschluessel->gib_netz_nr()))
            kopie->setze_netz(netz);
    kopie->setze_freigabe(false);
    const CQString anwender = gib_anwender();
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // The copy counts as newly recorded: creator and last editor are the current user, and both
    // times come from the same jetzt, so they are equal.
    kopie->setze_erfasser(anwender);
    kopie->setze_aenderer(anwender);
    kopie->setze_erfassungszeit(jetzt);
    kopie->setze_aenderungszeit(jetzt);
    haenge_stoerung_an(kopie);

    CFWDataBase* db = gib_fw_datenbank();
    const CQString fehler = db ? db->create_in_db(*kopie) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        fehler_mit_box(
            CQString(tr("Fehler beim Speichern der Störung %1 in Datenbank: %2").arg(kopie->gib_text(), fehler)));
        delete kopie;
        return;
    }
    // From here db is not null, since a missing database gave an error text above and ended the
    // method.
    kopie->setze_freigabe(false);
    // The copy opens for editing: its lock stays with this user.
    const CQString gesichert = db->save_in_db(*kopie, false);
    // A failed save is only logged and shown. The row from create_in_db already exists, so the
    // copy still gets its documents, its tree entry and its window.
    if (!gesichert.isEmpty()) {
        CQCat::gib_instanz()->error(
            CQString(tr("Fehler beim Sichern von Störung %1 in Datenbank: %2").arg(kopie->gib_text(), gesichert)));
        zeige_protokollfenster();
    }
    // An empty text covers two cases: the source has no documents, or all were copied without an
    // error. A failure here does not undo the copied fault.
    const CQString dokumente = (quelle->gib_dokumente() ? quelle->gib_dokumente()->kopiere_dokumente(*kopie) : CQString());
    if (!dokumente.isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Kopieren der Störung")), dokumente);
        CQCat::gib_instanz()->error(
            CQString(tr("Fehler beim Kopieren der Dokumente zur Störung '%1'").arg(kopie->gib_text())));
    }
    if (fdock) {
        fdock->leere_stoerungsbaum();
        fdock->fuelle_stoerungsbaum();
    }
    oeffne_stoerung(kopie, true);
    aktualisiere_fenster();
}

// The checks run from cheap to final: connection, open fault, write permission, release state, and
// only then the question to the user. Each failed check leaves the window and the fault untouched.
void CUX_FW::SlotStoerungsdatenLoeschen()
{
    if (!pruefe_fw_verbindung(true)) return;
    const QString titel = tr("Störung löschen");
    CFWStoerung* stoerung = gib_aktuelle_stoerung();
    if (!stoerung) {
        zeige_sektor_ok_box(titel, tr("Es ist keine Störung geöffnet"));
        return;
    }
    if (!stoerung->darf_sschreiben()) {
        zeige_sektor_ok_box(titel, tr("Keine Rechte zum Löschen der Störung !"));
        return;
    }
    if (!stoerung->ist_freigegeben()) {
        zeige_sektor_ok_box(titel, tr("Die Störung wird gerade bearbeitet und kann daher nicht gelöscht werden !"));
        return;
    }
    if (!frage_sektor_ja(tr("Störung endgültig löschen?"))) return;
    // The window goes before the fault, because its form refers to the object that
    // loesche_stoerung destroys.
    schliesse_aktives_fenster();
    loesche_stoerung(stoerung);
}

// Deletes the database row first and the object in memory only after that worked. On true the
// pointer is no longer valid; on false the fault still exists.
bool CUX_FW::loesche_stoerung(CFWStoerung* stoerung)
{
    if (!stoerung) return false;
    // Taken before the deletion, since the log entry at the end is written when the object is
    // already gone.
    const CQString text = stoerung->gib_text();
    CFWDataBase* db = gib_fw_datenbank();
    const CQString fehler = db ? db->delete_in_db(*stoerung) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Löschen der Störung aus DB")), fehler);
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Löschen der Störung '%1' aus DB").arg(text)));
        // The delete command has already closed the window, so the surviving fault is shown again.
        oeffne_stoerung(stoerung, false);
        return false;
    }
    entferne_stoerung(stoerung);
    aktualisiere_fenster();
    CQCat::gib_instanz()->info(CQString(tr("Störung '%1' gelöscht").arg(text)));
    return true;
}

// Destroys the fault, so the caller's pointer is invalid afterwards. Documents and tree entry are
// removed while the object can still be read, and the delete must stay last.
void CUX_FW::entferne_stoerung(CFWStoerung* stoerung)
{
    // Logs its own failures.
    if (CFWDokument* dokumente = stoerung->gib_dokumente()) (void)dokumente->loesche_dokumente();
    if (fdock) fdock->entferne_stoerung(stoerung);
    delete stoerung;
}

// An empty result means that nothing speaks against deleting, and null gives the same result.
// Unlike the delete command, which only looks at the active fault, this also refuses a fault shown
// in any open form, even if it is released.
QString CUX_FW::pruefe_stoerung_loeschbar(CFWStoerung* stoerung)
{
    if (!stoerung) return QString();
    bool offen = false;
    for (QWidget* w : gib_fensterwidgets())
        if (CFWFormular* f = als_fwformular(w)) offen = offen || f->gib_stoerung() == stoerung;
    if (!stoerung->ist_freigegeben() || offen)
        return tr("Die Störung '%1' wird gerade bearbeitet und kann daher nicht gelöscht werden !")
            .arg(stoerung->gib_text());
    if (!stoerung->darf_sschreiben())
        return tr("Keine Rechte zum Löschen der Störung '%1' !").arg(stoerung->gib_text());
    return QString();
}

// Deletes the window at once instead of leaving it hidden. Deleting the QMdiSubWindow also deletes
// the widget inside it, so only one of the two is deleted here; the parent is read before close
// for that purpose.
void CUX_FW::schliesse_aktives_fenster()
{
    QWidget* widget = gib_aktives_fensterwidget();
    if (!widget) return;
    auto* fenster = qobject_cast<QMdiSubWindow*>(widget->parentWidget());
    widget->close();
    if (fenster) delete fenster;
    else delete widget;
}

void CUX_FW::SlotExpStoerungenZEL()
{
    const QString datei = CFileDialog::waehle_datei(gib_hauptwidget(), &gib_sv_fernwaerme_dirs_expstoexml(),
                                                    tr("ZEL Fernwärme-Störungsdaten"),
                                                    QStringLiteral("fernwaermestoerungen"), QStringLiteral(".xml"),
                                                    tr("Dateiname zum Speichern vorgeben"), true, true);
    // An empty name means that no file was chosen. The open windows are closed only after this
    // point, so a cancelled export leaves them alone.
    if (datei.isEmpty()) return;
    CQCat::gib_instanz()->info(CQString(tr("Exportiere Fernwaermestoerungen in %1").arg(datei)));
    schliesse_alle_fenster();
    try {
        CFWImport::exportiere_stoerungen(datei, 0, true);
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Export der Störungsdaten")));
        fehler.melde(true);
    }
    if (!CFWStoerung::alle_fehlerfrei())
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                  CQString(tr("XML-Export: Mindestens eine exportierte Störung ist fehlerhaft!")));
}

void CUX_FW::importiere_stoerungsdatei(const QString& datei, const bool* entfernen)
{
    schliesse_alle_fenster();
    try {
        if (fdock) fdock->leere_stoerungsbaum();
        CFWImport::importiere_stoerungen(datei);
        // Reached only when the import threw nothing, so a failed import keeps its file. The flag
        // is read at this moment, not at the call, and a null pointer means keep the file.
        if (entfernen && *entfernen) QFile::remove(datei);
        if (fdock) fdock->fuelle_stoerungsbaum();
        aktualisiere_fenster();
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Import")));
        fehler.melde(true);
    }
}
