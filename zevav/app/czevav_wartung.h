// The electricity page of the administration's maintenance area: lock
// counters, one table per lock kind, the master-data buttons and the
// editable table of the network operators. The administration fills and
// connects it.
#pragma once

#include "foundation/widgets/cdialog.h"

class CQTableView;
class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QSpinBox;
class QSqlTableModel;
class QTabWidget;
class QTableView;
class QWidget;

class Ui_Zevav_Wartung {
public:
    void setupUi(QDialog* form);
    void retranslateUi(QDialog* form);

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* tl_lock_netz = nullptr;
    QLabel* anz_lock_netz = nullptr;
    QLabel* tl_lock_stoe = nullptr;
    QLabel* anz_lock_stoe = nullptr;
    QLabel* tl_lock_schaden = nullptr;
    QLabel* anz_lock_schaden = nullptr;
    QLabel* tl_lock_struktur = nullptr;
    QLabel* anz_lock_struktur = nullptr;
    QLabel* tl_lock_region = nullptr;
    QLabel* anz_lock_region = nullptr;
    QLabel* tl_lock_standort = nullptr;
    QLabel* anz_lock_standort = nullptr;
    QSpacerItem* spacerItem = nullptr;
    QPushButton* pErzeugeNBTabelle = nullptr;
    QSpacerItem* spacerItem1 = nullptr;
    QSpacerItem* spacerItem2 = nullptr;
    QTabWidget* tab_subwartung = nullptr;
    QWidget* tab_lock_netz = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QTableView* tableViewNetze = nullptr;
    QLabel* textLabel2 = nullptr;
    QSpacerItem* spacerItem3 = nullptr;
    QWidget* tab_lock_struktur = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QTableView* tableViewStruktur = nullptr;
    QWidget* tab_lock_region = nullptr;
    QGridLayout* gridLayout_31 = nullptr;
    QTableView* tableViewRegion = nullptr;
    QWidget* tab_lock_standort = nullptr;
    QGridLayout* gridLayout_32 = nullptr;
    QTableView* tableViewStandort = nullptr;
    QWidget* tab_lock_stoe = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QTableView* tableViewStoer = nullptr;
    QLabel* textLabel1_3 = nullptr;
    QSpacerItem* spacerItem4 = nullptr;
    QWidget* tab_lock_schaden = nullptr;
    QGridLayout* gridLayout3 = nullptr;
    QTableView* tableViewSchaden = nullptr;
    QLabel* textLabel3 = nullptr;
    QSpacerItem* spacerItem5 = nullptr;
    QWidget* tab_daten = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QPushButton* push_stromkreise = nullptr;
    QSpacerItem* spacerItem6 = nullptr;
    QPushButton* push_stationsdaten = nullptr;
    QPushButton* push_MStrafodaten = nullptr;
    QPushButton* push_HStrafodaten = nullptr;
    QPushButton* push_mitarbeiter = nullptr;
    QPushButton* push_LoeschEGebiete = nullptr;
    QCheckBox* checkBoxLoeschAlle = nullptr;
    QSpinBox* spinBoxLoeschJahr = nullptr;
    QLabel* LJahr = nullptr;
    QSpacerItem* spacerItem7 = nullptr;
    QPushButton* push_EGebiete = nullptr;
    QPushButton* push_Gemeinden = nullptr;
    QPushButton* push_KopiereGemeinden = nullptr;
    QSpinBox* spinBoxKopiereJahr = nullptr;
    QPushButton* push_NC = nullptr;
    QSpacerItem* spacerItem8 = nullptr;
    QWidget* tab_NB = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QTableView* tableViewNB = nullptr;
};

class CZevav_Wartung : public CDialog, public Ui_Zevav_Wartung {
    Q_OBJECT
public:
    CZevav_Wartung();
    ~CZevav_Wartung() override;

    CQTableView* ftabelle_netze = nullptr;
    CQTableView* ftabelle_struktur = nullptr;
    CQTableView* ftabelle_stoerungen = nullptr;
    CQTableView* ftabelle_schaeden = nullptr;
    CQTableView* ftabelle_nb = nullptr;
    // Set by the administration; owned by ftabelle_nb.
    QSqlTableModel* fmodell_nb = nullptr;

    QAction* gib_einfuegeaktion() const { return feinfuegen; }
    QAction* gib_loeschaktion() const { return floeschen; }

public slots:
    void deleteRowNB();
    void insertRowNB();

private:
    // The first row of ftabelle_nb that touches its selection, -1 for none.
    int gib_gewaehlte_nb_zeile(int zeilen) const;

    QAction* feinfuegen = nullptr;
    QAction* floeschen = nullptr;
};
