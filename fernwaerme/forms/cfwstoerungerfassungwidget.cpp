// The district-heating fault form: display, write permission with locking,
// saving and auto-save, closing the fault, check display and reports.
#include "fernwaerme/forms/cfwstoerungerfassungwidget.h"

#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/forms/cfwereignis_widget.h"
#include "fernwaerme/forms/cfwweiterleitung_widget.h"
#include "fernwaerme/forms/cfwxmlbericht.h"
#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/cfwdokument.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"
#include "sektor/sektor_dienste.h"
#include "sektor/sektor_formularhilfen.h"

#include "evaluations/documents/cdocument.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// Passed on as the status by callers that have none of their own.
constexpr int kKeinStatus = 99999999;

// Stands for a database error when there is no connection. An empty text would be read as success.
CQString nicht_verbunden() { return CQString(QObject::tr("Datenbank ist nicht verbunden!")); }

}  // namespace

// Qt appends the entry when index is beyond the last one. The entry carries no user data.
void fuege_bildeintrag_ein(QComboBox* box, const QPixmap& bild, const CQString& text, int index)
{
    box->insertItem(index, QIcon(bild), text, QVariant());
}

// A null name becomes an empty one, because the base class is given a string. The signals are
// connected after the set-up, so nothing done before that can reach the slots.
CFWStoerungErfassungWidget::CFWStoerungErfassungWidget(QWidget* parent, const char* name)
    : CWidget(parent, CQString(name ? name : ""))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi(this);
    exstatusBox->hide();
    initialisiere();
    // The designer's pointer to the write permission box is cleared because the box is handled
    // through fSpeicherCheck from here on.
    fSpeicherCheck = new CSpeicherCheck(this, fschreibberCheck);
    fschreibberCheck = nullptr;

    // The lambda leaves aneu at its default, so a click by the user is told apart from the call in
    // setze_stoerung, which passes it.
    connect(fSpeicherCheck, &CSpeicherCheck::toggled, this, [this](bool an) { schreibberechtigung_toggled(an); });
    connect(ftabWidget, &QTabWidget::currentChanged, this, &CFWStoerungErfassungWidget::tabbarselected_slot);
    connect(fpruefButton, &QPushButton::clicked, this, &CFWStoerungErfassungWidget::pruefen_slot);
    connect(fberichtButton, &QPushButton::clicked, this, &CFWStoerungErfassungWidget::bericht_slot);
    connect(farbeitsnachweisButton, &QPushButton::clicked, this, &CFWStoerungErfassungWidget::arbeitsnachweis_slot);
    connect(fsperrecheck, &QCheckBox::toggled, this, &CFWStoerungErfassungWidget::sperre_slot);
    connect(fSpeicherCheck, &CSpeicherCheck::button_clicked, this, &CFWStoerungErfassungWidget::SlotSpeichern);
    fpruefButton->hide();
}

// fFenster is cleared before close(), so that code reached from there does not close the window
// again. The fault is told that its view is gone only if it still points to this form; another
// form that has registered since then keeps its place.
CFWStoerungErfassungWidget::~CFWStoerungErfassungWidget()
{
    if (fFenster) {
        CQMdiSubWindow* fenster = fFenster;
        fFenster = nullptr;
        fenster->close();
    }
    if (fStoerung && fStoerung->gib_formular() == this)
        fStoerung->setze_ansicht(nullptr);
}

QSize CFWStoerungErfassungWidget::minimumSizeHint() const { return QWidget::minimumSizeHint(); }

// Meant for the constructor alone: it deletes the designer's remark page. The pages of the fault
// itself come later, from setze_stoerung.
void CFWStoerungErfassungWidget::initialisiere()
{
    ftabWidget->removeTab(ftabWidget->indexOf(remarkpage));
    delete remarkpage;
    remarkpage = nullptr;
    ftextEdit = nullptr;
    fDokumenteSeite = nullptr;
    fFeststellungenSeite = nullptr;
    fEreignisSeite = nullptr;
    fWeiterleitungSeite = nullptr;
    ftabWidget->setCurrentIndex(0);
}

// Inputs still in the pages are not fetched here, so a caller who needs them must call
// uebernehme_formular first.
void CFWStoerungErfassungWidget::entferne_seiten()
{
    QWidget* seiten[] = {fEreignisSeite, fWeiterleitungSeite, fFeststellungenSeite, fDokumenteSeite};
    for (QWidget* seite : seiten) {
        if (!seite)
            continue;
        // removeTab leaves the page alive as a child widget, hence the hiding until deleteLater
        // takes effect in the event loop.
        ftabWidget->removeTab(ftabWidget->indexOf(seite));
        seite->hide();
        seite->deleteLater();
    }
    fEreignisSeite = nullptr;
    fWeiterleitungSeite = nullptr;
    fFeststellungenSeite = nullptr;
    // The editor is part of the findings page. uebernehme_formular tests this pointer, so it must
    // not outlive the page.
    fTextEditor = nullptr;
    fDokumenteSeite = nullptr;
}

// Fills the form in a fixed order: load, remove the old pages, build new ones, show the header,
// register as view, settle the write permission and hand over the documents. It also serves as
// reload after a failed lock. Null changes nothing.
void CFWStoerungErfassungWidget::setze_stoerung(CFWStoerung* astoerung, const bool& aneu)
{
    if (!astoerung)
        return;
    setze_wartecursor(true);
    fNeu = aneu;
    // The earlier fault must not keep a view that now shows another one. On a refill with the same
    // fault the registration stays.
    if (fStoerung && fStoerung != astoerung && fStoerung->gib_formular() == this)
        fStoerung->setze_ansicht(nullptr);
    fStoerung = astoerung;
    fDatensatz = astoerung;
    setWindowTitle(tr("Störung ") + fStoerung->gib_bezeichnung());

    // New and already loaded faults are not read. A read error is reported, and the form is then
    // filled with what the fault holds.
    if (!fNeu && !fStoerung->ist_geladen()) {
        CFWDataBase* db = gib_fw_datenbank();
        const CQString fehler = db ? db->gib_dbstoerungen(*fStoerung) : nicht_verbunden();
        if (!fehler.isEmpty()) {
            setze_wartecursor(false);
            melde_sektor_formularfehler(fehler, true);
        }
    }
    // A refill replaces the pages of the earlier one.
    entferne_seiten();

    fLadevorgang = true;
    // Also keeps closeEvent from saving while the form is only half filled.
    blockiere_signale(true);

    // The pages go in at 1, 2, 3 and 4 in this order, so that no later insertion moves an earlier
    // page.
    fEreignisSeite = new CFWEreignis_widget(ftabWidget, "ereignis");
    fEreignisSeite->setObjectName(QStringLiteral("ereignis"));
    fEreignisSeite->setze_erfassungswidget(this);
    fEreignisSeite->setze_stoerung(fStoerung);
    ftabWidget->insertTab(1, fEreignisSeite, tr("Ereignis"));

    fWeiterleitungSeite = new CFWWeiterleitung_widget(ftabWidget, "weiterleitung");
    fWeiterleitungSeite->setObjectName(QStringLiteral("weiterleitung"));
    fWeiterleitungSeite->setze_erfassungswidget(this);
    fWeiterleitungSeite->setze_stoerung(fStoerung);
    ftabWidget->insertTab(2, fWeiterleitungSeite, tr("Weiterleitung"));

    fnetzbetrtxtLabel->setText(tr("Netzbetreiber"));
    fnetzbetrnrLabel->show();
    fnetztxtLabel->show();
    fnetznmrLabel->show();
    fpruefstatustxtLabel->setText(tr("Prüfstatus"));
    ferzStoeButton->hide();

    fFeststellungenSeite = new CTabTextEdit(ftabWidget, 6, 11, nullptr);
    fFeststellungenSeite->setObjectName(QStringLiteral("TabLeit"));
    fTextEditor = fFeststellungenSeite->fedit;
    ftabWidget->insertTab(3, fFeststellungenSeite, tr("Erste Feststellungen/Maßnahmen"));

    fDokumenteSeite = new CDocument(ftabWidget, CQString("doku"));
    fDokumenteSeite->setObjectName(QStringLiteral("doku"));
    fDokumenteSeite->setze_dokumentenordner(gib_fw_dokumentenordner());
    ftabWidget->insertTab(4, fDokumenteSeite, tr("Dokumente"));
    ftabWidget->setCurrentIndex(0);

    const CFWSchluessel& s = fStoerung->gib_schluessel();
    setze_globalen_schreibschutz(false);
    feAnwender->setText(fStoerung->gib_ersteller());
    fletzterAnwenderLabel->setText(fStoerung->gib_aktuellanwender());
    ferstDatumLabel->setText(gib_sektor_zeittext(fStoerung->gib_erstelldatum()));
    fmodDatumLabel->setText(gib_sektor_zeittext(fStoerung->gib_aktuelldatum()));
    fnetzbetrnrLabel->setText(s.gib_evunr());
    fnetznmrLabel->setText(s.gib_netz_nr());
    fjahr->setText(QStringLiteral("%1").arg(s.gib_jahr()));
    // A fault may have no network; the name label is then left as it is.
    if (fStoerung->gib_netz())
        fnetznameLabel->setText(fStoerung->gib_netz()->gib_netzname());
    fnr->setText(fStoerung->gib_nummer());
    fid->setText(QString::number(fStoerung->gib_id()));
    fTextEditor->setPlainText(fStoerung->gib_kommentar());

    // Registered before the check, so that the fault already knows its form when pruefe runs. The
    // destructor takes the registration back.
    fStoerung->setze_ansicht(this);
    CQString befund;
    fStoerung->pruefe(befund);

    // This call cannot save: atoggle is the opposite of the read-only state, and saving needs both
    // to be false. That matters because the documents page is still empty here. A read-only or new
    // fault only gets its display aligned, while a writable one that is not new is reported as
    // being edited and made read-only.
    schreibberechtigung_toggled(!fStoerung->ist_schreibgeschuetzt(), fNeu);

    // Names and descriptions are two separate lists of the document record, and
    // uebernehme_formular writes both back.
    if (const CFWDokument* dokument = fStoerung->gib_dokumente())
        fDokumenteSeite->setze_dokumente(fStoerung->gib_dokumentpraefix() + CQString("_"),
                                         dokument->gib_stringliste(e_fd_l_document),
                                         dokument->gib_stringliste(e_fd_l_docdesc));

    fLadevorgang = false;
    blockiere_signale(false);
    setze_wartecursor(false);
}

// The window is kept in fFenster, because closeEvent and the destructor have to close it along
// with the form.
void CFWStoerungErfassungWidget::zeige_in_mdi_fenster()
{
    fFenster = zeige_sektor_formular_im_fenster(this, fNeu);
    fFenster->setAttribute(Qt::WA_DeleteOnClose);
    fFenster->setWindowIcon(QIcon(gib_pixmap(CQString("data"))));
}

// Combines the wanted state with the fault's present one. Wanted and read-only takes the lock,
// wanted and already writable is refused unless the fault is new, not wanted and writable saves
// and gives the lock back. Not wanted and read-only changes nothing but the display.
void CFWStoerungErfassungWidget::schreibberechtigung_toggled(bool atoggle, const bool& aneu)
{
    if (!fStoerung)
        return;
    const bool ro = fStoerung->ist_schreibgeschuetzt();
    fSpeicherCheck->setze_aktiv(fStoerung->hat_schreibrecht());
    if (atoggle && ro) {
        bool gesperrt = false;
        bool geaendert = false;
        CFWDataBase* db = gib_fw_datenbank();
        const CQString fehler = db ? db->lock_in_db(*fStoerung, gesperrt, geaendert) : nicht_verbunden();
        const QString sperrfehler = tr("Fehler beim Locken der Störung in Datenbank");
        if (!fehler.isEmpty()) {
            melde_sektor_sperrfehler(fehler, sperrfehler);
        } else if (gesperrt || geaendert) {
            // The row is held or was changed by someone else. With the loaded mark cleared,
            // setze_stoerung reads it again and comes back here with the fault's own state, which
            // aligns the display. Hence the early return below.
            fStoerung->setze_geladen(false);
            setze_stoerung(fStoerung, false);
            // Asked for after the reload, so that the message names the user the fault holds now.
            const QString anwender = fStoerung->gib_aktuellanwender();
            if (gesperrt)
                melde_sektor_formularfehler(
                    gib_sektor_sperrtext(tr("Diese Störung ist gerade in Bearbeitung von "), anwender), false);
            if (geaendert)
                melde_sektor_formularfehler(gib_sektor_sperrtext(tr("Diese Störung wurde modifiziert von "), anwender),
                                            false);
            return;
        } else {
            // The only place in this method that makes the fault writable: the lock was obtained
            // and the row was unchanged. After an error the fault stays read-only.
            fStoerung->setze_schreibschutz(false);
        }
    } else if (atoggle && !ro && !aneu) {
        melde_sektor_formularfehler(
            gib_sektor_sperrtext(tr("Diese Störung ist gerade in Bearbeitung von "), fStoerung->gib_aktuellanwender()),
            false);
        fStoerung->setze_schreibschutz(true);
    } else if (!atoggle && !ro) {
        // Editor text and document lists have to be in the fault before the save, since they are
        // not tracked while the user edits them.
        uebernehme_formular();
        fStoerung->setze_aktuelldatum(CZeitVDN(QDateTime::currentDateTime()));
        fStoerung->setze_aktuellanwender(CFWDataBase::gib_anwender());
        // Set before the result is known, so the fault is read-only even after a failed save.
        // closeEvent relies on the flag below to take this back.
        fStoerung->setze_schreibschutz(true);
        CFWDataBase* db = gib_fw_datenbank();
        const CQString fehler = db ? db->save_in_db(*fStoerung, true) : nicht_verbunden();
        fFreigabeFehlgeschlagen = !fehler.isEmpty();
        if (!fehler.isEmpty())
            melde_sektor_formularfehler(tr("Fehler beim Sichern von Störung %1 in Datenbank: %2")
                                            .arg(QString(fStoerung->gib_bezeichnung()), QString(fehler)),
                                        true);
    }
    richte_zustand_aus();
}

// Derives the state of box, buttons, finished mark and auto-save from the fault alone, so it can
// be called after every change. A fault must be set.
void CFWStoerungErfassungWidget::richte_zustand_aus()
{
    const bool schreibbar = !fStoerung->ist_schreibgeschuetzt();
    const bool fertig = fStoerung->ist_abgeschlossen();
    const bool recht = fStoerung->hat_schreibrecht();
    const bool vorher = fSpeicherCheck->sperre_signale(true);
    setze_eingaben_aktiv(this, schreibbar);
    // A finished fault that is read-only locks the permission box; it has to be reopened through
    // the finished mark. With the write right, the box is active for an open fault in both states
    // and for a finished one while it is writable.
    fSpeicherCheck->setze_aktiv(recht && (!fertig || schreibbar));
    fSpeicherCheck->setze_schreibberechtigung(schreibbar);
    if (!recht || (fertig && !schreibbar))
        fSpeicherCheck->setze_aktiv(false);
    // Without the block, setting the mark would run sperre_slot and with it another save or lock.
    const bool sperre_vorher = fsperrecheck->blockSignals(true);
    fsperrecheck->setChecked(fertig);
    fsperrecheck->blockSignals(sperre_vorher);
    // These come after setze_eingaben_aktiv, so that check and reports stay usable for a read-only
    // fault.
    fpruefButton->setEnabled(true);
    ferzStoeButton->setEnabled(true);
    fberichtButton->setEnabled(true);
    farbeitsnachweisButton->setEnabled(true);
    // A finished fault can be reopened by a user who may write it.
    fsperrecheck->setEnabled(schreibbar || (recht && fertig));
    fSpeicherCheck->sperre_signale(vorher);

    // The mandatory check needs the fault's network. Its text is not shown here.
    if (fStoerung->gib_netz()) {
        CQString befund;
        fStoerung->pruefe_pflicht(befund);
    }
    // The timer is built anew each time, so the interval counts from the latest call and a changed
    // setting takes effect. The interval is in minutes: 5 gives 5 * 60000 = 300000 milliseconds.
    if (schreibbar && einstellung_ist_ja("/Orvesta/Auto_Sichern")) {
        delete fSicherungsTimer;
        fSicherungsTimer = new QTimer(this);
        connect(fSicherungsTimer, &QTimer::timeout, this, &CFWStoerungErfassungWidget::SlotAutoSave);
        fSicherungsTimer->start(static_cast<int>(gib_auto_sichern_intervall()) * 60000);
    } else if (!schreibbar && fSicherungsTimer) {
        fSicherungsTimer->stop();
    }
}

// Finishing and reopening both go through the write permission. The mark is set in the fault
// first, so that the save which gives back the lock stores it.
void CFWStoerungErfassungWidget::sperre_slot(bool atoggle)
{
    if (!fStoerung)
        return;
    if (fStoerung->hat_schreibrecht()) {
        fStoerung->setze_abgeschlossen(atoggle);
        if (atoggle)
            schreibberechtigung_toggled(false, false);
        else if (fStoerung->ist_schreibgeschuetzt())
            schreibberechtigung_toggled(true, false);
        return;
    }
    // Without the write right the click is undone: the box goes back to the fault's state, with
    // signals blocked so that this does not call the slot again.
    const bool vorher = fsperrecheck->blockSignals(true);
    fsperrecheck->setChecked(fStoerung->ist_abgeschlossen());
    fsperrecheck->blockSignals(vorher);
}

// The results come from the fault itself; astatus goes only to the lamp. The button is last
// because it is judged by the lamp and the result list set just before.
void CFWStoerungErfassungWidget::zeige_pruefstatus(const int& astatus)
{
    if (!fStoerung)
        return;
    const std::map<int, bool> ergebnisse = fStoerung->gib_pruefergebnisse();
    fPruefergebnisse =
        zeige_sektor_pruefliste(this, exstatusBox, fpruefstatustxtLabel, ergebnisse, gib_sektor_pruefart_text);
    zeige_sektor_stoerungspruefled(fpruefLed, astatus, fStoerung->ist_abgeschlossen(), ergebnisse);
    aktualisiere_pruefknopf();
}

void CFWStoerungErfassungWidget::aktualisiere_pruefknopf()
{
    // A missing fault or network is passed on as false.
    fpruefButton->setEnabled(!ist_sektor_pruefknopf_aus(fStoerung && fStoerung->gib_netz(), fpruefLed, fPruefergebnisse));
}

// The pointer is ignored; the display is built from what the fault holds now.
void CFWStoerungErfassungWidget::aktualisiere_daten(void*) { zeige_pruefstatus(kKeinStatus); }

void CFWStoerungErfassungWidget::setze_pruefstatus(int* astatus)
{
    // Null is allowed and means that there is no status.
    zeige_pruefstatus(astatus ? *astatus : kKeinStatus);
}

// The map passed in is not read, since zeige_pruefstatus fetches the results from the fault.
void CFWStoerungErfassungWidget::setze_pruefergebnisse(std::map<int, bool>*) { zeige_pruefstatus(kKeinStatus); }

// Checks, brings the display up to date and returns the findings as text. Without a fault the text
// is empty and the display is left alone.
CQString CFWStoerungErfassungWidget::pruefe_stoerung()
{
    CQString befund;
    if (!fStoerung)
        return befund;
    fStoerung->pruefe(befund);
    aktualisiere_daten(nullptr);
    return befund;
}

void CFWStoerungErfassungWidget::pruefen_slot() { zeige_sektor_pruefbericht(pruefe_stoerung(), tr("Prüfbericht")); }

// The form's inputs are fetched first, so that the report shows the present state without a save.
// mit_anwender chooses the window title and decides whether the user is named to the report.
void CFWStoerungErfassungWidget::zeige_bericht(const QString& vorlage, const QString& titel, bool mit_anwender)
{
    if (!fStoerung)
        return;
    uebernehme_formular();
    auto* bericht =
        new CFWXmlBericht(gib_mdi_bereich(), CQString(mit_anwender ? tr("Bericht") : tr("Arbeitsnachweis")), false);
    if (mit_anwender)
        bericht->setze_anwender(CFWDataBase::gib_anwender());
    bericht->zeige_stoerungsbericht(fStoerung, CQString(vorlage), CQString(titel));
}

void CFWStoerungErfassungWidget::bericht_slot()
{
    zeige_bericht(QStringLiteral("fernwaermestoerung.xsl"), tr("Störung Fernwärme"), true);
}

void CFWStoerungErfassungWidget::arbeitsnachweis_slot()
{
    zeige_bericht(QStringLiteral("arbeitsbericht_fernwaerme.xsl"), tr("Arbeitsnachweis Fernwärme"), false);
}

// Saves with the lock kept, for the button and the auto-save alike. User and time are set before
// the save so that they reach the row, and they stay in the fault and the header if it fails.
bool CFWStoerungErfassungWidget::speichere_stoerung()
{
    if (!fStoerung)
        return false;
    setze_wartecursor(true);
    fStoerung->setze_aktuellanwender(CFWDataBase::gib_anwender());
    fletzterAnwenderLabel->setText(fStoerung->gib_aktuellanwender());
    fStoerung->setze_aktuelldatum(CZeitVDN(QDateTime::currentDateTime()));
    fmodDatumLabel->setText(gib_sektor_zeittext(fStoerung->gib_aktuelldatum()));
    CFWDataBase* db = gib_fw_datenbank();
    const CQString fehler = db ? db->save_in_db(*fStoerung, false) : nicht_verbunden();
    // Taken off before the error message, which would otherwise appear under the wait cursor.
    setze_wartecursor(false);
    if (fehler.isEmpty())
        return true;
    melde_sektor_schreibfehler(this, fehler, tr("Fehler beim Schreiben in DB"));
    return false;
}

// The log entry comes before the save and so records the attempt, whatever the result.
void CFWStoerungErfassungWidget::SlotSpeichern()
{
    if (!fStoerung)
        return;
    CQCat::gib_instanz()->info(CQString(
        tr("%1 Speichern Störung: %2")
            .arg(QDateTime::currentDateTime().toString(Qt::SystemLocaleDate), QString(fStoerung->gib_bezeichnung()))));
    speichere_stoerung();
}

// Run by the timer that richte_zustand_aus starts for a writable fault. It logs at debug level, as
// it repeats at every interval.
void CFWStoerungErfassungWidget::SlotAutoSave()
{
    if (!fStoerung)
        return;
    CQCat::gib_instanz()->debug(CQString(tr("Automatische Sicherung: %1").arg(QString(fStoerung->gib_bezeichnung()))));
    speichere_stoerung();
}

// Carries over what has no immediate write here: the findings text and the two document lists.
// Each part is skipped while its page or the document record does not exist.
void CFWStoerungErfassungWidget::uebernehme_formular()
{
    if (!fStoerung)
        return;
    if (fTextEditor)
        fStoerung->setze_kommentar(CQString(fTextEditor->toPlainText()));
    CFWDokument* dokument = fStoerung->gib_dokumente();
    if (fDokumenteSeite && dokument) {
        const QPair<QStringList, QStringList> listen = fDokumenteSeite->gib_dokumente();
        dokument->setze_stringliste(e_fd_l_document, listen.first);
        dokument->setze_stringliste(e_fd_l_docdesc, listen.second);
    }
}

// Blocks the form's own signals, not those of its pages. The flag tells closeEvent that the form
// is being filled.
void CFWStoerungErfassungWidget::blockiere_signale(bool ablockSignals)
{
    fSignaleBlockiert = ablockSignals;
    blockSignals(ablockSignals);
}

void CFWStoerungErfassungWidget::SlotNichtImplementiert() { meldung_funktion_fehlt(); }

// Closing a writable fault saves it and gives back the lock; a read-only one closes without a
// save.
void CFWStoerungErfassungWidget::closeEvent(QCloseEvent* event)
{
    if (!fSignaleBlockiert && fStoerung) {
        // Only the saving branch of schreibberechtigung_toggled sets this flag, so a value left
        // from an earlier failure would otherwise block the closing of a read-only fault.
        fFreigabeFehlgeschlagen = false;
        schreibberechtigung_toggled(false, false);
        // A failed save keeps the form open with its entries and the lock
        // that the row still holds.
        if (fFreigabeFehlgeschlagen) {
            fFreigabeFehlgeschlagen = false;
            // The failed release had already made the fault read-only. This makes it writable
            // again, and the call below reopens the inputs and restarts the auto-save if it is
            // switched on.
            fStoerung->setze_schreibschutz(false);
            richte_zustand_aus();
            event->ignore();
            return;
        }
    }
    // Not reached by a refused close, so the window count and the sub-window stay as they are in
    // that case.
    zaehle_fenster_ab();
    schliesse_sektor_unterfenster(fFenster);
    CWidget::closeEvent(event);
}
