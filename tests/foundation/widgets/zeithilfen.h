// Fixtures for tests of date and time values: German local time and a time
// format setting for the time of a test.
#pragma once

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Sets TZ to a zone and restores the previous value.
class CZeitzone {
public:
    explicit CZeitzone(const char* zone)
    {
        if (const char* alt = std::getenv("TZ"))
            falt = std::string(alt);
        setenv("TZ", zone, 1);
        tzset();
    }
    ~CZeitzone()
    {
        if (falt)
            setenv("TZ", falt->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    CZeitzone(const CZeitzone&) = delete;
    CZeitzone& operator=(const CZeitzone&) = delete;

private:
    std::optional<std::string> falt;
};

// Sets TZ to Europe/Berlin and restores the previous value.
class CBerlinerZeit : public CZeitzone {
public:
    CBerlinerZeit() : CZeitzone("Europe/Berlin") {}
};

// Sets "/Orvesta/Zeitformat" and restores the previous value.
class CZeitformat {
public:
    explicit CZeitformat(unsigned int format) : falt(gib_sv_zeitformat().gib_wert())
    {
        gib_sv_zeitformat().setze_wert(format);
    }
    ~CZeitformat() { gib_sv_zeitformat().setze_wert(falt); }
    CZeitformat(const CZeitformat&) = delete;
    CZeitformat& operator=(const CZeitformat&) = delete;

private:
    unsigned int falt;
};

// "dd.MM.yyyy hh:mm:ss.zzz" of a value.
inline std::string voll(const CZeitVDN& zeit) { return zeit.gib_datum_zeit_text(true, true, true); }
