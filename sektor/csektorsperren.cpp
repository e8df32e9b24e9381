/*
 * Locks single table rows for editing and tells who holds them; the lock state lives in the
 * database row, not in the program. Each call first has gib_sektor_sperrnamen turn numeric
 * identifiers into checked names, then builds its SQL from them. Taking a lock runs from
 * sperre_sektor_datensatz through nimm_sektor_sperre, which reads, updates conditionally and reads
 * again if it lost. pruefe_sektor_schreibsperre serves a save or delete and hands back a condition
 * that repeats its check inside the caller's statement. Releasing clears the lock column alone, so
 * holder and time stay behind for later comparisons.
 */
#include "sektor/csektorsperren.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CSektorSperren", text); }

KlassenId sperren_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CSektorSperren");
    return record;
}

// The index is looked up before the name, so an identifier the table does not describe ends here.
// The name goes into SQL text unquoted and cannot be bound, hence the ist_sql_name check; on a
// failed check name may already be overwritten.
bool name_aus(const CDBTabelle* tabelle, unsigned int spalte, CQString& name)
{
    if (!tabelle || tabelle->gib_index(spalte, false) < 0)
        return false;
    name = tabelle->gib_spaltenname(spalte);
    return ist_sql_name(name);
}

// For errors reported under this module's own record; pruefe_sektor_schreibsperre calls
// zeige_sql_fehler directly because it reports under its caller's klasse.
void melde(const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder& felder,
           const CQString& kontext, const CQString& tabelle)
{
    zeige_sql_fehler(abfrage, sql, felder, sperren_klasse(), kontext, tabelle);
}

// " AND (user=?)" with nur_eigene, else nothing.
QString eigene_bedingung(const SSektorSperrnamen& n, bool nur_eigene, const CQString& benutzer,
                         CSqlFelder& felder)
{
    if (!nur_eigene)
        return QString();
    // Binding happens together with writing the mark, so callers must have bound the values of all
    // earlier marks by now; loese_sektor_sperren binds the id first for this reason.
    felder.binde(QVariant(QString(benutzer)));
    return QStringLiteral(" AND (%1=?)").arg(n.benutzer);
}

}  // namespace

// A null struktur counts as a missing table. On false, namen may be partly filled and must not be
// used; on true, struktur is certainly not null, which liste_sektor_sperren relies on.
bool gib_sektor_sperrnamen(const CDBDatenstruktur* struktur, const SSektorSperre& sperre,
                           SSektorSperrnamen& namen, CQString& fehler)
{
    const CDBTabelle* tabelle = struktur ? struktur->finde_tabelle(sperre.tabelle) : nullptr;
    if (!tabelle) {
        fehler = CQString(tr("Tabelle %1 ist nicht beschrieben").arg(sperre.tabelle));
        return false;
    }
    namen.tabelle = struktur->gib_tabellenname(sperre.tabelle);
    if (!ist_sql_name(namen.tabelle) || !name_aus(tabelle, sperre.id_spalte, namen.id) ||
        !name_aus(tabelle, sperre.lock_spalte, namen.lock) ||
        !name_aus(tabelle, sperre.benutzer_spalte, namen.benutzer) ||
        !name_aus(tabelle, sperre.zeit_spalte, namen.zeit)) {
        fehler = CQString(tr("Sperrspalten der Tabelle %1 sind nicht beschrieben").arg(namen.tabelle));
        return false;
    }
    return true;
}

// Refusals are tested in a fixed order: missing row, lock set, then changed row. The first look
// compares with gelesen, while the UPDATE compares with the raw time value found by that look, so
// a lock or save slipping in between makes the UPDATE match nothing.
ESektorSperrErgebnis nimm_sektor_sperre(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                                        const SSektorSperre& sperre, int id,
                                        const CZeitVDN& gelesen, const CQString& benutzer,
                                        const CZeitVDN& jetzt, CQString& fehler)
{
    SSektorSperrnamen n;
    if (!verbindung || !gib_sektor_sperrnamen(struktur, sperre, n, fehler))
        return ESektorSperrErgebnis::fehler;

    // The row as it stands: its lock, holder and change time.
    CSqlFelder lesen;
    lesen.binde(QVariant(id));
    const CQString select(QStringLiteral("SELECT %1,%2,%3 FROM %4 WHERE %5=?")
                              .arg(n.lock, n.benutzer, n.zeit, n.tabelle, n.id));
    // Kept beyond the block below, since the UPDATE needs the time exactly as the database
    // delivered it; the block itself ends the reading query before the UPDATE starts.
    QVariant gespeichert;
    {
        CSqlAbfrage abfrage(select, lesen, verbindung);
        if (!abfrage.isActive()) {
            melde(abfrage, select, lesen, CQString("lock_in_db"), n.tabelle);
            fehler = CQString(tr("Fehler beim Lesen der Sperre aus der Datenbank"));
            return ESektorSperrErgebnis::fehler;
        }
        if (!abfrage.next())
            return ESektorSperrErgebnis::fehlt;
        verbindung->protokolliere_sql_zeile(abfrage, 3, false);
        // The lock is tested whoever holds it, so a user who already holds the row gets gelockt
        // too.
        if (verbindung->gib_x_flag(abfrage.value(0)))
            return ESektorSperrErgebnis::gelockt;
        gespeichert = abfrage.value(2);
        // The time counts only once a holder has been entered. Example: a record is read with
        // 10:00, another user locks the row at 10:05 and releases it; the holder remains, 10:05
        // differs from 10:00, and the answer is geaendert. With a NULL holder the comparison is
        // skipped.
        if (!abfrage.value(1).isNull() && verbindung->gib_zeit(gespeichert) != gelesen)
            return ESektorSperrErgebnis::geaendert;
    }

    // One conditional UPDATE: only a row still free and unchanged since the
    // look above takes the lock; the changed-row count decides.
    CSqlFelder felder;
    // The statement grows inside felder itself, so text and bound values advance together. Marks
    // are matched by position: user, new time, id and stored time must be bound in the order in
    // which they appear.
    felder.spalten() = CQString(QStringLiteral("UPDATE %1 SET ").arg(n.tabelle));
    schreibe_feld_x(false, felder, n.lock, true);
    felder.spalten() += QStringLiteral(",%1=?").arg(n.benutzer);
    felder.binde(QVariant(QString(benutzer)));
    // The time is written into its own CSqlFelder first, then its text and its values are
    // appended, which keeps both in step with the main statement.
    CSqlFelder zeit;
    verbindung->schreibe_feld_zeit(false, zeit, n.zeit, jetzt, false);
    felder.spalten() += zeit.spalten();
    felder.binde_alle(zeit);
    QString sql = felder.spalten();
    // Drops a comma standing directly after SET, in case the first field was written with a
    // leading one as a list separator; "SET ,a" would be no valid SQL.
    sql.replace(QStringLiteral("SET ,"), QStringLiteral("SET "));
    // The IS NULL branch is needed because in SQL NULL<>'X' is not true: without it a row whose
    // lock column is NULL, as loese_sektor_sperren leaves it, could not be locked.
    sql += QStringLiteral(" WHERE %1=? AND (%2 IS NULL OR %2<>'X')").arg(n.id, n.lock);
    felder.binde(QVariant(id));
    // A comparison "=NULL" matches no row, so a missing time needs its own wording and binds no
    // value.
    if (gespeichert.isNull()) {
        sql += QStringLiteral(" AND %1 IS NULL").arg(n.zeit);
    } else {
        sql += QStringLiteral(" AND %1=?").arg(n.zeit);
        felder.binde(gespeichert);
    }
    CSqlAbfrage abfrage(CQString(sql), felder, verbindung);
    if (!abfrage.isActive()) {
        melde(abfrage, CQString(sql), felder, CQString("lock_in_db"), n.tabelle);
        fehler = CQString(tr("Fehler beim Setzen des Lockeintrages in der Datenbank"));
        return ESektorSperrErgebnis::fehler;
    }
    // Two users may both have seen the row free; the database lets one UPDATE match, and the other
    // finds 'X' or a new time and changes 0 rows.
    if (abfrage.numRowsAffected() == 1)
        return ESektorSperrErgebnis::genommen;
    // Someone else came first: tell locked from changed.
    CSqlAbfrage danach(select, lesen, verbindung);
    if (danach.isActive() && danach.next()) {
        if (verbindung->gib_x_flag(danach.value(0)))
            return ESektorSperrErgebnis::gelockt;
        return ESektorSperrErgebnis::geaendert;
    }
    return ESektorSperrErgebnis::fehlt;
}

// anzahl is zeroed before any check, so a false return leaves 0. The reason text from the name
// lookup is dropped here; the caller learns only that it failed.
bool zaehle_sektor_sperren(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                           const SSektorSperre& sperre, bool nur_eigene,
                           const CQString& benutzer, int& anzahl, const CQString& kontext)
{
    anzahl = 0;
    SSektorSperrnamen n;
    CQString fehler;
    if (!verbindung || !gib_sektor_sperrnamen(struktur, sperre, n, fehler))
        return false;
    CSqlFelder felder;
    // The brackets close only after the optional part: "WHERE ((L='X') AND (U=?));" with
    // nur_eigene, "WHERE ((L='X'));" without.
    const QString sql = QStringLiteral("SELECT count(*) AS count FROM %1 WHERE ((%2='X')").arg(n.tabelle, n.lock) +
                        eigene_bedingung(n, nur_eigene, benutzer, felder) + QStringLiteral(");");
    CSqlAbfrage abfrage(CQString(sql), felder, verbindung);
    if (!abfrage.isActive()) {
        melde(abfrage, CQString(sql), felder, kontext, n.tabelle);
        return false;
    }
    if (abfrage.next())
        anzahl = verbindung->gib_int(abfrage.value(0));
    return true;
}

// True means that the statement ran, not that a lock was released: a row that is absent, free or,
// with nur_eigene, another user's changes nothing and still gives true.
bool loese_sektor_sperren(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                          const SSektorSperre& sperre, bool nur_eigene, const CQString& benutzer,
                          const CQString& id, const CQString& kontext)
{
    SSektorSperrnamen n;
    CQString fehler;
    if (!verbindung || !gib_sektor_sperrnamen(struktur, sperre, n, fehler))
        return false;
    CSqlFelder felder;
    // Only the lock column is reset. The time written when the lock was taken remains, so a record
    // read before that lock is recognised as outdated by nimm_sektor_sperre.
    QString sql = QStringLiteral("UPDATE %1 SET %2=NULL WHERE (").arg(n.tabelle, n.lock);
    // An id of blanks counts as empty and so means every locked row, not none. " 42 " is trimmed
    // to 42, while "4a" returns false before any statement is sent, so a mistyped id cannot widen
    // the release.
    if (id.trimmed().isEmpty()) {
        sql += QStringLiteral("(%1='X')").arg(n.lock);
    } else {
        bool ok = false;
        const int nummer = id.trimmed().toInt(&ok);
        if (!ok)
            return false;
        sql += QStringLiteral("(%1=?)").arg(n.id);
        felder.binde(QVariant(nummer));
    }
    sql += eigene_bedingung(n, nur_eigene, benutzer, felder) + QStringLiteral(");");
    CSqlAbfrage abfrage(CQString(sql), felder, verbindung);
    if (!abfrage.isActive()) {
        melde(abfrage, CQString(sql), felder, kontext, n.tabelle);
        return false;
    }
    return true;
}

// The query asks for 'X' as well as the id, because the holder's name outlives a release; without
// that condition a former holder would be returned for a free row.
CQString gib_sektor_sperrinhaber(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                                 const SSektorSperre& sperre, int id, const CQString& kontext)
{
    SSektorSperrnamen n;
    CQString fehler;
    if (!verbindung || !verbindung->ist_offen() || !gib_sektor_sperrnamen(struktur, sperre, n, fehler))
        return CQString();
    CSqlFelder felder;
    felder.binde(QVariant(id));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4='X'));")
                           .arg(n.benutzer, n.tabelle, n.id, n.lock));
    CSqlAbfrage abfrage(sql, felder, verbindung);
    if (!abfrage.isActive()) {
        melde(abfrage, sql, felder, kontext, n.tabelle);
        return CQString();
    }
    if (!abfrage.next())
        return CQString();
    verbindung->protokolliere_sql_zeile(abfrage, 1, false);
    return verbindung->gib_text(abfrage.value(0));
}

// zeilen is emptied first and filled only after the query has succeeded, so a false return leaves
// it empty. Rows come in the order the database delivers, as no sorting is asked for.
bool liste_sektor_sperren(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                          const SSektorSperre& sperre, const QVector<unsigned int>& weitere,
                          QVector<SSektorSperrzeile>& zeilen, const CQString& kontext)
{
    zeilen.clear();
    SSektorSperrnamen n;
    CQString fehler;
    if (!verbindung || !gib_sektor_sperrnamen(struktur, sperre, n, fehler))
        return false;
    const CDBTabelle* tabelle = struktur->finde_tabelle(sperre.tabelle);
    QString spalten = QStringLiteral("%1,%2,%3").arg(n.id, n.benutzer, n.zeit);
    // One extra column that is undescribed or has an unusable name fails the whole call; skipping
    // it would shift the following values against weitere.
    for (unsigned int spalte : weitere) {
        CQString name;
        if (!name_aus(tabelle, spalte, name))
            return false;
        spalten += QLatin1Char(',') + name;
    }
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE (%3='X');").arg(spalten, n.tabelle, n.lock));
    CSqlFelder felder;
    CSqlAbfrage abfrage(sql, felder, verbindung);
    if (!abfrage.isActive()) {
        melde(abfrage, sql, felder, kontext, n.tabelle);
        return false;
    }
    while (abfrage.next()) {
        SSektorSperrzeile zeile;
        zeile.id = verbindung->gib_int(abfrage.value(0));
        zeile.benutzer = verbindung->gib_text(abfrage.value(1));
        zeile.zeit = verbindung->gib_zeit(abfrage.value(2));
        // Positions 0 to 2 are id, holder and time, so extra i sits at 3 + i: with two extras,
        // columns 3 and 4. The order matches that of weitere.
        for (int i = 0; i < weitere.size(); ++i)
            zeile.weitere.append(abfrage.value(3 + i));
        zeilen.append(zeile);
    }
    return true;
}

// Both flags are reset first, so an empty text with neither flag set means that the lock was
// taken; callers have to look at the flags as well as the text.
CQString sperre_sektor_datensatz(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                                 const SSektorSperre& sperre, int id, const CZeitVDN& gelesen,
                                 const CQString& benutzer, bool& gelockt, bool& geaendert,
                                 const CQString& lesefehler, const CQString& setzfehler, const CQString& fehlt,
                                 const std::function<void(const CQString&, const CZeitVDN&)>& uebernimm)
{
    gelockt = false;
    geaendert = false;
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // Stored times are later compared for equality. A fraction that a time column does not keep
    // would make the time handed to uebernimm differ from the one read back.
    jetzt.setze_millisek(0);
    CQString fehler;
    switch (nimm_sektor_sperre(verbindung, struktur, sperre, id, gelesen, benutzer, jetzt, fehler)) {
    // The very time written to the row goes to the record, so that it can serve as gelesen for a
    // later comparison.
    case ESektorSperrErgebnis::genommen: uebernimm(benutzer, jetzt); return CQString();
    case ESektorSperrErgebnis::gelockt: gelockt = true; return CQString();
    case ESektorSperrErgebnis::geaendert: geaendert = true; return CQString();
    case ESektorSperrErgebnis::fehlt: return fehlt;
    case ESektorSperrErgebnis::fehler: break;
    }
    CQCat::gib_instanz()->error(lesefehler);
    // Tells the failed UPDATE from the failed read by a word in the message set by
    // nimm_sektor_sperre. That message, translations included, has to keep "Lockeintrag", and the
    // other messages must not contain it.
    return fehler.contains(QStringLiteral("Lockeintrag")) ? setzfehler : lesefehler;
}

// Reads lock and holder for a readable refusal, then gives the caller the same rule as SQL. On a
// refusal bedingung and felder stay untouched.
CQString pruefe_sektor_schreibsperre(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                                     const SSektorSperre& sperre, int id, bool zum_loeschen,
                                     const CQString& benutzer, KlassenId klasse, QString& bedingung,
                                     CSqlFelder& felder)
{
    SSektorSperrnamen n;
    CQString fehler;
    if (!verbindung || !gib_sektor_sperrnamen(struktur, sperre, n, fehler))
        return fehler;
    CSqlFelder lesen;
    lesen.binde(QVariant(id));
    const CQString sql(QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4=?").arg(n.lock, n.benutzer, n.tabelle, n.id));
    CSqlAbfrage abfrage(sql, lesen, verbindung);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, lesen, klasse, CQString(zum_loeschen ? "delete_from_db" : "save_in_db"),
                         n.tabelle);
        return CQString(tr("Fehler beim Lesen der Sperre aus der Datenbank"));
    }
    if (abfrage.next()) {
        const bool gelockt = verbindung->gib_x_flag(abfrage.value(0));
        const CQString inhaber = verbindung->gib_text(abfrage.value(1));
        // Deleting is stopped only by another user's lock: a free row and one's own locked row
        // both pass, whereas saving demands one's own lock.
        if (zum_loeschen && gelockt && inhaber != benutzer)
            return CQString(tr("Der Datensatz ist gerade in Bearbeitung von %1").arg(inhaber));
        if (!zum_loeschen && (!gelockt || inhaber != benutzer))
            return CQString(gelockt ? tr("Der Datensatz ist gerade in Bearbeitung von %1").arg(inhaber)
                                    : tr("Der Datensatz ist nicht zur Bearbeitung gesperrt"));
    }
    // Both conditions hold exactly one mark, for the user. The caller's own values, the row id
    // included, must already be in felder, since bedingung follows them in the statement.
    felder.binde(QVariant(QString(benutzer)));
    if (zum_loeschen)
        bedingung = QStringLiteral(" AND (%1 IS NULL OR %1<>'X' OR %2=?)").arg(n.lock, n.benutzer);
    else
        bedingung = QStringLiteral(" AND %1='X' AND %2=?").arg(n.lock, n.benutzer);
    return CQString();
}
