// What the BNetzA views share: the selection lists of report years and
// BNetzA network identifiers ("operator number-network area number"), the
// heading scheme, the stored column configuration, the row iteration over
// ergv and the loop of a run over years and identifiers.
//
// Framework names of the view operations: shown-column heading and type
// gib_aktive_ueberschrift / gib_aktives_format, offered-column heading and
// key gib_ergebnisueberschrift / gib_ergebnisvariable, summed column
// ist_summierbar, years gib_jahre, identifiers gib_evu_menge, their names
// gib_evu_liste, output row fuelle_zeile (calls baue_zeile).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QMap>
#include <QVariant>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

class CBNANetz;

class CBNAAnsicht : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    // First own column id; lower ids are catalogue columns.
    static constexpr int32_t BNA_SPALTENSTART = 5001;
    // Setting "Daten aus BNetzA-XML".
    static constexpr int EINSTELLUNG_BNA_XML = 129;
    // Identifier sources of gib_bna_netzkennungen.
    static constexpr int MODUS_BERICHTSDATEIEN = 5;
    static constexpr int MODUS_GESPEICHERT = 4;

    // konfigurationsschluessel: the per-user setting that keeps the view's
    // configuration text.
    CBNAAnsicht(QObject* parent, const CQString& name, const CQString& konfigurationsschluessel);
    ~CBNAAnsicht() override;

    // ---- settings and selection ----
    // The setting 129 "Daten aus BNetzA-XML" is ticked.
    bool ist_bna_xml();
    // 5 (report files) with setting 129, else 4 (stored networks).
    int gib_quellmodus();
    bool alle_jahre() const { return auswertejahr == 0; }
    bool alle_netze() const;
    // Report years: of the status files with setting 129, else the
    // framework's.
    std::set<int> gib_jahresliste();
    // Identifiers of auswertejahr, ascending.
    std::set<CQString> gib_netzliste();
    // Identifier -> operator name of its BNetzA operator number (the
    // identifier itself when that number is empty).
    QMap<CQString, CQString> gib_netznamen();
    std::set<int> gib_jahre() override { return gib_jahresliste(); }
    std::set<CQString> gib_evu_menge() override { return gib_netzliste(); }
    QMap<CQString, CQString> gib_evu_liste() override { return gib_netznamen(); }
    int gib_anzahl_sondereintraege() override { return 0; }
    // Operator number (before the first "-") and network area number (the
    // second "-"-separated part) of an identifier.
    static std::pair<CQString, CQString> zerlege_kennung(const CQString& kennung);

    // ---- headings ----
    // Heading of a column id: the stored override of the evaluation, the
    // catalogue for ids below 5001, else the own table.
    CQString gib_spaltentitel(int32_t id);
    // Catalogue heading of an id below 5001: network statistics here.
    virtual CQString gib_katalogtitel(uint32_t id);
    // Heading of an own column; empty for an unknown id.
    virtual CQString gib_eigenen_spaltentitel(int32_t id);
    // Offered column i / shown column i; "???" outside.
    CQString gib_ergall_name(int i);
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergall_name(i); }
    CQString gib_aktive_ueberschrift(int i) override;
    // Key name of offered column i by the network-statistics rule: "???"
    // outside, the catalogue key below 5001, empty for own columns.
    CQString gib_netzstatistik_schluessel(int i);
    // Id of shown / offered column i; false outside.
    bool gib_gezeigte_id(int i, int32_t& id) const;
    bool gib_angebotene_id(int i, int32_t& id) const;
    // Position of a shown id in erg_typ; -1 when not shown.
    int gib_wertposition(int32_t id) const;

    // ---- configuration ----
    CQString gib_konfiguration();
    void setze_konfiguration(const CQString& text);
    CQString lese_konfiguration() override { return gib_konfiguration(); }
    void schreibe_konfiguration(CQString text) override { setze_konfiguration(text); }
    const CQString& gib_konfigurationsschluessel() const { return fkonfigurationsschluessel; }

    // ---- construction helpers ----
    // Registers the offered columns (id, shown by default) in order and
    // rebuilds the shown list from the defaults.
    void registriere_spalten(std::initializer_list<std::pair<int32_t, bool>> spalten);
    // Clears key columns and counts; the first summed column follows them.
    void leere_zaehler_und_schluessel();

    // ---- run ----
    // Switches variation 2 on when all years are evaluated and the given
    // network variations when all identifiers are; never off.
    void schalte_variationen_ein(std::initializer_list<unsigned int> netzvariationen);
    // The loop over years and identifiers: clears ergv, hands each
    // qualifying network to werte_netz_aus; false when cancelled (then
    // num_of_rows stays 0), else num_of_rows := rows of ergv.
    bool werte_netze_aus();
    // Whether a network of the loop gets rows: at least one record here.
    virtual bool nimmt_netz(const CBNANetz& net);
    // Rows of one network of the loop.
    virtual void werte_netz_aus(CBNANetz& net);
    // Adds a row into ergv: into the entry of an equal key, value by value
    // (reals as reals, integers as integers), else as a new entry.
    void addiere_zeile(const CASchluessel& schluessel, const std::vector<QVariant>& werte);

    // ---- rows ----
    bool erste_zeile() override;
    bool naechste_zeile() override;
    // Output row of the current ergv entry into value_vector; the values
    // only here.
    virtual bool baue_zeile();
    void fuelle_zeile() override { baue_zeile(); }

    // ---- members ----
    int32_t fbna_spaltenstart = BNA_SPALTENSTART;
    // The run reads the report files (setting 129).
    bool fbna_xml = false;
    // Year of the loop and number of the networks with rows in it so far.
    int fjahr_lauf = 0;
    int fnetznummer = 0;
    // Identifier of the network handed to werte_netz_aus.
    CQString fkennung_lauf;

private:
    CQString fkonfigurationsschluessel;
};

// Start of a BNetzA view from its configuration text (the module's BNetzA
// menu): parsed, given the view's number, started for "Alle" with its
// window and the first start; false when the text does not parse or the
// start is refused.
bool starte_bna_auswertung(const CQString& definition, int typ, bool zweiter_start);
