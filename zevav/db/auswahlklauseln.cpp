/*
 * Turns semicolon-separated selection lists into parenthesised SQL conditions. A list is cut into
 * entries, each entry becomes a literal, and the terms are joined with OR; the builder for code
 * patterns first sorts its entries into groups and sends each group through the same term builder.
 * A list that yields no term gives a condition that is never true, so an empty selection matches
 * no row instead of every row.
 */
#include "zevav/db/auswahlklauseln.h"

#include "zevav/db/stoerungsfilter.h"

#include <QStringList>

#include <cmath>

namespace CImport {

namespace {

const QString kNichts = QStringLiteral("(1=0)");

// The entry as a numeric literal; empty when it is no number.
QString zahl(const QString& wert)
{
    const QString t = wert.trimmed();
    // Whole numbers are tried first so that large ones do not lose digits in a double: "007"
    // becomes 7, while "1e3" fails here and becomes 1000 below.
    bool ok = false;
    const qlonglong ganz = t.toLongLong(&ok);
    if (ok)
        return QString::number(ganz);
    const double d = t.toDouble(&ok);
    if (ok && std::isfinite(d))
        return QString::number(d, 'g', 17);
    return QString();
}

QString ohne_leere_klausel(const QString& klausel) { return klausel == QLatin1String("()") ? kNichts : klausel; }

}  // namespace

QStringList gib_auswahl_eintraege(const QString& auswahl)
{
    QStringList teile = auswahl.split(QLatin1Char(';'));
    for (QString& t : teile) {
        int i = 0;
        while (i < t.size() && t.at(i) == QLatin1Char(' '))
            ++i;
        t.remove(0, i);
    }
    // "1; 2;" splits into "1", "2" and an empty rest, which is dropped here. An empty entry in the
    // middle, as in "1;;2", stays in the list.
    if (!teile.isEmpty() && teile.last().isEmpty())
        teile.removeLast();
    return teile;
}

CQString erzeuge_auswahl_klausel(const CQString& spalte, const CQString& auswahl, const CQString& operator_text,
                                 bool unquoted)
{
    QStringList terme;
    for (const QString& wert : gib_auswahl_eintraege(auswahl)) {
        const QString literal = unquoted ? zahl(wert) : QString(gib_sql_textliteral(CQString(wert)));
        if (literal.isEmpty())
            continue;
        terme << spalte + QLatin1Char(' ') + operator_text + QLatin1Char(' ') + literal;
    }
    if (terme.isEmpty())
        return CQString(kNichts);
    return CQString(QLatin1Char('(') + terme.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
}

CQString erzeuge_codemuster_klausel(const CQString& spalte, const CQString& auswahl)
{
    const QChar u(QLatin1Char('_'));
    QString ganze, erste, mittlere, letzte;
    for (const QString& e : gib_auswahl_eintraege(auswahl)) {
        if (!e.contains(u)) {
            ganze += e + QLatin1Char(';');
            continue;
        }
        // The three tests are independent, so "___" lands in all three groups, while "1_3" lands
        // in none.
        if (e.size() >= 3 && e.at(1) == u && e.at(2) == u)
            erste += e + QLatin1Char(';');
        if (e.startsWith(u) && e.lastIndexOf(u) == 2)
            mittlere += e + QLatin1Char(';');
        if (e.size() >= 2 && e.at(0) == u && e.at(1) == u)
            letzte += e + QLatin1Char(';');
    }
    auto klausel = [&](const QString& liste) {
        return QString(erzeuge_auswahl_klausel(spalte, CQString(liste), CQString("LIKE"), false));
    };
    const bool muster = !erste.isEmpty() || !mittlere.isEmpty() || !letzte.isEmpty();
    // "123;1__;2__;__3;" becomes ((col LIKE '123') OR ( (col LIKE '1__' OR col LIKE '2__') AND
    // (col LIKE '__3') ) ). The inner parentheses are only needed when whole codes stand beside
    // patterns.
    QString text = QStringLiteral("(");
    if (!ganze.isEmpty()) {
        text += klausel(ganze);
        if (muster)
            text += QStringLiteral(" OR ( ");
    }
    if (!erste.isEmpty()) {
        text += klausel(erste);
        if (!mittlere.isEmpty() || !letzte.isEmpty())
            text += QStringLiteral(" AND ");
    }
    if (!mittlere.isEmpty()) {
        text += klausel(mittlere);
        if (!letzte.isEmpty())
            text += QStringLiteral(" AND ");
    }
    if (!letzte.isEmpty())
        text += klausel(letzte);
    if (muster && !ganze.isEmpty())
        text += QStringLiteral(" ) ");
    text += QLatin1Char(')');
    // Without a group the text is still "()", which is no valid condition and is replaced by the
    // one that is never true.
    return CQString(ohne_leere_klausel(text));
}

}  // namespace CImport
