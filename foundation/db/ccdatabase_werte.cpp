// Value getters of result rows and the date/time, text and NULL field
// writers of CCDataBase.
#include "foundation/db/ccdatabase.h"

#include "foundation/db/sqltexte.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDateTime>

namespace {

// Both constants stand for "no value" in the raw getters. 99999999 is exact as a double, so
// comparing with == is reliable here; a stored 99999999 cannot be told from a missing value.
constexpr int kNichtGesetzt = 99999999;
constexpr double kNichtGesetztDouble = 99999999.0;

bool ist_leer(const QVariant& wert) { return !wert.isValid() || wert.isNull(); }

// The digits from position von to bis (exclusive) of the text; false when
// one is no digit.
bool lies_ziffern(const QString& text, int von, int bis, int& zahl)
{
    // On failure zahl holds the digits read so far and must not be used. Signs and blanks fail
    // too, as the test accepts only '0' to '9'.
    zahl = 0;
    for (int i = von; i < bis; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
        zahl = zahl * 10 + (c - '0');
    }
    return true;
}

// Exactly "yyyy-MM-dd hh:mm:ss" or "yyyy-MM-dd hh:mm:ss.zzz", the form the
// writers store and SQLite hands back as text, with a valid date and time;
// false for every other text (the general reading takes it then).
bool lies_gespeicherte_zeit(const QString& text, int (&teile)[7])
{
    // The length is checked before anything else because the fixed positions read below would
    // otherwise lie behind the end of a shorter text.
    const int laenge = text.size();
    if (laenge != 19 && laenge != 23)
        return false;
    if (text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-') || text.at(10) != QLatin1Char(' ') ||
        text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char(':'))
        return false;
    if (laenge == 23 && text.at(19) != QLatin1Char('.'))
        return false;
    // teile runs from year to millisecond. The last part is preset to 0 since the 19 character
    // form has no milliseconds to overwrite it.
    teile[6] = 0;
    if (!lies_ziffern(text, 0, 4, teile[0]) || !lies_ziffern(text, 5, 7, teile[1]) ||
        !lies_ziffern(text, 8, 10, teile[2]) || !lies_ziffern(text, 11, 13, teile[3]) ||
        !lies_ziffern(text, 14, 16, teile[4]) || !lies_ziffern(text, 17, 19, teile[5]) ||
        (laenge == 23 && !lies_ziffern(text, 20, 23, teile[6])))
        return false;
    // The last week of March and of October is left to the general reading,
    // which knows the local clock's changes.
    if ((teile[1] == 3 || teile[1] == 10) && teile[2] >= 25)
        return false;
    // The digits alone would let 2023-02-30 or hour 24 pass, so the calendar and clock ranges are
    // checked at the end.
    return QDate::isValid(teile[0], teile[1], teile[2]) && QTime::isValid(teile[3], teile[4], teile[5], teile[6]);
}

// Pads on the left, so 7 becomes "07"; a number with more than two digits is not cut.
QString zwei(int wert) { return QString::number(wert).rightJustified(2, QLatin1Char('0')); }

// "yyyy-MM-dd HH:mm:ss" of valid parts of a year from 0 to 9999, written in
// place: one per stored time.
QString iso_text(int jahr, int monat, int tag, int stunde, int minute, int sekunde)
{
    char text[20];
    // The year is split into two pairs so that all seven parts have two digits: 2024 becomes 20
    // and 24. A year outside 0 to 9999 would give characters that are no digits, which is why the
    // callers must check the range.
    const int teile[] = {jahr / 100, jahr % 100, monat, tag, stunde, minute, sekunde};
    const char trenner[] = {'\0', '-', '-', ' ', ':', ':'};
    int n = 0;
    for (int i = 0; i < 7; ++i) {
        // The two halves of the year stand together, so separators begin at the month: i = 2 takes
        // trenner[1], a '-', and i = 4 takes trenner[3], the blank. This makes 14 digits and 5
        // separators, 19 characters, and the length is passed on, so no terminator is needed.
        if (i >= 2) text[n++] = trenner[i - 1];
        text[n++] = static_cast<char>('0' + teile[i] / 10);
        text[n++] = static_cast<char>('0' + teile[i] % 10);
    }
    return QString::fromLatin1(text, n);
}

// ISO date, a blank, the ISO time of the parts (no milliseconds).
QString iso_text(const QDateTime& zeit)
{
    const QDate datum = zeit.date();
    const QTime uhrzeit = zeit.time();
    const int jahr = datum.year();
    // Invalid parts and years the two-digit pairs cannot hold are left to Qt's own formatting.
    if (!datum.isValid() || !uhrzeit.isValid() || jahr < 0 || jahr > 9999)
        return datum.toString(Qt::ISODate) + QLatin1Char(' ') + uhrzeit.toString(Qt::ISODate);
    return iso_text(jahr, datum.month(), datum.day(), uhrzeit.hour(), uhrzeit.minute(), uhrzeit.second());
}

}  // namespace

// NULL becomes the empty text, so callers cannot tell the two apart. Under eMSSQL trailing blanks
// are cut while leading ones stay, and under eOracle the text passes through repariere_utf8_text.
CQString CCDataBase::gib_text(const QVariant& wert) const
{
    if (ist_leer(wert))
        return CQString();
    QString text = wert.toString();
    if (ftyp == eMSSQL) {
        int ende = text.size();
        while (ende > 0 && text.at(ende - 1) == QLatin1Char(' '))
            --ende;
        text.truncate(ende);
    } else if (ftyp == eOracle) {
        return repariere_utf8_text(CQString(text));
    }
    return CQString(text);
}

// NULL, an empty text and a failed conversion all give the "no value" constant, so a caller needs
// just one comparison. How the text is read depends on the kind of database.
double CCDataBase::gib_double_roh(const QVariant& wert) const
{
    if (ist_leer(wert))
        return kNichtGesetztDouble;
    const QString text = wert.toString();
    if (text.isEmpty())
        return kNichtGesetztDouble;
    bool ok = false;
    double zahl = 0.0;
    switch (ftyp) {
    case eAccess:
        // Under eAccess the exact text "0" counts as no value. This shows only to callers of the
        // raw getter, because gib_double turns both into 0.0.
        if (text == QLatin1String("0"))
            return kNichtGesetztDouble;
        zahl = wert.toDouble(&ok);
        break;
    case eOracle: {
        // A text refused at first is tried once more with points for commas, so "3,14" is read as
        // "3.14". With a thousands point, "1.234,5" becomes "1.234.5", which is no number either.
        zahl = CQString(text).toDouble(&ok);
        if (!ok) {
            QString punkt = text;
            punkt.replace(QLatin1Char(','), QLatin1Char('.'));
            zahl = CQString(punkt).toDouble(&ok);
        }
        break;
    }
    case eMSSQL: {
        // Blanks are removed inside the number as well, so "1 234.5" is read as "1234.5".
        QString ohne = text;
        ohne.remove(QLatin1Char(' '));
        zahl = CQString(ohne).toDouble(&ok);
        break;
    }
    default:
        zahl = wert.toDouble(&ok);
        break;
    }
    return ok ? zahl : kNichtGesetztDouble;
}

double CCDataBase::gib_double(const QVariant& wert) const
{
    const double zahl = gib_double_roh(wert);
    return zahl == kNichtGesetztDouble ? 0.0 : zahl;
}

// A value that does not convert to int directly goes through gib_double_roh and is cut toward
// zero: the text "12.7" gives 12 and "-12.7" gives -12.
int CCDataBase::gib_int_roh(const QVariant& wert) const
{
    if (ist_leer(wert))
        return kNichtGesetzt;
    bool ok = false;
    int zahl = wert.toInt(&ok);
    if (!ok) {
        const double d = gib_double_roh(wert);
        if (d == kNichtGesetztDouble)
            return kNichtGesetzt;
        zahl = static_cast<int>(d);
    }
    // A zero that comes from an empty text is a missing value, not a number.
    if (zahl == 0 && wert.toString().isEmpty())
        return kNichtGesetzt;
    return zahl;
}

int CCDataBase::gib_int(const QVariant& wert) const
{
    const int zahl = gib_int_roh(wert);
    return zahl == kNichtGesetzt ? 0 : zahl;
}

// Unlike gib_int_roh this does not fall back to the double reading, so the text "12.7" gives -1
// just as NULL does. A stored -1 looks the same to the caller.
int CCDataBase::gib_int_oder_minus1(const QVariant& wert) const
{
    if (ist_leer(wert))
        return -1;
    bool ok = false;
    const int zahl = wert.toInt(&ok);
    return ok ? zahl : -1;
}

// A digit 1 anywhere in the text decides: "1" and "-1" give 1, "0" gives 0. NULL keeps its own
// result, so the return value has three states.
int CCDataBase::gib_bool_roh(const QVariant& wert) const
{
    if (ist_leer(wert))
        return kNichtGesetzt;
    return gib_text(wert).contains(QLatin1Char('1')) ? 1 : 0;
}

bool CCDataBase::gib_bool(const QVariant& wert, bool standard) const
{
    // NULL must be caught before gib_bool_roh is asked, since its 99999999 is not 0 and would read
    // as true. An empty text that is not NULL gives false, not standard.
    if (ist_leer(wert))
        return standard;
    return gib_bool_roh(wert) != 0;
}

// Only the capital letter alone is true. NULL is false, because gib_text turns it into the empty
// text.
bool CCDataBase::gib_x_flag(const QVariant& wert) const
{
    return gib_text(wert) == QLatin1String("X");
}

QDateTime CCDataBase::gib_datum_zeit(const QVariant& wert) const
{
    if (ist_leer(wert))
        return QDateTime();
    QDateTime zeit = wert.toDateTime();
    if (!zeit.isValid() && wert.type() == QVariant::String) {
        // Drivers that keep date/time columns as text (SQLite) hand back the
        // form the writers store: "yyyy-MM-dd hh:mm:ss[.zzz]".
        const QString text = wert.toString().trimmed();
        // Each format has to match the whole text, so one without milliseconds fails here and is
        // taken by the second, shorter format. If both fail, the result is invalid.
        zeit = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        if (!zeit.isValid())
            zeit = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return zeit;
}

CZeitVDN CCDataBase::gib_zeit(const QVariant& wert) const
{
    // The stored text form is read by hand: the general reading tries up to
    // three parsers on it, and lists of many rows read it several times a row.
    if (wert.type() == QVariant::String && !wert.isNull()) {
        int teile[7];
        // teile is complete only when the reading succeeded. It holds the year first while the
        // constructor is given the day first, hence the indices 2, 1, 0.
        if (lies_gespeicherte_zeit(wert.toString(), teile))
            return CZeitVDN(teile[2], teile[1], teile[0], teile[3], teile[4], teile[5], teile[6]);
    }
    const QDateTime zeit = gib_datum_zeit(wert);
    if (zeit.isNull())
        return CZeitVDN();
    return CZeitVDN(zeit);
}

// Builds a literal with its delimiters, to be put into the statement text. typ forces the form of
// another kind; eKeineAngabe takes that of this connection. 5 March 2024, 14:07:09 becomes
// #03/05/2024 14 : 07 : 09# under eAccess and '2024-03-05 14:07:09' in the default case.
CQString CCDataBase::gib_zeit_literal(const CZeitVDN& zeit, int typ) const
{
    const int art = typ == eKeineAngabe ? ftyp : typ;
    const QString uhrzeit =
        zwei(zeit.gib_stunde()) + ':' + zwei(zeit.gib_minute()) + ':' + zwei(zeit.gib_sekunde());
    const QString jahr =
        zeit.gib_jahr() == 0 ? QStringLiteral("0000") : QString::number(zeit.gib_jahr());
    switch (art) {
    case eAccess: {
        QString t = uhrzeit;
        t.replace(QLatin1Char(':'), QLatin1String(" : "));
        return CQString(QLatin1Char('#') + zwei(zeit.gib_monat()) + '/' + zwei(zeit.gib_tag()) + '/'
                        + jahr + ' ' + t + '#');
    }
    // The mask given to TO_DATE has to stay in step with the order and separators iso_text writes.
    case eOracle:
        return CQString(QStringLiteral("TO_DATE('%1', 'YYYY-MM-DD HH24:MI:SS')")
                            .arg(iso_text(zeit.gib_qdatetime())));
    case eMSSQL: {
        // The date follows fdatumsformat of this object, the one part of the literal that is
        // configurable; the time is in ISO form.
        const QDateTime qzeit = zeit.gib_qdatetime();
        return CQString(QLatin1Char('\'') + qzeit.date().toString(fdatumsformat) + ' '
                        + qzeit.time().toString(Qt::ISODate) + '\'');
    }
    default:
        return CQString(QLatin1Char('\'') + jahr + '-' + zwei(zeit.gib_monat()) + '-'
                        + zwei(zeit.gib_tag()) + ' ' + uhrzeit + '\'');
    }
}

// Doubles each quote, so it's becomes it''s; the enclosing quotes are left to the caller. MySQL by
// default also treats a backslash as an escape character, so it is doubled there.
CQString CCDataBase::maskiere_text(const CQString& text) const
{
    QString ergebnis = text;
    ergebnis.replace(QLatin1Char('\''), QLatin1String("''"));
    if (ftyp == eMySQL)
        ergebnis.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return CQString(ergebnis);
}

// The direct way leaves out eMSSQL, whose date depends on fdatumsformat, and eOracle with
// milliseconds, which iso_text does not write. Those cases, and times that are ambiguous locally,
// go on through QDateTime. An invalid time is stored as NULL.
void CCDataBase::schreibe_feld_zeit(bool insert, CSqlFelder& felder, const CQString& spalte,
                                    const CZeitVDN& zeit, bool millisekunden) const
{
    // A time of a day without a change of offset is its parts: no
    // conversion through the zone (one per stored time of a bulk save).
    if (!zeit.ist_ungueltig() && ftyp != eMSSQL && !(ftyp == eOracle && millisekunden) &&
        zeit.ist_eindeutige_ortszeit()) {
        // The column is appended before its value in each of these writers. A path that appended
        // just one of the two would shift the following values against their columns.
        felder.haenge_spalte_an(spalte);
        const QString wert = iso_text(zeit.gib_jahr(), zeit.gib_monat(), zeit.gib_tag(), zeit.gib_stunde(),
                                      zeit.gib_minute(), zeit.gib_sekunde());
        haenge_wert_an(insert, felder,
                       CQString(ftyp == eOracle ? QStringLiteral("TO_DATE(?, 'YYYY-MM-DD HH24:MI:SS')")
                                                : QStringLiteral("?")),
                       QVariant(wert), CQString());
        return;
    }
    const QDateTime qzeit = zeit.ist_ungueltig() ? QDateTime() : zeit.gib_qdatetime();
    if (!qzeit.isValid()) {
        schreibe_feld_null(insert, felder, spalte);
        return;
    }
    schreibe_feld_qdatetime(insert, felder, spalte, qzeit, millisekunden);
}

// millisekunden has an effect under eOracle only: 14:07:09.250 is then bound with its fraction and
// read by TO_TIMESTAMP. Otherwise the fraction is dropped and 14:07:09 is stored.
void CCDataBase::schreibe_feld_qdatetime(bool insert, CSqlFelder& felder, const CQString& spalte,
                                         const QDateTime& zeit, bool millisekunden) const
{
    if (!zeit.isValid()) {
        schreibe_feld_null(insert, felder, spalte);
        return;
    }
    felder.haenge_spalte_an(spalte);
    QString wert;
    QString text = QStringLiteral("?");
    if (ftyp == eOracle && millisekunden) {
        wert = zeit.date().toString(Qt::ISODate) + ' ' + zeit.time().toString(QStringLiteral("HH:mm:ss.zzz"));
        text = QStringLiteral("TO_TIMESTAMP(?, 'YYYY-MM-DD HH24:MI:SS.FF3')");
    } else if (ftyp == eOracle) {
        wert = iso_text(zeit);
        text = QStringLiteral("TO_DATE(?, 'YYYY-MM-DD HH24:MI:SS')");
    } else if (ftyp == eMSSQL) {
        wert = zeit.date().toString(fdatumsformat) + ' ' + zeit.time().toString(Qt::ISODate);
    } else {
        wert = iso_text(zeit);
    }
    // Shown quoted, as gib_sql_literal shows the text.
    haenge_wert_an(insert, felder, CQString(text), QVariant(wert), CQString());
}

void CCDataBase::schreibe_feld_null(bool insert, CSqlFelder& felder, const CQString& spalte) const
{
    felder.haenge_spalte_an(spalte);
    haenge_wert_an(insert, felder, null_text());
}

// An empty text is stored as NULL, which gib_text reads back as empty. Longer texts are cut
// silently to max_laenge, counted in QString's UTF-16 units and not in bytes; 0 or a negative
// limit means no cut.
void CCDataBase::schreibe_feld_text(bool insert, CSqlFelder& felder, const CQString& spalte,
                                    int max_laenge, const CQString& text) const
{
    felder.haenge_spalte_an(spalte);
    if (text.isEmpty()) {
        haenge_wert_an(insert, felder, null_text());
        return;
    }
    QString wert = text;
    if (max_laenge > 0 && wert.size() > max_laenge)
        wert.truncate(max_laenge);
    // Elsewhere gib_sql_literal shows the text as maskiere_text does.
    haenge_wert_an(insert, felder, platzhalter_text(), QVariant(wert),
                   ftyp == eMySQL ? CQString(QLatin1Char('\'') + maskiere_text(CQString(wert)) + '\'') : CQString());
}
