// The RUSKEL customer items beside the standard fault-location item: the
// medium-voltage item (substation, feeder and the two stations between
// which the fault lies, each through municipality and district) and the
// low-voltage item (municipality, district, street and two free texts).
// Both write every pick into their record at once and nothing while they
// fill; a read-only fault's item accepts no edit.
#pragma once

#include "zevav/entry/fehlerort_items.h"

#include "foundation/widgets/cwidget.h"

class CComboBox;
class CLineEdit;
class CStoerung;
class CVDNFehlerort;
class QFrame;
class QGridLayout;
class QLabel;

class CFehlerorteItem_ruskel : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_ruskel(QWidget* eltern);
    ~CFehlerorteItem_ruskel() override;

    QWidget* gib_widget() override { return this; }
    // Fills the eight boxes from the record; writes nothing.
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    // "%1" in fnrLabel.
    void setze_nummer(int anr) override;
    // The container's enable flag: the same as setze_bearbeitbar.
    virtual void setze_aktiv(bool aaktiv);
    void setze_bearbeitbar(bool abearbeitbar) override;

    CVDNFehlerort* gib_fehlerort() const { return ffehlerort; }
    bool ist_generatormodus() const { return fgenerator; }

    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* fnrLabel = nullptr;
    QFrame* line1 = nullptr;
    QLabel* fuwLabel = nullptr;
    CComboBox* cuwBox = nullptr;
    QLabel* fabgangLabel = nullptr;
    CComboBox* cabgangBox = nullptr;
    QLabel* fgemeinde1Label = nullptr;
    CComboBox* cgemeinde1Box = nullptr;
    QLabel* fortsteil1Label = nullptr;
    CComboBox* cortsteil1Box = nullptr;
    QLabel* fzwischenstationLabel = nullptr;
    CComboBox* cstation1Box = nullptr;
    QLabel* fgemeinde2Label = nullptr;
    CComboBox* cgemeinde2Box = nullptr;
    QLabel* fortsteil2Label = nullptr;
    CComboBox* cortsteil2Box = nullptr;
    QLabel* fundstationLabel = nullptr;
    CComboBox* cstation2Box = nullptr;

public slots:
    virtual void cuwSlot(int index);
    virtual void cabgangSlot(int index);
    virtual void cgemeinde1Slot(int index);
    virtual void cortsteil1Slot(int index);
    virtual void cstation1Slot(int index);
    virtual void cgemeinde2Slot(int index);
    virtual void cortsteil2Slot(int index);
    virtual void cstation2Slot();
    virtual void ladeuwBox();
    virtual void ladeuwBox_autoVU();
    virtual void ladeabgangBox();
    virtual void ladeabgangBox_autoVU();
    virtual bool ladegemeinde1Box();
    virtual bool ladegemeinde2Box();
    virtual bool ladeortsteil1Box();
    virtual bool ladeortsteil2Box();
    virtual bool ladestation1Box();
    virtual bool ladestation2Box();
    // The generator's use: no record, the first station's place only.
    virtual void setze_stoerung(const CStoerung* astoerung);

signals:
    void entferne_item_signal(CFehlerorteItem_ruskel* item);
    void wert_geandert_signal();

protected:
    virtual void languageChange();

private:
    // A record is bound, the item is editable and its fault open.
    bool darf_schreiben() const;
    void aktualisiere_aktiv();
    bool lade_gemeinden(CComboBox* box, int satz, const CQString& wert);
    bool lade_ortsteile(CComboBox* gemeinde, CComboBox* box, int satz, const CQString& wert);
    bool lade_stationen(CComboBox* gemeinde, CComboBox* ortsteil, CComboBox* box, int satz, const CQString& wert);
    // Districts of the all-districts list: false when the text is none.
    bool ortsteil_gewaehlt(CComboBox* gemeinde, CComboBox* ortsteil, int satz, CQString& ortsteil_text,
                           CQString& gemeinde_text);
    // The record's first or second station as key, blank, name; empty
    // without a record.
    CQString gespeicherte_station(bool erste) const;
    // A picked station entry as key and name; false when it changes nothing.
    bool station_gewaehlt(const CQString& text, const CQString& gespeichert, CQString& kenn, CQString& name) const;

    CVDNFehlerort* ffehlerort = nullptr;
    const CStoerung* fstoerung = nullptr;
    int fnummer = 0;
    bool fgenerator = false;
    bool fbearbeitbar = true;
};

class CFehlerorteItem_ns_ruskel : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_ns_ruskel(QWidget* eltern);
    ~CFehlerorteItem_ns_ruskel() override;

    QWidget* gib_widget() override { return this; }
    // Fills the five fields from the record; writes nothing.
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    void setze_nummer(int anr) override;
    // The container's enable flag: the same as setze_bearbeitbar.
    virtual void setze_aktiv(bool aaktiv);
    void setze_bearbeitbar(bool abearbeitbar) override;
    virtual bool fuelle_gemeinden();
    virtual bool fuelle_ortsteile();
    virtual bool fuelle_strassen();

    CVDNFehlerort* gib_fehlerort() const { return ffehlerort; }

    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* fnrLabel = nullptr;
    QFrame* line1 = nullptr;
    QLabel* fgemeindeLabel = nullptr;
    CComboBox* cgemeindeBox = nullptr;
    QLabel* fortsteilLabel = nullptr;
    CComboBox* cortsteilBox = nullptr;
    QLabel* fstrasseLabel = nullptr;
    CComboBox* cstrasseBox = nullptr;
    QLabel* fangabenLabel = nullptr;
    CLineEdit* fangabenEdit = nullptr;
    QLabel* fausfallbereicheLabel = nullptr;
    CLineEdit* fausfallbereicheEdit = nullptr;

public slots:
    virtual void cgemeindeSlot(int index);
    virtual void cortsteilSlot(int index);
    virtual void cstrasseSlot(int index);
    virtual void causfallbereicheTextSlot();
    virtual void ortsangabeSlot();

signals:
    void entferne_item_signal(CFehlerorteItem_ns_ruskel* item);
    void wert_geandert_signal();

protected:
    virtual void languageChange();

private:
    bool darf_schreiben() const;
    void aktualisiere_aktiv();

    CVDNFehlerort* ffehlerort = nullptr;
    int fnummer = 0;
    bool fbearbeitbar = true;
    bool fladend = false;
};

// Registers both classes with their preparation of the look-up lists.
void registriere_fehlerortitems_ruskel();
