// Internal decimal separator and the switches that suppress warnings and
// information messages (over the settings of "/Allgemein").
#pragma once

class CI18n;

// First character of "/Allgemein/Dezimaltrennzeichen" (of its default when
// the value is empty). Cannot fail.
char gib_dezimal_trennzeichen();
// Only "." and "," are accepted; any other character raises a CFehler of
// type 0 and leaves the separator unchanged.
void setze_dezimal_trennzeichen(char zeichen);

// "/Allgemein/Unterdruecke Warnungen" / "... Infos" is not no.
bool ist_warnungen_unterdrueckt();
bool ist_infos_unterdrueckt();

// Makes tabelle the current translation table and returns the previous one
// (the same table as gib_i18n/gib_ci18n of ci18n.h; nothing is deleted).
CI18n* setze_ci18n(CI18n* tabelle);
