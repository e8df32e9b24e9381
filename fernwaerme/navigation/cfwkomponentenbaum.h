// The district-heating data tree of one record kind (networks or faults),
// grouped by report year, operator and (faults) network. Groups and network
// items are found by their path; the tree owns its items, never the records.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>
#include <QTreeWidget>

#include <cstdint>
#include <map>

class CFWDockAuswahl;
class CFWItemInterface;

// Path of a tree node: report year, operator number, network text; ordered
// by year (unsigned), then operator, then network text.
struct Baumpfad {
    uint32_t jahr = 0;
    CQString betreiber;
    CQString netz;

    bool operator<(const Baumpfad& b) const;
    bool operator==(const Baumpfad& b) const;
    Baumpfad jahrpfad() const { return {jahr, CQString(), CQString()}; }
    Baumpfad betreiberpfad() const { return {jahr, betreiber, CQString()}; }
};

class CFWKomponentenbaum : public QTreeWidget {
    Q_OBJECT
public:
    enum EArt { netze = 0, stoerungen = 1 };
    // Item types of the levels.
    enum ETyp { typ_jahr = 0, typ_betreiber = 1, typ_netz = 2, typ_stoerung = 3 };

    // Without parent (the dock's tab widget takes it over); the name is not
    // used.
    CFWKomponentenbaum(CFWDockAuswahl* dock, const char* name, int art);
    ~CFWKomponentenbaum() override;

    int gib_art() const { return fArt; }
    CFWDockAuswahl* gib_dock() const { return fDock; }

    void setze_kopfzeile(const QStringList& beschriftungen);
    void lade_baum();
    void leere();
    void fuege_ein(CFWItemInterface* datensatz, bool zaehlen);
    void entferne(CFWItemInterface* datensatz);
    void waehle_naechstes(CFWItemInterface* datensatz);
    void markiere(CFWItemInterface* datensatz);
    void markiere(CFWItemInterface* datensatz, bool auswaehlen);
    void aktualisiere_anzahl();

    // The item registered under the path; null when none.
    QTreeWidgetItem* gib_item(const Baumpfad& pfad) const;
    // The record's path, with the network-name rule for faults.
    Baumpfad gib_pfad(CFWItemInterface* datensatz) const;
    // The settings key of the width of column spalte (counted from 0).
    QString gib_spaltenschluessel(int spalte) const;

public slots:
    void slot_tabelle_gewaehlt(QTreeWidgetItem* aitem);
    void slot_aktualisiere_Spaltenbreite(int aspalte, int aalteBreite, int aneueBreite);

private:
    QTreeWidgetItem* neue_gruppe(QTreeWidgetItem* eltern, const QString& text, int typ, const Baumpfad& pfad);
    // Drops the entries of the item and of everything below it.
    void vergiss(QTreeWidgetItem* item);
    void vergiss_zeilen(const QModelIndex& eltern, int erste, int letzte);

    int fArt;
    CFWDockAuswahl* fDock;
    std::map<Baumpfad, QTreeWidgetItem*> fItems;
};
