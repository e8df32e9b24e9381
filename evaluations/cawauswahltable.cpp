/*
 * Sets up a dialog with a table on the left and a column of buttons on the right. The entries live
 * in fmodell, and the table shows them through the sorting proxy fproxy. Ticking and reading go
 * over the rows of fmodell, so a sort by the user does not change the order gib_liste returns.
 * Rows have to exist before fuege_spalte_an is called, since it creates none. OK and Abbruch end
 * the dialog without touching the model, so the caller reads the ticks afterwards and tells the
 * two apart by the dialog's result.
 */
#include "evaluations/cawauswahltable.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "foundation/widgets/ctable.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>

namespace {

// Looks texts up under the fixed context "AwAuswahlTable", not under the class name that tr()
// uses; a text moved from one to the other needs its translation moved too.
QString tr_form(const char* text) { return QCoreApplication::translate("AwAuswahlTable", text); }

// The button becomes a child of eltern, which deletes it; the members of the dialog just point to
// it.
QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, const QString& tipp = QString())
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QLatin1String(name));
    k->setToolTip(tipp);
    return k;
}

}  // namespace

CAwAuswahltable::CAwAuswahltable(QWidget* parent, const CQString& name, int, Qt::WindowFlags fl)
    : CDialog(parent, name, fl)
{
    setObjectName(name.isEmpty() ? QStringLiteral("AwAuswahlTable") : QString(name));
    resize(386, 315);
    setWindowTitle(tr_form("Auswahl"));
    auto* layout = new QGridLayout(this);
    layout->setSpacing(gib_layout_abstand());
    layout->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());

    buttonHelp = knopf(this, "buttonHelp", tr_form("&Hilfe"));
    buttonHelp->setShortcut(QKeySequence(tr_form("Alt+H")));
    buttonHelp->setAutoDefault(true);
    // Help ids built from the focused help button end in the dialog's name.
    buttonHelp->setObjectName(name);
    buttonClear = knopf(this, "buttonClear", tr_form("Keine"));
    buttonAll = knopf(this, "buttonAll", tr_form("Alle"), tr_form("Änderungen werden übernommen"));
    buttonAll->setAutoDefault(true);
    buttonAll->setDefault(false);
    buttonHTML = knopf(this, "buttonHTML", tr_form("HTML"),
                       tr_form("Tabelle in HTML ausgeben in Datei \".tabelle.html\""));
    buttonQuit = knopf(this, "buttonQuit", tr_form("Abbruch"), tr_form("Abbruch, die Änderungen werden verworfen"));
    buttonOK = knopf(this, "buttonOK", tr_form("OK"), tr_form("Änderungen übernehmen, dann Störungen neu einlesen"));
    buttonOK->setAutoDefault(true);
    buttonOK->setDefault(true);
    fhtml_knopf = buttonHTML;

    ftabelle = new CQTableView(this, 1);
    ftabelle->setObjectName(QStringLiteral("tabelle"));
    layout->addWidget(ftabelle, 0, 0, 7, 1);
    layout->addWidget(buttonHelp, 0, 1);
    layout->addWidget(buttonClear, 1, 1);
    layout->addWidget(buttonAll, 2, 1);
    layout->addItem(new QSpacerItem(20, 60, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
    layout->addWidget(buttonHTML, 4, 1);
    layout->addWidget(buttonQuit, 5, 1);
    layout->addWidget(buttonOK, 6, 1);

    fmodell = new QStandardItemModel(0, 1, this);
    fproxy = new QSortFilterProxyModel(this);
    // Without dynamic sorting, a changed item or tick does not re-sort the rows by itself; the
    // order changes when a sort is asked for, for example by a click on a heading.
    fproxy->setDynamicSortFilter(false);
    fproxy->setSourceModel(fmodell);
    ftabelle->setze_modelle(fmodell, fproxy);
    ftabelle->setSortingEnabled(true);
    ftabelle->setze_spalte(0, CQString(tr("Ergebnisspalte")), -1);
    ftabelle->verticalHeader()->show();
    ftabelle->horizontalHeader()->setStretchLastSection(true);

    connect(buttonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonQuit, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttonAll, &QPushButton::clicked, this, &CAwAuswahltable::allSlot);
    connect(buttonClear, &QPushButton::clicked, this, &CAwAuswahltable::resetSlot);
    connect(buttonHelp, &QPushButton::released, this, &CAwAuswahltable::HilfeSlot);
    connect(buttonHTML, &QPushButton::released, this, &CAwAuswahltable::HTMLSlot);
}

// Deletes the table while the models it shows still exist: they are children of the dialog and go
// later, in the base class. The deletion also takes the table off the dialog's child list, so it
// is not deleted twice.
CAwAuswahltable::~CAwAuswahltable() { delete ftabelle; }

void CAwAuswahltable::fuelle_liste(const QList<Eintrag>& eintraege, bool ankreuzbar)
{
    for (const Eintrag& e : eintraege) {
        // The appended row's own item takes the tick, so a second call keeps
        // the first rows (and the sort proxy sees no replaced item).
        const int zeile = ftabelle->fuege_zeile_an({e.second}, false, false);
        QStandardItem* item = fmodell->item(zeile, 0);
        if (!item) {
            item = new QStandardItem(e.second);
            fmodell->setItem(zeile, 0, item);
        }
        // Without tick boxes e.first is dropped: the item gets no check state, and gib_liste
        // reports the entry as not ticked.
        if (ankreuzbar) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(e.first ? Qt::Checked : Qt::Unchecked);
        }
    }
}

QList<CAwAuswahltable::Eintrag> CAwAuswahltable::gib_liste() const
{
    QList<Eintrag> eintraege;
    for (int r = 0; r < fmodell->rowCount(); ++r) {
        const QStandardItem* item = fmodell->item(r, 0);
        eintraege.append({item && item->checkState() == Qt::Checked, item ? item->text() : QString()});
    }
    return eintraege;
}

void CAwAuswahltable::setze_alle(bool angekreuzt)
{
    for (int r = 0; r < fmodell->rowCount(); ++r)
        if (QStandardItem* item = fmodell->item(r, 0))
            item->setCheckState(angekreuzt ? Qt::Checked : Qt::Unchecked);
}

void CAwAuswahltable::fuege_spalte_an(const CQString& kopf, const QStringList& werte)
{
    // Stretching is switched off because the last column is about to change and the widths are
    // fitted to all columns at the end.
    ftabelle->horizontalHeader()->setStretchLastSection(false);
    // The count before the append is the index of the new column: with one column present, the new
    // one is column 1.
    const int spalte = ftabelle->gib_spaltenzahl();
    ftabelle->fuege_spalte_an(kopf, -1);
    const int zeilen = fmodell->rowCount();
    // The shorter side decides: five values for three rows write three, and three values for five
    // rows leave the last two cells unwritten.
    for (int i = 0; i < werte.size() && i < zeilen; ++i) {
        CTabellenZeile zeile(ftabelle, i);
        zeile.tabellenzeile_setze_text(spalte, CQString(werte.at(i)));
    }
    ftabelle->passe_spaltenbreiten_an(false);
}

void CAwAuswahltable::setze_spaltenueberschrift(int spalte, const CQString& kopf)
{
    ftabelle->setze_spalte(spalte, kopf, -1);
}

void CAwAuswahltable::resetSlot() { setze_alle(false); }

void CAwAuswahltable::allSlot() { setze_alle(true); }

void CAwAuswahltable::HilfeSlot() { gib_steuer_gui_dienste().zeige_hilfe(CQString()); }

void CAwAuswahltable::HTMLSlot() { CTable::speichere_html(ftabelle, CQString(windowTitle())); }
