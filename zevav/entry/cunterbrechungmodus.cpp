/*
 * Keeps the interruption tab in step with a fault's supply stages, shown either as one row per
 * stage or as a single stage list. The container settles which of the two applies when it is
 * constructed, and the list mode asks it before it builds, refreshes or clears the display.
 * Requests from the page and the rows arrive as slots that change the fault first and then bring
 * rows, numbers and page values in line. Rows, stage list and dialog come from registered
 * functions, so the mode handles them through base types and signal names. The container needs its
 * mode before zeige_stoerung, and the slots change no stage until setze_stoerung has supplied a
 * fault.
 */
#include "zevav/entry/cunterbrechungmodus.h"

#include "zevav/entry/cunterbr_einzel.h"
#include "zevav/entry/cvu_liste.h"
#include "zevav/entry/cvu_widget.h"
#include "zevav/entry/unterbrechung_item.h"
#include "zevav/entry/unterbrechung_koepfe.h"
#include "zevav/entry/vu_seitenwerte.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/guihilfen.h"

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <new>
#include <ostream>

ORV_KLASSE_DEF(CUnterbrechungModus, CObjekt)

namespace {

// Stops a null pointer at the entry point, so that setze_modus and setze_stoerung_basis can store
// and use it without further tests.
template <class T>
void pruefe_zeiger(const T* zeiger)
{
    if (!zeiger) throw std::bad_alloc();
}

// Compares addresses and never follows stufe, so it may also be asked about a stage that has
// already been deleted.
bool hat_stufe(const CStoerung& st, const CVersorgungsstufen* stufe)
{
    const auto& liste = st.gib_versorgungsstufen();
    return std::find(liste.begin(), liste.end(), stufe) != liste.end();
}

}  // namespace

// The order of the tests matters: a low-voltage fault in capture mode 2 or 3 becomes OE, not NS.
// Whatever is neither low nor medium voltage ends up as HS.
EUnterbrechungsmodus gib_unterbrechungsart(const CStoerung& st)
{
    if (st.ist_erfassungsmodus_2_oder_3()) return EUnterbrechungsmodus::OE;
    if (st.ist_niederspannung()) return EUnterbrechungsmodus::NS;
    if (st.ist_mittelspannung()) return EUnterbrechungsmodus::MS;
    return EUnterbrechungsmodus::HS;
}

// HS leaves the switch and shares the last return, so a value outside the enumeration also gets an
// HS mode and the result is never null.
CUnterbrechungModus* erzeuge_unterbrechungsmodus(EUnterbrechungsmodus art, QGridLayout* alayout, QWidget* aeltern,
                                                 CUnterbrechContainerWidget* acontainer)
{
    switch (art) {
    case EUnterbrechungsmodus::NS: return new CUnterbrechungModusNS(alayout, aeltern, acontainer);
    case EUnterbrechungsmodus::MS: return new CUnterbrechungModusMS(alayout, aeltern, acontainer);
    case EUnterbrechungsmodus::OE: return new CUnterbrechungModusOE(alayout, aeltern, acontainer);
    case EUnterbrechungsmodus::HS: break;
    }
    return new CUnterbrechungModusHS(alayout, aeltern, acontainer);
}

// ---- container ----

CUnterbrechContainerWidget::CUnterbrechContainerWidget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags,
                                                       CStoerung* astoerung, const bool& zeilen_erzwingen)
    : CWidget(eltern, name, flags), fstoerung(astoerung)
{
    // A null fault counts as having no stages.
    const size_t stufen = astoerung ? astoerung->gib_versorgungsstufen().size() : 0;
    // Decided once for the container's lifetime: stages added or removed later do not switch the
    // layout. With a setting of 10, nine stages give rows and ten give the list; a setting of 0
    // gives the list even for an empty fault.
    flistenansicht = !zeilen_erzwingen && stufen >= gib_uint_einstellung("/Privat/Anzahl VU in Liste");
    fgrid = new QGridLayout(this);
    fgrid->setSpacing(gib_layout_abstand());
    fgrid->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());
    if (!flistenansicht) {
        // The row area gets its layout here but is handed to the scroll area only with the first
        // row. Until then the spacer belongs to no layout, which the destructor has to allow for.
        fscroll = new QScrollArea(this);
        fscroll->setWidgetResizable(true);
        fzeilenbereich = new QWidget(fscroll);
        fzeilenbox = new QVBoxLayout(fzeilenbereich);
        fzeilenbox->setSpacing(1);
        fzeilenbox->setContentsMargins(1, 1, 1, 1);
        fzeilenbereich->show();
        fspacer = new QSpacerItem(20, 38, QSizePolicy::Minimum, QSizePolicy::Expanding);
        const QColor fenster = QPalette().color(QPalette::Window);
        setze_hintergrundfarbe(fscroll->viewport(), fenster);
        fgrid->addWidget(fscroll, 1, 0);
    } else {
        // In this branch fscroll, fzeilenbox and fspacer stay null, so code that uses them must
        // test flistenansicht or the pointer first.
        fzeilenbereich = new QWidget(this);
        // The list fills the area.
        auto* box = new QVBoxLayout(fzeilenbereich);
        box->setContentsMargins(0, 0, 0, 0);
        fgrid->addWidget(fzeilenbereich, 1, 0);
    }
    languageChange();
}

CUnterbrechContainerWidget::~CUnterbrechContainerWidget()
{
    // An owned mode goes first, while the container and its child widgets still exist, because its
    // destructor deletes the page, the stage list and the items.
    if (fbesitzt_modus) delete fmodus;
    fmodus = nullptr;
    // Deleting the head here takes it out of its parent's children, so the QWidget destructor does
    // not meet it again.
    delete fkopf;
    // A layout deletes the items it holds. A spacer that never reached the layout, because no row
    // was added, has no owner and is deleted by hand.
    if (fspacer && fzeilenbox && fzeilenbox->indexOf(fspacer) < 0) delete fspacer;
}

void CUnterbrechContainerWidget::setze_modus(CUnterbrechungModus* amodus, bool besitzen)
{
    pruefe_zeiger(amodus);
    fmodus = amodus;
    fbesitzt_modus = besitzen;
}

// Row 0 of the grid lies above the scroll area or list in row 1. Adding the head to the layout
// also makes it a child of the container.
void CUnterbrechContainerWidget::setze_kopf(QWidget* akopf)
{
    if (!akopf) return;
    fgrid->addWidget(akopf, 0, 0);
    fkopf = akopf;
}

void CUnterbrechContainerWidget::fuege_zeile_hinzu(QWidget* azeile)
{
    if (flistenansicht || !azeile) return;
    azeile->show();
    fzeilenbox->addWidget(azeile);
    // removeItem gives the spacer back without deleting it, so the same object can be appended
    // again behind the new row.
    if (fzeilenbox->indexOf(fspacer) >= 0) fzeilenbox->removeItem(fspacer);
    fzeilenbox->addItem(fspacer);
    // With the first row the area becomes the scroll area's widget; later rows find it in place.
    if (fscroll->widget() != fzeilenbereich) fscroll->setWidget(fzeilenbereich);
}

// A second run would add the page's container, the rows and the head again, hence the flag. A call
// without a mode or with a null fault returns before the flag is set and does not use up the one
// run.
void CUnterbrechContainerWidget::zeige_stoerung(CStoerung* astoerung)
{
    if (!fmodus || fgezeigt || !astoerung) return;
    fgezeigt = true;
    fmodus->setze_stoerung(astoerung, nullptr, fform);
}

// Ignored until zeige_stoerung has run, because before that there are no rows or list to bring in
// line.
void CUnterbrechContainerWidget::fuelle_liste()
{
    if (fmodus && fgezeigt) fmodus->refreshVersorgung_slot();
}

void CUnterbrechContainerWidget::setze_editierbar(bool aeditierbar)
{
    if (fmodus) fmodus->setze_editierbar(aeditierbar);
}

// The cast gives null for a missing head and for the heads of the other kinds, so the call has no
// effect there. The null stage makes the head describe the fault as a whole.
void CUnterbrechContainerWidget::zeige_oe_kopf(CStoerung* astoerung)
{
    if (auto* kopf = qobject_cast<CUnterbrOEHead*>(fkopf)) kopf->setze_unterbrechung(nullptr, astoerung);
}

void CUnterbrechContainerWidget::languageChange() { setWindowTitle(tr("CUnterbrechContainerWidget")); }

// ---- list mode ----

CUnterbrechungModus::CUnterbrechungModus(QGridLayout* alayout, QWidget* aeltern, CUnterbrechContainerWidget* acontainer)
    : QObject(nullptr), fcontainer(acontainer), flayout(alayout), feltern(aeltern)
{
    // Starting value from the settings; setze_stoerung_basis replaces it with the fault's own.
    fleistungsbezogen = ist_unterbrochene_energie();
    // The setting stays in force unless the NS constructor or setze_stoerung_basis clears the
    // flag; nothing here turns it on again.
    fkundengenau = ist_kundengenaue_erfassung();
    fseite = new CVU_Widget(aeltern, CQString("CVU_Widget"));
    if (flayout) flayout->addWidget(fseite, 0, 0);
    connect(fseite, &CVU_Widget::neueVersorgung_signal, this, &CUnterbrechungModus::neue_unterbrechung_slot);
    connect(fseite, &CVU_Widget::neueVersorgungKunden_signal, this,
            &CUnterbrechungModus::neue_unterbrechung_kunden_slot);
    connect(fseite, &CVU_Widget::refreshVersorgung_signal, this, &CUnterbrechungModus::refreshVersorgung_slot);
    connect(fseite, &CVU_Widget::LoescheAlleVU_signal, this, &CUnterbrechungModus::LoescheAlleVU_slot);
}

// The page and the list are held as QPointer, so one that its parent has already deleted reads as
// null and the delete does nothing. The items are owned by the mode and deleted here.
CUnterbrechungModus::~CUnterbrechungModus()
{
    delete fseite.data();
    delete fliste.data();
    for (CUnterbrechungItem* item : fitems) delete item;
    fitems.clear();
}

void CUnterbrechungModus::ausgabe(std::ostream& os) const { os << "CUnterbrechungModus"; }

// The index is the position in the order in which the rows were made, counted from 0, and not the
// stage number shown in the row. An index out of range gives null.
CUnterbrechungItem* CUnterbrechungModus::gib_item(int index) const
{
    if (index < 0 || index >= static_cast<int>(fitems.size())) return nullptr;
    return fitems[static_cast<size_t>(index)];
}

// Asked by the slots that add or remove stages. It is false as long as no fault is set.
bool CUnterbrechungModus::darf_schreiben() const
{
    return feditierbar && fstoerung && !fstoerung->ist_schreibgeschuetzt();
}

int CUnterbrechungModus::setze_editierbar(bool aeditierbar)
{
    // Remembered as well as passed on, because erzeuge_item uses it to lock rows that are made
    // later.
    feditierbar = aeditierbar;
    if (fseite) fseite->setze_editierbar(aeditierbar);
    // The list is known only as a QWidget, so its method is called by name through the
    // meta-object. The name and the bool argument must match the list's declaration; a mismatch
    // shows up only at run time.
    if (fliste) QMetaObject::invokeMethod(fliste, "setze_editierbar", Q_ARG(bool, aeditierbar));
    for (CUnterbrechungItem* item : fitems) item->setze_editierbar(aeditierbar);
    return static_cast<int>(fitems.size());
}

// Does the work common to the kinds in a fixed order: fault and form first, then the two flags,
// then the rows, which receive those flags when they are made.
void CUnterbrechungModus::setze_stoerung_basis(CStoerung* astoerung, CVersorgungsstufen* astufe, QWidget* aform)
{
    pruefe_zeiger(astoerung);
    fstoerung = astoerung;
    fform = aform;
    if (fseite) fseite->setze_erfassungswidget(aform);
    fleistungsbezogen = astoerung->ist_mva_erfassung();
    // Low voltage keeps the fault's own flag. In capture mode 2 or 3 medium voltage gives false
    // and any higher level true. In the other capture modes medium voltage changes nothing, while
    // higher levels clear fkundengenau.
    if (!astoerung->ist_niederspannung()) {
        if (astoerung->ist_erfassungsmodus_2_oder_3())
            fleistungsbezogen = !astoerung->ist_mittelspannung();
        else if (!astoerung->ist_mittelspannung())
            fkundengenau = false;
    }
    if (fseite) {
        fseite->setze_stoerung(astoerung);
        // The page deals with all stages of the fault, so it is hidden when a single stage is
        // shown.
        if (astufe) fseite->hide();
    }
    // The container goes below the page, which the constructor placed in row 0.
    if (flayout && fcontainer) flayout->addWidget(fcontainer, 1, 0);
    // The list applies only when all stages are shown. A single stage always gets a row and
    // therefore needs a container in row layout, since fuege_zeile_hinzu ignores rows in list
    // layout.
    if (fcontainer && fcontainer->ist_listenansicht() && !astufe) {
        const auto& hook = gib_unterbrechungsdienste().erzeuge_vu_liste;
        if (hook) {
            fliste = hook(fcontainer->gib_zeilenbereich(), CQString(tr("VU-Liste")), astoerung, fcontainer, aform);
            if (fliste && fcontainer->gib_zeilenbereich()->layout())
                fcontainer->gib_zeilenbereich()->layout()->addWidget(fliste);
        }
    } else if (astufe) {
        erzeuge_item(astufe, false);
    } else {
        // The sorted order decides the position of the rows, because fuege_zeile_hinzu can only
        // append.
        for (CVersorgungsstufen* s : astoerung->gib_versorgungsstufen_sortiert()) erzeuge_item(s, false);
    }
    nummeriere_items();
}

// False without a container too, since the head would have no place to go.
bool CUnterbrechungModus::braucht_kopf(CVersorgungsstufen* astufe) const
{
    return fcontainer && !(fcontainer->ist_listenansicht() && !astufe);
}

// Makes a row through the registry, connects it, stores its item and appends its widget. Callers
// renumber afterwards, because a new stage can change the numbers of the others.
void CUnterbrechungModus::erzeuge_item(CVersorgungsstufen* astufe, const bool& aneu)
{
    if (!fstoerung || !astufe || !fcontainer) return;
    // The fault decides the kind of row, not the class of this mode.
    const EUnterbrechungsmodus art = gib_unterbrechungsart(*fstoerung);
    const FUnterbrechungszeile& zeile = gib_unterbrechungszeile(art);
    // An unregistered kind is logged and the stage stays without a row; the fault itself is not
    // changed.
    if (!zeile) {
        CQCat::gib_instanz()->error(CQString(
            QStringLiteral("CUnterbrechungModus: keine Zeile der Art %1 registriert").arg(static_cast<int>(art))));
        return;
    }
    CUnterbrechungItem* item =
        zeile(fcontainer->gib_zeilenbereich(), astufe, fleistungsbezogen, fkundengenau, aneu, fform);
    if (!item) return;
    QWidget* widget = item->gib_widget();
    if (widget) {
        // The row's class is not known here, so the connection is made by signature text. A
        // renamed signal or a changed parameter in a row compiles but no longer connects.
        connect(widget, SIGNAL(entferne_item_signal(CUnterbrechungItem*)), this,
                SLOT(entferne_item_slot(CUnterbrechungItem*)));
        connect(widget, SIGNAL(wert_geandert_signal()), this, SLOT(wert_geandert_slot()));
    }
    fitems.push_back(item);
    // The registry is not told about the lock, so a row made while writing is not allowed is
    // locked here.
    if (!darf_schreiben()) item->setze_editierbar(false);
    fcontainer->fuege_zeile_hinzu(widget);
}

// The numbers are asked from the fault and not counted from fitems, whose order is that of
// creation.
void CUnterbrechungModus::nummeriere_items()
{
    if (!fstoerung) return;
    for (CUnterbrechungItem* item : fitems)
        item->setze_nummer(vu_seite::gib_stufennummer(*fstoerung, item->gib_versorgungsstufe()));
}

// A null form, or one that is not a CErfassungsform, is passed over.
void CUnterbrechungModus::uebernimm_vu_beginn()
{
    if (auto* f = dynamic_cast<CErfassungsform*>(fform)) f->uebernimm_stufenzeiten();
}

// Takes the item out of fitems, then the stage out of the fault, then closes the row. Numbers and
// form times follow once both sides agree again.
void CUnterbrechungModus::entferne_item_slot(CUnterbrechungItem* aitem)
{
    if (!aitem || !darf_schreiben()) return;
    const auto it = std::find(fitems.begin(), fitems.end(), aitem);
    const bool eigen = it != fitems.end();
    // An item of another widget is logged. Its stage is still removed below, but its row and item
    // are left to their owner.
    if (!eigen)
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("CUnterbrechungModus: aitem ist nicht Bestandteil dieses Widgets! line:%1").arg(352)));
    else
        fitems.erase(it);
    // Read before the item is deleted further down.
    CVersorgungsstufen* stufe = aitem->gib_versorgungsstufe();
    // A stage the fault no longer holds is not removed twice.
    if (stufe && hat_stufe(*fstoerung, stufe)) {
        // Logged before the removal, while the stage can still be used; false stands for removed
        // and true, in neue_unterbrechung_slot, for new.
        if (gib_kundenversion() == 2) stufe->protokolliere_neu_oder_entfernt(false);
        fstoerung->entferne_versorgungsstufe(stufe, false);
    }
    if (eigen) {
        // The request can come from this row's own signal. close() at most schedules the widget's
        // deletion, so the row lives until its slot has returned.
        if (QWidget* w = aitem->gib_widget()) w->close();
        delete aitem;
    }
    nummeriere_items();
    uebernimm_vu_beginn();
    // The dialog's stage is gone, so it closes too. This comes last because the dialog deletes
    // itself on closing.
    if (fdialog) fdialog->close();
}

void CUnterbrechungModus::LoescheAlleVU_slot()
{
    if (!darf_schreiben()) return;
    // A copy, because entferne_versorgungsstufe changes the fault's own list while the loop runs.
    const std::vector<CVersorgungsstufen*> stufen = fstoerung->gib_versorgungsstufen();
    for (CVersorgungsstufen* s : stufen) {
        if (gib_kundenversion() == 2) s->protokolliere_neu_oder_entfernt(false);
        fstoerung->entferne_versorgungsstufe(s, true);
    }
    // Called once after the loop, when the last stage is gone.
    fstoerung->pruefe_nach_aenderung();
    if (fcontainer && fcontainer->ist_listenansicht()) {
        aktualisiere_liste();
    } else {
        for (CUnterbrechungItem* item : fitems) {
            if (QWidget* w = item->gib_widget()) w->close();
            delete item;
        }
        // The items were deleted in the loop, so the pointers must not stay in the vector.
        fitems.clear();
        wert_geandert_slot();
    }
    uebernimm_vu_beginn();
}

// A missing dialog gives false, just like a cancelled one. Callers that must tell the two apart
// test the hook beforehand.
bool CUnterbrechungModus::zeige_dialog(CVersorgungsstufen* astufe)
{
    const auto& hook = gib_unterbrechungsdienste().zeige_stufendialog;
    if (!hook) return false;
    return hook(fcontainer, tr("Versorgungsstufe modifizieren"), fstoerung, astufe, fcontainer, fform, true);
}

void CUnterbrechungModus::neue_unterbrechung_slot()
{
    if (!darf_schreiben()) return;
    const bool liste = fcontainer && fcontainer->ist_listenansicht();
    // Tested before the stage is made; otherwise a missing dialog would leave a stage in the fault
    // that could not be edited.
    if (liste && !gib_unterbrechungsdienste().zeige_stufendialog) {
        melde_warnung(fcontainer, gib_programmname(),
                      CQString(tr("Der Dialog der Versorgungsstufe ist nicht verfügbar.")));
        return;
    }
    CVersorgungsstufen* stufe = fstoerung->neue_versorgungsstufe(false);
    const CZeitVDN zeit = vu_seite::gib_vorgabezeit(*stufe);
    if (!zeit.ist_ungueltig()) {
        // Begin and end get the same time, so a default of 10:00 starts the stage with a duration
        // of zero. An invalid default leaves both unset.
        stufe->setze_beginn(zeit, false, false);
        stufe->setze_ende(zeit, false);
    }
    if (gib_ovmisc_kundenversion() == 2) stufe->setze_anz_unterbr_stationen(1, true);
    if (!liste) {
        // The true marks the row as new; an HS row then keeps its values open for input.
        erzeuge_item(stufe, true);
    } else {
        const bool angenommen = zeige_dialog(stufe);
        // The stage may have been removed in the dialog.
        if (angenommen && gib_kundenversion() == 2 && hat_stufe(*fstoerung, stufe))
            stufe->protokolliere_neu_oder_entfernt(true);
    }
    nummeriere_items();
}

void CUnterbrechungModus::neue_unterbrechung_kunden_slot()
{
    if (!darf_schreiben()) return;
    // Neither low voltage nor capture modes 2 and 3 take this kind of stage, so the request ends
    // before anything is added.
    if (fstoerung->ist_niederspannung() || fstoerung->ist_erfassungsmodus_2_oder_3()) return;
    const bool liste = fcontainer && fcontainer->ist_listenansicht();
    if (liste && !gib_unterbrechungsdienste().zeige_stufendialog) {
        melde_warnung(fcontainer, gib_programmname(),
                      CQString(tr("Der Dialog der Versorgungsstufe ist nicht verfügbar.")));
        return;
    }
    CVersorgungsstufen* stufe = fstoerung->neue_versorgungsstufe(false);
    CZeitVDN beginn, ende;
    // The times are copied from the stage before, if there is one and it permits this: 08:00 to
    // 09:30 there gives 08:00 to 09:30 here. Otherwise the test below leaves the new stage's times
    // alone.
    if (const CVersorgungsstufen* vorher = stufe->gib_vorherige_stufe();
        vorher && vu_seite::erlaubt_kundentrafo(*vorher)) {
        beginn = vorher->gib_beginn_direkt();
        ende = vorher->gib_ende_direkt();
    }
    if (!beginn.ist_ungueltig()) {
        stufe->setze_beginn(beginn, false, false);
        stufe->setze_ende(ende, false);
    }
    stufe->setze_vutyp_1();
    if (gib_ovmisc_kundenversion() == 2) stufe->setze_anz_unterbr_stationen(1, true);
    if (!liste) {
        erzeuge_item(stufe, true);
    } else {
        // The dialog's closing refreshes the list.
        zeige_dialog(stufe);
    }
    nummeriere_items();
}

// Rereads the page only; a row that reports a change has already updated itself.
void CUnterbrechungModus::wert_geandert_slot()
{
    if (fseite && fstoerung) fseite->lese_werte_neu();
}

void CUnterbrechungModus::refreshVersorgung_slot()
{
    qDebug() << "CUnterbrechungModus::refreshVersorgung_slot()";
    if (!fstoerung) return;
    if (fcontainer && fcontainer->ist_listenansicht()) {
        aktualisiere_liste();
    } else {
        // Rows whose stage the fault no longer holds point at a deleted
        // stage: they are closed before the rows are matched by stage.
        for (auto it = fitems.begin(); it != fitems.end();) {
            if (hat_stufe(*fstoerung, (*it)->gib_versorgungsstufe())) {
                ++it;
                continue;
            }
            if (QWidget* w = (*it)->gib_widget()) w->close();
            delete *it;
            // erase returns the next position, so this path must not advance the iterator itself.
            it = fitems.erase(it);
        }
        // Existing rows are reread in place, and stages without a row get one at the end.
        // Numbering follows at the bottom for both layouts.
        for (CVersorgungsstufen* s : fstoerung->gib_versorgungsstufen()) {
            const auto it = std::find_if(fitems.begin(), fitems.end(),
                                         [s](const CUnterbrechungItem* i) { return i->gib_versorgungsstufe() == s; });
            if (it != fitems.end())
                (*it)->lese_werte_neu();
            else
                erzeuge_item(s, false);
        }
        wert_geandert_slot();
    }
    nummeriere_items();
}

// The page is reread even when there is no list or no function to refresh it.
void CUnterbrechungModus::aktualisiere_liste()
{
    const auto& hook = gib_unterbrechungsdienste().aktualisiere_vu_liste;
    if (fliste && hook) hook(fliste, nullptr);
    if (fseite && fstoerung) fseite->lese_werte_neu();
}

// ---- the four kinds ----

CUnterbrechungModusNS::CUnterbrechungModusNS(QGridLayout* alayout, QWidget* aeltern,
                                             CUnterbrechContainerWidget* acontainer)
    : CUnterbrechungModus(alayout, aeltern, acontainer)
{
    // Overrides the setting read by the base constructor; rows and head of this kind are never
    // made with it on.
    fkundengenau = false;
}

void CUnterbrechungModusNS::setze_stoerung(CStoerung* astoerung, CVersorgungsstufen* astufe, QWidget* aform)
{
    // Has to come first: it sets the fault and the flags on which the rest relies.
    setze_stoerung_basis(astoerung, astufe, aform);
    if (!braucht_kopf(astufe)) return;
    auto* kopf = new CUnterbrNSHead(fcontainer, CQString("CUnterbrNSHead"));
    kopf->setze_stoerung(astoerung);
    if (gib_ovmisc_kundenversion() == 23) kopf->vdnreltextLabel->hide();
    fcontainer->setze_kopf(kopf);
}

void CUnterbrechungModusMS::setze_stoerung(CStoerung* astoerung, CVersorgungsstufen* astufe, QWidget* aform)
{
    setze_stoerung_basis(astoerung, astufe, aform);
    if (!braucht_kopf(astufe)) return;
    const unsigned kv = gib_ovmisc_kundenversion();
    auto* kopf = new CUnterbrMSHead(fcontainer, CQString("CUnterbrMSHead"));
    // Customer version 2 gives the head the stage and fixed flags; the others use the flags worked
    // out in setze_stoerung_basis.
    if (kv == 2)
        kopf->setze_unterbrechung(astufe, true, false);
    else
        kopf->setze_unterbrechung(nullptr, fleistungsbezogen, fkundengenau);
    if (kv == 23) kopf->vdnreltextLabel->hide();
    // A fault of 2005 without schema i loses this title, one of 2006 keeps it.
    if (astoerung->gib_jahr() < 2006 && !astoerung->ist_schema_i()) kopf->vuartLabel->hide();
    fcontainer->setze_kopf(kopf);
}

void CUnterbrechungModusOE::setze_stoerung(CStoerung* astoerung, CVersorgungsstufen* astufe, QWidget* aform)
{
    setze_stoerung_basis(astoerung, astufe, aform);
    if (!braucht_kopf(astufe)) return;
    auto* kopf = new CUnterbrOEHead(fcontainer, CQString("CUnterbrOEHead"));
    // Starts with the stage, if one is given; zeige_oe_kopf can later refill the same head for the
    // whole fault.
    kopf->setze_unterbrechung(astufe, astoerung);
    fcontainer->setze_kopf(kopf);
}

void CUnterbrechungModusHS::setze_stoerung(CStoerung* astoerung, CVersorgungsstufen* astufe, QWidget* aform)
{
    setze_stoerung_basis(astoerung, astufe, aform);
    if (!braucht_kopf(astufe)) return;
    const unsigned kv = gib_ovmisc_kundenversion();
    auto* kopf = new CUnterbrHSHead(astoerung, fcontainer, CQString("CUnterbrHSHead"));
    if (kv == 23) kopf->vdnreltextLabel->hide();
    if (astoerung->gib_jahr() < 2006 && !astoerung->ist_schema_i()) kopf->vuartLabel->hide();
    // HS also serves as the fallback kind, so the voltage level is tested again before the title
    // is replaced.
    if (astoerung->gib_erfassungsmodus() == 0 && astoerung->ist_hochspannung())
        kopf->vdnreltextLabel->setText(tr("BNA-\nrelev."));
    // The HS row shows the matching field fstatlineEdit for customer version 41 alone.
    if (kv != 41) kopf->fstattextLabel->hide();
    fcontainer->setze_kopf(kopf);
}

// ---- registration ----

namespace {

// The four kinds are sibling classes, so at most one cast succeeds; a null mode gives false.
bool ist_art(const CUnterbrechungModus* m, EUnterbrechungsmodus art)
{
    switch (art) {
    case EUnterbrechungsmodus::NS: return dynamic_cast<const CUnterbrechungModusNS*>(m) != nullptr;
    case EUnterbrechungsmodus::MS: return dynamic_cast<const CUnterbrechungModusMS*>(m) != nullptr;
    case EUnterbrechungsmodus::HS: return dynamic_cast<const CUnterbrechungModusHS*>(m) != nullptr;
    case EUnterbrechungsmodus::OE: return dynamic_cast<const CUnterbrechungModusOE*>(m) != nullptr;
    }
    return false;
}

// The stage list tells the page of its changes; the form's occurrence pages
// follow a medium-voltage fault's stages.
void melde_listenaenderung(QWidget* container, QWidget* form, EUnterbrechungsmodus erwartet)
{
    auto* c = qobject_cast<CUnterbrechContainerWidget*>(container);
    CUnterbrechungModus* m = c ? c->gib_modus() : nullptr;
    // A report is dropped when the container has no mode yet or its mode is of another kind than
    // the list expects.
    if (!m || !ist_art(m, erwartet)) return;
    if (CVU_Widget* seite = m->gib_vu_widget()) seite->lese_werte_neu();
    if (erwartet != EUnterbrechungsmodus::MS) return;
    if (auto* f = dynamic_cast<CErfassungsform*>(form)) f->aktualisiere_eintritt();
}

}  // namespace

void registriere_unterbrechungsseite()
{
    registriere_stufendialog();
    SVuListeAnbindung& liste = gib_vu_liste_anbindung();
    liste.melde_aenderung = melde_listenaenderung;
    // The choices are read when the list asks, so the values of the most recent dialog count.
    liste.gib_mit_zeiten = [] { return CUnterbr_Einzel::ist_mit_zeiten(); };
    liste.gib_ohne_endzeit = [] { return CUnterbr_Einzel::ist_ohne_endzeit(); };
    gib_erfassungsseiten().erzeuge_unterbrechungen = [](QWidget* seite, QGridLayout* layout, EUnterbrechungsmodus art,
                                                        CErfassungsform* form) -> CUnterbrechungsseite* {
        CStoerung* st = form ? form->gib_formstoerung() : nullptr;
        // Without a fault in the form or a parent widget there is no page, and the form gets null.
        if (!st || !seite) return nullptr;
        auto* container =
            new CUnterbrechContainerWidget(seite, CQString("CUnterbrechcontainerwidget"), Qt::WindowFlags(), st, false);
        // The mode needs the container at construction, and the container gets the form and the
        // mode before it is returned, so the form can call zeige_stoerung at once.
        CUnterbrechungModus* modus = erzeuge_unterbrechungsmodus(art, layout, seite, container);
        QWidget* formwidget = dynamic_cast<QWidget*>(form);
        modus->setze_stoerungsmaske(formwidget);
        container->setze_form(formwidget);
        container->setze_modus(modus, true);
        return container;
    };
}
