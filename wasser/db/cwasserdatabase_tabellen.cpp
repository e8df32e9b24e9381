// Creating, checking, re-creating and emptying the water tables, the SQL
// script that creates them, and the row count of a table.
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_db_intern.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "sektor/csektortabellen.h"

using wasser_db::tr;

// Hands connection, table description and log to the shared sector routine. zeige_sql_skript calls
// this method too, with its own log, so a change here also affects the script.
bool CWasserDataBase::pruefe_und_erzeuge_tabellen(CQLogBase* log)
{
    return lege_sektor_tabellen_an(fVerbindung, fDatenstruktur, log, {}, CQString("Wasser"));
}

bool CWasserDataBase::pruefe_alle_tabellen(QStringList* meldungen)
{
    if (!fVerbindung)
        return false;
    // With the automatic test switched off the result is true without a table having been looked
    // at, and meldungen keeps its old content.
    if (!gib_wasser_db_autotest())
        return true;
    // Cleared once before the loop, because the same list is handed to the check of each table.
    if (meldungen)
        meldungen->clear();
    CQCat::gib_instanz()->warn(CQString(tr("Prüfung der Datenbanktabellen für Wasser")));
    if (!fDatenstruktur)
        return false;
    bool alle = true;
    // The loop goes on after a failure so that later tables are checked as well. If the second of
    // three tables fails, the third is still examined and the result is false.
    for (unsigned int tabelle : fDatenstruktur->gib_tabellen())
        if (!pruefe_tabelle(tabelle, meldungen, nullptr))
            alle = false;
    return alle;
}

bool CWasserDataBase::pruefe_tabelle(unsigned int tabelle, QStringList* meldungen, CQLogBase* log)
{
    return pruefe_sektor_tabelle(fVerbindung, fDatenstruktur, tabelle, meldungen, log);
}

// Connection and administrator right are tested before the sector routine is called, so a refused
// call leaves the tables untouched. The flag alle is passed on unchanged.
bool CWasserDataBase::erzeuge_tabellen(bool alle)
{
    if (!ist_verbunden() || !fDatenstruktur) {
        CQCat::gib_instanz()->error(CQString(tr("Datenbank nicht verbunden !")));
        return false;
    }
    if (!ist_wasser_verwalter()) {
        CQCat::gib_instanz()->error(CQString(tr("Wasser-Tabellen neu anlegen: Administratorrecht fehlt")));
        return false;
    }
    return lege_sektor_tabellen_neu_an(fVerbindung, fDatenstruktur, alle);
}

bool CWasserDataBase::LoescheDaten()
{
    if (!ist_verbunden() || !fDatenstruktur)
        return false;
    // The right is checked before the tables are emptied, and a refusal goes to the error log.
    if (!ist_wasser_verwalter()) {
        CQCat::gib_instanz()->error(CQString(tr("Wasser-Daten löschen: Administratorrecht fehlt")));
        return false;
    }
    const bool alle = leere_sektor_tabellen(fVerbindung, fDatenstruktur);
    protokolliere_meldung(2, nullptr, CQString("LoescheDaten"),
                          CQString(tr("Wasser-Daten sind aus Datenbank %1 gelöscht")
                                       .arg(fVerbindung->gib_datenbankname())));
    return alle;
}

void CWasserDataBase::zeige_sql_skript(CQLogBase* log, const CQString& kopf)
{
    if (!log)
        return;
    log->neue_textzeile(CQString(QStringLiteral("-- REM %1").arg(kopf)), 0);
    // The description is read here only when there is no connection; the || skips that call
    // otherwise. A script can thus be written without a database, which is why the next line tests
    // fVerbindung before asking for its driver.
    if (ist_verbunden() || lese_datenbankbeschreibung()) {
        const int typ = fVerbindung ? gib_datenbanktyp(fVerbindung->gib_treiber()) : 99999999;
        log->neue_textzeile(CQString("-- REM ") + tr("Art der Datenbank: %1 ").arg(gib_treiber_beschreibung(typ)), 0);
        log->neue_textzeile(CQString("-- REM"), 0);
        // The body of the script comes from the same method that creates the tables, here given
        // the log of the caller.
        pruefe_und_erzeuge_tabellen(log);
    }
    // These closing lines are written even if no description could be read, so the log then holds
    // just the heading and them.
    log->neue_textzeile(CQString("-- REM"), 0);
    log->neue_textzeile(CQString("-- REM"), 0);
}

// The result -1 means that the count could not be asked for, because connection, description or
// table name is lacking. It must not be read as an empty table.
int CWasserDataBase::gib_anzahl_datensaetze(unsigned int tabelle)
{
    const CQString name = gib_tabellenname(tabelle);
    if (!fVerbindung || !fDatenstruktur || name.isEmpty())
        return -1;
    return fVerbindung->gib_anzahl_records(name, false, CQString());
}
