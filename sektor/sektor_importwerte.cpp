/*
 * Turns the text of import cells into flags, numbers and times, and finds a free number for a
 * fault whose own number is taken. Text that is no number gives 0 rather than an error, so a
 * caller can't tell it from a real 0.
 */
#include "sektor/sektor_importwerte.h"

#include "foundation/gui/cimportconfig.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDateTime>

bool ist_sektor_import_ja(const CQString& text)
{
    return text == QLatin1String("X") || text == QLatin1String("x") || text == QLatin1String("Ja") ||
           text == QLatin1String("ja") || text == QLatin1String("1");
}

int gib_sektor_import_ganzzahl(const CQString& text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    return ok ? wert : 0;
}

// The comma is swapped in a copy, then the whole text must be one number: "12,5" gives 12.5, while
// "1.234,5" becomes "1.234.5" and gives 0.
double gib_sektor_import_zahl(const CQString& text)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = t.trimmed().toDouble(&ok);
    return ok ? wert : 0.0;
}

CZeitVDN gib_sektor_importzeit(const CImportConfig& cfg, const CQString& art, const CQString& text,
                               const CZeitVDN& bisher)
{
    const QDateTime alt = bisher.gib_qdatetime();
    if (art == QLatin1String("Zeit")) {
        const QTime zeit = cfg.gib_zeit(text);
        // Rebuilding the time from hour, minute and second drops the milliseconds.
        return CZeitVDN(QDateTime(alt.date(), QTime(zeit.hour(), zeit.minute(), zeit.second())));
    }
    if (art == QLatin1String("Datum")) {
        const QTime t = alt.time();
        return CZeitVDN(QDateTime(cfg.gib_datum(text), QTime(t.hour(), t.minute(), t.second())));
    }
    const QDateTime neu = cfg.gib_datumzeit(text);
    return CZeitVDN(QDateTime(neu.date(), QTime(neu.time().hour(), neu.time().minute(), neu.time().second())));
}

CQString gib_sektor_freie_importnummer(const CQString& nummer,
                                       const std::function<bool(const CQString& kandidat, bool& fehler)>& belegt)
{
    // The first candidate is asked whatever its length, a further one only
    // up to 100 characters.
    for (CQString kandidat = CQString("Z") + nummer;; kandidat = CQString("Z") + kandidat) {
        bool fehler = false;
        const bool vergeben = belegt(kandidat, fehler);
        // The flag is tested before the answer, since after a failed look-up the answer says
        // nothing about the number.
        if (fehler) return CQString();
        if (!vergeben) return kandidat;
        // A 99-character candidate still gets a successor of 100; a taken one of 100 ends the
        // search.
        if (kandidat.size() + 1 > 100) return CQString();
    }
}
