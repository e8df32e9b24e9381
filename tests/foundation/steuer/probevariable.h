// Helpers of the control-variable tests.
#pragma once

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/core/variables/cvariablebeschr.h"
#include "foundation/steuer/cvariablebasistemplate.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/steuervarsender.h"

#include <gtest/gtest.h>

#include <string>

// A typed variable that keeps its value itself and counts its writes, for
// descriptors that carry bounds.
template <class T>
class CProbeVariable : public CVariableBasisTemplate<T> {
public:
    explicit CProbeVariable(CVariableBeschr* beschreibung)
        : CVariableBasisTemplate<T>(beschreibung), fwert(CVariableBasisTemplate<T>::gib_wertleer())
    {
    }
    CProbeVariable(CVariableBeschr* beschreibung, const T& wert)
        : CVariableBasisTemplate<T>(beschreibung), fwert(wert)
    {
    }

    void verknuepfe(CBasis*) override {}
    void verknuepfe(CBasis*, CBasis*) override {}
    int gib_variablenart() const override { return 0; }
    void setze_wert(const T&, int, int) override {}
    void setze_wert(const T& wert) override
    {
        fwert = wert;
        ++fschreibzugriffe;
    }
    const T& gib_wert() const override { return fwert; }
    const T& gib_wert_direkt() const override { return fwert; }

    T fwert;
    int fschreibzugriffe = 0;
};

// A descriptor of T without default, bounds open.
template <class T>
CVariableBeschrTemplate<T> probe_beschreiber(const std::string& name, int laenge = 20)
{
    return CVariableBeschrTemplate<T>(name, "Hilfe", "", funktion_klasse(), false,
                                      CVariableBasisTemplate<T>::gib_wertleer(), laenge, nullptr,
                                      false, SZeitpunkt(), nullptr, 5, false, false, false);
}

// Access mode, session, forwarding and hook as a fresh process has them
// after each test.
class ZugriffsmodusTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        CSessionVars& sv = CSessionVars::gib_instanz();
        sv.hebe_session_auf();
        sv.setze_session_aktiv(false);
        sv.setze_modus_wert(0);
        setze_steuervar_sender(FSteuervarSender());
    }
};

// Runs f and returns what it wrote to standard output.
template <class F>
std::string stdout_von(F&& f)
{
    ::testing::internal::CaptureStdout();
    f();
    return ::testing::internal::GetCapturedStdout();
}

// The one key with an id that no variable of the system uses; registered on
// first use and shared by the tests.
inline CVariableSteuer<std::string>& variable_mit_id()
{
    static CVariableSteuer<std::string>* v = [] {
        auto* da = dynamic_cast<CVariableSteuer<std::string>*>(
            CVariableBasis::gib_steuervariable("/Privat/JavaRuntime"));
        return da ? da : new CVariableSteuer<std::string>("/Privat/JavaRuntime", "", "", "");
    }();
    return *v;
}
