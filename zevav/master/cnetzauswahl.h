// Modal choice of one electricity network by report year, network operator,
// voltage group and network number (moving faults into another network).
// Only networks the user may read are offered and found.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <set>

class CComboBox;
class CPopupAuswahl;
class QLabel;
class QSpinBox;
class QToolButton;
class QPushButton;

// Whether the user may read the network: the rights in server and client
// mode; without a server (a local store) every network.
bool darf_netz_lesen(const CGGDatensatzBasis& netz);

class CNetzauswahl : public CDialog {
    Q_OBJECT
public:
    // spannungsklasse: 0 low, 1 medium, any other value high voltage. An
    // empty operator number becomes the last one used.
    CNetzauswahl(QWidget* eltern, int spannungsklasse, const CQString& evunummer);
    ~CNetzauswahl() override;

    CNetzZeiger gib_netz() const { return fnetz; }
    // The voltage-group keys that can be chosen.
    const std::set<CQString>& gib_erlaubte_schluessel() const { return ferlaubt; }
    const CQString& gib_evunummer() const { return fevunummer; }

    QLabel* LJahr = nullptr;
    QSpinBox* vjahr = nullptr;
    QLabel* LNB = nullptr;
    QLabel* LNBAuswahl = nullptr;
    QToolButton* bAuswahlNB = nullptr;
    QLabel* LspgGruppe = nullptr;
    CPopupAuswahl* cspgauswahl = nullptr;
    QLabel* lNNnetzid = nullptr;
    CComboBox* eNetznr = nullptr;
    QLabel* LNetzname = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bAbbruch = nullptr;

public slots:
    void check();
    void auswahlNB_slot();
    void jahr_slot(const QString& text);
    void spannung_slot(CPopupAuswahl* aauswahl);
    void netznr_slot(int index);

protected:
    // The operator choice; false when cancelled. Tests replace it.
    virtual bool waehle_netzbetreiber(CQString& nummer, CQString& name);

private:
    void lade_netznummern();
    // The chosen key when it is allowed, else empty.
    CQString gib_spannungscode() const;
    CSchluessel gib_schluessel(const CQString& netz_nr) const;
    void zeige_betreiber();

    int fspannungsklasse = 0;
    std::set<CQString> ferlaubt;
    CNetzZeiger fnetz;
    CQString fevunummer;
    CQString fevuname;
};
