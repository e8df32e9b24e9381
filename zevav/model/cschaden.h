// One recorded damage of electricity equipment: the key of its network plus
// a damage number, the link to the network record, the date of the damage,
// its remarks, and every other attribute in a value store laid out by table
// 0 of the damage table description.
#pragma once

#include "zevav/model/cschluessel.h"
#include "zevav/model/regeldatei.h"
#include "zevav/model/schaden_attribute.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDBDaten;
class CDBDatenstruktur;
class CDBTabelle;
class CEingabeInterface;
class CFe_base;
class CGGDatensatzBasis;
class CQLogBase;
class CStoerung;
class CUnterbrechungModus;

// Network key and damage number of a damage.
struct CSchadenSchluessel {
    CSchluessel schluessel;
    CQString nummer;

    // Operator and network number set, voltage group set, year not 0, and
    // a number.
    bool ist_vollstaendig() const;
};

// What the damage records ask of the damage database; registered when it
// opens. Unregistered: no table description, and records hold no store.
class CSchaden;
struct SSchadenssatzDienste {
    std::function<const CDBDatenstruktur*()> datenstruktur;
    // Loads the damage's details when they are not loaded yet; the error
    // text of the load, empty when it succeeded or nothing was to load.
    std::function<CQString(CSchaden& schaden)> lade_details;
    // Runs the damage's checks, appending their messages to the text;
    // whether each check kind passed.
    std::function<std::map<int, bool>(CSchaden& schaden, CQString& meldungen)> pruefe;
    // Opens the damage in its entry form (GUI thread); false when it cannot.
    std::function<bool(CSchaden* schaden)> oeffne;
    // The damage module's capture-scheme-C switch.
    std::function<bool()> erfassungsschema_c;
    // Reads the details of a damage whose details are not loaded into a new
    // record, through a connection of the caller's thread; the damage itself
    // stays as it is. Null with the error text set when the read fails.
    std::function<std::unique_ptr<CSchaden>(const CSchaden& schaden, CQString& fehler)> lies_details;
    // Writes the damage as report XML with the stylesheet reference; false
    // or a CFehlerBasis exception on failure.
    std::function<bool(const CSchaden& schaden, const CQString& xml, const CQString& stylesheet, bool bericht)>
        schreibe_xml;
};
SSchadenssatzDienste& gib_schadenssatz_dienste();
// Table 0 (the damage table) of the registered description; null without.
const CDBTabelle* gib_schadens_tabelle();
// The capture-scheme-C switch of the damage module; on while no module
// answers (its start value).
bool ist_erfassungsschema_c();

// The first damage of the loaded-damage list with that year, operator and
// network number in its key and that number; null when none.
CSchaden* finde_schaden(uint32_t jahr, const CQString& evunummer, const CQString& netz_nr, const CQString& nummer);

// Everything that shows one damage: its tree item and its entry form.
class CListViewSeItemInterface {
public:
    virtual ~CListViewSeItemInterface() = default;
    virtual void zeige_pruefstatus(const int& status) = 0;
    virtual void aktualisiere() {}
};

// The damage towards its views.
class CSeItemInterface {
public:
    virtual ~CSeItemInterface() = default;
    virtual const CSchadenSchluessel& gib_schluessel() const = 0;
    virtual CQString gib_nummer() const = 0;

    // The damage's tree item; null while none shows it.
    CListViewSeItemInterface* fansicht = nullptr;
};

class CSchaden : public CObjekt, public CSeItemInterface {
public:
    ORV_KLASSE

    static constexpr int KEIN_WERT = 99999999;
    // Column ids of the damage table used here.
    static constexpr unsigned int SPALTE_NR = 2;
    static constexpr unsigned int SPALTE_DATUM = 6;
    static constexpr unsigned int SPALTE_PSTATUS = 13;
    static constexpr unsigned int SPALTE_IST_STOERUNG = 55;
    static constexpr unsigned int SPALTE_KOMMENTAR = 60;
    static constexpr unsigned int SPALTE_IST_FEHLERORT = 74;
    static constexpr unsigned int SPALTE_FO_NR = 76;

    CSchaden();
    // Check status 2; the stored status attribute stays.
    explicit CSchaden(const CSchadenSchluessel& schluessel);
    // A copy for a new damage: key, status, interruption, date, remarks,
    // plant number and a copy of the value store; no network, id -1, not
    // loaded, editable, no creator or change times, no check results.
    CSchaden(const CSchaden& quelle);
    CSchaden& operator=(const CSchaden&) = delete;
    // Leaves the loaded-damage list first.
    ~CSchaden() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    virtual void setze_schluessel(const CSchadenSchluessel& schluessel);
    const CSchadenSchluessel& gib_schluessel() const override { return fschluessel; }
    CQString gib_nummer() const override { return fschluessel.nummer; }
    // Year, operator number, voltage and neutral-point text, number.
    CQString gib_bezeichnung() const;
    // gib_bezeichnung with every blank replaced by "_".
    CQString gib_bezeichnung_unterstrich() const;

    // Value store; setters of an id the store does not know do nothing,
    // getters answer the defaults (false, 99999999, empty). Writing the
    // location code (14) recomputes the plant number.
    void setze_bool(unsigned int id, const bool& wert);
    bool gib_bool(unsigned int id) const;
    void setze_double(unsigned int id, const double& wert);
    double gib_double(unsigned int id) const;
    void setze_liste(unsigned int id, QStringList wert);
    QStringList gib_liste(unsigned int id) const;
    void setze_string(unsigned int id, CQString wert);
    CQString gib_string(unsigned int id) const;
    void setze_int(unsigned int id, const int& wert);
    int gib_int(unsigned int id) const;
    void setze_uint(unsigned int id, const unsigned& wert);
    unsigned gib_uint(unsigned int id) const;
    void setze_zeit(unsigned int id, const CZeitVDN& wert);
    CZeitVDN gib_zeit(unsigned int id) const;

    // The value of a column of the damage table as text: by the column's
    // kind; a number without value, an invalid time and an unknown column
    // give the empty text. Column 60 is the remarks.
    CQString gib_spaltentext(unsigned int id) const;

    void setze_id(int id) { fid = id; }
    int gib_id() const { return fid; }
    void setze_pruefstatus(int status);
    const int& gib_pruefstatus() const { return fpruefstatus; }
    // "Ungeprüft", "Ok", "Fehlerhaft", "Unbekannt".
    CQString gib_pruefstatus_text() const;
    // Result per check class: 0 formal, 4 content; true = passed.
    std::map<unsigned, bool>& gib_pruefergebnisse() { return fpruefergebnisse; }
    const std::map<unsigned, bool>& gib_pruefergebnisse() const { return fpruefergebnisse; }
    // fdatum only; callers set the date attribute with it.
    void setze_datum(const CZeitVDN& datum) { fdatum = datum; }
    QDate gib_datum() const;
    QTime gib_uhrzeit() const;
    void setze_bemerkungen(const CQString& text) { fbemerkungen = text; }
    const CQString& gib_bemerkungen() const { return fbemerkungen; }
    // Member and mirrored attribute (8, 11, 9, 12).
    void setze_ersteller(const CQString& text);
    const CQString& gib_ersteller() const { return fersteller; }
    void setze_aktuellanwender(const CQString& text);
    const CQString& gib_aktuellanwender() const { return faktuellanwender; }
    void setze_erstellzeit(const CZeitVDN& zeit);
    const CZeitVDN& gib_erstellzeit() const { return ferstellzeit; }
    void setze_aenderungszeit(const CZeitVDN& zeit);
    const CZeitVDN& gib_aenderungszeit() const { return faenderungszeit; }
    const CZeitVDN& gib_schadensdatum() const { return fdatum; }
    // Read-only in this program instance (not being edited here).
    void setze_gesperrt(bool gesperrt) { fbearbeitbar = !gesperrt; }
    bool ist_gesperrt() const { return !fbearbeitbar; }
    // Plant number of the location code (column 14); 99999999 unknown.
    void setze_anlagennummer(int nummer) { fanlagennummer = nummer; }
    int gib_anlagennummer() const { return fanlagennummer; }
    void setze_unterbrechung(CUnterbrechungModus* unterbrechung) { funterbrechung = unterbrechung; }
    CUnterbrechungModus* gib_unterbrechungsmodus() const { return funterbrechung; }
    // The tree item; sets fansicht with it.
    void setze_baumeintrag(CListViewSeItemInterface* eintrag)
    {
        fbaumeintrag = eintrag;
        fansicht = eintrag;
    }
    CListViewSeItemInterface* gib_baumeintrag() const { return fbaumeintrag; }
    // Listeners of the check status besides the tree item (entry forms).
    void melde_pruefstatus_an(CListViewSeItemInterface* hoerer);
    void melde_pruefstatus_ab(CListViewSeItemInterface* hoerer);
    // Tells the check status to the tree item and the listeners.
    void zeige_pruefstatus() const;
    void setze_netz(std::shared_ptr<CGGDatensatzBasis> netz) { fnetz = std::move(netz); }
    std::shared_ptr<CGGDatensatzBasis> gib_netz() const { return fnetz; }
    // All attributes have been read from the database.
    void setze_geladen(bool geladen) { fgeladen = geladen; }
    bool ist_geladen() const { return fgeladen; }

    // Component (plant number) of the damage location, column 14, in the
    // current capture scheme; 99999999 when none.
    int gib_komponente() const;
    bool ist_umspannwerk() const;
    bool ist_netzstation() const;
    bool ist_kabelanlage() const;
    bool ist_freileitung() const;
    // Display text of the damage location; under scheme C for stations
    // the plant and the position in the station, "??" for a short code.
    CQString gib_schadenort_text() const;
    // Column 17 in "Konstruktion_AnlageUW" for substations, else in
    // "Konstruktion_AnlageNS".
    CQString gib_anlagen_konstruktion_text() const;
    CQString gib_anlagentyp_text() const;
    CQString gib_anlagencode() const;
    // Voltage classes of the key's voltage group.
    bool ist_niederspannung() const;
    bool ist_mittelspannung() const;
    bool ist_nieder_oder_mittelspannung() const;
    // Columns 55 and 74 equal "1"; their texts "Ja", "Nein" or "??".
    bool ist_stoerung() const;
    bool ist_fehlerort() const;
    CQString gib_ist_stoerung_text() const;
    CQString gib_ist_fehlerort_text() const;

    // ---- fault links ----
    // Column 61 not empty.
    bool hat_stoerungsnummer() const;
    // The fault of the damage's network with the number of column 61.
    CStoerung* gib_stoerung() const;
    // The fault location the damage is linked to (not owned); null none.
    void setze_fehlerort(CFe_base* fehlerort) { ffehlerort = fehlerort; }
    CFe_base* gib_fehlerort() const { return ffehlerort; }
    // Among the locations of the fault of column 61 the first whose damage
    // numbers hold this damage's number.
    CFe_base* suche_fehlerort() const;
    // The linked location carries no other loaded damage.
    bool ist_fehlerort_frei() const;
    // Begin time of the damage's fault; empty when none is known.
    void setze_stoerungszeit(const CZeitVDN& zeit) { fstoerungszeit = zeit; }
    const CZeitVDN& gib_stoerungszeit() const { return fstoerungszeit; }

    // ---- input interfaces of the pick lists that edit an attribute ----
    // Roles are the column ids of the attribute; 0 the position in the
    // station. Damage location (14), cause (27), construction (43),
    // function (44), drive (45) and exact location (46) keep one reference
    // per capture scheme, chosen by ist_erfassungsschema_c(). Not owned.
    void setze_eingabeschnittstelle(unsigned int rolle, CEingabeInterface* schnittstelle);
    CEingabeInterface* gib_eingabeschnittstelle(unsigned int rolle) const;
    void setze_ortsauswahl_schnittstelle(CEingabeInterface* s) { setze_eingabeschnittstelle(e_d_s_seort, s); }
    CEingabeInterface* gib_ortsauswahl_schnittstelle() const { return gib_eingabeschnittstelle(e_d_s_seort); }
    void setze_ursache_schnittstelle(CEingabeInterface* s) { setze_eingabeschnittstelle(e_d_s_ursache, s); }
    CEingabeInterface* gib_ursache_schnittstelle() const { return gib_eingabeschnittstelle(e_d_s_ursache); }

    // ---- checks (formal and content rules) ----
    // Formal check: every SF rule of the current scheme; status 1 without
    // finding, else 2 (member and column 13); result 0 of the check
    // results; findings appended as regelmeldung.
    bool pruefe_sf(CQString& meldungen);
    // pruefe_sf with an empty report; whether the status is 1.
    bool pruefe_formal();
    // The same with the findings appended to meldungen.
    bool pruefe_formal(CQString& meldungen);
    // Before each check; nothing to prepare.
    void bereite_pruefung_vor();
    // Content check: the SW rules the rule file holds, in code order;
    // result 4 of the check results; the status stays.
    bool pruefe_sw(CQString& meldungen);
    // "code: text" and two "\n" markers (backslash and n, the reports'
    // line break).
    static CQString regelmeldung(const CQString& code, const CQString& text);
    // The check run: formal, then content when status 4 is asked; tells
    // the status to the views; the results per check class.
    std::map<unsigned, bool> pruefe(CQString& meldungen);
    // Text of the code that column id holds, in the catalogue of that
    // column; empty for a column without catalogue or an unknown code.
    CQString gib_codetext(unsigned int id) const;

private:
    std::unique_ptr<CDBDaten> fdaten;
    CSchadenSchluessel fschluessel;
    std::shared_ptr<CGGDatensatzBasis> fnetz;
    int fid = -1;
    bool fgeladen = false;
    bool fbearbeitbar = false;
    int fpruefstatus = 0;
    CZeitVDN faenderungszeit;
    CZeitVDN ferstellzeit;
    CQString faktuellanwender;
    CQString fersteller;
    std::map<unsigned, bool> fpruefergebnisse;
    CUnterbrechungModus* funterbrechung = nullptr;
    CZeitVDN fdatum;
    CQString fbemerkungen;
    int fanlagennummer = 99999999;
    QStringList fdokumente;
    QStringList fdokumentbeschreibungen;
    CListViewSeItemInterface* fbaumeintrag = nullptr;
    std::vector<CListViewSeItemInterface*> fhoerer;
    CFe_base* ffehlerort = nullptr;
    CZeitVDN fstoerungszeit;
    // Role -> interface; the scheme-dependent roles keyed by role + 1000
    // for capture scheme C.
    std::map<unsigned int, CEingabeInterface*> feingabeinterfaces;
};

// The process-wide list of loaded damages, which owns every damage record
// in memory (in the order they were added). GUI thread, or a caller that
// keeps other uses from overlapping.
class CSchaeden : public CObjekt {
public:
    ORV_KLASSE
    CSchaeden() = default;
    CSchaeden(const CSchaeden&) = delete;
    CSchaeden& operator=(const CSchaeden&) = delete;
    void ausgabe(std::ostream& os) const override;

    static void fuege_schaden_hinzu(CSchaden* schaden);
    // Removes the entry that is this object (looked for from the end);
    // nothing else.
    static void entferne_aus_liste(CSchaden* schaden);
    // Destroys the loaded damages from the last to the first.
    static void loesche_alle_schaeden();
    static const std::vector<CSchaden*>& gib_liste();

    // ---- the rule file "schadenserfassung_regelwerk.inf" ----
    // Reads the file into the rule map (emptied first); true without error.
    // A missing or unreadable file is logged, the log (may be null) is
    // marked as having errors; the rules read until then stay.
    static bool importiere_regeln(CQLogBase* log);
    // The rule's text: mit_code "code : " in front, with blank lines two
    // "\n" markers behind; a missing rule is logged as an input error.
    static CQString gib_regel(const CQString& code, bool mit_leerzeilen, bool mit_code);
    // A copy of the rule map, ordered by code.
    static CRegeltabelle gib_regelwerk();
};

// Same network number, operator number and year (not the voltage group)
// and that number; the first in list order, null when none.
CSchaden* finde_schaden(const CSchluessel& schluessel, const CQString& nummer);
