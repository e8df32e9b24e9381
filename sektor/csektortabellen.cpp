/*
 * Checks, creates, rebuilds and empties the tables of a sector's data structure and lists its
 * locks in a table view. The functions share no state: each works on the connection and structure
 * passed in and returns false when one of them is null. Physical names pass through
 * sql_tabellenname first, so a name that is no SQL name never reaches a database call. The
 * functions over all tables go on after a failed database call, so one bad table does not stop the
 * rest.
 */
#include "sektor/csektortabellen.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/sqlname.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QStringList>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CSektorTabellen", text); }

// The table's physical name when it is an SQL name, else empty.
CQString sql_tabellenname(const CDBDatenstruktur* struktur, unsigned int tabelle)
{
    const CQString name = struktur->gib_tabellenname(tabelle);
    return ist_sql_name(name) ? name : CQString();
}

}  // namespace

bool pruefe_sektor_tabelle(CCDataBase* verbindung, const CDBDatenstruktur* struktur, unsigned int tabelle,
                           QStringList* fehlend, CQLogBase* sink)
{
    if (!verbindung || !struktur)
        return false;
    const CDBTabelle* t = struktur->finde_tabelle(tabelle);
    const CQString name = sql_tabellenname(struktur, tabelle);
    // An unknown table number and an unusable name give false just as a failed check does, and
    // leave fehlend untouched.
    if (!t || name.isEmpty())
        return false;
    return verbindung->pruefe_tabelle(name, t, fehlend, sink);
}

bool lege_sektor_tabellen_an(CCDataBase* verbindung, const CDBDatenstruktur* struktur, CQLogBase* sink,
                             const std::set<unsigned int>& ausser, const CQString& bereich)
{
    if (!verbindung || !struktur)
        return false;
    bool fehler = false;
    for (unsigned int tabelle : struktur->gib_tabellen()) {
        if (ausser.count(tabelle))
            continue;
        const CDBTabelle* t = struktur->finde_tabelle(tabelle);
        const CQString name = sql_tabellenname(struktur, tabelle);
        // An id column of 99999999 is treated as a missing column definition. The message takes
        // the structure's own table name, because name is empty when it is no SQL name.
        if (!t || t->gib_id_spalte() == 99999999 || name.isEmpty()) {
            CQCat::gib_instanz()->error(
                CQString(tr("Tabelle '%1' fehlende Definition der Spalte").arg(struktur->gib_tabellenname(tabelle))));
            fehler = true;
            continue;
        }
        // Without a sink a record count of 0 or more means that the table exists, even if empty,
        // and it is left alone; a negative count leads to its creation. With a sink this test is
        // skipped and TabelleAnlegen is called for the table in any case.
        if (!sink && verbindung->gib_anzahl_records(name, true, CQString()) >= 0)
            continue;
        bool erzeugt = verbindung->TabelleAnlegen(name, t, sink, CQString(), true);
        // The new record count decides here instead of the return value of TabelleAnlegen: the
        // table must now be readable.
        if (!sink)
            erzeugt = verbindung->gib_anzahl_records(name, true, CQString()) >= 0;
        if (!erzeugt) {
            CQCat::gib_instanz()->error(CQString(tr("Fehler beim Erzeugen der Tabelle '%1'").arg(name)));
            fehler = true;
            continue;
        }
        QStringList fehlend;
        // Without a sink only tables created in this run get here, as existing ones were skipped
        // above.
        if (!verbindung->pruefe_tabelle(name, t, &fehlend, sink))
            fehler = true;
    }
    // With a sink the user gets no notice of missing tables.
    if (sink)
        return true;
    if (fehler)
        zeige_fehlende_tabellen(bereich);
    return fehler;
}

bool zeige_sektor_sperren(CCDataBase* verbindung, const CDBDatenstruktur* struktur, const SSektorSperre& sperre,
                          const QVector<unsigned int>& weitere, CQTableView* ansicht, const char* kontext,
                          const QString& meldung,
                          const std::function<QList<QVariant>(const SSektorSperrzeile&)>& zellen)
{
    if (!verbindung || !verbindung->ist_offen() || !struktur || !struktur->finde_tabelle(sperre.tabelle))
        return false;
    const CQString name = sql_tabellenname(struktur, sperre.tabelle);
    // A table that is empty or cannot be counted has no locks to show, which is no error.
    if (name.isEmpty() || verbindung->gib_anzahl_records(name, true, CQString()) <= 0)
        return true;
    QVector<SSektorSperrzeile> zeilen;
    if (!liste_sektor_sperren(verbindung, struktur, sperre, weitere, zeilen, CQString(kontext))) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), CQString(meldung));
        return false;
    }
    // Without a view the call only tests whether the locks can be read.
    if (!ansicht)
        return true;
    // The view is not emptied here, so rows are added to those it already has. Each row starts
    // with id, user and time; the cells from zellen follow, and zellen must be callable as soon as
    // there is a lock.
    for (const SSektorSperrzeile& zeile : zeilen) {
        QList<QVariant> werte{zeile.id, QString(zeile.benutzer),
                              zeile.zeit.ist_ungueltig() ? QVariant(QString()) : QVariant(zeile.zeit.gib_qdatetime())};
        werte << zellen(zeile);
        ansicht->fuege_zeile_an(werte, false, false);
    }
    ansicht->passe_spaltenbreiten_an(false);
    // Column 2, counted from 0, is the time, so the oldest lock comes first. Cells put before it
    // would shift the sort column.
    ansicht->sortByColumn(2, Qt::AscendingOrder);
    if (ansicht->selectionModel())
        ansicht->selectionModel()->clearSelection();
    return true;
}

// Drops and creates tables, so the records of a rebuilt table are lost. With alle every table
// reached is rebuilt, otherwise only those that fail the check.
bool lege_sektor_tabellen_neu_an(CCDataBase* verbindung, const CDBDatenstruktur* struktur, bool alle)
{
    if (!verbindung || !struktur)
        return false;
    bool ergebnis = true;
    for (unsigned int tabelle : struktur->gib_tabellen()) {
        const CDBTabelle* t = struktur->finde_tabelle(tabelle);
        if (!t || t->gib_id_spalte() == 99999999)
            break;
        const CQString name = sql_tabellenname(struktur, tabelle);
        if (name.isEmpty()) {
            ergebnis = false;
            continue;
        }
        if (!alle) {
            QStringList fehlend;
            // A table is kept only if the check succeeds and also names nothing missing.
            if (verbindung->pruefe_tabelle(name, t, &fehlend, nullptr) && fehlend.isEmpty())
                continue;
        }
        // DeleteTable returns an error text, empty on success. If the drop fails, the table is not
        // created again and the loop goes on.
        if (!verbindung->DeleteTable(name).isEmpty()) {
            ergebnis = false;
            continue;
        }
        if (verbindung->TabelleAnlegen(name, t, nullptr, CQString(), true)) {
            QStringList fehlend;
            verbindung->pruefe_tabelle(name, t, &fehlend, nullptr);
        } else {
            ergebnis = false;
        }
    }
    return ergebnis;
}

// True only when every table was emptied. There is no rollback here: after a failure the tables
// emptied before stay empty, and the later ones are still tried.
bool leere_sektor_tabellen(CCDataBase* verbindung, const CDBDatenstruktur* struktur)
{
    if (!verbindung || !struktur)
        return false;
    bool alle = true;
    for (unsigned int tabelle : struktur->gib_tabellen()) {
        const CQString name = sql_tabellenname(struktur, tabelle);
        if (name.isEmpty() || !verbindung->emptyTabelle(name))
            alle = false;
    }
    return alle;
}
