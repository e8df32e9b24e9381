/*
 * Collects the widget set-up and error reporting shared by the quantity windows. The helpers keep
 * no state and work on the widgets passed in, which must not be null. Two of them also change
 * ownership: one puts a window into a new sub-window, the other deletes a form's placeholder after
 * a real table has taken its cell.
 */
#include "asset/mengen_fensterhilfen.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QTableWidget>

#include <algorithm>

void richte_mengentabelle_ein(QTableWidget* tabelle)
{
    QHeaderView* kopf = tabelle->horizontalHeader();
    kopf->setDefaultSectionSize(100);
    kopf->setMinimumSectionSize(50);
    kopf->setStretchLastSection(true);
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    // Must follow the call above, which sets the mode of all sections and would undo this one. The
    // columns have to exist beforehand, as an empty table has no section 0 to fix.
    if (tabelle->columnCount() > 0) kopf->setSectionResizeMode(0, QHeaderView::Fixed);
    tabelle->verticalHeader()->hide();
    tabelle->setSortingEnabled(false);
    tabelle->setMouseTracking(true);
    tabelle->setAlternatingRowColors(false);
    tabelle->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
}

CQMdiSubWindow* zeige_mengen_mdi_fenster(QWidget* fenster, bool mit_symbol)
{
    auto* rahmen = new CQMdiSubWindow(0, nullptr);
    rahmen->setWidget(fenster);
    // The frame has become the parent of fenster, so closing it destroys both, and pointers to
    // either are then invalid.
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    // Without an MDI area the frame has no parent and shows as a window of its own.
    if (QMdiArea* bereich = gib_mdi_bereich()) bereich->addSubWindow(rahmen);
    if (mit_symbol) rahmen->setWindowIcon(QIcon(gib_pixmap(CQString("data"))));
    setze_wartecursor(false);
    positioniere_fenster(fenster);
    rahmen->show();
    return rahmen;
}

CTableWidget* ersetze_platzhaltertabelle(QWidget* fenster, QTableWidget*& platzhalter, QGridLayout* gitter)
{
    auto* tabelle = new CTableWidget(fenster);
    // Size policy and maximum size are read from the placeholder, so this has to happen before it
    // is deleted.
    tabelle->setSizePolicy(platzhalter->sizePolicy());
    tabelle->setMaximumSize(platzhalter->maximumSize());
    gitter->addWidget(tabelle, 0, 0, 1, 2);
    delete platzhalter;
    // The parameter is a reference, so this clears the caller's own pointer, which would otherwise
    // dangle.
    platzhalter = nullptr;
    return tabelle;
}

void richte_zoomleiste_ein(QAbstractButton* plus, QAbstractButton* minus, QLabel* info)
{
    plus->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/plus.png")));
    plus->setText(QString());
    minus->setIcon(QIcon(QStringLiteral(":/Orvesta_common/images/minus.png")));
    minus->setText(QString());
    info->setText(QString());
}

void setze_mindestbreite(QWidget* ansicht, int breite)
{
    // Sets both dimensions, so the current height becomes the minimum height too. A width of -20
    // counts as 0.
    ansicht->setMinimumSize(QSize(std::max(breite, 0), ansicht->height()));
    ansicht->update();
}

void melde_csv_fehler(QWidget* eltern, const QString& datei, const CQString& fehler)
{
    // The context string is the key for finding the translation. Both arguments go in with one arg
    // call, so a "%2" inside the file name is not replaced.
    const QString text =
        QCoreApplication::translate("CListeMengeObject", "Fehler bei CSV-Verarbeitung. Datei %1: %2").arg(datei, fehler);
    CQCat::gib_instanz()->warn(CQString(text));
    // Blocks until the user closes the box.
    QMessageBox::critical(eltern, gib_programmname(), text, QMessageBox::Ok);
}
