/*
 * Turns the cell texts of an import into numbers, codes and times, where an unusable number text
 * gives 0 instead of an error. The functions share no changing state and need no order of calls.
 * Both decimal readers go through one prefix matcher and differ in nothing but the comma. The
 * comparisons of codes and yes marks are exact, so blanks around them are not forgiven.
 */
#include "zevav/db/excel_werte.h"

#include "foundation/gui/cimportconfig.h"

#include <QRegularExpression>

#include <limits>

namespace CImport::excel {

namespace {

double fuehrende_zahl(const QString& text)
{
    static const QRegularExpression muster(
        QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch treffer = muster.match(text);
    if (!treffer.hasMatch()) return 0.0;
    bool ok = false;
    const double wert = treffer.captured(0).trimmed().toDouble(&ok);
    return ok ? wert : 0.0;
}

}  // namespace

// One stray character spoils the whole text: " 42 " gives 42, but "42 km" gives 0, where
// zahl_vorne still gives 42.
int ganzzahl(const QString& text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok, 10);
    return ok ? wert : 0;
}

int zahl_vorne(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^\\s*[+-]?\\d+"));
    const QRegularExpressionMatch treffer = muster.match(text);
    if (!treffer.hasMatch()) return 0;
    bool ok = false;
    const qlonglong wert = treffer.captured(0).trimmed().toLongLong(&ok, 10);
    // The pattern has already ensured digits, so a failed conversion means a number beyond 64
    // bits. The sign then picks the limit.
    if (!ok) return treffer.captured(0).contains(QLatin1Char('-')) ? std::numeric_limits<int>::min()
                                                                   : std::numeric_limits<int>::max();
    if (wert > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (wert < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(wert);
}

double dezimal(const QString& text)
{
    // "12,5 kV" becomes "12.5 kV" and gives 12.5; dezimal_ohne_komma stops at the comma and gives
    // 12.
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return fuehrende_zahl(t);
}

double dezimal_ohne_komma(const QString& text) { return fuehrende_zahl(text); }

bool ist_ja_text(const QString& text)
{
    return text == QLatin1String("X") || text == QLatin1String("x") || text == QLatin1String("Ja") ||
           text == QLatin1String("ja") || text == QLatin1String("J") || text == QLatin1String("j") ||
           text == QLatin1String("1");
}

CQString als_code(const CQString& text, bool fehlerort)
{
    if (text == QLatin1String("0")) return CQString(fehlerort ? "000" : "00");
    return text;
}

CQString angehaengt(const CQString& alt, const CQString& neu, bool anhaengen)
{
    if (!anhaengen || alt.isEmpty()) return neu;
    return CQString(alt + QLatin1Char(' ') + neu);
}

CQString fuelle_evunummer(const CQString& text)
{
    if (text.size() == 3) return CQString(QLatin1Char('0') + text);
    if (text.size() == 2) return CQString(QLatin1String("00") + text);
    return text;
}

int nummer_am_ende(const QString& feld, const char* praefix)
{
    // The prefix counts by its length and is not compared with feld. Exactly one character must
    // follow: with "edbf_schaden", "edbf_schaden3" gives 3, while "edbf_schaden12" and
    // "edbf_schaden" give 0.
    const QString rest = feld.mid(static_cast<int>(qstrlen(praefix)));
    if (rest.size() != 1) return 0;
    const int n = rest.at(0).digitValue();
    return n >= 1 && n <= 5 ? n : 0;
}

QDateTime kombiniere_zeit(const CImportConfig& cfg, const CQString& art, const CQString& wert,
                          const QDateTime& basis)
{
    if (art == QLatin1String("Zeit")) return QDateTime(basis.date(), cfg.gib_zeit(wert));
    if (art == QLatin1String("Datum")) return QDateTime(cfg.gib_datum(wert), basis.time());
    return cfg.gib_datumzeit(wert);
}

}  // namespace CImport::excel
