// The edit lock around the end of a form's life: taking over another
// user's lock, detaching the fault from the form, and closing the form.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_intern.h"

#include "zevav/entry/stoerung_bearbeitung.h"

#include "zevav/app/fenster_hilfen.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace {

using erfassung::tr_form;

void logge_fehler(const CQString& text)
{
    if (!text.isEmpty()) CQCat::gib_instanz()->error(text);
}

}  // namespace

CQString CStoerungserfassungWidgetImpl::text_bearbeitet_von(const CQString& aname)
{
    return CQString(tr_form("Die Störung wird bereits BEARBEITET von ") + tr_form("'%1' !").arg(aname));
}

bool CStoerungserfassungWidgetImpl::frage_uebernahme()
{
    if (!fstoerung) return false;
    const CQString text(tr_form("Die Störung wird bereits BEARBEITET von ") +
                        tr_form("'%1' !\n").arg(erfassung::gib_sperrhalter(*fstoerung)) +
                        tr_form("Durch eine Übernahme der Bearbeitung können Daten\ndieser Störung verloren gehen.\n") +
                        tr_form("Aus diesem Grund ist die Übernahme der Bearbeitung \nnur im Falle einer "
                                "fälschlicherweise 'gelockten' Störung \n(z.B. infolge eines Programmabsturzes) "
                                "anzuraten\nund im Zweifelsfall der Administrator zu kontaktieren.\n") +
                        tr_form("Wollen Sie die Bearbeitung wirklich übernehmen?"));
    if (CQMessageBox::question(this, gib_programmname(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
        QMessageBox::Yes)
        return false;
    // The server decides: a free or own lock goes, another user's only for
    // an administrator.
    const CQString fehler = erfassung::nimm_sperre_weg(*fstoerung);
    if (fehler.isEmpty()) return true;
    logge_fehler(fehler);
    CQMessageBox::critical(this, gib_programmname(), fehler, QMessageBox::Ok);
    return false;
}

void CStoerungserfassungWidgetImpl::loese_stoerung()
{
    if (!fstoerung || fstoerung->gib_bearbeiterform() != static_cast<CListViewItemInterface*>(this)) return;
    fstoerung->setze_bearbeiterform(nullptr);
    fstoerung->loese_eingabeschnittstellen();
    fstoerung->setze_schluessel_eingabe1(nullptr);
    fstoerung->setze_schluessel_eingabe2(nullptr);
    fstoerung->setze_schluessel_eingabe3(nullptr);
    fstoerung->setze_schluessel_eingabe4(nullptr);
    aktualisiere_listenfenster();
}

void CStoerungserfassungWidgetImpl::closeEvent(QCloseEvent* aevent)
{
    loese_stoerung();
    if (fstoerung) {
        beende_bearbeitung();
        // A fault still open for writing (its write failed, or the form's
        // signals were blocked) is saved and released on the server; a
        // read-only one has nothing to send, and sending it would write
        // over what others stored since it was read.
        if (!fstoerung->ist_schreibgeschuetzt()) {
            const CQString antwort = erfassung::synchronisiere(*fstoerung);
            logge_fehler(antwort);
            if (!antwort.isEmpty()) logge_fehler(erfassung::gib_frei(*fstoerung));
        }
        // The module's store owns every fault it opens in a form (the data
        // tree, the lists and the next/previous commands hold it): the
        // form lets go of it and leaves it to the store.
        fstoerung = nullptr;
    }
    setze_stoerung(nullptr);
    if (fsubfenster) {
        CQMdiSubWindow* fenster = fsubfenster;
        fsubfenster = nullptr;
        fenster->schliesse();
    }
    zaehle_fenster_ab();
    QWidget::closeEvent(aevent);
}

void CStoerungserfassungWidgetImpl::beende_bearbeitung()
{
    bool ohne_meldung = false;
    const bool schreibend = !fstoerung->ist_schreibgeschuetzt();
    if (!schreibend || !einstellung_ist_ja("/Orvesta/Abfrage_beim_Schliessen") ||
        frage_aenderungen_sichern(einstellung_ist_ja("/Orvesta/Auto_Sichern"))) {
        if (!fsignaleblockiert) setze_schreibmodus(false, ohne_meldung);
        return;
    }
    // Discarded: nothing of the changes is sent any more; the lock goes and
    // the fault is read again as stored.
    const CQString fehler = erfassung::gib_frei(*fstoerung);
    if (!fehler.isEmpty()) {
        logge_fehler(fehler);
        fstoerung->setze_schreibschutz(true);
        return;
    }
    const erfassung::SLesung lesung = erfassung::lies_neu(*fstoerung);
    fstoerung->setze_schreibschutz(true);
    if (lesung.fehler.isEmpty() && lesung.anzahl >= 1) return;
    logge_fehler(lesung.fehler);
    logge_fehler(CQString(QStringLiteral("closeEvent::") + tr_form("Fehler beim Lesen aus DB")));
    zeige_protokollfenster();
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), CQString(tr_form("Fehler beim Lesen aus Datenbank")),
                           QMessageBox::Ok);
}
