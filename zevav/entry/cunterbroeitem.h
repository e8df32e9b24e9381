// Row of the supply-interruption page for one stage of an Austrian-scheme
// fault: begin, end, network users with their split by regional class and
// component of use, power, energy, substations, the transformer flag, the
// affected network operators and the station line. Every edit is written
// into the stage at once; a read-only fault's stage takes no edit.
#pragma once

#include "zevav/entry/unterbrechung_item.h"
#include "zevav/entry/unterbrechung_oe_form.h"

#include "foundation/shell/cbasisinterface.h"
#include "foundation/widgets/cwidget.h"

#include <QString>

class CComboButton;
class CLineEdit;
class CStoerung;
class CUnterbrOEItem;
class CVersorgungsstufen;

class CUnterbrechungItemOE : public CUnterbrechungItem {
public:
    CUnterbrechungItemOE(CUnterbrOEItem* zeile, CVersorgungsstufen* stufe);

    QWidget* gib_widget() override;
    void setze_nummer(int nummer) override;
    void setze_editierbar(bool editierbar) override;
    void lese_werte_neu() override;

private:
    CUnterbrOEItem* fzeile;
};

class CUnterbrOEItem : public CWidget, public CBasisInterface {
    Q_OBJECT
public:
    CUnterbrOEItem(QWidget* eltern, const CQString& name);
    ~CUnterbrOEItem() override;

    // Binds the row to the stage (not null, not owned) and shows it.
    // leistungsbezogen, kundengenau and stoeerf change nothing here.
    void setze_unterbrechung(CVersorgungsstufen* aversorgungsstufen, bool aleistungsbezogen, bool akundengeau,
                             bool aneu, QWidget* astoeerf);
    CUnterbrechungItemOE* gib_item() const { return fitem; }
    CVersorgungsstufen* gib_versorgungsstufe() const { return fversorgungsstufe; }
    // Shows the stage's values; writes nothing into it.
    virtual void lese_werte_neu();
    // Editable or read-only.
    virtual void aktiviere(bool an);
    bool ist_editierbar() const;
    virtual void setze_nummer(int n);
    // The end edit's time becomes the stage's end.
    virtual void uebernimm_ende();
    // Customer versions 1, 2, 20 and 24 check the station texts.
    static bool ist_kundenpruefung_aktiv();

    // The affected-operator button (id 0) opens the operator selection.
    void button_betaetigt(int kennung) override;

    CUnterbrOEItemForm form;
    CComboButton* gib_nbbutton() const { return fnbbutton; }

signals:
    void entferne_item_signal(CUnterbrechungItem* aitem);
    void wert_geandert_signal();

public slots:
    virtual void entferne_item_slot();
    virtual void begin_geaendert_slot(bool avalid);
    virtual void ende_geaendert_slot(bool avalid);
    virtual void unterbrocheneSrMW_geaendert_slot(bool avalid);
    virtual void anzausgefallenerStatinonen_geaendert_slot(bool avalid);
    virtual void anzausgefallenerKunden_geaendert_slot(bool avalid);
    virtual void disable_all();
    virtual void stkennung_text_geandert();
    virtual void sttext_text_geandert();
    virtual void msmstrafoChanged_slot(bool avalid);
    virtual void unterbrocheneEnergie_geaendert_slot(bool avalid);
    virtual void station_text_geandert();
    virtual void stat_auswahlSlot();
    virtual void untrNKEingChanged_slot(bool avalid);
    virtual void XUEVrelevantChanged_slot(bool avalid);
    virtual void schaltauftragSlot();

protected slots:
    void rm_NBbuttonSlot(CComboButton* aobj);
    void deletNBSlot();
    void rt_r_s_slot(const QString& text);
    void rt_r_i_slot(const QString& text);
    void rt_r_l_slot(const QString& text);
    void rt_k_e_slot(const QString& text);
    void rt_k_h_slot(const QString& text);
    void rt_k_g_slot(const QString& text);
    void rt_k_l_slot(const QString& text);
    void rt_k_s_slot(const QString& text);

public:
    // The split after a change of the edit (null: none) to text; true
    // when the split was stored.
    bool aufteilung_geaendert(CLineEdit* edit, const QString& text);
    // Whether the network-user edit may be typed into; with schreiben (after
    // a user's edit) a transformer stage's count becomes 0.
    bool pruefe_kundenfeld(bool schreiben = false);
    void zeige_aufteilung(bool zeigen);

private:
    void richte_stationszeile_ein();
    void lese_aufteilung();
    void lade_schaltauftraege();
    void blockiere(bool an);
    void aktualisiere(bool nach_eingabe);
    void zeige_stationszeile();
    void pruefe_stoerung();
    void aktiviere_feld(QWidget* feld, bool an);
    bool ist_mittelspannung() const;
    bool ist_hoechstspannung() const;
    unsigned gib_jahr() const;

    bool fladeaufteilung = false;
    CUnterbrechungItemOE* fitem = nullptr;
    bool fneu = false;
    CVersorgungsstufen* fversorgungsstufe = nullptr;
    bool faktualisierung = false;
    CStoerung* fstoerung = nullptr;
    CComboButton* fnbbutton = nullptr;
    // Set by aktiviere; false: no slot writes.
    bool feditierbar = true;
    // While a refresh runs after a user's edit (not on loading).
    bool fnach_eingabe = false;
};

// Makes the row for the Austrian list mode.
void registriere_unterbrechungszeile_oe();
