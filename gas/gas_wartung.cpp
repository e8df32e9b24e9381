/*
 * Builds the widgets of the gas maintenance dialog in code and gives them their texts. setupUi
 * creates the layouts, labels and tab pages, then calls retranslateUi, which can be called again
 * later to renew the texts. The pages are added with empty titles and named in that second step.
 * retranslateUi uses the pointers setupUi has filled, so it must not run before it.
 */
#include "gas/gas_wartung.h"

#include "sektor/csektorverwaltung.h"

#include "foundation/shell/cqtableview.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTableView>

namespace {

// The context name is part of the look-up key for translations; Qt returns the source text itself
// when it finds no entry.
QString tr_form(const char* text) { return QCoreApplication::translate("Gas_Wartung", text); }

// The parent given here owns the widget and deletes it, so the form needs no clean-up of its own.
template <class T>
T* neu(QWidget* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

void Ui_Gas_Wartung::setupUi(QDialog* form)
{
    // A name the caller has already set is kept.
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("Gas_Wartung"));
    form->resize(581, 396);
    gridLayout = baue_sektor_gitter(form, "gridLayout");

    // Created without a parent; addLayout below hands it over to gridLayout.
    gridLayout_oben = new QGridLayout();
    gridLayout_oben->setObjectName(QStringLiteral("gridLayout_oben"));
    gridLayout_oben->setSpacing(6);
    tl_lock_netz = neu<QLabel>(form, "tl_lock_netz");
    anz_lock_netz = neu<QLabel>(form, "anz_lock_netz");
    tl_lock_stoe = neu<QLabel>(form, "tl_lock_stoe");
    anz_lock_stoe = neu<QLabel>(form, "anz_lock_stoe");
    gridLayout_oben->addWidget(tl_lock_netz, 0, 0);
    gridLayout_oben->addWidget(anz_lock_netz, 0, 1);
    gridLayout_oben->addWidget(tl_lock_stoe, 1, 0);
    gridLayout_oben->addWidget(anz_lock_stoe, 1, 1);
    gridLayout->addLayout(gridLayout_oben, 0, 0);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    pErzeugeNBTabelle = neu<QPushButton>(form, "pErzeugeNBTabelle");
    gridLayout->addWidget(pErzeugeNBTabelle, 0, 2);

    tab_subwartung = neu<QTabWidget>(form, "tab_subwartung");
    gridLayout->addWidget(tab_subwartung, 1, 0, 1, 3);

    // The helper fills the page, grid, table and label pointers passed to it; they are null
    // before, and retranslateUi uses the page and the label.
    baue_sektor_sperrseite(tab_subwartung, tab_lock_netz, "tab_lock_netz", gridLayout_netz, "gridLayout_netz",
                           listViewNetze, "listViewNetze", textLabel1, "textLabel1");
    baue_sektor_sperrseite(tab_subwartung, tab_lock_stoe, "tab_lock_stoe", gridLayout_stoe, "gridLayout_stoe",
                           listViewStoer, "listViewStoer", textLabel1_3, "textLabel1_3");
    tab_daten = new QWidget();
    tab_daten->setObjectName(QStringLiteral("tab_daten"));
    tab_subwartung->addTab(tab_daten, QString());
    tab_NB = new QWidget();
    tab_NB->setObjectName(QStringLiteral("tab_NB"));
    gridLayout_NB = baue_sektor_gitter(tab_NB, "gridLayout_NB");
    tableViewNB = neu<QTableView>(tab_NB, "tableViewNB");
    gridLayout_NB->addWidget(tableViewNB, 0, 0);
    tab_subwartung->addTab(tab_NB, QString());

    retranslateUi(form);
    // Pages count from 0 in the order they were added, so 1 opens the locked faults.
    tab_subwartung->setCurrentIndex(1);
}

void Ui_Gas_Wartung::retranslateUi(QDialog* form)
{
    form->setWindowTitle(tr_form("Gas_Wartung"));
    tl_lock_netz->setText(tr_form("Gelockte Netze:"));
    // A fixed word fills the place of the count; the form itself calculates no number.
    anz_lock_netz->setText(tr_form("netze"));
    tl_lock_stoe->setText(tr_form("Gelockte Ereignisse:"));
    anz_lock_stoe->setText(tr_form("stoerungen"));
    pErzeugeNBTabelle->setText(tr_form("Erzeuge Netzbetreibertabelle"));
    pErzeugeNBTabelle->setToolTip(
        tr_form("Erzeugen der Tabelle der Netzbetreiber zum Ergänzen/Modifizieren von Netzbetreiberdaten"));
    const QString hinweis = tr_form("Zum Löschen eines Lockeintrages Tabellenzeile mit rechter Maustaste anklicken");
    textLabel1->setText(hinweis);
    textLabel1_3->setText(hinweis);
    // The index is looked up by page, so a changed page order cannot put a title on the wrong tab.
    tab_subwartung->setTabText(tab_subwartung->indexOf(tab_lock_netz), tr_form("Gelockte Netze"));
    tab_subwartung->setTabText(tab_subwartung->indexOf(tab_lock_stoe), tr_form("Gelockte Ereignisse"));
    tab_subwartung->setTabText(tab_subwartung->indexOf(tab_daten), tr_form("Daten"));
    tab_subwartung->setTabText(tab_subwartung->indexOf(tab_NB), tr_form("Netzbetreiber"));
}
