// Sewage network commands: previous-year copy, new, copy, delete, export,
// the network import and discarding all loaded data.
#include "abwasser/cux_aw.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/cawjobs.h"
#include "abwasser/cawrechte.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "sektor/sektor_dienste.h"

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
#include <QPushButton>

#include <memory>

namespace {

void info_box(const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::NoButton, gib_hauptwidget());
    box.addButton(CUX_AW::tr("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// The source name is fixed to "KopiereNetze", so the entries of that method can be found together
// in the log.
void protokoll(int typ, const QString& text)
{
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString("KopiereNetze"), CQString(text));
}

CQString netztext(const CAWNetz& netz) { return schluessel_text(netz.gib_schluessel(), CQString(), 3); }

CZeitVDN jetzt()
{
    CZeitVDN zeit;
    zeit.setze_jetzt();
    return zeit;
}

// Creator and last editor the current user, creation and change time now.
void stemple(CAWNetz& netz)
{
    const CQString anwender = gib_anwender();
    // The time is taken once, so that creation and change time are exactly equal.
    const CZeitVDN zeit = jetzt();
    netz.setze_ersteller(anwender);
    netz.setze_aktuellanwender(anwender);
    netz.setze_erstelldatum(zeit);
    netz.setze_aktuelldatum(zeit);
}

// Only the evu and the network number are remembered here, not the year of the key.
void merke_zuletzt_verwendet(const CAWSchluessel& schluessel)
{
    gib_sv_abwasser_evu_zuletzt_verwendet().setze_qwert(schluessel.gib_evunr());
    gib_sv_abwasser_netz_zuletzt_verwendet().setze_qwert(schluessel.gib_netz_nr());
}

// The message is logged before the log window opens, and the modal box comes last, so the entry is
// already there while the user reads the box.
void melde_erzeugungsfehler(const CQString& text, const CQString& fehler)
{
    const CQString meldung(CUX_AW::tr("Fehler beim Erzeugen vdes Netzes %1 in Datenbank: %2").arg(text, fehler));
    CQCat::gib_instanz()->error(meldung);
    zeige_protokollfenster();
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), meldung);
}

// Out of the collection and destroyed.
void verwirf_netz(CAWNetz* netz)
{
    // The network leaves the collection before the delete, otherwise the collection would keep a
    // pointer to a destroyed object. Callers must not use netz afterwards.
    CAWNetze::entferne_netz(netz);
    delete netz;
}

}  // namespace

// The year from the wizard is the target year: 2024 copies the networks of 2023 into 2024. The
// windows are closed first of all, even if the wizard is then cancelled.
void CUX_AW::SlotVorjahrNetzDaten()
{
    schliesse_alle_fenster();
    const FAWWiz& fabrik = gib_aw_wiz();
    if (!fabrik) {
        melde_aw_nicht_verfuegbar(tr("Netze Vorjahr"));
        return;
    }
    std::unique_ptr<CCMeldungWiz> wiz(fabrik(gib_hauptwidget(), 403));
    // The tests run from left to right, so a wizard that is not ok is never shown. All three cases
    // end without a message.
    if (!wiz || !wiz->ist_ok() || wiz->exec() != QDialog::Accepted) return;
    const int jahr = wiz->gib_jahr();
    // The wizard is destroyed before the copying starts, which is why the year is read first.
    wiz.reset();
    CQCat::gib_instanz()->info(CQString(tr("Kopiere Abwasser-Netze von %1 nach %2").arg(jahr - 1).arg(jahr)));
    try {
        KopiereNetze(jahr);
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Kopieren der Abwasser-Netzdaten")));
        fehler.melde(true);
    }
    aktualisiere_aktionen();
    if (fdock && fdock->ist_netzbaum_sichtbar()) fdock->fuelle_netzbaum();
}

// A problem with a single network, such as one being edited, an existing target or a failed query,
// is logged and the loop goes on. A missing database object or a failed create_in_db ends the
// whole run; copies made before that stay.
void CUX_AW::KopiereNetze(int jahr)
{
    // The destructor switches the wait cursor off on each of the many returns and also when an
    // exception leaves the method.
    struct SWartecursor {
        SWartecursor() { setze_wartecursor(true); }
        ~SWartecursor() { setze_wartecursor(false); }
    } wartecursor;

    // The source year jahr - 1 is cast to unsigned below; for 0 that would wrap to a huge number
    // instead of a year.
    if (jahr <= 0) {
        protokoll(E_SYNTAXFEHLER, tr("Ungültige Jahreszahl %1").arg(jahr));
        return;
    }
    if (!pruefe_recht_b_grant()) {
        info_box(gib_programmname(), tr("Sie haben keine Berechtigung zum Anlegen von Netzen !"));
        return;
    }
    const CAWNetze::Netzliste quellen = CAWNetze::gib_netze_des_jahres(static_cast<unsigned>(jahr - 1));
    if (quellen.empty()) {
        protokoll(E_INFO, tr("Keine Netze im Jahr %1 gefunden !").arg(jahr - 1));
        return;
    }
    CAWDataBase* db = gib_aw_datenbank();
    for (CAWNetz* quelle : quellen) {
        if (!quelle) continue;
        const CQString n = netztext(*quelle);
        // Missing write protection is the sign for a network in editing. It is skipped, so that no
        // half-finished state is copied, and the other networks still get their turn.
        if (!quelle->ist_schreibgeschuetzt()) {
            protokoll(E_INFO, tr("Das Netz %1 wird gerade bearbeitet und kann daher nicht kopiert werden !").arg(n));
            continue;
        }
        // Only the year of the key changes. A source with year 2023, evu 12 and network 7 gets the
        // target key 2024, 12, 7, and this target key is what both checks below look for.
        CAWSchluessel schluessel(quelle->gib_schluessel());
        schluessel.setze_jahr(static_cast<unsigned>(jahr));
        const CQString t = schluessel_text(schluessel, CQString(), 3);
        // The database is asked first, as it may hold a target network that is not loaded. The
        // query has its own error flag, because its plain result cannot tell "not there" from "not
        // known".
        if (db && ist_aw_datenbank_verbunden(true)) {
            bool abfragefehler = false;
            const bool vorhanden = db->istNetzVorhanden(schluessel, &abfragefehler);
            if (abfragefehler) {
                // Unknown whether it exists: no copy that might duplicate it.
                protokoll(E_SYNTAXFEHLER, tr("Fehler beim Anlegen des Netzes %1 !").arg(t));
                continue;
            }
            if (vorhanden) {
                protokoll(E_SYNTAXFEHLER, tr("Das Netz %1 ist bereits in Datenbank vorhanden !").arg(t));
                continue;
            }
        }
        // The collection is checked as well: the database check may have been skipped for lack of
        // a connection, and a network may exist in memory only.
        if (CAWNetze::suche_netz(schluessel.gib_jahr(), schluessel.gib_evunr(), schluessel.gib_netz_nr())) {
            protokoll(E_SYNTAXFEHLER, tr("Das Netz %1 ist bereits vorhanden !").arg(t));
            continue;
        }
        // Declared outside the try block so that the handler can tell how far it got. If the
        // constructor itself throws, the pointer is still null and there is nothing to remove.
        CAWNetz* kopie = nullptr;
        try {
            kopie = new CAWNetz(*quelle);
            CAWNetze::fuege_netz_an(kopie);
            kopie->setze_schluessel(schluessel);
        } catch (CFehlerBasis& fehler) {
            if (kopie) verwirf_netz(kopie);
            fehler.melde(true);
            protokoll(E_SYNTAXFEHLER, tr("Fehler beim Anlegen des Netzes %1 !").arg(t));
            continue;
        }
        stemple(*kopie);
        kopie->setze_daten_gelesen(false);
        // No form is opened for these copies, so they start protected, whereas SlotNeuNetzDaten
        // and SlotKopiereNetzDaten switch the protection off for their network.
        kopie->setze_schreibschutz(true);
        // Without a database object the copy cannot be stored, so it is taken out of memory again.
        // The same would happen to each further network, hence the return instead of continue.
        if (!db) {
            verwirf_netz(kopie);
            protokoll(E_SYNTAXFEHLER, tr("Fehler beim Erzeugen vdes Netzes %1 in Datenbank: %2")
                                          .arg(t, tr("Datenbank ist nicht verbunden !")));
            return;
        }
        // create_in_db and save_in_db return an error text, and an empty one means success.
        const CQString fehler = db->create_in_db(*kopie);
        if (!fehler.isEmpty()) {
            zeige_protokollfenster();
            protokoll(E_SYNTAXFEHLER, tr("Fehler beim Erzeugen vdes Netzes %1 in Datenbank: %2").arg(t, fehler));
            verwirf_netz(kopie);
            return;
        }
        // A failed save is only logged: the record has already been created, so the copy stays in
        // memory and the loop goes on.
        const CQString gesichert = db->save_in_db(*kopie, true);
        if (gesichert.isEmpty()) {
            protokoll(E_INFO, tr("Netz %1 kopiert").arg(n));
        } else {
            protokoll(E_SYNTAXFEHLER, gesichert);
            protokoll(E_SYNTAXFEHLER, tr("Fehler beim Schreiben in DB"));
        }
    }
    CAWNetze::aktualisiere_felder();
    if (fdock) fdock->fuelle_netzbaum();
}

// The order is connection, right to grant, key dialog, object in memory, record in the database,
// form. If the record cannot be created, the object is removed again, so that no network remains
// that exists in memory only.
void CUX_AW::SlotNeuNetzDaten()
{
    if (!ist_aw_datenbank_verbunden(true)) return;
    if (!pruefe_recht_b_grant()) {
        info_box(gib_programmname(), tr("Sie haben keine Berechtigung zum Anlegen von Netzen !"));
        return;
    }
    const FAWNeuesNetzDialog& dialog = gib_aw_neues_netz_dialog();
    if (!dialog) {
        melde_aw_nicht_verfuegbar(tr("Neuer Netzdatensatz"));
        return;
    }
    // fschluessel is kept by the module between commands. Year and evu stay as they were for the
    // dialog; only the network number is cleared, so that the previous one is not offered again.
    fschluessel->setze_netz_nr(CQString());
    // The null pointer stands for "no source network"; SlotKopiereNetzDaten passes its source in
    // the same place.
    if (!dialog(gib_hauptwidget(), *fschluessel, nullptr)) return;

    CAWNetz* netz = nullptr;
    try {
        netz = CAWNetze::neuesNetz(*fschluessel);
    } catch (CFehlerBasis& fehler) {
        // If neuesNetz throws, there is no object to remove, so reporting the error is enough.
        fehler.melde(true);
        return;
    }
    const CQString text = schluessel_text(*fschluessel, CQString(), 3);
    CAWDataBase* db = gib_aw_datenbank();
    const CQString fehler = db ? db->create_in_db(*netz) : CQString(tr("Datenbank ist nicht verbunden !"));
    if (!fehler.isEmpty()) {
        melde_erzeugungsfehler(text, fehler);
        verwirf_netz(netz);
        return;
    }
    // The rights of the session know no new network yet: its creator (who
    // holds the right to grant) may write it; its faults as the session allows.
    netz->setze_darf_schreiben(true);
    netz->setze_darf_stoerungen_schreiben(darf_alle_stoerungen_schreiben());
    // Without protection the network counts as being edited. Copy and delete commands refuse it
    // until the protection is on again.
    netz->setze_schreibschutz(false);
    stemple(*netz);
    merke_zuletzt_verwendet(*fschluessel);
    if (fdock && fdock->ist_netzbaum_sichtbar()) fdock->fuelle_netzbaum();
    zeige_netz(netz, true);
    aktualisiere_aktionen();
}

// The source is the network of the active form; the user must be allowed to write it, and it must
// not be in editing. The copy is checked in memory first, then created in the database, and only
// then gets its rights, tree entry and form.
void CUX_AW::SlotKopiereNetzDaten()
{
    if (!ist_aw_datenbank_verbunden(true)) return;
    const QString titel = tr("Netzdaten kopieren");
    CAWNetz* quelle = gib_aktives_netz();
    if (!quelle) {
        info_box(titel, tr("Es sind keine Netzdaten geöffnet"));
        return;
    }
    if (!quelle->darf_netzdaten_schreiben()) {
        info_box(titel, tr("Keine Rechte zum Kopieren der Netzdaten !"));
        return;
    }
    if (!quelle->ist_schreibgeschuetzt()) {
        info_box(titel, tr("Das Netz wird gerade bearbeitet und kann daher nicht kopieren werden !"));
        return;
    }
    const FAWNeuesNetzDialog& dialog = gib_aw_neues_netz_dialog();
    if (!dialog) {
        melde_aw_nicht_verfuegbar(titel);
        return;
    }
    fschluessel->setze_netz_nr(CQString());
    if (!dialog(gib_hauptwidget(), *fschluessel, quelle)) return;

    auto* kopie = new CAWNetz(*quelle);
    kopie->setze_schluessel(*fschluessel);
    kopie->setze_schreibschutz(false);
    stemple(*kopie);
    // The year is held in the key and also in a data field of its own; both are set from
    // fschluessel so that they agree.
    kopie->setze_uint(e_an_i_jahr, fschluessel->gib_jahr());
    // Inserted before the database is touched, so a duplicate key shows up in aktualisiere_felder
    // while nothing has been written yet.
    CAWNetze::fuege_netz_an(kopie);
    try {
        CAWNetze::aktualisiere_felder();
    } catch (CFehlerBasis& fehler) {
        // A key that exists in memory: the copy is not made.
        verwirf_netz(kopie);
        // The first call was broken off by the exception, so the fields are brought up to date
        // once more without the rejected copy.
        CAWNetze::aktualisiere_felder();
        fehler.melde(true);
        return;
    }
    CAWDataBase* db = gib_aw_datenbank();
    const CQString fehler = db ? db->create_in_db(*kopie) : CQString(tr("Datenbank ist nicht verbunden !"));
    if (!fehler.isEmpty()) {
        melde_erzeugungsfehler(netztext(*quelle), fehler);
        verwirf_netz(kopie);
        CAWNetze::aktualisiere_felder();
        return;
    }
    // A failure here is only logged. The copy already exists in the database and stays.
    if (!kopiere_netzrechte(*quelle, *kopie))
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Kopieren der Netzrechte")));
    merke_zuletzt_verwendet(kopie->gib_schluessel());
    if (fdock) fdock->fuege_netz_ein(kopie, true);
    zeige_netz(kopie, true);
    aktualisiere_aktionen();
}

void CUX_AW::SlotLeereNetzdatenLoeschen() { SlotNetzdatenLoeschen(false); }

void CUX_AW::SlotNetzdatenStoerungenLoeschen() { SlotNetzdatenLoeschen(true); }

// Refuses, each time with its own box, when no network form is active, when the user may not write
// the network, or when it is in editing. The deletion itself is left to loesche_netz.
void CUX_AW::SlotNetzdatenLoeschen(bool amitstoerungen)
{
    if (!ist_aw_datenbank_verbunden(true)) return;
    const QString titel = tr("Netzdaten löschen");
    CAWNetz* netz = gib_aktives_netz();
    if (!netz) {
        info_box(titel, tr("Es sind keine Netzdaten geöffnet"));
        return;
    }
    if (!netz->darf_netzdaten_schreiben()) {
        info_box(titel, tr("Keine Rechte zum Löschen der Netzdaten !"));
        return;
    }
    if (!netz->ist_schreibgeschuetzt()) {
        info_box(titel, tr("Das Netz wird gerade bearbeitet und kann daher nicht gelöscht werden !"));
        return;
    }
    // The text is needed for the closing message but must be built now, because a successful
    // loesche_netz destroys the network.
    const CQString n = netztext(*netz);
    const bool geloescht = loesche_netz(true, amitstoerungen, netz);
    // Also needed after a failure, since loesche_netz may have closed the form and opened it
    // again.
    aktualisiere_aktionen();
    CAWNetze::aktualisiere_felder();
    if (geloescht) CQCat::gib_instanz()->info(CQString(tr("Netz '%1' gelöscht").arg(n)));
}

// After true the pointer netz is invalid; after false the network still exists. With interaktiv
// set, the active window must be the form of netz, because that window is the one that gets
// closed.
bool CUX_AW::loesche_netz(bool interaktiv, bool mit_stoerungen, CAWNetz* netz)
{
    if (!netz) return false;
    // For a network with 2 faults, SlotLeereNetzdatenLoeschen ends here with the plural text,
    // while SlotNetzdatenStoerungenLoeschen passes true and goes on. The check comes before the
    // window is closed, so a refusal changes nothing.
    if (!mit_stoerungen && interaktiv) {
        const size_t anzahl = netz->gib_stoerungen().size();
        if (anzahl > 0) {
            const QString text =
                anzahl == 1 ? tr("Netzdaten können nicht gelöscht werden, da noch eine Störung zugeordnet ist.")
                            : tr("Netzdaten können nicht gelöscht werden, da noch %1 Störungen zugeordnet sind.")
                                  .arg(static_cast<qulonglong>(anzahl));
            info_box(tr("Netzdaten löschen"), text);
            return false;
        }
    }
    const CQString n = netztext(*netz);
    // The form goes before its record, so that it never refers to a destroyed network.
    if (interaktiv) entsorge_aktives_fenster();
    if (ist_aw_datenbank_verbunden(true)) {
        CAWDataBase* db = gib_aw_datenbank();
        const CQString fehler = db->delete_from_db(*netz);
        if (!fehler.isEmpty()) {
            if (interaktiv)
                CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Löschen des Netzes aus DB")), fehler);
            CQCat::gib_instanz()->error(CQString(tr("Fehler beim Löschen des Netzes '%1' aus DB").arg(n)));
            // The form was already closed above; as the network stays, it is opened again.
            if (interaktiv) zeige_netz(netz, false);
            return false;
        }
        netz->setze_id(-1);
    }
    // Faults that stay in memory must not point to the destroyed network.
    for (CAWStoerung* stoerung : netz->gib_stoerungen()) stoerung->setze_netz(nullptr);
    // The tree entry is removed while the pointer is still valid, before verwirf_netz destroys the
    // network.
    if (fdock) fdock->entferne_netz(netz);
    verwirf_netz(netz);
    return true;
}

void CUX_AW::SlotExpNetzZEL()
{
    const QString datei =
        CFileDialog::waehle_datei(gib_hauptwidget(), &gib_sv_abwasser_dirs_expnetzxml(), tr("ZEL Abwasser-Netzdaten"),
                                  QStringLiteral("abwassernetz"), QStringLiteral(".xml"),
                                  tr("Dateiname zum Speichern vorgeben"), true, true);
    // The windows are closed only after this test, so leaving the file dialog without a name
    // changes nothing.
    if (datei.isEmpty()) return;
    CQCat::gib_instanz()->info(CQString(tr("Exportiere Abwassernetz in %1").arg(datei)));
    schliesse_alle_fenster();
    try {
        exp_netz_dialog(datei, 0, true, CQString());
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Export der Netzdaten")));
        fehler.melde(true);
    }
}

// The tree is emptied before the import and filled again from the result. The file is removed only
// if datei_loeschen is set and the import has returned without an exception, so a failed import
// keeps its file.
void CUX_AW::importiere_netze_xml(const QString& datei, bool datei_loeschen)
{
    try {
        schliesse_alle_fenster();
        if (fdock) fdock->leere_netzbaum();
        imp_netz_xml_dialog(datei);
        if (datei_loeschen) QFile::remove(datei);
        if (fdock) fdock->fuelle_netzbaum();
        aktualisiere_aktionen();
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Import")));
        fehler.melde(true);
    }
}

// The order runs from the users of the data to the data: forms, trees, faults, networks. Faults
// point to their network, so they are destroyed before the networks are.
void CUX_AW::verwerfe_daten()
{
    schliesse_alle_fenster();
    if (fdock) {
        fdock->leere_stoerungsbaum();
        fdock->leere_netzbaum();
    }
    CAWStoerung::loesche_alle_stoerungen();
    CAWNetze::loesche_alle_netze();
}
