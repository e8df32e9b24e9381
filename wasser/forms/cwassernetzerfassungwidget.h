// The entry form of one water network: header with write permission and
// bookkeeping, the network's key, its name, the data pages of the report
// year's DVGW scheme, the remarks page and, for users who may grant rights,
// the network's rights page. The network belongs to the module's list; the
// form points to it, locks it while the write permission is held and saves
// it.
#pragma once

#include "wasser/wasser_formular_dienste.h"

#include "sektor/sektor_erfassungsformulare.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

class CPopupAuswahl;
class CQMdiSubWindow;
class CSpeicherCheck;
class CTabTextEdit;
class CTextEdit;
class CWasserNetz;
class CWasserNetz_allg_widget;
class CWasserNetz_anschlussleitungen_13_widget;
class CWasserNetz_anschlussleitungen_widget;
class CWasserNetz_bauteile_13_widget;
class CWasserNetz_leitungen_13_widget;
class CWasserNetz_leitungen_alt_widget;
class CWasserNetz_leitungen_erw_alt_widget;
class CWasserNetz_leitungen_widget;
class CWasserNetz_sonst_alt_widget;
class CWasserRechte;
class QCloseEvent;
class QLabel;
class QLineEdit;

// The designer part of the form.
class ui_wassernetzerfassungwidget : public ui_SektorNetzerfassung {
public:
    void setupUi(QWidget* formular);

    // The BNetzA rows (always hidden) and the pressure-stage row.
    QLabel* fBNAnummerEVULabel = nullptr;
    QLineEdit* fBNAnameEVUEdit = nullptr;
    QLabel* fBNAnummerNetzLabel = nullptr;
    QLineEdit* fBNAnameNetzEdit = nullptr;
    QLabel* fdruckLabel = nullptr;
    CPopupAuswahl* cDruckAuswahl = nullptr;
};

class CWasserNetzErfassungWidget : public CWidget, public CWasserFormular, public ui_wassernetzerfassungwidget {
    Q_OBJECT
public:
    CWasserNetzErfassungWidget(QWidget* parent, const CQString& name = CQString());
    ~CWasserNetzErfassungWidget() override;

    QSize minimumSizeHint() const override;

    // Fills the form; nothing for null. aneu: just created or copied.
    void fuelle(CWasserNetz* anetz, bool aneu);
    void zeige_fenster();
    CWasserNetz* gib_netz() const override { return fnetz; }

    virtual void zeige_pruefstatus(int status);

    // Saves; freigeben releases the lock and makes the network read-only.
    // True when saved.
    bool sichere_netz(bool freigeben);
    void uebernehme_bemerkung();
    void blockiere_signale(bool sperren);

    // CWasserFormular
    QWidget* gib_widget() override { return this; }
    bool ist_stoerungsformular() const override { return false; }
    void uebernimm_texte() override { uebernehme_bemerkung(); }
    void zeige_als_fenster() override { zeige_fenster(); }

    CQMdiSubWindow* gib_fenster() const { return ffenster; }
    CSpeicherCheck* gib_speichercheck() const { return fspeichercheck; }
    CTabTextEdit* gib_bemerkungsseite() const { return fbemerkung; }
    CTextEdit* gib_bemerkungseditor() const { return fbemerkungseditor; }
    CWasserRechte* gib_rechteseite() const { return frechte; }
    CWasserNetz_allg_widget* gib_allgemeinseite() const { return fviewAllg; }
    bool sind_signale_blockiert() const { return fsignale_blockiert; }

public slots:
    void pruefen_slot();
    void bericht_slot();
    void schreibberechtigung_toggled(bool atoggle, bool aneu = false);
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void tabbarselected_slot();
    void name_slot();
    void SlotNichtImplementiert();
    virtual void pruefstatusSlot();
    void SlotSpeichern();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void erzeuge_seiten();
    void fuelle_seiten();
    void richte_widgets_aus();
    void entferne_tab(QWidget* seite);

    CQMdiSubWindow* ffenster = nullptr;
    CWasserNetz* fnetz = nullptr;
    CTabTextEdit* fbemerkung = nullptr;
    CTextEdit* fbemerkungseditor = nullptr;
    CWasserNetz_allg_widget* fviewAllg = nullptr;
    CWasserNetz_leitungen_widget* fviewLTG = nullptr;
    CWasserNetz_leitungen_13_widget* fviewV_LTG_13 = nullptr;
    CWasserNetz_leitungen_13_widget* fviewF_LTG_13 = nullptr;
    CWasserNetz_anschlussleitungen_widget* fviewAnschlussLTG = nullptr;
    CWasserNetz_anschlussleitungen_13_widget* fviewAnschlussLTG_13 = nullptr;
    CWasserNetz_bauteile_13_widget* fviewBauteile_13 = nullptr;
    CWasserNetz_leitungen_alt_widget* fviewLTG_alt = nullptr;
    CWasserNetz_leitungen_erw_alt_widget* fviewLTG_erw_alt = nullptr;
    CWasserNetz_sonst_alt_widget* fviewsonst_alt = nullptr;
    CWasserRechte* frechte = nullptr;
    CSpeicherCheck* fspeichercheck = nullptr;
    bool fsignale_blockiert = false;
    bool fneu = false;
    bool fladevorgang = true;
    // The last save meant to give the lock back failed (the row keeps it).
    bool ffreigabe_fehlgeschlagen = false;
    // The last read of the stored network failed: the form stays read-only.
    bool flesefehler = false;
};
