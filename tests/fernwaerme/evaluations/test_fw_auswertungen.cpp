// The district-heating evaluation object and both evaluations over one
// fixture set: row key and key template, the filters, the fault list and
// the network evaluation as golden tables, unreadable records, a failed
// run, the configuration keys and the delete run of the fault list.

#include "fernwaerme/evaluations/cfwauswertnetz.h"
#include "fernwaerme/evaluations/cfwauswertstoeliste.h"
#include "fernwaerme/evaluations/fw_auswertungskatalog.h"

#include "tests/fernwaerme/evaluations/fw_auswertung_testhilfen.h"
#include "tests/support/logmitschnitt.h"

#include "evaluations/auto/cbasisauswertkonf.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <limits>

using namespace orvesta::test;

namespace {

using Zeilen = std::vector<std::string>;

// The settings vectors and setze_filter_gewaehlt take positions, while the tests know settings by
// identifier, so this looks up the position. It returns -1 when the object does not offer the
// setting, so the result has to be checked before it is used as an index.
int filter(CBasisAuswertungen& a, unsigned int kennung)
{
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == kennung) return i;
    return -1;
}

// Puts a value into a setting the way the window would: the text goes in as a one-entry list, and
// the setting is then switched on or off. Nothing is interpreted until bereite_filter_vor or a run
// reads the settings.
void setze(CBasisAuswertungen& a, unsigned int kennung, const QString& wert, bool aktiv = true)
{
    const int i = filter(a, kennung);
    // A failed ASSERT in a helper returns from the helper only, and the calling test runs on. Here
    // it keeps -1 from being used as an index.
    ASSERT_GE(i, 0) << kennung;
    a.combo_settings_vector[i] = QStringList{wert};
    a.setze_filter_gewaehlt(i, aktiv);
}

// The search setting: text and the column chosen by its label.
void suche(CBasisAuswertungen& a, const QString& text, const QString& spalte)
{
    // Identifier 47 is the search setting. The text and the column label live in two different
    // vectors at the same position, and both have to be written for bereite_filter_vor to find the
    // column. Unlike setze, this does not touch the switch of the setting.
    const int i = filter(a, 47);
    ASSERT_GE(i, 0);
    a.combo_settings_vector[i] = QStringList{text};
    a.buttname_settings_vector[i] = CQString(spalte);
}

class FWAuswertungen : public FWAuswertungTest {
protected:
    void SetUp() override
    {
        // The base fixture has to stand before the records are built. The expected values below
        // rest on this stock: for 2021 the networks 001 Nord and 002 Sued of operator 7 and 001
        // Hafen of operator 12, for 2020 the network 001 "Nord alt" of operator 7. F-1 and F-2
        // belong to Nord, F-3 to Sued, F-4 to Hafen and F-9 to "Nord alt". A change to the stock
        // shifts the golden tables.
        FWAuswertungTest::SetUp();
        baue_bestand();
    }
};

// ---- row key

TEST(FWZeilenschluessel, AbsteigendeOrdnungOhneSeq)
{
    Zeilenschluessel a;
    a.netzbetreiber = CQString("7");
    Zeilenschluessel b;
    b.netzbetreiber = CQString("12");
    CFWAuswertungen::ZellenMap karte;
    // The smaller key goes in first, so the order of insertion cannot produce the expected result.
    // The subscript alone creates the entry, with empty cells.
    karte[b];
    karte[a];
    // Texts by Qt's comparison: "7" is greater than "12" and comes first.
    EXPECT_EQ(karte.begin()->first.netzbetreiber, QStringLiteral("7"));

    // Both copies differ from each other in the year only. The later year is the greater key, so
    // in a descending map 2021 stands before 2020.
    Zeilenschluessel j2021 = a, j2020 = a;
    j2021.jahr = 2021;
    j2020.jahr = 2020;
    EXPECT_TRUE(j2021 > j2020);
    Zeilenschluessel mit_seq = a;
    // The sequence number takes no part in equality: a key with seq 5 equals the same key without
    // one. The fault number set afterwards does take part and makes the two unequal.
    mit_seq.seq = 5;
    EXPECT_TRUE(mit_seq == a);
    mit_seq.stoerungs_nummer = CQString("F-1");
    EXPECT_TRUE(mit_seq != a);
}

TEST(FWZeilenschluessel, PlatzhalterPassenZuJedemWert)
{
    Zeilenschluessel voll;
    voll.netzbetreiber = CQString("7");
    voll.netz_nummer = CQString("001");
    voll.jahr = 2021;
    voll.zusatz1 = 4;
    voll.stoerungs_nummer = CQString("F-1");
    // A default key holds nothing but placeholders, so it fits the full key. The match is
    // symmetric: a placeholder on either side is enough, whichever key the method is called on.
    Zeilenschluessel leer;
    EXPECT_TRUE(leer.passt_zu(voll));
    EXPECT_TRUE(voll.passt_zu(leer));
    Zeilenschluessel anders = voll;
    // Where both sides hold a real value, the values have to be equal: 2020 against 2021 fails,
    // and so does zusatz1 5 against 4.
    anders.jahr = 2020;
    EXPECT_FALSE(anders.passt_zu(voll));
    anders = voll;
    anders.zusatz1 = 5;
    EXPECT_FALSE(anders.passt_zu(voll));
    anders = voll;
    // As with equality, seq is left out of the match, so 77 does no harm.
    anders.seq = 77;
    EXPECT_TRUE(anders.passt_zu(voll));
}

TEST(FWZeilenschluessel, SeqBasisUeberschreitetZweiunddreissigBit)
{
    Zeilenschluessel k;
    // Year 0 means no single year and gives base 0, not a negative number. Other years count from
    // 1990 in steps of 100,000,000: 2011 gives 21 steps, 2,100,000,000, and 2021 gives 31 steps,
    // 3,100,000,000.
    EXPECT_EQ(CFWAuswertungen::gib_seq_basis(k), 0);
    k.jahr = 2011;
    EXPECT_EQ(CFWAuswertungen::gib_seq_basis(k), 2100000000LL);
    k.jahr = 2021;
    const int64_t basis = CFWAuswertungen::gib_seq_basis(k);
    EXPECT_EQ(basis, 3100000000LL);
    // The limit of 32 bits is 2,147,483,647, so 2011 still fits and every base from 2012 on does
    // not. Sequence numbers therefore have to stay in 64 bits all the way through.
    EXPECT_GT(basis, std::numeric_limits<int32_t>::max());
}

// ---- the evaluation object

TEST_F(FWAuswertungen, NeuesObjektNimmtDasLetzteJahr)
{
    // No year is passed in: the object takes the latest one in the stock, 2021 and not 2020.
    CFWAuswertungen a(nullptr, CQString());
    EXPECT_EQ(a.gib_jahr(), 2021);
    EXPECT_EQ(a.auswahljahr, 2021);
    // Method 0 is a real method, the network evaluation, so a new object carries 99999999 here and
    // not 0.
    EXPECT_EQ(a.aktuelle_auswertung, 99999999);
    // The bounds are already filled with the whole chosen year, but both flags are off. The dates
    // restrict nothing until von_aktiv or bis_aktiv is set.
    EXPECT_EQ(a.von.gib_datum_zeit_text(true, true, false), "01.01.2021 00:00:00");
    EXPECT_EQ(a.bis.gib_datum_zeit_text(true, true, false), "31.12.2021 23:59:59");
    EXPECT_FALSE(a.von_aktiv);
    EXPECT_FALSE(a.bis_aktiv);
    EXPECT_TRUE(a.ohne_spannungsgruppe());
    EXPECT_EQ(a.gib_evu_menge(), (std::set<CQString>{CQString("12"), CQString("7")}));
    // The operator set follows the chosen year: 2020 knows only operator 7. Year 0 stands for all
    // years and brings back both operators.
    a.setze_jahr(2020);
    EXPECT_EQ(a.gib_evu_menge(), (std::set<CQString>{CQString("7")}));
    a.setze_jahr(0);
    EXPECT_EQ(a.gib_evu_menge().size(), 2u);
}

TEST_F(FWAuswertungen, ZeilenschluesselNachBetreiberauswahl)
{
    CFWAuswertungen a(nullptr, CQString());
    const CFWSchluessel nord(CQString("7"), CQString("001"), 2021);
    const CFWSchluessel alt(CQString("7"), CQString("001"), 2020);
    // These keys are plain values; the test looks up no record for them. This one has an empty
    // operator text to show what a split by operator does with it.
    const CFWSchluessel ohne(CQString(""), CQString("009"), 2021);
    bool gewaehlt = false;

    // Two places hold an operator. The chosen operator decides whether a key is selected at all,
    // the template decides which row it falls into. With "Alle" in the template the row carries
    // "Alle" too, so the operators share a row.
    a.setze_netzbetreiber(CQString("Alle"));
    a.schluesselvorlage.netzbetreiber = CQString("Alle");
    Zeilenschluessel r = a.gib_zeilenschluessel(nord, gewaehlt);
    EXPECT_TRUE(gewaehlt);
    EXPECT_EQ(r.netzbetreiber, QStringLiteral("Alle"));
    // The object still stands on 2021, so the same network of 2020 is turned away. Only the flag
    // is of interest here, and the returned key is ignored.
    a.gib_zeilenschluessel(alt, gewaehlt);
    EXPECT_FALSE(gewaehlt);

    // Split by operator: a key without operator text is not selected.
    a.schluesselvorlage.netzbetreiber = CQString();
    r = a.gib_zeilenschluessel(nord, gewaehlt);
    EXPECT_TRUE(gewaehlt);
    // With no operator in the template, the row takes the operator from the key itself.
    EXPECT_EQ(r.netzbetreiber, QStringLiteral("7"));
    a.gib_zeilenschluessel(ohne, gewaehlt);
    EXPECT_FALSE(gewaehlt);

    // A template with a network number puts the networks into one row.
    a.schluesselvorlage.netz_nummer = CQString("?");
    r = a.gib_zeilenschluessel(nord, gewaehlt);
    EXPECT_TRUE(r.netz_nummer.isEmpty());

    // A single chosen operator rejects the keys of the others, whatever the template says: "7"
    // does not pass while "12" is chosen.
    a.setze_netzbetreiber(CQString("12"));
    a.gib_zeilenschluessel(nord, gewaehlt);
    EXPECT_FALSE(gewaehlt);
}

TEST_F(FWAuswertungen, VorlageUndVariationenFolgenEinander)
{
    CFWAuswertNetz netz(nullptr, CQString());
    netz.setze_netzbetreiber(CQString("Alle"));
    // In a template an empty text or year 0 means that the rows are split by this part, while a
    // filled part is fixed for all rows. Here only the network number is open, which is why
    // var_typ holds type 5 alone.
    Zeilenschluessel t = netz.gib_schluesselvorlage(false);
    EXPECT_EQ(t.netzbetreiber, QStringLiteral("Alle"));
    EXPECT_TRUE(t.netz_nummer.isEmpty());
    EXPECT_EQ(t.jahr, 2021);
    EXPECT_EQ(netz.var_typ, (QVector<int>{5}));

    waehle_variationen(netz, {1, 2, 5});
    t = netz.gib_schluesselvorlage(true);
    EXPECT_TRUE(t.netzbetreiber.isEmpty());
    EXPECT_EQ(t.jahr, 0);
    // The types come out in the object's own order and not in the order passed to
    // waehle_variationen. Type 0 stands in front although the passed list does not name it.
    EXPECT_EQ(netz.var_typ, (QVector<int>{0, 2, 1, 5}));

    Zeilenschluessel k;
    k.netzbetreiber = CQString("7");
    k.jahr = 0;
    // This is the way back: the template sets the variations. The fixed operator 7 switches
    // variation 1 off, and year 0 switches variation 2 on.
    netz.setze_schluesselvorlage(k);
    for (int v = 0; v < netz.num_of_variation; ++v) {
        if (netz.gib_variationskennung(v) == 1) {
            EXPECT_FALSE(netz.ist_variation_gewaehlt(v));
        }
        if (netz.gib_variationskennung(v) == 2) {
            EXPECT_TRUE(netz.ist_variation_gewaehlt(v));
        }
    }
}

TEST_F(FWAuswertungen, ErgaenzeZeilenNurFuerDieNetzauswertung)
{
    CFWAuswertNetz netz(nullptr, CQString());
    // Two visible columns mean that each added row has to hold two cells. Operator and year are
    // then fixed in the template, which leaves a single row to add.
    zeige_spalten(netz, {31, 501});
    netz.schluesselvorlage.netzbetreiber = CQString("Alle");
    netz.schluesselvorlage.jahr = 2021;
    // The flag picks the target: true fills ergebnisse, false fills wertezeilen.
    netz.ergaenze_zeilen(true);
    ASSERT_EQ(netz.ergebnisse.size(), 1u);
    // The first row of a year gets the sequence base itself: 31 times 100,000,000 for 2021. Its
    // cells exist but hold invalid variants, so an added row can be told from a computed one.
    EXPECT_EQ(netz.ergebnisse.begin()->first.seq, 3100000000LL);
    EXPECT_EQ(netz.ergebnisse.begin()->second.size(), 2u);
    EXPECT_FALSE(netz.ergebnisse.begin()->second[0].isValid());
    // A second call finds the row under its key and adds no other.
    netz.ergaenze_zeilen(true);
    EXPECT_EQ(netz.ergebnisse.size(), 1u);
    netz.ergaenze_zeilen(false);
    ASSERT_EQ(netz.wertezeilen.size(), 1u);
    // A double has no invalid state, so 99999999 marks a cell without a value in this map.
    EXPECT_EQ(netz.wertezeilen.begin()->second, (std::vector<double>{99999999.0, 99999999.0}));

    CFWAuswertStoeliste liste(nullptr, CQString());
    // The fault list inherits the call but adds nothing: its rows stand for faults, and an empty
    // row would name none.
    liste.ergaenze_zeilen(true);
    EXPECT_TRUE(liste.ergebnisse.empty());
}

TEST_F(FWAuswertungen, WertezeilenMitSchluesselspalten)
{
    CFWAuswertungen a(nullptr, CQString());
    // With -1 as position the key columns end up in the order of the calls. Five types are
    // inserted, but the expected row has four key columns: sequence, operator, year and network
    // number. Type 6 adds none in this row, whose fault number is empty.
    a.fuege_gruppierung_ein(0, -1);
    a.fuege_gruppierung_ein(1, -1);
    a.fuege_gruppierung_ein(2, -1);
    a.fuege_gruppierung_ein(5, -1);
    a.fuege_gruppierung_ein(6, -1);
    Zeilenschluessel k;
    k.netzbetreiber = CQString("7");
    k.netz_nummer = CQString("001");
    k.jahr = 2021;
    k.seq = 3100000001LL;
    a.wertezeilen[k] = {1.5, 2.0};
    // The row is put into the map by hand, without a run, so the row count has to be set by hand
    // as well.
    a.num_of_rows = 1;
    EXPECT_EQ(zeilen_von(a), (Zeilen{"3100000001|7|2021|001|1.5|2"}));
    a.wertezeilen.clear();
    // The count still says 1 after the map was cleared, yet there is no first row: stepping
    // through rows goes by the map.
    EXPECT_FALSE(a.erste_zeile());
}

// ---- filters

TEST_F(FWAuswertungen, ZeitgrenzenAusText)
{
    CFWAuswertStoeliste a(nullptr, CQString());
    // Setting 45 is the lower time bound. The text names no year, so the year of the evaluation
    // completes it: "5.3. 8:00" becomes 05.03.2021 08:00:00.
    setze(a, 45, QStringLiteral("5.3. 8:00"));
    EXPECT_TRUE(a.bereite_filter_vor());
    ASSERT_TRUE(a.von_aktiv);
    EXPECT_EQ(a.von.gib_datum_zeit_text(true, true, false), "05.03.2021 08:00:00");

    // A bare number counts minutes back from now: 90 is 5,400 seconds ago. The test allows two
    // seconds on either side, because the clock moves on between the calls.
    setze(a, 45, QStringLiteral("90"));
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-90 * 60 - 2);
    EXPECT_TRUE(a.bereite_filter_vor());
    ASSERT_TRUE(a.von_aktiv);
    EXPECT_GE(a.von.gib_qdatetime(), vorher);
    EXPECT_LE(a.von.gib_qdatetime(), QDateTime::currentDateTime().addSecs(-90 * 60 + 2));

    CLogMitschnitt log;
    setze(a, 45, QStringLiteral("gestern"));
    setze(a, 46, QStringLiteral("31.3.2021 00:00"));
    // An unreadable lower bound does not stop the preparation: it is left inactive, the upper
    // bound is still taken over, and the call returns true. The failure is kept in b_fehler and
    // fehlertext, so a caller that looks only at the return value misses it. A later test shows
    // berechne_lokal failing on the same text.
    EXPECT_TRUE(a.bereite_filter_vor());
    EXPECT_FALSE(a.von_aktiv);
    EXPECT_TRUE(a.bis_aktiv);
    EXPECT_TRUE(a.b_fehler);
    EXPECT_EQ(a.fehlertext, QStringLiteral("'gestern' ist keine gültige Zeitangabe !"));
}

TEST_F(FWAuswertungen, ZeitfensterUndMeldungsinhalt)
{
    CFWAuswertStoeliste a(nullptr, CQString());
    CFWStoerung* f1 = fw_finde_stoerung(CQString("001"), CQString("7"), 2021, CQString("F-1"));
    CFWStoerung* f4 = fw_finde_stoerung(CQString("001"), CQString("12"), 2021, CQString("F-4"));
    ASSERT_TRUE(f1 && f4);
    // The bounds are exactly the report times of F-1 (03.02.2021 10:00) and F-4 (15.03.2021
    // 07:15), so each fault lies on one edge of the window. They are set directly, past the text
    // settings, and therefore need the flags set as well.
    a.von.setze_werte(3, 2, 2021, 10, 0, 0, 0);
    a.bis.setze_werte(15, 3, 2021, 7, 15, 0, 0);
    a.von_aktiv = a.bis_aktiv = true;
    // Both bounds belong to the window.
    EXPECT_TRUE(a.pruefe_filter(f1));
    EXPECT_TRUE(a.pruefe_filter(f4));
    // The message contents are a further condition next to the window: F-1 was reported as "Leck"
    // and drops out although its time fits.
    a.meldungsinhalt = CQString("Kein Druck");
    EXPECT_FALSE(a.pruefe_filter(f1));

    // A fault without a valid time fails a lower bound and passes an upper
    // one alone.
    a.meldungsinhalt = CQString();
    CZeitVDN ungueltig;
    ungueltig.setze_werte(0, 0, 0, 0, 0, 0, 0);
    f1->setze_meldezeit(ungueltig);
    EXPECT_FALSE(a.pruefe_filter(f1));
    a.von_aktiv = false;
    EXPECT_TRUE(a.pruefe_filter(f1));
}

TEST_F(FWAuswertungen, SuchtextUndSuchspalten)
{
    CFWAuswertStoeliste a(nullptr, CQString());
    CFWStoerung* f1 = fw_finde_stoerung(CQString("001"), CQString("7"), 2021, CQString("F-1"));
    ASSERT_NE(f1, nullptr);
    struct Fall {
        const char* text;
        const char* wert;
        bool passt;
    };
    // The match ignores case and covers the whole value: "Meier*" takes "meier gmbh" but not "Herr
    // Meier", which starts differently. "?" stands for one character, as in "Mei?r". The texts
    // with "+:" or "k:" in front match by the pattern that follows. An empty value does not match
    // a plain text.
    const std::vector<Fall> faelle = {{"+:Meier*", "meier gmbh", true},
                                      {"+:Meier*", "Herr Meier", false},
                                      {"k:Meier*", "Meier", true},
                                      {"Mei?r", "meier", true},
                                      {"Meier", "", false}};
    for (const Fall& f : faelle) {
        f1->setze_string(e_fs_s_meld_name, CQString(f.wert));
        suche(a, QString::fromUtf8(f.text), QStringLiteral("meld name"));
        // The label "meld name" turns into a column number only here, so the text has to be
        // prepared again for each case. The ASSERT ends the test early because the checks below
        // rest on this step.
        ASSERT_TRUE(a.bereite_filter_vor()) << f.text;
        EXPECT_EQ(a.suchfeld, static_cast<int32_t>(e_fs_s_meld_name));
        EXPECT_EQ(a.pruefe_filter(f1), f.passt) << f.text << " / " << f.wert;
    }
    EXPECT_EQ(a.suchtext, QStringLiteral("Meier"));

    // The network name of the fault's network (no column of the fault
    // table, so only a search field set directly reaches it).
    a.b_filter = true;
    // Column 31 is not read from the fault but from the network it belongs to. F-1 lies in Nord,
    // so "nor*" matches and "sued" does not.
    a.suchfeld = 31;
    a.suchtext = CQString("nor*");
    EXPECT_TRUE(a.pruefe_filter(f1));
    a.suchtext = CQString("sued");
    EXPECT_FALSE(a.pruefe_filter(f1));

    // A column no offered column describes: only the time window decides.
    suche(a, QStringLiteral("x"), QStringLiteral("gibt es nicht"));
    ASSERT_TRUE(a.bereite_filter_vor());
    // A label that matches no offered column leaves suchfeld at 99999999. The preparation still
    // succeeds, but F-1 does not pass the filter in this state.
    EXPECT_EQ(a.suchfeld, 99999999);
    EXPECT_FALSE(a.pruefe_filter(f1));
}

TEST_F(FWAuswertungen, SucheInGanzzahlspalteVergleicht)
{
    CFWAuswertStoeliste a(nullptr, CQString());
    CFWStoerung* f1 = fw_finde_stoerung(CQString("001"), CQString("7"), 2021, CQString("F-1"));
    ASSERT_NE(f1, nullptr);
    // A configuration offers the year column of the fault.
    a.ergall.append(CBasisAuswertungen::Ergebnis(e_fs_i_jahr, false));
    // erg_all is kept apart from the list, so it has to be updated after each append. Otherwise
    // the new column lies behind the known end.
    a.erg_all = a.ergall.size();
    f1->setze_int(e_fs_i_jahr, 2021);
    // Wildcards work on the integer column as well: "20*" takes 2021, while the complete number
    // "2020" does not.
    for (const auto& [text, passt] : std::vector<std::pair<QString, bool>>{
             {QStringLiteral("2021"), true}, {QStringLiteral("20*"), true}, {QStringLiteral("2020"), false}}) {
        suche(a, text, QStringLiteral("jahr"));
        ASSERT_TRUE(a.bereite_filter_vor());
        EXPECT_EQ(a.suchfeld, static_cast<int32_t>(e_fs_i_jahr));
        EXPECT_EQ(a.pruefe_filter(f1), passt) << text.toStdString();
    }
}

TEST_F(FWAuswertungen, NetzsuchfilterNachNummerUndName)
{
    CFWAuswertNetz a(nullptr, CQString());
    CFWNetz* hafen = fw_finde_netz(2021, CQString("12"), CQString("001"));
    ASSERT_NE(hafen, nullptr);
    // Without b_filter no search is made and the network passes.
    EXPECT_TRUE(a.pruefe_netzfilter(hafen));
    a.b_filter = true;
    a.suchtext = CQString("00?");
    // Column 30 is the network number, so "00?" is held against "001". Column 31 below is the
    // name, where "haf*" finds Hafen.
    a.suchfeld = 30;
    EXPECT_TRUE(a.pruefe_netzfilter(hafen));
    a.suchfeld = 31;
    a.suchtext = CQString("haf*");
    EXPECT_TRUE(a.pruefe_netzfilter(hafen));
    // An empty name does not match a search in the name column.
    hafen->setze_netzname(CQString());
    EXPECT_FALSE(a.pruefe_netzfilter(hafen));
    // For a column the network filter does not search, the network passes, although its name is
    // still empty and "haf*" is still the search text.
    a.suchfeld = 23;
    EXPECT_TRUE(a.pruefe_netzfilter(hafen));
}

// ---- the fault list

TEST_F(FWAuswertungen, StoerungslisteGoldeneTabelle)
{
    CFWAuswertStoeliste liste(nullptr, CQString());
    liste.setze_netzbetreiber(CQString("Alle"));
    zeige_spalten(liste, {31, 115, 116, 101});
    ASSERT_TRUE(liste.berechne_lokal());
    // Network and fault number, then the operator: no key column
    // "Netzbetreiber" while all operators are chosen.
    ASSERT_EQ(liste.var_typ, (QVector<int>{5, 6, 1}));
    // A row starts with network number, fault number and operator, followed by the chosen columns.
    // The texts sort in descending order, "002" before "001" and operator "7" before "12", so F-4
    // comes last although it has the highest fault number.
    EXPECT_EQ(zeilen_von(liste), (Zeilen{
                                     "002|F-3|7|Sued||01.12.2021 23:00|Leck",
                                     "001|F-2|7|Nord||20.06.2021 08:30|Kein Druck",
                                     "001|F-1|7|Nord||03.02.2021 10:00|Leck",
                                     "001|F-4|12|Hafen||15.03.2021 07:15|Leck",
                                 }));
    // Here the index counts the key columns too: 0 to 2 are keys, and 3 is the first chosen
    // column.
    EXPECT_EQ(liste.gib_spaltenname(3), QStringLiteral("netzname"));
    EXPECT_FALSE(liste.ist_summierbar(0));

    // One operator in every year, with a locked fault.
    fw_finde_stoerung(CQString("001"), CQString("7"), 2020, CQString("F-9"))->setze_bool(e_fs_b_lock, true);
    // Year 0 takes in all years, so F-9 of 2020 joins the list. With a single operator chosen, the
    // operator column drops out of the key, and the rows are one cell shorter.
    liste.setze_jahr(0);
    liste.setze_netzbetreiber(CQString("7"));
    ASSERT_TRUE(liste.berechne_lokal());
    EXPECT_EQ(zeilen_von(liste), (Zeilen{
                                     "002|F-3|Sued||01.12.2021 23:00|Leck",
                                     "001|F-2|Nord||20.06.2021 08:30|Kein Druck",
                                     "001|F-1|Nord||03.02.2021 10:00|Leck",
                                     "001|F-9|Nord alt|gelockt|05.05.2020 12:00|Kein Druck",
                                 }));
}

TEST_F(FWAuswertungen, StoerungslistePruefspaltenNachEinstellung)
{
    // The list reads this setting when it is built, so it has to be written before the object is
    // created. One class gives 47 fixed columns plus one check column.
    gib_sv_fernwaerme_plausi_classes().setze_qwert(CQString("0"));
    {
        CFWAuswertStoeliste liste(nullptr, CQString());
        EXPECT_EQ(liste.ergall.back().first, 5001);
        EXPECT_EQ(liste.ergall.size(), 48);
        EXPECT_EQ(liste.gib_ergebnisueberschrift(liste.erg_all - 1), QStringLiteral("Pflicht-Status"));
        // A check column has a heading but no variable name, because it is computed and not a
        // stored field.
        EXPECT_EQ(liste.gib_ergebnisvariable(liste.erg_all - 1), QString());
    }
    // Each class gives column 5001 plus its number, in the order of the setting: 3 gives 5004 and
    // 1 gives 5002. The "x" is no number and the second 1 is a repeat; both are skipped, which
    // leaves 47 plus 2 columns.
    gib_sv_fernwaerme_plausi_classes().setze_qwert(CQString("3;1;x;1"));
    CFWAuswertStoeliste liste(nullptr, CQString());
    ASSERT_EQ(liste.ergall.size(), 49);
    EXPECT_EQ(liste.ergall[47].first, 5004);
    EXPECT_EQ(liste.ergall[48].first, 5002);

    // Classes 2 and 3 always pass; a fault without network passes class 0.
    zeige_spalten(liste, {5004});
    liste.setze_netzbetreiber(CQString("Alle"));
    ASSERT_TRUE(liste.berechne_lokal());
    EXPECT_EQ(zeilen_von(liste).front(), "002|F-3|7|ok");
}

TEST_F(FWAuswertungen, StoerungslisteEinstellungenUndTitel)
{
    CFWAuswertStoeliste liste(nullptr, CQString());
    // No message contents read: the list starts with "Suchen in:".
    std::vector<unsigned int> kennungen;
    for (int i = 0; i < liste.num_of_settings; ++i) kennungen.push_back(liste.gib_filterkennung(i));
    EXPECT_EQ(kennungen, (std::vector<unsigned int>{48, 47, 44, 45, 46}));
    const int such = filter(liste, 47);
    EXPECT_EQ(liste.gib_filterwert(such), QStringLiteral("lock"));
    // These are the labels that bereite_filter_vor can turn back into columns. The "id" field is
    // kept out of the choice.
    const QStringList spalten = liste.gib_filterliste(such);
    EXPECT_TRUE(spalten.contains(QStringLiteral("lock")));
    EXPECT_TRUE(spalten.contains(QStringLiteral("kommentar")));
    EXPECT_FALSE(spalten.contains(QStringLiteral("id")));

    EXPECT_EQ(liste.gib_titel(), QStringLiteral("Auswertung Störungsliste"));
    liste.setze_auswertungsname(CQString("Meine Liste"));
    // The mode decides how the title is put together: in mode 1 the given name stands alone, in
    // mode 2 it gets both the prefix and the suffix of the station filter.
    liste.setze_modus(1);
    EXPECT_EQ(liste.gib_titel(), QStringLiteral("Meine Liste"));
    liste.setze_modus(2);
    EXPECT_EQ(liste.gib_titel(), QStringLiteral("Auswertung Meine Liste (Stationsfilter)"));
    EXPECT_EQ(liste.gib_aktives_format(99), 0);
    EXPECT_EQ(liste.gib_aktive_ueberschrift(99), QStringLiteral("???"));
}

TEST_F(FWAuswertungen, KonfigurationJeModus)
{
    CFWAuswertStoeliste liste(nullptr, CQString());
    // These settings are global, so the old values are kept and put back below. Only EXPECT is
    // used in between, which does not leave the test, so the restore is reached even after a
    // failed check.
    const CQString alt0 = gib_sv_fernwaerme_auswertkonf_stoeliste().gib_qwert();
    const CQString alt1 = gib_sv_fernwaerme_auswertkonf_stoeliste_hm().gib_qwert();
    const CQString alt2 = gib_sv_fernwaerme_auswertkonf_stoeliste_filter().gib_qwert();
    for (int modus : {0, 1, 2}) {
        // The mode picks the key that schreibe_konfiguration writes to, so it has to be set first.
        // After the loop the object stands in mode 2, and reading still returns K0.
        liste.setze_modus(modus);
        liste.schreibe_konfiguration(CQString(QStringLiteral("K%1").arg(modus)));
    }
    EXPECT_EQ(gib_sv_fernwaerme_auswertkonf_stoeliste().gib_qwert(), QStringLiteral("K0"));
    EXPECT_EQ(gib_sv_fernwaerme_auswertkonf_stoeliste_hm().gib_qwert(), QStringLiteral("K1"));
    EXPECT_EQ(gib_sv_fernwaerme_auswertkonf_stoeliste_filter().gib_qwert(), QStringLiteral("K2"));
    // Read back is always the mode-0 one.
    EXPECT_EQ(liste.lese_konfiguration(), QStringLiteral("K0"));
    gib_sv_fernwaerme_auswertkonf_stoeliste().setze_qwert(alt0);
    gib_sv_fernwaerme_auswertkonf_stoeliste_hm().setze_qwert(alt1);
    gib_sv_fernwaerme_auswertkonf_stoeliste_filter().setze_qwert(alt2);

    CBasisAuswertKonf* konf = konf_from_string(gib_stoeliste_standardkonfiguration());
    ASSERT_NE(konf, nullptr);
    EXPECT_EQ(konf->gib_name(), QStringLiteral("Störungsliste"));
    EXPECT_EQ(konf->gib_evu(), QStringLiteral("Alle"));
    EXPECT_EQ(konf->gib_spalten(), (QList<int>{116, 115, 150, 149, 151}));
    // konf_from_string hands over a new object that belongs to the caller.
    delete konf;
}

TEST_F(FWAuswertungen, UnlesbareStoerungFehltInDerListe)
{
    CFWStoerung* f3 = fw_finde_stoerung(CQString("002"), CQString("7"), 2021, CQString("F-3"));
    ASSERT_NE(f3, nullptr);
    // Marked as not loaded, the fault has to be read again during the run, and the test access
    // fails for exactly this number. The log capture has to exist before the run, since the
    // failure is reported there only: the run itself succeeds with the other three rows.
    f3->setze_geladen(false);
    fzugriff->flesefehler_bei = QStringLiteral("F-3");
    CLogMitschnitt log;
    CFWAuswertStoeliste liste(nullptr, CQString());
    liste.setze_netzbetreiber(CQString("Alle"));
    ASSERT_TRUE(liste.berechne_lokal());
    EXPECT_EQ(liste.num_of_rows, 3);
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("Fehler beim Lesen der Fernwärmedaten")));
}

TEST_F(FWAuswertungen, FehlgeschlagenerLaufHinterlaesstKeineZeilen)
{
    CFWAuswertStoeliste liste(nullptr, CQString());
    liste.setze_netzbetreiber(CQString("Alle"));
    // The good run comes first, so that there are four rows the failed run could leave behind.
    ASSERT_TRUE(liste.berechne_lokal());
    ASSERT_EQ(liste.num_of_rows, 4);
    CLogMitschnitt log;
    setze(liste, 45, QStringLiteral("gestern"));
    // The unreadable time makes the whole run fail, and the rows of the run before are cleared as
    // well. Old rows would otherwise look like the result of the new settings.
    EXPECT_FALSE(liste.berechne_lokal());
    EXPECT_EQ(liste.num_of_rows, 0);
    EXPECT_TRUE(liste.ergebnisse.empty());
    EXPECT_FALSE(liste.erste_zeile());
}

// ---- deleting marked faults

struct Loeschprotokoll {
    int fragen = 0;
    QString frage;
    // This is the one input in the record: the answer the question callback returns. The other
    // members collect what the delete run did.
    bool antwort = true;
    QStringList geloescht;
    QStringList geschlossen;
    int baeume = 0;
    QStringList fehler;
    int toene = 0;
};

// Builds services that only write into the record and delete nothing. The callbacks hold the
// record by reference, so it has to live longer than the services. Deleting always reports success
// here, so an error counted by a test comes from the delete run's own checks.
SFWLoeschdienste dienste_fuer(Loeschprotokoll& p)
{
    SFWLoeschdienste d;
    d.frage = [&p](const CQString& text) {
        ++p.fragen;
        p.frage = text;
        return p.antwort;
    };
    d.schliesse_formular = [&p](CFWStoerung* s) { p.geschlossen << s->gib_nummer(); };
    d.loesche = [&p](CFWStoerung* s) {
        p.geloescht << s->gib_nummer();
        return true;
    };
    d.baue_baum = [&p] { ++p.baeume; };
    d.melde_fehler = [&p](const CQString& text) { p.fehler << text; };
    d.signalton = [&p] { ++p.toene; };
    return d;
}

TEST_F(FWAuswertungen, LoeschenDreierZeilenMitEinerGesperrten)
{
    CFWAuswertStoeliste liste(nullptr, CQString());
    liste.setze_netzbetreiber(CQString("Alle"));
    ASSERT_TRUE(liste.berechne_lokal());
    // Rows: F-3, F-2, F-1, F-4; F-2 is being edited.
    fw_finde_stoerung(CQString("001"), CQString("7"), 2021, CQString("F-2"))->setze_bool(e_fs_b_lock, true);
    std::vector<std::vector<QString>> tabelle;
    // value_vector holds the current row only and changes with each step, so the cells are copied
    // into a table of their own.
    for (bool w = liste.erste_zeile(); w; w = liste.naechste_zeile()) {
        std::vector<QString> z;
        for (const QVariant& v : liste.value_vector) z.push_back(v.toString());
        tabelle.push_back(z);
    }
    // The delete run gets its keys from the cell texts of the shown table, here replaced by the
    // copied rows. The first three columns name the network, the fault and the operator.
    liste.fzellentext = [&tabelle](int r, int s) { return CQString(tabelle.at(r).at(s)); };
    Loeschprotokoll p;
    SFWLoeschdienste d = dienste_fuer(p);
    liste.loeschdienste = &d;
    CLogMitschnitt log;

    // A negative number opens a run and announces how many rows follow, here three, which is the
    // number in the question. The rows then come one by one, and a negative number during the run
    // closes it.
    liste.loesche_zeile(-3);
    liste.loesche_zeile(0);
    liste.loesche_zeile(1);
    liste.loesche_zeile(2);
    liste.loesche_zeile(-1);
    EXPECT_EQ(p.fragen, 1);
    EXPECT_EQ(p.frage, QStringLiteral("3 markierte Fernwärme-Störungen löschen?\n"
                                      "ACHTUNG: Daten werden OHNE Sicherung in der Datenbank gelöscht !!!"));
    // The locked F-2 is left out and counted as one error, while the rows after it are still
    // handled. Forms are closed only for faults that are really deleted, and the tree is rebuilt
    // once at the end and not for each row.
    EXPECT_EQ(p.geloescht, (QStringList{QStringLiteral("F-3"), QStringLiteral("F-1")}));
    EXPECT_EQ(p.geschlossen, p.geloescht);
    EXPECT_EQ(p.baeume, 1);
    EXPECT_EQ(p.fehler, (QStringList{QStringLiteral("1 Fehler beim Löschen der Fernwärme-Störungen")}));
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("wird gerade bearbeitet")));
    EXPECT_EQ(liste.loeschlauf.status, 0);
}

TEST_F(FWAuswertungen, LoeschenAbgelehntOderOhneRecht)
{
    CFWAuswertStoeliste liste(nullptr, CQString());
    liste.setze_netzbetreiber(CQString("Alle"));
    ASSERT_TRUE(liste.berechne_lokal());
    // Each row names F-4 of network 001, operator 12. The array has three entries, so only the
    // three key columns may be asked for.
    liste.fzellentext = [](int, int s) {
        const QString zellen[] = {QStringLiteral("001"), QStringLiteral("F-4"), QStringLiteral("12")};
        return CQString(zellen[s]);
    };
    Loeschprotokoll p;
    p.antwort = false;
    SFWLoeschdienste d = dienste_fuer(p);
    liste.loeschdienste = &d;
    // One announced row, the row itself and the close. After a refused question the row call has
    // to do nothing, the tree is not rebuilt, and the status returns to 0 for the next run.
    liste.loesche_zeile(-1);
    liste.loesche_zeile(0);
    liste.loesche_zeile(-1);
    EXPECT_TRUE(p.geloescht.isEmpty());
    EXPECT_EQ(p.baeume, 0);
    EXPECT_EQ(liste.loeschlauf.status, 0);

    CLogMitschnitt log;
    // The same run is answered with yes this time but fails on the missing write permission. The
    // record is shared with the refused run, so the single error also shows that a refusal is not
    // counted as one.
    fw_finde_stoerung(CQString("001"), CQString("12"), 2021, CQString("F-4"))->setze_schreibrecht(false);
    p.antwort = true;
    liste.loesche_zeile(-1);
    liste.loesche_zeile(0);
    liste.loesche_zeile(-1);
    EXPECT_TRUE(p.geloescht.isEmpty());
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("keine Rechte")));
    EXPECT_EQ(p.fehler.size(), 1);

    // A row that names no fault only sounds.
    liste.fzellentext = [](int, int) { return CQString("??"); };
    liste.loesche_zeile(-1);
    liste.loesche_zeile(0);
    liste.loesche_zeile(-1);
    // The counter covers all three runs: neither the refusal nor the missing permission sounded.
    EXPECT_EQ(p.toene, 1);
}

// ---- the network evaluation

TEST_F(FWAuswertungen, NetzauswertungGoldeneTabelle)
{
    CFWAuswertNetz netz(nullptr, CQString());
    netz.setze_netzbetreiber(CQString("Alle"));
    zeige_spalten(netz, {31, 29, 501, 502, 503, 506, 507, 5001});
    ASSERT_TRUE(netz.berechne_lokal());
    ASSERT_EQ(netz.var_typ, (QVector<int>{5}));
    // The two networks 001 share their row key and are summed.
    EXPECT_EQ(zeilen_von(netz), (Zeilen{
                                    "002|Sued|Alle|1|2|1|0|0|ok",
                                    "001|Nord|Alle|2|2|2|1|0|ok",
                                }));

    // Split by operator.
    waehle_variationen(netz, {1, 5});
    ASSERT_TRUE(netz.berechne_lokal());
    ASSERT_EQ(netz.var_typ, (QVector<int>{1, 5}));
    EXPECT_EQ(zeilen_von(netz), (Zeilen{
                                    "7|002|Sued|7|1|1|1|0|0|ok",
                                    "7|001|Nord|7|1|1|1|1|0|ok",
                                    "12|001|Hafen|12|1|1|1|0|0|ok",
                                }));
    // This index counts the chosen columns without the key columns: 2 is the count 501, and 0 is
    // the network name.
    EXPECT_TRUE(netz.ist_summierbar(2));
    EXPECT_FALSE(netz.ist_summierbar(0));
}

TEST_F(FWAuswertungen, NetzMitPruefbefundUndSeq)
{
    netz("7", "003", 2003, 9, "Uralt");
    CFWAuswertNetz netze(nullptr, CQString());
    // A new object would take the latest year, so the old year of the added network has to be set.
    netze.setze_jahr(2003);
    netze.setze_netzbetreiber(CQString("Alle"));
    zeige_spalten(netze, {501, 507, 508, 5001});
    ASSERT_TRUE(netze.berechne_lokal());
    const Zeilen zeilen = zeilen_von(netze);
    ASSERT_EQ(zeilen.size(), 1u);
    // Only the first ten characters are compared: network number, two counts and the leading
    // number of the findings. The wording behind it stays open.
    EXPECT_EQ(zeilen[0].substr(0, 10), "003|1|1|3 ");
    EXPECT_NE(zeilen[0].find("|Fehler"), std::string::npos);
    // The search is for a backslash followed by an n, two characters, and not for a line break.
    // Such an escape must not show up in the cell.
    EXPECT_EQ(zeilen[0].find("\\n"), std::string::npos);

    // With SEQ: no totals row, the key sequence first.
    const int seq = filter(netze, 0);
    ASSERT_GE(seq, 0);
    // Setting 0 turns the sequence on. The key base for 2003 is 13 steps of 100,000,000 from 1990,
    // and the first row gets the base itself.
    netze.setze_filter_gewaehlt(seq, true);
    ASSERT_TRUE(netze.berechne_lokal());
    EXPECT_FALSE(netze.bildesummen);
    EXPECT_EQ(netze.var_typ.first(), 0);
    EXPECT_EQ(netze.ergebnisse.begin()->first.seq, 1300000000LL);
}

TEST_F(FWAuswertungen, UnlesbaresNetzWirdUebersprungenUndGemeldet)
{
    CFWNetz* sued = fw_finde_netz(2021, CQString("7"), CQString("002"));
    ASSERT_NE(sued, nullptr);
    sued->setze_geladen(false);
    fzugriff->flesefehler_bei = QStringLiteral("002");
    CLogMitschnitt log;
    CFWAuswertNetz netz(nullptr, CQString());
    netz.setze_netzbetreiber(CQString("Alle"));
    zeige_spalten(netz, {501});
    ASSERT_TRUE(netz.berechne_lokal());
    // Nord and Hafen still add up to 2 in their shared row. The unreadable network gets no row at
    // all, and the log carries both the single failure and a closing count, while the run returns
    // true.
    EXPECT_EQ(zeilen_von(netz), (Zeilen{"001|2"}));
    const QString text = log.zeilen.join('\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Fehler beim Lesen der Netzdaten aus der Datenbank")));
    EXPECT_TRUE(text.contains(QStringLiteral("1 Fernwärme-Netz(e) nicht gelesen und nicht ausgewertet")));
}

TEST_F(FWAuswertungen, NetzKonfigurationUndTitel)
{
    CFWAuswertNetz netz(nullptr, CQString());
    // The setting is global, so its value is kept here and put back once the check is done.
    const CQString alt = gib_sv_fernwaerme_auswertkonf_netz().gib_qwert();
    netz.schreibe_konfiguration(CQString("N1"));
    EXPECT_EQ(netz.lese_konfiguration(), QStringLiteral("N1"));
    gib_sv_fernwaerme_auswertkonf_netz().setze_qwert(alt);
    EXPECT_EQ(netz.gib_tipp_maske(), QStringLiteral("Maske des Netzes aufschalten"));
    EXPECT_TRUE(netz.mit_maske());
    EXPECT_EQ(netz.gib_titel(), QStringLiteral("Auswertung Netz"));
    EXPECT_EQ(netz.gib_blattname(), QStringLiteral("Netz"));
    EXPECT_EQ(netz.gib_auswertungstypname(netz.gib_aktuelle_auswertung()), QStringLiteral("etypaFW_netz"));
    // A check column a configuration adds has the fault list's title.
    netz.ergall.append(CBasisAuswertungen::Ergebnis(5001, true));
    netz.erg_all = netz.ergall.size();
    // The active columns are a separate selection made from the flags in ergall and have to be
    // rebuilt after a change. The next two checks differ in their index: the first counts all
    // columns, the second only the active ones, where the new column is the first.
    netz.baue_aktive_varianten();
    EXPECT_EQ(netz.gib_ergebnisueberschrift(netz.erg_all - 1), QStringLiteral("Pflicht-Status"));
    EXPECT_EQ(netz.gib_aktive_ueberschrift(0), QStringLiteral("Pflicht-Status"));
    const int spiegeln = filter(netz, 3);
    EXPECT_FALSE(netz.gib_exportmerker());
    // The export flag has no setter of its own in this test: it follows setting 3.
    netz.setze_filter_gewaehlt(spiegeln, true);
    EXPECT_TRUE(netz.gib_exportmerker());
}

}  // namespace
