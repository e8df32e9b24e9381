/*
 * Keeps the state that XML readers share during a SAX parse: current element name, depth, parser
 * position and the reason for an abort. bereite_vor runs before the parse and looks up the
 * declared encoding; startDocument then resets the state, and startElement and endElement keep it
 * current. Derived handlers have to call the base versions of these, or name and depth no longer
 * match the document. The text conversions depend only on the text and the locale.
 */
#include "foundation/steuer/cxmlbasishandler.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/textwert.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/sprachcode.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Qt's reader descends one call level per element: more than this would
// risk its stack whatever the setting says.
constexpr unsigned kHoechsteTiefe = 4096;

// Names kept in lower case; a file with more lowers the others each time.
constexpr int kGemerkteNamen = 4096;

int tiefengrenze()
{
    // The cap is applied while the value is still unsigned, so a huge setting cannot turn negative
    // in the cast: 4000000000 gives 4096, 64 stays 64. With 0 even the root element is refused.
    return static_cast<int>(std::min(gib_sv_limit_xml_tiefe().gib_wert(), kHoechsteTiefe));
}

}  // namespace

CXmlBasisHandler::CXmlBasisHandler() : fgrenze(tiefengrenze()), fkomma(',') {}

CXmlBasisHandler::~CXmlBasisHandler() = default;

// Each early return leaves the encoding empty. The source is only stored, not owned, so it must
// outlive its use through gib_quelle.
void CXmlBasisHandler::bereite_vor(QXmlInputSource* quelle, const CQString& datei)
{
    fquelle = quelle;
    fencoding = CQString();
    if (datei.isEmpty()) return;
    CQIODatei f(datei);
    if (!f.oeffne(true, false, true, false, false)) return;

    QString kopf;
    // The declaration stands at the start, so 500 characters are enough to look at. Bytes are
    // taken as Latin-1 because the encoding is not known yet.
    for (int i = 0; i < 500; ++i) {
        const int c = f.lese_zeichen();
        if (c < 0) break;
        kopf += QChar::fromLatin1(static_cast<char>(c));
    }
    if (!kopf.startsWith(QLatin1String("<?xml"))) return;
    const int e = kopf.indexOf(QLatin1Char('>'));
    const int i = kopf.indexOf(QLatin1String("encoding"));
    // A hit behind the first ">" belongs to the content, for instance an attribute of the root
    // element, and is not the declaration's encoding.
    if (i < 0 || e < 0 || i >= e) return;

    // Skips the 8 letters of "encoding" and looks for either quote. In <?xml version="1.0"
    // encoding="ISO-8859-1"?> i is 20, p runs from 28 to the quote at 29, and the name fills 30 to
    // 39.
    int p = i + 8;
    while (p <= e && kopf[p] != QLatin1Char('"') && kopf[p] != QLatin1Char('\'')) ++p;
    if (p > e) return;
    QString name;
    for (++p; p < kopf.size(); ++p) {
        if (p > e) break;
        const QChar c = kopf[p];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) break;
        name += c;
    }
    fencoding = CQString(name);
}

double CXmlBasisHandler::gib_double(const CQString& text) const
{
    bool ok = false;
    double wert = text.toDouble(&ok);
    if (ok) return wert;

    // A group separator is never part of a value.
    QLocale locale;
    // Without this option a locale with a decimal point would read "1,234" as 1234. Here it
    // refuses, and the replacement below gives 1.234. Only this local copy of the locale is
    // changed.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    wert = locale.toDouble(text, &ok);
    if (ok) return wert;

    const QChar punkt = locale.decimalPoint();
    // The text already failed with the locale's own decimal sign in it, so exchanging the other
    // sign cannot help.
    if (text.contains(punkt)) return 0.0;
    QString ersetzt = text;
    if (punkt == QLatin1Char(','))
        ersetzt.replace(QLatin1Char('.'), punkt);
    else
        ersetzt.replace(QLatin1Char(','), QLatin1Char('.'));
    wert = CQString(ersetzt).toDouble(&ok);
    return ok ? wert : 0.0;
}

int CXmlBasisHandler::gib_int(const CQString& text) const
{
    return string_zu_int(wandle_zu_std_string(text));
}

int CXmlBasisHandler::gib_zeilennummer() const
{
    return flocator != nullptr ? flocator->lineNumber() : 0;
}

int CXmlBasisHandler::gib_spaltennummer() const
{
    return flocator != nullptr ? flocator->columnNumber() : 0;
}

void CXmlBasisHandler::setDocumentLocator(QXmlLocator* locator)
{
    flocator = locator;
}

bool CXmlBasisHandler::startDocument()
{
    felement = CQString();
    ftiefe = 0;
    ffehler.clear();
    // Read again for each document, so a setting changed since construction takes effect.
    fgrenze = tiefengrenze();
    return true;
}

bool CXmlBasisHandler::endDocument()
{
    // Not reached when the parse is aborted; the switch then lasts until the handler is destroyed,
    // so a handler should not be kept longer than needed.
    fkomma.beende();
    return true;
}

bool CXmlBasisHandler::startElement(const QString&, const QString&, const QString& qName,
                                    const QXmlAttributes&)
{
    // The key is the exact spelling: "Satz" and "SATZ" get separate entries that both give "satz".
    const auto it = fnamen_klein.constFind(qName);
    if (it != fnamen_klein.constEnd()) {
        felement = it.value();
    } else {
        felement = CQString(qName.toLower());
        if (fnamen_klein.size() < kGemerkteNamen) fnamen_klein.insert(qName, felement);
    }
    // Counts first, then compares: with a limit of 3 the third level passes and the fourth is
    // refused. ffehler is filled before returning false because Qt's reader then asks errorString
    // for the reason.
    if (++ftiefe <= fgrenze) return true;
    ffehler = QCoreApplication::translate("CXmlBasisHandler",
                                          "XML-Datei zu tief verschachtelt: mehr als %1 Ebenen "
                                          "(Zeile %2, Spalte %3) - Einlesen abgebrochen")
                  .arg(fgrenze)
                  .arg(gib_zeilennummer())
                  .arg(gib_spaltennummer());
    protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString("startElement"),
                          CQString(ffehler));
    return false;
}

bool CXmlBasisHandler::endElement(const QString&, const QString&, const QString&)
{
    // felement is not set back to the parent: after the end of b inside a, gib_element still gives
    // "b".
    if (ftiefe > 0) --ftiefe;
    return true;
}

QString CXmlBasisHandler::errorString() const
{
    return ffehler;
}

bool CXmlBasisHandler::fatalError(const QXmlParseException& exception)
{
    // Qt's asprintf takes %s as UTF-8, hence toUtf8. The position comes from the exception, so no
    // locator is needed.
    const QString text = QString::asprintf("Parse error at line %d, column %d (%s).",
                                           exception.lineNumber(), exception.columnNumber(),
                                           exception.message().toUtf8().constData());
    protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString("fatalError"),
                          CQString(text));
    return false;
}

QT_WARNING_POP
