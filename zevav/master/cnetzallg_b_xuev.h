// General-data page of the network data form for networks of the
// association capture mode "OB" (3).
#pragma once

#include "foundation/widgets/cwidget.h"
#include "zevav/master/cnetzwerte.h"
#include "zevav/model/cggdatensatzbasis.h"

#include <memory>

// Forward declarations are enough here because the header uses these types through pointers and a
// shared_ptr; a source file that works with them needs their full headers.
class CGGDatensatzVirtuell;
class CLineEdit;
class CPopupAuswahl;
class QGridLayout;
class QLabel;
class QSpinBox;

// The widget pointers start as null and are public, so code outside the class can reach the
// controls directly and must not do so before they have been created.
class Cnetzallg_b_xuev : public CWidget {
    Q_OBJECT
public:
    Cnetzallg_b_xuev(QWidget* eltern, const CQString& name);
    ~Cnetzallg_b_xuev() override;

    void setze_netz(CNetzZeiger netz, bool nur_aktualisieren);
    void setze_virtuelles_netz(std::shared_ptr<CGGDatensatzVirtuell> netz, bool nur_aktualisieren);
    void setze_schreibberechtigung(bool erlaubt);
    void zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, bool nur_werte);
    void uebernehme_netzdaten(CNetzWerte& werte);
    // Takes its own copy of the values, so changes made to them inside do not reach the caller,
    // unlike uebernehme_netzdaten, which works on the caller's object.
    void zeige_vorjahr(CNetzWerte werte);
    void setze_vorjahresfarbe();
    // The network's customer count after a component change; true when the
    // shown record is not open for editing.
    bool komponentendaten_geaendert();
    // Second name for the same call: the result is true when the record is not open for editing,
    // so it does not say that the count has changed.
    bool aktualisiere_kundenzahl() { return komponentendaten_geaendert(); }

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);

private:
    void baue_form();

    CNetzZeiger fnetz;
    CNetzZeiger fdatensatz;
    // Set before the constructor body runs, so a method called during construction already finds
    // true here.
    bool fladen = true;
    bool finaktiv = false;

public:
    QLabel* Nennspannung = nullptr;
    QLabel* Netzart = nullptr;
    QLabel* Sternpunkt = nullptr;
    QLabel* Erdschluss = nullptr;
    QLabel* AnzahlStat = nullptr;
    QLabel* AnzahlOrtsnetz = nullptr;
    QLabel* AnzahlOrtsnetz_2 = nullptr;
    QLabel* AnzahlNetze = nullptr;
    QLabel* AnzahlKunden = nullptr;
    QLabel* Energie = nullptr;
    QLabel* mailLabel = nullptr;
    QLabel* extmailLabel = nullptr;
    QLabel* anz_vorjahr = nullptr;
    QLabel* aNAUn = nullptr;
    QLabel* aNANa = nullptr;
    QLabel* aNASp = nullptr;
    QLabel* aNAEf = nullptr;
    QLabel* aNAuW = nullptr;
    QLabel* aNASta = nullptr;
    QLabel* aNAKu = nullptr;
    QLabel* aNANa1 = nullptr;
    QLabel* aNANk = nullptr;
    QLabel* aNAEn = nullptr;
    CLineEdit* vNAUn = nullptr;
    CPopupAuswahl* wNANa = nullptr;
    CPopupAuswahl* wNASp = nullptr;
    CPopupAuswahl* wNAEf = nullptr;
    QSpinBox* vNAuW = nullptr;
    QSpinBox* vNASta = nullptr;
    QSpinBox* vNAKu = nullptr;
    QSpinBox* vNANa = nullptr;
    QSpinBox* vNANk = nullptr;
    CLineEdit* vNAEn = nullptr;
    CLineEdit* fmail = nullptr;
    CLineEdit* extfmail = nullptr;
    QLabel* EinheitU = nullptr;
    QLabel* EinheitEnergie = nullptr;
};
