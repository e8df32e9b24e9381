// The compact record of one supply fault of one network in one report year:
// network key, begin, classification codes, capture mode, fault number and
// the owned light sub-records (base stages and base fault locations). Base
// of the full fault record CStoerung; also kept alone in the process-wide
// list of base records.
#pragma once

#include "zevav/model/citeminterface.h"
#include "zevav/model/cschluessel.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <map>
#include <memory>
#include <vector>

class CFe_base;
class CGGDatensatz;
class CGGDatensatzBasis;
class CStoerung;
class CVu_base;

// The cause codes of the category test of a base record: '-', '.', '/',
// '0', '1', 'K' to 'O'.
bool ist_anlasscode_kategorie(int code);
namespace o2_zevav {
class MCSt_base;
}  // namespace o2_zevav

class CSt_base : public CObjekt, public CItemInterface {
public:
    ORV_KLASSE

    static constexpr int NICHT_GESETZT = 99999999;

    CSt_base();
    // A new fault of that capture mode and voltage group.
    CSt_base(const int& erfassungsmodus, const int& spgruppe);
    // Data and ids; no network link, no base stages, no base locations.
    CSt_base(const CSt_base& other);
    // Base record of a full fault: its id, and base copies of its fault
    // locations and stages owned by this record.
    explicit CSt_base(CStoerung& stoerung);
    CSt_base& operator=(const CSt_base&) = delete;
    ~CSt_base() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // The record as a full fault; null for a base record.
    virtual CStoerung* als_stoerung() { return nullptr; }
    virtual const CStoerung* als_stoerung() const { return nullptr; }

    // Protocol message. Writing fills a fresh message; reading replaces the
    // carried members and rebuilds the base stages and base locations as
    // records owned by this one. Network link and id are not carried.
    void schreibe_in_nachricht(o2_zevav::MCSt_base& nachricht) const;
    void lese_aus_nachricht(const o2_zevav::MCSt_base& nachricht);

    CSchluessel* gib_item_schluessel() override { return &fschluessel; }
    CQString gib_item_text() override { return fo; }
    int gib_item_id() override { return fid; }

    // ---- plain members ----
    CSchluessel gib_schluessel() const { return fschluessel; }
    CSchluessel& schluessel() { return fschluessel; }
    const CSchluessel& schluessel() const { return fschluessel; }
    unsigned gib_jahr() const { return fschluessel.jahr; }
    const CZeitVDN& gib_ta() const { return fta; }
    int gib_eserfassung() const { return feserfassung; }
    int gib_anlass() const { return fanlass; }
    bool ist_basis_anlass_kategorie() const { return ist_anlasscode_kategorie(fanlass); }
    int gib_auswirkung() const { return fauswirkung; }
    int gib_fehlerart() const { return ffehlerart; }
    int gib_unterbrechung() const { return funterbrechung; }
    int gib_spannungseinbruch() const { return fspannungseinbruch; }
    int gib_ursache() const { return fursache; }
    int gib_hr() const { return fhr; }
    int gib_hg() const { return fhg; }
    int gib_erfassungsmodus() const { return ferfassungsmodus; }
    const int& gib_pruefstatus_vdn() const { return fpruefstatus_vdn; }
    unsigned gib_es() const { return fes; }
    const CQString& gib_o() const { return fo; }
    const CQString& gib_naturkatastrophe() const { return fnaturkatastrophe; }
    int gib_id() const { return fid; }
    int gib_netzid() const { return netzid; }
    bool ist_schema_i() const { return ferfassungsmodus == 4; }
    bool ist_erfassungsmodus_2_oder_3() const { return ferfassungsmodus == 2 || ferfassungsmodus == 3; }
    // Capture scheme 0 or 2.
    bool ist_erfassungsmodus_normal() const { return ferfassungsmodus == 0 || ferfassungsmodus == 2; }
    // The stages' apparent power is taken as entered: Austrian schemes and
    // customer versions 2 and 20; else by the first stage (stations without
    // power: no; power without stations: yes), else the setting
    // "/Orvesta/Unterbrocheneenergie".
    bool ist_mva_erfassung() const;
    // The same with the first stage's stations and power given (mit_erster),
    // or without a first stage.
    bool ist_mva_erfassung_bei(bool mit_erster, uint32_t stationen, double leistung) const;

    const std::vector<CVu_base*>& gib_basisvu() const { return fbasevu; }
    const std::vector<CFe_base*>& gib_basisfe() const { return fbasefe; }
    // Takes ownership; the stage's owner should be this record.
    void fuege_basis_vu_an(CVu_base* vu);
    void fuege_basis_fe_an(CFe_base* fe);

    // fgg, and netzid := the network's database id (-1 for none).
    void setze_gg(std::shared_ptr<CGGDatensatzBasis> gg);
    std::shared_ptr<CGGDatensatzBasis> gib_gg() const { return fgg; }
    void setze_ta(const CZeitVDN& zeit) { fta = zeit; }
    void setze_eserfassung(int wert) { feserfassung = wert; }
    void setze_schluessel(const CSchluessel& schluessel) { fschluessel = schluessel; }
    void setze_anlass_nr(const int& wert) { fanlass = wert; }
    void setze_auswirkung(int wert) { fauswirkung = wert; }
    void setze_fehlerart(int wert) { ffehlerart = wert; }
    void setze_unterbrechung(int wert) { funterbrechung = wert; }
    void setze_spannungseinbruch(int wert) { fspannungseinbruch = wert; }
    void setze_netzid(int id) { netzid = id; }
    // The network link under its other names.
    std::shared_ptr<CGGDatensatzBasis> gib_netz() const { return fgg; }
    // The same network, not shared (for the walks of the fault lists).
    const CGGDatensatzBasis* gib_netz_adresse() const { return fgg.get(); }
    // The real network: the linked full record, the mother of a linked
    // virtual network, else empty.
    std::shared_ptr<CGGDatensatz> gib_ggdatensatz() const;

    // ---- network link ----
    // Links the fault with the network of the key. A missing network is
    // logged as a warning and created for the fault's key, except under
    // customer version 27, where the fault stays unlinked.
    void verknuepfe_stoerung_mit_gg(const CSchluessel& schluessel);
    void verknuepfe_lokal() { verknuepfe_stoerung_mit_gg(fschluessel); }
    // Asks the server to link the fault.
    void verknuepfe_ueber_server();
    // A client asks the server, the server links locally, else nothing.
    void verknuepfe();
    void setze_netz(std::shared_ptr<CGGDatensatzBasis> netz) { setze_gg(std::move(netz)); }
    const std::vector<CVu_base*>& gib_basevu() const { return fbasevu; }
    // "Ok" for status 1, else "Fehler" (translated).
    CQString gib_pruefstatus_text() const;
    void setze_erfassungsmodus_nr(const int& modus) { ferfassungsmodus = modus; }
    void setze_es(unsigned wert) { fes = wert; }
    // Also files the record under the new number (gib_stoerungen_mit_nummer).
    void setze_o(const CQString& nummer);
    void setze_id(int id) { fid = id; }
    // 22 stands for the fault's own voltage level.
    void setze_hr(int wert);
    // Also keeps fhoehere_gewalt: set exactly when the code is neither 0
    // nor 99999999.
    void setze_hg(int wert);
    // Line feeds and carriage returns are removed.
    void setze_naturkatastrophe(const CQString& text);
    void setze_pruefstatus_vdn(const int& status) { fpruefstatus_vdn = status; }
    void setze_ursache(int wert) { fursache = wert; }

    bool ist_hoehere_gewalt() const;
    bool ist_hoehere_gewalt_direkt() const { return fhoehere_gewalt; }
    void setze_hoehere_gewalt(bool an) { fhoehere_gewalt = an; }
    bool hat_naturkatastrophe_text() const;

    // Removes and deletes the entry when this record holds it; anything else
    // is left alone.
    void entferne_basis_vu(CVu_base* vu);
    void entferne_basis_fe(CFe_base* fe);
    CFe_base* gib_ersten_basis_fe() const;
    bool ist_erster_fe_rueckwirkung() const;
    bool ist_erster_fe_art_24() const;

    // untergrenze <= (anderer_beginn - fta in seconds) <= obergrenze.
    bool liegt_beginn_im_fenster(const CZeitVDN& anderer_beginn, int untergrenze, int obergrenze) const;

    // 0 low voltage (group 0), 1 medium (1 to 4), 2 other.
    int gib_spannungsebene() const;
    bool ist_niederspannung() const;
    bool ist_mittelspannung() const;
    bool ist_hochspannung() const;
    bool ist_nicht_hochspannung() const { return !ist_hochspannung(); }
    bool ist_ab_2006_nicht_oe() const;

    // Rules of the linked network; true when no network is linked.
    bool ist_erfassungsmodus_passend() const;
    bool ist_netz_schema_a() const { return ist_erfassungsmodus_passend(); }
    bool ist_schema_2006() const;
    bool ist_schema_2012() const;
    bool gilt_modusregel(const bool& streng) const;
    bool ist_schema_2014() const;
    bool ist_schema_2020() const;

    bool ist_jahr_gesperrt() const;
    bool hat_relevante_basis_vu(const int& auswahl) const;
    // Voltage group of a feedback fault that this fault caused in another
    // network; 99999999 when none.
    int gib_spannungsgruppe_rueckwirkung(const int& spannungsfilter) const;

    // "jahr evu spgruppe netz_nr o" and the same joined by "_".
    CQString gib_schluessel_text();
    CQString gib_schluessel_kennung();
    CQString gib_netztext() const;

    // ---- fault number and on-demand reading ----
    // The number is unique among the faults of the real network
    // (gib_ggdatensatz), else of the base record the fault hangs on, this
    // fault skipped; false without a network.
    bool ist_nummer_eindeutig() const;
    // A full fault whose sub-records are not read yet: the data interface
    // reads its stages; its error text, else empty.
    CQString lese_vu_bei_bedarf();
    // The selector of the feedback searches: 99999999 or the own voltage
    // group always; 10 low, 11 medium voltage, 12 and 13 a high- and an
    // extra-high-voltage network (none linked: no); any other no condition.
    bool passt_zur_spannungsauswahl(int auswahl) const;

    // ---- outage figures of the base stages ----
    // The filters of the full fault's times and sums (duration class and
    // stage selection), the class always on the stage's own duration; only
    // the stored stage values are read. 99999999 marks a result that cannot
    // be determined; an empty stage list means the own base stages. The
    // times ask no weight and no network.
    using Basisstufenliste = std::vector<CVu_base*>;
    using Unterbrechungspausen = std::map<CZeitVDN, CZeitVDN>;
    CZeitVDN gib_vu_beginn(int dauerklasse, int auswahl) const;
    Unterbrechungspausen gib_unterbrechungspausen(int dauerklasse, int auswahl) const;
    CZeitVDN gib_vu_ende_netto(int dauerklasse, int auswahl) const;
    unsigned gib_vu_gesamtdauer(int dauerklasse, int auswahl) const;
    // 1, except for selection 8: 0 under force majeure, 0.5 for the causes
    // 45 to 48 and 75 to 79, 0 for 49 and for a feedback first location.
    double gib_gewichtung(int auswahl) const;
    // Weighted sum of a stage quantity (0 active power, 1 apparent power,
    // 2 customers, 3 stations): a stage of fvutyp 1 under selection 0 in
    // modes OA and OB counts only when the real network's stage-count check
    // sets both flags (none linked: it counts).
    double gib_vu_summenwert(int menge, int dauerklasse, int auswahl, Basisstufenliste stufen = {}) const;
    double gib_vu_summe(int dauerklasse, int auswahl, Basisstufenliste stufen = {}) const;
    int gib_vu_anzahl(int dauerklasse, int auswahl, Basisstufenliste stufen = {}) const;
    int gib_vu_stationen(int dauerklasse, int auswahl) const;
    // Weighted sums of the stored MVA- and customer-minutes.
    double gib_vu_wert(int dauerklasse, int auswahl, Basisstufenliste stufen = {}) const;
    double gib_vu_kundenminuten(int dauerklasse, int auswahl) const;
    double gib_vu_kundenminuten_liste(int dauerklasse, int auswahl, Basisstufenliste stufen = {}) const;

    // scheme-B closing rules
    // False without network link, or when another fault in memory linked to
    // the same network record has the same fo.
    bool ist_o_eindeutig() const;

private:
    // Before fo, which refers to it.
    CQString fnummer{""};

protected:
    CSchluessel fschluessel;
    CZeitVDN fta;
    int feserfassung = NICHT_GESETZT;
    int fanlass = NICHT_GESETZT;
    int fauswirkung = NICHT_GESETZT;
    int ffehlerart = NICHT_GESETZT;
    int funterbrechung = NICHT_GESETZT;
    int fspannungseinbruch = NICHT_GESETZT;
    int fursache = NICHT_GESETZT;
    int fhr = NICHT_GESETZT;
    int fhg = 0;
    bool fhoehere_gewalt = false;
    std::shared_ptr<CGGDatensatzBasis> fgg;
    int ferfassungsmodus = 1;
    int fpruefstatus_vdn = 0;
    unsigned fes = 0;
    // The number, read-only: it changes through setze_o only, which keeps
    // the index of the numbers.
    const CQString& fo{fnummer};
    CQString fnaturkatastrophe{""};
    std::vector<CVu_base*> fbasevu;
    std::vector<CFe_base*> fbasefe;
    int fid = -1;
    int netzid = -1;

private:
    friend class CNummernindex;

    CQString fuelle_schluessel_muster(const char* muster);

    // The neighbours among the live records of the same number.
    CSt_base* fnummer_vor = nullptr;
    CSt_base* fnummer_nach = nullptr;
};

// The live records (of every thread; in a list or not) whose number is that
// text, ausser left out, in no fixed order.
std::vector<const CSt_base*> gib_stoerungen_mit_nummer(const QString& nummer, const CSt_base* ausser = nullptr);

// The base records held in memory (not owned); a destroyed record leaves it.
std::vector<CSt_base*>& gib_alle_stoerungsbasen();

// The network text of the fault's key; "UNBEKANNT" (translated) for null.
CQString gib_netztext_zu_stoerung(CSt_base* stoerung);
