// The compact fault-location page of occurrence page A: the component code,
// the equipment identifier and name, and the damages linked to the first
// fault location of the fault. Every edit goes straight into the record.
#pragma once

#include "zevav/entry/erfassungsseiten.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <functional>
#include <memory>

class CComboBox;
class CErfassungsform;
class CLineEdit;
class CPopupAuswahl;
class CStoerung;
class CVDNFehlerort;
class QGridLayout;
class QHBoxLayout;
class QCloseEvent;
class QLabel;
class QPushButton;

class CFehlerorteAForm {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout = nullptr;
    QLabel* textLabel1 = nullptr;
    CPopupAuswahl* fehlerortAuswahl = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QPushButton* fbetriebsmittelButton = nullptr;
    CLineEdit* fbetriebsmittelEdit = nullptr;
    CLineEdit* ftextlineEdit = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QPushButton* fschadenerfassungButton = nullptr;
    QLabel* fschadentextLabel = nullptr;
    QLabel* kabeltypLabel = nullptr;
    CComboBox* fkabeltypCB = nullptr;
};

class CFehlerorteA : public CWidget, public CFehlerortseite {
    Q_OBJECT
public:
    CFehlerorteA(QWidget* parent, const CQString& name);
    ~CFehlerorteA() override;

    // Binds the record (not owned) and fills every field; filling writes
    // nothing into the record. form may be null.
    void setze_fehlerort(CVDNFehlerort* fehlerort, CErfassungsform* form);
    CVDNFehlerort* gib_fehlerort() const { return ffehlerort; }
    void setze_erfassungsform(CErfassungsform* form) { ferfassung = form; }
    // The location texts of the linked damages, joined by "; ".
    CQString gib_schadenstext() const;
    bool ist_editierbar() const { return feditierbar; }

    // CFehlerortseite: the page shows the fault's first fault location.
    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override;
    void setze_editierbar(bool aeditierbar) override;

    CFehlerorteAForm fform;

public slots:
    virtual void auswahl_geandert(CPopupAuswahl* aauswahl);
    virtual void schadenerfassung_slot();
    virtual void betriebsmittel_id_slot();
    virtual void betriebsmittel_slot();
    virtual void morbrinbetriebsmittel_slot();
    virtual void kabeltyp_slot();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The record forgets the page's pick list.
    void loese_eingabe();
    CStoerung* gib_stoerung() const;
    // Bound, not filling, and open for writing.
    bool darf_schreiben() const;
    void setze_rahmen(bool gerahmt);

    CErfassungsform* ferfassung = nullptr;
    CVDNFehlerort* ffehlerort = nullptr;
    bool feditierbar = true;
    bool fladen = false;
};


// Serves fault-location page A through the entry form's page hook.
void registriere_fehlerortseite_a();
