// A plain-text logger that keeps the lines the core log calls deliver while
// it lives.
#pragma once

#include "foundation/steuer/meldung.h"

#include <string>
#include <utility>
#include <vector>

class CMeldungsfaenger : public CLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const std::string& text, const int& level) override
    {
        // Stores its own copy of the text, so an entry outlives the caller's string.
        fzeilen.emplace_back(text, level);
    }
    void setze_text(const std::string&) override {}
    void schreibe_titelzeile(const std::string&) override {}
    bool versteht_html() const override { return false; }
    bool ist_bereit() const override { return true; }

    // Searches entry by entry: a text spread over two calls is not found, one with line breaks
    // inside a single call is.
    bool enthaelt(const std::string& teil) const
    {
        for (const auto& z : fzeilen) {
            if (z.first.find(teil) != std::string::npos) return true;
        }
        return false;
    }

    // Public so that a test can empty it between two steps.
    std::vector<std::pair<std::string, int>> fzeilen;
};
