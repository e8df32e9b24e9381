// The network collection: one process-wide store of every loaded or created
// yearly network record (the network list of netzliste.h), its key index of
// the full networks, the index of the virtual networks by (mother key,
// virtual network number) and the set of report years. CGGDatensaetze is a
// handle on that store; a new handle never makes a second store. The store
// has no lock: it is changed by one thread at a time.
#pragma once

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/netzliste.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class CCBaseLog;
class CSt_base;

using CNetzIndex = std::map<CSchluessel, std::shared_ptr<CGGDatensatz>>;
using CVirtNetzSchluessel = std::pair<CSchluessel, QString>;
using CVirtNetzIndex = std::map<CVirtNetzSchluessel, std::shared_ptr<CGGDatensatzVirtuell>>;
using CNetzVektor = std::vector<CNetzZeiger>;
using CVollnetzVektor = std::vector<std::shared_ptr<CGGDatensatz>>;

class CGGDatensaetze : public CObjekt {
public:
    ORV_KLASSE

    // Makes sure the store exists.
    CGGDatensaetze();
    // Refused: throws CFehler (PROGRAMMIERFEHLER, "Copy-Konstruktor").
    CGGDatensaetze(const CGGDatensaetze& other);
    CGGDatensaetze& operator=(const CGGDatensaetze& other) = delete;
    // The store stays.
    ~CGGDatensaetze() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Binary network files are not supported: both show a critical message
    // and do nothing else. (0 read, 0 skipped) and false.
    std::pair<int, int> importiere_binaer(const CQString& datei, int optionen);
    bool exportiere_binaer(const CQString& datei);

    // ---- exchange XML files (netzxml_datei.cpp) ----
    // The year-sorted networks that pass the year, operator and schema
    // filter into a new file: mode 0 standard form, 1 to 9 XUEV standard
    // form (capture modes OA and OB), 10 and above the full form (19: 10 or
    // 11 as the networks ask). Jahr 0 and an empty operator take all in the
    // full form, "0000" every operator in the standard form. Returns the
    // networks taken (0 when cancelled before writing); throws CQFehler
    // when the file cannot be written.
    int exportiere_xml(const CQString& datei, uint32_t jahr, const CQString& evunummer, unsigned modus,
                       const CQString& schema, CCBaseLog* log);
    // The anonymised networks (operators "9996" to "9998") of the year in
    // the standard form; "Berichtsjahr" also without any.
    int exportiere_xml_anonym(const CQString& datei, uint32_t jahr);
    // One network into a file of its own, with the stylesheet line when the
    // writer's report method allows one.
    bool exportiere_netz_xml(const std::shared_ptr<CGGDatensatz>& netz, const CQString& datei,
                             const CQString& stylesheet, bool vollformat);
    // (networks read, networks skipped) of the registered exchange-file
    // reader; a network left unfinished by the file is removed again.
    std::pair<int, int> importiere_xml(const CQString& datei, CCBaseLog* log);

    // ---- anonymising (netzanonym.cpp) ----
    // Sums the real networks of the year into one anonymised network per
    // class, writes those to the file and removes them again. Empty on
    // success, else "Anonymisieren der Netzdaten fehlerhaft" (binary: always).
    // Throws CQFehler when the file cannot be opened.
    CQString anonym(const CQString& datei, uint32_t jahr, bool binaer);

    // ---- creation and indexes ----
    // A new full network for the key, registered in the store; empty outside
    // server (1) and client (2) mode. Throws CQFehler (EINGABEFEHLER) when the
    // network exists or the server gives no answer; nothing is created then.
    static std::shared_ptr<CGGDatensatz> neuesNetz(const CSchluessel& schluessel);
    // A new virtual network below the first full network matching the mother
    // key (none: no mother), indexed under (mother key, number) in every
    // mode. Throws CQFehler when that pair is indexed.
    static std::shared_ptr<CGGDatensatzVirtuell> neuesVirtNetz(const CSchluessel& mutter_schluessel,
                                                                const CQString& netz_nr,
                                                                const CQString& beschreibung);
    // neuesVirtNetz with the mother's key, then the given mother.
    static std::shared_ptr<CGGDatensatzVirtuell> erzeuge_virtuelles_netz(
        const std::shared_ptr<CGGDatensatz>& mutter, const CQString& netz_nr, const CQString& beschreibung);
    // Each indexed virtual network gets the full network of its mother key
    // (gib_netz_zu_schluessel), or none.
    static void verknuepfe_mutternetze();
    // Rebuilds year set, key index and virtual-network index from the list;
    // throws CQFehler at the first duplicate (what was indexed before stays).
    static void aktualisiere_felder();
    // Takes the record out of the list and out of the index entries that
    // hold exactly this record.
    static void entferne_netz(const CNetzZeiger& netz);
    // Told by the destructors of full and virtual records with the address
    // of the record being destroyed. Every entry of the store owns its
    // record, so that record is in none of them and nothing is to do;
    // entries of other records with an equal key stay.
    static void melde_netz_ab(const CGGDatensatzBasis* netz);

    // ---- checks (netzpruefung_jahr.cpp) ----
    // Runs the rule check (pruefe_netz) on the key-index networks of the
    // year in key order: an empty operator number takes every operator;
    // auswahl 0 takes the networks outside OA and OB, 1 only those, a
    // negative value all, any other none. The number checked, or -1 at the
    // first network with findings (the later ones stay unchecked).
    static int pruefe_netze(uint32_t jahr, const CQString& evunummer, int auswahl);

    // ---- carry-over into a network of another year ----
    // Master data, yearly values and stamps from the source to the freshly
    // created target; changes only the target.
    static void uebernimm_netzdaten(const std::shared_ptr<CGGDatensatz>& quelle,
                                    const std::shared_ptr<CGGDatensatz>& ziel);
};

// ---- services of the server client (access mode 2); until registered the
// server gives no answer and finds nothing ----
struct SNetzServerDienste {
    // istNetzVorhanden: empty when the server gives no answer.
    std::function<std::optional<bool>(const CSchluessel&)> ist_netz_vorhanden;
    // holeNetzViaSchluessel: a new record built from the answer, or empty.
    std::function<std::shared_ptr<CGGDatensatz>(const CSchluessel&)> hole_netz_via_schluessel;
    // gib_datensatz_basis: the record the server returns, or empty.
    std::function<CNetzZeiger(const CSchluessel&)> gib_datensatz_basis;
};
void setze_netz_server_dienste(const SNetzServerDienste& dienste);
const SNetzServerDienste& gib_netz_server_dienste();


// Shows a critical message box (title, text, OK) on the GUI thread; a
// replacement shows it elsewhere, an empty one restores the box.
using FNetzMeldung = std::function<void(const CQString& titel, const CQString& text)>;
void setze_netz_meldungsanzeige(FNetzMeldung anzeige);
// True while a service is registered.
bool ist_netz_meldungsanzeige_gesetzt();

// ---- the store ----
// Created empty on first use.
CNetzIndex& gib_netz_index();
CVirtNetzIndex& gib_virtnetz_index();
size_t gib_anzahl_netze();
bool hat_netze();
bool hat_netz_index();
// Empties list, year set, virtual-network index and key index; the records
// are released only after every container is empty.
void leere_netze();
std::set<uint32_t> gib_jahre();
// The year set itself (creation and index rebuild fill it).
std::set<uint32_t>& gib_netzjahre_aenderbar();
// 0 for an empty year set.
uint32_t gib_letztes_jahr();
// "00011".
CQString gib_version_netzdatei();

// ---- by key or id ----
// Mode 2: the server's network (not stored). Else the key index's network,
// failing that the mother of a matching virtual network; or empty.
std::shared_ptr<CGGDatensatz> gib_netz_zu_schluessel(const CSchluessel& schluessel);
// Mode 2: the server's record. Mode 1: the first list entry that matches the
// key (CSchluessel::passt_zu) or has its year, operator number, voltage
// group and network number. Any other mode: empty.
CNetzZeiger gib_netzdaten_zu_schluessel(const CSchluessel& schluessel);
CNetzZeiger gib_netz_zu_id(int32_t id);
// An empty key (year 0) for an unknown id.
CSchluessel gib_schluessel_zu_id(int32_t id);
std::shared_ptr<CGGDatensatzVirtuell> gib_virtuelles_netz(const CSchluessel& mutter_schluessel,
                                                          const CQString& netz_nr);
// First index entry (index order) whose mother key matches and whose record
// has the database id.
std::shared_ptr<CGGDatensatzVirtuell> gib_virtuelles_netz_zu_id(const CSchluessel& mutter_schluessel,
                                                                int32_t id);
bool ist_virtuelles_netz_vorhanden(const CGGDatensatzBasis& netz, const CQString& netz_nr);
std::shared_ptr<CGGDatensatz> gib_netz_jahr_betreiber_nummer(uint32_t jahr, const CQString& evunummer,
                                                             const CQString& netz_nr);

// ---- by attributes (list order unless said otherwise) ----
// No fault: the whole list. Else the networks of the fault's voltage level
// (medium voltage: of its capture mode too); none for a fault of no level.
CNetzVektor gib_netze_zu_stoerung(const CSt_base* stoerung);
CNetzVektor gib_netze_im_jahr(uint32_t jahr);
CNetzVektor gib_netze_des_betreibers(const CQString& evunummer);
// An empty operator number takes every operator.
CNetzVektor gib_netze_jahr_betreiber(uint32_t jahr, const CQString& evunummer);
CNetzVektor gib_netze_jahr_betreiber_spannung(uint32_t jahr, const CQString& evunummer, int spgruppe);
CNetzVektor gib_netze_nach_jahr();
CNetzVektor gib_netze_nach_spannungsgruppe(bool aufsteigend);
// Key index, key order.
CVollnetzVektor gib_alle_netze();
// art 0 all, 1 low voltage, 2 medium voltage, else none (key index).
CVollnetzVektor gib_netze_jahr_betreiber_art(uint32_t jahr, const CQString& evunummer, int art);
CVollnetzVektor gib_netze_jahr_betreiber_gruppe(uint32_t jahr, const CQString& evunummer, int spgruppe);
std::vector<std::shared_ptr<CGGDatensatz>> gib_gespeiste_ns_netze(const CNetzZeiger& netz);
bool hat_keine_ns_ms_netze(const CQString& evunummer);
std::shared_ptr<CGGDatensatz> gib_ns_summennetz(uint32_t jahr, const CQString& evunummer);
// Catalogue text of the operator number of the first key-index network with
// that BNetzA operator number; empty when none.
CQString gib_betreibername_zu_bna_nummer(const CQString& bna_evunummer);

// ---- operator names (filled by the reader of the operator files) ----
void leere_betreibernamen();
void setze_betreibername(const CQString& evunummer, const CQString& name);
void setze_betreiberalias(const CQString& evunummer, const CQString& alias);
// Not in the name table: the number itself; no alias: empty.
CQString gib_betreiberalias(const CQString& evunummer);

// The VDN catalogue's text (empty when unknown or without a catalogue).
CQString gib_vdnmisc_text(const CQString& text, bool option);
