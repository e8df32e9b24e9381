// Mean interruption count (evaluation number 46): one row per supply
// restoration stage n of the selected faults: how many faults reach stage
// n and, over those, the mean interrupted customers (in total and by
// category), stations and stage duration.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QVariant>

#include <cstdint>
#include <vector>

class CStoerung;
class CVersorgungsstufen;

class CAuswertMittlAnzahlVU : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 46;

    explicit CAuswertMittlAnzahlVU(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertMittlAnzahlVU() override;

    // The run; false when cancelled (the rows made so far stay in ergv).
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    bool ist_summierbar(int i) override { return ist_katalog_summierbar(i); }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;

    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // The own filter action: substation and feeder from a three-level
    // choice; an empty choice clears that filter, cancel changes nothing.
    bool hat_filteraktion() override { return true; }
    CQString gib_filter_aktionstext() override { return CQString(tr("Filter UW/Abgang")); }
    CQString gib_filter_tooltip() override { return CQString(tr("Filter für UW/Leitung/Abgang setzen")); }
    void filteraktion() override;

    void setze_filter_uw(const CQString& text) { suchUW = text; }
    void setze_filter_abzweig(const CQString& text) { suchAbzweig = text; }

    // The VDN-relevant stages of the fault by (begin, end); counts and
    // means of one row both use stage n of this list.
    static std::vector<CVersorgungsstufen*> gib_relevante_stufen(const CStoerung& stoerung);
    // The cell of value id for stage n (from 1) over the faults.
    static QVariant gib_zellwert(int32_t id, const std::vector<CStoerung*>& auswahl, int n);
};
