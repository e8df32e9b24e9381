#include "O2_server_Zevav/kora_server_dienste.h"

#include "foundation/shell/cqexcel.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/registrierung.h"
#include "zevav/db/datenbank_registrierung.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/modell_registrierung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/registrierung_strom.h"

void registriere_kora_server_dienste()
{
    registriere_foundation_einstellungen();
    registriere_anwendung_einstellungen();
    registriere_strom_einstellungen();
    // The VDN miscellany's operator catalogue reads the operator tables,
    // whenever the miscellany is made (before or after the list is read).
    CNetzBetreiberData::registriere_vdnmisc_quellen();

    // Excel output: the evaluation library linked here writes its result
    // tables into workbooks through these cell writers.
    registriere_excel_ausgabe();

    // The evaluations' data interface (fault, stage and network values of
    // the lists the server computes for its clients). Its current records
    // are per caller: one instance per thread, so that two sessions' lists
    // on two gRPC threads never read each other's fault.
    setze_auswertungs_daten_interface_quelle([]() -> CDatenInterface* {
        thread_local COVSDatenInterface schnittstelle;
        return &schnittstelle;
    });

    // Data model and database layer: the announcement catalogue of a fault,
    // the equipment statistics of the fault list, the derived fault state
    // of the fault-list load, the voltage-dip switch of the Excel import and
    // the creation of imported structure records, the fault-location
    // supplement of the XML import and the networks of "Anonymisieren".
    // (The table description hook of the records stays as the server's
    // database sets it.)
    registriere_zevav_modell();
    registriere_zevav_datenbank();
}
