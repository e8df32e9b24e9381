// The SAX handler that reads the district-heating exchange XML back:
// networks or faults with their comment, remark, message text and
// documents. Each record element makes a record in its collection, child
// elements fill the columns named like them, and at the record's end tag the
// key, the twins in memory and in the database decide whether it is taken.
#pragma once

#include "sektor/csektorxml.h"

#include "foundation/steuer/cqstring.h"

#include <QPair>
#include <QSet>
#include <QXmlAttributes>

#include <utility>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class CFWNetz;
class CFWStoerung;
class CQLogBase;

// What the reader asks of the district-heating database: whether a twin of
// a record is stored. Without one no record counts as stored.
class CFWXmlDatenbankPruefung {
public:
    virtual ~CFWXmlDatenbankPruefung();
    // fehler is set when the test itself failed.
    virtual bool istNetzVorhanden(const CFWNetz& netz, bool* fehler) = 0;
    virtual bool istStoerungVorhanden(const CFWStoerung& stoerung, bool* fehler) = 0;
};

class CFWXmlParser : public CSektorXmlParser {
public:
    // db may be null (not owned).
    explicit CFWXmlParser(CFWXmlDatenbankPruefung* db = nullptr);
    ~CFWXmlParser() override;

    // True: a network file; false: a fault file.
    void setze_netzimport(bool netze) { fnetzimport = netze; }
    bool ist_netzimport() const { return fnetzimport; }

    // The job's log window (class-wide; none: the program log only).
    static void setze_protokollfenster(CQLogBase* log) { setze_log(log); }
    static int gib_anzahl_gelesen() { return gib_anzahl_importiert(); }
    static int gib_anzahl_ueberlesen() { return gib_anzahl_nicht_importiert(); }

    // The record still open; none after its end tag.
    CFWNetz* gib_aktuelles_netz() const { return fnetz; }
    CFWStoerung* gib_aktuelle_stoerung() const { return fstoerung; }

    bool startDocument() override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& text) override;
    QString errorString() const override { return QString(); }

    // Names (lower case) that draw a "Falscher Tag" warning in each mode.
    static bool istFalscherTagNetz(const QString& name);
    static bool istFalscherTagStoerung(const QString& name);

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
    // A record element that starts while another is open: the open one is
    // removed as incomplete.
    void verwirf_offenen();

    CFWXmlDatenbankPruefung* fdb = nullptr;
    bool fnetzimport = true;
    CFWNetz* fnetz = nullptr;
    CFWStoerung* fstoerung = nullptr;
    // (year, number) of the faults in the list, the open one excepted: the
    // twin test of a large file stays linear.
    QSet<QPair<unsigned int, QString>> fnummern;
};

// Reads a network file or a fault file into the district-heating
// collections (the records are not stored): (read, skipped). log and db may
// be null.
std::pair<int, int> importiere_fw_netze_xml(const CQString& dateiname, CQLogBase* log,
                                            CFWXmlDatenbankPruefung* db);
std::pair<int, int> importiere_fw_stoerungen_xml(const CQString& dateiname, CQLogBase* log,
                                                 CFWXmlDatenbankPruefung* db);

QT_WARNING_POP
