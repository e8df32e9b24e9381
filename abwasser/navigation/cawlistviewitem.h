// A record item of the sewage data tree: shows one network or fault and is
// linked both ways to it; refreshes its columns when the record reports a
// changed check status.
#pragma once

#include "abwasser/model/cawiteminterface.h"

#include "foundation/shell/cqtreewidgetitem.h"

#include <QVariant>

class CAWNetz;
class CAWStoerung;

class CAWListViewItem : public CQTreeWidgetItem, public CAWListViewItemInterface {
public:
    // Under eltern with text in column 0 and the item type; links the record
    // (not null) to this item and fills the other columns.
    CAWListViewItem(QTreeWidgetItem* eltern, const QString& text, CAWItemInterface* datensatz, int typ);
    ~CAWListViewItem() override;

    CAWNetz* gib_netz() const;
    CAWStoerung* gib_stoerung() const;

    virtual void setze_spalte(int spalte, const QVariant& wert);

    void aktualisiere_anzeige(void* argument) override;
    void pruefstatus_geaendert(int* status) override;
    void aktualisiere_spalten() override;

    // Column 1 of a fault: "Fehler", "ungeprüft", "ok" or "formal ok".
    static QString gib_statustext(int pruefstatus, bool abgeschlossen);
};
