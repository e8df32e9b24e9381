#include "evaluations/cawauswahltable.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

CAwAuswahltable::CAwAuswahltable(QWidget* parent, const CQString& name, int, Qt::WindowFlags fl)
    : CDialog(parent, CQString(), fl)
{
    setObjectName(QStringLiteral("CAwAuswahltable"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    ftabelle = new QTableWidget(0, 1, this);
    ftabelle->setObjectName(QStringLiteral("ftabelle"));
    ftabelle->horizontalHeader()->setStretchLastSection(true);
    ftabelle->verticalHeader()->hide();
    ftabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ftabelle->setHorizontalHeaderLabels({QString()});
    layout->addWidget(ftabelle, 0, 0, 1, 5);
    buttonHelp = new QPushButton(tr("Hilfe"), this);
    buttonHelp->setObjectName(name);
    buttonHTML = new QPushButton(tr("HTML"), this);
    buttonHTML->setObjectName(QStringLiteral("buttonHTML"));
    buttonCancel = new QPushButton(tr("Abbruch"), this);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    buttonOk = new QPushButton(tr("OK"), this);
    buttonOk->setObjectName(QStringLiteral("buttonOk"));
    layout->addWidget(buttonHelp, 1, 0);
    layout->addWidget(buttonHTML, 1, 1);
    layout->setColumnStretch(2, 1);
    layout->addWidget(buttonCancel, 1, 3);
    layout->addWidget(buttonOk, 1, 4);
    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(500, 400);
}

CAwAuswahltable::~CAwAuswahltable() = default;

void CAwAuswahltable::setze_eintraege(const QList<Eintrag>& eintraege, bool ankreuzbar)
{
    ftabelle->setRowCount(eintraege.size());
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* item = new QTableWidgetItem(eintraege[i].second);
        if (ankreuzbar) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(eintraege[i].first ? Qt::Checked : Qt::Unchecked);
        }
        ftabelle->setItem(i, 0, item);
    }
    ftabelle->resizeColumnToContents(0);
}

void CAwAuswahltable::fuege_spalte_an(const QString& kopf, const QStringList& werte)
{
    const int spalte = ftabelle->columnCount();
    ftabelle->setColumnCount(spalte + 1);
    ftabelle->setHorizontalHeaderItem(spalte, new QTableWidgetItem(kopf));
    for (int i = 0; i < ftabelle->rowCount() && i < werte.size(); ++i)
        ftabelle->setItem(i, spalte, new QTableWidgetItem(werte[i]));
    ftabelle->resizeColumnToContents(spalte);
}

QList<CAwAuswahltable::Eintrag> CAwAuswahltable::gib_eintraege() const
{
    QList<Eintrag> eintraege;
    for (int i = 0; i < ftabelle->rowCount(); ++i) {
        const QTableWidgetItem* item = ftabelle->item(i, 0);
        eintraege.append({item && item->checkState() == Qt::Checked, item ? item->text() : QString()});
    }
    return eintraege;
}
