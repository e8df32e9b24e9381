/*
 * Creates and fills the pick lists of the installation forms and guards the write of a chosen
 * code. A list is first created with gib_gas_auswahl and then given its catalogue by
 * richte_gas_auswahl_ein; the remaining functions carry values between record and widgets.
 */
#include "gas/detail/cgastechnanlage_hilfen.h"

#include "gas/forms/gas_katalogauswahl.h"
#include "evaluations/cpopupauswahl.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_plausi_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"

#include <algorithm>

CPopupAuswahl* gib_gas_auswahl(QWidget* eltern, const char* name, int minbreite)
{
    auto* auswahl = new CPopupAuswahl(eltern, CQString(), Qt::WindowFlags());
    auswahl->setObjectName(QLatin1String(name));
    auswahl->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    auswahl->setMinimumWidth(minbreite);
    auswahl->setFocusPolicy(Qt::StrongFocus);
    return auswahl;
}

void richte_gas_auswahl_ein(CPopupAuswahl* auswahl, const CQString& katalog, const QString& beschreibung)
{
    // Old entries go first, so that a list set up a second time starts empty.
    auswahl->leere_menue();
    auswahl->setze_infobasis(CGasInfoBasis::finde_katalog(katalog));
    auswahl->setze_beschreibung(CQString(beschreibung));
    // Room for the edit and the whole caption.
    const int noetig = auswahl->gib_edit()->minimumWidth() + auswahl->gib_knopf()->sizeHint().width() + 12;
    // Both limits only ever grow. A list fixed at 300 that needs 340 ends with 340 for both;
    // raising the minimum alone would leave it above the maximum.
    auswahl->setMinimumWidth(std::max(auswahl->minimumWidth(), noetig));
    auswahl->setMaximumWidth(std::max(auswahl->maximumWidth(), noetig));
}

void zeige_gas_code(CPopupAuswahl* auswahl, const CGasStoerung& stoerung, int spalte, const CQString& katalog)
{
    zeige_gas_katalogcode(auswahl, katalog, stoerung.gib_string(spalte));
}

void schreibe_gas_auswahl(CPopupAuswahl* auswahl, const std::function<void()>& schreiben, const char* klasse,
                          int zeile, const std::function<void()>& signale_frei)
{
    // Read before the write, because the error handling empties the list and still has to name the
    // rejected code. Exceptions outside the CFehlerBasis family go on to the caller.
    const CQString code = auswahl->gib_text();
    try {
        schreiben();
    } catch (CFehlerBasis& fehler) {
        fang_auswahl(
            fehler, auswahl, code, [auswahl] { auswahl->setze_text(CQString()); }, klasse, zeile, FANG_ERROR,
            signale_frei);
    }
}

// Zero is caught here; other values are left to gib_gas_anzahltext.
QString gib_gas_zaehltext(int wert) { return wert == 0 ? QString() : gib_gas_anzahltext(wert); }
