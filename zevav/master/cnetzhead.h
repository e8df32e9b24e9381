// Header of the network data form: report year, operator, network number and
// name, voltage group, site and region, database ids and, for a virtual
// network, its own number and name beside its mother network's data.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include <QWidget>

#include <functional>
#include <memory>

class CGGDatensatzVirtuell;
class CPopupAuswahl;
class CStandort;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class Ui_NetzHead {
public:
    void setupUi(QWidget* kopf);
    void retranslateUi(QWidget* kopf);

    QGridLayout* gridLayout = nullptr;
    QLabel* fnetzbetrtxtLabel = nullptr;
    QLabel* textLvEVU = nullptr;
    QLabel* textLvEVUnam = nullptr;
    QLabel* fregiontxtLabel = nullptr;
    QLabel* textLRegion = nullptr;
    QLabel* fstandorttxtLabel = nullptr;
    QLabel* textLStandort = nullptr;
    QPushButton* fStandortAendernpB = nullptr;
    QLabel* fberichtjahrtxtLabel = nullptr;
    QLabel* textLvJahr = nullptr;
    QLabel* fnetzidtxtLabel = nullptr;
    QLabel* fnetzidtLabel = nullptr;
    QLabel* fmutterIdLabel = nullptr;
    QLabel* fmutterId = nullptr;
    QLabel* fnetztxtLabel = nullptr;
    QLabel* textLvNetz = nullptr;
    QLineEdit* fnetzname = nullptr;
    QLabel* Spannungsgruppe = nullptr;
    CPopupAuswahl* wNASg = nullptr;
    QLabel* fnetzvtxtLabel = nullptr;
    QLabel* textLvNetzv = nullptr;
    QLineEdit* fnetznamev = nullptr;
};

// The site choice of the new-network dialog in its site mode, preset with
// the key: true when confirmed, the chosen site (or null) in standort.
// Empty: no site choice is available and the header changes nothing.
using FStandortwahl = std::function<bool(QWidget* eltern, const CSchluessel& schluessel, CStandort*& standort)>;
FStandortwahl& netzkopf_standortwahl();

class CNetzHead : public QWidget, public Ui_NetzHead {
    Q_OBJECT
public:
    // The name is not used; the object name is "ui_NetzHead".
    CNetzHead(QWidget* eltern, const CQString& name);
    // Unbinds the voltage-group field from the network's key.
    ~CNetzHead() override;

    void setze_netz(const CNetzZeiger& netz, bool nur_aktualisieren);
    void setze_virtuelles_netz(const CNetzZeiger& netz, bool nur_aktualisieren);
    void setze_schreibberechtigung(bool berechtigt);
    void zeige_kopf();

    const CNetzZeiger& gib_netz() const { return fnetz; }
    bool ist_virtuell() const { return fist_virtuell; }

public slots:
    void StandortAendernSlot();

private:
    CNetzZeiger fnetz;
    CNetzZeiger fdatensatz;
    std::shared_ptr<CGGDatensatzVirtuell> fvirtuelles_netz;
    bool fist_virtuell = false;
};
