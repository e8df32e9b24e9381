// The SAX handler that reads the sewage exchange XML back: networks or faults
// with their remark, message text and documents. Each record element makes a
// record in its collection, child elements fill the columns named like them
// (compared in lower case), and at the record's end tag the key, the twins
// in memory and in the database decide whether it is taken.
#pragma once

#include "sektor/csektorxml.h"

#include "foundation/steuer/cqstring.h"

#include <QPair>
#include <QSet>
#include <QXmlAttributes>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class CAWNetz;
class CAWStoerung;
class CQLogBase;

// What the reader asks of the sewage database: whether a twin of a record
// is stored. Without one no record counts as stored.
class CAWXmlDatenbankPruefung {
public:
    virtual ~CAWXmlDatenbankPruefung();
    // fehler is set when the test itself failed.
    virtual bool ist_netz_vorhanden(const CAWNetz& netz, bool* fehler) = 0;
    virtual bool ist_stoerung_vorhanden(const CAWStoerung& stoerung, bool* fehler) = 0;
};

class CAWXmlParser : public CSektorXmlParser {
public:
    // db may be null (not owned).
    explicit CAWXmlParser(CAWXmlDatenbankPruefung* db = nullptr);
    ~CAWXmlParser() override;

    // True: a network file; false: a fault file.
    void setze_netzmodus(bool netze) { fnetzmodus = netze; }
    bool ist_netzmodus() const { return fnetzmodus; }

    // The record still open; none after its end tag.
    CAWNetz* gib_aktuelles_netz() const { return fnetz; }
    CAWStoerung* gib_aktuelle_stoerung() const { return fstoerung; }

    bool startDocument() override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    bool characters(const QString& text) override;

    // Names that draw no "Falscher Tag" warning in each mode (lower case).
    static bool ist_bekannt_netz(const QString& name);
    static bool ist_bekannt_stoerung(const QString& name);

private:
    void startElementNetz(const CQString& name);
    void startElementStoerung(const CQString& name);
    void charactersNetz(const CQString& text);
    void charactersStoerung(const CQString& text);
    void endElementNetz(const QString& name);
    void endElementStoerung(const QString& name);
    // Hands the collected character data of the current element on.
    void gib_zeichen_ab();
    void lehne_netz_ab(const CQString& text);
    void lehne_stoerung_ab(const CQString& text);

    // A record element that starts while another is open: the open one
    // is removed as incomplete.
    void verwirf_offenen();

    CAWXmlDatenbankPruefung* fdb = nullptr;
    bool fnetzmodus = true;
    CAWNetz* fnetz = nullptr;
    CAWStoerung* fstoerung = nullptr;
    // (year, number) of the faults in the list, the open one excepted:
    // the twin test of a large file stays linear.
    QSet<QPair<unsigned int, QString>> fnummern;
};

// Reads a network file or a fault file into the sewage collections (the
// records are not stored); (taken, rejected). log may be null.
// db may be null (no database test).
std::pair<int, int> importiere_aw_netze_xml(const CQString& dateiname, CQLogBase* log,
                                            CAWXmlDatenbankPruefung* db);
std::pair<int, int> importiere_aw_stoerungen_xml(const CQString& dateiname, CQLogBase* log,
                                                 CAWXmlDatenbankPruefung* db);

QT_WARNING_POP
