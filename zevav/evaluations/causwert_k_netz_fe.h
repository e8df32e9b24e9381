// The fault-location correction per network (evaluation number 12): lists
// the fault locations whose code names a specific kind of cable, local
// station or switchgear although the inventory of their scheme B network
// holds only the catch-all kind of that group, with the catch-all code
// proposed; its action "Korrektur" writes the proposed codes into the
// faults (under the server's lock in client mode).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <cstdint>
#include <vector>

class CQLogBase;

// One row of the result table as the action takes it.
struct SFeKorrektur {
    CQString evunummer;
    uint32_t jahr = 0;
    CQString netz_nr;
    CQString nummer;
    int position = 0;
    CQString alter_code;
    CQString neuer_code;
};

class CAuswert_k_netz_fe : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 12;

    explicit CAuswert_k_netz_fe(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswert_k_netz_fe() override;

    // The run; false when cancelled (the rows made so far stay).
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }
    // The catch-all code for a location of the group (0 cable, 1 station,
    // 2 switchgear): "03H", "T7" or "17" and the old code's third character
    // (empty when the old code is shorter).
    static CQString gib_neuen_code(int gruppe, const CQString& alter_code);

    CQString gib_spaltenueberschrift_id(int32_t id) override;
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    bool ist_summierbar(int) override { return false; }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool zeige_konfiguration() override { return false; }

    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // Row action "Maske": opens the row's fault; nothing when none is found.
    void zeige_maske(int zeile) override;
    bool mit_maske() override { return true; }

    // The action "Korrektur": on the GUI thread the question and the rows
    // of the table, then the worker of the job dialog.
    bool mit_aktion() override { return true; }
    CQString gib_text_aktion() override;
    CQString gib_tipp_aktion() override;
    void fuehre_aktion_aus() override;
    void aktion();
    // The rows of the result table (GUI thread); false with the message
    // when a code column is not shown or the window is missing.
    bool sammle_korrekturen(std::vector<SFeKorrektur>& zeilen, CQString& meldung);
    // The correction of the gathered rows on the worker thread: every
    // record is read and changed on the GUI thread, every lock taken is
    // released again before the next row, also on error or cancel.
    void action_in_thread(CQLogBase* log);

    // What aktion gathered for the worker.
    std::vector<SFeKorrektur> fkorrekturen;
    CQString fkorrekturmeldung;
    CQLogBase* faktionslog = nullptr;
};
