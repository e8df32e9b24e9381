/*
 * Carries out the maintenance jobs of the page: recreating the tables, listing their SQL, deleting
 * the data, showing the helper tables and checking the loaded faults again. Each job makes its own
 * tests and asks its own questions before it changes anything. The SQL listing and the fault check
 * run in a modal CSQLThread window, and zeige_job returns only when that window is closed. Calls
 * into the application module go through the replaceable functions of gib_modul_dienste, so a
 * caller must expect one to be unset.
 */
#include "zevav/app/dbseite_wartung.h"

#include "zevav/app/cdbstromsetting.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/guihilfen.h"
#include "users/db/cbvdatabase.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/dbseite_intern.h"
#include "zevav/app/dbseite_jobfenster.h"
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/verwaltung_sperren.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_verwaltung.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/db/temptabellen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"

#include <QPointer>

namespace dbseite {

namespace {

// Carries the choice of pruefe_alle, all faults or only the faulty and unchecked ones, for the
// duration of the job; afterwards it holds its former value again.
const char* const kAlleUpdaten = "/Privat/Alle_Stoerungen_Updaten";

// Leaves erweitere_spalten_vadro unset, so whoever offers that function must register it; until
// then pruefe_alle reports it as not available.
SModulDienste standard_dienste()
{
    SModulDienste d;
    // The module is looked up at each call, not when the function is created. The services can
    // therefore be set up before the module exists, and simply do nothing without it.
    d.schliesse_fenster = [] {
        if (CUX_Zevav* modul = gib_zevav_modul()) modul->schliesse_datenfenster(false, 0);
    };
    d.leere_arbeitsspeicher = [] {
        if (CUX_Zevav* modul = gib_zevav_modul()) modul->verwerfe_alle_daten();
    };
    d.aktualisiere_aktionen = [] {
        CUX_Zevav* modul = gib_zevav_modul();
        const auto& haken = gib_hauptfenster_haken().aktualisiere_aktionen;
        if (modul && haken) haken(modul);
    };
    return d;
}

// Both questions show the same text; only the background differs, white for the first and yellow
// for the second, so the second is not taken for the first one still standing.
QString tabellen_frage(const QString& farbe)
{
    return QStringList{QStringLiteral("<html>"), QStringLiteral("<body bgcolor=\"%1\">").arg(farbe),
                       QStringLiteral("<p>") + tr("Sollen alle Orvesta Zevav-Tabellen gelöscht und neu anlegt werden?") +
                           QStringLiteral("</p><BR>"),
                       QStringLiteral("<p><b>") +
                           tr("ACHTUNG: Sämtliche Daten werden OHNE Sicherung in der Datenbank gelöscht !!!") +
                           QStringLiteral("</b></p>"),
                       QStringLiteral("<p>") + tr("Hinweis: Die Tabellen der Schadenerfassung werden nicht gelöscht.") +
                           QStringLiteral("</p>"),
                       QStringLiteral("</body>"), QStringLiteral("</html>")}
        .join(QLatin1Char('\n'));
}

// True for "Ja".
bool bestaetige_tabellen(QWidget* seite, const QString& text, const QString& titel, int symbol)
{
    QPointer<CCMessageBox> box = new CCMessageBox(seite, CQString(tr("Zevav-Tabellen löschen")));
    box->setze_text(CQString(text));
    box->setze_dateityp(CQString(tr("HTML-Datei (*.html)")), CQString("html"));
    box->setze_icon(symbol);
    box->neue_titelzeile(CQString(titel));
    box->setze_knoepfe(CQString(tr("Ja")), CQString(tr("Nein")), CQString(), 2, 2);
    box->resize(500, 200);
    // Only 1, the first button, means "Ja"; every other way of leaving the box leaves the tables
    // alone.
    const int antwort = box->exec();
    if (box) box->deleteLater();
    return antwort == 1;
}

void zeige_job(QWidget* seite, int modus)
{
    auto* fenster = new CSQLThread(seite, CQString(), 0);
    // The worker has to be started first, because exec() blocks until the window closes. The
    // window refuses Escape while the worker runs.
    fenster->starte_vorgang(modus);
    fenster->exec();
}

}  // namespace

SModulDienste& gib_modul_dienste()
{
    // Filled with the standard functions on first use. The reference can be changed, so single
    // functions can be replaced while the others stay.
    static SModulDienste dienste = standard_dienste();
    return dienste;
}

// Assigns into the same object, so references handed out earlier stay valid and see the standard
// functions again.
void setze_modul_dienste_zurueck() { gib_modul_dienste() = standard_dienste(); }

void baue_tabellen_neu(QWidget* seite, bool autotest)
{
    if (!zevav_sperren::darf_verwalten()) return;
    if (!bestaetige_tabellen(seite, tabellen_frage(QStringLiteral("#FFFFFF")),
                             tr("Orvesta Zevav-Tabellen löschen und neu anlegen?"), 4))
        return;
    signalton();
    // "Nein" at either question ends the action before anything has been logged or deleted.
    if (!bestaetige_tabellen(seite, tabellen_frage(QStringLiteral("#ffff99")), tr("Sicherheitsnachfrage !"), 3))
        return;
    CQCat* log = CQCat::gib_instanz();
    log->warn(CQString(tr("Beginn Löschen und Neuanlegen der Zevav Tabellen")));
    setze_wartecursor(true);
    // Stays false without a database or connection, so that case ends in the same error message as
    // a failed creation.
    bool ok = false;
    CIDataBase* db = gib_zevav_datenbank();
    if (db && pruefe_zevav_verbindung(false)) {
        if (CDBDatenstruktur* struktur = db->gib_datenstruktur()) struktur->neu_lesen();
        ok = erzeuge_basistabellen(true, nullptr);
        // The result is negated: true from pruefe_zevav_tabellen counts as failure here. ok holds
        // only when the creation succeeded and the check then returned false.
        if (ok) ok = !db->pruefe_zevav_tabellen(nullptr, autotest, true);
    }
    setze_wartecursor(false);
    if (ok) {
        log->warn(CQString(tr("ALLE Zevav Tabellen gelöscht und neu angelegt")));
        melde(gib_hauptwidget(), QMessageBox::Information,
              tr("Tabellen gelöscht und neu angelegt") + QStringLiteral("<BR><B>") +
                  tr("Bitte Orvesta beenden und neu starten !") + QStringLiteral("</B><BR>"));
        return;
    }
    const QString fehler = tr("Fehler beim Löschen/Anlegen der Zevav Tabellen !!");
    log->error(CQString(fehler));
    melde(gib_hauptwidget(), QMessageBox::Critical, fehler);
}

void zeige_tabellen_sql(QWidget* seite) { zeige_job(seite, 0); }

void loesche_daten(QWidget* seite)
{
    if (!pruefe_zevav_verbindung(false)) {
        melde(seite, QMessageBox::Information, tr("Datenbank ist nicht verbunden !"));
        return;
    }
    // This asks for the administrator himself, not for darf_verwalten as the table rebuild does.
    if (!ist_administrator()) {
        QMessageBox box(QMessageBox::Information, tr("Daten löschen"),
                        tr("Keine Rechte zum Löschen der Daten !") + QLatin1Char('\n') +
                            tr("'admin'-Recht ist erforderlich"),
                        QMessageBox::NoButton, seite);
        box.addButton(tr("&Ok"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    if (!frage_ja(seite,
                  tr("Orvesta Daten in Datenbank löschen?") + QLatin1Char('\n') +
                      tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank gelöscht !!!"),
                  false))
        return;
    setze_wartecursor(true);
    const SModulDienste& modul = gib_modul_dienste();
    // The loaded data go before the database is cleared, so that no faults stay in memory whose
    // rows are gone. If the function is unset, the deletion still runs and the log asks for a
    // restart.
    if (modul.leere_arbeitsspeicher)
        modul.leere_arbeitsspeicher();
    else
        CQCat::gib_instanz()->warn(
            CQString(tr("Arbeitsspeicher nicht geleert: bitte Orvesta beenden und neu starten !")));
    LoescheDaten();
    setze_wartecursor(false);
}

void leere_hilfstabellen(QWidget* seite)
{
    if (!pruefe_zevav_verbindung(false)) {
        melde(seite, QMessageBox::Information, tr("Datenbank ist nicht verbunden !"));
        return;
    }
    // Hands over to the helper tables' own display; this function deletes nothing itself. A null
    // pointer means the tables were not created, which is only logged.
    if (CDataBase* tabellen = gib_temp_tabellen())
        tabellen->zeige_temp_tabellen();
    else
        CQCat::gib_instanz()->error(CQString(tr("Hilfstabellen nicht angelegt")));
}

void pruefe_alle(QWidget* seite)
{
    if (!zevav_sperren::darf_verwalten()) return;
    const SModulDienste& modul = gib_modul_dienste();
    QWidget* haupt = gib_hauptwidget();
    // Customer version 1 has a job of its own, reading fault places and supply levels anew. It
    // returns inside this block, so the status counts and the job window below are not reached.
    if (gib_ovmisc_kundenversion() == 1) {
        if (!frage_ja(haupt,
                      tr("Alle Fehlerorte und Versorgungsstufen werden neu gelesen") + QStringLiteral("<BR>") +
                          tr("und anschließend in die Datenbank zurückschrieben ?") + QStringLiteral("<BR><BR>") +
                          tr("ACHTUNG Das kann sehr lange dauern !") + QStringLiteral("<BR>"),
                      true))
            return;
        if (!modul.erweitere_spalten_vadro) {
            melde(haupt, QMessageBox::Information,
                  tr("Das Neulesen der Fehlerorte und Versorgungsstufen ist nicht verfügbar."));
            return;
        }
        // The data windows are closed before the data are rewritten, so that none keeps showing or
        // editing the old state.
        if (modul.schliesse_fenster) modul.schliesse_fenster();
        modul.erweitere_spalten_vadro();
        melde(haupt, QMessageBox::Warning, tr("Achtung: Orvesta ist zu beenden!") + QStringLiteral("<BR>"));
        return;
    }

    unsigned n = 0, ok = 0, fehlerhaft = 0, ungeprueft = 0;
    for (const CStoerung* st : gib_alle_stoerungen()) {
        if (!st) continue;
        // Counts every loaded fault, also one whose status is none of 0, 1 and 2, so the total can
        // exceed the sum of the three lines. The statuses 0, 1, 1, 2, 3 give 5 in all, with 2 OK,
        // 1 faulty and 1 unchecked.
        ++n;
        switch (st->gib_pruefstatus_vdn()) {
        case 0: ++ungeprueft; break;
        case 1: ++ok; break;
        case 2: ++fehlerhaft; break;
        default: break;
        }
    }
    const QString text = tr("Störungen im Arbeitsspeicher: %1").arg(n) + QStringLiteral("<BR>") +
                         QStringLiteral("- ") + tr("davon Status OK: %1").arg(ok) + QStringLiteral("<BR>") +
                         QStringLiteral("- ") + tr("davon Status fehlerhaft: %1").arg(fehlerhaft) +
                         QStringLiteral("<BR>") + QStringLiteral("- ") +
                         tr("davon Status ungeprüft: %1").arg(ungeprueft) + QStringLiteral("<BR><BR>") +
                         QStringLiteral("<font color=\"#FF0000\">") +
                         tr("ACHTUNG die Funktion 'Alle prüfen' kann sehr lange dauern!") +
                         QStringLiteral("</font>");

    // Has to come before the first access to kAlleUpdaten in the next line.
    registriere_strom_einstellungen();
    // Kept for two purposes: it selects the default button, and it is written back after the run.
    const bool vorher_alle = einstellung_ist_ja(kAlleUpdaten);
    QMessageBox box(QMessageBox::Question, tr("Update Störungsdaten"), text, QMessageBox::NoButton, haupt);
    box.setWindowFlags(box.windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    QPushButton* alle = box.addButton(tr("Alle prüfen"), QMessageBox::AcceptRole);
    alle->setToolTip(tr("Alle Störungen prüfen und in der Datenbank updaten"));
    // The role only influences how the button is placed; the choice is told by comparing the
    // clicked button's pointer below.
    QPushButton* fehlerhafte = box.addButton(tr("Fehlerhafte prüfen"), QMessageBox::DestructiveRole);
    fehlerhafte->setToolTip(tr("Alle fehlerhaften oder ungeprüften Störungen prüfen und in der Datenbank updaten"));
    QPushButton* abbrechen = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    // Escape and closing the box count as "Abbrechen", so neither starting button is reported
    // then.
    box.setEscapeButton(abbrechen);
    // If the setting already stands on all faults, Enter cancels rather than starting the long
    // run; otherwise Enter checks only the faulty ones.
    box.setDefaultButton(vorher_alle ? abbrechen : fehlerhafte);
    box.exec();
    const QAbstractButton* gewaehlt = box.clickedButton();
    if (gewaehlt != alle && gewaehlt != fehlerhafte) return;

    // The run follows the button; the stored choice comes back afterwards.
    setze_einstellung_wert(kAlleUpdaten, gewaehlt == alle);
    // Only after the choice, so "Abbrechen" leaves the open data windows untouched.
    if (modul.schliesse_fenster) modul.schliesse_fenster();
    setze_wartecursor(true);
    // Returns when the window is closed. The setting must keep the chosen value until then, so it
    // may not be restored before this call.
    zeige_job(seite, 1);
    if (modul.aktualisiere_aktionen) modul.aktualisiere_aktionen();
    setze_wartecursor(false);
    // With true stored and "Fehlerhafte prüfen" chosen, the setting is false during the run and
    // true again from here on.
    setze_einstellung_wert(kAlleUpdaten, vorher_alle);
}

}  // namespace dbseite

// ---- the page's maintenance slots ----

void CDbStromsetting::slotCreateTables() { dbseite::baue_tabellen_neu(this, fautotest); }
void CDbStromsetting::slotShow_SQL() { dbseite::zeige_tabellen_sql(this); }
void CDbStromsetting::clearaktion_slot() { dbseite::loesche_daten(this); }
void CDbStromsetting::cleartempaktion_slot() { dbseite::leere_hilfstabellen(this); }
void CDbStromsetting::pruefaktion_slot() { dbseite::pruefe_alle(this); }
