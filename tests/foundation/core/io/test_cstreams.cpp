/*
 * Checks the file streams CInStreamF and COutStreamF in text and binary mode, mostly by writing a
 * file in the test's own folder and reading it back. Binary data carries no type marks, so the
 * reads have to follow the order and types of the writes. Variables take the same path as plain
 * values, but their type code picks the conversion, and on the input side a reader object per code
 * does the work. CTestVariable and CMerkZiel stand in as targets and record what the readers hand
 * them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cergreader.h"
#include "foundation/core/io/cinstream.h"
#include "foundation/core/io/coutstream.h"
#include "foundation/core/variables/cvariablebeschr.h"
#include "foundation/steuer/cvariablebasistemplate.h"
#include "tests/support/testhilfen.h"

using orvesta::test::lese_datei;
using orvesta::test::schreibe_datei;

namespace {

// A typed variable of T that only holds its value; `typ` overrides the
// descriptor's type code when set.
template <class T>
class CTestVariable : public CVariableBasisTemplate<T> {
public:
    // A negative typ leaves the type code to the base class. Any other value, 0 included, replaces
    // it, which lets a test pair a value with a code that does not belong to its C++ type.
    explicit CTestVariable(const T& wert = T(), int typ = -1)
        : CVariableBasisTemplate<T>(gib_standard_beschreiber<T>()), fwert(wert), ftyp(typ) {}
    void verknuepfe(CBasis*) override {}
    void verknuepfe(CBasis*, CBasis*) override {}
    int gib_variablenart() const override { return 0; }
    // Keeps the positions as well, so a test can tell that this overload was called and with which
    // indexes.
    void setze_wert(const T& wert, int p1, int p2) override {
        fwert = wert;
        fpos1 = p1;
        fpos2 = p2;
    }
    void setze_wert(const T& wert) override { fwert = wert; }
    const T& gib_wert() const override { return fwert; }
    const T& gib_wert_direkt() const override { return fwert; }
    int gib_typ() const override { return ftyp >= 0 ? ftyp : CVariableBasisTemplate<T>::gib_typ(); }

    T fwert;
    int ftyp;
    int fpos1 = 0, fpos2 = 0;
};

// Builds the string from numbers because a literal passed as a C string would end at the first
// zero byte.
std::string bytes(std::initializer_list<int> liste) {
    std::string s;
    for (int b : liste) s.push_back(static_cast<char>(b));
    return s;
}

// Reads until the stream reports its end and, if asked, notes the end flag after each line. The
// limit of 20 rounds turns a stream that never reports its end into a failed comparison instead of
// an endless loop.
std::vector<std::string> alle_zeilen(CInStreamF& in, std::vector<bool>* ende = nullptr) {
    std::vector<std::string> zeilen;
    std::string z;
    for (int i = 0; i < 20 && !in.ist_dateiende(); ++i) {
        in.lese_zeile(z);
        zeilen.push_back(z);
        if (ende) ende->push_back(in.ist_dateiende());
    }
    return zeilen;
}

}  // namespace

class CStreams : public orvesta::test::ImTempVerzeichnis {};

TEST_F(CStreams, ZeilenLesen) {
    // A line feed at the end of the file is followed by one more, empty line, and an empty file
    // also gives one empty line. Carriage returns vanish wherever they stand, so "a\rb" becomes
    // "ab". A zero byte cuts its line short: the b behind it is dropped, but the next line is
    // still found. Byte 255 has to survive and not be taken for the end of the file.
    struct {
        std::string inhalt;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"eins\r\nzwei\r\n", {"eins", "zwei", ""}},
        {"a\rb\nc", {"ab", "c"}},
        {bytes({'a', 0, 'b', '\n'}), {"a", "b", ""}},
        {bytes({'x', 255, 'y'}), {bytes({'x', 255, 'y'})}},
        {"", {""}},
    };
    for (const auto& f : faelle) {
        schreibe_datei(fverz.pfad("z.txt"), f.inhalt);
        // Lines have to come out the same in both modes.
        for (bool binaer : {false, true}) {
            CInStreamF in(fverz.pfad("z.txt"), binaer);
            ASSERT_TRUE(in.ist_offen());
            EXPECT_EQ(alle_zeilen(in), f.zeilen);
        }
    }
}

TEST_F(CStreams, DateiendeNachLetzterZeile) {
    std::vector<bool> ende;
    schreibe_datei(fverz.pfad("a.txt"), "eins\nzwei");
    CInStreamF a(fverz.pfad("a.txt"), false);
    EXPECT_FALSE(a.ist_dateiende());
    EXPECT_EQ(alle_zeilen(a, &ende), (std::vector<std::string>{"eins", "zwei"}));
    // Without a closing line feed the end is already known once "zwei" has been read.
    EXPECT_EQ(ende, (std::vector<bool>{false, true}));

    ende.clear();
    schreibe_datei(fverz.pfad("b.txt"), "eins\nzwei\n");
    CInStreamF b(fverz.pfad("b.txt"), false);
    EXPECT_EQ(alle_zeilen(b, &ende), (std::vector<std::string>{"eins", "zwei", ""}));
    // With a closing line feed the flag is still false after "zwei"; it takes the extra empty read
    // to set it. A loop on ist_dateiende therefore sees one empty line more.
    EXPECT_EQ(ende, (std::vector<bool>{false, false, true}));
    std::string z = "alt";
    // A read past the end clears the string, so the caller does not go on with the previous line.
    b.lese_zeile(z);
    EXPECT_EQ(z, "");
}

TEST_F(CStreams, NichtGeoeffneteDatei) {
    CInStreamF in(fverz.pfad("fehlt.txt"), false);
    EXPECT_FALSE(in.ist_offen());
    std::string z = "alt";
    // A stream that is not open behaves like one at its end: the string is cleared and nothing is
    // thrown.
    in.lese_zeile(z);
    EXPECT_EQ(z, "");
    EXPECT_TRUE(in.ist_dateiende());
    // The folder "kein" does not exist, so the file cannot be created. Writes to such a stream are
    // accepted silently, and a caller has to ask ist_offen to notice.
    COutStreamF out(fverz.pfad("kein/ordner.txt"), false);
    EXPECT_FALSE(out.ist_offen());
    EXPECT_NO_THROW(out << 5 << "x");
}

TEST_F(CStreams, BinaerHinUndZurueck) {
    {
        // The inner block destroys the output stream before the file is opened for reading, so
        // everything written has reached the file by then.
        COutStreamF out(fverz.pfad("b.bin"), true);
        ASSERT_TRUE(out.ist_offen());
        out << true << E_JA << -7 << 4000000000u << 1.25f << 2.5e-300 << std::string("Grüße") << std::string()
            << "abc" << false << E_NICHT_GESETZT;
    }
    CInStreamF in(fverz.pfad("b.bin"), true);
    // The start values differ from the expected ones, so a read that stored nothing would be
    // noticed.
    bool b = false, b2 = true;
    EBool e = E_NEIN, e2 = E_NEIN;
    int i = 0;
    unsigned int u = 0;
    float f = 0;
    double d = 0;
    std::string s1, s2 = "x", s3;
    in >> b >> e >> i >> u >> f >> d >> s1 >> s2 >> s3 >> b2 >> e2;
    EXPECT_TRUE(b);
    EXPECT_EQ(e, E_JA);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(u, 4000000000u);
    EXPECT_EQ(f, 1.25f);
    EXPECT_EQ(d, 2.5e-300);
    EXPECT_EQ(s1, "Grüße");
    EXPECT_EQ(s2, "");
    EXPECT_EQ(s3, "abc");
    EXPECT_FALSE(b2);
    EXPECT_EQ(e2, E_NICHT_GESETZT);
    // At the end: numbers stay, the reads of lese_* give 0.
    i = 42;
    in >> i;
    EXPECT_EQ(i, 42);
    EXPECT_EQ(in.lese_int(), 0);
    EXPECT_EQ(in.lese_unsigned(), 0u);
    EXPECT_FALSE(in.lese_bool());
    EXPECT_TRUE(in.ist_dateiende());
}

TEST_F(CStreams, BinaerLayout) {
    {
        COutStreamF out(fverz.pfad("l.bin"), true);
        out << 1 << std::string("ab") << "c" << true << 1.5;
    }
    // Fixes the file format byte by byte: an int takes four bytes with the lowest first, a string
    // is a four byte length followed by its characters without a terminator, a bool is one byte
    // and a double eight. The 24 bytes here split into 4 + 6 + 5 + 1 + 8, and the last eight,
    // ending in 0xf8 0x3f, are 1.5.
    EXPECT_EQ(lese_datei(fverz.pfad("l.bin")),
              bytes({1, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 1, 0, 0, 0, 'c', 1, 0, 0, 0, 0, 0, 0, 0xf8, 0x3f}));
    // Twelve bytes serve three reads, so long and unsigned long also take four bytes from the
    // file, whatever their size in memory. The same pattern gives -2 when signed and 4294967294
    // when unsigned, which shows that the sign is extended only for the signed types.
    schreibe_datei(fverz.pfad("n.bin"), bytes({0xfe, 0xff, 0xff, 0xff, 0xfe, 0xff, 0xff, 0xff, 0xfe, 0xff, 0xff, 0xff}));
    CInStreamF in(fverz.pfad("n.bin"), true);
    long l = 0;
    unsigned long ul = 0;
    int i = 0;
    in >> l >> ul >> i;
    EXPECT_EQ(l, -2);
    EXPECT_EQ(ul, 4294967294ul);
    EXPECT_EQ(i, -2);
}

TEST_F(CStreams, TextModusSchreiben) {
    {
        COutStreamF out(fverz.pfad("t.txt"), false);
        out << 1.5 << ";" << true << ";" << E_JA << ";" << -3 << ";" << 7u << ";" << 0.25f << ";"
            << std::string("Text") << "\n";
    }
    // Text mode puts nothing between values, so the semicolons are written by the caller. Floating
    // point values get six decimals, and true and E_JA both appear as 1.
    EXPECT_EQ(lese_datei(fverz.pfad("t.txt")), "1.500000;1;1;-3;7;0.250000;Text\n");
}

TEST_F(CStreams, TypisiertesLesenImTextmodusSchlaegtFehl) {
    schreibe_datei(fverz.pfad("t.txt"), "erste\nzweite\n");
    CInStreamF in(fverz.pfad("t.txt"), false);
    int i;
    long l;
    unsigned long ul;
    double d;
    float f;
    unsigned int u;
    EBool e;
    bool b;
    std::string s;
    // The name of each case is quoted by the error twice, in its text and in its method, so it has
    // to match to the blank, as in "int& )".
    const std::pair<std::string, std::function<void()>> faelle[] = {
        {"lese_int()", [&] { in.lese_int(); }},
        {"lese_unsigned()", [&] { in.lese_unsigned(); }},
        {"lese_bool()", [&] { in.lese_bool(); }},
        {"operator>>(int& )", [&] { in >> i; }},
        {"operator>>(long int& )", [&] { in >> l; }},
        {"operator>>(long unsigned int& )", [&] { in >> ul; }},
        {"operator>>(double& )", [&] { in >> d; }},
        {"operator>>(float& )", [&] { in >> f; }},
        {"operator>>(unsigned& )", [&] { in >> u; }},
        {"operator>>(EBool& )", [&] { in >> e; }},
        {"operator>>(bool& )", [&] { in >> b; }},
        {"operator>>(std::string& )", [&] { in >> s; }},
    };
    for (const auto& f : faelle) {
        try {
            f.second();
            // Reached only if the call did not throw. ADD_FAILURE lets the loop go on to the
            // remaining cases, where FAIL would leave the test.
            ADD_FAILURE() << f.first << " warf nicht";
        } catch (const CFehler& fehler) {
            EXPECT_EQ(fehler.gib_typ(), E_EINGABEFEHLER);
            EXPECT_EQ(fehler.gib_klasse(), CFehler::klassen_id());
            EXPECT_EQ(fehler.gib_text(), f.first + " im Textmodus nicht implementiert");
            EXPECT_EQ(fehler.gib_methode(), "CInStreamF& CInStreamF::" + f.first);
        }
    }
    std::string z;
    in.lese_zeile(z);
    EXPECT_EQ(z, "erste");  // nothing was read before
}

TEST_F(CStreams, PlusGleichSchlaegtImmerFehl) {
    // The operator is refused in both modes, so the mode cannot be the cause of the error.
    for (bool binaer : {false, true}) {
        COutStreamF out(fverz.pfad("p.txt"), binaer);
        try {
            out += 1;
            ADD_FAILURE();
        } catch (const CFehler& fehler) {
            EXPECT_EQ(fehler.gib_typ(), E_EINGABEFEHLER);
            EXPECT_EQ(fehler.gib_text(), "operator+= hier nicht möglich");
            EXPECT_EQ(fehler.gib_methode(), "COutStream& COutStreamF::operator+=(const int& aw)");
        }
    }
}

// A damaged length must not make the reader reserve or read past the file.
TEST_F(CStreams, TextlaengeUeberDateiende) {
    // The first four bytes announce a text of 2147483647 characters, but only two follow.
    schreibe_datei(fverz.pfad("s.bin"), bytes({0xff, 0xff, 0xff, 0x7f, 'a', 'b'}));
    CInStreamF in(fverz.pfad("s.bin"), true);
    std::string s = "alt";
    EXPECT_THROW(in >> s, CFehler);
    // After the failed read the string holds neither its old value nor the two characters that
    // were there.
    EXPECT_EQ(s, "");
}

TEST_F(CStreams, VariablenHinUndZurueck) {
    // Neither -1.0 / 3 nor 0.1f is exact in binary, so equality after reading shows that the bits
    // were stored and not a rounded text.
    CTestVariable<double> d(-1.0 / 3);
    CTestVariable<float> f(0.1f);
    CTestVariable<unsigned int> u(99999999u);
    CTestVariable<int> i(-5);
    CTestVariable<std::string> s("äöü"), leer("");
    CTestVariable<EBool> e(E_JA);
    {
        COutStreamF out(fverz.pfad("v.bin"), true);
        out << &d << &f << &u << &i << &s << &leer << &e;
    }
    // Variables are stored without a header, exactly like plain values. The three umlauts take two
    // bytes each, so that string needs 4 + 6 bytes, the empty one only its length of 4, and the
    // EBool 4, which makes 38 in all.
    EXPECT_EQ(lese_datei(fverz.pfad("v.bin")).size(), size_t(8 + 4 + 4 + 4 + 4 + 6 + 4 + 4));
    CTestVariable<double> d2;
    CTestVariable<float> f2;
    CTestVariable<unsigned int> u2;
    CTestVariable<int> i2;
    CTestVariable<std::string> s2, leer2("x");
    CTestVariable<EBool> e2(E_NEIN);
    CInStreamF in(fverz.pfad("v.bin"), true);
    in >> &d2 >> &f2 >> &u2 >> &i2 >> &s2 >> &leer2 >> &e2;
    EXPECT_EQ(d2.fwert, d.fwert);
    EXPECT_EQ(f2.fwert, f.fwert);
    EXPECT_EQ(u2.fwert, u.fwert);
    EXPECT_EQ(i2.fwert, i.fwert);
    EXPECT_EQ(s2.fwert, s.fwert);
    EXPECT_EQ(leer2.fwert, "");
    EXPECT_EQ(e2.fwert, E_JA);
}

TEST_F(CStreams, VariableImTextmodus) {
    CTestVariable<double> d(2.0);
    CTestVariable<std::string> s("abc");
    // Code 7 on an unsigned value and code 6 on an EBool are both known to the text output, which
    // writes 3 and 1.
    CTestVariable<unsigned int> sieben(3u, 7);
    CTestVariable<EBool> sechs(E_JA, 6);
    {
        COutStreamF out(fverz.pfad("v.txt"), false);
        out << &d << ";" << &s << ";" << &sieben << ";" << &sechs;
    }
    EXPECT_EQ(lese_datei(fverz.pfad("v.txt")), "2.000000;abc;3;1");
    CInStreamF in(fverz.pfad("v.txt"), false);
    // Reading into a variable is refused in text mode, just like reading a plain value.
    EXPECT_THROW(in >> &d, CFehler);
}

TEST_F(CStreams, UnbekannteTypcodes) {
    // The value is an ordinary int, but the variable reports code 8. The stream goes by the code,
    // so it refuses the variable.
    CTestVariable<int> acht(1, 8);
    COutStreamF out(fverz.pfad("u.bin"), true);
    try {
        out << &acht;
        ADD_FAILURE();
    } catch (const CFehler& fehler) {
        EXPECT_EQ(fehler.gib_typ(), E_EINGABEFEHLER);
        EXPECT_EQ(fehler.gib_text(), "Wert unbekannt.");
        EXPECT_EQ(fehler.gib_methode(), "CErgStream& operator<<(const CVariableBasis* avar)");
    }
    out << 5;

    CInStreamF in(fverz.pfad("u.bin"), true);
    CTestVariable<EBool> sechs(E_NEIN, 6);
    for (int code : {6, 8, -1}) {
        try {
            in.gib_reader(code);
            ADD_FAILURE() << code;
        } catch (const CFehler& fehler) {
            EXPECT_EQ(fehler.gib_text(), "Wert unbekannt.");
            EXPECT_EQ(fehler.gib_methode(), "CErgReader& operator<<(const CVariableBasis* avar)");
        }
    }
    EXPECT_THROW(in >> &sechs, CFehler);
    EXPECT_EQ(in.lese_int(), 0);  // the failed variable read consumed nothing
}

TEST_F(CStreams, ReaderTabelle) {
    schreibe_datei(fverz.pfad("r.bin"), "");
    CInStreamF in(fverz.pfad("r.bin"), true);
    std::vector<CErgReaderTemplBasis*> reader;
    for (int code : {0, 1, 2, 3, 4, 5, 7}) reader.push_back(in.gib_reader(code));
    // Codes 2 and 7 have separate readers, although erzeuge_beschreibung gives both of them type
    // 2.
    EXPECT_NE(in.gib_reader(2), in.gib_reader(7));
    // A second call has to keep the existing readers, because pointers handed out by gib_reader
    // may still be in use.
    in.erzeuge_reader();
    for (size_t k = 0; k < reader.size(); ++k) EXPECT_EQ(in.gib_reader(std::vector<int>{0, 1, 2, 3, 4, 5, 7}[k]), reader[k]);
}

TEST_F(CStreams, ErzeugeBeschreibung) {
    schreibe_datei(fverz.pfad("r.bin"), "");
    CInStreamF in(fverz.pfad("r.bin"), true);
    for (int code : {0, 1, 2, 3, 4, 5, 7}) {
        // The caller owns the new description, so the unique_ptr deletes it at the end of each
        // round.
        std::unique_ptr<CVariableBeschr> b(
            in.erzeuge_beschreibung(code, "Name", "Hilfe", "kV", CVariableBeschr::klassen_id(), "Anzeige"));
        // Code 7 is the only one here that does not keep its number: its description reports type
        // 2.
        EXPECT_EQ(b->gib_typ(), code == 7 ? 2 : code);
        EXPECT_EQ(b->gib_variablenname(), "Name");
        EXPECT_EQ(b->gib_anzeigename(), "Anzeige");
        EXPECT_EQ(b->gib_einheitentext(), "kV");
        EXPECT_EQ(b->fklasse, CVariableBeschr::klassen_id());
        // From here on the values are defaults that were not passed to the call.
        EXPECT_EQ(b->flaenge, 20);
        EXPECT_EQ(b->fzusatzwert, 99999999);
        EXPECT_EQ(b->fzeitstempel, 0);
        EXPECT_EQ(b->fobjekt, nullptr);
        EXPECT_FALSE(b->hat_merkmal_b() || b->hat_merkmal_c() || b->hat_merkmal_d());
    }
}

namespace {

// Notes the last call as "key:type:value". The type word tells which overload a reader chose,
// which the value alone would not show for 9 as int or as unsigned.
struct CMerkZiel : CErgFeldziel {
    std::string f;
    void setze_feld(const std::string& k, const EBool& w) override { f = k + ":EBool:" + std::to_string(int(w)); }
    void setze_feld(const std::string& k, const unsigned int& w) override { f = k + ":uint:" + std::to_string(w); }
    void setze_feld(const std::string& k, const int& w) override { f = k + ":int:" + std::to_string(w); }
    void setze_feld(const std::string& k, const std::string& w) override { f = k + ":str:" + w; }
    void setze_feld(const std::string& k, const double& w) override { f = k + ":double:" + std::to_string(w); }
    // The versions with two keys join them and pass on to the version with one key, so "a" and "b"
    // are recorded as "ab".
    void setze_feld(const std::string& a, const std::string& b, const EBool& w) override { setze_feld(a + b, w); }
    void setze_feld(const std::string& a, const std::string& b, const unsigned int& w) override { setze_feld(a + b, w); }
    void setze_feld(const std::string& a, const std::string& b, const int& w) override { setze_feld(a + b, w); }
    void setze_feld(const std::string& a, const std::string& b, const std::string& w) override { setze_feld(a + b, w); }
    void setze_feld(const std::string& a, const std::string& b, const double& w) override { setze_feld(a + b, w); }
};

}  // namespace

TEST_F(CStreams, LeseFeldUndPositionen) {
    {
        COutStreamF out(fverz.pfad("f.bin"), true);
        out << 0.5f << 9 << std::string("t") << 12;
    }
    CInStreamF in(fverz.pfad("f.bin"), true);
    CMerkZiel ziel;
    // The stored value is a float, but the target has no overload for float, so it arrives as a
    // double. Each read also moves the stream on, so the following calls have to keep to the order
    // in which the values were written.
    in.lese_feld(1, &ziel, "k");
    EXPECT_EQ(ziel.f, "k:double:0.500000");
    in.lese_feld(3, &ziel, "a", "b");
    EXPECT_EQ(ziel.f, "ab:int:9");
    in.lese_feld(4, &ziel, "s");
    EXPECT_EQ(ziel.f, "s:str:t");
    CTestVariable<int> v;
    // Passing two positions leads to the setze_wert overload that keeps them. The 12 is the last
    // value in the file.
    in.gib_reader(3)->lese_wert(&v, 2, 3);
    EXPECT_EQ(v.fwert, 12);
    EXPECT_EQ(v.fpos1, 2);
    EXPECT_EQ(v.fpos2, 3);
}
