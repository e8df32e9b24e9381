// The stage generator dialog: stations of the control-system interruption
// list (or a customer's station table) are marked and each becomes a new
// stage of the fault; in its selection modes the dialog picks one station,
// line, fault location or feeder for a field of the fault, a fault location
// or a stage, or, without fault, for a filter setting.
#pragma once

#include "zevav/master/lookups/morbrin_view_vu.h"
#include "zevav/entry/vu_generator_form.h"
#include "zevav/entry/vu_generator_logik.h"
#include "zevav/master/lookups/zobrel_view_vu.h"

#include "foundation/core/cbasis.h"
#include "foundation/widgets/cdialog.h"

#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CCDataBase;
class CDatumLineEdit2;
class CFehlerorteItem_murvask;
class CFehlerorteItem_plondrek;
class CFehlerorteItem_ruskel;
class CFehlerorteItem_vadro;
class CMurvask_fe_ms;
class CStationsitem_bolvenk;
class CFe_base;
class CQTableView;
class CStoerung;
class CVersorgungsstufen;
class CVu_base;
class QComboBox;
class QSortFilterProxyModel;
class QStandardItemModel;

// Where the control-system stations come from: the open connection (null
// when none) and the two statements with their column map.
struct SVuQuelle {
    CCDataBase* db = nullptr;
    CQString select_status;
    CQString select_hv;
    vu_generator::SSpaltenzuordnung spalten;
};
// The connection of "vu_stationen.inf" unless replaced.
std::function<SVuQuelle()>& gib_vu_quelle();

// Station lists of a customer source, one entry per row in step.
struct SKundenstationen {
    QStringList l0, l1, l2, l4, l5, l6, l7;
    QList<QStringList> rest;
};
// What a customer source reads by: the version, the filter texts of the
// customer item (in the order the source takes them), the voltage level
// and, for customer version 2, the form's lookup.
struct SKundenfilter {
    unsigned kundenversion = 0;
    QStringList texte;
    bool mittelspannung = false;
    CMurvask_fe_ms* fe_ms = nullptr;
};
// The customer station tables behind the generator: the stations of a
// filter and whether a station is known to the customer's lookup.
struct SKundenquelle {
    std::function<void(const SKundenfilter&, SKundenstationen&)> stationen;
    std::function<bool(const SKundenfilter&, const CQString&)> ist_bekannt;
};
// The customer lookups unless replaced.
SKundenquelle& gib_kundenquelle();
// The asset database of customer version 10 ("MAXIMO.inf") and its
// SELECT-UA statement.
struct SAnlagenquelle {
    CCDataBase* db = nullptr;
    CQString select_ua;
};
std::function<SAnlagenquelle()>& gib_anlagenquelle();

class CVU_generator : public CDialog {
    Q_OBJECT
public:
    ORV_NUR_RECORD

    CVU_generator(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags,
                  const bool& aohne_stoerung, const bool& anis);
    ~CVU_generator() override;

    void setze_stoerungswidget(QWidget* form) { fstoerungswidget = form; }
    void setze_stoerung(CStoerung* astoerung);
    void setze_versorgungsstufe(CVu_base* avu);
    void setze_fehlerort(CFe_base* afehlerort);
    void setze_abzweig(CFe_base* afehlerort);
    void setze_leitung_umspannung_auswahl();
    void setze_netzstation_auswahl();
    void setze_fehlerort_modus() { fauswahl_fehlerort = true; }
    void setze_abzweig_modus() { fauswahl_abzweig = true; }

    const std::pair<CQString, CQString>& gib_abzweig() const { return fabzweig; }
    const std::vector<CVu_base*>& gib_neue_vu() const { return fneue_vu; }
    // The station mode wrote a station into its stage.
    bool ist_stufe_geschrieben() const { return fstufe_geschrieben; }

    // The rows of the station table (source rows, table order before any
    // sorting) and its column model.
    const std::vector<vu_generator::SZeile>& gib_zeilen() const { return fzeilen; }
    const vu_generator::SSpalten& gib_spalten() const { return fspalten; }
    CQTableView* gib_tabelle() const { return ftabelle; }
    CDatumLineEdit2* gib_beginn_edit() const { return fbeginn_edit; }
    CDatumLineEdit2* gib_ende_edit() const { return fende_edit; }

    CVuGeneratorForm form;

    // Customer station items (customer versions 1, 2, 20, 36, 16/22).
    CFehlerorteItem_vadro* gib_item_vadro() const { return fitem_vadro; }
    CFehlerorteItem_murvask* gib_item_murvask() const { return fitem_murvask; }
    CFehlerorteItem_ruskel* gib_item_ruskel() const { return fitem_ruskel; }
    CFehlerorteItem_plondrek* gib_item_plondrek() const { return fitem_plondrek; }
    CStationsitem_bolvenk* gib_stationsitem() const { return fstationsitem; }

signals:
    void neueVersorgung_signal();

public slots:
    virtual void cuwswSlot(int index);
    virtual void cstkabkSlot(int index);
    virtual void zeita_geaendert_slot(bool avalid);
    virtual void zeite_geaendert_slot(bool avalid);
    CZeitVDN gib_zeit_beginn();
    CZeitVDN gib_zeit_ende();
    int gib_anzahl_neue_vu() { return fanzahl_neue_vu; }
    virtual void stat_auswahlCB();
    CQString gib_filterteil(CQString afilter, unsigned int apos);

protected slots:
    void tabrowSelected(const QModelIndex& index);
    void uebernehmen_slot();
    void filtern_slot();
    void awdateSlot();
    void aktTimeeSlot();

private:
    void init_dialog();
    void richte_tabelle_ein();
    void lese_stationen(int = 0);
    void setze_datumsfelder(CZeitVDN beginn, CZeitVDN ende);
    void berechne_dauer();
    void blockiere_signale(bool an);
    bool fuelle_uwsw_liste(const CQString& auswahl);
    bool fuelle_stkabk_liste(const CQString& auswahl);
    void speichere_stationsauswahl(const CQString& text);
    void speichere_leitungauswahl(const CQString& text);
    void speichere_fehlerortauswahl(const CQString& text);
    void speichere_zeiten();
    bool ist_auswahlmodus() const;
    // Source rows that intersect the selection, ascending.
    std::vector<int> gib_markierte_zeilen() const;
    vu_generator::SUebernahme gib_uebernahme() const;
    void zeige_zeile(const vu_generator::SZeile& zeile, bool vergeben);
    void pruefe_stoerung();

    CQTableView* ftabelle = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxymodell = nullptr;
    CStoerung* fstoerung = nullptr;
    QWidget* fstoerungswidget = nullptr;
    bool fsignale_blockiert = false;
    bool fbeginn_gueltig = false;
    bool fende_gueltig = false;
    bool fauswahl_leitung = false;
    bool fauswahl_netzstation = false;
    bool fauswahl_fehlerort = false;
    bool fauswahl_abzweig = false;
    bool fauswahl_station = false;
    bool fzeitfilter = false;
    bool fohne_stoerung = false;
    bool fkundenansicht = false;
    bool fleitsystem = false;
    bool fdatum_mit_sekunden = false;
    bool fhv_abfrage = false;
    vu_generator::SSpalten fspalten;
    std::vector<vu_generator::SZeile> fzeilen;
    std::pair<CQString, CQString> fabzweig;
    CZeitVDN fzeit_beginn;
    CZeitVDN fzeit_ende;
    int fanzahl_neue_vu = 0;
    std::vector<CVu_base*> fneue_vu;
    CFe_base* ffehlerort = nullptr;
    CVu_base* fvu = nullptr;
    CDatumLineEdit2* fbeginn_edit = nullptr;
    CDatumLineEdit2* fende_edit = nullptr;
    bool fstufe_geschrieben = false;

    // ---- customer versions 1, 2, 10, 16/22, 20, 36 ----
    // The customer item in groupBox3; true when the version has one.
    bool richte_kundenitem_ein();
    // Headers of the selection layout of the version.
    void setze_kundenkoepfe();
    // Preset of the bound fault; true when the version has one.
    bool setze_kundenvorgabe(CZeitVDN& beginn, CZeitVDN& ende);
    // Station query of the version outside generator mode; false when the
    // version has no source here.
    bool lese_kundenstationen();
    void gib_trasvel_anlagenliste(QStringList& l0, QStringList& l1, QStringList& l2);
    // Filter lists of customer version 2; false for other versions.
    bool fuelle_kunden_uwsw(const CQString& auswahl, bool& gefunden);
    bool fuelle_kunden_stkabk(const CQString& auswahl, bool& gefunden);
    void zeige_kunden_stkbezeichnung();
    void uebernimm_kundenitem_filter();
    SKundenfilter gib_kundenfilter() const;
    CMurvask_fe_ms* gib_murvask_fe_ms() const;
    bool ist_kundenzeile_vergeben(const SKundenstationen& l, int i) const;
    CFehlerorteItem_vadro* fitem_vadro = nullptr;
    CFehlerorteItem_murvask* fitem_murvask = nullptr;
    CFehlerorteItem_ruskel* fitem_ruskel = nullptr;
    CFehlerorteItem_plondrek* fitem_plondrek = nullptr;
    CStationsitem_bolvenk* fstationsitem = nullptr;

    // ---- customer versions 5 and 25 (vu_generator_morbrin_zobrel.cpp) ----
public:
    // The result lists of the customer-25 source, one entry per station.
    struct SKundenlisten {
        QList<CQString> l0, l1, l2, l3;
        std::vector<bool> trafos;
        std::vector<int> rt, rn4;
        std::vector<QList<CQString>> zusatz;
    };
    // Role and extra columns of the customer-25 source.
    void setze_kundenspalten();
    // Header of column i of the customer-25 source.
    CQString gib_spaltentitel_auswahl(int i) const;
    CMORBRIN_view_vu* gib_ansicht_morbrin() const { return fansicht_morbrin.get(); }
    CZOBREL_view_vu* gib_ansicht_zobrel() const { return fansicht_zobrel.get(); }
    bool ist_kundenansicht() const { return fkundenansicht; }

private:
    void richte_tabelle_morbrin_zobrel_ein();
    bool fuelle_uwsw_morbrin_zobrel(const CQString& auswahl);
    bool fuelle_stkabk_morbrin_zobrel(const CQString& auswahl);
    void setze_morbrin_vorgabe(CZeitVDN& beginn, CZeitVDN& ende);
    void setze_zobrel_vorgabe(CZeitVDN& beginn, CZeitVDN& ende);
    // Empties the lists; customer version 25 fills them from its view for
    // the current filter positions.
    void leere_stationslisten(SKundenlisten& listen, int position1, int position2);
    void lese_stationen_morbrin_zobrel();
    bool ist_kundenzeile_vergeben(const CQString& l0) const;
    CQString gib_vorauswahl() const;
    void waehle_text(QComboBox* box, const CQString& text);

    std::unique_ptr<CMORBRIN_view_vu> fansicht_morbrin;
    std::unique_ptr<CZOBREL_view_vu> fansicht_zobrel;
};

// The generator as the station choice of a fault location and the breaker
// choice of customer version 5.
void registriere_morbrin_auswahl();

// Registers the dialog as the stage generator service of the
// supply-interruption page and its rows.
void registriere_vu_generator();
