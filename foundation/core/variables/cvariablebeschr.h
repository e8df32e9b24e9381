#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/cbasis.h"
#include "foundation/core/variables/eeinheit.h"
#include "foundation/core/variables/werttyp.h"

class CString;

// A point in time given to the descriptor constructors; 99999999 = not set.
struct SZeitpunkt {
    SZeitpunkt() = default;
    SZeitpunkt(int32_t t, int32_t mo, int32_t j, int32_t s, int32_t mi)
        : tag(t), monat(mo), jahr(j), stunde(s), minute(mi) {}

    // Minutes since 01.01.2000 00:00, every month counted as 31 days;
    // 0 when the day is not set.
    int32_t gib_minutenwert() const;

    int32_t tag = 99999999;
    int32_t monat = 99999999;
    int32_t jahr = 99999999;
    int32_t stunde = 99999999;
    int32_t minute = 99999999;
};

// Turns a value into its display text (base of the typed forms).
class CWertetexte {
public:
    virtual ~CWertetexte() = default;
};

template <class T>
class CWertetexteT : public CWertetexte {
public:
    virtual std::string gib_text(const T& wert) const = 0;
};

// Everything about a typed variable except its value. Every descriptor is
// entered in the process-wide descriptor list while it lives.
class CVariableBeschr : public CBasis {
public:
    ORV_KLASSE

    CVariableBeschr(const CVariableBeschr&) = delete;
    CVariableBeschr& operator=(const CVariableBeschr&) = delete;
    ~CVariableBeschr() override;

    // Help text translated in the context of CVariableBeschr.
    virtual CString gib_hilfetext() const;
    virtual bool ist_kopie() const;
    // Free unit text translated in the context of CVariableBeschr.
    virtual std::string gib_freie_einheit() const;
    virtual const std::string& gib_variablenname() const;
    // fanzeigename, or fvariablenname when it is empty.
    virtual const std::string& gib_anzeigename() const;
    // 0 double, 1 float, 2 unsigned int, 3 int, 4 std::string, 5 EBool.
    virtual int gib_typ() const = 0;
    virtual std::string gib_db_typ() const = 0;
    // Companion object (not owned); null here.
    virtual void* gib_zusatzobjekt() const;
    // The four yes/no properties; false here.
    virtual bool ist_merkmal_1() const;
    virtual bool ist_merkmal_2() const;
    virtual bool ist_merkmal_3() const;
    virtual bool ist_merkmal_4() const;
    // 1 when a selection list is set (as hat_auswahlliste); 0 here.
    virtual int hat_wertetexte() const;
    virtual CWertetexte* gib_wertetexte() const;
    virtual bool hat_auswahlliste() const;
    // New descriptor of the same type for another owner; the caller owns it.
    virtual CVariableBeschr* klone(KlassenId neue_klasse, bool grenzwert_zuruecksetzen) const = 0;

    // Unit texts: the free text for an unknown unit, else the unit's text.
    std::string gib_einheitentext() const;
    std::string gib_anzeigeeinheitentext() const;
    // Factor from the storage unit to the display unit.
    double gib_umrechnungsfaktor() const;
    // Requirement state under the active calculation methods.
    int gib_zustand() const;

    // Earlier names of the accessors above.
    std::string gib_einheitentext_uebersetzt() const { return gib_freie_einheit(); }
    void* gib_zusatzzeiger() const { return gib_zusatzobjekt(); }
    bool hat_merkmal_a() const { return ist_merkmal_1(); }
    bool hat_merkmal_b() const { return ist_merkmal_2(); }
    bool hat_merkmal_c() const { return ist_merkmal_3(); }
    bool hat_merkmal_d() const { return ist_merkmal_4(); }
    bool hat_wertetexte_b() const { return hat_auswahlliste(); }

    void* fverweis = nullptr;
    std::string fvariablenname;
    bool fmarke = false;
    std::string fhilfetext;
    std::string feinheitentext;
    EEinheit feinheit = EH_KEINE;
    EEinheit fanzeigeeinheit = EH_KEINE;
    int fzusatzkennung = 99999999;
    int flaenge = 20;
    int fnachkomma_kurz = 3;
    int fnachkomma_lang = 3;
    int fzusatzwert = 99999999;
    int fstellen = 5;
    bool fexponential = false;
    KlassenId fklasse = nullptr;
    void* fobjekt = nullptr;
    std::vector<int> fzustaende;  // per calculation method 0-64
    std::set<int> fzusatzmenge;
    std::array<bool, 4> fschalter{{false, false, false, false}};
    int fgrenzwert = 9999;
    std::string fanzeigename;
    std::string fzusatztext;
    int fzeitstempel = 0;
    int fattribute = 0x40000;
    bool fzusatzmarke = false;

protected:
    CVariableBeschr(const std::string& name, const std::string& hilfetext, const std::string& einheitentext,
                    KlassenId klasse, int laenge, const SZeitpunkt& zeit, void* objekt, int stellen,
                    const std::string& anzeigename, int zusatzwert);
    // Copy for klone: new owner, no reference, fresh states and set.
    CVariableBeschr(const CVariableBeschr& quelle, KlassenId neue_klasse);
};

// The process-wide list of live descriptors, in order of construction.
std::vector<CVariableBeschr*>& gib_beschreiberliste();

// The record shared by all typed descriptors ("CVariableBeschrTemplate").
KlassenId cvariablebeschrtemplate_klasse();

// Typed descriptor, T = int, unsigned int, float, double, std::string, EBool.
template <class T>
class CVariableBeschrTemplate : public CVariableBeschr {
public:
    ORV_KLASSE_INLINE(CVariableBeschr, cvariablebeschrtemplate_klasse())

    // Full constructor.
    CVariableBeschrTemplate(const std::string& name, const std::string& hilfetext,
                            const std::string& einheitentext, KlassenId klasse, bool hat_defaultwert,
                            const T& defaultwert, int laenge, CWertetexteT<T>* wertetexte, bool merkmal_a,
                            const SZeitpunkt& zeit, void* objekt, int stellen, bool merkmal_b,
                            bool merkmal_c, bool merkmal_d);
    // Short constructor (readers of result streams).
    CVariableBeschrTemplate(const std::string& name, const std::string& hilfetext,
                            const std::string& einheitentext, KlassenId klasse,
                            const std::string& anzeigename, const SZeitpunkt& zeit, int zusatzwert,
                            int laenge, void* objekt, bool merkmal_b, bool merkmal_c, bool merkmal_d);
    ~CVariableBeschrTemplate() override;

    bool ist_kopie() const override;
    int gib_typ() const override;
    std::string gib_db_typ() const override;
    void* gib_zusatzobjekt() const override;
    bool ist_merkmal_1() const override;
    bool ist_merkmal_2() const override;
    bool ist_merkmal_3() const override;
    bool ist_merkmal_4() const override;
    int hat_wertetexte() const override;
    CWertetexte* gib_wertetexte() const override;
    bool hat_auswahlliste() const override;
    CVariableBeschrTemplate<T>* klone(KlassenId neue_klasse, bool grenzwert_zuruecksetzen) const override;
    // Equality with a tolerance in percent (exact for int, unsigned, EBool, text).
    virtual bool sind_gleich(const T& a, const T& b, double toleranz) const;

    bool fhat_defaultwert = false;
    bool fmerkmal_a = false;
    bool fmerkmal_b = false;
    bool fmerkmal_c = false;
    bool fmerkmal_d = false;
    T fdefaultwert;
    CWertetexteT<T>* fwertetexte = nullptr;  // not owned
    T funtergrenze;
    T fobergrenze;
    T fplausibel_unten;
    T fplausibel_oben;
    void* fzusatzzeiger = nullptr;
    bool fist_kopie = false;

private:
    CVariableBeschrTemplate(const CVariableBeschrTemplate& quelle, KlassenId neue_klasse);
};

extern template class CVariableBeschrTemplate<int>;
extern template class CVariableBeschrTemplate<unsigned int>;
extern template class CVariableBeschrTemplate<float>;
extern template class CVariableBeschrTemplate<double>;
extern template class CVariableBeschrTemplate<std::string>;
extern template class CVariableBeschrTemplate<EBool>;

// The default descriptor of each value type (name "", help text
// "Steuervariable", no unit, owner funktion_klasse, length 20, 255 for
// text), built on first use and kept until program end.
template <class T> CVariableBeschrTemplate<T>* gib_standard_beschreiber();
template <> CVariableBeschrTemplate<int>* gib_standard_beschreiber<int>();
template <> CVariableBeschrTemplate<unsigned int>* gib_standard_beschreiber<unsigned int>();
template <> CVariableBeschrTemplate<float>* gib_standard_beschreiber<float>();
template <> CVariableBeschrTemplate<double>* gib_standard_beschreiber<double>();
template <> CVariableBeschrTemplate<std::string>* gib_standard_beschreiber<std::string>();
template <> CVariableBeschrTemplate<EBool>* gib_standard_beschreiber<EBool>();
