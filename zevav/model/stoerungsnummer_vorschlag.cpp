/*
 * Counts on the text itself instead of converting it to a number, so prefix and leading zeros
 * survive and long digit runs cannot overflow.
 */
#include "zevav/model/stoerungsnummer_vorschlag.h"

namespace {

bool ist_ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

QString zaehle_ziffern_hoch(const QString& nummer)
{
    QString text = nummer;
    // "A0199" sets both nines to 0, then 1 to 2, giving "A0200"; "A99" reaches the letter and
    // gives nothing.
    for (int i = text.size() - 1; i >= 0 && ist_ziffer(text.at(i)); --i) {
        if (text.at(i) != QLatin1Char('9')) {
            text[i] = QChar(text.at(i).unicode() + 1);
            return text;
        }
        text[i] = QLatin1Char('0');
    }
    return QString();
}

QString schlage_nummer_vor(const QString& letzte, const std::function<bool(const QString&)>& ist_vergeben)
{
    QString kandidat = zaehle_ziffern_hoch(letzte.isEmpty() ? QStringLiteral("00000") : letzte);
    // Finite: the digits run out at all nines.
    while (!kandidat.isEmpty() && ist_vergeben && ist_vergeben(kandidat)) kandidat = zaehle_ziffern_hoch(kandidat);
    return kandidat;
}
