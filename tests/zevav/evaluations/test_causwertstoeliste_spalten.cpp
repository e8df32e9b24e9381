// The fault list's offered columns per customer version, their headings,
// keys and format codes, the status columns, and the filter and variation
// settings of a new fault list.
#include "zevav/evaluations/causwertstoeliste.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Sets customer version, status-column setting, site/region use and time
// format for one test and restores them afterwards.
class Umgebung {
public:
    // The initialisers read the old values before the body overwrites them. Members are
    // initialised in declaration order, so the settings are registered first and `falt_plausi` is
    // read from a registered setting. The list must be built after this object, because the tests
    // expect its columns to follow the version in force.
    explicit Umgebung(unsigned kundenversion, const QString& plausi = QString(), int standort_region = 0,
                      unsigned zeitformat = 0)
        : fregistriert((registriere_anwendung_einstellungen(), true)),
          falt_modus(CSessionVars::gib_instanz().gib_modus()), falt_kv(gib_ovmisc_kundenversion()),
          falt_plausi(gib_text_einstellung("/Orvesta/plausi_classes")), falt_zeitformat(gib_zeitformat())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_kundenversion(kundenversion);
        setze_einstellung_wert("/Orvesta/plausi_classes", CQString(plausi));
        setze_standort_region_verwendung(standort_region);
        gib_sv_zeitformat().setze_wert(zeitformat);
    }
    // Puts back the version, the status-column text, the time format and the mode as they were
    // saved. Site and region use has no saved value and goes back to 0, so a test that needs
    // another value has to pass it to the constructor.
    ~Umgebung()
    {
        setze_kundenversion(falt_kv);
        setze_einstellung_wert("/Orvesta/plausi_classes", falt_plausi);
        setze_standort_region_verwendung(0);
        gib_sv_zeitformat().setze_wert(falt_zeitformat);
        CSessionVars::gib_instanz().setze_modus_wert(falt_modus);
    }

private:
    // Must stay the first member. Its value matters little; its initialiser runs the registration
    // through the comma operator, and moving it down would let the settings be read before they
    // are registered.
    bool fregistriert;
    int falt_modus;
    unsigned falt_kv;
    CQString falt_plausi;
    unsigned falt_zeitformat;
};

// Keeps the order of `ergall`, which the tests rely on when they look at the first id, the last id
// or the tail with the status columns.
std::vector<int> offerierte_ids(const CAuswertStoeliste& liste)
{
    std::vector<int> ids;
    for (const auto& e : liste.ergall) ids.push_back(e.first);
    return ids;
}

int position(const CAuswertStoeliste& liste, int id)
{
    for (int i = 0; i < liste.ergall.size(); ++i)
        if (liste.ergall[i].first == id) return i;
    return -1;
}

bool hat(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// One version with its expected offer. An `anzahl` of 0 means that the number of columns is not
// checked for this version; the first and last id and the preselected columns still are.
struct SAngebotFall {
    unsigned kv;
    size_t anzahl;
    int erste;
    int letzte;
    std::vector<int> gezeigt;
};

// Checks a freshly built list: the offered columns in `ergall`, the preselected ones in `erg_typ`,
// and the counters `erg_all` and `erg_col`, which have to agree with the sizes of those two lists.
TEST(StoelisteSpalten, AngebotJeKundenversion)
{
    // Version 1 preselects 25 columns: four fixed ids, the nineteen ids from 135 to 153, then 174
    // and 206. The order counts, since the vectors are compared element by element.
    std::vector<int> pelmora_gezeigt{230, 127, 128, 129};
    for (int id = 135; id <= 153; ++id) pelmora_gezeigt.push_back(id);
    pelmora_gezeigt.push_back(174);
    pelmora_gezeigt.push_back(206);
    const SAngebotFall faelle[] = {
        {0, 113, 414, 222, {230, 174, 206}},
        {1, 162, 414, 338, pelmora_gezeigt},
        {33, 0, 414, 222, {459, 230, 174, 206}},
        {39, 0, 414, 222, {154, 158, 159, 230, 174, 206}},
        {4, 0, 414, 224, {230, 174, 206}},
    };
    for (const SAngebotFall& f : faelle) {
        // The environment is declared before the list, so the list is built under this version and
        // is destroyed before the old settings return. Both live for one pass of the loop.
        Umgebung u(f.kv);
        CAuswertStoeliste liste;
        const std::vector<int> ids = offerierte_ids(liste);
        if (f.anzahl) EXPECT_EQ(ids.size(), f.anzahl) << f.kv;
        EXPECT_EQ(liste.erg_all, static_cast<int>(ids.size())) << f.kv;
        // Has to come before `front()` and `back()`, which are undefined on an empty vector. A
        // failed assertion leaves the test function, and the destructor of the environment still
        // restores the settings.
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.front(), f.erste) << f.kv;
        EXPECT_EQ(ids.back(), f.letzte) << f.kv;
        EXPECT_EQ(std::vector<int>(liste.erg_typ.begin(), liste.erg_typ.end()), f.gezeigt) << f.kv;
        EXPECT_EQ(liste.erg_col, static_cast<int>(f.gezeigt.size())) << f.kv;
        // The sizes must match before both lists are indexed together. The base list carries the
        // same ids in the same order, but its flag is false throughout, even for columns that are
        // preselected such as 174.
        ASSERT_EQ(liste.ergall_base.size(), liste.ergall.size());
        for (int i = 0; i < liste.ergall.size(); ++i) {
            EXPECT_EQ(liste.ergall_base[i].first, liste.ergall[i].first);
            EXPECT_FALSE(liste.ergall_base[i].second);
        }
    }
}

// Asks the static column table directly, so no environment is needed. `insert` reports false for
// an id already in the set, which makes a duplicate fail with its version and id. A repeated id
// would also make `position` ambiguous, as it stops at the first match.
TEST(StoelisteSpalten, KeineIdZweimalInIrgendeinerKundenversion)
{
    for (int kv = 0; kv < 100; ++kv) {
        std::set<int> gesehen;
        for (const auto& a : CAuswertStoeliste::gib_angebotene_spalten(kv))
            EXPECT_TRUE(gesehen.insert(a.id).second) << "Kundenversion " << kv << " Spalte " << a.id;
    }
}

// Ids in `mit` must be offered and ids in `ohne` must be missing. These are samples: an id in
// neither list is not checked, and an empty `ohne` excludes nothing.
struct SDabeiFall {
    int kv;
    std::vector<int> mit;
    std::vector<int> ohne;
};

TEST(StoelisteSpalten, KundenspalteDabeiOderNicht)
{
    const SDabeiFall faelle[] = {
        {0, {221, 222, 184, 185, 423}, {454, 455, 459, 5470, 509, 224, 1313}},
        {24, {154, 130, 131, 313}, {184, 185}},
        {1, {454, 455, 319, 108}, {221, 222}},
        {41, {221}, {222}},
        {25, {423, 424, 5470, 5471, 5472, 224, 525}, {}},
        {5, {5470, 224, 400}, {423, 424, 425, 427, 428, 429, 430}},
        {33, {459, 567, 568}, {}},
        {43, {187}, {186}},
        {27, {1313, 1351, 1349}, {1346}},
    };
    // The version goes in as an argument here, not through the settings. For example, version 41
    // must offer 221 but not 222, while version 0 must offer both.
    for (const SDabeiFall& f : faelle) {
        std::vector<int> ids;
        for (const auto& a : CAuswertStoeliste::gib_angebotene_spalten(f.kv)) ids.push_back(a.id);
        for (int id : f.mit) EXPECT_TRUE(hat(ids, id)) << f.kv << " ohne " << id;
        for (int id : f.ohne) EXPECT_FALSE(hat(ids, id)) << f.kv << " mit " << id;
    }
}

TEST(StoelisteSpalten, FehlertabellenspaltenDerKastuvInIhrerReihenfolge)
{
    // The order is not numeric: 1313 follows 1315, 1320 follows 1321, and 1349 closes the list
    // after 1351. The parts have 9, 24 and 5 ids, which gives the 38 checked at the end.
    std::vector<int> erwartet{1314, 1315, 1313, 1316, 1317, 1318, 1319, 1321, 1320};
    for (int id = 1322; id <= 1345; ++id) erwartet.push_back(id);
    for (int id : {1347, 1348, 1350, 1351, 1349}) erwartet.push_back(id);
    std::vector<int> tabelle;
    // Fault-table columns have the id 600 plus their column number, so 1313 is column 713. The
    // upper bound keeps the status columns, which begin at 5001, and ids such as 5470 out of the
    // comparison.
    for (const auto& a : CAuswertStoeliste::gib_angebotene_spalten(27))
        if (a.id >= 600 && a.id < 5001) tabelle.push_back(a.id);
    EXPECT_EQ(tabelle, erwartet);
    EXPECT_EQ(tabelle.size(), 38u);
}

// Expected heading and key of one column in one version. The heading may change with the version
// while the key stays: column 154 has four different headings below and the same key in each.
struct SKopfFall {
    unsigned kv;
    int id;
    const char* kopf;
    const char* schluessel;
};

TEST(StoelisteSpalten, UeberschriftUndSchluesselJeKundenversion)
{
    const SKopfFall faelle[] = {
        {0, 414, "Netzbetreibername", "evall_evuname"},
        {0, 221, "Stat. Name (VU)", "evall_vstatid"},
        {0, 222, "Ausgef. Ltg. (VU)", "evall_vstatnam"},
        {0, 230, "Unterbr.-\ndauer [h]", "evall_sdauerh"},
        {39, 154, "Bau", "evall_murvask_meldestelle"},
        {2, 154, "Meldende\nStelle", "evall_murvask_meldestelle"},
        {24, 154, "Verantwortlicher\nPers. Nr.", "evall_murvask_meldestelle"},
        {29, 154, "Teilnetze", "evall_murvask_meldestelle"},
        {41, 221, "Station (VU)", "evall_vstatid"},
        {0, 114, "FNN-rel.\nJ/N", "evall_vdnrelevant"},
        {4, 114, "OE-rel.\nJ/N", "evall_vdnrelevant"},
        {0, 118, "Sum. Unterbr.\nLV LV", "evall_sRT"},
        {4, 118, "Sum. Unterbr.\nNetzben.", "evall_sRT"},
        {0, 312, "VU-Art", "evall_vfk"},
        {4, 312, "MS-MS\nTrafo", "evall_vfk"},
        {1, 111, "Schaltleitung", "evall_gruppeusererst"},
        {0, 111, "Gruppe", "evall_gruppeusererst"},
    };
    for (const SKopfFall& f : faelle) {
        Umgebung u(f.kv);
        CAuswertStoeliste liste;
        const int i = position(liste, f.id);
        ASSERT_GE(i, 0) << f.kv << " " << f.id;
        EXPECT_EQ(liste.gib_ergall_name(i), QString::fromUtf8(f.kopf)) << f.kv << " " << f.id;
        EXPECT_EQ(liste.gib_ergall_schluessel(i), QString::fromUtf8(f.schluessel)) << f.kv << " " << f.id;
        // The heading for the result and the heading in the column selection have to be the same
        // text, so a change to one getter must be carried over to the other.
        EXPECT_EQ(liste.gib_ergebnisueberschrift(i), liste.gib_ergall_name(i));
    }
}

// Time format 1 makes the two duration headings name the unit as [h:mm:ss]. The format is set
// before the list is built, so the test leaves open whether the heading is formed then or when it
// is asked for.
TEST(StoelisteSpalten, DauerueberschriftFolgtDemZeitformat)
{
    Umgebung u(0, QString(), 0, 1);
    CAuswertStoeliste liste;
    EXPECT_EQ(liste.gib_ergall_name(position(liste, 124)), QStringLiteral("Unterbr.-\ndauer [h:mm:ss]"));
    EXPECT_EQ(liste.gib_ergall_name(position(liste, 180)), QStringLiteral("Aus-Dauer\n[h:mm:ss]"));
}

TEST(StoelisteSpalten, PositionenAusserhalbDerListen)
{
    Umgebung u(0);
    CAuswertStoeliste liste;
    EXPECT_EQ(liste.gib_ergall_name(-1), QStringLiteral("???"));
    EXPECT_EQ(liste.gib_ergall_name(liste.erg_all), QStringLiteral("???"));
    EXPECT_EQ(liste.gib_ergall_schluessel(-1), QStringLiteral("???"));
    EXPECT_EQ(liste.gib_ergall_schluessel(liste.erg_all), QStringLiteral("???"));
    EXPECT_EQ(liste.gib_aktive_ueberschrift(-1), QStringLiteral("???"));
    EXPECT_EQ(liste.gib_aktive_ueberschrift(liste.erg_col), QStringLiteral("???"));
    EXPECT_EQ(liste.gib_aktives_format(liste.erg_col), 0);
    EXPECT_EQ(liste.gib_aktives_format(-1), 0);
    EXPECT_TRUE(liste.ist_summierbar(0));
}

// The setting is a list of numbers separated by semicolons, and number n from 0 to 2 adds column
// 5001 + n in the order written. In "2;0;2;x;4" the 2 gives 5003 and the 0 gives 5001; the second
// 2, the x and the 4 add nothing. Blanks around a number are ignored.
TEST(StoelisteSpalten, StatusspaltenNachDenSchaltern)
{
    struct SFall {
        const char* wert;
        std::vector<int> spalten;
    };
    const SFall faelle[] = {
        {"2;0;2;x;4", {5003, 5001}},
        {"3;4", {}},
        {"", {}},
        {"1", {5002}},
        {" 0 ;1;2", {5001, 5002, 5003}},
    };
    for (const SFall& f : faelle) {
        Umgebung u(0, QString::fromUtf8(f.wert));
        CAuswertStoeliste liste;
        const std::vector<int> ids = offerierte_ids(liste);
        // Version 0 offers 113 columns without status columns, the count also expected in the
        // first test, so two switches give 115. The size is asserted first because the tail
        // iterator on the next line would otherwise start before the vector.
        ASSERT_EQ(ids.size(), 113 + f.spalten.size()) << f.wert;
        EXPECT_EQ(std::vector<int>(ids.end() - static_cast<long>(f.spalten.size()), ids.end()), f.spalten)
            << f.wert;
        // Status columns follow the regular ones, so the first of them is at index 113. They are
        // offered without being preselected and have an empty key.
        for (size_t k = 0; k < f.spalten.size(); ++k) {
            const int i = static_cast<int>(113 + k);
            EXPECT_FALSE(liste.ergall[i].second);
            EXPECT_EQ(liste.gib_ergall_schluessel(i), QString());
        }
    }
    // The text "2;0;1" puts 5003 at index 113, 5001 at 114 and 5002 at 115, so the headings below
    // come in the order of the setting and not in the order of the ids.
    Umgebung u(0, QStringLiteral("2;0;1"));
    CAuswertStoeliste liste;
    EXPECT_EQ(liste.gib_ergall_name(113), QStringLiteral("Statistik-Status"));
    EXPECT_EQ(liste.gib_ergall_name(114), QStringLiteral("FNN-Status"));
    EXPECT_EQ(liste.gib_ergall_name(115), QStringLiteral("EVU-Status"));
    // Names exist for 5004 and 5005 too, although the switches 3 and 4 add no column. An id
    // without a name, here 5009, gets the placeholder "?pn?" in front of the same suffix.
    EXPECT_EQ(liste.gib_plausi_status_ueberschrift(5004), QStringLiteral("ZUVKENN-Status"));
    EXPECT_EQ(liste.gib_plausi_status_ueberschrift(5005), QStringLiteral("Schaden Warnungen-Status"));
    EXPECT_EQ(liste.gib_plausi_status_ueberschrift(5009), QStringLiteral("?pn?-Status"));
}

// These three columns have an empty key and share the format of column 469, so a user can tell
// them apart by the heading alone. Collecting the headings in a set makes two equal ones shrink it
// below three.
TEST(StoelisteSpalten, OesterreichischeEnergiespaltenUnterscheidbar)
{
    Umgebung u(4);
    CAuswertStoeliste liste;
    std::set<QString> koepfe;
    for (int id : {5470, 5471, 5472}) {
        const int i = position(liste, id);
        ASSERT_GE(i, 0) << id;
        koepfe.insert(liste.gib_ergall_name(i));
        EXPECT_EQ(liste.gib_ergall_schluessel(i), QString());
        EXPECT_EQ(liste.gib_spaltenformat_id(id), liste.gib_spaltenformat_id(469));
    }
    EXPECT_EQ(koepfe.size(), 3u);
}

struct SFormatFall {
    int id;
    int format;
};

// The format code follows the kind of value: the start time in column 99 has -2, text columns have
// -1 and the count in column 174 has 0. The status columns count as text.
TEST(StoelisteSpalten, FormatcodeDerGezeigtenSpalten)
{
    Umgebung u(0, QStringLiteral("0"));
    CAuswertStoeliste liste;
    const SFormatFall faelle[] = {
        {99, -2}, {93, -1}, {174, 0}, {5001, -1}, {5002, -1}, {1320, -1},
    };
    // The test replaces the shown columns by hand. `erg_col` has to be set along with `erg_typ`,
    // since it is the count that goes with the list and the upper limit for valid positions.
    liste.erg_typ.clear();
    for (const SFormatFall& f : faelle) liste.erg_typ.append(f.id);
    liste.erg_col = liste.erg_typ.size();
    for (int i = 0; i < liste.erg_col; ++i)
        EXPECT_EQ(liste.gib_aktives_format(i), faelle[i].format) << faelle[i].id;
    // Position 5 is the fault-table column 1320. No table description is attached to this list, so
    // its heading is the placeholder "?DB?".
    EXPECT_EQ(liste.gib_aktive_ueberschrift(5), QStringLiteral("?DB?"));
    EXPECT_EQ(liste.gib_aktive_ueberschrift(3), QStringLiteral("FNN-Status"));

    // The result table reads headings and cell kinds over all its columns.
    liste.var_col = 0;
    // With the variation columns cleared, the result table consists of the six chosen columns and
    // index j means the same column in both lists. `baue_spalten` has to run after these changes,
    // as the getters below are read from the columns it built.
    liste.var_typ.clear();
    liste.baue_spalten();
    ASSERT_EQ(liste.gib_anzahl_spalten(), 6);
    // The cell kinds follow the format codes checked above: -2 becomes 16, -1 becomes 10 and 0
    // becomes 2.
    const unsigned arten[] = {16, 10, 2, 10, 10, 10};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(liste.gib_spaltentyp(j), arten[j]) << faelle[j].id;
        EXPECT_EQ(liste.gib_spaltenname(j), liste.gib_aktive_ueberschrift(j)) << faelle[j].id;
        EXPECT_TRUE(liste.ist_summenspalte(j));
    }
    EXPECT_EQ(liste.gib_spaltenname(0), QStringLiteral("Störungsbeginn"));
}

// A fault-table column takes its heading and format from the table description. The test first
// reads the placeholder without a description, then attaches one with five columns of different
// data types.
TEST(StoelisteSpalten, FehlertabellenspaltenAusDerBeschreibung)
{
    Umgebung u(27);
    CAuswertStoeliste liste;
    EXPECT_EQ(liste.gib_ergall_name(position(liste, 1313)), QStringLiteral("?DB?"));
    // Declared after the list, so it is destroyed before it. The list merely points to it, which
    // is why the pointer is cleared at the end of the test.
    CDBTabelle tabelle;
    struct SSpalte {
        unsigned nr;
        const char* typ;
        const char* name;
        int format;
    };
    const SSpalte spalten[] = {
        {713, "s", "Meldetext", -1}, {714, "d", "Betrag", 1}, {715, "v", "Meldezeit", -2},
        {716, "t", "Datum", -2},     {717, "b", "Flag", -1},
    };
    // Fills the description before it is attached. The type letter decides the format code: "s"
    // and "b" give -1, "d" gives 1, and "v" and "t" both give -2.
    for (const SSpalte& s : spalten) {
        tabelle.neue_spalte(s.nr, CQString(s.name));
        tabelle.setze_datentyp(s.nr, QString::fromUtf8(s.typ));
        tabelle.setze_gui_name(s.nr, CQString(s.name));
    }
    liste.fstoer_tabelle = &tabelle;
    liste.erg_typ.clear();
    for (const SSpalte& s : spalten) liste.erg_typ.append(static_cast<int>(600 + s.nr));
    // Id 1400 stands for column 800, which the description does not contain. Its heading is then
    // "?gui?", unlike the "?DB?" of a list with no description at all, and its format is the one
    // for text.
    liste.erg_typ.append(600 + 800);
    liste.erg_col = liste.erg_typ.size();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(liste.gib_aktive_ueberschrift(i), QString::fromUtf8(spalten[i].name));
        EXPECT_EQ(liste.gib_aktives_format(i), spalten[i].format) << spalten[i].nr;
    }
    EXPECT_EQ(liste.gib_aktive_ueberschrift(5), QStringLiteral("?gui?"));
    EXPECT_EQ(liste.gib_aktives_format(5), -1);
    // `position` still finds 1313 because only the shown columns were replaced; the offered ones
    // in `ergall` are untouched. The key stays empty even when a description is attached.
    EXPECT_EQ(liste.gib_ergall_schluessel(position(liste, 1313)), QString());
    // Cleared while the table still exists. Otherwise the list would hold a dangling pointer when
    // its own destructor runs.
    liste.fstoer_tabelle = nullptr;
}

// ---- settings ----

std::vector<unsigned> variationen(const CAuswertStoeliste& l)
{
    return std::vector<unsigned>(l.class_variation_vector.begin(), l.class_variation_vector.end());
}

// Setting 1 adds variation 41 (Standort), and setting 2 adds 40 (Region) in front of it. Both go
// in directly after variation 1, so the positions of the later entries shift with the setting.
TEST(StoelisteSpalten, VariationenNachStandortUndRegion)
{
    const std::pair<int, std::vector<unsigned>> faelle[] = {
        {0, {2, 26, 1, 5, 3, 9}},
        {1, {2, 26, 1, 41, 5, 3, 9}},
        {2, {2, 26, 1, 40, 41, 5, 3, 9}},
    };
    for (const auto& f : faelle) {
        Umgebung u(0, QString(), f.first);
        CAuswertStoeliste liste;
        EXPECT_EQ(variationen(liste), f.second) << f.first;
        EXPECT_EQ(liste.num_of_variation, static_cast<int>(f.second.size()));
    }
    // Setting 2 yields the longest list, eight entries, so the parallel vectors are checked with
    // both optional entries present. The index 6 used for the voltage level below holds for this
    // setting; with setting 0 it would be 4.
    Umgebung u(0, QString(), 2);
    CAuswertStoeliste liste;
    const QStringList namen{QStringLiteral("Jahr"),       QStringLiteral("Woche"),
                            QStringLiteral("Netzbetreiber"), QStringLiteral("Region"),
                            QStringLiteral("Standort"),   QStringLiteral("Netz-\nNummer"),
                            QStringLiteral("Spannungsebene"), QStringLiteral("Störungs-\nNummer")};
    EXPECT_EQ(QStringList(liste.name_variation_vector.begin(), liste.name_variation_vector.end()), namen);
    const std::vector<bool> an{true, false, false, false, false, true, true, true};
    // The three last entries, network number, voltage level and fault number, are switched on and
    // locked. The year is switched on as well but can be deselected.
    const std::vector<bool> gesperrt{false, false, false, false, false, true, true, true};
    EXPECT_EQ(std::vector<bool>(liste.checked_variation_vector.begin(), liste.checked_variation_vector.end()), an);
    EXPECT_EQ(std::vector<bool>(liste.disabled_variation_vector.begin(), liste.disabled_variation_vector.end()),
              gesperrt);
    EXPECT_EQ(liste.combo_variation_vector[1],
              (QStringList{QStringLiteral("Woche"), QStringLiteral("Monat"), QStringLiteral("Quartal"),
                           QStringLiteral("Halbjahr"), QStringLiteral("Tag")}));
    // Voltage level with its toggle for the voltage group, switched on.
    EXPECT_EQ(liste.type_variation_vector[6], 2);
    EXPECT_TRUE(liste.button_variation_vector[6]);
    EXPECT_TRUE(liste.checked_buttvariation_vector[6]);
    EXPECT_EQ(liste.buttname_variation_vector[6], QStringLiteral("Spannungsgruppe"));

    // Nested in the first environment: it saves the values that `u` has set and restores them
    // before `u` restores the original ones. Its site and region setting is the default 0, so the
    // test reads the heading with `back()` and not with a fixed index.
    Umgebung ledravon(33);
    CAuswertStoeliste hsl;
    EXPECT_EQ(hsl.name_variation_vector.back(), QStringLiteral("HSL-\nNummer"));
}

std::vector<unsigned> filter(const CAuswertStoeliste& l)
{
    return std::vector<unsigned>(l.class_settings_vector.begin(), l.class_settings_vector.end());
}

TEST(StoelisteSpalten, FiltereinstellungenUndIhreReihenfolge)
{
    // The order is fixed because the tests address the settings by position. Version 43 appends
    // 145 at the end, so the first thirteen positions mean the same in these four versions.
    const std::vector<unsigned> grund{114, 1, 17, 144, 53, 148, 15, 51, 48, 47, 44, 45, 46};
    std::vector<unsigned> wintrosk = grund;
    wintrosk.push_back(145);
    const std::pair<unsigned, std::vector<unsigned>> faelle[] = {{0, grund}, {1, grund}, {4, grund}, {43, wintrosk}};
    for (const auto& f : faelle) {
        Umgebung u(f.first);
        CAuswertStoeliste liste;
        EXPECT_EQ(filter(liste), f.second) << f.first;
    }
    Umgebung u(0);
    CAuswertStoeliste liste;
    // The fourth type is copied from the list itself, so that position is deliberately left
    // unchecked while the other twelve are compared.
    const std::vector<int> arten{4, 4, 4, liste.type_settings_vector[3], 4, 5, 5, 5, 7, 10, 7, 9, 9};
    EXPECT_EQ(std::vector<int>(liste.type_settings_vector.begin(), liste.type_settings_vector.end()), arten);
    const std::vector<bool> an{true, false, false, false, false, true, true, false, false, true, false, false, false};
    EXPECT_EQ(std::vector<bool>(liste.checked_settings_vector.begin(), liste.checked_settings_vector.end()), an);
    EXPECT_EQ(liste.label_settings_vector[0], QStringLiteral("nur"));
    EXPECT_EQ(liste.label_settings_vector[5], QStringLiteral("Disqual nach"));
    EXPECT_EQ(liste.label_settings_vector[6], QStringLiteral("Sum. Unterbr."));
    // Compares the beginning of the tooltip; the text after "§ 52:" may change without failing the
    // test.
    EXPECT_TRUE(liste.ToolTip_settings_vector[5].startsWith(QStringLiteral("FNN: Qu, Hu nach FNN\n§ 52:")));
    EXPECT_EQ(liste.combo_settings_vector[0],
              (QStringList{QStringLiteral("FNN relevant"), QStringLiteral("nicht FNN relevant"),
                           QStringLiteral("ZUVKenn relevant")}));
    EXPECT_EQ(liste.combo_settings_vector[1],
              (QStringList{QStringLiteral("Verfügbarkeitsstatistik"), QStringLiteral("Störungsstatistik")}));
    EXPECT_EQ(liste.combo_settings_vector[4],
              (QStringList{QStringLiteral("VU>1s"), QStringLiteral("VU<=1Min"), QStringLiteral("VU>1Min"),
                           QStringLiteral("VU<=3Min"), QStringLiteral("VU>3Min"), QStringLiteral("VU<=5Min"),
                           QStringLiteral("VU>5Min")}));
    // The two duration filters at positions 4 and 6 must offer the same choices in the same order,
    // so a new duration class has to be added to both.
    EXPECT_EQ(liste.combo_settings_vector[6], liste.combo_settings_vector[4]);
    EXPECT_EQ(liste.combo_settings_vector[5],
              (QStringList{QStringLiteral("FNN"), QStringLiteral("§ 52"), QStringLiteral("Q-Element")}));
    EXPECT_EQ(liste.combo_settings_vector[7].size(), 7);
    EXPECT_EQ(liste.name_settings_vector[8], QStringLiteral("Suchen in:"));
    EXPECT_EQ(liste.name_settings_vector[11], QStringLiteral("von"));
    EXPECT_EQ(liste.name_settings_vector[12], QStringLiteral("bis"));
}

// Position 7 holds the choices for force majeure. Version 4 uses another term and has three
// choices, without the four that name a cause, while versions 0 and 25 have seven.
TEST(StoelisteSpalten, KraftHoehererGewaltInDenVarianten)
{
    struct SFall {
        unsigned kv;
        QStringList werte;
    };
    const SFall faelle[] = {
        {0,
         {QStringLiteral("mit Höhere Gewalt"), QStringLiteral("ohne Höhere Gewalt"),
          QStringLiteral("nur Höhere Gewalt"), QStringLiteral("nur Höhere Gewalt Sturm"),
          QStringLiteral("nur Höhere Gewalt Beh. Anordn."), QStringLiteral("nur Höhere Gewalt Hochwasser"),
          QStringLiteral("nur Höhere Gewalt Sonstiges")}},
        {4,
         {QStringLiteral("mit Reg. außerg. Ereignis"), QStringLiteral("ohne Reg. außerg. Ereignis"),
          QStringLiteral("nur Reg. außerg. Ereignis")}},
    };
    for (const SFall& f : faelle) {
        Umgebung u(f.kv);
        CAuswertStoeliste liste;
        EXPECT_EQ(liste.combo_settings_vector[7], f.werte) << f.kv;
    }
    {
        // The inner block ends this environment before the one for version 25 begins. In version 4
        // the filter at position 2 has six choices against seven in version 25.
        Umgebung oe(4);
        CAuswertStoeliste liste;
        EXPECT_EQ(liste.combo_settings_vector[0],
                  (QStringList{QStringLiteral("FNN/OE relevant"), QStringLiteral("nicht FNN/OE relevant"),
                               QStringLiteral("ZUVKenn relevant")}));
        EXPECT_EQ(liste.combo_settings_vector[5][0], QStringLiteral("OE"));
        EXPECT_EQ(liste.combo_settings_vector[2].size(), 6);
    }
    Umgebung u(25);
    CAuswertStoeliste liste;
    EXPECT_EQ(liste.combo_settings_vector[7].size(), 7);
    EXPECT_EQ(liste.combo_settings_vector[2].size(), 7);
}

// The search field starts with an empty choice, followed by network number and fault number. The
// other choices depend on the version: of the four tested, version 33 alone has "HSL Kategorie".
TEST(StoelisteSpalten, SuchfeldBietetNurAngeboteneSpalten)
{
    for (unsigned kv : {0u, 1u, 33u, 27u}) {
        Umgebung u(kv);
        CAuswertStoeliste liste;
        const QStringList werte = liste.combo_settings_vector[9];
        ASSERT_GE(werte.size(), 3) << kv;
        EXPECT_EQ(werte[0], QString()) << kv;
        EXPECT_EQ(werte[1], QStringLiteral("Netz Nummer")) << kv;
        EXPECT_EQ(werte[2], QStringLiteral("Störungsnummer")) << kv;
        // The field starts on "Netz Nummer", the second choice, and not on the empty first one.
        EXPECT_EQ(liste.name_settings_vector[9], QStringLiteral("Netz Nummer"));
        EXPECT_EQ(werte.contains(QStringLiteral("HSL Kategorie")), kv == 33) << kv;
        EXPECT_TRUE(werte.contains(QStringLiteral("Netz Name"))) << kv;
        // Works on a copy because `removeDuplicates` changes the list in place. It returns how
        // many entries it removed, so 0 means that no choice appears twice.
        QStringList einmal = werte;
        EXPECT_EQ(einmal.removeDuplicates(), 0) << kv;
    }
}

}  // namespace
