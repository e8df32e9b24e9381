// The fault list per municipality (evaluation number 39): for the
// municipality chosen in the settings and the evaluation year, one row per
// fault that passes the filters, with the municipality's master data, sums
// over the fault's stages in the municipality, the fault's shares of the
// municipality's Qu and Hu, and the check-status columns; actions on marked
// rows (delete, force majeure).
//
// Files: causwertstoegemeindeliste.cpp (construction, headings, formats,
// rows, configuration, row lookup, actions), causwertstoegemeindeliste_lauf.cpp
// (the run), causwertstoegemeindeliste_zellen.cpp (cells).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/evaluations/stoerungsaktionen.h"

#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

class CDBTabelle;
class CGGDatensatz;
class CStoerung;
class CVersorgungsstufen;

class CAuswertStoeGemeindeliste : public CAuswertungen, public CStoerungsaktionen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 39;
    // Column ids from here are municipality fields (id - base = field), from
    // the check base check columns (id - base = check scheme).
    static constexpr int32_t FELDBASIS = 500;
    static constexpr int32_t PRUEFBASIS = 5001;

    explicit CAuswertStoeGemeindeliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertStoeGemeindeliste() override;

    // The registered columns: id and shown by default, check columns last.
    static std::vector<std::pair<int32_t, bool>> gib_spaltenangebot();

    // ---- the run (causwertstoegemeindeliste_lauf.cpp) ----
    // False when the municipality is not found (no rows) or the run was
    // cancelled (the rows made so far stay).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    // The municipality choices follow the evaluation year.
    void setze_jahr(unsigned int jahr) override;

    // ---- headings, formats, rows ----
    CQString gib_aktive_ueberschrift(int i) override;
    CQString gib_ergebnisueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    bool ist_summierbar(int i) override;
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    int gib_spaltenformat_id(int32_t id) const;
    // Check-scheme name, "-" and "Status".
    CQString gib_status_titel(int32_t id) const;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // ---- row actions ----
    // The loaded fault shown in a row of the result table, or null.
    CStoerung* gib_stoerung_zur_zeile(int zeile);
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }
    CQString gib_text_maske() override;
    CQString gib_tipp_maske() override;
    void loesche_zeile(int wert) override;
    CQString gib_text_loeschen() override;
    CQString gib_tipp_loeschen() override;
    bool mit_loeschen() override { return true; }
    void setze_hoehere_gewalt(int wert) override;
    CQString gib_text_hoehere_gewalt() override;
    CQString gib_tipp_hoehere_gewalt() override;
    bool mit_hoeherer_gewalt() override { return true; }

    // ---- cells (causwertstoegemeindeliste_zellen.cpp) ----
    // Per-run state read by the cells.
    struct SLauf {
        int summenklasse = 0;
        int vu_filter = NICHT_GESETZT;
        int methode = 0;
        bool pseudolast = false;
        disqual_regional::SRegionalsatz gemeinde;
        CZeitVDN von;
        CZeitVDN bis;
        bool zeit_als_text = false;
        // What the fault list's cells read once per run (documents, feedback
        // faults).
        SStoelisteLauf liste;
    };
    // Per-fault state: its network record and stage lists.
    struct SFall {
        CStoerung* stoerung = nullptr;
        std::shared_ptr<CGGDatensatz> netz;
        CASchluessel schluessel;
        std::vector<CVersorgungsstufen*> stufen;
        std::vector<CVersorgungsstufen*> relevante;
    };
    // A cell; a number that is not set is 99999999 (shown empty, never
    // summed), a missing text the empty text.
    QVariant gib_zelle(int32_t id, const SFall& fall, const SLauf& lauf) const;

protected:
    CAuswertStoeGemeindeliste(QObject* parent, const CQString& name, int methode);

private:
    void baue_einstellungen();
    QVariant gib_zelle_stoerung(int32_t id, const SFall& fall, const SLauf& lauf) const;
    QVariant gib_zelle_fehlerort(int32_t id, const SFall& fall, const SLauf& lauf) const;
    QVariant gib_zelle_stufe(int32_t id, const SFall& fall, const SLauf& lauf) const;
    QVariant gib_zelle_feld(int32_t id, const SLauf& lauf) const;
    QVariant gib_zelle_pruefung(int32_t id, const SFall& fall) const;

    // Computes the cells the fault list shares with this list.
    std::unique_ptr<CAuswertStoeliste> fstoeliste;
    // The municipality table's description; null when none is loaded.
    const CDBTabelle* fgemeindetabelle = nullptr;
    int fkundenversion = 0;
};
