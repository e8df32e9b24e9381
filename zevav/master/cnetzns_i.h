// The tab "Letztverbraucher" of the network data form (low-voltage networks
// of capture mode 4): final-consumer feeders, low-voltage distributors,
// house connections, final consumers and final consumers of resellers, the
// previous year beside each.
#pragma once

#include "zevav/master/cnetzwerte.h"

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/widgets/cwidget.h"

class CSchluessel;
class QGridLayout;
class QLabel;
class QSpinBox;

class CNetzNS_I : public CWidget {
    Q_OBJECT
public:
    CNetzNS_I(QWidget* eltern, const CQString& name);
    ~CNetzNS_I() override;

    void setze_netz(CNetzZeiger netz, bool nur_aktualisieren);
    // A virtual network; its mother becomes the network. Empty: nothing.
    void setze_virtuelles_netz(CNetzZeiger netz, bool nur_aktualisieren);
    void zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, bool nur_werte);
    void uebernehme_netzdaten(CNetzWerte& werte) const;
    void uebernehme_bestandsdaten(CNetzWerte& werte) const { uebernehme_netzdaten(werte); }
    void zeige_vorjahr(CNetzWerte werte);
    void setze_vorjahresfarbe();
    void setze_schreibberechtigung(bool schreiben);
    // Set: only the row of final-consumer feeders stays visible.
    void setze_industrienetz(bool industrie);

    const CNetzZeiger& gib_netz() const { return fnetz; }
    const CNetzZeiger& gib_datensatz() const { return fdatensatz; }

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* anz_vorjahr = nullptr;
    QLabel* anz_jahr = nullptr;
    QLabel* AKundentrafo_3 = nullptr;
    QLabel* AVert = nullptr;
    QLabel* AHA = nullptr;
    QLabel* ANk = nullptr;
    QLabel* ANkWV = nullptr;
    QLabel* aNALVAb = nullptr;
    QLabel* aNANv = nullptr;
    QLabel* aNAHa = nullptr;
    QLabel* aNANk = nullptr;
    QLabel* aNANkWV = nullptr;
    QSpinBox* vNALVAb = nullptr;
    QSpinBox* vNANv = nullptr;
    QSpinBox* vNAHa = nullptr;
    QSpinBox* vNANk = nullptr;
    QSpinBox* vNANkWV = nullptr;
    QLabel* text_relevant1 = nullptr;
    QLabel* text_relevant2 = nullptr;
    QLabel* text_relevant3 = nullptr;
    QLabel* textdummy = nullptr;

private:
    void setupUi();
    void retranslateUi();
    // Capture mode 2 or 3 of the shown record / of the network.
    bool datensatz_ist_oe() const;
    bool netz_ist_oe() const;

    CNetzZeiger fnetz;
    CNetzZeiger fdatensatz;
};
