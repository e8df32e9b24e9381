// The area of a supply-interruption page below its summary: a column head in
// row 0 and in row 1 either a scrolled column of stage rows (row mode) or a
// plain area for the stage table (table mode). The mode is fixed when the
// container is built. Shared by the gas and water pages; the sector's
// container adds its list mode and its own touches.
#pragma once

#include "foundation/widgets/cwidget.h"

class QGridLayout;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

class CSektorUnterbrechContainer : public CWidget {
    Q_OBJECT
public:
    bool ist_tabellenmodus() const { return ftabellenmodus; }
    QWidget* gib_zeilenbereich() const { return fzeilenbereich; }
    // Null in table mode.
    QScrollArea* gib_scrollbereich() const { return fscroll; }
    // Row mode only: the row goes below the others, the spacer stays last.
    void fuege_zeile_ein(QWidget* azeile);

protected:
    // bereichname: object name of the row area. In row mode the row area is
    // a child of the scroll area, not yet its widget.
    CSektorUnterbrechContainer(QWidget* eltern, const CQString& name, Qt::WindowFlags flags, bool atabellenmodus,
                               const QString& bereichname);
    // Into row 0; a null head is not placed.
    void setze_kopfwidget(QWidget* akopf);
    QWidget* gib_kopfwidget() const { return fkopf; }

private:
    QWidget* feltern = nullptr;
    QGridLayout* fgrid = nullptr;
    QWidget* fkopf = nullptr;
    QWidget* fzeilenbereich = nullptr;
    QVBoxLayout* fzeilenlayout = nullptr;
    QSpacerItem* fspacer = nullptr;
    QScrollArea* fscroll = nullptr;
    bool ftabellenmodus = false;
};
