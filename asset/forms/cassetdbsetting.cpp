/*
 * Gives the two asset databases one common settings page and one common SQL listing. What differs
 * between them, functions as well as texts, sits in an SAssetDbArt record, and the small
 * subclasses only choose the record. The page fills its fields from the stored settings, stores
 * them again before connecting and then redraws its state from the connection itself. The listing
 * is a log dialog that starts a worker thread; the worker calls back through the record to write
 * the commands into the dialog.
 */
#include "asset/forms/cassetdbsetting.h"

#include "asset/asset_listenhilfen.h"
#include "asset/engine/asset_einstellungen.h"
#include "asset/engine/asset_verbindungen.h"
#include "asset/engine/asset_zustand.h"
#include "asset/engine/cassetsimulationdatabase.h"
#include "damage/csedatabase.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/db/sqlskript.h"

#include "ui_assetsimudatabase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>


namespace {

// For this type speichere_einstellungen asks for neither host, database name nor user.
constexpr int kOhneDatenbank = 6;
// Serves as the bar's range and as its final value, so thread_beendet shows a full bar wherever
// the worker left it.
constexpr int kFortschrittMaximum = 110;

// The functions here are not class members and have no tr() of their own; the fixed context finds
// the texts among those of the page.
QString tr_seite(const char* text) { return QCoreApplication::translate("CAssetDbSetting", text); }

QString warnung_ohne_sicherung()
{
    return tr_seite("WARNUNG: Alle Daten in der Datenbank werden OHNE Sicherung gelöscht !!!");
}

void box(QWidget* eltern, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox b(icon, gib_programmname(), text, QMessageBox::Ok, eltern);
    b.exec();
}

// Destructive maintenance: the administrator right, whatever the mode.
bool darf_verwalten(QWidget* eltern)
{
    if (assetsim::darf_datenbank_verwalten()) return true;
    box(eltern, QMessageBox::Critical, tr_seite("Funktion nur für Administratoren verfügbar."));
    return false;
}

bool sim_verbunden() { return ist_simulationsdatenbank_verbunden(); }
bool menge_verbunden() { return ist_mengendatenbank_verbunden(); }

// A database object that is not there counts as a failed run, just like a false answer from the
// database. The three functions after this one follow the same rule.
bool sim_neu_aufbauen()
{
    CAssetSimulationDataBase* db = gib_asset_simulation_datenbank();
    return db && db->baue_tabellen_neu_auf(true);
}

bool menge_neu_aufbauen()
{
    CSEDataBase* db = gib_mengendatenbank();
    return db && db->erzeuge_tabellen(true);
}

bool sim_loeschen()
{
    CAssetSimulationDataBase* db = gib_asset_simulation_datenbank();
    return db && db->LoescheDaten();
}

bool menge_loeschen()
{
    CSEDataBase* db = gib_mengendatenbank();
    return db && db->LoescheDaten();
}

// The worker's own copy of a database's connection: a connection serves
// only the thread that made it. Null with the reason in the log.
std::unique_ptr<CCDataBase> kopiere_verbindung(CCDataBase* quelle, CCBaseLog* log)
{
    if (!quelle) return nullptr;
    QString fehler;
    // The constructor reports through fehler: an empty text means that the copy is usable.
    auto kopie = std::make_unique<CCDataBase>(*quelle, fehler);
    if (fehler.isEmpty()) return kopie;
    // The leading "--" makes the line an SQL comment, so a saved listing can still be read as a
    // script.
    log->neue_textzeile(CQString(QStringLiteral("-- REM ") + fehler), 2);
    kopie.reset();
    return nullptr;
}

// Works in two ways. A connection handed in is used directly; with null, the live connection is
// copied for this thread. A failed copy ends the listing after the reason has been logged.
void sim_sql(CCDataBase* verbindung, CCBaseLog* log, const CQString& titel)
{
    std::unique_ptr<CCDataBase> kopie;
    if (!verbindung) {
        CAssetSimulationDataBase* db = gib_asset_simulation_datenbank();
        kopie = kopiere_verbindung(db ? db->gib_verbindung() : nullptr, log);
        if (!kopie) return;
        verbindung = kopie.get();
    }
    // Declared after kopie and therefore destroyed before it, so the layer does not outlive the
    // connection it points to.
    CAssetSimulationDataBase schicht(verbindung);
    // Only the copied live connection has a description read from the database; the one handed in
    // by slotShow_SQL is never opened.
    if (kopie && !schicht.lese_datenbankbeschreibung()) return;
    schicht.schreibe_sql_befehle(log, titel);
}

void menge_sql(CCDataBase* verbindung, CCBaseLog* log, const CQString& titel)
{
    if (!verbindung) {
        CSEDataBase* db = gib_mengendatenbank();
        std::unique_ptr<CCDataBase> kopie = kopiere_verbindung(db ? db->gib_verbindung() : nullptr, log);
        if (!kopie) return;
        // db cannot be null here: without a database there is no copy, and the function has
        // already returned.
        db->erzeuge_kopie(kopie.get())->schreibe_sql_befehle(log, titel);
        return;
    }
    CSEDataBase schicht(verbindung, nullptr);
    // If the description cannot be read, nothing is written to the log.
    if (lese_datenbankbeschreibung(&schicht)) schicht.schreibe_sql_befehle(log, titel);
}

}  // namespace

// One static record, handed out by reference, so pages, dialogs and workers can keep that
// reference for as long as they live. The values have to follow the member order of SAssetDbArt.
// QT_TRANSLATE_NOOP only marks a text for translation; the lookup happens where the text is shown.
const SAssetDbArt& gib_simulationsdatenbank_art()
{
    static const SAssetDbArt art{&gib_simulationsdatenbank_einstellungen,
                                 &gib_simulationsdatenbank_zustand,
                                 &sim_verbunden,
                                 &verbinde_simulationsdatenbank,
                                 &trenne_simulationsdatenbank,
                                 &setze_autotest_simulationsdatenbank,
                                 &sim_neu_aufbauen,
                                 &sim_loeschen,
                                 &sim_sql,
                                 "Asset-Simulation-DB",
                                 QT_TRANSLATE_NOOP("CAssetDbSetting",
                                                   "Asset-Simulation-Datentabellen in Datenbank löschen?"),
                                 QT_TRANSLATE_NOOP("CAssetDbSetting", "Tabellen der Asset-Simulation-Datenbank wurden "
                                                                      "gelöscht und neu angelegt."),
                                 QT_TRANSLATE_NOOP("CAssetDbSetting", "Asset-Simulation-Daten in Datenbank löschen?"),
                                 QT_TRANSLATE_NOOP("CAssetDbSetting", "Asset-Simulation-Datenbank ist nicht verbunden !"),
                                 QT_TRANSLATE_NOOP("CAssetDbSetting",
                                                   "SQL Befehle zum Erzeugen der Asset-Simulations-Tabellen"),
                                 "CAssetSimuSQLThread"};
    return art;
}

// The address of this record is compared in slotShow_SQL to choose the dialog class, so it must
// remain a single object.
const SAssetDbArt& gib_mengendatenbank_art()
{
    static const SAssetDbArt art{&gib_mengendatenbank_einstellungen,
                                 &gib_mengendatenbank_zustand,
                                 &menge_verbunden,
                                 &verbinde_mengendatenbank,
                                 &trenne_mengendatenbank,
                                 &setze_autotest_mengendatenbank,
                                 &menge_neu_aufbauen,
                                 &menge_loeschen,
                                 &menge_sql,
                                 "Asset-Mengengerüst-DB",
                                 QT_TRANSLATE_NOOP("CAssetDbSetting",
                                                   "Asset-Mengengerüst-Datentabellen in Datenbank löschen?"),
                                 QT_TRANSLATE_NOOP("CAssetDbSetting", "Tabellen der Asset-Mengengerüst-Datenbank wurden "
                                                                      "gelöscht und neu angelegt."),
                                 QT_TRANSLATE_NOOP("CAssetDbSetting", "Asset-Mengengerüst-Daten in Datenbank löschen?"),
                                 QT_TRANSLATE_NOOP("CAssetDbSetting",
                                                   "Asset-Mengengerüst-Datenbank ist nicht verbunden !"),
                                 QT_TRANSLATE_NOOP("CAssetDbSetting",
                                                   "SQL Befehle zum Erzeugen der Orvesta Mengengerüst-Tabellen"),
                                 "CAssetMengeSQLThread"};
    return art;
}

// ---- the page ----

CAssetDbSetting::CAssetDbSetting(const SAssetDbArt& art, QWidget* parent, CAsset_Simulation* modul,
                                 const CQString& name)
    : CWidget(parent, name), fart(art), form(std::make_unique<Ui::ui_assetsimudatabase>()), fmodul(modul)
{
    // Creates the widgets that the connections below refer to, so it has to come first.
    form->setupUi(this);
    connect(form->bConnect, &QPushButton::clicked, this, [this]() { SlotDatabase(); });
    connect(form->xAutoTest, &QCheckBox::toggled, this, [this](bool an) { SlotAutoTest(an); });
    connect(form->filpushButton, &QPushButton::released, this, [this]() { dbauswahl_slot(); });
    // activated is emitted for a choice by the user only; filling the list in lese_einstellungen
    // does not run the slot.
    connect(form->cDriver, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { dbdriverauswahl_slot(index); });
    connect(form->push_delete, &QPushButton::released, this, [this]() { slotCreateTables(); });
    connect(form->zeige_sql, &QPushButton::released, this, [this]() { slotShow_SQL(); });
    connect(form->clearButton, &QPushButton::released, this, [this]() { clearaktion_slot(); });
    connect(form->sSQLdebug, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int wert) { sqldebug_slot(wert); });
    connect(form->AusfuehrenSQLButton, &QPushButton::released, this, [this]() { AusfuehrenSQL_slot(); });

    // The signals are already connected here, which is why lese_einstellungen blocks those of the
    // spin box and the check box while it sets them.
    lese_einstellungen();
    zeige_verbindungsstatus();

    // Outside service mode the two destructive buttons are hidden, while the script button stays
    // visible but disabled, with a tooltip that gives the reason. The slots behind them still ask
    // for the administrator right.
    const bool service = ist_service_modus(false);
    if (!service) {
        form->clearButton->hide();
        form->push_delete->hide();
    }
    form->AusfuehrenSQLButton->setEnabled(service);
    form->AusfuehrenSQLButton->setToolTip(tr("Ausführen nur im Service-Mode !"));
}

CAssetDbSetting::~CAssetDbSetting() = default;

// Returns false at the first missing entry and then leaves host, name, user and password as they
// were stored. The driver is already written by that time.
bool CAssetDbSetting::speichere_einstellungen()
{
    const CAssetDbEinstellungen& e = fart.einstellungen();
    const int typ = gib_typ_zur_auswahl(ftreiber, form->cDriver->currentIndex());
    e.setze_db_treiber(gib_treibername(typ));

    const CQString host(form->eHost->text().trimmed());
    const CQString name(form->eDB->text().trimmed());
    const CQString benutzer(form->eUser->text().trimmed());
    // Not trimmed like the other fields, since blanks can belong to a password.
    const CQString passwort(form->ePass->text());

    if (typ != kOhneDatenbank) {
        QString fehlt;
        // Only the first gap is named. If a type needs a host and both host and database are
        // empty, the message speaks of the host, and the database follows at the next attempt.
        if (braucht_host(typ) && host.isEmpty())
            fehlt = tr("Angabe für Host fehlt !");
        else if (name.isEmpty())
            fehlt = tr("Angabe für Datenbank fehlt !");
        else if (braucht_benutzer(typ) && benutzer.isEmpty())
            fehlt = tr("Angabe für Benutzer fehlt !");
        if (!fehlt.isEmpty()) {
            box(this, QMessageBox::Critical, fehlt);
            return false;
        }
    }

    e.setze_db_host(host);
    e.setze_db_name(name);
    e.setze_db_user(benutzer);
    // Stored only in its encrypted form.
    if (!e.setze_db_passwort(passwort))
        CQCat::gib_instanz()->error(CQString(tr("Passwort konnte nicht verschlüsselt gespeichert werden !")));

    fart.zustand().sql_debug = form->sSQLdebug->value();
    wende_sql_debug_an();
    return true;
}

// The level itself is kept in the database's state. It reaches a connection here only while one is
// open, so callers may use this at any time.
void CAssetDbSetting::wende_sql_debug_an()
{
    CAssetDatenbankZustand& z = fart.zustand();
    if (fart.ist_verbunden() && z.verbindung) z.verbindung->setze_sql_debug(z.sql_debug);
}

void CAssetDbSetting::lese_einstellungen()
{
    const CAssetDbEinstellungen& e = fart.einstellungen();
    form->eHost->setText(e.gib_db_host());
    form->eDB->setText(e.gib_db_name());
    form->eUser->setText(e.gib_db_user());
    form->ePass->setText(e.gib_db_passwort());
    {
        // Without the blocker, setValue would run sqldebug_slot, which writes the value back into
        // the state it was just read from.
        const QSignalBlocker sperre(form->sSQLdebug);
        form->sSQLdebug->setValue(fart.zustand().sql_debug);
    }
    // Fills ftreiber along with the combo box. That list later turns a selected index into a
    // driver type, so it must be filled before speichere_einstellungen or dbdriverauswahl_slot
    // runs. The driver returned replaces the stored one.
    const CQString treiber = fuelle_treiberauswahl(ftreiber, form->cDriver, e.gib_db_treiber(), 0);
    e.setze_db_treiber(treiber);
    {
        // Otherwise setting the box would emit toggled and call fart.setze_autotest although
        // nobody has clicked.
        const QSignalBlocker sperre(form->xAutoTest);
        form->xAutoTest->setChecked(fart.zustand().autotest);
    }
    setze_aktionen_aktiv(true);
}

void CAssetDbSetting::zeige_verbindungsstatus()
{
    // The type comes from the stored driver, not from the combo box, so a new choice must be
    // stored before this method is called.
    const int typ = gib_datenbanktyp(fart.einstellungen().gib_db_treiber());
    const bool verbunden = fart.ist_verbunden();
    setze_verbindungsstatus(true);
    form->filpushButton->setToolTip(gib_dateiauswahl_text(typ));
    setze_verbindungsknoepfe(verbunden, typ, form->eDB, form->bConnect, form->filpushButton);
}

void CAssetDbSetting::setze_verbindungsstatus(bool an)
{
    // With an true the fields are open only while disconnected: when connected, !true gives false
    // and they are locked. With an false they are open in either state.
    setze_eingaben_aktiv(an ? !fart.ist_verbunden() : true);
}

void CAssetDbSetting::setze_aktionen_aktiv(bool an)
{
    form->bConnect->setEnabled(an);
    form->zeige_sql->setEnabled(an);
    form->xAutoTest->setEnabled(an);
    form->sSQLdebug->setEnabled(an);
}

void CAssetDbSetting::setze_eingaben_aktiv(bool an)
{
    form->eHost->setEnabled(an);
    form->eDB->setEnabled(an);
    form->eUser->setEnabled(an);
    form->ePass->setEnabled(an);
    form->cDriver->setEnabled(an);
}

void CAssetDbSetting::SlotDatabase()
{
    // One button for both directions. The answer of verbinde is not evaluated here, because
    // zeige_verbindungsstatus asks for the connection afresh; refused settings lead to no attempt,
    // but the display is still redrawn.
    if (fart.ist_verbunden()) {
        fart.trenne();
        CQCat::gib_instanz()->info(CQString(tr("Verbindung zur Datenbank abgebaut")));
    } else if (speichere_einstellungen()) {
        fart.verbinde();
    }
    zeige_verbindungsstatus();
}

void CAssetDbSetting::SlotAutoTest(bool an) { fart.setze_autotest(an); }

void CAssetDbSetting::xAutoTest_slot() { fart.setze_autotest(form->xAutoTest->isChecked()); }

void CAssetDbSetting::slotCreateTables()
{
    // The checks run from cheap to final: connection, administrator right, then the question.
    // Nothing in the database is touched before the user has agreed.
    if (!fart.ist_verbunden()) {
        box(this, QMessageBox::Information, tr("Datenbank ist nicht verbunden !"));
        return;
    }
    if (!darf_verwalten(this)) return;
    if (!frage_ja_nein(this, tr(fart.frage_neuaufbau) + QStringLiteral("\n") + warnung_ohne_sicherung(), tr("Yes"),
               tr("No")))
        return;
    // Brings the open connection to the current debug level before the rebuild sends its commands.
    wende_sql_debug_an();
    ::setze_wartecursor(true);
    // The wait cursor covers just this call and is off again before a message box needs the mouse.
    const bool ok = fart.baue_tabellen_neu_auf();
    ::setze_wartecursor(false);
    if (ok) {
        CQCat::gib_instanz()->warn(CQString(tr(fart.neuaufbau_fertig)));
        box(this, QMessageBox::Information, tr(fart.neuaufbau_fertig));
    } else {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Löschen/Anlegen der Datenbanktabellen !!")));
        box(this, QMessageBox::Critical, tr("Fehler beim Löschen/Anlegen der Datenbanktabellen !!"));
    }
}

void CAssetDbSetting::clearaktion_slot()
{
    if (!fart.ist_verbunden()) {
        box(this, QMessageBox::Information, tr(fart.nicht_verbunden));
        return;
    }
    // Same sequence as in slotCreateTables, but what follows removes the data instead of setting
    // up the tables anew.
    if (!darf_verwalten(this)) return;
    if (!frage_ja_nein(this, tr(fart.frage_loeschen) + QStringLiteral("\n") + warnung_ohne_sicherung(), tr("Ja"),
               tr("Nein")))
        return;
    wende_sql_debug_an();
    ::setze_wartecursor(true);
    fart.loesche_daten();
    ::setze_wartecursor(false);
}

void CAssetDbSetting::slotShow_SQL()
{
    // Not connected: a connection that is never opened gives the dialect of
    // the stored driver; the database's own connection stays as it is.
    std::unique_ptr<CCDataBase> temporaer;
    if (!fart.ist_verbunden())
        temporaer = std::make_unique<CCDataBase>(fart.einstellungen().gib_db_treiber(), CQString(fart.anzeigename),
                                                 CQString(), true);
    // Becomes null by itself if the dialog is destroyed while exec() runs, for example together
    // with its parent; the delete below then does nothing.
    QPointer<CAssetSQLThreadBasis> dialog;
    if (&fart == &gib_mengendatenbank_art())
        dialog = new CAssetMengeSQLThread(this, CQString());
    else
        dialog = new CAssetSimuSQLThread(this, CQString());
    // Must precede starte_sql_ausgabe, which passes the pointer to the worker when it creates it.
    // Null, the value while connected, makes the worker copy the live connection.
    dialog->setze_verbindung(temporaer.get());
    dialog->starte_sql_ausgabe(0);
    dialog->exec();
    // The dialog goes before the temporary connection, because it and its worker hold only a plain
    // pointer to it.
    delete dialog.data();
    // release() gives up the ownership first, so the pointer is not deleted a second time at the
    // end of the scope.
    if (temporaer) loesche_verbindung(temporaer.release());
}

// The returned text is either the reason for not running or the script's report. After a caught
// error, which is reported on the spot, it is empty.
CQString CAssetDbSetting::fuehre_sql_skript_aus(const CQString& datei)
{
    // The script runs on the page's own database.
    if (!fart.ist_verbunden()) return CQString(tr("Datenbank ist nicht verbunden !"));
    // Asked again although AusfuehrenSQL_slot has done so: a call that does not come through the
    // slot meets the same conditions.
    if (!assetsim::darf_datenbank_verwalten()) return CQString(tr("Funktion nur für Administratoren verfügbar."));
    CCDataBase* verbindung = fart.zustand().verbindung.get();
    if (!verbindung) return CQString(tr("Datenbank ist nicht verbunden !"));
    try {
        return CImport::fuehre_sql_skript_aus(datei, *verbindung);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
    }
    return CQString();
}

void CAssetDbSetting::AusfuehrenSQL_slot()
{
    if (!fart.ist_verbunden()) {
        box(gib_hauptwidget(), QMessageBox::Information, tr("Funktion nur verfügbar, wenn Datenbank verbunden ist."));
        return;
    }
    if (!darf_verwalten(this)) return;
    const QString start = QFileInfo(gib_support_dir(false).absolutePath()).absoluteFilePath() +
                          QStringLiteral("/") + QStringLiteral("sql") + QStringLiteral("/");
    const QString datei =
        QFileDialog::getOpenFileName(this, tr("SQL-Script auswählen"), start, tr("SQL-Script (*.sql)"));
    if (datei.isEmpty()) return;
    const CQString bericht = fuehre_sql_skript_aus(CQString(datei));
    // Empty also when the run ended in an error that has already been reported, so no second
    // window follows.
    if (bericht.isEmpty()) return;
    QPointer<CCMessageBox> b = new CCMessageBox(gib_hauptwidget(), gib_programmname());
    b->setze_text(bericht);
    b->setze_dateityp(CQString(tr("HTML-Datei (*.html)")), CQString("html"));
    b->setze_icon(1);
    b->neue_titelzeile(CQString(tr("Bericht Ausführung SQL-Befehle:")));
    // Moves the view back to the beginning, so a long report opens at its first line.
    b->bewege_cursor(QTextCursor::Start, false);
    b->resize(900, 300);
    b->exec();
    if (b) b->deleteLater();
}

void CAssetDbSetting::dbauswahl_slot()
{
    const int typ = gib_datenbanktyp(fart.einstellungen().gib_db_treiber());
    const CQString datei = waehle_datenbankdatei(this, typ, CQString(form->eDB->text()));
    if (datei.isEmpty()) return;
    // Changes only the field; the name is stored when speichere_einstellungen runs before
    // connecting.
    form->eDB->setText(datei);
    // For a type without a host, an entry left over from another driver would otherwise be stored
    // along with the file.
    if (!braucht_host(typ)) form->eHost->clear();
}

void CAssetDbSetting::dbdriverauswahl_slot(int aindex)
{
    const int typ = gib_typ_zur_auswahl(ftreiber, aindex);
    // Stored at once, without waiting for the connect button, since the status display and the
    // file selection take the type from the settings.
    fart.einstellungen().setze_db_treiber(gib_treibername(typ));
    form->filpushButton->setToolTip(gib_dateiauswahl_text(typ));
    // Choosing the type without a database leaves the action buttons as they are; it does not
    // disable them.
    if (typ != kOhneDatenbank) setze_aktionen_aktiv(true);
    zeige_verbindungsstatus();
}

void CAssetDbSetting::sqldebug_slot(int)
{
    // Read from the spin box rather than from the signal's argument. The value is kept for later
    // and takes effect on an open connection immediately.
    fart.zustand().sql_debug = form->sSQLdebug->value();
    wende_sql_debug_an();
}

CAssetSimulationDbSetting::CAssetSimulationDbSetting(QWidget* parent, CAsset_Simulation* modul, const CQString& name)
    : CAssetDbSetting(gib_simulationsdatenbank_art(), parent, modul, name)
{
}

CAssetMengeDbSetting::CAssetMengeDbSetting(QWidget* parent, CAsset_Simulation* modul, const CQString& name)
    : CAssetDbSetting(gib_mengendatenbank_art(), parent, modul, name)
{
}

// ---- the SQL listing ----

CAssetSQLThreadBasis::CAssetSQLThreadBasis(const SAssetDbArt& art, QWidget* parent, const CQString& name)
    : CCDiagLog(parent, name), fart(art)
{
}

CAssetSQLThreadBasis::~CAssetSQLThreadBasis() = default;

// Mode 0 is the one that produces a listing; for another value the worker's run returns without
// writing. Title, file type and progress bar are prepared before the thread starts, because the
// worker writes into this dialog.
void CAssetSQLThreadBasis::starte_sql_ausgabe(int amodus)
{
    fmodus = amodus;
    CQString titel;
    if (fmodus == 0) {
        setWindowTitle(tr("SQL Befehle"));
        // Translated in the page's context, where the record's texts are marked; this class's own
        // tr() would look elsewhere.
        titel = CQString(QCoreApplication::translate("CAssetDbSetting", fart.sql_titel));
        neue_titelzeile(titel);
        setze_dateityp(CQString(tr("SQL-File (*.sql)")), CQString("sql"));
    }
    if (fprogressbar) {
        fprogressbar->setMaximum(kFortschrittMaximum);
        fprogressbar->hide();
    }
    // Has to be set before the worker can finish, since thread_beendet closes the dialog when it
    // is not to be held open, and the listing would vanish unread.
    setze_offen_halten();
    starte_thread(new CAssetShowSQLThreadBasis(fart, fverbindung, this, fmodus, titel));
}

void CAssetSQLThreadBasis::thread_beendet()
{
    ::setze_wartecursor(false);
    if (fprogressbar) fprogressbar->setMaximum(kFortschrittMaximum);
    setze_fortschritt(static_cast<unsigned int>(kFortschrittMaximum));
    // The closing line is written only after a run without errors. Otherwise the log gets an error
    // entry under the record's class name, a signal sounds and the dialog stays open.
    if (ist_fehlerfrei()) {
        if (!ist_offen_halten()) close();
        neue_textzeile(CQString(tr("- Vorgang beendet -")), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString(fart.log_klasse),
                              CQString(tr("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    }
}

void CAssetSQLThreadBasis::reject()
{
    // Escape and the close button are turned away while the worker runs. It still writes into this
    // dialog, and slotShow_SQL deletes the dialog and the temporary connection as soon as exec()
    // returns.
    if (gib_thread() && !gib_thread()->isFinished()) {
        signalton();
        return;
    }
    CCDiagLog::reject();
}

CAssetSimuSQLThread::CAssetSimuSQLThread(QWidget* parent, const CQString& name)
    : CAssetSQLThreadBasis(gib_simulationsdatenbank_art(), parent, name)
{
}

CAssetMengeSQLThread::CAssetMengeSQLThread(QWidget* parent, const CQString& name)
    : CAssetSQLThreadBasis(gib_mengendatenbank_art(), parent, name)
{
}

// Keeps the connection and the log as plain pointers without owning them; both must exist until
// run has ended. A null connection is allowed and stands for copying the live one.
CAssetShowSQLThreadBasis::CAssetShowSQLThreadBasis(const SAssetDbArt& art, CCDataBase* verbindung, CCBaseLog* log,
                                                   int amodus, const CQString& atext)
    : flog(log), fmodus(amodus), ftext(atext), fart(art), fverbindung(verbindung)
{
}

void CAssetShowSQLThreadBasis::run()
{
    if (fmodus != 0 || !flog) return;
    // Errors are caught inside the thread, because an exception that leaves QThread::run would end
    // the whole program.
    try {
        fart.schreibe_sql_befehle(fverbindung, flog, ftext);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
    }
}

CAssetSimuShowSQLThread::CAssetSimuShowSQLThread(CCDataBase* verbindung, CCBaseLog* log, int amodus,
                                                 const CQString& atext)
    : CAssetShowSQLThreadBasis(gib_simulationsdatenbank_art(), verbindung, log, amodus, atext)
{
}

CAssetMengeShowSQLThread::CAssetMengeShowSQLThread(CCDataBase* verbindung, CCBaseLog* log, int amodus,
                                                   const CQString& atext)
    : CAssetShowSQLThreadBasis(gib_mengendatenbank_art(), verbindung, log, amodus, atext)
{
}
