// Customer version 24: the supply-interruption generator on the customer's
// GIS (stations, or house connections for a low-voltage fault) or on the
// control system's outage protocol (NLS). Marked rows become new stages of
// the fault; in station-selection mode one click fills one stage.
#pragma once

#include "zevav/entry/vu_generator_huvanto_form.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"
#include "foundation/widgets/czeitvdn.h"

#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <vector>

class CDatumLineEdit2;
class CStoerung;
class CVersorgungsstufen;
class QSortFilterProxyModel;
class QStandardItemModel;

class CVU_generator_huvanto : public CDialog {
    Q_OBJECT
public:
    // quelle: 0 GIS tables, 1 NLS protocol. modal and flags are not used.
    CVU_generator_huvanto(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags, int quelle);
    ~CVU_generator_huvanto() override;

    void setze_stoerung(CStoerung* stoerung);
    // Station-selection mode for one stage of a fault.
    void setze_vu(CVersorgungsstufen* vu);

    CVuGeneratorHuvantoForm& gib_form() { return fform; }
    CQTableView* gib_tabelle() const { return ftabelle; }
    CDatumLineEdit2* gib_beginn_edit() const { return fbeginDatumEdit2; }
    CDatumLineEdit2* gib_ende_edit() const { return fendeDatumEdit2; }
    // The stages made by the last takeover (owned by the fault).
    const std::vector<CVersorgungsstufen*>& gib_neue_vu() const { return fneue_vu; }

signals:
    void neueVersorgung_signal();

public slots:
    virtual void cuwswSlot(int index);
    virtual void cstkabkSlot(int index);
    virtual void cversorgSlot(int index);
    virtual void cversorgTextSlot();
    virtual void stkbezeichnungSlot(int index);
    virtual void stkbezeichnungTextSlot();
    virtual void zeita_geaendert_slot(bool avalid);
    virtual void zeite_geaendert_slot(bool avalid);
    CZeitVDN gib_zeit_beginn();
    CZeitVDN gib_zeit_ende();
    int gib_anzahl_neue_vu();
    CQString gib_auswahl();

protected slots:
    void tabrowSelected(const QModelIndex& index);
    void uebernehmen_slot();
    void filtern_slot();
    void ges_NB_slot();
    void ber_NB_slot();
    void schaltauftragSlot();

private:
    void init_dialog();
    void setze_spalten();
    void lese_stationen(int art);
    bool pruefe_zeiten();
    bool fuelle_netzbezirke(const CQString& text);
    bool fuelle_netzgemeinden(const CQString& text);
    bool fuelle_versorgungsbereiche(const CQString& text);
    bool fuelle_stromkreise(const CQString& a, const CQString& text);
    bool fuelle_box(CComboBox* box, const QStringList& liste, const CQString& text);
    void sperre_signale(bool sperren);
    void uebernehme_zeile(int zeile);
    double gib_summe_inst_leistung() const;
    // The raw values of a row in view order.
    QStringList gib_zeilenwerte(int zeile) const;
    QList<int> gib_markierte_zeilen() const;
    bool ist_editierbar() const;
    void speichere_zeiten();

    CVuGeneratorHuvantoForm fform;
    CQTableView* ftabelle = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    CStoerung* fstoerung = nullptr;
    bool fsignale_gesperrt = false;
    bool fbeginn_gueltig = false;
    bool fende_gueltig = false;
    bool fzeiten_ok = false;
    bool fstationsauswahl = false;
    CSpaltenTypen fspaltentypen;
    int fschaltauftrag = 0;
    CZeitVDN fbeginn;
    CZeitVDN fende;
    int fquelle = 0;
    int fanzahl_neue_vu = 0;
    std::vector<CVersorgungsstufen*> fneue_vu;
    CQString fauswahl;
    CVersorgungsstufen* fvu = nullptr;
    CDatumLineEdit2* fbeginDatumEdit2 = nullptr;
    CDatumLineEdit2* fendeDatumEdit2 = nullptr;
};

// Registers the generator as the supply-interruption page's customer-24
// service.
void registriere_generator_huvanto();
