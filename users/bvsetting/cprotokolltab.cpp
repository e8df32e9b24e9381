#include "users/bvsetting/cprotokolltab.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "users/bvsetting/cprotokollitem.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>

namespace {

void loesche_eintraege(std::vector<CProtokollItem*>& eintraege)
{
    for (CProtokollItem* eintrag : eintraege) delete eintrag;
    eintraege.clear();
}

QGridLayout* neues_gitter(QWidget* widget)
{
    auto* gitter = new QGridLayout(widget);
    const int rand = gib_layout_rand();
    gitter->setContentsMargins(rand, rand, rand, rand);
    gitter->setSpacing(gib_layout_abstand());
    return gitter;
}

// The entry's value of a column as the table shows it and the filter sees it.
QString wert(const CProtokollItem& eintrag, int spalte)
{
    switch (spalte) {
    case CProtokollTab::Datum:
        return eintrag.gib_datum().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case CProtokollTab::Modus: return eintrag.gib_modus();
    case CProtokollTab::Aktion: return eintrag.gib_aktion();
    case CProtokollTab::Nummer: return eintrag.gib_nummer();
    case CProtokollTab::Netz: return eintrag.gib_netz();
    case CProtokollTab::Benutzer: return eintrag.gib_benutzer();
    default: return eintrag.gib_status();
    }
}

}  // namespace

CProtokollTab::CProtokollTab(QWidget* eltern, const CQString& name, bool flag)
    : CWidget(eltern, name), fflag(flag)
{
    QGridLayout* gitter = neues_gitter(this);
    freiter = new QTabWidget(this);
    freiter->setObjectName(QStringLiteral("reiter"));
    auto* seite = new QWidget(freiter);
    seite->setObjectName(QStringLiteral("aktualisieren_seite"));
    QGridLayout* filter = neues_gitter(seite);

    const QString boxtexte[SPALTEN] = {tr("Datum"),    tr("Modus"),     tr("Aktion"), tr("&Nummer"),
                                       tr("&Netz"),    tr("&Benutzer"), tr("&Status")};
    void (CProtokollTab::*umschalter[SPALTEN])() = {
        &CProtokollTab::toggleDatum, &CProtokollTab::toggleModus, &CProtokollTab::toggleAktion,
        &CProtokollTab::toggleNummer, &CProtokollTab::toggleNetz, &CProtokollTab::toggleUser,
        &CProtokollTab::toggleStatus};
    for (int spalte = 0; spalte < SPALTEN; ++spalte) {
        fboxen[spalte] = new QCheckBox(boxtexte[spalte], seite);
        fboxen[spalte]->setObjectName(QStringLiteral("filterbox%1").arg(spalte));
        connect(fboxen[spalte], &QCheckBox::clicked, this, umschalter[spalte]);
        filter->addWidget(fboxen[spalte], 0, spalte);
        ffelder[spalte] = new QLineEdit(seite);
        ffelder[spalte]->setObjectName(QStringLiteral("filterfeld%1").arg(spalte));
        filter->addWidget(ffelder[spalte], 1, spalte);
    }
    faktualisieren = new QPushButton(tr("&Aktualisieren"), seite);
    faktualisieren->setObjectName(QStringLiteral("aktualisieren"));
    faktualisieren->setToolTip(tr("Aktualisieren durch erneutes Einlesen der Protolltabelle"));
    connect(faktualisieren, &QPushButton::clicked, this, &CProtokollTab::ladenEntries);
    filter->addWidget(faktualisieren, 0, SPALTEN);
    fsuchen = new QPushButton(tr("&Suchen"), seite);
    fsuchen->setObjectName(QStringLiteral("suchen"));
    fsuchen->setToolTip(tr("Aktualisieren OHNE erneutes Einlesen der Protokolltabelle"));
    connect(fsuchen, &QPushButton::clicked, this, &CProtokollTab::findEntries);
    filter->addWidget(fsuchen, 1, SPALTEN);
    freiter->addTab(seite, tr("Aktualisieren"));
    gitter->addWidget(freiter, 0, 0);

    fmodell = new QStandardItemModel(0, SPALTEN, this);
    fproxy = new QSortFilterProxyModel(this);
    fproxy->setSourceModel(fmodell);
    fproxy->setDynamicSortFilter(false);
    ftabelle = new CQTableView(this, SPALTEN);
    ftabelle->setObjectName(QStringLiteral("tabelle"));
    ftabelle->setze_modelle(fmodell, fproxy);
    ftabelle->setze_rechtsklick_klickt(true);
    ftabelle->setSortingEnabled(true);
    ftabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fmodell->setHorizontalHeaderLabels({tr("Datum"), tr("Modus"), tr("Aktion"), QStringLiteral("Nummer"),
                                        QStringLiteral("Netz"), tr("Benutzer"), tr("Status")});
    connect(ftabelle, &QAbstractItemView::clicked, this, &CProtokollTab::tabrowSelected);
    connect(ftabelle, &CQTableView::spacePressed, this, &CProtokollTab::tabrowSpace_Pressed);
    gitter->addWidget(ftabelle, 1, 0);
    gitter->setRowStretch(0, 0);
    gitter->setRowStretch(1, 1);

    resize(minimumSizeHint().expandedTo(QSize(374, 250)));
    show();
}

CProtokollTab::~CProtokollTab()
{
    delete ftabelle;
    ftabelle = nullptr;
    loesche_eintraege(feintraege);
}

void CProtokollTab::zeige() { show(); }

int CProtokollTab::gib_zeilenanzahl() const { return fproxy->rowCount(); }

CQString CProtokollTab::gib_zellen_text(int zeile, int spalte) const
{
    return CQString(fproxy->index(zeile, spalte).data().toString());
}

void CProtokollTab::tabrowSelected(const QModelIndex&) {}

void CProtokollTab::tabrowSpace_Pressed() {}

void CProtokollTab::schalte_filter(int spalte)
{
    const bool an = fboxen[spalte]->isChecked();
    ffelder[spalte]->setEnabled(an);
    if (an) ffelder[spalte]->setFocus();
}

void CProtokollTab::toggleDatum() { schalte_filter(Datum); }
void CProtokollTab::toggleModus() { schalte_filter(Modus); }
void CProtokollTab::toggleAktion() { schalte_filter(Aktion); }
void CProtokollTab::toggleNummer() { schalte_filter(Nummer); }
void CProtokollTab::toggleNetz() { schalte_filter(Netz); }
void CProtokollTab::toggleUser() { schalte_filter(Benutzer); }
void CProtokollTab::toggleStatus() { schalte_filter(Status); }

void CProtokollTab::ersetze_eintraege(std::vector<CProtokollItem*> neu)
{
    loesche_eintraege(feintraege);
    feintraege = std::move(neu);
}

void CProtokollTab::findEntries()
{
    setze_wartecursor(true);
    if (feintraege.empty()) ersetze_eintraege(lese_protokoll());
    fuelle_tabelle();
    setze_wartecursor(false);
}

void CProtokollTab::fuelle_tabelle()
{
    ftabelle->loesche_alle_zeilen();
    for (const CProtokollItem* eintrag : feintraege) {
        bool zeigen = true;
        QList<QVariant> werte;
        for (int spalte = 0; spalte < SPALTEN; ++spalte) {
            const QString text = wert(*eintrag, spalte);
            if (fboxen[spalte]->isChecked() && !text.contains(ffelder[spalte]->text(), Qt::CaseSensitive))
                zeigen = false;
            werte << text;
        }
        if (!zeigen) continue;
        ftabelle->fuege_zeile_an(werte, false, false);
        ftabelle->resizeColumnsToContents();
    }
}

void CProtokollTab::ladenEntries()
{
    setze_wartecursor(true);
    // A read that gave nothing is not repeated at once.
    ersetze_eintraege(lese_protokoll());
    fuelle_tabelle();
    setze_wartecursor(false);
}
