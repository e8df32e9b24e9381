/*
 * Keeps one tab per job order in step with the list held by the attached fault. Attaching a fault
 * fills the header first and then builds the items in sorted order. Adding or removing an order
 * changes the fault first, then renumbers its orders and, unless exactly one item exists, rebuilds
 * the tabs. The fault pointer and fitems are the shared state, and darf_schreiben() guards the
 * slots that add or remove orders. The page does not delete the fault when it goes.
 */
#include "zevav/entry/orders/cauftragcontainerwidget.h"

#include "zevav/entry/orders/cauftragheader.h"
#include "zevav/entry/orders/cauftragitem.h"

#include "zevav/app/cqtabwidget.h"
#include "zevav/db/einzelsaetze_db.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/zahlformat.h"
#include "foundation/steuer/cqcat.h"

#include <QGridLayout>

#include <algorithm>
#include <ostream>

ORV_KLASSE_DEF(CAuftragContainerWidget, CObjekt)

namespace {

QString tr_c(const char* text) { return QCoreApplication::translate("CAuftragContainerWidget", text, nullptr); }

}  // namespace

CAuftragContainerWidget::CAuftragContainerWidget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    flayout = new QGridLayout(this);
    flayout->setSpacing(3);
    flayout->setContentsMargins(3, 3, 3, 3);
    fheader = new CAuftragheader(this, CQString("CAuftragheader"));
    fheader->setObjectName(QStringLiteral("CAuftragheader"));
    flayout->addWidget(fheader, 0, 0);
    connect(fheader, &CAuftragheader::neuer_auftrag_signal, this, &CAuftragContainerWidget::neuer_auftrag_slot);
    const CQString reiter(tr_c("Auftrag"));
    ftabwidget = new CQTabWidget(this, reiter);
    ftabwidget->setObjectName(reiter);
    flayout->addWidget(ftabwidget, 1, 0);
    flayout->setRowStretch(1, 1);
    languageChange();
}

CAuftragContainerWidget::~CAuftragContainerWidget()
{
    delete fheader;
    fheader = nullptr;
    // entferne_auftrag_widget() erases from fitems, so the loop walks a copy; erasing during a
    // loop over fitems itself would invalidate its iterators.
    const std::vector<CAuftragItem*> items = fitems;
    for (CAuftragItem* item : items) entferne_auftrag_widget(item);
    fitems.clear();
}

void CAuftragContainerWidget::ausgabe(std::ostream& os) const { os << "CAuftragContainerWidget"; }

void CAuftragContainerWidget::languageChange() { setWindowTitle(QStringLiteral("CAuftragContainerWidget")); }

bool CAuftragContainerWidget::darf_schreiben() const
{
    return fstoerung && feditierbar && !fstoerung->ist_schreibgeschuetzt();
}

void CAuftragContainerWidget::zeige_stoerung(CStoerung* astoerung) { setze_stoerung(astoerung); }

void CAuftragContainerWidget::setze_stoerung(CStoerung* astoerung)
{
    // A null fault is logged and passed to the header, while fstoerung keeps its former value.
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(CQString(QStringLiteral("! astoerung:%1").arg(__LINE__)));
        fheader->setze_stoerung(nullptr);
        return;
    }
    fstoerung = astoerung;
    fheader->setze_stoerung(fstoerung);
    zeige_auftraege();
    if (!darf_schreiben()) setze_schreibschutz(true);
}

void CAuftragContainerWidget::zeige_auftraege()
{
    if (!fstoerung) return;
    for (CAuftrag* a : fstoerung->gib_auftraege_sortiert()) neues_item(a);
}

void CAuftragContainerWidget::neues_item(CAuftrag* aauftrag)
{
    auto* item = new CAuftragItem(ftabwidget, CQString("Auftrag"));
    item->setObjectName(QStringLiteral("Auftrag"));
    // A read-only page shows the order without writing its defaults.
    if (!darf_schreiben()) item->setze_gesperrt(true);
    item->setze_auftrag(aauftrag);
    const int nummer = aauftrag->gib_nummer();
    ftabwidget->insertTab(nummer, item, QString::fromStdString(itoa(nummer, 0)));
    // Every new item comes to the front, so after a rebuild the tab built last is showing.
    ftabwidget->setCurrentWidget(item);
    connect(item, &CAuftragItem::entferne_item_signal, this, &CAuftragContainerWidget::entferne_item_slot);
    connect(item, &CAuftragItem::auftrag_freigeben_signal, this, &CAuftragContainerWidget::auftrag_freigeben_slot);
    connect(item, &CAuftragItem::auftrag_nichtfreigeben_signal, this,
            &CAuftragContainerWidget::auftrag_nichtfreigeben_slot);
    fitems.push_back(item);
}

void CAuftragContainerWidget::neuer_auftrag_slot()
{
    if (!darf_schreiben()) return;
    CAuftrag* auftrag = fstoerung->neuer_auftrag();
    auftrag->setze_neu();
    // The kind is "4" unless the cause is a category cause or ist_anlass_90() holds; then it is
    // "2" at high voltage and "1" otherwise. A category cause at medium voltage thus gives "1".
    const char* art = "4";
    if (fstoerung->pruefe_anlass_kategorie() || fstoerung->ist_anlass_90())
        art = fstoerung->ist_hochspannung() ? "2" : "1";
    auftrag->setze_art(CQString(art));
    neues_item(auftrag);
    nummeriere_neu();
}

void CAuftragContainerWidget::nummeriere_neu()
{
    if (fitems.empty()) fheader->pruefe_eingaben();
    int nummer = 1;
    // The numbers are written before any rebuild because neues_item() takes position and label of
    // the tab from gib_nummer(). Removing order 2 of 1, 2, 3 leaves 1 and 3, which become 1 and 2
    // here.
    for (CAuftrag* a : fstoerung->gib_auftraege_sortiert()) a->setze_int(CAuftrag::SPALTE_NUMMER, nummer++);
    if (fitems.size() == 1) return;
    const std::vector<CAuftragItem*> items = fitems;
    for (CAuftragItem* item : items) entferne_auftrag_widget(item);
    fitems.clear();
    zeige_auftraege();
}

void CAuftragContainerWidget::entferne_item_slot(CAuftragItem* aitem)
{
    if (fitems.empty() || !aitem || !darf_schreiben()) return;
    // An item outside fitems changes no job order; the call below only logs it.
    if (std::find(fitems.begin(), fitems.end(), aitem) == fitems.end()) {
        entferne_auftrag_widget(aitem);
        return;
    }
    // The order is fetched first because aitem is gone after its removal. The widget goes before
    // the fault drops the order, so no item is left pointing at an order that may no longer exist.
    CAuftrag* auftrag = aitem->gib_auftrag();
    if (auftrag) CImport::loesche_auftrag(*auftrag);
    entferne_auftrag_widget(aitem);
    if (auftrag) fstoerung->entferne_auftrag(auftrag);
    nummeriere_neu();
}

void CAuftragContainerWidget::entferne_auftrag_widget(CAuftragItem* aitem)
{
    if (fitems.empty()) return;
    const auto pos = std::find(fitems.begin(), fitems.end(), aitem);
    if (pos == fitems.end()) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("entferne_auftrag_widget: aitem ") + tr_c("ist nicht Bestandteil dieses Widgets!")));
        return;
    }
    fitems.erase(pos);
    // Deleted at once: the job order may go right after.
    aitem->setAttribute(Qt::WA_DeleteOnClose, false);
    aitem->close();
    delete aitem;
}

void CAuftragContainerWidget::auftrag_freigeben_slot() {}

void CAuftragContainerWidget::auftrag_nichtfreigeben_slot() {}

bool CAuftragContainerWidget::setze_schreibschutz(bool aschreibschutz)
{
    for (CAuftragItem* item : fitems) item->setze_gesperrt(aschreibschutz);
    // The header's answer is true while no new job order can be added, which includes missing
    // inputs on a writable page.
    return fheader->setze_schreibschutz(aschreibschutz);
}

void CAuftragContainerWidget::setze_editierbar(bool aeditierbar)
{
    feditierbar = aeditierbar;
    // The fault's own write protection wins: true for a protected fault still locks items and
    // header.
    setze_schreibschutz(!darf_schreiben());
}

bool CAuftragContainerWidget::seite_aktiv(bool aaktiv) { return fheader->tab_gewaehlt(aaktiv); }

void CAuftragContainerWidget::aktualisiere_liste() { fheader->aktualisiere_verantwortlicher(); }

void CAuftragContainerWidget::aktualisiere_zustand() { fheader->pruefe_eingaben(); }

void registriere_auftragsseite()
{
    // The hook stores a factory, so no page exists until it is called. The form argument is
    // ignored; the page gets its fault later through zeige_stoerung().
    gib_erfassungsseiten().erzeuge_auftraege = [](QWidget* eltern, CErfassungsform*) -> CErfassungsseite* {
        return new CAuftragContainerWidget(eltern, CQString("CAuftragContainerWidget"));
    };
}
