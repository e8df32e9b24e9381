/*
 * Reads numbers from edit texts, and writes an entered begin or end into a stage, clearing its
 * stored outage minutes after each such change.
 */
#include "zevav/entry/unterbrechung_zeilenwerte.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>

namespace vu_zeile {

double lies_wert(const QString& text, bool gueltig)
{
    return gueltig ? unterbrechung_regeln::lies_zahl(text) : NGD;
}

void setze_neuen_beginn(CVu_base& stufe, const CZeitVDN& beginn, bool auto_ende)
{
    const CZeitVDN& ende = stufe.gib_ende_direkt();
    // Compared before setze_beginn, which can move the end. A begin of 10:00 against an end of
    // 09:00 gives true; an invalid time on either side gives false.
    const bool ende_davor = !ende.ist_ungueltig() && !beginn.ist_ungueltig() && ende < beginn;
    stufe.setze_beginn(beginn, false, auto_ende || ende_davor);
    stufe.loesche_ausfallminuten();
}

void setze_neues_ende(CVu_base& stufe, const CZeitVDN& ende)
{
    stufe.setze_ende(ende, false);
    stufe.loesche_ausfallminuten();
}

QString anzeigetext(const QString& wert)
{
    if (wert.isEmpty()) return QCoreApplication::translate("CQStringSteuer", "n.a.");
    // Brackets inside a text that starts otherwise stay, as in "a <b".
    if (!wert.startsWith(QLatin1Char('<'))) return wert;
    QString text = wert;
    text.remove(QLatin1Char('<'));
    text.remove(QLatin1Char('>'));
    return text;
}

void pruefe(CVu_base& stufe)
{
    if (CStoerung* st = stufe.gib_stoerung()) st->pruefe_nach_aenderung();
}

}  // namespace vu_zeile
