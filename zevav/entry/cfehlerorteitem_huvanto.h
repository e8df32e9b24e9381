// Customer version 24: the fault-location item below the standard item. It
// places the location in the customer's GIS (network district and
// municipality, or supply area and circuit; the element number, span and
// mast of a line; an additional text) and writes every choice at once into
// the fault-location record.
#pragma once

#include "zevav/entry/fehlerort_items.h"

#include "foundation/widgets/cwidget.h"

class CComboBox;
class CLineEdit;
class CVDNFehlerort;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

class CFehlerorteItem_huvanto : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_huvanto(QWidget* parent);
    ~CFehlerorteItem_huvanto() override;

    QWidget* gib_widget() override { return this; }
    // Binds the record and shows it; filling writes nothing into it.
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    void setze_nummer(int anr) override;
    void setze_bearbeitbar(bool abearbeitbar) override;
    // Rebuilds the item from the record after a change the user made
    // elsewhere (fault-location code, the form's substation): an element
    // number the GIS does not confirm is dropped, and an empty supply area
    // and circuit are taken from the fault's feeder.
    void aktualisiere() override;

    // The kind of the bound location (CHUVANTO_fe::gib_fe_typ); 0 without a
    // record.
    int gib_fehlerortart() const;
    // Each fills its box from the GIS lists; true when the value given (or
    // the record's value) is among the new entries.
    bool fuelle_netzbezirke();
    bool fuelle_netzgemeinden();
    bool fuelle_versorgungsbereiche(const CQString& abereich);
    bool fuelle_stromkreise(const CQString& astromkreis);
    bool fuelle_masten();

    QLabel* fnrLabel = nullptr;
    QFrame* line1 = nullptr;
    QLabel* fnetzbezirkLabel = nullptr;
    CComboBox* cnetzbezirkBox = nullptr;
    QLabel* fnetzgemeindeLabel = nullptr;
    CComboBox* cnetzgemeindeBox = nullptr;
    QLabel* fversorgungLabel = nullptr;
    CComboBox* cversorgungBox = nullptr;
    QLabel* fstromkreisLabel = nullptr;
    CComboBox* cstromkreisBox = nullptr;
    QPushButton* fltgnrButton = nullptr;
    CLineEdit* fltgnrEdit = nullptr;
    QLabel* fstationLabel = nullptr;
    QLabel* fstation = nullptr;
    QLabel* fkabelbjahrLabel = nullptr;
    QGroupBox* spannfeld = nullptr;
    QLabel* mast1Label = nullptr;
    QLabel* fmast1 = nullptr;
    QLabel* mast2Label = nullptr;
    QLabel* fmast2 = nullptr;
    QPushButton* fspannfeldButton = nullptr;
    QGroupBox* mast = nullptr;
    QLabel* textLabel3 = nullptr;
    CComboBox* fmastBox = nullptr;
    QLabel* zusatztextLabel = nullptr;
    CLineEdit* fzusatztextEdit = nullptr;
    QFrame* abschlussline = nullptr;

signals:
    void entferne_item_signal(CFehlerorteItem_huvanto* aitem);
    void wert_geandert_signal();

public slots:
    virtual void netzbezirkSlot(int aindex);
    virtual void netzgemeindeSlot(int aindex);
    virtual void leitungsnrSlot();
    virtual void leitungsnrTextSlot();
    virtual void mastSlot(int aindex);
    virtual void spannfeldSlot();
    virtual void zusatzTextSlot();
    virtual void versorgungsbereichSlot(int aindex);
    virtual void stromkreisSlot();

private:
    void baue_form();
    void languageChange();
    // beim_laden: shows the record only; otherwise the refresh may write
    // (when the fault may be changed).
    void zeige(bool beim_laden);
    void setze_beschriftungen(int art);
    // The item may change the record (editable, fault open for editing).
    bool ist_schreibbar() const;
    // ... and it is not filling.
    bool darf_schreiben() const;
    void pruefe_stoerung();
    void leere_nummer();
    void uebernimm_element(int art, const QStringList& zeile);

    CVDNFehlerort* ffehlerort = nullptr;
    int fnummer = 0;
    bool fladen = false;
    bool fbearbeitbar = true;
};
