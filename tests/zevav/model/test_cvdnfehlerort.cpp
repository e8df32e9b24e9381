/*
 * Checks CVDNFehlerort, a record of fault data built on CFe_base: its defaults, emptiness,
 * copying, texts made of several parts, and its binary file entry. The file tests build raw bytes
 * with SEintrag or let schreibe_datei() write them, then pass them through lies() to the reading
 * constructor with a format version. That version decides which fields are expected and how old
 * values are converted. Damaged input has to end in a CQFehler of the input error type. In these
 * tests 99999999 is the value of a number that was not set.
 */
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <functional>
#include <memory>

namespace {

class FehlerortTest : public stoerung_test::StoerungTest {};

// One file entry as the format lays it out.
struct SEintrag {
    // The defaults equal those of a new CVDNFehlerort, so a test sets only the fields it is about
    // and can expect 99999999 or 2 elsewhere.
    int32_t ltg = 99999999, t1 = 99999999, t2 = 99999999, t3 = 99999999, ausfallart = 99999999;
    double ausdauer = 99999999.0;
    int32_t schaden = 2;
    QByteArray name, kenn;
    // The marker is -2 because -1 is itself needed as a bad length in the tests.
    int32_t name_laenge = -2, kenn_laenge = -2;  // -2: the real length
    // Entries before version 10 end after the second text, so tests of those versions switch the
    // last field off.
    bool mit_ursache = true;
    int32_t ursache = 99999999;

    QByteArray bytes() const
    {
        QByteArray b;
        QDataStream d(&b, QIODevice::WriteOnly);
        // QDataStream writes big-endian unless told otherwise, while the file format is
        // little-endian.
        d.setByteOrder(QDataStream::LittleEndian);
        d << ltg << t1 << t2 << t3 << ausfallart << ausdauer << schaden;
        // A forced length changes only the number written. The text bytes keep their real size,
        // which is how an entry with a false length is made.
        d << (name_laenge == -2 ? static_cast<int32_t>(name.size()) : name_laenge);
        // Raw bytes are needed here, since streaming a QByteArray with << would add a second
        // length of its own.
        d.writeRawData(name.constData(), name.size());
        d << (kenn_laenge == -2 ? static_cast<int32_t>(kenn.size()) : kenn_laenge);
        d.writeRawData(kenn.constData(), kenn.size());
        if (mit_ursache) d << ursache;
        return b;
    }
};

std::unique_ptr<CVDNFehlerort> lies(const QByteArray& bytes, unsigned version, CSt_base* eigentuemer = nullptr)
{
    // QBuffer takes a pointer to a non-const array, hence the copy. Buffer and stream end with
    // this call, so the constructor must take all it needs while it runs.
    QByteArray kopie = bytes;
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    // The byte order is left at the big-endian default, so the reading constructor has to select
    // little-endian itself.
    QDataStream d(&puffer);
    return std::make_unique<CVDNFehlerort>(eigentuemer, d, version);
}

TEST_F(FehlerortTest, DefaultsAndTypeIdentity)
{
    CSt_base b;
    CVDNFehlerort fe(&b);
    EXPECT_EQ(fe.gib_eigentuemer(), &b);
    EXPECT_TRUE(fe.gib_fe_st().empty());
    for (int32_t w : {fe.gib_ltg(), fe.gib_t1(), fe.gib_t2(), fe.gib_t3(), fe.gib_ausfallart(), fe.gib_ursache(),
                      fe.gib_t4()})
        EXPECT_EQ(w, 99999999);
    EXPECT_EQ(fe.gib_ausdauer(), 99999999.0);
    EXPECT_EQ(fe.gib_schaden(), 2u);
    EXPECT_EQ(fe.gib_impedanz(), 99999999.0);
    EXPECT_EQ(fe.gib_iddatenbank(), -1);
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(fe.gib_schadenart(slot), 99999999);
        EXPECT_EQ(fe.gib_anzschaden(slot), 0u);
        EXPECT_EQ(fe.gib_baujahrschaden(slot), 0u);
    }
    EXPECT_TRUE(fe.ist_leer());

    CVDNFehlerort frei(std::string("B13"));
    EXPECT_EQ(frei.gib_fe_st(), "B13");
    EXPECT_EQ(frei.gib_eigentuemer(), nullptr);

    // The type check follows inheritance upwards only: a CVDNFehlerort is also a CFe_base, but a
    // plain CFe_base is not a CVDNFehlerort.
    EXPECT_TRUE(fe.ist_typ(CVDNFehlerort::klassen_id()));
    EXPECT_TRUE(fe.ist_typ(CFe_base::klassen_id()));
    CFe_base basis(&b);
    EXPECT_FALSE(basis.ist_typ(CVDNFehlerort::klassen_id()));
    EXPECT_EQ(gib_klassenname(CVDNFehlerort::klassen_id()), "CVDNFehlerort");
    EXPECT_EQ(gib_klassenname(CFe_base::klassen_id()), "CFe_base");
}

TEST_F(FehlerortTest, Emptiness)
{
    using F = std::function<void(CVDNFehlerort&)>;
    struct Fall {
        const char* name;
        F setze;
        bool leer;
    };
    // Each case sets one field and tells whether the record still counts as empty. Line kind,
    // damage, station name, municipality and the edfs code do not count, so a record holding only
    // such data is still reported as empty.
    for (const Fall& f : {
             Fall{"ausfallart", [](CVDNFehlerort& fe) { fe.setze_ausfallart(100000001); }, false},
             Fall{"ursache", [](CVDNFehlerort& fe) { fe.setze_ursache(3); }, false},
             Fall{"ausdauer", [](CVDNFehlerort& fe) { fe.setze_ausdauer_direkt(1.0); }, false},
             Fall{"code", [](CVDNFehlerort& fe) { fe.setze_fe_st_direkt("1"); }, false},
             Fall{"impedanz", [](CVDNFehlerort& fe) { fe.setze_impedanz(2.0); }, false},
             Fall{"stkabk", [](CVDNFehlerort& fe) { fe.fstkabk = CQString("UW"); }, false},
             Fall{"ort", [](CVDNFehlerort& fe) { fe.fort = CQString("Bonn"); }, false},
             Fall{"uwsw", [](CVDNFehlerort& fe) { fe.fuwsw = CQString("U"); }, false},
             Fall{"stknam", [](CVDNFehlerort& fe) { fe.fstknam = CQString("S"); }, true},
             Fall{"gemeinde", [](CVDNFehlerort& fe) { fe.fgemeinde = CQString("G"); }, true},
             Fall{"ltg", [](CVDNFehlerort& fe) { fe.setze_ltg(3); }, true},
             Fall{"schaden", [](CVDNFehlerort& fe) { fe.setze_schaden(1); }, true},
             Fall{"edfs", [](CVDNFehlerort& fe) { fe.setze_fe_st_edfs("X"); }, true},
         }) {
        // A new record for each case keeps a field set earlier from deciding the result.
        CVDNFehlerort fe(nullptr);
        f.setze(fe);
        EXPECT_EQ(fe.ist_leer(), f.leer) << f.name;
    }
}

TEST_F(FehlerortTest, CopyWithANewOwner)
{
    CSt_base alt;
    CSt_base neu;
    CVDNFehlerort q(&alt);
    q.setze_fe_st_direkt("140");
    q.setze_fe_st_edfs("E1");
    q.setze_ltg(14);
    q.setze_ausfallart(100000002);
    q.setze_ausdauer_direkt(2.5);
    q.setze_schaden(1);
    q.setze_t4(4);
    q.setze_schadenart_direkt(3, 31);
    q.setze_anzschaden_direkt(3, 2);
    q.setze_baujahrschaden_direkt(5, 1990);
    q.setze_iddatenbank(77);
    q.fschutz_fehlerorter = CQString("Ortung");
    q.fschutz_uebergriff = CQString("Ueber");
    q.schaedennr() << "S1";
    q.fschadennr = CQString("N1");
    q.fplz = CQString("53111");
    q.fphase_l2 = true;
    q.fschutz_awe = true;
    q.fint[4] = 8;
    int editor = 0;
    // The address of a local int serves only as a non-null pointer. It is never dereferenced here
    // and lets the check below see that the copy starts with null.
    q.feditoren[0] = reinterpret_cast<CEingabeInterface*>(&editor);

    // The copy takes the fault data but not what belongs to the source alone: the database id
    // returns to -1, and the edfs code, the two protection texts, the list of damage numbers and
    // the editor pointers start empty.
    CVDNFehlerort k(&neu, q);
    EXPECT_EQ(k.gib_eigentuemer(), &neu);
    EXPECT_EQ(k.gib_fe_st(), "140");
    EXPECT_TRUE(k.gib_fe_st_edfs().empty());
    EXPECT_EQ(k.gib_ltg(), 14);
    EXPECT_EQ(k.gib_ausfallart(), 100000002);
    EXPECT_EQ(k.gib_ausdauer(), 2.5);
    EXPECT_EQ(k.gib_schaden(), 1u);
    EXPECT_EQ(k.gib_t4(), 4);
    EXPECT_EQ(k.gib_schadenart(3), 31);
    EXPECT_EQ(k.gib_anzschaden(3), 2u);
    EXPECT_EQ(k.gib_baujahrschaden(5), 1990u);
    EXPECT_EQ(k.gib_iddatenbank(), -1);
    EXPECT_TRUE(k.fschutz_fehlerorter.isEmpty());
    EXPECT_TRUE(k.fschutz_uebergriff.isEmpty());
    EXPECT_TRUE(k.gib_schaedennr().isEmpty());
    EXPECT_EQ(k.fschadennr, QStringLiteral("N1"));
    EXPECT_EQ(k.fplz, QStringLiteral("53111"));
    EXPECT_TRUE(k.fphase_l2);
    EXPECT_TRUE(k.fschutz_awe);
    EXPECT_EQ(k.fint[4], 8);
    EXPECT_EQ(k.feditoren[0], nullptr);

    // From a base record: the base part, nothing else.
    CVDNFehlerort aus_basis(&neu, static_cast<const CFe_base&>(q));
    EXPECT_EQ(aus_basis.gib_ltg(), 14);
    EXPECT_EQ(aus_basis.gib_t4(), 99999999);
    EXPECT_TRUE(aus_basis.fplz.isEmpty());
}

TEST_F(FehlerortTest, DamageSlotsOutsideOneToFourAreSlotFive)
{
    CVDNFehlerort fe(nullptr);
    fe.setze_schadenart_direkt(5, 55);
    fe.setze_schadenart_direkt(1, 11);
    // Slot numbers outside 1 to 4 are not refused but all lead to slot 5, so 0, 9 and -1 read the
    // 55 stored there. A wrong slot number thus gives a plausible value instead of an error.
    for (int slot : {0, 5, 9, -1}) EXPECT_EQ(fe.gib_schadenart(slot), 55) << slot;
    EXPECT_EQ(fe.gib_schadenart(1), 11);
}

TEST_F(FehlerortTest, TabParts)
{
    const QString T(QChar(9));
    CVDNFehlerort fe(nullptr);
    // Name and identifier share one string with a tab between them. Setting one part keeps the
    // other and writes the tab even if the name is empty, so the identifier stays in second place.
    fe.setze_uwsw_kenn(CQString("K1"));
    EXPECT_EQ(fe.fuwsw, T + "K1");
    EXPECT_TRUE(fe.gib_uwsw_name().isEmpty());
    EXPECT_EQ(fe.gib_uwsw_kenn(), QStringLiteral("K1"));
    fe.setze_uwsw_name(CQString("Nord"));
    EXPECT_EQ(fe.fuwsw, "Nord" + T + "K1");

    fe.setze_undstat_name(CQString("S2"));
    EXPECT_EQ(fe.fundstat, "S2" + T);
    // Setting a part rebuilds the string from two parts, so anything after a second tab is lost:
    // "Rest" disappears while 7 stays.
    fe.fundstat = CQString("Alt" + T + "7" + T + "Rest");
    fe.setze_undstat_name(CQString("Neu"));
    EXPECT_EQ(fe.fundstat, "Neu" + T + "7");
    EXPECT_EQ(fe.gib_undstat_kenn(), QStringLiteral("7"));

    // Without a tab the whole string is the name, and the identifier reads as empty until it is
    // set.
    fe.fzwischenstat = CQString("Plain");
    EXPECT_EQ(fe.gib_zwischenstat_name(), QStringLiteral("Plain"));
    EXPECT_TRUE(fe.gib_zwischenstat_kenn().isEmpty());
    fe.setze_zwischenstat_kenn(CQString("Z"));
    EXPECT_EQ(fe.fzwischenstat, "Plain" + T + "Z");
}

TEST_F(FehlerortTest, SemicolonParts)
{
    CVDNFehlerort fe(nullptr);
    // These strings hold three parts divided by semicolons, and an empty part keeps its place. A
    // setter writes both semicolons even when it starts from an empty string, as ";B;" shows.
    fe.fbetriebsmittelname = CQString("A;;C");
    fe.setze_betriebsmittelname_teil2(CQString("B"));
    EXPECT_EQ(fe.fbetriebsmittelname, QStringLiteral("A;B;C"));
    fe.fbetriebsmittelname = CQString("");
    fe.setze_betriebsmittelname_teil2(CQString("B"));
    EXPECT_EQ(fe.fbetriebsmittelname, QStringLiteral(";B;"));
    fe.setze_betriebsmittelkenn_teil3(CQString("3"));
    EXPECT_EQ(fe.fbetriebsmittelkenn, QStringLiteral(";;3"));
    fe.setze_betriebsmittelkenn_teil1(CQString("1"));
    EXPECT_EQ(fe.fbetriebsmittelkenn, QStringLiteral("1;;3"));
    // A fourth part does not survive a setter: changing part 2 of "1;2;3;4" leaves "1;x;3".
    fe.fbetriebsmittelkenn = CQString("1;2;3;4");
    fe.setze_betriebsmittelkenn_teil2(CQString("x"));
    EXPECT_EQ(fe.fbetriebsmittelkenn, QStringLiteral("1;x;3"));
    EXPECT_EQ(fe.gib_betriebsmittelkenn_teil3(), QStringLiteral("3"));
    EXPECT_TRUE(fe.gib_betriebsmittelname_teil3().isEmpty());
    EXPECT_EQ(fe.gib_betriebsmittelname_teil2(), QStringLiteral("B"));
}

TEST_F(FehlerortTest, FileEntryRoundTrip)
{
    CSt_base b;
    CVDNFehlerort fe(&b);
    fe.setze_ltg(30);
    fe.setze_t1(1);
    fe.setze_t2(2);
    fe.setze_t3(3);
    fe.setze_ausfallart(100000004);
    fe.setze_ausdauer_direkt(1.25);
    fe.setze_schaden(1);
    fe.setze_ursache(12);
    fe.fbetriebsmittelname = CQString(QStringLiteral("Übergabe;Müller;"));
    fe.fbetriebsmittelkenn = CQString("K;;");
    // The code and the place are not part of the file entry, so both must be empty after reading.
    fe.setze_fe_st_direkt("ignored");
    fe.fort = CQString("nicht in der Datei");

    QByteArray bytes;
    {
        // The stream keeps its default byte order, so the little-endian bytes checked below come
        // from schreibe_datei() itself.
        QDataStream d(&bytes, QIODevice::WriteOnly);
        fe.schreibe_datei(d);
    }
    // Little-endian: the line kind 30 comes first as 1E 00 00 00.
    ASSERT_GE(bytes.size(), 4);
    // The explicit length 4 matters, because a plain C string would end at the first zero byte.
    EXPECT_EQ(bytes.left(4), QByteArray("\x1e\x00\x00\x00", 4));
    // The fixed fields take 44 bytes, and the texts count in UTF-8 bytes. The name has 16 letters,
    // two of them umlauts of two bytes each, so it takes 18; with 3 bytes for "K;;" the entry is
    // 65 long.
    EXPECT_EQ(bytes.size(), 6 * 4 + 8 + 4 + fe.fbetriebsmittelname.toUtf8().size() + 4 + fe.fbetriebsmittelkenn.toUtf8().size() + 4);

    auto gelesen = lies(bytes, CVDNFehlerort::DATEIVERSION, &b);
    EXPECT_EQ(gelesen->gib_eigentuemer(), &b);
    EXPECT_EQ(gelesen->gib_ltg(), 30);
    EXPECT_EQ(gelesen->gib_t1(), 1);
    EXPECT_EQ(gelesen->gib_t2(), 2);
    EXPECT_EQ(gelesen->gib_t3(), 3);
    EXPECT_EQ(gelesen->gib_ausfallart(), 100000004);
    EXPECT_EQ(gelesen->gib_ausdauer(), 1.25);
    EXPECT_EQ(gelesen->gib_schaden(), 1u);
    EXPECT_EQ(gelesen->gib_ursache(), 12);
    EXPECT_EQ(gelesen->fbetriebsmittelname, fe.fbetriebsmittelname);
    EXPECT_EQ(gelesen->fbetriebsmittelkenn, fe.fbetriebsmittelkenn);
    EXPECT_TRUE(gelesen->gib_fe_st().empty());
    EXPECT_TRUE(gelesen->fort.isEmpty());
}

TEST_F(FehlerortTest, FileEntryWritesOnlyTextsItCanRead)
{
    // Written and read again: an entry read with invalid UTF-8 (a byte grows
    // to three when written) and a text whose last letter would pass the
    // limit (the letter goes whole).
    SEintrag e;
    // Each invalid byte is read as one U+FFFD, which takes three bytes in UTF-8. The 30000 bytes
    // read would grow to 90000 on writing, so the writer cuts the text to MAX_TEXTLAENGE / 3
    // characters.
    e.name = QByteArray(30000, '\xff');
    e.kenn = "K1";
    e.ursache = 5;
    const auto ungueltig = lies(e.bytes(), CVDNFehlerort::DATEIVERSION);
    // The final ä needs two bytes and would bring the text to MAX_TEXTLAENGE + 1. Cutting at the
    // byte limit would leave half a letter, so the expected text is the run of a alone.
    const QString a(CVDNFehlerort::MAX_TEXTLAENGE - 1, QLatin1Char('a'));
    CVDNFehlerort lang(nullptr);
    lang.fbetriebsmittelname = CQString(a + QStringLiteral("ä"));
    lang.fbetriebsmittelkenn = CQString("K2");
    struct Fall {
        const CVDNFehlerort* ort;
        QString name, kenn;
    };
    for (const Fall& f : {Fall{ungueltig.get(), QString(CVDNFehlerort::MAX_TEXTLAENGE / 3, QChar(0xFFFD)), "K1"},
                          Fall{&lang, a, "K2"}}) {
        QByteArray bytes;
        {
            QDataStream d(&bytes, QIODevice::WriteOnly);
            f.ort->schreibe_datei(d);
        }
        std::unique_ptr<CVDNFehlerort> wieder;
        ASSERT_NO_THROW(wieder = lies(bytes, CVDNFehlerort::DATEIVERSION)) << f.kenn.toStdString();
        EXPECT_EQ(wieder->fbetriebsmittelname, f.name);
        // The second text and the cause come after the shortened text, so they match only if the
        // length written is that of the cut text.
        EXPECT_EQ(wieder->fbetriebsmittelkenn, f.kenn);
        EXPECT_EQ(wieder->gib_ursache(), f.ort->gib_ursache());
    }
}

TEST_F(FehlerortTest, FileEntryOfOlderVersions)
{
    struct Fall {
        unsigned version;
        int32_t ltg;
        int32_t ltg_erwartet, t1, t2, t3;
    };
    // Version 4 raises kind 26 by two to 28, leaves 25 and the unset value alone, and does not
    // raise INT32_MAX, which would overflow. Version 6 moves the kind into t1 to t3 and leaves it
    // unset: 15 gives 0, 4, 8 and 16 gives 16, 4, 8. Versions 5 and 7 keep the kind as read.
    for (const Fall& f : {Fall{4, 26, 28, 99999999, 99999999, 99999999}, Fall{5, 26, 26, 99999999, 99999999, 99999999},
                          Fall{4, 25, 25, 99999999, 99999999, 99999999},
                          Fall{4, 99999999, 99999999, 99999999, 99999999, 99999999},
                          // A kind that cannot be raised stays as it is.
                          Fall{4, INT32_MAX - 2, INT32_MAX, 99999999, 99999999, 99999999},
                          Fall{4, INT32_MAX, INT32_MAX, 99999999, 99999999, 99999999},
                          Fall{6, 15, 99999999, 0, 4, 8}, Fall{6, 16, 99999999, 16, 4, 8}, Fall{7, 15, 15, 99999999, 99999999, 99999999}}) {
        SEintrag e;
        e.ltg = f.ltg;
        e.mit_ursache = false;
        auto fe = lies(e.bytes(), f.version);
        EXPECT_EQ(fe->gib_ltg(), f.ltg_erwartet) << f.version << " " << f.ltg;
        EXPECT_EQ(fe->gib_t1(), f.t1) << f.version << " " << f.ltg;
        EXPECT_EQ(fe->gib_t2(), f.t2) << f.version << " " << f.ltg;
        EXPECT_EQ(fe->gib_t3(), f.t3) << f.version << " " << f.ltg;
    }
    SEintrag e;
    // A damage value of 7 is not kept but read as the default 2, without an error.
    e.schaden = 7;
    e.ursache = 9;
    auto ab_10 = lies(e.bytes(), 10);
    EXPECT_EQ(ab_10->gib_schaden(), 2u);
    EXPECT_EQ(ab_10->gib_ursache(), 9);
    // The same entry without its last field must be complete for version 9, whereas version 10
    // reads a cause there.
    e.mit_ursache = false;
    auto vor_10 = lies(e.bytes(), 9);
    EXPECT_EQ(vor_10->gib_ursache(), 99999999);
}

TEST_F(FehlerortTest, TruncatedOrHostileEntriesAreRefused)
{
    SEintrag gut;
    gut.name = "Name";
    gut.kenn = "Kenn";
    const QByteArray ganz = gut.bytes();
    // The uncut entry has to be readable first, otherwise the cuts below could fail for some other
    // reason.
    ASSERT_NO_THROW(lies(ganz, 15));
    // Every cut inside the entry stops with an input error.
    for (int n = 0; n < ganz.size(); ++n) {
        try {
            lies(ganz.left(n), 15);
            ADD_FAILURE() << "cut at " << n;
        } catch (const CQFehler& f) {
            EXPECT_EQ(f.gib_typ(), E_EINGABEFEHLER) << n;
        }
    }
    struct Fall {
        const char* name;
        int32_t name_laenge;
        int32_t kenn_laenge;
    };
    // With length 5 the name also swallows the first byte of the next length. The reader then
    // takes 00 00 00 and the K of "Kenn" as a length, 0x4B000000, which must be refused as well.
    for (const Fall& f : {Fall{"negative", -1, -2}, Fall{"too long", 65000, -2}, Fall{"huge", 0x7fffffff, -2},
                          Fall{"beyond the input", 5, -2}, Fall{"second beyond", -2, 400},
                          Fall{"second negative", -2, -100}}) {
        SEintrag e = gut;
        e.name_laenge = f.name_laenge;
        e.kenn_laenge = f.kenn_laenge;
        try {
            lies(e.bytes(), 15);
            ADD_FAILURE() << f.name;
        } catch (const CQFehler& fehler) {
            EXPECT_EQ(fehler.gib_typ(), E_EINGABEFEHLER) << f.name;
        }
    }
    // The longest text allowed is read.
    SEintrag lang;
    // The limit is inclusive: a text of exactly MAX_TEXTLAENGE bytes is still accepted.
    lang.name = QByteArray(CVDNFehlerort::MAX_TEXTLAENGE, 'x');
    EXPECT_EQ(lies(lang.bytes(), 15)->fbetriebsmittelname.size(), CVDNFehlerort::MAX_TEXTLAENGE);
}

TEST_F(FehlerortTest, FeedbackKinds)
{
    struct Fall {
        int32_t art;
        bool ab_2020, vor_2020;
    };
    // The argument chooses between two sets of kinds. Kinds 24, 26 and 56 belong to both, 25 only
    // to the set for false, 57 and 58 only to the set for true, and 19 to neither.
    for (const Fall& f : {Fall{24, true, true}, Fall{25, false, true}, Fall{26, true, true}, Fall{57, true, false},
                          Fall{58, true, false}, Fall{56, true, true}, Fall{19, false, false}}) {
        CFe_base fe(nullptr);
        fe.setze_ltg(f.art);
        EXPECT_EQ(fe.ist_rueckwirkungscode(true), f.ab_2020) << f.art;
        EXPECT_EQ(fe.ist_rueckwirkungscode(false), f.vor_2020) << f.art;
        EXPECT_EQ(fe.ist_art_24(), f.art == 24);
    }
}

}  // namespace
