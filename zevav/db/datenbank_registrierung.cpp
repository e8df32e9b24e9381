#include "zevav/db/datenbank_registrierung.h"

#include "foundation/gui/covmisc.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/stoerungen_jahr.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/db/struktur_db.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"

void registriere_zevav_datenbank()
{
    // Fault-list load: a fault whose stage grouping is still open gets its
    // supply stages read on demand (through the data interface) and then
    // its grouping by overlapping stages.
    CImport::SStoerungslisteDienste liste = CImport::gib_stoerungsliste_dienste();
    liste.berechne_datenschnittstelle = [](CStoerung& stoerung) { stoerung.lese_vu_bei_bedarf(); };
    liste.ist_vu_ueberschneidung_offen = [](CStoerung& stoerung) { return stoerung.ist_vu_gruppierung_offen(); };
    liste.bestimme_vu_ueberschneidung = [](CStoerung& stoerung) { stoerung.bestimme_vu_gruppierung(); };
    CImport::setze_stoerungsliste_dienste(liste);

    // Excel import of faults: the program-wide voltage-dip switch (on for
    // customer versions 37 and 39).
    CImport::SExcelImportDienste excel = CImport::gib_excel_import_dienste();
    excel.spannungseinbrueche_erfassen = [] { return ist_schema_i(); };
    CImport::setze_excel_import_dienste(excel);

    // Structure records an import added to memory are created in the
    // database.
    SStrukturDienste strukturen = gib_struktur_dienste();
    strukturen.neue_struktur = [](CStruktur& struktur) { return CImport::lege_struktur_an(struktur); };
    setze_struktur_dienste(strukturen);

    // "Anonymisieren" of networks: the year's networks summed into one
    // anonymised network per class, written to the file.
    CImport::setze_netze_anonymisieren([](const CQString& datei, unsigned jahr, bool binaer) {
        CGGDatensaetze netze;
        return netze.anonym(datei, jahr, binaer);
    });
}
