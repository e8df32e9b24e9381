// Counts the short acoustic signal for the time of a test.
#pragma once

#include "foundation/widgets/guihilfen.h"

#include <functional>
#include <memory>

class CSignaltonZaehler {
public:
    // fwar_an is read before the body switches the signal on, because the destructor has to bring
    // back the earlier state.
    CSignaltonZaehler()
        : fanzahl(std::make_shared<int>(0)), fwar_an(ist_signalton_an())
    {
        auto anzahl = fanzahl;
        // The function shares ownership of the counter, so a copy of it held elsewhere still
        // counts into live memory after this object is gone.
        falt = setze_signalton_ausgabe([anzahl] { ++*anzahl; });
        setze_signalton_an(true);
    }
    ~CSignaltonZaehler()
    {
        setze_signalton_ausgabe(falt);
        setze_signalton_an(fwar_an);
    }
    CSignaltonZaehler(const CSignaltonZaehler&) = delete;
    CSignaltonZaehler& operator=(const CSignaltonZaehler&) = delete;

    int anzahl() const { return *fanzahl; }
    void zuruecksetzen() { *fanzahl = 0; }

private:
    std::shared_ptr<int> fanzahl;
    bool fwar_an;
    std::function<void()> falt;
};
