// The damage module's exchange files behind the hooks of the damage record
// (report XML), the exchange import and the exchange export.
#include "damage/schaden_xml.h"

#include "zevav/db/austausch_import.h"
#include "zevav/db/tauschdatei_export.h"
#include "zevav/model/cschaden.h"

void registriere_schaden_austausch_dienste()
{
    gib_schadenssatz_dienste().schreibe_xml = [](const CSchaden& schaden, const CQString& xml,
                                                 const CQString& stylesheet, bool bericht) {
        return exportiere_schaden_xml(schaden, xml, stylesheet, bericht);
    };
    SSchadenImportDienste import;
    import.importiere_xml = [](const CQString& datei, CCBaseLog* log) { return importiere_schaeden_xml(datei, log); };
    setze_schaden_import_dienste(import);
    SSchadenExportDienste export_dienste;
    export_dienste.exportiere_schaeden_xml = [](const CQString& datei, unsigned jahr, const CQString& evunummer,
                                                bool tauschformat) {
        return exportiere_schaeden_xml(datei, jahr, evunummer, tauschformat);
    };
    setze_schaden_export_dienste(export_dienste);
}
