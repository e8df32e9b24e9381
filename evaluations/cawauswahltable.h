// General selection-list dialog: one row per entry, optionally with a tick
// box, and further text columns; buttons tick all, untick all, write the
// table as HTML, ask for help, cancel or accept.
#pragma once

#include "foundation/widgets/cdialog.h"

#include <QList>
#include <QPair>
#include <QStringList>

class CQTableView;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;

class CAwAuswahltable : public CDialog {
    Q_OBJECT
public:
    using Eintrag = QPair<bool, QString>;  // (ticked, text)

    // The name becomes the object name of buttonHelp; the number is not used.
    CAwAuswahltable(QWidget* parent, const CQString& name, int nicht_benutzt = 0,
                    Qt::WindowFlags fl = Qt::WindowFlags());
    ~CAwAuswahltable() override;

    // Appends one row per entry.
    virtual void fuelle_liste(const QList<Eintrag>& eintraege, bool ankreuzbar);
    // The entries in the order they were filled, whatever the table's sorting.
    virtual QList<Eintrag> gib_liste() const;
    virtual void setze_alle(bool angekreuzt);
    // A further column: its heading and one value per row.
    virtual void fuege_spalte_an(const CQString& kopf, const QStringList& werte);
    // Ignored for a column the table does not have.
    virtual void setze_spaltenueberschrift(int spalte, const CQString& kopf);

    CQTableView* gib_tabelle() const { return ftabelle; }
    QStandardItemModel* gib_modell() const { return fmodell; }

    QPushButton* buttonHelp = nullptr;
    QPushButton* buttonClear = nullptr;
    QPushButton* buttonAll = nullptr;
    QPushButton* buttonHTML = nullptr;
    QPushButton* buttonQuit = nullptr;
    QPushButton* buttonOK = nullptr;
    QPushButton* fhtml_knopf = nullptr;

public slots:
    virtual void resetSlot();
    virtual void allSlot();
    virtual void HilfeSlot();
    virtual void HTMLSlot();

private:
    CQTableView* ftabelle = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
};
