// The BNetzA fault view (evaluation number 26): one row per BNetzA
// interruption record of the chosen report years and BNetzA networks, built
// from the stored faults or read back from the report files ("Daten aus
// BNetzA-XML"). The row action opens the stored fault of a row.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QMap>
#include <QVariant>

#include <cstdint>
#include <set>

class CBNANetz;
class CBNAStoe;
class CStoerung;

class CAuswertBNAStoe : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 26;
    static constexpr unsigned KEIN_ANLASS = 99999999;

    explicit CAuswertBNAStoe(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertBNAStoe() override;

    // ---- selection lists of the BNetzA views ----
    // Report years: from the status files of the report folder with
    // "Daten aus BNetzA-XML", else the years of the loaded data.
    std::set<int> gib_jahre() override;
    // Network identifiers "operator-area" of auswertejahr (status files with
    // "Daten aus BNetzA-XML", else the loaded network records).
    std::set<CQString> gib_evu_menge() override;
    // Identifier -> operator name of its BNetzA operator number.
    QMap<CQString, CQString> gib_evu_liste() override;

    // ---- columns ----
    // Heading / format code of the shown column i; "???" / 0 outside.
    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    // Heading of the offered column i; "???" outside.
    CQString gib_ergebnisueberschrift(int i) override;
    // The view has no totals.
    bool ist_summierbar(int) override { return false; }
    bool ist_summenspalte(int) override { return false; }
    // Heading / format code of a column id.
    CQString gib_spaltenueberschrift_id(int32_t id);
    int gib_spaltenformat_id(int32_t id);
    // Heading of an own column (5001 to 5015); empty for any other id.
    CQString gib_eigenen_spaltentitel(int32_t id);

    // ---- configuration ----
    static CQString gib_konfigurationsschluessel();
    CQString gib_konfiguration();
    void setze_konfiguration(const CQString& text);
    CQString lese_konfiguration() override { return gib_konfiguration(); }
    void schreibe_konfiguration(CQString text) override { setze_konfiguration(text); }

    // ---- run ----
    // False when cancelled (no rows then).
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }
    // The rows of one network; netzzaehler counts the networks of the run.
    void werte_bna_stoerungen_aus(CBNANetz& netz, int& netzzaehler);
    // Cell of column id for a record of the network.
    QVariant gib_zelle(int32_t id, const CBNAStoe& satz, const CBNANetz& netz, int position) const;

    // ---- rows ----
    bool erste_zeile() override;
    bool naechste_zeile() override;
    // Key cells, then the values of the current entry of ergv; true.
    bool baue_zeile();
    void fuelle_zeile() override { baue_zeile(); }
    // The evaluation's name alone.
    CQString gib_titel() override;

    // ---- row action ----
    void zeige_maske_zeile(int zeile);
    bool bietet_maske() { return true; }
    void zeige_maske(int zeile) override { zeige_maske_zeile(zeile); }
    bool mit_maske() override { return true; }

    // ---- helpers shared with the comparison view ----
    // The loaded fault named by the key cells of a result row, or null.
    static CStoerung* suche_stoerung_zeile(CAuswertungen& auswertung, int zeile);
    // Opens that fault in the entry form; the acoustic signal when none fits.
    static void oeffne_stoerung_zeile(CAuswertungen& auswertung, int zeile);
    // Fault number text of a key: customer version 33 appends "_" and the
    // cost-accounting-area number.
    static CQString gib_stoerungsnummer_text(const CStoerung& stoerung);
    // Without one trailing "_A", "_V", "_AWE" or "_".
    static CQString entferne_nummernzusatz(const CQString& nummer);

    // Display texts of network identifiers: the operator name of the first
    // loaded network record with the identifier's BNetzA operator number
    // (the operator number when the catalogue has none, empty without such
    // a record); an identifier without operator number names itself.
    static QMap<CQString, CQString> gib_netznamen(const std::set<CQString>& kennungen);

    // ---- members ----
    int fbna_spaltenstart = 5001;
    int fkatalog_grenze = 500;
    // Per run.
    bool fseq = false;
    bool fbna_xml = false;
    unsigned fanlass = KEIN_ANLASS;
};
