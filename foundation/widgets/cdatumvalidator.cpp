#include "foundation/widgets/cdatumvalidator.h"

#include "foundation/widgets/czeitvdn.h"

#include <QDate>
#include <QRegExpValidator>
#include <QTime>
#include <QtGlobal>

namespace {
const char* const eingabemuster =
    "^[0-3]{0,1}\\d\\.[0-1]{0,1}\\d.([1-2][0-9][0-9][0-9]){0,1}\\s*[0-2]{0,1}\\d:[0-5]\\d(:[0-5]"
    "\\d){0,1}$";
const char* const lesemuster_sekunden =
    "^(\\d{0,1}\\d)\\.(\\d{0,1}\\d)\\.(\\d\\d\\d\\d){0,1}\\s*(\\d{0,1}\\d):(\\d\\d):(\\d\\d)$";
const char* const lesemuster_minuten =
    "^(\\d{0,1}\\d)\\.(\\d{0,1}\\d)\\.(\\d\\d\\d\\d){0,1}\\s*(\\d{0,1}\\d):(\\d\\d)$";

bool ist_ziffernfolge(const QString& text, int laenge)
{
    if (text.size() != laenge) return false;
    for (const QChar zeichen : text) {
        if (zeichen < QLatin1Char('0') || zeichen > QLatin1Char('9')) return false;
    }
    return true;
}
}  // namespace

// ---------------------------------------------------------------------------
// CDatumValidator

CDatumValidator::CDatumValidator(QObject* eltern, const CQString& name)
    : QValidator(eltern), fjahr_text("1753")
{
    (void)name;
    fregexp_validator = new QRegExpValidator(
        QRegExp(QString::fromLatin1(eingabemuster), Qt::CaseSensitive, QRegExp::RegExp), this);
}

CDatumValidator::~CDatumValidator() = default;

QValidator::State CDatumValidator::validate(QString& text, int& pos) const
{
    QString kopie = text;
    int stelle = pos;
    if (fregexp_validator->validate(kopie, stelle) != Acceptable) return Intermediate;
    const QDateTime zeit = gib_datum(CQString(text));
    if (!zeit.isValid()) return Intermediate;
    if (!fminimum.isNull() && fminimum > zeit) return Intermediate;
    if (!fmaximum.isNull() && fmaximum < zeit) return Intermediate;
    if (fjahr_text != QLatin1String("1753")) {
        const int jahr = zeit.date().year();
        const int bericht = static_cast<int>(fjahr_text.atoi());
        if (jahr < bericht) return Intermediate;
        if (fjahrpruefung && jahr != bericht) {
            if (fnur_berichtsjahr || jahr != bericht + 1) return Intermediate;
        }
    }
    return Acceptable;
}

void CDatumValidator::fixup(QString& text) const
{
    (void)text;
    qWarning("CDatumValidator: fixup");
}

QDateTime CDatumValidator::gib_datum(const CQString& text) const
{
    QRegExp muster(QString::fromLatin1(lesemuster_sekunden));
    bool mit_sekunden = muster.exactMatch(text);
    if (!mit_sekunden) {
        muster = QRegExp(QString::fromLatin1(lesemuster_minuten));
        if (!muster.exactMatch(text)) {
            qWarning("%s", qUtf8Printable(tr("CDatumValidator: Fehler im regExp")));
            return QDateTime();
        }
    }
    QString jahr = muster.cap(3);
    if (jahr.isEmpty()) jahr = fjahr_text;
    // The parts form "yyyy-MM-ddThh:mm:ss"; a part of another width makes
    // the date invalid, and so does the hour 24.
    if (!ist_ziffernfolge(jahr, 4)) return QDateTime(QDate(), QTime());
    const QDate datum(jahr.toInt(), muster.cap(2).toInt(), muster.cap(1).toInt());
    const QTime zeit(muster.cap(4).toInt(), muster.cap(5).toInt(),
                     mit_sekunden ? muster.cap(6).toInt() : 0);
    if (!datum.isValid() || !zeit.isValid()) return QDateTime(QDate(), QTime());
    return QDateTime(datum, zeit, Qt::LocalTime);
}

int CDatumValidator::pruefe(const CQString& text) const
{
    const QDateTime zeit = gib_datum(text);
    if (!zeit.isValid()) return 3;
    if (!fminimum.isNull() && zeit < fminimum) return 1;
    if (!fmaximum.isNull() && zeit > fmaximum) return 2;
    return 0;
}

void CDatumValidator::setze_minimum(const QDateTime& minimum)
{
    fminimum = minimum;
}

void CDatumValidator::setze_maximum(const QDateTime& maximum)
{
    fmaximum = maximum;
}

void CDatumValidator::setze_jahr_text(const CQString& jahr)
{
    fjahr_text = jahr;
}

void CDatumValidator::setze_jahrpruefung(const bool& jahrpruefung, const bool& nur_berichtsjahr)
{
    fjahrpruefung = jahrpruefung;
    fnur_berichtsjahr = nur_berichtsjahr;
}

// ---------------------------------------------------------------------------
// CZeitValidator

namespace {
QString minutenmuster()
{
    return ist_zeitformat_sekunden() ? QStringLiteral("^(\\d*)\\s*:([0-5]\\d)(:[0-5]\\d){0,1}$")
                                     : QStringLiteral("^(\\d*)\\s*:([0-5]\\d)$");
}
}  // namespace

CZeitValidator::CZeitValidator(QObject* eltern, const CQString& name)
    : QValidator(eltern),
      fmuster(ist_zeitformat_sekunden() ? QStringLiteral("^\\d*\\s*(:[0-5]\\d){1,2}$")
                                        : QStringLiteral("^\\d*\\s*:[0-5]\\d$"),
              Qt::CaseSensitive, QRegExp::RegExp)
{
    (void)name;
    fregexp_validator = new QRegExpValidator(fmuster, this);
}

CZeitValidator::~CZeitValidator() = default;

QValidator::State CZeitValidator::validate(QString& text, int& pos) const
{
    const State ergebnis = fregexp_validator->validate(text, pos);
    if (ergebnis == Intermediate) {
        QRegExp muster = fmuster;
        if (!muster.exactMatch(text) && QRegExp(QStringLiteral("\\d*")).exactMatch(text))
            return Acceptable;
    }
    return ergebnis;
}

void CZeitValidator::fixup(QString& text) const
{
    (void)text;
    qWarning("CZeitValidator: fixup");
}

int CZeitValidator::gib_stunden(const CQString& text) const
{
    if (text.startsWith(QLatin1Char(':'))) return 0;
    QRegExp muster(QStringLiteral("^(\\d*)"));
    if (muster.indexIn(text) < 0 || muster.cap(1).isEmpty()) return 99999999;
    bool ok = false;
    const int stunden = muster.cap(1).toInt(&ok, 10);
    return ok ? stunden : 99999999;
}

int CZeitValidator::gib_minuten(const CQString& text) const
{
    QRegExp muster(minutenmuster());
    if (!muster.exactMatch(text)) return 0;
    return muster.cap(2).toInt();
}

int CZeitValidator::gib_sekunden(const CQString& text) const
{
    if (!ist_zeitformat_sekunden()) return 0;
    QRegExp muster(QStringLiteral("^(\\d*)\\s*:([0-5]\\d):([0-5]\\d)$"));
    if (!muster.exactMatch(text)) return 0;
    return muster.cap(3).toInt();
}
