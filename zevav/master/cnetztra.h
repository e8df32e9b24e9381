// The tab "Transformatoren" of the network data form (networks of medium
// voltage and above): numbers of network and customer transformers and the
// installed rated apparent power per kind of transformer, the previous
// year beside each.
#pragma once

#include "zevav/master/cnetzwerte.h"

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/widgets/cwidget.h"

class CSchluessel;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

class CNetzTra : public CWidget {
    Q_OBJECT
public:
    CNetzTra(QWidget* eltern, const CQString& name);
    ~CNetzTra() override;

    void setze_netz(CNetzZeiger netz, bool nur_aktualisieren);
    // A virtual network; its mother becomes the network. Empty: nothing.
    void setze_virtuelles_netz(CNetzZeiger netz, bool nur_aktualisieren);
    // Unless nur_werte, first arranges the rows for the network.
    void zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, bool nur_werte);
    void uebernehme_netzdaten(CNetzWerte& werte) const;
    void uebernehme_bestandsdaten(CNetzWerte& werte) const { uebernehme_netzdaten(werte); }
    void zeige_vorjahr(CNetzWerte werte);
    void setze_vorjahresfarbe();
    void setze_schreibberechtigung(bool schreiben);
    // Set: the redistributor row is hidden.
    void setze_industrienetz(bool industrie);

    const CNetzZeiger& gib_netz() const { return fnetz; }
    const CNetzZeiger& gib_datensatz() const { return fdatensatz; }
    const CNetzZeiger& gib_virtuelles_netz() const { return fvirtuelles_netz; }
    bool ist_virtuell() const { return fvirtuell; }

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* Anzahl = nullptr;
    QLabel* saetze = nullptr;
    QLabel* anz_vorjahr = nullptr;
    QLabel* anz_jahr = nullptr;
    QLabel* Leistung = nullptr;
    QLabel* MVA = nullptr;
    QLabel* bem_vorjahr = nullptr;
    QLabel* bem_jahr = nullptr;
    QLabel* textdummy = nullptr;
    QLabel* ANetztrafo = nullptr;
    QLabel* AKundentrafo = nullptr;
    QLabel* BNetztrafo = nullptr;
    QLabel* BKuppeltrafo = nullptr;
    QLabel* BNetztrafoWV = nullptr;
    QLabel* BKundentrafo = nullptr;
    QLabel* BSonstLV = nullptr;
    QLabel* sNTrSNE = nullptr;
    QLabel* sNTrSKU = nullptr;
    QLabel* sNTrBNE = nullptr;
    QLabel* sNTrBKP = nullptr;
    QLabel* sNTrBWV = nullptr;
    QLabel* sNTrBKU = nullptr;
    QLabel* sNTrBSO = nullptr;
    QSpinBox* vNTrSNE = nullptr;
    QSpinBox* vNTrSKU = nullptr;
    QLineEdit* vNTrBNE = nullptr;
    QLineEdit* vNTrBKP = nullptr;
    QLineEdit* vNTrBWV = nullptr;
    QLineEdit* vNTrBKU = nullptr;
    QLineEdit* vNTrBSO = nullptr;
    QLabel* text_relevant1 = nullptr;
    QLabel* text_relevant1WV = nullptr;
    QLabel* text_relevant2 = nullptr;
    QLabel* text_relevant3 = nullptr;

private:
    void setupUi();
    void retranslateUi();
    bool ist_mittelspannung() const;

    CNetzZeiger fnetz;
    CNetzZeiger fdatensatz;
    CNetzZeiger fvirtuelles_netz;
    bool fvirtuell = false;
};
