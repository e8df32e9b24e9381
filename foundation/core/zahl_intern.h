// Helpers shared by the number formatting and conversion sources: printf and
// strtod under the C locale whatever the process locale is, and the warning
// call of the free number functions.
#pragma once

#include <locale.h>

#include <string>

// Switches the calling thread to the C locale for its lifetime.
class CCLocaleBereich {
public:
    CCLocaleBereich();
    ~CCLocaleBereich();
    CCLocaleBereich(const CCLocaleBereich&) = delete;
    CCLocaleBereich& operator=(const CCLocaleBereich&) = delete;

private:
    locale_t falt;
};

// printf into a std::string, with "." as decimal point.
std::string drucke_c(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Translation with an empty context name.
std::string uebersetze_leer(const char* text);

// Warning (type 4) of a free function through meldung.
void warne_funktion(const char* funktion, const std::string& text);
