// The administration page "E-Gebiete" of customer version 1: the
// earth-fault areas of every known report year with their number, name,
// network number and key figures; adding, changing and deleting rows, the
// search by area name, and the list reader and existence check that the
// import uses as well.
#pragma once

#include "foundation/widgets/cwidget.h"

class CComboBox;
class CLineEdit;
class CPushButton;
class CQTableView;
class QGridLayout;
class QIntValidator;
class QModelIndex;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;

class CErdschlussGebiet_V : public CWidget {
    Q_OBJECT
public:
    CErdschlussGebiet_V(QWidget* eltern, const CQString& name);
    ~CErdschlussGebiet_V() override;

    // Re-reads the list, refills both name boxes and the table.
    void aktualisiere_liste();
    // false: "Hinzufügen" on, "&Ändern" and "&Löschen" off; true: reverse.
    void aktiviere_buttons(bool b);

    // View columns.
    enum ESpalte {
        sp_id, sp_jahr, sp_nummer, sp_egebiet, sp_netznr, sp_anzlv, sp_sron, sp_srlv, sp_srwv,
        sp_srlv_pl, sp_srwv_pl, sp_anzstat, sp_kabel, sp_ltg, sp_anzahl
    };

    // Form widgets.
    QGridLayout* flayout = nullptr;
    QTabWidget* ftabs = nullptr;
    CLineEdit* fjahr = nullptr;
    CLineEdit* fnummer = nullptr;
    CComboBox* fegebiet = nullptr;
    CLineEdit* fnetznr = nullptr;
    CLineEdit* fanzlv = nullptr;
    CLineEdit* fsron = nullptr;
    CLineEdit* fsrlv = nullptr;
    CLineEdit* fsrwv = nullptr;
    CLineEdit* fsrlv_pl = nullptr;
    CLineEdit* fsrwv_pl = nullptr;
    CLineEdit* fanzstat = nullptr;
    CLineEdit* fkabel = nullptr;
    CLineEdit* fltg = nullptr;
    CPushButton* fhinzufuegen = nullptr;
    CPushButton* faendern = nullptr;
    CPushButton* floeschen = nullptr;
    CComboBox* fsuch_egebiet = nullptr;
    CPushButton* fsuchen = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fsortierung = nullptr;
    CQTableView* ftabelle = nullptr;

public slots:
    // Empties the area list and reads the areas of the known report years;
    // the number of rows read.
    static int lese_gebiete();
    // The table holds a row of that year and number (a failed query is
    // reported and answers false).
    static bool ist_in_DB_vorhanden(const CQString& ajahr, const CQString& anummer);
    virtual void changeSuchEGebiet(int index);
    virtual void changeEGebiet(int index);
    virtual void changeEGebiettext();
    virtual void changeJahr();
    virtual void changeNummer();

protected slots:
    void addEntry();
    void changeEntry();
    void deleteEntry();
    void findEntries();
    void tabrowSelected(const QModelIndex& index);

protected:
    void zeige_gebiete();
    // The text (empty: the year field's) is a year of 2000 to 2050.
    bool ist_jahr_gueltig(const CQString& text = CQString()) const;

private:
    void baue_formular();
    // Rows whose year and number cells are jahr and nummer.
    bool passt(int zeile, const QString& jahr, const QString& nummer) const;

    QIntValidator* fjahr_validator = nullptr;
    // The row the fields were loaded from.
    CQString fg_egebiet, fg_nummer, fg_jahr, fg_netznr, fg_anzlv, fg_sron, fg_srlv, fg_srwv, fg_srlv_pl,
        fg_srwv_pl, fg_anzstat, fg_kabel, fg_ltg;
};
