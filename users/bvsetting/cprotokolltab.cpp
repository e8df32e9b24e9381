#include "users/bvsetting/cprotokolltab.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "users/bvsetting/cprotokollitem.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

void loesche_eintraege(std::vector<CProtokollItem*>& eintraege)
{
    for (CProtokollItem* eintrag : eintraege) delete eintrag;
    eintraege.clear();
}

}  // namespace

CProtokollTab::CProtokollTab(QWidget* eltern, const CQString& name, bool flag)
    : CWidget(eltern, name), fflag(flag)
{
    auto* gitter = new QGridLayout(this);
    gitter->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(),
                               gib_layout_rand());
    gitter->setSpacing(gib_layout_abstand());

    auto* aktualisieren = new QPushButton(tr("&Aktualisieren"), this);
    aktualisieren->setObjectName(QStringLiteral("aktualisieren"));
    aktualisieren->setToolTip(tr("Aktualisieren durch erneutes Einlesen der Protolltabelle"));
    connect(aktualisieren, &QPushButton::clicked, this, &CProtokollTab::ladenEntries);
    gitter->addWidget(aktualisieren, 0, 0, Qt::AlignLeft);

    fmodell = new QStandardItemModel(0, 7, this);
    fmodell->setHorizontalHeaderLabels({tr("Datum"), tr("Modus"), tr("Aktion"),
                                        QStringLiteral("Nummer"), QStringLiteral("Netz"),
                                        tr("Benutzer"), tr("Status")});
    ftabelle = new QTableView(this);
    ftabelle->setObjectName(QStringLiteral("tabelle"));
    ftabelle->setModel(fmodell);
    ftabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ftabelle->setSortingEnabled(true);
    gitter->addWidget(ftabelle, 1, 0);
    gitter->setRowStretch(1, 1);

    resize(minimumSizeHint().expandedTo(QSize(374, 250)));
}

CProtokollTab::~CProtokollTab() { loesche_eintraege(feintraege); }

void CProtokollTab::zeige() { show(); }

int CProtokollTab::gib_zeilenanzahl() const { return fmodell->rowCount(); }

CQString CProtokollTab::gib_zellen_text(int zeile, int spalte) const
{
    return CQString(fmodell->data(fmodell->index(zeile, spalte)).toString());
}

void CProtokollTab::ladenEntries()
{
    setze_wartecursor(true);
    loesche_eintraege(feintraege);
    feintraege = lese_protokoll();
    fuelle_tabelle();
    setze_wartecursor(false);
}

void CProtokollTab::fuelle_tabelle()
{
    fmodell->removeRows(0, fmodell->rowCount());
    for (const CProtokollItem* eintrag : feintraege) {
        QList<QStandardItem*> zeile;
        zeile << new QStandardItem(eintrag->gib_datum().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")))
              << new QStandardItem(eintrag->gib_modus()) << new QStandardItem(eintrag->gib_aktion())
              << new QStandardItem(eintrag->gib_nummer()) << new QStandardItem(eintrag->gib_netz())
              << new QStandardItem(eintrag->gib_benutzer())
              << new QStandardItem(eintrag->gib_status());
        fmodell->appendRow(zeile);
    }
    ftabelle->resizeColumnsToContents();
}
