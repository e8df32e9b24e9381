// Start-up registration of the ten schema files. This program uses no
// generated class: everything it finds, the generated pool knows from the
// registration that ran before main.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FileDescriptor;
using google::protobuf::FileDescriptorProto;
using google::protobuf::MethodDescriptor;
using google::protobuf::ServiceDescriptor;

// The generated pool belongs to the protobuf library and lives for the whole process, so the
// reference and each descriptor found through it stay valid and are not freed here. A lookup for
// an unregistered name returns null, which the tests check before they use the result.
const DescriptorPool& pool() { return *DescriptorPool::generated_pool(); }

// One expected row per schema file. The first test compares the row with the registered
// descriptor, so a change to a .proto file has to be carried into its row here.
struct Schema {
    const char* name;
    // The package declared inside the file, which need not match the file name: o2_steuervar.proto
    // and o2_sessionvar.proto both declare o2_session.
    const char* paket;
    // Direct imports in the order the file lists them; the test compares position by position, so
    // swapping two imports fails.
    std::vector<std::string> importe;
    bool oeffentlicher_import;
    int nachrichten;  // map entries included
    // Each map field also produces one nested entry message, so it counts here and again in
    // nachrichten. For o2_zevav.proto, 58 messages with 20 map fields leave 38 top-level messages.
    int map_felder;
    // Fields written with the optional keyword. Protobuf wraps each of them in a synthetic oneof,
    // which is not part of the oneofs count.
    int optionale_felder;
    int oneofs;
    const char* dienst;  // "" = none
    // Compared only when dienst is not empty; rows without a service carry 0.
    int rpcs;
    size_t laenge;  // serialized descriptor in bytes
};

// Lengths of the serialized descriptors: any other length means that a name,
// number, label, order or option differs. MBasisAuswertungen field 10 is
// called erg_all_anz instead of erg_all (four characters more), since
// protobuf 3.21 refuses erg_all beside ergall; the length of o2_zevav.proto is
// that of the file whose fields were checked against their tables.
// MLockStoerungAnfrage field 2 verwaltung: 20 bytes, field 3 sperrart: 18.
// The fault's protection and voltage-dip rows (MCStoerung fields 110 to 113,
// MStoerungsZeile with its value message) add two messages and 316 bytes;
// the job-order rows (fields 114 and 115) 76 bytes. Copying networks into
// another report year (kopiereNetze with its request and answer) adds two
// messages, one optional field, one call and 332 bytes. The ids of the
// stored rows (MStoerungsZeilenIds) add a message and 90 bytes, their field
// in the three save answers 153 bytes. Many faults or networks in one call
// (gibStoerungen and gibNetze with their requests and answers) add four
// messages, two calls and 336 bytes. Result values and rows in typed
// columns (MWertSpalte, MWertTabelle, MErgebnisZeilen in place of the row
// entry of variant values) add two messages and 195 bytes.
const std::vector<Schema>& schemas()
{
    // Built once on the first call and then shared by reference. The sums keep a base and its
    // later additions apart, as explained above: for o2_zevav.proto the message count is 51 + 2 +
    // 1 + 4 = 58 and the length 11940 + 316 + 76 + 90 + 29 + 336 = 12787 bytes. A schema change
    // usually touches several columns of a row, and the totals at the end of the first test as
    // well.
    static const std::vector<Schema> s = {
        {"o2_util.proto", "o2_zevav", {"google/protobuf/timestamp.proto"}, false, 9, 0, 0, 1, "", 0, 922},
        {"o2_zevav_kb.proto", "o2_zevav", {"o2_util.proto"}, false, 7, 1, 2, 0, "", 0, 621},
        {"o2_zevav.proto", "o2_zevav", {"o2_util.proto", "o2_zevav_kb.proto"}, false, 51 + 2 + 1 + 4, 20, 9, 0,
         "CStoerungService", 12 + 2, 11940 + 316 + 76 + 90 + 29 + 336},
        {"o2_ux_zevav.proto", "o2_zevav", {"o2_zevav.proto", "o2_util.proto"}, false, 52 + 2, 1, 15 + 1 + 1, 0,
         "CUXZevavService", 27 + 1, 4906 + 28 + 20 + 18 + 523 + 1176 + 332 + 153},
        {"o2_zevav_auswertung.proto", "o2_zevav", {"o2_util.proto"}, false, 19 + 2, 0, 0, 1,
         "ZevavAuswertungService", 1, 4494 + 4 + 195},
        {"o2_session_upd.proto", "o2_session", {}, false, 3, 0, 0, 2, "", 0, 476},
        {"o2_session.proto", "o2_session", {"o2_session_upd.proto"}, false, 15, 0, 0, 0,
         "SessionService", 9, 1763},
        {"o2_login.proto", "o2_login", {"o2_session_upd.proto"}, true, 14, 0, 3, 0, "LoginService", 8,
         1391},
        {"o2_steuervar.proto", "o2_session", {"o2_session_upd.proto"}, false, 3, 0, 1, 0,
         "SteuerVarService", 2, 465},
        {"o2_sessionvar.proto", "o2_session", {"o2_session_upd.proto"}, false, 4, 0, 1, 0,
         "SessionVarService", 2, 555},
    };
    return s;
}

// Running counts for one schema file. The test creates a fresh one for each file, because zaehle
// only adds and never resets.
struct Zaehler {
    int nachrichten = 0, map_felder = 0, optionale = 0, oneofs = 0;
};

// Adds a message and everything nested in it to z. The caller passes each top-level message once;
// the recursion reaches the map entries, which is why they are included in nachrichten.
void zaehle(const Descriptor* d, Zaehler& z)
{
    ++z.nachrichten;
    // The real count leaves out the synthetic oneofs of optional fields. With oneof_decl_count,
    // o2_login.proto would report 3 for its three optional fields instead of the expected 0.
    z.oneofs += d->real_oneof_decl_count();
    for (int i = 0; i < d->field_count(); ++i) {
        z.map_felder += d->field(i)->is_map() ? 1 : 0;
        // Asks for the keyword itself: in proto3 a plain singular field also has the label
        // optional, so the label could not tell the two apart.
        z.optionale += d->field(i)->has_optional_keyword() ? 1 : 0;
    }
    for (int i = 0; i < d->nested_type_count(); ++i)
        zaehle(d->nested_type(i), z);
}

// Schema rules that hold for every message: only map entries are nested, no
// enum, no extension, no message option but the map-entry one, fields in
// ascending numbers.
void pruefe_regeln(const Descriptor* d)
{
    // Adds the message name to each failure below. In the recursion the traces stack up, so a
    // failure in a map entry also shows the message that contains it.
    SCOPED_TRACE(d->full_name());
    EXPECT_EQ(d->enum_type_count(), 0);
    EXPECT_EQ(d->extension_count(), 0);
    EXPECT_EQ(d->extension_range_count(), 0);
    EXPECT_EQ(d->reserved_range_count(), 0);
    // field(i) follows declaration order, so this compares each field with the one declared before
    // it. Starting at 1 lets messages with no field or a single one pass without a comparison.
    for (int i = 1; i < d->field_count(); ++i)
        EXPECT_LT(d->field(i - 1)->number(), d->field(i)->number());
    // Zero bytes means that no field option is set, such as packed or deprecated.
    for (int i = 0; i < d->field_count(); ++i)
        EXPECT_EQ(d->field(i)->options().ByteSizeLong(), 0u) << d->field(i)->name();
    for (int i = 0; i < d->nested_type_count(); ++i) {
        // Protobuf generates the entry type for a map field and sets map_entry on it; a message
        // nested by hand does not have this option and fails here. The entry is then held to the
        // same rules as its parent.
        EXPECT_TRUE(d->nested_type(i)->options().map_entry()) << d->nested_type(i)->name();
        pruefe_regeln(d->nested_type(i));
    }
}

// Takes each row of schemas() through lookup, file properties, imports, message counts, service
// and length, then compares the totals over all files. EXPECT lets the remaining checks run,
// whereas a failed ASSERT ends the whole test, including the files still to come and the totals.
TEST(Registrierung, JedeSchemadateiIstBeimStartBekannt)
{
    int nachrichten = 0, dienste = 0, rpcs = 0;
    for (const Schema& s : schemas()) {
        SCOPED_TRACE(s.name);
        const FileDescriptor* f = pool().FindFileByName(s.name);
        // Must be an ASSERT, since every following line dereferences f.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->package(), s.paket);
        EXPECT_EQ(f->syntax(), FileDescriptor::SYNTAX_PROTO3);
        EXPECT_EQ(f->options().ByteSizeLong(), 0u);
        EXPECT_EQ(f->enum_type_count(), 0);
        EXPECT_EQ(f->extension_count(), 0);

        // Stops on a different count because the loop below indexes s.importe by the descriptor's
        // count, and operator[] does not check the range.
        ASSERT_EQ(f->dependency_count(), static_cast<int>(s.importe.size()));
        for (int i = 0; i < f->dependency_count(); ++i)
            EXPECT_EQ(f->dependency(i)->name(), s.importe[i]);
        // Only the o2_login.proto row expects a public import. It still appears among the ordinary
        // dependencies, so it is listed in importe too.
        EXPECT_EQ(f->public_dependency_count(), s.oeffentlicher_import ? 1 : 0);

        Zaehler z;
        for (int i = 0; i < f->message_type_count(); ++i) {
            zaehle(f->message_type(i), z);
            pruefe_regeln(f->message_type(i));
        }
        EXPECT_EQ(z.nachrichten, s.nachrichten);
        EXPECT_EQ(z.map_felder, s.map_felder);
        EXPECT_EQ(z.optionale, s.optionale_felder);
        EXPECT_EQ(z.oneofs, s.oneofs);

        // *s.dienst reads the first character, which is the terminating zero for "", so a row
        // without a service expects 0. The pointer itself must therefore never be null. The ASSERT
        // also guards the service(0) calls below.
        ASSERT_EQ(f->service_count(), *s.dienst ? 1 : 0);
        if (*s.dienst) {
            EXPECT_EQ(f->service(0)->name(), s.dienst);
            EXPECT_EQ(f->service(0)->method_count(), s.rpcs);
            ++dienste;
            rpcs += f->service(0)->method_count();
        }

        // Turns the descriptor back into its message form so that its serialized size can be
        // measured. CopyTo leaves out source locations and JSON names, so comments and layout in
        // the .proto file do not affect the length.
        FileDescriptorProto p;
        f->CopyTo(&p);
        EXPECT_EQ(p.ByteSizeLong(), s.laenge);
        nachrichten += z.nachrichten;
    }
    // Guards against a row being dropped from the table, which the loop alone would not notice.
    EXPECT_EQ(schemas().size(), 10u);
    // Sum over the rows in table order: 9 + 7 + 58 + 54 + 21 + 3 + 15 + 14 + 3 + 4 = 188. A new
    // message has to be added both to its row and here.
    EXPECT_EQ(nachrichten, 188);
    EXPECT_EQ(dienste, 7);
    // 14 + 28 + 1 + 9 + 8 + 2 + 2 = 64 calls in the seven services; the last test expects the same
    // total from its own table.
    EXPECT_EQ(rpcs, 64);
}

// Looks types up by full name and checks which file declares them. The prefix is the package, so
// o2_session.MUpdateSteuerVarAntwort comes from o2_steuervar.proto, while the same message under
// o2_steuervar must not be found.
TEST(Registrierung, TypenNachPaketNichtNachDateiname)
{
    struct Fall {
        const char* typ;
        const char* datei;  // nullptr = not found
    };
    // The two Entry rows are map entries, named after their map field in camel case plus "Entry"
    // and nested in the message. Timestamp is present because o2_util.proto imports it. The last
    // three rows put a real message name behind a wrong package and must yield null.
    const Fall faelle[] = {
        {"o2_zevav.MVariant", "o2_util.proto"},
        {"o2_session.MUpdateSteuerVarAntwort", "o2_steuervar.proto"},
        {"o2_login.MLoginAntwort", "o2_login.proto"},
        {"o2_session.MSessionChanged", "o2_session_upd.proto"},
        {"o2_zevav.MCGGDatensatz.EVDNFFeldOrtStationstypEntry", "o2_zevav.proto"},
        {"o2_zevav.MEvuMapAntwort.EvuMapEntry", "o2_ux_zevav.proto"},
        {"o2_zevav.MAuswertungAnfrage", "o2_zevav_auswertung.proto"},
        {"google.protobuf.Timestamp", "google/protobuf/timestamp.proto"},
        {"o2_util.MVariant", nullptr},
        {"o2_steuervar.MUpdateSteuerVarAntwort", nullptr},
        {"o2_session.MLoginAntwort", nullptr},
    };
    for (const Fall& f : faelle) {
        const Descriptor* d = pool().FindMessageTypeByName(f.typ);
        if (!f.datei) {
            EXPECT_EQ(d, nullptr) << f.typ;
            // The expected result here is null, so the file check below must not be reached.
            continue;
        }
        ASSERT_NE(d, nullptr) << f.typ;
        EXPECT_EQ(d->file()->name(), f.datei) << f.typ;
    }
    // o2_login sees the variant messages through its public import.
    const Descriptor* login = pool().FindMessageTypeByName("o2_login.MLoginAntwort");
    ASSERT_NE(login, nullptr);
    // A public import makes the type visible but does not rename it: the field's type keeps the
    // package o2_session although the message holding it belongs to o2_login.
    EXPECT_EQ(login->FindFieldByName("sc")->message_type()->full_name(), "o2_session.MSessionChanged");
}

// Every rpc of the seven services, in declaration order: name, request, answer.
struct Rpc {
    // Simple name without package or service, compared exactly, including case: the schema has
    // both LeseNetz and leseHistorie.
    const char* name;
    // Request and answer types are full names with the package, as full_name() returns them,
    // without a leading dot.
    const char* anfrage;
    const char* antwort;
};
// One service under its full name, as FindServiceByName expects it; schemas() holds only the
// simple name.
struct Dienst {
    const char* name;
    std::vector<Rpc> rpcs;
};

// The expected calls of each service, built once and shared. The order inside a service is part of
// the expectation, so a new call belongs at the position where the schema declares it. The number
// of calls must also agree with the rpcs column of schemas().
const std::vector<Dienst>& dienste()
{
    static const std::vector<Dienst> d = {
        {"o2_zevav.CStoerungService",
         {{"gibNetz", "o2_zevav.CNetzAnfrage", "o2_zevav.MNetzAntwort"},
          {"gibNetzViaSchluessel", "o2_zevav.MNetzAnfrageSchluessel", "o2_zevav.MNetzAntwort"},
          {"istNetzVorhanden", "o2_zevav.MNetzAnfrageSchluessel", "o2_zevav.MIstNetzVorhandenAntwort"},
          {"gib_datensatz_basis", "o2_zevav.MGibDatensatzBasisAnfrage", "o2_zevav.MGibDatensatzBasisAntwort"},
          {"gibStoerung", "o2_zevav.CStoerungAnfrage", "o2_zevav.CStoerungAntwort"},
          {"gibStoerungen", "o2_zevav.MStoerungenAnfrage", "o2_zevav.MStoerungenAntwort"},
          {"gibNetze", "o2_zevav.MNetzeAnfrage", "o2_zevav.MNetzeAntwort"},
          {"verknuepfe_stoerung_mit_gg", "o2_zevav.MVerknuepfeStoeAnfrage", "o2_zevav.MVerknuepfeStoeAntwort"},
          {"gib_vorhandene_stoerung", "o2_zevav.MGibVorhStoerAnfrage", "o2_zevav.MGibVorhStoerAntwort"},
          {"importXMLNetz", "o2_zevav.MImportXMLNetzAnfrage", "o2_zevav.MImportXMLNetzAntwort"},
          {"importXMLInitStoer", "o2_zevav.MImportXMLInitStoerAnfrage", "o2_zevav.MImportXMLInitStoerAntwort"},
          {"importXMLStoer", "o2_zevav.MImportXMLStoerAnfrage", "o2_zevav.MImportXMLStoerAntwort"},
          {"gibKBNetze", "o2_zevav.MKBNetzeAnfrage", "o2_zevav.MKBNetzeAntwort"},
          {"gibKBStoerungen", "o2_zevav.MKBStoerungenAnfrage", "o2_zevav.MKBStoerungenAntwort"}}},
        {"o2_zevav.CUXZevavService",
         {{"LeseNetz", "o2_zevav.MLeseNetzAnfrage", "o2_zevav.MLeseNetzAntwort"},
          {"gibNetzID", "o2_zevav.MGibNetzAnfrage", "o2_zevav.MGibNetzAntwort"},
          {"neuesNetz", "o2_zevav.MNeuesNetzAnfrage", "o2_zevav.MNeuesNetzAntwort"},
          {"SchreibeNetzPrivat", "o2_zevav.MSchreibeNetzAnfrage", "o2_zevav.MSchreibeNetzAntwort"},
          {"loescheNetz", "o2_zevav.MLoescheNetzAnfrage", "o2_zevav.MLoescheNetzAntwort"},
          {"schreibberechtigungNetz", "o2_zevav.MSchreibbNetzAnfrage", "o2_zevav.MSchreibbNetzAntwort"},
          {"kopiereNetze", "o2_zevav.MKopiereNetzeAnfrage", "o2_zevav.MKopiereNetzeAntwort"},
          {"LeseEineStoerung", "o2_zevav.MLeseEineStoerungAnfrage", "o2_zevav.MLeseEineStoerungAntwort"},
          {"lockStoerung", "o2_zevav.MLockStoerungAnfrage", "o2_zevav.MLockStoerungAntwort"},
          {"loescheLockStoerung", "o2_zevav.MLockStoerungAnfrage", "o2_zevav.MLoescheLockStoerungAntwort"},
          {"neueStoerung", "o2_zevav.MNeueStoeAnfrage", "o2_zevav.MNeueStoeAntwort"},
          {"SchreibeStoerung", "o2_zevav.MSchreibeStoeAnfrage", "o2_zevav.MSchreibeStoeAntwort"},
          {"SyncStoerung", "o2_zevav.MSyncStoeAnfrage", "o2_zevav.MSyncStoeAntwort"},
          {"schreibeHistorie", "o2_zevav.MSchreibeHistorieAnfrage", "o2_zevav.MSchreibeHistorieAntwort"},
          {"leseHistorie", "o2_zevav.MLeseHistorieAnfrage", "o2_zevav.MLeseHistorieAntwort"},
          {"loescheSpannungseinbruch", "o2_zevav.MLoescheSpannungseinbruchAnfrage",
           "o2_zevav.MLoescheSpannungseinbruchAntwort"},
          {"leseSmartMeterVU", "o2_zevav.MLeseSmartMeterVUAnfrage", "o2_zevav.MLeseSmartMeterVUAntwort"},
          {"schreibeSmartMeterVUId", "o2_zevav.MSmartMeterVUIdAnfrage", "o2_zevav.MSmartMeterVUIdAntwort"},
          {"entferneSmartMeterVUId", "o2_zevav.MSmartMeterVUIdAnfrage", "o2_zevav.MSmartMeterVUIdAntwort"},
          {"loescheStoerung", "o2_zevav.MLoescheStoerungAnfrage", "o2_zevav.MLoescheStoerungAntwort"},
          {"readVU", "o2_zevav.MReadVUAnfrage", "o2_zevav.MReadVUAntwort"},
          {"neuesNetzPrivat", "o2_zevav.MNeuesNetzAnfrage", "o2_zevav.MNeuesNetzAntwort"},
          {"holeAuswertungsJahre", "o2_zevav.MAuswertungsjahreAnfrage", "o2_zevav.MAuswertungsjahreAntwort"},
          {"holeEvuMap", "o2_zevav.MEvuMapAnfrage", "o2_zevav.MEvuMapAntwort"},
          {"holeSpannungsgruppen", "o2_zevav.MSpannungsgruppenAnfrage", "o2_zevav.MSpannungsgruppenAntwort"},
          {"gib_netz_liste", "o2_zevav.MGibNetzListeAnfrage", "o2_zevav.MGibNetzListeAntwort"},
          {"gib_jahr_liste", "o2_zevav.MGibJahrListeAnfrage", "o2_zevav.MGibJahrListeAntwort"},
          {"netzfilter_aktiv", "o2_zevav.MNetzFilterAnfrage", "o2_zevav.MNetzFilterAntwort"}}},
        {"o2_zevav.ZevavAuswertungService",
         {{"erstelleAuswertung", "o2_zevav.MAuswertungAnfrage", "o2_zevav.MAuswertungAntwort"}}},
        {"o2_session.SessionService",
         {{"basis_zugang", "o2_session.MBasisZugangAnfrage", "o2_session.MBasisZugangAntwort"},
          {"benutzer_anmelden", "o2_session.MAnmeldenAnfrage", "o2_session.MBenutzerAnmeldenAntwort"},
          {"makeSession", "o2_session.MMakeSessionAnfrage", "o2_session.MMakeSessionAntwort"},
          {"debugFetchAllSessionData", "o2_session.MFetchAllSessReq", "o2_session.MFetchAllSessRep"},
          {"gib_netz_recht", "o2_session.MGibNetzRechtAnfrage", "o2_session.MGibNetzRechtAntwort"},
          {"bdarf_lesen", "o2_session.MDarfAnfrage", "o2_session.MDarfAntwort"},
          {"bdarf_nschreiben", "o2_session.MDarfAnfrage", "o2_session.MDarfAntwort"},
          {"bdarf_sschreiben", "o2_session.MDarfAnfrage", "o2_session.MDarfAntwort"},
          {"aclright_ngruppe_vorhanden", "o2_session.MGruppeVorAnfrage", "o2_session.MGruppeVorAntwort"}}},
        {"o2_login.LoginService",
         {{"gibInit", "o2_login.MInitAnfrage", "o2_login.MInitAnwort"},
          {"gibIstAnwender", "o2_login.MInitAnfrage", "o2_login.MIstAnwenderAntwort"},
          {"gibAnwenderListe", "o2_login.MAnwListeAnfrage", "o2_login.MAnwListeAntwort"},
          {"gibAnwenderKennwort", "o2_login.MInitAnfrage", "o2_login.MAnwKennw"},
          {"login", "o2_login.MLoginAnfrage", "o2_login.MLoginAntwort"},
          {"logoff", "o2_login.MLogoffAnfrage", "o2_login.MLogoffAntwort"},
          {"makeDBSession", "o2_login.MMakeDBSessionAnfrage", "o2_login.MMakeDBSessionAntwort"},
          {"passwd_aendern", "o2_login.MPasswdAendernAnfrage", "o2_login.MPasswdAendernAntwort"}}},
        {"o2_session.SteuerVarService",
         {{"updateSteuerVar", "o2_session.MSteuerVariant", "o2_session.MUpdateSteuerVarAntwort"},
          {"checkSteuerVar", "o2_session.MCheckSteuerVarAnfrage", "o2_session.MCheckSteuerVarAntwort"}}},
        {"o2_session.SessionVarService",
         {{"updateSessionVar", "o2_session.MUpdateSessionVarAnfrage", "o2_session.MUpdateSessionVarAntwort"},
          {"checkSessionVar", "o2_session.MCheckSessionVarAnfrage", "o2_session.MCheckSessionVarAntwort"}}},
    };
    return d;
}

// Compares each service with its table row, position by position. If two calls swap places in the
// schema, both positions fail, even though the count stays the same.
TEST(Registrierung, DiensteUndIhreRpcs)
{
    size_t summe = 0;
    for (const Dienst& d : dienste()) {
        SCOPED_TRACE(d.name);
        const ServiceDescriptor* s = pool().FindServiceByName(d.name);
        ASSERT_NE(s, nullptr);
        // The loop uses one index for the descriptor and the table, so unequal counts have to stop
        // the test before it starts.
        ASSERT_EQ(s->method_count(), static_cast<int>(d.rpcs.size()));
        for (int i = 0; i < s->method_count(); ++i) {
            const MethodDescriptor* m = s->method(i);
            SCOPED_TRACE(d.rpcs[i].name);
            EXPECT_EQ(m->name(), d.rpcs[i].name);
            EXPECT_EQ(m->input_type()->full_name(), d.rpcs[i].anfrage);
            EXPECT_EQ(m->output_type()->full_name(), d.rpcs[i].antwort);
            // Both directions must be unary: one request and one answer per call.
            EXPECT_FALSE(m->client_streaming());
            EXPECT_FALSE(m->server_streaming());
            // declared with an empty option body: options present and empty
            google::protobuf::MethodDescriptorProto p;
            // The copy is needed to see whether options are present: m->options() returns a
            // default instance when none were declared, which looks just like an empty body. In
            // the serialized file the empty body still takes two bytes per call, a tag and a zero
            // length, and these are part of laenge.
            m->CopyTo(&p);
            EXPECT_TRUE(p.has_options());
            EXPECT_EQ(p.options().ByteSizeLong(), 0u);
        }
        summe += d.rpcs.size();
    }
    // Catches a service missing from the table, since the loop checks only the services listed
    // there.
    EXPECT_EQ(summe, 64u);
}

}  // namespace
