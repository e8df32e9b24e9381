// Stepping from the fault of the active window to the next or previous one,
// in the order of the fault tree or of the begin times.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/zevav_anbindung.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Start value of the search in seconds, about 1157 days. The comparison is strict, so a fault that
// far away or farther is not a candidate.
constexpr int32_t KEIN_ABSTAND = 99999999;
// Level of a fault row in the data tree.
constexpr int STOERUNGSZEILE = 4;

// Linear search for the smallest non-negative distance from the current begin time. From 10:00
// forwards, faults at 10:05, 10:30 and 09:50 give 300, 1800 and -600 seconds, so 10:05 wins. An
// equal begin time gives 0 and counts in both directions; on a tie the first in the list wins.
CStoerung* naechste_nach_beginn(CStoerung* aktuell, bool vorwaerts)
{
    if (!aktuell) return nullptr;
    const CZeitVDN beginn = aktuell->gib_ta();
    int32_t bester = KEIN_ABSTAND;
    CStoerung* kandidat = nullptr;
    for (CStoerung* s : gib_alle_stoerungen()) {
        if (s == aktuell) continue;
        // The operands are swapped for the backward direction, so the wanted side gives
        // non-negative values either way.
        const int32_t abstand = vorwaerts ? CZeitVDN::gib_differenz_sekunden(s->gib_ta(), beginn)
                                          : CZeitVDN::gib_differenz_sekunden(beginn, s->gib_ta());
        if (abstand >= 0 && abstand < bester) {
            bester = abstand;
            kandidat = s;
        }
    }
    return kandidat;
}

}  // namespace

// Returns null without a tree, when the row reached is not a fault row or when nothing was read; a
// record read in vain is then freed by the unique_ptr. On success the fault joins the global list,
// and the caller must not delete it.
CStoerung* lies_stoerung_im_baum(bool vorwaerts, int filter)
{
    const auto& dienste = gib_komponentenbaum_dienste();
    CClientKomponentenBaum* baum =
        dienste.gib_dockbaum ? dienste.gib_dockbaum(CClientKomponentenBaum::STOERUNGSBAUM) : nullptr;
    if (!baum) return nullptr;
    // Has to run before currentItem() is read below, because the check concerns the row that this
    // step reaches.
    std::unique_ptr<CSt_base> gelesen =
        vorwaerts ? baum->naechster_datensatz(nullptr, filter) : baum->voriger_datensatz(nullptr, filter);
    // The tree reads by the id of any row it reaches; only a fault row
    // carries a fault.
    const QTreeWidgetItem* zeile = baum->currentItem();
    if (!zeile || zeile->type() != STOERUNGSZEILE) return nullptr;
    auto* stoerung = dynamic_cast<CStoerung*>(gelesen.get());
    if (!stoerung) return nullptr;
    // The loaded faults own the record read.
    gelesen.release();
    gib_alle_stoerungen().push_back(stoerung);
    return stoerung;
}

// Order mode 0 follows the fault tree and may load a fault; any other value searches the loaded
// faults by begin time. Without an active fault the time search finds nothing, while the tree
// still steps from its own position.
void CUX_Zevav::blaettere_stoerung(bool vorwaerts, int ordnungsmodus)
{
    CStoerung* aktuell = gib_aktive_stoerung();
    CStoerung* kandidat = nullptr;
    if (ordnungsmodus == 0) {
        setze_wartecursor(true);
        kandidat = lies_stoerung_im_baum(vorwaerts, 0);
    } else {
        kandidat = naechste_nach_beginn(aktuell, vorwaerts);
    }
    if (!kandidat) {
        // Reset before the message box, so the user does not answer it under a wait cursor.
        setze_wartecursor(false);
        if (vorwaerts)
            CQMessageBox::information(gib_hauptwidget(), CQString("Nächste Störung"),
                                      CQString("Keine Störung in Vorwärtsrichtung vorhanden\n"
                                               "evt. in Rückwärtsrichtung versuchen"));
        else
            CQMessageBox::information(gib_hauptwidget(), CQString("Vorige Störung"),
                                      CQString("Keine Störung in Rückwärtsrichtung vorhanden\n"
                                               "evt. in Vorwärtsrichtung versuchen"));
        return;
    }
    // If the candidate already has a window, that one comes forward and the current form keeps its
    // fault.
    if (!fokussiere_fenster(kandidat)) {
        const SZevavAnbindung& a = gib_zevav_anbindung();
        // With aktuell null this matches a fault form showing no fault, which is why aktuell is
        // tested again before it is detached.
        QWidget* form = finde_stoerungsfenster(aktuell);
        if (!form) {
            // A new form shows the candidate from the start.
            if (a.erzeuge_stoerungsform)
                form = a.erzeuge_stoerungsform(gib_modul_mdi(), CQString("CStoerungsfenster"), kandidat, 0);
            QMdiArea* mdi = gib_modul_mdi();
            if (form && mdi && !qobject_cast<QMdiSubWindow*>(form->parentWidget())) mdi->addSubWindow(form);
        } else {
            if (aktuell) {
                // The order matters: editing ends while the form still holds the old fault, then
                // that fault is detached, and only then is the candidate shown.
                if (!aktuell->ist_schreibgeschuetzt() && a.setze_bearbeitungsmodus)
                    a.setze_bearbeitungsmodus(form, 0);
                if (a.loese_stoerung_von_form) a.loese_stoerung_von_form(form);
            }
            if (a.zeige_stoerung_in_form) a.zeige_stoerung_in_form(form, kandidat, 0);
        }
        if (form) {
            if (auto* fenster = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
                fenster->show();
                if (QMdiArea* mdi = fenster->mdiArea()) mdi->setActiveSubWindow(fenster);
            }
            form->show();
            form->setFocus();
        }
    }
    setze_wartecursor(false);
}

void CUX_Zevav::SlotStoerungNach()
{
    // E_JA selects the tree order (0), any other value the order of begin times (1).
    blaettere_stoerung(true, gib_sv_privat_verhalten_stoerungstabulator().gib_wert() == E_JA ? 0 : 1);
}

void CUX_Zevav::SlotStoerungVor()
{
    blaettere_stoerung(false, gib_sv_privat_verhalten_stoerungstabulator().gib_wert() == E_JA ? 0 : 1);
}
