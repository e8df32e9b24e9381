// The entry form of one gas net: header with write permission, bookkeeping
// and check status, the net's identity, and the tab pages of the net's
// yearly data (which pages depends on variant, year, stage and schema).
// The net belongs to the gas module's collection; the form only points to
// it. Pages write every entry straight into the net; the form locks,
// checks and saves.
#pragma once

#include "gas/forms/gas_formularkopf.h"
#include "gas/gas_formular_dienste.h"

#include "foundation/widgets/cwidget.h"

class CGasNetz;
class CGasNetzSeite;
class CGasNetz_Anlagen_widget;
class CGasNetz_allg_widget;
class CGasNetz_hausanschluesse_widget;
class CGasNetz_leitungen_widget;
class CGasNetz_ltg_gt16bar_widget;
class CGasNetz_ltg_lt16bar_widget;
class CGasRechte;
class CPopupAuswahl;
class CQMdiSubWindow;
class CSpeicherCheck;
class CTabTextEdit;
class CTextEdit;
class QCloseEvent;

class CGasNetzErfassungWidget : public CWidget, public CGasFormular {
    Q_OBJECT
public:
    // The gas module passes the MDI area and "CNetzfenster".
    CGasNetzErfassungWidget(QWidget* parent, const CQString& name);
    ~CGasNetzErfassungWidget() override;

    // Fills the form; nothing for a null net. aneu: just created or copied.
    void setze_netz(CGasNetz* anetz, bool aneu);
    void zeige_fenster();
    CGasNetz* gib_netz() const override { return fnetz; }

    // The remarks editor's text into the net.
    void uebernimm_bemerkung();
    // Saves the net; afreigeben gives the lock back. True when saved.
    bool speichere_netz(bool afreigeben);

    virtual void aktualisiere_pruefstatus();
    virtual void setze_pruefstatus(int amodus);
    virtual void zeige_pruefstatus(int amodus);
    virtual void zeige_pruefstatus_neu();

    // CGasFormular
    EGasFormularArt gib_formularart() const override { return EGasFormularArt::netz; }
    QWidget* gib_widget() override { return this; }
    bool ist_in_bearbeitung() const override;
    void uebernehme_eingaben() override { uebernimm_bemerkung(); }
    void schreibberechtigung_toggled(bool atoggle) override { schreibberechtigung_toggled(atoggle, false); }
    void zeige_im_fenster() override { zeige_fenster(); }

    // Layout and pages, for the module and tests.
    SGasFormularKopf kopf;
    QLabel* fBNAnummerEVULabel = nullptr;
    QLineEdit* fBNAnameEVUEdit = nullptr;
    QLabel* fBNAnummerNetzLabel = nullptr;
    QLineEdit* fBNAnameNetzEdit = nullptr;
    QLabel* fdruckLabel = nullptr;
    CPopupAuswahl* cDruckAuswahl = nullptr;

    CSpeicherCheck* gib_speichercheck() const { return fspeicher; }
    CGasNetz_allg_widget* gib_allg_seite() const { return fviewAllg; }
    CGasNetz_Anlagen_widget* gib_anlagen_seite() const { return fAnlagen; }
    CGasNetz_hausanschluesse_widget* gib_hausanschluss_seite() const { return fviewhausanschluesse; }
    CGasNetz_leitungen_widget* gib_leitungs_seite() const { return fviewLeitungen; }
    CGasNetz_ltg_lt16bar_widget* gib_lt16bar_seite() const { return fviewltg_lt16bar; }
    CGasNetz_ltg_gt16bar_widget* gib_gt16bar_seite() const { return fviewltg_gt16bar; }
    CGasRechte* gib_rechteseite() const { return frechte; }
    CTextEdit* gib_bemerkungseditor() const { return feditor; }
    bool sind_signale_blockiert() const { return fsignale_blockiert; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private slots:
    void alarmled_slot();
    void pruefen_slot();
    void bericht_slot();
    void schreibberechtigung_toggled(bool atoggle, bool aneu);
    void schreibberechtigung_toggled_slot(bool atoggle) { schreibberechtigung_toggled(atoggle, false); }
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void tabbarselected_slot() {}
    void name_slot();
    void BNAnameNetz_slot();
    void BNAnameEVU_slot();
    void blockiere_signale(bool ablockSignals);
    void SlotNichtImplementiert();
    void pruefstatusSlot() { zeige_pruefstatus(99999999); }
    void SlotSpeichern();

private:
    void erzeuge_seiten();
    void setze_tabs();
    void sperre();
    // Runs the check on the net; its messages.
    CQString pruefe();
    // A page out of the tab bar (kept); in again at its place.
    void zeige_tab(QWidget* seite, bool zeigen);

    CGasNetz* fnetz = nullptr;
    CQMdiSubWindow* funterfenster = nullptr;
    CGasNetzSeite* fviewOE = nullptr;
    CGasNetz_allg_widget* fviewAllg = nullptr;
    CGasNetz_leitungen_widget* fviewLeitungen = nullptr;
    CGasNetzSeite* fregelmess = nullptr;
    CGasNetz_hausanschluesse_widget* fviewhausanschluesse = nullptr;
    CGasNetz_ltg_lt16bar_widget* fviewltg_lt16bar = nullptr;
    CGasNetz_ltg_gt16bar_widget* fviewltg_gt16bar = nullptr;
    CGasNetz_Anlagen_widget* fAnlagen = nullptr;
    CGasNetzSeite* fRegelanlagen = nullptr;
    // Pages in their tab order with their tab texts.
    std::vector<std::pair<QWidget*, QString>> fseiten;
    CTabTextEdit* fbemerkungsseite = nullptr;
    CTextEdit* feditor = nullptr;
    CGasRechte* frechte = nullptr;
    CSpeicherCheck* fspeicher = nullptr;
    bool fneu = false;
    bool fsignale_blockiert = false;
    // The last save failed (the row still holds this user's lock).
    bool fspeichern_fehlgeschlagen = false;
};
