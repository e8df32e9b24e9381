/*
 * Checks an output object that sends what it is given to two places: a buffer of text pieces and
 * the attached standard streams. It holds pointers to the streams, which the tests declare before
 * it so that they outlive it. Texts and numbers reach both places, though a number may look
 * different in each, whereas objects derived from CObjekt are printed to the streams alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "foundation/core/cstring.h"
#include "foundation/core/io/costream.h"
#include "tests/foundation/core/protokollfaenger.h"

namespace {

class CDing : public CObjekt {
public:
    void ausgabe(std::ostream& os) const override { os << "<Ding>"; }
};

std::string zusammen(const COStream& s) {
    std::ostringstream o;
    s.schreibe_puffer(o);
    return o.str();
}

}  // namespace

TEST(COStream, PufferOhneStreams) {
    COStream s;
    const std::vector<std::string> zeilen{"x", "", "y"};
    s << "a" << 5 << endl << std::string("b") << 'c' << 7u << zeilen << CString("cs") << -2.5;
    // One << makes one piece, a vector one piece per entry, including the empty one. Pieces are
    // joined without separators, and a double gets six decimals.
    EXPECT_EQ(s.gib_puffer(),
              (std::vector<std::string>{"a", "5", "\n", "b", "c", "7", "x", "", "y", "cs", "-2.500000"}));
    EXPECT_EQ(zusammen(s), "a5\nbc7xycs-2.500000");
    s.loesche_puffer();
    EXPECT_TRUE(s.gib_puffer().empty());
    EXPECT_EQ(s.gib_klassen_id(), COStream::klassen_id());
    EXPECT_EQ(gib_klassenname(COStream::klassen_id()), "COStream");
    EXPECT_TRUE(s.ist_typ(CObjekt::klassen_id()));
}

TEST(COStream, ZahlenImPufferUndImStream) {
    std::ostringstream o;
    COStream s(&o);
    s << 99999999 << ";" << 99999999u << ";" << 99999999.0 << ";" << std::nan("");
    // The semicolons take the odd indices. The buffer turns the not-set value 99999999 into a
    // dash, while the stream receives the digits.
    EXPECT_EQ(s.gib_puffer()[0], "-");
    EXPECT_EQ(s.gib_puffer()[2], "-");
    EXPECT_EQ(s.gib_puffer()[4], "-");
    EXPECT_EQ(s.gib_puffer()[6], "nan");
    // 18 characters cover the two integers with their semicolons; the stream form of the double
    // and of nan is not compared.
    EXPECT_EQ(o.str().substr(0, 18), "99999999;99999999;");
}

TEST(COStream, StreamsErgaenzenUndLoeschen) {
    // Must exist before the calls that warn, since the checks search what it has recorded.
    CProtokollPaar protokoll;
    std::ostringstream a, b, c;
    COStream s(&a);
    s.ergaenze_stream(&b);
    s.ergaenze_stream(&a);  // already attached: warning, still once
    EXPECT_NE(protokoll.text.alles().find("Ausgabestream existiert bereits"), std::string::npos)
        << protokoll.text.alles();
    s.ergaenze_stream(&c);
    s << "1" << endl;
    // Attached twice, but written once: a second entry would double the text.
    EXPECT_EQ(a.str(), "1\n");
    EXPECT_EQ(b.str(), "1\n");

    s.loesche_stream(&b);
    s.loesche_stream(&b);  // not attached any more: warning
    EXPECT_NE(protokoll.text.alles().find("Zu loeschender Stream existiert nicht"), std::string::npos);
    s << "2";
    EXPECT_EQ(a.str(), "1\n2");
    // A detached stream keeps what it received earlier.
    EXPECT_EQ(b.str(), "1\n");
    EXPECT_EQ(c.str(), "1\n2");

    const std::vector<std::string> teile{"x", "y"};
    s << teile << flush;
    EXPECT_EQ(a.str(), "1\n2xy");
    EXPECT_EQ(c.str(), "1\n2xy");
}

TEST(COStream, ObjekteNurInDieStreams) {
    std::ostringstream o, p;
    COStream s(&o);
    s.ergaenze_stream(&p);
    CDing ding;
    const CObjekt* leer = nullptr;
    s << "vor" << &ding << static_cast<const CObjekt*>(&ding) << "nach";
    EXPECT_EQ(s.gib_puffer(), (std::vector<std::string>{"vor", "nach"}));
    EXPECT_EQ(o.str(), "vor<Ding><Ding>nach");
    EXPECT_EQ(p.str(), "vor<Ding><Ding>nach");
    s << leer;  // the operator writes "(NULL)" as a text
    EXPECT_EQ(s.gib_puffer().back(), "(NULL)");
    s.schreibe_objekt(nullptr);  // streams only
    EXPECT_EQ(s.gib_puffer().back(), "(NULL)");
    // The pieces are "vor", "nach" and the "(NULL)" of the operator; schreibe_objekt adds none,
    // yet the stream shows "(NULL)" twice.
    EXPECT_EQ(s.gib_puffer().size(), 3u);
    EXPECT_EQ(o.str(), "vor<Ding><Ding>nach(NULL)(NULL)");
}

TEST(COStream, KopieSchreibtInDieselbenStreams) {
    std::ostringstream o;
    COStream s(&o);
    s << "a";
    COStream k(s);
    k << "b";
    EXPECT_EQ(o.str(), "ab");
    // The copy starts with the buffer as it was and then goes its own way, while both objects
    // write to the same stream.
    EXPECT_EQ(k.gib_puffer(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s.gib_puffer(), (std::vector<std::string>{"a"}));
}
