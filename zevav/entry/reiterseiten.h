// What the fault entry form tells its pages when the user changes the
// current tab. A page made through the page hooks implements the parts
// that concern it; the defaults do nothing.
#pragma once

class CStoerung;

class CReiterseite {
public:
    virtual ~CReiterseite() = default;
    // Entered (true) or left (false); true when leaving wrote the page's
    // contents back into the fault.
    virtual bool seite_aktiv(bool aaktiv)
    {
        (void)aaktiv;
        return false;
    }
    // Job orders: the list read again, then the enabled states.
    virtual void aktualisiere_liste() {}
    virtual void aktualisiere_zustand() {}
    // Refreshes itself from the fault (smart meter, occurrence pages,
    // history).
    virtual void aktualisiere() {}
    // History: the fault and its copy from before the editing.
    virtual void setze_vergleich(CStoerung* astoerung, CStoerung* akopie)
    {
        (void)astoerung;
        (void)akopie;
    }
    // History: writes the fault's changes since the copy, after the fault
    // was saved.
    virtual void sichere_historie(CStoerung* astoerung, CStoerung* akopie)
    {
        (void)astoerung;
        (void)akopie;
    }
    // Protection times: active while its page is the current one.
    virtual void aktiviere(bool aaktiv) { (void)aaktiv; }
    // Interruptions: the Austrian-scheme head row of the current list mode,
    // when it has one, shows the fault.
    virtual void zeige_oe_kopf(CStoerung* astoerung) { (void)astoerung; }
    // Fault locations: the customer items refresh their station texts.
    virtual void aktualisiere_stationen() {}
};
