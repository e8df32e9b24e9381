// A record item of the water data tree: shows one network or fault, is the
// record's observer and refreshes its columns when the record reports a
// change.
#pragma once

#include "wasser/model/cwasseriteminterface.h"

#include "foundation/shell/cqtreewidgetitem.h"

#include <QVariant>

class CWasserNetz;
class CWasserStoerung;

class CWasserListViewItem : public CQTreeWidgetItem, public CWasserListViewItemInterface {
public:
    // Under eltern with text in column 0 and the item type; links the record
    // (not null) to this item and fills the other columns.
    CWasserListViewItem(QTreeWidgetItem* eltern, const QString& text, CWasserItemInterface* datensatz, int typ);
    ~CWasserListViewItem() override;

    CWasserItemInterface* gib_datensatz() const { return fdatensatz; }
    // Null when the record is of the other kind.
    CWasserNetz* gib_netz() const;
    CWasserStoerung* gib_stoerung() const;

    // Display-role value of one column.
    virtual void setze_spaltenwert(int spalte, const QVariant& wert);

    // ---- CWasserListViewItemInterface ----
    void aktualisiere(void* argument) override;
    void status_geaendert(int status) override;
    void pruefergebnis_geaendert(const std::map<int, bool>& ergebnisse) override;
    void daten_geaendert() override;

    // Column 1 of a fault: "Fehler" (2), "ungeprüft" (0), else "ok" when
    // completed or "formal ok".
    static QString gib_statustext(int pruefstatus, bool abgeschlossen);
    // "TW" for 1, "AW" for 2, "??" otherwise.
    static QString gib_spartentext(int sparte);

private:
    CWasserItemInterface* fdatensatz;
};
