// The gas data tree of one record kind (nets, faults, odorisation
// records), grouped by year, operator, pressure stage and name.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>
#include <QTreeWidget>

#include <map>

class CGasDockAuswahl;
class CGasItemInterface;
class CGasListViewItem;
class CGasSchluessel;
class CGasStoerung;

// Group key: year, operator number, pressure stage (99 message, 99999999
// unset), name; ordered field by field.
template <class T>
class CVariableSteuer;

// The integer setting of the key (a width of the data tree or dock), made
// on first use when the program registered none.
CVariableSteuer<int>& gib_gas_baum_breitenvariable(const QString& schluessel);

class CGasBaumSchluessel {
public:
    CGasBaumSchluessel(int jahr, const CQString& evu_nr, int druckstufe, const CQString& name);
    explicit CGasBaumSchluessel(const CGasSchluessel& schluessel);
    bool operator<(const CGasBaumSchluessel& andere) const;
    bool operator==(const CGasBaumSchluessel& andere) const;

    int jahr;
    CQString evu_nr;
    int druckstufe;
    CQString name;
};

class CGasKomponentenbaum : public QTreeWidget {
    Q_OBJECT
public:
    enum EArt { netze = 0, stoerungen = 1, odorierungen = 2 };
    // Without parent (the dock's tab widget takes it over).
    CGasKomponentenbaum(CGasDockAuswahl* dock, int art);
    ~CGasKomponentenbaum() override;

    int gib_art() const { return fart; }

    void fuelle_baum();
    void leere_baum();
    void fuege_datensatz_ein(CGasItemInterface* datensatz, bool zaehlen);
    void entferne_datensatz(CGasItemInterface* datensatz);
    // Refreshes the record's row, then selects it.
    void aktualisiere_datensatz(CGasItemInterface* datensatz);
    void waehle_datensatz(CGasItemInterface* datensatz);
    void markiere_datensatz(CGasItemInterface* datensatz, bool markieren);
    // Makes the deepest existing group row of the record's key current.
    void waehle_gruppe(CGasItemInterface* datensatz);
    CGasStoerung* gib_naechste_stoerung(CGasStoerung* stoerung);
    CGasStoerung* gib_vorherige_stoerung(CGasStoerung* stoerung);
    void zaehle_eintraege();
    void setze_spaltenkoepfe(const QStringList& koepfe);

    // Short names used by the forms.
    void aktualisiere_eintrag(CGasItemInterface* datensatz) { aktualisiere_datensatz(datensatz); }
    void waehle_eintrag(CGasItemInterface* datensatz) { waehle_datensatz(datensatz); }

    // The group row registered under the key; null when none.
    QTreeWidgetItem* gib_gruppe(const CGasBaumSchluessel& schluessel) const;
    // The settings key of column spalte (counted from 1).
    QString gib_spaltenschluessel(int spalte) const;

public slots:
    void slot_tabelle_gewaehlt(QTreeWidgetItem* aitem);
    void slot_aktualisiere_Spaltenbreite(int aspalte, int aalteBreite, int aneueBreite);

private:
    CGasStoerung* gib_nachbar_stoerung(CGasStoerung* stoerung, bool abwaerts);
    CGasBaumSchluessel gib_baumschluessel(CGasItemInterface* datensatz) const;
    QTreeWidgetItem* neue_gruppe(QTreeWidgetItem* eltern, const QString& text, int typ,
                                 const CGasBaumSchluessel& schluessel);
    void vergiss_zeile(QTreeWidgetItem* zeile);
    void trenne_alle(QTreeWidgetItem* zeile);

    int fart;
    CGasDockAuswahl* fdock;
    std::map<CGasBaumSchluessel, QTreeWidgetItem*> fgruppen;
};
