// Session-variable store, access mode, connection file and variant messages.

#include "foundation/core/sessionvars.h"
#include "foundation/core/cfehler.h"
#include "tests/support/testhilfen.h"

#include "o2_session_upd.pb.h"

#include <google/protobuf/descriptor.pb.h>

#include <QDate>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The store is process-wide; each test starts in mode 0 without selection.
// Session records that a test selects must outlive it (the store keeps the
// reference), so they live in this table.
class Sitzungen : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // setze_modus(bool) leads to mode 1 or 2 in these tests, so the raw setter is what brings
        // mode 0 back.
        sv.setze_modus_wert(0);
        sv.hebe_session_auf();
        // Both built-in records belong to the process-wide store, so values left by an earlier
        // test would still be found here.
        sv.gib_self().fsessionvars.clear();
        sv.gib_server().fsessionvars.clear();
    }
    void TearDown() override
    {
        sv.setze_modus_wert(0);
        sv.hebe_session_auf();
    }
    // Hands out an emptied record for the id. The same id gives the same address again, because
    // the map entry is overwritten in place; a reference from an earlier call then sees the reset.
    static CSessionDaten& session(const QString& id)
    {
        // The map is allocated once and not deleted, so its records stay valid until the process
        // ends. std::map does not move entries when others are added.
        static std::map<QString, CSessionDaten>* tabelle = new std::map<QString, CSessionDaten>();
        CSessionDaten& s = (*tabelle)[id];
        s = CSessionDaten();
        s.fsession_id = id;
        return s;
    }
    CSessionVars& sv = CSessionVars::gib_instanz();
};

TEST_F(Sitzungen, EingebauteSitzungenUndModus)
{
    EXPECT_EQ(&CSessionVars::gib_instanz(), &sv);
    EXPECT_EQ(sv.gib_self().fanwender, QString("__self__"));
    EXPECT_EQ(sv.gib_server().fanwender, QString("_server_"));
    EXPECT_EQ(sv.gib_self().fanwender_id, -1);
    EXPECT_EQ(sv.gib_self().fgruppen_id, 0);

    // Mode 0 is neither server nor client; false then selects client mode 2 and true server mode
    // 1.
    EXPECT_EQ(sv.gib_modus(), 0);
    EXPECT_FALSE(sv.ist_server_modus());
    EXPECT_FALSE(sv.ist_client_modus());
    sv.setze_modus(false);
    EXPECT_EQ(sv.gib_modus(), 2);
    EXPECT_TRUE(sv.ist_client_modus());
    sv.setze_modus(true);
    EXPECT_EQ(sv.gib_modus(), 1);
    EXPECT_TRUE(sv.ist_server_modus());
}

TEST_F(Sitzungen, SessionvarNachModusUndAuswahl)
{
    // Without a mode the untyped setter still stores, in the record of gib_self(); the typed
    // setters store nothing in this mode.
    sv.setze_sessionvar("CUserMan/b_admin", true);  // mode 0
    EXPECT_EQ(sv.gib_self().gib_sessionvar("CUserMan/b_admin"), QVariant(true));

    sv.setze_modus(false);
    sv.setze_sessionvar("COVmisc/app_modus", 3);
    EXPECT_EQ(sv.gib_self().gib_sessionvar("COVmisc/app_modus"), QVariant(3));
    EXPECT_FALSE(sv.server_kennt_sessionvar("COVmisc/app_modus"));

    sv.setze_modus(true);
    sv.setze_sessionvar("CUserMan/meine_gruppenid", 7);
    EXPECT_EQ(sv.gib_server_sessionvar("CUserMan/meine_gruppenid"), QVariant(7));
    EXPECT_TRUE(sv.server_kennt_sessionvar("CUserMan/meine_gruppenid"));

    // From here on the selected record, not the server record, takes the writes. The server keeps
    // 7 while the session gets 8 and a change mark for that key.
    CSessionDaten& s = session("A");
    sv.waehle_session(s);
    EXPECT_TRUE(sv.gib_session_gewaehlt());
    EXPECT_EQ(&sv.gib_aktuelle_session(), &s);
    sv.setze_sessionvar("CUserMan/meine_gruppenid", 8);
    EXPECT_EQ(s.gib_sessionvar("CUserMan/meine_gruppenid"), QVariant(8));
    EXPECT_EQ(s.fgeaenderte_sessionvars.count("CUserMan/meine_gruppenid"), 1u);
    EXPECT_EQ(sv.gib_server_sessionvar("CUserMan/meine_gruppenid"), QVariant(7));
    EXPECT_EQ(sv.gib_aktuelle_sessionvar("CUserMan/meine_gruppenid"), QVariant(8));
    EXPECT_TRUE(sv.aktuelle_kennt_sessionvar("CUserMan/meine_gruppenid"));

    // Taking the selection back sends the next value to "_server_" again.
    sv.hebe_session_auf();
    EXPECT_FALSE(sv.gib_session_gewaehlt());
    sv.setze_sessionvar("CUserMan/meine_gruppenid", 9);
    EXPECT_EQ(sv.gib_server_sessionvar("CUserMan/meine_gruppenid"), QVariant(9));
    // Deselecting changes where writes go, not the record: it still holds 8.
    EXPECT_EQ(s.gib_sessionvar("CUserMan/meine_gruppenid"), QVariant(8));
}

// Typed accessors: the mode decides where a value goes and whether it is
// sent; in the server only a changed value is marked.
TEST_F(Sitzungen, TypisierteZugriffeNachModus)
{
    std::vector<std::pair<QString, QVariant>> gesendet;
    setze_sessionvar_sender([&](const QString& k, const QVariant& w) {
        gesendet.emplace_back(k, w);
        return true;
    });

    sv.setze_bool("CUserMan/b_admin", true);  // mode 0: nothing
    EXPECT_FALSE(sv.gib_bool("CUserMan/b_admin"));
    EXPECT_EQ(sv.gib_int("CUserMan/my_right"), 0);

    sv.setze_modus(false);
    sv.setze_session_aktiv(false);
    sv.setze_bool("CUserMan/b_admin", true);
    // With the session inactive the value is stored locally and readable, just not sent.
    EXPECT_TRUE(sv.gib_bool("CUserMan/b_admin"));
    EXPECT_TRUE(gesendet.empty());  // no session yet
    sv.setze_session_aktiv(true);
    sv.setze_wert("CUserMan/my_right", QVariant(5));
    sv.setze_int("CUserMan/meine_gruppenid", 3);
    EXPECT_EQ(sv.gib_int("CUserMan/my_right"), 5);
    // Two sends: the b_admin value set before the session became active is not sent later.
    ASSERT_EQ(gesendet.size(), 2u);
    EXPECT_EQ(gesendet[0].first, QString("CUserMan/my_right"));
    EXPECT_EQ(gesendet[1].second, QVariant(3u));
    // An unknown key reads as false, so a stored false and a missing value look the same to
    // gib_bool.
    EXPECT_FALSE(sv.gib_bool("CUserMan/gibt_es_nicht"));
    sv.setze_session_aktiv(false);

    sv.setze_modus(true);
    sv.setze_bool("CUserMan/b_admin", false);
    EXPECT_EQ(sv.gib_server_sessionvar("CUserMan/b_admin"), QVariant(false));
    CSessionDaten& s = session("T");
    // Written through the record itself, which leaves no change mark; the count of 0 below depends
    // on that.
    s.setze_sessionvar("CUserMan/b_admin", true);
    sv.waehle_session(s);
    EXPECT_TRUE(sv.gib_bool("CUserMan/b_admin"));
    sv.setze_bool("CUserMan/b_admin", true);  // unchanged: not marked
    EXPECT_EQ(s.fgeaenderte_sessionvars.count("CUserMan/b_admin"), 0u);
    sv.setze_bool("CUserMan/b_admin", false);
    EXPECT_EQ(s.fgeaenderte_sessionvars.count("CUserMan/b_admin"), 1u);
    EXPECT_FALSE(sv.gib_bool("CUserMan/b_admin"));
    EXPECT_EQ(gesendet.size(), 2u);  // the server sends nothing
    // The sender captures the local vector by reference, so it is removed here; later tests would
    // otherwise write to a destroyed object.
    setze_sessionvar_sender(nullptr);
}

TEST_F(Sitzungen, SteuervarDerAktuellenSitzung)
{
    sv.setze_modus(true);
    CSessionDaten& s = session("B");
    sv.waehle_session(s);
    // Storing the control variable and marking it as changed are two calls; the caller makes both.
    sv.setze_steuervar("/Privat/Netzfilter/Netzfilter aktiv", true);
    sv.markiere_steuervar_geaendert("/Privat/Netzfilter/Netzfilter aktiv");
    EXPECT_TRUE(s.steuervar_gleich("/Privat/Netzfilter/Netzfilter aktiv", true));
    EXPECT_FALSE(s.steuervar_gleich("/Privat/Netzfilter/Netzfilter aktiv", false));
    EXPECT_FALSE(s.steuervar_gleich("/fehlt", true));
    EXPECT_EQ(s.fgeaenderte_steuervars.count("/Privat/Netzfilter/Netzfilter aktiv"), 1u);
}

TEST_F(Sitzungen, AendereSteuervarNurVorhandene)
{
    CSessionDaten s;
    s.setze_steuervar("/a", 1);
    EXPECT_TRUE(s.aendere_steuervar("/a", 2));
    EXPECT_EQ(s.fsteuervars.value("/a"), QVariant(2));

    // Capture has to start before the call, and fetching the text ends it. The failed change
    // reports on standard output and leaves the map as it was.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(s.aendere_steuervar("/b", 3));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Steuer Schlüssel '/b' nicht gefunden\n");
    EXPECT_EQ(s.fsteuervars.size(), 1);
    EXPECT_FALSE(s.fsteuervars.contains("/b"));
}

TEST_F(Sitzungen, SessionvarEinesRecords)
{
    CSessionDaten s;
    EXPECT_FALSE(s.kennt_sessionvar("k"));
    EXPECT_TRUE(s.gib_sessionvar("k").isNull());
    EXPECT_FALSE(s.kennt_sessionvar("k"));  // reading inserts nothing
    EXPECT_TRUE(s.setze_sessionvar("k", QString("v")));
    EXPECT_TRUE(s.sessionvar_gleich("k", QString("v")));
    EXPECT_FALSE(s.sessionvar_gleich("k", QString("w")));
    EXPECT_FALSE(s.sessionvar_gleich("x", QString("v")));
}

TEST_F(Sitzungen, KomponentenAuswahl)
{
    CSessionDaten s;
    EXPECT_FALSE(s.kb_filter_aktiv());
    // The filter counts as active when the switch is on and the selection is not empty. The switch
    // is remembered, so the selection set next makes it active at once.
    s.setze_kb_filter(true);
    EXPECT_FALSE(s.kb_filter_aktiv());  // empty selection
    s.setze_kb_auswahl(CKbAuswahl{1, 2});
    EXPECT_TRUE(s.kb_filter_aktiv());
    // Switching off also empties the selection, so switching on again needs a new one.
    s.setze_kb_filter(false);
    EXPECT_FALSE(s.kb_filter_aktiv());
    EXPECT_TRUE(s.gib_kb_auswahl().isEmpty());
}

TEST_F(Sitzungen, KompatibilitaetsBericht)
{
    sv.setze_modus(true);
    CSessionDaten& c = session("C");
    sv.waehle_session(c);
    // The six reported keys cover each outcome: equal, different, known to the client alone, known
    // to the server alone, and two known to neither.
    c.setze_sessionvar("COVmisc/sn_skunden_version", 12);
    sv.setze_server_sessionvar("COVmisc/sn_skunden_version", 12);
    c.setze_sessionvar("CAmisc/skunden_version", 1);
    sv.setze_server_sessionvar("CAmisc/skunden_version", 2);
    c.setze_sessionvar("CInfoBasis/sboesterreich", false);
    sv.setze_server_sessionvar("CInfoBasis/skunden_version", 5);

    const QStringList zeilen = sv.pruefe_kompatibilitaet().split('\n');
    ASSERT_EQ(zeilen.size(), 8);  // header, six keys, empty after the last "\n"
    EXPECT_EQ(zeilen[0], "Kompatibilitaets Check ausgewaehlter Session Variablen:");
    EXPECT_EQ(zeilen[7], "");
    const QStringList rest = zeilen.mid(1, 6);
    EXPECT_TRUE(rest.contains("COVmisc/sn_skunden_version = 12 => OK"));
    EXPECT_TRUE(rest.contains("CAmisc/skunden_version server: 2 client: 1 = > NICHT OK"));
    EXPECT_TRUE(rest.contains("CInfoBasis/sboesterreich im Client bekannt, unbekannt im Server"));
    EXPECT_TRUE(rest.contains("CInfoBasis/skunden_version im Server bekannt, unbekannt im Client"));
    EXPECT_TRUE(rest.contains("CAmisc_Base/skunden_version in Server und Client unbekannt"));
    EXPECT_TRUE(rest.contains("COVmisc/sn_skundenversion_basis in Server und Client unbekannt"));
}

TEST_F(Sitzungen, Textausgaben)
{
    CSessionDaten s("hugo");
    s.fanwender_id = 42;
    s.fhost = "rechner";
    // Inserted as /b then /a, printed as /a then /b: the text follows key order, not insertion
    // order.
    s.setze_steuervar("/b", 2.5);
    s.setze_steuervar("/a", QString("x"));
    s.setze_sessionvar("K/v", true);
    EXPECT_EQ(s.gib_steuervars_text(), "--- Steuervars --------------\n/a := x\n/b := 2.5\n");
    EXPECT_EQ(s.gib_sessionvars_text(), "--- Sessionvars -------------\nK/v := true\n");

    testing::internal::CaptureStdout();
    s.gib_aus();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Anwender: hugo\nUser id: 42\nHost: rechner\nAnzahl steuervars: 2\nAnzahl sessionvars: 1\n");

    testing::internal::CaptureStdout();
    CSessionVars::melde_konsole(QString::fromUtf8("Sitzung geöffnet"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "O2 Sitzung geöffnet\n");
}

TEST_F(Sitzungen, EinstellungenDbDatei)
{
    // Just one line survives. Comment lines are skipped even with an equals sign in them, blanks
    // around key and value are cut, and a line is dropped if its key or value is empty or if it
    // holds a second equals sign, as OV2-Host=a=b does.
    orvesta::test::schreibe_datei(fverz.pfad("einstellungen_db.inf"),
                                  "# Kommentar\n"
                                  "; auch Kommentar = 1\n"
                                  "OV2-Port   =   50062  \n"
                                  "OV2-Host=a=b\n"
                                  "=nur Wert\n"
                                  "nur Schluessel=\n"
                                  "\n"
                                  "   \n");
    const QMap<QString, QString> werte = lese_einstellungen_db(fverz.qpfad("einstellungen_db.inf"));
    ASSERT_EQ(werte.size(), 1);
    EXPECT_EQ(werte.value("OV2-Port"), QString("50062"));

    // For a repeated key the last line wins.
    orvesta::test::schreibe_datei(fverz.pfad("zwei.inf"), "OV2-Mask=0.0.0.0\nOV2-Mask = 10.0.0.0\n");
    EXPECT_EQ(lese_einstellungen_db(fverz.qpfad("zwei.inf")).value("OV2-Mask"), QString("10.0.0.0"));

    EXPECT_TRUE(lese_einstellungen_db(fverz.qpfad("fehlt.inf")).isEmpty());
    EXPECT_TRUE(lese_einstellungen_db().isEmpty());  // no system/einstellungen_db.inf beside the test
}

// ---------------------------------------------------------------------------
// Variant messages

TEST(VariantNachrichten, WertNachNachrichtUndZurueck)
{
    struct Fall {
        QVariant wert;
        o2_session::MSessionVariant::ValueCase art;
    };
    // The empty but not null text still travels as a string; it must not turn into an unset value.
    const std::vector<Fall> faelle = {
        {QVariant(5u), o2_session::MSessionVariant::kUintval},
        {QVariant(-5), o2_session::MSessionVariant::kIntval},
        {QVariant(2.25), o2_session::MSessionVariant::kDoubleval},
        {QVariant(true), o2_session::MSessionVariant::kBoolval},
        {QVariant(QString::fromUtf8("Größe")), o2_session::MSessionVariant::kStrval},
        {QVariant(QString("")), o2_session::MSessionVariant::kStrval},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert.toString().toStdString());
        o2_session::MSessionVariant s;
        ASSERT_TRUE(variant_nach_sessionvariant(f.wert, s));
        EXPECT_TRUE(s.valid());
        EXPECT_EQ(s.value_case(), f.art);
        o2_session::MSteuerVariant t;
        ASSERT_TRUE(variant_nach_steuervariant(f.wert, t));
        // The two messages have separate enum types, so the case numbers are compared as int. This
        // holds as long as both number their value members alike.
        EXPECT_EQ(static_cast<int>(t.value_case()), static_cast<int>(f.art));

        // over the wire and back
        o2_session::MSessionVariant gelesen;
        ASSERT_TRUE(gelesen.ParseFromString(s.SerializeAsString()));
        // Starts with a foreign value to show that the conversion overwrites its target.
        QVariant zurueck(17);
        ASSERT_TRUE(sessionvariant_nach_variant(gelesen, zurueck));
        // Checked apart from the value because QVariant may convert before comparing, so int 5 and
        // unsigned 5 could pass as equal.
        EXPECT_EQ(zurueck.type(), f.wert.type());
        EXPECT_EQ(zurueck, f.wert);
        QVariant zurueck2;
        ASSERT_TRUE(steuervariant_nach_variant(t, zurueck2));
        EXPECT_EQ(zurueck2, f.wert);
    }
    o2_session::MSessionVariant s;
    variant_nach_sessionvariant(QVariant(QString::fromUtf8("Größe")), s);
    EXPECT_EQ(s.strval(), "Größe");
}

TEST(VariantNachrichten, LeerUndNichtTragbar)
{
    o2_session::MSessionVariant s;
    s.set_schluessel("K/v");
    s.set_intval(3);
    // A null QVariant counts as success: the old 3 is removed and valid becomes false, and the way
    // back gives null again.
    ASSERT_TRUE(variant_nach_sessionvariant(QVariant(), s));
    EXPECT_FALSE(s.valid());
    EXPECT_EQ(s.value_case(), o2_session::MSessionVariant::VALUE_NOT_SET);
    EXPECT_EQ(s.schluessel(), "K/v");  // the key is the caller's
    QVariant w(1);
    ASSERT_TRUE(sessionvariant_nach_variant(s, w));
    EXPECT_TRUE(w.isNull());

    o2_session::MSteuerVariant t;
    t.set_strval("alt");
    // A date has no carrier in the message. The call fails and drops the old text, yet valid stays
    // true, which separates this state from a null value.
    EXPECT_FALSE(variant_nach_steuervariant(QVariant(QDate(2024, 1, 1)), t));
    EXPECT_TRUE(t.valid());
    EXPECT_EQ(t.value_case(), o2_session::MSteuerVariant::VALUE_NOT_SET);
    // 64-bit integers are refused by type, even when the number would fit in 32 bits.
    EXPECT_FALSE(variant_nach_steuervariant(QVariant(qlonglong(1)), t));
    QVariant v(1);
    // Valid without a value cannot be read back; the target is reset to an invalid QVariant
    // instead of keeping 1.
    EXPECT_FALSE(steuervariant_nach_variant(t, v));
    EXPECT_FALSE(v.isValid());
}

TEST(VariantNachrichten, UngueltigZaehltVorDemWert)
{
    o2_session::MSessionVariant s;
    s.set_valid(false);
    s.set_intval(5);
    QVariant w;
    ASSERT_TRUE(sessionvariant_nach_variant(s, w));
    EXPECT_TRUE(w.isNull());
}

TEST(VariantNachrichten, SchemaDatei)
{
    const google::protobuf::FileDescriptor* datei = o2_session::MSessionVariant::descriptor()->file();
    EXPECT_EQ(datei->name(), "o2_session_upd.proto");
    EXPECT_EQ(datei->package(), "o2_session");
    EXPECT_EQ(datei->dependency_count(), 0);
    // The indexes follow the order of declaration in the schema, so moving a message breaks these
    // lines.
    ASSERT_EQ(datei->message_type_count(), 3);
    EXPECT_EQ(datei->message_type(0)->name(), "MSessionVariant");
    EXPECT_EQ(datei->message_type(1)->name(), "MSteuerVariant");
    EXPECT_EQ(datei->message_type(2)->name(), "MSessionChanged");
    google::protobuf::FileDescriptorProto proto;
    datei->CopyTo(&proto);
    // The length of the serialized descriptor stands in for the field list: an added field or
    // message changes it. An edit of equal length would pass.
    EXPECT_EQ(proto.SerializeAsString().size(), 476u);
}

}  // namespace
