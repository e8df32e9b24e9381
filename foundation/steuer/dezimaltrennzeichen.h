// Internal decimal separator and the switches that suppress warnings and
// information messages (over the settings of "/Allgemein").
#pragma once

class CI18n;

// The separator of the calling thread: the character of its latest active
// CDezimaltrennzeichenWechsel, else the first character of
// "/Allgemein/Dezimaltrennzeichen" (of its default when the value is empty).
// Cannot fail.
char gib_dezimal_trennzeichen();
// Sets the setting, or, while the calling thread has an active switch, the
// character of its latest switch (so a save/set/restore inside a parse stays
// with the thread). Only "." and "," are accepted; any other character raises
// a CFehler of type 0 and leaves the separator unchanged.
void setze_dezimal_trennzeichen(char zeichen);

// Switches the separator for the calling thread only, from construction until
// beende() or destruction; other threads keep theirs. Switches may nest and
// may end in any order: the thread then has the separator of its latest
// switch that is still active, or the setting when none is. A switch belongs
// to the thread that created it and must end there.
class CDezimaltrennzeichenWechsel {
public:
    // Only "." and ","; anything else throws as setze_dezimal_trennzeichen.
    explicit CDezimaltrennzeichenWechsel(char zeichen);
    CDezimaltrennzeichenWechsel(const CDezimaltrennzeichenWechsel&) = delete;
    CDezimaltrennzeichenWechsel& operator=(const CDezimaltrennzeichenWechsel&) = delete;
    ~CDezimaltrennzeichenWechsel();

    // Ends the switch (again: nothing).
    void beende();
    bool ist_aktiv() const { return faktiv; }

private:
    bool faktiv = false;
};

// "/Allgemein/Unterdruecke Warnungen" / "... Infos" is not no.
bool ist_warnungen_unterdrueckt();
bool ist_infos_unterdrueckt();

// Makes tabelle the current translation table and returns the previous one
// (the same table as gib_i18n/gib_ci18n of ci18n.h; nothing is deleted).
CI18n* setze_ci18n(CI18n* tabelle);
