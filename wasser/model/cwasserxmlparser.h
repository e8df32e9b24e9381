// The SAX handler that reads the water exchange XML back, in a networks pass
// (networks with their DVGW, option and 2013 satellites and comments) or a
// faults pass (faults with damages, supply-interruption stages, text blocks
// and documents). Each record is made in its collection at its start tag and
// judged at its end tag: kept (and checked) or removed again, each decision
// logged. A record still open when the next one of its kind starts is
// removed unfinished.
#pragma once

#include "sektor/csektorxml.h"

#include "foundation/steuer/cqstring.h"

#include <QSet>
#include <QXmlAttributes>

#include <memory>
#include <vector>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class CQLogBase;
class CSektorSpaltenIndex;
class CWasserNetz;
class CWasserNetzDVGW;
class CWasserSchaden;
class CWasserStoerung;
class CWasserVersorgungsstufen;

// Whether the water database holds a twin of a record (the water database
// object answers it). fehler is set when the query itself failed; a record
// whose test failed is not taken.
class CWasserXmlDatenbankPruefung {
public:
    virtual ~CWasserXmlDatenbankPruefung();
    virtual bool istNetzVorhanden(const CWasserNetz& netz, bool* fehler) = 0;
    virtual bool istStoerungVorhanden(const CWasserStoerung& stoerung, bool* fehler) = 0;
};

class CWasserXmlParser : public CSektorXmlParser {
public:
    // db null: the registered water database access when it answers the
    // test, else no record counts as stored (not owned).
    explicit CWasserXmlParser(CWasserXmlDatenbankPruefung* db = nullptr);
    ~CWasserXmlParser() override;

    // true networks pass, false faults pass; before parsing.
    void setze_modus(bool netze) { fnetzmodus = netze; }
    bool ist_netzmodus() const { return fnetzmodus; }

    // The record still being read; after the parse the document ended in it.
    CWasserNetz* gib_offenes_netz() const { return fnetz; }
    CWasserStoerung* gib_offene_stoerung() const { return fstoerung; }

    static int gib_anzahl_importiert() { return CSektorXmlParser::gib_anzahl_importiert(); }
    static int gib_anzahl_nicht_importiert() { return CSektorXmlParser::gib_anzahl_nicht_importiert(); }
    // The job's log (not owned; none: the central log only).
    static void setze_protokoll(CQLogBase* log) { setze_log(log); }

    bool startDocument() override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& text) override;

    // Names of fault files that draw no "Falscher Tag" warning (besides the
    // column names of the water tables).
    static bool ist_falscher_tag_stoerung(const QString& name);

private:
    void startElementNetz(const QString& name);
    void startElementStoerung(const QString& name);
    // The text collected for the current element, handed to its record.
    void gib_zeichen_ab();
    void charactersNetz(const CQString& text);
    void charactersDVGW(const CQString& text);
    void charactersStoerung(const CQString& text);
    void charactersSchaden(const CQString& text);
    void charactersVersorgungsstufe(const CQString& text);
    void endElementNetz(const QString& name);
    void endElementStoerung(const QString& name);
    void beende_netz();
    void beende_stoerung();
    // An unfinished record when its successor starts: removed, counted.
    void verwirf_offenes_netz();
    void verwirf_offene_stoerung();
    void haenge_an_textblock(const CQString& text);

    CWasserXmlDatenbankPruefung* fdb = nullptr;
    bool fnetzmodus = true;
    CWasserNetz* fnetz = nullptr;
    CWasserNetzDVGW* fdvgw = nullptr;
    CWasserStoerung* fstoerung = nullptr;
    CWasserSchaden* fschaden = nullptr;
    CWasserVersorgungsstufen* fstufe = nullptr;
    int ftextblock = 0;
    CQString fpuffer;
    // Year and number of every registered fault but the open one, gathered
    // at the first fault's end and kept up to date while the parse takes
    // faults: the twin test in memory without a walk over the registry.
    bool ist_nummer_frei(const CWasserStoerung& stoerung);
    QSet<QString> fnummern;
    bool fnummern_bereit = false;
    // Column indexes of the water tables by database name, built per parse.
    std::vector<std::unique_ptr<CSektorSpaltenIndex>> fspalten;
    const CSektorSpaltenIndex& spalten(unsigned int tabelle);
};

QT_WARNING_POP
