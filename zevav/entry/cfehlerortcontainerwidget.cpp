/*
 * Keeps a scrolling list of fault-location items in step with the records of one fault. Binding
 * the fault picks the customer item class, adapts the head bar and builds one standard item per
 * record, paired with a customer item if the class has a factory. Adding and removing change both
 * the record and its widgets; choosing a new first location rebuilds the whole list. The vector
 * fitems holds the display order and fkundenitems the pairing, so both must change together. User
 * edits need the page's own fbearbeitbar flag and a fault that is not write-protected.
 */
#include "zevav/entry/cfehlerortcontainerwidget.h"

#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/entry/fehlerort_items.h"

#include "evaluations/causwahltabelle.h"
#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/guihilfen.h"

#include <QFrame>
#include <QGridLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QVariant>
#include <QVector>

#include <ostream>

ORV_KLASSE_DEF(CFehlerortContainerWidget, CObjekt)

namespace {

// What of the standard item its customer item stands in for.
enum class ETrimmung { nichts, nummer, nummer_und_betriebsmittel };

ETrimmung gib_trimmung(EKundenitem art)
{
    // There is no default branch, so a compiler that warns about unhandled enum values can point
    // out a new class here. Until it is listed, such a class falls through to nichts and the
    // standard item stays whole.
    switch (art) {
    case EKundenitem::murvask:
    case EKundenitem::ns_murvask:
    case EKundenitem::droenmel:
    case EKundenitem::morbrin: return ETrimmung::nummer;
    case EKundenitem::ruskel:
    case EKundenitem::ns_ruskel:
    case EKundenitem::grevtal:
    case EKundenitem::ns_grevtal:
    case EKundenitem::plondrek:
    case EKundenitem::ns_plondrek:
    case EKundenitem::huvanto:
    case EKundenitem::vadro:
    case EKundenitem::ns_vadro: return ETrimmung::nummer_und_betriebsmittel;
    case EKundenitem::ledravon:
    case EKundenitem::pravoly: break;
    }
    return ETrimmung::nichts;
}

}  // namespace

CFehlerortHeader::CFehlerortHeader(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CFehlerortHeader"));
    resize(764, 51);
    setMinimumSize(0, 0);
    setWindowTitle(QStringLiteral("CFehlerortHeader"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(3);
    gridLayout->setContentsMargins(3, 3, 3, 3);
    fneuerFehlerortButton = new CPushButton(this, CQString());
    fneuerFehlerortButton->setObjectName(QStringLiteral("fneuerFehlerortButton"));
    fneuerFehlerortButton->setText(tr("Neuen Fehlerort einfügen"));
    fneuerFehlerortButton->setToolTip(tr("Fügt einen neuen Fehlerort ein"));
    fersterFehlerortButton = new CPushButton(this, CQString());
    fersterFehlerortButton->setObjectName(QStringLiteral("fersterFehlerortButton"));
    fersterFehlerortButton->setText(tr("Als ersten Fehlerort setzen"));
    fersterFehlerortButton->setToolTip(tr("Umsetzen eines Fehlerortes auf den 1. Fehlerort"));
    line5 = new QFrame(this);
    line5->setObjectName(QStringLiteral("line5"));
    line5->setFrameShape(QFrame::HLine);
    line5->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(fneuerFehlerortButton, 0, 0);
    gridLayout->addWidget(fersterFehlerortButton, 0, 1);
    gridLayout->addItem(new QSpacerItem(430, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    gridLayout->addWidget(line5, 1, 0, 1, 3);
    connect(fneuerFehlerortButton, &QPushButton::clicked, this, &CFehlerortHeader::neuerFehlerort);
    connect(fersterFehlerortButton, &QPushButton::clicked, this, &CFehlerortHeader::ersterFehlerort);
}

void CFehlerortHeader::neuerFehlerort()
{
    emit neuer_fehlerort_signal();
}

void CFehlerortHeader::ersterFehlerort()
{
    emit erster_fehlerort_signal();
}

CFehlerortContainerWidget::CFehlerortContainerWidget(QWidget* parent, const CQString& name, Qt::WindowFlags flags)
    : CWidget(parent, name, flags), feltern(parent)
{
    flayout = new QGridLayout(this);
    fheader = new CFehlerortHeader(this);
    flayout->addWidget(fheader, 0, 0);
    connect(fheader, &CFehlerortHeader::neuer_fehlerort_signal, this, &CFehlerortContainerWidget::neuer_fehlerort_slot);
    connect(fheader, &CFehlerortHeader::erster_fehlerort_signal, this,
            &CFehlerortContainerWidget::erster_fehlerort_slot);
    fscroll = new QScrollArea(this);
    fscroll->setWidgetResizable(true);
    finnen = new QWidget(fscroll);
    finnenlayout = new QVBoxLayout(finnen);
    finnenlayout->setContentsMargins(1, 1, 1, 1);
    finnenlayout->setSpacing(1);
    // The expanding spacer takes up the free height below the items, so that they stay packed at
    // the top. It has to remain the last entry of finnenlayout.
    fspacer = new QSpacerItem(20, 38, QSizePolicy::Minimum, QSizePolicy::Expanding);
    finnenlayout->addItem(fspacer);
    fscroll->setWidget(finnen);
    finnen->show();
    flayout->addWidget(fscroll, 1, 0);
    // The modal dialog is only the default; a caller may assign another function that returns a
    // place counted from 1, or 0 for no choice.
    fwaehle_ersten = [this](const std::vector<CQString>& codes) { return waehle_ersten_im_dialog(codes); };
    languageChange();
}

CFehlerortContainerWidget::~CFehlerortContainerWidget()
{
    delete fheader;
    fheader = nullptr;
    // Works on a copy because entferne_fehlerort_widget erases from fitems, which would invalidate
    // the iterators of a loop over the member itself.
    const std::vector<CFehlerorteItemB*> kopie = fitems;
    for (CFehlerorteItemB* item : kopie) entferne_fehlerort_widget(item);
    fitems.clear();
    fkundenitems.clear();
}

void CFehlerortContainerWidget::ausgabe(std::ostream& os) const
{
    os << "CFehlerortContainerWidget";
}

void CFehlerortContainerWidget::languageChange()
{
    setWindowTitle(QStringLiteral("CFehlerortContainerWidget"));
}

CFehlerortKundenitem* CFehlerortContainerWidget::gib_kundenitem(CFehlerorteItemB* item) const
{
    const auto it = fkundenitems.find(item);
    return it == fkundenitems.end() ? nullptr : it->second;
}

CKundenitemMap CFehlerortContainerWidget::gib_item_map(EKundenitem art) const
{
    // With no class chosen, the empty optional equals no art, so the result is an empty map then
    // as well.
    return fkundenart == art ? fkundenitems : CKundenitemMap();
}

std::vector<CFehlerortKundenitem*> CFehlerortContainerWidget::gib_kundenitems() const
{
    std::vector<CFehlerortKundenitem*> kunden;
    // Walks fitems and not the map: the map is sorted by pointer value, while callers get the
    // customer items in display order. Standard items without a partner are skipped.
    for (CFehlerorteItemB* item : fitems)
        if (CFehlerortKundenitem* k = gib_kundenitem(item)) kunden.push_back(k);
    return kunden;
}

// The steps depend on their order. The customer class and the hiding flag must be settled before
// lade_fehlerorte, because erzeuge_fehlerort_item reads both, and the class's preparation must run
// before it because that may add records which need items.
void CFehlerortContainerWidget::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(CQString(QStringLiteral("! astoerung:%1").arg(__LINE__)));
        return;
    }
    // A second call is ignored, even with a different fault: class, head bar and items are set up
    // for the first one only.
    if (fstoerung) return;
    fstoerung = astoerung;
    waehle_kundenklasse();
    const unsigned kv = gib_ovmisc_kundenversion();
    const int modus = fstoerung->gib_erfassungsmodus();
    // Example: a low-voltage fault in mode 1 under customer version 20 loses the damage and
    // duration fields and, below, the head bar. In mode 4 it keeps both, and so it does under
    // version 2 in whatever mode.
    const bool ns = fstoerung->ist_niederspannung();
    // Murvask items always show damage and duration.
    fschaden_dauer_verbergen = (modus == 1 || modus == 3) && ns && kv != 2;
    if (ns && kv != 2 && modus != 4) {
        fheader->fneuerFehlerortButton->setze_aktiv(false);
        fheader->fneuerFehlerortButton->setze_fest(true);
        fheader->fneuerFehlerortButton->hide();
        fheader->fersterFehlerortButton->hide();
        fheader->line5->hide();
    }
    if (fstoerung->ist_schaltversager()) {
        fheader->fneuerFehlerortButton->hide();
        fheader->fersterFehlerortButton->hide();
    }
    // The class's look-ups; it may add records to the fault.
    if (fkundenart && fherstellung.vorbereiten) {
        // An exception is caught and reported, and an error text is logged; neither stops the
        // loading, so the fault's locations are shown in both cases.
        CQString fehler;
        try {
            fehler = fherstellung.vorbereiten(*fstoerung, ferfassung);
        } catch (CFehlerBasis& ausnahme) {
            fang_element(ausnahme, "CFehlerortContainerWidget", __LINE__);
        }
        if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
    }
    lade_fehlerorte();
}

void CFehlerortContainerWidget::waehle_kundenklasse()
{
    // Starts from no class and an empty factory record, so each early exit leaves plain standard
    // items. The registry entry is copied, hence the class stays as it was at binding time even if
    // the registry changes afterwards.
    fkundenart.reset();
    fherstellung = SKundenitemArt();
    const std::optional<EKundenitem> art = waehle_kundenitem(gib_ovmisc_kundenversion(), *fstoerung);
    const SKundenitemArt* herstellung = art ? gib_kundenitem_art(*art) : nullptr;
    // A class that is not registered: standard items only.
    if (!herstellung) return;
    fkundenart = art;
    fherstellung = *herstellung;
}

void CFehlerortContainerWidget::trimme_standarditem(CFehlerorteItemB* item) const
{
    if (!fkundenart) return;
    const ETrimmung trimmung = gib_trimmung(*fkundenart);
    // Example: with murvask only the number goes, with ruskel the number and the three equipment
    // widgets go, and with ledravon the standard item is left alone.
    if (trimmung == ETrimmung::nichts) return;
    item->verberge_nummer();
    if (trimmung != ETrimmung::nummer_und_betriebsmittel) return;
    item->fbetriebsmittelButton->hide();
    item->fbetriebsmittelEdit->hide();
    item->ftextlineEdit->hide();
}

// Appends to fitems and does not empty it first, so the list must be clear before a reload, as
// erster_fehlerort_slot sees to.
void CFehlerortContainerWidget::lade_fehlerorte()
{
    if (!fstoerung) return;
    // A read-only fault gets no record of its own from being shown.
    if (fstoerung->gib_fehlerorte().empty() && !fstoerung->ist_schreibgeschuetzt() && fbearbeitbar)
        fstoerung->neuer_fehlerort(false);
    // The list is copied so that building an item, which hands the record to several widgets, does
    // not depend on the fault's own container staying unchanged.
    const std::vector<CVDNFehlerort*> orte = fstoerung->gib_fehlerorte();
    for (CVDNFehlerort* fo : orte) erzeuge_fehlerort_item(fo);
    aktualisiere_items();
    nummeriere_items();
}

// Builds the widgets for one record and appends them to the list. For huvanto the standard item
// stands above the customer item and gives up its closing line; for the other classes the customer
// item comes first. Only the layout order differs: in both cases the customer item gets its record
// before the standard item does.
void CFehlerortContainerWidget::erzeuge_fehlerort_item(CVDNFehlerort* fehlerort)
{
    CFehlerortKundenitem* kunde = nullptr;
    if (fkundenart && fherstellung.erzeuge) kunde = fherstellung.erzeuge(finnen, ferfassung);
    const bool kunde_unten = kunde && fkundenart == EKundenitem::huvanto;
    auto* item = new CFehlerorteItemB(finnen);
    if (kunde_unten) {
        item->abschlussline->hide();
        item->show();
        finnenlayout->addWidget(item);
    }
    if (kunde) {
        // Before the standard item's record: the item reads what the
        // customer item shows.
        kunde->setze_fehlerort(fehlerort);
        kunde->gib_widget()->show();
        finnenlayout->addWidget(kunde->gib_widget());
    }
    if (!kunde_unten) {
        item->show();
        finnenlayout->addWidget(item);
    }
    if (kunde) trimme_standarditem(item);
    if (fschaden_dauer_verbergen) item->verberge_schaden_und_dauer();
    item->setze_fehlerort(fehlerort, ferfassung, kunde);
    if (kunde) fkundenitems[item] = kunde;
    // The customer item is locked here for a write-protected fault as well as for a locked page,
    // while the standard item is locked here only for the page.
    const bool offen = fbearbeitbar && !(fstoerung && fstoerung->ist_schreibgeschuetzt());
    if (kunde && !offen) kunde->setze_bearbeitbar(false);
    if (!fbearbeitbar) item->setze_bearbeitbar(false);
    connect(item, &CFehlerorteItemB::entferne_item_signal, this, &CFehlerortContainerWidget::entferne_item_slot);
    fitems.push_back(item);
    // removeItem does not delete the spacer, so the same object can be put back behind the new
    // widgets.
    finnenlayout->removeItem(fspacer);
    finnenlayout->addItem(fspacer);
}

void CFehlerortContainerWidget::nummeriere_items()
{
    if (fitems.empty()) return;
    int n = 0;
    for (CFehlerorteItemB* item : fitems) {
        ++n;
        // With two or more items each may be deleted. With a single one the lock is left as the
        // item has it.
        if (fitems.size() > 1) item->setze_loeschen_gesperrt(false);
        item->setze_nummer(n);
        // Both halves of a pair carry the same number. It follows the position in fitems, so after
        // the second of three items is removed, the former third becomes 2.
        if (CFehlerortKundenitem* k = gib_kundenitem(item)) k->setze_nummer(n);
    }
}

void CFehlerortContainerWidget::neuer_fehlerort_slot()
{
    // The state is checked again here and not left to the button, because the slot is public and
    // can be called directly.
    if (!fstoerung || !fbearbeitbar || fstoerung->ist_schreibgeschuetzt()) return;
    fheader->fersterFehlerortButton->setEnabled(true);
    CVDNFehlerort* fo = fstoerung->neuer_fehlerort(false);
    erzeuge_fehlerort_item(fo);
    nummeriere_items();
}

void CFehlerortContainerWidget::entferne_item_slot(CFehlerorteItemB* aitem)
{
    if (fitems.empty() || !aitem || !fstoerung) return;
    if (!fbearbeitbar || fstoerung->ist_schreibgeschuetzt()) return;
    // An item that is not in the list is passed on only to have the error logged; no record is
    // touched.
    if (std::find(fitems.begin(), fitems.end(), aitem) == fitems.end()) {
        entferne_fehlerort_widget(aitem);
        return;
    }
    // The record pointer is fetched first, while the item is certainly still in use; afterwards
    // the item is only waiting for its deletion.
    CVDNFehlerort* fo = aitem->gib_fehlerort();
    entferne_fehlerort_widget(aitem);
    if (fo) {
        const SFehlerortItems& hooks = gib_fehlerort_items();
        const QStringList nummern = fo->gib_schaedennr();
        // The damages are released while the record still exists. A failure is logged and shown to
        // the user, but the loop goes on with the next number and the record is removed all the
        // same.
        for (const QString& nr : nummern) {
            if (nr.isEmpty() || !hooks.loese_schaden) continue;
            const CQString fehler = hooks.loese_schaden(*fstoerung, CQString(nr));
            if (fehler.isEmpty()) continue;
            CQCat::gib_instanz()->error(fehler);
            zeige_protokollfenster();
            melde_kritisch(gib_hauptwidget(), gib_programmname(), fehler);
        }
        fstoerung->entferne_fehlerort(fo, false);
    }
    nummeriere_items();
    // With one location or none left there is nothing to reorder.
    if (fitems.size() <= 1) fheader->fersterFehlerortButton->setEnabled(false);
}

// Takes an item and its customer partner out of the layout, the map and the vector. The record in
// the fault is not touched; that is left to the caller.
void CFehlerortContainerWidget::entferne_fehlerort_widget(CFehlerorteItemB* aitem)
{
    if (fitems.empty()) return;
    const auto it = std::find(fitems.begin(), fitems.end(), aitem);
    if (it == fitems.end()) {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("entferne_fehlerort_widget: aitem ") +
                                             tr("ist nicht Bestandteil dieses Widgets!")));
        return;
    }
    // The partner is looked up and dropped before the item leaves fitems, since the item's pointer
    // is the key of the map.
    if (CFehlerortKundenitem* k = gib_kundenitem(aitem)) {
        QWidget* w = k->gib_widget();
        finnenlayout->removeWidget(w);
        w->close();
        w->deleteLater();
        fkundenitems.erase(aitem);
    }
    fitems.erase(it);
    finnenlayout->removeWidget(aitem);
    aitem->close();
    aitem->hide();
    // The item may be the sender of the signal being handled.
    aitem->deleteLater();
}

int CFehlerortContainerWidget::waehle_ersten_im_dialog(const std::vector<CQString>& codes)
{
    CAuswahlTabelle dialog(2, this);
    dialog.setWindowTitle(tr("Auswahl 1.ter Fehlerort"));
    dialog.setze_eintrag(0, CQString(tr("Nr")), -1);
    dialog.setze_eintrag(1, CQString(tr("Fehlerort")), -1);
    dialog.setze_tooltip(CQString(tr("Fehlerort durch Anklicken übernehmen")));
    int n = 0;
    for (const CQString& code : codes) {
        ++n;
        dialog.fuege_zeile_an(QVector<QVariant>{QString::number(n), QString(code)}, false);
    }
    dialog.passe_tabelle_an();
    // Cancelling gives 0, and so does a first column that is not a number. Otherwise the result is
    // the running number shown in the row, which counts from 1.
    if (!dialog.zeige_modal()) return 0;
    bool ok = false;
    const unsigned d = dialog.gib_spalte(0).toUInt(&ok);
    return ok ? static_cast<int>(d) : 0;
}

void CFehlerortContainerWidget::erster_fehlerort_slot()
{
    if (fitems.size() < 2 || !fstoerung || !fbearbeitbar || fstoerung->ist_schreibgeschuetzt()) return;
    std::vector<CQString> codes;
    for (CFehlerorteItemB* item : fitems) {
        const CVDNFehlerort* fo = item->gib_fehlerort();
        // If reading the code fails, the entry stays empty but is still added, so that entry i of
        // the list keeps matching place i + 1 of the items.
        std::string code;
        try {
            if (fo) code = fo->gib_vdn_code();
        } catch (CFehlerBasis& fehler) {
            fang_element(fehler, "CFehlerortContainerWidget", __LINE__);
        }
        codes.emplace_back(QString::fromLatin1(code.c_str(), static_cast<int>(code.size())));
    }
    const int d = fwaehle_ersten ? fwaehle_ersten(codes) : 0;
    // 0 means cancelled and 1 is already the first. With three items, 2 and 3 go on and 4 is
    // refused.
    if (d < 2 || d > static_cast<int>(fitems.size())) return;
    const std::vector<CFehlerorteItemB*> kopie = fitems;
    // The widgets are taken down before the records change places and are then built anew, so each
    // item is bound to the record at its new position.
    for (CFehlerorteItemB* item : kopie) entferne_fehlerort_widget(item);
    fitems.clear();
    fkundenitems.clear();
    fstoerung->setze_ersten_fehlerort(d);
    lade_fehlerorte();
}

void CFehlerortContainerWidget::setze_bearbeitbar(bool bearbeitbar)
{
    // Stored first, because aktualisiere_items at the end and items created later read the flag.
    fbearbeitbar = bearbeitbar;
    if (fitems.size() == 1 && bearbeitbar) fheader->fersterFehlerortButton->setEnabled(false);
    fheader->fneuerFehlerortButton->setze_aktiv(bearbeitbar);
    if (!bearbeitbar) fheader->fersterFehlerortButton->setEnabled(false);
    else if (fitems.size() > 1) fheader->fersterFehlerortButton->setEnabled(true);
    for (CFehlerorteItemB* item : fitems) {
        if (CFehlerortKundenitem* k = gib_kundenitem(item)) k->setze_bearbeitbar(bearbeitbar);
        item->setze_bearbeitbar(bearbeitbar);
    }
    aktualisiere_items();
}

void CFehlerortContainerWidget::aktualisiere_items()
{
    // Under the global write protection just the duration edit and its calculator button are
    // disabled; the remaining rules below are not applied.
    if (ist_stoerung_schreibschutz_global()) {
        for (CFehlerorteItemB* item : fitems) {
            item->fausdauerEdit->setze_aktiv(false);
            item->buttonEDBerechnen->setEnabled(false);
        }
        return;
    }
    const unsigned kv = gib_ovmisc_kundenversion();
    for (CFehlerorteItemB* item : fitems) {
        CVDNFehlerort* fo = item->gib_fehlerort();
        CStoerung* st = fo ? fo->gib_stoerung() : nullptr;
        // A null st also covers an item without a record, so fo can be used freely from here on.
        if (!st) return;
        const bool offen = !st->ist_schreibgeschuetzt() && fbearbeitbar;
        const auto schliesse_dauer = [item] {
            item->fausdauerEdit->setze_aktiv(false);
            {
                // The edit's signals are blocked so that blanking the display is not taken for an
                // input by the user.
                const QSignalBlocker sperre(item->fausdauerEdit);
                item->fausdauerEdit->setze_stunden(99999999.0);
            }
            item->buttonEDBerechnen->setEnabled(false);
        };
        // Forcing an answer writes the record: only into an open fault.
        const auto erzwinge_schaden = [item, fo, offen](int index, const char* flag) {
            if (!offen) return;
            item->fschaedencheckBox->setCurrentIndex(index);
            setze_basisfarbe(item->fschaedencheckBox, Qt::white);
            fo->setze_schadenkennung_code(flag, true);
        };
        // Everything is opened first and then closed again rule by rule, so a field reopens once
        // the reason for closing it is gone.
        if (offen) {
            item->fausdauerEdit->setze_aktiv(true);
            item->buttonEDBerechnen->setEnabled(true);
            item->fschaedencheckBox->setEnabled(true);
            const bool kategorie = st->pruefe_anlass_kategorie();
            if (kv == 2) item->fursacheAuswahl->setze_aktiv(!kategorie);
            if (kategorie) {
                schliesse_dauer();
                item->fschaedencheckBox->setEnabled(false);
                // The pairs of index and flag used here are 0 with "2", 1 with "0" and 2 with "1";
                // they must stay matched, since one sets the display and the other the record.
                erzwinge_schaden(0, "2");
            } else {
                const int auswirkung = st->gib_auswirkung();
                if (auswirkung == 0 || auswirkung == 1 || auswirkung == 3) schliesse_dauer();
            }
            if (fo->ist_fehlerort_000() || fo->ist_fehlerort_900er()) schliesse_dauer();
            // This comes after the category rule and wins over it: a location 000 in a fault of
            // the category is first given "2" and ends with "0". The duration rule above uses the
            // wider check ist_fehlerort_900er.
            if (fo->ist_fehlerort_000() || fo->ist_fehlerort_900()) {
                item->fschaedencheckBox->setEnabled(false);
                erzwinge_schaden(1, "0");
            }
        }
        // Only a box that is still enabled is answered from the damage count, so the answers
        // forced above are not overwritten.
        if ((kv == 6 || kv == 1 || kv == 20) && fo->hat_schadenanzahl() && item->fschaedencheckBox->isEnabled()) {
            if (fo->hat_schaeden())
                erzwinge_schaden(2, "1");
            else
                erzwinge_schaden(1, "0");
        }
    }
    aktualisiere_strategieboxen();
}

void CFehlerortContainerWidget::aktualisiere_strategieboxen()
{
    if (gib_ovmisc_kundenversion() != 2 || !fstoerung) return;
    // A read-only fault keeps its boxes as the items set them.
    if (fstoerung->ist_schreibgeschuetzt() || !fbearbeitbar || fstoerung->ist_niederspannung()) return;
    const bool kategorie = fstoerung->pruefe_anlass_kategorie();
    for (CFehlerorteItemB* item : fitems) {
        CFehlerortKundenitem* k = gib_kundenitem(item);
        QWidget* box = k ? k->gib_strategiebox() : nullptr;
        if (!box) continue;
        // The enabled state and the colour are set in both directions, so a box recovers when the
        // fault leaves the category.
        box->setEnabled(!kategorie);
        setze_hintergrundfarbe(box, kategorie ? QColor(174, 173, 213) : gib_sv_farbe_nichtvdn().gib_qcolor());
    }
}

void registriere_fehlerortcontainer()
{
    SErfassungsseiten& seiten = gib_erfassungsseiten();
    // The earlier factory is captured and still called for the other page kinds, so several
    // registrations can be chained.
    auto vorher = seiten.erzeuge_fehlerortseite;
    seiten.erzeuge_fehlerortseite = [vorher](QWidget* eltern, EFehlerortseite art,
                                            CErfassungsform* form) -> CFehlerortseite* {
        if (art != EFehlerortseite::Container) return vorher ? vorher(eltern, art, form) : nullptr;
        auto* c = new CFehlerortContainerWidget(eltern, CQString("CFehlerortContainerWidget"));
        // The entry form has to be set before a fault is shown, because the preparation and the
        // customer item factory receive it.
        c->setze_erfassungswidget(form);
        return c;
    };
}
