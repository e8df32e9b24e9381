// Network operators: the record of one operator, the process-wide operator
// tables filled from the operator list file (or by the database reading),
// their look-ups and the normalisation of operator numbers and names; the
// customer list files of firms, regional centres and station names.
//
// The tables are plain process-wide containers without lock: they are
// filled by the start-up job's worker before forms and evaluations use
// them, otherwise on the GUI thread. Text keys are ordered by character
// code.
#pragma once

#include "zevav/model/cvdnmisc.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CNetzBetreiberData;
class CQIODatei;
class CQIOZeileExcel;

using CNetzBetreiberZeiger = std::shared_ptr<CNetzBetreiberData>;
using CNetzBetreiberTabelle = std::map<CQString, CNetzBetreiberZeiger>;

// Bounds of the operator and customer list readers: longer lines are passed
// over, lines beyond the count are not read (both logged).
constexpr int MAX_BETREIBERLISTE_ZEILENLAENGE = 4000;
constexpr int MAX_BETREIBERLISTE_ZEILEN = 100000;

class CNetzBetreiberData : public CObjekt {
public:
    ORV_KLASSE

    // All texts empty, date unset.
    CNetzBetreiberData();
    explicit CNetzBetreiberData(const CQString& nummer);
    // The order of the database reading.
    CNetzBetreiberData(const CQString& nummer, const CQString& name, const CQString& wirksame_region,
                       const CQString& suchname, const CQString& postsitz, const CQString& bundesland,
                       const CQString& regionscode, const CQString& status, const CQString& bna_evunr,
                       const CQString& bna_netznr);
    // The ten texts; the date stays unset.
    CNetzBetreiberData(const CNetzBetreiberData& other);
    CNetzBetreiberData& operator=(const CNetzBetreiberData& other) = delete;
    ~CNetzBetreiberData() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CQString fnummer;
    CQString fwirksame_region;
    CQString fname;
    CQString fsuchname;
    CQString fpostsitz;
    CQString fbundesland;
    CQString fregionscode;
    // "del" marks a deleted operator; the import also writes "mod", "new".
    CQString fstatus;
    CQString fbna_evunr;
    CQString fbna_netznr;
    CZeitVDN fmoddatum;

    // ---- the process-wide tables ----
    // number -> name, every operator (also deleted ones)
    static CNetzbetreiberMap& namen();
    // number -> name, operators whose status is not "del"
    static CNetzbetreiberMap& aktive_namen();
    // number -> record; a record replaced by a re-read lives on while a
    // region holds it.
    static CNetzBetreiberTabelle& betreiber();
    // region code -> region text
    static CNetzbetreiberMap& regionstexte();
    // federal state -> region code
    static CNetzbetreiberMap& bundeslaender();
    // number -> effective region code
    static CNetzbetreiberMap& betreiberregionen();
    // number -> alternative number (Austrian list)
    static CNetzbetreiberMap& alternativnummern();
    // Hands the active names and the alternative numbers to the VDN
    // miscellany (its operator catalogue); the start-up does it before the
    // miscellany exists, a filling again.
    static void registriere_vdnmisc_quellen();
    // Set when the operator list file has been read.
    static bool ist_eingelesen();
    static void setze_eingelesen(bool an);

    // ---- look-ups (copies; nothing changes a table) ----
    // The record for exactly that number, or null.
    static CNetzBetreiberZeiger gib_betreiber(const CQString& nummer);
    static CQString gib_region(const CQString& nummer);
    static CQString gib_region_zu_bundesland(const CQString& land);
    static CQString gib_regionstext(const CQString& code);
    // The first code (code order) whose text is exactly the text.
    static CQString gib_regionscode(const CQString& text);
    // aus_liste: the Austrian list's alternative number, else the network
    // module's (gib_alternativnummer_netz).
    static CQString gib_alternativnummer(const CQString& nummer, bool aus_liste);
    // Empty without record.
    static CQString gib_bna_evunr(const CQString& nummer);
    // The record's BNetzA network number (also an empty one); "1" without
    // record.
    static CQString gib_bna_netznr(const CQString& nummer);
    // Of the first operator (number order) with that BNetzA number.
    static CQString gib_name_zu_bna_evunr(const CQString& bna);
    static CQString gib_nummer_zu_bna_evunr(const CQString& bna);
    // The first operator whose non-empty search key contains the search key
    // of the text.
    static CQString suche_nummer_zu_name(const CQString& text);

    // Outside the Austrian capture modes a number of at least 0 gets its
    // blanks replaced by "0" and is filled to 4 characters with leading
    // "0"; any other text stays.
    static CQString normalisiere_nummer(const CQString& text);
    // Lower case without blanks, "-", ".", ",", "/", "&"; "ß" -> "ss",
    // "²" -> "2".
    static CQString gib_suchname(const CQString& text);

    // ---- operator list file ----
    // Reads "network_operator.inf" (customer version 23),
    // "netzbetreiber_oesterreich.inf" (Austrian capture modes) or
    // "vdn_netzbetreiber.inf" into the tables: the one in the user's data
    // folder (gib_benutzer_datenordner), else the one of the installation
    // folders. Throws CQFehler (FATALER FEHLER) when there is none or it
    // cannot be opened; the name and record tables are empty then.
    static void importiere_netzbetreiber();
    // The same from a given path (empty: no list, the tables emptied).
    static void importiere_netzbetreiber_datei(const CQString& pfad);
    // Completion of every filling of the tables (file or database): the
    // active names, the network module's operator maps and the operator
    // catalogue of the bundle (CVDNmisc).
    static void schliesse_einlesen_ab();

    // ---- customer list files (full path; "" on success, else the error
    // text; nothing is thrown) ----
    static CQString lese_firmen(const CQString& pfad);
    static CQString gib_firma(unsigned nummer);
    // 99999999 when no firm has that name.
    static unsigned gib_firmennummer(const CQString& name);
    static CQString lese_regionalzentren(const CQString& pfad);
    static CQString lese_umsetztabelle(const CQString& pfad);
    static CQString gib_umsetzung(const CQString& text);
    // The text with the key of the first applicable entry (code order; the
    // key found before position key length) replaced everywhere; empty
    // when none applies.
    static CQString setze_um(const CQString& text);

    // The start-up reading of the customer version's list files from the
    // installation folders: "firmen.inf" (versions 2 and 20),
    // "regionalzentren.inf" (2), "stationsnamen.csv" (3); an error text of
    // a reader is logged.
    static void lade_kundenlisten();

    // firm number -> name
    static std::map<unsigned, CQString>& firmen();
    // regional-centre names in file order
    static std::vector<CQString>& regionalzentren();
    // text -> replacement
    static CNetzbetreiberMap& umsetztabelle();
};

// The operator's name: in the Austrian capture modes the operator catalogue
// text (gib_vdnmisc_text, the number itself when unknown), else the name
// table's entry (empty when unknown).
CQString gib_katalogtext(const CQString& nummer);

// The operator's class in the operator list: its effective region code
// ("w" groups it under the aggregate operator "9997"); empty when unknown.
CQString gib_betreiberklasse(const CQString& evunummer);

// Normalisation of the exchange XML's operator numbers: unchanged while
// "CInfoBasis/sboesterreich" is on; else as normalisiere_nummer, but only a
// value above 0 is filled ("0" stays).
CQString normalisiere_xml_netzbetreibernummer(const CQString& text);

// Every line of an open list file, comments cut, trimmed and split at ";",
// handed to zeile_fertig; the file is closed at the end. Lines longer than
// MAX_BETREIBERLISTE_ZEILENLAENGE are passed over, reading stops after
// MAX_BETREIBERLISTE_ZEILEN lines; both are logged under the method name.
void lies_betreiberliste_zeilen(CQIODatei& datei, const char* methode,
                                const std::function<void(const CQIOZeileExcel&)>& zeile_fertig);
