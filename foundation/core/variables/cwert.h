#pragma once

#include "foundation/core/variables/werttyp.h"

// Untyped holder of one value of a variable's type.
class CWert {
public:
    virtual ~CWert() = default;
    virtual void aktualisiere() = 0;
    // Takes the value of another holder of the same type.
    virtual void weise_zu(const CWert& anderer) = 0;
    // Value-type code (0 double, 2 unsigned int, 3 int, 4 std::string, 5 EBool).
    virtual int gib_typ() const = 0;
};

// Holder of a value of T (T = int, unsigned int, double, std::string, EBool).
template <class T>
class CWertT : public CWert {
public:
    // A holder of another T is refused with std::bad_cast.
    void weise_zu(const CWert& anderer) override {
        setze_wert(*dynamic_cast<const CWertT<T>&>(anderer).gib_wert());
    }
    int gib_typ() const override { return SWerttyp<T>::code; }
    virtual const T* gib_wert() const = 0;
    virtual void setze_wert(const T& wert) = 0;
};

// Holder that keeps its value itself.
template <class T>
class CWertDT : public CWertT<T> {
public:
    explicit CWertDT(const T& wert) : fwert(wert) {}
    void aktualisiere() override {}
    const T* gib_wert() const override { return &fwert; }
    void setze_wert(const T& wert) override { fwert = wert; }

    T fwert;
};
