// Page that lists the rows of the action protocol.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <vector>

class CProtokollItem;
class QStandardItemModel;
class QTableView;

class CProtokollTab : public CWidget {
    Q_OBJECT
public:
    // Reads nothing yet; the flag is kept and has no effect.
    CProtokollTab(QWidget* eltern, const CQString& name, bool flag);
    ~CProtokollTab() override;

    virtual void zeige();

    // Shown rows (columns Datum, Modus, Aktion, Nummer, Netz, Benutzer,
    // Status).
    int gib_zeilenanzahl() const;
    CQString gib_zellen_text(int zeile, int spalte) const;

public slots:
    // Re-reads the protocol table and shows all rows.
    void ladenEntries();

private:
    void fuelle_tabelle();

    bool fflag = false;
    std::vector<CProtokollItem*> feintraege;
    QStandardItemModel* fmodell = nullptr;
    QTableView* ftabelle = nullptr;
};
