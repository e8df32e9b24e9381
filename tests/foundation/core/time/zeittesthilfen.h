// Helpers of the time tests: a fixed time zone and a logger that keeps the
// lines it is given.
#pragma once

#include "foundation/steuer/meldung.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

// Sets TZ for the lifetime of the object and restores the previous value.
class ZeitzoneBerlin {
public:
    ZeitzoneBerlin()
    {
        const char* alt = std::getenv("TZ");
        fhatte_wert = alt != nullptr;
        if (fhatte_wert)
            falt = alt;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    ~ZeitzoneBerlin()
    {
        if (fhatte_wert)
            setenv("TZ", falt.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZeitzoneBerlin(const ZeitzoneBerlin&) = delete;
    ZeitzoneBerlin& operator=(const ZeitzoneBerlin&) = delete;

private:
    bool fhatte_wert = false;
    std::string falt;
};

// Plain-text logger of the core group that records every line.
class SammelLogger : public CLogBase {
public:
    using CLogBase::setze_fortschritt;
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const std::string& text, const int& level) override
    {
        fzeilen.push_back(text);
        flevel.push_back(level);
    }
    void setze_text(const std::string&) override {}
    void schreibe_titelzeile(const std::string&) override {}
    bool ist_bereit() const override { return true; }

    // True when one recorded line contains teil.
    bool enthaelt(const std::string& teil) const
    {
        for (const std::string& zeile : fzeilen)
            if (zeile.find(teil) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> fzeilen;
    std::vector<int> flevel;
};
