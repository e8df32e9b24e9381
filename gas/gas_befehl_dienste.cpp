/*
 * Holds the one shared set of gas command services and routes file choices through it. A
 * registered chooser takes precedence; an empty slot falls back to the program's own file dialog.
 */
#include "gas/gas_befehl_dienste.h"

#include "foundation/shell/cfiledialog.h"

SGasBefehlsDienste& gib_gas_befehlsdienste()
{
    static SGasBefehlsDienste dienste;
    return dienste;
}

QString waehle_gas_lesedatei(QWidget* eltern, CQStringSteuer* variable, const QString& filter, const QString& titel)
{
    // The slot is read on each call, so a chooser registered later takes effect at once. An empty
    // std::function tests false.
    if (const auto& eigene = gib_gas_befehlsdienste().waehle_datei_lesen) return eigene(eltern, variable, filter, titel);
    return CFileDialog::waehle_datei_lesen(eltern, variable, filter, titel, true);
}

QString waehle_gas_schreibdatei(QWidget* eltern, CQStringSteuer* variable, const QString& art, const QString& name,
                                const QString& endung, const QString& titel)
{
    if (const auto& eigene = gib_gas_befehlsdienste().waehle_datei_schreiben)
        return eigene(eltern, variable, art, name, endung, titel);
    return CFileDialog::waehle_datei(eltern, variable, art, name, endung, titel, true, true);
}
