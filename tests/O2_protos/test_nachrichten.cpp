// The protocol's messages on the wire: every message kind survives a round
// trip with all its fields set, and chosen messages give exactly the bytes
// that a peer built from the same schema sends.
#include "o2_login.pb.h"
#include "o2_session.pb.h"
#include "o2_sessionvar.pb.h"
#include "o2_steuervar.pb.h"
#include "o2_util.pb.h"
#include "o2_ux_zevav.pb.h"
#include "o2_zevav.pb.h"
#include "o2_zevav_auswertung.pb.h"
#include "o2_zevav_kb.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// The names have to match the ones the schemas were compiled under, since the descriptor pool
// looks them up as text. A name it does not find is skipped without a message in
// alle_nachrichten(); the count in AlleArtenSindInDerRundreise is what shows it.
const char* const kSchemas[] = {
    "o2_util.proto",      "o2_zevav_kb.proto",  "o2_zevav.proto",      "o2_ux_zevav.proto",
    "o2_zevav_auswertung.proto", "o2_session_upd.proto", "o2_session.proto", "o2_login.proto",
    "o2_steuervar.proto", "o2_sessionvar.proto",
};

// Takes the type before its nested types, down through the nesting. The nested ones include the
// entry types that protobuf generates for map fields, so these take part in the round trip and in
// the count too.
void sammle(const Descriptor* d, std::vector<const Descriptor*>& alle)
{
    alle.push_back(d);
    for (int i = 0; i < d->nested_type_count(); ++i)
        sammle(d->nested_type(i), alle);
}

std::vector<const Descriptor*> alle_nachrichten()
{
    std::vector<const Descriptor*> alle;
    for (const char* name : kSchemas) {
        const auto* f = google::protobuf::DescriptorPool::generated_pool()->FindFileByName(name);
        if (!f)
            continue;
        for (int i = 0; i < f->message_type_count(); ++i)
            sammle(f->message_type(i), alle);
    }
    return alle;
}

// Fills every field with a value that is not the default and differs from
// field to field; of each oneof the member `wahl` modulo its size. Sub-messages
// are filled down to a depth of three, deeper ones are set but empty.
class Fueller {
public:
    // wahl must not be negative, since it becomes an index by modulo. With wahl 3 a oneof of two
    // members gets member 1 and one of five gets member 3.
    explicit Fueller(int wahl) : fwahl(wahl) {}

    void fuelle(Message& m, int tiefe) const
    {
        const Descriptor* d = m.GetDescriptor();
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            // Null for an optional field, whose oneof is synthetic, so such a field is filled in
            // every round.
            const auto* o = f->real_containing_oneof();
            if (o && o->field(fwahl % o->field_count()) != f)
                continue;
            // A map is also a repeated field, so this test has to come first. The repeated branch
            // would fill both entries through fuelle() with k = 0 and give them the same key. Here
            // k reaches the key: an int32 key becomes -1 and -101, as a map key has field number
            // 1. tiefe is passed on unchanged, so an entry does not count as a level.
            if (f->is_map()) {
                for (int k = 0; k < 2; ++k) {
                    Message* e = m.GetReflection()->AddMessage(&m, f);
                    setze(*e, e->GetDescriptor()->map_key(), k, tiefe);
                    setze(*e, e->GetDescriptor()->map_value(), k, tiefe);
                }
            } else if (f->is_repeated()) {
                setze(m, f, 0, tiefe);
                setze(m, f, 1, tiefe);
            } else {
                setze(m, f, 0, tiefe);
            }
        }
    }

private:
    // Sets f by its C++ type, or appends to it if it is repeated. Reflection wants Add for
    // repeated and Set for singular fields and aborts on a mix-up, hence the choice by rep.
    void setze(Message& m, const FieldDescriptor* f, int k, int tiefe) const
    {
        const Reflection* r = m.GetReflection();
        // Field 3 gives n = 3 for the first element and 103 for the second: as int32 -3 and -103,
        // as double -3.25 and -103.25, as uint32 4000000003 and 4000000103, which lie above the
        // int32 range.
        const int n = f->number() + 100 * k;
        const bool rep = f->is_repeated();
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            rep ? r->AddInt32(&m, f, -n) : r->SetInt32(&m, f, -n);
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            rep ? r->AddUInt32(&m, f, 4000000000u + n) : r->SetUInt32(&m, f, 4000000000u + n);
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            rep ? r->AddInt64(&m, f, -(int64_t{1} << 40) - n) : r->SetInt64(&m, f, -(int64_t{1} << 40) - n);
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            rep ? r->AddUInt64(&m, f, (uint64_t{1} << 63) + n) : r->SetUInt64(&m, f, (uint64_t{1} << 63) + n);
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            rep ? r->AddDouble(&m, f, -n - 0.25) : r->SetDouble(&m, f, -n - 0.25);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            rep ? r->AddFloat(&m, f, -n - 0.5f) : r->SetFloat(&m, f, -n - 0.5f);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            // A singular bool is true in any case, as false without presence would not be written
            // and ListFields would miss it. In a list false is an element like any other.
            rep ? r->AddBool(&m, f, k == 0) : r->SetBool(&m, f, true);
            break;
        case FieldDescriptor::CPPTYPE_STRING: {
            std::string s = "Störung ä " + f->name() + " " + std::to_string(k);
            rep ? r->AddString(&m, f, s) : r->SetString(&m, f, s);
            break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE: {
            Message* sub = rep ? r->AddMessage(&m, f) : r->MutableMessage(&m, f);
            // The sub-message already counts as set through AddMessage or MutableMessage, filled
            // or not. Starting from 0 this fills levels 0 to 3; the limit ends the recursion for a
            // type that contains itself.
            if (tiefe < 3)
                fuelle(*sub, tiefe + 1);
            break;
        }
        case FieldDescriptor::CPPTYPE_ENUM:
            FAIL() << "enum field " << f->full_name();
        }
    }

    int fwahl;
};

// Number of rounds until the largest oneof has had each member chosen, or 1 for a type without a
// oneof, which still needs its round. Real oneofs come before the synthetic ones in the
// descriptor, so an index below real_oneof_decl_count() also fits oneof_decl().
int groesster_oneof(const Descriptor* d)
{
    int n = 1;
    for (int i = 0; i < d->real_oneof_decl_count(); ++i)
        n = std::max(n, d->oneof_decl(i)->field_count());
    return n;
}

}  // namespace

// Test names show the message type, not the descriptor's address.
namespace google::protobuf {
void PrintTo(const Descriptor* d, std::ostream* os) { *os << d->full_name(); }
}  // namespace google::protobuf

namespace {

class RundReise : public ::testing::TestWithParam<const Descriptor*> {};

TEST_P(RundReise, AlleFelderKommenAn)
{
    const Descriptor* d = GetParam();
    const Message* prototyp = google::protobuf::MessageFactory::generated_factory()->GetPrototype(d);
    ASSERT_NE(prototyp, nullptr);
    // the generated class, not a dynamic stand-in
    EXPECT_EQ(prototyp->GetDescriptor(), d);

    for (int wahl = 0; wahl < groesster_oneof(d); ++wahl) {
        SCOPED_TRACE("oneof member " + std::to_string(wahl));
        std::unique_ptr<Message> a(prototyp->New());
        Fueller(wahl).fuelle(*a, 0);

        std::string bytes;
        ASSERT_TRUE(a->SerializeToString(&bytes));
        std::unique_ptr<Message> b(prototyp->New());
        ASSERT_TRUE(b->ParseFromString(bytes));

        std::string unterschied;
        google::protobuf::util::MessageDifferencer diff;
        diff.ReportDifferencesToString(&unterschied);
        EXPECT_TRUE(diff.Compare(*a, *b)) << unterschied;

        // every field that was filled is there after parsing
        std::vector<const FieldDescriptor*> gesetzt;
        b->GetReflection()->ListFields(*b, &gesetzt);
        // A filled list or map counts once in ListFields, and of a real oneof one member is set.
        // Six fields with a oneof of three among them give 6 - (3 - 1) = 4.
        int erwartet = d->field_count();
        for (int i = 0; i < d->real_oneof_decl_count(); ++i)
            erwartet -= d->oneof_decl(i)->field_count() - 1;
        EXPECT_EQ(static_cast<int>(gesetzt.size()), erwartet);
        EXPECT_TRUE(b->GetReflection()->GetUnknownFields(*b).empty());
    }
}

// GoogleTest takes letters, digits and underscores in a test name, so o2_zevav.CStoerungAnfrage
// becomes o2_zevav_CStoerungAnfrage. The names also have to be unique, so the package stays in.
std::string testname(const ::testing::TestParamInfo<const Descriptor*>& info)
{
    std::string n = info.param->full_name();
    for (char& c : n)
        if (c == '.')
            c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(JedeNachricht, RundReise, ::testing::ValuesIn(alle_nachrichten()), testname);

TEST(Nachrichten, AlleArtenSindInDerRundreise)
{
    // To be changed whenever a message type, a nested type or a map field is added to or removed
    // from the schemas in kSchemas.
    EXPECT_EQ(alle_nachrichten().size(), 188u);
}

std::string hex(const std::string& s)
{
    static const char* z = "0123456789abcdef";
    std::string h;
    // unsigned char, because a signed char from 0x80 up is negative and c >> 4 would index before
    // the table. 0xE4 gives e and 4.
    for (unsigned char c : s) {
        h += z[c >> 4];
        h += z[c & 15];
    }
    return h;
}

// Inverse of hex() for text without spaces: "2001" gives 0x20 and 0x01. A single digit at the end
// is dropped, and std::stoi throws on a pair that holds no hex number.
std::string bytes(const std::string& hexa)
{
    std::string b;
    for (size_t i = 0; i + 1 < hexa.size(); i += 2)
        b += static_cast<char>(std::stoi(hexa.substr(i, 2), nullptr, 16));
    return b;
}

// Wraps the filling in a function that builds a new M on each call, so the tables hold recipes and
// no finished bytes. M is named at the call because it cannot be deduced from a lambda.
template <class M>
std::function<std::string()> baue(std::function<void(M&)> fuellen)
{
    return [fuellen] {
        M m;
        fuellen(m);
        return m.SerializeAsString();
    };
}

struct Drahtfall {
    const char* name;
    std::function<std::string()> nachricht;
    const char* hex;
};

// Field numbers, types, presence and packing as a peer sees them.
const std::vector<Drahtfall>& drahtfaelle()
{
    using namespace o2_zevav;
    // A tag is the field number times 8 plus the wire type: 0 varint, 1 eight bytes, 2 length and
    // data. An entry with an empty hex text expects no bytes, which is how a default value without
    // presence appears; the same value with presence is written, as 1800 for field 3 with 0.
    static const std::vector<Drahtfall> f = {
        {"SchreibbNetzAntwortOhneFeld4", baue<MSchreibbNetzAntwort>([](auto& m) {
             // 08 01 is field 1, 18 00 field 3, 2a 03 field 5 with three letters. Field 3 has
             // presence, so its false is written; field 4 would begin with 20 and is absent.
             m.set_found(true);
             m.set_lock(false);
             m.set_namelock("abc");
         }),
         "080118002a03616263"},
        {"NeuesNetzPrivatBlockFalseIstDa", baue<MNeuesNetzAnfrage>([](auto& m) { m.set_block(false); }), "1800"},
        {"NeuesNetzOhneBlock", baue<MNeuesNetzAnfrage>([](auto&) {}), ""},
        {"NeueStoerungBasisIstFeld2", baue<MNeueStoeAnfrage>([](auto& m) { m.mutable_b(); }), "1200"},
        {"NetzListeIdsGepackt", baue<MGibNetzListeAnfrage>([](auto& m) {
             // Packed: tag 1a for field 3, length 2, then 05 and 07. One tag per element would
             // give 18051807.
             m.add_netzids(5);
             m.add_netzids(7);
         }),
         "1a020507"},
        {"NetzIdMinusEinsZehnBytes", baue<MGibNetzAntwort>([](auto& m) { m.set_netzid(-1); }),
         "08ffffffffffffffffff01"},
        {"ImportInitFehlschlag", baue<MImportXMLInitStoerAntwort>([](auto& m) {
             // A negative int32 is extended to 64 bits before it is written, which takes ten
             // bytes: nine times ff and a final 01.
             m.set_dbid(-1);
             m.set_errmsg("x");
         }),
         "08ffffffffffffffffff01120178"},
        {"ImportNetzGespeichert", baue<MImportXMLNetzAntwort>([](auto&) {}), ""},
        {"GibStoerungIdNull", baue<CStoerungAnfrage>([](auto& m) { m.set_stid(0); }), ""},
        {"DatensatzBasisNichtGefunden", baue<MGibDatensatzBasisAntwort>([](auto& m) { m.set_found(false); }), ""},
        {"LeererBaum", baue<MKBNetzeAntwort>([](auto& m) { m.mutable_item_tree(); }), "1200"},
        {"ZeileDbidNullIstDa", baue<MKBListItem>([](auto& m) { m.set_dbid(0); }), "1800"},
        {"ZelleSchluesselNull", baue<MKBListItem>([](auto& m) { (*m.mutable_data())[0].set_strval(""); }),
         "2206" "0800" "12020a00"},
        {"VariantIntNullIstDa", baue<MVariant>([](auto& m) { m.set_intval(0); }), "3800"},
        {"VariantLeererTextIstDa", baue<MVariant>([](auto& m) { m.set_strval(""); }), "0a00"},
        {"VariantOhneMember", baue<MVariant>([](auto&) {}), ""},
        {"VariantZeitstempel", baue<MVariant>([](auto& m) { m.mutable_tsval()->set_seconds(10); }), "2202080a"},
        {"DoubleMinusNullGeschrieben", baue<MCFe_base>([](auto& m) { m.set_fausdauer(-0.0); }),
         "490000000000000080"},
        {"DoublePlusNullNicht", baue<MCFe_base>([](auto& m) { m.set_fausdauer(0.0); }), ""},
        {"SchadenDefaultZwei", baue<MCFe_base>([](auto& m) { m.set_fschaden(2); }), "5002"},
        {"LeereZeitImStufenbasisteil", baue<MCVu_base>([](auto& m) { m.mutable_fbeginn(); }), "0a00"},
        {"FehlerortBeideTeile", baue<MFehlerort>([](auto& m) {
             // fa03 is a tag of two bytes: 0x7a + 3 * 128 = 506 = 63 * 8 + 2, so field 63. The
             // empty text in the list is written with length 0, as a list element is not left out
             // for being empty.
             m.mutable_b();
             m.mutable_fe()->add_fschaedennr("");
         }),
         "0a00" "1203fa0300"},
        {"Int32ListeMinusEins", baue<MInt32List>([](auto& m) { m.add_il(-1); }), "0a0affffffffffffffffff01"},
        {"Int32ListeLeer", baue<MInt32List>([](auto&) {}), ""},
        {"PruefstatusMapNullUndFalse",
         baue<MCStoerung>([](auto& m) { (*m.mutable_fpruefstatus_vek())[0] = false; }), "e20104080010 00"},
        {"FeldzahlStationstyp19", baue<MCGGDatensatz>([](auto& m) { (*m.mutable_evdnf_feld_ortstationstyp())[19] = 2.0; }),
         "ea010b0813110000000000000040"},
        {"KomponentenGepackt", baue<MCGGDatensatz>([](auto& m) {
             m.add_fkomponenten(1);
             m.add_fkomponenten(2);
         }),
         "ba02020102"},
        {"NetzIdMinusEinsImBasisteil", baue<MCGGDatensatzBasis>([](auto& m) { m.set_fiddatenbank(-1); }),
         "20ffffffffffffffffff01"},
        {"StoerungsIdImVollteil", baue<MCStoerung>([](auto& m) { m.set_fiddatenbank(17); }), "9001" "11"},
        {"StoerungBasisVorVollteil", baue<MStoerung>([](auto& m) {
             m.mutable_st();
             m.mutable_b();
         }),
         "0a001200"},
        {"NetzIdImStoerungsbasisteil", baue<MCSt_base>([](auto& m) { m.set_netzid(-1); }),
         "c801ffffffffffffffffff01"},
        {"ErgallLeerIstEinEintrag", baue<MBasisAuswertungen>([](auto& m) { m.add_ergall(); }), "9a0100"},
        {"AuswertungKlasseVU1", baue<MAuswertungAnfrage>([](auto& m) {
             // 28 is 1c. 8201 is the tag of field 16, the first number that needs two bytes,
             // followed by length 0 for the empty but present vu1.
             m.set_class_id(28);
             m.mutable_vu1();
         }),
         "081c820100"},
        {"AuswertungNetzKlasseNull", baue<MAuswertungAnfrage>([](auto& m) { m.mutable_netz(); }), "5200"},
        {"AuswertungsschluesselSeqUnsigned", baue<MCASchluessel>([](auto& m) { m.set_seq(1); }), "5001"},
        {"EvuMapLeererWert", baue<MEvuMapAntwort>([](auto& m) { (*m.mutable_evu_map())["7"] = ""; }),
         "0a050a01371200"},
        {"ModulrechteGepackt", baue<o2_login::MInitAnwort>([](auto& m) {
             m.add_module_rights(1);
             m.add_module_rights(4);
         }),
         "2a020104"},
        {"KennwortVergleichswertLeerIstDa", baue<o2_login::MAnwKennw>([](auto& m) { m.set_curr_kenn(""); }), "1200"},
        {"LoginOhneAenderungen", baue<o2_login::MLoginAntwort>([](auto& m) { m.set_login_ok(true); }), "0801"},
        {"LoginMitLeeremSessionChanged", baue<o2_login::MLoginAntwort>([](auto& m) { m.mutable_sc(); }), "1200"},
        {"DbSessionNull", baue<o2_login::MMakeDBSessionAntwort>([](auto& m) { m.set_session_id(0); }), ""},
        {"GruppeMinusEins", baue<o2_session::MAnmeldenAnfrage>([](auto& m) { m.set_gruppenid(-1); }),
         "10ffffffffffffffffff01"},
        {"NetzRechtNichtGesetzt", baue<o2_session::MGibNetzRechtAntwort>([](auto& m) { m.set_aclright(99999999); }),
         "08ffc1d72f"},
        {"CheckSteuerVarGleich", baue<o2_session::MCheckSteuerVarAntwort>([](auto& m) { m.set_ok(true); }), "0801"},
        {"UpdateSteuerVarIstDieVariante", baue<o2_session::MSteuerVariant>([](auto& m) { m.set_schluessel("a"); }),
         "0a0161"},
        {"UpdateSessionVarVerschachtelt",
         baue<o2_session::MUpdateSessionVarAnfrage>([](auto& m) { m.mutable_sessvar()->set_schluessel("a"); }),
         "0a030a0161"},
        {"SessionVariantUngueltigMitInt", baue<o2_session::MSessionVariant>([](auto& m) {
             // valid has no presence here, so false leaves no trace and the 5 of field 4 remains.
             m.set_valid(false);
             m.set_intval(5);
         }),
         "2005"},
        {"SteuerVariantDouble", baue<o2_session::MSteuerVariant>([](auto& m) {
             // 39 is field 7 with eight bytes; 1.0 is 3ff0000000000000 and goes out with the
             // lowest byte first.
             m.set_valid(true);
             m.set_doubleval(1.0);
         }),
         "1001" "39000000000000f03f"},
    };
    return f;
}

TEST(Nachrichten, DrahtformWieDasSchema)
{
    for (const Drahtfall& f : drahtfaelle()) {
        std::string erwartet = f.hex;
        erwartet.erase(std::remove(erwartet.begin(), erwartet.end(), ' '), erwartet.end());
        EXPECT_EQ(hex(f.nachricht()), erwartet) << f.name;
    }
}

// A text that is not UTF-8 is written (with a log line) but rejected when read.
TEST(Nachrichten, UngueltigesUtf8WirdBeimLesenAbgewiesen)
{
    // The byte 0xE4 announces a three-byte sequence in UTF-8, and no continuation byte follows, so
    // it is invalid.
    const std::string e4 = "\xE4";
    const struct {
        const char* feld;
        const Message* art;
        std::function<std::string()> nachricht;
    } faelle[] = {
        {"MStringPair.value", &o2_zevav::MStringPair::default_instance(),
         baue<o2_zevav::MStringPair>([&](auto& m) { m.set_value(e4); })},
        {"MCStoerung.fanlass_edfs in MStoerung", &o2_zevav::MStoerung::default_instance(),
         baue<o2_zevav::MStoerung>([&](auto& m) { m.mutable_st()->set_fanlass_edfs(e4); })},
        {"MEvuMapAntwort.evu_map key", &o2_zevav::MEvuMapAntwort::default_instance(),
         baue<o2_zevav::MEvuMapAntwort>([&](auto& m) { (*m.mutable_evu_map())[e4] = "x"; })},
        {"MStringList.sl", &o2_zevav::MStringList::default_instance(), baue<o2_zevav::MStringList>([&](auto& m) {
             m.add_sl("ok");
             m.add_sl(e4);
         })},
        {"MSessionVariant.strval", &o2_session::MSessionVariant::default_instance(),
         baue<o2_session::MSessionVariant>([&](auto& m) { m.set_strval(e4); })},
    };
    for (const auto& f : faelle) {
        const std::string draht = f.nachricht();
        EXPECT_FALSE(draht.empty()) << f.feld;
        std::unique_ptr<Message> m(f.art->New());
        EXPECT_FALSE(m->ParseFromString(draht)) << f.feld;
    }
    // Counter-check: an umlaut in proper UTF-8 passes, so the refusal of the same field above
    // comes from the encoding.
    o2_zevav::MStringPair gut;
    EXPECT_TRUE(gut.ParseFromString(baue<o2_zevav::MStringPair>([](auto& m) { m.set_value("Prüfstatus"); })()));
    EXPECT_EQ(gut.value(), "Prüfstatus");
}

// Field numbers that a message does not declare are kept and written again
// after the known fields.
TEST(Nachrichten, UnbekannteFelderWerdenWeitergegeben)
{
    // In the first case 2001 is the undeclared field 4 and moves behind 0801. In the second the
    // undeclared field 1 also goes to the end, although its number is lower than that of the known
    // field 2.
    const struct {
        const Message* art;
        const char* ein;
        const char* aus;
    } faelle[] = {
        {&o2_zevav::MSchreibbNetzAntwort::default_instance(), "2001" "0801", "0801" "2001"},
        {&o2_zevav::MNeueStoeAnfrage::default_instance(), "0807" "1200", "1200" "0807"},
        {&o2_zevav::MNetzFilterAntwort::default_instance(), "0a0161", "0a0161"},
    };
    for (const auto& f : faelle) {
        std::unique_ptr<Message> m(f.art->New());
        ASSERT_TRUE(m->ParseFromString(bytes(f.ein))) << f.art->GetTypeName();
        EXPECT_EQ(hex(m->SerializeAsString()), f.aus) << f.art->GetTypeName();
    }
}

// Lists given unpacked are read like packed ones.
TEST(Nachrichten, UngepackteListenWerdenGelesen)
{
    o2_zevav::MInt32List l;
    // 08 is field 1 as a varint, once per element; the packed form would start with 0a. The values
    // are 5, -1 in ten bytes, and 7.
    ASSERT_TRUE(l.ParseFromString(bytes("0805" "08ffffffffffffffffff01" "0807")));
    ASSERT_EQ(l.il_size(), 3);
    EXPECT_EQ(l.il(1), -1);
    EXPECT_EQ(l.il(2), 7);

    o2_zevav::MAuswertungsjahreAntwort j;
    // e80f is 0x68 + 15 * 128 = 2024, and e90f is one more.
    ASSERT_TRUE(j.ParseFromString(bytes("08e80f" "08e90f")));
    ASSERT_EQ(j.jahre_size(), 2);
    EXPECT_EQ(j.jahre(1), 2025);
}

// Setting a member of a oneof drops the member held before.
TEST(Nachrichten, OneofHaeltEinMember)
{
    o2_zevav::MVariant v;
    v.mutable_datetimeval()->mutable_dateval()->set_year(2024);
    v.set_strval("5");
    EXPECT_EQ(v.value_case(), o2_zevav::MVariant::kStrval);
    EXPECT_FALSE(v.has_datetimeval());
    // Nothing of the year is left: 0a 01 35 is field 1 with the one character 5.
    EXPECT_EQ(hex(v.SerializeAsString()), "0a0135");

    o2_zevav::MAuswertungAnfrage a;
    EXPECT_EQ(static_cast<int>(a.speziell_case()), 0);
    a.mutable_stoeliste();
    a.mutable_fortliste();
    // The case value is the field number of the member held: 19 for fortliste, and 0 while nothing
    // is set.
    EXPECT_EQ(static_cast<int>(a.speziell_case()), 19);
    EXPECT_FALSE(a.has_stoeliste());
}

}  // namespace
