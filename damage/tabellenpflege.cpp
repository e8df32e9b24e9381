/*
 * Goes through the tables of a description and either creates those the database cannot count or
 * drops and creates them anew. A negative record count is the sign of a missing table, and
 * completing a table is left to the caller's pruefe_tabelle. The results have opposite senses:
 * true from erzeuge_fehlende_tabellen means a problem, true from baue_tabellen_neu_auf means that
 * no creation failed.
 */
#include "damage/tabellenpflege.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
constexpr unsigned int kKeinWert = 99999999u;
}

bool erzeuge_fehlende_tabellen(CCDataBase& verbindung, const CDBDatenstruktur& beschreibung, CCBaseLog* log,
                               bool zaehlfehler_melden, const char* kontext,
                               const std::function<bool(int, QStringList*, CCBaseLog*)>& pruefe_tabelle)
{
    bool problem = false;
    for (unsigned int nr : beschreibung.gib_tabellen()) {
        const CQString name = beschreibung.gib_tabellenname(nr);
        const CDBTabelle* t = beschreibung.finde_tabelle(nr);
        const unsigned int satzid = t ? t->gib_id_spalte() : kKeinWert;
        // TabelleAnlegen needs the name of the key column, so such a table is skipped; the
        // remaining ones still get their turn.
        if (!t || satzid == kKeinWert) {
            CQCat::gib_instanz()->error(CQString(
                QCoreApplication::translate(kontext, "Tabelle '%1' fehlende Definition der Spalte").arg(name)));
            problem = true;
            continue;
        }
        // With a log the count is not even asked for, so existing tables go on to TabelleAnlegen
        // too.
        if (!log && verbindung.gib_anzahl_records(name, !zaehlfehler_melden, CQString()) >= 0) continue;
        bool angelegt = verbindung.TabelleAnlegen(name, t, log, t->gib_spaltenname(satzid), true);
        // A table that still cannot be counted was not created, whatever the
        // statement said.
        if (angelegt && !log) angelegt = verbindung.gib_anzahl_records(name, true, CQString()) >= 0;
        if (!angelegt) {
            CQCat::gib_instanz()->error(
                CQString(QCoreApplication::translate(kontext, "Fehler beim Erzeugen der Tabelle '%1'").arg(name)));
            problem = true;
            continue;
        }
        QStringList meldungen;
        // Reached only after a creation; a table that could already be counted has left the loop
        // above and is not checked.
        if (!pruefe_tabelle(static_cast<int>(nr), &meldungen, log)) problem = true;
    }
    return log ? true : problem;
}

bool baue_tabellen_neu_auf(CCDataBase& verbindung, const CDBDatenstruktur& beschreibung, bool alle,
                           const std::function<bool(int, QStringList*, CCBaseLog*)>& pruefe_tabelle)
{
    bool ergebnis = true;
    for (unsigned int nr : beschreibung.gib_tabellen()) {
        const CDBTabelle* t = beschreibung.finde_tabelle(nr);
        const unsigned int satzid = t ? t->gib_id_spalte() : kKeinWert;
        // Ends the whole pass, whereas the creation pass skips just the one table. Tables rebuilt
        // before this point stay rebuilt.
        if (!t || satzid == kKeinWert) break;
        // A table that passes its check keeps its records; the rebuild below would lose them. With
        // alle set, the check is not called first.
        if (!alle && pruefe_tabelle(static_cast<int>(nr), nullptr, nullptr)) continue;
        const CQString name = beschreibung.gib_tabellenname(nr);
        // A missing table fails its check too: it is created, not left out
        // because it cannot be dropped.
        const bool fehlt = verbindung.gib_anzahl_records(name, true, CQString()) < 0;
        // DeleteTable answers with a text, and a non-empty one means the drop did not succeed. The
        // table is then left alone and ergebnis does not change.
        if (!fehlt && !verbindung.DeleteTable(name).isEmpty()) continue;
        // The check after the creation completes the new table; its own result does not enter
        // ergebnis.
        if (verbindung.TabelleAnlegen(name, t, nullptr, t->gib_spaltenname(satzid), true))
            pruefe_tabelle(static_cast<int>(nr), nullptr, nullptr);
        else
            ergebnis = false;
    }
    return ergebnis;
}
