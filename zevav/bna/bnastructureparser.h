// Reader of BNetzA XML files: the interruption records of a report file
// ("Unterbrechung", or "VU" of the regulator's data when reading for a
// network) and the single values of a web-service reply. Elements are
// matched by their local name. The records are kept per parser object, so
// that several threads may read at once.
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

    // Parses the whole input; false on a malformed document (logged as
    // "Parse fatal error at line %d, column %d (%s)."). The records completed
    // before an error stay with the parser.
    bool lese(QIODevice& eingabe);
    bool lese_datei(const CQString& datei);

    CQString gib_funktion() const { return ffunktion; }
    CQString gib_transaktionsnummer() const { return ftransaktionsnummer; }
    CQString gib_datum() const { return fdatum; }
    CQString gib_meldung() const { return fmeldung; }
    CQString gib_status_ws() const { return fstatus_ws; }

    // The records read, in file order; the caller takes them over.
    std::vector<std::unique_ptr<CBNAStoe>> gib_datensaetze();

private:
    void beginne_element(const QString& name);
    void setze_text(const QString& element, const QString& text);
    void beende_element(const QString& name);

    enum EText { LFDNR, NTRAFO, NTRAFO_PRODUKT, KTRAFO, KTRAFO_PRODUKT, NETZEBENE, VSU_1_14, VSU_1_15,
                 VSU_1_16, VSU_1_17, VSU_1_18, VSU_1_19, VSU_1_36, UNTERBRECHUNGSART, ANLASS, ANZAHL_TEXTE };

    CQString ftransaktionsnummer;
    CQString fdatum;
    CQString fmeldung;
    CQString ffunktion;
    CQString fstatus_ws;
    CQString ftexte[ANZAHL_TEXTE];
    CBNANetz* fbna_netz = nullptr;
    std::vector<std::unique_ptr<CBNAStoe>> fdatensaetze;
};
