// Supply-restoration stages of a fault: CVu_base with the values every stage
// has (also kept alone as the snapshots of a base record), CVersorgungsstufen
// with number, texts, spare values, area type and the Austrian customer
// classes. The owner is a plain back pointer; the stage never deletes it.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <cstdint>
#include <map>

class CSt_base;
class CStoerung;
class QDataStream;

namespace o2_zevav {
class MCVu_base;
class MCVersorgungsstufen;
}  // namespace o2_zevav

namespace vu_auswahl {
class CStufenplaetze;
}  // namespace vu_auswahl

class CVersorgungsstufen;

namespace vu_auswahl {

// The stand of all stages' values in the process: it grows with every store
// into a value the stage sums read, with every stage made or removed and
// with every change of a stage's owner.
uint64_t gib_stufenstand();
void zaehle_stufenaenderung();

// A stage value the stage sums read: every store counts as a change.
template <class T>
class CStufenwert {
public:
    CStufenwert() : fwert() {}
    CStufenwert(const T& wert) : fwert(wert) {}
    CStufenwert(const CStufenwert&) = default;
    CStufenwert& operator=(const CStufenwert& quelle) { return *this = quelle.fwert; }
    CStufenwert& operator=(const T& wert)
    {
        zaehle_stufenaenderung();
        fwert = wert;
        return *this;
    }
    operator const T&() const { return fwert; }
    const T& wert() const { return fwert; }
    const T* operator->() const { return &fwert; }

private:
    T fwert;
};

}  // namespace vu_auswahl

// Duration classes of the statistics: 0 more than 1 s, 1 at most 60 s, 2
// more than 60 s, 3 at most 180 s, 4 more than 180 s, 5 at most 300 s, 6
// more than 300 s; any other class holds for no duration.
bool ist_dauerklasse(uint32_t sekunden, int klasse);

class CVu_base : public CObjekt {
public:
    ORV_KLASSE

    // Defaults; under scheme I of the owner type 4 (low voltage) or 1.
    explicit CVu_base(CSt_base* eigentuemer);
    // Values as stored, the new owner.
    CVu_base(CSt_base* eigentuemer, const CVu_base& quelle);
    // Snapshot: times, active power, customers, stations and flags as
    // entered, the other five values ruled.
    struct Abbild {};
    CVu_base(Abbild, CSt_base* eigentuemer, const CVu_base& quelle);
    CVu_base(const CVu_base&) = delete;
    CVu_base& operator=(const CVu_base&) = delete;
    ~CVu_base() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CSt_base* gib_eigentuemer() const { return feigentuemer; }
    void setze_eigentuemer(CSt_base* eigentuemer)
    {
        vu_auswahl::zaehle_stufenaenderung();
        feigentuemer = eigentuemer;
    }
    // The owner when it is a full fault, else null.
    CStoerung* gib_stoerung() const;

    const CZeitVDN& gib_beginn_direkt() const { return fbeginn; }
    const CZeitVDN& gib_ende_direkt() const { return fende; }
    double gib_unterbr_wirkleistung_direkt() const { return funterbr_wirkleistung; }
    double gib_ausgef_mwmin_direkt() const { return fausgef_mwmin; }
    double gib_unterbr_scheinleistung_direkt() const { return funterbr_scheinleistung; }
    double gib_ausgef_mvamin_direkt() const { return fausgef_mvamin; }
    uint32_t gib_anz_unterbr_kunden_direkt() const { return fanz_unterbr_kunden; }
    double gib_ausgef_kundenmin_direkt() const { return fausgef_kundenmin; }
    uint32_t gib_anz_unterbr_stationen_direkt() const { return fanz_unterbr_stationen; }
    double gib_ausgef_stationenmin_direkt() const { return fausgef_stationenmin; }
    int32_t gib_vutyp() const { return fvutyp; }
    bool ist_vdnrelevant() const { return fvdnrelevant; }

    // Plain stores, no rule, no check.
    void setze_beginn_direkt(const CZeitVDN& zeit) { fbeginn = zeit; }
    void setze_ende_direkt(const CZeitVDN& zeit) { fende = zeit; }
    void setze_unterbr_wirkleistung_direkt(double wert) { funterbr_wirkleistung = wert; }
    void setze_ausgef_mwmin(const double wert) { fausgef_mwmin = wert; }
    void setze_unterbr_scheinleistung_direkt(double wert) { funterbr_scheinleistung = wert; }
    void setze_ausgef_mvamin(double wert) { fausgef_mvamin = wert; }
    void setze_anz_unterbr_kunden_direkt(uint32_t wert) { fanz_unterbr_kunden = wert; }
    void setze_ausgef_kundenmin(double wert) { fausgef_kundenmin = wert; }
    void setze_anz_unterbr_stationen_direkt(uint32_t wert) { fanz_unterbr_stationen = wert; }
    void setze_ausgef_stationenmin(double wert) { fausgef_stationenmin = wert; }
    void setze_vutyp(int32_t typ) { fvutyp = typ; }
    void setze_vdnrelevant(bool an) { fvdnrelevant = an; }

    // A stored value other than 99999999.0 (a NaN counts as set).
    bool ist_ausgef_mwmin_gesetzt() const { return !(fausgef_mwmin == 99999999.0); }
    bool ist_ausgef_mvamin_gesetzt() const { return !(fausgef_mvamin == 99999999.0); }
    bool ist_ausgef_kundenmin_gesetzt() const { return !(fausgef_kundenmin == 99999999.0); }
    bool ist_ausgef_stationenmin_gesetzt() const { return !(fausgef_stationenmin == 99999999.0); }
    // Clears the four stored outage minutes, so that they are derived again.
    void loesche_ausfallminuten()
    {
        fausgef_mwmin = 99999999.0;
        fausgef_mvamin = 99999999.0;
        fausgef_kundenmin = 99999999.0;
        fausgef_stationenmin = 99999999.0;
    }
    // Type 1, the stage type of medium and high voltage.
    bool ist_vutyp_ms_hs() const { return fvutyp == 1; }
    void setze_vutyp_0() { fvutyp = 0; }
    void setze_vutyp_1() { fvutyp = 1; }
    void setze_vutyp_2() { fvutyp = 2; }
    void setze_vutyp_4() { fvutyp = 4; }
    // A generating plant never counts for the VDN statistics.
    void setze_vutyp_3()
    {
        fvutyp = 3;
        fvdnrelevant = false;
    }

    // ---- duration and duration classes ----
    // Whole seconds from begin to end; 0 when a time is invalid or the end
    // lies before the begin.
    uint32_t gib_dauer_sekunden() const;
    // False when a time is invalid or the end lies before the begin.
    bool ist_dauer_in_klasse(int klasse) const;
    // The class on the stage's own duration ("/Orvesta/Disqualgrenze
    // VUStufe") or on the span of the fault's VDN-relevant stages.
    bool ist_dauer_relevant(int klasse) const;
    // Counts for the statistics: VDN-relevant, of a fault, not type 1 of a
    // medium-voltage fault, longer than 1 s (from 2013) or 180 s (before).
    bool ist_zaehlende_unterbrechung() const;

    // ---- ruled values: the entered value, else an estimate from the
    // yearly network record of the fault's key; 99999999 when it cannot be
    // determined ----
    uint32_t gib_anz_unterbr_kunden_geregelt() const;
    double gib_unterbr_scheinleistung() const;
    // 0 (not 99999999) without active power.
    double gib_ausgef_mwmin() const;
    double gib_ausgef_mvamin() const;
    double gib_ausgef_kundenmin() const;
    double gib_ausgef_stationenmin() const;
    // The four values above at once, each as its own getter gives it, with
    // the duration measured once. mva_erfassung is CSt_base::ist_mva_erfassung
    // of fuer; it is used when fuer is the owning fault, else asked again.
    struct SGeregelt {
        uint32_t kunden = 99999999;
        double kundenmin = 99999999.0;
        double scheinleistung = 99999999.0;
        double mvamin = 99999999.0;
    };
    SGeregelt gib_geregelte_werte(bool mit_kunden, bool mit_leistung, const CStoerung* fuer,
                                  bool mva_erfassung) const;

    // ---- stage type of the owning fault's scheme ----
    bool ist_netztrafo_stufe() const;
    bool ist_letztverbraucher_trafo() const;
    bool ist_weiterverteiler() const;
    bool ist_lv_abgang() const;
    bool ist_naturkatastrophe() const;
    // Type 0; type 1 with mittelspannung for a stage of a medium-voltage
    // fault.
    void setze_vutyp_standard(bool mittelspannung);

    // ---- setters that keep the fault consistent: after a change the
    // fault's check runs unless ohne_pruefung ----
    // With ende_mitziehen the end keeps the stage's duration. Under capture
    // scheme 0 or 2 the fault's begin follows its stages.
    void setze_beginn(const CZeitVDN& zeit, bool ohne_pruefung, bool ende_mitziehen);
    void setze_ende(const CZeitVDN& zeit, bool ohne_pruefung);
    // A value of at most 0 is stored as not set.
    void setze_unterbr_wirkleistung(double wert, bool ohne_pruefung);
    void setze_unterbr_scheinleistung(double wert, bool ohne_pruefung);
    // Nothing happens when the count equals the entered one, unless
    // ohne_pruefung (then it is always stored).
    void setze_anz_unterbr_kunden(uint32_t anzahl, bool ohne_pruefung);
    void setze_anz_unterbr_stationen(uint32_t anzahl, bool ohne_pruefung);

    // ---- position in the fault ----
    // From 1 in the fault's stages sorted by begin and end, where of equal
    // begin and end only the first in list order counts; 0 when not there.
    int gib_stufennummer() const;
    // The stage before this one in list order; null for the first.
    CVersorgungsstufen* gib_vorherige_stufe() const;
    // The first stage of the fault with this stage's begin and end.
    CVersorgungsstufen* finde_gleiche_stufe() const;

    // Times invalid, powers and counts not set (minutes not looked at).
    bool ist_werte_leer() const;

    // Checks a stage of an Austrian-scheme fault against the network's
    // customer classes; appends the messages of the rules that fire and
    // changes nothing. True when no rule fired. The stage number of the
    // messages comes from plaetze when given.
    bool pruefe_oe(CQString& text, const vu_auswahl::CStufenplaetze* plaetze = nullptr);

    // Weight of the stage's customers for a counting kind (1, 0.5 or 0).
    double gib_gewichtung(int zaehlart) const;
    // Network-charge loss in Euro.
    double gib_netzentgeltverlust() const;

    // Takes the template's set values: all of them when ueberschreiben,
    // else only into the stage's empty values. The end follows a new begin
    // when "/Orvesta/Auto_VUEnde" is true.
    void uebernehme_werte(const CVersorgungsstufen& vorlage, bool ueberschreiben);

    // Protocol message: the twelve values as stored (entered, not ruled);
    // the owner stays.
    void nach_message(o2_zevav::MCVu_base& nachricht) const;
    void von_message(const o2_zevav::MCVu_base& nachricht);
    void schreibe_in_nachricht(o2_zevav::MCVu_base& nachricht) const { nach_message(nachricht); }
    void lese_aus_nachricht(const o2_zevav::MCVu_base& nachricht) { von_message(nachricht); }

    // Appends the stage record of the binary fault file (newest layout,
    // little-endian): times, values, the two station texts of a full stage
    // (empty for a base stage), type and flags.
    void schreibe_binaer(QDataStream& datei) const;

    // ---- comparison and change texts ----
    // Same data: times, powers, counts and minutes within 0.0001, the
    // station texts exactly, type and flags; false without owning fault.
    bool ist_gleich(const CVu_base& other) const;
    // One entry per attribute changed since vorher, recorded in the owning
    // fault (nothing without one).
    void protokolliere_aenderungen(const CVu_base& vorher) const;
    // One entry with a summary of the stage, added (neu) or removed.
    void protokolliere_neu_oder_entfernt(bool neu) const;

protected:
    vu_auswahl::CStufenwert<CZeitVDN> fbeginn;
    vu_auswahl::CStufenwert<CZeitVDN> fende;
    double funterbr_wirkleistung = 99999999.0;
    double fausgef_mwmin = 99999999.0;
    vu_auswahl::CStufenwert<double> funterbr_scheinleistung = 99999999.0;
    vu_auswahl::CStufenwert<double> fausgef_mvamin = 99999999.0;
    vu_auswahl::CStufenwert<uint32_t> fanz_unterbr_kunden = 99999999u;
    double fausgef_kundenmin = 99999999.0;
    vu_auswahl::CStufenwert<uint32_t> fanz_unterbr_stationen = 99999999u;
    double fausgef_stationenmin = 99999999.0;
    vu_auswahl::CStufenwert<int32_t> fvutyp = 0;
    vu_auswahl::CStufenwert<bool> fvdnrelevant = true;

private:
    // Written through setze_eigentuemer only.
    CSt_base* feigentuemer = nullptr;
};

class CVersorgungsstufen : public CVu_base {
public:
    ORV_KLASSE

    explicit CVersorgungsstufen(CSt_base* eigentuemer);
    // Copy with a new owner; a customer count other than 99999999 is set
    // through setze_anz_unterbr_kunden and clears the estimate flag.
    CVersorgungsstufen(CSt_base* eigentuemer, const CVersorgungsstufen& quelle,
                       uint32_t anz_kunden = 99999999);
    // Longest text of the binary stage record in bytes.
    static constexpr int32_t MAX_TEXTLAENGE = 64999;
    // Reads one stage record of the binary fault file of that layout
    // version. A length or a record that does not fit the rest of the input
    // throws CQFehler (EINGABEFEHLER). The stream is set to little-endian.
    // The owner's check runs once at the end unless ohne_pruefung.
    CVersorgungsstufen(CSt_base* eigentuemer, QDataStream& datei, unsigned version, bool ohne_pruefung = false);
    ~CVersorgungsstufen() override;

    // Protocol message: all 35 fields; texts as UTF-8.
    void nach_message(o2_zevav::MCVersorgungsstufen& nachricht) const;
    void von_message(const o2_zevav::MCVersorgungsstufen& nachricht);
    using CVu_base::lese_aus_nachricht;
    using CVu_base::nach_message;
    using CVu_base::schreibe_in_nachricht;
    using CVu_base::von_message;
    void schreibe_in_nachricht(o2_zevav::MCVersorgungsstufen& nachricht) const { nach_message(nachricht); }
    void lese_aus_nachricht(const o2_zevav::MCVersorgungsstufen& nachricht) { von_message(nachricht); }

    int32_t gib_nr() const { return fnr; }
    void setze_nr(int32_t nr) { fnr = nr; }
    bool ist_anz_unterbr_kunden_berechnet() const { return fanz_unterbr_kunden_berechnet; }
    void setze_anz_unterbr_kunden_berechnet(bool an) { fanz_unterbr_kunden_berechnet = an; }

    const CQString& gib_sttext() const { return fsttext; }
    const CQString& gib_stkennung() const { return fstkennung; }
    const CQString& gib_droenmel_station_text() const { return fdroenmel_station_text; }
    const CQString& gib_uw() const { return fuw; }
    const CQString& gib_abgang() const { return fabgang; }
    const CQString& gib_gemeinde() const { return fgemeinde; }
    const CQString& gib_kundenname() const { return fkundenname; }
    const CQString& gib_gemeindeschluessel() const { return fgemeindeschluessel; }
    const CQString& gib_betroffene_nb() const { return fbetroffene_nb; }
    void setze_gemeindeschluessel(const CQString& text) { fgemeindeschluessel = text; }
    void setze_droenmel_station_text_direkt(const CQString& text) { fdroenmel_station_text = text; }
    void setze_stationstext_droenmel(const CQString& text) { setze_droenmel_station_text(text); }
    void setze_gemeinde_text(const CQString& text) { setze_gemeinde(text); }
    int32_t gib_rt_r_s() const { return frt_r_s; }
    int32_t gib_rt_r_i() const { return frt_r_i; }
    int32_t gib_rt_r_l() const { return frt_r_l; }
    int32_t gib_rt_k_e() const { return frt_k_e; }
    int32_t gib_rt_k_h() const { return frt_k_h; }
    int32_t gib_rt_k_g() const { return frt_k_g; }
    int32_t gib_rt_k_l() const { return frt_k_l; }
    int32_t gib_rt_k_s() const { return frt_k_s; }
    double gib_rt_r_s_min() const { return frt_r_s_min; }
    double gib_rt_r_i_min() const { return frt_r_i_min; }
    double gib_rt_r_l_min() const { return frt_r_l_min; }
    double gib_rt_k_e_min() const { return frt_k_e_min; }
    double gib_rt_k_h_min() const { return frt_k_h_min; }
    double gib_rt_k_g_min() const { return frt_k_g_min; }
    double gib_rt_k_l_min() const { return frt_k_l_min; }
    double gib_rt_k_s_min() const { return frt_k_s_min; }
    void setze_rt_r_s_min(double wert) { frt_r_s_min = wert; }
    void setze_rt_r_i_min(double wert) { frt_r_i_min = wert; }
    void setze_rt_r_l_min(double wert) { frt_r_l_min = wert; }
    void setze_rt_k_e_min(double wert) { frt_k_e_min = wert; }
    void setze_rt_k_h_min(double wert) { frt_k_h_min = wert; }
    void setze_rt_k_g_min(double wert) { frt_k_g_min = wert; }
    void setze_rt_k_l_min(double wert) { frt_k_l_min = wert; }
    void setze_rt_k_s_min(double wert) { frt_k_s_min = wert; }
    // Class counts; a not-set count becomes 0 for a fault after 2014.
    void setze_rt_r_s(int32_t anzahl);
    void setze_rt_r_i(int32_t anzahl);
    void setze_rt_r_l(int32_t anzahl);
    void setze_rt_k_e(int32_t anzahl);
    void setze_rt_k_h(int32_t anzahl);
    void setze_rt_k_g(int32_t anzahl);
    void setze_rt_k_l(int32_t anzahl);
    void setze_rt_k_s(int32_t anzahl);
    // Class minutes = duration in minutes x class count; not set for type 1
    // and for a class whose count is not set.
    void berechne_rt_minuten();
    // ist_werte_leer and every text empty.
    bool ist_leer() const;
    // Sum of the regional classes that are set; 99999999 when none is.
    int32_t gib_summe_rt_r() const;
    void setze_betroffene_nb(const CQString& text) { fbetroffene_nb = text; }

    // Store the text (a text of length 0 as the empty text); no check.
    void setze_sttext(const CQString& text);
    void setze_stkennung(const CQString& text);
    void setze_droenmel_station_text(const CQString& text);
    void setze_uw(const CQString& text);
    void setze_abgang(const CQString& text);
    void setze_gemeinde(const CQString& text);
    void setze_kundenname(const CQString& text);

    // Tab-separated sections: fkundenname number, name, sector; fsttext
    // transformer name, type; fstkennung station name, number, type.
    CQString gib_lv_nummer() const;
    CQString gib_lv_name() const;
    CQString gib_branche() const;
    CQString gib_trafoname() const;
    CQString gib_trafotyp() const;
    CQString gib_ts_name() const;
    CQString gib_ts_nummer() const;
    CQString gib_ts_typ() const;
    void setze_lv_nummer(const CQString& wert);
    void setze_lv_name(const CQString& wert);
    void setze_branche(const CQString& wert);
    void setze_trafoname(const CQString& wert);
    void setze_trafotyp(const CQString& wert);
    void setze_ts_name(const CQString& wert);
    void setze_ts_nummer(const CQString& wert);
    void setze_ts_typ(const CQString& wert);

    bool ist_status() const { return fstatus; }
    void setze_status(bool an) { fstatus = an; }
    int32_t gib_int0() const { return fint0; }
    int32_t gib_int1() const { return fint1; }
    int32_t gib_int2() const { return fint2; }
    double gib_double0() const { return fdouble0; }
    void setze_int0(int32_t wert) { fint0 = wert; }
    void setze_int1(int32_t wert) { fint1 = wert; }
    void setze_int2(int32_t wert) { fint2 = wert; }
    void setze_double0(double wert) { fdouble0 = wert; }
    double gib_energie() const { return fenergie; }
    double gib_werkslast() const { return fwerkslast; }
    void setze_energie(double wert) { fenergie = wert; }
    void setze_werkslast(double wert) { fwerkslast = wert; }

    // Area type 0 "I", 1 "S", 2 "C".
    int32_t gib_area() const { return farea; }
    void setze_area(int32_t area) { farea = area; }
    void setze_area_code(const CQString& code);
    static int32_t gib_area_nummer(const CQString& code);
    static CQString gib_area_code(int32_t area);
    static CQString gib_area_text(int32_t area);
    static void gib_area_texte(std::map<int32_t, CQString>& texte);

    // Austrian customer classes: 0 to 7 regional urban, intermediate, rural,
    // then load profile, household, trade, agriculture, others.
    static constexpr int ANZAHL_KLASSEN = 8;
    int32_t gib_kundenklasse(int klasse) const;
    void setze_kundenklasse(int klasse, int32_t anzahl);
    double gib_kundenklasse_min(int klasse) const;
    void setze_kundenklasse_min(int klasse, double minuten);

protected:
    int32_t fnr = 0;
    bool fanz_unterbr_kunden_berechnet = true;
    CQString fsttext;
    CQString fstkennung;
    CQString fdroenmel_station_text;
    CQString fuw;
    CQString fabgang;
    CQString fgemeinde;
    CQString fkundenname;
    CQString fgemeindeschluessel;
    bool fstatus = false;
    int32_t fint0 = 99999999;
    int32_t fint1 = 99999999;
    int32_t fint2 = 99999999;
    double fdouble0 = 99999999.0;
    int32_t farea = 99999999;
    double fenergie = 99999999.0;
    double fwerkslast = 99999999.0;
    CQString fbetroffene_nb;
    int32_t frt_r_s = 99999999;
    int32_t frt_r_i = 99999999;
    int32_t frt_r_l = 99999999;
    int32_t frt_k_e = 99999999;
    int32_t frt_k_h = 99999999;
    int32_t frt_k_g = 99999999;
    int32_t frt_k_l = 99999999;
    int32_t frt_k_s = 99999999;
    double frt_r_s_min = 99999999.0;
    double frt_r_i_min = 99999999.0;
    double frt_r_l_min = 99999999.0;
    double frt_k_e_min = 99999999.0;
    double frt_k_h_min = 99999999.0;
    double frt_k_g_min = 99999999.0;
    double frt_k_l_min = 99999999.0;
    double frt_k_s_min = 99999999.0;

private:
    int32_t* klasse_zeiger(int klasse);
    double* klasse_min_zeiger(int klasse);
};
