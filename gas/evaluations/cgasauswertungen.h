// The gas evaluation object: frame of the gas evaluation window (it owns the
// control and switches between the evaluations) and base of every gas
// evaluation (row keys, selection, filters, result rows and their export).
#pragma once

#include "evaluations/cbasisauswertungen.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QVariant>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

class CBasisSchluessel;
class CDBTabelle;
class CGasItemInterface;
class CGasNetz;
class CGasSchaden;
class CGasSchluessel;
class CGasStoerung;
class CGasVersorgungsstufen;
class CQLogBase;

// Key of one result row of a gas evaluation. 99999999 (numbers), 0 (year,
// statistics kind) and empty texts are wildcards in passt_zu.
class CGasAuswertSchluessel {
public:
    static constexpr int32_t kOffen = 99999999;

    CGasAuswertSchluessel() = default;
    // Pressure stage, operator, net number and year of the record key; the
    // period and the numbers open.
    explicit CGasAuswertSchluessel(const CBasisSchluessel& schluessel);

    // Every part agrees or is a wildcard on either side; the row number is
    // not compared.
    bool passt_zu(const CGasAuswertSchluessel& andere) const;
    // Descending in every part except the period (ascending): pressure
    // stage, operator, net number, year, period, row number, statistics
    // kind, text, the four numbers.
    bool operator<(const CGasAuswertSchluessel& andere) const;
    bool operator==(const CGasAuswertSchluessel& andere) const;
    bool operator!=(const CGasAuswertSchluessel& andere) const { return !(*this == andere); }

    int32_t fdruckstufe = kOffen;
    CQString fbetreiber;
    CQString fnetznr;
    int32_t fjahr = 0;
    uint32_t fzeilennr = 0;
    int32_t fperiode = 0;
    int32_t fstatistikart = 0;
    int32_t fwert1 = kOffen;
    int32_t fwert2 = kOffen;
    int32_t fwert3 = kOffen;
    int32_t fwert4 = kOffen;
    CQString ftext;
};

class CGasAuswertungen : public CBasisAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int32_t NICHT_GESETZT = 99999999;

    using WerteMap = std::map<CGasAuswertSchluessel, std::vector<double>>;
    using ZellenMap = std::map<CGasAuswertSchluessel, std::vector<QVariant>>;

    CGasAuswertungen(QObject* parent, const CQString& name);
    ~CGasAuswertungen() override;

    // Overrides of the shared base.
    // Creates and starts the gas control, then chooses evaluation 0; false
    // (and no control) when the control does not start.
    bool starte_steuerung() override;
    // Registers, then connects the control's choice to auswertung_slot.
    void registriere() override;
    // Operator numbers of the gas nets in memory (of the chosen year when
    // one is chosen) and their names.
    std::set<CQString> gib_evu_menge() override;
    QMap<CQString, CQString> gib_evu_liste() override;
    // The pressure stages the user may choose.
    std::set<int> gib_spannungsgruppen() override;
    // Description of result column i; "???" outside the catalogue.
    CQString gib_ergebnisbedeutung(int i) override;
    // Configured name, else the display name of the evaluation number.
    CQString gib_auswertungsname() override;
    // Display name of the evaluation number.
    CQString gib_blattname() override;
    // Column tag of result column i; "???" outside the catalogue.
    CQString gib_ergebnisvariable(int i) override;
    // Heading / format of key column i ("???" / 0 outside).
    CQString gib_gruppierungsueberschrift(int i) override;
    int gib_gruppierungsformat(int i) override;
    // Totals row of the result table.
    void summiere_geaendert(bool b) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    // "Auswertung %1" with the name.
    CQString gib_titel() override;
    std::set<int> gib_jahre() override;
    void setze_jahr(unsigned int jahr) override;
    // Key columns first, then the shown result columns.
    void baue_spalten() override;
    // Type identifier of an evaluation number ("etypagas_...").
    CQString gib_auswertungstypname(int typ) override;
    // A filter row; the kinds 17 (supply areas of the gas database), 18, 23
    // and 24 (texts of a key catalogue) become choice rows of those texts.
    void setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                            CQString tooltip) override;
    // The table description of a search column (none: the evaluation's).
    CDBTabelle* gib_suchkatalog(int* schluessel) override;
    // Description of the gas table that holds the column (0: the table of
    // the evaluation number); null without a gas table description.
    CDBTabelle* gib_tabellenbeschreibung(int kennung);
    // Gas evaluations are computed in the desktop.
    bool rechnet_lokal() const override { return true; }
    // Builds the columns, runs auswerten and counts the rows.
    bool berechne_lokal() override;

    // The evaluation's own computation on the worker thread, after filters
    // and template are set and before the rows are copied. Fills fwerte or
    // fzellen; false (with fehlertext) when it fails. Empty here.
    virtual bool auswerten(int* modus);

    // Own operations.
    // Sets the evaluation number and loads its column texts; true when loaded.
    virtual bool setze_auswertungsnummer(int nummer);
    // Stores a template and adjusts the variation rows.
    virtual void uebernimm_filtersatz(const CGasAuswertSchluessel& satz);
    virtual void setze_auswahlsatz(const CGasAuswertSchluessel& satz);
    virtual void setze_filtersatz(const CGasAuswertSchluessel& satz);
    virtual CGasAuswertSchluessel gib_filtersatz();
    // Hands operator, year, pressure stage, selection and template to ziel.
    virtual void uebertrage_einstellungen(CGasAuswertungen* ziel);
    virtual void setze_netzbetreiber(const CQString& evu);
    virtual int gib_druckstufe();
    virtual void setze_druckstufe(int druckstufe);
    // The text search applied to a gas net.
    virtual bool pruefe_netz_suche(CGasNetz* netz);
    // Row key of a record key and whether the record counts.
    virtual CGasAuswertSchluessel gib_zeilenschluessel_schema(CGasAuswertSchluessel& schluessel,
                                                             const CGasSchluessel& satzschluessel,
                                                             bool schema_a, bool& zaehlt);
    virtual CGasAuswertSchluessel gib_netz_zeilenschluessel(CGasAuswertSchluessel& schluessel, CGasNetz* netz,
                                                           bool& zaehlt);
    // Without the stage and statistics tests.
    virtual CGasAuswertSchluessel gib_zeilenschluessel(CGasAuswertSchluessel& schluessel,
                                                      const CGasSchluessel& satzschluessel, bool& zaehlt);
    virtual CGasAuswertSchluessel gib_satz_zeilenschluessel(CGasAuswertSchluessel& schluessel,
                                                           CGasItemInterface* satz, bool& zaehlt);
    // The record filter; asked only when set_stoe_filter answered true.
    virtual bool pruefe_stoerung_filter(CGasStoerung* stoerung, CGasSchaden* schaden,
                                        CGasVersorgungsstufen* stufe);
    // The row-key template; also rebuilds the active key-column list.
    virtual CGasAuswertSchluessel baue_schluesselvorlage(CGasAuswertSchluessel& schluessel, bool zeilennummer);
    // Reads the filter rows into the filter state; true when a filter applies.
    virtual bool set_stoe_filter();
    virtual QObject* gib_steuerung();
    // Does nothing in every gas evaluation.
    virtual void tabellen_aktion(CQLogBase* ausgabe);

    // Row number of k in report order, from the template ffiltersatz.
    uint32_t gib_zeilennummer(const CGasAuswertSchluessel& k) const;
    // Period number of a date by the period kind (11 week .. 14 half-year);
    // -1 for another kind or an unset date.
    int gib_periode(int periodenart, const CZeitVDN& datum) const;
    // Pre-fills the rows of every combination of the differentiations
    // (evaluation 0 only).
    void fuelle_leere_zeilen(int untere_stufe, int obere_stufe, int unbenutzt, bool zellen);
    // Sum of the net column fwert2 of k over k's nets (values 99999999 left out).
    double summiere_netzwert(const CGasAuswertSchluessel& k);
    double summiere_netzwert_ganz(const CGasAuswertSchluessel& k);
    // Column identifier for a column name; 99999999 when none.
    int gib_suchspalte(const CQString& spaltenname);

    // Fills value_vector from the current row.
    virtual bool fuelle_zeile();

    CGasAuswertSchluessel ffiltersatz;
    CGasAuswertSchluessel fauswahlsatz;
    WerteMap fwerte;
    WerteMap::iterator fzeiger = fwerte.end();
    ZellenMap fzellen;
    bool fzeit_von_aktiv = false;
    bool fzeit_bis_aktiv = false;
    CZeitVDN fzeit_von;
    CZeitVDN fzeit_bis;
    bool ffilter_aktiv = false;
    int32_t fsuchspalte = NICHT_GESETZT;
    int32_t fsuchmodus = 0;
    CQString fsuchtext;
    CQString fgebiet;
    CQString fmeldungsinhalt;
    CQString funfallart;
    CQString fstoerort;
    // The evaluations made by the dispatch, by number; owned.
    std::array<CGasAuswertungen*, 29> fauswertungen{};

protected slots:
    void auswertung_slot(int nummer);
};
