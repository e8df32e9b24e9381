// District-heating network commands: previous-year copy, new, copy, delete
// (with or without the network's faults), export, the network import and
// discarding all loaded data.
#include "fernwaerme/cux_fw.h"

#include "fernwaerme/cfwimport.h"
#include "fernwaerme/cfwrechte.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_formular_dienste.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "sektor/sektor_dienste.h"
#include "sektor/sektor_formularhilfen.h"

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
#include <QMessageBox>

#include <memory>
#include <set>
#include <vector>

namespace {

// The default method name is that of the yearly copy; its messages about a single network's saving
// pass "CopyNetz" instead.
void protokoll(int typ, const QString& text, const char* methode = "KopiereNetze")
{
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(methode), CQString(text));
}

// Works on a key alone, so that messages can name a network that does not exist yet in the same
// form as one that does.
CQString netztext(const CFWSchluessel& schluessel) { return gib_netz_schluesseltext(schluessel, CQString(), 3); }
CQString netztext(const CFWNetz& netz) { return netztext(netz.gib_schluessel()); }

// Creator and last editor the current user, creation and change time now.
void stemple(CFWNetz& netz)
{
    const CQString anwender = gib_anwender();
    CZeitVDN jetzt;
    // One time value serves both fields, so a new record starts with equal creation and change
    // times.
    jetzt.setze_jetzt();
    netz.setze_erfasser(anwender);
    netz.setze_aenderer(anwender);
    netz.setze_erfassungszeit(jetzt);
    netz.setze_aenderungszeit(jetzt);
}

// Called only after the database has accepted the network, so a failed attempt does not change the
// remembered numbers.
void merke_zuletzt_verwendet(const CFWSchluessel& schluessel)
{
    setze_letzte_evu_nr(schluessel.gib_evunr());
    setze_letzte_netz_nr(schluessel.gib_netz_nr());
}

CQString erzeugungsfehler(const CQString& text, const CQString& fehler)
{
    return CQString(CUX_FW::tr("Fehler beim Erzeugen vdes Netzes %1 in Datenbank: %2").arg(text, fehler));
}

// For the commands on a single network: log entry, log window and a box. KopiereNetze takes only
// the text from erzeugungsfehler and shows no box of its own.
void melde_erzeugungsfehler(const CQString& text, const CQString& fehler)
{
    const CQString meldung = erzeugungsfehler(text, fehler);
    CQCat::gib_instanz()->error(meldung);
    zeige_protokollfenster();
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), meldung);
}

// Gives back a fault lock taken here.
void gib_sperre_frei(CFWDataBase& db, CFWStoerung& stoerung)
{
    (void)db.DeleteLocksStoerung(true, CQString::number(stoerung.gib_id()));
}

CQString nicht_verbunden() { return CQString(CUX_FW::tr("Datenbank ist nicht verbunden !")); }

void kein_recht_netze_anlegen()
{
    CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                              CQString(CUX_FW::tr("Sie haben keine Berechtigung zum Anlegen von Netzen !")));
}

}  // namespace

// The wizard asks for the target year and KopiereNetze takes the networks of the year before: 2024
// chosen copies 2023 to 2024. An exception is logged and reported here, and the refresh below runs
// in either case.
void CUX_FW::SlotVorjahrNetzDaten()
{
    schliesse_alle_fenster();
    const FFWWiz& fabrik = gib_fw_wiz();
    if (!fabrik) {
        melde_fw_nicht_verfuegbar(tr("Netze Vorjahr"));
        return;
    }
    std::unique_ptr<CCMeldungWiz> wiz(fabrik(gib_qt_hauptfenster(), 203));
    if (!wiz || !wiz->ist_ok() || wiz->exec() != QDialog::Accepted) return;
    const unsigned jahr = static_cast<unsigned>(wiz->gib_jahr());
    // Destroys the wizard before the long copy run starts. The year must have been read from it by
    // then.
    wiz.reset();
    CQCat::gib_instanz()->info(CQString(tr("Kopiere Fernwärme-Netze von %1 nach %2").arg(jahr - 1).arg(jahr)));
    try {
        KopiereNetze(&jahr);
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Kopieren der Fernwärme-Netzdaten")));
        fehler.melde(true);
    }
    aktualisiere_fenster();
    if (fdock && fdock->ist_netzbaum_sichtbar()) fdock->fuelle_netzbaum();
}

// Copies each network of the previous year into the given year: check, copy in memory, create in
// the database, save. A network in work, one whose target key is taken or one that cannot be
// attached is logged and skipped. A failed creation ends the whole run, while copies made before
// it remain. A null pointer counts as year 0 and is refused.
void KopiereNetze(const unsigned* jahr_zeiger)
{
    // The destructor resets the cursor on every way out, including the early returns and
    // exceptions.
    struct SWartecursor {
        SWartecursor() { setze_wartecursor(true); }
        ~SWartecursor() { setze_wartecursor(false); }
    } wartecursor;

    const unsigned jahr = jahr_zeiger ? *jahr_zeiger : 0;
    // Zero must be caught before jahr - 1 is formed, because the unsigned subtraction would wrap
    // round to the largest value.
    if (jahr == 0) {
        protokoll(E_SYNTAXFEHLER, CUX_FW::tr("Ungültige Jahreszahl %1").arg(jahr));
        return;
    }
    if (!pruefe_recht_b_grant()) {
        kein_recht_netze_anlegen();
        return;
    }
    // A vector of its own, so attaching copies inside the loop does not disturb the iteration.
    const std::vector<CFWNetz*> quellen = CFWNetze::gib_netze(jahr - 1);
    if (quellen.empty()) {
        protokoll(E_INFO, CUX_FW::tr("Keine Netze im Jahr %1 gefunden !").arg(jahr - 1));
        return;
    }
    for (CFWNetz* quelle : quellen) {
        if (!quelle) continue;
        const CQString alt = netztext(*quelle);
        if (!quelle->ist_freigegeben()) {
            protokoll(E_INFO,
                      CUX_FW::tr("Das Netz %1 wird gerade bearbeitet und kann daher nicht kopiert werden !").arg(alt));
            continue;
        }
        CFWSchluessel schluessel(quelle->gib_schluessel());
        // Only the year of the key changes; operator and network number stay, so the copy is the
        // same network one year later.
        schluessel.setze_jahr(jahr);
        const CQString neu = netztext(schluessel);
        CFWDataBase* db = gib_fw_datenbank();
        if (pruefe_fw_verbindung(true) && db) {
            bool abfragefehler = false;
            const bool vorhanden = db->istNetzVorhanden(schluessel, &abfragefehler);
            if (abfragefehler) {
                // Unknown whether it exists: no copy that might duplicate it.
                protokoll(E_SYNTAXFEHLER, CUX_FW::tr("Fehler beim Anlegen des Netzes %1 !").arg(neu));
                continue;
            }
            if (vorhanden) {
                protokoll(E_SYNTAXFEHLER, CUX_FW::tr("Das Netz %1 ist bereits in Datenbank vorhanden !").arg(neu));
                continue;
            }
        }
        // Second check, against the networks in memory. It is also the one that remains when the
        // database could not be asked.
        if (CFWNetze::gib_netz(schluessel)) {
            protokoll(E_SYNTAXFEHLER, CUX_FW::tr("Das Netz %1 ist bereits vorhanden !").arg(neu));
            continue;
        }
        // Declared outside the try block so that the handler can delete it. If the copy
        // constructor throws, it is still null and the delete does nothing.
        CFWNetz* kopie = nullptr;
        try {
            kopie = new CFWNetz(*quelle);
            kopie->setze_schluessel(schluessel);
            haenge_netz_an(kopie);
        } catch (CFehlerBasis& fehler) {
            delete kopie;
            fehler.melde(true);
            protokoll(E_SYNTAXFEHLER, CUX_FW::tr("Fehler beim Anlegen des Netzes %1 !").arg(neu));
            continue;
        }
        stemple(*kopie);
        // The year is written as a field in addition to the key set above, so that both name the
        // target year and not that of the source.
        kopie->setze_uint(e_fn_i_jahr, jahr);
        // Overrides whatever the copy took over from its source: this record was made here, not
        // read.
        kopie->setze_aus_db_gelesen(false);
        // Released, because no form is opened for it. SlotKopiereNetzDaten sets the opposite, as
        // its copy goes straight into a form.
        kopie->setze_freigabe(true);
        // An empty text means success, here and for the other database calls that return a text.
        const CQString fehler = db ? db->create_in_db(*kopie) : nicht_verbunden();
        if (!fehler.isEmpty()) {
            zeige_protokollfenster();
            protokoll(E_SYNTAXFEHLER, erzeugungsfehler(netztext(*kopie), fehler));
            delete kopie;
            return;
        }
        // db is not null at this point, as a missing database has produced an error text and left
        // above. A failed save is only logged: the copy stays and the loop goes on.
        const CQString gesichert = db->save_in_db(*kopie, true);
        if (gesichert.isEmpty()) {
            protokoll(E_INFO, CUX_FW::tr("Netz %1 kopiert").arg(alt), "CopyNetz");
        } else {
            protokoll(E_SYNTAXFEHLER, gesichert, "CopyNetz");
            protokoll(E_SYNTAXFEHLER, CUX_FW::tr("Fehler beim Schreiben in DB"), "CopyNetz");
        }
    }
    // Done once after the loop, for all copies together.
    CFWNetze::aktualisiere_felder();
    // This is a free function, so it reaches the dock through the module instance; either may be
    // absent.
    if (CUX_FW* modul = CUX_FW::gib_instanz())
        if (CFWDatenDock* dock = modul->gib_datendock()) dock->fuelle_netzbaum();
}

// Connection, right and dialog are checked before the user has to enter anything. After that the
// network is made in memory, created in the database, given its rights and stamps, and opened in a
// form.
void CUX_FW::SlotNeuNetzDaten()
{
    if (!pruefe_fw_verbindung(true)) return;
    if (!pruefe_recht_b_grant()) {
        kein_recht_netze_anlegen();
        return;
    }
    const FFWNeuesNetzDialog& dialog = gib_fw_neues_netz_dialog();
    if (!dialog) {
        melde_fw_nicht_verfuegbar(tr("Neuer Netzdatensatz"));
        return;
    }
    // fschluessel outlives the command. Clearing the network number keeps the previous one from
    // being offered again, while the other parts of the key stay as they were.
    fschluessel->setze_netz_nr(CQString());
    if (!dialog(gib_qt_hauptfenster(), *fschluessel, nullptr)) return;

    CFWNetz* netz = nullptr;
    try {
        netz = CFWNetze::neuesNetz(*fschluessel);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
        return;
    }
    if (!netz) return;
    CFWDataBase* db = gib_fw_datenbank();
    const CQString fehler = db ? db->create_in_db(*netz) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        melde_erzeugungsfehler(netztext(*netz), fehler);
        // The database did not take the network, so the object made for it is given up as well.
        delete netz;
        return;
    }
    // The session's rights know no new network yet: its creator (who holds
    // the right to grant) may write it; its faults as the session allows.
    netz->setze_darf_nschreiben(true);
    netz->setze_darf_sschreiben(darf_alle_stoerungen_schreiben());
    // Marks the network as in work while its form is open; the copy and delete commands refuse a
    // network in this state.
    netz->setze_freigabe(false);
    stemple(*netz);
    merke_zuletzt_verwendet(*fschluessel);
    if (fdock && fdock->ist_netzbaum_sichtbar()) fdock->fuelle_netzbaum();
    oeffne_netz(netz, true);
    aktualisiere_fenster();
}

// Copies the network of the active window under the key entered in the dialog. Unlike KopiereNetze
// it does not ask beforehand whether the key is taken: a clash in memory arrives as an exception,
// a refusal by the database as the text from create_in_db.
void CUX_FW::SlotKopiereNetzDaten()
{
    if (!pruefe_fw_verbindung(true)) return;
    const QString titel = tr("Netzdaten kopieren");
    CFWNetz* quelle = gib_aktuelles_netz();
    if (!quelle) {
        zeige_sektor_ok_box(titel, tr("Es sind keine Netzdaten geöffnet"));
        return;
    }
    if (!quelle->darf_nschreiben()) {
        zeige_sektor_ok_box(titel, tr("Keine Rechte zum Kopieren der Netzdaten !"));
        return;
    }
    if (!quelle->ist_freigegeben()) {
        zeige_sektor_ok_box(titel, tr("Das Netz wird gerade bearbeitet und kann daher nicht kopieren werden !"));
        return;
    }
    const FFWNeuesNetzDialog& dialog = gib_fw_neues_netz_dialog();
    if (!dialog) {
        melde_fw_nicht_verfuegbar(titel);
        return;
    }
    fschluessel->setze_netz_nr(CQString());
    if (!dialog(gib_qt_hauptfenster(), *fschluessel, quelle)) return;

    auto* kopie = new CFWNetz(*quelle);
    try {
        // The key must be replaced before the copy is attached, since until then it carries that
        // of its source.
        kopie->setze_schluessel(*fschluessel);
        kopie->setze_freigabe(false);
        stemple(*kopie);
        kopie->setze_uint(e_fn_i_jahr, fschluessel->gib_jahr());
        haenge_netz_an(kopie);
        CFWNetze::aktualisiere_felder();
    } catch (CFehlerBasis& fehler) {
        // A key that exists in memory: the copy is not made.
        delete kopie;
        CFWNetze::aktualisiere_felder();
        fehler.melde(true);
        return;
    }
    CFWDataBase* db = gib_fw_datenbank();
    const CQString fehler = db ? db->create_in_db(*kopie) : nicht_verbunden();
    if (!fehler.isEmpty()) {
        melde_erzeugungsfehler(netztext(*quelle), fehler);
        delete kopie;
        CFWNetze::aktualisiere_felder();
        return;
    }
    // Failing to copy the rights is only logged; the copy already exists in the database and is
    // opened all the same.
    if (!kopiere_netzrechte(*quelle, *kopie))
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Kopieren der Netzrechte")));
    merke_zuletzt_verwendet(kopie->gib_schluessel());
    // Adds and selects a single item instead of refilling the tree, and does so whether or not the
    // tree is visible.
    if (fdock) fdock->fuege_netz_ein(kopie, true);
    oeffne_netz(kopie, true);
    aktualisiere_fenster();
}

void CUX_FW::SlotLeereNetzdatenLoeschen() { SlotNetzdatenLoeschen(false); }

void CUX_FW::SlotNetzdatenStoerungenLoeschen() { SlotNetzdatenLoeschen(true); }

// Shared path of both delete commands; the flag decides whether the faults go too or whether their
// presence stops the deletion. The checks here concern the network itself, those for its faults
// follow in loesche_netzdaten.
void CUX_FW::SlotNetzdatenLoeschen(bool amitstoerungen)
{
    if (!pruefe_fw_verbindung(true)) return;
    const QString titel = tr("Netzdaten löschen");
    CFWNetz* netz = gib_aktuelles_netz();
    if (!netz) {
        zeige_sektor_ok_box(titel, tr("Es sind keine Netzdaten geöffnet"));
        return;
    }
    if (!netz->darf_nschreiben()) {
        zeige_sektor_ok_box(titel, tr("Keine Rechte zum Löschen der Netzdaten !"));
        return;
    }
    if (!netz->ist_freigegeben()) {
        zeige_sektor_ok_box(titel, tr("Das Netz wird gerade bearbeitet und kann daher nicht gelöscht werden !"));
        return;
    }
    // Taken before the deletion, because netz no longer points to an object when the log line is
    // written.
    const CQString text = netztext(*netz);
    const bool geloescht = loesche_netzdaten(&amitstoerungen, netz);
    aktualisiere_fenster();
    CFWNetze::aktualisiere_felder();
    if (geloescht) CQCat::gib_instanz()->info(CQString(tr("Netz '%1' gelöscht").arg(text)));
}

// Works in two phases: all checks and locks first, while nothing has changed, then the deletion of
// faults and network. True means netz has been deleted and must not be used again. False leaves it
// alive, but faults deleted before an error stay deleted. A null amitstoerungen counts as false.
bool CUX_FW::loesche_netzdaten(const bool* amitstoerungen, CFWNetz* netz)
{
    if (!netz) return false;
    const QString titel = tr("Netzdaten löschen");
    const bool mit_stoerungen = amitstoerungen && *amitstoerungen;
    const std::set<CFWStoerung*> menge = netz->gib_stoerungen();
    // List order: the faults go in the order they were entered.
    std::vector<CFWStoerung*> stoerungen;
    // The vector is a snapshot, so entferne_stoerung can change the fault list later without
    // disturbing the deleting loop.
    for (CFWStoerung* s : CFWStoerung::gib_stoerungsliste())
        if (menge.count(s)) stoerungen.push_back(s);
    // Without the flag a single fault is enough to refuse: 1 uses the singular text, 3 the plural
    // one with the number filled in.
    if (!mit_stoerungen && !stoerungen.empty()) {
        const QString text =
            stoerungen.size() == 1
                ? tr("Netzdaten können nicht gelöscht werden, da noch eine Störung zugeordnet ist.")
                : tr("Netzdaten können nicht gelöscht werden, da noch %1 Störungen zugeordnet sind.")
                      .arg(static_cast<qulonglong>(stoerungen.size()));
        zeige_sektor_ok_box(titel, text);
        return false;
    }
    // The faults go with their network: each one must be free to delete
    // here, and its lock is taken before anything is deleted.
    for (CFWStoerung* stoerung : stoerungen) {
        // The result is the reason against deleting; empty means the fault may go. One refusal
        // stops the whole command.
        const QString grund = pruefe_stoerung_loeschbar(stoerung);
        if (!grund.isEmpty()) {
            zeige_sektor_ok_box(titel, grund);
            return false;
        }
    }
    CFWDataBase* db = gib_fw_datenbank();
    const bool verbunden = pruefe_fw_verbindung(true) && db;
    // Remembers the locks taken so far: if the third of five faults cannot be locked, the first
    // two are given back.
    std::vector<CFWStoerung*> gesperrt;
    if (verbunden) {
        for (CFWStoerung* stoerung : stoerungen) {
            bool fremd = false, geaendert = false;
            const CQString fehler = db->lock_in_db(*stoerung, fremd, geaendert);
            // Two ways to fail: an error text, or fremd for a fault that another user is working
            // on. The error text takes precedence in the box.
            if (!fehler.isEmpty() || fremd) {
                for (CFWStoerung* s : gesperrt) gib_sperre_frei(*db, *s);
                zeige_sektor_ok_box(titel, fehler.isEmpty()
                                               ? tr("Die Störung '%1' wird von einem anderen Anwender bearbeitet, "
                                                    "das Netz kann daher nicht gelöscht werden !")
                                                     .arg(stoerung->gib_text())
                                               : QString(fehler));
                return false;
            }
            gesperrt.push_back(stoerung);
        }
    }

    // Closed only after all checks and locks have succeeded, so a refusal leaves the form open. It
    // has to go before the deletion, because the form refers to netz.
    schliesse_aktives_fenster();
    const CQString n = netztext(*netz);
    if (verbunden) {
        for (size_t i = 0; i < stoerungen.size(); ++i) {
            CFWStoerung* stoerung = stoerungen[i];
            const CQString fehler = db->delete_in_db(*stoerung);
            if (!fehler.isEmpty()) {
                // Gives back the locks from the failed fault onwards. Of four faults with the
                // failure at i = 2, those of 2 and 3 are released; 0 and 1 are already deleted.
                for (size_t j = i; j < stoerungen.size(); ++j) gib_sperre_frei(*db, *stoerungen[j]);
                CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Löschen der Störung aus DB")),
                                       fehler);
                CQCat::gib_instanz()->error(
                    CQString(tr("Fehler beim Löschen der Störung '%1' aus DB").arg(stoerung->gib_text())));
                // The form was closed above; since the network still exists, it is opened again.
                oeffne_netz(netz, false);
                return false;
            }
            // Leaves memory only after the database has deleted it, so a fault whose deletion
            // failed is kept in both.
            entferne_stoerung(stoerung);
        }
        // The network comes last, when none of its listed faults is left in the database.
        const CQString fehler = db->delete_in_db(*netz);
        if (!fehler.isEmpty()) {
            CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Löschen des Netzes aus DB")), fehler);
            CQCat::gib_instanz()->error(CQString(tr("Fehler beim Löschen des Netzes '%1' aus DB").arg(n)));
            oeffne_netz(netz, false);
            return false;
        }
        // The row is gone, so the object gives up its id before the dock and the destructor deal
        // with it.
        netz->setze_id(-1);
    }
    // The dock looks the item up by the pointer, so this has to come before the delete.
    if (fdock) fdock->entferne_netz(netz);
    delete netz;
    return true;
}

void CUX_FW::SlotExpNetzZEL()
{
    const QString datei = CFileDialog::waehle_datei(
        gib_hauptwidget(), &gib_sv_fernwaerme_dirs_expnetzxml(), tr("ZEL Fernwärme-Netzdaten"),
        QStringLiteral("fernwaermenetz"), QStringLiteral(".xml"), tr("Dateiname zum Speichern vorgeben"), true, true);
    // Cancelling ends the command before the windows are closed, so they stay open.
    if (datei.isEmpty()) return;
    CQCat::gib_instanz()->info(CQString(tr("Exportiere Fernwaermenetz in %1").arg(datei)));
    schliesse_alle_fenster();
    try {
        CFWImport::exportiere_netze(datei, 0, true);
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Export der Netzdaten")));
        fehler.melde(true);
    }
}

// Closes the windows and empties the network tree before the import changes the networks, then
// fills the tree again. Exceptions from any of the steps inside the try block are logged and
// reported here, not passed on.
void CUX_FW::importiere_netzdatei(const QString& datei, const bool* entfernen)
{
    schliesse_alle_fenster();
    try {
        if (fdock) fdock->leere_netzbaum();
        CFWImport::importiere_netze(datei);
        // Reached only if the import threw nothing, so a file whose import failed is kept even
        // when removal was asked for.
        if (entfernen && *entfernen) QFile::remove(datei);
        if (fdock) fdock->fuelle_netzbaum();
        aktualisiere_fenster();
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Import")));
        fehler.melde(true);
    }
}

// Goes from the users of the records to the records: windows, trees, faults, networks. Forms and
// dock work with plain pointers, which would dangle if the records went first. The faults are
// deleted before the networks they belong to.
void CUX_FW::leere_daten()
{
    schliesse_alle_fenster();
    if (fdock) {
        fdock->leere_stoerungsbaum();
        fdock->leere_netzbaum();
    }
    CFWStoerung::loesche_alle();
    CFWNetze::loesche_alle();
}
