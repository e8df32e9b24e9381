// The stage sums of one fault, kept with an exact copy of everything they
// were computed from: a call whose inputs differ in any part computes them
// again. The stages are read again only when the process's stage stand
// (vu_auswahl::gib_stufenstand) or the fault's stage list has changed.
#pragma once

#include <atomic>
#include <memory>

class CStoerung;

class CVuSummenspeicher {
public:
    enum EWert { SUMME, ANZAHL, STATIONEN, WERT, DAUER, ANZAHL_WERTE };
    using Berechnung = double (*)(const CStoerung& st, int dauerklasse, int auswahl);

    CVuSummenspeicher();
    // A copy starts empty.
    CVuSummenspeicher(const CVuSummenspeicher&);
    CVuSummenspeicher& operator=(const CVuSummenspeicher&);
    ~CVuSummenspeicher();

    // The figure over the fault's own stages: the kept one when every input
    // is as it was, else berechne's (kept). A fault outside the kept case,
    // or a store another thread is using, is computed without the store.
    double gib(const CStoerung& st, int dauerklasse, int auswahl, EWert wert, Berechnung berechne) const;

    struct SEintrag;

private:
    mutable std::atomic_flag fbelegt = ATOMIC_FLAG_INIT;
    mutable std::unique_ptr<SEintrag> feintrag;
};
