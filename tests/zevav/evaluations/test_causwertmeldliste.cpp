// The report list: its offer, settings and configuration keys, the rows of
// the faults not linked to a network record with their report fields and
// administrative columns, equal keys, invalid dates, the row action,
// cancelling and the read right of a server session.
#include "tests/zevav/evaluations/auswertung_testdaten.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "tests/zevav/model/eintrag_testhilfe.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertmeldliste.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/meldungsdaten.h"
#include "zevav/model/registrierung_strom.h"

#include <memory>
#include <vector>

namespace {

using auswertung_test::netzschluessel;

// Column ids of report fields are the field number plus 500, so field 715 is chosen as column
// 1215. The helper meldung() fills the fields by their bare numbers, while zeige() needs the
// shifted ids.
constexpr int ZEIT = 500 + 715;
constexpr int NAME = 500 + 717;
constexpr int TELEFON = 500 + 723;

// Fixture that puts reports straight into the global fault list, where the evaluation finds them
// without being handed anything. The shared binding for opening a fault is redirected into
// fgeoeffnet, so a test can tell which fault a row action opened, or that none was.
class Meldliste : public auswertung_test::AuswertungTestdaten {
protected:
    // The binding is copied in the initializer list, before the body replaces its callback.
    // Copying it later would save the test's own lambda.
    Meldliste() : falte_anbindung(gib_stoeliste_anbindung())
    {
        // Only these four fields get a column name, so any other field, such as 730, falls back to
        // the "?gui?" heading. The letter gives the field's kind, which decides the display format
        // checked below: "v" gives -2, "s" gives -1 and "d" gives 1.
        fbeschreibung.tabelle(19, "e_t_stoerungen",
                              {{715, "v", "e_ss_v_meld_zeit"},
                               {717, "s", "e_ss_s_meld_name"},
                               {723, "s", "e_ss_s_meld_telefon"},
                               {739, "d", "e_ss_v_wl_um1"}});
        gib_stoeliste_anbindung().oeffne_stoerung = [this](CStoerung* st) { fgeoeffnet = st; };
    }
    // The replaced callback captures this fixture, so it must not stay in the global binding once
    // the fixture is gone.
    ~Meldliste() override { gib_stoeliste_anbindung() = falte_anbindung; }

    // A report of the key, not linked to a network (mit_netz: linked).
    CStoerung& meldung(const char* evu, const char* nr, uint32_t jahr, const char* nummer, const char* name,
                       const CZeitVDN& zeit, const std::shared_ptr<CGGDatensatz>& mit_netz = nullptr)
    {
        auto* st = new CStoerung(1, 2);
        st->setze_schluessel(netzschluessel(2, evu, nr, jahr));
        st->setze_o(CQString(nummer));
        // The key is set in either case; only this call makes the report a linked one. A report
        // can therefore name a loaded network in its key and still count as not linked.
        if (mit_netz) st->setze_gg(mit_netz);
        auto* m = new CMeldung();
        m->gib_daten().setze_string(717, CQString(name));
        m->gib_daten().setze_string(723, CQString("0711 1234"));
        m->gib_daten().setze_zeit(715, zeit);
        st->setze_meldung(m);
        gib_alle_stoerungen().push_back(st);
        fstoerungen.push_back(st);
        return *st;
    }
    std::shared_ptr<CGGDatensatz> netz(const char* evu, const char* nr, uint32_t jahr, int32_t id)
    {
        auto n = CGGDatensaetze::neuesNetz(netzschluessel(2, evu, nr, jahr));
        // ASSERT_TRUE cannot be used in a function that returns a value. The check therefore only
        // records the failure, and the next line returns an empty record so that callers do not
        // get a null pointer.
        EXPECT_TRUE(n);
        if (!n) return std::make_shared<CGGDatensatz>();
        // This id is what the read-right callback of a session is asked about in the server test.
        n->setze_iddatenbank(id);
        fnetze.push_back(n);
        return n;
    }
    static void waehle(CAuswertungen& a, uint32_t jahr)
    {
        a.setze_jahr(jahr);
        a.setze_auswerteevu(CQString("Alle"));
        a.setze_auswertespg(20);
    }
    static void zeige(CAuswertungen& a, std::initializer_list<int> ids)
    {
        // Replaces the chosen columns directly. erg_col has to follow the size of erg_typ, since a
        // fresh report list starts with no chosen column.
        a.erg_typ = QVector<int>(ids);
        a.erg_col = a.erg_typ.size();
    }

    eintrag_test::Beschreibung fbeschreibung;
    SStoelisteAnbindung falte_anbindung;
    CStoerung* fgeoeffnet = nullptr;
};

TEST_F(Meldliste, AngebotEinstellungenUndKonfiguration)
{
    CAuswertMeldliste a;
    EXPECT_EQ(a.erg_col, 0);
    // The 46 offered columns are 8 administrative ones followed by the 38 report fields, so index
    // 8 is the first report field.
    EXPECT_EQ(a.erg_all, 46);
    EXPECT_EQ(CAuswertMeldliste::gib_meldungsfelder().size(), 38u);
    EXPECT_EQ(a.ergall[8].first, 500 + 714);
    EXPECT_EQ(a.ergall.back().first, 500 + 749);
    ASSERT_EQ(a.num_of_variation, 2);
    EXPECT_TRUE(a.ist_variation_gesperrt(1));
    EXPECT_EQ(a.gib_filterkennung(0), 48u);
    EXPECT_EQ(a.gib_filterkennung(1), 47u);
    // Headings: the table's column name, "?gui?" for a column it lacks.
    EXPECT_EQ(a.gib_spaltenueberschrift_id(500 + 730), QString("?gui?"));
    zeige(a, {84, ZEIT, NAME, 500 + 739, 5001});
    EXPECT_EQ(a.gib_aktives_format(1), -2);
    EXPECT_EQ(a.gib_aktives_format(2), -1);
    EXPECT_EQ(a.gib_aktives_format(3), 1);
    EXPECT_EQ(a.gib_aktives_format(4), -1);
    // Five columns are chosen, so index 5 is just past the end and gives format 0.
    EXPECT_EQ(a.gib_aktives_format(5), 0);
    EXPECT_EQ(a.gib_eigener_titel(5004), QString("ZUVKENN-Status"));
    EXPECT_EQ(a.gib_ergebnisvariable(0), QString("evall_stid"));
    EXPECT_EQ(a.gib_ergebnisvariable(8), QString());
    EXPECT_EQ(a.gib_ergebnisvariable(-1), QString("???"));

    gib_sv_privat_auswertung_konfiguration_meldliste();
    gib_sv_privat_auswertung_konfiguration_meldliste_filter();
    gib_sv_privat_auswertung_konfiguration_meldliste_hm();
    // Both values are read before anything is written: the first is the expected result of
    // reading, the second is put back at the end so that the changed setting does not reach other
    // tests.
    const CQString vorher0 = gib_text_einstellung("/Privat/Auswertung/Konfiguration/Meldliste");
    const CQString vorher2 = gib_text_einstellung("/Privat/Auswertung/Konfiguration/Meldliste_Filter");
    // In mode 2 writing goes to the "_Filter" key, while lese_konfiguration() still returns the
    // value of the plain key. The mode also adds the suffix to the title.
    a.fawmode = 2;
    a.schreibe_konfiguration(CQString("filter-text"));
    EXPECT_EQ(gib_text_einstellung("/Privat/Auswertung/Konfiguration/Meldliste_Filter"), QString("filter-text"));
    EXPECT_EQ(a.lese_konfiguration(), vorher0);
    setze_einstellung_wert("/Privat/Auswertung/Konfiguration/Meldliste_Filter", vorher2);
    EXPECT_TRUE(a.gib_titel().endsWith(QStringLiteral(" (Stationsfilter)")));
}

// Reports: "M1" and "M2" without network link, "M3" linked to a network
// (not listed), two reports "M4" of one key (the later one stands), "M5"
// with the invalid report time (year 0) of an unread field.
TEST_F(Meldliste, NichtVerknuepfteMeldungenMitFeldern)
{
    const CZeitVDN zeit(2, 3, 2016, 7, 59, 10, 0);
    CStoerung& m1 = meldung("0100", "1", 2016, "M1", "Frau Berger", zeit);
    m1.setze_iddatenbank(41);
    m1.setze_closed(true);
    m1.setze_bemerkung(CQString("Keller"));
    meldung("0100", "1", 2016, "M2", "Herr Kurz", zeit);
    meldung("0100", "1", 2016, "M3", "Verknüpft", zeit, netz("0100", "1", 2016, 5));
    meldung("0100", "1", 2016, "M4", "erst", zeit);
    meldung("0100", "1", 2016, "M4", "dann", zeit);
    meldung("0100", "1", 2016, "M5", "ohne Zeit", CZeitVDN(1, 1, 0, 0, 0, 0, 0));
    meldung("0100", "1", 2015, "M6", "anderes Jahr", zeit);

    CAuswertMeldliste a;
    waehle(a, 2016);
    // Behind the leading fault number the cells follow this order: database id, closed flag,
    // remark, name, telephone, time. After mid(1) the name is therefore at index 3 and the time at
    // index 5.
    zeige(a, {84, 115, 125, NAME, TELEFON, ZEIT});
    ASSERT_TRUE(a.werte_aus(false));
    std::map<QString, QStringList> z;
    for (const QStringList& zeile : orvesta::test::zeilen_als_text(a)) z[zeile.value(0)] = zeile.mid(1);
    // Four numbers remain: M1, M2, M4 and M5. M3 drops out through its link and M6 through its
    // year 2015, while the invalid time of M5 empties only that cell and keeps the row.
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z["M1"].mid(0, 5), (QStringList{"41", a.fsja, "Keller", "Frau Berger", "0711 1234"}));
    EXPECT_EQ(z["M2"].value(1), QString(a.fsnein));
    EXPECT_FALSE(z["M1"].value(5).isEmpty());
    EXPECT_EQ(z["M4"].value(3), QString("dann"));
    EXPECT_EQ(z["M5"].value(5), QString());
    EXPECT_FALSE(z.count("M3"));
}

TEST_F(Meldliste, MaskeOeffnetNurNichtVerknuepfte)
{
    const CZeitVDN zeit(2, 3, 2016, 7, 59, 10, 0);
    CStoerung& m1 = meldung("0100", "1", 2016, "M1", "A", zeit);
    CAuswertMeldliste a;
    waehle(a, 2016);
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 1);
    a.zeige_maske(0);
    EXPECT_EQ(fgeoeffnet, &m1);
    // Linked meanwhile: no longer found.
    fgeoeffnet = nullptr;
    // The result still holds the row from the run before. zeige_maske() has to look at the present
    // state of the fault, so the callback is not reached and the pointer stays null.
    m1.setze_gg(netz("0100", "1", 2016, 5));
    a.zeige_maske(0);
    EXPECT_EQ(fgeoeffnet, nullptr);
}

// Customer version 33 names the number "HSL-\nNummer" and keys by the
// number, "_" and the cost-accounting area.
TEST_F(Meldliste, Kundenversion33NummerMitKostenrechnungskreis)
{
    setze_kundenversion(33);
    meldung("0100", "1", 2016, "M1", "A", CZeitVDN(2, 3, 2016, 7, 59, 10, 0)).setze_kokrs_nr(CQString("K7"));
    CAuswertMeldliste a;
    EXPECT_EQ(a.gib_variationsname(1, true), QString("HSL-\nNummer"));
    waehle(a, 2016);
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 1);
    EXPECT_EQ(a.ergv.begin()->first.spar, QString("M1_K7"));
}

TEST_F(Meldliste, AbbruchAntwortetFalsch)
{
    meldung("0100", "1", 2016, "M1", "A", CZeitVDN(2, 3, 2016, 7, 59, 10, 0));
    CAuswertMeldliste a;
    waehle(a, 2016);
    // Set before the run starts, so werte_aus() must not clear the flag itself. M1 would match the
    // selection, yet no row may be left behind.
    a.fabbruch = true;
    EXPECT_FALSE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 0);
}

// On the server a report is listed only when the session may read the
// network its key names; unread networks and reports without a loaded
// network give no row (no caller's name or telephone leaves the server).
TEST_F(Meldliste, ServerZeigtNurLesbareNetze)
{
    const CZeitVDN zeit(2, 3, 2016, 7, 59, 10, 0);
    // The networks are loaded but not passed to meldung(), so the reports stay unlinked and
    // listable. The server can relate them only through the equal key; for "0300" there is no such
    // network.
    netz("0100", "1", 2016, 11);
    netz("0200", "2", 2016, 12);
    meldung("0100", "1", 2016, "M1", "Frau Berger", zeit);
    meldung("0200", "2", 2016, "M2", "Herr Kurz", zeit);
    meldung("0300", "9", 2016, "M3", "ohne Netz", zeit);
    const auto erzeuge = [] {
        auto a = std::make_unique<CAuswertMeldliste>();
        waehle(*a, 2016);
        zeige(*a, {NAME, TELEFON});
        return std::unique_ptr<CAuswertungen>(a.release());
    };
    SAuswertungsSitzung alle;
    // Even a session that may read everything loses M3, because without a loaded network there is
    // no id to ask about. This gives three local rows and two on the server.
    alle.darf_lesen = [](int32_t) { return true; };
    const orvesta::test::SLokalUndServer gleich = orvesta::test::rechne_lokal_und_am_server(erzeuge, alle);
    EXPECT_EQ(gleich.lokal.size(), 3u);
    ASSERT_EQ(gleich.server.size(), 2u);
    // Relies on the local rows being ordered by number, with M3 last, so that the first two are M1
    // and M2.
    EXPECT_EQ(gleich.server, (std::vector<QStringList>(gleich.lokal.begin(), gleich.lokal.begin() + 2)));

    SAuswertungsSitzung nur_11;
    // Only the network "0100" carries id 11, so M1 is left and M2 of network 12 is held back.
    nur_11.darf_lesen = [](int32_t id) { return id == 11; };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge, nur_11);
    ASSERT_EQ(r.server.size(), 1u);
    EXPECT_EQ(r.server.front(), (QStringList{"M1", "Frau Berger", "0711 1234"}));
    for (const QStringList& zeile : r.server) EXPECT_FALSE(zeile.contains(QStringLiteral("Herr Kurz")));
}

}  // namespace
