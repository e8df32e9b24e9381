// Actions on the marked rows of the fault list: open, delete, move, force
// majeure and the completion flag. The presentation calls an action with
// -n (n rows marked), then with each marked row, then with -1.
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/evaluations/stoerungsaktionen.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/guihilfen.h"
#include "users/db/cbvdatabase.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungsliste.h"


#include <algorithm>

using namespace stoerungsaktionen;

namespace {

// Move: cancelled after at least one row was confirmed; later rows are
// skipped, the closing call still rebuilds and sums up.
constexpr int32_t ABGEBROCHEN_NACH_BESTAETIGUNG = 3;

// A hook may be unset, so the actions test it before calling it. An unset delete or move hook is
// logged and counted as an error, while an unset network picker or input dialog counts as a
// cancel.
const SStoelisteAnbindung& anbindung() { return gib_stoeliste_anbindung(); }

// Hands the list's own error_count to the shared check; when this returns false the callers just
// leave the row and add nothing themselves.
bool pruefe(CAuswertStoeliste& liste, CStoerung& st, const char* art, const SPruefung& p)
{
    return stoerungsaktionen::pruefe(st, art, p, liste.error_count);
}

bool darf_verschieben() { return ist_administrator(); }

// Both strings go into one arg() call, so a percent sign in the key text cannot be taken for a
// placeholder. The result is false in every case.
bool melde_ohne_recht(CAuswertStoeliste& liste, CStoerung& st, const char* art)
{
    CQCat::gib_instanz()->warn(
        CQString(QObject::tr("%1 Störung '%2': keine Rechte").arg(QString::fromUtf8(art), st.gib_schluessel_text())));
    ++liste.error_count;
    return false;
}

// Expects a positive number, so the callers negate their argument: a = -3 with "löschen" gives "3
// markierte Störungen löschen?".
CQString frage_text(int anzahl, const char* was)
{
    return CQString(QObject::tr("%1 markierte Störungen %2?").arg(anzahl).arg(QString::fromUtf8(was)));
}

bool beginne_nach_frage(CAuswertStoeliste& liste, const CQString& text)
{
    return stoerungsaktionen::beginne_nach_frage(liste.loesch_status, liste.error_count, text);
}

// The closing call of delete, move and force majeure.
void schliesse_ab(CAuswertStoeliste& liste, const CQString& fehlertext)
{
    // Status 1 is a confirmed run that was not cancelled, 3 a move cancelled after a confirmed
    // row; in both, data may have changed. Status 2, a cancel before any confirmed row, does not
    // count as a run.
    const bool gelaufen = liste.loesch_status == 1 || liste.loesch_status == ABGEBROCHEN_NACH_BESTAETIGUNG;
    stoerungsaktionen::schliesse_ab(liste.loesch_status, liste.error_count, gelaufen, fehlertext);
}

}  // namespace

// ---- labels ----

CQString CAuswertStoeliste::gib_text_hoehere_gewalt()
{
    return ist_oesterreich_variante() ? CQString(tr("Setzen Regional außergewöhnliches Ereignis"))
                                      : CQString(tr("Setzen Höhere Gewalt"));
}

CQString CAuswertStoeliste::gib_tipp_hoehere_gewalt()
{
    return ist_oesterreich_variante() ? CQString(tr("Setzen Regional außergewöhnliches Ereignis bei Störung(en)"))
                                      : CQString(tr("Setzen Höhere Gewalt bei Störung(en)"));
}

bool CAuswertStoeliste::bietet_hoehere_gewalt() { return true; }
CQString CAuswertStoeliste::gib_text_maske() { return CBasisAuswertungen::gib_text_maske(); }
CQString CAuswertStoeliste::gib_tipp_maske() { return CBasisAuswertungen::gib_tipp_maske(); }
bool CAuswertStoeliste::bietet_maske() { return true; }
CQString CAuswertStoeliste::gib_text_loeschen() { return CQString(tr("Lösche markierte Störung(en)")); }
CQString CAuswertStoeliste::gib_tipp_loeschen() { return CQString(tr("Lösche markierte Störung(en)")); }
bool CAuswertStoeliste::bietet_loeschen() { return true; }
CQString CAuswertStoeliste::gib_text_verschieben() { return CQString(tr("Störung(en) in ein anderes Netz verschieben")); }
CQString CAuswertStoeliste::gib_tipp_verschieben() { return CQString(tr("Störung(en) in ein anderes Netz verschieben")); }
bool CAuswertStoeliste::bietet_verschieben() { return true; }
CQString CAuswertStoeliste::gib_text_abgeschlossen()
{
    return CQString(tr("Setzen des Flags \u201EBearbeitung abgeschlossen\u201C"));
}
CQString CAuswertStoeliste::gib_tipp_abgeschlossen()
{
    return CQString(tr("Setzen des Flags \u201EBearbeitung abgeschlossen\u201C"));
}
bool CAuswertStoeliste::bietet_abgeschlossen() { return true; }

// ---- mask ----

void CAuswertStoeliste::zeige_maske_zeile(int a)
{
    CStoerung* st = suche_stoerung_zeile(a);
    if (!st) {
        signalton();
        return;
    }
    if (anbindung().oeffne_stoerung) anbindung().oeffne_stoerung(st);
}

// ---- delete ----

void CAuswertStoeliste::loesche_zeile(int a)
{
    if (a < 0) {
        // The argument alone does not tell the opening call from the closing one: with one row
        // marked both pass -1. Status 0 marks the opening call, so a run has to hold another value
        // once its question was asked.
        if (loesch_status == 0) {
            const CQString text = CQString(QString(frage_text(-a, "löschen")) + QLatin1Char('\n') +
                                           tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank gelöscht !!!"));
            beginne_nach_frage(*this, text);
            return;
        }
        schliesse_ab(*this, CQString(tr("%1 Fehler beim Löschen der Störungen")));
        return;
    }
    if (loesch_status != 1) return;
    CStoerung* st = suche_stoerung_zeile(a);
    // A row without a fault only beeps here; it is not added to error_count.
    if (!st) {
        signalton();
        return;
    }
    if (!darf_loeschen()) {
        melde_ohne_recht(*this, *st, "Löschen");
        return;
    }
    // The fields set in SPruefung choose the checks. Deleting asks for two, moving adds the
    // voltage class, and the two modifying actions ask for abgeschlossen alone.
    SPruefung p;
    p.abgeschlossen = true;
    p.auftraege = true;
    if (!pruefe(*this, *st, "Löschen", p)) return;
    zeige_status(CQString(tr("Lösche Störung '%1'").arg(st->gib_schluessel_text())));
    // The form is closed while st still exists. The key text was read before as well, and nothing
    // uses st after the hook, so the hook may destroy the fault.
    schliesse_formular(st);
    if (!anbindung().loesche_stoerung) {
        CQCat::gib_instanz()->error(CQString(tr("Löschen Störung '%1': nicht verfügbar").arg(st->gib_schluessel_text())));
        ++error_count;
        return;
    }
    anbindung().loesche_stoerung(st, true);
}

// ---- move ----

void CAuswertStoeliste::verschiebe_zeile(int a)
{
    if (a < 0) {
        if (loesch_status == 0) {
            // The first call of a run: the errors of all rows are summed.
            error_count = 0;
            return;
        }
        schliesse_ab(*this, CQString(tr("%1 Fehler beim Verschieben der Störungen")));
        return;
    }
    // A cancel ends the run: no further dialog for later rows.
    if (loesch_status == 2 || loesch_status == ABGEBROCHEN_NACH_BESTAETIGUNG) return;
    // Status 2 and 3 have returned above, so this starts from 0 or 1. Row one confirmed and row
    // two cancelled gives 1 to 3; a cancel at row one gives 0 to 2.
    const auto abbrechen = [this] { loesch_status = loesch_status == 1 ? ABGEBROCHEN_NACH_BESTAETIGUNG : 2; };

    fspgklasse = gib_spgklasse_zeile(a);
    std::shared_ptr<CGGDatensatzBasis> ziel;
    if (!anbindung().waehle_netz ||
        !anbindung().waehle_netz(gib_hauptwidget(), fspgklasse, gib_netzbetreiber_zeile(a), ziel)) {
        abbrechen();
        return;
    }
    fzielnetz = ziel;
    if (!fzielnetz) {
        melde(0, CQString(tr("Auswahl")), CQString(tr("Kein Netz ausgewählt!")));
        abbrechen();
        return;
    }
    CStoerung* alt = suche_stoerung_zeile(a);
    // Unlike in delete, a missing fault is logged and counted. The status is left alone, so the
    // run goes on with the next row.
    if (!alt) {
        signalton();
        CQCat::gib_instanz()->warn(CQString(tr("Verschieben Störung: kein Name konnte ermittelt werden!")));
        ++error_count;
        return;
    }
    const CQString netztext = fzielnetz->gib_text(0, true);
    if (!frage(CQString(tr("Störungen '%1' in das Netz '%2' verschieben?").arg(alt->gib_schluessel_text(), netztext)))) {
        abbrechen();
        return;
    }
    // Must come before the status is set: it is still 0 only at the first confirmed row, so the
    // wait cursor is switched on once per run.
    if (loesch_status == 0) setze_wartecursor(true);
    loesch_status = 1;
    // Tested after the status became 1, so a run whose rows are all refused here still counts as
    // one that took place in schliesse_ab().
    if (!darf_verschieben()) {
        melde_ohne_recht(*this, *alt, "Verschieben");
        return;
    }
    SPruefung p;
    p.abgeschlossen = true;
    p.spannung = true;
    p.spgklasse = fspgklasse;
    p.auftraege = true;
    if (!pruefe(*this, *alt, "Verschieben", p)) return;
    zeige_status(CQString(tr("Verschiebe Störung '%1' in Netz '%2'").arg(alt->gib_schluessel_text(), netztext)));
    schliesse_formular(alt);

    const CSchluessel& zielschluessel = fzielnetz->gib_schluessel_wert();
    // The move keeps the fault number, so the target network is searched for it before a copy is
    // made. A hit costs one error and leaves the old fault as it is.
    if (gibt_stoerung(zielschluessel.netz_nr, zielschluessel.evunummer, zielschluessel.jahr, alt->gib_o())) {
        CQCat::gib_instanz()->error(CQString(tr("Verschieben Störung '%1': im Netz bereits vorhanden").arg(netztext)));
        ++error_count;
        return;
    }
    if (!anbindung().verschiebe_stoerung) {
        CQCat::gib_instanz()->error(
            CQString(tr("Verschieben Störung '%1': nicht verfügbar").arg(alt->gib_schluessel_text())));
        ++error_count;
        return;
    }
    // The copy keeps the old fault's data and gets the target's key and network, which belong
    // together and must both be set before the hook sees it. When the hook returns false, kopie is
    // neither read nor deleted here.
    auto* kopie = new CStoerung(*alt);
    kopie->setze_schluessel(zielschluessel);
    kopie->setze_gg(fzielnetz);
    // Listed only once stored: a failed move may destroy the copy.
    if (anbindung().verschiebe_stoerung(alt, kopie)) {
        std::vector<CStoerung*>& alle = gib_alle_stoerungen();
        // The search covers a hook that has listed the copy itself. A second entry for the same
        // pointer would give the fault two rows, because auswerten() walks this list and keeps
        // rows with equal keys.
        if (std::find(alle.begin(), alle.end(), kopie) == alle.end()) alle.push_back(kopie);
    }
}

// ---- force majeure ----

void CAuswertStoeliste::setze_hoehere_gewalt_zeile(int a)
{
    if (a < 0) {
        if (loesch_status == 0) {
            CQString text;
            CQString kennziffer;
            const bool angenommen =
                anbindung().eingabe_hoehere_gewalt && anbindung().eingabe_hoehere_gewalt(gib_hauptwidget(), text, kennziffer);
            // A cancelled input changes nothing.
            if (!angenommen) {
                // Must not stay 0: the closing call with -1 would be taken for an opening call and
                // show the input again. With 2 the rows are skipped and schliesse_ab() ends the
                // run.
                loesch_status = 2;
                return;
            }
            textHG = text;
            kennzifferHG = kennziffer;
            const CQString frage_zeile =
                CQString(QString(frage_text(-a, "modifizieren")) + QLatin1Char('\n') +
                         tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank modifiziert !!!"));
            beginne_nach_frage(*this, frage_zeile);
            return;
        }
        schliesse_ab(*this, CQString(tr("%1 Fehler beim Setzen der Höheren Gewalt bei Störungen")));
        return;
    }
    if (loesch_status != 1) return;
    CStoerung* st = suche_stoerung_zeile(a);
    if (!st) {
        signalton();
        return;
    }
    SPruefung p;
    p.abgeschlossen = true;
    if (!pruefe(*this, *st, "Modifizieren", p)) return;
    const CQString text = st->gib_schluessel_text();
    zeige_status(CQString(tr("Modifizieren Störung '%1'").arg(text)));
    schliesse_formular(st);
    // Outside the Austrian variant an empty Kennziffer refuses each row that got this far, so four
    // such rows give four errors. In the Austrian variant the empty value goes on to the hook.
    if (!ist_oesterreich_variante() && kennzifferHG.isEmpty()) {
        CQCat::gib_instanz()->error(CQString(tr("Störung '%1': Leere Kennziffer für HG, wird nicht bearbeitet").arg(text)));
        ++error_count;
        return;
    }
    if (anbindung().setze_hoehere_gewalt && anbindung().setze_hoehere_gewalt(st, kennzifferHG, textHG))
        CQCat::gib_instanz()->info(CQString(tr("Störung '%1' Höhere Gewalt gesetzt").arg(text)));
    else
        ++error_count;
}

// ---- completion flag ----

void CAuswertStoeliste::setze_abgeschlossen_zeile(int a)
{
    if (a < 0) {
        if (loesch_status == 0) {
            const CQString text =
                CQString(QString(frage_text(-a, "modifizieren")) + QLatin1Char('\n') +
                         tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank modifiziert !!!"));
            if (beginne_nach_frage(*this, text)) ok_count = 0;
            return;
        }
        // Read before the reset, because the rest of the closing depends on it. The reset to 0
        // lets the next call with a negative number open a new run.
        const bool gelaufen = loesch_status == 1;
        loesch_status = 0;
        if (gelaufen) baue_baum();
        setze_wartecursor(false);
        leere_status();
        if (!gelaufen) return;
        // Errors take precedence and their message carries both counts, such as 2 errors and 3
        // flags set. With both at 0, as when no marked row led to a fault, nothing is shown.
        if (error_count >= 1) {
            zeige_protokollfenster();
            melde(1, gib_programmname(),
                  CQString(tr("%1 Fehler beim Setzen des Flags 'Bearbeitung abgeschlossen'\nbei %2 Störung(en) Flag "
                              "gesetzt")
                               .arg(error_count)
                               .arg(ok_count)));
        } else if (ok_count >= 1) {
            zeige_protokollfenster();
            melde(0, gib_programmname(),
                  CQString(tr("%1 Störung(en) Flag 'Bearbeitung abgeschlossen' gesetzt").arg(ok_count)));
        }
        return;
    }
    if (loesch_status != 1) return;
    CStoerung* st = suche_stoerung_zeile(a);
    if (!st) return;
    SPruefung p;
    p.abgeschlossen = true;
    if (!pruefe(*this, *st, "Modifizieren", p)) return;
    const CQString text = st->gib_schluessel_text();
    zeige_status(CQString(tr("Modifizieren Störung '%1'").arg(text)));
    schliesse_formular(st);
    if (anbindung().setze_abgeschlossen && anbindung().setze_abgeschlossen(st)) {
        CQCat::gib_instanz()->info(CQString(tr("Störung '%1' Flags 'Bearbeitung abgeschlossen' gesetzt").arg(text)));
        ++ok_count;
    } else {
        ++error_count;
    }
    // Sounds after success and after failure of the hook; a row without a fault or refused by the
    // check has returned before.
    signalton();
}
