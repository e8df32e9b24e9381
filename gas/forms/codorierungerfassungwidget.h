// The entry form of one odorisation record: header with write permission,
// bookkeeping and check status, the record's identity, the pages
// "Odorierung" and "Auswertung" (when their subsystem is present) and the
// remarks. The record belongs to the gas module; the form only points to
// it.
#pragma once

#include "gas/forms/gas_formularkopf.h"
#include "gas/gas_formular_dienste.h"

#include <QWidget>

#include <vector>

class COdorierung;
class COdorierungSeite;
class CQMdiSubWindow;
class CTabTextEdit;
class CTextEdit;
class QCloseEvent;

class COdorierungErfassungWidget : public QWidget, public CGasFormular {
    Q_OBJECT
public:
    // name is not used.
    COdorierungErfassungWidget(QWidget* parent, const CQString& name);
    ~COdorierungErfassungWidget() override;

    // Fills the form; nothing for a null record. aneu: just created or copied.
    void setze_odorierung(COdorierung* aodorierung, bool aneu);
    void zeige_fenster();
    COdorierung* gib_odorierung() const override { return fodorierung; }
    QSize minimumSizeHint() const override;

    virtual void aktualisiere_pruefstatus();
    virtual void setze_pruefstatus(int amodus);
    virtual void zeige_pruefstatus(int amodus);
    virtual void zeige_pruefstatus_neu();

    // CGasFormular
    EGasFormularArt gib_formularart() const override { return EGasFormularArt::odorierung; }
    QWidget* gib_widget() override { return this; }
    bool ist_in_bearbeitung() const override;
    void uebernehme_eingaben() override;
    void schreibberechtigung_toggled(bool atoggle) override { schreibberechtigung_toggled(atoggle, false); }
    void zeige_im_fenster() override { zeige_fenster(); }

    SGasFormularKopf kopf;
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
    void tabbarselected_slot() {}
    void name_slot();
    void blockiere_signale(bool ablockSignals);
    void SlotNichtImplementiert();
    void pruefstatusSlot() { zeige_pruefstatus(99999999); }

private:
    void zeige_bearbeitung();
    bool speichere();
    // Runs the check on the record; its messages.
    CQString pruefe();

    COdorierung* fodorierung = nullptr;
    CQMdiSubWindow* funterfenster = nullptr;
    std::vector<COdorierungSeite*> fseiten;
    CTabTextEdit* fbemerkungsseite = nullptr;
    CTextEdit* feditor = nullptr;
    bool fneu = false;
    bool fsignale_blockiert = false;
    // The last save failed (the row still holds this user's lock).
    bool fspeichern_fehlgeschlagen = false;
};
