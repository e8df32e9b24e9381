// One row of the supply-interruption page of a low-voltage fault: shows one
// stage and writes every change of the user straight into it. Showing a
// stage writes nothing into it; a row of a read-only fault writes nothing.
#pragma once

#include "zevav/entry/unterbrechung_item.h"
#include "zevav/entry/unterbrechung_ns_form.h"

#include "foundation/widgets/cwidget.h"

class CUnterbrNSItem;
class QIntValidator;

class CUnterbrechungItemNS : public CUnterbrechungItem {
public:
    CUnterbrechungItemNS(CUnterbrNSItem* zeile, CVersorgungsstufen* stufe);
    QWidget* gib_widget() override;
    void setze_nummer(int nummer) override;
    void setze_editierbar(bool editierbar) override;
    void lese_werte_neu() override;

private:
    CUnterbrNSItem* fzeile;
};

class CUnterbrNSItem : public CWidget {
    Q_OBJECT
public:
    CUnterbrNSItem(QWidget* eltern, const CQString& name);
    ~CUnterbrNSItem() override;

    // Binds the row to the stage (not owned) once and shows it; a missing
    // stage throws and binds nothing.
    void setze_unterbrechung(CVersorgungsstufen* aversorgungsstufen, bool aneu, QWidget* astoeerf);
    void lese_werte_neu();
    CUnterbrechungItemNS* gib_item() const { return fitem; }
    void setze_nummer(int anummer);
    // Inputs follow the flag (never enabled for a read-only fault); the
    // duration stays disabled.
    void aktiviere(bool aaktiv);
    void lade_vuart();
    void lade_schaltauftraege();
    // Locks times, count and station edits.
    void sperre_werte();
    // Customer version 43: the chosen municipality with its key, office and
    // district of the fault's year; an empty name changes nothing.
    void uebernimm_gemeinde(const CQString& gemeinde);

    bool ist_editierbar() const { return feditierbar; }
    CVersorgungsstufen* gib_versorgungsstufe() const { return fstufe; }

    ui_CUnterbrNSItem form;

signals:
    void entferne_item_signal(CUnterbrechungItem* aitem);
    void wert_geandert_signal();
    // Declared for the row family; not emitted.
    void zeit_geaendert_signal();

public slots:
    virtual void entferne_item_slot();
    virtual void begin_geaendert_slot(bool avalid);
    virtual void ende_geaendert_slot(bool avalid);
    virtual void station_text_geandert();
    virtual void stkennung_text_geandert();
    virtual void sttext_text_geandert();
    virtual void station_nummer_geandert();
    virtual void anzausgefallenerKunden_geaendert_slot(bool avalid);
    virtual void VDNrelevantChangedSlot(bool avalid);
    virtual void stationschluessel_text_geandert();
    virtual void schaltauftragSlot();
    virtual void cBstat1Slot();
    virtual void cBstat2Slot();
    virtual void VUartSlot();
    virtual void stat_auswahlSlot();
    virtual void gemeinde_auswahlSlot();

private:
    void richte_ein();
    bool darf_schreiben() const;
    void blockiere(bool an);
    void zeige_stationsfelder();
    void zeige_bezirk_gemeinde();
    // After a change of the user: the row again, the form told.
    void nach_aenderung();

    CVersorgungsstufen* fstufe = nullptr;
    CUnterbrechungItemNS* fitem = nullptr;
    bool fneu = false;
    QWidget* ferfassung = nullptr;
    bool feditierbar = true;
    bool fladend = false;
    QIntValidator* fvalidator = nullptr;
};

// Registers the row for low-voltage lists.
void registriere_unterbrechungszeile_ns();
