// One gas fault or message in memory: the values of one row of
// e_t_gasstoerungen in a value store, the key of its net and its own
// number, its damages, supply stages and documents, the packed comment, the
// check state, and the objects that show it. Every fault kept by the
// program is in the list of loaded faults, which the class searches,
// numbers and walks.
#pragma once

#include "gas/model/cgasnetz.h"
#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CEingabeInterface;
class CGasDokument;
class CGasInfoBasis;
class CGasSchaden;
class CSSGasInterface;
class CGasVersorgungsstufen;

// Element slot of the label that shows the e-mail state of a fault.
inline constexpr int GAS_ELEMENT_EMAIL_STATUS = 287;

// Capture mode of a net and its faults.
enum EGasModus { EGAS_MODUS_A = 0, EGAS_MODUS_B = 1 };

class CGasStoerung : public CObjekt, public CGasItemInterface, public CSektorStoerungsDatensatz {
public:
    ORV_KLASSE

    CGasStoerung();
    explicit CGasStoerung(const CGasSchluessel& schluessel);
    // A copy for renaming, copying or editing: no net, id -1, no check
    // results, no observers or elements, no documents; damages and stages
    // copied for the copy; the read flag kept.
    CGasStoerung(const CGasStoerung& quelle);
    CGasStoerung& operator=(const CGasStoerung&) = delete;
    // Leaves the list of loaded faults; deletes damages and stages.
    ~CGasStoerung() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- identity and key
    CGasSchluessel& gib_schluessel() override { return fschluessel; }
    const CGasSchluessel& gib_schluessel() const { return fschluessel; }
    CQString gib_nummer() const override { return fnummer; }
    const CQString& gib_evunummer() const { return fschluessel.gib_evunummer(); }
    const CQString& gib_netznummer() const { return fschluessel.gib_netznummer(); }
    void setze_schluessel(const CGasSchluessel& schluessel) { fschluessel = schluessel; }
    // fnummer and e_gs_s_nummer.
    void setze_nummer(const CQString& nummer);
    CQString& gib_kommentar() { return fkommentar; }
    const CQString& gib_kommentar() const { return fkommentar; }
    void setze_kommentar(const CQString& text) { fkommentar = text; }
    // "Gas_%1 %2 %3 %4": year, operator number, net number, number.
    CQString gib_name() const;
    // "Gas_%1_%2_%3_%4".
    CQString gib_dateiname() const;
    // Net number "_" number.
    CQString gib_netznummer_und_nummer() const;
    CQString gib_netzname() const;

    bool ist_druckstufe_0() const { return fschluessel.gib_druckstufe() == 0; }
    bool ist_druckstufe_1() const { return fschluessel.gib_druckstufe() == 1; }
    bool ist_druckstufe_2() const { return fschluessel.gib_druckstufe() == 2; }
    bool ist_druckstufe_3() const { return fschluessel.gib_druckstufe() == 3; }
    bool ist_druckstufe_4() const { return fschluessel.gib_druckstufe() == 4; }
    bool ist_ueber_16_bar() const { return fschluessel.gib_druckstufe() == 5; }
    bool ist_bis_5_bar() const;

    // ---- net and capture mode
    CGasNetz* gib_netz() const { return fnetz; }
    void setze_netz(CGasNetz* netz) { fnetz = netz; }
    // Links the net with the fault's key, made when there is none.
    void verbinde_netz();
    // 99999999 without a net.
    int gib_netz_erfassungsmodus() const;
    bool ist_erfassungsmodus_a() const;
    bool ist_erfassungsmodus_b() const;
    // "A" or "B"; CQFehler for another value.
    static std::string gib_erfassungsmodus(EGasModus modus);
    static EGasModus gib_erfassungsmodus(const std::string& text);

    // ---- status and check results
    int gib_pstatus() const { return fpstatus; }
    // Stored unless the program-wide write protection is on and erzwingen
    // is not set; the form and the tree item are told in any case.
    void setze_pstatus(int status, bool erzwingen);
    // "Ungeprüft", "Ok", "Fehlerhaft", else "Unbekannt".
    static CQString gib_pstatus_text(int status);
    const std::map<int, bool>& gib_plausi_ergebnisse() const { return fplausi_ergebnisse; }
    void setze_plausi_ergebnisse(const std::map<int, bool>& ergebnisse, bool erzwingen);

    // ---- flags
    int gib_id() const { return fid; }
    // fid and e_gs_r_id.
    void setze_id(int id);
    bool ist_komplett_eingelesen() const { return fkomplett_eingelesen; }
    void setze_komplett_eingelesen(bool b) { fkomplett_eingelesen = b; }
    bool ist_schreibgeschuetzt() const { return !fschreibberechtigung; }
    bool hat_schreibberechtigung() const { return fschreibberechtigung; }
    bool hat_schreibrecht() const { return fschreibrecht; }
    void setze_schreibrecht(bool b) { fschreibrecht = b; }
    bool ist_abgeschlossen() const { return fabgeschlossen; }
    // Also column e_gs_b_abgeschlossen.
    void setze_abgeschlossen(bool b);
    CSektorBeobachter* gib_formular_beobachter() const { return fformular_beobachter; }
    void setze_formular_beobachter(CSektorBeobachter* beobachter) { fformular_beobachter = beobachter; }

    // ---- sub-records
    const std::vector<CGasSchaden*>& gib_schaeden() const { return fschaeden; }
    const std::vector<CGasVersorgungsstufen*>& gib_versorgungsstufen() const { return fversorgungsstufen; }
    // Created on first use: most loaded faults never touch their documents.
    CGasDokument& gib_dokumente();
    const CGasDokument& gib_dokumente() const;

    // ---- code columns; a setter stops when the text is unchanged, else
    // stores it and, unless ohne_pruefung, runs the checks.
    CQString gib_anlass() const;
    void setze_anlass(const CQString& code, bool ohne_pruefung);
    CQString gib_auswirkung() const;
    CQString gib_versorgungsunterbrechung() const;
    void setze_versorgungsunterbrechung(const CQString& code, bool ohne_pruefung);
    CQString gib_druckstufe_code() const;
    CQString gib_unfall_schaden() const;
    CQString gib_unfallort() const;
    void setze_unfallort(const CQString& code, bool ohne_pruefung);
    CQString gib_unfallart() const;
    void setze_unfallart(const CQString& code, bool ohne_pruefung);
    CQString gib_versorgungsart() const;
    void setze_versorgungsart(const CQString& code, bool ohne_pruefung);
    CQString gib_unfallursache() const;
    void setze_unfallursache(const CQString& code, bool ohne_pruefung);
    CQString gib_anlagenart() const;
    void setze_anlagenart(const CQString& code, bool ohne_pruefung);
    CQString gib_rohrmaterial() const;
    void setze_rohrmaterial(const CQString& code, bool ohne_pruefung);
    CQString gib_nennweite() const;
    void setze_nennweite(const CQString& code, bool ohne_pruefung);
    CQString gib_stoerungsort() const;
    void setze_stoerungsort(const CQString& code, bool ohne_pruefung);
    CQString gib_mop() const;
    CQString gib_nominaldurchmesser() const;
    void setze_nominaldurchmesser(const CQString& code, bool ohne_pruefung);
    CQString gib_material() const;
    CQString gib_baujahr() const;
    void setze_baujahr(const CQString& code, bool ohne_pruefung);
    CQString gib_ereignisursache() const;
    void setze_ereignisursache(const CQString& code, bool ohne_pruefung);
    CQString gib_erstmeldung() const;
    CQString gib_leckagegroesse() const;
    CQString gib_bauteil() const;
    void setze_bauteil(const CQString& code, bool ohne_pruefung);
    CQString gib_speicherart() const;
    CQString gib_armaturengruppe() const;
    CQString gib_molchstation() const;
    CQString gib_betriebsgelaende() const;
    CQString gib_gebaeudeart() const;

    // ---- entry-page elements, by column; not owned, cleared by the form.
    QWidget* gib_element(int spalte) const;
    void setze_element(int spalte, QWidget* element);
    void loesche_elemente() { felemente.clear(); }
    // Elements still alive, by column.
    std::map<int, QWidget*> gib_elemente() const;

    // ---- report texts packed in the comment
    CQString gib_meldetext() const;
    CQString gib_bemerkung() const;
    CQString gib_bemerkung_30minuten() const;
    void setze_meldetext(const CQString& text);
    void setze_bemerkung(const CQString& text);
    void setze_bemerkung_30minuten(const CQString& text);
    // "\n<Zel-EOB>\n".
    static const CQString& gib_textblock_trenner();

    // ---- the list of loaded faults (in the order of appending)
    static std::vector<CGasStoerung*>& geladene_stoerungen();
    static void fuege_geladene_stoerung_hinzu(CGasStoerung* stoerung);
    static std::vector<CGasStoerung*> gib_stoerungen_jahr(int jahr);
    // Teilnetz empty: any e_gs_s_teilnetz_nr.
    static std::vector<CGasStoerung*> gib_stoerungen_jahr_evu(int jahr, const CQString& evunummer,
                                                              const CQString& teilnetz);
    static CGasStoerung* gib_stoerung(const CQString& netznummer, const CQString& evunummer, int jahr,
                                      const CQString& nummer);
    static CGasStoerung* gib_stoerung_evu(const CQString& evunummer, int jahr, const CQString& nummer);
    // Removes the first entry of the fault; the fault stays.
    static void entferne_geladene_stoerung(CGasStoerung* stoerung);
    // Deletes every loaded fault; errors are reported and the loop goes on.
    static void loesche_alle_stoerungen();

    // ---- lookup and numbering
    static bool ist_geladen(const CGasStoerung* stoerung);
    static CGasStoerung* finde_stoerung_im_jahr(const CQString& nummer, const CQString& evunummer, unsigned jahr,
                                                const CGasStoerung* ignorieren);
    static CGasStoerung* finde_stoerung(const CQString& nummer, const CQString& evunummer, unsigned jahr);
    // Evunummer empty: unique across the operators of the year.
    static bool ist_nummer_frei(const CQString& nummer, const CQString& evunummer, unsigned jahr,
                                const CGasStoerung* ignorieren);
    static bool hat_eindeutige_nummer(const CGasStoerung* stoerung);
    static CQString gib_letzte_stoerungsnummer(unsigned jahr);
    static CQString schlage_stoerungsnummer_vor(unsigned jahr, const CQString& vorschlag);

    // ---- navigation (wraps around)
    static CGasStoerung* gib_vorherige(const CGasStoerung* stoerung);
    static CGasStoerung* gib_naechste(const CGasStoerung* stoerung);
    static CGasStoerung* gib_naechste_fehlerhafte(CGasStoerung* stoerung, bool vorwaerts);
    static CGasStoerung* gib_naechste_offene(CGasStoerung* stoerung, bool vorwaerts);

    // ---- counting, checks and time window
    static bool hat_keine_fehlerhaften();
    static int zaehle_nicht_komplett_eingelesene();
    static void pruefe_alle_stoerungen();
    static bool ist_markiert(const CGasStoerung* stoerung);
    // e_gs_v_ta from 3600 s before to 300 s after zeit.
    static bool liegt_im_zeitfenster(const CGasStoerung* stoerung, const CZeitVDN& zeit);
    static std::vector<CGasStoerung*> gib_markierte_stoerungen(unsigned jahr);
    static std::vector<CGasStoerung*> gib_stoerungen_im_zeitfenster(unsigned jahr, int druckstufe,
                                                                    const CZeitVDN& zeit,
                                                                    const std::set<CGasStoerung*>& auslassen,
                                                                    bool markiert);

    // ---- derived values, field rules, damages, classification, edits, odour rules (D)
    // Interruption figures over the stages that pass the duration filter
    // (0 none) and the customer-group selection (0 all, 1 e_gv_i_kg 1, 2
    // the others); 99999999 / invalid when not computable.
    CZeitVDN gib_vu_beginn(unsigned filter, int auswahl) const;
    CZeitVDN gib_vu_ende(unsigned filter, int auswahl, bool ohne_korrektur) const;
    unsigned gib_vu_dauer(unsigned filter, int auswahl) const;
    unsigned gib_anzahl_lv(unsigned filter, int auswahl) const;
    double gib_lvmin(unsigned filter, int auswahl) const;
    double gib_leistung_lv(unsigned filter) const;
    double gib_leistung_nb(unsigned filter) const;
    // Both parts or the one set; 0 when neither is.
    double gib_leistung(unsigned filter) const;
    double gib_leistungmin_lv(unsigned filter) const;
    double gib_leistungmin_nb(unsigned filter) const;
    // Both parts or the one set; 99999999 when neither is.
    double gib_leistungmin(unsigned filter) const;
    // Annualised key figures against the nets of the fault's operator and
    // year; kind 1 end consumers, else load; 0 when not computable.
    double gib_kennzahl_dauer(int art, const CZeitVDN& von, const CZeitVDN& bis, unsigned filter) const;
    double gib_kennzahl_haeufigkeit(int art, const CZeitVDN& von, const CZeitVDN& bis, unsigned filter) const;
    double gib_kennzahl_dauer_je_unterbrechung(int art, const CZeitVDN& von, const CZeitVDN& bis,
                                               unsigned filter) const;

    // Code catalogues of e_gs_s_a, e_gs_s_ua, e_gs_s_uus, e_gs_s_uar and
    // e_gs_s_urm (null while the catalogue is not loaded).
    CQString gib_anlasskatalog_name() const;
    CQString gib_unfallartkatalog_name() const;
    CQString gib_unfallursachenkatalog_name() const;
    CQString gib_anlagenartkatalog_name() const;
    CQString gib_rohrmaterialkatalog_name() const;
    CGasInfoBasis* gib_anlasskatalog() const;
    CGasInfoBasis* gib_unfallartkatalog() const;
    CGasInfoBasis* gib_unfallursachenkatalog() const;
    CGasInfoBasis* gib_anlagenartkatalog() const;
    CGasInfoBasis* gib_rohrmaterialkatalog() const;
    static CQString gib_dn_klasse(int durchmesser, bool hausanschluss);
    static CQString gib_baujahr_klasse(int jahr);
    CQString gib_anlass_klasse() const;
    // 0 to 3; an empty argument stands for the fault's own column.
    int gib_ereigniskategorie(const CQString& unfallart, const CQString& stoerungsort) const;
    CQString gib_ansprechpartner_name() const;
    CQString gib_ansprechpartner_telefon() const;
    // True when it set the begin e_gs_v_ta.
    bool ergaenze_beginn();
    // Kind 11 e_gs_s_email_beginn, 12 e_gs_s_email_ende, others nothing;
    // a label in the element slot GAS_ELEMENT_EMAIL_STATUS shows the text.
    void setze_email_text(int art, const CQString& text);
    // Check groups 1 DVGW, 2 message, 3 operator, 4 statistics by
    // e_gs_s_keine_plausi; any other group is always active.
    bool ist_pruefung_aktiv(int gruppe) const;
    void setze_pruefung_dvgw(bool aktiv);
    void setze_pruefung_meldung(bool aktiv);
    void setze_pruefung_evu(bool aktiv);
    void setze_pruefung_statistik(bool aktiv);

    // Damages and supply stages (owned). The removals compare by identity;
    // an element that is not (or no longer) in the list is left alone and
    // false is returned.
    CGasSchaden* neuer_schaden(bool ohne_pruefung);
    bool entferne_schaden(CGasSchaden* schaden, bool ohne_pruefung);
    // From 1; null out of range.
    CGasSchaden* gib_schaden(int n) const;
    CGasSchaden* gib_ersten_schaden() const;
    bool ist_erster_schaden(const CGasSchaden* schaden) const;
    void loesche_alle_schaeden();
    void loesche_schadenstexte();
    CGasVersorgungsstufen* neue_versorgungsstufe(bool ohne_pruefung);
    // Sets e_gs_s_re to "0" when the list is left empty.
    bool entferne_versorgungsstufe(CGasVersorgungsstufen* stufe, bool ohne_pruefung);
    void loesche_alle_versorgungsstufen();
    void kopiere_versorgungsstufen(const CGasStoerung& quelle);
    CGasVersorgungsstufen* gib_versorgungsstufe(int n) const;
    // By begin, then end (invalid first); stable.
    std::vector<CGasVersorgungsstufen*> gib_versorgungsstufen_sortiert() const;
    CGasVersorgungsstufen* gib_sortierte_versorgungsstufe(int n) const;
    // The stages of the n-th interruption (from 1).
    std::vector<CGasVersorgungsstufen*> gib_unterbrechung(unsigned n) const;
    bool hat_stufe_mit_kg_1() const;
    bool hat_stufe_ohne_kg_1() const;
    // (stages with e_gv_i_kg 1, the others) of the duration class.
    std::pair<unsigned, unsigned> zaehle_versorgungsstufen(unsigned dauerklasse) const;
    unsigned gib_kleinste_dauer() const;
    unsigned gib_groesste_dauer() const;
    // For every end of an interruption period the begin of the next one.
    std::map<CZeitVDN, CZeitVDN> gib_versorgungsluecken(unsigned dauerklasse, int auswahl) const;

    // Classification by the cause code e_gs_s_a and further code columns.
    bool ist_anlass_9x() const;
    bool ist_anlass_9x_ohne_99() const;
    bool ist_anlass_99() const;
    bool ist_anlass_30() const;
    bool ist_anlass_20() const;
    bool ist_anlass_0x() const;
    bool ist_anlass_01() const;
    bool ist_anlass_24() const;
    bool ist_anlass_20_30_80_9x() const;
    bool ist_anlass_30_g6_9x() const;
    bool ist_geplant() const;
    bool ist_geplant_ohne_g9() const;
    bool ist_hoehere_gewalt() const;
    bool ist_bna_oder_dvgw_relevant() const;
    bool ist_falschmeldung() const;
    bool ist_bna_relevant() const;
    bool ist_dvgw_relevant() const;
    bool ist_ab_g410a() const;
    bool ist_dvgw_relevant_g410a() const;
    bool hat_dvgw_schadensangaben() const;
    bool hat_kein_netz() const { return gib_netz() == nullptr; }
    int gib_monat_ta() const;
    CQString gib_erhebungsbogen_anlass() const;
    CQString gib_bna_anlass() const;
    CQString gib_geplant_text() const;
    // Fault-location tests; an empty code stands for e_gs_s_stoerort.
    bool ist_stoerort_leer(const CQString& ort = CQString()) const;
    bool ist_stoerort_12389(const CQString& ort = CQString()) const;
    bool ist_stoerort_238(const CQString& ort = CQString()) const;
    bool ist_stoerort_1_8(const CQString& ort = CQString()) const;
    bool ist_stoerort_8(const CQString& ort = CQString()) const;
    bool ist_stoerort_2_9(const CQString& ort = CQString()) const;
    bool ist_stoerort_3(const CQString& ort = CQString()) const;
    bool ist_stoerort_4_5(const CQString& ort = CQString()) const;
    bool ist_stoerort_4(const CQString& ort = CQString()) const;
    bool ist_stoerort_5(const CQString& ort = CQString()) const;
    bool ist_stoerort_zweistellig(const CQString& ort = CQString()) const;
    bool ist_stoerort_98(const CQString& ort = CQString()) const;
    bool ist_stoerort_99(const CQString& ort = CQString()) const;
    bool ist_ort_leitung() const;
    bool ist_ort_anlage() const;
    bool ist_ort_sonstig() const;
    bool ist_ereignisursache_99(const CQString& code = CQString()) const;
    bool ist_material_1_6_14(const CQString& code = CQString()) const;
    // Accident-kind tests; an empty kind (after the column) gives vorgabe.
    bool ist_unfallart_99(const CQString& art, bool vorgabe) const;
    bool ist_unfallart_91(const CQString& art, bool vorgabe) const;
    bool ist_unfallart_92(const CQString& art, bool vorgabe) const;
    bool ist_unfallart_93(const CQString& art, bool vorgabe) const;
    bool ist_ausgeschlossene_unfallart(const CQString& art, bool vorgabe) const;
    int bewerte_unfallart_ort(const CQString& art, const CQString& ort) const;
    bool ist_unfallart_10_relevant() const;
    bool ist_uo_e() const;
    bool ist_uo_k() const;
    bool ist_uar_e() const;

    // Edit operations.
    void setze_schreibschutz(bool schreibgeschuetzt);
    void rueckabwickeln();
    void loesche_unfalldaten();
    void loesche_komponentendaten();
    void setze_anlass_aus_erhebungsbogen(int kategorie, const CQString& text);
    // The message kind from the customer mapping table (empty while the
    // customer functions have registered none).
    void setze_meldungsart_aus_code(const CQString& code);
    // Same data as the other fault, the skipped columns left out.
    bool ist_gleich(const CGasStoerung& andere, const std::set<unsigned>& auslassen) const;

    // Gas-odour and critical-message rules.
    bool ist_gasgeruch() const;
    bool ist_kritischer_meldungsinhalt(const CQString& inhalt) const;
    bool ist_kritische_meldung() const;
    std::pair<bool, CQString> gib_meldungsinhalt_kritisch() const;
    bool ist_wl_um10_gesetzt() const;
    int gib_minuten_bis_wl_um2(bool nur_kritisch) const;
    bool pruefe_gasgeruch_hinweise(CQString& text) const;
    bool ist_gasgeruch_mit_undichtigkeit() const;
    bool ist_gasgeruch_ohne_undichtigkeit() const;
    unsigned gib_geruchsmeldung_kategorie() const;
    int gib_odoriermittel() const;


    // ---- exchange XML (E)
    // "GasStoerung" into the current writer below "Stoerungsdaten"; left
    // open. True.
    bool schreibe_xml(bool erweitert) const;
    // The fault alone in a file (format 10, 1 without erweitert) with the
    // operator's fax numbers; true. Throws CQFehler when the file cannot be
    // opened.
    bool exportiere_stoerung_xml(const CQString& datei, const CQString& stylesheet,
                                 bool erweitert) const;
    // Kind of the change-protocol entry of the next save (4 imported from
    // XML); 99999999 until set.
    int gib_protokollart() const { return fprotokollart; }
    void setze_protokollart(int art) { fprotokollart = art; }

    // ---- input links of the guided fields of the sub-forms (not owned):
    // one per column; the sub-forms register and remove them.
    CEingabeInterface* gib_eingabe(int spalte) const;
    void setze_eingabe(int spalte, CEingabeInterface* eingabe);
    void entferne_eingabe(int spalte, const CEingabeInterface* eingabe);
    const std::map<int, CEingabeInterface*>& gib_eingaben() const { return feingaben; }

    // ---- checks: members the check rules need (group A)
    void uebernimm_plausi_ergebnisse(const std::map<int, bool>& ergebnisse) { fplausi_ergebnisse = ergebnisse; }
    void setze_plausi_ergebnis(int klasse, bool bestanden) { fplausi_ergebnisse[klasse] = bestanden; }
    // ---- checks: members the check rules need (group B)
    // e_gs_s_meld_inhalt is 1, 2, 3, 8 or 9; in German variants also any
    // text that is no whole number (empty included).
    bool ist_meldeinhalt_12389() const;
    // Damage cause derived from e_gs_s_a: empty for no cause, "1" for 2x,
    // "9" for Gx, "3" for "03", else "2".
    CQString gib_ursache_aus_anlass() const;
    // The process-wide write switch of the gas records (the sectors' global
    // write protection): on while pages fill themselves, so check states are
    // stored only when forced; the fault form turns it off after filling.
    static void setze_schreibschalter(bool an);
    static bool ist_schreibschalter();
    // Notification mails: the page that sent the last one hands its status
    // handle; the record keeps only a guarded reference to the handle's
    // widget, so a result arriving after the page closed reaches no widget.
    void setze_statushandle(const CSSGasInterface* handle);
    QWidget* gib_statuswidget() const { return fstatuswidget.data(); }
    // The mail transfer's result: code 11 writes e_gs_s_email_beginn, 12
    // e_gs_s_email_ende; a status widget that is a label shows the text.
    void setze_mailergebnis(int code, const CQString& text);
    // ---- checks: members the check rules need (group C)
    // ---- entry forms: members the fault form needs (group E)

    // ---- evaluations
    // A supply interruption to count: in the Austrian variants
    // e_gs_b_BNArelevant, elsewhere the net is in capture scheme A or the
    // fault has supply stages.
    bool ist_vu_relevant() const;

protected:
    // The write-protection switch and the database layer set these.
    void setze_schreibberechtigung_wert(bool b) { fschreibberechtigung = b; }
    std::vector<CGasSchaden*> fschaeden;
    std::vector<CGasVersorgungsstufen*> fversorgungsstufen;

private:
    void setze_code(int spalte, const CQString& code, bool ohne_pruefung);
    void plausibilisiere_nach_aenderung();

    CGasSchluessel fschluessel;
    CQString fnummer;
    CQString fkommentar;
    CGasNetz* fnetz = nullptr;
    int fid = -1;
    mutable std::unique_ptr<CGasDokument> fdokumente;
    std::map<int, QPointer<QWidget>> felemente;
    QPointer<QWidget> fstatuswidget;
    bool fkomplett_eingelesen = false;
    bool fschreibberechtigung = false;
    bool fschreibrecht = true;
    bool fabgeschlossen = false;
    CSektorBeobachter* fformular_beobachter = nullptr;
    std::map<int, bool> fplausi_ergebnisse;
    int fpstatus = 0;
    // exchange XML (E)
    int fprotokollart = 99999999;
    std::map<int, CEingabeInterface*> feingaben;
};

// The net text of the fault's key; "UNBEKANNT" without a fault.
CQString gib_netzname(const CGasStoerung* stoerung);
