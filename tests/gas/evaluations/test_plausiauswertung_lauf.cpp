// The gas plausibility evaluations: findings split into rows, the running
// finding number, the fault filters, the status columns offered, headings,
// opening and deleting a row's fault.
#include "gas/evaluations/cgasauswertplausi_netz.h"
#include "gas/evaluations/cgasauswertplausi_odo.h"
#include "gas/evaluations/cgasauswertplausi_stoe.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/evaluations/gas_plausiauswertung_registrierung.h"
#include "gas/plausi/gas_plausi.h"

#include "foundation/widgets/guihilfen.h"

#include "tests/gas/evaluations/netz_testhilfen.h"

#include <set>

using namespace orvesta::test;

namespace {

// The findings of a check text, split here independently of the class.
QStringList befunde_von(const CQString& text)
{
    // The first split looks for literal backslashes, so only the inner one sees real line breaks.
    // A closing separator leaves an empty last piece, which isEmpty drops: "R1 : a" with a
    // separator after it gives one finding, not two.
    QStringList teile;
    for (const QString& t : QString(text).split(QStringLiteral("\\n\\n")))
        for (const QString& s : t.split(QLatin1Char('\n')))
            if (!s.isEmpty()) teile << s;
    return teile;
}

// Returns the column ids in the order ergall holds them. The tests compare whole vectors, so a
// changed order fails as well as a changed id.
std::vector<int> angebotene(CGasAuswertungen& a)
{
    std::vector<int> ids;
    for (const auto& e : a.ergall) ids.push_back(e.first);
    return ids;
}

// The filter setters take a position, while the tests know the filter by its id; this translates
// one into the other and gives -1 when no filter has the id.
int filterindex(CGasAuswertungen& a, unsigned kennung)
{
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == kennung) return i;
    return -1;
}

// Every load fails.
class LadefehlerStoe : public CGasAuswertPlausi_Stoe {
public:
    CQString lade_stoerung(CGasStoerung&) override
    {
        // The counter tells a test that the load was really tried; the returned text is what
        // reports the failure.
        ++geladen;
        return CQString("Lesefehler");
    }
    int geladen = 0;
};

class PlausiAuswertungTest : public NetzauswertungTest {
protected:
    void SetUp() override
    {
        NetzauswertungTest::SetUp();
        // The active rule classes are a global setting, so each test starts again from class 0
        // alone, whatever the one before has set.
        gib_sv_gas_plausi_classes().setze_qwert(CQString("0"));
    }
    // The year has to be the one the tests give their nets and records, 2024 throughout. Columns
    // and filters are left to the test, which owns the returned object.
    template <class T>
    std::unique_ptr<T> auswertung()
    {
        auto a = std::make_unique<T>();
        a->auswertejahr = 2024;
        a->setze_netzbetreiber(CQString("Alle"));
        a->setze_druckstufe(99);
        return a;
    }
    CGasStoerung& stoerung_nr(CGasNetz& n, const char* nr, bool bna, bool dvgw)
    {
        CGasStoerung& st = stoerung(n, bna, 0);
        st.setze_nummer(CQString(nr));
        st.setze_bool(e_gs_b_DVGWrelevant, dvgw);
        // A fault marked as fully read is evaluated without a call of lade_stoerung.
        // LoadFailureSkipsTheFaultOnly takes the mark away again to force that call.
        st.setze_komplett_eingelesen(true);
        return st;
    }
    // The message rules report findings on an almost empty fault.
    static void mit_meldungsregeln() { gib_sv_gas_plausi_classes().setze_qwert(CQString("0;2")); }
    // The findings the fault check reports for a fault right now.
    static QStringList befunde(CGasStoerung& st)
    {
        // The findings depend on the classes active at this moment, so mit_meldungsregeln has to
        // come before this call if the evaluation is to run with those rules.
        CQString text;
        pruefe_plausibilitaet(st, text, false);
        return befunde_von(text);
    }
    // Fault numbers of the result rows (key part ftext).
    static std::multiset<QString> nummern(CGasAuswertungen& a)
    {
        // A multiset keeps repeats, so a fault with two rows appears twice and fails a comparison
        // that expects it once.
        std::multiset<QString> n;
        for (const auto& [k, zellen] : a.fzellen) n.insert(k.ftext);
        return n;
    }
};

}  // namespace

TEST(PlausiBefunde, SplitsAtSeparatorsAndLineBreaks)
{
    struct Fall {
        const char* text;
        QStringList erwartet;
    };
    // Separator is backslash, n, backslash, n (four characters).
    const Fall faelle[] = {
        {"", {}},
        {"\\n\\n", {}},
        {"R1 : a\\n\\n", {"R1 : a"}},
        {"R1 : a\\n\\nR2 : b\\n\\n", {"R1 : a", "R2 : b"}},
        {"R1 : a\\n\\nR2 : b", {"R1 : a", "R2 : b"}},
        // A rule text with its own line break gives two findings.
        {"R1 : zwei\nZeilen\\n\\n", {"R1 : zwei", "Zeilen"}},
        {"R1 : a\\n\\n\\n\\nR2 : b\\n\\n", {"R1 : a", "R2 : b"}},
    };
    // In the last case the doubled separator leaves an empty piece between a and b; the result
    // must still have two entries, not three.
    for (const Fall& f : faelle)
        EXPECT_EQ(CGasAuswertPlausiBasis::zerlege_befunde(QString::fromUtf8(f.text)), f.erwartet) << f.text;
}

// A status column has the id 5001 plus the class number: under version 11 the classes 1, 3 and 4
// give 5002, 5004 and 5005. The ids come out ascending although the setting lists 1;5;3;4.
TEST_F(PlausiAuswertungTest, StatusColumnsFollowActiveRuleSets)
{
    struct Fall {
        unsigned version;
        const char* klassen;
        std::vector<int> status;
    };
    // 0 always; 5 never; 0 and 4 not in the Austrian variant (24).
    const Fall faelle[] = {
        {11, "", {5001}},
        {11, "0", {5001}},
        {11, "1;5;3;4", {5001, 5002, 5004, 5005}},
        {24, "0", {}},
        {24, "0;1;4;2", {5002, 5003}},
    };
    for (const Fall& f : faelle) {
        // Version and classes must be set before the three objects are built, because the offered
        // columns are already in place after construction.
        setze_kundenversion(f.version);
        gib_sv_gas_plausi_classes().setze_qwert(CQString(f.klassen));
        CGasAuswertPlausi_Stoe stoe;
        CGasAuswertPlausi_Netz netz;
        CGasAuswertPlausi_Odo odo;
        // The casts give both list entries one pointer type; without them the loop's list type
        // could not be deduced.
        for (CGasAuswertungen* a : {static_cast<CGasAuswertungen*>(&stoe), static_cast<CGasAuswertungen*>(&netz)}) {
            std::vector<int> status;
            for (int id : angebotene(*a))
                if (id >= 5001) status.push_back(id);
            EXPECT_EQ(status, f.status) << f.version << " " << f.klassen;
        }
        // The odorisation evaluation offers the same two columns in every case, so neither the
        // version nor the classes affect it.
        EXPECT_EQ(angebotene(odo), (std::vector<int>{712, 883}));
    }
}

TEST_F(PlausiAuswertungTest, CataloguesHeadingsAndDefaults)
{
    setze_kundenversion(1);
    CGasAuswertPlausi_Stoe kv1;
    // Version 1 offers 188 and 133 on top of the version 11 catalogue and preselects them together
    // with 883.
    EXPECT_EQ(angebotene(kv1), (std::vector<int>{908, 31, 132, 189, 188, 133, 883, 5001}));
    EXPECT_EQ(kv1.erg_typ, (QVector<int>{188, 133, 883}));
    setze_kundenversion(11);
    CGasAuswertPlausi_Stoe stoe;
    EXPECT_EQ(angebotene(stoe), (std::vector<int>{908, 31, 132, 189, 883, 5001}));
    EXPECT_EQ(stoe.erg_typ, (QVector<int>{883}));
    CGasAuswertPlausi_Netz netz;
    EXPECT_EQ(angebotene(netz), (std::vector<int>{908, 31, 883, 5001}));

    // The index is a position in the version 11 catalogue, not an id: 0 is 908, 4 is 883 and 5 is
    // 5001. Index 6 lies behind the six entries and gives the question marks.
    EXPECT_EQ(QString(stoe.gib_ergebnisueberschrift(0)), QStringLiteral("Netzbetreibername"));
    EXPECT_EQ(QString(stoe.gib_ergebnisueberschrift(4)), QStringLiteral("Fehlertext"));
    EXPECT_EQ(QString(stoe.gib_ergebnisueberschrift(5)), QStringLiteral("BNetzA-Status"));
    EXPECT_EQ(QString(stoe.gib_ergebnisueberschrift(6)), QStringLiteral("???"));
    EXPECT_EQ(QString(stoe.gib_ergebnisvariable(4)), QStringLiteral("evall_serrtxt"));
    // A status column has no variable name; the text is empty here, unlike the question marks for
    // an index out of range.
    EXPECT_TRUE(QString(stoe.gib_ergebnisvariable(5)).isEmpty());
    zeige_nur(stoe, {883, 5001});
    // The active index counts the shown columns only, so 1 now means the status column 5001 and
    // not 31.
    EXPECT_EQ(stoe.gib_aktives_format(1), -1);
    EXPECT_FALSE(stoe.ist_summierbar(0));

    EXPECT_TRUE(stoe.mit_loeschen());
    EXPECT_EQ(QString(stoe.gib_text_loeschen()), QString::fromUtf8("Lösche markierte Störung(en)"));
    EXPECT_EQ(QString(netz.gib_text_maske()), QStringLiteral("Maske des Netzes aufschalten"));
    EXPECT_FALSE(netz.mit_loeschen());
}

TEST_F(PlausiAuswertungTest, EveryFindingIsOneRowAndHiddenTextKeepsOne)
{
    mit_meldungsregeln();
    CGasNetz& n = netz(1, "9870001", "001", 2024);
    CGasStoerung& a = stoerung_nr(n, "A1", true, false);
    stoerung_nr(n, "B2", false, false);
    // The expected texts come from the check itself, so a reworded rule needs no change here. With
    // fewer than two findings the split into rows would go untested.
    const QStringList erwartet = befunde(a);
    ASSERT_GE(erwartet.size(), 2) << "an empty fault breaks several rules";

    auto stoe = auswertung<CGasAuswertPlausi_Stoe>();
    ASSERT_TRUE(stoe->auswerten(nullptr));
    // Rows of A1: exactly its findings, each once, with distinct numbers.
    std::multiset<QString> texte;
    std::set<uint32_t> laufnummern;
    for (const auto& [k, zellen] : stoe->fzellen) {
        if (k.ftext != CQString("A1")) continue;
        ASSERT_EQ(zellen.size(), 1u);
        texte.insert(zellen[0].toString());
        // The findings of one fault share its number and net in the row key, and fzeilennr keeps
        // them apart. As many different numbers as findings means that no two rows carry the same
        // one.
        laufnummern.insert(k.fzeilennr);
        EXPECT_EQ(QString(k.fnetznr), QStringLiteral("001"));
    }
    EXPECT_EQ(texte, std::multiset<QString>(erwartet.begin(), erwartet.end()));
    EXPECT_EQ(laufnummern.size(), static_cast<size_t>(erwartet.size()));
    EXPECT_EQ(stoe->gib_anzahl_zeilen(), static_cast<int>(stoe->fzellen.size()));

    // Without "Fehlertext" the number stays 0: one row per fault.
    zeige_nur(*stoe, {908});
    // The same object runs a second time, so rows left over from the first run would show up here
    // as extra entries.
    ASSERT_TRUE(stoe->auswerten(nullptr));
    EXPECT_EQ(nummern(*stoe), (std::multiset<QString>{"A1", "B2"}));
}

TEST_F(PlausiAuswertungTest, RelevanceFiltersCombine)
{
    mit_meldungsregeln();
    CGasNetz& n = netz(1, "9870001", "001", 2024);
    // The fault numbers spell the flags, BNA first and DVGW second: JN is relevant for BNA but not
    // for DVGW.
    stoerung_nr(n, "JJ", true, true);
    stoerung_nr(n, "JN", true, false);
    stoerung_nr(n, "NJ", false, true);
    stoerung_nr(n, "NN", false, false);
    auto stoe = auswertung<CGasAuswertPlausi_Stoe>();
    zeige_nur(*stoe, {189});
    // ASSERT_GE leaves only the lambda, so a missing filter fails the test but the loop goes on.
    // Switching a filter on and choosing its value are two steps, and the value is picked by its
    // displayed text.
    auto waehle = [&](unsigned kennung, const char* text) {
        const int i = filterindex(*stoe, kennung);
        ASSERT_GE(i, 0);
        stoe->setze_filter_gewaehlt(i, true);
        stoe->waehle_filterwert(i, CQString(QString::fromUtf8(text)));
    };
    struct Fall {
        const char* bna;
        const char* dvgw;
        std::multiset<QString> nummern;
    };
    // In the third case BNA Ja leaves JJ and JN, and DVGW Nein then leaves JN. The last case keeps
    // JJ and NJ, so the cell check after the loop meets both a "ja" and a "nein".
    const Fall faelle[] = {
        {nullptr, nullptr, {"JJ", "JN", "NJ", "NN"}},
        {"BNA relevant Nein", nullptr, {"NJ", "NN"}},
        {"BNA relevant Ja", "DVGW relevant Nein", {"JN"}},
        {nullptr, "DVGW relevant Ja", {"JJ", "NJ"}},
    };
    for (const Fall& f : faelle) {
        // The evaluation object is reused, so both filters are switched off first; otherwise the
        // choice of the previous case would still narrow the rows.
        for (unsigned k : {89u, 91u}) stoe->setze_filter_gewaehlt(filterindex(*stoe, k), false);
        if (f.bna) waehle(89, f.bna);
        if (f.dvgw) waehle(91, f.dvgw);
        ASSERT_TRUE(stoe->auswerten(nullptr));
        EXPECT_EQ(nummern(*stoe), f.nummern) << (f.bna ? f.bna : "-") << " / " << (f.dvgw ? f.dvgw : "-");
    }
    // The cell tells the flag.
    for (const auto& [k, zellen] : stoe->fzellen)
        EXPECT_EQ(zellen[0].toString(), k.ftext.startsWith(QLatin1Char('J')) ? "ja" : "nein");
}

TEST_F(PlausiAuswertungTest, LoadFailureSkipsTheFaultOnly)
{
    mit_meldungsregeln();
    CGasNetz& n = netz(1, "9870001", "001", 2024);
    stoerung_nr(n, "OK", false, false);
    stoerung_nr(n, "XX", false, false).setze_komplett_eingelesen(false);
    auto stoe = auswertung<LadefehlerStoe>();
    zeige_nur(*stoe, {908});
    ASSERT_TRUE(stoe->auswerten(nullptr));
    // OK counts as fully read and is not loaded; XX is tried once and dropped, while the run as a
    // whole still returns true.
    EXPECT_EQ(stoe->geladen, 1);
    EXPECT_EQ(nummern(*stoe), (std::multiset<QString>{"OK"}));
}

TEST_F(PlausiAuswertungTest, StatusCellsTellWhetherTheClassPassed)
{
    CGasNetz& n = netz(1, "9870001", "001", 2024);
    CGasStoerung& st = stoerung_nr(n, "A1", true, false);
    CQString t;
    // For a fault the return value equals the status cell, for a net it is the opposite, which is
    // why the net part below compares with !bna_fehler.
    const bool bna_bestanden = plausi_bna(st, t, false);
    auto stoe = auswertung<CGasAuswertPlausi_Stoe>();
    zeige_nur(*stoe, {883, 5001});
    ASSERT_TRUE(stoe->auswerten(nullptr));
    ASSERT_FALSE(stoe->fzellen.empty());
    for (const auto& [k, zellen] : stoe->fzellen) {
        // The type is checked first because toBool also converts text: an empty string would pass
        // as false.
        ASSERT_EQ(zellen[1].type(), QVariant::Bool);
        EXPECT_EQ(zellen[1].toBool(), bna_bestanden);
    }

    auto nz = auswertung<CGasAuswertPlausi_Netz>();
    zeige_nur(*nz, {31, 883, 5001});
    // The name is set before both the check and the run, so the expected findings and the rows
    // come from the same net data.
    n.setze_string(e_gn_s_netzname, CQString("Nordnetz"));
    CQString netztext;
    pruefe_plausibilitaet(n, netztext);
    CQString bt;
    const bool bna_fehler = plausi_bna(n, bt);
    ASSERT_TRUE(nz->auswerten(nullptr));
    EXPECT_EQ(nz->fzellen.size(), static_cast<size_t>(befunde_von(netztext).size()));
    // The cells follow the shown columns 31, 883 and 5001: cell 0 holds the net name, 1 the
    // finding and 2 the status.
    for (const auto& [k, zellen] : nz->fzellen) {
        EXPECT_EQ(zellen[0].toString(), QStringLiteral("Nordnetz"));
        EXPECT_EQ(zellen[2].toBool(), !bna_fehler);
    }
}

TEST_F(PlausiAuswertungTest, OpenAndDeleteTheRowsFault)
{
    mit_meldungsregeln();
    CGasNetz& n = netz(1, "9870001", "001", 2024);
    stoerung_nr(n, "A1", false, false);
    CGasStoerung& b = stoerung_nr(n, "B2", false, false);
    // Write permission goes to B2 alone, the one fault this test deletes.
    b.setze_schreibrecht(true);
    auto stoe = auswertung<CGasAuswertPlausi_Stoe>();
    zeige_nur(*stoe, {908});
    ASSERT_TRUE(stoe->auswerten(nullptr));
    ASSERT_EQ(stoe->fzellen.size(), 2u);
    // Row of B2 by its key cells.
    int zeile = 0;
    // Counting the entries in front of B2 keeps the test independent of the sort order of the
    // keys. Without a B2 row, zeile would end at 2, behind the last row.
    for (const auto& [k, zellen] : stoe->fzellen) {
        if (k.ftext == CQString("B2")) break;
        ++zeile;
    }
    EXPECT_EQ(stoe->finde_zeilenstoerung(zeile), &b);

    int toene = 0;
    // The tone output is replaced by a counter and put back afterwards, since the lambda refers to
    // a local variable. Row 99 does not exist among two rows, and the only expected reaction is
    // one tone.
    auto alt = setze_signalton_ausgabe([&] { ++toene; });
    stoe->zeige_maske(99);
    EXPECT_EQ(toene, 1);
    setze_signalton_ausgabe(alt);

    // The delete run puts its question, closes forms and deletes through these functions, so the
    // test decides each answer and records each request. They capture locals by reference, so
    // those must live through all calls of loesche_zeile.
    SGasLoeschlaufDienste dienste;
    CQString frage;
    bool antwort = false;
    std::vector<CGasStoerung*> geloescht, geschlossen;
    dienste.frage = [&](const CQString& text) {
        frage = text;
        return antwort;
    };
    dienste.sperrinhaber = [](const CGasStoerung&) { return CQString(); };
    dienste.schliesse_formular = [&](CGasStoerung* s) { geschlossen.push_back(s); };
    dienste.loesche = [&](CGasStoerung* s) {
        geloescht.push_back(s);
        return true;
    };
    dienste.baue_baum = [] {};
    dienste.melde_fehler = [](const CQString&, const CQString&) {};
    dienste.signalton = [] {};
    stoe->floeschdienste = &dienste;

    // The call with -1 brings up the question, the one with a row number names the row to delete,
    // and after the last -1 floeschstatus is 0 again for either answer. The refusal comes first,
    // so its empty list cannot be blurred by the accepted run.
    for (bool ja : {false, true}) {
        antwort = ja;
        stoe->loesche_zeile(-1);
        EXPECT_TRUE(QString(frage).startsWith(QString::fromUtf8("1 markierte Gas-Störungen löschen?")));
        stoe->loesche_zeile(zeile);
        stoe->loesche_zeile(-1);
        EXPECT_EQ(stoe->floeschstatus, 0);
        EXPECT_EQ(geloescht.size(), ja ? 1u : 0u);
    }
    // loesche only records the pointer and frees nothing, so &b is still valid here. One entry in
    // each list means that the refused run neither deleted the fault nor closed its form.
    EXPECT_EQ(geloescht, (std::vector<CGasStoerung*>{&b}));
    EXPECT_EQ(geschlossen, (std::vector<CGasStoerung*>{&b}));
}

TEST_F(PlausiAuswertungTest, RegisteredByNumber)
{
    registriere_gas_plausiauswertungen();
    struct Fall {
        int nummer;
        const char* klasse;
    };
    for (const Fall f : {Fall{26, "CGasAuswertPlausi_Netz"}, Fall{27, "CGasAuswertPlausi_Stoe"},
                         Fall{28, "CGasAuswertPlausi_Odo"}}) {
        // The returned factory can be empty, so it is tested before it is called; the object it
        // makes belongs to the caller.
        auto fabrik = gib_gas_auswertung_fabrik(f.nummer);
        ASSERT_TRUE(static_cast<bool>(fabrik)) << f.nummer;
        std::unique_ptr<CGasAuswertungen> a(fabrik());
        // The name comes from the meta object, so a class without its own Q_OBJECT macro would
        // report its base class and fail.
        EXPECT_STREQ(a->metaObject()->className(), f.klasse);
        EXPECT_EQ(a->aktuelle_auswertung, f.nummer);
    }
}

TEST_F(PlausiAuswertungTest, OdorisationRowsAndTheirRecord)
{
    // The record is created in the store the evaluation reads from, so auswerten finds it without
    // being handed a pointer.
    COdorierung* o = COdorierungen::neueOdorierung(CGasSchluessel(1, CQString("9870001"), CQString("001"), 2024));
    o->setze_string(e_gno_s_netzname, CQString("Odornetz"));
    CQString text;
    pruefe_plausibilitaet(*o, text);
    const QStringList erwartet = befunde_von(text);
    ASSERT_FALSE(erwartet.isEmpty()) << "an empty record breaks a rule";

    auto odo = auswertung<CGasAuswertPlausi_Odo>();
    zeige_nur(*odo, {712, 883});
    ASSERT_TRUE(odo->auswerten(nullptr));
    ASSERT_EQ(odo->fzellen.size(), static_cast<size_t>(erwartet.size()));
    std::multiset<QString> texte;
    for (const auto& [k, zellen] : odo->fzellen) {
        EXPECT_EQ(zellen[0].toString(), QStringLiteral("Odornetz"));
        texte.insert(zellen[1].toString());
    }
    EXPECT_EQ(texte, std::multiset<QString>(erwartet.begin(), erwartet.end()));
    // All rows stem from this single record, so row 0 is enough to show the way back from a row to
    // its record.
    EXPECT_EQ(odo->finde_zeilenodorierung(0), o);
}

TEST_F(PlausiAuswertungTest, StatusOfAClassWithoutCheckStaysEmpty)
{
    // Class 7 has a status column but no fault or net check.
    gib_sv_gas_plausi_classes().setze_qwert(CQString("0;2;7"));
    CGasNetz& n = netz(1, "9870001", "001", 2024);
    stoerung_nr(n, "A1", false, false);
    auto stoe = auswertung<CGasAuswertPlausi_Stoe>();
    // 5008 is 5001 plus class 7, shown as active column 1 behind the finding text.
    zeige_nur(*stoe, {883, 5008});
    EXPECT_EQ(QString(stoe->gib_aktive_ueberschrift(1)), QStringLiteral("?pn?-Status"));
    ASSERT_TRUE(stoe->auswerten(nullptr));
    ASSERT_FALSE(stoe->fzellen.empty());
    for (const auto& [k, zellen] : stoe->fzellen) {
        // A class with a check gives a Bool cell. The empty String keeps the row from claiming
        // that the class passed or failed.
        EXPECT_EQ(zellen[1].type(), QVariant::String);
        EXPECT_TRUE(zellen[1].toString().isEmpty());
    }
}
