// The state of the BNetzA transfer dialog that a conversion run reads and
// writes: the combination (report year, BNetzA operator number, network
// area), its network data and additional data, the four status values and
// the counters of the last run. The dialog derives from it; the run works
// on it while the dialog waits in the modal progress dialog.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/model/bna_zusatzdaten.h"

#include <memory>

class CBNANetz;

class CBNAUebertragung {
public:
    CBNAUebertragung();
    CBNAUebertragung(const CBNAUebertragung&) = delete;
    CBNAUebertragung& operator=(const CBNAUebertragung&) = delete;
    virtual ~CBNAUebertragung();

    // Year, operator number and network area are all set.
    bool ist_kombination_vollstaendig() const;
    // "<ordner>/<jahr>_<betrieb>_<netzbereich>" + endung in the BNetzA output
    // folder; empty, with the reason in fehler, when the folder is not set
    // or a part is no plain name (letters, digits and "-" only).
    CQString gib_kombinationsdatei(const CQString& endung, CQString* fehler = nullptr) const;

    // Writes the status file of the combination from the four status
    // values; false when it could not be written. Called by the conversion
    // run on its worker thread too.
    virtual bool schreibe_statusdatei();
    // Refreshes the dialog after a conversion run (GUI thread).
    virtual void aktualisiere_status();

    CQString fjahr;
    CQString fbetriebsnummer;
    CQString fnetzbereich;
    // Network data of the combination; may be null.
    std::unique_ptr<CBNANetz> fbna_netz;
    // Additional data of the combination ("Kommentar", "Massnahmen").
    CBNAZusatzSatz fzusatzdaten;

    // Status values: "anzahlUntGesamtBT" (empty while converting and after
    // a failed run), "transaktionsNummer", "BNADatum", "BNAStatus".
    CQString fanzahl_unt_gesamt;
    CQString ftransaktionsnummer;
    CQString fbna_datum;
    CQString fbna_status;

    // Counters of the last conversion run.
    int fanzahl_konvertiert = 0;
    int fanzahl_fehler = 0;
    int fanzahl_drei = 0;
};
