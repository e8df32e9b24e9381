// Loggers that collect what the core log calls deliver.
#pragma once

#include "foundation/steuer/meldung.h"

#include <string>
#include <utility>
#include <vector>

class CProtokollfaenger : public CLogBase {
public:
    explicit CProtokollfaenger(bool html) : fhtml(html) {}

    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const std::string& text, const int& level) override
    {
        fzeilen.emplace_back(text, level);
    }
    void setze_text(const std::string&) override {}
    void schreibe_titelzeile(const std::string&) override {}
    bool versteht_html() const override { return fhtml; }
    bool ist_bereit() const override { return true; }

    std::string alles() const
    {
        std::string s;
        for (const auto& z : fzeilen)
            s += z.first + "|";
        return s;
    }

    std::vector<std::pair<std::string, int>> fzeilen;

private:
    bool fhtml;
};

// A plain-text and an HTML logger for the time of a test.
struct CProtokollPaar {
    CProtokollfaenger text{false};
    CProtokollfaenger html{true};
};
