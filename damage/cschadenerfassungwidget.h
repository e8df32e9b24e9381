// The entry form of one equipment damage: an MDI document with the
// damage's network and administrative header, the damage-location choice,
// the pages of that location in a tab widget, the write permission and the
// check status. The damage module owns the record; the form only points
// to it and writes every edit straight into it.
#pragma once

#include "zevav/model/cschaden.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QList>

#include <iosfwd>

class CAnlageFLWidget;
class CAnlageKAWidget;
class CAnlageNSWidget;
class CAnlageUWWidget;
class CDocument;
class COrtFLWidget;
class COrtKAWidget;
class COrtNSWidget;
class COrtUWWidget;
class CPopupAuswahl;
class CQMdiSubWindow;
class CSchadenWidget;
class CSchemaCWidget;
class CSpeicherCheck;
class CStoerung;
class CStoerungWidget;
class CVADROWidget;
class QCloseEvent;
class QTabWidget;

namespace Ui {
class ui_schadenerfassungwidget;
}

class CSchadenErfassungWidget : public CWidget, public CListViewSeItemInterface, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    // The damage module passes the MDI area and "CEventwindow".
    CSchadenErfassungWidget(QWidget* parent, const CQString& name);
    ~CSchadenErfassungWidget() override;

    void ausgabe(std::ostream& os) const override;

    // Fills the form from the damage (nothing for null); neu after the
    // damage was created or copied.
    void lade_schaden(CSchaden* schaden, const bool& neu);
    // Wraps the form in its MDI sub-window and shows it.
    void zeige_fenster();
    // Remarks and document lists of the form into the damage.
    void uebernimm_eingaben();
    // Saves the damage; schreibgeschuetzt also gives the permission back.
    void speichern(bool schreibgeschuetzt);

    CSchaden* gib_schaden() const { return fschaden; }
    CQMdiSubWindow* gib_unterfenster() const { return funterfenster; }
    QTabWidget* gib_tabwidget() const;
    CPopupAuswahl* gib_ortsauswahl() const;
    CSpeicherCheck* gib_speichercheck() const { return fspeichercheck; }
    CDocument* gib_dokumente() const { return fdokumente; }
    bool ist_ladend() const { return fladen; }
    bool sind_signale_blockiert() const { return fsignale_blockiert; }
    const QList<bool>& gib_exstatuswerte() const { return fexstatuswerte; }

    // The pages made so far (null until first needed).
    CSchemaCWidget* gib_schemac_seite() const { return fschemac; }
    CAnlageUWWidget* gib_anlage_uw_seite() const { return fanlage_uw; }
    CAnlageNSWidget* gib_anlage_ns_seite() const { return fanlage_ns; }
    CAnlageKAWidget* gib_anlage_ka_seite() const { return fanlage_ka; }
    CAnlageFLWidget* gib_anlage_fl_seite() const { return fanlage_fl; }
    COrtUWWidget* gib_ort_uw_seite() const { return fort_uw; }
    COrtNSWidget* gib_ort_ns_seite() const { return fort_ns; }
    COrtKAWidget* gib_ort_ka_seite() const { return fort_ka; }
    COrtFLWidget* gib_ort_fl_seite() const { return fort_fl; }
    CSchadenWidget* gib_schaden_seite() const { return fschadenseite; }
    CStoerungWidget* gib_stoerung_seite() const { return fstoerungseite; }
    CVADROWidget* gib_vadro_seite() const { return fvadro; }

    // Rebuilds the list of extended check statuses and the LED.
    virtual void aktualisiere_pruefstati();
    void aktualisiere() override;
    // Shows a check status on the LED.
    void zeige_pruefstatus(const int& status) override;

    QSize minimumSizeHint() const override;

signals:
    void zeigestoe_signal(CStoerung* astoerung);

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void schreibberechtigung_toggled(bool atoggle, bool aneu = false);
    void stoerung_toggled();
    void fehlerort_toggled();
    void tabbarselected_slot();
    void blockiere_signale(bool ablockSignals);
    void auswahl_schadenort_slot(int aitem);
    void event_pruefen(bool abzeige_bericht = true);
    void datetime_changed_slot(bool aisvalid);
    void display1();
    void SlotNichtImplementiert();
    void check_toggled(bool aon);
    void slot_text_geandert();
    void slot_auftragsnummer();
    void bericht_slot();
    void stoerung_slot();
    void pruefstatusSlot();
    void SlotSperre_toggled(bool atoggle);
    void uebernahmeTASlot();
    void SlotSpeichern();
    void slot_FONr(int);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Arranges the pages for a damage-location number.
    void baue_seiten(int nummer);
    // Prefill of a new damage from its linked fault location.
    void vorbelege_aus_fehlerort();
    void zeige_letzte_aenderung();
    // The right to write faults of the damage's fault; true without one.
    bool darf_stoerung_schreiben() const;

    Ui::ui_schadenerfassungwidget* fui = nullptr;
    CSchaden* fschaden = nullptr;
    CQMdiSubWindow* funterfenster = nullptr;
    bool fneu = false;
    bool fladen = true;
    bool fsignale_blockiert = false;

    CSchemaCWidget* fschemac = nullptr;
    CAnlageUWWidget* fanlage_uw = nullptr;
    CAnlageNSWidget* fanlage_ns = nullptr;
    CAnlageKAWidget* fanlage_ka = nullptr;
    CAnlageFLWidget* fanlage_fl = nullptr;
    COrtUWWidget* fort_uw = nullptr;
    COrtNSWidget* fort_ns = nullptr;
    COrtKAWidget* fort_ka = nullptr;
    COrtFLWidget* fort_fl = nullptr;
    CSchadenWidget* fschadenseite = nullptr;
    CStoerungWidget* fstoerungseite = nullptr;
    CVADROWidget* fvadro = nullptr;
    CDocument* fdokumente = nullptr;
    CSpeicherCheck* fspeichercheck = nullptr;
    QList<bool> fexstatuswerte;
};
