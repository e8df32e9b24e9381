#include "evaluations/causwahltabelle.h"

#include "foundation/shell/cqtableview.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>

namespace {
QString tr_form(const char* text) { return QCoreApplication::translate("AuswahlTabelle", text); }
QString tr_klasse(const char* text) { return QCoreApplication::translate("CAuswahlTabelle", text); }
}  // namespace

bool ist_auswahl_in_grenze(const QItemSelectionModel* auswahl, const QSortFilterProxyModel* proxy,
                           int max_markierbar)
{
    if (max_markierbar == -1 || auswahl == nullptr || proxy == nullptr || proxy->sourceModel() == nullptr)
        return true;
    const int zeilen = proxy->sourceModel()->rowCount();
    QSet<int> getroffen;
    for (const QItemSelectionRange& bereich : proxy->mapSelectionToSource(auswahl->selection())) {
        for (int r = qMax(0, bereich.top()); r <= bereich.bottom() && r < zeilen; ++r) {
            getroffen.insert(r);
            if (getroffen.size() > max_markierbar)
                return false;
        }
    }
    return true;
}

void melde_auswahl_grenze(QWidget* eltern, int max_markierbar, const char* kontext)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate(kontext, "Auswahl"),
                    QCoreApplication::translate(kontext, "Nicht mehr als %1 Elemente markierbar!")
                        .arg(max_markierbar),
                    QMessageBox::NoButton, eltern);
    box.addButton(QCoreApplication::translate(kontext, "Ok"), QMessageBox::AcceptRole);
    box.exec();
}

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

    ftabelle = new CQTableView(this, fspaltenzahl);
    ftabelle->setObjectName(QStringLiteral("tableView"));
    ftabelle->verticalHeader()->setDefaultSectionSize(20);
    gridLayout->addWidget(ftabelle, 0, 0, 1, 4);
    tableView = ftabelle;

    AbbruchButton = new QPushButton(tr_form("Abbruch"), this);
    AbbruchButton->setObjectName(QStringLiteral("AbbruchButton"));
    gridLayout->addWidget(AbbruchButton, 1, 0);
    gridLayout->addItem(new QSpacerItem(366, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1,
                        1, 1, 2);
    OkButton = new QPushButton(tr_form("Übernehmen"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    gridLayout->addWidget(OkButton, 1, 3);

    setWindowTitle(tr_klasse("Stationsauswahl"));
    ftabelle->setToolTip(tr_klasse("Station durch Anklicken übernehmen"));
    OkButton->hide();

    fkopf_h = ftabelle->horizontalHeader();
    fkopf_v = ftabelle->verticalHeader();
    ftabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    fkopf_h->setStretchLastSection(false);
    fkopf_h->setSectionResizeMode(QHeaderView::Interactive);
    fkopf_v->setSectionResizeMode(QHeaderView::Fixed);

    fmodell = new QStandardItemModel(0, fspaltenzahl, this);
    fproxy = new QSortFilterProxyModel(this);
    fproxy->setSourceModel(fmodell);
    fproxy->setDynamicSortFilter(false);
    ftabelle->setze_modelle(fmodell, fproxy);
    ftabelle->setSortingEnabled(true);

    // The models are set: the view's selection model is final now.
    connect(ftabelle->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CAuswahlTabelle::SlotSelect);
    connect(ftabelle, &QAbstractItemView::clicked, this, &CAuswahlTabelle::stations_itemSelected);
    connect(AbbruchButton, &QPushButton::clicked, this, &CAuswahlTabelle::AbbruchSlot);
    connect(OkButton, &QPushButton::clicked, this, &CAuswahlTabelle::OkSlot);
}

CAuswahlTabelle::~CAuswahlTabelle() = default;

void CAuswahlTabelle::setze_eintrag(int spalte, const CQString& titel, const int& breite)
{
    ftabelle->setze_spalte(spalte, titel, breite);
}

void CAuswahlTabelle::setze_tooltip(const CQString& text) { ftabelle->setze_tooltip(text); }

void CAuswahlTabelle::setze_mehrfachauswahl()
{
    feinfachauswahl = false;
    ftabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AbbruchButton->show();
    OkButton->show();
}

void CAuswahlTabelle::setze_max_markierbar(int anzahl) { fmax_markierbar = anzahl; }

void CAuswahlTabelle::setze_rueckgabespalte(int spalte) { frueckgabespalte = spalte; }

int CAuswahlTabelle::fuege_zeile_an(const QVector<QVariant>& werte, const bool& markieren)
{
    return ftabelle->fuege_zeile_an(werte.toList(), markieren, false);
}

void CAuswahlTabelle::markiere_zeile(const int& zeile)
{
    if (zeile < 0 || zeile >= fmodell->rowCount())
        return;
    ftabelle->waehle_quellzeile(zeile);
    const int proxyzeile = ftabelle->gib_proxyzeile(zeile);
    if (proxyzeile >= 0)
        ftabelle->scrollTo(fproxy->index(proxyzeile, 0), QAbstractItemView::PositionAtCenter);
}

void CAuswahlTabelle::passe_tabelle_an() { ftabelle->setze_spaltenbreiten(); }

bool CAuswahlTabelle::zeige_modal()
{
    passe_tabelle_an();
    return exec() == QDialog::Accepted;
}

void CAuswahlTabelle::loesche_zeilen() { ftabelle->loesche_alle_zeilen(); }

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

QString CAuswahlTabelle::zelltext(int quellzeile, int spalte) const
{
    return fmodell->index(quellzeile, spalte).data(Qt::DisplayRole).toString();
}

void CAuswahlTabelle::pruefe_grenze_und_leere()
{
    if (ist_auswahl_in_grenze(ftabelle->selectionModel(), fproxy, fmax_markierbar))
        return;
    melde_auswahl_grenze(this, fmax_markierbar, "CAuswahlTabelle");
    ftabelle->clearSelection();
}

void CAuswahlTabelle::AbbruchSlot() { done(QDialog::Rejected); }

void CAuswahlTabelle::OkSlot()
{
    const int n = fmodell->rowCount();
    int m = 0;
    const QItemSelectionModel* auswahl = ftabelle->selectionModel();
    for (int j = 0; j < n; ++j) {
        const QModelIndex zelle = fproxy->index(j, 0);
        if (!auswahl->isSelected(zelle))
            continue;
        ++m;
        if (fmax_markierbar != -1 && m > fmax_markierbar) {
            melde_auswahl_grenze(this, fmax_markierbar, "CAuswahlTabelle");
            continue;
        }
        const int zeile = fproxy->mapToSource(zelle).row();
        if (frueckgabespalte == -1) {
            fwerte << CQString(zelltext(zeile, 0));
            fwerte2 << CQString(fspaltenzahl > 1 ? zelltext(zeile, 1) : QString());
        } else {
            fwerte << CQString(zelltext(zeile, frueckgabespalte));
        }
    }
    done(QDialog::Accepted);
}

void CAuswahlTabelle::stations_itemSelected(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (!feinfachauswahl) {
        pruefe_grenze_und_leere();
        return;
    }
    const int zeile = fproxy->mapToSource(fproxy->index(index.row(), 0)).row();
    for (int i = 0; i < fspaltenzahl && i <= 10; ++i)
        *spaltentext(i) = CQString(zelltext(zeile, i));
    done(QDialog::Accepted);
}

void CAuswahlTabelle::SlotSelect(const QItemSelection& neu, const QItemSelection&)
{
    if (feinfachauswahl || fmax_markierbar == -1)
        return;
    const QModelIndexList indizes = neu.indexes();
    if (indizes.isEmpty() || !indizes.first().isValid())
        return;
    pruefe_grenze_und_leere();
}
