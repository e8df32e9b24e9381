/*
 * Writes the control-room remark as plain text under fixed headings and reads its sections back.
 * Both directions share the heading constants, and the reader walks the lines with a small state
 * machine that a heading switches to the next section. The creator's contact data are written but
 * not read back.
 */
#include "zevav/entry/wartenmodus_bemerkung.h"


#include <QRegularExpression>
#include <QStringList>

namespace {

// The reader compares whole lines with these headings. A changed wording would leave remarks
// stored earlier without recognised sections.
const QString ORT = QStringLiteral("Ort der Störung:");
const QString SCHUTZ =
    QStringLiteral("Bezeichnung der im Fehlerfall durch den Schutz ausgeschalteten Leistungsschalter:");
const QString BEHEBUNG = QStringLiteral("Störung wurde behoben durch:");
const QString BERICHT = QStringLiteral("Störungsbericht:");

// Lines of a section without the blank lines that end it.
QString abschnitt(QStringList zeilen)
{
    while (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();
    // The writer puts a blank line before the next heading, which the reader collects with the
    // section. Blank lines at the start or in the middle stay.
    return zeilen.join(QLatin1Char('\n'));
}

}  // namespace

CQString baue_wartenbemerkung(const SWartenbemerkung& b)
{
    QString t = QStringLiteral("Die Störung bzw. das Ereignis wurde angelegt von:");
    t += QStringLiteral("\n- Zeitpunkt der Ersterfassung: ") + b.erstdatum;
    t += QStringLiteral("\n- Sachbearbeiter: ") + b.bearbeiter;
    t += QStringLiteral("\n- Bereich: ") + b.bereich;
    t += QStringLiteral("\n- Telefonnummer: ") + b.telefon;
    t += QStringLiteral("\n- Email: ") + b.email;
    t += QStringLiteral("\n\n") + ORT;
    if (!b.ort.isEmpty()) t += QLatin1Char('\n') + b.ort;
    // Without a plant the heading is left out too, so the remark has no empty protection section.
    if (!b.anlage[0].isEmpty() || !b.anlage[1].isEmpty() || !b.anlage[2].isEmpty()) {
        t += QStringLiteral("\n\n") + SCHUTZ;
        for (int i = 0; i < 3; ++i)
            if (!b.anlage[i].isEmpty())
                // One pass: a "%2" typed into the plant stays as typed.
                t += QStringLiteral("\nAnlage: %1, Abzweig: %2, Anzahl der Kurzschlussabschaltungen: %3")
                         .arg(b.anlage[i], b.abzweig[i], QString::number(b.anzahl[i]));
    }
    t += QStringLiteral("\n\n") + BEHEBUNG;
    if (!b.behebung.isEmpty()) t += QLatin1Char('\n') + b.behebung;
    t += QStringLiteral("\n\n") + BERICHT + QLatin1Char('\n');
    if (!b.bericht.isEmpty()) t += b.bericht + QLatin1Char('\n');
    return CQString(t);
}

// Never returns null; a text without headings gives a result with empty parts.
std::unique_ptr<CZOBRELBerichtsdaten> lese_wartenbemerkung(const QString& text)
{
    auto d = std::make_unique<CZOBRELBerichtsdaten>();
    enum EAbschnitt { keiner, ort, schutz, behebung, bericht };
    EAbschnitt art = keiner;
    QStringList ort_zeilen, behebung_zeilen, bericht_zeilen;
    // Counts the rows found, not those entered: plants written from indexes 0 and 2 come back at 0
    // and 1.
    int zeile_nr = 0;
    // The count may be empty; toInt() then gives 0.
    static const QRegularExpression zeile(
        QStringLiteral("^Anlage: (.*), Abzweig: (.*), Anzahl der Kurzschlussabschaltungen: (-?\\d*)$"));
    for (const QString& z : text.split(QLatin1Char('\n'))) {
        // The report is the last part: whatever follows its heading is its text.
        if (art != bericht) {
            if (z == ORT) { art = ort; continue; }
            if (z == SCHUTZ) { art = schutz; continue; }
            if (z == BEHEBUNG) { art = behebung; continue; }
            if (z == BERICHT) { art = bericht; continue; }
        }
        switch (art) {
        case ort: ort_zeilen << z; break;
        case behebung: behebung_zeilen << z; break;
        case bericht: bericht_zeilen << z; break;
        case schutz: {
            const QRegularExpressionMatch m = zeile.match(z);
            // Lines that do not fit the pattern, and rows after the third, are skipped, which also
            // keeps the index inside the arrays.
            if (m.hasMatch() && zeile_nr < 3) {
                d->anlage[zeile_nr] = CQString(m.captured(1));
                d->abzweig[zeile_nr] = CQString(m.captured(2));
                d->anzahl[zeile_nr] = m.captured(3).toInt();
                ++zeile_nr;
            }
            break;
        }
        // Lines before the first heading, such as the contact data, are dropped.
        case keiner: break;
        }
    }
    d->ort = CQString(abschnitt(ort_zeilen));
    d->behebung = CQString(abschnitt(behebung_zeilen));
    // The report's own line feed ends the remark.
    QString b = bericht_zeilen.join(QLatin1Char('\n'));
    // Exactly one line feed goes: "abc" is written as "abc" plus line feed and returns as "abc",
    // while a blank line typed at the report's end survives.
    if (b.endsWith(QLatin1Char('\n'))) b.chop(1);
    d->bericht = CQString(b);
    return d;
}
