// A gas database of its own for a test: SQLite file or MariaDB database on
// the test server, the shipped table description, the tables created, the
// process's gas database object and connection set to it while it lives.
#pragma once

#include "gas/db/cgasdatabase.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"
#include "tests/asset/asset_testverbindung.h"
#include "tests/gas/db/gas_zwei_sitzungen.h"
#include "tests/support/testhilfen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "users/rechte/caclright.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace orvesta::test {

// Every net readable and writable, as the server answers an administrator.
class CGasAlleRechte : public CRechteAnfragen {
public:
    // The comma expression fills the out parameter and then returns true, so the caller sees a
    // query that succeeded and the answer with it. The ids are ignored: net 1 and net 999 both get
    // recht 3.
    bool gib_netz_recht(int32_t, int32_t, int32_t& recht) override { return (recht = 3), true; }
    bool bdarf_lesen(int32_t, bool& darf) override { return (darf = true), true; }
    bool bdarf_nschreiben(int32_t, bool& darf) override { return (darf = true), true; }
    bool bdarf_sschreiben(int32_t, bool& darf) override { return (darf = true), true; }
    // A count of 1 makes every group id look present.
    bool aclright_ngruppe_vorhanden(int32_t, int32_t& anzahl) override { return (anzahl = 1), true; }
};

// Construction does not throw on a failed step but records the reason, so a test must check
// ist_bereit() before it calls db() or any of the row helpers.
class CGasAbfrageDatenbank {
public:
    enum EArt { SQLite, MariaDB };

    // Each failing step fills ffehler and returns early, leaving fbereit false. The object still
    // counts as constructed then, so the destructor runs and has to cope with members that were
    // not set yet.
    explicit CGasAbfrageDatenbank(EArt art)
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("gas_data.inf"));
        // QFile::copy does not overwrite an existing file, so a copy left by an earlier test in
        // the same folder would make the next line fail.
        QFile::remove(ziel);
        if (!QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/gas_data.inf"), ziel)) {
            ffehler = QStringLiteral("gas_data.inf nicht kopiert");
            return;
        }
        fverbindung = std::make_unique<CAssetTestVerbindung>(
            art == MariaDB ? CAssetTestVerbindung::MariaDB : CAssetTestVerbindung::SQLite, QStringLiteral("gas"));
        if (!fverbindung->ist_offen()) {
            ffehler = fverbindung->gib_fehler();
            return;
        }
        // From here on fdb and the process-wide connection both point at what fverbindung holds;
        // the destructor has to undo both before that object goes.
        fdb = erzeuge_gas_datenbank(fverbindung->gib());
        setze_gas_verbindung(fverbindung->gib());
        if (!fdb->lese_beschreibung()) {
            ffehler = QStringLiteral("Beschreibung nicht gelesen");
            return;
        }
        fdb->erzeuge_tabellen(nullptr);
        fbereit = true;
    }
    ~CGasAbfrageDatenbank()
    {
        // The process-wide pointer and the database object let go of the connection first, because
        // resetting fverbindung would leave them pointing at a dead object. fdb is null when the
        // constructor stopped early, hence the check; it is only detached here, not deleted.
        setze_gas_verbindung(nullptr);
        if (fdb) fdb->setze_verbindung(nullptr);
        fverbindung.reset();
        // The registered pointer is the address of the member fmisc, so it must be cleared before
        // this object ends.
        setze_db_misc_daten(nullptr);
    }
    CGasAbfrageDatenbank(const CGasAbfrageDatenbank&) = delete;
    CGasAbfrageDatenbank& operator=(const CGasAbfrageDatenbank&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    // Dereferences without a check: fdb stays null when the constructor returned before the
    // database object was made.
    CGasDataBase& db() const { return *fdb; }
    CCDataBase* verbindung() const { return fverbindung->gib(); }

    // One row with the values bound; the id of the row when given.
    bool fuege_ein(unsigned int tabelle, std::initializer_list<std::pair<unsigned int, QVariant>> werte) const
    {
        QStringList spalten;
        QStringList platzhalter;
        CSqlFelder felder;
        // Column name, placeholder and value are added in the same pass, so the n-th question mark
        // belongs to the n-th column. Two pairs give "(a,b) VALUES (?,?)" with two bound values;
        // an empty list would give empty parentheses, which SQLite rejects.
        for (const auto& w : werte) {
            spalten << fdb->gib_spaltenname(tabelle, w.first);
            platzhalter << QStringLiteral("?");
            felder.binde(w.second);
        }
        // The three texts go into one arg() call, which replaces them in a single pass, so a
        // percent sign in a name is not taken for a placeholder.
        const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                               .arg(fdb->gib_tabellenname(tabelle), spalten.join(QLatin1Char(',')),
                                    platzhalter.join(QLatin1Char(','))));
        CSqlAbfrage abfrage(sql, felder, verbindung());
        return abfrage.isActive();
    }

    // Rows of the table matching the condition text.
    int zaehle(unsigned int tabelle, const QString& bedingung = QString()) const
    {
        QSqlQuery q(verbindung()->gib_qsqldatabase());
        // The condition is appended right after the table name, so it must bring its own WHERE;
        // the empty default counts the whole table.
        q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 %2").arg(fdb->gib_tabellenname(tabelle), bedingung));
        // COUNT(*) yields one row even for an empty table, so 0 means no match, while -1 means the
        // statement itself failed.
        return q.next() ? q.value(0).toInt() : -1;
    }

    QString spalte(unsigned int tabelle, unsigned int s) const { return fdb->gib_spaltenname(tabelle, s); }

    // A net row: id, year, operator, net number, pressure-stage code.
    bool netz(int id, int jahr, const char* evu, const char* nummer, const char* druckstufe) const
    {
        // The net name is derived from the id, so id 7 is stored as "Netz 7". Columns not listed
        // here are left to the table's defaults.
        return fuege_ein(e_t_gasnetze, {{e_gn_r_id, id},
                                        {e_gn_i_jahr, jahr},
                                        {e_gn_s_evunr, QString::fromUtf8(evu)},
                                        {e_gn_s_netz_nr, QString::fromUtf8(nummer)},
                                        {e_gn_s_druckstufe, QString::fromUtf8(druckstufe)},
                                        {e_gn_s_netzname, QStringLiteral("Netz %1").arg(id)}});
    }
    // A fault row: id, net id, year, operator, number.
    bool stoerung(int id, int netzid, int jahr, const char* evu, const char* nummer) const
    {
        // The net id is written as given; this helper does not look whether a row with that id was
        // added through netz().
        return fuege_ein(e_t_gasstoerungen, {{e_gs_r_id, id},
                                             {e_gs_g_netzid, netzid},
                                             {e_gs_i_jahr, jahr},
                                             {e_gs_s_evunummer, QString::fromUtf8(evu)},
                                             {e_gs_s_nummer, QString::fromUtf8(nummer)}});
    }

private:
    CGasSitzungenMisc fmisc;
    std::unique_ptr<CAssetTestVerbindung> fverbindung;
    // Plain pointer without ownership, obtained from erzeuge_gas_datenbank().
    CGasDataBase* fdb = nullptr;
    // Set only as the last step of the constructor, so true means every checked step before it
    // succeeded.
    bool fbereit = false;
    QString ffehler;
};

// Gives the parameterised tests a readable suffix. GoogleTest allows only letters, digits and
// underscores here, and the names must differ within one instantiation.
inline std::string gas_abfrage_art_name(const ::testing::TestParamInfo<CGasAbfrageDatenbank::EArt>& info)
{
    return info.param == CGasAbfrageDatenbank::SQLite ? "SQLite" : "MariaDB";
}

// Base of the database tests: a temporary working folder and the database of
// the parameter's kind (MariaDB skipped without test server).
class GasAbfrageTest : public ::testing::TestWithParam<CGasAbfrageDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CGasAbfrageDatenbank::MariaDB) {
            // The access data is not used further, since CGasAbfrageDatenbank is given only the
            // kind; the cast below just keeps the compiler from warning about an unused variable.
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        // Built here and not as a plain member, so that a missing server can skip the test before
        // a connection is tried. A failed assertion below keeps the test body from running, but
        // TearDown is still called.
        fdb = std::make_unique<CGasAbfrageDatenbank>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    // Ends the database while the temporary working folder still exists. After a skip fdb is null
    // and the reset does nothing.
    void TearDown() override { fdb.reset(); }

    CGasDataBase& db() const { return fdb->db(); }

    // Declared before fdb, so the folder is in place when the database copies its description file
    // into the current directory, and it is destroyed after it.
    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CGasAbfrageDatenbank> fdb;
};

}  // namespace orvesta::test
