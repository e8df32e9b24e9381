// Customer version 24: the place-of-work selection of a job order. The kind
// of the job order decides which GIS elements are listed; district with
// municipality or supply area with circuit narrow them; a click on a row
// copies the element into the job order. Every filter choice is written
// into the job order at once. Result 1 after a click or "Abbruch", 0 when
// rejected.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QList>
#include <QModelIndex>
#include <QStringList>

class CAuftrag;
class CComboBox;
class QGridLayout;
class QHeaderView;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// Form "HUVANTO_EinsatzortAuswahl".
class HUVANTO_EinsatzortAuswahl {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QLabel* Lnetzbezirk = nullptr;
    CComboBox* cnetzbezirkBox = nullptr;
    QLabel* Lnetzgemeinde = nullptr;
    CComboBox* cnetzgemeindeBox = nullptr;
    QLabel* Lversorgung = nullptr;
    CComboBox* cversorgungBox = nullptr;
    QLabel* Lstromkreis = nullptr;
    CComboBox* cstromkreisBox = nullptr;
    QTableView* tableView = nullptr;
    QPushButton* AbbruchButton = nullptr;
};

class CHUVANTO_EinsatzortAuswahl : public CDialog, public HUVANTO_EinsatzortAuswahl {
    Q_OBJECT
public:
    // Job-order columns the dialog reads and writes.
    static constexpr unsigned SPALTE_ORTART = 803;
    static constexpr unsigned SPALTE_BEZIRK = 808;
    static constexpr unsigned SPALTE_GEMEINDE = 809;
    static constexpr unsigned SPALTE_NUMMER = 812;
    static constexpr unsigned SPALTE_BEZEICHNUNG = 813;
    static constexpr unsigned SPALTE_G3E_FID = 824;
    static constexpr unsigned SPALTE_G3E_FNO = 828;
    static constexpr unsigned SPALTE_BEREICH = 831;
    static constexpr unsigned SPALTE_STROMKREIS = 832;

    explicit CHUVANTO_EinsatzortAuswahl(QWidget* eltern = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CHUVANTO_EinsatzortAuswahl() override;

    // Binds the dialog to the job order (not owned) and fills boxes, title,
    // columns and rows from it.
    void setze_auftrag(CAuftrag* auftrag);

    QStandardItemModel* gib_modell() const { return fmodell; }
    QSortFilterProxyModel* gib_proxy() const { return fproxy; }

public slots:
    void netzbezirkSlot();
    void netzgemeindeSlot();
    void versorgungsbereichSlot();
    void stromkreisSlot();
    void AbbruchSlot();
    void itemSelected(const QModelIndex& index);

private:
    void lade_tabelle();
    bool fuelle_netzbezirke();
    bool fuelle_netzgemeinden();
    bool fuelle_versorgungsbereiche(const CQString& wert);
    bool fuelle_stromkreise(const CQString& wert);
    void setze_spaltenkopf(int spalte, const QString& text, int breite);
    void fuege_zeile_hinzu(const QStringList& werte);
    void passe_spalten_an();
    int art() const;
    CQString feld(unsigned spalte) const;
    void setze_feld(unsigned spalte, const CQString& wert);

    CAuftrag* fauftrag = nullptr;
    QHeaderView* fhorizontal = nullptr;
    QHeaderView* fvertikal = nullptr;
    int fspalten = 11;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    QList<int> fbreiten;
};
