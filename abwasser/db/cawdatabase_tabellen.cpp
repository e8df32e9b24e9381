// Creating, checking, re-creating and emptying the sewage tables, and the
// SQL script that creates them.
#include "abwasser/db/cawdatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "sektor/csektortabellen.h"
#include "sektor/sektor_dienste.h"

#include <QCoreApplication>

namespace {

// Looks the text up in the translation context CAWDataBase. Qt returns the source text itself when
// that context has no entry for it, so the German wording here is also the fallback.
QString tr(const char* text) { return QCoreApplication::translate("CAWDataBase", text); }

// Destructive maintenance is an administrator's task in every mode.
bool ist_administrator() { return !mit_benutzerverwaltung() || pruefe_recht_b_admin(); }

}  // namespace

bool CAWDataBase::lege_tabellen_an(CQLogBase* sink)
{
    return lege_sektor_tabellen_an(fverbindung, fdatenstruktur, sink, {}, CQString("Abwasser"));
}

// True does not prove that the tables are in order: with the automatic test switched off, the
// method returns true before looking at a single table.
bool CAWDataBase::pruefe_datenbanktabellen(QStringList* fehler)
{
    if (!fverbindung)
        return false;
    if (!gib_aw_db_autotest())
        return true;
    // Emptied only after the two early exits, so a list passed in keeps its old content when there
    // is no connection or the automatic test is off.
    if (fehler)
        fehler->clear();
    CQCat::gib_instanz()->warn(CQString(tr("Prüfung der Datenbanktabellen für Abwasser")));
    if (!fdatenstruktur)
        return false;
    // One failing table makes the result false, but the loop goes on so that the remaining tables
    // can still add to fehler.
    bool alle = true;
    for (unsigned int tabelle : fdatenstruktur->gib_tabellen())
        if (!pruefe_tabelle(tabelle, fehler, nullptr))
            alle = false;
    return alle;
}

bool CAWDataBase::pruefe_tabelle(unsigned int tabelle, QStringList* fehler, CQLogBase* sink)
{
    return pruefe_sektor_tabelle(fverbindung, fdatenstruktur, tabelle, fehler, sink);
}

bool CAWDataBase::erzeuge_tabellen(bool alle)
{
    if (!ist_verbunden() || !fdatenstruktur) {
        CQCat::gib_instanz()->error(CQString(tr("Datenbank nicht verbunden !")));
        return false;
    }
    // The right is tested before anything is dropped or created, so a refused call leaves the
    // tables untouched.
    if (!ist_administrator()) {
        CQCat::gib_instanz()->error(CQString(tr("Abwasser-Tabellen neu anlegen: Administratorrecht fehlt")));
        return false;
    }
    return lege_sektor_tabellen_neu_an(fverbindung, fdatenstruktur, alle);
}

bool CAWDataBase::LoescheDaten()
{
    // Unlike erzeuge_tabellen(), a missing connection or table description ends this call without
    // an error message.
    if (!ist_verbunden() || !fdatenstruktur)
        return false;
    if (!ist_administrator()) {
        CQCat::gib_instanz()->error(CQString(tr("Abwasser-Daten löschen: Administratorrecht fehlt")));
        return false;
    }
    const bool alle = leere_sektor_tabellen(fverbindung, fdatenstruktur);
    // The log names the database the data were deleted from.
    protokolliere_meldung(2, nullptr, CQString("LoescheDaten"),
                          CQString(tr("Abwasser-Daten sind aus Datenbank %1 gelöscht")
                                       .arg(fverbindung->gib_verbindungsname())));
    return alle;
}

void CAWDataBase::zeige_sql_befehle(CQLogBase* log, const CQString& titel)
{
    if (!log)
        return;
    log->neue_textzeile(CQString(QStringLiteral("-- REM %1").arg(titel)), 0);
    // A script is possible without a connection as long as lese_datenbeschreibung() succeeds. If
    // both fail, only the title line and the two closing REM lines are written.
    if (ist_verbunden() || lese_datenbeschreibung()) {
        // On the path without a connection fverbindung may be null, hence the test before its
        // driver is asked; 99999999 then stands in for the type.
        const int typ = fverbindung ? gib_datenbanktyp(fverbindung->gib_treiber()) : 99999999;
        log->neue_textzeile(CQString("-- REM ") + tr("Kind of data base: %1 ").arg(gib_treiber_beschreibung(typ)),
                            0);
        log->neue_textzeile(CQString("-- REM"), 0);
        lege_tabellen_an(log);
    }
    log->neue_textzeile(CQString("-- REM"), 0);
    log->neue_textzeile(CQString("-- REM"), 0);
}
