// The fault filter (reading the settings, testing faults and bare records),
// the search texts and columns, the network search and the damage filter.
#include "zevav/evaluations/causwertungen.h"

#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerungscodes.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/zeittexte.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Result of gib_suchspalte for a heading that belongs to no column.
constexpr int32_t kUnset = CAuswertungen::NICHT_GESETZT;

// An evaluation of report year 2021 with settings added by the cases.
class Filter : public ::testing::Test {
protected:
    // The two bounds span the whole of 2021, but their flags are not set here. A bound takes part
    // in a test only once its flag is on. Entries without a year, such as "1.3. 8:00", are
    // completed to 2021.
    Filter() : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        a.auswertejahr = 2021;
        a.filter_sbegvon = CZeitVDN(1, 1, 2021, 0, 0, 0, 0);
        a.filter_sbegbis = CZeitVDN(31, 12, 2021, 23, 59, 59, 0);
    }
    ~Filter() override { CSessionVars::gib_instanz().setze_modus_wert(fmodus); }

    // A text setting (the typed text is the first value) of that class.
    int text(unsigned int klasse, const QString& wert, bool an = true, const QString& name = QString())
    {
        a.setze_auswahl_zwei(CQString(name), an, static_cast<int>(klasse), 10, CQString(), CQString());
        const int i = a.num_of_settings - 1;
        a.setze_filtertext(i, CQString(wert));
        return i;
    }
    // A pick-list setting of that class with the current selection.
    int auswahl(unsigned int klasse, const QString& wert, bool an = true)
    {
        a.setze_auswahl_zwei(CQString(wert), an, static_cast<int>(klasse), 4, CQString(), CQString());
        return a.num_of_settings - 1;
    }
    // A search in the column with that value id.
    void suche(const QString& begriff, int32_t spalte)
    {
        QString name = gib_spalten_ueberschrift(spalte);
        name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text(47, begriff, false, name);
        a.set_stoerungs_filter();
        ASSERT_TRUE(a.b_filter) << spalte;
        ASSERT_EQ(a.s_filter, spalte);
    }

    // Member initialisers run before the constructor body, so the evaluation is created before the
    // mode is set to 1.
    CAuswertungen a{nullptr, CQString()};
    int fmodus;
};

// Builds a fault of 2021 with network number "12345", the number the searches in column 92
// compare. The key is changed as a copy and then written back. A voltage group of 0 makes it a
// low-voltage fault.
std::unique_ptr<CStoerung> stoerung(const char* beginn = "10.06.2021 12:00:00", int spgruppe = 2)
{
    auto st = std::make_unique<CStoerung>(1, spgruppe);
    CSchluessel k = st->gib_schluessel();
    k.jahr = 2021;
    k.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
    k.netz_nr = CQString("12345");
    st->setze_schluessel(k);
    st->setze_ta(CZeitVDN(beginn));
    return st;
}

// Appends a new stage to the fault and returns it for filling. The order of the calls is the order
// of the stages.
CVersorgungsstufen& stufe(CStoerung& st)
{
    auto* v = new CVersorgungsstufen(&st);
    st.gib_versorgungsstufen().push_back(v);
    return *v;
}

// Appends a new fault location. The order matters where only the first location counts.
CVDNFehlerort& fehlerort(CStoerung& st)
{
    auto* f = new CVDNFehlerort(&st);
    st.gib_fehlerorte().push_back(f);
    return *f;
}

int anlass(const char* code) { return gib_vdn_stoerungsanlass(code); }

// ---- reading the time bounds ----

TEST_F(Filter, ZeitangabenVonUndBis)
{
    struct Fall {
        const char* eingabe;
        bool angehakt;
        bool gesetzt;
        CZeitVDN grenze;
    };
    // An entry without a year gets 2021, one without seconds gets 0, and several blanks between
    // date and time are accepted. An entry that is not ticked, or is empty, sets no bound and is
    // not an error.
    const Fall faelle[] = {
        {"1.3. 8:00", true, true, CZeitVDN(1, 3, 2021, 8, 0, 0, 0)},
        {"01.03.2021 08:00:30", true, true, CZeitVDN(1, 3, 2021, 8, 0, 30, 0)},
        {"1.3.2022   17:45", true, true, CZeitVDN(1, 3, 2022, 17, 45, 0, 0)},
        {"1.3. 8:00", false, false, CZeitVDN()},
        {"", true, false, CZeitVDN()},
    };
    for (const Fall& f : faelle) {
        for (unsigned int klasse : {45u, 46u}) {
            SCOPED_TRACE(std::string(f.eingabe) + " / " + std::to_string(klasse));
            a.loesche_auswahl_zwei();
            // The evaluation is reused for all cases, so settings and error flag are cleared
            // before each one.
            a.b_fehler = false;
            text(klasse, QString::fromUtf8(f.eingabe), f.angehakt);
            a.set_stoerungs_filter();
            const bool von = klasse == 45;
            EXPECT_EQ(von ? a.b_filter_sbegvon : a.b_filter_sbegbis, f.gesetzt);
            // Class 46 runs after class 45 on the same evaluation. The check therefore also shows
            // that reading the settings switches off a bound left over from the previous round.
            EXPECT_FALSE(von ? a.b_filter_sbegbis : a.b_filter_sbegvon);
            EXPECT_EQ(a.b_filter_stoerung, f.gesetzt);
            EXPECT_FALSE(a.b_fehler);
            if (f.gesetzt) {
                EXPECT_EQ(von ? a.filter_sbegvon : a.filter_sbegbis, f.grenze);
            }
        }
    }
}

TEST_F(Filter, UngueltigeZeitangabeMeldetFehlerUndLaesstGrenzeAus)
{
    for (const char* eingabe : {"1.3.2020 8:00", "31.2.2021 8:00", "1.3. 25:00", "morgen", "1.3.2021"}) {
        SCOPED_TRACE(eingabe);
        a.loesche_auswahl_zwei();
        a.b_fehler = false;
        text(45, QString::fromUtf8(eingabe));
        text(46, QStringLiteral("2.3. 8:00"));
        // The result is true because of the second, valid entry. An error in one setting is
        // reported through b_fehler and fehlertext, not through the return value.
        EXPECT_TRUE(a.set_stoerungs_filter());
        EXPECT_FALSE(a.b_filter_sbegvon);
        EXPECT_TRUE(a.b_filter_sbegbis) << "the other settings are still read";
        EXPECT_TRUE(a.b_fehler);
        EXPECT_EQ(QString(a.fehlertext),
                  QStringLiteral("'%1' ist keine gültige Zeitangabe !").arg(QString::fromUtf8(eingabe)));
    }
}

TEST_F(Filter, MinutenVorJetzt)
{
    for (unsigned int klasse : {45u, 46u}) {
        SCOPED_TRACE(klasse);
        a.loesche_auswahl_zwei();
        // The flag starts with the opposite of the value expected afterwards, so both results must
        // come from reading the settings: class 45 switches it on, class 46 off.
        a.b_filter_intervall = klasse == 46;
        text(klasse, QStringLiteral("90"));
        // A plain number counts as minutes before now: 90 gives 5400 seconds. The clock is read
        // before and after the call with one second of margin on each side, because time passes
        // between the readings and fractions of a second may be dropped.
        const QDateTime vorher = QDateTime::currentDateTime().addSecs(-90 * 60 - 1);
        a.set_stoerungs_filter();
        const QDateTime nachher = QDateTime::currentDateTime().addSecs(-90 * 60 + 1);
        const CZeitVDN& grenze = klasse == 45 ? a.filter_sbegvon : a.filter_sbegbis;
        EXPECT_TRUE(klasse == 45 ? a.b_filter_sbegvon : a.b_filter_sbegbis);
        EXPECT_GE(grenze.gib_qdatetime(), vorher);
        EXPECT_LE(grenze.gib_qdatetime(), nachher);
        EXPECT_EQ(a.b_filter_intervall, klasse == 45);
        EXPECT_FALSE(a.b_fehler);
    }
}

TEST_F(Filter, MonatSetztBeideGrenzen)
{
    struct Fall {
        int jahr;
        unsigned int monat;
        CZeitVDN von, bis;
    };
    const Fall faelle[] = {
        {2024, 2, CZeitVDN(1, 2, 2024, 0, 0, 0, 0), CZeitVDN(29, 2, 2024, 23, 59, 59, 0)},
        {2023, 2, CZeitVDN(1, 2, 2023, 0, 0, 0, 0), CZeitVDN(28, 2, 2023, 23, 59, 59, 0)},
        {2021, 12, CZeitVDN(1, 12, 2021, 0, 0, 0, 0), CZeitVDN(31, 12, 2021, 23, 59, 59, 0)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahr);
        a.loesche_auswahl_zwei();
        a.auswertejahr = f.jahr;
        // The month needs a year, and it is taken from the lower bound, so that bound is set to
        // the year of the case first. February then ends on the 29th in 2024 and on the 28th in
        // 2023.
        a.filter_sbegvon = CZeitVDN(1, 1, f.jahr, 0, 0, 0, 0);
        auswahl(69, gib_monatsname(f.monat));
        EXPECT_TRUE(a.set_stoerungs_filter());
        EXPECT_EQ(a.filter_sbegvon, f.von);
        EXPECT_EQ(a.filter_sbegbis, f.bis);
        EXPECT_TRUE(a.b_filter_sbegvon && a.b_filter_sbegbis);
    }
    // Not ticked, no such month, year 0: nothing changes.
    for (int fall = 0; fall < 3; ++fall) {
        SCOPED_TRACE(fall);
        a.loesche_auswahl_zwei();
        // Case 0 is not ticked, case 1 names an unknown month, and case 2 has an empty lower
        // bound. In case 2 auswertejahr is still 2021 from the loop above, which shows that the
        // year is not taken from there.
        a.filter_sbegvon = fall == 2 ? CZeitVDN() : CZeitVDN(1, 1, 2021, 0, 0, 0, 0);
        auswahl(69, fall == 1 ? QStringLiteral("Brumaire") : QString(gib_monatsname(3)), fall != 0);
        EXPECT_FALSE(a.set_stoerungs_filter());
        EXPECT_FALSE(a.b_filter_sbegvon || a.b_filter_sbegbis);
    }
}

TEST_F(Filter, SeqEinstellung)
{
    EXPECT_FALSE(a.hat_filter());
    auswahl(0, QStringLiteral("SEQ"), false);
    EXPECT_FALSE(a.hat_filter());
    auswahl(0, QStringLiteral("SEQ"), true);
    // The unticked setting from before is still in the list. One ticked "SEQ" of class 0 is
    // enough.
    EXPECT_TRUE(a.hat_filter());
    a.loesche_auswahl_zwei();
    auswahl(1, QStringLiteral("andere"), true);
    EXPECT_FALSE(a.hat_filter());
}

// ---- relevance, regions, substation and feeder ----

TEST_F(Filter, RelevanzAuswahl)
{
    struct Fall {
        QString auswahl;
        bool angehakt;
        int methode;
        bool nur_relevant, nur_nicht_relevant, block;
    };
    // The texts of settings 114 and 154 both mean "only relevant". The last case differs in the
    // method: with method 3 the flag is set as well, but the function reports no filter.
    const Fall faelle[] = {
        {gib_einstellungs_text(114), true, 0, true, false, true},
        {gib_einstellungs_text(154), true, 0, true, false, true},
        {QStringLiteral("nicht relevant"), true, 0, false, true, true},
        {gib_einstellungs_text(114), false, 0, false, false, false},
        {gib_einstellungs_text(114), true, 3, true, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.auswahl.toStdString());
        a.loesche_auswahl_zwei();
        // Both flags start as true, so the expected false values show that reading the settings
        // resets them.
        a.b_nurrelevant = a.b_nurnichtrelevant = true;
        a.aktuelle_auswertung = f.methode;
        auswahl(114, f.auswahl, f.angehakt);
        EXPECT_EQ(a.set_stoerungs_filter(), f.block);
        EXPECT_EQ(a.b_nurrelevant, f.nur_relevant);
        EXPECT_EQ(a.b_nurnichtrelevant, f.nur_nicht_relevant);
    }
}

TEST_F(Filter, RegionenNurAngehakt)
{
    struct Fall {
        unsigned int klasse;
        CQString CAuswertungen::*ziel;
    };
    // Links each setting class with the search field it fills, by pointer to member, so one loop
    // can cover all four.
    const Fall faelle[] = {{145, &CAuswertungen::suchGemeinde},
                           {146, &CAuswertungen::suchEGebiet},
                           {167, &CAuswertungen::suchAmt},
                           {168, &CAuswertungen::suchKreis}};
    for (const Fall& f : faelle) {
        for (bool an : {true, false}) {
            SCOPED_TRACE(std::to_string(f.klasse) + (an ? " ticked" : " not ticked"));
            a.loesche_auswahl_zwei();
            auswahl(f.klasse, QStringLiteral("Nord (4711)"), an);
            EXPECT_EQ(a.set_stoerungs_filter(), an);
            // The ticked round comes first and fills the field. The unticked round must leave it
            // empty, so a selection from the previous reading does not linger. The text is taken
            // whole, and gib_gemeinde_schluessel cuts out the key later.
            EXPECT_EQ(QString(a.*f.ziel), an ? QStringLiteral("Nord (4711)") : QString());
        }
    }
}

TEST_F(Filter, AnlassUndRueckwirkungAusDemKatalog)
{
    // The planned meter change is offered beside the catalogue.
    auswahl(144, QString::fromUtf8("Gepl. Ausschaltung, Zählerwechsel"));
    EXPECT_TRUE(a.set_stoerungs_filter());
    EXPECT_EQ(QString(a.suchAnlass), QStringLiteral("G4"));
    a.loesche_auswahl_zwei();
    auswahl(144, QString::fromUtf8("Gepl. Ausschaltung, Zählerwechsel"), false);
    // Neither the valid text without a tick nor the ticked text without a catalogue entry may set
    // a cause.
    auswahl(144, QStringLiteral("gibt es nicht"));
    EXPECT_FALSE(a.set_stoerungs_filter());
    EXPECT_TRUE(a.suchAnlass.isEmpty());

    CInfoBasis* katalog = finde_infobasis(CQString("Rueckwirkung aus nicht betrachtetem Netz"));
    ASSERT_NE(katalog, nullptr);
    const CInfoEintraege alt = katalog->gib_eintraege();
    CInfoEintrag e;
    e.fcode = CQString("2");
    // The pick list shows the text without its first 13 characters, so the selection "20 kV" has
    // to lead back to this entry and its code "2". "30 kV" has no entry and gives an empty code
    // and no filter.
    e.fkurztext = CQString("Nennspannung 20 kV");
    katalog->fuege_eintrag_an(e);
    for (const auto& f : {std::make_pair("20 kV", "2"), std::make_pair("30 kV", "")}) {
        SCOPED_TRACE(f.first);
        a.loesche_auswahl_zwei();
        auswahl(158, QString::fromUtf8(f.first));
        EXPECT_EQ(a.set_stoerungs_filter(), *f.second != 0);
        EXPECT_EQ(QString(a.suchHR), QString::fromUtf8(f.second));
    }
    // The catalogue is shared by the whole process, so the added entry is taken out again. The
    // checks in the loop are EXPECTs and do not leave the test early, so this line is reached
    // after a mismatch too.
    katalog->setze_eintraege(alt);
}

TEST(CAuswertungenGemeinde, SchluesselAusDerAuswahl)
{
    // The key is the text in the last pair of parentheses: "Bad A (Kreis) (0815)" gives "0815".
    // Text after it does no harm, as in "(12) Rest". If the last opening parenthesis is not
    // closed, the key is empty, even when an earlier pair is complete, as in "A (1) B (".
    const std::pair<const char*, const char*> faelle[] = {
        {"Musterstadt (4711)", "4711"}, {"Bad A (Kreis) (0815)", "0815"}, {"Musterstadt", ""},
        {"Musterstadt (4711", ""},      {"(12) Rest", "12"},              {"", ""},
        {"A (1) B (", ""},
    };
    CAuswertungen a(nullptr, CQString());
    for (const auto& f : faelle) {
        a.suchGemeinde = CQString(f.first);
        EXPECT_EQ(QString(a.gib_gemeinde_schluessel()), QString::fromUtf8(f.second)) << f.first;
    }
}

// A ticked region, substation or feeder box without a value tests nothing:
// it must not reject every fault.
TEST_F(Filter, AngehaktOhneWertLaesstStoerungDurch)
{
    for (unsigned int klasse : {145u, 146u, 165u, 166u, 167u, 168u}) {
        SCOPED_TRACE(klasse);
        a.loesche_auswahl_zwei();
        auswahl(klasse, QString());
        EXPECT_TRUE(a.set_stoerungs_filter());
        auto st = stoerung();
        // The stage carries a key on purpose. Comparing it with an empty search value would reject
        // the fault.
        stufe(*st).setze_gemeindeschluessel(CQString("4711"));
        EXPECT_TRUE(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr));
        EXPECT_TRUE(a.pruefe_stoerungsfilter_basis(st.get()));
    }
}

TEST_F(Filter, RegionUndUmspannwerkAnDerStoerung)
{
    struct Fall {
        const char* name;
        CQString CAuswertungen::*wert;
        QString suche;
        bool passt;
    };
    const Fall faelle[] = {
        {"municipality key", &CAuswertungen::suchGemeinde, QStringLiteral("Nord (4711)"), true},
        {"other municipality key", &CAuswertungen::suchGemeinde, QStringLiteral("Nord (4712)"), false},
        {"municipality without key: a stage without key", &CAuswertungen::suchGemeinde, QStringLiteral("Nord"), true},
        {"office", &CAuswertungen::suchAmt, QStringLiteral("Amt 1"), true},
        {"office case", &CAuswertungen::suchAmt, QStringLiteral("amt 1"), false},
        {"district", &CAuswertungen::suchKreis, QStringLiteral("Kreis 2"), true},
        {"earth-fault area", &CAuswertungen::suchEGebiet, QStringLiteral("Gebiet 3"), true},
        {"earth-fault area prefix", &CAuswertungen::suchEGebiet, QStringLiteral("Gebiet"), false},
        {"substation", &CAuswertungen::suchUW, QStringLiteral("UW Süd"), true},
        {"substation case", &CAuswertungen::suchUW, QStringLiteral("UW SÜD"), false},
        {"feeder", &CAuswertungen::suchAbzweig, QStringLiteral("L 7"), true},
        {"feeder other", &CAuswertungen::suchAbzweig, QStringLiteral("L 8"), false},
    };
    auto st = stoerung();
    stufe(*st);  // a stage without region texts first
    CVersorgungsstufen& v = stufe(*st);
    // These setters feed the fields that the region filters read: setze_uw the office,
    // setze_abgang the district, and setze_droenmel_station_text_direkt the earth-fault area.
    // Substation and feeder are read from the fault itself. One matching stage is enough, so the
    // empty first stage does not reject the fault.
    v.setze_gemeindeschluessel(CQString("4711"));
    v.setze_uw(CQString("Amt 1"));
    v.setze_abgang(CQString("Kreis 2"));
    v.setze_droenmel_station_text_direkt(CQString("Gebiet 3"));
    st->setze_suldrakuw(CQString("UW Süd"));
    st->setze_morbrinleitung(CQString("L 7"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new evaluation for each case, because search fields left filled would all have to
        // match together. The fields are set directly, so b_filter_stoerung has to be switched on
        // by hand.
        CAuswertungen b(nullptr, CQString());
        b.b_filter_stoerung = true;
        b.*f.wert = CQString(f.suche);
        EXPECT_EQ(b.pruefe_stoerungsfilter(st.get(), nullptr, nullptr), f.passt);
    }
    // A fault without stages has no region.
    CAuswertungen b(nullptr, CQString());
    b.b_filter_stoerung = true;
    b.suchAmt = CQString("Amt 1");
    auto ohne = stoerung();
    EXPECT_FALSE(b.pruefe_stoerungsfilter(ohne.get(), nullptr, nullptr));
    // Without parentheses the empty key is sought: a stage with a key fails.
    b.suchAmt = CQString();
    b.suchGemeinde = CQString("Nord");
    auto mit_schluessel = stoerung();
    stufe(*mit_schluessel).setze_gemeindeschluessel(CQString("4711"));
    EXPECT_FALSE(b.pruefe_stoerungsfilter(mit_schluessel.get(), nullptr, nullptr));
}

// ---- cause, relevance and time on faults ----

TEST(CAuswertungenFilter, AnlassCodes)
{
    struct Fall {
        const char* filter;
        const char* anlass;
        bool passt;
    };
    // A filter code that ends in 0 covers a group, other codes match exactly. "10" takes 17, 25
    // and 28 but not 20. "20" takes 2F but not 30, "70" reaches 81, and "50" covers both 53 and
    // 30. "#1" takes the G codes from G0 to G8, while "G4" means only itself. An unknown code such
    // as "XX" matches nothing.
    const Fall faelle[] = {
        {"10", "17", true},  {"10", "25", true},  {"10", "28", true},  {"10", "20", false},
        {"17", "17", true},  {"17", "18", false}, {"00", "02", true},  {"00", "10", false},
        {"20", "2F", true},  {"20", "30", false}, {"70", "81", true},  {"70", "90", false},
        {"90", "97", true},  {"90", "70", false}, {"50", "53", true},  {"50", "30", true},
        {"50", "G1", false}, {"50", "17", false}, {"#1", "G0", true},  {"#1", "G8", true},
        {"#1", "17", false}, {"G4", "G4", true},  {"G4", "G3", false}, {"XX", "17", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.filter) + " / " + f.anlass);
        CAuswertungen a(nullptr, CQString());
        a.b_filter_stoerung = true;
        a.suchAnlass = CQString(f.filter);
        auto st = stoerung();
        // The qualified name calls the setter of the base class, whatever CStoerung itself offers
        // under that name.
        st->CSt_base::setze_anlass_nr(anlass(f.anlass));
        EXPECT_EQ(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr), f.passt);
        // The bare record knows no "#1": it is converted like any code and
        // matches nothing.
        const bool basis = std::string(f.filter) == "#1" ? false : f.passt;
        EXPECT_EQ(a.pruefe_stoerungsfilter_basis(st.get()), basis);
    }
}

TEST(CAuswertungenFilter, Relevanz)
{
    struct Fall {
        bool nur_relevant, nur_nicht;
        bool stoerung_relevant;
        int stufe;  // -1 none, 0 not relevant, 1 relevant
        bool passt;
    };
    // For "only relevant" the fault and a given stage must both be relevant. For "only not
    // relevant" it is enough that one of the two is not: a relevant fault with a stage that is not
    // relevant passes, and so does the reverse.
    const Fall faelle[] = {
        {true, false, true, -1, true},  {true, false, false, -1, false}, {true, false, true, 1, true},
        {true, false, true, 0, false},  {false, true, true, -1, false},  {false, true, false, -1, true},
        {false, true, true, 0, true},   {false, true, true, 1, false},   {false, true, false, 1, true},
        {false, false, false, 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.nur_relevant << f.nur_nicht << f.stoerung_relevant << f.stufe);
        CAuswertungen a(nullptr, CQString());
        a.b_nurrelevant = f.nur_relevant;
        a.b_nurnichtrelevant = f.nur_nicht;
        auto st = stoerung();
        st->setze_vdnrelevant(f.stoerung_relevant);
        CVersorgungsstufen& v = stufe(*st);
        v.setze_vdnrelevant(f.stufe == 1);
        // The fault contains a stage in every case, but for -1 a null pointer is passed. Only a
        // stage handed over counts, so a relevant fault passes although its stage is not relevant.
        EXPECT_EQ(a.pruefe_stoerungsfilter(st.get(), nullptr, f.stufe < 0 ? nullptr : &v), f.passt);
    }
}

TEST(CAuswertungenFilter, RelevanzAmBasisdatensatz)
{
    auto st = stoerung();
    CAuswertungen a(nullptr, CQString());
    a.b_nurrelevant = true;
    st->setze_vdnrelevant(false);
    EXPECT_TRUE(a.pruefe_stoerungsfilter_basis(st.get())) << "relevance is not examined";
    a.b_nurrelevant = false;
    a.b_nurnichtrelevant = true;
    EXPECT_FALSE(a.pruefe_stoerungsfilter_basis(st.get()));
}

TEST(CAuswertungenFilter, ZeitgrenzenEinschliesslich)
{
    struct Fall {
        const char* beginn;
        bool von, bis;
        bool passt;
    };
    // The full date is compared, year included: 01.03.2020 08:00 fails the lower bound of 2021
    // although day and time are equal. A begin exactly on a bound passes, one second beyond it
    // fails.
    const Fall faelle[] = {
        {"01.03.2021 08:00:00", true, false, true},  {"01.03.2021 07:59:59", true, false, false},
        {"31.03.2021 18:00:00", false, true, true},  {"31.03.2021 18:00:01", false, true, false},
        {"15.03.2021 12:00:00", true, true, true},   {"01.04.2021 00:00:00", true, true, false},
        {"01.03.2020 08:00:00", true, false, false}, {"31.03.2022 18:00:00", false, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beginn);
        CAuswertungen a(nullptr, CQString());
        a.b_filter_stoerung = true;
        // Both bounds get a value in every case, and the flags alone decide which is tested.
        a.b_filter_sbegvon = f.von;
        a.b_filter_sbegbis = f.bis;
        a.filter_sbegvon = CZeitVDN(1, 3, 2021, 8, 0, 0, 0);
        a.filter_sbegbis = CZeitVDN(31, 3, 2021, 18, 0, 0, 0);
        auto st = stoerung(f.beginn);
        EXPECT_EQ(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr), f.passt);
        EXPECT_EQ(a.pruefe_stoerungsfilter_basis(st.get()), f.passt);
    }
    // A fault without a begin fails a lower bound.
    CAuswertungen a(nullptr, CQString());
    a.b_filter_stoerung = a.b_filter_sbegvon = true;
    auto st = stoerung();
    st->setze_ta(CZeitVDN());
    EXPECT_FALSE(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr));
}

TEST(CAuswertungenFilter, RueckwirkungHoeherSpannung)
{
    struct Fall {
        const char* code;
        int hr;
        bool passt;
    };
    // The code text is converted to the number stored at the fault: "2" matches 2 but not 3. "Q"
    // has no such number and matches nothing.
    const Fall faelle[] = {{"2", 2, true}, {"2", 3, false}, {"5", 5, true}, {"Q", 2, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        CAuswertungen a(nullptr, CQString());
        a.b_filter_stoerung = true;
        a.suchHR = CQString(f.code);
        auto st = stoerung();
        st->setze_hr(f.hr);
        EXPECT_EQ(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr), f.passt);
    }
    // Low voltage: by the first fault location, none means no match.
    CAuswertungen a(nullptr, CQString());
    a.b_filter_stoerung = true;
    a.suchHR = CQString("0");
    auto ns = stoerung("10.06.2021 12:00:00", 0);
    EXPECT_FALSE(a.pruefe_stoerungsfilter(ns.get(), nullptr, nullptr));
}

// ---- search texts and columns ----

TEST_F(Filter, SuchtextPraefix)
{
    struct Fall {
        const char* eingabe;
        const char* begriff;
        int modus;
    };
    // "+:" gives mode 2, "x:" gives mode 1, and anything else mode 0 with the text unchanged. The
    // prefix is cut off. "x:" on its own leaves an empty term but still counts as a search, and a
    // colon without a letter or plus before it belongs to the term.
    const Fall faelle[] = {{"4711", "4711", 0}, {"+:4711", "4711", 2}, {"x:4711", "4711", 1},
                           {"x:", "", 1},       {":abc", ":abc", 0},   {"12*", "12*", 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        a.loesche_auswahl_zwei();
        text(43, QString::fromUtf8(f.eingabe), false);
        EXPECT_TRUE(a.set_stoerungs_filter()) << "the station text searches even when not ticked";
        EXPECT_TRUE(a.b_filter);
        EXPECT_EQ(QString(a.suchbegriff), QString::fromUtf8(f.begriff));
        EXPECT_EQ(a.i_filter, f.modus);
    }
}

TEST_F(Filter, SuchspalteNachUeberschrift)
{
    EXPECT_EQ(CAuswertungen::gib_suchspalte(CQString("VU J/N")), 103);
    EXPECT_EQ(CAuswertungen::gib_suchspalte(CQString("VU\nJ/N")), kUnset);
    EXPECT_EQ(CAuswertungen::gib_suchspalte(CQString("Netz Nummer")), 92);
    EXPECT_EQ(CAuswertungen::gib_suchspalte(CQString("gibt es nicht")), kUnset);
    // An unknown column switches the search off; an empty text leaves it off.
    text(47, QStringLiteral("12*"), true, QStringLiteral("gibt es nicht"));
    EXPECT_FALSE(a.set_stoerungs_filter());
    EXPECT_FALSE(a.b_filter);
    a.loesche_auswahl_zwei();
    text(47, QString(), true, QStringLiteral("Netz Nummer"));
    EXPECT_FALSE(a.set_stoerungs_filter());
}

TEST_F(Filter, TextspaltenDerStoerung)
{
    struct Fall {
        int32_t spalte;
        const char* suche;
        bool passt;
    };
    // Terms are patterns with *, ? and sets such as [üu]. They ignore case and must cover the
    // whole text, so "123" does not find 12345. Column 300 holds the substation name and 299 its
    // key, and "+:" also searches the counterpart while "x:" does not. "x:" alone asks for an
    // empty text and fails on a filled remark. The incomplete pattern "[" matches nothing.
    const Fall faelle[] = {
        {92, "12*", true},       {92, "123", false},      {92, "12345", true},       {90, "st-*", true},
        {90, "ST-0?", true},     {90, "st-1", false},     {125, "*str*", true},      {125, "x:", false},
        {84, "77", true},        {84, "7", false},        {300, "UW S[üu]d", true},  {300, "UW1", false},
        {299, "UW1", true},      {299, "+:UW Süd", true}, {300, "+:UW1", true},      {300, "x:UW1", false},
        {125, "[", false},
    };
    auto st = stoerung();
    st->setze_o(CQString("ST-01"));
    st->setze_bemerkung(CQString("Hauptstraße"));
    st->setze_iddatenbank(77);
    st->setze_suldrakuw(CQString("UW Süd"));
    st->setze_suldrakkeyuw(CQString("UW1"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spalte << " " << f.suche);
        a.loesche_auswahl_zwei();
        suche(QString::fromUtf8(f.suche), f.spalte);
        EXPECT_EQ(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr), f.passt);
    }
}

// Columns read through the data interface and the network name, which
// does not test while the fault has no network.
TEST_F(Filter, SpaltenUeberDatenschnittstelleUndNetzname)
{
    auto st = stoerung();
    st->setze_droenmel_betriebsstelle(CQString("BS Nord"));
    suche(QStringLiteral("bs*"), 128);
    EXPECT_TRUE(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr));
    a.loesche_auswahl_zwei();
    suche(QStringLiteral("xy*"), 128);
    EXPECT_FALSE(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr));

    a.loesche_auswahl_zwei();
    suche(QStringLiteral("xy*"), 93);
    EXPECT_TRUE(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr)) << "no network: no test";
    // The network's name, not its number; a network without a name does not test.
    auto netz = std::make_shared<CGGDatensatz>();
    // The same number as in the fault's key, so a search that compared the number instead of the
    // name would be noticed below.
    netz->gib_schluessel()->netz_nr = CQString("12345");
    st->setze_gg(netz);
    EXPECT_TRUE(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr)) << "no name: no test";
    netz->fbeschr = CQString("Nordnetz");
    EXPECT_FALSE(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr));
    for (const char* muster : {"123*", "nord*"}) {
        a.loesche_auswahl_zwei();
        suche(QString::fromUtf8(muster), 93);
        // The expectation follows from the first letter: "nord*" matches the name, while "123*"
        // would match only the number and must fail.
        EXPECT_EQ(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr), muster[0] == 'n') << muster;
    }
}

TEST_F(Filter, JaNeinSpalten)
{
    struct Fall {
        const char* suche;
        bool gesetzt;
        bool passt;
    };
    // "J", "ja" and "1" mean yes, "NEIN" and "0" mean no. A word that is neither, such as
    // "vielleicht", matches neither state, whereas an empty term after "x:" matches both.
    const Fall faelle[] = {{"J", true, true},   {"ja", true, true},          {"1", true, true},
                           {"NEIN", true, false}, {"vielleicht", true, false}, {"J", false, false},
                           {"NEIN", false, true}, {"0", false, true},          {"vielleicht", false, false},
                           {"x:", true, true},    {"x:", false, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.suche << " " << f.gesetzt);
        auto st = stoerung();
        st->setze_closed(f.gesetzt);
        a.loesche_auswahl_zwei();
        suche(QString::fromUtf8(f.suche), 115);
        EXPECT_EQ(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr), f.passt);
    }
}

TEST_F(Filter, StationsnameAmFehlerort)
{
    struct Fall {
        const char* suche;
        int32_t spalte;
        bool nach_kennung, nach_name;
    };
    // First location: identifier 4711 named "Nord"; second: identifier 1,
    // named 4711.
    const Fall faelle[] = {
        {"+:4711", 185, true, true}, {"x:4711", 185, false, true}, {"4711", 185, false, true},
        {"4711", 184, true, false},  {"+:Nord", 184, true, false}, {"Nord", 184, false, false},
    };
    auto st = stoerung();
    CVDNFehlerort& eins = fehlerort(*st);
    eins.setze_betriebsmittelkenn(CQString("4711"));
    eins.setze_betriebsmittelname(CQString("Nord"));
    CVDNFehlerort& zwei = fehlerort(*st);
    zwei.setze_betriebsmittelkenn(CQString("1"));
    zwei.setze_betriebsmittelname(CQString("4711"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.suche << " " << f.spalte);
        a.loesche_auswahl_zwei();
        suche(QString::fromUtf8(f.suche), f.spalte);
        EXPECT_EQ(a.pruefe_stoerungsfilter(st.get(), &eins, nullptr), f.nach_kennung);
        EXPECT_EQ(a.pruefe_stoerungsfilter(st.get(), &zwei, nullptr), f.nach_name);
        // Without a given location the search runs over all locations of the fault, so one hit in
        // either is enough.
        EXPECT_EQ(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr), f.nach_kennung || f.nach_name);
    }
    // A fault without locations gives no match.
    auto ohne = stoerung();
    EXPECT_FALSE(a.pruefe_stoerungsfilter(ohne.get(), nullptr, nullptr));
}

TEST_F(Filter, StufenRelevanzJaNein)
{
    struct Fall {
        const char* suche;
        bool mit_relevanter, mit_nicht_relevanter;
        bool passt;
    };
    // One stage with the wanted state is enough, so "NEIN" passes with one of each kind. Unlike
    // column 115, an unknown word counts as no here: "vielleicht" finds the stage that is not
    // relevant. A fault without stages fails "1" but passes the empty term.
    const Fall faelle[] = {
        {"J", true, false, true},           {"J", false, true, false},          {"vielleicht", true, false, false},
        {"vielleicht", false, true, true},  {"NEIN", true, true, true},         {"x:", false, false, true},
        {"1", false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.suche);
        auto st = stoerung();
        if (f.mit_relevanter) stufe(*st).setze_vdnrelevant(true);
        if (f.mit_nicht_relevanter) stufe(*st).setze_vdnrelevant(false);
        a.loesche_auswahl_zwei();
        suche(QString::fromUtf8(f.suche), 345);
        EXPECT_EQ(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr), f.passt);
    }
}

TEST_F(Filter, StufentextNurDerGegebenenStufe)
{
    auto st = stoerung();
    CVersorgungsstufen& eins = stufe(*st);
    eins.setze_uw(CQString("Amt Nord"));
    CVersorgungsstufen& zwei = stufe(*st);
    zwei.setze_uw(CQString("Amt Süd"));
    // Column 314 reads the text set by setze_uw. With no stage given any stage may match. With one
    // given only that stage is examined, so the hit in the second does not help the first.
    suche(QStringLiteral("*süd"), 314);
    EXPECT_TRUE(a.pruefe_stoerungsfilter(st.get(), nullptr, nullptr));
    EXPECT_TRUE(a.pruefe_stoerungsfilter(st.get(), nullptr, &zwei));
    EXPECT_FALSE(a.pruefe_stoerungsfilter(st.get(), nullptr, &eins));
}

TEST_F(Filter, BasisdatensatzSuchtNurNummern)
{
    auto st = stoerung();
    st->setze_o(CQString("ST-01"));
    st->setze_bemerkung(CQString("x"));
    struct Fall {
        int32_t spalte;
        const char* suche;
        bool passt;
    };
    // The bare record is tested only in columns 90 and 92 here. The search for "nichts" in column
    // 125 passes although the remark is "x", because that column is left untested.
    const Fall faelle[] = {{90, "ST*", true}, {90, "X*", false}, {92, "123*", true}, {92, "9*", false},
                           {125, "nichts", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spalte);
        a.loesche_auswahl_zwei();
        suche(QString::fromUtf8(f.suche), f.spalte);
        EXPECT_EQ(a.pruefe_stoerungsfilter_basis(st.get()), f.passt);
    }
}

TEST(CAuswertungenFilter, SuchfilterAmNetz)
{
    auto netz = std::make_shared<CGGDatensatz>();
    netz->gib_schluessel()->netz_nr = CQString("12345");
    CAuswertungen a(nullptr, CQString());
    EXPECT_TRUE(a.pruefe_suchfilter_netz(netz.get())) << "no search";
    a.b_filter = true;
    a.suchbegriff = CQString("12*");
    for (const auto& f : {std::make_pair(92, true), std::make_pair(55, true), std::make_pair(125, true)}) {
        a.s_filter = f.first;
        EXPECT_EQ(a.pruefe_suchfilter_netz(netz.get()), f.second) << f.first;
    }
    a.suchbegriff = CQString("9*");
    // Columns 92 and 55 are compared with the network number, so "9*" rejects 12345 in both.
    // Column 125 does not belong to the network, and a search there lets each network through.
    for (const auto& f : {std::make_pair(92, false), std::make_pair(55, false), std::make_pair(125, true)}) {
        a.s_filter = f.first;
        EXPECT_EQ(a.pruefe_suchfilter_netz(netz.get()), f.second) << f.first;
    }
}

// ---- damage filter ----

class Schadensfilter : public Filter {
protected:
    // falt copies the services before the body replaces one of them. The table built here gives
    // the damage columns their ids, data types and headings, and the headings are what the search
    // compares with the entered column name.
    Schadensfilter() : fstruktur(CQString(), CQString(), nullptr), falt(gib_schadenssatz_dienste())
    {
        CDBTabelle* t = fstruktur.neue_tabelle(0, CQString("schaeden"));
        const struct {
            unsigned int id;
            const char* tag;
            const char* typ;
            const char* name;
        } spalten[] = {{2, "e_d_s_nr", "s", "Nummer"},
                       {15, "e_d_s_anl_name", "s", "Anlagenname"},
                       {3, "e_d_i_jahr", "i", "Jahr"},
                       {60, "e_d_x_kommentar", "x", "Bemerkungen"}};
        for (const auto& s : spalten) {
            t->neue_spalte(s.id, CQString(s.tag));
            t->setze_datentyp(s.id, QString::fromLatin1(s.typ));
            t->setze_gui_name(s.id, CQString(s.name));
        }
        // The callback refers to this fixture. The destructor body puts the old services back
        // before fstruktur is destroyed, so no later call can reach the dead structure.
        gib_schadenssatz_dienste().datenstruktur = [this] { return &fstruktur; };
    }
    ~Schadensfilter() override { gib_schadenssatz_dienste() = falt; }

    // The anlage text goes to id 15 and the year to id 3, the ids declared in the constructor. The
    // network number comes from the attached network.
    std::unique_ptr<CSchaden> schaden(const char* datum, const char* anlage, const char* netznummer = "12345")
    {
        auto s = std::make_unique<CSchaden>();
        s->setze_datum(CZeitVDN(datum));
        s->setze_string(15, CQString(anlage));
        s->setze_uint(3, 2021);
        s->setze_bemerkungen(CQString("Mast umgeknickt"));
        auto netz = std::make_shared<CGGDatensatz>();
        netz->gib_schluessel()->netz_nr = CQString(netznummer);
        s->setze_netz(netz);
        return s;
    }
    // Hides Filter::suche. The column is given by its heading, because damage columns are found
    // through the table structure. It only adds the setting, so the test has to call
    // set_schadens_filter itself.
    void suche(const QString& begriff, const QString& spalte)
    {
        text(47, begriff, false, spalte);
    }

    CDBDatenstruktur fstruktur;
    SSchadenssatzDienste falt;
};

TEST_F(Schadensfilter, SucheInSpalten)
{
    struct Fall {
        const char* spalte;
        const char* suche;
        const char* anlage;
        const char* netz;
        bool passt;
    };
    // As with faults, the pattern must cover the whole text: "trafo*" finds "Trafo 4", "trafo"
    // does not. An empty field matches nothing, not even "*". The numeric year is compared as
    // text.
    const Fall faelle[] = {
        {"Anlagenname", "trafo*", "Trafo 4", "1", true},
        {"Anlagenname", "trafo", "Trafo 4", "1", false},
        {"Anlagenname", "x:", "Trafo 4", "1", false},
        {"Anlagenname", "*", "", "1", false},
        {"Netz Nummer", "12*", "", "12345", true},
        {"Netz Nummer", "12*", "", "99", false},
        {"Jahr", "2021", "", "1", true},
        {"Bemerkungen", "*mast*", "", "1", true},
        {"Unbekannt", "*", "Trafo 4", "1", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.spalte) + " " + f.suche);
        a.loesche_auswahl_zwei();
        suche(QString::fromUtf8(f.suche), QString::fromUtf8(f.spalte));
        // True for the unknown heading as well. The search stays active and then rejects the
        // damage, while set_stoerungs_filter switches a search in an unknown column off.
        EXPECT_TRUE(a.set_schadens_filter());
        EXPECT_EQ(QString(a.suchin), QString::fromUtf8(f.spalte));
        auto s = schaden("10.06.2021 12:00:00", f.anlage, f.netz);
        EXPECT_EQ(a.pruefe_schadensfilter(s.get()), f.passt);
    }
}

TEST_F(Schadensfilter, ZeitgrenzenUndLeererFilter)
{
    // An empty search and no bound: nothing to test.
    suche(QString(), QStringLiteral("Anlagenname"));
    EXPECT_FALSE(a.set_schadens_filter());
    // The column is taken over even though the empty term starts no search.
    EXPECT_EQ(QString(a.suchin), QStringLiteral("Anlagenname"));

    a.loesche_auswahl_zwei();
    text(45, QStringLiteral("1.3. 8:00"));
    // Set beforehand to show that an entry with date and time switches the flag off.
    a.b_filter_intervall = true;
    EXPECT_TRUE(a.set_schadens_filter());
    EXPECT_FALSE(a.b_filter_intervall);
    // A begin exactly on the bound passes, one second earlier fails. The damage of 2022 passes
    // although filter_sbegbis holds the end of 2021, because no upper bound was entered and its
    // flag is off.
    for (const auto& f : {std::make_pair("01.03.2021 08:00:00", true), std::make_pair("01.03.2021 07:59:59", false),
                          std::make_pair("01.01.2022 00:00:00", true)}) {
        auto s = schaden(f.first, "A");
        EXPECT_EQ(a.pruefe_schadensfilter(s.get()), f.second) << f.first;
    }

    // Minutes before now leave the interval flag alone; a wrong entry is
    // reported.
    a.loesche_auswahl_zwei();
    text(45, QStringLiteral("30"));
    text(46, QStringLiteral("32.1. 8:00"));
    // True because of the valid 30 minutes. The wrong upper bound is dropped and reported, as with
    // the fault filter.
    EXPECT_TRUE(a.set_schadens_filter());
    EXPECT_FALSE(a.b_filter_intervall);
    EXPECT_TRUE(a.b_filter_sbegvon);
    EXPECT_FALSE(a.b_filter_sbegbis);
    EXPECT_TRUE(a.b_fehler);
    EXPECT_EQ(QString(a.fehlertext), QStringLiteral("'32.1. 8:00' ist keine gültige Zeitangabe !"));
}

}  // namespace
