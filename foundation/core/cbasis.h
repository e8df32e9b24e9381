// Root class of the own class tree, class records and type ids.
//
// Every class that takes part in the type protocol owns one class record
// (CKlasse) holding its name. The record is built on first use and lives
// until the program ends; its address is the class's type id.
//
// A class joins the protocol with two macros:
//
//   // x.h                                  // x.cpp
//   class CX : public CObjekt {              ORV_KLASSE_DEF(CX, CObjekt)
//   public:
//       ORV_KLASSE
//       ...
//   };
//
// ORV_KLASSE declares (public) the static klassen_id() and the overrides of
// gib_klassen_id() and ist_typ(); ORV_KLASSE_DEF defines them with a record
// named after the class and chains ist_typ() to the given direct base.
//
// Variants:
//   ORV_KLASSE_DEF_NAME(CX, CBase, "Name")     record with another name
//   ORV_KLASSE_DEF_MIT_BASIS(CX, CBase, id)    record that also names a base
//                                              record (id: a KlassenId)
//   ORV_KLASSE_INLINE(CBase, id_ausdruck)      in-class definitions for
//                                              templates; id_ausdruck yields
//                                              the record (e.g. a function made
//                                              with ORV_RECORD_FUNKTION), so
//                                              all instances share one record
//   ORV_NUR_RECORD / ORV_NUR_RECORD_DEF(CX, "Name")
//                                              own record for errors and
//                                              translations, but the base's
//                                              gib_klassen_id()/ist_typ()
//   ORV_RECORD_FUNKTION(name, "Name")          a free function returning a
//                                              record built on first use
#pragma once

#include <iosfwd>
#include <string>

class CKlasse;

// Type id of a class: its class record. Two ids denote the same class when
// they are the same record.
using KlassenId = const CKlasse*;

class CBasis {
public:
    CBasis() = default;
    CBasis(const CBasis&) = default;
    CBasis& operator=(const CBasis&) = default;
    virtual ~CBasis();

    static KlassenId klassen_id();
    virtual KlassenId gib_klassen_id() const;
    // True when the object is of the class of id or of a class above it.
    virtual bool ist_typ(KlassenId id) const;
};

// Base of nearly all own classes: the type protocol plus a text output.
class CObjekt : public CBasis {
public:
    CObjekt() = default;
    CObjekt(const CObjekt&) : CBasis() {}
    CObjekt& operator=(const CObjekt&) { return *this; }
    ~CObjekt() override;

    static KlassenId klassen_id();
    KlassenId gib_klassen_id() const override;
    bool ist_typ(KlassenId id) const override;
    // Writes the object as text.
    virtual void ausgabe(std::ostream& os) const = 0;
};

// A null pointer is written as "(NULL)", else the object's ausgabe().
std::ostream& operator<<(std::ostream& os, const CObjekt* objekt);

// Class record: the class's name and, for a few classes, a base record.
class CKlasse : public CObjekt {
public:
    explicit CKlasse(const std::string& name);
    CKlasse(const std::string& name, KlassenId basis);
    CKlasse(const CKlasse&) = delete;
    CKlasse& operator=(const CKlasse&) = delete;
    ~CKlasse() override;

    static KlassenId klassen_id();
    KlassenId gib_klassen_id() const override;
    bool ist_typ(KlassenId id) const override;
    // "Klassenbeschreibungsobjekt: Klasse:" directly followed by the name.
    void ausgabe(std::ostream& os) const override;

    const std::string& gib_name() const { return fname; }
    KlassenId gib_basis() const { return fbasis; }

private:
    std::string fname;
    KlassenId fbasis = nullptr;
};

// The name in the record of id; "" for a null id.
const std::string& gib_klassenname(KlassenId id);

// Builds a record (used once per class by the macros below); it is never
// destroyed, so it stays valid for the whole run.
KlassenId orv_erzeuge_record(const char* name, KlassenId basis = nullptr);

#define ORV_KLASSE                                                          \
    static KlassenId klassen_id();                                          \
    KlassenId gib_klassen_id() const override;                              \
    bool ist_typ(KlassenId id) const override;

#define ORV_KLASSE_DEF_MIT_BASIS(X, BASIS, BASISRECORD)                     \
    KlassenId X::klassen_id()                                               \
    {                                                                       \
        static const KlassenId record = orv_erzeuge_record(#X, BASISRECORD); \
        return record;                                                      \
    }                                                                       \
    KlassenId X::gib_klassen_id() const { return X::klassen_id(); }         \
    bool X::ist_typ(KlassenId id) const                                     \
    {                                                                       \
        return id == X::klassen_id() || BASIS::ist_typ(id);                 \
    }

#define ORV_KLASSE_DEF_NAME(X, BASIS, NAME)                                 \
    KlassenId X::klassen_id()                                               \
    {                                                                       \
        static const KlassenId record = orv_erzeuge_record(NAME);           \
        return record;                                                      \
    }                                                                       \
    KlassenId X::gib_klassen_id() const { return X::klassen_id(); }         \
    bool X::ist_typ(KlassenId id) const                                     \
    {                                                                       \
        return id == X::klassen_id() || BASIS::ist_typ(id);                 \
    }

#define ORV_KLASSE_DEF(X, BASIS) ORV_KLASSE_DEF_NAME(X, BASIS, #X)

#define ORV_KLASSE_INLINE(BASIS, ID_AUSDRUCK)                               \
    static KlassenId klassen_id() { return (ID_AUSDRUCK); }                 \
    KlassenId gib_klassen_id() const override { return klassen_id(); }      \
    bool ist_typ(KlassenId id) const override                               \
    {                                                                       \
        return id == klassen_id() || BASIS::ist_typ(id);                    \
    }

#define ORV_NUR_RECORD static KlassenId klassen_id();

#define ORV_NUR_RECORD_DEF(X, NAME)                                         \
    KlassenId X::klassen_id()                                               \
    {                                                                       \
        static const KlassenId record = orv_erzeuge_record(NAME);           \
        return record;                                                      \
    }

#define ORV_RECORD_FUNKTION(FUNKTION, NAME)                                 \
    KlassenId FUNKTION()                                                    \
    {                                                                       \
        static const KlassenId record = orv_erzeuge_record(NAME);           \
        return record;                                                      \
    }
