// Fault locations by cause (evaluation number 42): the fault locations of
// the faults counted per location code (rows, within the variation
// dimensions) and per cause class (columns), and related to the network's
// equipment of the code per 100 units. With "SEQ" the rows follow the
// fault-location statistics table with its group and total rows.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <cstdint>
#include <vector>

class CAuswertNetz;
class CFe_base;
class CSt_base;

class CAuswertFEort2 : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 42;

    explicit CAuswertFEort2(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertFEort2() override;

    // The run; false when cancelled.
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override { return gib_katalogformat(i); }
    bool ist_summierbar(int i) override { return ist_katalog_summierbar(i); }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    // The base's row with the fault-location text in its column.
    void fuelle_zeile() override;

    // The size of the network equipment a row's code refers to: network
    // value 95 for "17A", 94 for "T7A", else the value counting the code's
    // equipment (the circuits when none does).
    double gib_referenzwert(const CASchluessel& zeile);
    // The network value id for the row key, from the run's network
    // statistics; 0 without it.
    virtual double gib_netzwert(const CASchluessel& zeile, int32_t id);
    // Text of a row code in the "Fehlerort" column.
    static CQString gib_zeilentext(const CQString& code);

    bool fstatistikform = false;
    int fhg_modus = 1;
    bool fmit_suchfilter = false;
    bool fschadenfilter = false;
    bool fmit_schaden = true;
    bool fohne_trafo = false;
    bool fnur_erster_fe = true;
    // The run's network statistics while the related columns are filled.
    CAuswertNetz* fnetzauswertung = nullptr;

private:
    void zaehle_stoerung(CSt_base& stoerung);
    void addiere(const CASchluessel& k, const std::vector<double>& werte);
    bool vervollstaendige_statistik();
    bool beziehe_auf_netz();
    bool beziehe_zeilen_auf_netz();
};
