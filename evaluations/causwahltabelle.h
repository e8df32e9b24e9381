// Modal dialog that lets the user pick one row of a small table the caller
// fills: a click on a row takes its texts over and ends the dialog
// accepted; "Abbruch" ends it rejected.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>
#include <QVariant>
#include <QVector>

class CQTableView;
class QGridLayout;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;

class CAuswahlTabelle : public QDialog {
    Q_OBJECT
public:
    CAuswahlTabelle(int spaltenzahl, QWidget* eltern, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAuswahlTabelle() override;

    // Heading of a column; breite >= 0 pixels, -2 the header's hint, other
    // negative values fit to contents. Set columns 0, 1, 2 ... in turn.
    void setze_eintrag(int spalte, const CQString& titel, const int& breite);
    void setze_tooltip(const CQString& text);
    // Value i goes to column i; the mark flag selects the row. Returns the
    // row number.
    int fuege_zeile_an(const QVector<QVariant>& werte, const bool& markieren);
    // Selects a row of the model and scrolls it to the centre.
    void markiere_zeile(const int& zeile);
    // Applies the column widths and brings the marked row into view.
    void passe_tabelle_an();
    // True when the dialog ended accepted.
    bool zeige_modal();
    void loesche_zeilen();

    int gib_spaltenzahl() const { return fspaltenzahl; }
    // Text of column 0 to 10 of the row taken; empty when none was taken.
    CQString gib_spalte(int spalte) const;

    // The form, by object name.
    QGridLayout* gridLayout = nullptr;
    CQTableView* tableView = nullptr;
    QPushButton* AbbruchButton = nullptr;
    QPushButton* OkButton = nullptr;

    // Texts of the row taken over by a click.
    CQString fspalte0, fspalte1, fspalte2, fspalte3, fspalte4, fspalte5, fspalte6, fspalte7,
        fspalte8, fspalte9, fspalte10;

public slots:
    void AbbruchSlot();
    // A click on a cell (index of the table's model).
    void stations_itemSelected(const QModelIndex& index);

private:
    CQString* spaltentext(int spalte);

    int fspaltenzahl;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
};
