// Creating, checking, re-creating and emptying the district-heating tables,
// and the SQL script that creates them.
#include "fernwaerme/db/cfwdatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "sektor/csektortabellen.h"
#include "sektor/sektor_dienste.h"

#include <QCoreApplication>

namespace {

// Maintains the district-heating tables as a whole, using the table description in fDatenstruktur
// and the shared sector routines. Checking reports without changing anything here, while
// re-creating and emptying first require a connection, the description and administrator rights.
// The SQL script comes from the same routine that creates missing tables, called with a sink.
QString tr_fw(const char* text) { return QCoreApplication::translate("CFWDataBase", text); }

// Destructive maintenance is an administrator's task in every mode.
bool ist_administrator() { return !mit_benutzerverwaltung() || pruefe_recht_b_admin(); }

}  // namespace

bool CFWDataBase::erzeuge_fehlende_tabellen(CQLogBase* sink)
{
    return lege_sektor_tabellen_an(fVerbindung, fDatenstruktur, sink, {}, CQString("Fernwärme"));
}

bool CFWDataBase::pruefe_tabellen(QStringList* fehler)
{
    if (!fVerbindung)
        return false;
    // With the automatic test switched off the tables count as fine without being looked at, and
    // the caller's error list is not even cleared.
    if (!gib_fw_db_autotest())
        return true;
    if (fehler)
        fehler->clear();
    CQCat::gib_instanz()->warn(CQString(tr_fw("Prüfung der Datenbanktabellen für Fernwärme")));
    if (!fDatenstruktur)
        return false;
    bool alle = true;
    // The loop goes on after a bad table, so the list can collect the findings of the whole set
    // and not just the first one.
    for (unsigned int tabelle : fDatenstruktur->gib_tabellen())
        if (!pruefe_tabelle(tabelle, fehler, nullptr))
            alle = false;
    return alle;
}

bool CFWDataBase::pruefe_tabelle(unsigned int tabelle, QStringList* fehler, CQLogBase* sink)
{
    return pruefe_sektor_tabelle(fVerbindung, fDatenstruktur, tabelle, fehler, sink);
}

bool CFWDataBase::erzeuge_tabellen_neu(bool alle)
{
    if (!ist_verbunden() || !fDatenstruktur) {
        CQCat::gib_instanz()->error(CQString(tr_fw("Datenbank nicht verbunden !")));
        return false;
    }
    // Tested after the connection and before anything is changed. Without user administration the
    // right counts as given.
    if (!ist_administrator()) {
        CQCat::gib_instanz()->error(CQString(tr_fw("Fernwärme-Tabellen neu anlegen: Administratorrecht fehlt")));
        return false;
    }
    return lege_sektor_tabellen_neu_an(fVerbindung, fDatenstruktur, alle);
}

bool CFWDataBase::LoescheDaten()
{
    if (!ist_verbunden() || !fDatenstruktur)
        return false;
    if (!ist_administrator()) {
        CQCat::gib_instanz()->error(CQString(tr_fw("Fernwärme-Daten löschen: Administratorrecht fehlt")));
        return false;
    }
    // The result is kept because the message below is logged before the function returns it.
    const bool alle = leere_sektor_tabellen(fVerbindung, fDatenstruktur);
    protokolliere_meldung(2, nullptr, CQString("LoescheDaten"),
                          CQString(tr_fw("Fernwärme-Daten sind aus Datenbank %1 gelöscht")
                                       .arg(fVerbindung->gib_datenbankname())));
    return alle;
}

void CFWDataBase::zeige_sql(CQLogBase* sink, const CQString& titel)
{
    if (!sink)
        return;
    sink->neue_textzeile(CQString(QStringLiteral("-- REM %1").arg(titel)), 0);
    // The description is loaded only if there is no connection, so a script can also be written
    // offline. That is why the next line tests fVerbindung before asking for its driver.
    if (ist_verbunden() || lade_beschreibung()) {
        const int typ = fVerbindung ? gib_datenbanktyp(fVerbindung->gib_treiber()) : 99999999;
        sink->neue_textzeile(CQString("-- REM ") + tr_fw("Art der Datenbank: %1 ").arg(gib_treiber_beschreibung(typ)),
                             0);
        sink->neue_textzeile(CQString("-- REM"), 0);
        erzeuge_fehlende_tabellen(sink);
    }
    sink->neue_textzeile(CQString("-- REM"), 0);
    sink->neue_textzeile(CQString("-- REM"), 0);
}
