/*
 * Decides between rows and table, builds the chosen view and keeps it in step with the stages of
 * the fault. setze_stoerung is the entry: it sets up the head page, whose signals ask this code to
 * add, remove or re-read stages, and then fills the container with a table or with rows. A change
 * goes into the fault first and the view follows, by a table refresh or by adding, re-reading or
 * closing rows. In row mode fzeilen holds the entries, and their numbers come from the fault's
 * sorted stages, not from the position on screen. The container must have its mode before a write
 * lock set on it can reach the rows.
 */
#include "gas/seiten/unterbrechung/cgasunterbrechcontainerwidget.h"

#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/seiten/unterbrechung/cgasunterbr_einzel.h"
#include "gas/seiten/unterbrechung/cunterbr_widget.h"
#include "gas/seiten/unterbrechung/cunterbritem_widget.h"
#include "gas/seiten/unterbrechung/cunterbrkopf_widget.h"
#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QGridLayout>
#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

unsigned gib_anzahl_vu_in_liste() { return gib_uint_einstellung("/Privat/Anzahl VU in Liste"); }

// ---- container

namespace {

// Without a table the rows show every stage.
bool ist_gas_tabellenmodus(const CGasStoerung* astoerung, const bool* zeilen_erzwingen)
{
    // No fault counts as 0 stages. With a setting of 10, 9 stages give rows and 10 give the table;
    // with a setting of 0 even an empty fault gets the table, provided a table factory is
    // registered and rows are not forced.
    const unsigned stufen = astoerung ? static_cast<unsigned>(astoerung->gib_versorgungsstufen().size()) : 0u;
    const bool erzwungen = zeilen_erzwingen && *zeilen_erzwingen;
    return !erzwungen && stufen >= gib_anzahl_vu_in_liste() && static_cast<bool>(gib_gas_vu_liste());
}

}  // namespace

// The view is chosen while the base class is being constructed, before fstoerung is set, which is
// why the helper takes the fault as a parameter instead of reading the member.
CGasUnterbrechContainerWidget::CGasUnterbrechContainerWidget(QWidget* eltern, const CQString& name,
                                                             Qt::WindowFlags flags, CGasStoerung* astoerung,
                                                             const bool* zeilen_erzwingen)
    : CSektorUnterbrechContainer(eltern, name, flags, ist_gas_tabellenmodus(astoerung, zeilen_erzwingen),
                                 QStringLiteral("fzeilenbereich")),
      fstoerung(astoerung)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CGasUnterbrechContainerWidget") : QString(name));
    if (QScrollArea* scroll = gib_scrollbereich()) {
        scroll->viewport()->setBackgroundRole(QPalette::Window);
        scroll->viewport()->setAutoFillBackground(true);
    } else {
        // setze_stoerung adds the table's widget through the layout of this area, so the area
        // needs one when there is no scroll area.
        new QVBoxLayout(gib_zeilenbereich());
    }
    languageChange();
}

void CGasUnterbrechContainerWidget::setze_modus(CGasUnterbrechungModus* amodus)
{
    if (!amodus) throw std::bad_alloc();
    fmodus = amodus;
}

// Without a mode the call has no effect and is not remembered; a mode set later does not learn of
// it.
void CGasUnterbrechContainerWidget::setze_schreibgeschuetzt(bool bwrite)
{
    if (fmodus) fmodus->setze_schreibgeschuetzt(bwrite);
}

void CGasUnterbrechContainerWidget::languageChange() { setWindowTitle(tr("CGasUnterbrechContainerWidget")); }

// ---- entries

QWidget* CGasUnterbrechungItemStd::gib_widget() { return fzeile; }

void CGasUnterbrechungItemStd::setze_nummer(unsigned nummer)
{
    if (fzeile) fzeile->setze_nummer(nummer);
}

void CGasUnterbrechungItemStd::setze_schreibgeschuetzt(bool bwrite)
{
    if (fzeile) fzeile->setze_schreibgeschuetzt(bwrite);
}

// The stage is written before the row re-reads, otherwise the row would show the old time again.
// Without a row the stage is still changed.
void CGasUnterbrechungItemStd::setze_beginn(const CZeitVDN& zeit)
{
    fstufe->setze_vu_beginn(zeit);
    if (fzeile) fzeile->lese_werte_neu();
}

void CGasUnterbrechungItemStd::setze_ende(const CZeitVDN& zeit)
{
    fstufe->setze_vu_ende(zeit);
    if (fzeile) fzeile->lese_werte_neu();
}

// ---- list mode

CGasUnterbrechungModus::CGasUnterbrechungModus(QGridLayout* alayout, QWidget* aseite,
                                               CGasUnterbrechContainerWidget* acontainer)
    : fcontainer(acontainer), flayout(alayout), fseite(aseite)
{
}

// The mode owns its entries and its table. For the standard mode the entries in fzeilen are
// already gone here, because the derived destructor runs first.
CGasUnterbrechungModus::~CGasUnterbrechungModus()
{
    for (CGasUnterbrechungItem* item : fitems) delete item;
    delete fliste;
}

bool CGasUnterbrechungModus::ist_tabellenmodus() const { return fcontainer && fcontainer->ist_tabellenmodus(); }

// Valid indexes run from 0 to the count less one; anything else gives null. With 3 entries, 2
// gives the last one, while 3 and -1 give null.
CGasUnterbrechungItem* CGasUnterbrechungModus::gib_item(int index) const
{
    return index >= 0 && index < static_cast<int>(fitems.size()) ? fitems[static_cast<size_t>(index)] : nullptr;
}

std::pair<CZeitVDN, CZeitVDN> CGasUnterbrechungModus::gib_vorgaenger_zeitraum(const CGasVersorgungsstufen* astufe) const
{
    const CGasVersorgungsstufen* vorher = astufe ? astufe->gib_vorgaenger() : nullptr;
    if (vorher && vorher->ist_kundengruppe_1()) return {vorher->gib_vu_beginn(), vorher->gib_vu_ende()};
    return {CZeitVDN(), CZeitVDN()};
}

// gib_anzahl and gib_item are virtual, so this loop also serves the standard mode, where it walks
// fzeilen instead of fitems. Both must be overridden together, because the result of gib_item is
// used without a test.
void CGasUnterbrechungModus::setze_schreibgeschuetzt(bool bwrite)
{
    for (int i = 0; i < gib_anzahl(); ++i) gib_item(i)->setze_schreibgeschuetzt(bwrite);
}

// An entry that is not in the list is logged and left alone. For a known one the order matters:
// the stage is read from the entry, so the entry may be deleted only after the fault has dropped
// the stage.
void CGasUnterbrechungModus::entferne_item_slot(CGasUnterbrechungItem* aitem)
{
    auto it = std::find(fitems.begin(), fitems.end(), aitem);
    if (it == fitems.end()) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("CGasUnterbrechungModus: aitem ist nicht Bestandteil dieses Widgets! line:%1").arg(__LINE__)));
        return;
    }
    fitems.erase(it);
    if (fstoerung) fstoerung->entferne_versorgungsstufe(aitem->gib_versorgungsstufe(), false);
    delete aitem;
}

void CGasUnterbrechungModus::wert_geandert_slot()
{
    CQCat::gib_instanz()->error(CQString("CGasUnterbrechungModus::wert_geandert_slot()"));
}

void CGasUnterbrechungModus::refreshVersorgung_slot()
{
    CQCat::gib_instanz()->debug(CQString("CGasUnterbrechungModus::refreshVersorgung_slot()"));
    if (ist_tabellenmodus()) vu_liste_refresh();
}

// The head page belongs to the standard mode, hence the cast. Table and totals are refreshed
// together so that both show the same stages.
void CGasUnterbrechungModus::vu_liste_refresh()
{
    if (fliste) fliste->aktualisiere();
    if (auto* std = dynamic_cast<CGasUnterbrechungModusStd*>(this); std && std->gib_kopfseite())
        std->gib_kopfseite()->aktualisiere_summen();
}

// ---- standard list mode

CGasUnterbrechungModusStd::~CGasUnterbrechungModusStd()
{
    // Deletes just the entries; the row widgets are children of the container's row area and are
    // not closed here, unlike in schliesse_zeilen.
    for (CGasUnterbrechungItemStd* item : fzeilen) delete item;
    fzeilen.clear();
}

CGasUnterbrechungItem* CGasUnterbrechungModusStd::gib_item(int index) const
{
    return index >= 0 && index < static_cast<int>(fzeilen.size()) ? fzeilen[static_cast<size_t>(index)] : nullptr;
}

void CGasUnterbrechungModusStd::schliesse_zeilen()
{
    for (CGasUnterbrechungItemStd* item : fzeilen) {
        if (CUnterbritem_widget* zeile = item->gib_zeile()) {
            zeile->close();
            // deleteLater leaves the widget alive until control is back in the event loop, so a
            // handler of the row that is still running does not lose its object.
            zeile->deleteLater();
        }
        delete item;
    }
    fzeilen.clear();
}

// With avustufe the view is one row without a head page, as the single-stage dialog needs it;
// without it the head page is rebuilt and the stages follow as table or rows. A null fault throws
// before any member is changed.
void CGasUnterbrechungModusStd::setze_stoerung(CGasStoerung* astoerung, CGasVersorgungsstufen* avustufe,
                                               QWidget* astoeerf)
{
    if (!astoerung) throw std::bad_alloc();
    fstoerung = astoerung;
    fstoeerf = astoeerf;
    const std::vector<CGasVersorgungsstufen*> stufen = astoerung->gib_versorgungsstufen_sortiert();
    if (avustufe) {
        fkopfseite = nullptr;
    } else {
        if (fkopfseite) {
            flayout->removeWidget(fkopfseite);
            // The record holds the page's input interface, so the page withdraws it before it is
            // deleted.
            fkopfseite->loese_vom_datensatz();
            delete fkopfseite;
        }
        fkopfseite = new CUnterbr_widget(fseite, CQString("CUnterbr_widget"));
        fkopfseite->setze_stoerung(astoerung);
        if (ferfassung) fkopfseite->setze_erfassungswidget(ferfassung);
        flayout->addWidget(fkopfseite, 0, 0);
        // The head page changes no stages itself; its buttons end in these slots, which do the
        // work on the fault.
        connect(fkopfseite, &CUnterbr_widget::neueVersorgung_signal, this, &CGasUnterbrechungModusStd::neue_unterbrechung_slot);
        connect(fkopfseite, &CUnterbr_widget::neueVersorgungKG_signal, this,
                &CGasUnterbrechungModusStd::neue_unterbrechung_kunden_slot);
        connect(fkopfseite, &CUnterbr_widget::refreshVersorgung_signal, this,
                &CGasUnterbrechungModusStd::refreshVersorgung_slot);
        connect(fkopfseite, &CUnterbr_widget::LoescheAlleVU_signal, this, &CGasUnterbrechungModusStd::LoescheAlleVU_slot);
    }
    flayout->addWidget(fcontainer, 1, 0);
    // A single stage is shown as a row even in a container in table mode. The table branch returns
    // early, so it creates neither column head nor rows.
    if (ist_tabellenmodus() && !avustufe) {
        if (fliste) {
            vu_liste_refresh();
        } else if (const FGasVUListe& fabrik = gib_gas_vu_liste()) {
            fliste = fabrik(fcontainer->gib_zeilenbereich(), astoerung, fcontainer, astoeerf);
            if (fliste && fliste->gib_widget()) fcontainer->gib_zeilenbereich()->layout()->addWidget(fliste->gib_widget());
        }
        return;
    }
    if (!fkopf) {
        fkopf = new CUnterbrkopf_widget(fcontainer, "CUnterbrkopf_widget");
        fcontainer->setze_kopf(fkopf);
    }
    fkopf->setze_unterbrechung(astoerung);
    // Old rows go first, so a repeated call does not show a stage twice.
    schliesse_zeilen();
    if (avustufe) {
        fkopf->setze_unterbrechung(avustufe);
        fuege_zeile_hinzu(avustufe, "UnterbrechungOS", false);
    } else {
        if (!stufen.empty()) fkopf->setze_unterbrechung(stufen.front());
        for (CGasVersorgungsstufen* s : stufen) fuege_zeile_hinzu(s, "CGasUnterbrechungModus", false);
    }
    nummeriere_zeilen();
}

// The row gets its stage before it is aligned to the column head and before its entry is fetched.
// The entry goes into fzeilen, and from then on this mode deletes it. The new row goes to the end
// of fzeilen whatever its sort position, so callers renumber afterwards.
CUnterbritem_widget* CGasUnterbrechungModusStd::fuege_zeile_hinzu(CGasVersorgungsstufen* astufe, const char* name,
                                                                  bool aneu)
{
    auto* zeile = new CUnterbritem_widget(fcontainer->gib_zeilenbereich(), CQString(name));
    zeile->setze_unterbrechung(astufe, aneu, fstoeerf);
    if (fkopf) fkopf->richte_aus(zeile);
    fzeilen.push_back(zeile->gib_item());
    fcontainer->fuege_zeile_ein(zeile);
    // The base slot of the same name takes the base entry type and searches fitems; rows must
    // reach the one that searches fzeilen.
    connect(zeile, &CUnterbritem_widget::entferne_item_signal, this,
            QOverload<CGasUnterbrechungItemStd*>::of(&CGasUnterbrechungModusStd::entferne_item_slot));
    connect(zeile, &CUnterbritem_widget::wert_geandert_signal, this, &CGasUnterbrechungModusStd::wert_geandert_slot);
    return zeile;
}

// The number is the stage's place in the sorted list. If the rows stand as A, B, C and the fault
// sorts them A, C, B, they get 1, 3, 2. A stage not found in the fault gets the count plus one,
// and an entry without a stage, or a mode without a fault, falls back to the row position.
void CGasUnterbrechungModusStd::nummeriere_zeilen()
{
    const std::vector<CGasVersorgungsstufen*> sortiert =
        fstoerung ? fstoerung->gib_versorgungsstufen_sortiert() : std::vector<CGasVersorgungsstufen*>();
    for (size_t i = 0; i < fzeilen.size(); ++i) {
        unsigned nummer = static_cast<unsigned>(i + 1);
        if (CGasVersorgungsstufen* s = fzeilen[i]->gib_versorgungsstufe(); s && fstoerung)
            nummer = static_cast<unsigned>(std::find(sortiert.begin(), sortiert.end(), s) - sortiert.begin()) + 1;
        fzeilen[i]->setze_nummer(nummer);
    }
}

void CGasUnterbrechungModusStd::zeige_neue_stufe(CGasVersorgungsstufen* astufe)
{
    if (ist_tabellenmodus()) {
        auto* dialog = new CGasUnterbr_Einzel(fcontainer, CQString(), true, Qt::WindowFlags(), astufe, fcontainer, fstoeerf);
        // exec returns when the dialog is closed. The dialog deletes itself then, so the pointer
        // must not be used after this line.
        dialog->exec();
    } else {
        fuege_zeile_hinzu(astufe, "CGasUnterbrechungModusStd", true);
    }
}

void CGasUnterbrechungModusStd::neue_unterbrechung_slot()
{
    if (!fstoerung) return;
    CGasVersorgungsstufen* stufe = fstoerung->neue_versorgungsstufe(false);
    stufe->initialisiere_neue_stufe();
    zeige_neue_stufe(stufe);
    // Counted after the dialog has closed, because the user may have removed the new stage there;
    // for the same reason stufe is not touched any more. Counts of (1, 0) or (0, 1) add up to 1
    // and set the mark, (1, 1) does not.
    const std::pair<unsigned, unsigned> anzahl = fstoerung->zaehle_versorgungsstufen(0);
    if (anzahl.first + anzahl.second == 1 && ferfassung) ferfassung->setze_bna_relevant(true);
    nummeriere_zeilen();
    pruefe_gas_stoerung(fstoerung);
}

void CGasUnterbrechungModusStd::neue_unterbrechung_kunden_slot()
{
    if (!fstoerung) return;
    CGasVersorgungsstufen* stufe = fstoerung->neue_versorgungsstufe(false);
    stufe->initialisiere_neue_stufe();
    // The new stage copies the times of the one before it and takes the other customer group:
    // after group 1 comes 2 with e_gv_i_lv set to 0, after any other comes 1. Without a
    // predecessor the initial values stay. This is done before the stage is shown, so that row or
    // dialog starts with these values.
    if (CGasVersorgungsstufen* vorher = stufe->gib_vorgaenger()) {
        stufe->setze_vu_beginn(vorher->gib_vu_beginn());
        stufe->setze_vu_ende(vorher->gib_vu_ende());
        if (vorher->ist_kundengruppe_1()) {
            stufe->setze_uint(e_gv_i_kg, 2);
            stufe->setze_uint(e_gv_i_lv, 0);
        } else {
            stufe->setze_uint(e_gv_i_kg, 1);
        }
    }
    zeige_neue_stufe(stufe);
    nummeriere_zeilen();
    pruefe_gas_stoerung(fstoerung);
}

void CGasUnterbrechungModusStd::entferne_item_slot(CGasUnterbrechungItemStd* aitem)
{
    auto it = std::find(fzeilen.begin(), fzeilen.end(), aitem);
    if (it == fzeilen.end()) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("CGasUnterbrechungModus: aitem ist nicht Bestandteil dieses Widgets! line:%1").arg(__LINE__)));
        return;
    }
    fzeilen.erase(it);
    fstoerung->entferne_versorgungsstufe(aitem->gib_versorgungsstufe(), false);
    // The request comes from this row's own signal, so the widget must survive until that call
    // returns; deleting it directly would destroy the sender in mid-call.
    if (CUnterbritem_widget* zeile = aitem->gib_zeile()) {
        zeile->close();
        zeile->deleteLater();
    }
    delete aitem;
    nummeriere_zeilen();
    // A list without an entry form has no form to go on working in, so its owner is told to close.
    if (!ferfassung) emit schliesse_widget_signal();
}

void CGasUnterbrechungModusStd::LoescheAlleVU_slot()
{
    if (!fstoerung) return;
    // Works on a copy, because removing a stage changes the fault's own list and would upset a
    // loop over it.
    const std::vector<CGasVersorgungsstufen*> stufen = fstoerung->gib_versorgungsstufen();
    for (CGasVersorgungsstufen* s : stufen) fstoerung->entferne_versorgungsstufe(s, true);
    pruefe_gas_stoerung(fstoerung);
    if (ist_tabellenmodus()) {
        vu_liste_refresh();
        return;
    }
    schliesse_zeilen();
    wert_geandert_slot();
}

void CGasUnterbrechungModusStd::refreshVersorgung_slot()
{
    CQCat::gib_instanz()->debug(CQString("CGasUnterbrechungModusStd::refreshVersorgung_slot()"));
    if (ist_tabellenmodus()) {
        vu_liste_refresh();
        return;
    }
    if (!fstoerung) return;
    // Stages that already have a row are re-read in place, and those without one, such as stages
    // added by the generator, get a row at the end. The renumbering below then puts their numbers
    // right.
    for (CGasVersorgungsstufen* s : fstoerung->gib_versorgungsstufen()) {
        auto it = std::find_if(fzeilen.begin(), fzeilen.end(),
                               [s](const CGasUnterbrechungItemStd* i) { return i->gib_versorgungsstufe() == s; });
        if (it != fzeilen.end())
            (*it)->gib_zeile()->lese_werte_neu();
        else
            fuege_zeile_hinzu(s, "CGasUnterbrechungModusStd", false);
    }
    wert_geandert_slot();
    nummeriere_zeilen();
}

void CGasUnterbrechungModusStd::wert_geandert_slot()
{
    // There is no head page when a single stage is shown.
    if (fkopfseite) fkopfseite->aktualisiere_summen();
}

void CGasUnterbrechungModusStd::setze_schreibgeschuetzt(bool bwrite) { CGasUnterbrechungModus::setze_schreibgeschuetzt(bwrite); }
