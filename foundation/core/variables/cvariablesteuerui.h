#pragma once

#include "foundation/steuer/cvariablesteuer.h"

// Settings variable of the user interface (window, table, printer and graphics
// settings): answers the scope test with false, everything else as
// CVariableSteuer<T>. T = int, unsigned int, double, std::string, EBool.
template <class T>
class CVariableSteuerUI : public CVariableSteuer<T> {
public:
    CVariableSteuerUI(const std::string& schluessel, const T& defaultwert, const std::string& hilfetext,
                      const std::string& zusatztext)
        : CVariableSteuer<T>(schluessel, defaultwert, hilfetext, zusatztext) {}
    ~CVariableSteuerUI() override = default;

    bool ist_steuerbereich() const override { return false; }
};
