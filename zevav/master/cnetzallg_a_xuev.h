// General-data page of the network data form for networks of the
// association capture mode "OA" (2), with the feeding network of a
// low-voltage network.
#pragma once

#include "foundation/shell/cbasisinterface.h"
#include "foundation/widgets/cwidget.h"
#include "zevav/master/cnetzwerte.h"
#include "zevav/model/cggdatensatzbasis.h"

#include <memory>

class CComboButton;
class CGGDatensatz;
class CGGDatensatzVirtuell;
class CLineEdit;
class CPopupAuswahl;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpinBox;

// The second base supplies button_betaetigt, through which the feeding network button reaches the
// page without knowing its class.
class Cnetzallg_a_xuev : public CWidget, public CBasisInterface {
    Q_OBJECT
public:
    Cnetzallg_a_xuev(QWidget* eltern, const CQString& name);
    ~Cnetzallg_a_xuev() override;

    void setze_netz(CNetzZeiger netz, bool nur_aktualisieren);
    void setze_virtuelles_netz(std::shared_ptr<CGGDatensatzVirtuell> netz, bool nur_aktualisieren);
    // Call this after a network has been attached and before zeige_vorjahr or
    // uebernehme_netzdaten, which rely on the active flag it sets.
    void zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, bool nur_werte);
    void uebernehme_netzdaten(CNetzWerte& werte);
    void zeige_vorjahr(CNetzWerte werte);
    void setze_vorjahresfarbe();
    void setze_schreibberechtigung(bool erlaubt);
    void komponentendaten_geaendert();
    // Same action under a second name, so a change to komponentendaten_geaendert affects callers
    // of both.
    void aktualisiere_kundenzahl() { komponentendaten_geaendert(); }

    // The feeding-network button was opened.
    void button_betaetigt(int kennung) override;
    void combobutton_gedrueckt(int kennung) { button_betaetigt(kennung); }

    // Null until setze_netz has created the button for a low-voltage network, so callers have to
    // test the result.
    CComboButton* gib_nbbutton() const { return fnbbutton; }
    bool ist_seite_aktiv() const { return fseite_aktiv; }

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void rm_NBbuttonSlot(CComboButton* aobj);
    void deleteNBSlot();

private:
    void baue_form();
    // Hands out a plain pointer without ownership; it is null while no suitable network is
    // attached.
    CGGDatensatz* gib_netzdatensatz() const;

    // The network that receives edits. For a virtual network this is its parent network, while
    // fdatensatz holds the virtual record itself.
    std::shared_ptr<CGGDatensatz> fnetz;
    CNetzZeiger fdatensatz;
    std::shared_ptr<CGGDatensatzVirtuell> fvirtuelles_netz;
    // Makes auswahl_geandert_slot ignore changes until zeige_netzdaten has filled the page once.
    bool fvor_erster_anzeige = true;
    // Recomputed on each call of zeige_netzdaten from the mode stored for the key.
    bool fseite_aktiv = false;
    CComboButton* fnbbutton = nullptr;
    // The inner grid, kept as a member because setze_netz later swaps the feeding network label
    // for the button in it.
    QGridLayout* finnen = nullptr;

public:
    // The widgets are public and are created in baue_form, which the constructor runs, so they are
    // set once construction is complete. They belong to the page through Qt's parent relation and
    // must not be deleted from outside.
    QLabel* anz_vorjahr = nullptr;
    QLabel* Nennspannung = nullptr;
    QLabel* Netzart = nullptr;
    QLabel* Konfiguration = nullptr;
    QLabel* lNSaF_EL = nullptr;
    QLabel* Kabel = nullptr;
    QLabel* AnzahlStat = nullptr;
    QLabel* AnzahlOrtsnetz = nullptr;
    QLabel* AnzahlKunden = nullptr;
    QLabel* AnzahlHaus = nullptr;
    QLabel* AnzahlNSVert = nullptr;
    QLabel* Energie = nullptr;
    QLabel* mailLabel = nullptr;
    QLabel* extmailLabel = nullptr;
    QLabel* einspeiserLabel = nullptr;
    QLabel* aNAUn = nullptr;
    QLabel* aNANa = nullptr;
    QLabel* aNAKo = nullptr;
    QLabel* aNAFlL = nullptr;
    QLabel* aNAKaL = nullptr;
    QLabel* aNAuW = nullptr;
    QLabel* aNASta = nullptr;
    QLabel* aNANk = nullptr;
    QLabel* aNAHa = nullptr;
    QLabel* aNANv = nullptr;
    QLabel* aNAEn = nullptr;
    CLineEdit* vNAUn = nullptr;
    CPopupAuswahl* wNANa = nullptr;
    CPopupAuswahl* wNAKo = nullptr;
    CLineEdit* vNAFlL = nullptr;
    CLineEdit* vNAKaL = nullptr;
    QSpinBox* vNAuW = nullptr;
    QSpinBox* vNASta = nullptr;
    // Besides the user's input, this field is also set and locked by komponentendaten_geaendert
    // when the network already has a customer count.
    QSpinBox* vNANk = nullptr;
    QSpinBox* vNAHa = nullptr;
    QSpinBox* vNANv = nullptr;
    CLineEdit* vNAEn = nullptr;
    CLineEdit* fmail = nullptr;
    CLineEdit* extfmail = nullptr;
    // Read-only display of the feeding network. The value that counts is the key in the record, so
    // setting this text alone changes nothing there.
    CLineEdit* einspeiseNetz = nullptr;
    QLabel* EinheitU = nullptr;
    QLabel* EinheitL = nullptr;
    QLabel* EinheitL_2 = nullptr;
    QLabel* EinheitEnergie = nullptr;
    QGroupBox* buttonGroupNSBezVerwendung = nullptr;
    QCheckBox* checkBoxNSBezVerwendung = nullptr;
    QLabel* netzStatus = nullptr;
};
