// Base of every SAX handler of the system's XML readers.
//
// From construction until the end of the document (or destruction) the
// handler's thread uses "," as internal decimal separator; afterwards that
// thread has again what it had before. Other threads are not affected.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/dezimaltrennzeichen.h"

#include <QHash>
#include <QtGlobal>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlDefaultHandler>

class CZeitVDN;

class CXmlBasisHandler : public QXmlDefaultHandler {
public:
    CXmlBasisHandler();
    CXmlBasisHandler(const CXmlBasisHandler&) = delete;
    CXmlBasisHandler& operator=(const CXmlBasisHandler&) = delete;
    ~CXmlBasisHandler() override;

    // Stores the input source and reads the encoding named in the XML
    // declaration of datei (empty when there is none).
    void bereite_vor(QXmlInputSource* quelle, const CQString& datei);

    // Date and time read from the text; a text in none of the date forms
    // raises the date class's input error (CQFehler of type 3). Callers
    // include the date class's header.
    template <class Z = CZeitVDN>
    Z gib_zeit(const CQString& text) const
    {
        return Z(text);
    }
    // C format, system locale, default locale, then with the other of "."
    // and "," replaced by the default locale's point; 0 when nothing reads.
    double gib_double(const CQString& text) const;
    // "" gives 99999999; a bad text 0 with the core reader's warning.
    int gib_int(const CQString& text) const;
    // Parser position; 0 without locator.
    int gib_zeilennummer() const;
    int gib_spaltennummer() const;

    const CQString& gib_element() const { return felement; }
    const CQString& gib_encoding() const { return fencoding; }
    QXmlInputSource* gib_quelle() const { return fquelle; }

    void setDocumentLocator(QXmlLocator* locator) override;
    bool startDocument() override;
    // Ends the switch to ",".
    bool endDocument() override;
    // element := qName in lower case. One level deeper: beyond
    // "/Allgemein/limit_xml_tiefe" levels (at most 4096) an input error is
    // logged and the parse ends (false). Handlers call both of the base.
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    // One level up.
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    int gib_tiefe() const { return ftiefe; }
    // Empty, or the reason why the handler ended the parse.
    QString errorString() const override;
    // Logs "Parse error at line %d, column %d (%s)." as syntax error; false.
    bool fatalError(const QXmlParseException& exception) override;

protected:
    CQString felement;
    QXmlInputSource* fquelle = nullptr;
    CQString fencoding;
    QXmlLocator* flocator = nullptr;

private:
    int ftiefe = 0;
    int fgrenze;
    // Element names in lower case by the name as the file spells it: a
    // document uses few names many times.
    QHash<QString, CQString> fnamen_klein;
    QString ffehler;
    CDezimaltrennzeichenWechsel fkomma;
};

QT_WARNING_POP
