// Reader of the damage exchange file: the SAX content handler that builds
// one damage record per "Schaden" element and, at its end tag, enters the
// record in the loaded-damage list or rejects it with a message.
//
// The handler runs on the worker thread of the import job. The test of a
// finished record against the loaded damages and its entry in the list run
// on the GUI thread (blocking until done), so that the list is never used
// from two threads at once.
#pragma once

#include "foundation/steuer/cxmlbasishandler.h"

#include <QHash>

#include <memory>
#include <utility>

class CCBaseLog;
class CSchaden;

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class CXmlSeParser : public CXmlBasisHandler {
public:
    CXmlSeParser();
    ~CXmlSeParser() override;

    bool startDocument() override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& text) override;

    int gib_anzahl_importiert() const { return fimportiert; }
    int gib_anzahl_ueberlesen() const { return fueberlesen; }
    // The import's log window (not owned); null: the program log.
    void setze_protokoll(CCBaseLog* log) { flog = log; }
    CCBaseLog* gib_protokoll() const { return flog; }

    // The record still open when the document ended inside a "Schaden";
    // null when none. Owned by the handler.
    CSchaden* gib_offenen_schaden() const { return fschaden.get(); }
    // Hands the open record over (null when none).
    std::unique_ptr<CSchaden> uebernimm_offenen_schaden();

    // The reason why the handler ended the parse, else the base's.
    QString errorString() const override;

private:
    // The whole character data of the current element.
    void verarbeite_text(const CQString& text);
    // Hands the text collected for the current element on, once it is
    // complete; false when it ends the parse.
    bool schliesse_text();
    void beende_schaden();
    // (table, column id) of an element name in the damage description;
    // (99999999, 99999999) when none.
    std::pair<unsigned int, unsigned int> suche_spalte(const QString& name);

    QXmlAttributes fattribute;
    std::unique_ptr<CSchaden> fschaden;
    int fbemerkungsmodus = 0;
    int fimportiert = 0;
    int fueberlesen = 0;
    CCBaseLog* flog = nullptr;
    // Character data of the current element, collected until its end tag
    // or the next start tag (the parser may deliver it in several calls).
    QString ftext;
    bool ftext_offen = false;
    QString fabbruch;
    QHash<QString, std::pair<unsigned int, unsigned int>> fspalten;
};

// Destroys a damage record on the GUI thread (its destructor leaves the
// loaded-damage list); null does nothing.
void verwerfe_schaden(std::unique_ptr<CSchaden> schaden);

QT_WARNING_POP
