/*
 * Parses the class numbers from the settings text at each call and tests a class by searching that
 * fresh list, so a changed setting counts from the next call on.
 */
#include "fernwaerme/model/fw_plausiklassen.h"

#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "sektor/sektor_plausiklassen.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <algorithm>

std::vector<int> gib_fw_plausi_klassen()
{
    return gib_plausiklassen_aus_text(gib_sv_fernwaerme_plausi_classes().gib_qwert());
}

bool ist_fw_plausi_klasse_aktiv(int klasse)
{
    const std::vector<int> klassen = gib_fw_plausi_klassen();
    return std::find(klassen.begin(), klassen.end(), klasse) != klassen.end();
}
