/*
 * Turns times, numbers and flags into the text that change-history entries carry, and prepares an
 * entry that already holds the current time in the long form and the logged-in user. Its other
 * fields keep their defaults.
 */
#include "zevav/model/historietexte.h"

#include "foundation/shell/camisc.h"

#include <QString>

namespace historie {

CQString zeit_kurz(const CZeitVDN& zeit) { return CQString(zeit.gib_datum_zeit_text(false, false, false)); }

CQString zeit_lang(const CZeitVDN& zeit) { return CQString(zeit.gib_datum_zeit_text(true, true, false)); }

CQString zahl(double wert) { return CQString(QStringLiteral("%1").arg(wert, 0, 'g')); }

CQString zahl(long long wert) { return CQString(QString::number(wert)); }

CQString ja_nein(bool an) { return CQString(an ? "Ja" : "Nein"); }

CHistorieEintrag vorlage()
{
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    CHistorieEintrag eintrag;
    eintrag.fdatum = zeit_lang(jetzt);
    eintrag.fanwender = gib_amisc_anwender();
    return eintrag;
}

}  // namespace historie
