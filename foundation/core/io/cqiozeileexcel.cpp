/*
 * Splits a delimited line into elements, gives access to them by index and joins them into a line
 * again. Reading and writing both fetch the separator from one process-wide atomic, so changing it
 * affects objects that are already filled. lese_zeile first narrows the line to its trimmed part
 * and then walks through it field by field with one position. The number overloads of
 * setze_element format with itoa and end in the CQString overload.
 */
#include "foundation/core/io/cqiozeileexcel.h"

#include "foundation/core/zahlformat.h"
#include "foundation/steuer/cqfehler.h"

#include <QObject>

#include <atomic>
#include <ostream>

ORV_KLASSE_DEF(CQIOZeileExcel, CObjekt)

namespace {

std::atomic<char>& trennzeichen()
{
    // Created at the first call, so it is ready even if used while other statics are being
    // initialised.
    static std::atomic<char> zeichen{';'};
    return zeichen;
}

}  // namespace

CQIOZeileExcel::CQIOZeileExcel() = default;

CQIOZeileExcel::CQIOZeileExcel(const CQIOZeileExcel& other) : CObjekt(other), felemente(other.felemente) {}

CQIOZeileExcel& CQIOZeileExcel::operator=(const CQIOZeileExcel& other)
{
    felemente = other.felemente;
    return *this;
}

CQIOZeileExcel::~CQIOZeileExcel() = default;

void CQIOZeileExcel::ausgabe(std::ostream& os) const
{
    for (const CQString& e : felemente) os << e.toStdString() << "***" << '\n';
}

void CQIOZeileExcel::setze_trennzeichen(const char& zeichen)
{
    trennzeichen().store(zeichen);
}

char CQIOZeileExcel::gib_trennzeichen()
{
    return trennzeichen().load();
}

bool CQIOZeileExcel::lese_zeile(const CQString& zeile, const bool& trimmen)
{
    // Read once, so the whole line is split at the same character even if another thread changes
    // the separator meanwhile.
    const QChar s = QChar::fromLatin1(gib_trennzeichen());
    // White space around the line goes, but never the separator itself: with
    // a tab separator, empty fields at the ends keep their positions.
    auto ist_rand = [&s](QChar c) { return c != s && c.isSpace(); };
    int anfang = 0;
    int ende = zeile.size();
    while (anfang < ende && ist_rand(zeile[anfang])) ++anfang;
    while (ende > anfang && ist_rand(zeile[ende - 1])) --ende;
    const QString t = zeile.QString::mid(anfang, ende - anfang);
    const int n = t.size();
    felemente.clear();

    // A tab is no blank when it is the separator; otherwise skipping blanks would swallow empty
    // fields.
    auto ist_blank = [&s](QChar c) {
        return c == QLatin1Char(' ') || (c == QLatin1Char('\t') && s != QLatin1Char('\t'));
    };

    int p = 0;
    // The "<=" yields the last empty element: for "a;" n is 2, the first pass leaves p at 2, and a
    // second pass adds an empty element before p becomes 3.
    while (p <= n) {
        felemente.emplace_back();
        QString element;
        if (trimmen) {
            while (p < n && ist_blank(t[p])) ++p;
        }
        if (p < n && t[p] == QLatin1Char('"')) {
            ++p;
            int q = t.indexOf(QLatin1Char('"'), p);
            if (q < 0) q = n;
            element += t.mid(p, q - p);
            p = q < n ? q + 1 : n;
        }
        if (trimmen) {
            while (p < n && t[p] == QLatin1Char(' ')) ++p;
        }
        // The search starts behind a closing quote, so separators inside quotes do not split. Text
        // after the quote is appended: "a;b"c;d gives the elements a;bc and d.
        int i = t.indexOf(s, p);
        if (i < 0) i = n;
        // Counts the blanks at the end of the field; any other character resets it, so blanks
        // inside stay. For "a b " it ends at 1.
        int anzahl = 0;
        if (trimmen) {
            for (int k = p; k < i; ++k) {
                if (t[k] == QLatin1Char(' ') || t[k] == QLatin1Char('\t')) ++anzahl;
                else anzahl = 0;
            }
        }
        element += t.mid(p, i - anzahl - p);
        felemente.back() = CQString(element);
        p = i + 1;
    }
    return true;
}

int CQIOZeileExcel::gib_anzahl() const
{
    return static_cast<int>(felemente.size());
}

CQString CQIOZeileExcel::gib_element(const unsigned& index) const
{
    if (index < felemente.size()) return felemente[index];
    // Handled separately, because size() - 1 in the message below would wrap around for an empty
    // line.
    if (felemente.empty()) {
        throw CQFehler(E_FATALER_FEHLER, CQIOZeileExcel::klassen_id(), CQString("gib_element"),
                       CQString(QObject::tr("Es sind keine Elemente enthalten!")));
    }
    const QString text = QObject::tr("Index %1 nicht zulaessig! Erlaubter Indexbereich: 0 bis %2")
                             .arg(index)
                             .arg(static_cast<unsigned>(felemente.size() - 1));
    throw CQFehler(E_FATALER_FEHLER, CQIOZeileExcel::klassen_id(), CQString("gib_element"),
                   CQString(text));
}

void CQIOZeileExcel::setze_element(const unsigned& index, const CQString& wert)
{
    // The cast comes before the addition, so the largest unsigned index does not wrap to 0.
    if (felemente.size() <= index) felemente.resize(static_cast<std::size_t>(index) + 1);
    felemente[index] = wert;
}

void CQIOZeileExcel::setze_element(const unsigned& index, const unsigned int& wert)
{
    setze_element(index, CQString(itoa(wert, 0)));
}

void CQIOZeileExcel::setze_element(const unsigned& index, const int& wert)
{
    setze_element(index, CQString(itoa(wert, 0)));
}

void CQIOZeileExcel::setze_element(const unsigned& index, const double& wert)
{
    setze_element(index, CQString(itoa(wert, 0, -1, 0)));
}

void CQIOZeileExcel::entferne_leere_am_ende()
{
    while (!felemente.empty() && felemente.back().isEmpty()) felemente.pop_back();
}

void CQIOZeileExcel::schreibe(std::ostream& aus) const
{
    const QChar s = QChar::fromLatin1(gib_trennzeichen());
    QString text;
    for (std::size_t i = 0; i < felemente.size(); ++i) {
        const QString& e = felemente[i];
        if (i > 0) text += s;
        // Without quotes, trimming would drop the outer spaces and the separator would split the
        // element when the line is read back.
        const bool quoten = !e.isEmpty() && (e.startsWith(QLatin1Char(' ')) ||
                                             e.endsWith(QLatin1Char(' ')) || e.contains(s));
        if (quoten) text += QLatin1Char('"') + e + QLatin1Char('"');
        else text += e;
    }
    aus << text.toStdString() << '\n';
    aus.flush();
}
