/*
 * Keeps the locked report years in process memory and moves them between there and the database.
 * ist_jahr_gesperrt answers from the memory copy alone; lade_sperrejahre fills that copy from the
 * table, while schreibe_sperrejahre stores a set its caller passes and leaves the copy as it is.
 * The mark unbekannt links both directions: a failed load sets it, and until it is cleared every
 * year counts as locked and writing is refused.
 */
#include "users/db/sperrejahre.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/meldung.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QStringList>

#include <mutex>

namespace {

const char* const kTabelle = "ux_sperrejahre";

QString tr(const char* text) { return QCoreApplication::translate("CBenutzerVerwaltung", text); }

// One mutex covers the set and its mark, so that lade_sperrejahre can replace both in a single
// step and no reader sees a new set with an old mark.
struct SZustand {
    std::mutex sperre;
    CSperrjahre jahre;
    bool unbekannt = false;
};

SZustand& zustand()
{
    static SZustand z;
    return z;
}

// Wait cursor for the length of a block.
struct SWartecursor {
    // Tied to the object's life, so the cursor is reset on each of the many early returns of the
    // functions that use it.
    SWartecursor() { ::setze_wartecursor(true); }
    ~SWartecursor() { ::setze_wartecursor(false); }
};

CCDataBase* gib_verbindung()
{
    CBVDataBase* bv = gib_bv_datenbank();
    return bv ? bv->gib_ccdb() : nullptr;
}

// True when the open connection answers, lists its tables and
// ux_sperrejahre is not among them.
bool tabelle_fehlt(CCDataBase* db)
{
    // A closed connection proves nothing about the table, so it does not count as missing. Callers
    // act on true: reading reports "no locks" and writing creates the table.
    if (!db->ist_offen())
        return false;
    const QStringList tabellen = db->gib_qsqldatabase().tables();
    if (tabellen.contains(QLatin1String(kTabelle), Qt::CaseInsensitive))
        return false;
    if (!tabellen.isEmpty())
        return true;
    // An empty list may also mean a connection that does not answer.
    CSqlAbfrage probe(CQString("SELECT 1;"), db, true);
    // The statement needs no table. If it runs, the connection answers and the empty list is real:
    // a database without tables.
    return probe.isActive();
}

void melde(int typ, const char* funktion, const QString& text)
{
    protokolliere_meldung(typ, funktion_klasse(), CQString(funktion), CQString(text));
}

}  // namespace

CSperrjahre lese_sperrejahre(bool* ok)
{
    SWartecursor cursor;
    CSperrjahre jahre;
    if (ok)
        *ok = true;
    CCDataBase* db = gib_verbindung();
    if (!db)
        return jahre;

    CSqlAbfrage abfrage(CQString("SELECT jahr FROM ux_sperrejahre;"), db, true);
    if (abfrage.isActive()) {
        while (abfrage.next())
            if (abfrage.isValid()) {
                // Negative numbers are left out, because the cast would turn -1 into 4294967295
                // and lock a year nobody entered.
                const int jahr = db->gib_int(abfrage.value(0));
                if (jahr >= 0)
                    jahre.insert(static_cast<unsigned int>(jahr));
            }
        return jahre;
    }
    melde(E_SYNTAXFEHLER, "lese_sperrejahre",
          tr("Fehler beim Lesen der Tabelle ux_sperrejahre aus der Datenbank"));
    // A table that is not there locks nothing; any other failure leaves the
    // locked years unknown.
    if (ok)
        *ok = tabelle_fehlt(db);
    return jahre;
}

bool schreibe_sperrejahre(const CSperrjahre& jahre)
{
    SWartecursor cursor;
    CCDataBase* db = gib_verbindung();
    if (!db)
        return false;
    const QString schreibfehler = tr("Fehler beim Schreiben auf Tabelle ux_sperrejahre!");
    if (sind_sperrejahre_unbekannt()) {
        // Writing now would drop the years that could not be read.
        melde(E_EINGABEFEHLER, "schreibe_sperrejahre",
              tr("Tabelle ux_sperrejahre konnte nicht gelesen werden, die gesperrten Jahre "
                 "werden nicht gesichert"));
        return false;
    }
    const CQString tabelle(kTabelle);

    // Creating the table comes before the transaction starts. If a later step fails, an empty
    // table remains, which reads the same as a missing one: no locked years.
    if (tabelle_fehlt(db)) {
        const CQString anlegen(QStringLiteral("CREATE TABLE ux_sperrejahre (jahr INT);"));
        CSqlAbfrage abfrage(anlegen, db);
        if (!abfrage.isActive()) {
            zeige_sql_fehler(abfrage, anlegen, funktion_klasse(), CQString("schreibe_sperrejahre"),
                             tabelle);
            melde(E_EINGABEFEHLER, "schreibe_sperrejahre", schreibfehler);
            return false;
        }
    }

    QSqlDatabase qdb = db->gib_qsqldatabase();
    if (!qdb.transaction()) {
        melde(E_EINGABEFEHLER, "schreibe_sperrejahre", schreibfehler);
        return false;
    }
    // Common exit for a failed statement inside the transaction. The rollback also undoes the
    // DELETE, so the old rows stay, and the returned false is passed straight on by the caller.
    auto scheitere = [&](const CSqlAbfrage& abfrage, const CQString& sql,
                         const CSqlFelder& felder) {
        zeige_sql_fehler(abfrage, sql, felder, funktion_klasse(), CQString("schreibe_sperrejahre"),
                         tabelle);
        melde(E_EINGABEFEHLER, "schreibe_sperrejahre", schreibfehler);
        qdb.rollback();
        return false;
    };

    const CQString leeren(QStringLiteral("DELETE FROM ux_sperrejahre;"));
    {
        CSqlFelder keine;
        CSqlAbfrage abfrage(leeren, keine, db);
        if (!abfrage.isActive())
            return scheitere(abfrage, leeren, keine);
    }
    const CQString einfuegen(QStringLiteral("INSERT INTO ux_sperrejahre (jahr) VALUES (?);"));
    // The set {2019, 2021} gives one DELETE and two INSERTs; an empty set leaves an empty table.
    // Duplicates cannot occur, since the years come from a std::set.
    for (unsigned int jahr : jahre) {
        CSqlFelder felder;
        felder.binde(QVariant(static_cast<int>(jahr)));
        CSqlAbfrage abfrage(einfuegen, felder, db);
        if (!abfrage.isActive())
            return scheitere(abfrage, einfuegen, felder);
    }
    // A failed commit is rolled back so that the connection does not stay inside an open
    // transaction.
    if (!qdb.commit()) {
        qdb.rollback();
        melde(E_EINGABEFEHLER, "schreibe_sperrejahre", schreibfehler);
        return false;
    }
    return true;
}

// Returns a copy, because a reference would be read after the lock is gone.
CSperrjahre gib_sperrejahre()
{
    SZustand& z = zustand();
    std::lock_guard<std::mutex> sperre(z.sperre);
    return z.jahre;
}

void setze_sperrejahre(const CSperrjahre& jahre)
{
    SZustand& z = zustand();
    std::lock_guard<std::mutex> sperre(z.sperre);
    z.jahre = jahre;
}

bool sind_sperrejahre_unbekannt()
{
    SZustand& z = zustand();
    std::lock_guard<std::mutex> sperre(z.sperre);
    return z.unbekannt;
}

void setze_sperrejahre_unbekannt(bool unbekannt)
{
    SZustand& z = zustand();
    std::lock_guard<std::mutex> sperre(z.sperre);
    z.unbekannt = unbekannt;
}

bool ist_jahr_gesperrt(unsigned int jahr)
{
    SZustand& z = zustand();
    std::lock_guard<std::mutex> sperre(z.sperre);
    return z.unbekannt || z.jahre.count(jahr) > 0;
}

bool lade_sperrejahre(unsigned kundenversion)
{
    bool ok = true;
    // The database is read before the lock is taken, so ist_jahr_gesperrt never waits for a query.
    // With a customer version other than 2 the initial values stay, an empty set and ok true,
    // which also clears an earlier mark.
    CSperrjahre jahre;
    if (kundenversion == 2)
        jahre = lese_sperrejahre(&ok);
    SZustand& z = zustand();
    std::lock_guard<std::mutex> sperre(z.sperre);
    z.jahre = jahre;
    z.unbekannt = !ok;
    return ok;
}
