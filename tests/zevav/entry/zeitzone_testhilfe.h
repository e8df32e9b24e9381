// The zone of the process ("TZ") for one test, restored afterwards.
#pragma once

#include <cstdlib>
#include <string>

namespace erfassung_test {

class Zone {
public:
    explicit Zone(const char* zone)
    {
        const char* alt = std::getenv("TZ");
        fhatte = alt != nullptr;
        if (alt) fvorher = alt;
        setenv("TZ", zone, 1);
    }
    ~Zone()
    {
        if (fhatte)
            setenv("TZ", fvorher.c_str(), 1);
        else
            unsetenv("TZ");
    }
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;

private:
    bool fhatte = false;
    std::string fvorher;
};

}  // namespace erfassung_test
