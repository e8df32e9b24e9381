// Occurrence page A ("Störungseintritt"): cause, effect, feedback from a
// network not considered with its network operator, force majeure with
// code, text and Q-element flag, VUV remark, causer, and for some customers
// activity, generator use and a comment. Every edit goes straight into the
// fault; showing a fault changes none of its values.
#pragma once

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/stoerungseintritt_a_form.h"

#include "foundation/shell/cbasisinterface.h"
#include "foundation/widgets/cwidget.h"

class CComboButton;
class CPopupAuswahl;
class CStoerung;
class CStoerungserfassungWidgetImpl;
class CStoerungseintritt_Saltrevin;
class CStoerungseintritt_Trasvel;

class CStoerungseintrittA : public CWidget, public CBasisInterface, public CEintrittsseite {
    Q_OBJECT
public:
    CStoerungseintrittA(QWidget* eltern, const CQString& name);

    // Shows the fault (not owned) and ties the page to it and to the form;
    // null does nothing. May be called again; everything is read anew.
    void setze_stoerung(CStoerung* astoerung, CStoerungserfassungWidgetImpl* aform);
    CStoerung* gib_stoerung() const { return fstoerung; }

    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override;
    // False: the page writes nothing into the fault and keeps its inputs off.
    void setze_editierbar(bool aeditierbar) override;
    // The form's switch of the force-majeure line and box (shown values
    // only; the fault is the form's business).
    void setze_hoehere_gewalt(bool edit_aktiv, bool box_aktiv, bool leeren) override;
    // The begin or end was taken over into the fault by the form.
    void setze_beginn(const CZeitVDN& azeit) override;
    void setze_ende_text(const CQString& atext) override;
    void tab_gewaehlt() override;
    // The network-operator button was opened: the operator selection.
    void button_betaetigt(int kennung) override;

    // The page may write: a fault is shown, it is writable and the form has
    // not switched the page to read-only.
    bool ist_editierbar() const;

    CComboButton* gib_nbbutton() const { return fnbbutton; }
    CStoerungseintritt_Saltrevin* gib_saltrevin() const { return fsaltrevin; }
    CStoerungseintritt_Trasvel* gib_trasvel() const { return ftrasvel; }

    CStoerungseintrittAForm form;

public slots:
    virtual void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    virtual void naturkat_changed_slot();
    virtual void anmerkung_changed_slot();
    virtual void hoehereGewaltChanged_slot(bool avalid);
    virtual void aggregatChanged_slot(bool avalid);
    virtual void HGVerwendetChanged_slot(bool avalid);
    virtual void lade_taetigkeitBox();
    virtual void taetigkeitSlot();
    virtual void mitarbeiterbedarfSlot();
    virtual void HGtext_slot();
    virtual void verursacher_slot();
    void rm_NBbuttonSlot(CComboButton* aobj);
    void deleteNBSlot();
    void HR_NBL_changed_slot();

private:
    friend void registriere_eintrittsseite_a();

    // beim_laden: only the widgets follow the fault, the fault stays as it is.
    void aktualisiere_hg_text(bool aerstes, bool azweites, bool abeim_laden);
    void aktualisiere_netzbetreiber_hr(bool abeim_laden);
    bool setze_hr_knopftext();
    bool ist_netzbetreiber_hr_editierbar() const;
    void pruefe_vdn_relevanz();
    void zeige_verursacher();
    void begrenze_kommentar();
    void zeige_kommentarzaehler();
    void sperre_wenn_schreibgeschuetzt();
    void pruefe_vdn();

    CStoerung* fstoerung = nullptr;
    CStoerungserfassungWidgetImpl* fform = nullptr;
    CStoerungseintritt_Saltrevin* fsaltrevin = nullptr;
    CStoerungseintritt_Trasvel* ftrasvel = nullptr;
    CComboButton* fnbbutton = nullptr;
    // The form that made the page through the hook.
    CErfassungsform* ferfassungsform = nullptr;
    bool feditierbar = true;
};

// Serves occurrence page A through the entry form's page hook.
void registriere_eintrittsseite_a();
