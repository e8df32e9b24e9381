/*
 * Fills a list of values, one per key, in a single pass over an XML file, driven by the events
 * QXmlSimpleReader sends to the handler. An attribute value is stored as soon as its element
 * opens, while a text needs two events: startElement remembers the key's position in findex, and
 * characters stores the text there until endElement clears it. The keys must be set before the
 * parse, because startDocument splits them and sizes the result list. CXmlInfoLeser connects file,
 * reader and handler.
 */
#include "foundation/steuer/cxmlinfo.h"

#include <QFile>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlSimpleReader>

CXmlInfo::SSchluessel CXmlInfo::zerlege(const CQString& schluessel)
{
    // Empty parts are skipped, so several blanks count as one: "a b c  d" gives element "a",
    // attribute "b" and value "c d".
    const QStringList teile = schluessel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    SSchluessel s;
    if (!teile.isEmpty()) s.element = teile[0];
    if (teile.size() > 1) {
        s.attribut = teile[1];
        s.hat_attribut = true;
    }
    if (teile.size() > 2) {
        s.wert = teile.mid(2).join(QLatin1Char(' '));
        s.hat_wert = true;
    }
    return s;
}

CXmlInfo::CXmlInfo() : ftrenner(";") {}

CXmlInfo::~CXmlInfo() = default;

void CXmlInfo::setze_schluessel(const std::vector<CQString>& schluessel)
{
    fschluessel = schluessel;
}

bool CXmlInfo::startDocument()
{
    CXmlBasisHandler::startDocument();
    felement = CQString();
    findex = -1;
    // One value per key, also when the handler parses a second time.
    fwerte.assign(fschluessel.size(), CQString());
    fteile.clear();
    for (const CQString& s : fschluessel) fteile.push_back(zerlege(s));
    return true;
}

bool CXmlInfo::startElement(const QString& namespaceURI, const QString& localName,
                            const QString& qName, const QXmlAttributes& atts)
{
    // A refusal by the base is passed on, and returning false makes the reader stop parsing.
    if (!CXmlBasisHandler::startElement(namespaceURI, localName, qName, atts)) return false;
    felement = CQString(qName);
    for (std::size_t n = 0; n < fteile.size(); ++n) {
        const SSchluessel& s = fteile[n];
        if (s.element != qName) continue;
        if (!s.hat_attribut) {
            findex = static_cast<int>(n);
            continue;
        }
        for (int a = 0; a < atts.count(); ++a) {
            if (atts.qName(a) != s.attribut) continue;
            if (!s.hat_wert) {
                felement = CQString();
                findex = -1;
                // An attribute value replaces the one of an earlier element, also when fmehrfach
                // is set.
                fwerte[n] = CQString(atts.value(a));
            } else if (atts.value(a) == s.wert) {
                felement = fschluessel[n];
                findex = static_cast<int>(n);
            }
        }
    }
    return true;
}

bool CXmlInfo::endElement(const QString& namespaceURI, const QString& localName,
                          const QString& qName)
{
    CXmlBasisHandler::endElement(namespaceURI, localName, qName);
    felement = CQString();
    findex = -1;
    return true;
}

bool CXmlInfo::characters(const QString& text)
{
    // A negative findex means that no key waits for text, so text between other elements is
    // dropped here.
    if (findex < 0 || static_cast<std::size_t>(findex) >= fwerte.size()) return true;
    CQString& wert = fwerte[static_cast<std::size_t>(findex)];
    // The first text is stored without a separator: "a" and then "b" with ";" give "a;b".
    if (!fmehrfach || wert.isEmpty()) {
        wert = CQString(text);
    } else {
        // Appended in place: joining many texts stays linear.
        wert.append(ftrenner);
        wert.append(text);
    }
    return true;
}

CXmlInfoLeser::CXmlInfoLeser(const CQString& datei) : fdatei(datei) {}

CXmlInfoLeser::~CXmlInfoLeser() = default;

std::vector<CQString> CXmlInfoLeser::lies(const std::vector<CQString>& schluessel)
{
    fhandler.setze_schluessel(schluessel);
    if (fmehrfach) {
        fhandler.setze_mehrfach(fmehrfach);
        fhandler.setze_trenner(ftrenner);
    }
    QFile datei(fdatei);
    if (!datei.open(QIODevice::ReadOnly)) return std::vector<CQString>(schluessel.size());

    QXmlInputSource quelle(&datei);
    QXmlSimpleReader leser;
    leser.setContentHandler(&fhandler);
    leser.parse(&quelle);

    std::vector<CQString> werte = fhandler.gib_werte();
    // Keeps one value per key even if the parse ended before startDocument sized the list.
    werte.resize(schluessel.size());
    return werte;
}

QT_WARNING_POP
