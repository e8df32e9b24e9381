/*
 * Holds the shared error report for pick lists and the one service object that the report pages
 * ask for their lists.
 */
#include "gas/detail/gasstoerungsmeldung_hilfen.h"

#include "gas/forms/gas_katalogauswahl.h"
#include "gas/detail/gasstoerungsmeldung_dienste.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_plausi_dienste.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QMessageBox>

void melde_gas_auswahlfehler(CPopupAuswahl* auswahl, const CQString& code, const char* klasse, int zeile,
                             CFehlerBasis& fehler)
{
    fang_auswahl(fehler, auswahl, code, [auswahl] { if (auswahl) auswahl->setze_text(CQString()); }, klasse, zeile);
}

SGasMeldungsseitenDienste& gib_gas_meldungsseiten_dienste()
{
    // Created on the first call, so registration can come at any time; its functions start empty
    // and callers must test them.
    static SGasMeldungsseitenDienste dienste;
    return dienste;
}
