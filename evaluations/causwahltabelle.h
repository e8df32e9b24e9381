// Modal dialog that lets the user pick rows of a small table the caller
// fills. Single-click mode (the default): a click on a row takes its texts
// over and ends the dialog accepted. Multiple mode: the user marks rows (up
// to a limit) and confirms with "Übernehmen"; the texts of one or two
// columns of the marked rows are then in fwerte and fwerte2. "Abbruch" ends
// the dialog rejected.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>
#include <QList>
#include <QVariant>
#include <QVector>

class CQTableView;
class QGridLayout;
class QHeaderView;
class QItemSelection;
class QItemSelectionModel;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;

// Limit of marked rows shared by the table selections: true when no more
// than max_markierbar source rows intersect the view's selection (-1: no
// limit).
bool ist_auswahl_in_grenze(const QItemSelectionModel* auswahl, const QSortFilterProxyModel* proxy,
                           int max_markierbar);
// The information box "Auswahl" telling the limit; texts of the given
// translation context.
void melde_auswahl_grenze(QWidget* eltern, int max_markierbar, const char* kontext);

class CAuswahlTabelle : public QDialog {
    Q_OBJECT
public:
    CAuswahlTabelle(int spaltenzahl, QWidget* eltern, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAuswahlTabelle() override;

    // Heading of a column; breite >= 0 pixels, -2 the header's hint, other
    // negative values fit to contents. Set columns 0, 1, 2 ... in turn.
    void setze_eintrag(int spalte, const CQString& titel, const int& breite);
    void setze_tooltip(const CQString& text);
    // Multiple mode: extended selection, both buttons shown. No way back.
    void setze_mehrfachauswahl();
    // -1: no limit.
    void setze_max_markierbar(int anzahl);
    // Column whose texts go to fwerte; -1: columns 0 and 1 to fwerte and
    // fwerte2.
    void setze_rueckgabespalte(int spalte);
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
    bool ist_einfachauswahl() const { return feinfachauswahl; }
    int gib_max_markierbar() const { return fmax_markierbar; }
    int gib_rueckgabespalte() const { return frueckgabespalte; }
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
    // Rows taken over with OkButton: column 1 (only without return column)
    // and column 0 or the return column, in the displayed order. Only ever
    // appended to.
    QList<CQString> fwerte2;
    QList<CQString> fwerte;

public slots:
    void AbbruchSlot();
    void OkSlot();
    // A click on a cell (index of the table's model).
    void stations_itemSelected(const QModelIndex& index);
    void SlotSelect(const QItemSelection& neu, const QItemSelection& alt);

private:
    CQString* spaltentext(int spalte);
    QString zelltext(int quellzeile, int spalte) const;
    void pruefe_grenze_und_leere();

    int fspaltenzahl;
    int fmax_markierbar = -1;
    int frueckgabespalte = -1;
    bool feinfachauswahl = true;
    CQTableView* ftabelle = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    QHeaderView* fkopf_h = nullptr;
    QHeaderView* fkopf_v = nullptr;
};
