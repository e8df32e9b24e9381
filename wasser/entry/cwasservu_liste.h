// The read-only table of a water fault's supply stages: a click opens the
// stage in the single-stage dialog, a right click offers delete (only while
// the fault is writable) and the dialog, Ctrl+C copies the marked cells.
#pragma once

#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <map>

class CQTableView;
class CWasserStoerung;
class CWasserUnterbrechContainerWidget;
class CWasserVersorgungsstufen;
class QHeaderView;
class QMenu;
class QPoint;
class QStandardItemModel;

class CWAVU_SortFilterProxyModel : public QSortFilterProxyModel {
public:
    explicit CWAVU_SortFilterProxyModel(QObject* parent);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

class CWasserVU_liste : public QWidget {
    Q_OBJECT
public:
    // The view goes into the parent widget; the name is not used.
    CWasserVU_liste(QWidget* parent, const QString& name, Qt::WindowFlags flags, CWasserStoerung* astoerung,
                    CWasserUnterbrechContainerWidget* acontainer, QWidget* aform);

    void fuelle_tabelle();

    CQTableView* gib_tabelle() const { return fview; }
    QStandardItemModel* gib_modell() const { return fmodell; }
    CWAVU_SortFilterProxyModel* gib_proxy() const { return fproxy; }
    // The menu for a proxy index, not shown; null for an invalid one.
    QMenu* erzeuge_kontextmenue(const QModelIndex& index);

public slots:
    void Slot_fcopy();
    void itemSelected(const QModelIndex& index);
    void LoescheVUStufe();
    void MaskeVUStufe();

private:
    void baue_ansicht();
    void zeige_kontextmenue(const QModelIndex& index, const QPoint& position);
    void oeffne_stufenmaske(const QModelIndex& index);
    void schreibe_zeile(int zeile, const CWasserVersorgungsstufen& stufe);

    QWidget* fparent = nullptr;
    CWasserStoerung* fstoerung = nullptr;
    CWasserUnterbrechContainerWidget* fcontainer = nullptr;
    QWidget* fform = nullptr;
    std::map<int, CWasserVersorgungsstufen*> fzeile_stufe;
    CQTableView* fview = nullptr;
    QHeaderView* fspaltenkopf = nullptr;
    QHeaderView* fzeilenkopf = nullptr;
    QStandardItemModel* fmodell = nullptr;
    CWAVU_SortFilterProxyModel* fproxy = nullptr;
    int fspaltenanzahl = 6;
    int fgemerkte_zeile = -1;
    int fgemerkte_spalte = -1;
    QModelIndex faktueller_index;
};
