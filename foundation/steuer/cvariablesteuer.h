// Scoped control variables: the settings of the system. Each one registers
// under its key in the list of control variables when it is constructed.
//
// gib_wert and setze_wert decide by the scope and the program's access mode
// (CSessionVars) whether the value is the variable's own, the server
// session's, or refused (the refusal is printed as "O2 " + message).
#pragma once

#include "foundation/steuer/cvariablebasistemplate.h"
#include "foundation/steuer/ebool.h"

#include <string>
#include <type_traits>

// The record shared by all instances ("CVariableSteuer").
KlassenId cvariablesteuer_klasse();

// T = int, unsigned int, double, std::string, EBool.
template <class T>
class CVariableSteuer : public CVariableBasisTemplate<T> {
public:
    ORV_KLASSE_INLINE(CVariableBasisTemplate<T>, cvariablesteuer_klasse())

    // Scope CLIENT_AND_SERVER, value not set, editable.
    CVariableSteuer(const std::string& schluessel, const T& defaultwert,
                    const std::string& hilfetext, const std::string& zusatztext);
    // With a scope (EScope as int); not for double.
    template <class U = T, class = std::enable_if_t<!std::is_same<U, double>::value>>
    CVariableSteuer(const std::string& schluessel, const T& defaultwert, int scope,
                    const std::string& hilfetext)
        : CVariableSteuer(schluessel, defaultwert, static_cast<EScope>(scope), hilfetext,
                          std::string(), true)
    {
    }
    // Template: key = the type name, registered only in the list of templates.
    CVariableSteuer(const unsigned& nummer, const std::string& schluessel);
    CVariableSteuer(const CVariableSteuer&) = delete;
    CVariableSteuer& operator=(const CVariableSteuer&) = delete;
    ~CVariableSteuer() override;

    void setze_id(int id) override;
    void verknuepfe(CBasis* objekt) override;
    void verknuepfe(CBasis* objekt, CBasis* zweites) override;
    // New variable for a key without one (kind 0: by the key's section;
    // 2: user-interface variable); lives until program end.
    CVariableBasis* erzeuge_aus_vorlage(const std::string& schluessel, const std::string& wert,
                                        const std::string& hilfetext,
                                        const std::string& zusatztext, int* art) const override;
    const std::string& gib_defaultwert_str(std::string& ziel, unsigned index = 0) const override;
    // The own help text, translated in the context of CVariableSteuer.
    CString gib_hilfetext() const override;
    bool ist_leer(bool direkt = false, bool ohne_ausblendung = false) const override;
    std::string gib_schluessel() const override;
    bool ungleich_defaultwert() const override;
    void setze_auf_defaultwert() override;
    CVariableBasis* gib_vorlage() const override;
    int gib_variablenart() const override;
    int gib_id() const override;

    // Not supported: writes an error-log entry and changes nothing.
    void setze_wert(const T& wert, int pos1, int pos2) override;
    void setze_wert(const T& wert) override;
    // The effective value. A reference to the variable's own value or
    // default, or to a per-thread buffer (session value) that the next read
    // of a variable of the same type in the same thread overwrites.
    const T& gib_wert() const override;
    // As gib_wert, without falling back to the default.
    const T& gib_wert_direkt() const override;

    const T* gib_defaultwert() const;
    void setze_aenderbar(const bool& aenderbar);
    bool ist_aenderbar() const;

protected:
    CVariableSteuer(const std::string& schluessel, const T& defaultwert, EScope scope,
                    const std::string& hilfetext, const std::string& zusatztext, bool registrieren);

    int32_t fid = 99999999;
    std::string fschluessel;
    T fdefaultwert;
    T fwert;
    std::string fzusatztext;
    std::string fhilfetext;
    bool faenderbar = true;
    const CVariableBasis* fvorlage = nullptr;
};

// Builds the five templates ("double", "int", "unsigned", "string", "bool",
// numbers 0 to 4) on first call.
void erzeuge_steuervorlagen();

extern template class CVariableSteuer<int>;
extern template class CVariableSteuer<unsigned int>;
extern template class CVariableSteuer<double>;
extern template class CVariableSteuer<std::string>;
extern template class CVariableSteuer<EBool>;
