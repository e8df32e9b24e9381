// Keys and headings of the result columns: the numbering, the fallbacks,
// translation, and the headings that follow the customer version, the
// Schema-I switch, the interrupted-stations module and the time format.
#include "zevav/evaluations/katalog_listenspalten.h"
#include "zevav/evaluations/katalog_wertspalten.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/db/fremddatenbanken.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <climits>
#include <set>
#include <thread>

namespace {

// Answers only in the context "QObject".
class Uebersetzer : public QTranslator {
public:
    // The map is filled before the body installs the object, so the first lookup already finds its
    // texts. The translation holds for the lifetime of the object.
    explicit Uebersetzer(QMap<QString, QString> texte) : ftexte(std::move(texte))
    {
        QCoreApplication::installTranslator(this);
    }
    // Taken out of the application before ftexte is destroyed, so no lookup can reach a map that
    // is gone.
    ~Uebersetzer() override { QCoreApplication::removeTranslator(this); }
    // A text missing from the map gives a null string, and Qt then uses the source text. A test
    // therefore lists only the texts it wants changed.
    QString translate(const char* kontext, const char* quelle, const char*, int) const override
    {
        if (QByteArray(kontext) != "QObject") return {};
        return ftexte.value(QString::fromUtf8(quelle));
    }
    // No translation file is loaded, so without this the base class would report the translator as
    // empty.
    bool isEmpty() const override { return false; }

private:
    QMap<QString, QString> ftexte;
};

class Wertspalten : public ::testing::Test {
protected:
    // Version, switch and time format are saved in the initialiser list, before the body changes
    // the mode. The version is thus read under the previous mode.
    Wertspalten()
        : fmodus(CSessionVars::gib_instanz().gib_modus()), fversion(gib_ovmisc_kundenversion()),
          fschema_i(ist_schema_i()), fzeitformat(gib_sv_zeitformat().gib_wert())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
    }
    ~Wertspalten() override
    {
        // The mode goes back first, so that the version is written under the same mode it was read
        // under in the constructor.
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        setze_kundenversion(fversion);
        setze_schema_i(fschema_i);
        gib_sv_zeitformat().setze_wert(fzeitformat);
    }
    // toStdString gives UTF-8, so results compare directly with the literals in the tables and
    // show up readable in failure messages.
    static std::string ueberschrift(int32_t id) { return QString(gib_spalten_ueberschrift(id)).toStdString(); }
    static std::string schluessel(int32_t id) { return QString(gib_spalten_schluessel(id)).toStdString(); }

private:
    int fmodus;
    unsigned fversion;
    bool fschema_i;
    unsigned fzeitformat;
};

// Lists the numbering independently of the catalogue, as ranges with both ends included; {169,
// 169} is a single id. Ids between the ranges, such as 18 to 23 or 53, are gaps. A new column has
// to be added here and in the counts of the next test.
std::set<int32_t> definierte_ids()
{
    const std::vector<std::pair<int, int>> bereiche = {
        {0, 17},    {24, 52},   {54, 58},   {60, 104},  {108, 131}, {135, 164}, {169, 169},
        {171, 174}, {178, 181}, {183, 201}, {206, 206}, {210, 224}, {230, 323}, {325, 338},
        {340, 371}, {373, 382}, {384, 568}, {1001, 1003}};
    std::set<int32_t> ids;
    for (const auto& [von, bis] : bereiche)
        for (int i = von; i <= bis; ++i) ids.insert(i);
    return ids;
}

TEST_F(Wertspalten, JedeDefinierteIdHatEinenEindeutigenSchluesselUndEineUeberschrift)
{
    const std::set<int32_t> definiert = definierte_ids();
    // Guards the table itself: a mistyped range would change the total before a single column is
    // checked.
    ASSERT_EQ(definiert.size(), 533u);
    const QRegularExpression form(QStringLiteral("^eval[sdl]_[A-Za-z0-9_]+$"));
    QSet<QString> schluessel_gesehen;
    QMap<QString, int> je_familie;
    // Starts below 0 and ends above 1003, so the gaps and the ids outside the numbering are all
    // checked for both markers.
    for (int32_t id = -2; id <= 1005; ++id) {
        const QString s = QString::fromStdString(schluessel(id));
        const QString u = QString::fromStdString(ueberschrift(id));
        if (!definiert.count(id)) {
            EXPECT_EQ(s, "?VAR?") << id;
            EXPECT_EQ(u, "?sn?") << id;
            continue;
        }
        EXPECT_TRUE(form.match(s).hasMatch()) << id << " " << s.toStdString();
        EXPECT_FALSE(schluessel_gesehen.contains(s)) << s.toStdString();
        schluessel_gesehen.insert(s);
        // The first six characters, such as "evals_", name the family. The three counts below, 115
        // + 117 + 301, add up to the 533 defined ids.
        ++je_familie[s.left(6)];
        EXPECT_FALSE(u.isEmpty()) << id;
        EXPECT_NE(u, "?sn?") << id;
    }
    EXPECT_EQ(je_familie.value("evals_"), 115);
    EXPECT_EQ(je_familie.value("evald_"), 117);
    EXPECT_EQ(je_familie.value("evall_"), 301);
}

TEST_F(Wertspalten, UngueltigeIdsFallenZurueck)
{
    // Mostly edges of gaps: 18 and 23 bound the first one, 569 and 1000 the large one before 1001.
    // INT_MIN and INT_MAX make sure extreme ids end in the markers too.
    for (int32_t id : {18, 23, 53, 105, 324, 569, 1000, 1004, INT_MAX, -1, INT_MIN}) {
        EXPECT_EQ(schluessel(id), "?VAR?") << id;
        EXPECT_EQ(ueberschrift(id), "?sn?") << id;
    }
}

TEST_F(Wertspalten, KonstantenNennenIhreSchluessel)
{
    // Each constant is paired with its own name as text, so a constant with a wrong number would
    // fetch the key of another column.
    const std::vector<std::pair<int32_t, const char*>> faelle = {
        {evals_summe_stromkreise, "evals_summe_stromkreise"}, {evals_anzahl, "evals_anzahl"},
        {evals_anzahl_b, "evals_anzahl_b"},   {evals_anzahl_p, "evals_anzahl_p"},
        {evald_feltg, "evald_feltg"},         {evals_feltg, "evals_feltg"},
        {evald_summe_stromkreise, "evald_summe_stromkreise"},
        {evall_TA, "evall_TA"},               {evall_fhuvantoktausch, "evall_fhuvantoktausch"},
    };
    for (const auto& [id, text] : faelle) EXPECT_EQ(schluessel(id), text) << id;
    // Fixes the numbers themselves as well, since the comparison above would still pass if a
    // constant and its column moved together.
    EXPECT_EQ(evals_feltg, 3);
    EXPECT_EQ(evald_feltg, 76);
    EXPECT_EQ(evall_TA, 99);
    EXPECT_EQ(evall_fhuvantoktyp, 1001);
}

TEST_F(Wertspalten, SchluesselHaengenNichtVonDerInstallationAb)
{
    setze_kundenversion(0);
    setze_schema_i(false);
    std::vector<std::string> vorher;
    // The reference is taken with version 0, the switch off and no translator; afterwards all
    // three are changed.
    for (int32_t id = 0; id <= WERTSPALTE_MAX; ++id) vorher.push_back(schluessel(id));
    // Uses keys as source texts on purpose: a key sent through translation would come back as
    // "fault_start" or "count".
    Uebersetzer uebersetzer({{"evall_TA", "fault_start"}, {"evals_anzahl", "count"}});
    setze_schema_i(true);
    for (unsigned version : {1u, 24u, 41u}) {
        setze_kundenversion(version);
        for (int32_t id = 0; id <= WERTSPALTE_MAX; ++id) ASSERT_EQ(schluessel(id), vorher.at(id)) << id;
    }
}

struct SFall {
    int32_t id;
    unsigned version;
    bool schema_i;
    const char* ueberschrift;
};

TEST_F(Wertspalten, UeberschriftenNachInstallation)
{
    // Column 126 shows how versions split: 0 has the general heading, 24 and 79 share one, and 2
    // and 11 have one each. Column 237 has the same heading with the switch on or off, unlike 233.
    const std::vector<SFall> faelle = {
        // counts, their related and percentage forms
        {2, 0, false, "Störungen gesamt"},
        {31, 0, false, "Stö gesamt\nbez."},
        {262, 0, false, "Stö gesamt %"},
        {12, 0, false, "mit Aus"},
        {41, 0, false, "Aus\nbez."},
        {264, 0, false, "Aus %"},
        {32, 0, false, "FE Freileitung\nbez."},
        {3, 0, false, "FE Freileitung"},
        {76, 0, false, "FE Freileitung"},
        {357, 0, false, "FE NS-Verteiler"},
        {358, 0, false, "FE NS-Verteiler"},
        {292, 0, false, "mit VU + Aus ohne VU %"},
        {543, 0, false, "Stö gesamt\nbez. SKL"},
        {491, 0, false, "NB bei Rückw.-\naus fremden Netz"},
        // Schema-I switch
        {233, 0, false, "Summe Sr (ON+LV+WV)\n(Netz)"},
        {233, 0, true, "Summe Sr (ON+LV+WV+So)\n(Netz)"},
        {236, 24, true, "Summe\n(LV+WV+LV-Abg.)*Dauer"},
        {237, 0, false, "Summe\nSr*Dauer"},
        {237, 0, true, "Summe\nSr*Dauer"},
        // Austrian variant and customer versions
        {126, 0, false, "Leitsystem"},
        {126, 24, false, "VUV-\nAnmerkung"},
        {126, 79, false, "VUV-\nAnmerkung"},
        {126, 2, false, "Sonstiges (Text)"},
        {126, 11, false, "Indirekt betroffene Orte"},
        {114, 24, false, "OE-rel.\nJ/N"},
        {114, 2, false, "FNN-rel.\nJ/N"},
        {186, 24, false, "Netzbezirk"},
        {186, 2, false, "NS:St.abgang\nMS/HS:UW/SW"},
        {187, 20, false, "NS:s. Ortsang.\nMS:Abgang"},
        {187, 36, false, "NS:s. Ortsang.\nMS:Abgang"},
        {187, 43, false, "Kabeltyp"},
        {111, 1, false, "Schaltleitung"},
        {111, 2, false, "Gruppe"},
        {184, 41, false, "Station"},
        {184, 7, false, "BM-\nKennung"},
        {152, 29, false, "Erdschlussortung"},
        // interrupted-stations module: never active for 41
        {221, 41, false, "Station (VU)"},
        {222, 41, false, "Station (VU)"},
        {221, 7, false, "Stat. Name (VU)"},
        {222, 7, false, "Ausgef. Ltg. (VU)"},
        {221, 8, false, "Stat. Name (VU)"},
        {221, 25, false, "Stat.-Kenn (VU)"},
        {222, 28, false, "TP (VU)"},
        {221, 36, false, "Stationsnummer (VU)"},
        {222, 1, false, "MS/HS:\nTrafoname/Typ (VU)"},
        // blanks around line feeds kept, ids far above the rest
        {389, 0, false, "Dokumente \nvorhanden J/N"},
        {540, 0, false, "Aus-Dauer\n Min. [h]"},
        {1001, 0, false, "Kabeltyp\n(aktuell)"},
        {1003, 0, false, "Kabeltausch"},
    };
    for (const SFall& f : faelle) {
        // Version and switch are set anew for every row, so no row depends on the one before it.
        setze_kundenversion(f.version);
        setze_schema_i(f.schema_i);
        EXPECT_EQ(ueberschrift(f.id), f.ueberschrift)
            << "id " << f.id << " version " << f.version << " schema " << f.schema_i;
    }
}

TEST_F(Wertspalten, OesterreichischeUeberschriftGenauFuerDieOesterreichischenVersionen)
{
    // The twelve versions that get the Austrian wording. The loop tries every version from 0 to
    // 100, so one wrongly added is caught as well as one left out, and two headings must agree on
    // the same set.
    const std::set<unsigned> oesterreich = {4, 5, 6, 7, 14, 15, 16, 22, 24, 25, 29, 79};
    for (unsigned version = 0; version <= 100; ++version) {
        setze_kundenversion(version);
        const bool at = oesterreich.count(version) > 0;
        EXPECT_EQ(ueberschrift(evall_vdnrelevant), at ? "OE-rel.\nJ/N" : "FNN-rel.\nJ/N") << version;
        EXPECT_EQ(ueberschrift(evall_vRT), at ? "Unterbr.\nNetzben." : "Unterbr.\nLetztverbraucher") << version;
    }
}

struct SDauerFall {
    int32_t id;
    unsigned zeitformat;
    const char* ueberschrift;
};

TEST_F(Wertspalten, DauerspaltenTragenDieEinheitDesZeitformats)
{
    // Formats 0, 1 and 2 give [h:mm], [h:mm:ss] and [h:mm:ss.zzz]; an unknown one such as 5 falls
    // back to [h:mm]. The separator belongs to the column: 124 and 212 put a blank before the
    // unit, 180, 362 and 363 a line feed.
    const std::vector<SDauerFall> faelle = {
        {124, 0, "Unterbr.-\ndauer [h:mm]"},     {124, 1, "Unterbr.-\ndauer [h:mm:ss]"},
        {212, 2, "VU Stufe\nDauer [h:mm:ss.zzz]"}, {180, 0, "Aus-Dauer\n[h:mm]"},
        {180, 5, "Aus-Dauer\n[h:mm]"},           {362, 1, "Min. VU-Dauer\n[h:mm:ss]"},
        {363, 2, "Max. VU-Dauer\n[h:mm:ss.zzz]"},
    };
    for (const SDauerFall& f : faelle) {
        gib_sv_zeitformat().setze_wert(f.zeitformat);
        EXPECT_EQ(ueberschrift(f.id), f.ueberschrift) << f.id << " " << f.zeitformat;
    }
}

TEST_F(Wertspalten, UeberschriftenWerdenImKontextQObjectUebersetzt)
{
    setze_kundenversion(0);
    setze_schema_i(false);
    // Heading and unit are separate entries because they are translated separately and then
    // joined. The markers are listed too, so one that went through translation would show up as
    // "translated".
    Uebersetzer uebersetzer({
        {"Störungsbeginn", "Fault start"},
        {"Stö gesamt\nbez.", "Faults\nrel."},
        {"Unterbr.-\ndauer", "Interr.\nduration"},
        {"Aus-Dauer", "Outage"},
        {"[h:mm:ss]", "[h:mm:ss] (t)"},
        {"[h:mm]", "[h:mm] (t)"},
        {"Sonstiges (Text)", "Other (text)"},
        {"?sn?", "translated"},
        {"?VAR?", "translated"},
    });
    EXPECT_EQ(ueberschrift(evall_TA), "Fault start");
    EXPECT_EQ(ueberschrift(evals_anzahl_b), "Faults\nrel.");
    gib_sv_zeitformat().setze_wert(1);
    // Built from two lookups: "Unterbr.-\ndauer" gives "Interr.\nduration", then follow a blank
    // and the translated unit.
    EXPECT_EQ(ueberschrift(evall_sdauer), "Interr.\nduration [h:mm:ss] (t)");
    // an unknown format keeps the unit untranslated
    gib_sv_zeitformat().setze_wert(5);
    EXPECT_EQ(ueberschrift(evall_fED), "Outage\n[h:mm]");
    gib_sv_zeitformat().setze_wert(0);
    EXPECT_EQ(ueberschrift(evall_fED), "Outage\n[h:mm] (t)");
    // Version 2 switches this column to "Sonstiges (Text)", so a heading chosen by version is
    // translated like a fixed one.
    setze_kundenversion(2);
    EXPECT_EQ(ueberschrift(evall_Leit), "Other (text)");
    EXPECT_EQ(ueberschrift(18), "?sn?");
    EXPECT_EQ(schluessel(18), "?VAR?");
    EXPECT_EQ(schluessel(evall_TA), "evall_TA");
}

TEST_F(Wertspalten, ModulUnterbrocheneStationen)
{
    // The expectations below hold only without a station database, so the test stops if a
    // connection exists.
    ASSERT_EQ(gib_vu_verbindung(), nullptr);
    // Each row holds the version, the argument passed and the expected result. Version 41 gives
    // false either way. The others give true for false, but false for true, because that call also
    // needs the connection.
    const std::vector<std::tuple<unsigned, bool, bool>> faelle = {
        {41, false, false}, {41, true, false}, {8, false, true}, {7, false, true}, {0, false, true},
        // no station database connected
        {8, true, false}, {7, true, false}};
    for (const auto& [version, verbunden, erwartet] : faelle) {
        setze_kundenversion(version);
        EXPECT_EQ(ist_modul_vu_stationen(verbunden), erwartet) << version << " " << verbunden;
    }
}

TEST_F(Wertspalten, GleichzeitigeAufrufeLiefernDieselbenTexte)
{
    // Set before the threads start; they only read texts, so the settings stay the same
    // throughout.
    setze_kundenversion(24);
    std::vector<std::string> erwartet;
    // Joins key and heading, so that one comparison covers both.
    for (int32_t id = 0; id <= WERTSPALTE_MAX; ++id) erwartet.push_back(schluessel(id) + "|" + ueberschrift(id));
    // One counter per thread, sized in advance: no two threads write to the same element and the
    // vector never moves, so no lock is needed.
    std::vector<int> abweichungen(4, 0);
    std::vector<std::thread> faeden;
    for (size_t n = 0; n < abweichungen.size(); ++n)
        faeden.emplace_back([&, n] {
            // Twenty passes over all ids make it likely that the four threads overlap. The lambda
            // holds its own copy of n, since the loop variable changes while the threads run; the
            // rest is captured by reference and outlives them.
            for (int runde = 0; runde < 20; ++runde)
                for (int32_t id = 0; id <= WERTSPALTE_MAX; ++id)
                    if (schluessel(id) + "|" + ueberschrift(id) != erwartet[static_cast<size_t>(id)])
                        ++abweichungen[n];
        });
    // All threads must be joined before the counters are read and before the locals they refer to
    // go out of scope. The checks then run in the main thread.
    for (auto& f : faeden) f.join();
    for (int a : abweichungen) EXPECT_EQ(a, 0);
}

}  // namespace
