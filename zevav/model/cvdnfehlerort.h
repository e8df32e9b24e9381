// Fault locations of a fault: CFe_base with the VDN fault-location code and
// what the statistics ask of every location (also kept alone in a base
// record), CVDNFehlerort with equipment and place data, damage slots, phase
// and protection data. The owner is a plain back pointer.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <set>
#include <string>

class CEingabeInterface;
class CInfoBasis;
struct CHistorieEintrag;
class CSt_base;
class CStoerung;
class QDataStream;
class QWidget;

namespace o2_zevav {
class MCFe_base;
class MCVDNFehlerort;
}  // namespace o2_zevav

class CFe_base : public CObjekt {
public:
    ORV_KLASSE

    explicit CFe_base(CSt_base* eigentuemer);
    // Free-standing location of a code text (UTF-8 bytes), no owner.
    explicit CFe_base(const std::string& code);
    // Copy with a new owner; the EDFS code starts empty.
    CFe_base(CSt_base* eigentuemer, const CFe_base& other);
    CFe_base(const CFe_base&) = delete;
    CFe_base& operator=(const CFe_base&) = delete;
    ~CFe_base() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CSt_base* gib_eigentuemer() const { return feigentuemer; }
    void setze_eigentuemer(CSt_base* eigentuemer) { feigentuemer = eigentuemer; }

    // No code, outage type, cause or duration.
    bool ist_leer() const;

    // The feedback code 940 (ist_fehlerort_940).
    bool ist_art_24() const { return ist_fehlerort_940(); }
    // ist_fehlerort_ausgenommen.
    bool ist_rueckwirkungscode(bool ab_2020) const { return ist_fehlerort_ausgenommen(ab_2020); }

    // The owner when it is a full fault, else null.
    CStoerung* gib_stoerung() const;

    // ---- VDN code (Latin-1 bytes) ----
    // The code text: composed from the numbers (with the detail forms of
    // the customer versions and Schema I); customer versions 23 and 43 the
    // stored text. A station number outside its table throws CFehler.
    std::string gib_vdn_code() const;
    // Stores the text and decomposes it (not in customer version 23); then
    // the owning fault's VDN check unless ohne_pruefung. The text already
    // composed changes nothing.
    void setze_vdn_code(const std::string& code, bool ohne_pruefung);
    bool ist_fehlerort_900() const;
    bool ist_fehlerort_910() const;
    bool ist_fehlerort_920() const;
    bool ist_fehlerort_940() const;
    bool ist_fehlerort_945() const;
    bool ist_fehlerort_950() const;
    bool ist_fehlerort_955() const;
    bool ist_fehlerort_960() const;
    bool ist_fehlerort_970() const;
    // Whether the code calls for an additional EDFS code: not for the
    // empty code nor for a code that derives its EDFS key itself.
    bool braucht_edfs_code() const;
    // The EDFS key a code derives by itself ("EDFS_OL", "EDFS_C", ...);
    // empty when the user chooses it.
    static std::string gib_edfs_schluessel(const std::string& code);
    std::string gib_edfs_code() const { return fFE_st_edfs; }
    void setze_edfs_code(const CQString& code);
    // The catalogue of the fault's codes; null without owning fault.
    CInfoBasis* gib_fehlerort_katalog() const;
    void setze_fe_st_latin1(const CQString& code);
    void setze_fe_st_edfs_latin1(const CQString& code);
    // The detail number; a base location has none.
    virtual int32_t gib_t4() const { return 99999999; }
    virtual void setze_t4(int32_t) {}

    // ---- derived values ----
    // The code without the detail forms of ft4.
    std::string gib_vdn_grundcode() const;
    bool ist_grundcode_900() const;
    bool ist_grundcode_910() const;
    bool ist_grundcode_920() const;
    bool ist_grundcode_940() const;
    bool ist_grundcode_945() const;
    bool ist_grundcode_950() const;
    bool ist_grundcode_955() const;
    bool ist_grundcode_960() const;
    bool ist_grundcode_970() const;
    bool ist_fehlerort_000() const;
    bool ist_freileitung() const;
    bool ist_kabel() const;
    bool ist_schaltanlage() const;
    bool ist_ortsnetzstation() const;
    bool ist_hausanschlussfehler() const;
    bool ist_verteilerfehler() const;
    // None of the seven classes above.
    bool ist_sonstiger_fehlerort() const;
    bool ist_klassifiziert() const;
    // 99999999 when not determinable.
    int gib_leitungsart() const;
    int gib_stationstyp() const;
    // The GIS element type of the location: 1 overhead line, 2 cable, 3
    // substation or switch house, 4 transformer or switching station, 5
    // cable box, 6 house connection, 8 load-break switch, 9 interrupter
    // switch, 77 another operator's network, 0 anything else.
    int gib_fe_typ() const;
    int gib_stationsisolierung() const;
    int gib_stationselement() const;
    bool ist_transformatorfehler() const;
    bool ist_feldfehler() const;
    bool ist_feldfehler_element_9() const;
    bool ist_feldfehler_element_10_11() const;
    bool ist_stationselement_0() const { return ft3 == 0; }
    bool ist_stationselement_6() const { return ft3 == 6; }
    bool ist_stationselement_8() const { return ft3 == 8; }
    bool ist_stationselement_9() const { return gib_stationselement() == 9; }
    // Valid for the owning fault's scheme (scheme 1 without owner).
    bool ist_fehlerort_gueltig() const;
    bool ist_fehlerort_900er() const;
    bool ist_fehlerort_900_940_bis_970() const;
    // The codes that record no damage: 940, 945, 951, 952, 955, 960, 970
    // under the rules from 2020 (ab_2020), else 940, 950, 951, 952, 960,
    // 970; customer version 23 by the catalogue code's second character.
    bool ist_schadenfrei_code(bool ab_2020) const;
    // Codes excepted from the interruption counts; ab_2020 from report year
    // 2020.
    bool ist_fehlerort_ausgenommen(bool ab_2020) const;
    std::string gib_ausfallart_code() const;
    // "0", "1", "2".
    std::string gib_schadenkennung_code() const;
    // "Nein", "Ja", "Undefiniert" (translated).
    CQString gib_schadenkennung_text() const;
    // Hours and minutes (seconds unless the standard time format); empty
    // when not set.
    CQString gib_ausdauer_text() const;
    // A changed value lets the owning fault run its VDN check unless
    // ohne_pruefung.
    void setze_ausdauer(double stunden, bool ohne_pruefung);

    // ---- code fields ----
    // "0" gives 0, "1" 1, anything else 2.
    void setze_schadenkennung_code(const std::string& code, bool ohne_pruefung);
    std::string gib_ursache_code() const;
    void setze_ursache_code(const std::string& code);
    // An unknown code throws CFehler and changes nothing.
    void setze_ausfallart_code(const std::string& code, bool ohne_pruefung);

    const std::string& gib_fe_st() const { return fFE_st; }
    const std::string& gib_fe_st_edfs() const { return fFE_st_edfs; }
    int32_t gib_ltg() const { return fltg; }
    int32_t gib_t1() const { return ft1; }
    int32_t gib_t2() const { return ft2; }
    int32_t gib_t3() const { return ft3; }
    int32_t gib_ausfallart() const { return fausfallart; }
    int32_t gib_ursache() const { return fursache; }
    double gib_ausdauer() const { return fausdauer; }
    uint32_t gib_schaden() const { return fschaden; }
    void setze_fe_st_direkt(const std::string& code) { fFE_st = code; }
    void setze_fe_st_edfs(const std::string& code) { fFE_st_edfs = code; }
    void setze_ltg(int32_t wert) { fltg = wert; }
    void setze_t1(int32_t wert) { ft1 = wert; }
    void setze_t2(int32_t wert) { ft2 = wert; }
    void setze_t3(int32_t wert) { ft3 = wert; }
    void setze_ausfallart(int32_t wert) { fausfallart = wert; }
    void setze_ursache(int32_t wert) { fursache = wert; }
    void setze_ausdauer_direkt(double wert) { fausdauer = wert; }
    void setze_schaden(uint32_t wert) { fschaden = wert; }

    // Protocol message: the ten base fields, the codes byte for byte; the
    // owner stays.
    void basis_in_message(o2_zevav::MCFe_base& nachricht) const;
    void basis_aus_message(const o2_zevav::MCFe_base& nachricht);
    void schreibe_in_nachricht(o2_zevav::MCFe_base& nachricht) const { basis_in_message(nachricht); }
    void lese_aus_nachricht(const o2_zevav::MCFe_base& nachricht) { basis_aus_message(nachricht); }

    // ---- comparison ----
    // Code numbers, outage type and cause equal, duration within 0.0001,
    // and the damage statement 1 on both sides or on neither.
    bool ist_gleich(const CFe_base& other) const;

protected:
    // The VDN check of the owning fault.
    void pruefe_stoerung(bool ohne_pruefung) const;
    // Line kind of gib_vdn_code; 99999999 for a station code.
    int gib_code_leitungsart() const;
    // The code question of that line kind, in customer version 23 the
    // catalogue code's characters from the second on.
    bool ist_code(int leitungsart, const char* katalogzeichen) const;
    // Customer version 23: the VDN code column of the "Fehlerort_B" entry
    // whose key is fFE_st; empty when there is none.
    CQString gib_katalogcode() const;

    std::string fFE_st;
    std::string fFE_st_edfs;
    int32_t fltg = 99999999;
    int32_t ft1 = 99999999;
    int32_t ft2 = 99999999;
    int32_t ft3 = 99999999;
    int32_t fausfallart = 99999999;
    int32_t fursache = 99999999;
    double fausdauer = 99999999.0;
    uint32_t fschaden = 2;
    CSt_base* feigentuemer = nullptr;
};

class CVDNFehlerort : public CFe_base {
public:
    ORV_KLASSE

    // Current format of the file entry.
    static constexpr unsigned DATEIVERSION = 15;
    // Longest text of a file entry in bytes.
    static constexpr int32_t MAX_TEXTLAENGE = 64999;

    explicit CVDNFehlerort(CSt_base* eigentuemer);
    explicit CVDNFehlerort(const std::string& code);
    // Copy with a new owner: no protection texts, damage numbers, EDFS code,
    // database id or links.
    CVDNFehlerort(CSt_base* eigentuemer, const CVDNFehlerort& other);
    // Base copy, everything else at its defaults.
    CVDNFehlerort(CSt_base* eigentuemer, const CFe_base& basis);
    // Reads one entry of the binary data file of that format version. A
    // length or an entry that does not fit the rest of the input throws
    // CQFehler (EINGABEFEHLER). The stream is set to little-endian.
    CVDNFehlerort(CSt_base* eigentuemer, QDataStream& datei, unsigned version);
    ~CVDNFehlerort() override;

    // Writes the entry in the current format (little-endian); a text longer
    // than MAX_TEXTLAENGE bytes of UTF-8 is cut at a character before it.
    void schreibe_datei(QDataStream& datei) const;

    // Protocol message: what this class adds to the base fields; texts as
    // UTF-8. Writing appends the damage numbers to the repeated field;
    // reading replaces the damage-number list. Links and editors stay.
    void fehlerort_in_message(o2_zevav::MCVDNFehlerort& nachricht) const;
    void fehlerort_aus_message(const o2_zevav::MCVDNFehlerort& nachricht);
    using CFe_base::lese_aus_nachricht;
    using CFe_base::schreibe_in_nachricht;
    void schreibe_in_nachricht(o2_zevav::MCVDNFehlerort& nachricht) const { fehlerort_in_message(nachricht); }
    void lese_aus_nachricht(const o2_zevav::MCVDNFehlerort& nachricht) { fehlerort_aus_message(nachricht); }

    bool ist_leer() const;

    // Slots 1 to 4; any other index is slot 5.
    int32_t gib_schadenart(int slot) const;
    uint32_t gib_anzschaden(int slot) const;
    uint32_t gib_baujahrschaden(int slot) const;
    void setze_schadenart_direkt(int slot, int32_t wert);
    void setze_anzschaden_direkt(int slot, uint32_t wert);
    void setze_baujahrschaden_direkt(int slot, uint32_t wert);

    // Name TAB identifier.
    CQString gib_uwsw_name() const;
    CQString gib_uwsw_kenn() const;
    CQString gib_zwischenstat_name() const;
    CQString gib_zwischenstat_kenn() const;
    CQString gib_undstat_name() const;
    CQString gib_undstat_kenn() const;
    void setze_uwsw_name(const CQString& text);
    void setze_uwsw_kenn(const CQString& text);
    void setze_zwischenstat_name(const CQString& text);
    void setze_zwischenstat_kenn(const CQString& text);
    void setze_undstat_name(const CQString& text);
    void setze_undstat_kenn(const CQString& text);
    // Three stations separated by ';'.
    CQString gib_betriebsmittelname_teil1() const;
    CQString gib_betriebsmittelname_teil2() const;
    CQString gib_betriebsmittelname_teil3() const;
    CQString gib_betriebsmittelkenn_teil1() const;
    CQString gib_betriebsmittelkenn_teil2() const;
    CQString gib_betriebsmittelkenn_teil3() const;
    void setze_betriebsmittelname_teil1(const CQString& text);
    void setze_betriebsmittelname_teil2(const CQString& text);
    void setze_betriebsmittelname_teil3(const CQString& text);
    void setze_betriebsmittelkenn_teil1(const CQString& text);
    void setze_betriebsmittelkenn_teil2(const CQString& text);
    void setze_betriebsmittelkenn_teil3(const CQString& text);

    // ---- derived values ----
    // Line kind of customer version 43 from the cable type text fnetzgrp.
    int gib_kabelklasse() const;
    // Customer version 1, low-voltage fault: the sub-place (part 1 of
    // fzwischenstat), and the setter fills both members.
    CQString gib_gemeinde() const;
    void setze_gemeinde(const CQString& text);
    // Part 1 of fzwischenstat, else fgemeinde.
    CQString gib_teilort() const;
    // Sum of the counts of the slots of that damage code (and year unless
    // 0).
    unsigned gib_anzahl_schaeden(const std::string& code, unsigned baujahr) const;
    // Years other than 0 of the slots of that code (all slots for "").
    std::set<unsigned> gib_baujahre_schaeden(const std::string& code) const;
    // Count " X " code or catalogue text, and " (year)" when set.
    CQString gib_schaden_text(int slot, bool mit_katalogtext) const;

    // Whether the fault's network record has equipment of the kind the
    // location names; true for other kinds and without network record.
    bool ist_im_netzbestand() const;

    // ---- damages, code fields and take-over ----
    void setze_schadenart(int slot, int32_t wert) { setze_schadenart_direkt(slot, wert); }
    void setze_anzschaden(int slot, uint32_t wert) { setze_anzschaden_direkt(slot, wert); }
    void setze_baujahrschaden(int slot, uint32_t wert) { setze_baujahrschaden_direkt(slot, wert); }
    // Three characters; two blanks when not set.
    std::string gib_schadenart_code(int slot) const;
    // An empty text changes nothing; an unknown code sets 99999999.
    void setze_schadenart_code(int slot, const std::string& code, bool ohne_pruefung);
    bool hat_schadenanzahl() const;
    // Damage numbers, or a count with a kind other than "364" and "460".
    bool hat_schaeden() const;
    // Appends every ';'-separated piece, empty ones included.
    void setze_schaedennr_text(const CQString& text);
    // Each non-empty number followed by ';'.
    CQString gib_schaedennr_text() const;
    void fuege_schadennr_hinzu(const CQString& nummer);
    void entferne_schadennr(const CQString& nummer);
    bool hat_schadennr(const CQString& nummer) const;
    void setze_schadenmaske(int slot, CEingabeInterface* maske) { fschadeneditoren[slot_nr(slot)] = maske; }
    // Passed to each attached editor.
    void setze_schreibschutz(bool schreibgeschuetzt);
    // Takes the values that the other location has where this one lacks
    // them (or always with ueberschreiben); flags are only switched on.
    void uebernehme_werte(const CVDNFehlerort& other, bool ueberschreiben);

    // ---- plain members ----
    int32_t gib_t4() const override { return ft4; }
    void setze_t4(int32_t wert) override { ft4 = wert; }
    const int32_t& gib_iddatenbank() const { return fiddatenbank; }
    void setze_iddatenbank(const int32_t& id) { fiddatenbank = id; }
    double gib_impedanz() const { return fimpedanz; }
    void setze_impedanz(double wert) { fimpedanz = wert; }
    const QStringList& gib_schaedennr() const { return fschaedennr; }
    const CQString& gib_betriebsmittel() const { return fbetriebsmittel; }
    void setze_betriebsmittel(const CQString& text) { fbetriebsmittel = text; }
    const CQString& gib_ereignisursache() const { return fereignisursache; }
    void setze_ereignisursache(const CQString& text) { fereignisursache = text; }
    const CQString& gib_betriebsstelle() const { return fbetriebsstelle; }
    void setze_betriebsstelle(const CQString& text) { fbetriebsstelle = text; }
    const CQString& gib_ltglaenge() const { return fltglaenge; }
    void setze_ltglaenge(const CQString& text) { fltglaenge = text; }
    const CQString& gib_ltgtyp() const { return fltgtyp; }
    void setze_ltgtyp(const CQString& text) { fltgtyp = text; }
    const CQString& gib_betriebsmittelname() const { return fbetriebsmittelname; }
    void setze_betriebsmittelname(const CQString& text) { fbetriebsmittelname = text; }
    const CQString& gib_betriebsmittelkenn() const { return fbetriebsmittelkenn; }
    void setze_betriebsmittelkenn(const CQString& text) { fbetriebsmittelkenn = text; }
    const CQString& gib_uwsw() const { return fuwsw; }
    void setze_uwsw(const CQString& text) { fuwsw = text; }
    const CQString& gib_netzgrp() const { return fnetzgrp; }
    void setze_netzgrp(const CQString& text) { fnetzgrp = text; }
    const CQString& gib_stkabk() const { return fstkabk; }
    void setze_stkabk(const CQString& text) { fstkabk = text; }
    const CQString& gib_stknam() const { return fstknam; }
    void setze_stknam(const CQString& text) { fstknam = text; }
    const CQString& gib_zwischenstat() const { return fzwischenstat; }
    void setze_zwischenstat(const CQString& text) { fzwischenstat = text; }
    const CQString& gib_undstat() const { return fundstat; }
    void setze_undstat(const CQString& text) { fundstat = text; }
    const CQString& gib_ort() const { return fort; }
    void setze_ort(const CQString& text) { fort = text; }
    const CQString& gib_strasse() const { return fstrasse; }
    void setze_strasse(const CQString& text) { fstrasse = text; }
    const CQString& gib_meldnum() const { return fmeldnum; }
    void setze_meldnum(const CQString& text) { fmeldnum = text; }
    const CQString& gib_gemeindeschluessel() const { return fgemeindeschluessel; }
    void setze_gemeindeschluessel(const CQString& text) { fgemeindeschluessel = text; }
    const CQString& gib_plz() const { return fplz; }
    void setze_plz(const CQString& text) { fplz = text; }
    const CQString& gib_schutz_fehlerorter() const { return fschutz_fehlerorter; }
    void setze_schutz_fehlerorter(const CQString& text) { fschutz_fehlerorter = text; }
    const CQString& gib_schutz_uebergriff() const { return fschutz_uebergriff; }
    void setze_schutz_uebergriff(const CQString& text) { fschutz_uebergriff = text; }
    const CQString& gib_schadennr() const { return fschadennr; }
    void setze_schadennr(const CQString& text) { fschadennr = text; }
    CQString gib_netzgrp_kopie() const { return fnetzgrp; }
    bool ist_strategie() const { return fstrategie; }
    void setze_strategie(const bool& an) { fstrategie = an; }
    bool ist_phase_l1() const { return fphase_l1; }
    void setze_phase_l1(const bool& an) { fphase_l1 = an; }
    bool ist_phase_l2() const { return fphase_l2; }
    void setze_phase_l2(const bool& an) { fphase_l2 = an; }
    bool ist_phase_l3() const { return fphase_l3; }
    void setze_phase_l3(const bool& an) { fphase_l3 = an; }
    bool ist_phase_n() const { return fphase_n; }
    void setze_phase_n(const bool& an) { fphase_n = an; }
    bool ist_diffschutz() const { return fdiffschutz; }
    void setze_diffschutz(const bool& an) { fdiffschutz = an; }
    bool ist_ssschutz() const { return fssschutz; }
    void setze_ssschutz(const bool& an) { fssschutz = an; }
    bool ist_buchholzschutz() const { return fbuchholzschutz; }
    void setze_buchholzschutz(const bool& an) { fbuchholzschutz = an; }
    bool ist_ueberstr() const { return fueberstr; }
    void setze_ueberstr(const bool& an) { fueberstr = an; }
    bool ist_generalanregung() const { return fgeneralanregung; }
    void setze_generalanregung(const bool& an) { fgeneralanregung = an; }
    bool ist_schutz_aus() const { return fschutz_aus; }
    void setze_schutz_aus(const bool& an) { fschutz_aus = an; }
    bool ist_schutz_t1() const { return fschutz_t1; }
    void setze_schutz_t1(const bool& an) { fschutz_t1 = an; }
    bool ist_schutz_zwang() const { return fschutz_zwang; }
    void setze_schutz_zwang(const bool& an) { fschutz_zwang = an; }
    bool ist_schutz_ueber() const { return fschutz_ueber; }
    void setze_schutz_ueber(const bool& an) { fschutz_ueber = an; }
    bool ist_schutz_usausl() const { return fschutz_usausl; }
    void setze_schutz_usausl(const bool& an) { fschutz_usausl = an; }
    bool ist_schutz_erflprobesch() const { return fschutz_erflprobesch; }
    void setze_schutz_erflprobesch(const bool& an) { fschutz_erflprobesch = an; }
    bool ist_schutz_awe() const { return fschutz_awe; }
    void setze_schutz_awe(const bool& an) { fschutz_awe = an; }
    // Auto-reclosures and trips recorded at the location (the first
    // integer slots; customer version 5 keeps three trip counts).
    int gib_anzahl_awe() const;
    int gib_anzahl_ausloesungen() const;
    int32_t gib_int0() const { return fint[0]; }
    void setze_int0(const int32_t& wert) { fint[0] = wert; }
    int32_t gib_int1() const { return fint[1]; }
    void setze_int1(const int32_t& wert) { fint[1] = wert; }
    int32_t gib_int2() const { return fint[2]; }
    void setze_int2(const int32_t& wert) { fint[2] = wert; }
    int32_t gib_int3() const { return fint[3]; }
    void setze_int3(const int32_t& wert) { fint[3] = wert; }
    int32_t gib_int4() const { return fint[4]; }
    void setze_int4(const int32_t& wert) { fint[4] = wert; }
    QStringList& schaedennr() { return fschaedennr; }

    CQString fbetriebsmittel;
    CQString fereignisursache;
    CQString fbetriebsstelle;
    CQString fltglaenge;
    CQString fltgtyp;
    CQString fbetriebsmittelname;
    CQString fbetriebsmittelkenn;
    CQString fuwsw;
    CQString fnetzgrp;
    CQString fstkabk;
    CQString fstknam;
    CQString fzwischenstat;
    CQString fundstat;
    CQString fort;
    CQString fstrasse;
    CQString fmeldnum;
    CQString fgemeinde;
    CQString fgemeindeschluessel;
    CQString fplz;
    bool fstrategie = false;
    bool fphase_l1 = false;
    bool fphase_l2 = false;
    bool fphase_l3 = false;
    bool fphase_n = false;
    bool fdiffschutz = false;
    bool fssschutz = false;
    bool fbuchholzschutz = false;
    bool fueberstr = false;
    bool fgeneralanregung = false;
    bool fschutz_aus = false;
    bool fschutz_t1 = false;
    bool fschutz_zwang = false;
    bool fschutz_ueber = false;
    bool fschutz_usausl = false;
    bool fschutz_erflprobesch = false;
    bool fschutz_awe = false;
    CQString fschutz_fehlerorter;
    CQString fschutz_uebergriff;
    std::array<int32_t, 5> fint{{99999999, 99999999, 99999999, 99999999, 99999999}};
    CQString fschadennr;

    // Entry widgets that show the location (not owned, never copied).
    std::array<CEingabeInterface*, 4> feditoren{};
    std::array<CEingabeInterface*, 5> fschadeneditoren{};
    std::array<QWidget*, 2> fweitere_editoren{};

    // ---- input slots of the fault entry form ----
    // Not owned, never copied; null while no form is attached.
    CEingabeInterface* feingabe_fehlerort = nullptr;
    CEingabeInterface* feingabe_ausfallart = nullptr;
    CEingabeInterface* feingabe_fehlerursache = nullptr;
    CEingabeInterface* feingabe_ereignisursache = nullptr;
    CEingabeInterface* feingabe_betriebsstelle = nullptr;
    CEingabeInterface* feingabe_zusatz = nullptr;
    // These slots and the five damage slots become null.
    void loese_eingabeschnittstellen();

    // ---- comparison and change texts ----
    // The base comparison, then detail number, damage slots, flags and the
    // equipment and place texts (exactly).
    using CFe_base::ist_gleich;
    bool ist_gleich(const CVDNFehlerort& other) const;
    // One entry per attribute changed since vorher, appended to the owning
    // fault's change history; nummer is the location's position from 1.
    void protokolliere_aenderungen(const CVDNFehlerort& vorher, int nummer) const;
    // The same with the date and user of the template entry.
    void protokolliere_aenderungen(const CVDNFehlerort& vorher, int nummer, const CHistorieEintrag& vorlage) const;

private:
    static size_t slot_nr(int slot) { return slot >= 1 && slot <= 4 ? static_cast<size_t>(slot - 1) : 4; }
    void kopiere_daten(const CVDNFehlerort& other);

    int32_t ft4 = 99999999;
    std::array<int32_t, 5> fschaden_art{{99999999, 99999999, 99999999, 99999999, 99999999}};
    std::array<uint32_t, 5> fanzschaden{};
    std::array<uint32_t, 5> fbaujahrschaden{};
    double fimpedanz = 99999999.0;
    int32_t fiddatenbank = -1;
    QStringList fschaedennr;
};
