// Regions and sites in the electricity database. Both families share one
// engine over a description of their table and texts; they differ in how a
// record is identified (a site by its region in the mode regions and
// sites) and in the bulk read.
#include "zevav/db/regionen_db.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/anmeldung/cuserman.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_verfuegbar.h"
#include "zevav/db/transaktion.h"
#include "zevav/db/zeilensperre.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVariant>

#include <functional>
#include <vector>

namespace {

// The context "CImport" must equal the one in the QT_TRANSLATE_NOOP marks of kRegion and
// kStandort; under another context the lookup finds no translation and returns the source text.
QString tr_stamm(const char* text) { return QCoreApplication::translate("CImport", text); }

KlassenId klasse() { return cidatabase_klasse(); }

// Type codes of the description.
constexpr unsigned kBool = 1, kDouble = 4, kEnum = 5, kZeile = 6, kInt = 8, kId = 17, kText = 18,
                   kZeit = 19, kDatumZeit = 20, kStatistikzeit = 21, kLangtext = 22;

// Describes one family to the engine: the enumerators of its table and columns, then the message
// texts, then operation names for reports. kRegion and kStandort fill it by position and
// neighbouring members share a type, so a member added or moved here without the same change in
// both constants can still compile and shift columns or texts.
struct SFamilie {
    unsigned tabelle, id, lock, zeit, benutzer, ersteller, erstelldatum, evunummer, key, name, kommentar;
    // The site's region id column; 0 for regions.
    unsigned idregion;
    // The message members hold source texts that tr_stamm translates at the moment of use, so the
    // constants can be initialised before a translator is installed.
    const char* lesen_fehler;
    const char* lock_fehler;
    const char* lockpruefung_fehler;
    const char* entlock_fehler;
    const char* loesch_fehler;
    // %1 takes the user who holds the row.
    const char* gesperrt;
    const char* geaendert;
    // %1 takes the record's name here, because a refused new record has no id yet; schreib_fehler
    // takes the id.
    const char* vorhanden;
    const char* schreib_fehler;
    const char* ohne_db;
    const char* ohne_recht;
    const char* lesen_log;
    // The op_ members name the operation in SQL error reports and are not translated.
    const char* op_lese;
    const char* op_lock;
    const char* op_entlocke;
    const char* op_loesche;
    const char* op_schreibe;
    const char* op_vorhanden;
    const char* op_id;
    const char* op_gelockt;
    const char* op_imp;
};

// The 0 for idregion makes the reads of regions leave out kZeile columns.
const SFamilie kRegion{
    E_T_REGION, E_D_I_REGION_ID, E_D_B_REGION_LOCK, E_D_V_REGION_LOCKZEIT, E_D_S_REGION_LOCKANWENDER,
    E_D_S_REGION_ANWENDER, E_D_V_REGION_DATUM, E_D_S_REGION_NETZBETREIBER, E_D_S_REGION_KENNUNG,
    E_D_S_REGION_NAME, E_D_X_REGION_KOMMENTAR, 0,
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Zugriff auf Regionendaten"),
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Lock des Regionsdatensatzes"),
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Lock des Regionendatensatzes"),
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Entlocken des Regionendatensatzes"),
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Löschen des Regionsdatensatzes aus der Datenbank"),
    QT_TRANSLATE_NOOP("CImport", "Die Region wird noch BEARBEITET von '%1'"),
    QT_TRANSLATE_NOOP("CImport", "Die Region wurde seit dem letzten Lesen von '%1' bearbeitet !"),
    QT_TRANSLATE_NOOP("CImport", "Regiondatensatz '%1' konnte nicht in die DB gespeichert werden da bereits vorhanden"),
    QT_TRANSLATE_NOOP("CImport", "Regiondatensatz mit ID %1 konnte nicht in die DB gespeichert werden"),
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Speichern in die Datenbank Region %1: Datenbank nicht verbunden!"),
    QT_TRANSLATE_NOOP("CImport", "Keine Berechtigung zum Ändern der Regionendaten"),
    QT_TRANSLATE_NOOP("CImport", "Regionsdaten einlesen  ..."),
    "LeseRegion", "lockRegion", "entlockeRegion", "loescheRegion", "SchreibeRegion", "istRegionVorhanden",
    "gibRegionID", "gibRegionGelockt", "ImpDBRegion"};

// The non-zero idregion adds the kZeile columns to the reads of sites.
// loesche_standorte_der_region and standort_bedingung use the same column to find sites by their
// region.
const SFamilie kStandort{
    E_T_STANDORT, E_D_I_STANDORT_ID, E_D_B_STANDORT_LOCK, E_D_V_STANDORT_LOCKZEIT,
    E_D_S_STANDORT_LOCKANWENDER, E_D_S_STANDORT_ANWENDER, E_D_V_STANDORT_DATUM,
    E_D_S_STANDORT_NETZBETREIBER, E_D_S_STANDORT_KENNUNG, E_D_S_STANDORT_NAME, E_D_X_STANDORT_KOMMENTAR,
    E_D_I_STANDORT_REGIONID,
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Zugriff auf Standortdaten"),
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Lock des Standortdatensatzes"),
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Lock des Standortdatensatzes"),
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Entlocken des Standortdatensatzes"),
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Löschen des Standortsdatensatzes aus der Datenbank"),
    QT_TRANSLATE_NOOP("CImport", "Der Standort wird noch BEARBEITET von '%1'"),
    QT_TRANSLATE_NOOP("CImport", "Der Standort wurde seit dem letzten Lesen von '%1' bearbeitet !"),
    QT_TRANSLATE_NOOP("CImport", "Standortdatensatz '%1' konnte nicht in die DB gespeichert werden da bereits vorhanden"),
    QT_TRANSLATE_NOOP("CImport", "Standortdatensatz mit ID %1 konnte nicht in die DB gespeichert werden"),
    QT_TRANSLATE_NOOP("CImport", "Fehler beim Speichern in die Datenbank Standort %1: Datenbank nicht verbunden!"),
    QT_TRANSLATE_NOOP("CImport", "Keine Berechtigung zum Ändern der Standortdaten"),
    QT_TRANSLATE_NOOP("CImport", "Standortsdaten einlesen  ..."),
    "LeseStandort", "lockStandort", "entlockeStandort", "loescheStandort", "SchreibeStandort",
    "istStandortVorhanden", "gibStandortID", "gibStandortGelockt", "ImpDBStandort"};

// The record's values as the engine sees them.
struct SSatz {
    // Null means that there is no record for a row; lies_alle then skips storing it.
    CDBDaten* daten;
    // Borrowed from the record like the other two pointers, so the record must outlive the SSatz
    // and keep its fdaten object meanwhile.
    int* fid;
    CQString* kommentar;
};
// Gives a view and not a copy: what the engine stores through it lands in the region itself.
SSatz satz(CRegion* r) { return {r->fdaten.get(), &r->fid, &r->fkommentar}; }
SSatz satz(CStandort* s) { return {s->fdaten.get(), &s->fid, &s->fkommentar}; }

// The id is kept twice, in the record's fid and in the id column of its values. schreibe tests the
// column for -1 but takes the number from fid, so both have to change together.
void setze_id(const SFamilie& f, const SSatz& s, int id)
{
    *s.fid = id;
    s.daten->setze_int(f.id, id);
}

// The table of the family; null without database object or description.
const CDBTabelle* gib_tabelle(const SFamilie& f)
{
    CIDataBase* db = gib_zevav_datenbank();
    const CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    // The table is asked for only after hat_tabelle confirms it. The callers turn null into the
    // text for a missing connection, -1, false or a plain return.
    if (!struktur || !struktur->hat_tabelle(f.tabelle))
        return nullptr;
    return struktur->gib_tabelle(f.tabelle);
}

CCDataBase* verbindung() { return CIDataBase::gib_datenbank(); }

// Now, to the second: the stamp as the table keeps it, so that a read back
// compares equal.
CZeitVDN gib_jetzt()
{
    QDateTime jetzt = QDateTime::currentDateTime();
    // 10:15:30.482 becomes 10:15:30.000. setze_lock and schreibe put the same value into the table
    // and the record, and later reads compare the two for equality.
    jetzt.setTime(QTime(jetzt.time().hour(), jetzt.time().minute(), jetzt.time().second()));
    return CZeitVDN(jetzt);
}

QString sp(const CDBTabelle* t, unsigned spalte) { return t->gib_spaltenname(spalte); }
QString tabname(const CDBTabelle*, const SFamilie& f) { return CIDataBase::gib_tabellenname(f.tabelle); }

void melde(const CSqlAbfrage& abfrage, const CQString& sql, const CSqlFelder& felder, const char* op,
           const SFamilie& f)
{
    CIDataBase::melde_sql_fehler(abfrage, sql, felder, klasse(), CQString(op),
                                 CIDataBase::gib_tabellenname(f.tabelle));
}

// Writes in the server need the session's network write right in the
// electricity module; elsewhere the right the server gave the user.
bool darf_schreiben()
{
    if (ist_server_modus(CSessionVars::gib_instanz())) {
        const SSitzungsrechte wer = gib_sitzungsrechte();
        // The session needs both, access to module 0 and the wnetz flag of its level; one of them
        // alone is refused.
        return darf_modul(wer, 0) && rechte_flags(wer.recht_stufe).wnetz;
    }
    return CUserMan::gib_b_wnetz();
}

// Free or held by the current user.
QString frei_oder_eigen(const SFamilie& f, const CDBTabelle* t, CSqlFelder& felder)
{
    // The condition becomes part of the writing statement itself, so test and write are one step
    // and a row that another user has just locked is left unchanged. Its values go to the end of
    // felder; call this after the values of all earlier question marks are bound.
    SZeilensperre sperre{tabname(t, f), sp(t, f.id), sp(t, f.lock), sp(t, f.benutzer)};
    sperre.nur_x_sperrt = true;
    return gib_sperrbedingung(sperre, felder, QStringList{gib_anwender()});
}

// frei covers a row without a lock as well as one the current user holds; gesperrt means another
// user's lock.
enum class EZustand { fehlt, frei, gesperrt, fehler };

// State of the row after a conditional statement that changed nothing.
EZustand zustand(const SFamilie& f, const CDBTabelle* t, int id, CQString& halter)
{
    // A statement that changed nothing does not say why, so this second read finds the reason. For
    // user A, a row locked by B gives gesperrt with halter B, a row locked by A gives frei, and so
    // does an unlocked row that still carries B's name. halter is therefore meaningful to callers
    // only with gesperrt.
    CSqlFelder felder;
    felder.binde(QVariant(id));
    const CQString sql(QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4=?")
                           .arg(sp(t, f.lock), sp(t, f.benutzer), tabname(t, f), sp(t, f.id)));
    CSqlAbfrage abfrage(sql, felder, verbindung());
    if (!abfrage.isActive())
        return EZustand::fehler;
    if (!abfrage.next())
        return EZustand::fehlt;
    halter = CIDataBase::gib_sql_string(abfrage.value(1));
    if (CIDataBase::gib_sql_lock(abfrage.value(0)) && halter != gib_anwender())
        return EZustand::gesperrt;
    return EZustand::frei;
}

// The columns the reads select, in the description's order.
std::vector<unsigned> spaltenwahl(const CDBTabelle* t, bool mit_zeilenspalte)
{
    // kZeit and kDatumZeit are not selected, so a read leaves such columns of the record as they
    // were. The index in this vector is also the column index in the result, which position and
    // speichere_zeile rely on.
    std::vector<unsigned> spalten;
    for (unsigned c : t->gib_enumeratoren()) {
        switch (t->gib_datentyp(c)) {
        case kBool: case kDouble: case kEnum: case kInt: case kId: case kText: case kStatistikzeit:
        case kLangtext:
            spalten.push_back(c);
            break;
        // speichere_zeile does not store this kind. It is selected for sites so that a value such
        // as the region id can be taken straight from the query row.
        case kZeile:
            if (mit_zeilenspalte)
                spalten.push_back(c);
            break;
        default:
            break;
        }
    }
    return spalten;
}

QString spaltenliste(const CDBTabelle* t, const std::vector<unsigned>& spalten)
{
    QStringList namen;
    for (unsigned c : spalten)
        namen << sp(t, c);
    return namen.join(QLatin1Char(','));
}

// With the selection {id, key, lock} the lock column is found at 2, which is its index in the
// result row. -1 means that the column is not described or its kind is not read.
int position(const std::vector<unsigned>& spalten, unsigned spalte)
{
    for (size_t i = 0; i < spalten.size(); ++i)
        if (spalten[i] == spalte)
            return static_cast<int>(i);
    return -1;
}

// Overwrites the record with the current result row, user and time stamp included. Whatever must
// be compared with the earlier state has to be saved before this call. spalten must be the vector
// the SELECT was built from, as values are taken by index.
void speichere_zeile(const SFamilie& f, const CDBTabelle* t, const std::vector<unsigned>& spalten,
                     const QSqlQuery& abfrage, const SSatz& s)
{
    for (size_t i = 0; i < spalten.size(); ++i) {
        const unsigned c = spalten[i];
        const QVariant w = abfrage.value(static_cast<int>(i));
        switch (t->gib_datentyp(c)) {
        case kBool:
            // The value is read as text: "1" gives true, "0" and null give false.
            s.daten->setze_bool(c, !w.isNull() && w.isValid() && w.toString().contains(QLatin1Char('1')));
            break;
        case kDouble: s.daten->setze_double(c, CIDataBase::gib_sql_double_roh(w)); break;
        case kEnum: s.daten->setze_enum(c, static_cast<unsigned>(CIDataBase::gib_sql_int_roh(w))); break;
        case kInt: s.daten->setze_int(c, CIDataBase::gib_sql_int_roh(w)); break;
        // Goes through setze_id so that the record's fid follows the column.
        case kId: setze_id(f, s, CIDataBase::gib_sql_int_roh(w)); break;
        case kText: s.daten->setze_string(c, CIDataBase::gib_sql_string(w)); break;
        case kStatistikzeit: s.daten->setze_zeit(c, CIDataBase::gib_sql_zeit(w)); break;
        // The long text lives in the record's comment member and not in the value store, which is
        // why schreibe saves it separately through update_blob.
        case kLangtext: *s.kommentar = CIDataBase::gib_sql_string(w); break;
        default: break;
        }
    }
}

// An empty text with fremd false means success. fremd sets a refusal by another user's lock apart
// from failures, so that the reading callers can answer with their gelockt flag instead of an
// error text.
struct SLockErgebnis {
    CQString text;
    bool fremd = false;  // another user holds the row
};

// Takes the lock when the row is free or already the current user's.
SLockErgebnis setze_lock(const SFamilie& f, const SSatz& s)
{
    const CDBTabelle* t = gib_tabelle(f);
    if (!t)
        return {CImport::gib_text_nicht_verbunden()};
    if (!darf_schreiben())
        return {CQString(tr_stamm(f.ohne_recht))};
    // One stamp is used for the row and the record; two calls could fall into different seconds
    // and make the record look outdated.
    const CZeitVDN jetzt = gib_jetzt();
    const CQString anwender = gib_anwender();
    CSqlFelder felder;
    CIDataBase::schreibe_feld_text(false, felder, CQString(sp(t, f.benutzer)), t->gib_groesse(f.benutzer, 255),
                                   anwender);
    CIDataBase::schreibe_feld_zeit(false, felder, CQString(sp(t, f.zeit)), jetzt, false);
    // The order of the marks is the fields, then the id, then the lock condition, and the values
    // are bound in that order. The lock itself is the literal 'X', the value that gelockt_von and
    // the region delete look for.
    QString sql = QStringLiteral("UPDATE %1 SET %2='X'").arg(tabname(t, f), sp(t, f.lock)) + felder.spalten() +
                  QStringLiteral(" WHERE %1=?").arg(sp(t, f.id));
    felder.binde(QVariant(*s.fid));
    sql += frei_oder_eigen(f, t, felder);
    CSqlAbfrage abfrage(CQString(sql), felder, verbindung());
    if (!abfrage.isActive()) {
        melde(abfrage, CQString(sql), felder, f.op_lock, f);
        return {CQString(tr_stamm(f.lock_fehler))};
    }
    // Zero rows need not be a refusal. Some databases count only rows whose values changed, and a
    // user who renews a lock within the same second writes identical values; zustand tells the
    // cases apart.
    if (abfrage.numRowsAffected() <= 0) {
        CQString halter;
        switch (zustand(f, t, *s.fid, halter)) {
        case EZustand::gesperrt: return {CQString(tr_stamm(f.gesperrt).arg(halter)), true};
        case EZustand::fehler: return {CQString(tr_stamm(f.lock_fehler))};
        // Without a stored row there is nothing to hold, so this passes as success, as does a row
        // that is free or already the user's own.
        case EZustand::fehlt:
        case EZustand::frei: break;
        }
    }
    // The record follows the row, otherwise the next comparison would show the user's own lock as
    // a change since the last read. The record's lock flag is left as it was.
    s.daten->setze_zeit(f.zeit, jetzt);
    s.daten->setze_string(f.benutzer, anwender);
    return {};
}

// Locks a record that is already in memory, without reading its other columns again. A refusal
// comes back as gelockt or geaendert with an empty text, a failure as a text; with neither, the
// lock was taken or no row exists. Callers have to look at both flags, not just at the text.
CQString lock_mit_pruefung(const SFamilie& f, const SSatz& s, bool& gelockt, bool& geaendert)
{
    gelockt = false;
    geaendert = false;
    const CDBTabelle* t = gib_tabelle(f);
    if (!t)
        return CImport::gib_text_nicht_verbunden();
    CSqlFelder felder;
    felder.binde(QVariant(*s.fid));
    const CQString sql(QStringLiteral("SELECT %1,%2,%3 FROM %4 WHERE %5=?")
                           .arg(sp(t, f.lock), sp(t, f.benutzer), sp(t, f.zeit), tabname(t, f), sp(t, f.id)));
    CSqlAbfrage abfrage(sql, felder, verbindung());
    if (!abfrage.isActive()) {
        melde(abfrage, sql, felder, f.op_lock, f);
        return CQString(tr_stamm(f.lockpruefung_fehler));
    }
    if (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 3, false);
        // The flag counts whoever set it: a lock of the current user is also reported here, while
        // setze_lock by itself would renew it.
        gelockt = CIDataBase::gib_sql_lock(abfrage.value(0));
        // A row whose user column is null is not tested for a change.
        if (!abfrage.value(1).isNull())
            geaendert = s.daten->gib_zeit(f.zeit) != CIDataBase::gib_sql_zeit(abfrage.value(2));
        // This has to come before setze_lock, which would overwrite the user and the time that
        // show the other change.
        if (gelockt || geaendert)
            return CQString();
    }
    // The state may have changed since the SELECT, so the conditional UPDATE in setze_lock has the
    // last word.
    const SLockErgebnis e = setze_lock(f, s);
    if (e.fremd) {
        // Another user took the row between the check and the lock.
        gelockt = true;
        return CQString();
    }
    return e.text;
}

// Clears lock and user but leaves the time stamp alone. A record that got its stamp from
// setze_lock therefore still compares equal with the row after the release.
CQString entlocke(const SFamilie& f, int id)
{
    const CDBTabelle* t = gib_tabelle(f);
    if (!t)
        return CImport::gib_text_nicht_verbunden();
    if (!darf_schreiben())
        return CQString(tr_stamm(f.ohne_recht));
    CSqlFelder felder;
    CIDataBase::schreibe_feld_text(false, felder, CQString(sp(t, f.benutzer)), t->gib_groesse(f.benutzer, 255),
                                   CQString());
    QString sql = QStringLiteral("UPDATE %1 SET %2=''").arg(tabname(t, f), sp(t, f.lock)) + felder.spalten() +
                  QStringLiteral(" WHERE %1=?").arg(sp(t, f.id));
    felder.binde(QVariant(id));
    sql += frei_oder_eigen(f, t, felder);
    CSqlAbfrage abfrage(CQString(sql), felder, verbindung());
    if (!abfrage.isActive()) {
        melde(abfrage, CQString(sql), felder, f.op_entlocke, f);
        return CQString(tr_stamm(f.entlock_fehler));
    }
    // A missing or already free row counts as released. An error comes back when another user
    // holds the row or its state cannot be read.
    if (abfrage.numRowsAffected() <= 0) {
        CQString halter;
        switch (zustand(f, t, id, halter)) {
        case EZustand::gesperrt: return CQString(tr_stamm(f.gesperrt).arg(halter));
        case EZustand::fehler: return CQString(tr_stamm(f.entlock_fehler));
        default: break;
        }
    }
    return CQString();
}

// Gives the user who holds the row. The condition on 'X' matters because schreibe leaves the last
// writer's name in the user column, and that name alone is no lock. A free row, a missing row and
// a failed query all give an empty text; without a table description the result is the text for a
// missing connection.
CQString gelockt_von(const SFamilie& f, int id)
{
    const CDBTabelle* t = gib_tabelle(f);
    if (!t)
        return CImport::gib_text_nicht_verbunden();
    CSqlFelder felder;
    felder.binde(QVariant(id));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4='X'));")
                           .arg(sp(t, f.benutzer), tabname(t, f), sp(t, f.id), sp(t, f.lock)));
    CSqlAbfrage abfrage(sql, felder, verbindung());
    if (!abfrage.isActive()) {
        melde(abfrage, sql, felder, f.op_gelockt, f);
        return CQString();
    }
    CQString halter;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        halter = CIDataBase::gib_sql_string(abfrage.value(0));
    }
    return halter;
}

// The id of the last row matching bedingung (bound in felder); -1 when none.
int gib_id(const SFamilie& f, const CDBTabelle* t, const QString& bedingung, CSqlFelder& felder)
{
    // A failed query also ends in -1 after its report, so the existence checks built on this read
    // it as not stored.
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(sp(t, f.id), tabname(t, f)) + bedingung);
    CSqlAbfrage abfrage(sql, felder, verbindung());
    if (!abfrage.isActive()) {
        melde(abfrage, sql, felder, f.op_id, f);
        return -1;
    }
    int id = -1;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        id = CIDataBase::gib_sql_int_roh(abfrage.value(0));
    }
    return id;
}

// Tests for the row by its id, for records that already have one. A failed query is reported and
// answers false, the same as a missing row.
bool id_vorhanden(const SFamilie& f, const CDBTabelle* t, int id)
{
    CSqlFelder felder;
    felder.binde(QVariant(id));
    const CQString sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1=?;").arg(sp(t, f.id), tabname(t, f)));
    CSqlAbfrage abfrage(sql, felder, verbindung());
    if (!abfrage.isActive()) {
        melde(abfrage, sql, felder, f.op_vorhanden, f);
        return false;
    }
    const bool da = abfrage.next();
    if (da)
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
    return da;
}

// Reads one row (bedingung bound in felder) into the record that finde
// gives; finde answers an error text when it gives none.
CQString lese_einen(const SFamilie& f, const CDBTabelle* t, const QString& bedingung, CSqlFelder& felder,
                    const std::function<CQString(SSatz&)>& finde, const CZeitVDN& zeit, bool lock, bool& gelockt,
                    bool& geaendert)
{
    // The vector serves three steps: it builds the SELECT list, assigns the values in
    // speichere_zeile and locates the lock column.
    const std::vector<unsigned> spalten = spaltenwahl(t, f.idregion != 0);
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(spaltenliste(t, spalten), tabname(t, f)) +
                       bedingung);
    CSqlAbfrage abfrage(sql, felder, verbindung());
    if (!abfrage.isActive()) {
        melde(abfrage, sql, felder, f.op_lese, f);
        return CQString(tr_stamm(f.lesen_fehler));
    }
    // No match is not an error: the text stays empty, and gelockt and geaendert keep what the
    // caller put in. Callers must initialise both flags before the read.
    if (!abfrage.next())
        return CQString();
    SSatz s{nullptr, nullptr, nullptr};
    // The record is looked up or created only now that a row exists, so a read without a match
    // adds nothing to the lists in memory.
    const CQString fehler = finde(s);
    if (!fehler.isEmpty()) {
        melde(abfrage, sql, felder, f.op_lese, f);
        return fehler;
    }
    speichere_zeile(f, t, spalten, abfrage, s);
    // zeit is the stamp the caller saved before the read, because speichere_zeile has just
    // overwritten the record's own. A saved 10:15:30 against 10:20:00 in the row sets geaendert.
    geaendert = s.daten->gib_zeit(f.zeit) != zeit;
    const int lockpos = position(spalten, f.lock);
    // If the lock column is not among the selected ones, the row counts as free.
    gelockt = lockpos >= 0 && CIDataBase::gib_sql_lock(abfrage.value(lockpos));
    // The lock is taken even when geaendert is set, so a caller that then refuses leaves the row
    // locked. It must follow the comparison above, since setze_lock gives the record a new time
    // stamp.
    if (lock && !gelockt) {
        const SLockErgebnis e = setze_lock(f, s);
        if (e.fremd) {
            // Another user was faster between the SELECT and the UPDATE; the caller sees the same
            // answer as for a row found locked.
            gelockt = true;
            return CQString();
        }
        return e.text;
    }
    return CQString();
}

// Appends the columns of the record to felder in the writers' order.
void schreibe_spalten(const SFamilie& f, const CDBTabelle* t, const SSatz& s, bool einfuegen, CSqlFelder& felder)
{
    // The fields are grouped by kind: lock, times, bools, integers, enumerators, doubles, texts.
    // kLangtext is in no group, because schreibe writes the comment through update_blob. Fields
    // are appended after whatever felder already holds, so the id bound before them stays first.
    const std::vector<unsigned> alle = t->gib_enumeratoren();
    auto je_typ = [&](std::initializer_list<unsigned> typen, const std::function<void(unsigned, CQString)>& tu) {
        // Goes through the whole description once per group and calls tu for the columns of the
        // wanted kinds; inside a group the description's order holds.
        for (unsigned c : alle) {
            const unsigned typ = t->gib_datentyp(c);
            for (unsigned gesucht : typen)
                if (typ == gesucht) {
                    tu(c, CQString(sp(t, c)));
                    break;
                }
        }
    };
    // Writes the flag the record carries. setze_lock does not set it in the record, so a record
    // that was read as free and then locked is saved with the free state.
    CIDataBase::schreibe_feld_lock(einfuegen, felder, CQString(sp(t, f.lock)), s.daten->gib_bool(f.lock));
    je_typ({kZeit, kDatumZeit, kStatistikzeit}, [&](unsigned c, const CQString& n) {
        CIDataBase::schreibe_feld_zeit(einfuegen, felder, n, s.daten->gib_zeit(c), false);
    });
    je_typ({kBool}, [&](unsigned c, const CQString& n) {
        // The lock column was written above; naming it twice would make the statement invalid.
        if (c != f.lock)
            ::schreibe_feld_int(einfuegen, felder, n, s.daten->gib_bool(c) ? 1 : 0);
    });
    je_typ({kZeile, kInt, kId}, [&](unsigned c, const CQString& n) {
        // The id is left out because schreibe puts it first in the column list itself.
        if (c != f.id)
            ::schreibe_feld_int(einfuegen, felder, n, s.daten->gib_int(c, true));
    });
    je_typ({kEnum}, [&](unsigned c, const CQString& n) {
        ::schreibe_feld_int(einfuegen, felder, n, static_cast<int>(s.daten->gib_enum(c)));
    });
    je_typ({kDouble}, [&](unsigned c, const CQString& n) {
        ::schreibe_feld_double(einfuegen, felder, n, s.daten->gib_double(c, true));
    });
    je_typ({kText}, [&](unsigned c, const CQString& n) {
        CIDataBase::schreibe_feld_text(einfuegen, felder, n, t->gib_groesse(c, 0), s.daten->gib_string(c));
    });
}

// Inserts or updates the record with its comment in one transaction; an
// existing row is written only when it is free or the current user's.
CQString schreibe(const SFamilie& f, const SSatz& s, const std::function<bool()>& vorhanden)
{
    const CDBTabelle* t = gib_tabelle(f);
    if (!t)
        return CImport::gib_text_nicht_verbunden();
    if (!darf_schreiben())
        return CQString(tr_stamm(f.ohne_recht));
    // -1 marks a record that was never stored. An existing record skips the duplicate check, as it
    // would find itself.
    const bool neu = s.daten->gib_int(f.id, true) == -1;
    if (neu && vorhanden())
        return CQString(tr_stamm(f.vorhanden).arg(s.daten->gib_string(f.name)));

    const CZeitVDN jetzt = gib_jetzt();
    const CQString anwender = gib_anwender();
    // User and time are set in the record before schreibe_spalten collects its values, so that
    // they reach the row with the other columns. Creator and creation date are set just for a new
    // record and survive later saves.
    s.daten->setze_string(f.benutzer, anwender);
    s.daten->setze_zeit(f.zeit, jetzt);
    if (neu) {
        s.daten->setze_string(f.ersteller, anwender);
        s.daten->setze_zeit(f.erstelldatum, jetzt);
    }

    CCDataBase* v = verbindung();
    // Begins before NeuerDatensatz, so that the new row, its columns and its comment are confirmed
    // or discarded together.
    CTransaktion transaktion(v);
    const QString tabelle = tabname(t, f);
    const QString idspalte = sp(t, f.id);
    int id = *s.fid;
    bool einfuegen = false;
    if (neu) {
        // Delivers the new id and, in einfuegen, whether an INSERT is still needed; with false the
        // row of that id is updated. On an error the record has not received an id yet and still
        // counts as new.
        const CQString fehler = v->NeuerDatensatz(CQString(tabelle), CQString(idspalte), id, einfuegen);
        if (!fehler.isEmpty())
            return fehler;
        setze_id(f, s, id);
    }
    // Undoes the transaction and takes the id back from a new record. With the id left in place
    // the next save would try to update a row that does not exist.
    auto zuruecksetzen = [&] {
        transaktion.verwirf();
        if (neu)
            setze_id(f, s, -1);
    };
    // Built after the id is known, so the message for a new record names the number it was to get
    // and not -1.
    const CQString schreibfehler(tr_stamm(f.schreib_fehler).arg(id));

    CSqlFelder felder;
    // The id comes first because both statements name its column first. An UPDATE of record 7
    // binds 7, the fields, 7 again for the WHERE, and then the values of the lock condition.
    felder.binde(QVariant(id));
    schreibe_spalten(f, t, s, einfuegen, felder);
    QString sql;
    if (einfuegen) {
        sql = QStringLiteral("INSERT INTO %1 (%2").arg(tabelle, idspalte) + felder.spalten() +
              QStringLiteral(") VALUES (?") + felder.werte() + QStringLiteral(");");
    } else {
        sql = QStringLiteral("UPDATE %1 SET %2=?").arg(tabelle, idspalte) + felder.spalten() +
              QStringLiteral(" WHERE (%1=?)").arg(idspalte);
        felder.binde(QVariant(id));
        sql += frei_oder_eigen(f, t, felder) + QLatin1Char(';');
    }
    CSqlAbfrage abfrage(CQString(sql), felder, v);
    if (!abfrage.isActive()) {
        melde(abfrage, CQString(sql), felder, f.op_schreibe, f);
        zuruecksetzen();
        return schreibfehler;
    }
    // An INSERT is not questioned here. An UPDATE that touched no row needs the reason, since
    // identical values and another user's lock can look alike.
    if (!einfuegen && abfrage.numRowsAffected() <= 0) {
        CQString halter;
        switch (zustand(f, t, id, halter)) {
        case EZustand::gesperrt: zuruecksetzen(); return CQString(tr_stamm(f.gesperrt).arg(halter));
        // Unlike in setze_lock, a missing row is an error here, because the data would be lost
        // without notice.
        case EZustand::fehlt:
        case EZustand::fehler: zuruecksetzen(); return schreibfehler;
        // The row exists and is not held by another user, so the save goes on to the comment.
        case EZustand::frei: break;
        }
    }
    // Uses the same connection as the transaction, so a failure here also takes back the columns
    // just written.
    const CQString blobfehler =
        v->update_blob(*s.kommentar, CQString(tabelle), CQString(sp(t, f.kommentar)), CQString(idspalte), id);
    if (!blobfehler.isEmpty()) {
        zuruecksetzen();
        return blobfehler;
    }
    // Until this succeeds nothing counts as saved; a new record then loses its id again and can be
    // saved once more as new.
    if (!transaktion.bestaetige()) {
        if (neu)
            setze_id(f, s, -1);
        return schreibfehler;
    }
    return CQString();
}

// Deletes the row when it is free or the current user's.
CQString loesche_zeile(const SFamilie& f, const CDBTabelle* t, int id)
{
    // The id is bound before frei_oder_eigen adds its values, matching the order of the marks in
    // the statement.
    CSqlFelder felder;
    felder.binde(QVariant(id));
    QString sql = QStringLiteral("DELETE FROM %1  WHERE (%2=?)").arg(tabname(t, f), sp(t, f.id));
    sql += frei_oder_eigen(f, t, felder) + QLatin1Char(';');
    CSqlAbfrage abfrage(CQString(sql), felder, verbindung());
    if (!abfrage.isActive()) {
        melde(abfrage, CQString(sql), felder, f.op_loesche, f);
        return CQString(tr_stamm(f.loesch_fehler));
    }
    // A row that is already gone counts as deleted, so the caller can still drop the record from
    // its list. Another user's lock is returned as a refusal with the holder's name.
    if (abfrage.numRowsAffected() <= 0) {
        CQString halter;
        if (zustand(f, t, id, halter) == EZustand::gesperrt)
            return CQString(tr_stamm(f.gesperrt).arg(halter));
    }
    return CQString();
}

void logge_fehler(const CQString& text) { CQCat::gib_instanz()->error(text); }

// The sites of the region, in the database; a site another user holds
// stops the delete.
CQString loesche_standorte_der_region(int regionsid)
{
    // Without a description of the site table there are no sites to delete, and the empty text
    // lets the delete of the region continue.
    const CDBTabelle* t = gib_tabelle(kStandort);
    if (!t)
        return CQString();
    const SFamilie& f = kStandort;
    CSqlFelder pruef;
    pruef.binde(QVariant(regionsid));
    pruef.binde(QVariant(QString(gib_anwender())));
    // The test for NULL is needed because a comparison with NULL is never true in SQL. For user A,
    // a site locked by B or locked without a name stops the delete; one locked by A does not.
    const CQString abfragetext(
        QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?) AND %4='X' AND (%1 IS NULL OR %1<>?);")
            .arg(sp(t, f.benutzer), tabname(t, f), sp(t, f.idregion), sp(t, f.lock)));
    CSqlAbfrage abfrage(abfragetext, pruef, verbindung());
    if (!abfrage.isActive()) {
        melde(abfrage, abfragetext, pruef, f.op_loesche, f);
        return CQString(tr_stamm(f.loesch_fehler));
    }
    // The first site found is enough to refuse, and no site has been deleted by then.
    if (abfrage.next())
        return CQString(tr_stamm(f.gesperrt).arg(CIDataBase::gib_sql_string(abfrage.value(0))));
    CSqlFelder felder;
    felder.binde(QVariant(regionsid));
    // Takes all sites of the region at once, without a lock condition of its own. It runs inside
    // the transaction of loesche_gelesen, so the sites come back if the region itself cannot be
    // deleted.
    const CQString sql(QStringLiteral("DELETE FROM %1  WHERE (%2=?);").arg(tabname(t, f), sp(t, f.idregion)));
    CSqlAbfrage loeschen(sql, felder, verbindung());
    if (!loeschen.isActive()) {
        melde(loeschen, sql, felder, f.op_loesche, f);
        return CQString(tr_stamm(f.loesch_fehler));
    }
    return CQString();
}

// The delete after the read that locked the row: a row being edited or
// changed since it was read is refused (the latter stays locked), a stored
// one deleted by loesche in one transaction; a failed delete releases the
// lock the read took. Answers are logged.
CQString loesche_gelesen(const SFamilie& f, const SSatz& s, const CQString& lesefehler, const char* lesen_log,
                         bool gelockt, bool geaendert, const std::function<void()>& setze_in_bearbeitung,
                         const std::function<CQString(const CDBTabelle*, int)>& loesche, bool& geloescht)
{
    // Stays false on every way out but the last. Callers need it next to the text, because an
    // empty text is also returned when there was nothing stored to delete.
    geloescht = false;
    if (!lesefehler.isEmpty()) {
        logge_fehler(lesefehler);
        logge_fehler(CQString(lesen_log));
        return lesefehler;
    }
    // Comes before setze_in_bearbeitung, so a record whose row was found locked is not marked as
    // being edited.
    if (gelockt) {
        const CQString text(tr_stamm(f.gesperrt).arg(s.daten->gib_string(f.benutzer)));
        logge_fehler(text);
        return text;
    }
    setze_in_bearbeitung();
    if (geaendert) {
        const CQString text(tr_stamm(f.geaendert).arg(s.daten->gib_string(f.benutzer)));
        logge_fehler(text);
        return text;
    }
    const CDBTabelle* t = gib_tabelle(f);
    if (!t)
        return CImport::gib_text_nicht_verbunden();
    const int id = s.daten->gib_int(f.id, true);
    // The record has no id even after the read, so no row belongs to it. This is no error, but
    // geloescht stays false and the caller keeps the record in its list.
    if (id == -1)
        return CQString();
    // The read checks the right only when it takes a lock; if it found no row, this is the first
    // check.
    if (!darf_schreiben())
        return CQString(tr_stamm(f.ohne_recht));
    // Starts after the read, so the lock the read took is not part of it and outlives a rollback.
    CTransaktion transaktion(verbindung());
    CQString fehler = loesche(t, id);
    if (fehler.isEmpty() && !transaktion.bestaetige())
        fehler = CQString(tr_stamm(f.loesch_fehler));
    if (!fehler.isEmpty()) {
        // The rollback comes first; a release inside the open transaction would be undone with it.
        // The result of entlocke is dropped so that the original error reaches the caller.
        transaktion.verwirf();
        entlocke(f, id);
        logge_fehler(fehler);
        return fehler;
    }
    geloescht = true;
    return CQString();
}

// The bulk read: every row goes to the record that anlegen gives (null:
// skipped, not counted).
void lies_alle(const SFamilie& f, CCBaseLog* log,
               const std::function<SSatz(const QSqlQuery&, const std::vector<unsigned>&, bool&)>& anlegen,
               const std::function<void(const SSatz&)>& nachher = {})
{
    const CDBTabelle* t = gib_tabelle(f);
    if (!t)
        return;
    if (log) {
        log->neue_textzeile(CQString(tr_stamm(f.lesen_log)), 0);
        log->setze_fortschritt(0u);
        log->setze_gesamtschritte(100);
    }
    // The same vector goes to anlegen, which uses it to find key columns in the row before a
    // record exists.
    const std::vector<unsigned> spalten = spaltenwahl(t, f.idregion != 0);
    const CQString sql(QStringLiteral("SELECT %1 FROM %2;").arg(spaltenliste(t, spalten), tabname(t, f)));
    CSqlAbfrage abfrage(sql, verbindung(), true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, klasse(), CQString(f.op_imp),
                                     CIDataBase::gib_tabellenname(f.tabelle));
        // The function returns nothing, so a caller learns of the failure from the log alone.
        if (log)
            log->setze_fehler();
        return;
    }
    unsigned anzahl = 0;
    while (abfrage.next()) {
        bool gezaehlt = false;
        const SSatz s = anlegen(abfrage, spalten, gezaehlt);
        // The count follows gezaehlt and not the record: a row that passed the filter but got no
        // record still moves the progress on.
        if (gezaehlt)
            ++anzahl;
        // anlegen creates the record from its key values, then the whole row is stored over it.
        // nachher runs last, so what it sets is not overwritten by the row.
        if (s.daten) {
            speichere_zeile(f, t, spalten, abfrage, s);
            if (nachher)
                nachher(s);
        }
        if (log) {
            log->setze_fortschritt(anzahl);
            // Stopping keeps the records read so far; they remain in the lists.
            if (log->ist_abgebrochen())
                break;
        }
    }
}

QString wert_an(const QSqlQuery& abfrage, int pos)
{
    // A position of -1, for a column that was not selected, gives an empty text instead of an
    // access outside the row.
    return pos >= 0 ? QString(CIDataBase::gib_sql_string(abfrage.value(pos))) : QString();
}

// Site identity: region and key in the mode regions and sites, operator
// number and key otherwise.
QString standort_bedingung(const CDBTabelle* t, CRegion* region, const CQString& evunummer, const CQString& key,
                           CSqlFelder& felder)
{
    const SFamilie& f = kStandort;
    if (verwendet_region()) {
        // Without a region -1 is bound, the id of unsaved records. LeseStandort and gibStandortID
        // turn a missing region away before they get here.
        felder.binde(QVariant(region ? region->fid : -1));
        felder.binde(QVariant(QString(key)));
        // The fragment ends with the semicolon and must be the last part of a statement. For
        // region 7 and key "A" it binds 7 and then "A"; the operator number is not looked at in
        // this mode.
        return QStringLiteral("((%1=?) AND (%2=?));").arg(sp(t, f.idregion), sp(t, f.key));
    }
    felder.binde(QVariant(QString(evunummer)));
    felder.binde(QVariant(QString(key)));
    return QStringLiteral("((%1=?) AND (%2=?));").arg(sp(t, f.evunummer), sp(t, f.key));
}

}  // namespace

namespace CImport {

// ---- regions ----

CQString LeseRegion(const CQString& evunummer, const CQString& key, CZeitVDN zeit, bool lock, bool& gelockt,
                    bool& geaendert)
{
    const SFamilie& f = kRegion;
    const CDBTabelle* t = gib_tabelle(f);
    if (!t)
        return gib_text_nicht_verbunden();
    CSqlFelder felder;
    felder.binde(QVariant(QString(evunummer)));
    felder.binde(QVariant(QString(key)));
    const QString bedingung = QStringLiteral("((%1=?) AND (%2=?));").arg(sp(t, f.evunummer), sp(t, f.key));
    return lese_einen(
        f, t, bedingung, felder,
        [&](SSatz& s) {
            // An existing record is filled again in place, so pointers to it held elsewhere see
            // the new values. A new one starts with an empty name, which storing the row then
            // replaces.
            CRegion* r = CRegionen::gib_region(evunummer, key);
            if (!r)
                r = CRegionen::neueRegion(evunummer, key, CQString());
            if (!r)
                return CQString(tr_stamm(f.lesen_fehler));
            s = satz(r);
            return CQString();
        },
        zeit, lock, gelockt, geaendert);
}

void ImpDBRegion(CCBaseLog* log)
{
    if (!verwendet_region())
        return;
    const SFamilie& f = kRegion;
    lies_alle(f, log, [&](const QSqlQuery& abfrage, const std::vector<unsigned>& spalten, bool& gezaehlt) {
        const CQString nr(wert_an(abfrage, position(spalten, f.evunummer)));
        const CQString key(wert_an(abfrage, position(spalten, f.key)));
        // Operator number and key are taken from the row first because they identify the region;
        // the other columns follow in speichere_zeile.
        CRegion* r = CRegionen::neueRegion(nr, key, CQString());
        gezaehlt = true;
        return r ? satz(r) : SSatz{nullptr, nullptr, nullptr};
    });
}

CQString setzeLockRegion(CRegion* region)
{
    if (!region)
        return gib_text_nicht_verbunden();
    // Another user's lock arrives here as plain text, since fremd is dropped; use lockRegion to
    // tell it from a failure.
    return setze_lock(kRegion, satz(region)).text;
}

CQString lockRegion(CRegion* region, bool& gelockt, bool& geaendert)
{
    // Set before the first return, so the caller finds defined flags even for a null region.
    gelockt = false;
    geaendert = false;
    if (!region)
        return gib_text_nicht_verbunden();
    return lock_mit_pruefung(kRegion, satz(region), gelockt, geaendert);
}

CQString entlockeRegion(int id) { return entlocke(kRegion, id); }

CQString gibRegionGelockt(int id) { return gelockt_von(kRegion, id); }

CQString gibRegionGelockt(CRegion* region)
{
    // A negative id belongs to an unsaved region, which has no row that could be locked.
    if (!region || region->fid < 0)
        return CQString();
    return gibRegionGelockt(region->fid);
}

int gibRegionID(const CQString& evunummer, const CQString& key)
{
    const SFamilie& f = kRegion;
    const CDBTabelle* t = gib_tabelle(f);
    if (!t)
        return -1;
    CSqlFelder felder;
    felder.binde(QVariant(QString(evunummer)));
    felder.binde(QVariant(QString(key)));
    return gib_id(f, t, QStringLiteral("((%1=?) AND (%2=?));").arg(sp(t, f.evunummer), sp(t, f.key)), felder);
}

bool istRegionVorhanden(const CQString& evunummer, const CQString& key)
{
    return gib_zevav_datenbank() && gibRegionID(evunummer, key) >= 0;
}

bool istRegionVorhanden(CRegion* region)
{
    const CDBTabelle* t = gib_tabelle(kRegion);
    if (!t || !region)
        return false;
    // An unsaved region is looked for by operator number and key, which finds a duplicate stored
    // by someone else; a saved one is looked for by its id.
    if (region->fid == -1)
        return istRegionVorhanden(region->gib_netzbetreiber(), region->gib_kennung());
    return id_vorhanden(kRegion, t, region->fid);
}

CQString SchreibeRegion(CRegion* region)
{
    if (!region)
        return gib_text_nicht_verbunden();
    // The check is handed over as a function so that schreibe runs its query just for a new
    // record, and after the right was checked.
    return schreibe(kRegion, satz(region), [region] { return istRegionVorhanden(region); });
}

CQString speichereRegion(CRegion* region)
{
    // Gives a message with the region's name where SchreibeRegion would answer with the general
    // text; a null region leaves the name empty.
    if (!gib_zevav_datenbank())
        return CQString(tr_stamm(kRegion.ohne_db).arg(region ? region->gib_name() : CQString()));
    return SchreibeRegion(region);
}

bool darf_stammdaten_schreiben() { return darf_schreiben(); }

CQString loescheRegion(CRegion* aregion)
{
    const SFamilie& f = kRegion;
    if (!aregion || !gib_tabelle(f))
        return gib_text_nicht_verbunden();
    // A copy taken before LeseRegion, which may store the row's stamp in this same record;
    // compared afterwards, the record would match itself.
    const CZeitVDN zeit = aregion->fdaten->gib_zeit(f.zeit);
    bool gelockt = false;
    bool geaendert = false;
    const CQString lesefehler =
        LeseRegion(aregion->gib_netzbetreiber(), aregion->gib_kennung(), zeit, true, gelockt, geaendert);
    bool geloescht = false;
    const CQString fehler = loesche_gelesen(
        f, satz(aregion), lesefehler, "CQString CImport::loescheRegion(CRegion* aregion)::Fehler beim Lesen aus DB",
        gelockt, geaendert, [aregion] { aregion->setze_frei(false); },
        [&f](const CDBTabelle* t, int id) {
            // Sites go first, and a refusal there keeps the region from being touched. An error
            // from either step makes loesche_gelesen roll both back.
            const CQString standorte = loesche_standorte_der_region(id);
            return standorte.isEmpty() ? loesche_zeile(f, t, id) : standorte;
        },
        geloescht);
    if (!geloescht)
        return fehler;
    // The lists in memory change only after the transaction was confirmed. The sites leave before
    // the region because they are looked up through it.
    for (CStandort* s : CStandorte::gib_standorte_der_region(aregion))
        CStandorte::entferne(s);
    CRegionen::entferne(aregion);
    return CQString();
}

// ---- sites ----

CQString LeseStandort(CRegion* region, const CQString& evunummer, const CQString& key, CZeitVDN zeit, bool lock,
                      bool& gelockt, bool& geaendert)
{
    const SFamilie& f = kStandort;
    const CDBTabelle* t = gib_tabelle(f);
    if (!t)
        return gib_text_nicht_verbunden();
    if (verwendet_region()) {
        // In this mode the region is part of the site's identity, and an unsaved one with id -1
        // could not identify a stored site.
        if (!region)
            return CQString(tr_stamm("Region nicht vorhanden !"));
        if (region->fid == -1)
            return CQString(tr_stamm("ID der Region nicht vorhanden !"));
    }
    // In the other modes a region handed in is ignored, both in the SQL condition and in the
    // lookup in memory.
    CRegion* mit_region = verwendet_region() ? region : nullptr;
    CSqlFelder felder;
    const QString bedingung = standort_bedingung(t, mit_region, evunummer, key, felder);
    return lese_einen(
        f, t, bedingung, felder,
        [&](SSatz& s) {
            CStandort* st = CStandorte::gib_standort(mit_region, evunummer, key);
            if (!st)
                st = CStandorte::neuerStandort(mit_region, evunummer, key, CQString());
            if (!st)
                return CQString(tr_stamm("Fehler beim Erzeugen des Standortes"));
            s = satz(st);
            return CQString();
        },
        zeit, lock, gelockt, geaendert);
}

void ImpDBStandort(CCBaseLog* log)
{
    if (!verwendet_region() && !verwendet_standort())
        return;
    const SFamilie& f = kStandort;
    lies_alle(f, log, [&](const QSqlQuery& abfrage, const std::vector<unsigned>& spalten, bool& gezaehlt) {
        const CQString key(wert_an(abfrage, position(spalten, f.key)));
        CRegion* region = nullptr;
        CQString nr;
        if (verwendet_region()) {
            const int pos = position(spalten, f.idregion);
            // Looks in the list in memory, so the regions must have been read before the sites. A
            // site whose region is not found there is skipped and not counted.
            if (pos >= 0)
                region = CRegionen::gib_region_zu_id(CIDataBase::gib_sql_int_roh(abfrage.value(pos)));
            if (!region)
                return SSatz{nullptr, nullptr, nullptr};
            nr = region->gib_netzbetreiber();
        } else {
            nr = CQString(wert_an(abfrage, position(spalten, f.evunummer)));
            // Outside the region mode the operator number is half of the identity, so a row
            // without it cannot become a site.
            if (nr.isEmpty())
                return SSatz{nullptr, nullptr, nullptr};
        }
        gezaehlt = true;
        CStandort* st = CStandorte::neuerStandort(region, nr, key, CQString());
        if (!st)
            return SSatz{nullptr, nullptr, nullptr};
        return satz(st);
    }, [](const SSatz& s) {
        // In the mode regions and sites the operator is the region's.
        for (CStandort* st : CStandorte::gib_liste())
            if (st && st->fdaten.get() == s.daten && st->fregion)
                st->fdaten->setze_string(E_D_S_STANDORT_NETZBETREIBER, st->fregion->gib_netzbetreiber());
    });
}

CQString setzeLockStandort(CStandort* standort)
{
    if (!standort)
        return gib_text_nicht_verbunden();
    return setze_lock(kStandort, satz(standort)).text;
}

CQString lockStandort(CStandort* standort, bool& gelockt, bool& geaendert)
{
    gelockt = false;
    geaendert = false;
    if (!standort)
        return gib_text_nicht_verbunden();
    return lock_mit_pruefung(kStandort, satz(standort), gelockt, geaendert);
}

CQString entlockeStandort(int id) { return entlocke(kStandort, id); }

CQString gibStandortGelockt(int id) { return gelockt_von(kStandort, id); }

CQString gibStandortGelockt(CStandort* standort)
{
    if (!standort || standort->fid < 0)
        return CQString();
    return gibStandortGelockt(standort->fid);
}

int gibStandortID(CRegion* region, const CQString& evunummer, const CQString& key)
{
    const CDBTabelle* t = gib_tabelle(kStandort);
    if (!t)
        return -1;
    // Without a region the site cannot be identified in this mode, so the answer is -1 without a
    // query.
    if (verwendet_region() && !region)
        return -1;
    CSqlFelder felder;
    const QString bedingung = standort_bedingung(t, region, evunummer, key, felder);
    return gib_id(kStandort, t, bedingung, felder);
}

bool istStandortVorhanden(CRegion* region, const CQString& evunummer, const CQString& key)
{
    return gib_zevav_datenbank() && gibStandortID(region, evunummer, key) >= 0;
}

bool istStandortVorhanden(CStandort* standort)
{
    const CDBTabelle* t = gib_tabelle(kStandort);
    if (!t || !standort)
        return false;
    if (standort->fid == -1) {
        // A new site is checked by its identity. The region comes from the id in the site's
        // values, which SchreibeStandort sets just before the check; outside the region mode the
        // condition does not use it.
        CRegion* region =
            CRegionen::gib_region_zu_id(standort->fdaten->gib_int(E_D_I_STANDORT_REGIONID, true));
        return istStandortVorhanden(region, standort->fdaten->gib_string(E_D_S_STANDORT_NETZBETREIBER),
                                    standort->gib_kennung());
    }
    return id_vorhanden(kStandort, t, standort->fid);
}

CQString SchreibeStandort(CStandort* standort)
{
    if (!standort || !gib_tabelle(kStandort))
        return gib_text_nicht_verbunden();
    if (verwendet_region()) {
        // No site without a stored region; it takes the region's current id
        // and operator.
        if (!standort->fregion)
            return CQString(tr_stamm("Region nicht vorhanden !"));
        if (standort->fregion->fid < 0)
            return CQString(tr_stamm("ID der Region nicht vorhanden !"));
        // Copied at each save, since the region may have received its id only after the site was
        // created. It must precede schreibe, whose duplicate check and column values both use
        // these fields.
        standort->fdaten->setze_int(E_D_I_STANDORT_REGIONID, standort->fregion->fid);
        standort->fdaten->setze_string(E_D_S_STANDORT_NETZBETREIBER, standort->fregion->gib_netzbetreiber());
    }
    return schreibe(kStandort, satz(standort), [standort] { return istStandortVorhanden(standort); });
}

CQString speichereStandort(CStandort* standort)
{
    if (!gib_zevav_datenbank())
        return CQString(tr_stamm(kStandort.ohne_db).arg(standort ? standort->gib_name() : CQString()));
    return SchreibeStandort(standort);
}

CQString loescheStandort(CStandort* astandort)
{
    const SFamilie& f = kStandort;
    if (!astandort || !gib_tabelle(f))
        return gib_text_nicht_verbunden();
    // A site that is not in the list is only logged here; the read below decides how the delete
    // goes on.
    if (!CStandorte::gib_standort_zu_id(astandort->fid)) {
        logge_fehler(CQString(tr_stamm("Der Standort mit der ID %1 konnte in der DB nicht gefunden werden")
                                  .arg(astandort->fid)));
        logge_fehler(
            CQString("CQString CImport::loescheStandort(CStandort* astandort)::Fehler beim Lesen aus DB"));
    }
    const CZeitVDN zeit = astandort->fdaten->gib_zeit(f.zeit);
    bool gelockt = false;
    bool geaendert = false;
    // In the region mode the operator number is left empty because the condition uses region and
    // key. The read takes the lock that the delete needs and that loesche_gelesen releases after a
    // failure.
    const CQString lesefehler =
        verwendet_region()
            ? LeseStandort(astandort->fregion, CQString(), astandort->gib_kennung(), zeit, true, gelockt, geaendert)
            : LeseStandort(nullptr, astandort->fdaten->gib_string(f.evunummer), astandort->gib_kennung(), zeit, true,
                           gelockt, geaendert);
    bool geloescht = false;
    const CQString fehler = loesche_gelesen(
        f, satz(astandort), lesefehler,
        "CQString CImport::loescheStandort(CStandort* astandort)::Fehler beim Lesen aus DB", gelockt, geaendert,
        [astandort] { astandort->setze_frei(false); },
        [&f](const CDBTabelle* t, int id) { return loesche_zeile(f, t, id); }, geloescht);
    // The list keeps the site unless its delete was confirmed, which includes the case of an empty
    // text for a site that was never stored.
    if (!geloescht)
        return fehler;
    CStandorte::entferne(astandort);
    return CQString();
}

}  // namespace CImport
