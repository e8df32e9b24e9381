/*
 * Splits the remark text of a disturbance into place, switched-off breakers, remedy and report by
 * searching for fixed German headings. The text is taken apart from the back: the report is cut
 * off first, then the remedy, then the breakers, and what is left is the place. The headings must
 * therefore stand in the order place, breakers, remedy, report. Missing sections give empty
 * fields, not an error.
 */
#include "zevav/master/lookups/czobrel.h"

#include "zevav/model/cstoerung.h"

#include <QStringList>

ORV_KLASSE_DEF(Czobrel, CObjekt)

namespace {

const QString ORT = QStringLiteral("Ort der Störung:");
const QString SCHALTER =
    QStringLiteral("Bezeichnung der im Fehlerfall durch den Schutz ausgeschalteten Leistungsschalter:");
const QString BEHEBUNG = QStringLiteral("Störung wurde behoben durch:");
const QString BERICHT = QStringLiteral("Störungsbericht:");

// Section n of the text split at the separator (exact, case-sensitive):
// section 0 before its first occurrence, section 1 up to the second, ...; a
// missing section is empty, and without the separator section 0 is the
// whole text.
QString teil(const QString& text, const QString& trenner, int n)
{
    int anfang = 0;
    for (int i = 0; i < n; ++i) {
        const int pos = text.indexOf(trenner, anfang);
        if (pos < 0) return QString();
        anfang = pos + trenner.size();
    }
    const int ende = text.indexOf(trenner, anfang);
    return ende < 0 ? text.mid(anfang) : text.mid(anfang, ende - anfang);
}

// Line breaks are removed without a blank in their place, so "A\nB" becomes "AB".
QString ohne_zeilenumbrueche(QString text) { return text.remove(QLatin1Char('\n')); }

}  // namespace

std::unique_ptr<CStoerungsberichtTeile> Czobrel::lese_stoerungsbericht(const CStoerung& stoerung)
{
    return lese_stoerungsbericht(QString(stoerung.gib_bemerkung()));
}

std::unique_ptr<CStoerungsberichtTeile> Czobrel::lese_stoerungsbericht(const QString& bemerkung)
{
    auto teile = std::make_unique<CStoerungsberichtTeile>();
    const QString bericht = teil(bemerkung, BERICHT, 1).trimmed();
    const QString r1 = teil(bemerkung, BERICHT, 0);
    const QString behebung = teil(r1, BEHEBUNG, 1);
    const QString r2 = teil(r1, BEHEBUNG, 0);
    // Without the place heading this is empty, and then the breakers are empty too, as they are
    // searched only in this part.
    const QString p = teil(r2, ORT, 1);
    QString b = teil(p, SCHALTER, 1).trimmed();
    QString ort = p;
    if (!b.isEmpty()) {
        ort = teil(p, SCHALTER, 0);
        for (const char* marke : {"Anlage:", "Abzweig:", "Anzahl der Kurzschlussabschaltungen:"})
            b.remove(QString::fromUtf8(marke));
        // At most three lines are taken. An empty line leaves its slot unset, and the next line
        // still goes to its own index.
        for (int i = 0; i < 3; ++i) {
            const QString zeile = teil(b, QStringLiteral("\n"), i);
            if (zeile.isEmpty()) continue;
            teile->anlage[i] = CQString(teil(zeile, QStringLiteral(","), 0).trimmed());
            teile->abzweig[i] = CQString(teil(zeile, QStringLiteral(","), 1).trimmed());
            // For "Anlage: A1, Abzweig: B2, Anzahl der Kurzschlussabschaltungen: 3" the labels are
            // already gone, so the comma parts give A1, B2 and 3. A missing or non-numeric third
            // part leaves anzahl at its initial value.
            bool zahl = false;
            const int anzahl = teil(zeile, QStringLiteral(","), 2).trimmed().toInt(&zahl, 10);
            if (zahl) teile->anzahl[i] = anzahl;
        }
    }
    teile->ort_stoerung = CQString(ohne_zeilenumbrueche(ort).trimmed());
    teile->stoerungsbehebung = CQString(ohne_zeilenumbrueche(behebung).trimmed());
    // The report keeps its inner line breaks, unlike place and remedy.
    teile->stoerungsbericht = CQString(bericht);
    return teile;
}
