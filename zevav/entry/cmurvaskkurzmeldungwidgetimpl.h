// The short report window of customer version 2: the essentials of an
// electricity fault on one page, each field written into the fault record
// as soon as it changes. The window locks the fault on the server when it
// is made editable and writes and releases it when write permission goes
// off or the window closes; a record shown in a fault entry form is left to
// that form.
#pragma once

#include "zevav/entry/kurzmeldung_form.h"

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/widgets/cwidget.h"
#include "foundation/widgets/czeitvdn.h"

#include <QPointer>

#include <memory>

class CMurvask_fe_ms;
class CPopupAuswahl;
class CStoerung;
class CVDNFehlerort;
class QCloseEvent;
class QTime;

class CMurvaskKurzmeldungWidgetImpl : public CWidget {
    Q_OBJECT
public:
    CMurvaskKurzmeldungWidgetImpl(QWidget* eltern, const CQString& name);
    ~CMurvaskKurzmeldungWidgetImpl() override;

    // Fills the form from the fault (not owned) and settles the edit state;
    // aneu: the new-fault command has just created and stored it.
    void zeige_stoerung(CStoerung* astoerung, const bool& aneu);
    // Puts the window into a new sub-window of the MDI area and shows it.
    void zeige_fenster();
    void setze_stoerung(CStoerung* astoerung) { fstoerung = astoerung; }
    // Enables or disables the five time editors.
    void setze_zeiten_aktiv(const bool& aaktiv);
    // Refills the circuit list for the substation shown.
    void fuelle_stromkreise();

    CStoerung* gib_stoerung() const { return fstoerung; }
    CQMdiSubWindow* gib_subfenster() const { return fmdisubwindow; }
    // The window holds the fault's edit lock of this session.
    bool hat_sperre() const { return feigene_sperre; }
    // After a lock conflict: the window that took the fault over (this one
    // is closing).
    CMurvaskKurzmeldungWidgetImpl* gib_nachfolger() const { return fnachfolger; }

    CMurvaskKurzmeldungForm form;

public slots:
    void bericht_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void schreibberechtigung_toggled(bool atoggle, const bool& aneu = false);
    void blockiere_signale(bool ablockSignals);
    void regionalzentrum_slot();
    void time_changed_slot();
    void vubeginn_slot();
    void ZwangslageHoldingJaSlot();
    void ZwangslageHoldingNeinSlot();
    void un10kv_slot();
    void un20kv_slot();
    void un30kv_slot();
    void un110kv_slot();
    void vu_ende1_slot();
    void vu_ende2_slot();
    void vu_ende3_slot();
    void vu_ende_slot();
    void vu_dauer1_slot();
    void vu_dauer2_slot();
    void vu_dauer3_slot();
    void vu_dauer_slot();
    void vu_gemeinde1_slot();
    void vu_gemeinde2_slot();
    void vu_gemeinde3_slot();
    void vu_gemeinde_slot();
    void fehlerbeschr_slot();
    void uwbemerkung_slot();
    void bm_slot();
    void fo_slot();
    void gemeinde_slot();
    void bemerkung_slot();
    void anzstat_slot();
    void anzkunde_slot();
    void leistung_slot();
    void cuwswSlot();
    void cstkrSlot();
    void cuwswTextSlot();
    void cstkrTextSlot();

protected:
    void closeEvent(QCloseEvent* aevent) override;

private:
    void verbinde_signale();
    // Write permission on or off; false when writing the fault failed (the
    // fault then keeps its state and its lock).
    bool schalte_schreibberechtigung(bool atoggle, bool aneu);
    // The edit state after a toggle.
    void zeige_schreibzustand();
    // A fault is shown and open for writing.
    bool darf_schreiben() const;
    // An open fault entry form shows this very record.
    bool im_formular() const;
    // Fault begin's date with the editor's time; a time before the begin's
    // time of day lies on the following day.
    CZeitVDN stufenzeit(const QTime& zeit) const;

    QPointer<CQMdiSubWindow> fmdisubwindow;
    CStoerung* fstoerung = nullptr;
    CVDNFehlerort* ferster_fehlerort = nullptr;
    bool fsignale_blockiert = false;
    std::unique_ptr<CMurvask_fe_ms> ffe_ms;
    bool finitialisierung = false;
    bool feigene_sperre = false;
    QPointer<CMurvaskKurzmeldungWidgetImpl> fnachfolger;
};

// Serves the short report window (customer window kind 2) to the module.
void registriere_kurzmeldung();
