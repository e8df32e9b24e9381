// The water data tree of one record kind (networks or faults), grouped by
// report year, operator, pressure stage (single inserts) and network text.
// Groups are found through an ordered index; the tree owns its items, never
// the records.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>
#include <QTreeWidget>

#include <cstdint>
#include <map>

class CWasserDockAuswahl;
class CWasserItemInterface;
class CWasserSchluessel;

// Index key of a group or network leaf; ordered by year (unsigned),
// operator, pressure stage (signed), network text.
struct CWasserBaumSchluessel {
    uint32_t fjahr = 0;
    CQString fevunr;
    int32_t fdruckstufe = 99;
    CQString fnetz;

    CWasserBaumSchluessel() = default;
    CWasserBaumSchluessel(uint32_t jahr, const CQString& evunr, int32_t druckstufe, const CQString& netz);
    // Year, operator, pressure stage and network number of a record key.
    explicit CWasserBaumSchluessel(const CWasserSchluessel& schluessel);

    bool operator<(const CWasserBaumSchluessel& b) const;
    bool operator==(const CWasserBaumSchluessel& b) const;
};

class CWasserKomponentenbaum : public QTreeWidget {
    Q_OBJECT
public:
    // Item types of the levels.
    enum ETyp { typ_jahr = 0, typ_betreiber = 1, typ_netz = 2, typ_blatt = 3 };

    // Without parent (the dock's tab widget adopts it); dock and name are
    // not used. modus 0 networks, 1 faults.
    CWasserKomponentenbaum(CWasserDockAuswahl* dock, const char* name, int modus);
    ~CWasserKomponentenbaum() override;

    int gib_modus() const { return fmodus; }

    // Rebuilds from all loaded records of the tree's kind.
    void fuelle_baum();
    // Empties the tree and its index.
    void leere_baum();
    void fuege_ein(CWasserItemInterface* datensatz, bool zaehlen);
    void entferne(CWasserItemInterface* datensatz);
    // Makes the deepest existing group of the record current.
    void waehle_gruppe(CWasserItemInterface* datensatz);
    // waehle_item with auswaehlen when the record has a leaf.
    void zeige_item(CWasserItemInterface* datensatz);
    void waehle_item(CWasserItemInterface* datensatz, bool auswaehlen);
    // Headings and stored column widths.
    void setze_spalten(const QStringList& beschriftungen);
    void zaehle_eintraege();

    // The item indexed under the key; null when none.
    QTreeWidgetItem* gib_item(const CWasserBaumSchluessel& schluessel) const;
    // The record's index key: its pressure stage, for a fault the network
    // name when its network has one.
    CWasserBaumSchluessel gib_baumschluessel(CWasserItemInterface* datensatz) const;
    // The settings key of column spalte (counted from 0).
    QString gib_spaltenschluessel(int spalte) const;

private slots:
    void slot_tabelle_gewaehlt(QTreeWidgetItem* aitem);
    void slot_aktualisiere_Spaltenbreite(int aspalte, int aalteBreite, int aneueBreite);

private:
    QTreeWidgetItem* neue_gruppe(QTreeWidgetItem* eltern, const QString& text, int typ,
                                 const CWasserBaumSchluessel& schluessel);
    void vergiss(QTreeWidgetItem* item);

    int fmodus;
    int fgruppen_druckstufe = 99;
    std::map<CWasserBaumSchluessel, QTreeWidgetItem*> fitems;
};
