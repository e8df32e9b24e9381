/*
 * Passes flag and combo box straight on; the other three arguments are fixed here.
 */
#include "damage/csettingschaden.h"

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/cqstring.h"

void CSettingSchaden::fuelle_anwender_combobox(int aflag, QComboBox* acombo)
{
    fuelle_benutzer_combobox(aflag, acombo, true, false, CQString());
}
