// Occurrence page B: begin and end, cause, effect, fault type, interruption,
// voltage dip, feedback and its network operator, force majeure, earth-fault
// values, comment and the customers' arrival and announcement fields; each
// edit written straight into the fault. Below its fields the page holds the
// customer's occurrence page, when the customer version has one.
#pragma once

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/stoerungseintritt_b_form.h"

#include "foundation/shell/cbasisinterface.h"
#include "foundation/widgets/cwidget.h"

#include <QString>

#include <memory>

class CComboButton;
class CInfoBasisInterface;
class CPopupAuswahl;
class CStoerung;
class CStoerungserfassungWidgetImpl;
class CStoerungseintritt_DROENMEL;
class CStoerungseintritt_EnergieQuessa;
class CStoerungseintritt_Murvask;
class CStoerungseintritt_PLONDREK;
class CStoerungseintritt_Saltrevin;
class CStoerungseintritt_Trasvel;
class QGridLayout;
class QLineEdit;

class CStoerungseintrittB : public CWidget, public CBasisInterface, public CEintrittsseite {
    Q_OBJECT
public:
    CStoerungseintrittB(QWidget* eltern, const CQString& name);
    ~CStoerungseintrittB() override;

    // Loads the fault (not owned) and ties the page to it; null does nothing.
    // Showing a fault changes none of its values.
    void setze_stoerung(CStoerung* astoerung, CStoerungserfassungWidgetImpl* aform);
    CStoerung* gib_stoerung() const { return fstoerung; }

    // CEintrittsseite
    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override;
    void setze_editierbar(bool aeditierbar) override;
    void setze_hoehere_gewalt(bool edit_aktiv, bool box_aktiv, bool leeren) override;
    void setze_unterbrechung_vorhanden(bool avorhanden) override { setze_versorgungsunterbrechung(avorhanden); }
    void tab_gewaehlt() override { (void)tab_gewaehlt_pruefen(); }

    // True (nothing done) for a fault that may not be edited; otherwise the
    // network operator HR is refreshed.
    bool tab_gewaehlt_pruefen();
    void setze_versorgungsunterbrechung(bool aunterbrechung);
    // The network-operator selection of the nbbutton.
    void button_betaetigt(int kennung) override { starte_auswahl(static_cast<unsigned>(kennung)); }
    virtual void starte_auswahl(unsigned anummer);

    bool ist_editierbar() const;
    void blockiere_signale(bool ablock);
    bool ist_blockiert() const { return fblockiert; }

    CStoerungseintrittBForm form;

    CComboButton* gib_nbbutton() const { return fnbbutton; }
    QGridLayout* gib_seitengitter() const { return fseitengitter; }
    CStoerungseintritt_EnergieQuessa* gib_quessa() const { return fquessa; }
    CStoerungseintritt_Saltrevin* gib_saltrevin() const { return fsaltrevin; }
    CStoerungseintritt_Trasvel* gib_trasvel() const { return ftrasvel; }
    CStoerungseintritt_DROENMEL* gib_droenmel() const { return fdroenmel; }
    CStoerungseintritt_PLONDREK* gib_plondrek() const { return fplondrek; }
    CStoerungseintritt_Murvask* gib_murvask() const { return fmurvask; }

public slots:
    virtual void datetime_changed_slot(bool aisvalid);
    virtual void endetime_changed_slot(bool aisvalid);
    virtual void murvask_eintreffen_changed_slot(bool aisvalid);
    virtual void murvask_zeitpunkt_changed_slot(bool aisvalid);
    virtual void murvask_bekanntgabe_slot();
    virtual void naturkat_changed_slot();
    virtual void anmerkung_changed_slot();
    virtual void hoehereGewaltChanged_slot(bool avalid);
    virtual void aggregatChanged_slot(bool avalid);
    virtual void HGVerwendetChanged_slot(bool avalid);
    virtual void taetigkeitSlot();
    virtual void Mitabeiter_vor_VUSlot();
    virtual void verwalte_eingabe_stoerungsbeginn(bool asetzen);
    virtual void mitarbeiterbedarfSlot();
    virtual void c40_dauer_eSlot();
    virtual void c40_dauer_deSlot();
    virtual void c40_zevav_deSlot();
    virtual void HGtext_slot();
    virtual void verursacher_slot();
    virtual void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void rm_NBbuttonSlot(CComboButton* aobj);
    void deleteNBSlot();
    void HR_NBL_changed_slot();

private:
    friend void registriere_eintrittsseite_b();

    void initialisiere();
    void lade_taetigkeitBox();
    void ersetze_nblabel();
    void lade_werte();
    void lade_kundenfelder();
    void anlass_geaendert(const CQString& acode);
    // The fault's key of that pick list.
    CQString gib_gespeicherten_code(CPopupAuswahl* aauswahl) const;
    void aktualisiere_hg_text(bool a, bool b);
    bool setze_hr_knopftext();
    bool ist_netzbetreiber_hr_editierbar() const;
    void aktualisiere_netzbetreiber_hr();
    void zeige_erdschlussfelder(bool azeigen);
    void zeige_verursacher();
    void zeige_bekanntgabe(bool azeigen);
    void zeige_eintreffen(bool azeigen, bool amit_vor_vu);
    void leere_bekanntgabe();
    void faerbe_bekanntgabe();
    void pruefe_vdn_relevanz();
    void kommentar_begrenzen();
    void kommentar_zaehlen();
    void schreibe_erdschluss(QLineEdit* aedit, void (CStoerung::*asetze)(const double&));
    void setze_naturkat_text(const CQString& atext);
    // The form the page calls back (made through the hook or handed over).
    CErfassungsform* gib_erfassungsform() const;
    // The network operator's number of the fault's key.
    QString gib_eigener_netzbetreiber() const;

    CStoerung* fstoerung = nullptr;
    CStoerungserfassungWidgetImpl* fform = nullptr;
    // The form that made the page through the hook.
    CErfassungsform* ferfassungsform = nullptr;
    bool fblockiert = false;
    // While a fault is being shown: the slots write nothing.
    bool fladend = false;
    bool feditierbar = true;
    QGridLayout* fseitengitter = nullptr;
    CStoerungseintritt_EnergieQuessa* fquessa = nullptr;
    CStoerungseintritt_Saltrevin* fsaltrevin = nullptr;
    CStoerungseintritt_Trasvel* ftrasvel = nullptr;
    CStoerungseintritt_DROENMEL* fdroenmel = nullptr;
    CStoerungseintritt_PLONDREK* fplondrek = nullptr;
    CStoerungseintritt_Murvask* fmurvask = nullptr;
    CComboButton* fnbbutton = nullptr;
    // Effect and fault-type catalogues without the keys of mode I.
    std::unique_ptr<CInfoBasisInterface> fauswirkung_ohne;
    std::unique_ptr<CInfoBasisInterface> ffehlerart_ohne;
    bool ferdschluss_verbunden = false;
};

// Serves occurrence page B through the entry form's page hook.
void registriere_eintrittsseite_b();
