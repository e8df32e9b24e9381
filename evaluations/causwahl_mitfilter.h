// Modal selection from keys with texts (two columns) or from a plain list
// (one column), narrowed by a filter line while the user types. Normal
// mode: a click on a row chooses it and closes the dialog. Multiple
// selection: entries are collected in a red list on top of the table and
// confirmed with OK.
#pragma once

#include "evaluations/auswahl_mitfilter_form.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QColor>
#include <QList>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>
#include <QVariant>

#include <map>
#include <set>

class QStandardItemModel;

// By the left value's type: numbers, dates and times by value, anything
// else as locale-aware text.
bool ist_kleiner_nach_typ(const QVariant& links, const QVariant& rechts);

// Proxy between the table's model and its view: hides no row, keeps the
// leading fixed rows (red list and separator) on top whichever column and
// direction is sorted, and compares cells by the type of their value.
class CSortFilterProxyModel : public QSortFilterProxyModel {
public:
    explicit CSortFilterProxyModel(QObject* parent);
    ~CSortFilterProxyModel() override;

    void setze_fixzeilen(int anzahl) { ffixzeilen = anzahl; }
    int gib_fixzeilen() const { return ffixzeilen; }

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int ffixzeilen = 0;
};

class CAuswahl_mitFilter : public CDialog {
    Q_OBJECT
public:
    using CTextMap = std::map<CQString, CQString>;
    using CTextSet = std::set<CQString>;

    CAuswahl_mitFilter(QWidget* parent, const CQString& name, bool modus = false,
                       Qt::WindowFlags f = Qt::WindowFlags());
    ~CAuswahl_mitFilter() override;

    // ---- configuration, before exec() ----
    // Shows Mitnehmen, Entfernen and OK; a click then does not close.
    void setze_mehrfachauswahl(bool mehrfach);
    // Filter column: 0 tests the key, any other value the text; a negative
    // value hides the filter line, any other shows it.
    void zeige_spalte(int spalte);
    // Shows or hides the filter line (the filter column stays).
    void zeige_filter(bool zeigen);
    // Heading and width of column 0 or 1 (above 1 means 0; width 0 means
    // 200; an empty text gets a placeholder heading).
    void setze_ueberschrift(const CQString& text, int spalte, int breite);
    // Column sorted ascending after each fill when greater than 0.
    void setze_sortierspalte(int spalte);
    void setze_daten(const CTextMap& daten);
    void setze_liste(const CTextSet& liste);
    // The entries shown as already chosen: replaces the two-column red list.
    void setze_vorauswahl(const CTextMap& auswahl);
    // Appends one row without refilling; the first value also enters the
    // one-column data. Returns the row's number.
    int fuege_zeile_an(const QList<QVariant>& werte, const bool& markieren);
    // Rebuilds the table from the data.
    void zeige_tabelle();

    // ---- results, after exec() ----
    const CQString& gib_schluessel() const { return fschluessel; }
    const CQString& gib_text() const { return ftext; }
    CTextMap gib_auswahl() const { return frot2; }
    bool ist_abgebrochen() const { return fabgebrochen; }
    // Display value of the clicked row in a column; invalid when no row was
    // clicked or the cell does not exist.
    QVariant gib_wert(int spalte) const;

    ui_auswahl_mitfilter form;

public slots:
    void SlotAusTabelleUebernehmen();
    void SlotAusTabelleAbbruch();
    void SlotOK();
    void SlotFilter();
    void SlotMitnehmen();
    void SlotEntfernen();
    void itemSelected(const QModelIndex& index);

private:
    int haenge_zeile_an(const QList<QVariant>& werte, const QColor& farbe, bool markieren);
    void passe_ansicht_an();
    bool passt_zum_filter(const QString& text) const;

    CQString ffiltertext;
    CQString fschluessel;
    CQString ftext;
    int ffilterspalte = 0;
    int fsortierspalte = 0;
    CTextMap frot2;
    CTextMap fdaten2;
    CTextSet frot1;
    CTextSet fdaten1;
    bool fmehrfach = false;
    bool fabgebrochen = false;
    int fspalten = 2;
    QPersistentModelIndex fgeklickt;
    QStandardItemModel* fmodell = nullptr;
    CSortFilterProxyModel* fproxy = nullptr;
    QList<int> fbreiten;
};
