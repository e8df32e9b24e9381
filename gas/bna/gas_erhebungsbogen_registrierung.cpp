/*
 * Puts the workbook writer and the importer into two slots of the shared gas command services, so
 * the menu code can call both through them; the writer's unsigned year is passed on as int.
 */
#include "gas/bna/gas_erhebungsbogen_registrierung.h"

#include "gas/bna/cgaserhebungsbogen.h"
#include "gas/bna/cgaserhebungsbogen_import.h"

#include "gas/gas_befehl_dienste.h"

void registriere_gas_erhebungsbogen()
{
    SGasBefehlsDienste& dienste = gib_gas_befehlsdienste();
    dienste.schreibe_erhebungsbogen = [](const QString& vorlage, const QString& datei, unsigned jahr,
                                         const QString& evu, const QString& netz) {
        return schreibe_gas_erhebungsbogen(vorlage, datei, static_cast<int>(jahr), evu, netz);
    };
    dienste.importiere_erhebungsbogen = [] { importiere_gas_erhebungsbogen(); };
}
