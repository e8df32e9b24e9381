#include "zevav/master/imports/imports_registrierung.h"

#include "zevav/master/imports/cidocument.h"
#include "zevav/master/imports/cmisc.h"
#include "zevav/master/imports/vadro_stationen.h"

#include "zevav/app/dbseite_wartung.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"

void registriere_zevav_imports()
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    a.kopiere_dokumente = [](CStoerung& von, CStoerung& nach) { return CIDocument::kopiere_dokumente(von, nach); };
    CIDataBase::dokumente_loeschen_dienst() = [](CStoerung& stoerung) {
        return CIDocument::loesche_dokumente(stoerung);
    };
    dbseite::gib_modul_dienste().erweitere_spalten_vadro = [] { Cmisc::erweitern_spalten_VADRO(); };
    a.lese_taetigkeiten = &CVadro_stationen::lese_taetigkeiten;
    a.lese_trafotypen = &CVadro_stationen::lese_trafotypen;
    a.lese_stationstypen = &CVadro_stationen::lese_stationstypen;
}
