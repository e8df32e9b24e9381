// A record item of the district-heating data tree: shows one network or
// fault, is linked both ways to it and refreshes its columns when the record
// reports a change.
#pragma once

#include "fernwaerme/model/cfwiteminterface.h"

#include "foundation/shell/cqtreewidgetitem.h"

#include <QVariant>

#include <map>

class CFWNetz;
class CFWStoerung;

class CFWListViewItem : public CQTreeWidgetItem, public CFWListViewItemInterface {
public:
    // Under eltern with text in column 0 and the item type; links the record
    // (not null) to this item and fills the other columns.
    CFWListViewItem(QTreeWidgetItem* eltern, const QString& text, CFWItemInterface* datensatz, int typ);
    // Leaves the record's link alone: the tree clears it.
    ~CFWListViewItem() override;

    CFWNetz* gib_netz() const;
    CFWStoerung* gib_stoerung() const;

    // Display-role data of one column.
    virtual void setze_spalte(int spalte, const QVariant& wert);

    void aktualisiere_daten(void* argument) override;
    void setze_pruefstatus(int* status) override;
    void setze_pruefergebnisse(std::map<int, bool>* ergebnisse) override;
    void aktualisiere() override;

    // Column 1 of a fault: "Fehler", "ungeprüft", "ok" or "formal ok".
    static QString gib_statustext(int pruefstatus, bool abgeschlossen);
};
