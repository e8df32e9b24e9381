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
#include <functional>
#include <string>

class CSt_base;
class QDataStream;
class QWidget;

class CFe_base : public CObjekt {
public:
    ORV_KLASSE

    // Kind number of a base location (its code as a number). Registered by
    // the fault-location values; without it the stored line kind fltg.
    using FArt = std::function<int32_t(const CFe_base&)>;
    static void setze_art_funktion(FArt funktion);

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

    int32_t gib_art() const;
    bool ist_art_24() const;
    // Kinds 24, 26, 27, 28, 56, 57, 58 from 2020; 24, 25, 26, 27, 28, 56
    // before.
    bool ist_rueckwirkungscode(bool ab_2020) const;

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

protected:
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

    // ---- plain members ----
    int32_t gib_t4() const { return ft4; }
    void setze_t4(int32_t wert) { ft4 = wert; }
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
    const CQString& gib_gemeinde() const { return fgemeinde; }
    void setze_gemeinde(const CQString& text) { fgemeinde = text; }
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
    std::array<QWidget*, 4> feditoren{};
    std::array<QWidget*, 5> fschadeneditoren{};
    std::array<QWidget*, 2> fweitere_editoren{};

private:
    void kopiere_daten(const CVDNFehlerort& other);

    int32_t ft4 = 99999999;
    std::array<int32_t, 5> fschaden_art{{99999999, 99999999, 99999999, 99999999, 99999999}};
    std::array<uint32_t, 5> fanzschaden{};
    std::array<uint32_t, 5> fbaujahrschaden{};
    double fimpedanz = 99999999.0;
    int32_t fiddatenbank = -1;
    QStringList fschaedennr;
};
