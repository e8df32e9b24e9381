/*
 * Runs the maintenance actions of a sector's database page by calling the functions handed over in
 * SSektorDbWartung, so nothing here knows a particular sector's tables. The actions on the whole
 * data pass through gates in a fixed order: open connection, administrator right, then the
 * question or file choice, and only then the call that changes something. A gate that does not
 * pass ends the action before any data is touched. Connecting and disconnecting go through
 * schalte_sektor_db, which takes its steps as separate functions instead.
 */
#include "sektor/sektor_dbseite.h"

#include "sektor/csektorsqlskript.h"
#include "users/db/cbvdatabase.h"
#include "zevav/app/dbseite_intern.h"
#include "zevav/app/dbseite_skripte.h"

#include "foundation/core/fangen.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QString tr_s(const char* text) { return QCoreApplication::translate("CSektorDbSeite", text); }

using dbseite::frage_ja;
using dbseite::melde;

// Restores the cursor on every way out.
struct CWartecursor {
    // Setting and resetting are tied to the object's lifetime, so the scope of the variable
    // decides how long the wait cursor shows. Copying is deleted because a second object would
    // reset the cursor once more.
    CWartecursor() { setze_wartecursor(true); }
    ~CWartecursor() { setze_wartecursor(false); }
    CWartecursor(const CWartecursor&) = delete;
    CWartecursor& operator=(const CWartecursor&) = delete;
};

const QString& warnung_ohne_sicherung()
{
    // Translated at the first call and then kept, so both deletion questions end in the same
    // wording for the rest of the run.
    static const QString text = tr_s("WARNUNG: Alle Daten in der Datenbank werden OHNE Sicherung gelöscht !!!");
    return text;
}

void melde_ergebnis(QWidget* seite, bool ok, const QString& erfolg, const QString& fehlschlag)
{
    if (ok) {
        // Success is logged at warn level, not info, and the log entry is written before the box
        // is opened.
        CQCat::gib_instanz()->warn(CQString(erfolg));
        melde(seite, QMessageBox::Information, erfolg);
    } else {
        CQCat::gib_instanz()->error(CQString(fehlschlag));
        melde(seite, QMessageBox::Critical, fehlschlag);
    }
}

}  // namespace

QString gib_sektor_verbindungstext(bool verbunden)
{
    return verbunden ? tr_s("Datenbankverbindung trennen") : tr_s("Datenbank verbinden");
}

QString gib_sektor_skripthinweis() { return tr_s("Ausführen nur im Service-Mode !"); }

QString gib_fehlende_sektorangabe(int art, const QString& host, const QString& name, const QString& benutzer)
{
    // Without a database no field matters, so this test has to come before the one for the name,
    // which would otherwise demand an entry.
    if (art == eOhneDatenbank)
        return QString();
    // Only the first gap is named, in the order host, database, user. With host and name both
    // empty, a kind that needs a host yields the host text, and the name is asked for at the next
    // try.
    if (braucht_host(art) && host.isEmpty())
        return tr_s("Angabe für Host fehlt !");
    if (name.isEmpty())
        return tr_s("Angabe für Datenbank fehlt !");
    if (braucht_benutzer(art) && benutzer.isEmpty())
        return tr_s("Angabe für Benutzer fehlt !");
    return QString();
}

bool darf_sektor_warten(QWidget* seite)
{
    if (ist_administrator())
        return true;
    const QString text = CSektorSqlSkript::text_kein_administrator();
    CQCat::gib_instanz()->warn(CQString(text));
    melde(seite, QMessageBox::Information, text);
    return false;
}

bool entferne_eigene_sektorsperren(QWidget* seite, const SSektorDbWartung& wartung)
{
    // False stands for three outcomes: question declined, no open connection, or deletion failed.
    // Only a deletion that was really tried ends in a result box. No administrator right is asked
    // for, since the call concerns the user's own locks.
    if (!frage_ja(seite,
                  tr_s("Lockeinträge für alle %1störungen löschen?").arg(wartung.sektor) + "\n" +
                      tr_s("ACHTUNG: Eventuell können Daten von Störungen verloren gehen, die gerade bearbeitet "
                           "werden !"),
                  true))
        return false;
    if (!wartung.ist_verbunden())
        return false;
    // Passed on right before the work, so that the statements that follow run under the page's
    // current debug level.
    wartung.gib_debuglevel_weiter();
    const bool ok = wartung.loesche_eigene_sperren();
    melde_ergebnis(seite, ok, tr_s("Lockeinträge sind gelöscht worden"),
                   tr_s("Fehler beim Löschen der Lockeinträge !!"));
    return ok;
}

void loesche_sektordaten(QWidget* seite, const SSektorDbWartung& wartung)
{
    if (!wartung.ist_verbunden()) {
        melde(seite, QMessageBox::Information, tr_s("%1-Datenbank ist nicht verbunden !").arg(wartung.sektor));
        return;
    }
    if (!darf_sektor_warten(seite))
        return;
    if (!frage_ja(seite, tr_s("%1-Daten in Datenbank löschen?").arg(wartung.sektor) + "\n" + warnung_ohne_sicherung(),
                  false))
        return;
    wartung.gib_debuglevel_weiter();
    CWartecursor cursor;
    // Forms and records in memory go first; otherwise they would still show rows that the next
    // call deletes. The wait cursor covers both calls and ends with the function.
    wartung.leere_daten();
    wartung.loesche_daten();
}

void baue_sektortabellen_neu(QWidget* seite, const SSektorDbWartung& wartung)
{
    if (!wartung.ist_verbunden()) {
        melde(seite, QMessageBox::Information, tr_s("Datenbank ist nicht verbunden !"));
        return;
    }
    if (!darf_sektor_warten(seite))
        return;
    {
        QMessageBox box(QMessageBox::Question, gib_programmname(),
                        tr_s("%1-Datentabellen in Datenbank löschen?").arg(wartung.sektor) + "\n" +
                            warnung_ohne_sicherung(),
                        QMessageBox::Yes | QMessageBox::No, seite);
        box.setDefaultButton(QMessageBox::No);
        // Closing the box or pressing Escape counts as No, as does Enter on the preset button, so
        // the tables go only after a deliberate Yes.
        box.setEscapeButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    wartung.gib_debuglevel_weiter();
    bool ok = false;
    {
        // The inner block ends the wait cursor before the result box opens; ok is declared outside
        // it to survive the block.
        CWartecursor cursor;
        wartung.leere_daten();
        ok = wartung.baue_tabellen_neu();
    }
    melde_ergebnis(seite, ok, tr_s("Tabellen der %1-Datenbank wurden gelöscht und neu angelegt.").arg(wartung.sektor),
                   tr_s("Fehler beim Löschen/Anlegen der Datenbanktabellen !!"));
}

void fuehre_sektorskript_aus(QWidget* seite, const SSektorDbWartung& wartung)
{
    // The check brings its own box, so a failure needs no further message here.
    if (!wartung.pruefe_verbindung())
        return;
    if (!darf_sektor_warten(seite))
        return;
    const QString pfad = dbseite::waehle_sql_skript(seite);
    if (pfad.isEmpty())
        return;
    dbseite::zeige_skriptbericht(wartung.fuehre_skript_aus(pfad));
}

bool schalte_sektor_db(QWidget* seite, const char* kontext, bool verbunden,
                       const std::function<void(int&, int&, int&, int&)>& zaehle_fenster,
                       const std::function<void()>& leere_daten, const std::function<void()>& trenne,
                       const std::function<bool()>& verbinde, const std::function<void()>& lies_neu)
{
    const auto tr = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    if (verbunden) {
        int netzfenster = 0, netze_in_bearbeitung = 0, stoerungsfenster = 0, stoerungen_in_bearbeitung = 0;
        zaehle_fenster(netzfenster, netze_in_bearbeitung, stoerungsfenster, stoerungen_in_bearbeitung);
        // The counts of both kinds are added up. With 2 network forms, none in edit, and 1 fault
        // form in edit, the sum 1 picks the text about saving, and 3 open forms make the question
        // appear. With no form open the question is skipped.
        const QString text = netze_in_bearbeitung + stoerungen_in_bearbeitung > 0
                                 ? tr("Alle Daten sichern -- anschließend Arbeitsspeicher löschen ?")
                                 : tr("Alle Fenster schliessen -- anschließend Arbeitsspeicher löschen ?");
        if (netzfenster + stoerungsfenster > 0 && !frage_ja(seite, text, true))
            return false;
        // The data is dropped while the connection still exists; trenne comes after it.
        leere_daten();
        trenne();
        CQCat::gib_instanz()->info(CQString(tr("Verbindung zur Datenbank abgebaut")));
    } else if (verbinde()) {
        lies_neu();
    }
    // Also true when verbinde failed; only a declined question gives false.
    return true;
}

QString waehle_sektor_dokumentenordner(QWidget* seite, const QString& aktuell, const char* kontext)
{
    return QFileDialog::getExistingDirectory(
        seite, QCoreApplication::translate(kontext, "Dokumentenverzeichnis wählen"), aktuell, QFileDialog::ShowDirsOnly);
}

void melde_sektorfehler(QWidget* seite, const QString& text) { melde(seite, QMessageBox::Critical, text); }
