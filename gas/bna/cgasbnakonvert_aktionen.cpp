// The actions of the gas BNetzA transfer dialog: conversion, upload, status
// query and reset through bna_sender, the answer, the reports, certificate,
// help and closing.
#include "gas/bna/cgasbnakonvert.h"

#include "gas/bna/cgasbnanetz.h"
#include "gas/bna/cgasbnathread.h"
#include "gas/bna/cgasrinterface.h"
#include "gas/bna/gasbna_dateien.h"
#include "gas/bna/gasbna_konvertierung.h"
#include "gas/bna/gasbna_statusdatei.h"
#include "gas/bna/gasbnastructureparser.h"
#include "gas/cux_gas.h"
#include "gas/gas_registrierung.h"
#include "gas/kunden/cgasxmlbericht.h"

#include "evaluations/chilfesystem.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/certificateinfo.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/guihilfen.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

// The run works on a value object filled from the dialog's members, so the free function of the
// same name needs no access to the dialog or its widgets. Only fbna_netz is handed over as a
// pointer, so the run and the dialog share that object while the worker thread is busy. The method
// opens no message box itself: a failed status write is kept in fstatusfehler until
// beende_konvertierung shows it on the GUI thread.
void CGasBNAKonvert::konvertiere_netze_und_stoerungen(CCBaseLog* log)
{
    CGasBNAKonvertierung lauf;
    lauf.fbna_netz = fbna_netz;
    lauf.fausgabeordner = gib_ordner();
    lauf.fjahr = fjahr;
    lauf.fbetriebsnummer = fbetriebsnummer;
    lauf.fnetznummer = fnetznummer;
    lauf.fzusatz.vug_Bericht_Text = fzusatz.vug_Bericht_Text;
    lauf.fzusatz.vug_kommentar_text = fzusatz.vug_kommentar_text;
    lauf.fzusatz.vug_ANSPRECH = fzusatz.vug_ANSPRECH;
    lauf.fzusatz.vug_Kontakt = fzusatz.vug_Kontakt;
    lauf.fzusatz.vug_dopplung = fzusatz.vug_dopplung;
    lauf.fzusatz.Vug_NB_Art = fzusatz.Vug_NB_Art;
    lauf.fzusatz.a_Optional = fzusatz.a_Optional;
    lauf.fstatus = CGasBNAStatus{fanzahl_unt_gesamt, ftransaktionsnummer, fbna_datum, fbna_status};
    if (gib_datei("").isEmpty()) {
        // A selection part that leads out of the folder converts nothing.
        lauf.fausgabeordner = CQString();
    }
    ::konvertiere_netze_und_stoerungen(lauf, log);
    // Of the status block only fanzahl_unt_gesamt comes back. Transaction number, date and status
    // go in as input, and the dialog keeps its own values. An exception from the run skips these
    // lines, so the counts of the previous run then remain.
    fanzahl_stoerungen = lauf.fanzahl_stoerungen;
    fanzahl_unterbrechungen = lauf.fanzahl_unterbrechungen;
    fanzahl_fehler = lauf.fanzahl_fehler;
    fanzahl_warnungen = lauf.fanzahl_warnungen;
    fanzahl_unt_gesamt = lauf.fstatus.fanzahl_unt_gesamt;
    fstatusfehler = lauf.fstatusfehler;
}

// The second half of the run's error path. The text is copied and the member cleared before the
// box opens, because the box runs its own event loop; a repeated call finds the member empty and
// shows nothing.
void CGasBNAKonvert::beende_konvertierung()
{
    if (fstatusfehler.isEmpty()) return;
    const QString text = fstatusfehler;
    fstatusfehler.clear();
    QMessageBox::critical(this, gib_programmname(), text, QMessageBox::Ok);
}

// Prepares and starts the run, and turns a CFehlerBasis into a table line plus log entries. The
// module's windows are closed first, and the net list is written before the conversion, but only
// when netzliste_aus_conf returns false.
void CGasBNAKonvert::BNAKonvert_slot()
{
    setze_wartecursor(true);
    try {
        if (CUX_Gas* modul = gib_gas_modul()) modul->schliesse_alle_fenster();
        if (!netzliste_aus_conf()) schreibe_netzliste();
        fuehre_konvertierung_aus();
    } catch (CFehlerBasis& f) {
        // The table is refilled before the error line is added, so that the line stands after the
        // fresh contents.
        fuelle_netztabelle();
        setze_wartecursor(false);
        const QString text = tr("Fehler beim Konvertieren der Netz- und Störungsdaten");
        fnetztabelle->fuege_zeile_an({text, QString(), QString()}, false, false);
        fnetztabelle->passe_spaltenbreiten_an(false);
        CQCat::gib_instanz()->error(CQString(text));
        f.melde(true);
        zeige_protokollfenster();
    }
    setze_wartecursor(false);
}

// exec blocks until the progress dialog closes, although the dialog is created with modal false.
// The conversion must therefore be started before it. Only the handle finterface is passed, not a
// pointer to this dialog.
void CGasBNAKonvert::fuehre_konvertierung_aus()
{
    // The progress dialog deletes itself when it closes (its "Ok").
    auto* fortschritt = new CGasBNAThread(gib_hauptwidget(), CQString(), false, Qt::WindowFlags());
    fortschritt->starte_konvertierung(finterface);
    fortschritt->exec();
}

// Returns true only when "Ja" was clicked. "Nein" is both default and escape button, so Enter
// right after opening, Escape and closing the box all keep the transferred data.
bool CGasBNAKonvert::frage_verwerfen()
{
    // The four-argument arg replaces all places in one pass, so a percent sign inside one of the
    // values is not taken for another place marker.
    const QString text =
        tr("Für das Jahr '%1', die Betriebsnummer '%2' und den Netzbereich '%3' wurden am %4 bereits Daten an die "
           "Bundesnetzagentur übertragen.")
            .arg(fjahr, fbetriebsnummer, fnetznummer, fbna_datum) +
        QLatin1Char('\n') + tr("Die bereits zur BNetzA übertragenen Daten werden verworfen!");
    QMessageBox box(QMessageBox::Question, gib_programmname(), text, QMessageBox::NoButton, this);
    QPushButton* ja = box.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(tr("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

// An empty transaction number means that no earlier transfer is recorded; the question is then
// skipped and the sender starts at once.
void CGasBNAKonvert::BNASend_slot()
{
    if (!ftransaktionsnummer.isEmpty() && !frage_verwerfen()) return;
    starte_bna_sender(GAS_BNA_SENDEN);
}

// A status query refers to an existing transaction, so without a number the click ends silently.
void CGasBNAKonvert::BNAStatus_slot()
{
    if (ftransaktionsnummer.isEmpty()) return;
    starte_bna_sender(GAS_BNA_STATUS);
}

// Unlike the status query, a reset is also sent when no transaction number is known. With a
// number, the signal tone and the question come first.
void CGasBNAKonvert::BNAReset_slot()
{
    if (!ftransaktionsnummer.isEmpty()) {
        signalton();
        if (!frage_verwerfen()) return;
    }
    starte_bna_sender(GAS_BNA_RESET);
}

// Shared start of all three modes. Control number, selection path and proxy file are checked
// first, and each failure returns before a member or field has changed. After that the recorded
// state is emptied, the control file written and the sender started. The method does not wait for
// the result: the callback given to sendenBNA leads on to process_fertig.
void CGasBNAKonvert::starte_bna_sender(int modus)
{
    const CQString kontrollnummer(fform.fBNAkontrol->text());
    if (kontrollnummer.isEmpty()) {
        QMessageBox::critical(this, gib_programmname(), tr("Bitte geben Sie ihre BNetzA-Kontrollnummer ein!"),
                              QMessageBox::Ok);
        return;
    }
    const CQString ordner = gib_ordner();
    if (gib_datei("").isEmpty()) {
        melde_kritisch(tr("Datei %1 kann nicht schreibend geöffnet werden!").arg(ordner + QStringLiteral("/GAS_") + fjahr +
                                                                               QLatin1Char('_') + fbetriebsnummer +
                                                                               QLatin1Char('_') + fnetznummer));
        return;
    }
    if (!schreibe_proxy_datei()) return;
    const QString proxy = gib_gas_bna_proxydatei(ordner);
    // Sending and reset drop the old transaction, so number and date are emptied. A status query
    // keeps both, because the number must still go into the control file below.
    if (modus != GAS_BNA_STATUS) {
        ftransaktionsnummer = CQString();
        fbna_datum = CQString();
    }
    fbna_status = CQString();
    fform.transaktionsmummerEdit->setText(ftransaktionsnummer);
    fform.tdatumEdit->setText(fbna_datum);
    fform.statusEdit->setText(fbna_status);
    // process_fertig reads this file back after the run, so it has to hold the emptied values
    // before the sender starts.
    schreibe_statusdatei();

    // Filled after the emptying above: in the send and reset modes ftransaktionsnummer is
    // therefore passed on empty. The control number is not set here but goes to sendenBNA as an
    // argument of its own.
    CGasBNASteuerwerte werte;
    werte.fjahr = fjahr;
    werte.fbetriebsnummer = fbetriebsnummer;
    werte.fnetznummer = fnetznummer;
    werte.fanzahl_unt_gesamt = fanzahl_unt_gesamt;
    werte.ftransaktionsnummer = ftransaktionsnummer;
    werte.fausgabeordner = ordner;
    werte.ftest = fform.fBNAcheck->isChecked();
    werte.fverbose = fform.fVerbosecheck->isChecked();
    const QString steuerdatei = ordner + QStringLiteral("/bna_sender.steuer");
    QString fehler;
    if (!schreibe_gas_bna_textzeilen(steuerdatei, gib_gas_bna_steuerzeilen(modus, werte), fehler)) {
        // The callback that otherwise removes the proxy file is never registered on this path, so
        // the file has to go here.
        QFile::remove(proxy);
        melde_kritisch(tr("Datei %1 kann nicht schreibend geöffnet werden!").arg(steuerdatei));
        return;
    }

    auto* bericht = new CGasXmlBericht(this, CQString(tr("Bericht")), true);
    // The callback can run after this method has returned and even after the dialog is gone. It
    // therefore captures copies, a guarded pointer and the handle instead of this.
    QPointer<QObject> besitzer(this);
    CGasRInterface* handle = finterface;
    bericht->sendenBNA(ordner, CQString(".bna_sender.html"), CQString("bna_sender.steuer"), kontrollnummer,
                       [besitzer, handle, proxy](bool) {
                           // The proxy password does not stay in the folder.
                           QFile::remove(proxy);
                           // The proxy file is removed in either case, whatever the bool says;
                           // only the answer needs a living dialog. The guard is tested first,
                           // then the handle is resolved to the dialog.
                           if (besitzer)
                               if (CGasBNAKonvert* dialog = gib_gas_bna_dialog(handle)) dialog->process_fertig(0);
                       });
}

// The argument is ignored; what counts is whether the answer file exists in the output folder.
// Without it no report opens and only the status display is refreshed.
void CGasBNAKonvert::process_fertig(int)
{
    const QString antwort = gib_ordner() + QStringLiteral("/Webclient_Response.xml");
    if (QFileInfo::exists(antwort)) {
        QFile datei(antwort);
        CQString funktion;
        GasBNAStructureParser parser;
        // The status file is taken over only when the answer could be read and parsed. Otherwise
        // the fields keep what starte_bna_sender left in them, and the report opens with the title
        // for an empty function name.
        if (datei.open(QIODevice::ReadOnly) && parser.lese(datei.readAll())) {
            lese_statusdatei();
            fform.tdatumEdit->setText(fbna_datum);
            fform.transaktionsmummerEdit->setText(ftransaktionsnummer);
            fform.statusEdit->setText(fbna_status);
            funktion = parser.gib_funktion();
        }
        datei.close();
        CQCat::gib_instanz()->debug(
            CQString(QStringLiteral("CGasBNAKonvert::process_fertig Funktion: %1").arg(funktion)));
        const QString xsl = suche_support_datei(QStringLiteral("bna_sender.xsl"), true, true);
        // Deleting through the QPointer is harmless when the user has already closed and destroyed
        // the window, since the pointer is null then. At most one answer window is held this way.
        delete fantwortbericht.data();
        fantwortbericht = new CGXmlBericht(this, CQString(gib_gas_bna_berichtstitel(funktion)));
        fantwortbericht->setze_positionsfest(true);
        fantwortbericht->setze_ausgabeverzeichnis(gib_ordner());
        fantwortbericht->setze_htmldatei(CQString(gib_ordner() + QStringLiteral("/.BNA_Response.html")));
        fantwortbericht->zeige_bericht(CQString(xsl), CQString(antwort), false);
    }
    aktualisiere_status();
}

// Each caller passes its own QPointer, so a new report replaces the earlier window of the same
// kind and leaves the others open. If a path is empty the method returns before the delete, and an
// open window stays as it is.
void CGasBNAKonvert::zeige_xml_bericht(QPointer<CGXmlBericht>& platz, const QString& titel, const char* xml_endung,
                                       const char* html_endung)
{
    const CQString xml = gib_datei(xml_endung);
    const CQString html = gib_datei(html_endung);
    if (xml.isEmpty() || html.isEmpty()) return;
    const QString xsl = suche_support_datei(QStringLiteral("bna_sender.xsl"), true, true);
    delete platz.data();
    platz = new CGXmlBericht(this, CQString(titel));
    platz->setze_positionsfest(true);
    platz->setze_ausgabeverzeichnis(gib_ordner());
    platz->setze_htmldatei(html);
    platz->zeige_bericht(CQString(xsl), xml, false);
}

void CGasBNAKonvert::ButtonDaten_slot()
{
    zeige_xml_bericht(fdatenbericht, tr("Bericht über die an die BNetzA übertragenen Daten"), "_daten.xml",
                      "_daten.html");
}

void CGasBNAKonvert::ButtonStatus_slot()
{
    zeige_xml_bericht(fstatusbericht, tr("Bericht der an die BNetzA übertragenen Daten"), "_status.xml",
                      "_status.html");
}

// The shown file is built anew on each click from the net file and the fault file, so the view
// follows the last conversion. If the merge fails, the reason is shown and no report is opened.
void CGasBNAKonvert::ButtonKonvDaten_slot()
{
    const CQString ziel = gib_datei("_bnadaten.xml");
    if (ziel.isEmpty()) return;
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Zeige BNA-Daten: %1").arg(ziel)));
    QString fehler;
    if (!vereinige_gas_bna_daten(gib_datei("_netz.xml"), gib_datei("_stoerungen.xml"), ziel, fehler)) {
        QMessageBox::critical(this, gib_programmname(), tr("Speichern in Datei %1 nicht möglich: %2.").arg(ziel, fehler),
                              QMessageBox::Ok);
        return;
    }
    zeige_xml_bericht(fkonvdatenbericht, tr("Stoerungsdaten im BNetzA-Format"), "_bnadaten.xml", "_bnadaten.html");
}

void CGasBNAKonvert::ZeigeCertifikat_slot()
{
    const QString host = gib_settings_wert(CQString("BNetzA/Zevav/Host")).toString();
    if (host.isEmpty()) {
        QMessageBox::information(this, gib_programmname(),
                                 tr("Zeige Zertifikat (Adresse des BNetzA-Energieportals nicht festgelegt)"),
                                 QMessageBox::Ok);
        return;
    }
    CertificateInfo info(gib_hauptwidget());
    info.frage_zertifikat_ab(QUrl(QStringLiteral("https://") + host + QStringLiteral("/Energie/")));
}

void CGasBNAKonvert::HilfeSlot()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString("bna_konvert_gas"));
}

// Empties and removes the temp folder under the working directory, then closes. The first file or
// folder that cannot be deleted is reported and the dialog stays open, so the user can try again.
void CGasBNAKonvert::SlotExit()
{
    const QString temp = gib_arbeitsverzeichnis_dir().absolutePath() + QStringLiteral("/temp");
    QDir ordner(temp);
    if (ordner.exists()) {
        // Hidden and system entries are listed too, because rmdir removes only an empty folder and
        // one leftover file would make it fail. Subfolders are not listed; one of them leads to
        // the second message.
        for (const QFileInfo& datei :
             ordner.entryInfoList({QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System)) {
            if (QFile::remove(datei.absoluteFilePath())) continue;
            melde_kritisch(tr("Fehler beim Löschen einer Datei des temp. Verzeichnisses %1").arg(datei.absoluteFilePath()));
            return;
        }
        if (!QDir().rmdir(temp)) {
            melde_kritisch(tr("Fehler beim Löschen des temp. Verzeichnisses %1").arg(temp));
            return;
        }
    }
    close();
}
