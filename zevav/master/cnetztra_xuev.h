// Transformer page of the network data form for the association capture
// modes 2 and 3: transformer counts and the rated powers per voltage pair.
#pragma once

#include "foundation/widgets/cwidget.h"
#include "zevav/master/cnetzwerte.h"
#include "zevav/model/cggdatensatzbasis.h"

#include <memory>

class CGGDatensatz;
class CGGDatensatzVirtuell;
class QLabel;
class QLineEdit;
class QSpinBox;

class CNetzTra_xuev : public CWidget {
    Q_OBJECT
public:
    CNetzTra_xuev(QWidget* eltern, const CQString& name);
    ~CNetzTra_xuev() override;

    void setze_netz(CNetzZeiger netz, bool nur_aktualisieren);
    void setze_virtuelles_netz(std::shared_ptr<CGGDatensatzVirtuell> netz, bool nur_aktualisieren);
    void zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, bool nur_werte);
    void uebernehme_netzdaten(CNetzWerte& werte);
    void uebernehme_bestandsdaten(CNetzWerte& werte);
    void zeige_vorjahr(CNetzWerte werte);
    void setze_vorjahresfarbe();
    void setze_schreibberechtigung(bool erlaubt);

    static constexpr int MAX_ANZAHL = 99999;

private:
    void baue_form();

    CNetzZeiger fnetz;
    CNetzZeiger fdatensatz;
    bool foa = false;
    bool fzeilen_gesetzt = false;
    // Counts as handed over, so that a count above the spin box's maximum
    // survives a take-over without a change.
    int fanzahl_ne = 0;
    int fanzahl_ku = 0;

public:
    QLabel* Anzahl = nullptr;
    QLabel* saetze = nullptr;
    QLabel* anz_vorjahr = nullptr;
    QLabel* anz_jahr = nullptr;
    QLabel* ANetztrafo = nullptr;
    QLabel* AKundentrafo = nullptr;
    QLabel* sNTrSNE = nullptr;
    QLabel* sNTrSKU = nullptr;
    QSpinBox* vNTrSNE = nullptr;
    QSpinBox* vNTrSKU = nullptr;
    QLabel* Leistung = nullptr;
    QLabel* MVA = nullptr;
    QLabel* bem_vorjahr = nullptr;
    QLabel* bem_jahr = nullptr;
    QLabel* BNetztrafo[4] = {};
    QLabel* BKundentrafo = nullptr;
    QLabel* sNTrBNE[4] = {};
    QLabel* sNTrBKU = nullptr;
    QLineEdit* vNTrBNE[4] = {};
    QLineEdit* vNTrBKU = nullptr;
    QLabel* textLabel1 = nullptr;
};
