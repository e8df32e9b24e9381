/*
 * Lays out the area as a grid of two rows, head above and stages below. The constructor picks one
 * of two structures for the lower row; fscroll stays null in table mode, which is what
 * fuege_zeile_ein tests. The row area is handed to the scroll area only when a first row arrives.
 */
#include "sektor/csektorunterbrechcontainer.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

CSektorUnterbrechContainer::CSektorUnterbrechContainer(QWidget* eltern, const CQString& name, Qt::WindowFlags flags,
                                                       bool atabellenmodus, const QString& bereichname)
    : CWidget(eltern, name, flags), feltern(eltern), ftabellenmodus(atabellenmodus)
{
    fgrid = new QGridLayout(this);
    fgrid->setSpacing(3);
    fgrid->setContentsMargins(3, 3, 3, 3);
    if (!ftabellenmodus) {
        fscroll = new QScrollArea(this);
        fscroll->setObjectName(QStringLiteral("fscroll"));
        fscroll->setWidgetResizable(true);
        fzeilenbereich = new QWidget(fscroll);
        fzeilenbereich->setObjectName(bereichname);
        fzeilenlayout = new QVBoxLayout(fzeilenbereich);
        fzeilenlayout->setSpacing(1);
        fzeilenlayout->setContentsMargins(1, 1, 1, 1);
        fzeilenbereich->show();
        // The spacer stays below the rows; the row layout owns it.
        fspacer = new QSpacerItem(20, 38, QSizePolicy::Minimum, QSizePolicy::Expanding);
        fzeilenlayout->addItem(fspacer);
        fgrid->addWidget(fscroll, 1, 0);
    } else {
        fzeilenbereich = new QWidget(this);
        fzeilenbereich->setObjectName(bereichname);
        fgrid->addWidget(fzeilenbereich, 1, 0);
    }
}

void CSektorUnterbrechContainer::setze_kopfwidget(QWidget* akopf)
{
    fkopf = akopf;
    if (akopf) fgrid->addWidget(akopf, 0, 0);
}

void CSektorUnterbrechContainer::fuege_zeile_ein(QWidget* azeile)
{
    if (!fscroll || !azeile) return;
    azeile->show();
    // removeItem does not delete the spacer, so the same object goes back in behind the new row:
    // A, spacer becomes A, B, spacer. Otherwise the stretch would sit between the rows.
    fzeilenlayout->removeItem(fspacer);
    fzeilenlayout->addWidget(azeile);
    fzeilenlayout->addItem(fspacer);
    // Once installed, the area is left alone for later rows.
    if (fscroll->widget() != fzeilenbereich) fscroll->setWidget(fzeilenbereich);
}
