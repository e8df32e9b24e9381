// Input-rule adapter of the pop-up selection field: passes the rules of the
// record (lock, input mode, mandated value, restriction, fixed) on to its
// field, and does nothing while field updates are switched off. The record's
// read-only mark fixes and locks the field.
#pragma once

#include "zevav/model/ceingabeinterface.h"

class CPopupAuswahl;

class CPopupAuswahlInterface : public CEingabeInterface {
public:
    explicit CPopupAuswahlInterface(CPopupAuswahl* feld);
    ~CPopupAuswahlInterface() override;

    void sperre_feld(const bool& gesperrt) override;
    void setze_eingabemodus(const bool& pflicht) override;
    void uebernimm_pflichteintrag(const CQString& eintrag) override;
    void beschraenke_auswahl(const CEingabeAuswahl& erlaubt) override;
    void setze_schreibschutz(const bool& fest) override;

    CPopupAuswahl* gib_feld() const { return ffeld; }

private:
    bool darf_weiterreichen() const;

    CPopupAuswahl* ffeld;
};
