// One row of the supply-interruption page of a high-voltage fault: shows one
// stage (times, interrupted active power and its MW-minutes, works load,
// stage type, station texts) and writes every change of the user straight
// into it. Showing a stage writes nothing into it; a row of a read-only
// fault writes nothing.
#pragma once

#include "zevav/entry/unterbrechung_hs_form.h"
#include "zevav/entry/unterbrechung_item.h"

#include "foundation/widgets/cwidget.h"

class CDoubleValidator;
class CUnterbrHSItem;
class QMenu;

class CUnterbrechungItemHS : public CUnterbrechungItem {
public:
    CUnterbrechungItemHS(CUnterbrHSItem* zeile, CVersorgungsstufen* stufe);
    QWidget* gib_widget() override;
    void setze_nummer(int nummer) override;
    void setze_editierbar(bool editierbar) override;
    void lese_werte_neu() override;

private:
    CUnterbrHSItem* fzeile;
};

class CUnterbrHSItem : public CWidget {
    Q_OBJECT
public:
    CUnterbrHSItem(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CUnterbrHSItem() override;

    // Binds the row to the stage (not owned) once and shows it; a missing
    // stage throws and binds nothing.
    void setze_unterbrechung(CVersorgungsstufen* aversorgungsstufen, bool aneu, QWidget* astoeerf);
    void lese_werte_neu();
    CUnterbrechungItemHS* gib_item() const { return fitem; }
    void setze_nummer(int anummer);
    // Inputs follow the flag (never enabled for a read-only fault); the
    // duration stays disabled.
    void aktiviere(bool aaktiv);
    // Locks times, power, works load and the station edit.
    void sperre_werte();

    bool ist_editierbar() const { return feditierbar; }
    CVersorgungsstufen* gib_versorgungsstufe() const { return fversorgungsstufe; }
    // Customer version 2: the entries of the designation menu and how many
    // circuits the substation has.
    QMenu* gib_trafomenue() const { return ftrafomenue; }
    int gib_anzahl_trafos() const { return fanz_trafos; }

    ui_CUnterbrHSItem form;

signals:
    void entferne_item_signal(CUnterbrechungItem* aitem);
    void wert_geandert_signal();

protected slots:
    virtual void entferne_item_slot();
    virtual void begin_geaendert_slot(bool avalid);
    virtual void ende_geaendert_slot(bool avalid);
    virtual void station_text_geandert();
    virtual void uwirkleistung_geaendert_slot(bool avalid);
    virtual void werkslast_geaendert_slot(bool avalid);
    virtual void stkennung_text_geandert();
    virtual void sttext_text_geandert();
    virtual void cuwswSlot(int index);
    virtual void cuwswTextSlot();
    virtual void ctrafobezeichnungSlot(int idd);
    virtual void fsttextButtonSlot();
    virtual void VDNrelevantChanged_slot(bool avalid);
    virtual void trafotypSlot();
    virtual void lade_trafotypComboBox();
    virtual void spg_text_geaendert();
    virtual void trname_text_geaendert();
    virtual void instsr_text_geaendert();
    virtual void VUartSlot();

private:
    void initialisiere();
    bool darf_schreiben() const;
    void blockiere(bool an);
    void nach_aenderung();
    void lade_uwsw_liste();
    bool lade_trafomenue(const QString& text);

    int fanz_trafos = 0;
    QMenu* ftrafomenue = nullptr;
    CVersorgungsstufen* fversorgungsstufe = nullptr;
    bool fneu = false;
    CUnterbrechungItemHS* fitem = nullptr;
    QWidget* ferfassung = nullptr;
    bool feditierbar = true;
    bool fladend = false;
};

// Registers the row for high-voltage lists.
void registriere_unterbrechungszeile_hs();
