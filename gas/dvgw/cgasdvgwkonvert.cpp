/*
 * Runs the dialog in which a user picks year and operator, keeps the service login and sees what
 * has already been transferred. A choice runs down a chain: the year list fills the operator list,
 * the operator loads login and status file, and aktualisiere_anzeige() derives from the status
 * texts which buttons may be pressed. An empty status text means that the step is still open. The
 * choice and the login live in the shared dvgw_ variables, which the slots update. fsperre_slots
 * keeps the slots quiet while the code itself fills the fields.
 */
#include "gas/dvgw/cgasdvgwkonvert.h"

#include "gas/dvgw/gasdvgw_zugang.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/plausi/gas_plausi.h"

#include "evaluations/chilfesystem.h"
#include "evaluations/transfer/dvgwzustand.h"
#include "evaluations/transfer/netzregeln.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/certificateinfo.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "gas/model/registrierung_gas.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

CGasDVGWKonvert::CGasDVGWKonvert(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags)
    : CDialog(eltern, name, modal, flags), fjahr(dvgw_jahr), fbetriebsnummer(dvgw_betrieb), fcorpid(dvgw_firmen_id),
      fdvgw_benutzer(dvgw_benutzer), fdvgw_kennwort(dvgw_passwort), fverbose(dvgw_verbose),
      ftestsystem(dvgw_testsystem), fansprech_name(dvgw_ansprechpartner), fansprech_telefon(dvgw_telefon)
{
    if (!name.isEmpty() && objectName().isEmpty()) setObjectName(name);
    fform.setupUi(this);
    setWindowTitle(tr("GAS-Datenübertragung zur DVGW mit XML Webservice 2010"));
    // Locked before the connections are made, so that filling the fields below does not run the
    // slots that store the login.
    fsperre_slots = true;
    dvgw_verbose = false;
    dvgw_testsystem = false;

    auto& f = fform;
    // These connections are resolved by name at run time: a renamed slot still compiles and only
    // gives a warning when the dialog is built.
    connect(f.dirDVGWpushButton, SIGNAL(released()), this, SLOT(DVGWAusgabeordner_slot()));
    // activated() comes only from the user, not from a change by code. That is why
    // fuelle_auswahl() calls the two combo slots itself.
    connect(f.comboJahr, SIGNAL(activated(int)), this, SLOT(comboJahr_slot()));
    connect(f.comboBetrieb, SIGNAL(activated(int)), this, SLOT(comboBetrieb_slot()));
    connect(f.buttonHelp, SIGNAL(released()), this, SLOT(HilfeSlot()));
    connect(f.buttonOk, SIGNAL(released()), this, SLOT(SlotExit()));
    // textChanged(), in contrast, also fires on setText(), so code that fills these fields must
    // set fsperre_slots first.
    connect(f.fDVGWuser, SIGNAL(textChanged(const QString&)), this, SLOT(DVGWuser_slot()));
    connect(f.fDVGWpass, SIGNAL(textChanged(const QString&)), this, SLOT(DVGWpass_slot()));
    connect(f.fNameE, SIGNAL(textChanged(const QString&)), this, SLOT(DVGWName_slot()));
    connect(f.fTelefonE, SIGNAL(textChanged(const QString&)), this, SLOT(DVGWTelefon_slot()));
    connect(f.fVerbosecheck, SIGNAL(stateChanged(int)), this, SLOT(verbose_slot(int)));
    connect(f.fTestsystem, SIGNAL(stateChanged(int)), this, SLOT(testsystem_slot(int)));
    connect(f.Sende_BestandHA, SIGNAL(released()), this, SLOT(SendeBestandHA_slot()));
    connect(f.Sende_BestandDsoGt16, SIGNAL(released()), this, SLOT(SendeBestandDsoGt16bar_slot()));
    connect(f.Sende_BestandDsoLe16, SIGNAL(released()), this, SLOT(SendeBestandDsoLe16bar_slot()));
    connect(f.Sende_BestandGasTechnischeAnlagen, SIGNAL(released()), this,
            SLOT(SendeBestandGasTechnischeAnlagen_slot()));
    connect(f.Sende_EreignisHausanschluss, SIGNAL(released()), this, SLOT(SendeEreignisHausanschluss_slot()));
    connect(f.Lese_BestandHA, SIGNAL(released()), this, SLOT(LeseBestandHA_slot()));
    connect(f.Lese_BestandDsoGt16, SIGNAL(released()), this, SLOT(LeseBestandDsoGt16bar_slot()));
    connect(f.Lese_BestandDsoLe16, SIGNAL(released()), this, SLOT(LeseBestandDsoLe16bar_slot()));
    connect(f.Lese_BestandGasTechnischeAnlagen, SIGNAL(released()), this,
            SLOT(LeseBestandGasTechnischeAnlagen_slot()));
    connect(f.LeseHausanschluss, SIGNAL(released()), this, SLOT(LeseHausanschluss_slot()));
    connect(f.LeseKundenanlage, SIGNAL(released()), this, SLOT(LeseKundenanlage_slot()));
    connect(f.LeseGasTechnischeAnlage, SIGNAL(released()), this, SLOT(LeseGasTechnischeAnlage_slot()));
    connect(f.Sende_BNADaten, SIGNAL(released()), this, SLOT(SendeVuGas_slot()));
    connect(f.Lese_VuGas, SIGNAL(released()), this, SLOT(LeseVuGas_slot()));
    connect(f.Sende_Oderierung, SIGNAL(released()), this, SLOT(SendeOdorieriung_slot()));
    connect(f.Pruefe_Status, SIGNAL(released()), this, SLOT(Pruefe_Status_slot()));
    connect(f.Rufe_Freigabe, SIGNAL(released()), this, SLOT(Rufe_Freigabe_slot()));
    connect(f.ZeigeCertifikat, SIGNAL(released()), this, SLOT(ZeigeCertifikat_slot()));

    setze_anfangszustand();
}

CGasDVGWKonvert::~CGasDVGWKonvert() = default;

// Uses the path field itself for the hint and colours it red; DVGWAusgabeordner_slot() sets it
// back to black once a folder is chosen.
void CGasDVGWKonvert::zeige_ordner_fehlt()
{
    fform.edirDVGWtext->setText(tr("Für Konvertierung DVGW-Ausgabeordner vorgeben"));
    QPalette p = fform.edirDVGWtext->palette();
    p.setColor(QPalette::All, QPalette::Text, Qt::red);
    p.setColor(QPalette::All, QPalette::WindowText, Qt::red);
    fform.edirDVGWtext->setPalette(p);
}

void CGasDVGWKonvert::setze_anfangszustand()
{
    fsperre_slots = true;
    // The previous year is preset: opened in 2024 the dialog starts with "2023". fuelle_auswahl()
    // replaces it if there are no data for that year.
    dvgw_jahr = CQString(QDate::currentDate().addYears(-1).toString(QStringLiteral("yyyy")));
    dvgw_betrieb = CQString();
    for (CQString* t : {&ftransaktionsnummer, &fdatum_bestand_ha, &fdatum_bestand_dso_gt16, &fdatum_bestand_dso_le16,
                        &fdatum_bestand_gta, &fdatum_ereignis_hal, &fdatum_bnadaten, &fdatum_odorierung,
                        &fdatum_status})
        *t = CQString();
    // Emptying the field fires textChanged(); only the lock keeps DVGWpass_slot() from storing an
    // empty password.
    fform.fDVGWpass->clear();
    if (gib_dvgw_ausgabeordner().isEmpty())
        zeige_ordner_fehlt();
    else
        fform.edirDVGWtext->setText(gib_dvgw_ausgabeordner());
    fform.fVerbosecheck->setChecked(dvgw_verbose);
    fform.fTestsystem->setChecked(dvgw_testsystem);
    fsperre_slots = false;
}

// Fills the lists anew at each opening, so years added in the meantime appear. show() returns at
// once; the caller does not wait for the dialog to close.
void CGasDVGWKonvert::oeffne_dvgw_dialog()
{
    fuelle_auswahl(0);
    if (!dvgw_jahr.isEmpty()) comboJahr_slot();
    zeige_soap_info();
    show();
}

// modus 0 fills the years, modus 1 the operators of dvgw_jahr. Modus 0 ends in comboJahr_slot(),
// which calls this method again with modus 1, and that ends in comboBetrieb_slot(), which loads
// the operator's data. Without an output folder the lists are left as they are.
void CGasDVGWKonvert::fuelle_auswahl(int modus)
{
    const QString ordner = gib_dvgw_ausgabeordner();
    // A folder that no longer exists is also removed from the setting, so the next check treats it
    // like one that was never chosen.
    if (!ordner.isEmpty() && !QDir(ordner).exists()) {
        zeige_ordner_fehlt();
        gib_sv_gas_dvgw_gas_ausgabeordner().setze_qwert(CQString());
    }
    if (gib_dvgw_ausgabeordner().isEmpty()) {
        zeige_soap_info();
        return;
    }
    std::set<CQString> werte;
    CComboBox* liste = fform.comboJahr;
    if (modus == 0) {
        werte = gib_dvgw_jahre();
    } else {
        // The former operator is dropped on every change of year, and the first one of the new
        // year is taken, even if the former one is in the list again.
        dvgw_betrieb = CQString();
        werte = gib_dvgw_betriebe(dvgw_jahr.toInt());
        liste = fform.comboBetrieb;
        if (!werte.empty()) dvgw_betrieb = *werte.begin();
    }
    liste->clear();
    for (const CQString& wert : werte) {
        if (liste->findText(wert) >= 0) continue;
        liste->addItem(wert, QVariant());
        CQCat::gib_instanz()->debug(CQString(QStringLiteral("Mode %1 combo_akt->insertItem(%2)").arg(modus).arg(wert)));
    }
    // A year without data is given up and replaced by the first of the set: with "2023" preset and
    // data for 2021 and 2022, "2021" is chosen.
    if (modus == 0 && !dvgw_jahr.isEmpty() && werte.count(dvgw_jahr) == 0) dvgw_jahr = CQString();
    // The lock must be off before the combo slots are called below, as they would return at once
    // and the chain would stop.
    fsperre_slots = false;
    if (!werte.empty()) {
        if (modus == 0 && dvgw_jahr.isEmpty()) dvgw_jahr = *werte.begin();
        if (modus == 1 && dvgw_betrieb.isEmpty()) dvgw_betrieb = *werte.begin();
    }
    if (dvgw_jahr.isEmpty() || dvgw_betrieb.isEmpty()) {
        for (CQString* t : {&ftransaktionsnummer, &fdatum_bestand_ha, &fdatum_bestand_dso_gt16,
                            &fdatum_bestand_dso_le16, &fdatum_bestand_gta, &fdatum_ereignis_hal, &fdatum_odorierung,
                            &fdatum_status})
            *t = CQString();
    }
    if (modus == 0) {
        if (!dvgw_jahr.isEmpty()) {
            // The text has to be set before the slot runs, because the slot reads dvgw_jahr back
            // from the combo box.
            fform.comboJahr->setze_aktuellen_text(dvgw_jahr);
            comboJahr_slot();
        } else {
            fform.comboBetrieb->clear();
            fform.comboBetrieb->setze_aktuellen_text(CQString());
            fform.fDVGWpass->clear();
        }
    } else {
        if (!dvgw_jahr.isEmpty() && !dvgw_betrieb.isEmpty()) {
            CQCat::gib_instanz()->debug(CQString(QStringLiteral("comboBetrieb->setCurrentText(%1)").arg(dvgw_betrieb)));
            // As with the year, comboBetrieb_slot() takes the operator from the box, so the box
            // must show it first.
            fform.comboBetrieb->setze_aktuellen_text(dvgw_betrieb);
        } else {
            dvgw_jahr = CQString(fform.comboJahr->currentText());
        }
        comboBetrieb_slot();
    }
    zeige_soap_info();
}

void CGasDVGWKonvert::DVGWAusgabeordner_slot()
{
    const QString ordner = QFileDialog::getExistingDirectory(this, tr("DVGW-Ausgabeordner wählen"),
                                                             gib_dvgw_ausgabeordner(), QFileDialog::ShowDirsOnly);
    // Cancelling the selection gives an empty string; setting and display then stay as they were.
    if (ordner.isEmpty()) return;
    gib_sv_gas_dvgw_gas_ausgabeordner().setze_qwert(CQString(ordner));
    fform.edirDVGWtext->setText(ordner);
    QPalette p = fform.edirDVGWtext->palette();
    p.setColor(QPalette::All, QPalette::Text, Qt::black);
    p.setColor(QPalette::All, QPalette::WindowText, Qt::black);
    fform.edirDVGWtext->setPalette(p);
    // The lists may have been left unfilled for want of a folder, so they are built again from the
    // years down.
    fuelle_auswahl(0);
}

void CGasDVGWKonvert::comboJahr_slot()
{
    if (fsperre_slots) return;
    dvgw_jahr = CQString(fform.comboJahr->currentText());
    fuelle_auswahl(1);
}

void CGasDVGWKonvert::comboBetrieb_slot()
{
    if (fsperre_slots) return;
    dvgw_betrieb = CQString(fform.comboBetrieb->currentText());
    lade_betriebsdaten();
}

// Loads login, contact and status of the chosen operator into the fields. The status must be read
// before aktualisiere_anzeige(), which sets the buttons from it. The lock is a plain flag, not a
// counter: it is off afterwards even if the caller had set it.
void CGasDVGWKonvert::lade_betriebsdaten()
{
    fsperre_slots = true;
    // Emptied first, so that the login of the previous operator does not remain if lese_betrieb()
    // finds none for this one.
    dvgw_benutzer = CQString();
    dvgw_passwort = CQString();
    lese_betrieb();
    fform.fDVGWuser->setText(dvgw_benutzer);
    fform.fDVGWpass->setText(dvgw_passwort);
    fform.fNameE->setze_text(dvgw_ansprechpartner);
    fform.fTelefonE->setze_text(dvgw_telefon);
    fform.fVerbosecheck->setChecked(dvgw_verbose);
    fform.fTestsystem->setChecked(dvgw_testsystem);
    setze_kontakt_aktiv();
    lese_dvgw_status();
    aktualisiere_anzeige();
    fsperre_slots = false;
}

void CGasDVGWKonvert::HilfeSlot()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString("dvgw_konvert_gas"));
}

// Runs on every keystroke, so the login is stored character by character and no separate save is
// needed. The contact fields are then switched, since they depend on user and password.
void CGasDVGWKonvert::DVGWuser_slot()
{
    if (fsperre_slots) return;
    dvgw_benutzer = CQString(fform.fDVGWuser->text());
    schreibe_dvgw_benutzer(this, dvgw_betrieb, dvgw_benutzer, dvgw_passwort);
    lese_betrieb();
    setze_kontakt_aktiv();
}

void CGasDVGWKonvert::DVGWpass_slot()
{
    if (fsperre_slots) return;
    dvgw_passwort = CQString(fform.fDVGWpass->text());
    schreibe_dvgw_benutzer(this, dvgw_betrieb, dvgw_benutzer, dvgw_passwort);
    lese_betrieb();
    setze_kontakt_aktiv();
}

void CGasDVGWKonvert::DVGWName_slot()
{
    if (fsperre_slots) return;
    // The name is not among the arguments of the call below, so it has to be in
    // dvgw_ansprechpartner beforehand. The contact fields need no switching here, as the login has
    // not changed.
    dvgw_ansprechpartner = fform.fNameE->gib_text();
    schreibe_dvgw_benutzer(this, dvgw_betrieb, dvgw_benutzer, dvgw_passwort);
    lese_betrieb();
}

void CGasDVGWKonvert::DVGWTelefon_slot()
{
    if (fsperre_slots) return;
    dvgw_telefon = fform.fTelefonE->gib_text();
    schreibe_dvgw_benutzer(this, dvgw_betrieb, dvgw_benutzer, dvgw_passwort);
    lese_betrieb();
}

// Contact name and telephone can be edited only when user and password are both filled in; one of
// them alone is not enough.
void CGasDVGWKonvert::setze_kontakt_aktiv()
{
    const bool aktiv = !dvgw_benutzer.isEmpty() && !dvgw_passwort.isEmpty();
    fform.fNameE->setze_aktiv(aktiv);
    fform.fTelefonE->setze_aktiv(aktiv);
}

// Derives the whole button state from the status texts and the output folder, so it must run after
// every change of these. Reading back stock data needs the date of its sending, reading the VuGas
// data needs a transaction number.
void CGasDVGWKonvert::aktualisiere_anzeige()
{
    auto& f = fform;
    f.Datum_BestandHA->setText(fdatum_bestand_ha);
    f.Datum_BestandDsoGt16->setText(fdatum_bestand_dso_gt16);
    f.Datum_BestandDsoLe16->setText(fdatum_bestand_dso_le16);
    f.Datum_BestandGasTechnischeAnlagen->setText(fdatum_bestand_gta);
    f.Datum_EreignisHausanschluss->setText(fdatum_ereignis_hal);
    f.Datum_BNADaten->setText(fdatum_bnadaten);
    f.Datum_Odorierung->setText(fdatum_odorierung);
    f.TransNr->setText(ftransaktionsnummer);
    f.Datum_Status->setText(fdatum_status);
    f.Lese_VuGas->setEnabled(!ftransaktionsnummer.isEmpty());
    const QString ordner = gib_dvgw_ausgabeordner();
    const bool ordner_ok = !ordner.isEmpty() && QDir(ordner).exists();
    for (QPushButton* k : {f.Sende_BestandHA, f.Sende_BestandDsoGt16, f.Sende_BestandDsoLe16,
                           f.Sende_BestandGasTechnischeAnlagen, f.Sende_EreignisHausanschluss, f.Sende_BNADaten})
        k->setEnabled(ordner_ok);
    f.Lese_BestandHA->setEnabled(!fdatum_bestand_ha.isEmpty());
    f.Lese_BestandDsoGt16->setEnabled(!fdatum_bestand_dso_gt16.isEmpty());
    f.Lese_BestandDsoLe16->setEnabled(!fdatum_bestand_dso_le16.isEmpty());
    f.Lese_BestandGasTechnischeAnlagen->setEnabled(!fdatum_bestand_gta.isEmpty());
    // Switched off before the early return, so that both buttons stay off without a valid folder.
    f.Pruefe_Status->setEnabled(false);
    f.Rufe_Freigabe->setEnabled(false);
    if (!ordner_ok) return;
    // Without a sending date the events count as done only if there are none to send. The result
    // -1 for an implausible fault is not 0 and therefore blocks the status check as well.
    const bool ereignisse_ok = !fdatum_ereignis_hal.isEmpty() || zaehle_dvgw_ereignisse(CQString("1")) == 0;
    if (!fdatum_bestand_ha.isEmpty() && !fdatum_bestand_dso_gt16.isEmpty() && !fdatum_bestand_dso_le16.isEmpty()
        && !fdatum_bestand_gta.isEmpty() && !fdatum_bnadaten.isEmpty() && !fdatum_odorierung.isEmpty()
        && ereignisse_ok) {
        f.Pruefe_Status->setEnabled(true);
        // Release comes last: it needs all the conditions above and, in addition, the date of a
        // status check.
        if (!fdatum_status.isEmpty()) f.Rufe_Freigabe->setEnabled(true);
    }
}

// Counts the loaded faults of the chosen year and operator that are to be reported under art. The
// first fault that fails plausi_dvgw() ends the count with -1, even if it would have been filtered
// out as not relevant afterwards, so callers must tell -1 from 0.
int CGasDVGWKonvert::zaehle_dvgw_ereignisse(const CQString& art)
{
    const int jahr = dvgw_jahr.toInt();
    int anzahl = 0;
    for (CGasStoerung* s : CGasStoerung::geladene_stoerungen()) {
        if (!s) continue;
        if (s->gib_schluessel().gib_jahr() != jahr || s->gib_schluessel().gib_evunummer() != dvgw_betrieb) continue;
        CQString text;
        if (!plausi_dvgw(*s, text, false, false, false)) return -1;
        if (!s->gib_bool(e_gs_b_DVGWrelevant) || s->ist_dvgw_relevant_g410a() || !s->ist_unfallart_10_relevant())
            continue;
        if (s->ist_stoerort_12389()) {
            if (art == QLatin1String("1")) ++anzahl;
        } else if (s->ist_stoerort_4_5()) {
            if (art == QLatin1String("4")) ++anzahl;
        } else {
            // Faults of neither location group count for every art. With one fault of each of the
            // three kinds, "1" gives 2 and "4" gives 2 as well.
            ++anzahl;
        }
    }
    return anzahl;
}

// Empties and removes the temp folder of the working directory before the dialog is hidden. If a
// deletion fails, the user gets a message and the dialog stays open. It is only hidden, not
// destroyed, so the next opening uses the same object.
void CGasDVGWKonvert::SlotExit()
{
    const QString temp = gib_arbeitsverzeichnis_dir().absolutePath() + QStringLiteral("/temp");
    QDir ordner(temp);
    if (ordner.exists()) {
        for (const QFileInfo& datei : ordner.entryInfoList({QStringLiteral("*")}, QDir::Files | QDir::Readable)) {
            if (QFile::remove(datei.absoluteFilePath())) continue;
            const QString text = tr("Fehler beim Löschen einer Datei des temp. Verzeichnisses %1")
                                     .arg(datei.absoluteFilePath());
            QMessageBox::critical(this, gib_programmname(), text, QMessageBox::Ok);
            CQCat::gib_instanz()->error(CQString(text));
            return;
        }
        // rmdir() removes only an empty folder. The loop deletes readable files but no subfolders,
        // so a subfolder ends up in this error branch.
        if (!QDir().rmdir(temp)) {
            const QString text = tr("Fehler beim Löschen des temp. Verzeichnisses %1").arg(temp);
            QMessageBox::critical(this, gib_programmname(), text, QMessageBox::Ok);
            CQCat::gib_instanz()->error(CQString(text));
            return;
        }
    }
    hide();
}

// Goes directly to QWidget and so past the dialog's own handling: closing by the window frame does
// not call reject(), nor does it clear the temp folder as SlotExit() does.
void CGasDVGWKonvert::closeEvent(QCloseEvent* ereignis) { QWidget::closeEvent(ereignis); }

void CGasDVGWKonvert::ZeigeCertifikat_slot()
{
    const QString host = gib_dvgw_portal_host(false);
    if (host.isEmpty()) {
        melde_dvgw_nicht_verfuegbar(this, tr("Zeige Zertifikat (Adresse des DVGW-Portals nicht festgelegt)"));
        return;
    }
    auto* info = new CertificateInfo(gib_hauptwidget());
    // The window deletes itself on closing, so no pointer to it has to be kept.
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->frage_zertifikat_ab(QUrl(QStringLiteral("https://") + host + QLatin1Char('/')));
    info->show();
}

// Also refreshes the dates and buttons, which is why callers such as schreibe_dvgw_status() need
// no call of their own for that.
void CGasDVGWKonvert::zeige_soap_info()
{
    fform.SOAPInfo->setText(QStringLiteral("SOAP-Pfad %1 - Letzte Aktualierung %2")
                                .arg(lies_steuertext(CQString("/DVGW/Soap_g410")),
                                     lies_steuertext(CQString("/DVGW/Soap_upddat"))));
    aktualisiere_anzeige();
}

// Only shows the message; stopping the transfer is up to the caller.
void CGasDVGWKonvert::melde_netzfehler(int jahr)
{
    const QString text = tr("Mindestens ein Netz des Berichtsjahres meldet DVGW-Fehler!") + QLatin1Char('\n')
                         + tr("Die Meldung von Bestandsdaten an die DVGW ist nur zulässig, wenn alle Netze fehlerfrei "
                              "sind.!")
                         + QStringLiteral("\n\n") + tr("Bitte prüfen sie die Netze des Berichtsjahres %1.").arg(jahr);
    QMessageBox::critical(this, gib_programmname(), text, QMessageBox::Ok);
}

// Stores the nine status texts of the chosen year and operator and refreshes the display. If
// writing fails, the texts in memory keep their new values, the error is logged and false is
// returned; fohne_meldungsfenster suppresses just the message box.
bool CGasDVGWKonvert::schreibe_dvgw_status()
{
    const QString pfad = gib_dvgw_statusdatei(dvgw_jahr, dvgw_betrieb);
    // The position decides the key: entry 5, the transaction number, is written under key 5 of
    // gib_dvgw_statusschluessel(). The order must be the same here, in that key list and in
    // lese_dvgw_status(), or values end up under the wrong key.
    const QList<CQString*> werte{&fdatum_bestand_ha,  &fdatum_bestand_dso_gt16, &fdatum_bestand_dso_le16,
                                 &fdatum_bestand_gta, &fdatum_ereignis_hal,     &ftransaktionsnummer,
                                 &fdatum_bnadaten,    &fdatum_odorierung,       &fdatum_status};
    QList<QPair<QString, QString>> zeilen;
    for (int i = 0; i < werte.size(); ++i) zeilen.append({gib_dvgw_statusschluessel().at(i), *werte.at(i)});
    QString fehler;
    if (!schreibe_dvgw_schluesseldatei(pfad, zeilen, false, fehler)) {
        const QString text = tr("Datei %1 kann nicht schreibend geöffnet werden!").arg(pfad);
        CQCat::gib_instanz()->error(CQString(text));
        if (!fohne_meldungsfenster) QMessageBox::critical(this, gib_programmname(), text, QMessageBox::Ok);
        return false;
    }
    zeige_soap_info();
    return true;
}

void CGasDVGWKonvert::lese_dvgw_status()
{
    const QList<CQString*> werte{&fdatum_bestand_ha,  &fdatum_bestand_dso_gt16, &fdatum_bestand_dso_le16,
                                 &fdatum_bestand_gta, &fdatum_ereignis_hal,     &ftransaktionsnummer,
                                 &fdatum_bnadaten,    &fdatum_odorierung,       &fdatum_status};
    // Cleared before reading, so that without a readable file all steps count as open and nothing
    // of the previous operator is shown.
    for (CQString* w : werte) *w = CQString();
    QList<QPair<QString, QString>> zeilen;
    if (!lies_dvgw_schluesseldatei(gib_dvgw_statusdatei(dvgw_jahr, dvgw_betrieb), zeilen)) return;
    for (const auto& z : zeilen) {
        // Unknown keys are skipped, keys not in the file leave their text empty, and of a key that
        // occurs twice the last value holds.
        const int index = gib_dvgw_statusschluessel().indexOf(z.first);
        if (index >= 0) *werte.at(index) = CQString(z.second);
    }
}

// The format follows the locale of the system, so the text is meant for display and should not be
// parsed or compared as a date.
CQString CGasDVGWKonvert::jetzt_text()
{
    return CQString(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
}

CGasDVGWKonvert* gib_gas_dvgw_dialog()
{
    // QPointer turns null when the dialog is destroyed, for instance together with its parent. The
    // next call then creates a new one instead of returning a dangling pointer.
    static QPointer<CGasDVGWKonvert> dialog;
    if (!dialog) dialog = new CGasDVGWKonvert(gib_hauptwidget(), CQString("CDVGWKonvert"), false, Qt::WindowFlags());
    return dialog;
}

void melde_dvgw_nicht_verfuegbar(QWidget* eltern, const QString& funktion)
{
    const QString text =
        QCoreApplication::translate("CGasDVGWKonvert", "Die Funktion '%1' ist in dieser Version nicht verfügbar.")
            .arg(funktion);
    CQCat::gib_instanz()->warn(CQString(text));
    QMessageBox::information(eltern, gib_programmname(), text, QMessageBox::Ok);
}
