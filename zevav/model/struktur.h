// Structure data of the network areas: the yearly figures of one operator,
// network area and report year (CStruktur), the process-wide collection of
// all loaded records (CStrukturen) with its exchange file and the check
// rules of the records.
//
// The records' values live in a row of table 22 "e_t_struktur" of the
// electricity table description, which a later layer registers at start-up
// (SNetzXmlDienste::datenstruktur, netzxml_element.h). Without it a record
// has no columns: every value reads as not set and writes are ignored.
#pragma once

#include "zevav/model/citeminterface.h"
#include "zevav/model/cschluessel.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CDBDaten;
class CGGDatensatzBasis;
class CQLogBase;
class QIODevice;

constexpr unsigned STRUKTUR_TABELLE = 22;

// Column identifiers of "e_t_struktur" (names of the table description).
enum EStrukturSpalte : unsigned {
    edbk_r_rid = 660,
    edbk_v_aenderung = 663,
    edbk_s_user_letzte_aenderung = 664,
    edbk_s_crenam = 665,
    edbk_v_credat = 666,
    edbk_i_jahr = 667,
    edbk_s_evunummer = 668,
    edbk_s_netz_nr = 669,
    edbk_s_netz_name = 670,
    edbk_d_flaeche_ms = 671,
    edbk_d_flaeche_ns = 672,
    edbk_d_hoechstlast_ms = 673,
    edbk_d_hoechstlast_ns = 674,
    edbk_i_lv_ms = 675,
    edbk_d_skl_ms_kabel = 676,
    edbk_d_skl_ms_freil = 677,
    edbk_i_ms_abgaenge = 678,
    edbk_d_anteil_fern = 679,
    edbk_s_kommentar = 680,
    edbk_i_status = 681,
    edbk_i_lv_ms_nach_nb = 682,
    edbk_i_lv_ns_nach_nb = 683,
    edbk_d_ab_sr_on_nt_ms = 684,
    edbk_d_ab_sr_lt_nt_ms = 685,
    edbk_d_ab_sr_wv_nt_ms = 686,
    edbk_d_ab_mvamin_on_nt_ms = 687,
    edbk_d_ab_mvamin_lv_nt_ms = 688,
    edbk_d_ab_mvamin_wv_nt_ms = 689,
    edbk_d_ab_flaeche_nt_ms = 690,
    edbk_i_ab_lv_nt_ms = 691,
    edbk_i_ab_lv_d_nt_ms = 692,
    edbk_d_ab_hoechstlast_nt_ms = 693,
    edbk_d_ab_inst_sr_on_nt_ms = 694,
    edbk_d_ab_inst_sr_lv_nt_ms = 695,
    edbk_d_ab_inst_sr_wv_nt_ms = 696,
    edbk_i_ab_unterbr_lv_nt_ns = 697,
    edbk_i_ab_unterbr_wv_nt_ns = 698,
    edbk_d_ab_lvmin_nt_ns = 699,
    edbk_d_ab_wvmin_nt_ns = 700,
    edbk_d_ab_flaeche_nt_ns = 701,
    edbk_i_ab_lv_nt_ns = 702,
    edbk_i_ab_lv_d_nt_ns = 703,
    edbk_d_ab_hoechstlast_nt_ns = 704,
    edbk_d_auf_sr_on_nt_ms = 705,
    edbk_d_auf_sr_lt_nt_ms = 706,
    edbk_d_auf_sr_wv_nt_ms = 707,
    edbk_d_auf_mvamin_on_nt_ms = 708,
    edbk_d_auf_mvamin_lv_nt_ms = 709,
    edbk_d_auf_mvamin_wv_nt_ms = 710,
    edbk_d_auf_flaeche_nt_ms = 711,
    edbk_i_auf_lv_nt_ms = 712,
    edbk_i_auf_lv_d_nt_ms = 752,
    edbk_d_auf_hoechstlast_nt_ms = 753,
    edbk_d_auf_inst_sr_on_nt_ms = 754,
    edbk_d_auf_inst_sr_lv_nt_ms = 755,
    edbk_d_auf_inst_sr_wv_nt_ms = 756,
    edbk_i_auf_unterbr_lv_nt_ns = 757,
    edbk_i_auf_unterbr_wv_nt_ns = 758,
    edbk_d_auf_lvmin_nt_ns = 759,
    edbk_d_auf_wvmin_nt_ns = 760,
    edbk_d_auf_flaeche_nt_ns = 761,
    edbk_i_auf_lv_nt_ns = 762,
    edbk_i_auf_lv_d_nt_ns = 763,
    edbk_d_auf_hoechstlast_nt_ns = 764,
    edbk_d_hoechstlast_hsms = 765,
    edbk_d_hoechstlast_msns = 766,
    edbk_i_anschlusspkt_ms = 767,
    edbk_i_anschlusspkt_ns = 768,
    edbk_d_skl_haus_kabel = 769,
    edbk_d_skl_haus_freil = 770
};

// One value element of the exchange file: its name, its column, whether it
// is a decimal, and its block ("Betrachtetes_Netzgebiet" ...).
struct SStrukturFeld {
    const char* name;
    unsigned spalte;
    bool dezimal;
    const char* block;
};
// The value elements in file order; the blocks "Abgabe_MS" to "Aufnahme_NS"
// are written only for report years before 2016.
const std::vector<SStrukturFeld>& gib_struktur_felder();
// The value element of that lower-case name, or null.
const SStrukturFeld* suche_struktur_feld(const QString& name);
// Whether the lower-case name is an element of the exchange file (the empty
// name too): the file's frame, head and area elements, values and blocks.
bool ist_struktur_element(const QString& name);

// Year, one blank, operator number, two blanks, network-area number, and a
// blank and the addition when it is not empty ("2014 0815  3").
CQString gib_struktur_schluessel_text(const CSchluessel& schluessel, const CQString& zusatz);

class CStruktur : public CItemInterface {
public:
    // Voltage group 20, an empty key otherwise; a fresh row.
    CStruktur();
    // The key with voltage group 20.
    explicit CStruktur(const CSchluessel& schluessel);
    // A new, unsaved record (id -1 in the record and in its row) with the
    // key, values, switch and status of the other.
    CStruktur(const CStruktur& andere);
    CStruktur& operator=(const CStruktur&) = delete;
    virtual ~CStruktur();

    CSchluessel* gib_item_schluessel() override { return &fschluessel; }
    CQString gib_item_text() override { return fschluessel.netz_nr; }
    int gib_item_id() override { return fiddatenbank; }

    const CSchluessel& gib_schluessel() const { return fschluessel; }
    // Replaces the whole key and rebuilds the collection's indexes.
    void setze_schluessel(const CSchluessel& schluessel);
    uint32_t gib_jahr() const { return fschluessel.jahr; }
    CQString gib_schluessel_text(const CQString& zusatz) const;

    // roh: the stored value (99999999 for a column the row lacks); else 0
    // in place of 99999999.
    int gib_uint(unsigned spalte, bool roh) const;
    double gib_double(unsigned spalte, bool roh) const;
    CQString gib_string(unsigned spalte) const;
    CZeitVDN gib_zeit(unsigned spalte) const;
    // Ignored for a column the row lacks.
    void setze_uint(unsigned spalte, int wert);
    void setze_double(unsigned spalte, double wert);
    void setze_string(unsigned spalte, const CQString& wert);
    void setze_zeit(unsigned spalte, const CZeitVDN& wert);
    bool gib_bool(unsigned spalte) const;
    void setze_bool(unsigned spalte, bool wert);
    void setze_enum(unsigned spalte, unsigned wert);

    // The record's column values, as the table description lays them out.
    const CDBDaten& gib_daten() const { return *fdaten; }
    int gib_iddatenbank() const { return fiddatenbank; }
    // The record's id and the id column.
    void setze_iddatenbank(int id);
    const CQString& gib_bnanummer() const { return fbnanummer; }
    void setze_bnanummer(const CQString& nummer) { fbnanummer = nummer; }
    // Unsaved := not gesichert.
    void setze_gesichert(bool gesichert) { fungesichert = !gesichert; }
    bool ist_ungesichert() const { return fungesichert; }
    // Only with setzen: the status and the status column.
    void setze_status(int status, bool setzen);
    int gib_status() const { return fstatus; }
    int gib_marke() const { return fmarke; }
    void setze_marke(int marke) { fmarke = marke; }
    bool gib_schalter() const { return fschalter; }
    // Result of the last check of the kind (0: structure check); false when
    // none ran.
    bool gib_pruefergebnis(int art) const;

    // ---- exchange file (struktur_xml.cpp) ----
    // The "Netzgebiet" element below "Strukturdaten" of the current writer,
    // in the exchange layout with tausch. Always true (nothing without a
    // writer).
    bool schreibe_xml(bool tausch) const;
    // This record into a file of its own: exchange layout with tausch, else
    // the association layout. Throws CQFehler when the file cannot be
    // written.
    bool exportiere_xml(const CQString& datei, const CQString& stylesheet, bool tausch) const;

    // ---- check (struktur_pruefung.cpp) ----
    // Appends the message of every failing rule; sets the check result and
    // the status column. True when a rule failed.
    bool pruefe(CQString& text);

    // False when a record other than ausser (null: none) has the key's year,
    // the key's operator number and this network-area number.
    static bool ist_eindeutig(const CQString& netz_nr, const CSchluessel& schluessel, const CStruktur* ausser);

private:
    void richte_daten_ein(const CDBDaten* vorlage);

    std::unique_ptr<CDBDaten> fdaten;
    CQString fbnanummer;
    int fiddatenbank = -1;
    int fmarke = 99999999;
    bool fungesichert = false;
    bool fschalter = true;
    CQString fzusatztext;
    int fstatus = 2;
    std::map<int, bool> fpruefergebnisse;
    CSchluessel fschluessel;
};

using CStrukturListe = std::vector<CStruktur*>;

// All state is process-wide; the operations are static. No locks: one
// thread at a time.
class CStrukturen : public CObjekt {
public:
    ORV_KLASSE

    CStrukturen() = default;
    // Refused: throws CFehler (PROGRAMMIERFEHLER, "Copy-Konstruktor").
    CStrukturen(const CStrukturen& andere);
    CStrukturen& operator=(const CStrukturen&) = delete;
    ~CStrukturen() override;
    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- creation and removal ----
    // A new record for the key (owned by the collection), its report-year
    // column set to the key's year. Throws CQFehler (EINGABEFEHLER) when the
    // key is in the index; nothing changes then.
    static CStruktur* neueStruktur(const CSchluessel& schluessel);
    // Takes the record out of the list (the caller owns it then) and erases
    // the index entry of its key without voltage group.
    static void entferne_struktur(CStruktur* struktur);
    static void loesche_alle();
    // Year set and key index afresh from the list.
    static void aktualisiere_index();

    // While one lives (the exchange import), a key change moves only the
    // changed record's index entries instead of rebuilding the index; the
    // first start and the last end rebuild it.
    class CIndexAufschub {
    public:
        CIndexAufschub();
        CIndexAufschub(const CIndexAufschub&) = delete;
        CIndexAufschub& operator=(const CIndexAufschub&) = delete;
        ~CIndexAufschub();
    };

    // ---- lookups: the first match in list order, or null ----
    // Wildcard match of the keys, or equal year, operator and area number.
    static CStruktur* suche_struktur(const CSchluessel& schluessel);
    static CStruktur* suche_struktur_id(int id);
    // An empty area number takes any area.
    static CStruktur* suche_struktur_evu(int jahr, const CQString& evunummer, const CQString& netz_nr);
    static CStruktur* suche_struktur_bna(const CQString& bnanummer, const CQString& netz_nr, int jahr);
    // Year and operator of the network's key, the network's BNetzA area
    // number.
    static CStruktur* suche_struktur_zu_netz(const CGGDatensatzBasis& netz);

    // ---- lists (the records stay the collection's) ----
    static CStrukturListe gib_strukturen();
    // Year 0: all.
    static CStrukturListe gib_strukturen_jahr(int jahr);
    static CStrukturListe gib_strukturen_jahr_evu(int jahr, const CQString& evunummer);
    // The first record of each year, by ascending year.
    static CStrukturListe gib_strukturen_je_jahr();
    static int gib_anzahl();
    // 0 for an empty year set.
    static uint32_t gib_letztes_jahr();

    // ---- exchange file (struktur_xml.cpp, struktur_xmlimport.cpp) ----
    // Standard layout: the records whose report-year column is jahr; with
    // tausch the exchange layout with all records. The number written;
    // throws CQFehler when the file cannot be written. The decimal
    // separator is the same afterwards.
    static int exportiere_xml(const CQString& datei, uint32_t jahr, bool tausch);
    // (imported, not imported). The new records stay unsaved for the data
    // layer. A file that is not well-formed XML imports nothing.
    static std::pair<int, int> importiere_xml(const CQString& datei, CQLogBase* log);

    // ---- check rules (struktur_pruefung.cpp) ----
    // Empties the catalogue and reads the rule file (empty name: nothing);
    // throws CQFehler (FATALER FEHLER) when it cannot be opened.
    static void importiere_regel(const CQString& datei);
    // The start-up load of "vdn_regelwerk_strukturdaten.inf" from the
    // installation's folders (not under the Austrian customer versions other
    // than 25); throws as importiere_regel, also when it is not found.
    static void lade_regeln();
    // Number, " : ", the message and the four characters "\n\n"; a missing
    // rule logs an input error and gives no message.
    static CQString gib_regel(unsigned nummer);
    static CQString gib_regel(const CQString& nummer);
    static int gib_anzahl_regeln();
    // pruefe() on the year's records (0: all) of the operator (empty: all),
    // in list order, up to the first that fails. True when none failed.
    static bool pruefe_jahr(int jahr, const CQString& evunummer);

private:
    friend class CStruktur;
    static void schluessel_geaendert(CStruktur* struktur, const CSchluessel& alt);
};

// The operator number of an exchange file: unless the Austrian catalogue is
// on, a whole number above 0 has its blanks made "0" and is padded with "0"
// to four characters (12 gives 0012); other texts stay as they are.
CQString normiere_netzbetreibernummer(const CQString& text);

// Most structure records read from one exchange file.
constexpr int MAX_STRUKTUREN_JE_DATEI = 100000;

// The import's reading of an exchange file from a device (importiere_xml
// without the first message) with the exchange XML reader in structure
// mode: (imported, not imported).
std::pair<int, int> lies_struktur_xml(QIODevice& geraet, CQLogBase* log);
