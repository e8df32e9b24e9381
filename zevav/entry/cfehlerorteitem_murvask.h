// Customer item of customer version 2 for faults above low voltage: the
// substation, network group, station or bay and, on a cable section, the
// intermediate and second station of a fault location, picked from the
// customer table through CMurvask_fe_ms. Beside the fault-location mode the
// item serves the station choice of a supply-interruption stage and the
// supply-interruption generator, which read its fields back.
#pragma once

#include "zevav/entry/fehlerort_items.h"

#include "evaluations/causwahltabelle.h"

#include "foundation/widgets/cwidget.h"

#include <QPointer>
#include <QStringList>

class CComboBox;
class CLineEdit;
class CMurvask_fe_ms;
class CQMenu;
class CStoerung;
class CVersorgungsstufen;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

class CFehlerorteItem_murvask : public CWidget, public CFehlerortKundenitem {
    Q_OBJECT
public:
    explicit CFehlerorteItem_murvask(QWidget* eltern);
    ~CFehlerorteItem_murvask() override;

    // The lookup (not owned); before the initialisation. Null: no lists.
    void setze_fe_ms(CMurvask_fe_ms* afe_ms) { ffe_ms = afe_ms; }
    CMurvask_fe_ms* gib_fe_ms() const { return ffe_ms; }

    // CFehlerortKundenitem
    QWidget* gib_widget() override { return this; }
    // Fault-location mode. Showing the record writes nothing into it.
    void setze_fehlerort(CVDNFehlerort* afehlerort) override;
    void setze_nummer(int anr) override;
    void setze_bearbeitbar(bool abearbeitbar) override { setze_aktiv(abearbeitbar); }
    void setze_strategie_vorgabe() override;
    // "fstrategieBox", which the container enables and colours.
    QWidget* gib_strategiebox() override;

    // The fault's edit state: false disables every input and the slots
    // write nothing.
    void setze_aktiv(bool aaktiv);
    // The record's cause changed: the strategy flag follows it.
    void ursache_geaendert() { setze_strategie_vorgabe(); }
    // Station choice of a supply-interruption stage.
    void setze_versorgungsstufe(CVersorgungsstufen* astufe);
    // Generator mode for the fault.
    void setze_stoerung(CStoerung* astoerung);

    int gib_nummer() const { return fnummer; }
    bool ist_fehlerortmodus() const { return ffehlerortmodus; }
    bool ist_generatormodus() const { return fgeneratormodus; }
    const QStringList& gib_stat_popliste() const { return fstat_popliste; }
    QCheckBox* gib_strategie_checkbox() const { return fstrategieBox; }
    // The selection dialog opened last (null when none is open or kept).
    CAuswahlTabelle* gib_auswahl() const { return fauswahl; }
    CQMenu* gib_netzgrp_menue() const { return fnetzgrp_menue; }
    CQMenu* gib_stkabk_menue() const { return fstkabk_menue; }
    CQMenu* gib_zwischenstat_menue() const { return fzwischenstat_menue; }
    CQMenu* gib_undstat_menue() const { return fundstat_menue; }

    // The form, by object name.
    QLabel* fnrLabel = nullptr;
    QFrame* line1 = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* fuwswLabel = nullptr;
    CComboBox* cuwswBox = nullptr;
    QPushButton* fnetzgrpButton = nullptr;
    CLineEdit* fnetzgrpEdit = nullptr;
    QPushButton* fstkabkButton = nullptr;
    CLineEdit* fstkabkEdit = nullptr;
    QLabel* fstkbezLabel = nullptr;
    CLineEdit* fstkbezeichnungEdit = nullptr;
    QPushButton* fzwischenstatButton = nullptr;
    CLineEdit* fzwischenstatEdit = nullptr;
    QPushButton* fundstatButton = nullptr;
    CLineEdit* fundstatEdit = nullptr;
    QLabel* fsrLabel = nullptr;
    CComboBox* csrBox = nullptr;
    QPushButton* fstationslistepB = nullptr;
    QLabel* fstategieLabel = nullptr;
    QCheckBox* fstrategieBox = nullptr;

signals:
    void entferne_item_signal(CFehlerorteItem_murvask* aitem);
    void wert_geandert_signal();

public slots:
    virtual void strategieSlot(bool an);
    virtual void cuwswSlot(int aindex);
    virtual void cuwswTextSlot();
    virtual void cstkbezeichnungSlot(int aid);
    virtual void cstkbezeichnungTextSlot();
    virtual void czwischenstatSlot(int aid);
    virtual void czwischenstatTextSlot();
    virtual void cundstatSlot(int aid);
    virtual void cundstatTextSlot();
    virtual void fstkbezeichnungTextSlot();
    virtual void fstkabkTextSlot();
    virtual void fzwischenstatTextSlot();
    virtual void fundstatTextSlot();
    virtual void csrSlot(int aindex);
    virtual void bzwischenstatSlot();
    virtual void bundstatSlot();
    virtual void csrTextSlot();
    virtual void fstkabkButtonSlot();
    virtual void blockiere_signale(bool ablock);
    virtual void fnetzgrpTextSlot();
    virtual void fnetzgrpButtonSlot();
    virtual void cnetzgrpSlot(int aid);
    virtual void fstationslisteSlot();

private:
    void baue_form();
    void verbinde();

    bool fuelle_uwsw(const CQString& atext);
    bool fuelle_netzgrp_menue(const CQString& atext);
    bool fuelle_stkabk_menue(const CQString& atext);
    void fuelle_zwischenstat(const CQString& aname);
    void fuelle_undstat(const CQString& aname);
    bool fuelle_sr(const CQString& atext);
    void aktualisiere_stationen();
    void pruefe_handeingabe();
    bool suche_station_in_versorgungsstufen(CQString& astat) const;
    bool suche_station_in_fehlerorten(CQString& astat, CQString& auw, CQString& astkabk) const;

    // The record may be written: fault-location mode, an open fault and an
    // editable item.
    bool darf_schreiben() const;
    // The user may change the fault (menu buttons).
    bool darf_aendern() const;
    CQString uw_text() const;
    CQString netz_text() const;
    static void baue_menue(CQMenu* amenue, const QStringList& aeintraege, QObject* aziel,
                           void (CFehlerorteItem_murvask::*aslot)(int));
    static QString menue_text(const CQMenu* amenue, int aid);
    // A fresh selection dialog; the one before goes.
    CAuswahlTabelle* neue_auswahl(int aspalten);
    void zeige_station(CLineEdit* aedit, const CQString& aname, const CQString& akenn);

    CVDNFehlerort* ffehlerort = nullptr;
    CVersorgungsstufen* fstufe = nullptr;
    CStoerung* fstoerung = nullptr;
    CMurvask_fe_ms* ffe_ms = nullptr;
    bool ffehlerortmodus = false;
    bool fgeneratormodus = false;
    bool faktualisierung = true;
    bool faktiv = true;
    int fnummer = 0;
    int fnetzgrp_anzahl = 0;
    int fstkabk_anzahl = 0;
    QStringList fstat_popliste;
    int fpop_anzahl = 0;
    CQMenu* fnetzgrp_menue = nullptr;
    CQMenu* fstkabk_menue = nullptr;
    CQMenu* fundstat_menue = nullptr;
    CQMenu* fzwischenstat_menue = nullptr;
    QPointer<CAuswahlTabelle> fauswahl;
};

// Registers the medium- and low-voltage Murvask items.
void registriere_fehlerortitems_murvask();
