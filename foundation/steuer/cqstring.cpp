#include "foundation/steuer/cqstring.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextCodec>

#include <cstdlib>
#include <cstring>
#include <ostream>

ORV_KLASSE_DEF(CQString, CObjekt)

CQString::CQString() = default;
CQString::CQString(QChar zeichen) : QString(zeichen) {}
CQString::CQString(const QString& text) : QString(text) {}
CQString::CQString(const QByteArray& bytes)
    : QString(QString::fromUtf8(bytes.constData(), static_cast<int>(qstrnlen(bytes.constData(), static_cast<uint>(bytes.size())))))
{
}
CQString::CQString(const char* text) : QString(QString::fromUtf8(text)) {}
CQString::CQString(const std::string& text) : QString(QString::fromUtf8(text.c_str())) {}
CQString::CQString(const CQString& other) : QString(other), CObjekt(other) {}
CQString::~CQString() = default;

CQString& CQString::operator=(const CQString& other)
{
    QString::operator=(other);
    return *this;
}

void CQString::ausgabe(std::ostream& os) const
{
    const QByteArray utf8 = toUtf8();
    os.write(utf8.constData(), utf8.size());
}

CQString CQString::mid(int pos, int n) const { return CQString(QString::mid(pos, n)); }

CQString CQString::section(QChar sep, int start, int end, QString::SectionFlags flags) const
{
    return CQString(QString::section(sep, start, end, flags));
}

CQString CQString::section_text(const QString& sep, int start, int end,
                                QString::SectionFlags flags) const
{
    return CQString(QString::section(sep, start, end, flags));
}

CQString CQString::toLower() const { return CQString(QString::toLower()); }
CQString CQString::toUpper() const { return CQString(QString::toUpper()); }
CQString CQString::trimmed() const { return CQString(QString::trimmed()); }
CQString CQString::simplified() const { return CQString(QString::simplified()); }

CQString CQString::remove(int pos, int n)
{
    QString::remove(pos, n);
    return *this;
}

namespace {

Qt::CaseSensitivity gross_klein_art(bool gross_klein)
{
    return gross_klein ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

bool CQString::contains(const QString& text, bool gross_klein) const
{
    return QString::contains(text, gross_klein_art(gross_klein));
}

bool CQString::startsWith(const QString& text, bool gross_klein) const
{
    return QString::startsWith(text, gross_klein_art(gross_klein));
}

int CQString::indexOf_zeichen(char zeichen, int von, bool gross_klein) const
{
    return indexOf(QChar::fromLatin1(zeichen), von, gross_klein_art(gross_klein));
}

int CQString::indexOf_text(const char* text, int von, bool gross_klein) const
{
    return indexOf(QString::fromUtf8(text), von, gross_klein_art(gross_klein));
}

int CQString::indexOf_string(const CQString& text, int von, bool gross_klein) const
{
    return indexOf(static_cast<const QString&>(text), von, gross_klein_art(gross_klein));
}

QStringList CQString::split_zeichen(QChar sep, bool leere_behalten) const
{
    return split(sep, leere_behalten ? Qt::KeepEmptyParts : Qt::SkipEmptyParts, Qt::CaseSensitive);
}

QStringList CQString::split_text(const QString& sep, bool leere_behalten) const
{
    return split(sep, leere_behalten ? Qt::KeepEmptyParts : Qt::SkipEmptyParts, Qt::CaseSensitive);
}

bool CQString::operator<(const CQString& other) const
{
    return static_cast<const QString&>(*this) < static_cast<const QString&>(other);
}

double CQString::toDouble(bool* ok) const
{
    bool erfolg = false;
    double wert = QString::toDouble(&erfolg);
    if (!erfolg) {
        // Without group separators: "12,250" is the decimal comma, never
        // twelve thousand two hundred and fifty.
        QLocale system = QLocale::system();
        system.setNumberOptions(system.numberOptions() | QLocale::RejectGroupSeparator);
        wert = system.toDouble(*this, &erfolg);
    }
    if (ok != nullptr)
        *ok = erfolg;
    return erfolg ? wert : 0.0;
}

unsigned int CQString::atoi() const
{
    const QByteArray latin1 = toLatin1();
    return static_cast<unsigned int>(std::atoi(latin1.constData()));
}

bool CQString::ist_ja() const
{
    static const char* const ja[] = {"X", "x", "Ja", "ja", "J", "j", "1"};
    for (const char* wort : ja) {
        if (*this == QLatin1String(wort))
            return true;
    }
    return false;
}

bool CQString::enthaelt_fuenf_ziffern() const
{
    int lauf = 0;
    for (int i = 0; i <= size(); ++i) {
        const QChar c = i < size() ? at(i) : QChar();
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++lauf;
        } else {
            if (lauf == 5)
                return true;
            lauf = 0;
        }
    }
    return false;
}

CQString CQString::ersetze_semikolon() const
{
    QString kopie(*this);
    kopie.replace(QLatin1Char(';'), QLatin1Char(','));
    return CQString(kopie);
}

CQString CQString::formatiere_zahl(const double& wert, const unsigned int& nachkommastellen)
{
    if (wert == 99999999.0)
        return CQString();
    const unsigned int n = nachkommastellen == 99999999u ? 0u : nachkommastellen;
    const QChar zeichen = gib_ausgabe_dezimalzeichen(false);
    QString text = QString::number(wert, 'g', 6);
    if (n > 0) {
        const bool exponent = text.contains(QLatin1Char('e'));
        if (!(exponent && wert >= 100000000.0))
            text = QString::number(wert, 'f', static_cast<int>(n));
        else
            return CQString(text);
    }
    if (zeichen != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), zeichen);
    return CQString(text);
}

std::ostream& operator<<(std::ostream& os, const CQString& text)
{
    text.ausgabe(os);
    return os;
}

char16_t* ansi_zu_unicode(const char* text)
{
    const char* quelle = text != nullptr ? text : "";
    QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
    const QString wandel = codec != nullptr ? codec->toUnicode(quelle, static_cast<int>(std::strlen(quelle)))
                                            : QString::fromLatin1(quelle);
    char16_t* ergebnis = new char16_t[static_cast<size_t>(wandel.size()) + 1];
    for (int i = 0; i < wandel.size(); ++i)
        ergebnis[i] = static_cast<char16_t>(wandel.at(i).unicode());
    ergebnis[wandel.size()] = u'\0';
    return ergebnis;
}

QChar& gespeichertes_ausgabe_dezimalzeichen()
{
    static QChar zeichen(QLatin1Char('.'));
    return zeichen;
}

QChar gib_ausgabe_dezimalzeichen(bool roh)
{
    const QChar zeichen = gespeichertes_ausgabe_dezimalzeichen();
    if (!roh && zeichen == QLatin1Char('s'))
        return QLocale::system().decimalPoint();
    return zeichen;
}
