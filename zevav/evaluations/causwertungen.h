// The electricity evaluation object: hub of the evaluation window (it owns
// the control and runs the method evaluations) and base of every
// electricity evaluation (filters, key mask, result maps, search fields).
#pragma once

#include "evaluations/cbasisauswertungen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/evaluations/caschluessel.h"

#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class CGGDatensatz;
class CSchaden;
class CSchluessel;
class CSt_base;
class CStoerung;
class CVDNFehlerort;
class CVu_base;

class CAuswertungen : public CBasisAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int32_t NICHT_GESETZT = 99999999;
    // Number of method evaluations the hub can hold.
    static constexpr int ANZAHL_METHODEN = 50;

    using ErgebnisMap = std::map<CASchluessel, std::vector<double>>;
    using FarbMap = std::map<CASchluessel, std::vector<int32_t>>;
    using VariantMap = std::map<CASchluessel, std::vector<QVariant>>;

    CAuswertungen(QObject* parent, const CQString& name);
    ~CAuswertungen() override;

    // Copies of the selection.
    CQString gib_auswerteevu() const { return auswerteevu; }
    int gib_auswertespg() const { return auswertespg; }

    // Overrides of the shared base.
    // Creates and starts the control, then runs method 0; false (and no
    // control) when the control does not start.
    bool starte_steuerung() override;
    // Registers, then connects the control's choice to auswertung_slot.
    void registriere() override;
    void auswertung_beendet() override;
    std::set<CQString> gib_evu_menge() override;
    QMap<CQString, CQString> gib_evu_liste() override;
    int gib_anzahl_sondereintraege() override;
    std::set<int> gib_spannungsgruppen() override;
    // Description of result column entry i; "???" outside 0..erg_all-1.
    CQString gib_ergebnisbedeutung(int i) override;
    // Own name, else the name of the current method.
    CQString gib_auswertungsname() override;
    // Name of the current method (sheet name of exports).
    CQString gib_blattname() override;
    // Value key of result column entry i; "???" outside.
    CQString gib_ergebnisvariable(int i) override;
    // Label / precision of the variation id of variation column i.
    CQString gib_gruppierungsueberschrift(int i) override;
    int gib_gruppierungsformat(int i) override;
    // Sets bildesummen; a client also hands it to the view's result table.
    void summiere_geaendert(bool b) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    CQString gib_titel() override;
    void setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                            CQString tooltip) override;
    std::set<int> gib_jahre() override;
    void setze_jahr(unsigned int jahr) override;
    void baue_spalten() override;
    bool hat_filter() override;
    CQString gib_auswertungstypname(int typ) override;
    void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) override;
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;

    // Own operations.
    // Stores the method and loads the column descriptions once; true when
    // they are loaded.
    virtual bool setze_aktuelle_auswertung(int methode);
    // fawschluessel := key, then ticks the matching variation entries.
    virtual void setze_schluessel(const CASchluessel& schluessel);
    virtual void setze_filterschluessel(const CASchluessel& schluessel);
    virtual void setze_awschluessel(const CASchluessel& schluessel);
    virtual CASchluessel gib_awschluessel();
    virtual void setze_spannungs_gruppe(bool b);
    virtual bool gib_spannungs_gruppe();
    // Copies year, operator, voltage, keys and flags to another evaluation.
    virtual void uebertrage_einstellungen(CAuswertungen* ziel);
    virtual void setze_auswerteevu(const CQString& evu);
    virtual void setze_auswertespg(int spg);
    virtual QObject* gib_control();
    // Evaluation-specific action on the worker; none here.
    void fuehre_aktion_aus() override;
    // Fills value_vector from the current row of erg.
    virtual void fuelle_zeile();
    // The row walk over ergv, for evaluations that keep their rows as mixed
    // values: each step fills value_vector through fuelle_zeile; a row count
    // above the map's size stops at its last entry, a next step without a
    // first is refused.
    bool erste_ergv_zeile();
    bool naechste_ergv_zeile();
    // The cancel flag of the running evaluation, set from the GUI thread.
    bool ist_abgebrochen() const { return fabbruch.load(); }
    // Whether the run may use the network: always outside a server run; in
    // one, only the networks its session may read. Every walk over networks
    // or faults asks it (pruefe_netz does).
    static bool darf_netz_auswerten(const class CGGDatensatzBasis* netz);
    static bool darf_stoerung_auswerten(const CStoerung* stoerung);

    // --- Keys of networks and settings, grid and variation values.
    virtual CASchluessel bilde_auswertungsschluessel(CSchluessel netzschluessel, bool schema, bool& passt);
    virtual CASchluessel pruefe_netz(CGGDatensatz* netz, bool& geeignet, bool melden);
    virtual CASchluessel bilde_schluessel_ohne_spannung(const CSchluessel& netzschluessel, bool& passt);
    virtual CASchluessel bilde_schluessel_datensatz(CGGDatensatz* datensatz, bool& passt);
    virtual CASchluessel bilde_schluessel_ohne_jahr(const CSchluessel& netzschluessel, bool& passt);
    virtual CASchluessel bilde_schluessel_aus_einstellungen(bool seq);
    // Network test of the client (reasons logged at once) and of the local
    // and server run (reasons collected in fehlermeldungen); melden 0 keeps
    // the reasons back.
    virtual CASchluessel pruefe_netz_auswertbar(CGGDatensatz* netz, bool& geeignet, int melden);
    virtual CASchluessel pruefe_netz_auswertbar_sammeln(CGGDatensatz* netz, bool& geeignet, int melden);
    // "Netz %1: %2" / "Störung %1: %2" as an error line of the log;
    // kurzausgabe_klasse() writes the line without level or class prefix.
    virtual void melde_netz(CGGDatensatz* netz, KlassenId klasse, const CQString& methode,
                            const CQString& meldung);
    virtual void melde_stoerung(CStoerung* stoerung, KlassenId klasse, const CQString& methode,
                                const CQString& meldung);

    // Creates the rows of every open combination in erg (varianten false)
    // or ergv; existing rows are kept. The group bounds 99999999 take the
    // defaults.
    virtual void erzeuge_ergebniszeilen(int erste_gruppe, int letzte_gruppe, bool anlass, bool varianten);
    // Base of a row's seq: the open components of maske weighted so that
    // year, period, voltage, kind, star point and earth fault nest.
    virtual uint64_t gib_seq_basis(const CASchluessel& maske, const CASchluessel& zeile);

    // Variation values: write the value into the key and seq := basis +
    // its position; false (key unchanged unless said) when the value has
    // no row.
    virtual bool setze_anlassklasse(uint64_t basis, CASchluessel& schluessel, int spgruppe, int anlass);
    // position < 0: by code; else the 1-based position in the catalogue.
    virtual bool setze_anlass_text(uint64_t basis, CASchluessel& schluessel, const CQString& code, int position);
    virtual bool setze_anlass(uint64_t basis, CASchluessel& schluessel, int anlass);
    virtual bool setze_upar1(uint64_t basis, CASchluessel& schluessel, int wert);
    virtual bool setze_upar2(uint64_t basis, CASchluessel& schluessel, int wert);
    virtual bool setze_upar3(uint64_t basis, CASchluessel& schluessel, int wert);
    // Normalises the key's fault-location code in spar; may write "006" and
    // still answer false.
    virtual bool setze_fe_code(uint64_t basis, CASchluessel& schluessel);
    // --- end of keys.

    // --- Fault, search and damage filters, interruption predicates.
    virtual bool pruefe_suchfilter_netz(CGGDatensatz* netz);
    virtual bool set_stoerungs_filter();
    virtual bool pruefe_stoerungsfilter(CStoerung* stoerung, CVDNFehlerort* fehlerort, CVu_base* stufe);
    virtual bool pruefe_stoerungsfilter_basis(CSt_base* datensatz);
    virtual bool set_schadens_filter();
    virtual bool pruefe_schadensfilter(CSchaden* schaden);
    // Municipality key of suchGemeinde: the text between its last "(" and
    // the next ")"; empty without them.
    CQString gib_gemeinde_schluessel() const;
    // Value id of the first searchable column whose heading (line feeds as
    // blanks) equals the name; 99999999 when none does.
    static int32_t gib_suchspalte(const CQString& spaltenname);
    // Column test of the search for s_filter: 1 match, 0 no match, -1 the
    // column has no test.
    int pruefe_suchspalte(CStoerung* stoerung, CVDNFehlerort* fehlerort, CVu_base* stufe);
    // Search text of a search setting: prefix mode into i_filter, the rest
    // into suchbegriff, b_filter on. An empty text changes nothing.
    void lies_suchtext(const CQString& text);
    // Time bound of setting i (class 45 or 46) when ticked and not empty;
    // minutes before now set b_filter_intervall when intervall is given.
    // An invalid entry sets b_fehler and fehlertext and is logged under
    // methode.
    void lies_zeitgrenze(int i, bool intervall, const char* methode);

    // Period of a date: type 26 week, 27 month, 28 quarter, 29 half year,
    // 39 day of the year; -1 for another type or an invalid date.
    int gib_periodennummer(int periodentyp, CZeitVDN datum) const;
    bool ist_unterbrechung_vdn(const CStoerung* stoerung) const;
    // Outside the normal capture modes only faults with a supply
    // interruption count for the reliability indices (an unset code by the
    // fault's relevant stages, as it is read back for scheme B).
    bool zaehlt_im_erfassungsmodus(const CStoerung* stoerung) const;
    bool ist_unterbrechung_basis(const CSt_base* datensatz) const;
    bool ist_unterbrechung_ueber_3min(const CStoerung* stoerung) const;
    bool ist_lange_unterbrechung(const CStoerung* stoerung) const;
    bool ist_kurz_ohne_fehlerartklasse(const CStoerung* stoerung) const;
    bool ist_stoerung_nach_dauer_und_art(const CStoerung* stoerung) const;
    // Threshold code 0..6 of the first setting of that class; 99999999 when
    // there is none or it is not ticked.
    int32_t gib_schwellencode(unsigned int klasse);
    void setze_schwelle_stoerung(unsigned int klasse);
    void setze_schwelle_vu(unsigned int klasse);
    // Duration d in seconds against a threshold code; 99999999 (no threshold
    // chosen) lets every duration pass, any other unknown code none.
    static bool passt_dauer_zur_schwelle(uint32_t dauer, int32_t code);
    // --- end of filters.

    // --- Classification, counting, related values, state transfer, services.
    virtual int zaehle_fehlerort(CVDNFehlerort* fehlerort, bool geplant, bool niederspannung, int wert_id);
    virtual int zaehle_fehlerorte_basis(CSt_base* datensatz, bool nur_erster, int wert_id, int ortsart);
    virtual int zaehle_fehlerorte(CStoerung* stoerung, bool nur_erster, int wert_id, int ortsart);
    virtual int gib_stoerungswert_basis(CSt_base* datensatz, int wert_id);
    virtual int gib_stoerungswert(CStoerung* stoerung, int wert_id);
    virtual void beziehe_auf_bestand();
    virtual bool berechne_prozente(int art);
    // 1 when the location counts for the network value and the network holds
    // it above 0, 0 when it counts but the network holds none, -1 when the
    // location does not count for it (or has no population value).
    static int hat_grundgesamtheit(const std::shared_ptr<CGGDatensatz>& netz, const class CFe_base& fehlerort,
                                   int wert_id);
    // Voltage values offered for the evaluation: from the server, or from
    // the networks in memory.
    static std::set<int> gib_spannungsgruppen_client(CAuswertungen* auswertung);
    static std::set<int> gib_spannungsgruppen_lokal(CAuswertungen* auswertung);
    // The text names a region of the operator files' region table (a copy
    // taken on the first call).
    static bool ist_regionsname(const CQString& text);
    // The evaluation is set to a region rather than to one operator.
    static bool ist_auswerteevu_zugeordnet(CAuswertungen* auswertung);
    // Worker jobs: the evaluation's own action; the table computation of
    // its control. Nothing without an evaluation.
    static void fuehre_auswertungsaktion_aus(class CQLogBase* log, CAuswertungen* auswertung);
    static void starte_action_tabelle(class CQLogBase* log, CAuswertungen* auswertung);
    // Sets the process-wide network selection unless in the FNN mode.
    static void setze_netzauswahl_ausser_fnn(const std::vector<std::shared_ptr<class CGGDatensatzBasis>>& netze,
                                             bool keine_auswahl);
    // The network value summed over the networks in memory that the row key
    // covers (0 when none); the size the related columns refer to.
    virtual double gib_bestandswert(const CASchluessel& schluessel, uint32_t netzwert);
    // Members of counting and percentages.
    // Kind 2 percentages run only while this marker is 99999999.
    int32_t fprozent_merker = 0;
    // --- end of counting.

    // --- Pick lists, operator and year choices.
    // The electricity pick list of a settings input type (12 to 15, 19, 25
    // to 28) for the year; false (and no values) for any other type.
    static bool gib_auswahlwerte(int art, int jahr, QStringList& werte);
    // --- end of choices.

    // --- Switching, job threads and the factory.
    // --- end of switching.

    bool b_spannungs_gruppe = false;
    bool b_nurrelevant = false;
    bool b_nurnichtrelevant = false;
    bool b_filter_sbegvon = false;
    bool b_filter_sbegbis = false;
    bool b_filter_intervall = false;
    int32_t anlass_typ = NICHT_GESETZT;
    CZeitVDN filter_sbegvon;
    CZeitVDN filter_sbegbis;
    CASchluessel fawschluessel;
    CASchluessel filterschluessel;
    ErgebnisMap erg;
    FarbMap farb;
    VariantMap ergv;
    ErgebnisMap::iterator erg_it;
    FarbMap::iterator farb_it;
    VariantMap::iterator ergv_it;
    bool b_filter_stoerung = false;
    int32_t schwelle_stoerung = NICHT_GESETZT;
    int32_t schwelle_vu = NICHT_GESETZT;
    int32_t disqual_methode_in_ms = 123;
    int32_t s_filter = NICHT_GESETZT;
    CQString suchin;
    int32_t i_filter = 0;
    CQString suchbegriff;
    CQString suchAnlass;
    CQString suchHR;
    CQString suchGemeinde;
    CQString suchAmt;
    CQString suchKreis;
    CQString suchEGebiet;
    CQString suchUW;
    CQString suchAbzweig;
    // The hub's evaluation per method, made on first use, not owned.
    CAuswertungen* fmethoden[ANZAHL_METHODEN] = {};

    // --- fault-location counting of either record form (h5)
    // zaehle_fehlerort for the location of a full fault or of a base record.
    static int zaehle_fehlerort_art(const class CFe_base& fehlerort, bool geplant, bool niederspannung, int wert_id);
    // --- end of fault-location counting.

    // --- Column headings of the method classes (h11)
protected:
    // Heading of column id of method methode: the stored one, else the catalogue's.
    static CQString gib_katalogueberschrift(int methode, int32_t id);
    // Heading of column id; the catalogue chain of the current method unless
    // a class with own ids or a fixed method overrides it.
    virtual CQString gib_spaltenueberschrift_id(int32_t id);
    // i indexes the active columns (erg_typ) / the result columns (ergall).
    bool ist_aktive_spalte(int i) const;
    bool ist_ergebnisspalte(int i) const;
    // Heading of active column i / result column i by gib_spaltenueberschrift_id;
    // "???" outside.
    CQString gib_aktive_spaltenueberschrift(int i);
    CQString gib_ergebnisspaltenueberschrift(int i);
    // Catalogue digits of active column i; 0 outside.
    int gib_katalogformat(int i) const;
    // Active column i sums: summing on and the catalogue sums its id.
    bool ist_katalog_summierbar(int i) const;
    // The identifying cells of result row zeile (ergv).
    struct SZeilenbezug {
        CQString evu;       // kind 1, else the selected operator
        uint32_t jahr = 0;  // kind 2 (0 when no number), else the selected year
        CQString netz_nr;   // kind 5, read only mit_netz
        CQString nummer;    // kind nummernart (-1: none)
    };
    SZeilenbezug lies_zeilenbezug(int zeile, bool mit_netz, int nummernart);
    // --- end of column headings.

public slots:
    // Runs the chosen method in the hub.
    void auswertung_slot(int methode);
};

