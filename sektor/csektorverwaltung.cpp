/*
 * Supplies the steps around a lock table: building its tab, offering the menu on a lock and
 * finding the selected row. The menu itself removes nothing; it runs the callback of the page.
 * That callback can then ask gib_erste_gewaehlte_zeile which row is meant.
 */
#include "sektor/csektorverwaltung.h"

#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTabWidget>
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
    // Rows are tested from the top, so a selection of rows 5 and 3 gives 3; one selected cell is
    // enough for its row.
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
    // popup() below returns at once, so the callback runs after this function has ended. The
    // connection holds its own copy, but whatever the callback captures must still exist then.
    QObject::connect(aktion, &QAction::triggered, aktion, loeschen);
    // The action belongs to the table, not to the menu; without this, one more would stay behind
    // with each menu opened.
    QObject::connect(menue, &QObject::destroyed, aktion, &QObject::deleteLater);
    menue->popup(tabelle->gib_kontextposition());
}

QGridLayout* baue_sektor_gitter(QWidget* seite, const char* name)
{
    auto* g = new QGridLayout(seite);
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    g->setContentsMargins(11, 11, 11, 11);
    return g;
}

void baue_sektor_sperrseite(QTabWidget* reiter, QWidget*& seite, const char* seitenname, QGridLayout*& gitter,
                            const char* gittername, CQTableView*& tabelle, const char* tabellenname, QLabel*& hinweis,
                            const char* hinweisname)
{
    seite = new QWidget();
    seite->setObjectName(QString::fromLatin1(seitenname));
    gitter = baue_sektor_gitter(seite, gittername);
    tabelle = new CQTableView(seite, 0);
    tabelle->setObjectName(QString::fromLatin1(tabellenname));
    gitter->addWidget(tabelle, 0, 0, 1, 2);
    hinweis = new QLabel(seite);
    hinweis->setObjectName(QString::fromLatin1(hinweisname));
    gitter->addWidget(hinweis, 1, 0);
    gitter->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    // The tab widget takes ownership of the page, which was made without a parent. The form sets
    // the title later, when it fills in its translated texts.
    reiter->addTab(seite, QString());
}
