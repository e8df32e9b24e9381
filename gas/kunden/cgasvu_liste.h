// The read-only table of a gas fault's supply-interruption stages: columns by
// customer variant and pressure stage, red rows for stages that failed the
// check, a click opens the stage, a right click offers delete (only while the
// fault is editable) and the stage form, Ctrl+C copies the selection.
#pragma once

#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"

#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <map>

class CGasStoerung;
class CGasUnterbrechContainerWidget;
class CGasVersorgungsstufen;
class CQTableView;
class QHeaderView;
class QMenu;
class QStandardItemModel;

class CGasVU_SortFilterProxyModel : public QSortFilterProxyModel {
public:
    explicit CGasVU_SortFilterProxyModel(QObject* parent);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    // By the left value's type: numbers and times by value, all else as
    // locale-aware text.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

class CGasVU_liste : public QWidget, public CGasVUListe {
    Q_OBJECT
public:
    // The view is placed in the parent (in a new grid layout when the parent
    // has none; otherwise the owner adds gib_widget to its layout).
    CGasVU_liste(QWidget* parent, const QString& name, Qt::WindowFlags flags, CGasStoerung* stoerung,
                 CGasUnterbrechContainerWidget* container, QWidget* form);
    ~CGasVU_liste() override;

    void aktualisiere_liste();

    QWidget* gib_widget() override;
    void aktualisiere() override { aktualisiere_liste(); }

    // Read by tests.
    CQTableView* gib_tabelle() const { return fview; }
    QStandardItemModel* gib_modell() const { return fmodell; }
    CGasVU_SortFilterProxyModel* gib_proxy() const { return fproxy; }
    int gib_spaltenanzahl() const { return fspaltenanzahl; }
    // The menu for a cell (proxy index), not shown.
    QMenu* erzeuge_kontextmenue(const QModelIndex& index);
    void setze_menueindex(const QModelIndex& index) { fmenueindex = index; }

public slots:
    void Slot_fcopy();
    void itemSelected(const QModelIndex& index);
    void LoescheVUStufe();
    void MaskeVUStufe();

private:
    void baue_tabelle();
    void schreibe_zeile(int zeile, const CGasVersorgungsstufen& stufe);
    CGasVersorgungsstufen* gib_stufe(const QModelIndex& proxyindex) const;
    void oeffne_stufe(const QModelIndex& proxyindex);

    QWidget* fparent = nullptr;
    CGasStoerung* fstoerung = nullptr;
    CGasUnterbrechContainerWidget* fcontainer = nullptr;
    QWidget* fform = nullptr;
    std::map<int, CGasVersorgungsstufen*> fzeilen;
    CQTableView* fview = nullptr;
    QHeaderView* fspaltenkopf = nullptr;
    QHeaderView* fzeilenkopf = nullptr;
    QStandardItemModel* fmodell = nullptr;
    CGasVU_SortFilterProxyModel* fproxy = nullptr;
    QModelIndex fmenueindex;
    int fspaltenanzahl = 6;
    int fspalte = -1;
    int fzeile = -1;
};
