// Typed layer of the variables: not-set values, text forms, setting from
// text, copying and comparing, and the range check. The value itself lives
// in the subclass.
#pragma once

#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/ebool.h"

#include <string>
#include <vector>

template <class T> class CVariableBeschrTemplate;
class QVariant;

// The record shared by all instances ("CVariableBasisTemplate").
KlassenId cvariablebasistemplate_klasse();

// T = int, unsigned int, float, double, std::string, EBool.
template <class T>
class CVariableBasisTemplate : public CVariableBasis {
public:
    ORV_KLASSE_INLINE(CVariableBasis, cvariablebasistemplate_klasse())

    explicit CVariableBasisTemplate(CVariableBeschr* beschreibung);
    CVariableBasisTemplate(CVariableBeschr* beschreibung, EScope scope);
    ~CVariableBasisTemplate() override;

    bool ist_typisiert() const override;
    const std::string& gib_wert_str(std::string& ziel, unsigned index = 0) const override;
    // "---" when not set; the width is used by double only.
    const std::string& gib_anzeige_str(std::string& ziel, unsigned index = 0,
                                       unsigned breite = 99999999) const override;
    const std::string& gib_defaultwert_str(std::string& ziel, unsigned index = 0) const override;
    const std::string& gib_wert_str_in_einheit(std::string& ziel, unsigned index, int einheit,
                                               bool variante) const override;
    const std::string& gib_wert_roh_str(std::string& ziel, unsigned index = 0,
                                        bool variante = true) const override;
    const std::string& gib_wert_direkt_str(std::string& ziel) const override;
    std::string gib_zusatz_str() const override;
    // Literal of the direct value for SQL shown to a user; "NULL" when
    // empty, texts in single quotes with every quote doubled. Statements
    // bind gib_db_wert instead.
    const std::string& gib_db_string(std::string& ziel) const override;
    // The direct value to bind: a null QVariant where gib_db_string gives
    // "NULL"; texts with trailing blanks removed and cut to the maximum
    // length.
    QVariant gib_db_wert() const;
    const std::string& gib_db_typ(std::string& ziel) const override;
    void setze_wert_str(const std::string& text, bool pruefen) override;
    bool kopiere_wert(const CVariableBasis& andere) override;
    bool ist_leer(bool direkt = false, bool ohne_ausblendung = false) const override;
    bool hat_keinen_wert() const override;
    void loesche_wert() override;
    // Mandatory check, then the permitted (3) and the plausible range (2).
    int pruefe_wert(std::vector<SPruefEintrag>& liste, int index = 0) const override;
    void setze_auf_defaultwert() override;
    bool hat_defaultwert() const override;
    bool ist_ausgeblendet_typisiert() const override;
    bool uebernehme_wert(const CVariableBasis& andere) override;
    bool uebernehme_aenderung(const CVariableBasis& andere, bool nur_belegte = false) override;
    bool ist_gleich(const CVariableBasis& andere, double toleranz = 0.0) const override;
    void* gib_zusatzobjekt() const override;

    // Value at two positions; not supported by the control variables.
    virtual void setze_wert(const T& wert, int pos1, int pos2) = 0;
    virtual void setze_wert(const T& wert) = 0;
    // The effective value.
    virtual const T& gib_wert() const = 0;
    // The locally held value, without default.
    virtual const T& gib_wert_direkt() const = 0;
    virtual T gib_wert_kopie() const;

    // The descriptor when it is of this value type, else null.
    const CVariableBeschrTemplate<T>* gib_typbeschreibung() const;

    static const T& gib_wertleer();
    // 0 for the number types; raises for std::string and EBool.
    static const T& gib_wertnull();
    // Value converted from one unit into another; not-set stays.
    static T rechne_in_einheit(const T& wert, int von, int nach);
};

// Fixed-width text of a double: "***" when it does not fit (or width 0),
// "---" when not set, "UEB" above the unlimited range.
std::string gib_festbreite_str(double wert, unsigned breite, int nachkomma);

// Text for a database literal: trailing blanks and carriage returns removed,
// cut to max_laenge characters (0 or 99999999: 1000000), each of
// / \ " ´ ` ; ' preceded by a backslash.
std::string bereite_db_text_vor(const std::string& text, int max_laenge);

extern template class CVariableBasisTemplate<int>;
extern template class CVariableBasisTemplate<unsigned int>;
extern template class CVariableBasisTemplate<float>;
extern template class CVariableBasisTemplate<double>;
extern template class CVariableBasisTemplate<std::string>;
extern template class CVariableBasisTemplate<EBool>;
