// An input field that records what a key tells it, and throws on request.
#pragma once

#include "zevav/model/ceingabeinterface.h"

#include <stdexcept>
#include <vector>

namespace eingabe_test {

class Feld : public CEingabeInterface {
public:
    explicit Feld(bool wirft = false) : fwirft(wirft) {}
    void sperre_feld(const bool&) override {}
    void setze_eingabemodus(const bool&) override {}
    void uebernimm_pflichteintrag(const CQString&) override {}
    void beschraenke_auswahl(const CEingabeAuswahl&) override {}
    void setze_schreibschutz(const bool& schreibgeschuetzt) override
    {
        meldungen.push_back(schreibgeschuetzt);
        if (fwirft) throw std::runtime_error("Feld");
    }
    std::vector<bool> meldungen;

private:
    bool fwirft;
};

}  // namespace eingabe_test
