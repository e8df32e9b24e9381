/*
 * Turns the text of a curve file into a list of points. Both public readers only wrap their source
 * in a text stream and leave the work to lies, which drops the header, splits each data line and
 * converts its fields. A bad number does not stop the reading; too many points or an exception
 * does.
 */
#include "asset/alterungskurven_csv.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextStream>

#include <cmath>

namespace {

// The header is the first line that is neither blank nor a comment; every
// following line that is not blank is data.
CKurvenImport lies(QTextStream& strom)
{
    CKurvenImport ergebnis;
    const CFeldtrennerWechsel trenner(';');
    bool kopf_gelesen = false;
    try {
        while (!strom.atEnd()) {
            const QString zeile = strom.readLine();
            const QString inhalt = zeile.trimmed();
            if (inhalt.isEmpty()) continue;
            if (!kopf_gelesen) {
                // Only lines before the header are comments; a later line with "!" is handled as
                // data.
                if (inhalt.startsWith(QLatin1Char('!'))) continue;
                kopf_gelesen = true;
                continue;
            }
            // Tested before the line is split, so after 100000 points any further line that is not
            // blank ends the reading, even one with too few fields.
            if (ergebnis.zeilen.size() >= static_cast<size_t>(kMaxKurvenpunkte)) {
                ergebnis.fehler = true;
                ergebnis.fehlertext = CQString(
                    QCoreApplication::translate("CNewAlterungsModell", "Mehr als %1 Punkte in der Datei")
                        .arg(kMaxKurvenpunkte));
                break;
            }
            QString daten = zeile;
            daten.replace(QLatin1Char(','), QLatin1Char('.'));
            CQIOZeileExcel felder;
            felder.lese_zeile(CQString(daten), true);
            if (felder.gib_anzahl() < 4) continue;
            auto feld = [&](unsigned i) { return QString(felder.gib_element(i)).trimmed(); };
            CKurvenZeile z;
            bool ok = false;
            const uint alter = feld(0).toUInt(&ok, 10);
            // An age such as "-3" or "12.5" becomes 0, and the line is still kept.
            z.alter = ok ? alter : 0;
            // Not a number, also nan and inf: 0.
            auto zahl = [&](unsigned i) {
                const double d = feld(i).toDouble();
                return std::isfinite(d) ? d : 0.0;
            };
            z.lim_unten = zahl(1);
            z.rate = zahl(2);
            z.lim_oben = zahl(3);
            ergebnis.zeilen.push_back(z);
        }
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
        // On this path fehlertext stays empty; callers must test fehler, not the text.
        ergebnis.fehler = true;
    }
    return ergebnis;
}

}  // namespace

CKurvenImport lese_alterungskurve(QIODevice& geraet)
{
    QTextStream strom(&geraet);
    strom.setCodec("UTF-8");
    // A byte order mark for UTF-16 or UTF-32 overrides the UTF-8 set above.
    strom.setAutoDetectUnicode(true);
    return lies(strom);
}

CKurvenImport lese_alterungskurve(const QString& text)
{
    // The stream needs a pointer to a non-const string, which must outlive it.
    QString kopie = text;
    QTextStream strom(&kopie, QIODevice::ReadOnly);
    return lies(strom);
}
