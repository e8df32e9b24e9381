/*
 * Gives typed access to registered settings by their key. The reads and writes by key go through
 * variable<T>, which looks the key up and casts the result to the wanted value type; a null
 * pointer then becomes the not-set value or false. Keys without a registration are collected in a
 * list shared by all threads and guarded by a mutex. The functions for the changeable flag get the
 * variable itself and find its value type by trying the known ones in turn.
 */
#include "foundation/steuer/einstellungswerte.h"

#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <algorithm>
#include <mutex>

namespace {

// sperre guards schluessel and is held for each access to it.
struct SUnregistriert {
    std::mutex sperre;
    std::vector<std::string> schluessel;
};

// Built on first use and never destroyed (reads may come at program end).
SUnregistriert& unregistriert()
{
    static auto* liste = new SUnregistriert;
    return *liste;
}

// Null has two causes: an unknown key, which is remembered, or a variable of another value type,
// which is not.
template <class T>
CVariableSteuer<T>* variable(const std::string& schluessel)
{
    CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel);
    if (v == nullptr) merke_unregistrierte_einstellung(schluessel);
    return dynamic_cast<CVariableSteuer<T>*>(v);
}

// True means that a variable of type T was found and given the value; what setze_wert made of it
// is not reported.
template <class T>
bool setze(const std::string& schluessel, const T& wert)
{
    CVariableSteuer<T>* v = variable<T>(schluessel);
    if (v == nullptr) return false;
    v->setze_wert(wert);
    return true;
}

// Calls f with the variable as CVariableSteuer<T> of its value type; false
// for a variable of another class.
template <class F>
bool als_steuervariable(CVariableBasis* variable, F f)
{
    // The comma drops the result of f and returns true, so callbacks without a result fit. A new
    // value type needs a line of its own here, or its variables are reported as unknown.
    if (auto* v = dynamic_cast<CVariableSteuer<std::string>*>(variable)) return f(*v), true;
    if (auto* v = dynamic_cast<CVariableSteuer<EBool>*>(variable)) return f(*v), true;
    if (auto* v = dynamic_cast<CVariableSteuer<unsigned int>*>(variable)) return f(*v), true;
    if (auto* v = dynamic_cast<CVariableSteuer<int>*>(variable)) return f(*v), true;
    if (auto* v = dynamic_cast<CVariableSteuer<double>*>(variable)) return f(*v), true;
    return false;
}

}  // namespace

void merke_unregistrierte_einstellung(const std::string& schluessel)
{
    SUnregistriert& u = unregistriert();
    const std::lock_guard<std::mutex> halt(u.sperre);
    // The linear search keeps the order of first use, which a sorted set would lose.
    if (std::find(u.schluessel.begin(), u.schluessel.end(), schluessel) == u.schluessel.end())
        u.schluessel.push_back(schluessel);
}

std::vector<std::string> gib_unregistrierte_einstellungen()
{
    SUnregistriert& u = unregistriert();
    const std::lock_guard<std::mutex> halt(u.sperre);
    // Returns a copy made under the lock, so the caller can walk through it while other threads
    // add keys.
    return u.schluessel;
}

void vergiss_unregistrierte_einstellungen()
{
    SUnregistriert& u = unregistriert();
    const std::lock_guard<std::mutex> halt(u.sperre);
    u.schluessel.clear();
}

// aenderbar is written only when a value type fits; otherwise it keeps what the caller put there.
bool gib_variable_aenderbar(const CVariableBasis* variable, bool& aenderbar)
{
    // Only read: the dispatch is shared with the setter.
    return als_steuervariable(const_cast<CVariableBasis*>(variable),
                              [&](const auto& v) { aenderbar = v.ist_aenderbar(); });
}

bool setze_variable_aenderbar(CVariableBasis* variable, bool aenderbar)
{
    return als_steuervariable(variable, [&](auto& v) { v.setze_aenderbar(aenderbar); });
}

EBool gib_ebool_einstellung(const std::string& schluessel)
{
    if (auto* v = variable<EBool>(schluessel)) return v->gib_wert();
    return E_NICHT_GESETZT;
}

bool einstellung_ist_ja(const std::string& schluessel)
{
    // Compared with E_JA because E_NICHT_GESETZT is not zero and would pass a plain truth test.
    return gib_ebool_einstellung(schluessel) == E_JA;
}

unsigned gib_uint_einstellung(const std::string& schluessel)
{
    if (auto* v = variable<unsigned int>(schluessel)) return v->gib_wert();
    // A caller cannot tell this 0 from a stored 0.
    return 0;
}

int gib_int_einstellung(const std::string& schluessel)
{
    if (auto* v = variable<int>(schluessel)) return v->gib_wert();
    return 0;
}

double gib_double_einstellung(const std::string& schluessel)
{
    if (auto* v = variable<double>(schluessel)) return v->gib_wert();
    return 0.0;
}

CQString gib_text_einstellung(const std::string& schluessel)
{
    if (auto* v = variable<std::string>(schluessel)) return CQString(QString::fromStdString(v->gib_wert()));
    return CQString();
}

bool setze_einstellung_wert(const std::string& schluessel, const bool& wert)
{
    return setze<EBool>(schluessel, wert ? E_JA : E_NEIN);
}

bool setze_einstellung_wert(const std::string& schluessel, const EBool& wert)
{
    return setze<EBool>(schluessel, wert);
}

bool setze_einstellung_wert(const std::string& schluessel, const int& wert)
{
    // An int setting is preferred and the unsigned one is the fallback, where -1 arrives as
    // 4294967295 with 32 bits. An unknown key is looked up twice but listed once.
    if (variable<int>(schluessel) != nullptr) return setze<int>(schluessel, wert);
    return setze<unsigned int>(schluessel, static_cast<unsigned int>(wert));
}

bool setze_einstellung_wert(const std::string& schluessel, const unsigned& wert)
{
    return setze<unsigned int>(schluessel, wert);
}

bool setze_einstellung_wert(const std::string& schluessel, const double& wert)
{
    return setze<double>(schluessel, wert);
}

bool setze_einstellung_wert(const std::string& schluessel, const std::string& wert)
{
    return setze<std::string>(schluessel, wert);
}

bool setze_einstellung_wert(const std::string& schluessel, const CQString& wert)
{
    return setze<std::string>(schluessel, wert.toStdString());
}

// Without this overload a string literal would go to the bool version, since pointer to bool is a
// built-in conversion and ranks before one to std::string. A null pointer is stored as empty text.
bool setze_einstellung_wert(const std::string& schluessel, const char* wert)
{
    return setze<std::string>(schluessel, std::string(wert ? wert : ""));
}
