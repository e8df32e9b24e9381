// The sewage data tree of one record kind (networks or faults), grouped by
// report year, operator and (faults) network. Group nodes are found by
// their path key; the tree owns its items, never the records.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>
#include <QTreeWidget>

#include <map>

class CAWDockAuswahl;
class CAWItemInterface;

// Path of a node: report year, operator number, network text; ordered by
// year, then operator number, then network text.
class CAWPfadschluessel {
public:
    CAWPfadschluessel() = default;
    CAWPfadschluessel(int jahr, const CQString& evunr, const CQString& netz);
    bool operator<(const CAWPfadschluessel& andere) const;
    bool operator==(const CAWPfadschluessel& andere) const;

    int fjahr = 0;
    CQString fevunr;
    CQString fnetz;
};

class CAWKomponentenbaum : public QTreeWidget {
    Q_OBJECT
public:
    enum EArt { netze = 0, stoerungen = 1 };
    // Item types of the levels.
    enum ETyp { typ_jahr = 0, typ_betreiber = 1, typ_netz = 2, typ_stoerung = 3 };

    // Without parent (the dock's tab widget takes it over); the name is not
    // used.
    CAWKomponentenbaum(CAWDockAuswahl* dock, const char* name, int art);
    ~CAWKomponentenbaum() override;

    int gib_art() const { return fart; }

    void setze_spalten(const QStringList& koepfe);
    void fuelle_baum();
    void leere_baum();
    void fuege_datensatz_ein(CAWItemInterface* datensatz, bool zaehlen);
    void entferne_datensatz(CAWItemInterface* datensatz);
    void zeige_pfad(CAWItemInterface* datensatz);
    void zeige_datensatz(CAWItemInterface* datensatz);
    void markiere_datensatz(CAWItemInterface* datensatz, bool markieren);
    void aktualisiere_anzahl();

    // The node registered under the key; null when none.
    QTreeWidgetItem* gib_knoten(const CAWPfadschluessel& schluessel) const;
    // The record's path key under this tree's network-text rule.
    CAWPfadschluessel gib_pfadschluessel(CAWItemInterface* datensatz) const;
    // The settings name of the width of column spalte (counted from 1).
    QString gib_spaltenschluessel(int spalte) const;

public slots:
    void slot_tabelle_gewaehlt(QTreeWidgetItem* aitem);
    void slot_aktualisiere_Spaltenbreite(int aspalte, int aalteBreite, int aneueBreite);

private:
    QTreeWidgetItem* neuer_knoten(QTreeWidgetItem* eltern, const QString& text, int typ,
                                  const CAWPfadschluessel& schluessel);
    QTreeWidgetItem* gib_oder_lege_an(const CAWPfadschluessel& schluessel);
    // Drops the index entries of the node and of everything below it.
    void vergiss_knoten(QTreeWidgetItem* knoten);
    void vergiss_zeilen(const QModelIndex& eltern, int erste, int letzte);

    int fart;
    CAWDockAuswahl* fdock;
    std::map<CAWPfadschluessel, QTreeWidgetItem*> fknotenindex;
};
