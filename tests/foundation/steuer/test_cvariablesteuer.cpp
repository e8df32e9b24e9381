/*
 * Checks where a setting's value is read and written, depending on its scope, on the client or
 * server mode and on the session kept in the shared CSessionVars instance. A refused access prints
 * a line: the read then yields the default, the write changes nothing. On the server a chosen
 * session holds the values in place of the variable, while on the client a write with an active
 * session is also passed to the registered sender. Further tests cover the message and QVariant
 * forms, creation from templates and a hook that can take over writes and replace values. Mode,
 * session, sender and hook are shared state, so a test sets up what it needs before it touches a
 * variable.
 */
#include "probevariable.h"

#include "foundation/core/cstring.h"
#include "foundation/core/variables/csteuervarinterface.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "tests/support/testhilfen.h"

#include "o2_session_upd.pb.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace {

// Registered variables live until program end: each test takes new keys.
template <class T>
CVariableSteuer<T>& neue_variable(const std::string& schluessel, const T& vorgabe, int scope = 3)
{
    // The scoped constructor does not exist for double. The branch has to be dropped at compile
    // time, as an ordinary if would still need the call below to compile. A scope passed for a
    // double is reported as a test failure instead of being ignored.
    if constexpr (std::is_same<T, double>::value) {
        EXPECT_EQ(scope, 3) << "double variables have no scope constructor";
        return *new CVariableSteuer<T>(schluessel, vorgabe, "Hilfe", "");
    } else {
        // The value 3 selects the constructor without a scope argument. Note the different order:
        // the scoped one takes the scope before the help text.
        if (scope == 3) return *new CVariableSteuer<T>(schluessel, vorgabe, "Hilfe", "");
        return *new CVariableSteuer<T>(schluessel, vorgabe, scope, "Hilfe");
    }
}

// Gives the tests short access to the one CSessionVars instance, on which the variables' reads and
// writes depend.
class CSteuerTest : public ZugriffsmodusTest {
protected:
    CSessionVars& sv = CSessionVars::gib_instanz();
};

}  // namespace

TEST_F(CSteuerTest, ClientWertUndDefault)
{
    sv.setze_modus(false);
    auto& v = neue_variable<int>("/Test/Steuer/Client/Zahl", 0);
    EXPECT_EQ(v.gib_wert(), 0);
    EXPECT_FALSE(v.ungleich_defaultwert());
    v.setze_wert(7);
    EXPECT_EQ(v.gib_wert(), 7);
    EXPECT_TRUE(v.ungleich_defaultwert());
    // Writing not set does not delete the default: gib_wert falls back to 0, while gib_wert_direkt
    // shows what is really stored.
    v.setze_wert(99999999);
    EXPECT_EQ(v.gib_wert(), 0);
    EXPECT_EQ(v.gib_wert_direkt(), 99999999);

    auto& s = neue_variable<std::string>("/Test/Steuer/Client/Text", "vorgabe");
    s.setze_wert("");
    EXPECT_EQ(s.gib_wert(), "vorgabe");
    EXPECT_EQ(s.gib_wert_direkt(), "");
    // With true the stored empty text counts, so the variable is empty; with false the default
    // "vorgabe" fills in and it is not.
    EXPECT_TRUE(s.ist_leer(true));
    EXPECT_FALSE(s.ist_leer(false));
}

TEST_F(CSteuerTest, VerweigerteZugriffe)
{
    const std::string k1 = "/Test/Steuer/Verweigert/NurServer";
    const std::string k2 = "/Test/Steuer/Verweigert/NurClient";
    const std::string k0 = "/Test/Steuer/Verweigert/Undefiniert";
    auto& nur_server = neue_variable<int>(k1, 1, SERVER_ONLY);
    auto& nur_client = neue_variable<int>(k2, 2, CLIENT_ONLY);
    auto& undefiniert = neue_variable<int>(k0, 3, UNDEFINED);

    sv.setze_modus(false);
    int wert = 0;
    // A refused read still returns a usable value, the default 1, and reports the refusal on
    // standard output. The expected text holds method, scope and key, so the wording is part of
    // the contract.
    EXPECT_EQ(stdout_von([&] { wert = nur_server.gib_wert(); }),
              "O2 gib_wert(): SERVER_ONLY nicht erlaubt, key: " + k1 + "\n");
    EXPECT_EQ(wert, 1);
    // The refused 10 is dropped; the server's read further down still finds 1.
    EXPECT_EQ(stdout_von([&] { nur_server.setze_wert(10); }),
              "O2 setze_wert(): SERVER_ONLY nicht erlaubt, key: " + k1 + "\n");
    EXPECT_EQ(stdout_von([&] { wert = nur_server.gib_wert_direkt(); }),
              "O2 gib_wert_direkt(): SERVER_ONLY nicht erlaubt, key: " + k1 + "\n");
    EXPECT_EQ(stdout_von([&] { wert = undefiniert.gib_wert(); }),
              "O2 gib_wert(): UNDEFINED nicht erlaubt, key: " + k0 + "\n");
    EXPECT_EQ(wert, 3);
    EXPECT_EQ(stdout_von([&] { nur_client.setze_wert(20); }), "");
    EXPECT_EQ(nur_client.gib_wert(), 20);

    sv.setze_modus(true);
    EXPECT_EQ(stdout_von([&] { wert = nur_server.gib_wert(); }), "");
    EXPECT_EQ(wert, 1);  // the client's write was refused
    // A write refused on the server has its own wording, "im Server"; the read below uses the same
    // text as the client does for other scopes.
    EXPECT_EQ(stdout_von([&] { nur_client.setze_wert(30); }),
              "O2 setze_wert(): CLIENT_ONLY im Server nicht erlaubt, key: " + k2 + "\n");
    // The client has stored 20, yet the refused read gives the default 2 and not the stored value.
    EXPECT_EQ(stdout_von([&] { wert = nur_client.gib_wert(); }),
              "O2 gib_wert(): CLIENT_ONLY nicht erlaubt, key: " + k2 + "\n");
    EXPECT_EQ(wert, 2);
    EXPECT_EQ(stdout_von([&] { undefiniert.setze_wert(4); }),
              "O2 setze_wert(): UNDEFINED nicht erlaubt, key: " + k0 + "\n");
    EXPECT_EQ(stdout_von([&] { wert = undefiniert.gib_wert(); }),
              "O2 gib_wert(): UNDEFINED nicht erlaubt, key: " + k0 + "\n");
    EXPECT_EQ(wert, 3);

    // Back in mode 0 the 20 is visible again, so neither the refused 30 nor the refused read
    // touched the stored value.
    sv.setze_modus_wert(0);
    EXPECT_EQ(nur_client.gib_wert(), 20);
}

TEST_F(CSteuerTest, LokalOhneMeldungInJedemModus)
{
    auto& lokal = neue_variable<std::string>("/Test/Steuer/Lokal", "v", LOCAL_ONLY);
    // Goes through the raw mode values, because LOCAL_ONLY must work without a message in each of
    // them. The empty capture covers the write and the read together.
    for (int modus : {0, 1, 2}) {
        sv.setze_modus_wert(modus);
        const std::string neu = "m" + std::to_string(modus);
        EXPECT_EQ(stdout_von([&] {
                      lokal.setze_wert(neu);
                      EXPECT_EQ(lokal.gib_wert(), neu);
                  }),
                  "");
    }
    // The mode is still 2 from the loop; the fallback to the default works there as on the client.
    lokal.setze_wert("");
    EXPECT_EQ(lokal.gib_wert(), "v");
    EXPECT_EQ(lokal.gib_wert_direkt(), "");
}

TEST_F(CSteuerTest, ServerSitzungswerte)
{
    const std::string k = "/Test/Steuer/Server/Zahl";
    auto& v = neue_variable<int>(k, 9);
    auto& t = neue_variable<std::string>("/Test/Steuer/Server/Text", "vorgabe");
    auto& b = neue_variable<EBool>("/Test/Steuer/Server/Schalter", E_NEIN);
    auto& ja = neue_variable<EBool>("/Test/Steuer/Server/SchalterJa", E_JA);
    auto& u = neue_variable<unsigned int>("/Test/Steuer/Server/Anzahl", 4u);
    auto& d = neue_variable<double>("/Test/Steuer/Server/Faktor", 2.5);
    sv.setze_modus(true);
    v.setze_wert(1);  // without a session: the own value
    EXPECT_EQ(v.gib_wert(), 1);

    // The session is used in place, as the checks on its fields below show, so it has to live
    // until hebe_session_auf.
    CSessionDaten sitzung;
    sv.waehle_session(sitzung);
    // A key the session does not hold reads the default, directly not set.
    EXPECT_EQ(v.gib_wert(), 9);
    EXPECT_EQ(v.gib_wert_direkt(), 99999999);
    EXPECT_EQ(t.gib_wert(), "vorgabe");
    // A default of E_JA is needed here, since with E_NEIN a missing key read as no would go
    // unnoticed.
    EXPECT_EQ(ja.gib_wert(), E_JA);
    EXPECT_EQ(u.gib_wert(), 4u);
    EXPECT_EQ(d.gib_wert(), 2.5);
    // The write goes into the chosen session under the variable's key, as a QVariant of the
    // matching type, and the key is also noted among the changed ones. The variable's own value
    // stays 1.
    v.setze_wert(5);
    EXPECT_EQ(v.gib_wert(), 5);
    EXPECT_EQ(v.gib_wert_direkt(), 5);
    EXPECT_EQ(sitzung.fsteuervars.value(QString::fromStdString(k)), QVariant(5));
    EXPECT_EQ(sitzung.fgeaenderte_steuervars.count(QString::fromStdString(k)), 1u);
    b.setze_wert(E_JA);
    EXPECT_EQ(b.gib_wert(), E_JA);

    // Without the session the own values show again: the 1 written before it was chosen, and the
    // default E_NEIN, because E_JA went into the session.
    sv.hebe_session_auf();
    EXPECT_EQ(v.gib_wert(), 1);
    EXPECT_EQ(b.gib_wert(), E_NEIN);
}

TEST_F(CSteuerTest, WeiterleitungAnDenServer)
{
    std::vector<std::string> gesendet;
    // The sender receives the key and the variable itself, so the new value is read here through
    // fuelle_nachricht. That requires the variable to be changed before the sender is called.
    setze_steuervar_sender([&](const std::string& schluessel, const CVariableBasis& variable) {
        o2_session::MSteuerVariant nachricht;
        variable.fuelle_nachricht(nachricht);
        gesendet.push_back(schluessel + "=" + std::to_string(nachricht.intval()));
        return false;  // the local value stays changed all the same
    });
    auto& normal = neue_variable<int>("/Test/Steuer/Sende/Zahl", 0);
    // Keys below /Privat/Zevav/ stay on the client. The comparison respects case, which the
    // lower-case twin proves by being sent.
    auto& zevav = neue_variable<int>("/Privat/Zevav/Datenbaum/Breite_Test", 0);
    auto& zevav_klein = neue_variable<int>("/privat/zevav/Datenbaum/Breite_Test", 0);
    auto& nur_client = neue_variable<int>("/Test/Steuer/Sende/NurClient", 0, CLIENT_ONLY);

    sv.setze_modus(false);
    normal.setze_wert(1);  // no session yet
    sv.setze_session_aktiv(true);
    normal.setze_wert(2);
    zevav.setze_wert(3);
    zevav_klein.setze_wert(4);
    nur_client.setze_wert(5);
    // Two of the five writes arrive. The 1 came before the session was active, the 3 belongs to
    // the excluded branch and the 5 is CLIENT_ONLY.
    EXPECT_EQ(gesendet, (std::vector<std::string>{"/Test/Steuer/Sende/Zahl=2",
                                                 "/privat/zevav/Datenbaum/Breite_Test=4"}));
    EXPECT_EQ(normal.gib_wert(), 2);
    EXPECT_EQ(zevav.gib_wert(), 3);
}

TEST_F(CSteuerTest, OhneSenderKeinServer)
{
    auto& v = neue_variable<int>("/Test/Steuer/Sende/OhneSender", 0);
    sv.setze_modus(false);
    sv.setze_session_aktiv(true);
    // With an active session but no sender the write prints a message, and the local value is
    // changed nevertheless.
    EXPECT_EQ(stdout_von([&] { v.setze_wert(6); }),
              "O2 sende_steuervariable(): kein Server angebunden, key: /Test/Steuer/Sende/OhneSender\n");
    EXPECT_EQ(v.gib_wert(), 6);
}

TEST(CSteuer, NachrichtUndVariant)
{
    auto& u = neue_variable<unsigned int>("/Test/Steuer/Nachricht/U", 7u);
    auto& d = neue_variable<double>("/Test/Steuer/Nachricht/D", 2.5);
    auto& b = neue_variable<EBool>("/Test/Steuer/Nachricht/B", E_JA);
    auto& s = neue_variable<std::string>("/Test/Steuer/Nachricht/S", "ä");

    // One message is reused throughout, so each fill has to replace the value left by the one
    // before.
    o2_session::MSteuerVariant n;
    u.fuelle_nachricht(n);
    EXPECT_TRUE(n.valid());
    EXPECT_EQ(n.value_case(), o2_session::MSteuerVariant::kUintval);
    EXPECT_EQ(n.uintval(), 7u);
    d.fuelle_nachricht(n);
    EXPECT_EQ(n.doubleval(), 2.5);
    b.fuelle_nachricht(n);
    EXPECT_TRUE(n.boolval());
    s.fuelle_nachricht(n);
    EXPECT_EQ(n.strval(), "ä");

    auto beschr = probe_beschreiber<float>("f");
    CProbeVariable<float> f(&beschr, 1.0f);
    // There is no message field for float. The message still holds the text from the previous
    // fill, so the valid flag must be cleared and not merely left unset.
    f.fuelle_nachricht(n);
    EXPECT_FALSE(n.valid());

    QVariant v;
    u.gib_wert_als_variant(v);
    EXPECT_EQ(v.type(), QVariant::UInt);
    b.gib_wert_als_variant(v);
    EXPECT_EQ(v, QVariant(true));
    s.gib_wert_als_variant(v);
    EXPECT_EQ(v, QVariant(QString::fromUtf8("ä")));
    // The preset 3 shows that a float variable leaves the variant as it was, so callers have to
    // initialise theirs.
    v = QVariant(3);
    f.gib_wert_als_variant(v);
    EXPECT_EQ(v, QVariant(3));
}

TEST(CSteuer, DefaultTexteUndMerkmale)
{
    auto& ja = neue_variable<EBool>("/Test/Steuer/Default/Ja", E_JA);
    auto& nein = neue_variable<EBool>("/Test/Steuer/Default/Nein", E_NEIN);
    auto& zahl = neue_variable<int>("/Test/Steuer/Default/Zahl", 42);
    auto& text = neue_variable<std::string>("/Test/Steuer/Default/Text", "abc");
    std::string t;
    EXPECT_EQ(ja.gib_defaultwert_str(t), "Ja");
    EXPECT_EQ(nein.gib_defaultwert_str(t), "Nein");
    EXPECT_EQ(zahl.gib_defaultwert_str(t), "42");
    EXPECT_EQ(text.gib_defaultwert_str(t), "abc");
    EXPECT_EQ(*zahl.gib_defaultwert(), 42);
    EXPECT_EQ(zahl.gib_variablenart(), 6);
    // Built directly and not from a template, hence the null pointer; ErzeugungAusVorlage checks
    // the other case.
    EXPECT_EQ(zahl.gib_vorlage(), nullptr);
    EXPECT_EQ(zahl.gib_schluessel(), "/Test/Steuer/Default/Zahl");
    EXPECT_EQ(zahl.gib_klassen_id(), cvariablesteuer_klasse());
    EXPECT_TRUE(zahl.ist_typ(cvariablebasistemplate_klasse()));
    EXPECT_TRUE(zahl.ist_typ(CVariableBasis::klassen_id()));
    EXPECT_TRUE(zahl.ist_steuerbereich());
    EXPECT_EQ(zahl.gib_hilfetext().als_std_string(), "Hilfe");

    zahl.setze_wert(3);
    // Resets the stored 3 to the default given at construction, which later writes do not alter.
    zahl.setze_auf_defaultwert();
    EXPECT_EQ(zahl.gib_wert(), 42);

    EXPECT_TRUE(zahl.ist_aenderbar());
    zahl.setze_aenderbar(false);
    EXPECT_FALSE(zahl.ist_aenderbar());
}

TEST_F(CSteuerTest, QStringSteuer)
{
    auto* kennwort = new CQStringSteuer(CQString("/Test/Steuer/QString/Kennwort"), "geheim",
                                        CQString("Hilfe"), true);
    EXPECT_TRUE(kennwort->ist_kennwort());
    EXPECT_EQ(kennwort->gib_qwert(), QString("geheim"));
    // The text is kept as UTF-8 in a std::string, so the umlaut must survive the way from QString
    // and back out through gib_wert.
    kennwort->setze_qwert(CQString(QString::fromUtf8("Übung")));
    EXPECT_EQ(kennwort->gib_wert(), "Übung");
    // The result is true if the variable may be changed or the argument is true; it is false just
    // when both are false.
    EXPECT_TRUE(kennwort->ist_aenderbar_oder(false));
    kennwort->setze_aenderbar(false);
    EXPECT_TRUE(kennwort->ist_aenderbar_oder(true));
    EXPECT_FALSE(kennwort->ist_aenderbar_oder(false));

    auto* lokal = new CQStringSteuer(CQString("/Test/Steuer/QString/Lokal"), "", LOCAL_ONLY,
                                     CQString("Hilfe"), false);
    EXPECT_EQ(lokal->gib_scope(), LOCAL_ONLY);
    // Construction alone enters the variable under its key, and the look-up returns the same
    // object, not a copy.
    EXPECT_EQ(CVariableBasis::gib_steuervariable("/Test/Steuer/QString/Lokal"), lokal);
}

namespace {

using CSteuerFehlerTest = orvesta::test::ImTempVerzeichnis;

}  // namespace

TEST_F(CSteuerFehlerTest, DreiArgumentSetzenSchreibtNurDenEintrag)
{
    auto& v = neue_variable<int>("/Test/Steuer/DreiArgumente", 1);
    v.setze_wert(5);
    // This overload changes nothing and leaves three lines in fehler.txt, which is why the test
    // runs in the temporary directory.
    v.setze_wert(8, 1, 2);
    EXPECT_EQ(v.gib_wert(), 5);
    const std::vector<std::string> zeilen = orvesta::test::lese_zeilen(fverz.pfad("fehler.txt"));
    // Has to be an ASSERT, because the lines after it index into the vector. The first line is not
    // compared.
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[1], "PROGRAMMIERFEHLER: in Klasse CVariableSteuer, Methode setze_wert: ");
    EXPECT_EQ(zeilen[2], "Zeile: 395 - Methode nicht implementiert! - nichts passiert");
}

TEST_F(CSteuerFehlerTest, ErzeugungAusVorlage)
{
    const CVorlagenListe& vorlagen = CVariableBasis::gib_vorlagen();
    // With 0 the key decides: /Grafik/ gives a variable outside the settings area, /Privat/ one
    // inside it. The 2 used for the third variable overrides this and keeps even a /Privat/ key
    // out.
    int nach_schluessel = 0;
    CVariableBasis* grafik =
        vorlagen.at(1)->erzeuge_aus_vorlage("/Grafik/Test/Breite", "12", "Breite", "", &nach_schluessel);
    CVariableBasis* privat =
        vorlagen.at(1)->erzeuge_aus_vorlage("/Privat/Test/Breite", "", "Breite", "", &nach_schluessel);
    int ui = 2;
    CVariableBasis* erzwungen =
        vorlagen.at(4)->erzeuge_aus_vorlage("/Privat/Test/Schalter", "ja", "", "", &ui);

    ASSERT_NE(grafik, nullptr);
    EXPECT_FALSE(grafik->ist_steuerbereich());
    // The cast to a reference throws on a wrong type, so this line also proves that template 1
    // creates an int variable.
    EXPECT_EQ(dynamic_cast<CVariableSteuer<int>&>(*grafik).gib_wert(), 12);
    EXPECT_EQ(grafik->gib_vorlage(), vorlagen.at(1));
    EXPECT_EQ(CVariableBasis::gib_steuervariable("/Grafik/Test/Breite"), grafik);

    EXPECT_TRUE(privat->ist_steuerbereich());
    // An empty value text leaves the variable not set instead of making it 0.
    EXPECT_EQ(dynamic_cast<CVariableSteuer<int>&>(*privat).gib_wert_direkt(), 99999999);
    EXPECT_FALSE(erzwungen->ist_steuerbereich());
    EXPECT_EQ(dynamic_cast<CVariableSteuer<EBool>&>(*erzwungen).gib_wert(), E_JA);

    // A key can be registered once. The second attempt raises even though it uses another
    // template, and the look-up at the end still finds the first variable.
    try {
        vorlagen.at(3)->erzeuge_aus_vorlage("/Privat/Test/Breite", "x", "", "", &nach_schluessel);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_text(), "Steuervariable /Privat/Test/Breite bereits in Liste");
    }
    EXPECT_EQ(CVariableBasis::gib_steuervariable("/Privat/Test/Breite"), privat);
}

namespace {

// A hook that takes over the settings and can supply a value.
class CProbeHook : public CSteuerVarInterface {
public:
    // A null pointer means that there is no replacement. Variables with the id 99999999, which
    // means no id, get none. The returned pointer leads to a member, so the hook has to outlive
    // its use.
    CWert* gib_ersatzwert(const CVariableBasis* variable) override
    {
        return fersatz_an && variable->gib_id() != 99999999 ? &fersatz : nullptr;
    }
    // Records the key and the type of the value and does not write to the variable, so the tests
    // can see that the variable does not store the value by itself.
    void uebernimm_wert(const CVariableBasis* variable, const CWert& wert) override
    {
        fschluessel.push_back(variable->gib_schluessel());
        ftypen.push_back(wert.gib_typ());
    }
    bool ist_aktiv() const override { return faktiv; }
    bool meldet_jeden_wert() const override { return fjeder; }

    bool faktiv = true;
    // When set, the hook is also told about writes that do not change the value.
    bool fjeder = false;
    bool fersatz_an = false;
    CWertDT<std::string> fersatz{"ersatz"};
    std::vector<std::string> fschluessel;
    std::vector<int> ftypen;
};

class CHookTest : public ZugriffsmodusTest {
protected:
    // The registered pointer leads to fhook, which dies with the fixture, so the hook is removed
    // first.
    void TearDown() override
    {
        setze_steuervar_interface(nullptr);
        ZugriffsmodusTest::TearDown();
    }
    CProbeHook fhook;
};

}  // namespace

TEST_F(CHookTest, AktiverHookUebernimmtDasSetzen)
{
    CVariableSteuer<std::string>& mit_id = variable_mit_id();
    auto& ohne_id = neue_variable<std::string>("/Test/Steuer/Hook/OhneId", "");
    // Written before the hook is installed, so the variable holds "alt" itself as the basis for
    // the comparisons below.
    mit_id.setze_wert("alt");
    setze_steuervar_interface(&fhook);

    mit_id.setze_wert("alt");  // unchanged: the hook sees nothing
    mit_id.setze_wert("neu");
    ohne_id.setze_wert("eigen");
    // One entry out of three writes: "alt" was unchanged, and the variable without an id passes
    // the hook by and stores "eigen" itself.
    EXPECT_EQ(fhook.fschluessel, std::vector<std::string>{"/Privat/JavaRuntime"});
    EXPECT_EQ(fhook.ftypen, std::vector<int>{4});
    // The hook has taken "neu", so the variable still holds its old value.
    EXPECT_EQ(mit_id.gib_wert(), "alt");
    EXPECT_EQ(ohne_id.gib_wert(), "eigen");

    fhook.fjeder = true;
    // Writes the value already stored; with fjeder set it is reported all the same and makes the
    // second entry.
    mit_id.setze_wert("alt");
    EXPECT_EQ(fhook.fschluessel.size(), 2u);

    // The replacement hides the stored value on reading, but again not for the variable without an
    // id.
    fhook.fersatz_an = true;
    EXPECT_EQ(mit_id.gib_wert(), "ersatz");
    EXPECT_EQ(ohne_id.gib_wert(), "eigen");

    // An inactive hook is bypassed, so the write reaches the variable again.
    fhook.faktiv = false;
    fhook.fersatz_an = false;
    mit_id.setze_wert("selbst");
    EXPECT_EQ(mit_id.gib_wert(), "selbst");
}

TEST_F(CHookTest, StandardHookAendertNichts)
{
    CVariableSteuer<std::string>& mit_id = variable_mit_id();
    EXPECT_EQ(mit_id.gib_id(), 949);
    mit_id.setze_wert("x");
    EXPECT_EQ(mit_id.gib_wert(), "x");
}
