/*
 * Runs deletion and force majeure over marked table rows and supplies the questions, checks and
 * messages around them. Each action is driven by faktionsstatus: a negative wert in state 0 starts
 * a run, row indexes act only in state 1, and the next negative wert ends the run and returns to
 * 0. beginne_nach_frage and schliesse_ab bracket a run, pruefe guards each row, and refusals and
 * failed writes add up in ffehleranzahl for the closing box. The writes go through the registered
 * callbacks. Both actions share this state, so one run has to end before another starts.
 */
#include "zevav/evaluations/stoerungsaktionen.h"
#include "zevav/evaluations/stoeliste_anbindung.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/guihilfen.h"
#include "users/db/cbvdatabase.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace stoerungsaktionen {

namespace {
const SStoelisteAnbindung& anbindung() { return gib_stoeliste_anbindung(); }

// Logs and counts in one step; a warning raises the error total just as an error does.
void verweigere(bool warnung, const QString& text, int& fehler)
{
    if (warnung)
        CQCat::gib_instanz()->warn(CQString(text));
    else
        CQCat::gib_instanz()->error(CQString(text));
    ++fehler;
}
}  // namespace

bool frage(const CQString& text)
{
    // A registered hook replaces the message box entirely, so no window is opened here in that
    // case.
    if (anbindung().frage) return anbindung().frage(gib_programmname(), text);
    return frage_ja_nein(gib_hauptwidget(), QMessageBox::Question, gib_programmname(), text);
}

void melde(int art, const CQString& titel, const CQString& text)
{
    if (anbindung().melde) {
        anbindung().melde(art, titel, text);
        return;
    }
    // An art other than 1 or 2 is shown as information.
    const QMessageBox::Icon symbol =
        art == 2 ? QMessageBox::Critical : (art == 1 ? QMessageBox::Warning : QMessageBox::Information);
    QMessageBox box(symbol, titel, text, QMessageBox::Ok, gib_hauptwidget());
    box.exec();
}

void zeige_status(const CQString& text)
{
    if (QStatusBar* leiste = gib_statusleiste()) leiste->showMessage(text);
}

void leere_status()
{
    if (QStatusBar* leiste = gib_statusleiste()) leiste->clearMessage();
}

void schliesse_formular(CStoerung* stoerung)
{
    if (anbindung().schliesse_erfassungsfenster) anbindung().schliesse_erfassungsfenster(stoerung);
}

void baue_baum()
{
    if (anbindung().baue_stoerungsbaum) anbindung().baue_stoerungsbaum();
}

bool darf_loeschen()
{
    // An unset value counts as permission, so it takes an explicit other setting to keep users who
    // are not administrators from deleting.
    const EBool jeder = gib_ebool_einstellung("/Orvesta/Loeschen_Stoerungen_ueber_Liste");
    return ist_administrator() || jeder == E_JA || jeder == E_NICHT_GESETZT;
}

bool pruefe(CStoerung& st, const char* art, const SPruefung& p, int& fehler)
{
    const CQString text = st.gib_schluessel_text();
    const QString was = QString::fromUtf8(art);
    if (!st.ist_schreibrechte()) {
        verweigere(true, QObject::tr("%1 Störung '%2': keine Rechte").arg(was, text), fehler);
        return false;
    }
    // Write protection is the state that lets the action go on: a fault without it is taken as
    // being edited at the moment.
    if (!st.ist_schreibgeschuetzt()) {
        verweigere(false, QObject::tr("%1 Störung '%2': wird gerade bearbeitet").arg(was, text), fehler);
        return false;
    }
    if (p.abgeschlossen && st.ist_closed()) {
        // Without a network record the right cannot be shown: refused.
        const std::shared_ptr<CGGDatensatzBasis> netz = st.gib_gg();
        if (!netz || !netz->ist_nschreibrechte()) {
            verweigere(false, QObject::tr("%1 Störung '%2': Bearbeitung abgeschlossen, keine Rechte").arg(was, text),
                       fehler);
            return false;
        }
    }
    if (p.spannung && st.gib_spannungsebene() != p.spgklasse) {
        verweigere(false, QObject::tr("Verschieben Störung '%1': unterschiedliche Spannungsebnen").arg(text), fehler);
        return false;
    }
    if (p.auftraege && gib_ovmisc_kundenversion() == 24 && !ist_administrator() && !st.gib_auftraege().empty()) {
        const QString meldung =
            was == QLatin1String("Löschen")
                ? QObject::tr("Löschen Störung '%1': Nur Admin darf löschen, da zu der Störung bereits ein Auftrag "
                              "angelegt worden ist !")
                : QObject::tr("Verschieben Störung '%1': Nur Admin darf verschieben, da zu der Störung bereits ein "
                              "Auftrag angelegt worden ist !");
        verweigere(false, meldung.arg(text), fehler);
        return false;
    }
    return true;
}

bool beginne_nach_frage(int& status, int& fehler, const CQString& text)
{
    if (!frage(text)) {
        // State 2 makes the row calls that follow do nothing, while the closing call still finds a
        // started run to end. The error count and the cursor stay as they were.
        status = 2;
        return false;
    }
    status = 1;
    // The counter is a member that outlives a run, so it is reset here to keep the previous run's
    // errors out of the next closing box.
    fehler = 0;
    setze_wartecursor(true);
    return true;
}

void schliesse_ab(int& status, int fehler, bool gelaufen, const CQString& fehlertext)
{
    // Both actions pass gelaufen as faktionsstatus == 1, evaluated before this reset, so the steps
    // below still know whether the run was confirmed.
    status = 0;
    if (gelaufen) baue_baum();
    setze_wartecursor(false);
    leere_status();
    // The box waits for an answer, so it comes after the wait cursor is off. With fehler 3 a
    // deletion reports "3 Fehler beim Löschen der Störungen".
    if (gelaufen && fehler >= 1) {
        zeige_protokollfenster();
        melde(2, gib_programmname(), CQString(QString(fehlertext).arg(fehler)));
    }
}

}  // namespace stoerungsaktionen

using namespace stoerungsaktionen;

namespace {
// For 3 and "löschen" this gives "3 markierte Störungen löschen?" with the warning on the next
// line.
CQString frage_text(int anzahl, const char* was, const QString& achtung)
{
    return CQString(QObject::tr("%1 markierte Störungen %2?").arg(anzahl).arg(QString::fromUtf8(was)) +
                    QLatin1Char('\n') + achtung);
}
}  // namespace

void CStoerungsaktionen::loesche_markierte(int wert, const FindeStoerung& finde)
{
    // With rows 2, 5 and 7 marked the calls are -3, 2, 5, 7, -1: the first asks about 3 faults and
    // the last finishes. Start and end are told apart by the state, not by the number, so a run
    // left without its closing call would turn the next start into an end.
    if (wert < 0) {
        if (faktionsstatus == 0) {
            beginne_nach_frage(
                faktionsstatus, ffehleranzahl,
                frage_text(-wert, "löschen", QObject::tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank gelöscht !!!")));
            return;
        }
        schliesse_ab(faktionsstatus, ffehleranzahl, faktionsstatus == 1,
                     CQString(QObject::tr("%1 Fehler beim Löschen der Störungen")));
        return;
    }
    if (faktionsstatus != 1) return;
    // An empty finde and a row without a fault are treated alike: a beep, but no addition to the
    // error count.
    CStoerung* st = finde ? finde(wert) : nullptr;
    if (!st) {
        signalton();
        return;
    }
    const CQString text = st->gib_schluessel_text();
    // Asked for each row rather than at the start, so without the right every marked row that has
    // a fault is logged and counted.
    if (!darf_loeschen()) {
        verweigere(true, QObject::tr("Löschen Störung '%1': keine Rechte").arg(text), ffehleranzahl);
        return;
    }
    SPruefung p;
    p.auftraege = true;
    if (!pruefe(*st, "Löschen", p, ffehleranzahl)) return;
    zeige_status(CQString(QObject::tr("Lösche Störung '%1'").arg(text)));
    // The form shows the very fault that is about to be destroyed, so it has to go first. A fault
    // refused by pruefe keeps its form open.
    schliesse_formular(st);
    if (!anbindung().loesche_stoerung) {
        verweigere(false, QObject::tr("Löschen Störung '%1': nicht verfügbar").arg(text), ffehleranzahl);
        return;
    }
    // The module reports a failure itself; it counts as a failed row. The
    // fault is destroyed on success: only its text is used afterwards.
    if (!anbindung().loesche_stoerung(st, true))
        verweigere(false, QObject::tr("Löschen Störung '%1': fehlgeschlagen").arg(text), ffehleranzahl);
}

void CStoerungsaktionen::setze_hg_markierte(int wert, const FindeStoerung& finde)
{
    if (wert < 0) {
        if (faktionsstatus == 0) {
            CQString text;
            CQString kennziffer;
            // A missing dialog hook has the same effect as a cancelled dialog.
            const bool angenommen = anbindung().eingabe_hoehere_gewalt &&
                                    anbindung().eingabe_hoehere_gewalt(gib_hauptwidget(), text, kennziffer);
            // A cancelled input changes nothing: the run is declined.
            if (!angenommen) {
                // State 0 would not do here: the closing -1 would then count as a new start and
                // open the dialog again.
                faktionsstatus = 2;
                return;
            }
            // Kept in members because the rows arrive in later calls, and each of them writes this
            // same text and code.
            fhg_text = text;
            fhg_kennziffer = kennziffer;
            beginne_nach_frage(faktionsstatus, ffehleranzahl,
                               frage_text(-wert, "modifizieren",
                                          QObject::tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank modifiziert !!!")));
            return;
        }
        schliesse_ab(faktionsstatus, ffehleranzahl, faktionsstatus == 1,
                     CQString(QObject::tr("%1 Fehler beim Setzen der Höheren Gewalt bei Störungen")));
        return;
    }
    if (faktionsstatus != 1) return;
    CStoerung* st = finde ? finde(wert) : nullptr;
    if (!st) {
        signalton();
        return;
    }
    // Closed faults need the same right as for deleting.
    if (!pruefe(*st, "Modifizieren", SPruefung(), ffehleranzahl)) return;
    const CQString text = st->gib_schluessel_text();
    zeige_status(CQString(QObject::tr("Modifizieren Störung '%1'").arg(text)));
    schliesse_formular(st);
    // The Austrian variants have no force-majeure code.
    if (!ist_oesterreich_variante() && fhg_kennziffer.isEmpty()) {
        // The code is checked per row, not when the dialog closes, so an empty one with three
        // otherwise acceptable rows gives three errors.
        verweigere(false, QObject::tr("Störung '%1': Leere Kennziffer für HG, wird nicht bearbeitet").arg(text),
                   ffehleranzahl);
        return;
    }
    // A missing hook counts as a failed row, just like a write that returns false.
    if (anbindung().setze_hoehere_gewalt && anbindung().setze_hoehere_gewalt(st, fhg_kennziffer, fhg_text))
        CQCat::gib_instanz()->info(CQString(QObject::tr("Störung '%1' Höhere Gewalt gesetzt").arg(text)));
    else
        ++ffehleranzahl;
}
