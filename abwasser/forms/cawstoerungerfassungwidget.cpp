// The sewage fault form: display, write permission with locking, saving and
// auto-save, closing the fault, check display and reports.
#include "abwasser/forms/cawstoerungerfassungwidget.h"

#include "abwasser/db/cawdatabase.h"
#include "abwasser/forms/cawereignis_widget.h"
#include "abwasser/forms/cawweiterleitung_widget.h"
#include "abwasser/forms/cawxmlbericht.h"
#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdokument.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"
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
#include "foundation/steuer/cqstringsteuer.h"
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

// Passed to zeige_pruefstatus() when a refresh is asked for without a status at hand. The check
// results are then still read from the fault itself.
constexpr int kKeinStatus = 99999999;

// A setting that was never set counts as off, just like one set to 0.
bool einstellung(const char* schluessel)
{
    const EBool wert = gib_ebool_einstellung(schluessel);
    return wert != E_NICHT_GESETZT && wert != 0;
}

// Stands in for the database's error text when there is no database object. Because it is not
// empty, the callers handle a missing connection on the same path as a failed read, lock or save.
CQString db_fehlt() { return CQString(CAWStoerungErfassungWidget::tr("Datenbank ist nicht verbunden !")); }

}  // namespace

// Sets up the frame without a fault; the pages for event, forwarding, remarks and documents are
// created by zeige_stoerung(). Until then fstoerung is null, which the slots connected here have
// to allow for.
CAWStoerungErfassungWidget::CAWStoerungErfassungWidget(QWidget* parent, const CQString& name) : CWidget(parent, name)
{
    setupUi(this);
    exstatusBox->hide();
    fpruefButton->hide();
    // The designer's remarks page gives way to the CTabTextEdit page that zeige_stoerung()
    // creates, and its pointers are cleared with it.
    ftabWidget->removeTab(ftabWidget->indexOf(remarkpage));
    delete remarkpage;
    remarkpage = nullptr;
    ftextEdit = nullptr;
    if (ftabWidget->count() > 0)
        ftabWidget->setCurrentIndex(0);

    // The write permission now runs through fspeichercheck; the pointer to the plain check box is
    // not used any further.
    fspeichercheck = new CSpeicherCheck(this, fschreibberCheck);
    fschreibberCheck = nullptr;

    connect(fsperrecheck, &QCheckBox::toggled, this, &CAWStoerungErfassungWidget::sperre_slot);
    connect(fpruefButton, &QPushButton::clicked, this, &CAWStoerungErfassungWidget::pruefen_slot);
    connect(fberichtButton, &QPushButton::clicked, this, &CAWStoerungErfassungWidget::bericht_slot);
    connect(farbeitsnachweisButton, &QPushButton::clicked, this, &CAWStoerungErfassungWidget::arbeitsnachweis_slot);
    // The lambda leaves aneu at false: a toggle by the user is treated as one on an existing
    // fault.
    connect(fspeichercheck, &CSpeicherCheck::toggled, this, [this](bool an) { schreibberechtigung_toggled(an); });
    connect(fspeichercheck, &CSpeicherCheck::button_clicked, this, &CAWStoerungErfassungWidget::SlotSpeichern);
    connect(ftabWidget, &QTabWidget::currentChanged, this, &CAWStoerungErfassungWidget::tabbarselected_slot);
}

// The link is cut only if it still points here, because another form may meanwhile have registered
// itself with the same fault.
CAWStoerungErfassungWidget::~CAWStoerungErfassungWidget()
{
    // The fault reports its check changes through its link to the form.
    if (fstoerung && fstoerung->gib_formular() == this)
        fstoerung->setze_erfassungswidget(nullptr);
}

QSize CAWStoerungErfassungWidget::minimumSizeHint() const { return CWidget::minimumSizeHint(); }

void CAWStoerungErfassungWidget::entferne_seiten()
{
    // Skips pages that do not exist yet, as on the first display. The pages are hidden and deleted
    // later, not at once, because zeige_stoerung() can run nested inside a toggle signal of this
    // form.
    auto weg = [this](QWidget* seite) {
        if (!seite)
            return;
        ftabWidget->removeTab(ftabWidget->indexOf(seite));
        seite->hide();
        seite->deleteLater();
    };
    weg(fereignisseite);
    weg(fweiterleitungsseite);
    weg(fbemerkungsseite);
    weg(fdokumentenseite);
    // uebernehme_eingaben() tests the remarks and document pointers, so they must not outlive
    // their pages.
    fereignisseite = nullptr;
    fweiterleitungsseite = nullptr;
    fbemerkungsseite = nullptr;
    fbemerkung = nullptr;
    fdokumentenseite = nullptr;
}

// Shows a fault and can be repeated for the same one, which schreibberechtigung_toggled() uses
// after a refused lock. The data is read first, then the pages are rebuilt and filled, then the
// fault is linked to the form and checked, and the write state comes after that.
void CAWStoerungErfassungWidget::zeige_stoerung(CAWStoerung* astoerung, const bool& aneu)
{
    if (!astoerung)
        return;
    setze_wartecursor(true);
    fneu = aneu;
    // A form that changes to another fault lets go of the former one, so that its check changes no
    // longer arrive here. Showing the same fault again keeps the link.
    if (fstoerung && fstoerung != astoerung && fstoerung->gib_formular() == this)
        fstoerung->setze_erfassungswidget(nullptr);
    fstoerung = astoerung;
    fdatensatz = astoerung;
    setWindowTitle(tr("Störung ") + fstoerung->gib_logtext());

    // A new fault is not read, and one already read is not fetched again unless
    // setze_gelesen(false) was called. If reading fails, the message appears and the form shows
    // what the object holds.
    if (!fneu && !fstoerung->ist_gelesen()) {
        CAWDataBase* db = gib_aw_datenbank();
        const CQString fehler = db ? db->read_from_db(*fstoerung) : db_fehlt();
        if (!fehler.isEmpty()) {
            setze_wartecursor(false);
            melde_sektor_formularfehler(fehler, true);
        }
    }

    entferne_seiten();
    // Both marks stay set until the fields are filled. With the signals marked as blocked,
    // closeEvent() does not save a half-filled form.
    fwird_gefuellt = true;
    blockiere_signale(true);

    fereignisseite = new CAWEreignis_widget(ftabWidget, "ereignis");
    fereignisseite->setObjectName(QStringLiteral("ereignis"));
    fereignisseite->setze_erfassungswidget(this);
    fereignisseite->setze_stoerung(fstoerung);
    ftabWidget->insertTab(1, fereignisseite, tr("Ereignis"));

    fweiterleitungsseite = new CAWWeiterleitung_widget(ftabWidget, "weiterleitung");
    fweiterleitungsseite->setObjectName(QStringLiteral("weiterleitung"));
    fweiterleitungsseite->setze_erfassungswidget(this);
    fweiterleitungsseite->setze_stoerung(fstoerung);
    ftabWidget->insertTab(2, fweiterleitungsseite, tr("Weiterleitung"));

    fnetzbetrtxtLabel->setText(tr("Netzbetreiber"));
    fnetzbetrnrLabel->show();
    fnetztxtLabel->show();
    fnetznmrLabel->show();
    fpruefstatustxtLabel->setText(tr("Prüfstatus"));
    ferzStoeButton->hide();

    fbemerkungsseite = new CTabTextEdit(ftabWidget, 3, 3, nullptr);
    fbemerkungsseite->setObjectName(QStringLiteral("tabparbem"));
    fbemerkung = fbemerkungsseite->fedit;
    ftabWidget->insertTab(3, fbemerkungsseite, tr("Erste Feststellungen/Maßnahmen"));

    fdokumentenseite = new CDocument(ftabWidget, CQString("doku"));
    fdokumentenseite->setObjectName(QStringLiteral("doku"));
    fdokumentenseite->setze_dokumentenordner(gib_sv_abwasser_docuploadfolder().gib_qwert());
    ftabWidget->insertTab(4, fdokumentenseite, tr("Dokumente"));
    ftabWidget->setCurrentIndex(0);

    CAWStoerung::setze_schreibschutz_global(false);

    const CAWSchluessel& s = fstoerung->gib_schluessel();
    feAnwender->setText(fstoerung->gib_string(e_as_s_ersteller));
    fletzterAnwenderLabel->setText(fstoerung->gib_string(e_as_s_aktuellanwender));
    ferstDatumLabel->setText(gib_sektor_zeittext(fstoerung->gib_zeit(e_as_v_erstelldatum)));
    fmodDatumLabel->setText(gib_sektor_zeittext(fstoerung->gib_zeit(e_as_v_aktuelldatum)));
    fnetzbetrnrLabel->setText(s.gib_evunr());
    fnetznmrLabel->setText(s.gib_netz_nr());
    fjahr->setText(QStringLiteral("%1").arg(s.gib_jahr()));
    if (fstoerung->gib_netz())
        fnetznameLabel->setText(fstoerung->gib_netz()->gib_name());
    fnr->setText(fstoerung->gib_nummer());
    fid->setText(QString::number(fstoerung->gib_id()));
    fbemerkung->setText(fstoerung->gib_bemerkung());

    // From here on check changes of the fault reach zeige_pruefstatus(). The link is therefore
    // made after the pages and labels are ready, but before pruefe(), whose text is not needed
    // here.
    fstoerung->setze_erfassungswidget(this);
    CQString befund;
    fstoerung->pruefe(befund);

    // Passes the state the fault already has, so the branch that saves cannot run. This matters
    // because the document page is still empty at this point, and saving would copy its empty
    // lists into the fault.
    schreibberechtigung_toggled(!fstoerung->ist_schreibgeschuetzt(), fneu);

    const CAWDokument& dokument = fstoerung->gib_dokument();
    // The two lists belong together, documents and their descriptions; uebernehme_eingaben()
    // writes them back in the same order.
    fdokumentenseite->setze_dokumente(fstoerung->gib_dokumentenprefix() + CQString("_"),
                                      dokument.gib_liste(e_ad_l_document), dokument.gib_liste(e_ad_l_docdesc));

    fwird_gefuellt = false;
    blockiere_signale(false);
    setze_wartecursor(false);
}

void CAWStoerungErfassungWidget::zeige_fenster()
{
    ffenster = zeige_sektor_formular_im_fenster(this, fneu);
    ffenster->setze_schliessbar(true);
    ffenster->setWindowIcon(QIcon(gib_pixmap(CQString("data"))));
}

// Acts on the difference between the wanted state and the fault's flag. Off while writable: save
// and release. On while read-only: fetch the lock. On while already writable and not new: report
// the fault as being edited and make it read-only. A new writable fault, called with (true, true),
// matches none of these and stays editable.
void CAWStoerungErfassungWidget::schreibberechtigung_toggled(bool atoggle, bool aneu)
{
    if (!fstoerung)
        return;
    fspeichercheck->setze_aktiv(fstoerung->darf_schreiben());
    if (!atoggle && !fstoerung->ist_schreibgeschuetzt()) {
        // Remarks and documents live in their editors until they are collected, so this comes
        // before the save. Time, user and the read-only flag are also set first, so the object is
        // complete when it is written.
        uebernehme_eingaben();
        fstoerung->setze_zeit(e_as_v_aktuelldatum, CZeitVDN(QDateTime::currentDateTime()));
        fstoerung->setze_string(e_as_s_aktuellanwender, CAWDataBase::gib_anwender());
        fstoerung->setze_schreibgeschuetzt(true);
        CAWDataBase* db = gib_aw_datenbank();
        const CQString fehler = db ? db->save_in_db(*fstoerung, true) : db_fehlt();
        // Tells closeEvent() whether the release worked. The read-only flag set above is not taken
        // back here; closeEvent() does that when it keeps the form open.
        fspeichern_fehlgeschlagen = !fehler.isEmpty();
        if (!fehler.isEmpty())
            melde_sektor_formularfehler(tr("Fehler beim Sichern von Störung %1 in Datenbank: %2")
                                            .arg(QString(fstoerung->gib_logtext()), QString(fehler)),
                                        true);
    } else if (atoggle && fstoerung->ist_schreibgeschuetzt()) {
        bool in_bearbeitung = false;
        bool modifiziert = false;
        CAWDataBase* db = gib_aw_datenbank();
        // There are three outcomes: an error text, a row that someone else is editing or has
        // changed, or the lock. Only the last one makes the fault writable.
        const CQString fehler = db ? db->lock_in_db(*fstoerung, in_bearbeitung, modifiziert) : db_fehlt();
        const QString sperrfehler = tr("Fehler beim Locken der Störung in Datenbank");
        if (!fehler.isEmpty()) {
            melde_sektor_sperrfehler(fehler, sperrfehler);
        } else if (in_bearbeitung || modifiziert) {
            // The object no longer matches the row. Clearing the read mark makes zeige_stoerung()
            // fetch it again, so the user named in the messages comes from the new data.
            fstoerung->setze_gelesen(false);
            zeige_stoerung(fstoerung, false);
            const QString anwender = fstoerung->gib_string(e_as_s_aktuellanwender);
            if (in_bearbeitung)
                melde_sektor_formularfehler(
                    gib_sektor_sperrtext(tr("Diese Störung ist gerade in Bearbeitung von "), anwender), false);
            if (modifiziert)
                melde_sektor_formularfehler(gib_sektor_sperrtext(tr("Diese Störung wurde modifiziert von "), anwender),
                                            false);
            // The nested zeige_stoerung() has already brought the widgets into line.
            return;
        } else {
            fstoerung->setze_schreibgeschuetzt(false);
        }
    } else if (atoggle && !aneu) {
        melde_sektor_formularfehler(gib_sektor_sperrtext(tr("Diese Störung ist gerade in Bearbeitung von "),
                                                         fstoerung->gib_string(e_as_s_aktuellanwender)),
                                    false);
        fstoerung->setze_schreibgeschuetzt(true);
    }

    // After a failed lock the fault is still read-only, and this sets the write check that the
    // user ticked back to off.
    richte_widgets_aus();
}

void CAWStoerungErfassungWidget::richte_widgets_aus()
{
    const bool schreibbar = !fstoerung->ist_schreibgeschuetzt();
    const bool abgeschlossen = fstoerung->ist_abgeschlossen();
    // The write check is set from code below. Without the block this would arrive as a user toggle
    // and start a save or a lock.
    const bool vorher = fspeichercheck->sperre_signale(true);
    // Covers the whole form, so it has to come before the lines that set single controls
    // differently.
    setze_eingaben_aktiv(this, schreibbar);
    // A closed, read-only fault cannot be opened for editing through the write check, even by a
    // user with write rights. The way back is to untick fsperrecheck, which reopens the fault and
    // then fetches the lock in sperre_slot().
    fspeichercheck->setze_aktiv(fstoerung->darf_schreiben() && !(abgeschlossen && !schreibbar));
    fspeichercheck->setze_schreibberechtigung(schreibbar);
    if (!fstoerung->darf_schreiben() || (abgeschlossen && !schreibbar))
        fspeichercheck->setze_aktiv(false);
    fspeichercheck->sperre_signale(vorher);
    // setChecked() would otherwise call sperre_slot() and close or reopen the fault merely because
    // it is being displayed.
    const bool sperre_vorher = fsperrecheck->blockSignals(true);
    fsperrecheck->setChecked(abgeschlossen);
    // Someone with write rights can still untick a closed, read-only fault. An open, read-only one
    // must first be made writable: false || (false && true) gives false.
    fsperrecheck->setEnabled(schreibbar || (abgeschlossen && fstoerung->darf_schreiben()));
    fsperrecheck->blockSignals(sperre_vorher);
    // Reports and the check do not change the entries, so they stay available when the inputs are
    // off.
    fberichtButton->setEnabled(true);
    farbeitsnachweisButton->setEnabled(true);
    fpruefButton->setEnabled(true);
    // Automatic saving is tied to the write state: it must not write a fault whose lock this form
    // does not hold.
    if (schreibbar)
        starte_sicherungstimer();
    else
        stoppe_sicherungstimer();
}

void CAWStoerungErfassungWidget::starte_sicherungstimer()
{
    if (!einstellung("/Orvesta/Auto_Sichern"))
        return;
    if (fsicherungstimer)
        fsicherungstimer->deleteLater();
    // A new timer for each start; the former one has been marked for deletion, so two do not go on
    // side by side.
    fsicherungstimer = new QTimer(this);
    connect(fsicherungstimer, &QTimer::timeout, this, &CAWStoerungErfassungWidget::SlotAutoSave);
    // QTimer counts in milliseconds, the setting in minutes: 5 becomes 5 * 60000 = 300000. The
    // interval is read here, so a changed setting takes effect at the next start.
    fsicherungstimer->start(static_cast<int>(gib_auto_sichern_intervall()) * 60000);
}

// Only stops the timer. The object stays until the next start replaces it or the form, its parent,
// is deleted.
void CAWStoerungErfassungWidget::stoppe_sicherungstimer()
{
    if (fsicherungstimer)
        fsicherungstimer->stop();
}

// Intermediate save, shared by the save button and the timer. The false passed to save_in_db()
// keeps the lock, and the fault stays writable. Returns false without a fault or when writing
// fails, the latter after a message.
bool CAWStoerungErfassungWidget::sichere_stoerung()
{
    if (!fstoerung)
        return false;
    const QDateTime jetzt = QDateTime::currentDateTime();
    fstoerung->setze_zeit(e_as_v_aktuelldatum, CZeitVDN(jetzt));
    fstoerung->setze_string(e_as_s_aktuellanwender, CAWDataBase::gib_anwender());
    fmodDatumLabel->setText(jetzt.toString(Qt::SystemLocaleDate));
    fletzterAnwenderLabel->setText(fstoerung->gib_string(e_as_s_aktuellanwender));
    CAWDataBase* db = gib_aw_datenbank();
    const CQString fehler = db ? db->save_in_db(*fstoerung, false) : db_fehlt();
    if (fehler.isEmpty())
        return true;
    melde_sektor_schreibfehler(this, fehler, tr("Fehler beim Schreiben in DB"));
    return false;
}

void CAWStoerungErfassungWidget::SlotSpeichern()
{
    if (!fstoerung)
        return;
    // Written before the save, so the entry records the request and not its success.
    CQCat::gib_instanz()->info(CQString(
        tr("%1 Speichern Störung: %2")
            .arg(QDateTime::currentDateTime().toString(Qt::SystemLocaleDate), QString(fstoerung->gib_logtext()))));
    sichere_stoerung();
}

void CAWStoerungErfassungWidget::SlotAutoSave()
{
    if (!fstoerung)
        return;
    // Logged at debug level, unlike a save by button, since it recurs with each timer interval.
    CQCat::gib_instanz()->debug(CQString(tr("Automatische Sicherung: %1").arg(QString(fstoerung->gib_logtext()))));
    sichere_stoerung();
}

// Answers the check 'Bearbeitung abgeschlossen' in three ways: with all rights the fault is closed
// or reopened; if just the fault itself may not be written, the check silently returns to the real
// state; without the rights on the network a message appears and the check is turned back.
void CAWStoerungErfassungWidget::sperre_slot(bool atoggle)
{
    if (!fstoerung)
        return;
    CAWNetz* netz = fstoerung->gib_netz();
    // A fault without a network passes. Otherwise the setting can replace the right to write
    // network data, but not the right to write faults: with the setting on and no right for
    // faults, (false || true) && false is false.
    const bool erlaubt =
        !netz || ((netz->darf_netzdaten_schreiben() || einstellung("/Privat/darf_stoerung_abschliessen")) &&
                  netz->darf_stoerungen_schreiben());
    if (erlaubt && fstoerung->darf_schreiben()) {
        // Set before the write state changes, so that closing saves the fault as closed along with
        // the release. Reopening has to fetch the lock, but only if the fault is read-only at that
        // moment.
        fstoerung->setze_abgeschlossen(atoggle);
        if (atoggle)
            schreibberechtigung_toggled(false, false);
        else if (fstoerung->ist_schreibgeschuetzt())
            schreibberechtigung_toggled(true, false);
        return;
    }
    if (erlaubt) {
        // Setting the check back must not call this slot again.
        const bool vorher = fsperrecheck->blockSignals(true);
        fsperrecheck->setChecked(fstoerung->ist_abgeschlossen());
        fsperrecheck->blockSignals(vorher);
        return;
    }
    // The second pass caused by setChecked() below. The form's block does not cover signals sent
    // by the check box, so turning it back calls this slot once more; here the block is lifted and
    // no second message appears.
    if (fsignale_blockiert) {
        blockiere_signale(false);
        return;
    }
    CQMessageBox::information(this, gib_programmname(),
                              tr("Sie haben keine Berechtigung zum Toggeln von 'Bearbeitung abgeschlossen'!\n"
                                 "Sie benötigen Schreibberechtigung für Netze und Störungen."),
                              QMessageBox::Ok);
    // The mark for that second pass. If the user ticks the box, atoggle is true, the box goes back
    // to false, and the nested call with false ends at the test above.
    blockiere_signale(true);
    fsperrecheck->setChecked(!atoggle);
    // Qt delivers no toggle while the form's own signals are blocked.
    if (fsignale_blockiert)
        blockiere_signale(false);
}

// Redraws list, LED and check button from the results stored in the fault; astatus is used for the
// LED alone.
void CAWStoerungErfassungWidget::zeige_pruefstatus(const int& astatus)
{
    if (!fstoerung)
        return;
    std::map<int, bool> ergebnisse;
    // The fault numbers its results with unsigned keys, while the shared display functions take a
    // map with int keys.
    for (const auto& [nummer, ok] : fstoerung->gib_pruefergebnisse())
        ergebnisse[static_cast<int>(nummer)] = ok;
    fpruefergebnisse = zeige_sektor_pruefliste(this, exstatusBox, fpruefstatustxtLabel, ergebnisse, gib_sektor_pruefart_text);

    const bool abgeschlossen = fstoerung->ist_abgeschlossen();
    zeige_sektor_stoerungspruefled(fpruefLed, astatus, abgeschlossen, ergebnisse);
    // Comes last because the button's state depends on the LED and on the results kept just above.
    aktualisiere_pruefknopf();
}

void CAWStoerungErfassungWidget::aktualisiere_pruefknopf()
{
    // Without a fault the first argument is simply false; the test keeps a null pointer from being
    // followed.
    fpruefButton->setEnabled(!ist_sektor_pruefknopf_aus(fstoerung && fstoerung->gib_netz(), fpruefLed, fpruefergebnisse));
}

// Runs the check, refreshes the display to match and returns the findings as text, which is empty
// if no fault is shown.
CQString CAWStoerungErfassungWidget::erstelle_pruefbericht()
{
    CQString befund;
    if (!fstoerung)
        return befund;
    fstoerung->pruefe(befund);
    aktualisiere_anzeige(nullptr);
    return befund;
}

void CAWStoerungErfassungWidget::aktualisiere_anzeige(void*) { zeige_pruefstatus(kKeinStatus); }

void CAWStoerungErfassungWidget::pruefstatus_geaendert(int* astatus)
{
    // A null pointer is allowed and means that the sender gives no status.
    zeige_pruefstatus(astatus ? *astatus : kKeinStatus);
}

// The map passed in is ignored: zeige_pruefstatus() fetches the results from the fault, which must
// therefore already hold the new ones when it calls this.
void CAWStoerungErfassungWidget::pruefergebnisse_geaendert(std::map<unsigned int, bool>*)
{
    zeige_pruefstatus(kKeinStatus);
}

void CAWStoerungErfassungWidget::pruefen_slot()
{
    const CQString befund = erstelle_pruefbericht();
    zeige_sektor_pruefbericht(befund, tr("Prüfbericht"));
}

// Common path of both reports, which differ in name, template and title. Remarks and documents are
// collected first, so that the report also contains entries not yet saved.
void CAWStoerungErfassungWidget::zeige_bericht(const QString& name, const QString& vorlage, const QString& titel)
{
    if (!fstoerung)
        return;
    uebernehme_eingaben();
    auto* bericht = new CAWXmlBericht(gib_mdi_bereich(), CQString(name));
    bericht->zeige_stoerungsbericht(fstoerung, CQString(vorlage), CQString(titel));
}

void CAWStoerungErfassungWidget::bericht_slot()
{
    zeige_bericht(tr("Bericht"), QStringLiteral("abwasserstoerung.xsl"), tr("Störung Abwasser"));
}

void CAWStoerungErfassungWidget::arbeitsnachweis_slot()
{
    zeige_bericht(tr("Arbeitsnachweis"), QStringLiteral("arbeitsbericht_abwasser.xsl"), tr("Arbeitsnachweis Abwasser"));
}

// Collects what the form itself holds back, the remarks and the document lists; the event page
// writes its changes into the fault directly. It must not run between the creation and the filling
// of the document page, as the empty lists would replace those of the fault.
void CAWStoerungErfassungWidget::uebernehme_eingaben()
{
    if (!fstoerung)
        return;
    if (fbemerkung)
        fstoerung->setze_bemerkung(CQString(fbemerkung->toPlainText()));
    if (fdokumentenseite) {
        const QPair<QStringList, QStringList> listen = fdokumentenseite->gib_dokumente();
        fstoerung->gib_dokument().setze_liste(e_ad_l_document, listen.first);
        fstoerung->gib_dokument().setze_liste(e_ad_l_docdesc, listen.second);
    }
}

void CAWStoerungErfassungWidget::display1()
{
    positioniere_fenster(this, !fneu);
    setFocus();
}

// Holds back only signals sent by the form. Child widgets go on sending, so richte_widgets_aus()
// blocks the two check boxes on their own.
void CAWStoerungErfassungWidget::blockiere_signale(bool ablockSignals)
{
    fsignale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
}

void CAWStoerungErfassungWidget::SlotNichtImplementiert() { meldung_funktion_fehlt(); }

void CAWStoerungErfassungWidget::closeEvent(QCloseEvent* event)
{
    if (!fsignale_blockiert && fstoerung && !fstoerung->ist_schreibgeschuetzt()) {
        // An earlier release through the write check may have left this set; only the result of
        // the save started here may decide about closing.
        fspeichern_fehlgeschlagen = false;
        schreibberechtigung_toggled(false, false);
        // A failed save keeps the form open with its entries and the lock
        // that the row still holds.
        if (fspeichern_fehlgeschlagen) {
            fspeichern_fehlgeschlagen = false;
            // The releasing branch set the fault read-only before it saved. Taking that back and
            // setting the widgets again makes the inputs usable and restarts automatic saving if
            // it is switched on.
            fstoerung->setze_schreibgeschuetzt(false);
            richte_widgets_aus();
            event->ignore();
            return;
        }
    }
    // Given up only once the close goes through; after a refused close the form still needs its
    // window.
    ffenster = nullptr;
    CWidget::closeEvent(event);
}
