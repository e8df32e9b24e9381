// Reader of every BNetzA XML file the program reads: the interruption
// records of a report file ("Unterbrechung"; "VU" of the regulator's data
// when reading for a network) and the single values of the upload tool's
// answer "Webclient_Response.xml". Elements are matched by their local name
// whatever their parent. The records and values are kept per parser object,
// so that several parsers may run at once.
//
// The input is outside input: a document type declaration, a record inside a
// record, an element inside a value, nesting deeper than
// "/Allgemein/limit_xml_tiefe", an overlong text, a number too large for its
// field or a begin that is no date end the parse with an error, and then no
// record is handed out. Empty values read as 0 (no value), never as
// 99999999.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/bna/cbnastoe.h"

#include <memory>
#include <vector>

class CBNANetz;
class QIODevice;

class BNAStructureParser {
public:
    BNAStructureParser();
    ~BNAStructureParser();
    BNAStructureParser(const BNAStructureParser&) = delete;
    BNAStructureParser& operator=(const BNAStructureParser&) = delete;

    // Records belong to this network; only with one set are "VU" records
    // taken.
    void setze_netz(CBNANetz* netz) { fbna_netz = netz; }

    // Parses the whole input; false on an error, logged as "Parse fatal
    // error at line %d, column %d (%s)." (see gib_fehler). After an error
    // the parser hands out no record. Each call starts afresh.
    bool lese(QIODevice& eingabe);
    bool lese_datei(const CQString& datei);

    // The answer's values: texts of "Funktion", "Transaktionsnummer",
    // "Datum", "Meldung" and "StatusWs".
    CQString gib_funktion() const { return ffunktion; }
    CQString gib_transaktionsnummer() const { return ftransaktionsnummer; }
    CQString gib_datum() const { return fdatum; }
    CQString gib_meldung() const { return fmeldung; }
    CQString gib_status_ws() const { return fstatus_ws; }

    // Why the last parse failed, with line and column; empty after success.
    CQString gib_fehler() const { return ffehler; }

    // The records read, in file order; the caller takes them over (a second
    // call gives none).
    std::vector<std::unique_ptr<CBNAStoe>> gib_datensaetze();

private:
    struct SLauf;

    CQString ftransaktionsnummer;
    CQString fdatum;
    CQString fmeldung;
    CQString ffunktion;
    CQString fstatus_ws;
    CQString ffehler;
    CBNANetz* fbna_netz = nullptr;
    std::vector<std::unique_ptr<CBNAStoe>> fdatensaetze;
};
