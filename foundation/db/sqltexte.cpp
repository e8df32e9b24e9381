/*
 * Builds the column and value parts of SQL statements with "?" placeholders, keeps the values to
 * bind beside them, and renders statements and errors as readable text. A field writer first
 * appends the column, then a placeholder with its value or a bare NULL; CSqlFelder collects both,
 * so the bound values stand in the order of their placeholders. For display, gib_anzeigetext puts
 * literals back in place of the placeholders and can hide secret ones. A separate function undoes
 * text whose UTF-8 bytes were read as Windows-1252.
 */
#include "foundation/db/sqltexte.h"

#include "foundation/core/zahlformat.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

QString tr_sql(const char* text) { return QCoreApplication::translate("CCDataBase", text); }

const char* const GEHEIM_LITERAL = "'****'";

// The text of printf's "%#.6E" (exponential) or "%#.6f" in the C locale,
// and the number it reads back as; -1 for a value not finite, of more than
// 1e50 or a text that does not fit.
int zahltext_sechs_stellen(double wert, bool exponential, char* puffer, std::size_t groesse,
                           double& gelesen)
{
    // The limit also bounds the length: 1e50 in fixed form takes 51 digits, a point and six
    // decimals, 58 characters and a possible sign.
    if (!std::isfinite(wert) || std::fabs(wert) > 1e50)
        return -1;
    const std::to_chars_result r =
        std::to_chars(puffer, puffer + groesse, wert,
                      exponential ? std::chars_format::scientific : std::chars_format::fixed, 6);
    if (r.ec != std::errc())
        return -1;
    // to_chars writes no terminating null, so the caller has to use this length.
    const int laenge = static_cast<int>(r.ptr - puffer);
    if (exponential)
        for (char* c = puffer; c != r.ptr; ++c)
            if (*c == 'e')
                *c = 'E';
    // The value is read back from the rounded text so that the bound number equals the shown one:
    // 1.23456789 gives "1.234568" and binds 1.234568.
    if (std::from_chars(puffer, r.ptr, gelesen).ec != std::errc())
        return -1;
    return laenge;
}

// Keeps a comparison such as a<b in a statement from being taken as a tag where the message is
// displayed as rich text.
QString html_maskiert(const QString& text)
{
    QString kopie = text;
    kopie.replace('<', "&lt;");
    kopie.replace('>', "&gt;");
    return kopie;
}

}  // namespace

// ---------------------------------------------------------------------------
// CSqlFelder

CSqlFelder::CSqlFelder() = default;

void CSqlFelder::haenge_spalte_an(const CQString& spalte)
{
    if (fspalten.isEmpty())
        fspalten.reserve(kSpaltenVorrat);
    // Every column brings its own leading comma, also the first: two columns give ",a,b". Whoever
    // assembles the statement has to allow for it.
    fspalten += QLatin1Char(',');
    fspalten += spalte;
    // Remembered for binde_spaltenwert, which judges secrecy by the column appended last; the
    // column therefore has to come before its value.
    fletzte_spalte = spalte;
}

// Affects only values bound afterwards, because the secret mark is stored with each value at
// binding time.
void CSqlFelder::setze_geheime_spalte(const CQString& spalte) { fgeheime_spalten.insert(spalte); }

bool CSqlFelder::ist_geheime_spalte(const CQString& spalte) const
{
    return fgeheime_spalten.contains(spalte);
}

// The values keep their secret marks, but the other object's list of secret columns is not taken
// over.
void CSqlFelder::binde_alle(const CSqlFelder& andere)
{
    for (const SWert& w : andere.fgebunden)
        fgebunden.append(w);
}

void CSqlFelder::binde(const QVariant& wert, const CQString& literal, bool geheim)
{
    // A row statement binds a few dozen values: room for them at once.
    if (fgebunden.isEmpty())
        fgebunden.reserve(kWerteVorrat);
    // The literal is derived from the value only when it is shown.
    fgebunden.append(SWert{wert, literal, geheim});
}

void CSqlFelder::binde_spaltenwert(const QVariant& wert, const CQString& literal)
{
    binde(wert, literal,
          !fgeheime_spalten.isEmpty() && !fletzte_spalte.isEmpty() && ist_geheime_spalte(fletzte_spalte));
}

// An empty literal means "derive it from the value"; an empty string value still shows as two
// quotes.
CQString CSqlFelder::gib_literal(const SWert& w)
{
    return w.literal.isEmpty() ? gib_sql_literal(w.wert) : w.literal;
}

QVariantList CSqlFelder::gib_werteliste() const
{
    QVariantList liste;
    liste.reserve(fgebunden.size());
    for (const SWert& w : fgebunden) liste.append(w.wert);
    return liste;
}

QStringList CSqlFelder::gib_literale() const
{
    QStringList liste;
    for (const SWert& w : fgebunden)
        liste.append(w.geheim ? QString(GEHEIM_LITERAL) : QString(gib_literal(w)));
    return liste;
}

bool CSqlFelder::hat_geheime_werte() const
{
    for (const SWert& w : fgebunden)
        if (w.geheim) return true;
    return false;
}

// The secret columns are kept, so the object can be refilled for the next row without marking them
// again.
void CSqlFelder::leere()
{
    fspalten.clear();
    fwerte.clear();
    fgebunden.clear();
    fletzte_spalte.clear();
}

// Replaces placeholders from left to right, starting with bound value number erster; a negative
// number counts as 0. With the value 5, "a=? AND b='?'" becomes "a=5 AND b='?'", as a question
// mark inside quotes is plain text. Placeholders beyond the last value stay as they are.
CQString CSqlFelder::gib_anzeigetext(const CQString& sql, int erster, bool mit_geheimen) const
{
    QString text;
    text.reserve(sql.size() + 16 * fgebunden.size());
    QChar quote;  // null outside quotes
    int index = erster < 0 ? 0 : erster;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            // A doubled quote inside a literal closes and reopens it at once, so the state is
            // right again after the pair.
            if (c == quote) quote = QChar();
            text += c;
        } else if (c == '\'' || c == '"' || c == '`') {
            quote = c;
            text += c;
        } else if (c == '?' && index < fgebunden.size()) {
            const SWert& w = fgebunden.at(index++);
            text += (w.geheim && !mit_geheimen) ? QString(GEHEIM_LITERAL) : QString(gib_literal(w));
        } else {
            text += c;
        }
    }
    return CQString(text);
}

// Numbers stay bare, while flags, dates and everything else are quoted; fractions of a second are
// dropped. O'Neil becomes 'O''Neil'.
CQString gib_sql_literal(const QVariant& wert, bool mysql)
{
    if (!wert.isValid() || wert.isNull()) return null_text();
    switch (wert.userType()) {
    case QMetaType::Bool: return CQString(wert.toBool() ? "'1'" : "'0'");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return CQString(wert.toString());
    case QMetaType::Double:
    case QMetaType::Float: return CQString(QString::number(wert.toDouble(), 'g', 15));
    case QMetaType::QDateTime:
        return CQString("'" + wert.toDateTime().toString("yyyy-MM-dd HH:mm:ss") + "'");
    case QMetaType::QDate: return CQString("'" + wert.toDate().toString("yyyy-MM-dd") + "'");
    default: break;
    }
    QString text = wert.toString();
    text.replace('\'', "''");
    // MySQL by default reads a backslash in a literal as an escape sign, so it has to be doubled
    // there.
    if (mysql) text.replace('\\', "\\\\");
    return CQString("'" + text + "'");
}

// ---------------------------------------------------------------------------
// Error report

namespace {

void melde_sql_fehler(const QSqlQuery& abfrage, const QString& angezeigt, KlassenId klasse,
                      const CQString& methode, const CQString& tabelle)
{
    QString detail = abfrage.lastError().text();
    // If the driver gives no error text but the query stands on a row, the first column serves as
    // the detail.
    if (detail.trimmed().isEmpty() && abfrage.isValid()) detail = abfrage.value(0).toString();
    if (detail.trimmed().isEmpty()) detail = "???";
    protokolliere_meldung(2, klasse, methode, CQString(tr_sql("SQL-Fehler: %1").arg(detail)));
    protokolliere_meldung(2, klasse, methode,
                          CQString(tr_sql("SQL-Befehl: %1").arg(html_maskiert(angezeigt))));
    // The two-argument arg fills both places in one pass, so a "%2" inside the method name is not
    // replaced.
    protokolliere_meldung(
        2, klasse, methode,
        CQString(tr_sql("%1: Fehler beim Zugriff auf Tabelle %2").arg(methode, tabelle)));
}

}  // namespace

void zeige_sql_fehler(const QSqlQuery& abfrage, const CQString& sql, KlassenId klasse,
                      const CQString& methode, const CQString& tabelle)
{
    melde_sql_fehler(abfrage, sql, klasse, methode, tabelle);
}

void zeige_sql_fehler(const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder& werte,
                      KlassenId klasse, const CQString& methode, const CQString& tabelle)
{
    melde_sql_fehler(abfrage, werte.gib_anzeigetext(sql), klasse, methode, tabelle);
}

// ---------------------------------------------------------------------------
// Append rule and field writers

const CQString& platzhalter_text()
{
    static const CQString text("?");
    return text;
}

const CQString& null_text()
{
    static const CQString text("NULL");
    return text;
}

// An insert collects values apart from the columns, giving ",a,b" and ",?,?"; an update writes
// both into the column text, giving ",a=?,b=?". In an update the value must therefore follow its
// column directly.
void haenge_wert_an(bool insert, CSqlFelder& felder, const CQString& wert_text)
{
    CQString& ziel = insert ? felder.werte() : felder.spalten();
    if (ziel.isEmpty())
        ziel.reserve(CSqlFelder::kWerteVorrat * 4);
    ziel += QLatin1Char(insert ? ',' : '=');
    ziel += wert_text;
}

// Adds the placeholder and its value together, which keeps their number and order equal.
void haenge_wert_an(bool insert, CSqlFelder& felder, const CQString& wert_text,
                    const QVariant& wert, const CQString& literal)
{
    haenge_wert_an(insert, felder, wert_text);
    felder.binde_spaltenwert(wert, literal);
}

namespace {

// The bound text of a flag and its shown literal, made once.
struct SFlagwert {
    QVariant wert;
    CQString literal;
};

const SFlagwert& flagwert(bool an)
{
    static const SFlagwert ja{QVariant(QStringLiteral("1")), CQString("'1'")};
    static const SFlagwert nein{QVariant(QStringLiteral("0")), CQString("'0'")};
    return an ? ja : nein;
}

}  // namespace

void schreibe_feld_bool(bool insert, CSqlFelder& felder, const CQString& spalte, bool wert)
{
    felder.haenge_spalte_an(spalte);
    const SFlagwert& f = flagwert(wert);
    haenge_wert_an(insert, felder, platzhalter_text(), f.wert, f.literal);
}

// 1 and 0 are flags, any other number means unknown. NULL is written into the text and binds
// nothing, so later placeholders still meet their own values.
void schreibe_feld_bool3(bool insert, CSqlFelder& felder, const CQString& spalte, int wert)
{
    felder.haenge_spalte_an(spalte);
    if (wert == 1 || wert == 0) {
        const SFlagwert& f = flagwert(wert == 1);
        haenge_wert_an(insert, felder, platzhalter_text(), f.wert, f.literal);
    } else {
        haenge_wert_an(insert, felder, null_text());
    }
}

void schreibe_feld_double(bool insert, CSqlFelder& felder, const CQString& spalte, double wert)
{
    felder.haenge_spalte_an(spalte);
    // 99999999 stands for "not set" and is stored as NULL.
    if (wert == 99999999.0) {
        haenge_wert_an(insert, felder, null_text());
        return;
    }
    setze_dezimal_trennzeichen('.');
    // Small values take the exponential form because six decimals would lose them: 0.0000004 would
    // read 0.000000, but is written 4.000000E-07. Zero and everything from 0.001 up use the fixed
    // form, so 0.25 gives 0.250000.
    const int art = (wert != 0.0 && std::fabs(wert) < 0.001) ? 1 : 2;
    char puffer[400];
    double gebunden = 0.0;
    const int laenge = zahltext_sechs_stellen(wert, art == 1, puffer, sizeof puffer, gebunden);
    if (laenge < 0) {
        // Not finite or too large: ftoa's replacement text and its value.
        const QString text = QString::fromStdString(ftoa(wert, 0, 6, art, 0.0, "0.0", 0, 0));
        haenge_wert_an(insert, felder, platzhalter_text(), text.toDouble(), CQString(text));
        return;
    }
    haenge_wert_an(insert, felder, platzhalter_text(), gebunden,
                   CQString(QString::fromLatin1(puffer, laenge)));
}

void schreibe_feld_uint(bool insert, CSqlFelder& felder, const CQString& spalte, unsigned int wert,
                        bool als_zahl)
{
    felder.haenge_spalte_an(spalte);
    // With als_zahl the number 99999999 is a real value and is bound; otherwise it becomes NULL.
    if (wert == 99999999u && !als_zahl)
        haenge_wert_an(insert, felder, null_text());
    else
        haenge_wert_an(insert, felder, platzhalter_text(), wert, CQString());  // shown as the number
}

void schreibe_feld_int(bool insert, CSqlFelder& felder, const CQString& spalte, int wert)
{
    felder.haenge_spalte_an(spalte);
    haenge_wert_an(insert, felder, platzhalter_text(), wert, CQString());  // shown as the number
}

// The flag is stored as "X" or NULL; false is not written as "0" or an empty text.
void schreibe_feld_x(bool insert, CSqlFelder& felder, const CQString& spalte, bool wert)
{
    felder.haenge_spalte_an(spalte);
    static const QVariant x_wert(QStringLiteral("X"));
    static const CQString x_literal("'X'");
    if (wert)
        haenge_wert_an(insert, felder, platzhalter_text(), x_wert, x_literal);
    else
        haenge_wert_an(insert, felder, null_text());
}

// ---------------------------------------------------------------------------
// UTF-8 read as Windows-1252

CQString repariere_utf8_text(const CQString& text)
{
    const QChar c2(0x00C2), c3(0x00C3), e2(0x00E2);
    // Each sequence repaired below starts with one of these three characters, so text without them
    // is returned unchanged.
    if (text.isEmpty() || (!text.contains(c2) && !text.contains(c3) && !text.contains(e2)))
        return text;

    QString ergebnis;
    ergebnis.reserve(text.size());
    const int n = text.size();
    // A sequence takes two or three characters; the branches advance i past the extra ones and the
    // loop adds the last step.
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (i + 1 >= n || (c != c2 && c != c3 && c != e2)) {
            ergebnis += c;  // also a marker at the very end
            continue;
        }
        const QChar folge = text.at(i + 1);
        // The bytes C2 A7 stand for U+00A7, so the second character already is the wanted one and
        // only the marker is dropped.
        if (c == c2) {
            ergebnis += folge;
            ++i;
        } else if (c == c3) {
            // The second byte of these letters appears as its Windows-1252 character: U+00C4 is C3
            // 84, and 84 reads as U+201E.
            switch (folge.unicode()) {
            case 0x201E: ergebnis += QChar(0x00C4); break;
            case 0x2013: ergebnis += QChar(0x00D6); break;
            case 0x0153: ergebnis += QChar(0x00DC); break;
            case 0x0178: ergebnis += QChar(0x00DF); break;
            case 0x00A4: ergebnis += QChar(0x00E4); break;
            case 0x00B6: ergebnis += QChar(0x00F6); break;
            case 0x00BC: ergebnis += QChar(0x00FC); break;
            default: ergebnis += folge; break;
            }
            ++i;
        } else if (folge.unicode() == 0x201A) {
            if (i + 2 < n) {
                const QChar dritte = text.at(i + 2);
                ergebnis += dritte.unicode() == 0x00AC ? QChar(0x20AC) : dritte;
                i += 2;
            } else {
                ergebnis += folge;
                ++i;
            }
        } else {
            ergebnis += folge;
            ++i;
        }
    }
    return CQString(ergebnis);
}
