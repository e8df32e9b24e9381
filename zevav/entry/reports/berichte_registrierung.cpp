#include "zevav/entry/reports/berichte_registrierung.h"

#include "zevav/entry/reports/berichtsvorlagen.h"
#include "zevav/evaluations/mailtext_variablen.h"

namespace {

CQString ersetze_mailzeile(CStoerung& stoerung, const CQString& zeile)
{
    setze_aktuelle_stoerung(&stoerung);
    CQString ergebnis = zeile;
    return ersetze_variablen(ergebnis, 1, false);
}

}  // namespace

void registriere_zevav_berichte()
{
    gib_mailzeilen_ersetzung() = ersetze_mailzeile;
}
