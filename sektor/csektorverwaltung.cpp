#include "sektor/csektorverwaltung.h"

#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCoreApplication>
#include <QItemSelectionModel>

namespace {

QString tr_v(const char* text) { return QCoreApplication::translate("CSektorVerwaltung", text); }

}  // namespace

int gib_erste_gewaehlte_zeile(const QAbstractItemView* ansicht)
{
    const QItemSelectionModel* auswahl = ansicht ? ansicht->selectionModel() : nullptr;
    const QAbstractItemModel* modell = ansicht ? ansicht->model() : nullptr;
    if (!auswahl || !modell)
        return -1;
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile)
        if (auswahl->rowIntersectsSelection(zeile, QModelIndex()))
            return zeile;
    return -1;
}

void zeige_sperrmenue(CQTableView* tabelle, const QString& art, const std::function<void()>& loeschen)
{
    auto* menue = new CQMenu(tabelle);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    auto* aktion = new CAction(tr_v("Lock löschen"), tabelle);
    menue->addAction(aktion);
    aktion->setStatusTip(tr_v("Entfernen Lockeintrag"));
    aktion->setToolTip(tr_v("Lockeintrag %1 entfernen").arg(art));
    aktion->setIcon(gib_icon_minicross());
    QObject::connect(aktion, &QAction::triggered, aktion, loeschen);
    QObject::connect(menue, &QObject::destroyed, aktion, &QObject::deleteLater);
    menue->popup(tabelle->gib_kontextposition());
}
