// The network-operator page of the Austrian variants: the low-voltage
// reference network of one operator and report year (number of network
// customers, energy delivered, whether the reference network is used), and
// what the dialog needs of the network layer to show and store it.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/ccombobox.h"

#include <QWidget>

#include <functional>

class CSchluessel;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class CCnetzbetreiber : public QWidget {
    Q_OBJECT
public:
    CCnetzbetreiber(QWidget* eltern = nullptr, const CQString& name = CQString());

    QGridLayout* gridLayout_2 = nullptr;
    QLabel* lNNjahr = nullptr;
    QSpinBox* vNNjahr = nullptr;
    QLabel* lNNevu = nullptr;
    CComboBox* cNNevu = nullptr;
    QLabel* Niederspannung = nullptr;
    QLabel* AnzahlKunden = nullptr;
    QSpinBox* vNANk = nullptr;
    QLabel* Energie = nullptr;
    QLineEdit* vNAEn = nullptr;
    QLabel* EinheitEnergie = nullptr;
    QLabel* netzStatus = nullptr;
    QGroupBox* GroupNSBezVerwendung = nullptr;
    QGridLayout* gridLayout = nullptr;
    QCheckBox* checkBoxNSBezVerwendung = nullptr;
};

// Values the store step writes into the reference network.
struct SBezugsnetzWerte {
    double energie = 0.0;  // network value 1, GWh
    int kunden = 0;        // network value 2
    bool verwendet = true; // network value 4 = 0 when used, else 1
};

// The network layer as the reference network uses it. An empty entry: the
// service is absent (no network found, nothing read or written).
struct SBezugsnetzDienste {
    // Network of the key in memory: its energy and customers; false: none.
    std::function<bool(const CSchluessel&, double& energie, double& kunden)> finde;
    // Network exists in the database: read it into memory; error text.
    std::function<CQString(const CSchluessel&)> lese_aus_datenbank;
    // The current user may create networks.
    std::function<bool()> darf_netze_anlegen;
    // Creates the network in memory (capture mode 2, first change now by the
    // current user, database id -1, marked changed, shown in the data tree);
    // throws CFehlerBasis when that fails.
    std::function<void(const CSchluessel&)> lege_an;
    // Creates the created network in the database; error text.
    std::function<CQString(const CSchluessel&)> lege_in_datenbank_an;
    // Name and remarks, values 0, 1, 2 and 4, network type "2".
    std::function<void(const CSchluessel&, const SBezugsnetzWerte&)> setze_werte;
    // The record grants the current user the right to modify it.
    std::function<bool(const CSchluessel&)> darf_aendern;
    // Writes the network to the database; error text.
    std::function<CQString(const CSchluessel&)> schreibe;
    // Without database: time and user of the last change, marked changed.
    std::function<void(const CSchluessel&)> markiere_geaendert;
    // Display text of the network's key.
    std::function<CQString(const CSchluessel&)> anzeigetext;
    // Reads the operator catalogue; throws CFehlerBasis when it cannot.
    std::function<void()> lese_netzbetreiber;
};
SBezugsnetzDienste& gib_bezugsnetz_dienste();

// Largest report year the page offers: 2014 (the reference network is not
// used from report year 2015 on).
int gib_hoechstes_berichtsjahr();
