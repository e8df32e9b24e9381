// The gas fault commands: new fault or message, rename, copy, delete.
#include "gas/cux_gas.h"

#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasdokument.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "zevav/app/befehle2_anbindung.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDateTime>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The database's connection check with its box; no access object counts as
// not connected.
bool pruefe_verbindung()
{
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    if (db) return db->ist_gas_datenbank_verbunden(true);
    CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"),
                              CQString(CUX_Gas::tr("Funktion nur verfügbar, wenn Datenbank verbunden ist.")));
    return false;
}

// Writes the text to the log, brings up the log window and, with mit_box, adds a message box. With
// false the caller runs on without a box to confirm, as kopiere_stoerung does after a failed save
// or lock.
void melde_fehler(const CQString& text, bool mit_box)
{
    CQCat::gib_instanz()->error(text);
    zeige_protokollfenster();
    if (mit_box) CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
}

CZeitVDN jetzt_auf_sekunde()
{
    CZeitVDN zeit;
    zeit.setze_jetzt();
    return zeit;
}

}  // namespace

// The copy constructor takes over the values of the source; the key, net, number, user and time
// stamps are then replaced one by one. The result is neither in the database nor in the list of
// loaded faults: the caller owns it and has to do both.
std::unique_ptr<CGasStoerung> erzeuge_stoerungskopie(const CGasStoerung& quelle, const CGasSchluessel& schluessel,
                                                    const CQString& nummer, const CQString& anwender)
{
    auto kopie = std::make_unique<CGasStoerung>(quelle);
    kopie->setze_schluessel(schluessel);
    kopie->setze_nummer(nummer);
    // The year is stored as a field of its own besides the key; both come from the same key here,
    // so that they agree.
    kopie->setze_uint(e_gs_i_jahr, schluessel.gib_jahr());
    // The pointer carried over belongs to the source's year and operator, so it is dropped and the
    // net is looked up again by the new key. A fault of 2019 copied under a key of 2020 gets the
    // net of 2020. A source without a net leaves the copy without one.
    kopie->setze_netz(nullptr);
    if (quelle.gib_netz()) {
        kopie->setze_netz(CGasNetze::gib_netz_jahr_evu_nr(schluessel.gib_jahr(), schluessel.gib_evunummer(),
                                                          schluessel.gib_netznummer()));
    }
    kopie->setze_schreibschutz(false);
    kopie->setze_ersteller(anwender);
    kopie->setze_aktuellanwender(anwender);
    // A default-constructed time replaces the one carried over from the source.
    kopie->setze_zeit(e_gs_v_mdvgw, CZeitVDN());
    // Taken once, so that the creation and change dates of the copy are identical.
    const CZeitVDN jetzt = jetzt_auf_sekunde();
    kopie->setze_erstelldatum(jetzt);
    kopie->setze_aktuelldatum(jetzt);
    return kopie;
}

void CUX_Gas::SlotNeueStoerungsDaten()
{
    if (!pruefe_verbindung()) return;
    if (CGasNetze::gib_anzahl() == 0) {
        CQMessageBox::warning(gib_qt_hauptfenster(), CQString(tr("Keine Netze vorhanden!")),
                              CQString(tr("Störungen erst aufnehmbar wenn Netze vorhanden sind")));
        return;
    }
    const FGasNeueStoerungDialog& dialog = gib_gas_neue_stoerung_dialog();
    if (!dialog) {
        melde_nicht_verfuegbar(tr("Neue Störung"));
        return;
    }
    // The key is a member shared by the fault commands; without the reset the dialog would be
    // handed the net number of an earlier call.
    fschluessel->setze_netznummer(CQString());
    SGasNeueStoerungErgebnis ergebnis = dialog(gib_qt_hauptfenster(), 0, *fschluessel, nullptr);
    // Acceptance alone is not enough here: the dialog also has to deliver the fault object, whose
    // ownership moves on to lege_neue_stoerung_an.
    if (!ergebnis.angenommen || !ergebnis.stoerung) return;
    lege_neue_stoerung_an(std::move(ergebnis.stoerung), ergebnis.wartenmodus);
}

// Stores the new fault first and enters it in the program afterwards. If the database refuses it,
// the unique_ptr destroys the object on return and neither list nor window has seen it.
CGasStoerung* CUX_Gas::lege_neue_stoerung_an(std::unique_ptr<CGasStoerung> neu, bool wartenmodus)
{
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    // An empty text means success. A missing access object is turned into an error text too, so
    // one branch handles both cases.
    const CQString fehler = db ? db->create_in_db(*neu) : gib_text_gas_funktion_nicht_verfuegbar();
    if (!fehler.isEmpty()) {
        melde_fehler(CQString(tr("Fehler beim Erzeugen der Störung %1 in Datenbank: %2").arg(neu->gib_name(), fehler)),
                     true);
        return nullptr;
    }
    // From here no smart pointer owns the fault; the list of loaded faults holds it. The test
    // before adding keeps it from being entered twice.
    CGasStoerung* stoerung = neu.release();
    if (!CGasStoerung::ist_geladen(stoerung)) CGasStoerung::fuege_geladene_stoerung_hinzu(stoerung);
    stoerung->setze_komplett_eingelesen(true);
    stoerung->setze_schreibschutz(false);
    if (gib_ovmisc_kundenversion() == 25 && wartenmodus) zeige_kurzmeldung(stoerung, true);
    else zeige_stoerung(stoerung, true, false);
    if (fdatendock) fdatendock->fuege_stoerung_ein(stoerung);
    SlotAktualisiereMeldungsliste();
    return stoerung;
}

void CUX_Gas::SlotStoerungUmbenennen() { erstelle_stoerung_unter_neuem_schluessel(true); }

void CUX_Gas::SlotKopiereStoerungsDaten() { erstelle_stoerung_unter_neuem_schluessel(false); }

// Renaming is copying followed by deleting the source, which is why both commands share this path
// and differ in texts, dialog mode and the final step.
void CUX_Gas::erstelle_stoerung_unter_neuem_schluessel(bool umbenennen)
{
    const QString titel = umbenennen ? tr("Störung umbenennen") : tr("Störung kopieren");
    if (!pruefe_verbindung()) return;
    CGasStoerung* aktuell = gib_aktive_stoerung();
    if (!aktuell) {
        zeige_ok_hinweis(CQString(titel), CQString(tr("Es ist keine Störung geöffnet")));
        return;
    }
    // The write permission counts as the sign that the fault is being edited at the moment, and
    // both commands refuse to work on such a fault.
    if (aktuell->hat_schreibberechtigung()) {
        zeige_ok_hinweis(CQString(titel),
                         CQString(umbenennen ? tr("Die Störung wird gerade bearbeitet und kann daher nicht umbenannt werden !")
                                             : tr("Die Störung wird gerade bearbeitet und kann daher nicht kopiert werden !")));
        return;
    }
    const FGasNeueStoerungDialog& dialog = gib_gas_neue_stoerung_dialog();
    if (!dialog) {
        melde_nicht_verfuegbar(titel);
        return;
    }
    fschluessel->setze_netznummer(CQString());
    // The second argument selects the dialog's mode: 0 new, 1 copy, 3 rename. Just the number is
    // taken from the result; the rest of the new key is read from fschluessel by kopiere_stoerung.
    SGasNeueStoerungErgebnis ergebnis = dialog(gib_qt_hauptfenster(), umbenennen ? 3 : 1, *fschluessel, aktuell);
    if (!ergebnis.angenommen) return;
    kopiere_stoerung(aktuell, CQString(ergebnis.nummer), umbenennen);
}

CGasStoerung* CUX_Gas::kopiere_stoerung(CGasStoerung* aktuell, const CQString& nummer, bool umbenennen)
{
    CQCat* cat = CQCat::gib_instanz();
    // A source without a net is a plain message: its key gets stage 99 and the message text as net
    // number. This has to happen before the copy is built, because the copy takes its key from
    // fschluessel.
    if (!aktuell->gib_netz()) {
        fschluessel->setze_druckstufe(99);
        fschluessel->setze_netznummer(gib_text_meldung());
    }
    std::unique_ptr<CGasStoerung> kopie = erzeuge_stoerungskopie(*aktuell, *fschluessel, nummer, gib_anwender());
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    const CQString fehler = db ? db->create_in_db(*kopie) : gib_text_gas_funktion_nicht_verfuegbar();
    if (!fehler.isEmpty()) {
        melde_fehler(CQString(tr("Fehler beim Anlegen der Störung %1 in Datenbank: %2").arg(kopie->gib_name(), fehler)),
                     true);
        return nullptr;
    }
    CGasStoerung* neu = kopie.release();
    if (!CGasStoerung::ist_geladen(neu)) CGasStoerung::fuege_geladene_stoerung_hinzu(neu);
    neu->setze_schreibschutz(false);
    const CQString name = neu->gib_name();
    // db cannot be null from here on, since a missing access object has already led to the return
    // above.
    CQString f = db->save_in_db(*neu, true);
    if (!f.isEmpty()) melde_fehler(CQString(tr("Fehler beim Sichern von Störung %1 in Datenbank: %2").arg(name, f)), false);
    bool gelockt = false;
    bool geaendert = false;
    f = db->lock_in_db(*neu, gelockt, geaendert);
    if (!f.isEmpty()) melde_fehler(CQString(tr("Fehler beim Locken von Störung %1 in Datenbank: %2").arg(name, f)), false);
    f = aktuell->gib_dokumente().kopiere_dokumente_nach(*neu);
    if (!f.isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler beim Kopieren der Störung")), f);
        cat->error(CQString(tr("Fehler beim Kopieren der Dokumente zur Störung '%1'").arg(name)));
    }
    if (umbenennen) {
        // The window shows the object that loesche_stoerung is about to remove, so it is closed
        // first.
        if (CGasFormular* alt = gib_stoerungsfenster(aktuell)) alt->gib_widget()->close();
        loesche_stoerung(aktuell);
    }
    // Rebuilt after the deletion, so that a renamed fault no longer appears under its old key.
    if (fdatendock) fdatendock->baue_stoerungsbaum_neu();
    if (umbenennen) cat->info(CQString(tr("Störung '%1' angelegt").arg(name)));
    zeige_stoerung(neu, true, false);
    aktualisiere_fensterzustand();
    return neu;
}

void CUX_Gas::SlotStoerungsdatenLoeschen()
{
    const CQString titel(tr("Störung löschen"));
    if (!pruefe_verbindung()) return;
    CGasStoerung* aktuell = gib_aktive_stoerung();
    if (!aktuell) {
        zeige_ok_hinweis(titel, CQString(tr("Es ist keine Störung geöffnet")));
        return;
    }
    // hat_schreibrecht asks for the user's right to delete, while hat_schreibberechtigung below
    // tells whether the fault is being edited just now; both tests are needed.
    if (!aktuell->hat_schreibrecht()) {
        zeige_ok_hinweis(titel, CQString(tr("Keine Rechte zum Löschen der Störung !")));
        return;
    }
    if (aktuell->hat_schreibberechtigung()) {
        zeige_ok_hinweis(titel, CQString(tr("Die Störung wird gerade bearbeitet und kann daher nicht gelöscht werden !")));
        return;
    }
    if (!frage_ja_nein(gib_programmname(), CQString(tr("Störung endgültig löschen?")))) return;
    // The fault was fetched before its window is closed, because the active window decides which
    // fault is current.
    if (QMdiArea* mdi = gib_mdi_bereich())
        if (QMdiSubWindow* fenster = mdi->activeSubWindow()) fenster->close();
    loesche_stoerung(aktuell);
}
