// Small helpers shared by the pages of the association capture modes (2 and 3).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <memory>

class CGGDatensatz;
class CGGDatensatzBasis;
class CPopupAuswahl;
class CSchluessel;
class QLabel;
class QSpinBox;
class QWidget;

namespace xuev_seiten {

constexpr int NICHT_GESETZT = 99999999;

// 0 for the unset value, otherwise the value.
int spinbox_wert(int wert);
// Decimal digits; empty for the unset value.
CQString ganzzahl_text(int wert);
// The number with that many decimals; empty for the unset value.
CQString dezimal_text(double wert, int stellen);

// Capture mode 2 or 3; false without a record.
bool ist_schema_2_oder_3(const CGGDatensatzBasis* netz);
// Capture mode of the record stored for the key, or the capture-mode
// setting when none is stored.
unsigned gespeicherter_modus(const CSchluessel& schluessel);

// Spin box from 0 to the maximum, with arrows.
QSpinBox* neue_spinbox(QWidget* eltern, const char* name, int maximum);
// Framed previous-year label that shows its name until filled.
QLabel* neues_vorjahrlabel(QWidget* eltern, const char* name, const char* anfangstext = nullptr);
// Bold caption.
QLabel* neue_beschriftung(QWidget* eltern, const char* name, const QString& text);
// The standard palette's button colour as background.
void setze_standardhintergrund(QWidget* widget);

// Shows the code when the field's catalogue knows it; otherwise the field
// keeps what it shows.
void setze_kennziffer(CPopupAuswahl* feld, const CQString& code);
// A selection field on the catalogue with typed codes tested against it.
CPopupAuswahl* neue_auswahl(QWidget* eltern, const char* name, const char* katalog);

// The two mail lists in the operations-base text, split at "#".
CQString mail_intern(const CQString& text);
CQString mail_extern(const CQString& text);

// Choice of the feeding network of a low-voltage network; empty when
// nothing was chosen. Set by the network master-data forms.
using SEinspeisenetzWahl = std::function<std::shared_ptr<CGGDatensatz>(const std::shared_ptr<CGGDatensatz>& netz)>;
SEinspeisenetzWahl& gib_einspeisenetz_wahl();

// Rebuilds the electricity module's fault-entry views after a network's
// star point changed. Set by the electricity module.
std::function<void()>& gib_erfassungsvorlage_aktualisierung();

}  // namespace xuev_seiten
