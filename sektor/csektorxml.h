// Exchange XML of the gas, water, sewage and district-heating sectors: the
// file frame every writer starts with, the column groups of a record's
// "Daten" element, multi-line texts as "item" lines, and the base of the
// readers with the state they share (counters, job log, line elements,
// refusal of a record whose handling raised an error).
//
// What differs between the sectors (sector number, section names, how
// flags and integers are written, which columns are left out) is given by
// the caller; nothing here knows a sector's tables.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cxmlbasishandler.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QHash>
#include <QStringList>
#include <QXmlAttributes>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

class CDBDaten;
class CDBTabelle;
class CQIODatei;
class CQLogBase;

// ---------------------------------------------------------------------------
// Writer

// The frame of one exchange file.
struct SSektorXmlRahmen {
    // 1 plain, 10 extended (attributes, date, time, customer version); every
    // number other than 0 and 10 also gives the Austrian root name.
    unsigned formatart = 10;
    unsigned berichtsjahr = 0;
    // Written only when not empty and "/Privat/MethodeXmlBericht" allows it.
    CQString stylesheet;
    // "Netzdaten", "Stoerungsdaten", "Odorierungsdaten", ...
    CQString abschnitt;
    // 1 gas, 2 water, 3 district heating, 4 sewage.
    int sparte = 1;
    int kundenversion = 99999999;
    // Lines end with LF; false: CR LF.
    bool nur_lf = true;
};

// One exchange file being written. The constructor sets "," as the
// program's decimal separator, opens the file for writing as UTF-8 text
// (replacing it; lines end as the frame says), writes the frame up to the open
// section and switches the writer's write-empty-values flag off. A file
// that cannot be opened throws CQFehler of type "FATALER FEHLER" with the
// given method and "Kann Datei '%1' nicht zum Schreiben oeffnen"; nothing
// is written then.
class CSektorXmlDatei {
public:
    CSektorXmlDatei(const CQString& dateiname, const SSektorXmlRahmen& rahmen,
                    const CQString& methode);
    CSektorXmlDatei(const CSektorXmlDatei&) = delete;
    CSektorXmlDatei& operator=(const CSektorXmlDatei&) = delete;
    // Finishes the file when beende was not called.
    ~CSektorXmlDatei();

    CXmlSchreiber& gib_schreiber() { return *fschreiber; }
    const CQString& gib_abschnitt() const { return fabschnitt; }
    // Closes all open elements and the file; false when writing failed.
    bool beende();

private:
    std::unique_ptr<CQIODatei> fdatei;
    std::unique_ptr<CXmlSchreiber> fschreiber;
    CQString fabschnitt;
    bool fbeendet = false;
};

// Writes a collection into one exchange file: the frame once, then
// schreibe(i) for i = 0 .. anzahl - 1 (each returns the error text of
// reading the record's details, empty when none); with a progress log a
// cancel ends the loop. The collected error texts are logged and shown in
// a critical message box once the file is closed. Returns the number of
// records written; throws as CSektorXmlDatei.
int exportiere_sektor_sammlung(const CQString& dateiname, const SSektorXmlRahmen& rahmen,
                               const CQString& methode, int anzahl, CQLogBase* fortschritt,
                               const std::function<CQString(int)>& schreibe);

// A record's columns kind by kind, each kind in the order of the table
// description: date/time, flags, doubles, integers (kinds g, i and r),
// texts. Enumerators, lists and long texts are not written.
struct SSektorXmlSpaltenregeln {
    // Columns left out of every group.
    std::vector<unsigned> ausser;
    // Flags: "1"/"0", or "Ja"/"Nein" with the attribute "text" holding the
    // word in the user-interface language.
    bool ja_nein = false;
    // An integer column (raw value, 99999999 unset); none: the writer's rule
    // (0 and 99999999 left out unless it writes empty values).
    std::function<void(CXmlSchreiber&, const CQString& name, unsigned spalte, int wert)> schreibe_int;
    // The double written for a column (raw value given); none: the value.
    std::function<double(unsigned spalte, double wert)> double_wert;
    // Decimal separator of the numbers; none: the writer's.
    QChar dezimalzeichen;
    // Attributes of a text column's element.
    std::function<CXmlAttribute(unsigned spalte, const CQString& text)> text_attribute;
};
void schreibe_sektor_spalten(CXmlSchreiber& x, const CDBDaten& daten,
                             const SSektorXmlSpaltenregeln& regeln);

// A number element as the writer's (0 and 99999999 left out unless it
// writes empty values) with the given decimal separator (none: the
// writer's).
void schreibe_sektor_zahl(CXmlSchreiber& x, const CQString& name, double wert,
                          const CXmlAttribute& attribute = CXmlAttribute(), QChar dezimalzeichen = QChar());

// The lines of a multi-line text: "\n\r", then "\r\n", then every "\n"
// become "\r"; split at "\r" keeping empty parts.
QStringList teile_sektor_zeilen(const QString& text);
// Opens name below parent and writes one "item" per line, empty lines
// included.
void schreibe_sektor_zeilen(CXmlSchreiber& x, const CQString& parent, const CQString& name,
                            const QString& text);

// The translated "Ja" or "Nein".
CQString gib_sektor_ja_nein(bool wert);

// ---------------------------------------------------------------------------
// Reader

// Column names of a table by name: the first column in description order
// whose database name equals the name apart from letter case (the readers
// see start tags in lower case).
class CSektorSpaltenIndex {
public:
    explicit CSektorSpaltenIndex(const CDBTabelle* tabelle = nullptr);
    // 99999999 for no such column.
    unsigned int suche(const QString& name) const;
    bool hat(const QString& name) const { return suche(name) != 99999999u; }

private:
    QHash<QString, unsigned int> fspalten;
};

// Base of the sector readers. The counters and the job log are shared by
// all sector readers of the process (one import at a time); startDocument
// resets the counters.
class CSektorXmlParser : public CXmlBasisHandler {
public:
    CSektorXmlParser();
    ~CSektorXmlParser() override;

    static int gib_anzahl_importiert();
    static int gib_anzahl_nicht_importiert();
    // Not owned; none: the central log only.
    static void setze_log(CQLogBase* log);
    static CQLogBase* gib_log();

    // Bounds of what one file can make a reader do.
    static constexpr int MAX_TEXTLAENGE = 1 << 20;
    static constexpr int MAX_UNTERDATENSAETZE = 10000;
    static constexpr int MAX_DOKUMENTE = 10000;

    bool startDocument() override;
    // Collects the character data of the current element; the reader takes
    // it (nimm_zeichen) when the next element starts or ends, so a text
    // reported in pieces arrives whole.
    bool characters(const QString& text) override;
    // Keeps the reason for lese_sektor_xml, then the base's log line.
    bool fatalError(const QXmlParseException& exception) override;
    const QString& gib_parsefehler() const { return fparsefehler; }

    // Message through the central log with the job log: 2 error, 4 warning,
    // 5 information.
    static void melde(int typ, const CQString& kontext, const CQString& text);
    // Information as a line of the job log, without one through the central
    // log.
    static void melde_info_zeile(const CQString& kontext, const CQString& text);

protected:
    static void zaehle_importiert();
    static void zaehle_nicht_importiert();

    // Runs one step of a callback. An error of the program's error base is
    // reported (its report operation) and the open record is marked refused;
    // false then.
    bool fuehre_aus(const std::function<void()>& schritt);
    // Whether a step of the open record raised an error; cleared at each
    // record start.
    bool ist_datensatz_fehlerhaft() const { return fdatensatz_fehler; }
    void beginne_datensatz();
    // The collected character data (emptied); empty when none came.
    QString nimm_zeichen();
    bool hat_zeichen() const { return !fzeichen.isEmpty(); }
    // text + zusatz, within MAX_TEXTLAENGE; beyond it the text stays and
    // one warning per record is logged.
    CQString haenge_an(const CQString& text, const QString& zusatz);

    // The text into the column by its data-type code: 1 flag (wahr_texte),
    // 4 double, 5 enumerator, 8 integer, 18 text, 21 statistics date; 6 only
    // with mit_verweis; other codes nothing. False when nothing was set.
    bool setze_wert(CDBDaten& daten, unsigned spalte, const CQString& text,
                    const std::vector<const char*>& wahr_texte, bool mit_verweis = false);

    // The document name of a path in a "doc" element: its file-name part
    // with as many leading characters removed as praefix has (the whole
    // name when shorter).
    static CQString gib_dokumentname(const CQString& pfad, const CQString& praefix);

    QXmlAttributes fattribute;
    int ftextziel = 0;
    unsigned int fzeilen = 0;
    CQString fitemtext;
    unsigned int fzeile = 0;
    unsigned int fspalte = 0;

private:
    bool fdatensatz_fehler = false;
    bool flaenge_gemeldet = false;
    QString fzeichen;
    QString fparsefehler;
};

// Reads a collection's file: "text" line (job log, else information),
// parse, then a record still open (oeffen_name gives its display text, or
// empty when none) is logged as "unvollstaendig" with the hint to check the
// file and removed (entferne). A file that cannot be read or is not
// well-formed is logged as input error naming the position. Returns
// (imported, not imported).
struct SSektorXmlImport {
    CQString start_text;
    CQString unvollstaendig_text;
    std::function<CQString()> offener_name;
    std::function<void()> entferne_offenen;
};
std::pair<int, int> importiere_sektor_datei(const CQString& dateiname, CSektorXmlParser& handler,
                                            CQLogBase* log, const SSektorXmlImport& auftrag);

// Parses the file with the handler (QXmlSimpleReader over a QFile); false
// with the reason when the file cannot be opened or is not well-formed (the
// handler keeps what it took before the error).
bool lese_sektor_xml(const CQString& dateiname, CSektorXmlParser& handler, CQString* fehler);

QT_WARNING_POP
