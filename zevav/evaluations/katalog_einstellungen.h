// Evaluation settings: the options of an evaluation's settings page. Some
// labels depend on the customer variant or come from other catalogues.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/katalog_typen.h"

// Settings 0 .. 168; 12 and 22 are not assigned.
constexpr unsigned int EINSTELLUNGEN_ANZAHL = 169;

// Key ("esetn_...", ...); "?set (<id as signed decimal>)" when not assigned.
CQString gib_einstellungs_schluessel(unsigned int einstellung);
// The setting with exactly that key; KATALOG_UNDEFINIERT if none.
unsigned int gib_einstellung_zum_schluessel(const CQString& schluessel);
// Label; "?set?" (untranslated) when not assigned or without a label.
CQString gib_einstellungs_text(unsigned int einstellung);
// Whether a text is that fallback of a setting without a label.
bool ist_einstellung_ohne_text(const QString& text);
// -1 for every setting.
int gib_einstellungs_genauigkeit(unsigned int einstellung);
