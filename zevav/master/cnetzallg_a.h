// General data page A of the network data form: nominal voltage, network
// type, circuit lengths, station, connection and consumer counts, installed
// transformer power and the operating base of one network and report year,
// each beside the previous year's value.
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
class QLabel;
class QLineEdit;
class QSpinBox;

// The page's form; the network data form uses its widgets by name.
class Ui_NetzAllg_A {
public:
    // The widget pointers below start out null, so no member may be used before it has been
    // assigned a widget.
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    // The aNA members are plain labels and can only display text, while the vNA, wNA and cNA
    // members are the widgets that take input. A value and its counterpart share the rest of the
    // name, as in aNAUn and vNAUn.
    QLabel* anz_vorjahr = nullptr;
    QLabel* Nennspannung = nullptr;
    QLabel* aNAUn = nullptr;
    CLineEdit* vNAUn = nullptr;
    QLabel* EinheitU = nullptr;
    QLabel* Netzart = nullptr;
    QLabel* aNANa = nullptr;
    CPopupAuswahl* wNANa = nullptr;
    QLabel* Konfiguration = nullptr;
    QLabel* aNAKo = nullptr;
    CPopupAuswahl* wNAKo = nullptr;
    QLabel* lNSaF_EL = nullptr;
    QLabel* aNAFlL = nullptr;
    // Declared as a plain QLineEdit, unlike vNAUn, so functions that CLineEdit adds cannot be
    // called through this pointer.
    QLineEdit* vNAFlL = nullptr;
    QLabel* EinheitL = nullptr;
    QLabel* Kabel = nullptr;
    QLabel* aNAKaL = nullptr;
    QLineEdit* vNAKaL = nullptr;
    QLabel* EinheitL_2 = nullptr;
    QLabel* AnzahlStat = nullptr;
    QLabel* aNASta = nullptr;
    // A QSpinBox clamps what it is given to its range, and Qt's default range ends at 99. A count
    // of 250 would show as 99 unless the maximum is raised first.
    QSpinBox* vNASta = nullptr;
    QLabel* AnzahlKundSt = nullptr;
    QLabel* aNASKU = nullptr;
    QSpinBox* vNASKU = nullptr;
    QLabel* AnzahlHaus = nullptr;
    QLabel* aNAHa = nullptr;
    QSpinBox* vNAHa = nullptr;
    QLabel* AnzahlKunden = nullptr;
    QLabel* aNANk = nullptr;
    QSpinBox* vNANk = nullptr;
    QLabel* text_relevant1 = nullptr;
    QLabel* AnzahlKundenWV = nullptr;
    QLabel* aNANkWV = nullptr;
    QSpinBox* vNANkWV = nullptr;
    QLabel* text_relevant1WV = nullptr;
    QLabel* AnzahlNSVert = nullptr;
    QLabel* aNANv = nullptr;
    QSpinBox* vNANv = nullptr;
    QLabel* AnzahlFelder = nullptr;
    QLabel* aNANf = nullptr;
    QSpinBox* vNANf = nullptr;
    QLabel* Trafo = nullptr;
    QLabel* aNATr = nullptr;
    QLineEdit* vNATr = nullptr;
    QLabel* Einheit = nullptr;
    QLabel* text_relevant2 = nullptr;
    QLabel* TrafoWV = nullptr;
    QLabel* aNAWV = nullptr;
    QLineEdit* vNAWV = nullptr;
    QLabel* EinheitWV = nullptr;
    QLabel* text_relevant2WV = nullptr;
    QLabel* Trafo_K = nullptr;
    QLabel* aNATr_k = nullptr;
    QLineEdit* vNATr_k = nullptr;
    QLabel* Einheit_k = nullptr;
    QLabel* text_relevant3 = nullptr;
    QLabel* betriebsstuetzpunktLabel = nullptr;
    QLineEdit* fbetriebsstuetzpunkt = nullptr;
    QLabel* BNA_EVU_Nr = nullptr;
    CComboBox* cNABNA_EVU = nullptr;
    QLabel* BNA_Netz_Nr = nullptr;
    CComboBox* cNABNA_Netz = nullptr;
};

// CWidget has to stay first in the base list, because Qt's moc expects the QObject branch there.
// The public second base makes the widgets direct members that outside code can reach.
class Cnetzallg_a : public CWidget, public Ui_NetzAllg_A {
    Q_OBJECT
public:
    Cnetzallg_a(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cnetzallg_a() override;

    void setze_netz(const CNetzZeiger& netz, bool nur_aktualisieren);
    // An empty handle (or a record that is no virtual network) changes
    // nothing.
    void setze_virtuelles_netz(const CNetzZeiger& netz, bool nur_aktualisieren);
    void zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, const bool& nur_werte);
    // Works on the caller's record through a non-const reference, whereas zeige_vorjahr receives
    // its own copy and cannot alter the caller's.
    void uebernehme_netzdaten(CNetzWerte& werte);
    void zeige_vorjahr(CNetzWerte werte);
    void setze_vorjahresfarbe();
    void setze_schreibberechtigung(bool berechtigt);

    bool ist_seite_aktiv() const { return fseite_aktiv; }
    // The reference follows later changes of the member and ends with the page. Copy the handle to
    // keep the record beyond that.
    const CNetzZeiger& gib_netz() const { return fnetz; }
    const CNetzZeiger& gib_datensatz() const { return fdatensatz; }

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);

private:
    // The previous-year labels that get the read-only look.
    std::vector<QLabel*> vorjahresfelder() const;

    CNetzZeiger fnetz;
    CNetzZeiger fdatensatz;
    // Shares ownership, so the virtual network stays alive at least as long as this handle refers
    // to it.
    std::shared_ptr<CGGDatensatzVirtuell> fvirtuelles_netz;
    bool fvor_erster_anzeige = true;
    // False on a new page, so ist_seite_aktiv reports an inactive page until the flag is set.
    bool fseite_aktiv = false;
};
