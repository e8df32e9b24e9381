// The supply-interruption list (evaluation number 18, "VU-Liste"): one row
// per supply-restoration stage of every fault with a network record that
// passes the selection and the list's filters, with data of the fault, its
// first fault location, its network and the stage, a running number and
// the FNN check status. Double-clicking a row opens its fault.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <cstdint>
#include <vector>

class CStoerung;
class CVersorgungsstufen;

class CAuswertVUliste : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 18;
    static constexpr int ERSTE_DB_SPALTE = 600;
    static constexpr int ERSTE_EIGENE_SPALTE = 1000;
    static constexpr int ERSTE_PRUEFSPALTE = 5001;
    static constexpr int LAUFENDE_NUMMER = 1001;

    // The list's own filter modes.
    enum class EPlanung { keine, geplant, ungeplant };

    explicit CAuswertVUliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertVUliste() override;

    // The run; false when cancelled (rows made so far stay).
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    // Quantities only: no ids, running numbers, factors or texts.
    bool ist_summierbar(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool mit_maske() override { return true; }
    void zeige_maske(int zeile) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;
    void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) override;
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;

    CQString gib_spaltenueberschrift_id(int32_t id) override;
    // The cell of a column for the stage at position (0-based) of the fault.
    QVariant gib_zelle(int32_t id, const CStoerung& stoerung, const CVersorgungsstufen& stufe, int position,
                       const CASchluessel& zeile) const;
    // Column ids whose cells are summed in the totals row.
    static bool ist_mengenspalte(int32_t id);

private:
    void registriere_spalten();
    void registriere_filter();
    void registriere_variationen();
    QVariant gib_stoerungszelle(int32_t id, const CStoerung& st, const CASchluessel& zeile) const;
    QVariant gib_fehlerortzelle(int32_t id, const CStoerung& st) const;
    QVariant gib_stufenzelle(int32_t id, const CStoerung& st, const CVersorgungsstufen& vu) const;

    int fkundenversion = 0;
    bool fzeit_als_text = false;
};
