// Occurrence page of an event record: begin, event kind and deployment on
// site, each edit written straight into the fault.
#pragma once

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/stoerungseintritt_c_form.h"

#include "foundation/widgets/cwidget.h"

class CStoerung;
class CStoerungserfassungWidgetImpl;

class CStoerungseintrittC : public CWidget, public CEintrittsseite {
    Q_OBJECT
public:
    CStoerungseintrittC(QWidget* eltern, const CQString& name);

    // Loads the fault (not owned) and ties the page to it; null does nothing.
    void setze_stoerung(CStoerung* astoerung, CStoerungserfassungWidgetImpl* aform);
    CStoerung* gib_stoerung() const { return fstoerung; }

    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override;
    // The page has no force-majeure inputs.
    void setze_hoehere_gewalt(bool, bool, bool) override {}

    CStoerungseintrittCForm form;

public slots:
    virtual void datetime_changed_slot(bool avalid);
    virtual void auswahl_geandert_slot(CPopupAuswahl* aauswahl);

private:
    friend void registriere_eintrittsseite_c();

    CStoerung* fstoerung = nullptr;
    CStoerungserfassungWidgetImpl* fform = nullptr;
    // The form that made the page through the hook.
    CErfassungsform* ferfassungsform = nullptr;
};

// Serves occurrence page C through the entry form's page hook.
void registriere_eintrittsseite_c();
