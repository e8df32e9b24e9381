// Page that lists the rows of the action protocol, with one filter field
// per column.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <vector>

class CProtokollItem;
class CQTableView;
class QCheckBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;

class CProtokollTab : public CWidget {
    Q_OBJECT
public:
    // Columns of the result table.
    enum ESpalte { Datum, Modus, Aktion, Nummer, Netz, Benutzer, Status, SPALTEN };

    // Reads nothing yet; the flag is kept and has no effect.
    CProtokollTab(QWidget* eltern, const CQString& name, bool flag);
    ~CProtokollTab() override;

    virtual void zeige();

    // Shown rows, in display order.
    int gib_zeilenanzahl() const;
    CQString gib_zellen_text(int zeile, int spalte) const;
    QCheckBox* gib_filterbox(int spalte) const { return fboxen[spalte]; }
    QLineEdit* gib_filterfeld(int spalte) const { return ffelder[spalte]; }

public slots:
    void tabrowSelected(const QModelIndex& index);
    void tabrowSpace_Pressed();
    void toggleDatum();
    void toggleModus();
    void toggleAktion();
    void toggleNummer();
    void toggleNetz();
    void toggleUser();
    void toggleStatus();
    // Filters the entries read so far (reads them when there are none).
    void findEntries();
    // Reads the protocol table again, then filters.
    void ladenEntries();

private:
    void schalte_filter(int spalte);
    // Rows of the entries that pass the checked filters.
    void fuelle_tabelle();
    void ersetze_eintraege(std::vector<CProtokollItem*> neu);

    bool fflag = false;
    std::vector<CProtokollItem*> feintraege;
    QTabWidget* freiter = nullptr;
    QCheckBox* fboxen[SPALTEN] = {};
    QLineEdit* ffelder[SPALTEN] = {};
    QPushButton* faktualisieren = nullptr;
    QPushButton* fsuchen = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    CQTableView* ftabelle = nullptr;
};
