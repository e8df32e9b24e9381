// The fault commands of the electricity module: new fault, copy of the
// active fault, deletion after a confirmation, rename (not built).
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/befehle2_stoerungen.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/zevav_anbindung.h"

#include "users/db/cbvdatabase.h"
#include "users/rechte/caclgroup.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

// Provides the callback table that the network, check and fault commands share, two message
// helpers and the commands on faults. The table is a local static built on the first call and
// returned by reference, so a callback set once is seen by all callers. New and copied faults take
// the same path: a callback returns a record, its write protection is lifted, the server creates
// it if needed, then the tree takes it and a form opens. Until then the command owns the raw
// pointer and deletes it on a refusal. Deletion goes by database id, after the form is closed.
SDatenbefehlAnbindung& gib_datenbefehl_anbindung()
{
    static SDatenbefehlAnbindung anbindung;
    return anbindung;
}

// Blocks until the box is closed, so a caller can return right after it.
void zeige_ok_hinweis(const CQString& titel, const CQString& text)
{
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::NoButton, gib_hauptwidget());
    box.addButton(CQString("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// True only when Ja was clicked. Enter picks Ja as the default, while Escape or closing the box
// counts as Nein.
bool frage_ja_nein(const CQString& titel, const CQString& text)
{
    QMessageBox frage(QMessageBox::Question, titel, text, QMessageBox::NoButton, gib_hauptwidget());
    QPushButton* ja = frage.addButton(CQString("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(CQString("Nein"), QMessageBox::NoRole);
    frage.setDefaultButton(ja);
    frage.setEscapeButton(nein);
    frage.exec();
    return frage.clickedButton() == ja;
}

namespace {

void information(const CQString& titel, const CQString& text) { zeige_ok_hinweis(titel, text); }

// Customer versions 2 and 20 note the current user's department or group
// as the reporting office.
void setze_meldestelle(CStoerung& stoerung)
{
    // In other versions the reporting office stays as the record brought it.
    const unsigned version = gib_ovmisc_kundenversion();
    if (version == 2) stoerung.setze_murvask_meldestelle(CAclGroup::gib_abteilung(gib_anwender()));
    if (version == 20) stoerung.setze_murvask_meldestelle(CAclGroup::gib_gruppe(gib_anwender()));
}

// The server creates the record; a refusal is logged, shown and the record
// discarded. Outside the client the creation fails with its text.
bool lege_auf_server_an(CStoerung*& stoerung, const char* muster)
{
    // An empty text means success; anything else is the reason for the refusal.
    const CQString fehler = CImport::o2_client_neueStoerung(*stoerung);
    if (fehler.isEmpty()) return true;
    const CQString text = CQString(muster).arg(stoerung->gib_schluessel_text(), fehler);
    CQCat::gib_instanz()->warn(text);
    zeige_protokollfenster();
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
    // The message above reads the key from the record, so it has to be built before this delete.
    // The pointer comes in by reference and is set to null, so the caller is not left with a
    // dangling one; it must return on false.
    delete stoerung;
    stoerung = nullptr;
    return false;
}

// Called only after the server accepted the record or was not needed, so a refused fault never
// appears in the tree.
void neu_eingetragen(CUX_Zevav& modul, CStoerung* stoerung)
{
    modul.zeige_im_datenbaum(stoerung);
    aktualisiere_listenfenster();
}

// Closes the form of the active sub-window; its record stays.
void schliesse_aktive_form()
{
    QMdiArea* mdi = gib_modul_mdi();
    // Qt destroys the form together with its sub-window. Without an MDI area or a current window
    // nothing happens.
    if (QMdiSubWindow* fenster = mdi ? mdi->currentSubWindow() : nullptr) delete fenster;
}

}  // namespace

void CUX_Zevav::SlotNeuStoerungsDaten()
{
    if (!pruefe_db_verbunden(true)) return;
    // Decides whether the server has to create the record. It starts from the database mode and
    // can be switched off further down.
    bool remote = mit_datenbank();
    bool warte = false;
    const SDatenbefehlAnbindung& a = gib_datenbefehl_anbindung();
    const unsigned version = gib_ovmisc_kundenversion();
    QWidget* eltern = gib_hauptwidget();
    CStoerung* stoerung = nullptr;
    if (version == 27) {
        if (!a.neue_meldung) {
            meldung_nicht_implementiert(QStringLiteral("CNeueMeldung"));
            return;
        }
        const SNeueStoerungWahl wahl = a.neue_meldung(eltern);
        // This dialog is refused only by the result 0, whereas the other one below must return
        // exactly 1. A record that came along with a refusal is deleted here; deleting null does
        // nothing.
        if (wahl.ergebnis == 0 || !wahl.stoerung) {
            delete wahl.stoerung;
            return;
        }
        stoerung = wahl.stoerung;
        stoerung->setze_schreibschutz(false);
    } else {
        if (!a.neue_stoerung) {
            meldung_nicht_implementiert(QStringLiteral("CNeueStoerungDialog"));
            return;
        }
        const SNeueStoerungWahl wahl = a.neue_stoerung(eltern);
        if (wahl.ergebnis != 1 || !wahl.stoerung) {
            delete wahl.stoerung;
            return;
        }
        stoerung = wahl.stoerung;
        stoerung->setze_schreibschutz(false);
        setze_meldestelle(*stoerung);
        // In version 3 a fault marked leitsystem must pass the takeover with result 1, otherwise
        // it is dropped, also when no takeover is registered. After a successful takeover remote
        // is false, so the server call below is left out.
        if (version == 3 && wahl.leitsystem) {
            if (!a.leitsystem_uebernahme || a.leitsystem_uebernahme(gib_hauptwidget(), *stoerung) != 1) {
                delete stoerung;
                return;
            }
            remote = false;
        }
        // Version 25 uses the same flag differently: it only selects which form opens at the end.
        if (version == 25) warte = wahl.leitsystem;
    }
    if (remote && !lege_auf_server_an(stoerung, "Störung %1 kann NICHT in Datenbank angelegt werden: %2")) return;

    neu_eingetragen(*this, stoerung);
    // Comes before the test of warte, so a fault meeting both conditions opens the short message
    // form. The mark is cleared before that form opens.
    if (stoerung->ist_schaltversager() && stoerung->ist_vdnrelevant(false)) {
        stoerung->setze_schaltversager(false);
        oeffne_kurzmeldungsfenster(stoerung, QVariant(1));
        return;
    }
    if (warte) {
        oeffne_wartenfenster(stoerung, QVariant(1));
        return;
    }
    oeffne_stoerungsfenster(stoerung, 1, false);
}

void CUX_Zevav::SlotKopiereStoerungsDaten()
{
    if (!pruefe_db_verbunden(true)) return;
    CQString titel("Störung kopieren");
    CStoerung* quelle = gib_aktive_stoerung();
    if (!quelle) {
        information(titel, CQString("Es ist keine Störung geöffnet"));
        return;
    }
    // A record without a network is called a message instead of a fault; only the box titles
    // change, the copying is the same.
    if (!quelle->gib_netz()) titel = CQString("Meldung kopieren");
    // Write protection doubles as the editing state: an unprotected record is being edited, so its
    // content may still change and it is not copied.
    if (!quelle->ist_schreibgeschuetzt()) {
        information(titel, CQString("Die Störung wird gerade bearbeitet und kann daher nicht kopiert werden !"));
        return;
    }
    const auto& kopiere = gib_datenbefehl_anbindung().kopiere_stoerung;
    if (!kopiere) {
        meldung_nicht_implementiert(QStringLiteral("CNeueStoerungDialog"));
        return;
    }
    const SNeueStoerungWahl wahl = kopiere(gib_hauptwidget(), *quelle);
    if (wahl.ergebnis != 1 || !wahl.stoerung) {
        delete wahl.stoerung;
        return;
    }
    setze_wartecursor(true);
    CStoerung* kopie = wahl.stoerung;
    kopie->setze_schreibschutz(false);
    // Taken before the server call and used in both log entries below.
    const CQString text = kopie->gib_schluessel_text();
    if (mit_datenbank()) {
        // The wait cursor is lifted because a refusal opens a message box. The return on refusal
        // then also leaves the normal cursor behind.
        setze_wartecursor(false);
        if (!lege_auf_server_an(kopie, "Störung '%1' kann NICHT in Datenbank angelegt werden: %2")) return;
        setze_wartecursor(true);
    }
    neu_eingetragen(*this, kopie);
    setze_meldestelle(*kopie);
    if (mit_datenbank()) {
        // Without the document service the copy has no documents: said as an
        // error, never passed over.
        const auto& dokumente = gib_zevav_anbindung().kopiere_dokumente;
        const CQString fehler = dokumente ? dokumente(*quelle, *kopie)
                                          : CQString("Dokumente können nicht kopiert werden");
        // Failed documents do not undo the copy: the error is shown and logged, then the fault is
        // reported as created and its form opens.
        if (!fehler.isEmpty()) {
            setze_wartecursor(false);
            CQMessageBox::critical(gib_hauptwidget(), CQString("Fehler beim Kopieren der Störung"), fehler);
            CQCat::gib_instanz()->error(CQString("Fehler beim Kopieren der Dokumente zur Störung '%1'").arg(text));
        }
    }
    CQCat::gib_instanz()->info(CQString("Störung '%1' angelegt").arg(text));
    setze_wartecursor(false);
    oeffne_stoerungsfenster(kopie, 1, false);
}

void CUX_Zevav::SlotStoerungUmbenennen()
{
    meldung_nicht_implementiert(QStringLiteral("SlotStoerungUmbenennen()"));
}

namespace {

// Odd numbers get the background FFFFE0 and even ones E4EEFF, so row 1 and row 2 differ. The value
// is escaped because it is data: A&B is written as A&amp;B and cannot break the table. The label
// goes in unescaped and must be valid HTML.
CQString zeile(int nummer, const char* label, const CQString& wert, bool rot)
{
    CQString z(nummer % 2 ? "<tr bgcolor=\"#FFFFE0\"><td>" : "<tr bgcolor=\"#E4EEFF\"><td>");
    z += CQString(label);
    z += rot ? CQString("</td><td><font color=\"#ff0000\"><b>") : CQString("</td><td><b>");
    z += wert.toHtmlEscaped();
    z += rot ? CQString("</b></font></td></tr>") : CQString("</b></td></tr>");
    return z + QLatin1Char('\n');
}

// One fault location with a damage number is enough; null entries in the list are skipped.
bool hat_verknuepften_schaden(const CStoerung& stoerung)
{
    for (const CVDNFehlerort* ort : stoerung.gib_fehlerorte())
        if (ort && !ort->gib_schaedennr().isEmpty()) return true;
    return false;
}

}  // namespace

CQString loeschbestaetigung_text(CStoerung& stoerung)
{
    const CSchluessel& s = *stoerung.gib_item_schluessel();
    CQString text("<html><table>\n");
    text += zeile(1, "Berichtsjahr", CQString::number(s.jahr), false);
    text += zeile(2, "Netzbetreiber", s.evunummer, false);
    text += zeile(3, "Spgs.gruppe", CQString::number(static_cast<int>(s.spgruppe)), false);
    text += zeile(4, "Netznummer", s.netz_nr, false);
    text += zeile(5, "Störungsnummer", stoerung.gib_o(), true);
    text += zeile(6, "Datenbank-ID", CQString::number(stoerung.gib_iddatenbank()), false);
    // This row is appended only for a linked damage, so the text has six rows or seven.
    if (hat_verknuepften_schaden(stoerung))
        text += zeile(7, "Achtung", CQString("Störung ist mit Schaden verknüpft!"), true);
    return text + CQString("</table></html>\n");
}

// The refusals come before the question, so the user confirms only a deletion that these checks
// allow. The record is not touched until the answer is known.
void CUX_Zevav::SlotStoerungLoeschen()
{
    if (!pruefe_db_verbunden(true)) return;
    const CQString titel("Störung löschen");
    CStoerung* stoerung = gib_aktive_stoerung();
    if (!stoerung) {
        information(titel, CQString("Es ist keine Störung geöffnet"));
        return;
    }
    if (!stoerung->ist_schreibrechte()) {
        information(titel, CQString("Keine Rechte zum Löschen der Störung !"));
        return;
    }
    if (!stoerung->ist_schreibgeschuetzt()) {
        information(titel, CQString("Die Störung wird gerade bearbeitet und kann daher nicht gelöscht werden !"));
        return;
    }
    const std::shared_ptr<CGGDatensatzBasis> netz = stoerung->gib_netz();
    // A closed fault that is not a message also needs write rights on its network, and a missing
    // network counts as having none. Open faults and messages pass this check.
    if (stoerung->ist_geschlossen() && !stoerung->gib_meldung() && !(netz && netz->ist_nschreibrechte())) {
        information(titel, CQString("Keine Rechte zum Löschen der abgeschlossenen Störung !"));
        return;
    }
    // In version 24 a single order is enough to reserve the deletion for administrators.
    if (gib_ovmisc_kundenversion() == 24 && !ist_administrator() && stoerung->gib_anzahl_auftraege() > 0) {
        information(titel,
                    CQString("Nur Admin darf löschen, da zu der Störung bereits ein Auftrag angelegt worden ist !"));
        return;
    }

    // The box is a child of the main widget and could be destroyed while exec() runs. The QPointer
    // then turns null, which the test before deleteLater() relies on.
    QPointer<CCMessageBox> box = new CCMessageBox(gib_hauptwidget(), titel, CQString(), Qt::WindowFlags());
    box->setModal(true);
    box->setze_text(loeschbestaetigung_text(*stoerung));
    box->setze_dateityp(CQString("HTML-Datei (*.html)"), CQString("html"));
    box->setze_icon(4);
    box->neue_titelzeile(CQString("Störung löschen?"));
    box->setze_knoepfe(CQString("Ja"), CQString("Nein"), CQString(), 2, 2);
    box->bewege_cursor(QTextCursor::End, false);
    box->resize(300, 230);
    const int antwort = box->exec();
    if (box) box->deleteLater();
    // Any result other than 1 leaves the fault and its form as they are.
    if (antwort != 1) return;

    // Id and time of last change are copied before the form closes; the steps after that work with
    // these copies and no longer use the record pointer.
    const int id = stoerung->gib_iddatenbank();
    const CZeitVDN zeit = stoerung->gib_zeitletzteaenderung();
    schliesse_aktive_form();
    // A negative id means there is no stored record to delete, so the command ends with a hint and
    // sends nothing to the server.
    if (id < 0) {
        information(titel, CQString("Störung nicht in Datenbank (id = -1)"));
        return;
    }
    setze_wartecursor(true);
    loesche_stoerung_ueber_server(id, zeit, true);
    setze_wartecursor(false);
}
