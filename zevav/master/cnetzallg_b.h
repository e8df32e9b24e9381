// General data page B of the network data form: nominal voltage, network
// type, neutral-point treatment, earth-fault recording, number of separated
// networks, final consumers, transferred energy and, in capture mode I,
// industrial or mixed network; each beside the previous year's value.
#pragma once

#include "zevav/master/cnetzwerte.h"
#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/widgets/cwidget.h"

#include <memory>
#include <vector>

class CComboBox;
class CGGDatensatzVirtuell;
class CLineEdit;
class CPopupAuswahl;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// Holds the raw widget pointers of the page. They are null until setupUi runs and are not owned
// here: the widgets are children of the page, and Qt deletes them with it.
class Ui_NetzAllg_B {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QGridLayout* gridLayout3 = nullptr;
    QGridLayout* gridLayout4 = nullptr;
    QLabel* anz_vorjahr = nullptr;
    QLabel* Nennspannung = nullptr;
    QLabel* aNAUn = nullptr;
    CLineEdit* vNAUn = nullptr;
    QLabel* EinheitU = nullptr;
    QLabel* Netzart = nullptr;
    QLabel* aNANa = nullptr;
    CPopupAuswahl* wNANa = nullptr;
    QLabel* Sternpunkt = nullptr;
    QLabel* aNASp = nullptr;
    CPopupAuswahl* wNASp = nullptr;
    QLabel* Erdschluss = nullptr;
    QLabel* aNAEf = nullptr;
    CPopupAuswahl* wNAEf = nullptr;
    QLabel* AnzahlNetze = nullptr;
    QLabel* aNANa1 = nullptr;
    QSpinBox* vNANa = nullptr;
    QLabel* AnzahlKunden = nullptr;
    QLabel* aNANk = nullptr;
    QSpinBox* vNANk = nullptr;
    QLabel* Energie = nullptr;
    QLabel* aNAEn = nullptr;
    QLineEdit* vNAEn = nullptr;
    QLabel* EinheitEnergie = nullptr;
    QLabel* BNA_EVU_Nr = nullptr;
    CComboBox* cNABNA_EVU = nullptr;
    QLabel* BNA_Netz_Nr = nullptr;
    CComboBox* cNABNA_Netz = nullptr;
    QGroupBox* group_industrie = nullptr;
    QHBoxLayout* industrieLayout = nullptr;
    QRadioButton* radio_industrie = nullptr;
    QRadioButton* radio_ind_oeffentl = nullptr;
};

// The calls follow an order: a setter for the network, zeige_netzdaten for the values, then
// zeige_vorjahr, and uebernehme_netzdaten to read the input back.
class Cnetzallg_b : public CWidget, public Ui_NetzAllg_B {
    Q_OBJECT
public:
    Cnetzallg_b(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cnetzallg_b() override;

    void setze_netz(const CNetzZeiger& netz, bool nur_aktualisieren);
    // An empty handle (or a record that is no virtual network) changes
    // nothing.
    void setze_virtuelles_netz(const CNetzZeiger& netz, bool nur_aktualisieren);
    // Also settles whether the page applies to the key; ist_seite_aktiv gives a meaningful answer
    // only after this call.
    void zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, const bool& erneut);
    // Changes werte only for an active page with a network; otherwise the caller's content stays.
    void uebernehme_netzdaten(CNetzWerte& werte);
    void zeige_vorjahr(CNetzWerte werte);
    void setze_vorjahresfarbe();
    // The argument alone unlocks nothing: the radio buttons follow the record's own write
    // protection.
    void setze_schreibberechtigung(bool berechtigt);
    // The values last shown, kept by the form after zeige_netzdaten.
    void setze_werte(const CNetzWerte& werte) { fwerte = werte; }
    const CNetzWerte& gib_werte() const { return fwerte; }

    bool ist_seite_aktiv() const { return !finaktiv; }
    const CNetzZeiger& gib_netz() const { return fnetz; }
    const CNetzZeiger& gib_datensatz() const { return fdatensatz; }

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void vNANk_slot(int wert);
    void industrie_slot();
    void ind_oeffentl_slot();

private:
    void zeige_energiezeile(bool sichtbar);
    void zeige_kundenzeile(bool sichtbar);
    bool ist_schreibgeschuetzt() const;

    // The network whose key the selections change; for a virtual record, its parent network.
    CNetzZeiger fnetz;
    // The record asked for write protection; the same handle as fnetz except after
    // setze_virtuelles_netz.
    CNetzZeiger fdatensatz;
    // Source from which industrie_slot refills the page after a refused switch.
    CNetzWerte fwerte;
    // True until zeige_netzdaten first runs to its end; selections are ignored that long.
    bool fladen = true;
    // Starts as false, so the page counts as active before a key is shown.
    bool finaktiv = false;
};
