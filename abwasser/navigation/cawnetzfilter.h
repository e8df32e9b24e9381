// The sewage network filter dialog: switches the network filter and edits
// the list of chosen networks, picked from all sewage networks of the
// database. The list changes at once; "Sichern" stores the switch.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>

#include <memory>
#include <set>

class CNetzfilterAuswahl;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QHeaderView;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

class CAWNetzfilter : public QDialog {
    Q_OBJECT
public:
    // The name is not used; the caller shows the dialog.
    CAWNetzfilter(QWidget* eltern, const char* name);
    ~CAWNetzfilter() override;

    // Row texts "year;operator;number;name;id" of the sewage networks: with
    // alle every network (its id added to ids), else those whose id is in
    // ids; networks without a year are left out. Without a connection one
    // row ";;;;id;" per id of ids; a failed statement gives none. gelesen
    // tells whether the table could be read.
    static std::set<CQString> gib_netz_liste(bool alle, std::set<int>& ids, bool* gelesen = nullptr);
    // Refills the table with the networks of the stored list.
    void zeige_netze();

    QStandardItemModel* gib_modell() const { return fmodell; }
    // The selection of the last "Netzauswahl"; null before.
    CNetzfilterAuswahl* gib_auswahl() const { return fauswahl.get(); }

    // The form, by object name.
    QGroupBox* NetzbuttonGroup = nullptr;
    QCheckBox* fNetzfiltercheck = nullptr;
    QPushButton* fNetzauswahlButton = nullptr;
    QLabel* textLabel1 = nullptr;
    QTableView* netzView = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* ButtonClear = nullptr;
    QPushButton* ButtonAbbruch = nullptr;
    QPushButton* buttonSave = nullptr;
    QPushButton* buttonFilter = nullptr;

public slots:
    void SaveSlot();
    void AbbruchSlot();
    void FilterSlot();
    void ClearSlot();
    void HilfeSlot();
    void NetzauswahlSlot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void baue_formular();

    QHeaderView* fkopf_horizontal = nullptr;
    QHeaderView* fkopf_vertikal = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fsortierung = nullptr;
    const int fspalten = 5;
    std::unique_ptr<CNetzfilterAuswahl> fauswahl;
    bool faktiv_beim_oeffnen = false;
    QString fliste_beim_oeffnen;
};
