// The network operators (evaluation number 14): one row per operator of the
// operator catalogue with its master data, comparison status, date and the
// regulator's numbers. Its action "Import" (customer version 9) reads a new
// operator workbook, marks the operators new, modified or deleted, adds the
// test and pseudo operators and takes the regulator's numbers from the
// regulator's operator list in the support folder.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/model/netzbetreiber.h"

#include <map>

class CQLogBase;

class CAuswertBetreiber : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 14;
    using Betreiberliste = std::map<CQString, CNetzBetreiberZeiger>;

    explicit CAuswertBetreiber(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertBetreiber() override;

    // The run; false when cancelled (the rows made so far stay).
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    CQString gib_spaltenueberschrift_id(int32_t id) override;
    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    CQString gib_ergebnisvariable(int i) override;
    bool ist_summierbar(int) override { return false; }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool zeige_einstellungen() override { return false; }
    bool zeige_variationen() override { return false; }
    bool zeige_konfiguration() override { return false; }

    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    void fuelle_zeile() override;

    // The action "Import": the workbook chosen on the GUI thread, the
    // import on the job dialog's worker.
    bool mit_aktion() override;
    CQString gib_text_aktion() override;
    CQString gib_tipp_aktion() override;
    void fuehre_aktion_aus() override;
    void aktion();
    // The import of fimportdatei. The worker reads into copies of the
    // records; the GUI thread takes the result over at the end.
    void action_in_thread(CQLogBase* log);
    // Reads the workbook into the operators (copies): false when it could
    // not be read at all; n = rows taken.
    static bool importiere_arbeitsmappe(const CQString& pfad, Betreiberliste& betreiber, CQLogBase* log, int& n);
    // The regulator's numbers from "bnetza_netzbetreiber.xlsx" of the
    // support folder into the operators; the number of operators that got
    // a regulator company number for the first time.
    static int importiere_bnetza_netzbetreiber(Betreiberliste& betreiber, CQLogBase* log);
    // The same from a given workbook.
    static int importiere_bnetza_datei(const CQString& pfad, Betreiberliste& betreiber, CQLogBase* log);
    // The operator number whose search name matches the company name (and
    // fits the state); empty when none does or the name has no search form.
    static CQString gib_nrnetzbetreiber(const Betreiberliste& betreiber, const CQString& name,
                                        const CQString& bundesland);
    // Copies of the records (with their date).
    static Betreiberliste kopiere(const Betreiberliste& betreiber);
    // Takes the copies over: known numbers into their records, new ones
    // added.
    void uebernimm(const Betreiberliste& kopien);

    Betreiberliste fnetzbetreiber;
    // The workbook last chosen (for the whole program run).
    static CQString& fimportdatei();
    CQLogBase* faktionslog = nullptr;
};
