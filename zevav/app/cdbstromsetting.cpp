/*
 * Shows and changes the database settings and opens or closes the connection. Values pass from the
 * settings into the form through lese_einstellungen() and back through uebernehme_einstellungen(),
 * while the option slots store their value at once. SlotDatabase() is the switch: when connected
 * it clears the memory and disconnects, otherwise it stores the input and calls
 * verbinde_datenbank(), which checks version, tables and access before it accepts the connection.
 * The flag fautotest, shared with the database layer, decides whether missing tables may be
 * created; aktualisiere() afterwards matches the widgets to the state reached.
 */
#include "zevav/app/cdbstromsetting.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/app/dbseite_intern.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/start_modul.h"
#include "zevav/app/start_verbindungen.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/db/datenbank_verwaltung.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "users/anmeldung/cuserman.h"
#include "users/db/cbvdatabase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

QString tr_s(const char* text) { return QCoreApplication::translate("CDbStromsetting", text); }

void info(const QString& text) { CQCat::gib_instanz()->info(CQString(text)); }
void warnung(const QString& text) { CQCat::gib_instanz()->warn(CQString(text)); }
void fehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

void kritisch(QWidget* eltern, const QString& text) { melde_kritisch(eltern, gib_programmname(), CQString(text)); }

// Comes from the stored setting and not from the combo box. dbdriverauswahl_slot() therefore
// stores a new choice before it refreshes the page.
int gespeicherte_art() { return gib_datenbanktyp(gib_text_einstellung("/Database/DB-Treiber")); }

bool darf_aendern(const char* schluessel) { return ist_einstellung_aenderbar(schluessel, ist_orvesta_admin()); }

using dbseite::frage_ja;

void hinweis(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::NoButton, eltern);
    box.addButton(tr_s("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// Restores the cursor on every way out.
struct CWartecursor {
    CWartecursor() { setze_wartecursor(true); }
    ~CWartecursor() { setze_wartecursor(false); }
};

void leere_arbeitsspeicher()
{
    // A registered service takes the place of the module's own clearing. With neither of them
    // nothing happens.
    if (const auto& eigene = gib_dbstrom_dienste().leere_arbeitsspeicher)
        eigene();
    else if (CUX_Zevav* modul = gib_zevav_modul())
        modul->verwerfe_alle_daten();
}

// Saves the data held without a database. False makes SlotDatabase() give up connecting, so that
// the memory is not cleared; without a service and a module there is nothing to save and the
// result is true.
bool sichere_daten()
{
    if (const auto& eigene = gib_dbstrom_dienste().sichere_daten) return eigene();
    CUX_Zevav* modul = gib_zevav_modul();
    if (!modul) return true;
    modul->schliesse_datenfenster(false, 0);
    return modul->sichere_datendateien(false);
}

// The user may rebuild tables by the server's word, not by the command line.
bool darf_tabellen_neu_anlegen() { return ist_service_modus() && ist_administrator(); }

bool hat_zugriff()
{
    // Without user management everyone has access. With it, either a group id other than -1 or the
    // right 5 is enough.
    if (!mit_benutzerverwaltung()) return true;
    return CUserMan::gib_meine_gruppenid() != -1 || CUserMan::gib_my_right() == 5;
}

}  // namespace

SDbStromDienste& gib_dbstrom_dienste()
{
    // One shared set of hooks. The page reads them at the time of use, so they can be filled after
    // it was built.
    static SDbStromDienste dienste;
    return dienste;
}

CDbStromsetting::CDbStromsetting(QWidget* eltern, CZevavEinstellungen* einstellungen, const CQString& name)
    : QWidget(eltern)
{
    if (!name.isEmpty()) setObjectName(name);
    ui_stromdatabase.setupUi(this);
    feinstellungen = einstellungen;
    fautotest = false;
    fsqldebug = 0;
    // Read before the signals are connected, so that the first filling of the form stores nothing
    // and opens no notices.
    lese_einstellungen();
    setze_freigaben();

    Ui_stromdatabase& ui = ui_stromdatabase;
    connect(ui.bConnect, &QPushButton::clicked, this, &CDbStromsetting::SlotDatabase);
    connect(ui.push_unlock, &QPushButton::clicked, this, &CDbStromsetting::SlotUnlock);
    connect(ui.push_globallock, &QPushButton::clicked, this, &CDbStromsetting::SlotGlobalUnlock);
    connect(ui.xAutoTest, &QCheckBox::toggled, this, &CDbStromsetting::SlotAutoTest);
    connect(ui.filpushButton, &QPushButton::released, this, &CDbStromsetting::dbauswahl_slot);
    // activated comes only from a choice by the user, so filling the list in lese_einstellungen()
    // does not count as a change of driver.
    connect(ui.cDriver, QOverload<int>::of(&QComboBox::activated), this, &CDbStromsetting::dbdriverauswahl_slot);
    connect(ui.push_delete, &QPushButton::released, this, &CDbStromsetting::slotCreateTables);
    connect(ui.zeige_sql, &QPushButton::released, this, &CDbStromsetting::slotShow_SQL);
    connect(ui.clearButton, &QPushButton::released, this, &CDbStromsetting::clearaktion_slot);
    connect(ui.sSQLdebug, QOverload<int>::of(&QSpinBox::valueChanged), this, &CDbStromsetting::sqldebug_slot);
    connect(ui.folderButton, &QPushButton::released, this, &CDbStromsetting::docfolder_slot);
    connect(ui.importherstellerButton, &QPushButton::released, this, &CDbStromsetting::importhersteller_slot);
    connect(ui.AusfuehrenSQLButton, &QPushButton::released, this, &CDbStromsetting::AusfuehrenSQL_slot);
    // clicked, unlike toggled, is not emitted by setChecked(). The lambda drops the signal's
    // value, because the slot reads the box itself.
    connect(ui.xAutocon, &QCheckBox::clicked, this, [this]() { xAutocon_slot(); });
    connect(ui.xTempTable, QOverload<int>::of(&QSpinBox::valueChanged), this, &CDbStromsetting::xTempTable_slot);
    connect(ui.pruefButton, &QPushButton::released, this, &CDbStromsetting::pruefaktion_slot);
    connect(ui.clearTempButton, &QPushButton::released, this, &CDbStromsetting::cleartempaktion_slot);
    connect(ui.copyButton, &QPushButton::released, this, &CDbStromsetting::copydbaktion_slot);
    connect(ui.xEinlesenVU, &QCheckBox::toggled, this, &CDbStromsetting::xEinlesenVU_slot);
    connect(ui.xVirtuell_in_Real, &QCheckBox::toggled, this, &CDbStromsetting::xVirtuell_in_Real_slot);
    aktualisiere();

    // Outside service mode the two buttons that clear or create tables are not shown at all,
    // whatever setze_wartungsknoepfe() enables.
    if (!ist_service_modus()) {
        ui.clearButton->hide();
        ui.push_delete->hide();
    }
    dbseite::setze_skriptknopf(ui.AusfuehrenSQLButton);
}

CDbStromsetting::~CDbStromsetting() = default;

void CDbStromsetting::lese_einstellungen()
{
    Ui_stromdatabase& ui = ui_stromdatabase;
    ui.copyButton->hide();
    ui.eHost->setText(gib_text_einstellung("/Database/DB-Host"));
    ui.eDB->setText(gib_text_einstellung("/Database/DB-Name"));
    ui.eUser->setText(gib_text_einstellung("/Database/DB-User"));
    ui.ePass->setText(gib_db_passwort());
    {
        // This method runs again through datenbankseite_zeigen, when the slots are connected.
        // Without the blockers, loading would store the values again, and a changed check box
        // would open its notice.
        const QSignalBlocker a(ui.sSQLdebug);
        const QSignalBlocker b(ui.xTempTable);
        const QSignalBlocker c(ui.xAutocon);
        const QSignalBlocker d(ui.xEinlesenVU);
        const QSignalBlocker e(ui.xVirtuell_in_Real);
        ui.sSQLdebug->setValue(fsqldebug);
        ui.xTempTable->setValue(gib_temptable_modus());
        const bool ohne = gespeicherte_art() == eOhneDatenbank;
        setze_mit_datenbank(!ohne);
        // Without a database the box is shown off, whatever the setting says; the setting itself
        // is not touched here.
        ui.xAutocon->setChecked(!ohne && einstellung_ist_ja("/Privat/DB-Verbindung"));
        ui.xEinlesenVU->setChecked(einstellung_ist_ja("/Privat/Einlesen-VU"));
        ui.xVirtuell_in_Real->setChecked(einstellung_ist_ja("/Database/Netze_Virtuell_in_Real"));
    }
    const CQString treiber =
        fuelle_treiberauswahl(ftreiber_index, ui.cDriver, gib_text_einstellung("/Database/DB-Treiber"), 2);
    // Writes back the driver the list settled on, so that the setting and the combo box agree
    // before the type is derived from the index.
    setze_einstellung_wert("/Database/DB-Treiber", treiber);
    const int art = gib_typ_zur_auswahl(ftreiber_index, ui.cDriver->currentIndex());
    // SQLite needs a file name, so an empty setting gets a default, in the setting and in the
    // field alike.
    if (art == eSQLite && gib_text_einstellung("/Database/DB-Name").isEmpty()) {
        setze_einstellung_wert("/Database/DB-Name", CQString("orvesta.sqlite"));
        ui.eDB->setText(QStringLiteral("orvesta.sqlite"));
    }
    // Leaving "ohne Datenbank" saves the data held in memory once, when
    // the user connects; choosing another driver alone changes nothing.
    fwar_ohne_datenbank = art == eOhneDatenbank;
    // SlotDatabase() clears this flag once the data are saved. If connecting fails after that, the
    // next attempt does not save them again.
    fumschalten_offen = true;
    {
        const QSignalBlocker a(ui.xAutoTest);
        ui.xAutoTest->setChecked(fautotest);
    }
    ui.anz_lock_netz->setText(QStringLiteral("-"));
    ui.anz_lock_stoe->setText(QStringLiteral("-"));
    ui.anz_lock_schaeden->setText(QStringLiteral("-"));
    ui.importherstellerButton->show();
    if (ist_oesterreich_variante()) {
        ui.tl_lock_struktur->hide();
        ui.anz_lock_struktur->hide();
    }
    if (!verwendet_region()) {
        ui.tl_lock_region->hide();
        ui.anz_lock_region->hide();
    }
    if (!verwendet_standort()) {
        ui.tl_lock_standort->hide();
        ui.anz_lock_standort->hide();
    }
    aktualisiere();
    ui.folderLabel->setText(gib_text_einstellung("/Orvesta/DocUploadFolder"));
}

// Works from the stored driver and not from unsaved input. It can be called at any time to bring
// the buttons and fields in line with the connection.
void CDbStromsetting::aktualisiere()
{
    Ui_stromdatabase& ui = ui_stromdatabase;
    const int art = gespeicherte_art();
    const bool mit = art != eOhneDatenbank;
    for (QWidget* w : {static_cast<QWidget*>(ui.bConnect), static_cast<QWidget*>(ui.zeige_sql),
                       static_cast<QWidget*>(ui.xAutocon), static_cast<QWidget*>(ui.xAutoTest),
                       static_cast<QWidget*>(ui.xEinlesenVU), static_cast<QWidget*>(ui.sSQLdebug),
                       static_cast<QWidget*>(ui.xVirtuell_in_Real)})
        w->setEnabled(mit);
    const bool verbunden = CImport::ist_datenbank_verbunden();
    aktualisiere_status(verbunden);
    setze_verbindungsknoepfe(verbunden, art, ui.eDB, ui.bConnect, ui.filpushButton);
}

void CDbStromsetting::aktualisiere_status(bool aktiv)
{
    Ui_stromdatabase& ui = ui_stromdatabase;
    // The caller's word is not enough: the lock counts and the buttons for checking and for
    // temporary data also need a connection that is really open.
    const bool v = aktiv && CImport::ist_datenbank_verbunden();
    zeige_lockanzahl(v);
    zeige_globalen_lock(aktiv);
    ui.clearTempButton->setEnabled(v);
    ui.pruefButton->setEnabled(v && ist_administrator());
    setze_wartungsknoepfe(aktiv);
    // The connection fields can be edited only while disconnected, so that they do not drift away
    // from the open connection.
    setze_verbindungsfelder(!v);
}

void CDbStromsetting::setze_wartungsknoepfe(bool e)
{
    Ui_stromdatabase& ui = ui_stromdatabase;
    // Service mode opens the maintenance buttons; customer version 2 together with
    // ist_orvesta_admin() counts the same here.
    const bool modus = ist_service_modus() || (gib_ovmisc_kundenversion() == 2 && ist_orvesta_admin());
    const bool sql = e && modus && CImport::ist_datenbank_verbunden() && ist_administrator();
    // Clearing and creating tables need the automatic table check on top of the rest. A connected
    // administrator in service mode with fautotest off can run an SQL script, but neither of these
    // two.
    ui.clearButton->setEnabled(sql && fautotest);
    ui.push_delete->setEnabled(sql && fautotest);
    ui.AusfuehrenSQLButton->setEnabled(sql);
}

void CDbStromsetting::setze_verbindungsfelder(bool e)
{
    Ui_stromdatabase& ui = ui_stromdatabase;
    const std::pair<QWidget*, const char*> felder[] = {{ui.eHost, "/Database/DB-Host"},
                                                       {ui.eDB, "/Database/DB-Name"},
                                                       {ui.eUser, "/Database/DB-User"},
                                                       {ui.ePass, "/Database/DB-Passwort"},
                                                       {ui.cDriver, "/Database/DB-Treiber"}};
    // Each field also depends on whether its own setting may be changed, so some can stay locked
    // while disconnected.
    for (const auto& feld : felder) feld.first->setEnabled(e && darf_aendern(feld.second));
}

void CDbStromsetting::setze_freigaben()
{
    Ui_stromdatabase& ui = ui_stromdatabase;
    ui.folderButton->setEnabled(darf_aendern("/Orvesta/DocUploadFolder"));
    ui.xAutocon->setEnabled(darf_aendern("/Privat/DB-Verbindung"));
    ui.xEinlesenVU->setEnabled(darf_aendern("/Privat/Einlesen-VU"));
    ui.xVirtuell_in_Real->setEnabled(darf_aendern("/Database/Netze_Virtuell_in_Real"));
}

// Stores the input and returns false, after a message, when something required is missing. The
// driver and the check boxes are stored first in any case; host, database name, user and password
// follow only when the check passes, so a refusal leaves the former four in place.
bool CDbStromsetting::uebernehme_einstellungen()
{
    Ui_stromdatabase& ui = ui_stromdatabase;
    const int art = gib_typ_zur_auswahl(ftreiber_index, ui.cDriver->currentIndex());
    setze_einstellung_wert("/Database/DB-Treiber", gib_treibername(art));
    // lese_einstellungen() shows this box off when there is no database. Storing it then would
    // wipe out the user's choice for a later connection.
    if (art != eOhneDatenbank) setze_db_verbindung(ui.xAutocon->isChecked());
    setze_einlesen_vu(ui.xEinlesenVU->isChecked());
    setze_netze_virtuell_in_real(ui.xVirtuell_in_Real->isChecked());

    const CQString host(ui.eHost->text().trimmed());
    const CQString name(ui.eDB->text().trimmed());
    const CQString benutzer(ui.eUser->text().trimmed());
    // Not trimmed, unlike the other fields, because blanks can be part of a password.
    const CQString passwort(ui.ePass->text());
    const CQString anwender = gib_text_einstellung("/Privat/Anwender");

    QString fehlt;
    // What is required depends on the driver. The checks form a chain, so the user sees one gap at
    // a time: first the host, then the database, then the user.
    if (art != eOhneDatenbank) {
        if (braucht_host(art) && host.isEmpty())
            fehlt = tr_s("Angabe für Host fehlt !");
        else if (name.isEmpty())
            fehlt = tr_s("Angabe für Datenbank fehlt !");
        else if (braucht_benutzer(art) && benutzer.isEmpty())
            fehlt = tr_s("Angabe für Benutzer fehlt !");
    }
    // The application user is required even without a database, but is named only when nothing
    // else is missing.
    if (fehlt.isEmpty() && anwender.isEmpty()) fehlt = tr_s("Angabe für Anwender fehlt !");
    if (!fehlt.isEmpty()) {
        kritisch(this, fehlt);
        return false;
    }
    setze_einstellung_wert("/Database/DB-Host", host);
    setze_einstellung_wert("/Database/DB-Name", name);
    setze_einstellung_wert("/Database/DB-User", benutzer);
    setze_db_passwort(passwort);
    setze_sql_debuglevel(ui.sSQLdebug->value());
    return true;
}

void CDbStromsetting::setze_autotest(bool an)
{
    fautotest = an;
    // The page and the database layer hold the flag separately. Changing it through this method
    // keeps both equal.
    CIDataBase::setze_automatische_tabellenpruefung(an);
}

void CDbStromsetting::setze_db_verbindung(bool an) { setze_einstellung_wert("/Privat/DB-Verbindung", an); }
void CDbStromsetting::setze_einlesen_vu(bool an) { setze_einstellung_wert("/Privat/Einlesen-VU", an); }
void CDbStromsetting::setze_netze_virtuell_in_real(bool an)
{
    setze_einstellung_wert("/Database/Netze_Virtuell_in_Real", an);
}
void CDbStromsetting::setze_temptable(unsigned wert)
{
    setze_einstellung_wert("/Database/temptable", wert);
}

void CDbStromsetting::SlotAutoTest(bool aon)
{
    // The flag has to be set first, because setze_wartungsknoepfe() reads it.
    setze_autotest(aon);
    setze_wartungsknoepfe(aon);
}

// Puts the flag back to what the check box shows. verbinde_datenbank() calls this on its ways out
// after opening, because it may have switched the flag on by itself for a new SQLite file.
void CDbStromsetting::xAutoTest_slot()
{
    setze_autotest(ui_stromdatabase.xAutoTest->isChecked());
    setze_wartungsknoepfe(true);
}

void CDbStromsetting::xAutocon_slot() { setze_db_verbindung(ui_stromdatabase.xAutocon->isChecked()); }

void CDbStromsetting::xTempTable_slot(int)
{
    setze_temptable(static_cast<unsigned>(ui_stromdatabase.xTempTable->value()));
}

void CDbStromsetting::sqldebug_slot(int)
{
    // Kept in the page as well, since SlotDatabase() skips reading the data when the level is
    // above 2.
    fsqldebug = ui_stromdatabase.sSQLdebug->value();
    setze_sql_debuglevel(fsqldebug);
}

void CDbStromsetting::xEinlesenVU_slot(bool aon)
{
    // Only the setting changes here; data already in memory stay as they were read. That is why
    // the notice asks for a restart or a new read after switching on.
    setze_einlesen_vu(ui_stromdatabase.xEinlesenVU->isChecked());
    const QString text = aon ? tr_s("Achtung: Nach dem Umschalten entweder Orvesta beenden ") + "\n" +
                                   tr_s("oder die Daten über den Datenabgleich neu einlesen!")
                             : tr_s("Achtung: Das Einlesen sehr vieler einzelner VU's (> 2000) ") + "\n" +
                                   tr_s("bei der Auswertung oder bei der Störungsliste kann dann sehr lange dauern!");
    hinweis(this, tr_s("Einlesen Versorgungsstufen beim Verbinden mit DB"), text);
}

void CDbStromsetting::xVirtuell_in_Real_slot(bool aon)
{
    setze_netze_virtuell_in_real(ui_stromdatabase.xVirtuell_in_Real->isChecked());
    if (aon)
        hinweis(this, tr_s("Virtuelle Netze werden als 'reale' Netze eingelesen."),
                tr_s("Achtung:\n- die Mutternetze werden nicht eingelesen") + "\n" +
                    tr_s("- die 'virtuellen' Netze müssen quantitative Netzdaten haben"));
    else
        hinweis(this, tr_s("Virtuelle Netze"), tr_s("Virtuelle Netze und die zughörigen Mutternetze werden eingelesen."));
}

void CDbStromsetting::docfolder_slot()
{
    const QString ordner = QFileDialog::getExistingDirectory(
        this, tr_s("Dokumentenverzeichnis wählen"), gib_text_einstellung("/Orvesta/DocUploadFolder"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Cancelling gives an empty path and changes nothing. A chosen folder goes to the setting, the
    // label, CInfoBasis and the optional service, so that the running program uses it at once.
    if (ordner.isEmpty()) return;
    const CQString wert(ordner);
    setze_einstellung_wert("/Orvesta/DocUploadFolder", wert);
    ui_stromdatabase.folderLabel->setText(ordner);
    CInfoBasis::setze_dokumentenordner(wert);
    const auto& dienste = gib_zevav_einstellungsdienste();
    if (dienste.setze_dokumentordner) dienste.setze_dokumentordner(wert);
}

void CDbStromsetting::dbauswahl_slot()
{
    const int art = gespeicherte_art();
    const CQString datei = waehle_datenbankdatei(this, art, CQString(ui_stromdatabase.eDB->text()));
    if (datei.isEmpty()) return;
    ui_stromdatabase.eDB->setText(datei);
    // A driver without a host gets an empty host field, so that an entry left from another driver
    // is not stored with the file.
    if (!braucht_host(art)) ui_stromdatabase.eHost->clear();
}

void CDbStromsetting::dbdriverauswahl_slot(int aindex)
{
    const int art = gib_typ_zur_auswahl(ftreiber_index, aindex);
    // Stored at once and not only on connecting, because aktualisiere() derives the type from the
    // setting and would otherwise show the state for the previous driver.
    setze_einstellung_wert("/Database/DB-Treiber", gib_treibername(art));
    ui_stromdatabase.filpushButton->setToolTip(gib_dateiauswahl_text(art));
    aktualisiere();
    setze_mit_datenbank(art != eOhneDatenbank);
}

void CDbStromsetting::copydbaktion_slot() { kopiere_datenbank(); }

void CDbStromsetting::SlotDatabase()
{
    setze_wartecursor(true);
    CUX_Zevav* modul = gib_zevav_modul();
    if (CImport::ist_datenbank_verbunden()) {
        int netze = 0, netze_offen = 0, stoerungen = 0, stoerungen_offen = 0, schaeden = 0, schaeden_offen = 0;
        zaehle_offene_fenster(netze, netze_offen, stoerungen, stoerungen_offen, schaeden, schaeden_offen);
        // The open windows decide whether to ask, the unsaved ones decide the wording. With netze
        // = 2, netze_offen = 1 and the rest 0, the question appears and speaks of saving; with
        // netze_offen = 0 it speaks only of closing windows.
        const bool ungesichert = netze_offen + stoerungen_offen + schaeden_offen > 0;
        if (netze + stoerungen + schaeden > 0) {
            // The wait cursor is switched off for the question. A refusal returns right after it,
            // with the connection still open and the cursor already normal.
            setze_wartecursor(false);
            const QString text = ungesichert ? tr_s("Alle Daten sichern -- anschließend Arbeitsspeicher löschen ?")
                                             : tr_s("Alle Fenster schliessen -- anschließend Arbeitsspeicher löschen ?");
            if (!frage_ja(this, text, true)) return;
            setze_wartecursor(true);
        }
        // The memory is cleared while the database is still open; only then is the connection
        // closed, and the one for damages after it if a service exists.
        leere_arbeitsspeicher();
        schliesse_zevav_datenbank();
        if (const auto& trenne = gib_dbstrom_dienste().trenne_schadensdatenbank) trenne();
        info(tr_s("Verbindung zur Datenbank abgebaut"));
    } else {
        bool weiter = true;
        if (fwar_ohne_datenbank && fumschalten_offen) {
            // The data held without a database go to their files first.
            weiter = sichere_daten();
            if (weiter) fumschalten_offen = false;
        }
        // If the data could not be saved, the memory stays untouched and no connection is tried.
        if (weiter) {
            leere_arbeitsspeicher();
            // The order matters: verbinde_datenbank() takes the driver and the database name from
            // the settings, so the input must be stored first. Incomplete input ends the attempt
            // here, after the memory was cleared.
            if (uebernehme_einstellungen() && verbinde_datenbank()) {
                // From level 3 on the connection is opened, but the data are not read; at levels 0
                // to 2 the module reads them.
                if (fsqldebug > 2)
                    melde_warnung(this, gib_programmname(),
                                  CQString(tr_s("SQL-Debug Level %1:\nDatenbank wird NICHT eingelesen !").arg(fsqldebug)));
                else if (modul)
                    modul->SlotDBeinlesen();
            }
        }
    }
    aktualisiere();
    setze_wartecursor(false);
}

// Opens the database and accepts it only after the checks of version, tables and access. A failure
// after the attempt to open closes the database again and resets the table flag. False therefore
// leaves no connection behind.
bool CDbStromsetting::verbinde_datenbank()
{
    // Checked before opening, because the user's rights come from the user management and are
    // needed below.
    if (mit_benutzerverwaltung() && !ist_bv_datenbank_offen()) {
        kritisch(this, tr_s("Benutzerverwaltungs-Datenbank ist nicht verbunden !"));
        return false;
    }
    {
        CWartecursor cursor;
        if (gib_db_typ() == eSQLite) {
            const QString name = gib_text_einstellung("/Database/DB-Name");
            // SQLite creates a missing file when it is opened. A file found neither under its name
            // nor in the working directory is thus new and empty, and its tables must be created,
            // so the flag goes on for this attempt even if the check box is off.
            if (!QFileInfo::exists(name) &&
                !QFileInfo::exists(gib_arbeitsverzeichnis_dir().absolutePath() + QLatin1Char('/') + name))
                fautotest = true;
        }
        // The database layer checks and creates tables while the flag is on.
        CIDataBase::setze_automatische_tabellenpruefung(fautotest);
        if (!oeffne_zevav_datenbank()) {
            const QString text = tr_s("Verbindung zur Zevav-Datenbank fehlgeschlagen");
            if (!gib_db_meldung().isEmpty()) fehler(gib_db_meldung());
            fehler(text);
            schliesse_zevav_datenbank();
            // The message below waits for the user, so the wait cursor is taken back before it.
            setze_wartecursor(false);
            kritisch(this, text);
            xAutoTest_slot();
            return false;
        }
        info(tr_s("Verbindung zur Zevav-Datenbank aufgebaut"));
        if (feinstellungen) feinstellungen->setze_zeitformat_auswahl(ist_oracle());
    }
    // Common way out once the database is open. It returns false, so that callers can return its
    // result directly; an empty text logs nothing and is used where the cause needs no further
    // entry.
    const auto abbruch = [this](const QString& text) {
        if (!text.isEmpty()) fehler(text);
        schliesse_zevav_datenbank();
        xAutoTest_slot();
        return false;
    };
    // Missing tables are acceptable only while the flag allows them to be created; otherwise the
    // connection ends here.
    if (pruefe_fehlende_tabellen(fautotest) && !fautotest) return abbruch(tr_s("Verbindung zur Datenbank abgebaut"));

    bool zugriff = hat_zugriff();
    const bool eingeschraenkt = !ist_administrator();
    const int version = pruefe_db_version();
    // Result 1 stops everyone. Result 2 stops only users without the administrator right, and an
    // administrator goes on to the table check.
    if (version == 1 || (version == 2 && eingeschraenkt)) return abbruch(QString());

    QStringList liste;
    bool ok = true;
    {
        CWartecursor cursor;
        // Fills liste with the lines that the question below shows to the user before tables are
        // deleted.
        ok = pruefe_zevav_tabellen_teil1(&liste);
    }
    if (!ok) {
        // Tables are dropped only for a user who may use the database and
        // holds the administrator right as the server knows it.
        if (!ist_service_modus()) {
            kritisch(this, tr_s("Die Orvesta Tabellenstruktur hat sich geändert") + "<BR><BR>" +
                               tr_s("Kontaktieren Sie Ihren Administrator") + "<BR>" +
                               tr_s("oder starten Sie Orvesta im Service-Modus !") + "<BR>");
            return abbruch(QString());
        }
        // Missing access is named before the missing administrator right, so a user who lacks both
        // reads about the access.
        if (!zugriff || !darf_tabellen_neu_anlegen()) {
            const QString grund = !zugriff ? tr_s("Der Anwender besitzt keine Zugriffsrechte !!")
                                           : tr_s("Funktion nur für Administratoren verfügbar.");
            warnung(grund);
            kritisch(this, tr_s("Die Orvesta Tabellenstruktur hat sich geändert") + "<BR><BR>" + grund);
            return abbruch(QString());
        }
        // The box is a child of the page and can be deleted with it while exec() waits. The
        // QPointer then becomes null, and the deleteLater() below is skipped.
        QPointer<CCMessageBox> box =
            new CCMessageBox(this, CQString(tr_s("Orvesta - Tabellenupdate")));
        box->haenge_text_an(CQString(tr_s("Die Orvesta Tabellenstruktur hat sich geändert.") + "<BR>" +
                                     tr_s("Sichern Sie ggf. die Daten mit der vorherigen Programm Version !") +
                                     "<BR><BR>"));
        for (const QString& zeile : liste) box->haenge_text_an(CQString(zeile));
        box->haenge_text_an(CQString(QStringLiteral("<BR><BR>")));
        box->haenge_text_an(CQString("<B>" + tr_s("ACHTUNG: Sämtliche Daten der fehlerhaften Tabellen werden") +
                                     "<BR>" + tr_s("OHNE Sicherung in der Datenbank gelöscht !!!") + "<BR></B>"));
        box->bewege_cursor(QTextCursor::End, false);
        box->setze_icon(2);
        box->neue_titelzeile(
            CQString("<B>" + tr_s("Sollen die entsprechenden Tabellen jetzt GELÖSCHT und neu angelegt werden ?") +
                     "</B>"));
        box->setze_knoepfe(CQString(tr_s("Ja")), CQString(tr_s("Nein")), CQString(), 2, 2);
        const int antwort = box->exec();
        if (box) box->deleteLater();
        // Only the answer 1 leads to the deletion. Other answers end the connection with the
        // tables untouched.
        if (antwort != 1) return abbruch(QString());
        bool angelegt = false;
        {
            CWartecursor cursor;
            angelegt = erzeuge_basistabellen(false, nullptr);
        }
        if (!angelegt) {
            const QString text = tr_s("Fehler beim Löschen/Anlegen der Tabellen");
            fehler(text);
            kritisch(this, text);
            return abbruch(QString());
        }
        warnung(tr_s("Tabellen gelöscht und neu angelegt"));
        // The access read before the rebuild no longer counts. hat_zugriff() is asked again below
        // and has the last word.
        zugriff = true;
    }

    if (CIDataBase* db = gib_zevav_datenbank()) {
        bool geaendert = false;
        bool problem = false;
        {
            CWartecursor cursor;
            problem = db->pruefe_zevav_tabellen(nullptr, fautotest, false);
            QStringList liste2;
            // The second part runs only when the first one reported nothing and tables may be
            // created, so geaendert and problem are never both true. Both outcomes are only
            // reported; the connection goes on.
            if (!problem && fautotest) geaendert = !db->pruefe_zevav_tabellen_teil2(&liste2);
        }
        if (geaendert) {
            kritisch(nullptr, tr_s("Die Orvesta Tabellenstruktur hat sich geändert") + "<BR><BR>" +
                                  tr_s("Kontaktieren Sie Ihren Administrator") + "<BR>");
            fehler(tr_s("Fehler beim Anlegen von Orvesta Datenbanktabellen"));
        } else if (problem && fautotest) {
            warnung(tr_s("Datenbanktabellen wurden angelegt"));
        }
    }

    if (!zugriff) return abbruch(tr_s("Verbindung zur Datenbank abgebaut"));
    if (!hat_zugriff()) return abbruch(tr_s("Der Anwender besitzt keine Zugriffsrechte !!"));

    pruefe_kundenversion();
    // The tables are settled by now, so the flag returns to the check box. A flag switched on for
    // a new SQLite file does not last into the next connection.
    xAutoTest_slot();
    verbinde_kundendatenbanken();
    const unsigned kv = gib_ovmisc_kundenversion();
    if (kv == 1u || kv == 2u) {
        const CQString text = CImport::Imp_Montearisierung();
        // An error text from this step is logged, but does not undo the connection.
        if (!text.isEmpty()) fehler(text);
    }
    const auto& schaden = gib_dbstrom_dienste().verbinde_schadensdatenbank;
    const SZevavAnbindung& anbindung = gib_zevav_anbindung();
    // Without a service of its own, the damage module is handed to the general hook, provided both
    // exist.
    if (!schaden && anbindung.uebergib_schadensdatenbank && gib_schadensmodul())
        anbindung.uebergib_schadensdatenbank(gib_schadensmodul());
    // A failed connection to the damage database is logged and shown, but the main connection
    // stays and the method still returns true.
    if (schaden && !schaden()) {
        zeige_protokollfenster();
        const QString text = tr_s("Fehler beim Verbinden der Datenbank Schadenserfassung");
        fehler(text);
        kritisch(gib_hauptwidget(), text);
    }
    setze_freigaben();
    return true;
}

// Offers the page to the settings dialog through hooks that know only QWidget. qobject_cast gives
// null for a null pointer or a widget of another class, and the call then does nothing.
void registriere_datenbankseite()
{
    auto& dienste = gib_zevav_einstellungsdienste();
    dienste.erzeuge_datenbankseite = [](QWidget* eltern, CZevavEinstellungen* dialog, const CQString& name) {
        return static_cast<QWidget*>(new CDbStromsetting(eltern, dialog, name));
    };
    dienste.datenbankseite_zeigen = [](QWidget* w) {
        if (auto* seite = qobject_cast<CDbStromsetting*>(w)) seite->lese_einstellungen();
    };
    dienste.datenbankseite_zustand = [](QWidget* w) {
        if (auto* seite = qobject_cast<CDbStromsetting*>(w)) seite->aktualisiere();
    };
    dienste.datenbankseite_aenderbarkeit = [](QWidget* w) {
        if (auto* seite = qobject_cast<CDbStromsetting*>(w)) seite->setze_freigaben();
    };
    dienste.datenbankseite_verbinden = [](QWidget* w) {
        if (auto* seite = qobject_cast<CDbStromsetting*>(w)) seite->SlotDatabase();
    };
    dienste.datenbankseite_uebernehmen = [](QWidget* w) {
        auto* seite = qobject_cast<CDbStromsetting*>(w);
        // A widget that is not this page counts as accepted, so that it does not hold up the
        // dialog. For the page itself, the result says whether the input was complete.
        return !seite || seite->uebernehme_einstellungen();
    };
}
