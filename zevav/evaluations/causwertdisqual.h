// The DISQUAL reliability evaluation (evaluation number 7): per network
// grouping the interruption frequency Hu, the unavailability Qu and the
// mean interruption duration Tu, overall, per origin voltage level and per
// evaluation group, with the sums behind them.
//
// Files: causwertdisqual.cpp (offers, headings, rows, configuration,
// conversion), causwertdisqual_berechnung.cpp (the run: parameters, period,
// networks to rows, fault filter), causwertdisqual_kennzahlen.cpp (the cells
// of one row).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/evaluations/caschluessel.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/stoerung_summen.h"

#include <cstdint>
#include <map>
#include <vector>

class CSt_base;
class CStoerung;

class CAuswertDisqual : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 7;

    explicit CAuswertDisqual(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertDisqual() override;

    // The run; false when cancelled.
    bool berechne();
    bool werte_aus(bool) override { return berechne(); }

    // Headings by the column-heading table, else the catalogue; "???"
    // outside the offered / active columns.
    CQString gib_aktive_ueberschrift(int i) override;
    CQString gib_ergebnisueberschrift(int i) override;
    // The catalogue's format code of active column i; 0 outside.
    int gib_aktives_format(int i) override;
    // The catalogue's sum marker with sums on; false outside.
    bool ist_summierbar(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    // Rows: the entries of ergv in key order.
    bool erste_zeile() override;
    bool naechste_zeile() override;
    void fuelle_zeile() override;

    void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) override;
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;

    int gib_disqual_methode_in_ms() const { return disqual_methode_in_ms; }
    void setze_disqual_methode_in_ms(int methode) { disqual_methode_in_ms = methode; }

    // Empties the row's fault sets and counters; nur_zeile false also the
    // two sets of the combined row.
    void setze_stoerungsmengen_zurueck(bool nur_zeile);
    // The DISQUAL fault filter of a full fault / a base record.
    bool ist_disqual_stoerung(CStoerung* stoerung);
    bool ist_disqual_basisstoerung(CSt_base* stoerung);
    // The cells of one row from the members prepared for it.
    void berechne_kennzahlen(const CASchluessel& schluessel);

    // ---- run state ----
    CZeitVDN fperiode_beginn;
    CZeitVDN fperiode_ende;
    std::vector<CNetzZeiger> fnetze;
    CStoerungsmenge fstoerungen;
    CStoerungsmenge fstoer_ns_gesamt;
    CStoerungsmenge fstoer_andere_gesamt;
    CStoerungsmenge fstoer_aus_ns;
    CStoerungsmenge fstoer_aus_ms;
    CStoerungsmenge fstoer_aus_ms2;
    CStoerungsmenge fstoer_aus_hs;
    CStoerungsmenge fstoer_aus_hoes;
    int fdauerklasse = 4;
    int fstoerungsart = NICHT_GESETZT;
    int fereignisfilter = 1;
    bool fsuchfilter = false;
    bool fkundenbezogen = true;
    bool fgesamtzeile = false;
    bool foe_netze = false;
    bool fde_netze = false;
    bool fbasisstoerungen = false;
    int fanz_stoerungen = 0;
    int fanz_ns_gesamt = 0;
    int fanz_andere_gesamt = 0;
    int fanz_aus_ns = 0;
    int fanz_aus_ms = 0;
    int fanz_aus_ms2 = 0;
    int fanz_aus_hs = 0;
    int fanz_aus_hoes = 0;
    int fgruppe = 0;
    int fdisqual_nach = 0;
    // Faults that threw while tested, logged and left out (last run).
    int fanz_fehlerhaft = 0;

private:
    // The faults of one network of the row, filtered and sorted into the
    // row's sets (gesamtzeile: the two sets of the combined row); spannung
    // is the voltage group for faults without origin.
    void nimm_stoerungen(const CNetzZeiger& netz, int spannung, bool gesamtzeile);
    // The cells of one row; an error is logged and the row left as it is.
    bool berechne_zeile(const CASchluessel& schluessel);
    // Steps over the rows; false when cancelled.
    bool berechne_zeilen(const std::map<CASchluessel, std::vector<CNetzZeiger>>& netzmap, bool seq, bool nach_jahr);

    int fkundenversion = 0;
};
