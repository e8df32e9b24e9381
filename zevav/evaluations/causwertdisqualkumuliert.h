// Cumulative DISQUAL evaluation (evaluation number 27): the report year cut
// into periods (days, weeks, months, two-month periods, quarters or half
// years); per voltage level and period the period's share of Hu, Qu and
// Tu, their running totals and the prognosis of the year's value from the
// running total.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QString>

class CAuswertDisqualKumuliert : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 27;

    explicit CAuswertDisqualKumuliert(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertDisqualKumuliert() override;

    // The run; false when cancelled while the networks are admitted.
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    // Operators of the networks in memory of the report year (all years
    // when it is 0), never from the server.
    QMap<CQString, CQString> gib_evu_liste() override;
    CQString gib_spaltenueberschrift(int i) { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_spaltenueberschrift_alle(int i) { return gib_ergebnisspaltenueberschrift(i); }
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    CQString gib_aktive_ueberschrift(int i) override { return gib_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_spaltenueberschrift_alle(i); }
    int gib_aktives_format(int i) override { return gib_katalogformat(i); }
    bool ist_summierbar(int i) override { return ist_katalog_summierbar(i); }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;
    // Also takes the period count from the answer's rows.
    void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) override;

    // ---- periods of a year; kind 1 day, 2 week period, 3 month, 4 two
    // months, 5 quarter, 6 half year ----
    static int gib_anzahl_zeitraeume(int art, int jahr);
    // The period of a date of its year.
    static int gib_zeitraum(int art, const QDate& datum);
    static int gib_tage_im_zeitraum(int art, int jahr, int zeitraum);
    // "dd.MM." of a day, else "dd.MM. - dd.MM.".
    static QString gib_zeitraumtext(int art, int jahr, int zeitraum);
    // The whole year over the part up to the end of the period.
    static double gib_prognosefaktor(int art, int jahr, int zeitraum);

    // ---- members ----
    // Periods of the report year for the chosen kind; 0 until a run.
    int fanzahl_zeitraeume = 0;
};
