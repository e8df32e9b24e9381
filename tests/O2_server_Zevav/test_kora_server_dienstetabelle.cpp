// The server's composition root: after registriere_kora_server_dienste every
// hook that the server's code paths call is assigned; the hooks that only
// the desktop's windows and forms call are listed with the reason, and
// those of them whose layer the server links stay unassigned.
#include "O2_server_Zevav/kora_server_dienste.h"

#include "tests/support/dienstpruefung.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/cmitarbeiterauswahl.h"
#include "foundation/widgets/excelausgabe.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/stoerungen_jahr.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/stoerung_eintraege.h"
#include "zevav/model/stoerungsliste.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvesta::test::SDienst;

// The hooks of the server's code paths: the evaluations' data interface,
// the operator tables of the VDN miscellany, the Excel output, the data
// model's and the database layer's services.
std::vector<SDienst> server_dienste()
{
    // Each row names a header, a hook and a question whether it is set. ORV_DIENST asks for a
    // single field of a service structure; the lambdas serve hooks that have a query function of
    // their own. There are two functions named gib_stoerungsliste_dienste, one of them in CImport,
    // and their rows differ by the header. A new hook on a server path needs a row here and its
    // assignment in registriere_kora_server_dienste.
    return {
        {"zevav/model/cdateninterface.h", "FDatenInterfaceQuelle", [] { return ist_auswertungs_daten_interface_quelle_gesetzt(); }},
        {"zevav/model/cvdnmisc.h", "FNetzbetreiberQuelle", [] { return ist_netzbetreiber_quellen_gesetzt(); }},
        {"foundation/widgets/excelausgabe.h", "CExcelAusgabe", [] { return gib_excel_ausgabe() != nullptr; }},
        ORV_DIENST("zevav/model/stoerung_eintraege.h", gib_stoerung_eintrag_dienste(), bekanntgabe_code),
        ORV_DIENST("zevav/model/stoerung_eintraege.h", gib_stoerung_eintrag_dienste(), bekanntgabe_text),
        ORV_DIENST("zevav/model/stoerung_eintraege.h", gib_stoerung_eintrag_dienste(), setze_label_text),
        ORV_DIENST("zevav/model/stoerungsliste.h", gib_stoerungsliste_dienste(), schreibe_betriebsmittelstatistik),
        ORV_DIENST("zevav/model/stoerungsliste.h", gib_stoerungsliste_dienste(), leere_betriebsmittelstatistik),
        {"zevav/model/cstoerung.h", "FFehlerortErgaenzung", [] { return CStoerung::ist_fehlerort_ergaenzung_gesetzt(); }},
        ORV_DIENST("zevav/db/stoerungsliste_dienste.h", CImport::gib_stoerungsliste_dienste(), berechne_datenschnittstelle),
        ORV_DIENST("zevav/db/stoerungsliste_dienste.h", CImport::gib_stoerungsliste_dienste(), ist_vu_ueberschneidung_offen),
        ORV_DIENST("zevav/db/stoerungsliste_dienste.h", CImport::gib_stoerungsliste_dienste(), bestimme_vu_ueberschneidung),
        ORV_DIENST("zevav/db/stoerung_excel_import.h", CImport::gib_excel_import_dienste(), spannungseinbrueche_erfassen),
        ORV_DIENST("zevav/db/strukturen_erzeugen.h", gib_struktur_dienste(), neue_struktur),
        {"zevav/db/stoerungen_jahr.h", "CNetzeAnonymisieren", [] { return CImport::ist_netze_anonymisieren_gesetzt(); }},
    };
}

// Hooks that only the desktop calls, with the reason.
const std::vector<std::pair<std::string, std::string>>& nur_desktop()
{
    // The key is written as header, colon, name, and must match what dienstschluessel forms from a
    // table row, as the tests compare the strings exactly. The last two entries have no row in
    // desktop_dienste_im_server, so the tests do not query whether they are set.
    static const std::vector<std::pair<std::string, std::string>> liste = {
        {"foundation/gui/ccbaselog.h:CProtokollAnzeigeHook", "im Servermodus zeigt kein Protokollfenster den Vorgang"},
        {"foundation/gui/cmitarbeiterauswahl.h:CAuswahlTabellenMacher", "der Dialog der Mitarbeiterauswahl"},
        {"foundation/core/fangen.h:CAuswertungstypHook", "im Server ist keine Sparte aktuell: der Typ bleibt die Nummer"},
        {"foundation/core/fangen.h:CComFehlerHook", "in keinem Programm: Excel läuft über die eigene Excel-Datei"},
        {"zevav/model/stoerungsliste.h:finde_stoerung_mit_nummer_beim_server", "der Client fragt den Server; der Server sucht in seiner Liste"},
        {"zevav/app/auswahl_zusatz_plausi.h:FPlausiAnzeige", "die Störungserfassungsform"},
        {"zevav/master/xuev_seitenhilfen.h:SEinspeisenetzWahl", "die Netzseite XUEV"},
    };
    return liste;
}

// Those of the desktop's hooks whose layer the server links.
std::vector<SDienst> desktop_dienste_im_server()
{
    // finde_stoerung_mit_nummer_beim_server sits in the same structure as two hooks that the
    // server does assign. That structure is therefore only partly filled in the server, and its
    // fields have to be asked for one by one.
    return {
        {"foundation/gui/ccbaselog.h", "CProtokollAnzeigeHook", [] { return ist_protokollanzeige_hook_gesetzt(); }},
        {"foundation/gui/cmitarbeiterauswahl.h", "CAuswahlTabellenMacher", [] { return ist_auswahltabellen_macher_gesetzt(); }},
        {"foundation/core/fangen.h", "CAuswertungstypHook", [] { return ist_auswertungstyp_hook_gesetzt(); }},
        {"foundation/core/fangen.h", "CComFehlerHook", [] { return ist_com_fehler_hook_gesetzt(); }},
        ORV_DIENST("zevav/model/stoerungsliste.h", gib_stoerungsliste_dienste(), finde_stoerung_mit_nummer_beim_server),
    };
}

// Runs the registration and asks for each row of the server's table. A hook that was forgotten
// there shows up here by name, before a code path of the server calls it empty.
TEST(KoraServerDienstetabelle, NachDemStartIstJederServerdienstZugewiesen)
{
    // The hooks are global state that other tests may empty or replace, so each test registers
    // again and does not depend on the order of the tests.
    registriere_kora_server_dienste();
    const std::vector<std::string> fehler = orvesta::test::pruefe_dienste(server_dienste(), {});
    std::string text;
    // The findings are gathered into one text, so a single failure lists all missing hooks at
    // once.
    for (const std::string& f : fehler) text += f + "\n";
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " Dienste:\n" << text;
}

// Holds the tables together in three ways: a desktop hook that can be queried here must be listed
// with a reason, it must still be unset after the registration, and no hook may stand in both the
// server's and the desktop's table.
TEST(KoraServerDienstetabelle, DesktopdiensteBleibenImServerLeer)
{
    // Without this call the hooks might be empty merely because nothing had been registered yet,
    // and the test would prove nothing.
    registriere_kora_server_dienste();
    std::set<std::string> gelistet;
    // Only the keys are compared; the reasons are there for the reader.
    for (const auto& [schluessel, grund] : nur_desktop()) gelistet.insert(schluessel);
    for (const SDienst& d : desktop_dienste_im_server()) {
        const std::string schluessel = orvesta::test::dienstschluessel(d.kopf, d.name);
        EXPECT_TRUE(gelistet.count(schluessel)) << schluessel;
        // When the server begins to assign one of these hooks, its row moves to server_dienste and
        // its entry leaves nur_desktop.
        EXPECT_FALSE(d.gesetzt()) << schluessel << ": vom Server gesetzt, gehört in die Servertabelle";
    }
    // A hook listed on both sides would be required to be set and unset at the same time.
    for (const SDienst& d : server_dienste())
        EXPECT_FALSE(gelistet.count(orvesta::test::dienstschluessel(d.kopf, d.name))) << d.kopf << ":" << d.name;
}

}  // namespace
