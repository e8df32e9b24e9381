// The water identifiers: their numbers, the catalogue of each table, the
// shipped description "wasser_data.inf" against it, and the look-ups by
// database column name.
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace orvesta::test {
namespace {

// Lets the description reader turn the identifier names in the file into numbers through the same
// look-up that the tests below check on its own.
class CBezeichner : public CEnumInterface {
public:
    void ausgabe(std::ostream&) const override {}
    unsigned int gib_enumerator(const CQString& name) override { return gib_enum_zu_text(name); }
};

class CMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

// The shipped description, read from a copy in a working folder.
class WasserBeschreibung : public ::testing::Test {
protected:
    // The order matters: the misc data is set before the description is built, and the file has to
    // be in the working folder before the constructor is given its bare name.
    void SetUp() override
    {
        setze_db_misc_daten(&fmisc);
        // QFile::copy does not overwrite an existing file but returns false, so the working folder
        // must not hold a "wasser_data.inf" yet. If the copy fails, fstruktur stays null and the
        // test body is skipped.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/wasser_data.inf"),
                                QDir::current().absoluteFilePath(QStringLiteral("wasser_data.inf"))));
        fstruktur = std::make_unique<CDBDatenstruktur>(CQString("wasser_data.inf"), CQString("003"), &fbezeichner);
    }
    void TearDown() override
    {
        // The description goes first, while the misc data is still set. GoogleTest calls TearDown
        // even after a failed SetUp, and resetting an empty pointer does no harm. Clearing the
        // global pointer afterwards keeps it from pointing to fmisc once the fixture is gone.
        fstruktur.reset();
        setze_db_misc_daten(nullptr);
    }
    // Dereferences the result unchecked, so nr has to be one of the table numbers 0 to 9.
    const CDBTabelle& tabelle(unsigned int nr) const { return *fstruktur->finde_tabelle(nr); }

    // Members are destroyed in reverse order, so the folder outlives all the others, and
    // fbezeichner outlives fstruktur, which was given its address.
    TempArbeitsverzeichnis fverz;
    CMisc fmisc;
    CBezeichner fbezeichner;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
};

TEST(WasserBezeichner, TexteUndNummern)
{
    const struct {
        const char* name;
        unsigned int nummer;
    } faelle[] = {
        {"e_t_wassernetze", 0},         {"e_t_wassernetzedvgw_13fz", 9}, {"e_wn_r_id", 11},
        {"e_wn13fz_r_id", 320},         {"e_wn13fz_g_netzid", 1260},     {"e_wn3_g_netzid", 900},
        {"e_wn_i_anschl_pe_X", 64},     {"e_ws_b_DVGWrelevant", 110},    {"e_ws_v_wl_um8", 147},
        {"e_ws_s_wl_an10", 170},        {"e_ws_s_re", 200},              {"e_wn_d_pe34", 264},
        {"e_wn1_i_a_sonstg", 610},      {"e_wn2_i_pe34g", 880},          {"e_wn13_d_v_sonst0_r", 1117},
        {"e_wn13fz_d_f_gg1", 1118},     {"e_wn13fz_d_f_sonst0_r", 1257}, {"e_wv_b_relevant", 345},
        {"E_WN_R_ID", 99999999},        {"e_wn_r_id ", 99999999},        {"", 99999999},
        {"e_wn_i_anschl_pe_x", 99999999}, {"e_fn_r_id", 99999999},
    };
    // The look-up is exact: upper case, a trailing blank and the empty text all give 99999999.
    // Case matters inside a name too, since "e_wn_i_anschl_pe_X" is 64 while the same name with a
    // small x is unknown.
    for (const auto& f : faelle)
        EXPECT_EQ(gib_enum_zu_text(QString::fromLatin1(f.name)), f.nummer) << f.name;
    EXPECT_EQ(QString(gib_wasser_bezeichner_name(1260)), QStringLiteral("e_wn13fz_g_netzid"));
    // 10 lies in the gap between the last table number 9 and e_wn_r_id with 11, so it has no name.
    EXPECT_TRUE(gib_wasser_bezeichner_name(10).isEmpty());
}

TEST(WasserBezeichner, KatalogJeTabelle)
{
    // Table: columns, record id, link column, count per type letter.
    const struct {
        unsigned int tabelle;
        size_t spalten;
        unsigned int id;
        unsigned int link;
        std::map<QChar, int> arten;
    } faelle[] = {
        {e_t_wassernetze, 137, e_wn_r_id, e_wn_g_anwenderid,
         {{'b', 5}, {'d', 93}, {'g', 1}, {'i', 26}, {'r', 1}, {'s', 8}, {'v', 2}, {'x', 1}}},
        {e_t_wasserstoerungen, 71, e_ws_r_id, e_ws_g_netzid,
         {{'b', 3}, {'g', 1}, {'i', 4}, {'r', 1}, {'s', 38}, {'v', 23}, {'x', 1}}},
        {e_t_wasserdocuments, 5, e_wd_r_id, e_wd_g_stid, {{'g', 1}, {'i', 1}, {'l', 2}, {'r', 1}}},
        {e_t_wasserschadensort, 4, e_wo_r_id, e_wo_g_stid, {{'g', 1}, {'r', 1}, {'s', 2}}},
        {e_t_wasserversorgu, 7, e_wv_r_id, e_wv_g_stid, {{'b', 1}, {'d', 1}, {'g', 1}, {'i', 1}, {'r', 1}, {'v', 2}}},
        {e_t_wassernetzedvgw, 207, e_wn1_r_id, e_wn1_g_netzid, {{'g', 1}, {'i', 205}, {'r', 1}}},
        {e_t_wassernetzeopt1, 182, e_wn2_r_id, e_wn2_g_netzid, {{'g', 1}, {'i', 180}, {'r', 1}}},
        {e_t_wassernetzeopt2, 82, e_wn3_r_id, e_wn3_g_netzid, {{'g', 1}, {'i', 80}, {'r', 1}}},
        {e_t_wassernetzedvgw_13, 119, e_wn13_r_id, e_wn13_g_netzid, {{'d', 100}, {'g', 1}, {'i', 17}, {'r', 1}}},
        {e_t_wassernetzedvgw_13fz, 142, e_wn13fz_r_id, e_wn13fz_g_netzid, {{'d', 140}, {'g', 1}, {'r', 1}}},
    };
    // Kept outside the loop, so a number used in two tables is caught, not just one repeated
    // within a table. The counts in arten start afresh for each table.
    QSet<unsigned int> nummern;
    size_t gesamt = 0;
    for (const auto& f : faelle) {
        const std::vector<unsigned int>& spalten = gib_wasser_spalten(f.tabelle);
        EXPECT_EQ(spalten.size(), f.spalten) << f.tabelle;
        std::map<QChar, int> arten;
        for (unsigned int spalte : spalten) {
            const QString name = gib_wasser_bezeichner_name(spalte);
            // Number to name and back has to give the same number, which ties the two look-ups
            // together.
            EXPECT_EQ(gib_enum_zu_text(name), spalte) << name.toStdString();
            EXPECT_FALSE(nummern.contains(spalte)) << spalte;
            nummern.insert(spalte);
            // "e_" prefix "_" letter "_" word
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^e_[a-z0-9]+_([a-z])_")).match(name);
            // For "e_wn13fz_d_f_gg1" the prefix is "wn13fz" and the captured letter 'd'. A name
            // that does not fit ends the test, because the next line would otherwise read the
            // first character of an empty text.
            ASSERT_TRUE(m.hasMatch()) << name.toStdString();
            ++arten[m.captured(1).at(0)];
        }
        // Comparing whole maps also fails on a letter that is missing or not expected, not only on
        // a wrong count.
        EXPECT_EQ(arten, f.arten) << f.tabelle;
        EXPECT_NE(std::find(spalten.begin(), spalten.end(), f.id), spalten.end());
        EXPECT_NE(std::find(spalten.begin(), spalten.end(), f.link), spalten.end());
        gesamt += spalten.size();
    }
    EXPECT_EQ(gesamt, 956u);
    EXPECT_TRUE(gib_wasser_spalten(10).empty());
    // Ten tables and 956 columns, each once.
    EXPECT_EQ(gib_wasser_bezeichner_liste().size(), 966u);
}

// Covers all four columns of e_t_wasserschadensort. The type letter does not decide: e_ws_s_nummer
// has the letter 's' like the two code columns and is still none.
TEST(WasserBezeichner, NurDieSchadenscodesSindCodespalten)
{
    EXPECT_TRUE(ist_codespalte(e_wo_s_so));
    EXPECT_TRUE(ist_codespalte(e_wo_s_su));
    for (unsigned int spalte : {static_cast<unsigned int>(e_wo_g_stid), static_cast<unsigned int>(e_wo_r_id),
                                static_cast<unsigned int>(e_ws_s_nummer), 99999999u})
        EXPECT_FALSE(ist_codespalte(spalte)) << spalte;
}

TEST_F(WasserBeschreibung, BeschreibtJedenBezeichnerMitSeinemTyp)
{
    // Fatal, because the checks below dereference tables that a failed load might not contain.
    ASSERT_TRUE(fstruktur->gib_fehlertext().isEmpty()) << QString(fstruktur->gib_fehlertext()).toStdString();
    ASSERT_EQ(fstruktur->gib_tabellen().size(), 10u);
    const QRegularExpression name_form(QStringLiteral("^[a-z][a-z0-9_]*$"));
    // Relies on the table numbers running without a gap from 0 to 9.
    for (unsigned int t = e_t_wassernetze; t <= e_t_wassernetzedvgw_13fz; ++t) {
        const CDBTabelle& beschreibung = tabelle(t);
        // Catches columns in the description that have no identifier; the loop below starts from
        // the identifiers and would not notice them.
        EXPECT_EQ(beschreibung.gib_anzahl_spalten(), static_cast<int>(gib_wasser_spalten(t).size())) << t;
        QSet<QString> namen;
        for (unsigned int spalte : gib_wasser_spalten(t)) {
            const QString bezeichner = gib_wasser_bezeichner_name(spalte);
            // Splitting "e_wn_i_jahr" at the underscores gives "e", "wn", "i" and "jahr", so field
            // 2 is the type letter. The data type in the description has to match it.
            const QString buchstabe = bezeichner.section(QLatin1Char('_'), 2, 2);
            EXPECT_EQ(beschreibung.gib_datentyp(spalte), datentyp_aus_buchstabe(buchstabe)) << bezeichner.toStdString();
            const QString name = beschreibung.gib_spaltenname(spalte);
            // Lower case for the exchange format, each once in its table.
            EXPECT_TRUE(name_form.match(name).hasMatch()) << name.toStdString();
            // The set is new for each table, so a column name may recur in another table, as the
            // link columns do.
            EXPECT_FALSE(namen.contains(name)) << name.toStdString();
            namen.insert(name);
        }
    }
    EXPECT_EQ(QString(tabelle(e_t_wassernetze).gib_spaltenname(e_wn_i_jahr)), QStringLiteral("erfassungsjahr"));
}

// A link column bears the database name of the owner's id column, so a rename in the description
// has to be made on both sides.
TEST_F(WasserBeschreibung, VerknuepfungsspaltenHeissenWieDieIdIhresBesitzers)
{
    const QString netz = tabelle(e_t_wassernetze).gib_spaltenname(e_wn_r_id);
    const QString stoerung = tabelle(e_t_wasserstoerungen).gib_spaltenname(e_ws_r_id);
    EXPECT_EQ(QString(tabelle(e_t_wasserdocuments).gib_spaltenname(e_wd_g_stid)), stoerung);
    const std::pair<unsigned int, unsigned int> links[] = {
        {e_t_wassernetzedvgw, e_wn1_g_netzid},       {e_t_wassernetzeopt1, e_wn2_g_netzid},
        {e_t_wassernetzeopt2, e_wn3_g_netzid},       {e_t_wassernetzedvgw_13, e_wn13_g_netzid},
        {e_t_wassernetzedvgw_13fz, e_wn13fz_g_netzid},
    };
    for (const auto& [t, link] : links) {
        EXPECT_EQ(QString(tabelle(t).gib_spaltenname(link)), netz) << t;
        // The table's own id needs another name, because its link column already uses that of the
        // network id and names are unique within a table.
        EXPECT_NE(QString(tabelle(t).gib_spaltenname(tabelle(t).gib_id_spalte())), netz) << t;
    }
    for (unsigned int t = e_t_wassernetze; t <= e_t_wassernetzedvgw_13fz; ++t)
        EXPECT_EQ(gib_wasser_bezeichner_name(tabelle(t).gib_id_spalte()).section(QLatin1Char('_'), 2, 2),
                  QStringLiteral("r"))
            << t;
}

TEST_F(WasserBeschreibung, SpaltenNachDatenbanknamen)
{
    const CDBDatenstruktur& s = *fstruktur;
    const QString plz = tabelle(e_t_wasserstoerungen).gib_spaltenname(e_ws_s_meld_plz);
    EXPECT_EQ(gib_spalte_zu_name(s, e_t_wasserstoerungen, plz), static_cast<unsigned int>(e_ws_s_meld_plz));
    // Column names are matched with their case: the same name in capitals is unknown.
    EXPECT_EQ(gib_spalte_zu_name(s, e_t_wasserstoerungen, plz.toUpper()), 99999999u);
    // The name exists, but in another table, and the search stays within the table asked for.
    // Table 10 in the next case does not exist at all.
    EXPECT_EQ(gib_spalte_zu_name(s, e_t_wassernetze, plz), 99999999u);
    EXPECT_EQ(gib_spalte_zu_name(s, 10, plz), 99999999u);
    // A name two tables share: the table first in the file wins.
    const QString netzid = tabelle(e_t_wassernetze).gib_spaltenname(e_wn_r_id);
    EXPECT_EQ(gib_spalte_zu_name_alle(s, netzid), static_cast<unsigned int>(e_wn_r_id));
    // Asked for one table, the same name gives that table's link column instead of the id in
    // e_t_wassernetze.
    EXPECT_EQ(gib_spalte_zu_name(s, e_t_wassernetzeopt2, netzid), static_cast<unsigned int>(e_wn3_g_netzid));
    EXPECT_EQ(gib_spalte_zu_name_alle(s, QStringLiteral("gibt_es_nicht")), 99999999u);
    // This column belongs to table 9, the highest number, so the search over all tables must not
    // stop early.
    EXPECT_EQ(gib_spalte_zu_name_alle(s, tabelle(e_t_wassernetzedvgw_13fz).gib_spaltenname(e_wn13fz_d_f_pvc6_r)),
              static_cast<unsigned int>(e_wn13fz_d_f_pvc6_r));

    EXPECT_EQ(gib_tabelle_zu_spalte(s, e_wn13fz_g_netzid), static_cast<unsigned int>(e_t_wassernetzedvgw_13fz));
    EXPECT_EQ(gib_tabelle_zu_spalte(s, e_wd_l_docdesc), static_cast<unsigned int>(e_t_wasserdocuments));
    // 1258 lies between e_wn13fz_d_f_sonst0_r with 1257 and e_wn13fz_g_netzid with 1260 and
    // belongs to no column, so being inside the number range is not enough.
    for (unsigned int unbekannt : {10u, 1258u, 99999999u})
        EXPECT_EQ(gib_tabelle_zu_spalte(s, unbekannt), 99999999u) << unbekannt;
    // Without the program's database object nothing is described.
    EXPECT_EQ(gib_spalte_zu_name(e_t_wasserstoerungen, plz), 99999999u);
    EXPECT_EQ(gib_tabelle_zu_spalte(e_ws_s_meld_plz), 99999999u);
}

}  // namespace
}  // namespace orvesta::test
