// The damage error list over damages handed in through the damage module's
// services: failing damages only, message cleaning, one row per damage key
// (the later damage wins), load errors, cancelling, no module, the row
// action and the same rows on the server.
#include "tests/zevav/evaluations/auswertung_testdaten.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertschaderrlist.h"
#include "zevav/model/cschaden.h"

#include <map>
#include <memory>
#include <vector>

namespace {

using auswertung_test::netzschluessel;

// Feeds the error list with damages whose check results the test decides. The constructor replaces
// three damage services: the check looks up a message in fmeldungen, the detail loader an error in
// fladefehler, and the opener records its damage in fgeoeffnet. netz() and schaden() build the
// data, waehle() sets the selection, and the destructor puts the former services back.
class SchadErrlist : public auswertung_test::AuswertungTestdaten {
protected:
    SchadErrlist() : falt(gib_schadenssatz_dienste())
    {
        SSchadenssatzDienste& d = gib_schadenssatz_dienste();
        // A damage counts as failing when the returned map holds a false. Without an entry in
        // fmeldungen both checks are true; with one, check 0 is false and the message is appended
        // to text.
        d.pruefe = [this](CSchaden& s, CQString& text) {
            ++fgeprueft;
            // Runs after the counter went up, so a hook that reads fgeprueft sees the damage now
            // being checked included.
            if (fbeim_pruefen) fbeim_pruefen();
            const auto it = fmeldungen.find(&s);
            if (it == fmeldungen.end()) return std::map<int, bool>{{0, true}, {4, true}};
            text += it->second;
            return std::map<int, bool>{{0, false}, {4, true}};
        };
        // Answers an empty text unless the test stored an error for this damage; count() comes
        // first so that the lookup adds no entry to the map.
        d.lade_details = [this](CSchaden& s) { return fladefehler.count(&s) ? fladefehler[&s] : CQString(); };
        d.oeffne = [this](CSchaden* s) {
            fgeoeffnet = s;
            return true;
        };
    }
    ~SchadErrlist() override { gib_schadenssatz_dienste() = falt; }

    std::shared_ptr<CGGDatensatz> netz(const char* evu, const char* nr, uint32_t jahr, int spg = 2)
    {
        // The key is made of voltage group, operator, number and year, so networks may share
        // operator and number and differ in the year alone.
        auto n = CGGDatensaetze::neuesNetz(netzschluessel(spg, evu, nr, jahr));
        EXPECT_TRUE(n);
        // ASSERT cannot be used in a function that returns a value. The empty record lets callers
        // go on without a null pointer after the failure has been noted.
        if (!n) return std::make_shared<CGGDatensatz>();
        n->setze_schema(1);
        // Ids count up from 10, so each network has its own and a session can be refused exactly
        // one of them.
        n->setze_iddatenbank(fid++);
        fnetze.push_back(n);
        return n;
    }
    // A damage of the network; meldung non-empty: it fails a check.
    CSchaden* schaden(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, const char* meldung = nullptr)
    {
        CSchadenSchluessel k;
        k.schluessel = n->gib_schluessel_wert();
        k.nummer = CQString(nummer);
        fschaeden.push_back(std::make_unique<CSchaden>(k));
        CSchaden* s = fschaeden.back().get();
        CSchaeden::fuege_schaden_hinzu(s);
        s->setze_netz(n);
        // Any non-null pointer makes the damage fail, even an empty text; leaving the argument out
        // makes it pass.
        if (meldung) fmeldungen[s] = CQString(meldung);
        return s;
    }
    static void waehle(CAuswertungen& a, uint32_t jahr)
    {
        a.setze_jahr(jahr);
        a.setze_auswerteevu(CQString("Alle"));
        a.setze_auswertespg(20);
    }
    static std::vector<QStringList> zeilen(CAuswertungen& a) { return orvesta::test::zeilen_als_text(a); }

    std::vector<std::unique_ptr<CSchaden>> fschaeden;
    // Keyed by address and not by damage key, so two damages with the same number in one network
    // can carry different messages.
    std::map<const CSchaden*, CQString> fmeldungen;
    std::map<const CSchaden*, CQString> fladefehler;
    std::function<void()> fbeim_pruefen;
    CSchaden* fgeoeffnet = nullptr;
    int fgeprueft = 0;
    int32_t fid = 10;
    SSchadenssatzDienste falt;
};

TEST_F(SchadErrlist, MeldungBereinigt)
{
    struct SFall {
        const char* roh;
        const char* gezeigt;
    };
    // The raw texts hold a backslash and an n as two characters. A doubled pair between texts
    // becomes one line break, a doubled pair at the end disappears, and a single pair stays as it
    // is.
    for (const SFall& f : {SFall{"A\\n\\nB\\n\\n", "A\nB"}, SFall{"A", "A"}, SFall{"\\n\\n", ""},
                           SFall{"A\\nB", "A\\nB"}})
        EXPECT_EQ(CAuswertSchadErrlist::bereinige_meldung(CQString(f.roh)), QString(f.gezeigt)) << f.roh;
}

TEST_F(SchadErrlist, RahmenSpaltenUndVariationen)
{
    CAuswertSchadErrlist a;
    EXPECT_EQ(a.erg_typ, QVector<int>({83}));
    EXPECT_EQ(a.num_of_settings, 0);
    ASSERT_EQ(a.num_of_variation, 5);
    const std::vector<unsigned> ids = {2, 1, 5, 3, 22};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.gib_variationskennung(i), ids[static_cast<size_t>(i)]);
        // The first variation, id 2, is off and free to choose. The other four are on and locked,
        // because they form the key of a row.
        EXPECT_EQ(a.ist_variation_gewaehlt(i), i > 0);
        EXPECT_EQ(a.ist_variation_gesperrt(i), i > 0);
    }
    EXPECT_EQ(a.gib_aktives_format(0), -1);
    EXPECT_EQ(a.gib_aktives_format(1), 0);
    EXPECT_EQ(a.gib_aktive_ueberschrift(1), QString("???"));
    EXPECT_FALSE(a.ist_summierbar(0));
    EXPECT_TRUE(a.mit_maske());
    EXPECT_TRUE(ist_auswertungsklasse_registriert(32));
}

// Damages: "S1" passes; "S2" fails with two messages; "S3" of a network of
// 2017 is outside the year; two damages "S4" of one network: the later's
// message stands. Rows by key: operator, network, voltage, number.
TEST_F(SchadErrlist, FehlerhafteSchaedenJeSchluessel)
{
    auto n1 = netz("0100", "1", 2016);
    auto n2 = netz("0200", "2", 2016);
    auto n3 = netz("0100", "3", 2017);
    schaden(n1, "S1");
    // Two messages separated and closed by doubled pairs: the row shows "Datum fehlt", a line
    // break and "Ort fehlt".
    schaden(n1, "S2", "Datum fehlt\\n\\nOrt fehlt\\n\\n");
    schaden(n3, "S3", "x");
    schaden(n2, "S4", "erst");
    // A second object with the key of the one before. Both fail the check, but they share a row,
    // and "dann" replaces "erst".
    schaden(n2, "S4", "dann");
    CAuswertSchadErrlist a;
    waehle(a, 2016);
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 2);
    const QString spg = gib_spannung_text(static_cast<ESpannungsgruppe>(2));
    const std::vector<QStringList> erwartet = {{"0100", "1", spg, "S2", "Datum fehlt\nOrt fehlt"},
                                               {"0200", "2", spg, "S4", "dann"}};
    EXPECT_EQ(zeilen(a), erwartet);

    // Without the message column the failing damages still make rows.
    CAuswertSchadErrlist b;
    waehle(b, 2016);
    // The id list and the column count are cleared together so that they agree; the rows then
    // consist of the four key cells alone.
    b.erg_typ.clear();
    b.erg_col = 0;
    ASSERT_TRUE(b.werte_aus(false));
    EXPECT_EQ(b.num_of_rows, 2);
    EXPECT_EQ(zeilen(b).front(), (QStringList{"0100", "1", spg, "S2"}));
}

TEST_F(SchadErrlist, LadefehlerWirdGemeldetUndTrotzdemGeprueft)
{
    CSchaden* s = schaden(netz("0100", "1", 2016), "S1", "kaputt");
    // The load error does not take the damage out of the walk: its check still runs once, and its
    // failure still makes a row.
    fladefehler[s] = CQString("Datenbank ist nicht verbunden!");
    CAuswertSchadErrlist a;
    waehle(a, 2016);
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(fgeprueft, 1);
    EXPECT_EQ(a.num_of_rows, 1);
}

// A cancelled walk answers false and keeps the rows found so far.
TEST_F(SchadErrlist, AbbruchAntwortetFalschMitBisherigenZeilen)
{
    auto n = netz("0100", "1", 2016);
    schaden(n, "S1", "a");
    schaden(n, "S2", "b");
    schaden(n, "S3", "c");
    CAuswertSchadErrlist a;
    waehle(a, 2016);
    // Sets the cancel flag from inside the second check. That damage is still finished and kept,
    // the third is never checked: two checks, two rows, answer false.
    fbeim_pruefen = [&] {
        if (fgeprueft == 2) a.fabbruch = true;
    };
    EXPECT_FALSE(a.werte_aus(false));
    EXPECT_EQ(fgeprueft, 2);
    EXPECT_EQ(a.num_of_rows, 2);
}

TEST_F(SchadErrlist, OhneSchadensmodulKeineZeilen)
{
    schaden(netz("0100", "1", 2016), "S1", "a");
    // Replaces the services with empty ones after the damage exists, so the missing check and not
    // a missing damage is what ends the evaluation. The destructor restores from falt in any case.
    gib_schadenssatz_dienste() = SSchadenssatzDienste();
    CAuswertSchadErrlist a;
    waehle(a, 2016);
    EXPECT_FALSE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 0);
    EXPECT_TRUE(a.ergv.empty());
}

// The row action finds the damage by operator, network, number and the
// evaluation's year (the year column is off).
TEST_F(SchadErrlist, MaskeOeffnetDenSchadenDerZeile)
{
    // Both networks have operator 0100 and number 1, and both damages are called S1. Just the year
    // tells them apart, so opening the 2015 damage would show that the year was left out of the
    // search.
    auto n = netz("0100", "1", 2016);
    auto alt = netz("0100", "1", 2015);
    schaden(alt, "S1", "alt");
    CSchaden* s = schaden(n, "S1", "neu");
    CAuswertSchadErrlist a;
    waehle(a, 2016);
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 1);
    a.zeige_maske(0);
    EXPECT_EQ(fgeoeffnet, s);
    // Reset first, because the pointer left by the row before would hide whether the next call
    // opened something.
    fgeoeffnet = nullptr;
    // The result has one row, so row 5 does not exist and nothing may be opened.
    a.zeige_maske(5);
    EXPECT_EQ(fgeoeffnet, nullptr);
}

TEST_F(SchadErrlist, ServerRechnetDieselbenZeilen)
{
    auto n1 = netz("0100", "1", 2016);
    auto n2 = netz("0200", "2", 2016);
    schaden(n1, "S2", "Datum fehlt\\n\\n");
    schaden(n2, "S4", "dann");
    // Has no message and therefore passes, so three damages give two rows.
    schaden(n2, "S5");
    // A factory and not a finished object, since the local and the server calculation are each
    // compared from the same settings. waehle() is static, so the lambda needs no capture.
    const auto erzeuge = [] {
        auto a = std::make_unique<CAuswertSchadErrlist>();
        waehle(*a, 2016);
        return std::unique_ptr<CAuswertungen>(a.release());
    };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    ASSERT_EQ(r.lokal.size(), 2u);
    EXPECT_EQ(r.server, r.lokal);

    // A session that may not read network 0200's record leaves it out.
    SAuswertungsSitzung sitzung;
    // Taken from the network itself, so the test does not depend on the order in which netz() gave
    // out the ids.
    const int32_t verboten = n2->fiddatenbank;
    sitzung.darf_lesen = [verboten](int32_t id) { return id != verboten; };
    const orvesta::test::SLokalUndServer eingeschraenkt = orvesta::test::rechne_lokal_und_am_server(erzeuge, sitzung);
    ASSERT_EQ(eingeschraenkt.server.size(), 1u);
    EXPECT_EQ(eingeschraenkt.server.front().value(0), QString("0100"));
}

}  // namespace
