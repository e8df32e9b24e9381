// Table selection as a child widget of a form: the form fills it and is
// told by uebernehmen_signal when the user took a row (single-click mode)
// or the marked rows (multiple mode, OkButton) over, and by abbruch_signal
// when the user cancelled.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QList>
#include <QVariant>
#include <QVector>

class QGridLayout;
class QHeaderView;
class QItemSelection;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

class CWAuswahlTabelle : public CWidget {
    Q_OBJECT
public:
    CWAuswahlTabelle(int spaltenzahl, QWidget* eltern, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CWAuswahlTabelle() override;

    // The widget shows no caption of its own.
    void setze_titel(const CQString& text);
    // Heading of a column below the column count; the width is recorded
    // only (the columns fit their contents).
    void setze_eintrag(int spalte, const CQString& titel, const int& breite);
    void setze_tooltip(const CQString& text);
    void verstecke_spalte(int spalte);
    void setze_mehrfachauswahl();
    // -1: no limit.
    void setze_max_markierbar(int anzahl);
    void zeige_abbruch();
    void setze_abbruch_sichtbar(const bool& sichtbar);
    // Value i goes to column i (values beyond the column count are
    // dropped); with the mark flag the new row is the one brought into view
    // by passe_tabelle_an.
    void fuege_zeile_an(const QVector<QVariant>& werte, const bool& markieren);
    void loesche_zeilen();
    // Shows the table, rows 20 pixels high, and selects and scrolls to the
    // marked row.
    void passe_tabelle_an();

    int gib_spaltenzahl() const { return fspaltenzahl; }
    bool ist_einfachauswahl() const { return feinfachauswahl; }
    int gib_max_markierbar() const { return fmax_markierbar; }
    const QList<int>& gib_spaltenbreiten() const { return fbreiten; }
    QStandardItemModel* gib_modell() const { return fmodell; }
    QSortFilterProxyModel* gib_proxy() const { return fproxy; }

    // The form, by object name.
    QGridLayout* gridLayout = nullptr;
    QTableView* tableView = nullptr;
    QPushButton* AbbruchButton = nullptr;
    QPushButton* OkButton = nullptr;

    // Texts of the row taken over by a click (single-click mode).
    CQString fspalte0, fspalte1, fspalte2, fspalte3, fspalte4, fspalte5, fspalte6, fspalte7, fspalte8, fspalte9,
        fspalte10;
    // Column k of the rows taken over with OkButton (multiple mode).
    QList<CQString> fwerte0, fwerte1, fwerte2, fwerte3, fwerte4, fwerte5, fwerte6, fwerte7, fwerte8, fwerte9,
        fwerte10;

signals:
    void uebernehmen_signal();
    void abbruch_signal();

public slots:
    void AbbruchSlot();
    void OkSlot();
    void stations_itemSelected(const QModelIndex& index);
    void SlotSelect(const QItemSelection& neu, const QItemSelection& alt);

private:
    CQString* spaltentext(int spalte);
    QList<CQString>* werteliste(int spalte);
    // Limit message and cleared selection when too many rows are marked.
    void pruefe_grenze_und_leere();
    QString zelltext(int quellzeile, int spalte) const;

    int fmax_markierbar = -1;
    bool feinfachauswahl = true;
    QHeaderView* fkopf_h = nullptr;
    QHeaderView* fkopf_v = nullptr;
    int fspaltenzahl = 0;
    int fmarkiert_spalte = -1;
    int fmarkiert_zeile = -1;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    QList<int> fbreiten;
};

// Makes this table the staff chooser's selection table.
void registriere_auswahltabellen_macher();
