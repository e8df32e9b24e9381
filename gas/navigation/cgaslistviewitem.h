// A record row of the gas data tree: shows one net, fault or odorisation
// record and is the record's listener, redrawing itself when the record's
// check status or class map changes.
#pragma once

#include "foundation/shell/cqtreewidgetitem.h"
#include "sektor/csektordatensatz.h"

#include <QString>
#include <QVariant>

#include <map>

class CGasItemInterface;
class CGasNetz;
class CGasStoerung;
class COdorierung;

class CGasListViewItem : public CQTreeWidgetItem, public CSektorBeobachter {
public:
    // Under eltern with text in column 0 and the row type; links the record
    // to this row and fills the other columns.
    CGasListViewItem(QTreeWidgetItem* eltern, const QString& text, CGasItemInterface* datensatz, int typ);
    // Top-level row of a tree.
    CGasListViewItem(QTreeWidget* baum, const QString& text, CGasItemInterface* datensatz, int typ);
    // Unlinks the record when it still points at this row.
    ~CGasListViewItem() override;

    CGasItemInterface* gib_datensatz() const { return fdatensatz; }
    // The record as that class; null when it is of another class.
    CGasNetz* gib_netz() const;
    CGasStoerung* gib_stoerung() const;
    COdorierung* gib_odorierung() const;
    // Forgets the record (the tree clears the record's link itself).
    void trenne_datensatz() { fdatensatz = nullptr; }

    // Listener operations; each redraws the row.
    void pruefstatus_zurueckgesetzt();
    void pstatus_geaendert(int status) override;
    void plausi_ergebnisse_geaendert(const std::map<int, bool>& ergebnisse) override;
    // Refills the record's columns.
    void aktualisiere_anzeige();
    // Sets the column's display value.
    virtual void setze_spaltenwert(int spalte, const QVariant& wert);

    // Column 1 text of a fault: "Fehler", "ungeprüft", "ok", "formal ok".
    static QString gib_statustext(const CGasStoerung& stoerung);

private:
    CGasItemInterface* fdatensatz = nullptr;
};
