/*
 * Turns the collected messages of one record into report lines and counts lines by their feeds.
 */
#include "zevav/evaluations/pruefbericht_eintrag.h"

namespace auswertungsjob {

const QString kMeldungstrenner = QStringLiteral("\\n\\n");

CQString baue_pruefeintrag(const CQString& kopf, const CQString& meldungen)
{
    const QString kopfzeile = QStringLiteral("%1: ").arg(QString(kopf));
    QString eintrag = kopfzeile + QString(meldungen);
    // Has to come before the replacement, or the last separator would become a line with the head
    // alone. With kopf K, messages A and B, each followed by the separator, give the two lines "K:
    // A" and "K: B".
    if (eintrag.endsWith(kMeldungstrenner)) eintrag.chop(kMeldungstrenner.size());
    eintrag.replace(kMeldungstrenner, QLatin1Char('\n') + kopfzeile, Qt::CaseSensitive);
    return CQString(QLatin1Char('\n') + eintrag);
}

unsigned zaehle_zeilen(const CQString& eintrag) { return static_cast<unsigned>(QString(eintrag).count(QLatin1Char('\n'))); }

}  // namespace auswertungsjob
