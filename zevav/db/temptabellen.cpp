/*
 * Narrows a fault list by means of rows in database tables. insert_netzid writes the networks of
 * the session, and stoerungs_filter joins them with the faults, stores the ids that pass under the
 * same session id and then removes the network rows; so insert_netzid has to run before a call
 * with the network filter. Apart from this, make_tmp, clear_tmp and entferne_tmp handle a
 * temporary table that is made differently per kind of database, with ftmp_angelegt telling
 * creation from refilling.
 */
#include "zevav/db/temptabellen.h"

#include "zevav/db/cidatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/registrierung_strom.h"

#include <QDateTime>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

// Columns of the helper tables and of the fault table.
constexpr unsigned int kNetzSitzung = 56;     // edne_iiid
constexpr unsigned int kNetzId = 57;          // edne_neid
constexpr unsigned int kFilterSitzung = 60;   // edts_iiid
constexpr unsigned int kFilterStoerung = 61;  // edts_stid
constexpr unsigned int kStoerungId = 150;     // edbs_stid
constexpr unsigned int kStoerungNetz = 158;   // edbs_netzid
constexpr unsigned int kStoerungJahr = 160;   // edbs_jahr

std::unique_ptr<CDataBase>& temp_tabellen()
{
    static std::unique_ptr<CDataBase> tabellen;
    return tabellen;
}

// Guards jahre_dienst(): registering and reading the function both hold it.
std::mutex& jahre_sperre()
{
    static std::mutex sperre;
    return sperre;
}

std::function<QStringList()>& jahre_dienst()
{
    static std::function<QStringList()> dienst;
    return dienst;
}

// The detour over uint32_t keeps the bound id from being negative: -1 becomes 4294967295.
// insert_netzid and stoerungs_filter both take the id from here, so that their rows match.
QVariant sitzung()
{
    return QVariant(static_cast<qlonglong>(static_cast<uint32_t>(CIDataBase::gib_session_id())));
}

// Runs the statement; a failure is reported under funktion and the table.
bool fuehre_aus(const CQString& sql, const CSqlFelder& werte, const char* funktion,
                const CQString& tabelle, CSqlAbfrage* ergebnis = nullptr)
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return false;
    CSqlAbfrage eigene(v);
    // Rows can be read after the return only from the caller's query; the local one ends with this
    // function.
    CSqlAbfrage& abfrage = ergebnis ? *ergebnis : eigene;
    if (abfrage.fuehre_aus(sql, werte))
        return true;
    CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(), CQString(funktion),
                                 tabelle);
    return false;
}

bool fuehre_aus(const CQString& sql, const char* funktion, const CQString& tabelle)
{
    return fuehre_aus(sql, CSqlFelder(), funktion, tabelle);
}

// A count of 0 is an existing empty table; a negative count is taken as a missing one.
bool tabelle_da(const CQString& name)
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    return v && v->gib_anzahl_records(name, true, CQString()) >= 0;
}

// "SELECT count(*) ..." on the temporary table: true when it ran and gave a
// row (written to the SQL log).
bool tmp_zaehlt(const CQString& name)
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return false;
    // Runs past the reporting helper above, since make_tmp takes a failure here as the sign that
    // the table must be created. An empty table still yields one row with 0 and so gives true.
    CSqlAbfrage abfrage(v);
    if (!abfrage.fuehre_aus(CQString(QStringLiteral("SELECT count(*) AS count FROM %1;").arg(name)),
                            CSqlFelder()) ||
        !abfrage.next())
        return false;
    v->protokolliere_sql_zeile(abfrage, 1, false);
    return true;
}

// A condition brings its own semicolon, so " WHERE x=1;" stays as it is.
CQString ende(const CQString& bedingung)
{
    return bedingung.isEmpty() ? CQString(";") : bedingung;
}

}  // namespace

CDataBase* gib_temp_tabellen() { return temp_tabellen().get(); }
// reset() deletes the former object, so pointers fetched earlier with gib_temp_tabellen must no
// longer be used.
void setze_temp_tabellen(CDataBase* tabellen) { temp_tabellen().reset(tabellen); }

void setze_netzfilter_jahre_dienst(std::function<QStringList()> dienst)
{
    std::lock_guard<std::mutex> sperre(jahre_sperre());
    jahre_dienst() = std::move(dienst);
}

// The kind of database decides the table name and whether helper tables are used. For a kind
// outside the cases the name stays "temp" and both flags set here stay false.
CDataBase::CDataBase() : QObject(nullptr), ftmp_name(QStringLiteral("temp"))
{
    fdb_art = gib_datenbanktyp(gib_sv_database_db_treiber().gib_qwert());
    switch (fdb_art) {
    case eAccess:
        // The time down to the millisecond keeps the names of tables made at different moments
        // apart.
        ftmp_name = CQString(QStringLiteral("temp_") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")));
        [[fallthrough]];
    case eMySQL:
    case eOracle:
        fmit_hilfstabellen = true;
        fnur_stid = true;
        break;
    case eMSSQL:
        // In SQL Server the prefix ## makes a global temporary table, which other sessions see
        // too; it may therefore exist before this object creates it.
        ftmp_name = CQString("##temp");
        fmit_hilfstabellen = true;
        fnur_stid = true;
        break;
    default:
        break;
    }
    ffilter_hilfstabelle = fmit_hilfstabellen;
    CQCat::gib_instanz()->info(CQString(tr("Filtern mit HilfsTabelle mit SessionID")));
}

CDataBase::~CDataBase() = default;

// Writes one INSERT per id and adds to the rows already there; nothing is deleted first. An empty
// set gives true without a statement.
bool CDataBase::insert_netzid(const QSet<int>& netz_ids)
{
    if (!gib_zevav_datenbank())
        return false;
    const QVariant id = sitzung();
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_tmp_netz);
    QList<int> ids = netz_ids.values();
    // A QSet has no fixed order. Sorted, {7, 3, 5} is written as 3, 5, 7, so a failure at 5 leaves
    // just 3 behind.
    std::sort(ids.begin(), ids.end());
    for (int netz : ids) {
        CSqlFelder felder;
        felder.binde(id);
        CIDataBase::schreibe_feld_int(true, felder, CIDataBase::gib_spaltenname_tmp_netz(kNetzId),
                                      netz);
        const CQString sql =
            CQString(QStringLiteral("INSERT INTO %1 (%2")
                         .arg(tabelle, CIDataBase::gib_spaltenname_tmp_netz(kNetzSitzung))) +
            felder.spalten() + CQString(") VALUES (?") + felder.werte() + CQString(");");
        if (!fuehre_aus(sql, felder, "insert_netzid", tabelle))
            return false;
    }
    return true;
}

// Builds one INSERT ... SELECT: the FROM list, then years, networks and condition in the WHERE
// part. Values are bound in the order of their question marks; with two years and the network
// filter that is session, year, year, session, then the values of the condition.
bool CDataBase::stoerungs_filter(const CQString& bedingung, const CSqlFelder& bedingungswerte,
                                 bool mit_netzfilter, bool mit_jahresliste)
{
    CIDataBase* db = gib_zevav_datenbank();
    if (!db)
        return false;
    const QVariant id = sitzung();
    const CQString filter = CIDataBase::gib_tabellenname(edbt_tmp_stoe);
    const CQString netzfilter = CIDataBase::gib_tabellenname(edbt_tmp_netz);
    const CQString stoerungen = CIDataBase::gib_tabellenname(edbt_stoe);
    // Old rows must go first, since the INSERT only adds. A failure further down thus leaves the
    // session without filter rows, not with those of an earlier filter.
    if (!db->loesche_sitzungszeilen(filter, CIDataBase::gib_spaltenname_tmp_stoe(kFilterSitzung),
                                    !ffilter_session))
        return false;

    QStringList jahre;
    if (mit_jahresliste) {
        std::function<QStringList()> dienst;
        {
            // Copied under the lock but called after it, so a slow service, or one that registers
            // again, does not hold up this mutex.
            std::lock_guard<std::mutex> sperre(jahre_sperre());
            dienst = jahre_dienst();
        }
        if (!dienst) {
            CQCat::gib_instanz()->error(CQString("stoerungs_filter: keine Jahresliste"));
            return false;
        }
        jahre = dienst();
    }

    const CQString marke_fehl(QStringLiteral(" ,%1").arg(CIDataBase::gib_tabellenname(edbt_fehl)));
    const CQString marke_vu(QStringLiteral(" ,%1").arg(CIDataBase::gib_tabellenname(edbt_vu)));
    // A marker such as " ,T" in the condition asks for table T. It moves to the FROM list and is
    // cut out of rest, so " ,T (x=1)" leaves the join in FROM and just (x=1) in WHERE.
    const bool mit_fehl = bedingung.contains(marke_fehl, Qt::CaseSensitive);
    const bool mit_vu = bedingung.contains(marke_vu, Qt::CaseSensitive);

    CSqlFelder werte;
    // DISTINCT is needed because a join can yield a fault once per matching row, while the filter
    // wants its id once.
    CQString sql = CQString(QStringLiteral("INSERT INTO %1 (%2, %3) ")
                                .arg(filter, CIDataBase::gib_spaltenname_tmp_stoe(kFilterSitzung),
                                     CIDataBase::gib_spaltenname_tmp_stoe(kFilterStoerung))) +
                   CQString(QStringLiteral("SELECT DISTINCT ABS(?), %1.%2 FROM ")
                                .arg(stoerungen, CIDataBase::gib_spaltenname_stoe(kStoerungId)));
    werte.binde(id);
    if (mit_fehl || mit_vu) {
        if (mit_netzfilter)
            sql += netzfilter + CQString(",");
        sql += CQString(" ") + stoerungen;
        if (mit_fehl)
            sql += marke_fehl;
        if (mit_vu)
            sql += marke_vu;
    } else if (mit_netzfilter) {
        sql += netzfilter + CQString(",") + stoerungen;
    } else {
        sql += stoerungen;
    }
    sql += CQString(" WHERE ");

    CQString rest = bedingung;
    if (mit_fehl)
        rest.remove(marke_fehl, Qt::CaseSensitive);
    if (mit_vu)
        rest.remove(marke_vu, Qt::CaseSensitive);

    if (mit_jahresliste) {
        QStringList platzhalter;
        for (const QString& jahr : jahre) {
            bool ok = false;
            // Blanks around the number are accepted. Text that is no whole number fails the filter
            // instead of being skipped, which would silently change the result.
            const int zahl = jahr.trimmed().toInt(&ok);
            if (!ok) {
                CQCat::gib_instanz()->error(
                    CQString(QStringLiteral("stoerungs_filter: ungültiges Jahr '%1'").arg(jahr)));
                return false;
            }
            platzhalter << QStringLiteral("?");
            werte.binde(QVariant(zahl));
        }
        // An empty list would give IN (), which is not standard SQL, so it is refused here.
        if (platzhalter.isEmpty()) {
            CQCat::gib_instanz()->error(CQString("stoerungs_filter: leere Jahresliste"));
            return false;
        }
        sql += CQString(QStringLiteral("(%1 IN (%2))")
                            .arg(CIDataBase::gib_spaltenname_stoe(kStoerungJahr),
                                 platzhalter.join(QLatin1Char(','))));
        // The network filter table in the FROM list is joined as well: the
        // faults of the session's networks in the chosen years.
        if (mit_netzfilter) {
            sql += CQString(QStringLiteral(" AND (%1.%2=%3.%4) AND (%3.%5=?)")
                                .arg(stoerungen, CIDataBase::gib_spaltenname_stoe(kStoerungNetz),
                                     netzfilter, CIDataBase::gib_spaltenname_tmp_netz(kNetzId),
                                     CIDataBase::gib_spaltenname_tmp_netz(kNetzSitzung)));
            werte.binde(id);
        }
        if (!bedingung.isEmpty())
            sql += CQString(" AND ") + rest;
    } else if (mit_netzfilter) {
        sql += CQString(QStringLiteral("( (%1.%2=%3.%4)")
                            .arg(stoerungen, CIDataBase::gib_spaltenname_stoe(kStoerungNetz),
                                 netzfilter, CIDataBase::gib_spaltenname_tmp_netz(kNetzId)));
        sql += CQString(QStringLiteral(" AND (%1=?) ")
                            .arg(CIDataBase::gib_spaltenname_tmp_netz(kNetzSitzung)));
        werte.binde(id);
        if (!bedingung.isEmpty())
            sql += CQString(" AND ") + rest;
        sql += CQString(" )");
    } else if (!bedingung.isEmpty()) {
        sql += CQString("( ") + rest + CQString(" )");
    }
    sql += CQString(";");
    // The condition comes last: its values follow those of the frame.
    if (!bedingung.isEmpty())
        werte.binde_alle(bedingungswerte);

    if (!fuehre_aus(sql, werte, "stoerungs_filter", filter))
        return false;
    // The network rows are used up once the faults are stored; after a failed INSERT they stay.
    // The false limits the delete to the own session.
    db->loesche_sitzungszeilen(netzfilter, CIDataBase::gib_spaltenname_tmp_netz(kNetzSitzung),
                               false);
    return true;
}

QSet<int> CDataBase::o2_server_lese_netzid(int session_id)
{
    // The -1 stands for a failed read. A session without rows gives an empty set, as the start
    // value is cleared once the statement has run.
    QSet<int> ergebnis{-1};
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return ergebnis;
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_tmp_netz);
    const CQString sql =
        CQString(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                     .arg(CIDataBase::gib_spaltenname_tmp_netz(kNetzId), tabelle,
                          CIDataBase::gib_spaltenname_tmp_netz(kNetzSitzung)));
    CSqlFelder werte;
    werte.binde(QVariant(session_id));
    CSqlAbfrage abfrage(v);
    if (!fuehre_aus(sql, werte, "o2_server_lese_netzid", tabelle, &abfrage))
        return ergebnis;
    ergebnis.clear();
    while (abfrage.next()) {
        v->protokolliere_sql_zeile(abfrage, 1, false);
        const QVariant wert = abfrage.value(0);
        // toInt() would turn NULL into 0 and so invent a network.
        if (wert.isValid() && !wert.isNull())
            ergebnis.insert(wert.toInt());
    }
    return ergebnis;
}

bool CDataBase::raeume_filtertabellen_auf(bool alle_sitzungen)
{
    clear_tmp();
    CIDataBase* db = gib_zevav_datenbank();
    if (fmit_hilfstabellen && db) {
        db->loesche_sitzungszeilen(CIDataBase::gib_tabellenname(edbt_tmp_netz),
                                   CIDataBase::gib_spaltenname_tmp_netz(kNetzSitzung),
                                   alle_sitzungen);
        db->loesche_sitzungszeilen(CIDataBase::gib_tabellenname(edbt_tmp_stoe),
                                   CIDataBase::gib_spaltenname_tmp_stoe(kFilterSitzung),
                                   alle_sitzungen);
    }
    return true;
}

// The first call creates the table, later calls insert into it. MySQL creates and fills in one
// statement; Access, Oracle and SQL Server first make sure that the table exists and then call
// this method again to fill it.
bool CDataBase::make_tmp(const CQString& bedingung, bool leeren)
{
    const CQString stoerungen = CIDataBase::gib_tabellenname(edbt_stoe);
    // The temporary table's one column has the name of the fault's record id.
    const CQString stid = CIDataBase::gib_spaltenname_stoe(kStoerungId);
    if (ftmp_angelegt) {
        if (leeren)
            clear_tmp();
        const CQString sql =
            (fnur_stid ? CQString(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                                      .arg(ftmp_name, stid, stid, stoerungen))
                       : CQString(QStringLiteral("INSERT INTO %1 SELECT * FROM %2 ")
                                      .arg(ftmp_name, stoerungen))) +
            ende(bedingung);
        return fuehre_aus(sql, "make_tmp", ftmp_name);
    }
    CCDataBase* v = CIDataBase::gib_datenbank();
    switch (fdb_art) {
    case eMySQL: {
        const CQString sql =
            (fnur_stid ? CQString(QStringLiteral("CREATE TEMPORARY TABLE %1 SELECT %2 FROM %3")
                                      .arg(ftmp_name, stid, stoerungen))
                       : CQString(QStringLiteral("CREATE TEMPORARY TABLE %1 SELECT * FROM %2")
                                      .arg(ftmp_name, stoerungen))) +
            ende(bedingung);
        if (!fuehre_aus(sql, "make_tmp", ftmp_name))
            return false;
        // Set before the key is added: the table exists even if AddPrimaryKey fails, and the next
        // call must then insert instead of creating it again.
        ftmp_angelegt = true;
        if (!v || !v->AddPrimaryKey(ftmp_name, stid, nullptr))
            return false;
        tmp_zaehlt(ftmp_name);
        return true;
    }
    case eAccess:
        if (!tabelle_da(ftmp_name) &&
            (!v || !v->TabelleAnlegen(ftmp_name, nullptr, nullptr, stid, true)))
            return false;
        break;
    case eOracle:
        // ftmp_angelegt knows only of tables set up through this object; the trial count also
        // finds one that was there before. A new one is made from the structure of edbt_tmp_stoe.
        if (!tmp_zaehlt(ftmp_name)) {
            CIDataBase* db = gib_zevav_datenbank();
            const CDBDatenstruktur* s = db ? db->gib_datenstruktur() : nullptr;
            if (!v || !s || !s->hat_tabelle(edbt_tmp_stoe) ||
                !v->TabelleAnlegen(ftmp_name, s->gib_tabelle(edbt_tmp_stoe), nullptr, stid, true))
                return false;
        }
        break;
    case eMSSQL:
        if (!tmp_zaehlt(ftmp_name)) {
            // 1 = 0 holds for no row, so SELECT INTO takes over the column layout alone.
            const CQString sql =
                fnur_stid ? CQString(QStringLiteral("SELECT %1 INTO %2 FROM %3 WHERE ( 1 = 0 );")
                                         .arg(stid, ftmp_name, stoerungen))
                          : CQString(QStringLiteral("SELECT * INTO %1 FROM %2 WHERE ( 1 = 0 );")
                                         .arg(ftmp_name, stoerungen));
            if (!fuehre_aus(sql, "make_tmp", ftmp_name))
                return false;
        }
        break;
    default:
        // No temporary table for this kind: the statement is the condition.
        return fuehre_aus(ende(bedingung), "make_tmp", ftmp_name);
    }
    ftmp_angelegt = true;
    // ftmp_angelegt is true now, so this call takes the INSERT branch at the top and goes no
    // deeper.
    return make_tmp(bedingung, true);
}

// Gives true when there is nothing to empty; only a failed DELETE gives false. The table itself
// and ftmp_angelegt stay, so make_tmp can insert right after.
bool CDataBase::clear_tmp()
{
    const bool leeren = fdb_art == eAccess ? (ftmp_angelegt && ffilter_tmp) : fmit_tmp;
    // Only a table that is there can be emptied.
    if (!leeren || !tabelle_da(ftmp_name))
        return true;
    return fuehre_aus(CQString(QStringLiteral("DELETE FROM %1;").arg(ftmp_name)), "clear_tmp",
                      ftmp_name);
}

void CDataBase::entferne_tmp()
{
    if (!ftmp_angelegt)
        return;
    // Only the Access table is dropped. For the other kinds the flag alone is reset; on Oracle and
    // SQL Server the next make_tmp then finds a table that is still there by its trial count.
    if (fdb_art == eAccess) {
        if (CCDataBase* v = CIDataBase::gib_datenbank())
            v->DeleteTable(ftmp_name);
    }
    ftmp_angelegt = false;
}
