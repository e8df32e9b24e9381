#include "evaluations/causwahltabelle.h"

#include "foundation/shell/cqtableview.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>

namespace {
QString tr_form(const char* text) { return QCoreApplication::translate("AuswahlTabelle", text); }
QString tr_klasse(const char* text) { return QCoreApplication::translate("CAuswahlTabelle", text); }
}  // namespace

CAuswahlTabelle::CAuswahlTabelle(int spaltenzahl, QWidget* eltern, Qt::WindowFlags flags)
    : QDialog(eltern, flags), fspaltenzahl(qMax(0, spaltenzahl))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AuswahlTabelle"));
    resize(549, 400);

    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    tableView = new CQTableView(this, fspaltenzahl);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->verticalHeader()->setDefaultSectionSize(20);
    gridLayout->addWidget(tableView, 0, 0, 1, 4);

    AbbruchButton = new QPushButton(tr_form("Abbruch"), this);
    AbbruchButton->setObjectName(QStringLiteral("AbbruchButton"));
    gridLayout->addWidget(AbbruchButton, 1, 0);
    gridLayout->addItem(new QSpacerItem(366, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1,
                        1, 1, 2);
    OkButton = new QPushButton(tr_form("Übernehmen"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    gridLayout->addWidget(OkButton, 1, 3);
    OkButton->hide();

    setWindowTitle(tr_klasse("Stationsauswahl"));
    tableView->setToolTip(tr_klasse("Station durch Anklicken übernehmen"));

    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->horizontalHeader()->setStretchLastSection(false);
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    fmodell = new QStandardItemModel(0, fspaltenzahl, this);
    fproxy = new QSortFilterProxyModel(this);
    fproxy->setSourceModel(fmodell);
    fproxy->setDynamicSortFilter(false);
    tableView->setze_modelle(fmodell, fproxy);
    tableView->setSortingEnabled(true);

    connect(tableView, &QAbstractItemView::clicked, this, &CAuswahlTabelle::stations_itemSelected);
    connect(AbbruchButton, &QPushButton::clicked, this, &CAuswahlTabelle::AbbruchSlot);
}

CAuswahlTabelle::~CAuswahlTabelle() = default;

void CAuswahlTabelle::setze_eintrag(int spalte, const CQString& titel, const int& breite)
{
    tableView->setze_spalte(spalte, titel, breite);
}

void CAuswahlTabelle::setze_tooltip(const CQString& text) { tableView->setze_tooltip(text); }

int CAuswahlTabelle::fuege_zeile_an(const QVector<QVariant>& werte, const bool& markieren)
{
    return tableView->fuege_zeile_an(werte.toList(), markieren, false);
}

void CAuswahlTabelle::markiere_zeile(const int& zeile)
{
    if (zeile < 0 || zeile >= fmodell->rowCount())
        return;
    tableView->waehle_quellzeile(zeile);
    const int proxyzeile = tableView->gib_proxyzeile(zeile);
    if (proxyzeile >= 0)
        tableView->scrollTo(fproxy->index(proxyzeile, 0), QAbstractItemView::PositionAtCenter);
}

void CAuswahlTabelle::passe_tabelle_an() { tableView->setze_spaltenbreiten(); }

bool CAuswahlTabelle::zeige_modal()
{
    passe_tabelle_an();
    return exec() == QDialog::Accepted;
}

void CAuswahlTabelle::loesche_zeilen() { tableView->loesche_alle_zeilen(); }

CQString* CAuswahlTabelle::spaltentext(int spalte)
{
    CQString* texte[] = {&fspalte0, &fspalte1, &fspalte2, &fspalte3, &fspalte4, &fspalte5,
                         &fspalte6, &fspalte7, &fspalte8, &fspalte9, &fspalte10};
    return spalte >= 0 && spalte <= 10 ? texte[spalte] : nullptr;
}

CQString CAuswahlTabelle::gib_spalte(int spalte) const
{
    CQString* text = const_cast<CAuswahlTabelle*>(this)->spaltentext(spalte);
    return text ? *text : CQString();
}

void CAuswahlTabelle::AbbruchSlot() { done(QDialog::Rejected); }

void CAuswahlTabelle::stations_itemSelected(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int zeile = fproxy->mapToSource(fproxy->index(index.row(), 0)).row();
    for (int i = 0; i < fspaltenzahl && i <= 10; ++i)
        *spaltentext(i) = CQString(fmodell->index(zeile, i).data(Qt::DisplayRole).toString());
    done(QDialog::Accepted);
}
