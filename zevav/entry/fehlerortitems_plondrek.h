// The PLONDREK customer items beside the standard fault-location item: the
// medium-voltage item (substation, feeder, and the stretch of the feeder
// from a district and area to a district and area) and the low-voltage item
// (district, street and two free texts). The lists are read anew from the
// customer's network tables for every refill. Both write every pick into
// their record at once and nothing while they fill; a read-only fault's
// item accepts no edit.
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

class CFehlerorteItem_plondrek : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_plondrek(QWidget* eltern);
    ~CFehlerorteItem_plondrek() override;

    QWidget* gib_widget() override { return this; }
    // Fills the six boxes from the record; writes nothing.
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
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
    QLabel* fortsteil1Label = nullptr;
    CComboBox* cortsteil1Box = nullptr;
    QLabel* fzwischenstationLabel = nullptr;
    CComboBox* cbereich1Box = nullptr;
    QLabel* fortsteil2Label = nullptr;
    CComboBox* cortsteil2Box = nullptr;
    QLabel* fundstationLabel = nullptr;
    CComboBox* cbereich2Box = nullptr;

public slots:
    virtual void cuwSlot(int index);
    virtual void cabgangSlot(int index);
    virtual void cortsteil1Slot(int index);
    virtual void cbereich1Slot(int index);
    virtual void cortsteil2Slot(int index);
    virtual void cbereich2Slot();
    virtual void ladeuwBox();
    virtual void ladeuwBox_autoVU();
    virtual void ladeabgangBox();
    virtual void ladeabgangBox_autoVU();
    virtual bool ladeortsteil1Box();
    virtual bool ladeortsteil2Box();
    virtual bool ladebereich1Box();
    virtual bool ladebereich2Box();
    // The generator's use: no record, substation, feeder and first district.
    virtual void setze_stoerung(const CStoerung* astoerung);

signals:
    void entferne_item_signal(CFehlerorteItem_plondrek* item);
    void wert_geandert_signal();

protected:
    virtual void languageChange();

private:
    bool darf_schreiben() const;
    void aktualisiere_aktiv();
    unsigned uw_id() const;
    unsigned abgang_id(unsigned uw) const;
    void lade_ortsteile(CComboBox* b, bool aus_stationen);
    void lade_bereiche(CComboBox* ortsteil, CComboBox* b);
    void bereich_gewaehlt(CComboBox* ortsteil, CComboBox* bereich, bool erster);

    CVDNFehlerort* ffehlerort = nullptr;
    const CStoerung* fstoerung = nullptr;
    int fnummer = 0;
    bool fgenerator = false;
    bool fbearbeitbar = true;
};

class CFehlerorteItem_ns_plondrek : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_ns_plondrek(QWidget* eltern);
    ~CFehlerorteItem_ns_plondrek() override;

    QWidget* gib_widget() override { return this; }
    // Fills the four fields from the record; writes nothing.
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    void setze_nummer(int anr) override;
    // The container's enable flag: the same as setze_bearbeitbar.
    virtual void setze_aktiv(bool aaktiv);
    void setze_bearbeitbar(bool abearbeitbar) override;

    CVDNFehlerort* gib_fehlerort() const { return ffehlerort; }

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fnrLabel = nullptr;
    QFrame* line1 = nullptr;
    QLabel* fortsteilLabel_2 = nullptr;
    CComboBox* cortsteilBox = nullptr;
    QLabel* fstrasseLabel = nullptr;
    CComboBox* cstrasseBox = nullptr;
    QLabel* fangabenLabel = nullptr;
    CLineEdit* fangabenEdit = nullptr;
    QLabel* fausfallbereicheLabel = nullptr;
    CLineEdit* fausfallbereicheEdit = nullptr;

public slots:
    virtual void cortsteilSlot(int index);
    virtual void cstrasseSlot(int index);
    virtual void causfallbereicheTextSlot();
    virtual void ortsangabeSlot();

signals:
    void entferne_item_signal(CFehlerorteItem_ns_plondrek* item);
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

// Registers both classes; they prepare nothing.
void registriere_fehlerortitems_plondrek();
// The RUSKEL and PLONDREK items, for the entry's registration.
void registriere_fehlerortitems_ruskel_plondrek();
