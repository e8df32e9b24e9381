// Picks single values out of an XML file by short key expressions:
//   "element"                   the text of every such element
//   "element attribut"          the attribute's value of such an element
//   "element attribut wert..."  the text of such an element whose attribute
//                               has exactly that value (rest of the key,
//                               joined with single blanks)
#pragma once

#include "foundation/steuer/cxmlbasishandler.h"

#include <vector>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class CXmlInfo : public CXmlBasisHandler {
public:
    CXmlInfo();
    ~CXmlInfo() override;

    void setze_schluessel(const std::vector<CQString>& schluessel);
    void setze_trenner(const CQString& trenner) { ftrenner = trenner; }
    // false: the latest text wins; true: texts are joined with the separator.
    void setze_mehrfach(bool mehrfach) { fmehrfach = mehrfach; }
    // One value per key, in the keys' order.
    const std::vector<CQString>& gib_werte() const { return fwerte; }

    bool startDocument() override;
    // Keeps the element name as written; false beyond the base's depth.
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    bool characters(const QString& text) override;

private:
    // A key split into its parts (once per parse).
    struct SSchluessel {
        QString element;
        QString attribut;
        QString wert;
        bool hat_attribut = false;
        bool hat_wert = false;
    };
    static SSchluessel zerlege(const CQString& schluessel);

    CQString ftrenner;
    std::vector<CQString> fschluessel;
    std::vector<SSchluessel> fteile;
    std::vector<CQString> fwerte;
    int findex = -1;
    bool fmehrfach = false;
};

// Reads values from one file with a CXmlInfo.
class CXmlInfoLeser {
public:
    explicit CXmlInfoLeser(const CQString& datei);
    ~CXmlInfoLeser();

    // Used only together with mehrfach.
    void setze_trenner(const CQString& trenner) { ftrenner = trenner; }
    void setze_mehrfach(bool mehrfach) { fmehrfach = mehrfach; }

    // One value per key; empty values for a missing or unreadable file. A
    // parse error ends the parse silently with what was read before.
    std::vector<CQString> lies(const std::vector<CQString>& schluessel);

private:
    CXmlInfo fhandler;
    CQString fdatei;
    CQString ftrenner;
    bool fmehrfach = false;
};

QT_WARNING_POP
