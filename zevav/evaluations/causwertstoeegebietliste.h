// Fault list per earth-fault area (evaluation number 40): every loaded
// fault of the report year that passes the filters and has a stage in the
// chosen area, one row each; cells of the fault, its first fault location,
// its first stage in the area, the area and the fault's shares in the
// area's Qu and Hu. Rows can be opened, deleted or set to force majeure.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/evaluations/stoerungsaktionen.h"

#include <QSet>
#include <QVariant>

#include <cstdint>
#include <vector>

class CDBTabelle;
class CStoerung;
class CVersorgungsstufen;

class CAuswertStoeEGebietliste : public CAuswertungen, public CStoerungsaktionen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 40;

    explicit CAuswertStoeEGebietliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertStoeEGebietliste() override;

    // The run: false when the chosen area does not exist for the report
    // year; a cancel keeps the rows made so far and answers false.
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    bool ist_summierbar(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // Row actions.
    bool mit_maske() override { return true; }
    void zeige_maske(int zeile) override;
    bool mit_loeschen() override { return true; }
    CQString gib_text_loeschen() override { return CQString(tr("Lösche markierte Störung(en)")); }
    CQString gib_tipp_loeschen() override { return CQString(tr("Lösche markierte Störung(en)")); }
    void loesche_zeile(int zeile) override;
    bool mit_hoeherer_gewalt() override { return true; }
    CQString gib_text_hoehere_gewalt() override { return CQString(tr("Setzen Höhere Gewalt bei Störung(en)")); }
    CQString gib_tipp_hoehere_gewalt() override { return CQString(tr("Setzen Höhere Gewalt bei Störung(en)")); }
    void setze_hoehere_gewalt(int zeile) override;

    // The fault of a result row, found by its operator, year, network and
    // fault number cells; null when it is not loaded.
    CStoerung* gib_stoerung_zur_zeile(int zeile);

    // The area name of the filter "nur E-Gebiet" (empty when not chosen).
    CQString gib_egebiet() const { return suchEGebiet; }
    // Heading of a check-status column: "<check set>-Status".
    CQString gib_statustitel(int32_t id) const;

    int32_t fstatus_erste_id = 5001;
    int32_t fdb_erste_id = 500;
    const CDBTabelle* fegebiet_tabelle = nullptr;

protected:
    CQString gib_spaltenueberschrift_id(int32_t id) override;

private:
    // What one run reads once and every cell uses.
    struct SLauf {
        disqual_regional::SRegionalsatz gebiet;
        std::vector<CVersorgungsstufen*> stufen;  // the fault's stages in the area
        CZeitVDN von;
        CZeitVDN bis;
        int summenklasse = 4;
        int32_t dauerfilter = NICHT_GESETZT;
        int variante = 0;
        bool pseudolast = false;
        bool zeit_als_text = false;
        bool mit_dokumenten = false;
        QSet<qint64> dokumente;
    };
    QVariant gib_zelle(int32_t id, CStoerung* st, const CASchluessel& zeile, const SLauf& lauf);
    QVariant gib_zelle_stoerung(int32_t id, CStoerung* st, const CASchluessel& zeile, const SLauf& lauf);
    QVariant gib_zelle_fehlerort(int32_t id, CStoerung* st);
    QVariant gib_zelle_stufe(int32_t id, CStoerung* st, const SLauf& lauf);
    QVariant gib_zelle_gebiet(int32_t id, const SLauf& lauf);
    QVariant gib_zelle_status(int32_t id, CStoerung* st);
};
