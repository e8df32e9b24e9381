// The shipped table description of the electricity database: a fresh
// database set up from it the way the program does on its first start has
// every described table with every described column, and a row of every
// table goes in and comes back with full-width values.
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/edbenumerator.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <map>
#include <optional>

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavTestDatenbank;

namespace {

// Checks a table description by asking it for its tables and columns and by running SQL against a
// database built from it. The fixture opens the database; three of its tests look only at the
// description, while the other two first run richte_ein and then work on the real tables. The row
// test pairs two helpers: wert_fuer makes a value from a column's type number, and als_text turns
// the written and the read value into the same text form, so that differences between the drivers
// do not count. The last test needs no database and compares two copies of the description file.
constexpr unsigned int kNichtGesetzt = 99999999;
// Above the ids of the general records that the set-up writes.
constexpr int kErsteId = 1001;

// Directory in the source tree that holds the original description; the installation test compares
// the installed copy with the file found here.
QString quelle() { return QString::fromStdString(orvesta::test::quellpfad("support")); }

// The vocabulary's table numbers: 0 to 38 without 30 and 31.
QList<unsigned int> alle_tabellen()
{
    QList<unsigned int> tabellen;
    // The upper bound is inclusive: 39 numbers less the two left out give 37 entries. They come
    // out ascending, which the comparison with the sorted list of described tables relies on.
    for (unsigned int t = 0; t <= 38; ++t)
        if (t != 30 && t != 31)
            tabellen << t;
    return tabellen;
}

// A value of the column's kind that fills its declared width; flags as the
// writers send them: '1' into the base tables, 1.0 into the others.
QVariant wert_fuer(unsigned int tabelle, unsigned int typ, int groesse, int zeile)
{
    // Type 17 does not reach this switch, because the row test gives that column its own id before
    // it asks for a value here.
    switch (typ) {
    case 1: return tabelle > 16 ? QVariant(1.0) : QVariant(QStringLiteral("1"));
    // Halves are exact in binary, so 1234.5 and 1235.5 survive the trip and the two-decimal text
    // of als_text without a rounding difference.
    case 4: return 1234.5 + zeile;
    // The row test looks up rows of tables without a type 17 column by 4711 plus the row number,
    // so a change here has to be made in that query as well.
    case 5: case 6: case 8: return 4711 + zeile;
    // Row 0 gets 07:08:09 and row 1 gets 07:08:10. Whole seconds only, since als_text compares
    // down to the second.
    case 19: case 20: case 21: return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9 + zeile));
    // The length is fixed at 5000 characters; the declared size is not consulted for this type.
    case 22: return QString(5000, QLatin1Char('L'));
    default: {
        // A column without a declared size is taken as 255 wide. With size 40, row 0 becomes forty
        // times 'a' and row 1 forty times 'b', so a value that was cut off or came from the other
        // row shows in the comparison.
        const int n = groesse > 0 ? groesse : 255;
        return QString(n, QLatin1Char('a' + zeile % 26));
    }
    }
}

// Brings a value to a text that does not depend on the QVariant type the driver returns. Both
// sides of a comparison must go through here with the same type number, for instance a date that
// one driver hands back as text and another as QDateTime.
QString als_text(const QVariant& wert, unsigned int typ)
{
    if (typ >= 19 && typ <= 21)
        return wert.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Two decimals are enough for the values of wert_fuer: 1234.5 becomes "1234.50" whichever
    // numeric type comes back.
    if (typ == 4)
        return QString::number(wert.toDouble(), 'f', 2);
    // Type 17 is included here although wert_fuer does not make it, because the row test sends the
    // key column through this function too.
    if (typ == 5 || typ == 6 || typ == 8 || typ == 17)
        return QString::number(wert.toLongLong());
    return wert.toString();
}

// Fixture whose parameter picks the database kind. richte_ein is not part of SetUp, so a test that
// needs the real tables has to call it itself.
class OrvestaDaten : public orvesta::test::CStromDatenbankBasis {
protected:
    OrvestaDaten() : CStromDatenbankBasis("orv_daten") {}

    void SetUp() override
    {
        // The name is relative, so this looks in the working directory as it is before the base
        // class has done its set-up. If the file is there, the assertion returns and the base
        // set-up is not run.
        ASSERT_FALSE(QFile::exists(QLatin1String(ZEVAV_BESCHREIBUNGSDATEI)));
        CStromDatenbankBasis::SetUp();
    }

    // Opening, version check and creation of the base and extension tables
    // with the automatic table check on, as on the program's first start.
    void richte_ein()
    {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // ask HasFatalFailure afterwards and return before they use a database that did not open.
        ASSERT_TRUE(oeffne_zevav_datenbank()) << gib_db_meldung().toStdString();
        CIDataBase* db = gib_zevav_datenbank();
        ASSERT_NE(db, nullptr);
        ASSERT_NE(db->gib_datenstruktur(), nullptr);
        EXPECT_TRUE(db->gib_datenstruktur()->gib_fehlertext().isEmpty())
            << db->gib_datenstruktur()->gib_fehlertext().toStdString();
        // Has to come before the checks below, which are meant to run with the automatic creation
        // switched on.
        CIDataBase::setze_automatische_tabellenpruefung(true);
        // The same call with the same argument is expected to give true here and false at the end
        // of the helper; the change between the two shows that the steps in between completed the
        // tables.
        EXPECT_TRUE(pruefe_fehlende_tabellen(true));
        EXPECT_EQ(pruefe_db_version(0), 0);
        // Both parts of the table check get this list, and its lines are printed when one of them
        // fails.
        QStringList liste;
        EXPECT_TRUE(pruefe_zevav_tabellen_teil1(&liste)) << liste.join('\n').toStdString();
        // The expected result is false here while the two numbered parts around it are expected to
        // return true, so the three return values must not be read alike.
        EXPECT_FALSE(db->pruefe_zevav_tabellen(nullptr, true, false));
        EXPECT_TRUE(db->pruefe_zevav_tabellen_teil2(&liste)) << liste.join('\n').toStdString();
        // The version stored by the set-up must equal the one the program expects, otherwise a
        // fresh database would already count as outdated.
        EXPECT_EQ(gib_db_version(), static_cast<int>(gib_programm_dbversion()));
        EXPECT_FALSE(pruefe_fehlende_tabellen(true));
        // The connection probe counts the rows of the fault table by its fixed name.
        EXPECT_TRUE(pruefe_zevav_verbindung(true));
    }

    // Asks for the open database anew on each call and dereferences it without a test, so it may
    // be used only after oeffne_zevav_datenbank has succeeded.
    CDBDatenstruktur* struktur() const { return gib_zevav_datenbank()->gib_datenstruktur(); }
    // QSqlDatabase is a light handle, so the copy returned here still works on the same
    // connection.
    QSqlDatabase qdb() const { return CIDataBase::gib_datenbank()->gib_qsqldatabase(); }
};

TEST_P(OrvestaDaten, BeschreibungVollstaendigUndFehlerfrei)
{
    // Must exist before the database is opened, because messages about the description that are
    // logged while it is loaded would otherwise be missed.
    CBVLogSammler log;
    ASSERT_TRUE(oeffne_zevav_datenbank()) << gib_db_meldung().toStdString();
    const CDBDatenstruktur* s = struktur();
    EXPECT_TRUE(s->gib_fehlertext().isEmpty()) << s->gib_fehlertext().toStdString();
    // Each collected line becomes a failure of its own and the test goes on, so one run shows the
    // whole set of complaints.
    for (const QString& zeile : log.zeilen(300))
        ADD_FAILURE() << zeile.toStdString();

    QList<unsigned int> gelesen;
    for (unsigned int t : s->gib_tabellen())
        gelesen << t;
    // The lists are compared element by element, so the order in which the description delivers
    // its tables must not matter. A table delivered twice would still make the lists differ.
    std::sort(gelesen.begin(), gelesen.end());
    EXPECT_EQ(gelesen, alle_tabellen());

    // Every column name of a family in the table of its family, each once.
    std::map<unsigned int, QSet<unsigned int>> spalten;
    // Counts each column as it is met, whereas the sets above swallow repeats; a column id listed
    // twice in one table therefore still raises the total.
    int anzahl = 0;
    for (unsigned int t : s->gib_tabellen()) {
        const CDBTabelle* b = s->gib_tabelle(t);
        QSet<QString> namen;
        for (unsigned int sp : b->gib_enumeratoren()) {
            spalten[t] << sp;
            ++anzahl;
            const QString name = b->gib_spaltenname(sp);
            // A leading question mark in a column name counts as an error, as does the type
            // 99999999, which stands for not set.
            EXPECT_FALSE(name.startsWith(QLatin1Char('?'))) << t << " " << sp;
            EXPECT_NE(b->gib_datentyp(sp), kNichtGesetzt) << t << " " << sp;
            // Names are compared in lower case because the databases treat unquoted column names
            // without regard to case: "XU" and "xu" in one table would be the same column.
            EXPECT_FALSE(namen.contains(name.toLower())) << s->gib_tabellenname(t).toStdString()
                                                         << "." << name.toStdString();
            namen << name.toLower();
        }
        // These two tables are exempt from the rule that a table names its id column.
        if (t != edbt_tmp_netz && t != edbt_tmp_stoe) {
            EXPECT_NE(b->gib_id_spalte(), kNichtGesetzt) << t;
        }
    }
    // All column identifiers but the fault id that table 19 receives.
    EXPECT_EQ(anzahl, 837 + 1);

    // Samples that tie a column identifier to the table it must belong to; the total above would
    // not notice a column that had moved to another table.
    const struct {
        const char* name;
        unsigned int tabelle;
    } stichproben[] = {{"edba_string", 0},          {"edbs_KO", 1},
                       {"ebds_vadrossschutz", 1},    {"edbf_FE_EDFS", 2},
                       {"edbv_rt_k_s_min", 3},       {"edbn_standortid", 4},
                       {"edbi_servicegrp", 5},       {"edbk_worker", 9},
                       {"edbst_gemeindeschluessel", 16}, {"ei_d_l_docdesc", 17},
                       {"ei_d_b_selock", 18},        {"e_ss_v_wl_um12", 19},
                       {"ei_at_i_anzahl_kunden", 20}, {"edbk_d_skl_haus_freil", 22},
                       {"ei_sz_b_Handaus", 25},      {"se_i_netz_lvabgaenge", 26},
                       {"hi_s_neu", 34},             {"vsm_s_na_fid", 37},
                       {"e_vadropg_i_jahr", 38}};
    for (const auto& p : stichproben) {
        // The identifier is looked up in the first vocabulary and, if that returns 99999999, in
        // the second. A name known to neither keeps that value and then fails the membership
        // check.
        unsigned int id = gib_edb_enumerator(CQString(p.name));
        if (id == kNichtGesetzt)
            id = gib_e_enumerator(CQString(p.name));
        // The index operator creates an empty set for a table that was not described, so such a
        // sample fails as a missing column instead of crashing.
        EXPECT_TRUE(spalten[p.tabelle].contains(id)) << p.name;
    }
}

// Reserved words of SQLite, MariaDB, SQL Server and Oracle that could pass
// for a column name.
const char* const kReserviert[] = {
    "ADD", "ALL", "ALTER", "AND", "ANY", "AS", "ASC", "BEGIN", "BETWEEN", "BY", "CASE",
    "CHECK", "COLUMN", "COMMENT", "CONSTRAINT", "CREATE", "CURRENT", "DATABASE", "DATE",
    "DEFAULT", "DELETE", "DESC", "DISTINCT", "DROP", "ELSE", "END", "EXISTS", "FILE", "FOR",
    "FROM", "FULL", "GROUP", "HAVING", "IN", "INDEX", "INSERT", "INTERVAL", "INTO", "IS", "KEY",
    "LEVEL", "LIKE", "LIMIT", "LOCK", "LONG", "MODE", "NOT", "NULL", "NUMBER", "OF", "ON",
    "OPTION", "OR", "ORDER", "PLAN", "PUBLIC", "RANGE", "ROW", "ROWS", "SCHEMA", "SELECT",
    "SESSION", "SET", "SIZE", "START", "TABLE", "TEMP", "THEN", "TIME", "TIMESTAMP", "TO",
    "TOP", "TRIGGER", "UID", "UNION", "UNIQUE", "UPDATE", "USER", "VALUE", "VALUES", "VIEW",
    "WHEN", "WHERE", "WITH", "YEAR"};

// Names every dialect takes unquoted: a letter first, at most 30 characters
// (Oracle), no reserved word.
TEST_P(OrvestaDaten, NamenGueltigInAllenDialekten)
{
    ASSERT_TRUE(oeffne_zevav_datenbank()) << gib_db_meldung().toStdString();
    QSet<QString> reserviert;
    // The word list is in capitals and names are raised to capitals before the lookup. A word
    // added in lower case would never match.
    for (const char* wort : kReserviert)
        reserviert << QLatin1String(wort);
    // One letter plus up to 29 further characters makes the limit of 30; a name of 31 characters
    // or one that starts with a digit or underscore does not match.
    const QRegularExpression form(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,29}$"));
    const CDBDatenstruktur* s = struktur();
    for (unsigned int t : s->gib_tabellen()) {
        // The table name goes into the same list as its columns, as it has to obey the same rules.
        QStringList namen{s->gib_tabellenname(t)};
        const CDBTabelle* b = s->gib_tabelle(t);
        for (unsigned int sp : b->gib_enumeratoren())
            namen << b->gib_spaltenname(sp);
        for (const QString& name : namen) {
            EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
            EXPECT_FALSE(reserviert.contains(name.toUpper())) << name.toStdString();
        }
    }
}

TEST_P(OrvestaDaten, NamenDieDerCodeWoertlichVerwendet)
{
    ASSERT_TRUE(oeffne_zevav_datenbank()) << gib_db_meldung().toStdString();
    // Pairs of identifier and literal name for SQL text that spells the names out. Two table
    // numbers lead to ux_stoerungen, so two descriptions share that one table and must agree on
    // its key column stid.
    const struct {
        unsigned int tabelle;
        const char* tabellenname;
        const char* spalte;
        const char* spaltenname;
    } faelle[] = {
        {edbt_stoe, "ux_stoerungen", "edbs_stid", "stid"},
        {edbt_stoe, "ux_stoerungen", "edbs_jahr", "jahr"},
        {e_t_stoerungen, "ux_stoerungen", "edbs_stid", "stid"},
        {edbt_fehl, "ux_fehlerorte", "edbf_feid", "feid"},
        {edbt_fehl, "ux_fehlerorte", "edbf_uwsw", "uwsw"},
        {edbt_vu, "ux_versorgu", "edbv_vuid", "vuid"},
        {edbt_vu, "ux_versorgu", "edbv_statid", "statid"},
        {edbt_netze, "ux_netze", "edbn_netzid", "netzid"},
        {edbt_netze, "ux_netze", "edbn_XU", "XU"},
        {edbt_netze, "ux_netze", "edbn_beschr", "beschr"},
        {edbt_netze, "ux_netze", "edbn_virtid", "virtid"},
        {e_t_auftraege, "ux_auftraege", "ei_at_i_storid", "stid"},
        {e_t_schutz, "ux_schutzdaten", "ei_sz_i_storid", "stid"},
        {e_t_spannungseinbruch, "ux_spannungseinbrueche", "se_i_storid", "stid"},
        {e_t_texthg, "ux_texthg", "ei_hg_i_stoerid", "stid"},
        {e_t_vadro_gemeinden, "ux_vadro_gemeinden", "e_vadrogem_i_rid", "id"},
        {e_t_vadro_gemeinden, "ux_vadro_gemeinden", "e_vadrogem_i_pg", "pachtgesellschaft"},
        {e_t_netzbetreiber, "ux_netzbetreiber", "nb_r_id", "id"},
        {e_t_versorgu_sm, "UX_VERSORGU_SM", "vsm_i_stid", "stid"},
        {e_t_stoerungen_nd, "UX_STOERUNGEN_ND", "snd_r_stndid", "stndid"},
    };
    for (const auto& f : faelle) {
        unsigned int id = gib_edb_enumerator(CQString(f.spalte));
        if (id == kNichtGesetzt)
            id = gib_e_enumerator(CQString(f.spalte));
        EXPECT_EQ(struktur()->gib_tabellenname(f.tabelle), QLatin1String(f.tabellenname));
        // The column is looked up within its table, so an identifier filed under the wrong table
        // fails here even if the name itself exists elsewhere.
        EXPECT_EQ(struktur()->gib_tabelle(f.tabelle)->gib_spaltenname(id),
                  QLatin1String(f.spaltenname))
            << f.spalte;
    }
    // Message columns of the fault table carry the names of their edbs_ twins.
    const CDBTabelle* meldung = struktur()->gib_tabelle(e_t_stoerungen);
    // Here two descriptions are compared with each other and not with a literal: the name may
    // change, but only in both tables at once.
    const CDBTabelle* stoerung = struktur()->gib_tabelle(edbt_stoe);
    EXPECT_EQ(meldung->gib_spaltenname(gib_e_enumerator(CQString("e_ss_s_meld_erfasser"))),
              stoerung->gib_spaltenname(gib_edb_enumerator(CQString("edbs_meld_erfasser"))));
}

TEST_P(OrvestaDaten, ErsterStartLegtAlleTabellenMitAllenSpaltenAn)
{
    richte_ein();
    if (HasFatalFailure())
        return;
    const CDBDatenstruktur* s = struktur();
    for (unsigned int t : s->gib_tabellen()) {
        const QString name = s->gib_tabellenname(t);
        // Qt returns an empty record for a table it cannot find, so a count of 0 means that the
        // table is missing.
        const QSqlRecord vorhanden = qdb().record(name);
        ASSERT_GT(vorhanden.count(), 0) << name.toStdString();
        QSet<QString> felder;
        for (int i = 0; i < vorhanden.count(); ++i)
            felder << vorhanden.fieldName(i).toLower();
        const CDBTabelle* b = s->gib_tabelle(t);
        // Looks in one direction only: a column that is described but absent is reported, a column
        // in the database that the description does not know is not.
        for (unsigned int sp : b->gib_enumeratoren())
            EXPECT_TRUE(felder.contains(b->gib_spaltenname(sp).toLower()))
                << name.toStdString() << "." << b->gib_spaltenname(sp).toStdString();
    }
    // A second start finds everything in order and adds nothing.
    CBVLogSammler log;
    // A fresh list and a log collector created after the first set-up make sure that only messages
    // of the second run are judged.
    QStringList liste;
    EXPECT_TRUE(pruefe_zevav_tabellen_teil1(&liste));
    EXPECT_FALSE(gib_zevav_datenbank()->pruefe_zevav_tabellen(nullptr, true, false));
    EXPECT_TRUE(gib_zevav_datenbank()->pruefe_zevav_tabellen_teil2(&liste));
    EXPECT_TRUE(liste.isEmpty()) << liste.join('\n').toStdString();
    // These checks search for the wording of the creation messages. If that wording is changed,
    // they have to follow, or they would pass without having tested anything.
    EXPECT_FALSE(log.enthaelt(QStringLiteral("Anlegen der Spalte")));
    EXPECT_FALSE(log.enthaelt(QStringLiteral("angelegt")));
}

// Two rows per table with every column at its declared width; for table 19
// the message columns of the fault rows are updated.
TEST_P(OrvestaDaten, ZeilenJederTabelleMitVollerBreite)
{
    richte_ein();
    if (HasFatalFailure())
        return;
    const CDBDatenstruktur* s = struktur();
    // The order of the tables matters: the rows that table 19 updates are those inserted earlier
    // for the fault table under ids 1001 and 1002.
    for (unsigned int t : s->gib_tabellen()) {
        const CDBTabelle* b = s->gib_tabelle(t);
        const QString name = s->gib_tabellenname(t);
        const std::vector<unsigned int> ids = b->gib_enumeratoren();
        for (int zeile = 0; zeile < 2; ++zeile) {
            QStringList spalten;
            QList<QVariant> werte;
            unsigned int schluessel = kNichtGesetzt;
            for (unsigned int sp : ids) {
                const unsigned int typ = b->gib_datentyp(sp);
                if (typ == 17) {
                    schluessel = sp;
                    // The key of table 19 belongs in the WHERE part, so it enters neither the
                    // column list nor the value list. Both lists must stay equally long, since
                    // values are bound by position.
                    if (t == e_t_stoerungen)
                        continue;
                    spalten << b->gib_spaltenname(sp);
                    werte << QVariant(kErsteId + zeile);
                    continue;
                }
                spalten << b->gib_spaltenname(sp);
                werte << wert_fuer(t, typ, b->gib_groesse(sp, 0), zeile);
            }
            QString sql;
            if (t == e_t_stoerungen) {
                QStringList paare;
                for (const QString& sp : spalten)
                    paare << sp + QStringLiteral("=?");
                // The first call fills %1 to %3 and the second the id, giving for row 0 a
                // statement of the form UPDATE ux_stoerungen SET a=?,b=? WHERE stid=1001.
                sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3=%4")
                          .arg(name, paare.join(','), b->gib_spaltenname(schluessel))
                          .arg(kErsteId + zeile);
            } else {
                QStringList fragen;
                for (int i = 0; i < spalten.size(); ++i)
                    fragen << QStringLiteral("?");
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(name, spalten.join(','), fragen.join(','));
            }
            QSqlQuery abfrage(qdb());
            ASSERT_TRUE(abfrage.prepare(sql)) << name.toStdString() << ": "
                                              << abfrage.lastError().text().toStdString();
            // Binding is positional, so the values must go in exactly in the order in which the
            // column names were collected.
            for (const QVariant& w : werte)
                abfrage.addBindValue(w);
            ASSERT_TRUE(abfrage.exec()) << name.toStdString() << ": "
                                        << abfrage.lastError().text().toStdString();
            if (t == e_t_stoerungen) {
                // An UPDATE that matches no row is no SQL error; without this count a missing
                // fault row would only show up later, in the read.
                EXPECT_EQ(abfrage.numRowsAffected(), 1);
            }

            QSqlQuery lesen(qdb());
            // Selecting by the same column list as was written makes result index i belong to
            // werte[i].
            QString auswahl = QStringLiteral("SELECT %1 FROM %2").arg(spalten.join(','), name);
            // Tables with a type 17 column are searched by 1001 or 1002. The others are searched
            // by their first column, which must therefore be of an integer type, as only those are
            // filled with 4711 and 4712.
            if (schluessel != kNichtGesetzt)
                auswahl += QStringLiteral(" WHERE %1=%2").arg(b->gib_spaltenname(schluessel)).arg(kErsteId + zeile);
            else
                auswahl += QStringLiteral(" WHERE %1=%2")
                               .arg(b->gib_spaltenname(ids.front()))
                               .arg(4711 + zeile);
            ASSERT_TRUE(lesen.exec(auswahl) && lesen.next())
                << name.toStdString() << ": " << lesen.lastError().text().toStdString();
            int i = 0;
            for (unsigned int sp : ids) {
                const unsigned int typ = b->gib_datentyp(sp);
                // This column is in neither the SELECT nor the value list, so i must not advance;
                // otherwise later columns would be compared with their neighbour's value.
                if (typ == 17 && t == e_t_stoerungen)
                    continue;
                const QVariant erwartet = typ == 17 ? QVariant(kErsteId + zeile) : werte[i];
                QString gelesen = als_text(lesen.value(i), typ);
                // Flags may come back as a number or as text with decimals, such as "1.0". Going
                // through double gives "1", which is also the text of both forms that were
                // written.
                if (typ == 1)
                    gelesen = QString::number(gelesen.toDouble(), 'g');
                EXPECT_EQ(gelesen, als_text(erwartet, typ))
                    << name.toStdString() << "." << b->gib_spaltenname(sp).toStdString();
                ++i;
            }
        }
    }
}

TEST(OrvestaDatenInstallation, LiegtImSupportOrdnerDesProgramms)
{
    // The programs are built into <build>/bin, the tests into <build>/tests/bin.
    const QString programm =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin")).absolutePath() +
        QStringLiteral("/OrvestaQt");
    const QString alt = gib_orvesta_root().absolutePath();
    // Looking up the root for another program path changes the process-wide root. The support path
    // must be taken while that holds, and the old root is put back before the first assertion, so
    // that a failed one cannot leave the wrong root to later tests.
    const QString wurzel = gib_orvesta_root(true, CQString(programm), true).absolutePath();
    const QString pfad = gib_support_dir(false).absoluteFilePath(QLatin1String(ZEVAV_BESCHREIBUNGSDATEI));
    setze_orvesta_root(CQString(alt));
    QFile installiert(pfad);
    QFile original(quelle() + QLatin1Char('/') + QLatin1String(ZEVAV_BESCHREIBUNGSDATEI));
    ASSERT_TRUE(installiert.open(QIODevice::ReadOnly)) << pfad.toStdString() << " (" << wurzel.toStdString() << ")";
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Compares the bytes, so even a converted line ending in the installed copy counts as a
    // difference.
    EXPECT_EQ(installiert.readAll(), original.readAll());
}

// Runs the fixture's tests once per database kind; the installation test is a plain TEST and runs
// once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, OrvestaDaten,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
