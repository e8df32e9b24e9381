// One row of the supply-interruption page of a medium-voltage fault: shows
// and edits one stage (times, customers, power or stations, their minutes,
// VU type and the station fields of the customer version). Every change is
// written into the stage at once; nothing is written while the row is not
// editable or the fault is write-protected.
#pragma once

#include "zevav/entry/unterbr_ms_item_form.h"
#include "zevav/entry/unterbrechung_item.h"

#include "foundation/widgets/cwidget.h"

#include <QDateTime>

class CUnterbrMSItem;
class CUnterbrMSItem_Murvask;
class CVersorgungsstufen;
class QIntValidator;
class QValidator;

// The list mode's handle of a medium-voltage row.
class CUnterbrechungItemMS : public CUnterbrechungItem {
public:
    CUnterbrechungItemMS(CUnterbrMSItem* zeile, CVersorgungsstufen* stufe);

    QWidget* gib_widget() override;
    void setze_nummer(int nummer) override;
    void setze_editierbar(bool editierbar) override;
    void lese_werte_neu() override;

private:
    CUnterbrMSItem* fzeile;
};

class CUnterbrMSItem : public CWidget {
    Q_OBJECT
public:
    CUnterbrMSItem(QWidget* eltern, const CQString& name);
    ~CUnterbrMSItem() override;

    // Binds the row to its stage once; a null stage throws and binds
    // nothing. The adapter made here is handed to the caller through
    // gib_item (the caller owns it).
    void setze_unterbrechung(CVersorgungsstufen* aversorgungsstufen, bool aleistungsbezogen, bool akundengeau,
                             bool aneu, QWidget* astoeerf);
    CUnterbrechungItemMS* gib_item() const { return fitem; }
    CVersorgungsstufen* gib_versorgungsstufe() const { return fstufe; }
    CUnterbrMSItem_Murvask* gib_unterzeile() const { return funterzeile; }
    bool ist_editierbar() const { return feditierbar; }

    void setze_nummer(unsigned nummer);
    // Every input on or off; the duration is never editable.
    void aktiviere(bool aktiv);
    void lade_vuart();
    // The end edit's value as the stage's end.
    void uebernimm_ende();
    // Locks times, counts and power (stored minutes of a stage not new).
    void sperre_werte();
    void blockiere_signale(bool blockieren);
    // Customer version 43: the chosen municipality with its key, office and
    // district of the fault's year into the stage; an empty name does nothing.
    void uebernimm_gemeinde(const CQString& gemeinde);

    CUnterbrMSItemForm form;

signals:
    void entferne_item_signal(CUnterbrechungItem* aitem);
    void wert_geandert_signal();

public slots:
    void lese_werte_neu();
    void entferne_item_slot();
    void begin_geaendert_slot(bool avalid);
    void ende_geaendert_slot(bool avalid);
    void ende2_geaendert_slot(const QDateTime& azeit);
    void unterbrocheneSr_geaendert_slot(bool avalid);
    void anzausgefallenerStatinonen_geaendert_slot(bool avalid);
    void anzausgefallenerKunden_geaendert_slot(bool avalid);
    void station_text_geandert();
    void stkennung_text_geandert();
    void sttext_text_geandert();
    void egebiet_text_geaendert();
    void gemeinde_text_geaendert();
    void gemeinde_schluessel_geaendert();
    void thname_text_geaendert();
    void thnum_text_geaendert();
    void trname_geandert();
    void lvname_text_geaendert();
    void lvnr_text_geaendert();
    void branche_geandert();
    void trafotypSlot();
    void thtypSlot();
    void lade_trafotypComboBox();
    void lade_stationstypComboBox();
    void spg_text_geaendert();
    void areatypSlot();
    void VUartSlot();
    void VDNrelevantChanged_slot(bool avalid);
    void stat_auswahlSlot();
    void gemeinde_auswahlSlot();

private:
    void richte_ein();
    void verbinde();
    // The stage may be written now.
    bool darf_schreiben() const;
    // The fault's plausibility run; its messages are dropped.
    void pruefe();
    CStoerung* stoerung() const;
    // Customer version 20: name, type and power of a 7-character station key.
    void schlage_station_nach(const CQString& kennung);
    // The stage stops being VDN-relevant (a type that is not).
    void nicht_relevant();

    CVersorgungsstufen* fstufe = nullptr;
    CUnterbrechungItemMS* fitem = nullptr;
    bool fleistungsbezogen = false;
    bool fkundengenau = false;
    bool fneu = false;
    QWidget* fstoeerf = nullptr;
    bool fblockiert = false;
    bool feditierbar = true;
    CUnterbrMSItem_Murvask* funterzeile = nullptr;
    QIntValidator* fanzahl_validator = nullptr;
    QValidator* fleistung_validator = nullptr;
    QValidator* fspg_validator = nullptr;
    // Customer version 43: the button that took the municipality label's place.
    QWidget* fgemeindeButton = nullptr;
};

// Registers the medium-voltage row for the list mode.
void registriere_unterbrechung_ms();
