// The program's pick list: a dialog around one table of caller-defined
// columns and rows; a click takes one row, or rows are marked and taken
// with "Übernehmen". Marked cells copy to the clipboard; the whole table
// can go into a new Excel workbook.
#pragma once

#include "foundation/widgets/cdialog.h"

#include <QList>
#include <QModelIndex>
#include <QVariant>

class CQTableView;
class QGridLayout;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;

class CAwAuswahlliste : public CDialog {
    Q_OBJECT
public:
    CAwAuswahlliste(QWidget* parent = nullptr, const CQString& name = CQString(), bool modal = false,
                    Qt::WindowFlags fl = Qt::WindowFlags());
    ~CAwAuswahlliste() override;

    // Replaces a defined column's header and width, else appends both.
    void setze_spalte(int spalte, const CQString& kopf, int breite);
    void neue_spalte(const CQString& kopf);
    // Codes 0-8; accepted, not applied.
    void setze_ausrichtung(int spalte, int ausrichtung);
    // The first call builds the model from the defined columns.
    int neue_zeile(const QList<QVariant>& werte, bool auswaehlen);
    void waehle_zeile(int zeile, bool auswahl_loeschen);
    // Rows in the table's current order.
    QVariant gib_wert(int zeile, int spalte) const;
    // Invalid before a row was clicked.
    QVariant gib_auswahl_wert(int spalte) const;
    QList<int> gib_auswahl() const { return fauswahl; }
    void setze_sortierspalte(int spalte);
    void sortierung_aus();
    int gib_spaltenanzahl() const;
    void setze_letzte_spalte_dehnen(bool an);
    void setze_uebernahme_bei_klick(bool an) { fuebernahme_bei_klick = an; }
    void zeige_abbruchknopf();
    void zeige_excel_knopf();

    // Writes the whole table in its current order into a new workbook.
    void schreibe_excel(const CQString& datei);

    CQTableView* gib_tabelle() const { return ftabelle; }

    int exec() override;
    virtual void setze_mehrfachauswahl(bool mit_ok);
    virtual void setze_max_markierungen(int anzahl) { fmax_markierungen = anzahl; }

    QPushButton* AbbruchButton = nullptr;
    QPushButton* DruckenButton = nullptr;
    QPushButton* OkButton = nullptr;

public slots:
    void tabrowSelected(const QModelIndex& index);
    virtual void AbbruchSlot();
    virtual void OkSlot();
    virtual void DruckenSlot();
    virtual void Slot_fcopy();

private:
    void baue_modell();
    QList<int> gewaehlte_zeilen() const;

    int fmax_markierungen = -1;
    int fspaltenanzahl = 1;
    int fvorauswahl_zeile = -1;
    int fsortierspalte = 0;
    bool feinzelklick = true;
    bool fuebernahme_bei_klick = true;
    bool fmodell_gebaut = false;
    QList<int> fauswahl;
    QList<int> fspaltenbreiten;
    QList<CQString> fspaltenkoepfe;
    QGridLayout* flayout = nullptr;
    CQTableView* ftabelle = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    QModelIndex fgeklickt;
};
