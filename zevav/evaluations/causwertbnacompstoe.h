// The BNetzA comparison view (evaluation number 41): for every report year
// and network with a report, the low- and medium-voltage interruptions of
// the report files ("x") against the records the stored faults give today
// ("c"); lists the matched pairs that differ and the interruptions only one
// side has, every differing "c" cell coloured.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/bna_ansichten.h"

#include <QMap>
#include <QVariant>

#include <cstdint>
#include <set>

class CBNANetz;
class CBNAStoe;

class CAuswertBNACompStoe : public CBNAAnsicht {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 41;
    static constexpr unsigned KEIN_ANLASS = 99999999;
    static constexpr int32_t KEINE_EBENE = 20;

    // Colour codes of the cells.
    enum EFarbe { FARBE_UNGERADE = 1, FARBE_GERADE = 2, FARBE_ABWEICHUNG = 3, FARBE_NUR_GESPEICHERT = 4,
                  FARBE_NUR_BERICHT = 6 };

    explicit CAuswertBNACompStoe(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertBNACompStoe() override;

    // The selection lists are those of the loaded data: the view has no
    // setting "Daten aus BNetzA-XML".

    // ---- columns ----
    // Format code of the shown column i; 0 outside.
    int gib_aktives_format(int i) override;
    bool ist_summierbar(int) override { return false; }
    bool ist_summenspalte(int) override { return false; }
    int gib_spaltenformat_id(int32_t id);
    // As the fault view: the fault-list catalogue below 500, network
    // statistics at id - 500 up to 5000.
    CQString gib_katalogtitel(uint32_t id) override;
    // Heading of an own column (5001 to 5022); empty for any other id.
    CQString gib_eigenen_spaltentitel(int32_t id) override;

    // ---- run ----
    // False when cancelled (no rows then).
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }
    // Compares one network and adds its rows; netzzaehler counts the
    // compared networks of the run.
    void vergleiche_netz(CBNANetz& kern, CBNANetz& bericht, int& netzzaehler);

    // ---- rows ----
    bool erste_zeile() override;
    bool naechste_zeile() override;
    // Key cells (coloured as the first value cell), then the entry's values
    // and colours; true.
    bool baue_zeile() override;
    // Colour code of cell j of the current row; 0 outside.
    int gib_zellfarbe(int j) const;
    int gib_farbe(int j) override { return gib_zellfarbe(j); }
    bool hat_zellfarben() const { return true; }
    bool mit_farben() override { return hat_zellfarben(); }
    CQString gib_titel() override;

    // ---- row action (as the fault view) ----
    void zeige_maske_zeile(int zeile);
    bool bietet_maske() { return true; }
    void zeige_maske(int zeile) override { zeige_maske_zeile(zeile); }
    bool mit_maske() override { return true; }

    // ---- members ----
    int fkatalog_grenze = 500;
    // Per run.
    bool fseq = false;
    bool fignoriere = false;
    bool falle = false;
    unsigned fanlass = KEIN_ANLASS;

private:
    // The cells of one row: x the report record, c the stored one (either
    // may be null).
    void fuelle_zellen(const CBNAStoe* x, const CBNAStoe* c, const CBNANetz& kern, const CBNANetz& bericht,
                       int farbe, std::vector<QVariant>& werte, std::vector<int32_t>& farben) const;
};
