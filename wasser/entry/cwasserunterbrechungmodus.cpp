/*
 * Builds the page for one fault and turns button and row signals into changes of its stages.
 * setze_stoerung has to run first, because it stores the fault, creates the widgets and connects
 * their signals. In row mode fitems holds one item per row in display order, and the slots keep it
 * in step with the fault's stages. In table mode fitems stays empty unless a single stage was
 * asked for, and the table is refilled instead.
 */
#include "wasser/entry/cwasserunterbrechungmodus.h"

#include "wasser/entry/cwasserunterbr_einzel.h"
#include "wasser/entry/cwasserunterbr_widget.h"
#include "wasser/entry/cwasserunterbrechcontainerwidget.h"
#include "wasser/entry/cwasserunterbritem_widget.h"
#include "wasser/entry/cwasserunterbrkopf_widget.h"
#include "wasser/entry/cwasservu_liste.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QGridLayout>

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>

// ---- items

QWidget* CWasserUnterbrechungItemStd::gib_widget() { return fzeile; }

void CWasserUnterbrechungItemStd::setze_nummer(int nummer)
{
    if (fzeile) fzeile->setze_nummer(static_cast<unsigned>(nummer));
}

void CWasserUnterbrechungItemStd::setze_schreibgeschuetzt(bool bwrite)
{
    if (fzeile) fzeile->setze_schreibgeschuetzt(bwrite);
}

// ---- list mode

CWasserUnterbrechungModus::CWasserUnterbrechungModus(QGridLayout* alayout, QWidget* aseite,
                                                     CWasserUnterbrechContainerWidget* acontainer)
    : fcontainer(acontainer), flayout(alayout), fseite(aseite)
{
}

CWasserUnterbrechungModus::~CWasserUnterbrechungModus()
{
    // Deletes the items only; the row widgets they point to are not touched here.
    for (CWasserUnterbrechungItemStd* item : fitems) delete item;
}

int CWasserUnterbrechungModus::gib_anzahl() const { return static_cast<int>(fitems.size()); }

CWasserUnterbrechungItem* CWasserUnterbrechungModus::gib_item(int position) const
{
    // The test is made on the signed value, since a negative position cast to size_t would become
    // a huge index.
    if (position < 0 || position >= static_cast<int>(fitems.size()))
        throw std::out_of_range("CWasserUnterbrechungModus::gib_item");
    return fitems[static_cast<size_t>(position)];
}

bool CWasserUnterbrechungModus::ist_listenmodus() const { return fcontainer && fcontainer->ist_listenmodus(); }

int CWasserUnterbrechungModus::nummeriere_items()
{
    int nummer = 0;
    // Counting starts at 1 and follows the order of fitems: three rows get 1, 2 and 3 and the
    // result is 3. Without rows it is 0.
    for (CWasserUnterbrechungItemStd* item : fitems) item->setze_nummer(++nummer);
    return nummer;
}

int CWasserUnterbrechungModus::setze_schreibgeschuetzt(bool bwrite)
{
    for (CWasserUnterbrechungItemStd* item : fitems) item->setze_schreibgeschuetzt(bwrite);
    return static_cast<int>(fitems.size());
}

void CWasserUnterbrechungModus::entferne_item_slot(CWasserUnterbrechungItem*) {}

void CWasserUnterbrechungModus::vu_liste_refresh()
{
    // Either pointer may be null: the table is created only in table mode, the summary block only
    // on a page for the whole fault.
    if (fliste) fliste->fuelle_tabelle();
    if (fsummen) fsummen->aktualisiere();
}

// ---- standard list mode

int CWasserUnterbrechungModusStd::gib_anzahl() const { return CWasserUnterbrechungModus::gib_anzahl(); }

CWasserUnterbrechungItem* CWasserUnterbrechungModusStd::gib_item(int position) const
{
    return CWasserUnterbrechungModus::gib_item(position);
}

int CWasserUnterbrechungModusStd::setze_schreibgeschuetzt(bool bwrite)
{
    return CWasserUnterbrechungModus::setze_schreibgeschuetzt(bwrite);
}

CWasserUnterbritem_widget* CWasserUnterbrechungModusStd::neue_zeile(CWasserVersorgungsstufen* astufe, const char* name,
                                                                    bool aneu)
{
    auto* zeile = new CWasserUnterbritem_widget(fcontainer->gib_innenwidget(), CQString(name));
    // setze_stufe creates the item that the next line stores, so it must come before gib_item. The
    // signals are connected after this, so filling the row for the first time does not reach the
    // slots.
    zeile->setze_stufe(astufe, aneu, fstoeerf);
    fitems.push_back(zeile->gib_item());
    fcontainer->fuege_zeile_hinzu(zeile);
    connect(zeile, &CWasserUnterbritem_widget::entferne_item_signal, this,
            qOverload<CWasserUnterbrechungItemStd*>(&CWasserUnterbrechungModusStd::entferne_item_slot));
    connect(zeile, &CWasserUnterbritem_widget::wert_geandert_signal, this,
            &CWasserUnterbrechungModusStd::wert_geandert_slot);
    return zeile;
}

void CWasserUnterbrechungModusStd::schliesse_zeilen()
{
    // The row is fetched from its item before the item is deleted. The vector is emptied only
    // after the loop, so the iteration stays valid; the stages themselves remain with the fault.
    for (CWasserUnterbrechungItemStd* item : fitems) {
        if (QWidget* zeile = item->gib_widget()) zeile->close();
        delete item;
    }
    fitems.clear();
}

int CWasserUnterbrechungModusStd::setze_stoerung(CWasserStoerung* astoerung, CWasserVersorgungsstufen* avustufe,
                                                 QWidget* astoeerf)
{
    // Thrown before a member is changed, so a failed call leaves the page as it was.
    if (!astoerung) throw std::bad_alloc();
    fstoerung = astoerung;
    fstoeerf = astoeerf;
    // A call for a single stage creates no summary block, which is why fsummen is tested before it
    // is used elsewhere.
    if (!avustufe && !fsummen) {
        fsummen = new CWasserUnterbr_widget(fseite);
        fsummen->setze_stoerung(fstoerung);
        flayout->addWidget(fsummen, 0, 0);
        connect(fsummen, &CWasserUnterbr_widget::neueVersorgung_signal, this,
                &CWasserUnterbrechungModusStd::neue_unterbrechung_slot);
        connect(fsummen, &CWasserUnterbr_widget::refreshVersorgung_signal, this,
                &CWasserUnterbrechungModusStd::refreshVersorgung_slot);
        connect(fsummen, &CWasserUnterbr_widget::LoescheAlleVU_signal, this,
                &CWasserUnterbrechungModusStd::LoescheAlleVU_slot);
    }
    flayout->addWidget(fcontainer, 1, 0);
    // A single stage is shown as a row even if the container is in table mode.
    if (!fcontainer->ist_listenmodus() || avustufe) {
        if (!fkopf) {
            fkopf = new CWasserUnterbrkopf_widget(fcontainer);
            fcontainer->setze_kopf(fkopf);
        }
        // Old rows go first; otherwise a second call would show the stages twice. The header above
        // them is kept.
        schliesse_zeilen();
        if (avustufe) {
            neue_zeile(avustufe, "WasserUnterbrechungOS", false);
        } else {
            const auto stufen = fstoerung->gib_versorgungsstufen();
            for (CWasserVersorgungsstufen* stufe : stufen) neue_zeile(stufe, "CWasserUnterbrechungModus", false);
        }
    } else if (!fliste) {
        fliste = new CWasserVU_liste(fcontainer->gib_innenwidget(), QCoreApplication::translate("CWasserUnterbrechungModus", "VU-Liste"),
                                     Qt::WindowFlags(), fstoerung, fcontainer, fstoeerf);
    }
    // The result is the number of rows, hence 0 when the table is shown.
    return nummeriere_items();
}

void CWasserUnterbrechungModusStd::neue_unterbrechung_slot()
{
    // A read-only fault keeps its stages.
    if (!fstoerung || fstoerung->ist_schreibgeschuetzt()) return;
    // The fault creates the stage and the default values are set before anything is shown, so
    // dialog and row open with them already filled in.
    CWasserVersorgungsstufen* stufe = fstoerung->neue_versorgungsstufe(false);
    stufe->setze_vorgabewerte();
    if (fcontainer->ist_listenmodus()) {
        auto* dialog = new CWasserUnterbr_Einzel(fcontainer, CQString(tr("Versorgungsstufe modifizieren")), true,
                                                 Qt::WindowFlags(), stufe, fcontainer, fstoeerf);
        // exec() returns only when the dialog is closed, so the check at the end sees the stage as
        // the user left it.
        dialog->exec();
    } else {
        neue_zeile(stufe, "CWasserUnterbrechungModusStd", true);
    }
    nummeriere_items();
    CQString meldung;
    fstoerung->pruefe_alle(meldung);
}

void CWasserUnterbrechungModusStd::entferne_item_slot(CWasserUnterbrechungItemStd* aitem)
{
    if (!fstoerung || fstoerung->ist_schreibgeschuetzt()) return;
    // Looks for the pointer without dereferencing it, so an unknown item is only logged and
    // neither fault nor row changes.
    const auto pos = std::find(fitems.begin(), fitems.end(), aitem);
    if (pos == fitems.end()) {
        CQCat::gib_instanz()->error(
            QStringLiteral("CWasserUnterbrechungModus: aitem ist nicht Bestandteil dieses Widgets! line:%1")
                .arg(424)
                .toStdString());
        return;
    }
    fitems.erase(pos);
    try {
        // The stage is read from aitem, so the item must live until after this call. Only CQFehler
        // is caught; another exception would leave the slot.
        fstoerung->entferne_versorgungsstufe(aitem->gib_vustufe(), false);
    } catch (const CQFehler& fehler) {
        // A slot must not throw: the stage was not the fault's, so only the
        // row goes.
        CQCat::gib_instanz()->error(CQString(QStringLiteral("CWasserUnterbrechungModus: ") + fehler.gib_text()));
    }
    // This runs while the row's own delete handler is still waiting for its signal to return. The
    // row is closed first, because the item is what leads to it.
    if (QWidget* zeile = aitem->gib_widget()) zeile->close();
    delete aitem;
    nummeriere_items();
    // Without an entry form attached, the page asks to be closed after a removal.
    if (!ferfassung) emit schliesse_widget_signal();
}

void CWasserUnterbrechungModusStd::LoescheAlleVU_slot()
{
    if (!fstoerung || fstoerung->ist_schreibgeschuetzt()) return;
    // The loop runs over a local list, so taking stages out of the fault does not disturb the
    // iteration.
    const auto stufen = fstoerung->gib_versorgungsstufen();
    for (CWasserVersorgungsstufen* stufe : stufen) fstoerung->entferne_versorgungsstufe(stufe, true);
    CQString meldung;
    fstoerung->pruefe_alle(meldung);
    if (fcontainer->ist_listenmodus()) {
        // Refills the table and refreshes the summary block, so the row steps below are not
        // needed.
        vu_liste_refresh();
        return;
    }
    schliesse_zeilen();
    wert_geandert_slot();
}

void CWasserUnterbrechungModusStd::wert_geandert_slot()
{
    // Rows send their signal after writing to the stage, so the summary block reads the new
    // values.
    if (fsummen) fsummen->aktualisiere();
}

int CWasserUnterbrechungModusStd::refreshVersorgung_slot()
{
    CQCat::gib_instanz()->debug("CWasserUnterbrechungModusStd::refreshVersorgung_slot()");
    if (fcontainer->ist_listenmodus()) {
        vu_liste_refresh();
    } else if (fstoerung) {
        const auto stufen = fstoerung->gib_versorgungsstufen();
        for (CWasserVersorgungsstufen* stufe : stufen) {
            // Rows are matched by stage pointer. With stages A, B and C and rows for A and B, two
            // rows are refreshed, C gets a new one at the end, and 3 is returned. The search
            // starts afresh for each stage because neue_zeile may reallocate fitems and invalidate
            // iterators.
            const auto item = std::find_if(fitems.begin(), fitems.end(), [stufe](CWasserUnterbrechungItemStd* i) {
                return i->gib_vustufe() == stufe;
            });
            if (item != fitems.end())
                (*item)->gib_zeile()->aktualisiere();
            else
                neue_zeile(stufe, "CWasserUnterbrechungModusStd", false);
        }
        wert_geandert_slot();
    }
    return nummeriere_items();
}
