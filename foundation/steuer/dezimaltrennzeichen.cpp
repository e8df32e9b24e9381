#include "foundation/steuer/dezimaltrennzeichen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/steuer/kernvariablen.h"

char gib_dezimal_trennzeichen()
{
    CVariableSteuer<std::string>& variable = gib_sv_dezimaltrennzeichen();
    const std::string& wert = variable.gib_wert();
    if (!wert.empty()) return wert[0];
    const std::string& vorgabe = *variable.gib_defaultwert();
    return vorgabe.empty() ? '.' : vorgabe[0];
}

void setze_dezimal_trennzeichen(char zeichen)
{
    if (zeichen != '.' && zeichen != ',') {
        throw CFehler(E_FATALER_FEHLER, CObjekt::klassen_id(), "setze_dezimal_trennzeichen",
                      uebersetze(CString("Das Zeichen \"%1\" ist als Dezimaltrennzeichen nicht "
                                         "zulaessig. Bitte \".\" oder \",\" angeben."),
                                 CObjekt::klassen_id())
                          .arg(CString(std::string(1, zeichen)))
                          .als_std_string());
    }
    gib_sv_dezimaltrennzeichen().setze_wert(std::string(1, zeichen));
}

bool ist_warnungen_unterdrueckt()
{
    return gib_sv_unterdruecke_warnungen().gib_wert() != E_NEIN;
}

bool ist_infos_unterdrueckt()
{
    return gib_sv_unterdruecke_infos().gib_wert() != E_NEIN;
}

CI18n* setze_ci18n(CI18n* tabelle)
{
    return setze_i18n(tabelle);
}
