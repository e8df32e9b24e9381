/*
 * Validators that judge the text of a field and sound signalton on refusal. The number check
 * exists once, in pruefe_intern: validate runs it without a message, pruefe passes one in and
 * keeps it for the getters. Numbers that are merely unfinished count as Intermediate, so that
 * typing can go on. The text validators test a set of switches or a regular expression.
 */
#include "foundation/widgets/cvalidatoren.h"

#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegExp>

#include <limits>

namespace {
QString tr_qobject(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

QString kurzform(double wert)
{
    // The shortest digits that read back as the same double, so a limit of 0.1 appears as 0.1
    // without a rounding tail.
    return QString::number(wert, 'g', QLocale::FloatingPointShortest);
}
}  // namespace

// ---------------------------------------------------------------------------
// CDoubleValidator

CDoubleValidator::CDoubleValidator(QObject* eltern)
    : QValidator(eltern),
      fbottom(-std::numeric_limits<double>::infinity()),
      ftop(std::numeric_limits<double>::infinity())
{
}

CDoubleValidator::CDoubleValidator(double bottom, double top, int decimals, QObject* eltern)
    : QValidator(eltern), fbottom(bottom), ftop(top), fdecimals(decimals)
{
}

CDoubleValidator::~CDoubleValidator() = default;

QValidator::State CDoubleValidator::validate(QString& text, int& pos) const
{
    (void)pos;
    // A null message is allowed; this const path leaves fmeldung as it is.
    return pruefe_intern(text, nullptr);
}

QValidator::State CDoubleValidator::pruefe(QString& text, int& pos)
{
    (void)pos;
    fmeldung = CQString();
    CQString meldung;
    // The message also gets filled for a value below the minimum, although the state is then
    // Intermediate and no sound is given.
    const State ergebnis = pruefe_intern(text, &meldung);
    fmeldung = meldung;
    return ergebnis;
}

QValidator::State CDoubleValidator::pruefe_intern(const QString& text, CQString* meldung) const
{
    const CQString kopie(text);
    // Common exit of the refusals: stores the reason if one is wanted, sounds and yields Invalid,
    // on which a QLineEdit drops the input.
    auto ungueltig = [&](const QString& grund) {
        if (meldung) *meldung = grund;
        signalton();
        return Invalid;
    };

    // Must precede the test for a mere beginning, which would let a lone "-" pass as Intermediate.
    if (fbottom >= 0.0 && kopie.trimmed().startsWith(QLatin1Char('-')))
        return ungueltig(tr_qobject("Zahlenstring enthält unzulässiges '-'"));

    // Empty text, "-", "." or "-." is the beginning of a number and no error yet.
    const QRegExp nur_anfang(QStringLiteral(" *-?\\.? *"));
    if (nur_anfang.exactMatch(kopie)) return Intermediate;

    bool ok = false;
    double wert = kopie.toDouble(&ok);
    const int anzahl_e = kopie.count(QLatin1Char('e'), Qt::CaseInsensitive);

    if (!ok) {
        // An unfinished exponent is cut off and the mantissa judged alone: "1.5e-" loses "e-" at
        // position 3 and goes on as 1.5. An exponent at position 0 has no mantissa yet and stays
        // Intermediate.
        const QRegExp exponent(QStringLiteral("[Ee][+-]?\\d*$"));
        const int stelle = exponent.indexIn(kopie);
        if (stelle == 0) return Intermediate;
        if (stelle < 0 || anzahl_e != 1) return ungueltig(tr_qobject("unzulässiger Zahlenstring"));
        bool mantisse_ok = false;
        wert = kopie.left(stelle).toDouble(&mantisse_ok);
        if (!mantisse_ok) return ungueltig(tr_qobject("Mantisse fehlerhaft"));
    }

    const int punkt = kopie.indexOf(QLatin1Char('.'));
    // Decimal places are counted only without an exponent. With fdecimals 2, "1.234" has three
    // digits after the point and is refused.
    if (punkt >= 0 && anzahl_e == 0) {
        int ziffern = 0;
        for (int i = punkt + 1; i < kopie.size() && kopie.at(i).isDigit(); ++i) ++ziffern;
        if (ziffern > fdecimals)
            return ungueltig(
                tr_qobject("Maximale Zahl der Kommastellen %1 überschritten").arg(fdecimals));
    }

    // Too small is not refused, since more digits may follow: with a minimum of 10, the "1" of
    // "12" must be allowed.
    if (wert < fbottom) {
        if (meldung) *meldung = tr_qobject("Minimalwert %1 unterschritten").arg(kurzform(fbottom));
        return Intermediate;
    }
    if (wert > ftop)
        return ungueltig(tr_qobject("Maximalwert %1 überschritten").arg(kurzform(ftop)));
    return Acceptable;
}

// The single setters pass through this virtual method with the other two values unchanged, so an
// override sees their changes too.
void CDoubleValidator::setRange(double bottom, double top, int decimals)
{
    fbottom = bottom;
    ftop = top;
    fdecimals = decimals;
}

void CDoubleValidator::setBottom(double bottom)
{
    setRange(bottom, ftop, fdecimals);
}

void CDoubleValidator::setTop(double top)
{
    setRange(fbottom, top, fdecimals);
}

void CDoubleValidator::setDecimals(int decimals)
{
    setRange(fbottom, ftop, decimals);
}

// ---------------------------------------------------------------------------
// CStringValidator

CStringValidator::CStringValidator(QObject* eltern) : QValidator(eltern) {}

CStringValidator::CStringValidator(bool nur_klein, bool rand_erlaubt, QObject* eltern,
                                   const bool& nur_latin1, CQString name,
                                   const bool& apostroph_erlaubt)
    : QValidator(eltern),
      fnur_klein(nur_klein),
      frand_erlaubt(rand_erlaubt),
      fnur_latin1(nur_latin1),
      fapostroph_erlaubt(apostroph_erlaubt)
{
    (void)name;
}

CStringValidator::~CStringValidator() = default;

QValidator::State CStringValidator::validate(QString& text, int& pos) const
{
    (void)pos;
    // With these settings there is nothing to test and the copy is saved.
    if (!fnur_klein && frand_erlaubt && !fnur_latin1) return Acceptable;
    const CQString kopie(text);
    bool ok = true;
    // A trimmed text shorter than the original has white space at one of its ends.
    if (!frand_erlaubt && kopie.trimmed().size() < kopie.size()) ok = false;
    // Digits and punctuation do not change in toLower and therefore pass.
    if (ok && fnur_klein && kopie != kopie.toLower()) ok = false;
    if (ok && fnur_latin1) {
        for (const QChar zeichen : text) {
            // toLatin1 returns 0 for a character outside Latin-1, for example the euro sign
            // U+20AC, whereas "ä" passes.
            if (zeichen.toLatin1() == 0) {
                ok = false;
                break;
            }
        }
    }
    if (ok && !fapostroph_erlaubt && text.contains(QLatin1Char('\''))) ok = false;
    if (ok) return Acceptable;
    signalton();
    return Invalid;
}

// ---------------------------------------------------------------------------
// CRegStringValidator

CRegStringValidator::CRegStringValidator(CQString muster, QObject* eltern)
    : QRegExpValidator(QRegExp(muster, Qt::CaseSensitive, QRegExp::RegExp), eltern)
{
}

CRegStringValidator::~CRegStringValidator() = default;

QValidator::State CRegStringValidator::validate(QString& text, int& pos) const
{
    const State ergebnis = QRegExpValidator::validate(text, pos);
    // The state is passed on unchanged, so an Intermediate text can stay in the field despite the
    // sound.
    if (ergebnis != Acceptable) signalton();
    return ergebnis;
}
