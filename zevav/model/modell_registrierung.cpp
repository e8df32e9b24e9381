#include "zevav/model/modell_registrierung.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/statistiklauf.h"
#include "zevav/model/stoerung_eintraege.h"
#include "zevav/model/stoerungsliste.h"

namespace {

constexpr int kOhneCode = 99999999;

}  // namespace

void registriere_zevav_modell()
{
    // Announcement catalogue: the firm table read from "firmen.inf" at
    // start-up; a name that is no firm gives 99999999, a code that is no
    // firm the empty text.
    SStoerungEintragDienste& eintraege = gib_stoerung_eintrag_dienste();
    eintraege.bekanntgabe_code = [](const CQString& text) {
        const unsigned nummer = CNetzBetreiberData::gib_firmennummer(text);
        return nummer > static_cast<unsigned>(kOhneCode) ? kOhneCode : static_cast<int>(nummer);
    };
    eintraege.bekanntgabe_text = [](int code) {
        return code < 0 ? CQString("") : CNetzBetreiberData::gib_firma(static_cast<unsigned>(code));
    };
    // The label attached to a fault is its send-status display (customer
    // version 24); without one nothing is shown.
    eintraege.setze_label_text = [](CStoerung& stoerung, const CQString& text) {
        if (CSendestatusAnzeige* anzeige = stoerung.gib_statusanzeige()) anzeige->zeige_sendestatus(text);
    };

    // Equipment statistics: the run without dialog into the result file of
    // "/VDN-Statistik/Ergebnisdatei", and the emptying of its instances and
    // not-handled faults when the fault list is emptied.
    SStoerungslisteDienste& liste = gib_stoerungsliste_dienste();
    liste.schreibe_betriebsmittelstatistik = [] { ermittle_kenngroessen_ohne_dialog(); };
    liste.leere_betriebsmittelstatistik = [] { loesche_auswertungsklassen(); };

    // Supplementing a fault from a second record of it (XML import): each
    // fault location takes over the values of the other's first one.
    CStoerung::setze_fehlerort_ergaenzung(
        [](CVDNFehlerort& ziel, const CVDNFehlerort& quelle, const bool& ueberschreiben) {
            ziel.uebernehme_werte(quelle, ueberschreiben);
        });
}
