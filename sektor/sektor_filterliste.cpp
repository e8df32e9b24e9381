/*
 * Turns stored filter settings into usable values: time texts into bounds, a mode into a date
 * range, and a list of network ids into a set or an edited list. Adding and removing an id use the
 * same pattern, so they agree on what counts as an entry.
 */
#include "sektor/sektor_filterliste.h"

#include "sektor/sektor_zeitfenster.h"

#include "foundation/core/cfehler.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace {

// "id;" at the start of the list or behind a non-word character.
QRegularExpression eintrag_muster(const QString& id)
{
    // For id 12 this finds "12;" in "5;12;" but not in "112;". Escaping keeps special characters
    // in the id literal.
    return QRegularExpression(QStringLiteral("\\b%1;").arg(QRegularExpression::escape(id)));
}

}  // namespace

CZeitVDN lies_sektor_filterzeit(const std::string& text)
{
    CZeitVDN zeit;
    if (text.empty()) return zeit;
    try {
        zeit.setze_text(text);
    } catch (CFehlerBasis&) {
        zeit = CZeitVDN();
    }
    // A text may be accepted and still give no real date; clearing it lets callers test
    // ist_ungueltig alone.
    if (!zeit.ist_ungueltig() && !zeit.gib_qdatetime().isValid()) zeit = CZeitVDN();
    return zeit;
}

bool gib_sektor_stoerungsfilter_zeitraum(unsigned int art, const CZeitVDN& von, const CZeitVDN& bis,
                                         unsigned int monate, bool zukuenftige, const QDate& heute,
                                         SSektorStoerungsfilterZeitraum& zeitraum)
{
    zeitraum = SSektorStoerungsfilterZeitraum();
    if (art == 1) {
        zeitraum.von = von;
        zeitraum.bis = bis;
        return !von.ist_ungueltig() && !bis.ist_ungueltig();
    }
    if (art != 2) return false;
    int jahr = 0;
    int monat = 0;
    // Mode 2 ignores von and bis and runs from the first of the start month to the end of heute.
    gib_sektor_fenster_startmonat(heute.year(), heute.month(), monate, jahr, monat);
    zeitraum.von = CZeitVDN(1, monat, jahr, 0, 0, 0, 0);
    zeitraum.bis = CZeitVDN(heute.day(), heute.month(), heute.year(), 23, 59, 59, 0);
    zeitraum.ohne_ende = zukuenftige;
    return true;
}

std::set<int> lies_sektor_netzfilter_ids(const QString& text)
{
    // Even an empty text splits into one piece, so removeLast has something to drop. "12;7" gives
    // only 12.
    std::set<int> ids;
    QStringList teile = text.split(QLatin1Char(';'));
    // The piece behind the last separator does not count.
    teile.removeLast();
    for (const QString& teil : teile) {
        bool ok = false;
        const int id = teil.trimmed().toInt(&ok, 10);
        if (ok) ids.insert(id);
    }
    return ids;
}

QString sektor_netzfilter_mit(const QString& liste, const QString& id)
{
    if (id.isEmpty() || liste.contains(eintrag_muster(id))) return liste;
    QString neu = liste;
    // A last entry without its separator keeps its own id.
    if (!neu.isEmpty() && !neu.endsWith(QLatin1Char(';'))) neu += QLatin1Char(';');
    return neu + QStringLiteral("%1;").arg(id);
}

QString sektor_netzfilter_ohne(const QString& liste, const QString& id)
{
    if (id.isEmpty()) return liste;
    QString neu = liste;
    neu.remove(eintrag_muster(id));
    return neu;
}

QString sektor_netzfilter_normalisiert(const QString& liste)
{
    // One pass turns ";;;" into ";;", hence the loop.
    QString neu = liste;
    while (neu.contains(QStringLiteral(";;"))) neu.replace(QStringLiteral(";;"), QStringLiteral(";"));
    return neu;
}
