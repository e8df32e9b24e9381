// Customer fault-location item of customer version 1 for low-voltage faults:
// municipality, district and transformer station (name and number) picked
// from the customer's station table, with the station's postcode and
// municipality key and the two SAP notification numbers, every entry written
// at once into the record.
#pragma once

#include "zevav/entry/fehlerort_items.h"

#include "foundation/widgets/cwidget.h"

class CAuswahlTabelle;
class CVDNFehlerort;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class CFehlerortItemNsVadroForm {
public:
    void setupUi(QWidget* item);
    void retranslateUi(QWidget* item);

    QGridLayout* gridLayout_2 = nullptr;
    QLabel* fnrLabel = nullptr;
    QFrame* line1 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* fgemeindeButton = nullptr;
    QLabel* LPLZ = nullptr;
    QLineEdit* cgemeindeEdit = nullptr;
    QPushButton* fortsteilButton = nullptr;
    QLineEdit* cortsteilEdit = nullptr;
    QPushButton* fthnameButton = nullptr;
    QLineEdit* cth_nameEdit = nullptr;
    QPushButton* fthnummerButton = nullptr;
    QLineEdit* cth_numEdit = nullptr;
    QLabel* LSAP_BFMeldungsnummer = nullptr;
    QLineEdit* fSAPBFMeldungsnummerEdit = nullptr;
    QLabel* LSAP_BNMeldungsnummer = nullptr;
    QLineEdit* fSAPBNMeldungsnummerEdit = nullptr;
};

class CFehlerorteItem_ns_vadro : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_ns_vadro(QWidget* eltern);

    // CFehlerortKundenitem
    QWidget* gib_widget() override { return this; }
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    void setze_nummer(int anr) override;
    // False: read-only, buttons and fields off and nothing written.
    void setze_bearbeitbar(bool abearbeitbar) override;

    // District and station lists of the shown municipality (and district).
    void lade_ortsteile();
    void lade_stationen();

    CVDNFehlerort* gib_fehlerort() const { return ffehlerort; }
    int gib_nummer() const { return fnummer; }

    CFehlerortItemNsVadroForm form;

signals:
    void entferne_item_signal(CFehlerorteItem_ns_vadro* aitem);
    void wert_geandert_signal();

public slots:
    virtual void fSAPBNMeldungsnummerSlot();
    virtual void fSAPBFMeldungsnummerSlot();
    virtual void cgemeindeTextSlot();
    virtual void cortsteilTextSlot();
    virtual void cth_nameTextSlot();
    virtual void cth_numTextSlot();
    virtual void cgemeindeSlot();
    virtual void cortsteilSlot();
    virtual void cth_nameSlot();
    virtual void cth_numSlot();

private:
    bool darf_schreiben() const;
    void pruefe();
    CAuswahlTabelle* neue_auswahl(int spalten, const QString& titel);
    void waehle_station(bool nach_name);
    void aktualisiere_eingaben();

    CVDNFehlerort* ffehlerort = nullptr;
    int fnummer = 0;
    bool fladen = true;
    bool fbearbeitbar = true;
    CAuswahlTabelle* fauswahl = nullptr;
    int fanz_gemeinden = 0;
    int fanz_ortsteile = 0;
    int fanz_stationen = 0;
};
