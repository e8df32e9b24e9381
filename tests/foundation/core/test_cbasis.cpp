/*
 * Tests how objects name their class at run time without the language's own type information. A
 * class has one record, compared by address, and records are linked to the record of their base,
 * so ist_typ accepts the own class and those above it. The small classes here cover the ways to
 * take part: a chain of two, a sibling, a class that declares nothing, one with only a record, and
 * a template.
 */
#include "foundation/core/cbasis.h"
#include "foundation/core/cstring.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class CTestA : public CObjekt {
public:
    ORV_KLASSE
    void ausgabe(std::ostream& os) const override { os << "A"; }
};
// Names the direct base. The chain from CTestB over CTestA to CObjekt rests on these entries, so
// they must agree with the inheritance above.
ORV_KLASSE_DEF(CTestA, CObjekt)

class CTestB : public CTestA {
public:
    ORV_KLASSE
};
ORV_KLASSE_DEF(CTestB, CTestA)

class CTestGeschwister : public CObjekt {
public:
    ORV_KLASSE
    void ausgabe(std::ostream&) const override {}
};
ORV_KLASSE_DEF(CTestGeschwister, CObjekt)

// Declares nothing: answers as CTestA.
class CTestOhne : public CTestA {};

// Own record for messages, but the base's type protocol.
class CTestNurRecord : public CTestA {
public:
    ORV_NUR_RECORD
};
ORV_NUR_RECORD_DEF(CTestNurRecord, "CTestNurRecord")

KlassenId gib_record_vorlage();
// One function owns the record, which lets all instances of the template below refer to the same
// one.
ORV_RECORD_FUNKTION(gib_record_vorlage, "CTestVorlage")

template <class T>
class CTestVorlage : public CObjekt {
public:
    ORV_KLASSE_INLINE(CObjekt, gib_record_vorlage())
    void ausgabe(std::ostream&) const override {}
};

} // namespace

TEST(Typprotokoll, EigeneUndObereKlassen)
{
    const CTestB b;
    EXPECT_EQ(b.gib_klassen_id(), CTestB::klassen_id());
    EXPECT_TRUE(b.ist_typ(CTestB::klassen_id()));
    EXPECT_TRUE(b.ist_typ(CTestA::klassen_id()));
    EXPECT_TRUE(b.ist_typ(CObjekt::klassen_id()));
    EXPECT_TRUE(b.ist_typ(CBasis::klassen_id()));
    EXPECT_FALSE(b.ist_typ(CTestGeschwister::klassen_id()));
    EXPECT_FALSE(b.ist_typ(CString::klassen_id()));
    // A null id matches no class.
    EXPECT_FALSE(b.ist_typ(nullptr));

    const CTestA a;
    EXPECT_FALSE(a.ist_typ(CTestB::klassen_id())) << "a class below is not a base";
    const CTestGeschwister g;
    EXPECT_EQ(g.gib_klassen_id(), CTestGeschwister::klassen_id());
    EXPECT_FALSE(g.ist_typ(CTestA::klassen_id()));
    EXPECT_TRUE(a.ist_typ(CObjekt::klassen_id()));

    // Through a base pointer the dynamic class answers.
    const CBasis* p = &b;
    // The id is asked through a base pointer, so the answer must be virtual.
    EXPECT_EQ(p->gib_klassen_id(), CTestB::klassen_id());
}

TEST(Typprotokoll, RecordsTragenDenKlassennamen)
{
    EXPECT_EQ(CBasis::klassen_id()->gib_name(), "CBasis");
    EXPECT_EQ(CObjekt::klassen_id()->gib_name(), "CObjekt");
    EXPECT_EQ(CKlasse::klassen_id()->gib_name(), "CKlasse");
    EXPECT_EQ(CTestB::klassen_id()->gib_name(), "CTestB");
    EXPECT_EQ(CString::klassen_id()->gib_name(), "CString");
    EXPECT_NE(CTestA::klassen_id(), CTestB::klassen_id());
    EXPECT_EQ(gib_klassenname(nullptr), "");
}

TEST(Typprotokoll, KlasseOhneEigenenRecordAntwortetAlsBasis)
{
    const CTestOhne o;
    EXPECT_EQ(o.gib_klassen_id(), CTestA::klassen_id());
    EXPECT_TRUE(o.ist_typ(CTestA::klassen_id()));
    EXPECT_FALSE(o.ist_typ(CTestB::klassen_id()));

    const CTestNurRecord n;
    EXPECT_EQ(CTestNurRecord::klassen_id()->gib_name(), "CTestNurRecord");
    // The record can be reached through the class name, but objects keep answering as CTestA and
    // do not accept their own record.
    EXPECT_EQ(n.gib_klassen_id(), CTestA::klassen_id());
    EXPECT_FALSE(n.ist_typ(CTestNurRecord::klassen_id()));
}

TEST(Typprotokoll, VorlagenTeilenEinenRecord)
{
    const CTestVorlage<int> i;
    const CTestVorlage<double> d;
    // Different element types cannot be told apart by id.
    EXPECT_EQ(i.gib_klassen_id(), d.gib_klassen_id());
    EXPECT_EQ(i.gib_klassen_id()->gib_name(), "CTestVorlage");
    EXPECT_TRUE(d.ist_typ(CObjekt::klassen_id()));
}

TEST(Typprotokoll, ZuweisungBehaeltDieEigeneKlasse)
{
    CTestB b;
    CTestA& a = b;
    // Assigns through the base part only. The class must not be carried along like data, or b
    // would turn into a CTestA.
    a = CTestA();
    EXPECT_EQ(b.gib_klassen_id(), CTestB::klassen_id());
}

TEST(Typprotokoll, AusgabeVonRecordUndZeiger)
{
    std::ostringstream os;
    CTestB::klassen_id()->ausgabe(os);
    EXPECT_EQ(os.str(), "Klassenbeschreibungsobjekt: Klasse:CTestB");

    const CKlasse mit_basis("CAbgeleitet", CObjekt::klassen_id());
    EXPECT_EQ(mit_basis.gib_basis(), CObjekt::klassen_id());
    // Without a second argument a record stands at the top of its chain.
    EXPECT_EQ(CKlasse("X").gib_basis(), nullptr);

    std::ostringstream zeiger;
    const CObjekt* null = nullptr;
    const CTestA a;
    // The pointer overload copes with null and otherwise hands over to ausgabe of the object.
    zeiger << null << "," << &a;
    EXPECT_EQ(zeiger.str(), "(NULL),A");
}
