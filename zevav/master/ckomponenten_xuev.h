// Component page of the network data form for the association capture
// modes: network customers by component of use and regional classification,
// stored in the network record's component list.
#pragma once

#include "foundation/widgets/cwidget.h"
#include "zevav/master/cnetzwerte.h"
#include "zevav/model/cggdatensatzbasis.h"

#include <memory>
#include <vector>

class CGGDatensatz;
class CGGDatensatzVirtuell;
class CTabSpinBox;
class QTableWidget;

class CKomponenten_xuev : public CWidget {
    Q_OBJECT
public:
    // Rows and columns of data without the sums; the tables themselves are one larger in both
    // directions.
    static constexpr int ZEILEN = 5;
    static constexpr int SPALTEN = 3;
    static constexpr int ANZAHL = ZEILEN * SPALTEN;

    CKomponenten_xuev(QWidget* eltern, const CQString& name);
    ~CKomponenten_xuev() override;

    void setze_netz(CNetzZeiger netz, bool nur_aktualisieren);
    void setze_virtuelles_netz(std::shared_ptr<CGGDatensatzVirtuell> netz, bool nur_aktualisieren);
    void setze_schreibberechtigung(bool erlaubt);
    void zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, bool nur_werte);
    void uebernehme_netzdaten(CNetzWerte& werte);
    void zeige_vorjahr(CNetzWerte werte);

    // True from the first accepted edit until uebernehme_netzdaten() has dealt with it; the next
    // query reads the same flag.
    bool ist_geaendert() const { return fgeaendert; }
    bool kundenzahl_geaendert() const { return fgeaendert; }

    // Empty until setze_netz() has loaded an active network, then ANZAHL entries row by row, with
    // unset ones marked.
    const std::vector<int32_t>& gib_berichtsjahr() const { return fwerte; }
    const std::vector<int32_t>& gib_vorjahr() const { return fvorjahr; }

    // Null until the tables are built, which can be long after construction.
    QTableWidget* gib_tabelle() const { return ftabelle; }
    QTableWidget* gib_vorjahrestabelle() const { return fvorjahrestabelle; }

signals:
    void wert_geandert_signal();

public slots:
    void SLOTwertGeaendert(int arow, int acol, int aval);

private:
    CGGDatensatz* gib_netzdatensatz() const;
    bool ist_aktiv() const;
    void baue_tabellen();
    void erzeuge_zelle(int zeile, int spalte, bool vorjahr);
    void fuelle_tabelle(bool vorjahr);
    // Returns the grand total of the chosen year and counts unset entries as 0.
    int zeige_summen(bool vorjahr);
    // Whether the total may replace the network's customer count now.
    bool darf_kundenzahl_setzen();

    CNetzZeiger fnetz;
    // Starts as true so that no change is accepted before the first fill.
    bool fbeschaeftigt = true;
    bool fgeaendert = false;
    std::vector<int32_t> fwerte;
    std::vector<int32_t> fvorjahr;
    // Both tables are created together, so testing this pointer covers the other one too.
    QTableWidget* ftabelle = nullptr;
    QTableWidget* fvorjahrestabelle = nullptr;
};
