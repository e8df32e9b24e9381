/*
 * Builds the maintenance form: the two lock counts on top and below them a tab widget with a page
 * for locked networks, one for locked faults and one for data. setupUi creates the widgets and
 * leaves the texts empty, then calls retranslateUi, which fills in all visible texts. Both lock
 * pages come from one lambda, so they share the same layout.
 */
#include "abwasser/cawverwaltung_wartung.h"

#include "foundation/shell/cqtableview.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTabWidget>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("AW_Wartung", text); }

QLabel* label(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QGridLayout* gitter(QWidget* seite, const char* name)
{
    // Passing the page as parent installs the grid as its layout, so widgets added later become
    // children of the page.
    auto* g = new QGridLayout(seite);
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    g->setContentsMargins(11, 11, 11, 11);
    return g;
}

}  // namespace

void Ui_AW_Wartung::setupUi(QDialog* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("AW_Wartung"));
    form->resize(581, 396);
    gridLayout = gitter(form, "gridLayout");

    // Created without a parent, because it is nested: addLayout below hands it to the outer grid,
    // which then owns it.
    gridLayout_oben = new QGridLayout();
    gridLayout_oben->setObjectName(QStringLiteral("gridLayout_oben"));
    gridLayout_oben->setSpacing(6);
    tl_lock_netz = label(form, "tl_lock_netz");
    anz_lock_netz = label(form, "anz_lock_netz");
    tl_lock_stoe = label(form, "tl_lock_stoe");
    anz_lock_stoe = label(form, "anz_lock_stoe");
    gridLayout_oben->addWidget(tl_lock_netz, 0, 0);
    gridLayout_oben->addWidget(anz_lock_netz, 0, 1);
    gridLayout_oben->addWidget(tl_lock_stoe, 1, 0);
    gridLayout_oben->addWidget(anz_lock_stoe, 1, 1);
    gridLayout->addLayout(gridLayout_oben, 0, 0);
    // Takes the spare width beside the counts, so labels and numbers stay together at the left.
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);

    tab_subwartung = new QTabWidget(form);
    tab_subwartung->setObjectName(QStringLiteral("tab_subwartung"));
    gridLayout->addWidget(tab_subwartung, 1, 0, 1, 2);

    // The pointers are taken by reference, so the lambda fills the form's own members. Code that
    // uses the form can then reach the page, table and hint directly.
    const auto sperrseite = [&](QWidget*& seite, const char* seitenname, QGridLayout*& g, const char* gittername,
                                CQTableView*& tabelle, const char* tabellenname, QLabel*& hinweis,
                                const char* hinweisname) {
        // Has no parent at first; addTab at the end passes the page to the tab widget, which then
        // owns it.
        seite = new QWidget();
        seite->setObjectName(QString::fromLatin1(seitenname));
        g = gitter(seite, gittername);
        tabelle = new CQTableView(seite, 0);
        tabelle->setObjectName(QString::fromLatin1(tabellenname));
        // The table spans both columns, while the hint below shares its row with a spacer that
        // takes the spare width.
        g->addWidget(tabelle, 0, 0, 1, 2);
        hinweis = label(seite, hinweisname);
        g->addWidget(hinweis, 1, 0);
        g->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
        // The title stays empty here and is set by retranslateUi, which finds the tab by its page.
        tab_subwartung->addTab(seite, QString());
    };
    sperrseite(tab_lock_netz, "tab_lock_netz", gridLayout_netz, "gridLayout_netz", listViewNetze, "listViewNetze",
               textLabel1, "textLabel1");
    sperrseite(tab_lock_stoe, "tab_lock_stoe", gridLayout_stoe, "gridLayout_stoe", listViewStoer, "listViewStoer",
               textLabel1_3, "textLabel1_3");
    // This page gets neither layout nor content here, just its place as the third tab.
    tab_daten = new QWidget();
    tab_daten->setObjectName(QStringLiteral("tab_daten"));
    tab_subwartung->addTab(tab_daten, QString());

    // Must come after all widgets and tabs exist, since it uses their pointers without a check.
    retranslateUi(form);
    tab_subwartung->setCurrentIndex(0);
}

void Ui_AW_Wartung::retranslateUi(QDialog* form)
{
    form->setWindowTitle(tr_form("AW_Wartung"));
    tl_lock_netz->setText(tr_form("Gelockte Netze:"));
    // This and the text of anz_lock_stoe are start texts in the places of the counts. Calling
    // retranslateUi again puts them back over any numbers shown by then.
    anz_lock_netz->setText(tr_form("netze"));
    tl_lock_stoe->setText(tr_form("Gelockte Ereignisse:"));
    anz_lock_stoe->setText(tr_form("stoerungen"));
    const QString hinweis = tr_form("Zum Löschen eines Lockeintrages Tabellenzeile mit rechter Maustaste anklicken");
    textLabel1->setText(hinweis);
    textLabel1_3->setText(hinweis);
    // Looking up the index by page keeps title and page together even if the order of the tabs
    // changes.
    tab_subwartung->setTabText(tab_subwartung->indexOf(tab_lock_netz), tr_form("Gelockte Netze"));
    tab_subwartung->setTabText(tab_subwartung->indexOf(tab_lock_stoe), tr_form("Gelockte Ereignisse"));
    tab_subwartung->setTabText(tab_subwartung->indexOf(tab_daten), tr_form("Daten"));
}
