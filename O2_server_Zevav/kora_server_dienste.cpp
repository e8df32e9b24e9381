#include "O2_server_Zevav/kora_server_dienste.h"

#include "foundation/shell/cqexcel.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/registrierung.h"
#include "zevav/model/registrierung_strom.h"

void registriere_kora_server_dienste()
{
    registriere_foundation_einstellungen();
    registriere_anwendung_einstellungen();
    registriere_strom_einstellungen();

    // Excel output: the evaluation library linked here writes its result
    // tables into workbooks through these cell writers.
    registriere_excel_ausgabe();
}
