// The DVGW stock tables (numbers 12 to 15): one row per gas net with the
// net's stock fields as stored and own columns that put the net's total
// into the column of its pressure class, totals and the DVGW check status.
// HA house connections up to 5 bar, GAL pipelines up to 16 bar, GAL16
// pipelines above 16 bar, GTA gas-technical installations of every net.
#pragma once

#include "gas/evaluations/cgasauswertnetzbasis.h"

#include <vector>

class CGasNetz;
class CQStringSteuer;

namespace gas_bestand {

// The figure an own column shows.
enum class EWert {
    anzahl_ha,    // house connections of the net
    laenge_ha,    // house-connection length, whole km
    laenge_ltg,   // pipeline length, whole km
    hdruck,       // e_gn_i_hdruck, unset as 0
    regelanlage,  // e_gn_i_regelanlage, unset as 0
    messanlage,   // e_gn_i_messanlage, unset as 0
    zdruck,       // e_gn_i_zdruck, unset as 0
    status,       // "Fehler" / "OK" of the DVGW check
};

struct SEigenspalte {
    const char* titel;
    EWert wert;
    // The pressure codes of the column's class; null: every code.
    bool (*klasse)(int code);
    bool gewaehlt;
};

// What tells the four tables apart.
struct STabelle {
    int nummer = 0;
    // Stock fields offered, in order, and those chosen initially.
    std::vector<int> felder;
    std::vector<int> gewaehlte_felder;
    std::vector<SEigenspalte> eigene;
    // The nets the table lists, by pressure code.
    bool (*nimmt_netz)(int code) = nullptr;
    // e_gn_i_hdruck shows 0 for a net above 5 bar.
    bool hdruck_bis_5_bar = false;
    CQStringSteuer& (*konfiguration)() = nullptr;
    // Translation context of the cell texts.
    const char* kontext = "";
};

const STabelle& gib_tabelle_ha();
const STabelle& gib_tabelle_gal();
const STabelle& gib_tabelle_gal16();
const STabelle& gib_tabelle_gta();

// Whole-number figures of a net: house-connection count and length, and
// pipeline length, lengths truncated toward zero.
int gib_anzahl_hausanschluesse(const CGasNetz& netz);
int gib_laenge_hausanschluesse(const CGasNetz& netz);
int gib_laenge_leitungen(const CGasNetz& netz);

}  // namespace gas_bestand

// What the four tables share; each names only its description.
class CGasAuswertBestand : public CGasAuswertNetzBasis {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int SPALTEN_BASIS = 5001;

    CGasAuswertBestand(QObject* parent, const CQString& name, const gas_bestand::STabelle& tabelle);
    ~CGasAuswertBestand() override;

    bool auswerten(int* modus) override;
    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override;
    void zeige_maske(int zeile) override;
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int i) override;
    bool gib_exportmerker() override { return false; }

    // Heading of an own column id; "?" for no own column of the table.
    CQString gib_zusatzspalten_ueberschrift(int spalten_id) const;
    // The cells of a net in chosen-column order.
    std::vector<QVariant> baue_zeile(CGasNetz& netz);

    int fspalten_basis = SPALTEN_BASIS;
    const gas_bestand::STabelle& ftabelle;

private:
    const gas_bestand::SEigenspalte* gib_eigenspalte(int spalten_id) const;
    CQString gib_titel_id(int spalten_id);
};

// "DVGW Bestand Hausanschlüsse".
class CGasAuswertBest_HA : public CGasAuswertBestand {
    Q_OBJECT
public:
    ORV_KLASSE
    static const gas_bestand::STabelle& tabelle() { return gas_bestand::gib_tabelle_ha(); }
    explicit CGasAuswertBest_HA(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertBest_HA() override;
};

// "DVGW Bestand Leitungen <=16bar".
class CGasAuswertBest_GAL : public CGasAuswertBestand {
    Q_OBJECT
public:
    ORV_KLASSE
    static const gas_bestand::STabelle& tabelle() { return gas_bestand::gib_tabelle_gal(); }
    explicit CGasAuswertBest_GAL(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertBest_GAL() override;
};

// "DVGW Bestand Leitungen >16bar".
class CGasAuswertBest_GAL16 : public CGasAuswertBestand {
    Q_OBJECT
public:
    ORV_KLASSE
    static const gas_bestand::STabelle& tabelle() { return gas_bestand::gib_tabelle_gal16(); }
    explicit CGasAuswertBest_GAL16(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertBest_GAL16() override;
};

// "DVGW Bestand gastechnische Anlagen".
class CGasAuswertBest_GTA : public CGasAuswertBestand {
    Q_OBJECT
public:
    ORV_KLASSE
    static const gas_bestand::STabelle& tabelle() { return gas_bestand::gib_tabelle_gta(); }
    explicit CGasAuswertBest_GTA(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertBest_GTA() override;
};
