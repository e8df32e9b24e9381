/*
 * Builds the chooser for substation and feeder and keeps its two levels in step. Setting a fault
 * or a supply stage selects the network, shows the stored identifiers and calls lade_uwBox, which
 * settles the substation and then calls lade_abgBox for its feeders. A choice by menu or table
 * enters at its own level: a new substation reloads the feeders, a new feeder changes only itself.
 * The four identifier and name strings hold the choice and the line edits show it. The loaders
 * look for the identifier in the edits, so these must be filled before loading.
 */
#include "zevav/entry/stationsitem_bolvenk.h"

#include "zevav/db/bolvnek_stationen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "evaluations/causwahltabelle.h"
#include "foundation/shell/cqmenu.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Identifier (before the first tab) and name (to a second tab or the end).
void zerlege_eintrag(const QString& eintrag, CQString& kennung, CQString& name)
{
    // value() gives an empty string for a missing part, so an entry without a tab yields an empty
    // name. "U1\tNord\tx" gives "U1" and "Nord"; the third part is dropped.
    const QStringList teile = eintrag.split(QLatin1Char('\t'));
    kennung = CQString(teile.value(0));
    name = CQString(teile.value(1));
}

// Position of the entry whose identifier equals the text exactly; -1 for none.
int finde_kennung(const QStringList& liste, const QString& kennung)
{
    // Compares the whole first section, so "U1" does not match an entry "U12\tNord". With
    // duplicate identifiers the first entry wins.
    for (int i = 0; i < liste.size(); ++i)
        if (liste.at(i).section(QLatin1Char('\t'), 0, 0) == kennung) return i;
    return -1;
}

// The item becomes the parent and so owns the edit; the caller still has to place it in a layout.
// The width grows with the form between min and max.
QLineEdit* feld(QWidget* item, const char* name, int min, int max)
{
    auto* e = new QLineEdit(item);
    e->setObjectName(QLatin1String(name));
    e->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    e->setMinimumWidth(min);
    e->setMaximumWidth(max);
    e->setAlignment(Qt::AlignLeft);
    return e;
}

QPushButton* knopf(QWidget* item, const char* name)
{
    auto* b = new QPushButton(item);
    b->setObjectName(QLatin1String(name));
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return b;
}

}  // namespace

void ui_StationsItem_bolvenk::setupUi(QWidget* item)
{
    if (item->objectName().isEmpty()) item->setObjectName(QStringLiteral("ui_StationsItem_bolvenk"));
    item->resize(697, 97);
    gridLayout = new QGridLayout(item);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    fuwButton = knopf(item, "fuwButton");
    gridLayout1->addWidget(fuwButton, 0, 0);
    fuwEdit = feld(item, "fuwEdit", 100, 250);
    fuwEdit->setEnabled(true);
    gridLayout1->addWidget(fuwEdit, 0, 1);
    fuwnameLabel = new QLabel(item);
    fuwnameLabel->setObjectName(QStringLiteral("fuwnameLabel"));
    fuwnameLabel->setWordWrap(false);
    gridLayout1->addWidget(fuwnameLabel, 0, 2);
    fuwnameEdit = feld(item, "fuwnameEdit", 150, 1000);
    gridLayout1->addWidget(fuwnameEdit, 0, 3);
    fabgButton = knopf(item, "fabgButton");
    gridLayout1->addWidget(fabgButton, 1, 0);
    fabgEdit = feld(item, "fabgEdit", 100, 250);
    fabgEdit->setEnabled(true);
    gridLayout1->addWidget(fabgEdit, 1, 1);
    fabgnameLabel = new QLabel(item);
    fabgnameLabel->setObjectName(QStringLiteral("fabgnameLabel"));
    fabgnameLabel->setWordWrap(false);
    gridLayout1->addWidget(fabgnameLabel, 1, 2);
    fabgnameEdit = feld(item, "fabgnameEdit", 150, 1000);
    gridLayout1->addWidget(fabgnameEdit, 1, 3);
    gridLayout->addLayout(gridLayout1, 0, 0);
    // Each call puts the second widget behind the first, so the chain has to be built from front
    // to back: the substation row, then the feeder row.
    QWidget::setTabOrder(fuwButton, fuwEdit);
    QWidget::setTabOrder(fuwEdit, fuwnameEdit);
    QWidget::setTabOrder(fuwnameEdit, fabgButton);
    QWidget::setTabOrder(fabgButton, fabgEdit);
    QWidget::setTabOrder(fabgEdit, fabgnameEdit);
    retranslateUi(item);
}

void ui_StationsItem_bolvenk::retranslateUi(QWidget* item)
{
    const char* k = "ui_StationsItem_bolvenk";
    item->setWindowTitle(QCoreApplication::translate(k, "ui_StationsItem_bolvenk"));
    fuwButton->setText(QCoreApplication::translate(k, "UW Kennung"));
    fuwButton->setToolTip(QCoreApplication::translate(k, "Kennung Umspannwerk"));
    // Writes into the edits themselves, so a call after construction replaces the identifiers and
    // names shown. The constructor clears these texts right after setupUi.
    fuwEdit->setText(QCoreApplication::translate(k, "fuwEdit  123456789012345678"));
    fuwnameLabel->setText(QCoreApplication::translate(k, "UW Name"));
    fuwnameEdit->setText(QCoreApplication::translate(k, "fuwnameEdit  123456789012345678"));
    fabgButton->setText(QCoreApplication::translate(k, "Abgang Kennung"));
    fabgEdit->setText(QCoreApplication::translate(k, "fabgEdit  123456789012345678"));
    fabgnameLabel->setText(QCoreApplication::translate(k, "Abgang Name"));
    fabgnameEdit->setText(QCoreApplication::translate(k, "fabgnameEdit  123456789012345678"));
}

CStationsitem_bolvenk::CStationsitem_bolvenk(QWidget* eltern, const CQString& titel, Qt::WindowFlags flags)
    : QWidget(eltern)
{
    (void)titel;
    (void)flags;
    form.setupUi(this);
    // Read-only, because identifier and name must come as a pair from the station lists; the user
    // changes them only through the buttons.
    for (QLineEdit* e : {form.fuwEdit, form.fuwnameEdit, form.fabgEdit, form.fabgnameEdit}) {
        e->clear();
        e->setReadOnly(true);
    }
    fuwmenue = new CQMenu(this);
    fabgmenue = new CQMenu(this);
    fzeige_auswahl = [](CAuswahlTabelle& dialog) { return dialog.zeige_modal(); };
    connect(form.fuwButton, &QPushButton::clicked, this, &CStationsitem_bolvenk::uwBoxSlot);
    connect(form.fabgButton, &QPushButton::clicked, this, &CStationsitem_bolvenk::abgBoxSlot);
}

CStationsitem_bolvenk::~CStationsitem_bolvenk() = default;

// The loaders use this for the button state, and the slots ask again, since that state is only set
// while loading and the rights of the fault may differ by the time of a click.
bool CStationsitem_bolvenk::darf_waehlen() const
{
    return fstoerung && fstoerung->ist_schreibrechte() && !fstoerung->ist_schreibgeschuetzt();
}

void CStationsitem_bolvenk::zeige_werte()
{
    form.fuwEdit->setText(fuwkennung);
    form.fuwnameEdit->setText(fuwname);
    form.fabgEdit->setText(fabgkennung);
    form.fabgnameEdit->setText(fabgname);
}

void CStationsitem_bolvenk::setze_stoerung(CStoerung* astoerung)
{
    // Null is ignored and the fault shown before stays bound.
    if (!astoerung) return;
    fstoerung = astoerung;
    // The first stage takes over completely, including the network and the loading of the lists;
    // the lines below serve only a fault without stages.
    if (!fstoerung->gib_versorgungsstufen().empty()) {
        setze_versorgungsstufe(fstoerung->gib_versorgungsstufen().front());
        return;
    }
    // The network must be set before loading: the list calls take no network argument and rely on
    // this setting.
    CBolvnek_stationen::setze_netz(fstoerung->gib_schluessel().netz_nr);
    // Emptied and shown before loading, so that an identifier of the previous fault is not found
    // again in the new list and kept. With nothing to keep, the loaders fall back to the first
    // entry.
    fuwkennung = fuwname = fabgkennung = fabgname = CQString();
    zeige_werte();
    lade_uwBox();
}

void CStationsitem_bolvenk::setze_versorgungsstufe(CVu_base* astufe)
{
    // A missing stage, or one without a fault, leaves the whole display as it was.
    CStoerung* stoerung = astufe ? astufe->gib_stoerung() : nullptr;
    if (!stoerung) return;
    fstoerung = stoerung;
    CBolvnek_stationen::setze_netz(fstoerung->gib_schluessel().netz_nr);
    fuwkennung = fuwname = fabgkennung = fabgname = CQString();
    // Only a CVersorgungsstufen is asked for a station reference. For another kind of stage the
    // reference stays empty, the lookup is skipped and the four strings remain empty.
    const auto* stufe = dynamic_cast<const CVersorgungsstufen*>(astufe);
    const CQString kennung = stufe ? stufe->gib_stkennung() : CQString();
    if (!kennung.isEmpty()) CBolvnek_stationen::exist_stat(kennung, fuwkennung, fuwname, fabgkennung, fabgname);
    zeige_werte();
    lade_uwBox();
}

void CStationsitem_bolvenk::baue_menue(CQMenu* menue, const QStringList& liste, const char* slot)
{
    // Works on a copy of the list, because removeAction changes the menu's own list during the
    // loop.
    const QList<QAction*> alt = menue->actions();
    for (QAction* a : alt) {
        menue->removeAction(a);
        // Deletion waits for the event loop, so an action whose signal led to this rebuild is
        // still alive when control returns to it.
        a->deleteLater();
    }
    for (const QString& eintrag : liste) fuege_eintrag_ein(menue, eintrag, this, slot, QKeySequence(), -1, -1);
}

void CStationsitem_bolvenk::lade_uwBox()
{
    if (!fstoerung) return;
    // The button stays off while its list and menu are replaced; it comes back on only with write
    // rights and at least one entry.
    form.fuwButton->setEnabled(false);
    fuwliste = CBolvnek_stationen::gib_uw_popliste();
    fanz_uw = fuwliste.size();
    // With fmax_menue at 10, ten entries still use the drop-down menu and eleven switch to the
    // selection table. The menu is only detached then: the button does not own it, so it can be
    // attached again after a later, shorter list.
    if (fanz_uw > fmax_menue) {
        form.fuwButton->setMenu(nullptr);
    } else {
        baue_menue(fuwmenue, fuwliste, SLOT(cuwSlot(int)));
        form.fuwButton->setMenu(fuwmenue);
    }
    if (darf_waehlen()) form.fuwButton->setEnabled(fanz_uw > 0);
    // The identifier shown stays when the list has it, with the list's
    // name; otherwise the first entry (or nothing) replaces it.
    const int da = finde_kennung(fuwliste, form.fuwEdit->text());
    // The loader settles identifier and name together from one entry, so the name always fits the
    // identifier. If "U2" is shown and the list holds "U1\tNord" and "U2\tSued", the result is
    // "U2" with "Sued"; if "U9" is shown, it becomes "U1" with "Nord".
    if (da >= 0) zerlege_eintrag(fuwliste.at(da), fuwkennung, fuwname);
    else if (fuwliste.isEmpty()) fuwkennung = fuwname = CQString();
    else zerlege_eintrag(fuwliste.first(), fuwkennung, fuwname);
    form.fuwEdit->setText(fuwkennung);
    form.fuwnameEdit->setText(fuwname);
    // Must come last: the feeder list is read for fuwkennung, which is settled only now.
    lade_abgBox();
}

void CStationsitem_bolvenk::lade_abgBox()
{
    if (!fstoerung) return;
    form.fabgButton->setEnabled(false);
    fabgliste = CBolvnek_stationen::gib_abg_popliste(fuwkennung);
    fanz_abg = fabgliste.size();
    if (fanz_abg > fmax_menue) {
        form.fabgButton->setMenu(nullptr);
    } else {
        baue_menue(fabgmenue, fabgliste, SLOT(cabgSlot(int)));
        form.fabgButton->setMenu(fabgmenue);
    }
    if (darf_waehlen()) form.fabgButton->setEnabled(fanz_abg > 0);
    // The identifier shown stays when the list has it, with the list's
    // name; otherwise the first entry (or nothing) replaces it.
    const int da = finde_kennung(fabgliste, form.fabgEdit->text());
    if (da >= 0) zerlege_eintrag(fabgliste.at(da), fabgkennung, fabgname);
    else if (fabgliste.isEmpty()) fabgkennung = fabgname = CQString();
    else zerlege_eintrag(fabgliste.first(), fabgkennung, fabgname);
    form.fabgEdit->setText(fabgkennung);
    form.fabgnameEdit->setText(fabgname);
    // Sent after each completed load, so receivers also hear of it when a fault or stage is set
    // without any user choice. Loading the substations ends here too and therefore signals once.
    emit wert_geandert_signal();
}

// Writes kennung and name only after a row was accepted. The slots still pass local variables and
// copy them afterwards, so a cancelled table leaves the current choice alone.
bool CStationsitem_bolvenk::waehle_in_tabelle(const QStringList& liste, const QString& aktuell,
                                              const QString& kopf_kennung, const QString& kopf_name,
                                              CQString& kennung, CQString& name)
{
    if (liste.isEmpty()) return false;
    CAuswahlTabelle dialog(2, this);
    dialog.setze_eintrag(0, CQString(kopf_kennung), -1);
    dialog.setze_eintrag(1, CQString(kopf_name), -1);
    for (const QString& eintrag : liste) {
        CQString k, n;
        zerlege_eintrag(eintrag, k, n);
        // The row with the current identifier is preselected.
        dialog.fuege_zeile_an(QVector<QVariant>{QString(k), QString(n)}, QString(k) == aktuell);
    }
    dialog.passe_tabelle_an();
    // Without a function to run the table, the choice counts as cancelled.
    if (!fzeige_auswahl || !fzeige_auswahl(dialog)) return false;
    kennung = dialog.gib_spalte(0);
    name = dialog.gib_spalte(1);
    return true;
}

void CStationsitem_bolvenk::uwBoxSlot()
{
    if (!darf_waehlen()) return;
    if (fanz_uw > fmax_menue) {
        CQString kennung, name;
        if (!waehle_in_tabelle(fuwliste, form.fuwEdit->text(), tr("UW-Kennung"), tr("UW-Name"), kennung, name))
            return;
        fuwkennung = kennung;
        fuwname = name;
        form.fuwEdit->setText(fuwkennung);
        form.fuwnameEdit->setText(fuwname);
        // Reloads the feeders for the identifier just stored and emits wert_geandert_signal at its
        // end, so this slot sends no signal of its own.
        lade_abgBox();
        return;
    }
    // Short lists are chosen from the button's menu, which reports to cuwSlot; here the entries
    // are only refreshed from the list already loaded.
    baue_menue(fuwmenue, fuwliste, SLOT(cuwSlot(int)));
}

void CStationsitem_bolvenk::abgBoxSlot()
{
    if (!darf_waehlen()) return;
    if (fanz_abg > fmax_menue) {
        CQString kennung, name;
        if (!waehle_in_tabelle(fabgliste, form.fabgEdit->text(), tr("Abgang-Kennung"), tr("Abgang-Name"), kennung,
                               name))
            return;
        fabgkennung = kennung;
        fabgname = name;
        form.fabgEdit->setText(fabgkennung);
        form.fabgnameEdit->setText(fabgname);
        // No further level is loaded after a feeder, so the signal has to be sent here.
        emit wert_geandert_signal();
        return;
    }
    baue_menue(fabgmenue, fabgliste, SLOT(cabgSlot(int)));
}

void CStationsitem_bolvenk::cuwSlot(int aid)
{
    if (!darf_waehlen()) return;
    const int position = gib_index(fuwmenue, aid);
    // The id must lead to a position inside the current list: with three entries, 0 to 2 are
    // accepted, and an id the menu does not resolve is ignored.
    if (position < 0 || position >= fuwliste.size()) return;
    // The entries were inserted with their full list text, so the menu text splits into identifier
    // and name just like a list entry.
    zerlege_eintrag(gib_eintragstext(fuwmenue, aid), fuwkennung, fuwname);
    form.fuwEdit->setText(fuwkennung);
    form.fuwnameEdit->setText(fuwname);
    lade_abgBox();
}

void CStationsitem_bolvenk::cabgSlot(int aid)
{
    if (!darf_waehlen()) return;
    const int position = gib_index(fabgmenue, aid);
    // Same check as for the substations, against the feeder list that was loaded last.
    if (position < 0 || position >= fabgliste.size()) return;
    zerlege_eintrag(gib_eintragstext(fabgmenue, aid), fabgkennung, fabgname);
    form.fabgEdit->setText(fabgkennung);
    form.fabgnameEdit->setText(fabgname);
    emit wert_geandert_signal();
}
