// The water fault form: display, write permission with locking, saving and
// auto-save, closing the fault, check display, branch and reports.
#include "wasser/forms/cwasserstoerungerfassungwidget.h"

#include "wasser/db/cwasserdatabase.h"
#include "wasser/entry/cwasserunterbrechcontainerwidget.h"
#include "wasser/entry/cwasserunterbrechungmodus.h"
#include "wasser/forms/cwasserereignis_widget.h"
#include "wasser/forms/cwassermassnahmen_widget.h"
#include "wasser/forms/cwasserweiterleitung_widget.h"
#include "wasser/forms/cwasserxmlbericht.h"
#include "wasser/model/cwasserdokument.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/wasser_bezeichner.h"
#include "sektor/sektor_dienste.h"
#include "sektor/sektor_formularhilfen.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cgbrowserex.h"
#include "evaluations/documents/cdocument.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// Shows one water fault for viewing and editing and keeps the form, the fault in memory and the
// lock on its database row in step. setze_stoerung reads the fault if needed, rebuilds the pages
// and fills them, then hands over to schreibberechtigung_toggled, which takes the lock, or saves
// and gives it back. richte_zustand_aus then derives the state of the controls and the auto-save
// timer from the fault. Closing the fault and closing the form both go through the same release
// step and learn of a failed save from ffreigabe_fehlgeschlagen, as that step returns nothing.
// flesefehler keeps a fault that could not be read from being opened for writing.
constexpr int kKeinStatus = 99999999;

// Stands in for a database error text when there is no connection, so callers need just one test:
// an empty text means success.
CQString nicht_verbunden() { return CQString(QObject::tr("Datenbank ist nicht verbunden!")); }

CQString aktueller_anwender() { return CWasserDataBase::gib_anwender(); }

bool ist_kundenversion(unsigned version) { return gib_ovmisc_kundenversion() == version; }

}  // namespace

CWasserStoerungErfassungWidget::CWasserStoerungErfassungWidget(QWidget* parent, const char* name)
    : CWidget(parent, CQString(name ? name : ""))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi(this);
    exstatusBox->hide();
    fAblauflCDNumber->hide();
    // removeTab takes the page out of the tabs without deleting it; the destructor deletes
    // remarkpage.
    ftabWidget->removeTab(ftabWidget->indexOf(remarkpage));
    ftabWidget->setCurrentIndex(0);
    // ftextEdit is the fallback editor. baue_seiten points ffeststellungseditor at the findings
    // page where that page exists, and entferne_seiten sets it back, so the pointer does not
    // outlive the page.
    ffeststellungseditor = ftextEdit;
    if (ist_kundenversion(40)) {
        cBsparte->addItem(tr("Undefiniert"));
        cBsparte->addItem(tr("Trinkwasser"));
        cBsparte->addItem(tr("Abwasser"));
    }
    fspeichercheck = new CSpeicherCheck(this, fschreibberCheck);
    // From here on the write permission is reached through fspeichercheck; the designer's pointer
    // is cleared so that nothing uses it directly.
    fschreibberCheck = nullptr;

    farbeitsnachweisButton->hide();
    farbeitsnachweisButton_3->hide();
    cBsparte->hide();
    if (ist_kundenversion(27)) {
        farbeitsnachweisButton->show();
        farbeitsnachweisButton_3->show();
    } else if (ist_kundenversion(40)) {
        farbeitsnachweisButton->show();
        cBsparte->show();
    }

    using W = CWasserStoerungErfassungWidget;
    connect(fsperrecheck, &QCheckBox::toggled, this, &W::sperre_slot);
    connect(fpruefButton, &QPushButton::clicked, this, &W::pruefen_slot);
    connect(fberichtButton, &QPushButton::clicked, this, &W::bericht_slot);
    connect(farbeitsnachweisButton, &QPushButton::clicked, this, &W::arbeitsnachweis_slot);
    // The lambda leaves aneu at its default of false, so a toggle by the user takes the path for
    // an existing fault, while setze_stoerung passes the real value.
    connect(fspeichercheck, &CSpeicherCheck::toggled, this, [this](bool an) { schreibberechtigung_toggled(an); });
    connect(fspeichercheck, &CSpeicherCheck::button_clicked, this, &W::SlotSpeichern);
    connect(ftabWidget, &QTabWidget::currentChanged, this, &W::tabbarselected_slot);
    connect(fDVGWrelevantCheck, &QCheckBox::toggled, this, &W::DVGWrelevant_slot);
    connect(fVUCheck, &QCheckBox::toggled, this, &W::VU_slot);
    connect(farbeitsnachweisButton_3, &QPushButton::clicked, this, &W::arbeitsnachweis3_slot);
    // activated is emitted for a choice by the user, not for a change made by code, so showing a
    // stored value does not run sparte_slot and overwrite the fault.
    if (ist_kundenversion(40))
        connect(cBsparte, QOverload<int>::of(&QComboBox::activated), this, [this](int) { sparte_slot(); });
}

// The back pointer in the fault is cleared only if it still names this form, since another form
// may have registered itself in the meantime.
CWasserStoerungErfassungWidget::~CWasserStoerungErfassungWidget()
{
    if (ffenster) {
        CQMdiSubWindow* fenster = ffenster;
        // Cleared before close(), so that code running during the close no longer finds a window
        // to act on.
        ffenster = nullptr;
        fenster->close();
    }
    if (fstoerung && fstoerung->gib_formular() == this)
        fstoerung->setze_formular(nullptr);
    delete remarkpage;
}

QSize CWasserStoerungErfassungWidget::minimumSizeHint() const { return QWidget::minimumSizeHint(); }

// Takes down the pages of the previous fill. Safe to call before the first fill, as null pages are
// skipped, and pages already out of the tabs do no harm because removeTab ignores the index -1.
// All page pointers must be cleared here, since other methods test them for null.
void CWasserStoerungErfassungWidget::entferne_seiten()
{
    QWidget* seiten[] = {fereignisseite, fweiterleitungsseite, fschadensseite, funterbrechungsseite,
                         ffeststellungsseite,  fmassnahmenseite,     fdokumente};
    for (QWidget* seite : seiten) {
        if (!seite)
            continue;
        ftabWidget->removeTab(ftabWidget->indexOf(seite));
        seite->hide();
        // deleteLater leaves the page alive until control is back in the event loop, so a call
        // that is still running in one of its widgets can finish.
        seite->deleteLater();
    }
    // The mode is a child of the interruption page and goes with it.
    funterbrechungsmodus = nullptr;
    funterbrechungscontainer = nullptr;
    fereignisseite = nullptr;
    fweiterleitungsseite = nullptr;
    fschadensseite = nullptr;
    funterbrechungsseite = nullptr;
    ffeststellungsseite = nullptr;
    fmassnahmenseite = nullptr;
    fdokumente = nullptr;
    ffeststellungseditor = ftextEdit;
}

// Called from baue_seiten and again from sparte_slot when the branch changes. The test for an
// index below 0 keeps the page from being inserted twice.
void CWasserStoerungErfassungWidget::fuege_unterbrechungsseite_ein()
{
    if (funterbrechungsseite && ftabWidget->indexOf(funterbrechungsseite) < 0)
        ftabWidget->insertTab(4, funterbrechungsseite, tr("Versorgungsunterbrechungen"));
}

// Needs fstoerung to be set and the old pages removed, because each page is given the fault and
// the page pointers are overwritten. It only creates the pages; most of the values are filled in
// by setze_stoerung afterwards.
void CWasserStoerungErfassungWidget::baue_seiten()
{
    fereignisseite = new CWasserEreignis_widget(ftabWidget, "ereignis");
    fereignisseite->setObjectName(QStringLiteral("ereignis"));
    fereignisseite->setze_erfassungswidget(this);
    fereignisseite->setze_stoerung(fstoerung);
    ftabWidget->insertTab(1, fereignisseite, tr("Ereignis"));

    fweiterleitungsseite = new CWasserWeiterleitung_widget(ftabWidget, "weiterleitung");
    fweiterleitungsseite->setObjectName(QStringLiteral("weiterleitung"));
    fweiterleitungsseite->setze_erfassungswidget(this);
    fweiterleitungsseite->setze_stoerung(fstoerung);
    ftabWidget->insertTab(2, fweiterleitungsseite, tr("Weiterleitung"));

    fschadensseite = new CWasserSchadenContainerWidget(this, CQString("CWasserSchadenContainerWidget"));
    fschadensseite->setObjectName(QStringLiteral("CWasserSchadenContainerWidget"));
    fschadensseite->setze_erfassungswidget(this);
    fschadensseite->setze_stoerung(fstoerung);
    ftabWidget->insertTab(3, fschadensseite, tr("Schäden"));

    funterbrechungsseite = new QWidget(ftabWidget);
    funterbrechungsseite->setObjectName(QStringLiteral("unterbrechungen"));
    auto* unterbrLayout = new QGridLayout(funterbrechungsseite);
    unterbrLayout->setObjectName(QStringLiteral("unterbrLayout"));
    unterbrLayout->setSpacing(1);
    unterbrLayout->setContentsMargins(1, 1, 1, 1);
    unterbrLayout->setRowStretch(0, 0);
    unterbrLayout->setRowStretch(1, 1);
    funterbrechungscontainer = new CWasserUnterbrechContainerWidget(
        funterbrechungsseite, CQString("CWasserUnterbrechContainerWidget"), Qt::WindowFlags(), fstoerung, false);
    funterbrechungsmodus =
        new CWasserUnterbrechungModusStd(unterbrLayout, funterbrechungsseite, funterbrechungscontainer);
    funterbrechungsmodus->setParent(funterbrechungsseite);
    funterbrechungsmodus->setze_erfassungswidget(this);
    funterbrechungscontainer->setze_modus(funterbrechungsmodus);
    fuege_unterbrechungsseite_ein();

    if (ist_kundenversion(40)) {
        fmassnahmenseite = new CWasserMassnahmen_widget(ftabWidget, "massnahmen");
        fmassnahmenseite->setObjectName(QStringLiteral("massnahmen"));
        fmassnahmenseite->setze_erfassungswidget(this);
        fmassnahmenseite->setze_stoerung(fstoerung);
        // An index beyond the last tab appends. With one designer page at 0 and the four pages
        // above at 1 to 4, index 8 puts this page at 5 and the documents page, inserted at 6,
        // follows it.
        ftabWidget->insertTab(8, fmassnahmenseite, tr("Erste Feststellungen/Maßnahmen"));
    } else {
        ffeststellungsseite = new CTabTextEdit(ftabWidget, 6, 11, nullptr);
        ffeststellungsseite->setObjectName(QStringLiteral("TabLeit"));
        // In this variant the findings are typed into the new page, so the editor pointer moves
        // there. setze_stoerung fills it and uebernehme_formulardaten reads it back.
        ffeststellungseditor = ffeststellungsseite->fedit;
        ftabWidget->insertTab(8, ffeststellungsseite, tr("Erste Feststellungen/Maßnahmen"));
    }

    fdokumente = new CDocument(ftabWidget, CQString("doku"));
    fdokumente->setObjectName(QStringLiteral("doku"));
    fdokumente->setze_dokumentenordner(CWasserDokument::gib_dokumentenordner());
    ftabWidget->insertTab(6, fdokumente, tr("Dokumente"));
}

// Binds the form to a fault and fills it; null is ignored. It also serves as the reload:
// schreibberechtigung_toggled marks the fault as not loaded and calls it again with the same
// fault. The order matters: read, remove old pages, build new ones, fill them, then set the write
// state.
void CWasserStoerungErfassungWidget::setze_stoerung(CWasserStoerung* astoerung, bool aneu)
{
    if (!astoerung)
        return;
    setze_wartecursor(true);
    fneu = aneu;
    // The earlier fault must forget this form, or it would go on pointing to a form that now shows
    // another fault. On a reload of the same fault the registration stays.
    if (fstoerung && fstoerung != astoerung && fstoerung->gib_formular() == this)
        fstoerung->setze_formular(nullptr);
    fstoerung = astoerung;
    setWindowTitle(tr("Störung ") + fstoerung->gib_anzeigename());

    // A new fault has nothing stored to read, and one already loaded is shown from memory. To
    // force a fresh read, call setze_geladen(false) first.
    if (!fneu && !fstoerung->ist_geladen()) {
        CWasserDataBase* db = gib_wasser_datenbank();
        const CQString fehler = db ? db->gib_dbstoerungen(*fstoerung) : nicht_verbunden();
        flesefehler = !fehler.isEmpty();
        if (flesefehler) {
            setze_wartecursor(false);
            // Not read: shown read-only, never saved from a half-read record.
            fstoerung->setze_schreibschutz(true);
            melde_sektor_formularfehler(fehler, true);
        }
    } else {
        flesefehler = false;
    }
    // A refill replaces the pages of the earlier one.
    entferne_seiten();

    // Filling sets check boxes whose slots write to the fault and start a check. The block holds
    // until the fill is complete, so stored values are not treated as input.
    blockiere_signale(true);
    baue_seiten();
    ftabWidget->setCurrentIndex(0);

    fnetzbetrtxtLabel->setText(tr("Netzbetreiber"));
    fdrucktxtLabel->setText(tr("Druckstufe"));
    fpruefstatustxtLabel->setText(tr("Prüfstatus"));
    fstufe->show();
    fnetzbetrnrLabel->show();
    fnetztxtLabel->show();
    fnetznmrLabel->show();
    fAblauflCDNumber->hide();
    ferzStoeButton->hide();
    const bool mit_druckstufe = einstellung_ist_ja("/Privat/Wasser/Druckstufe");
    fdrucktxtLabel->setVisible(mit_druckstufe);
    fstufe->setVisible(mit_druckstufe);

    setze_globalen_schreibschutz(false);

    const CWasserSchluessel& s = fstoerung->gib_schluessel();
    fDVGWrelevantCheck->setChecked(fstoerung->gib_bool(e_ws_b_DVGWrelevant));
    // The mark is stored as text: "1" shows the box ticked, anything else unticked. VU_slot writes
    // "1" or "0" accordingly.
    fVUCheck->setChecked(fstoerung->gib_string(e_ws_s_re) == CQString("1"));
    feAnwender->setText(fstoerung->gib_string(e_ws_s_ersteller));
    fletzterAnwenderLabel->setText(fstoerung->gib_string(e_ws_s_aktuellanwender));
    ferstDatumLabel->setText(gib_sektor_zeittext(fstoerung->gib_zeit(e_ws_v_erstelldatum)));
    fmodDatumLabel->setText(gib_sektor_zeittext(fstoerung->gib_zeit(e_ws_v_aktuelldatum)));
    fnetzbetrnrLabel->setText(s.gib_evunr());
    fnetznmrLabel->setText(s.gib_netz_nr());
    fjahr->setText(QString::number(s.gib_jahr()));
    if (fstoerung->gib_netz())
        fnetznameLabel->setText(fstoerung->gib_netz()->gib_netzname());
    fstufe->setText(s.gib_druckstufentext());
    fnr->setText(fstoerung->gib_nummer());
    fid->setText(QString::number(fstoerung->gib_db_id()));
    ffeststellungseditor->setPlainText(fstoerung->gib_feststellungen());

    // Registered before the check, so the fault already knows its form while pruefe runs.
    fstoerung->setze_formular(this);
    CQString befund;
    fstoerung->pruefe(befund);
    funterbrechungsmodus->setze_stoerung(fstoerung, nullptr, this);

    // A new, writable fault passes true and true, which matches no branch, so only the controls
    // are set. A read-only fault passes false and likewise changes nothing. An existing fault that
    // is already writable in memory is reported as being edited and becomes read-only.
    schreibberechtigung_toggled(!fstoerung->ist_schreibgeschuetzt(), fneu);

    const CWasserDokument& dokument = fstoerung->gib_dokumente();
    fdokumente->setze_dokumente(fstoerung->gib_dokumentschluessel() + CQString("_"),
                                dokument.gib_liste_spalte(e_wd_l_document),
                                dokument.gib_liste_spalte(e_wd_l_docdesc));
    // The page is always built and only taken out of the tabs here, so the rest of the form can
    // rely on the pointer. entferne_seiten still deletes it.
    if (!einstellung_ist_ja("/Orvesta/Wasser/Meldungen"))
        ftabWidget->removeTab(ftabWidget->indexOf(fweiterleitungsseite));

    blockiere_signale(false);
    if (ist_kundenversion(40))
        cBsparte->setze_aktuellen_text(fstoerung->gib_sparte_text());
    setze_wartecursor(false);
}

void CWasserStoerungErfassungWidget::zeige_im_mdi_bereich()
{
    ffenster = zeige_sektor_formular_im_fenster(this, fneu);
}

// Moves the fault between read-only and writable. The outcome depends on the wish (atoggle) and
// the present state (ro): off while writable saves and releases, on while read-only asks for the
// lock, and on while writable is refused unless the fault is new. Failures are reported to the
// user, not returned; for a failed release, ffreigabe_fehlgeschlagen is set, which callers must
// clear beforehand.
void CWasserStoerungErfassungWidget::schreibberechtigung_toggled(bool atoggle, bool aneu)
{
    if (!fstoerung)
        return;
    const bool ro = fstoerung->ist_schreibgeschuetzt();
    fspeichercheck->setze_aktiv(fstoerung->darf_schreiben() && !flesefehler);
    // After a failed read the wish to write is turned down before any lock is requested. Setting
    // the controls again takes back the tick the user just made.
    if (flesefehler && atoggle && ro) {
        richte_zustand_aus();
        return;
    }
    if (!atoggle && !ro) {
        // The editors are read first, because the save writes the fault object and not the
        // widgets.
        uebernehme_formulardaten();
        fstoerung->setze_zeit(e_ws_v_aktuelldatum, CZeitVDN(QDateTime::currentDateTime()));
        fstoerung->setze_string(e_ws_s_aktuellanwender, aktueller_anwender());
        fstoerung->setze_schreibschutz(true);
        CWasserDataBase* db = gib_wasser_datenbank();
        const CQString fehler = db ? db->save_in_db(*fstoerung, true) : nicht_verbunden();
        if (!fehler.isEmpty()) {
            // The row keeps its lock: the fault stays writable in memory.
            ffreigabe_fehlgeschlagen = true;
            fstoerung->setze_schreibschutz(false);
            melde_sektor_formularfehler(tr("Fehler beim Sichern von Störung %1 in Datenbank: %2")
                                            .arg(QString(fstoerung->gib_anzeigename()), QString(fehler)),
                                        true);
        }
    } else if (atoggle && ro) {
        bool gesperrt = false;
        bool geaendert = false;
        CWasserDataBase* db = gib_wasser_datenbank();
        // There are three outcomes besides success: an error text, a lock held by someone else, or
        // a row changed since it was read. Only when none of them applies does the fault become
        // writable.
        const CQString fehler = db ? db->lock_in_db(*fstoerung, gesperrt, geaendert) : nicht_verbunden();
        if (!fehler.isEmpty()) {
            melde_sektor_sperrfehler(fehler, tr("Fehler beim Locken der Störung in Datenbank"));
        } else if (gesperrt || geaendert) {
            // The copy in memory may be out of date, so it is marked as not loaded, which makes
            // setze_stoerung read it again. That call also sets the controls, so this one returns
            // without doing so a second time.
            fstoerung->setze_geladen(false);
            setze_stoerung(fstoerung, false);
            // Read after the reload, so the message names the user found in the fresh record.
            const QString anwender = fstoerung->gib_string(e_ws_s_aktuellanwender);
            if (gesperrt)
                melde_sektor_formularfehler(
                    gib_sektor_sperrtext(tr("Diese Störung ist gerade in Bearbeitung von "), anwender), false);
            if (geaendert)
                melde_sektor_formularfehler(gib_sektor_sperrtext(tr("Diese Störung wurde modifiziert von "), anwender),
                                            false);
            return;
        } else {
            fstoerung->setze_schreibschutz(false);
        }
    } else if (atoggle && !ro && !aneu) {
        melde_sektor_formularfehler(gib_sektor_sperrtext(tr("Diese Störung ist gerade in Bearbeitung von "),
                                                         fstoerung->gib_string(e_ws_s_aktuellanwender)),
                                    false);
        fstoerung->setze_schreibschutz(true);
    }
    // Also reached after a failed lock or save, where it puts the write check back to what the
    // fault really allows.
    richte_zustand_aus();
}

// Sets the controls from the state of the fault and changes no stored value. Needs fstoerung; both
// callers have tested it.
void CWasserStoerungErfassungWidget::richte_zustand_aus()
{
    const bool schreibbar = !fstoerung->ist_schreibgeschuetzt();
    // A closed, read-only fault cannot be opened through the write check, which is disabled for
    // it. The way back is fsperrecheck: sperre_slot clears the closed mark and then asks for the
    // lock.
    const bool fertig = fstoerung->ist_abgeschlossen();
    const bool recht = fstoerung->darf_schreiben();
    // Without this block, setting the write check below would emit toggled and start another lock
    // or save. The earlier block state is put back at the end, so nested calls work.
    const bool vorher = fspeichercheck->sperre_signale(true);
    setze_eingaben_aktiv(this, schreibbar);
    // A fault that could not be read is not offered for writing.
    fspeichercheck->setze_aktiv(recht && !flesefehler && !(fertig && !schreibbar));
    fspeichercheck->setze_schreibberechtigung(schreibbar);
    if (fschadensseite)
        fschadensseite->setze_editierbar(schreibbar);
    // sperre_slot does not test fsignale_blockiert, so the box itself has to be silenced;
    // otherwise showing the closed mark would be taken as a request to close or reopen.
    const bool sperre_vorher = fsperrecheck->blockSignals(true);
    fsperrecheck->setChecked(fertig);
    fsperrecheck->blockSignals(sperre_vorher);
    // These buttons are enabled after the inputs as a whole were switched, so checks and reports
    // remain available for a read-only fault.
    fpruefButton->setEnabled(true);
    ferzStoeButton->setEnabled(true);
    fberichtButton->setEnabled(true);
    farbeitsnachweisButton->setEnabled(true);
    // A closed fault can be reopened by a user who may write it.
    fsperrecheck->setEnabled(!flesefehler && (schreibbar || (recht && fertig)));
    aktualisiere_dvgw_nachweis();
    fspeichercheck->sperre_signale(vorher);

    if (fstoerung->gib_netz()) {
        CQString befund;
        fstoerung->pruefe_pflichtfelder(befund);
    }
    if (!einstellung_ist_ja("/Orvesta/Auto_Sichern"))
        return;
    if (schreibbar) {
        // A fresh timer starts a full interval each time the fault becomes writable and picks up
        // the current setting; deleting null is harmless. The interval counts minutes: 5 becomes 5
        // * 60000 = 300000 ms.
        delete fsicherungstimer;
        fsicherungstimer = new QTimer(this);
        connect(fsicherungstimer, &QTimer::timeout, this, &CWasserStoerungErfassungWidget::SlotAutoSave);
        fsicherungstimer->start(static_cast<int>(gib_auto_sichern_intervall()) * 60000);
    } else if (fsicherungstimer) {
        fsicherungstimer->stop();
    }
}

// Either mark is enough to enable the button. Must run again whenever one of the two changes, as
// the slots below do.
void CWasserStoerungErfassungWidget::aktualisiere_dvgw_nachweis()
{
    farbeitsnachweisButton_3->setEnabled(fstoerung &&
                                         (fstoerung->gib_bool(e_ws_b_DVGWrelevant) ||
                                          fstoerung->gib_string(e_ws_s_re) == CQString("1")));
}

// Closes or reopens the fault. Closing sets the mark first and then gives up the write permission,
// so the save in that step already contains it. Reopening clears the mark and asks for the lock if
// the fault is read-only.
void CWasserStoerungErfassungWidget::sperre_slot(bool atoggle)
{
    if (!fstoerung)
        return;
    const bool vorher = fstoerung->ist_abgeschlossen();
    if (fstoerung->darf_schreiben() && !flesefehler) {
        fstoerung->setze_abgeschlossen(atoggle);
        if (atoggle) {
            ffreigabe_fehlgeschlagen = false;
            schreibberechtigung_toggled(false, false);
            // Not saved: the fault is not closed either.
            if (ffreigabe_fehlgeschlagen) {
                ffreigabe_fehlgeschlagen = false;
                // The mark goes back to its value from before the click. The controls were set
                // while the fault still counted as closed, so they have to be set once more.
                fstoerung->setze_abgeschlossen(vorher);
                richte_zustand_aus();
            }
        } else if (fstoerung->ist_schreibgeschuetzt()) {
            schreibberechtigung_toggled(true, false);
        }
        return;
    }
    // Without the right to write, the box returns to the stored state. Blocking its signals keeps
    // this slot from being called again by its own correction.
    const bool gesperrt = fsperrecheck->blockSignals(true);
    fsperrecheck->setChecked(vorher);
    fsperrecheck->blockSignals(gesperrt);
}

void CWasserStoerungErfassungWidget::zeige_pruefstatus(int astatus)
{
    if (!fstoerung)
        return;
    // Held as a local copy, so the list and the lamp below show the same set of results.
    const std::map<int, bool> ergebnisse = fstoerung->gib_pruefergebnisse();
    fweitere_ergebnisse =
        zeige_sektor_pruefliste(this, exstatusBox, fpruefstatustxtLabel, ergebnisse, gib_sektor_pruefart_text);
    zeige_sektor_stoerungspruefled(fpruefLed, astatus, fstoerung->ist_abgeschlossen(), ergebnisse);
    // Must come last, because the button depends on the lamp and on fweitere_ergebnisse, both set
    // just above.
    aktualisiere_pruefknopf();
}

void CWasserStoerungErfassungWidget::aktualisiere_pruefknopf()
{
    fpruefButton->setEnabled(
        !ist_sektor_pruefknopf_aus(fstoerung && fstoerung->gib_netz(), fpruefLed, fweitere_ergebnisse));
}

void CWasserStoerungErfassungWidget::aktualisiere(void*) {}

void CWasserStoerungErfassungWidget::status_geaendert(int status) { zeige_pruefstatus(status); }

void CWasserStoerungErfassungWidget::pruefergebnis_geaendert(const std::map<int, bool>&)
{
    // The map passed in is not used, as zeige_pruefstatus fetches the results from the fault
    // itself. kKeinStatus is passed because this notice carries no status value.
    zeige_pruefstatus(kKeinStatus);
}

// Runs the check, refreshes the display and returns the findings as text for the report window.
// Without a fault the text is empty.
CQString CWasserStoerungErfassungWidget::pruefe_stoerung()
{
    CQString befund;
    if (!fstoerung)
        return befund;
    fstoerung->pruefe(befund);
    pruefergebnis_geaendert(fstoerung->gib_pruefergebnisse());
    return befund;
}

void CWasserStoerungErfassungWidget::pruefen_slot() { zeige_sektor_pruefbericht(pruefe_stoerung(), tr("Prüfbericht")); }

void CWasserStoerungErfassungWidget::zeige_bericht(const QString& vorlage, const QString& titel, bool mit_anwender)
{
    if (!fstoerung)
        return;
    // Brings the editors' contents into the fault first, so the report includes entries that have
    // not been saved yet.
    uebernehme_formulardaten();
    auto* bericht = new CWasserXmlBericht(gib_mdi_bereich(),
                                          CQString(mit_anwender ? tr("Bericht") : tr("Arbeitsnachweis")), false);
    if (mit_anwender)
        bericht->setze_anwender(aktueller_anwender());
    bericht->zeige_stoerungsbericht(fstoerung, CQString(vorlage), CQString(titel));
}

void CWasserStoerungErfassungWidget::bericht_slot() { zeige_bericht(QString(), QString(), true); }

void CWasserStoerungErfassungWidget::arbeitsnachweis_slot()
{
    if (!fstoerung)
        return;
    uebernehme_formulardaten();
    const QString name = QStringLiteral("checkbox_aus.jpg");
    const QString quelle = gib_support_dir(true).filePath(name);
    const QString ziel = COVmisc::gib_instanz()->gib_arbeitsverzeichnis().filePath(name);
    // QFile::copy does not overwrite an existing file, so a copy from an earlier report has to go
    // first.
    QFile::remove(ziel);
    if (!QFile::copy(quelle, ziel)) {
        // A failed copy is logged and the log window is shown, but the report is still produced.
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Kopieren von '%1' nach '%2'").arg(quelle, ziel)));
        CAmisc::gib_instanz()->zeige_protokollfenster();
    }
    zeige_bericht(QStringLiteral("arbeitsbericht_wasser.xsl"), QStringLiteral("Arbeitsnachweis Wasser"), false);
}

void CWasserStoerungErfassungWidget::arbeitsnachweis3_slot()
{
    const QString sprache = gib_sprache();
    QString pfad = gib_orvesta_root().absolutePath() + QStringLiteral("/hilfe");
    // German, or no language, uses the plain folder; others add a suffix. For "en" the path ends
    // in /hilfe_en/pdf/arbeitsnachweis_dvgw_wasser.pdf.
    if (!sprache.isEmpty() && sprache != QLatin1String("de"))
        pfad += QStringLiteral("_") + sprache;
    pfad += QStringLiteral("/pdf/arbeitsnachweis_dvgw_wasser.pdf");
    auto* browser = new CGBrowserEx(this);
    browser->hide();
    browser->zeige_quelle(CQString(pfad));
}

// Saves while editing continues: unlike the release in schreibberechtigung_toggled it passes false
// to save_in_db and leaves the write protection as it is. User and time go into the fault before
// the save, so they are stored with it. Failures are reported here, so the two slots below ignore
// the result.
bool CWasserStoerungErfassungWidget::speichere_stoerung()
{
    if (!fstoerung)
        return false;
    setze_wartecursor(true);
    fstoerung->setze_string(e_ws_s_aktuellanwender, aktueller_anwender());
    fletzterAnwenderLabel->setText(fstoerung->gib_string(e_ws_s_aktuellanwender));
    fstoerung->setze_zeit(e_ws_v_aktuelldatum, CZeitVDN(QDateTime::currentDateTime()));
    fmodDatumLabel->setText(gib_sektor_zeittext(fstoerung->gib_zeit(e_ws_v_aktuelldatum)));
    CWasserDataBase* db = gib_wasser_datenbank();
    const CQString fehler = db ? db->save_in_db(*fstoerung, false) : nicht_verbunden();
    setze_wartecursor(false);
    if (fehler.isEmpty())
        return true;
    melde_sektor_schreibfehler(this, fehler, tr("Fehler beim Schreiben in DB"));
    return false;
}

void CWasserStoerungErfassungWidget::SlotSpeichern()
{
    if (!fstoerung)
        return;
    CQCat::gib_instanz()->info(CQString(tr("%1 Speichern Störung: %2")
                                            .arg(QDateTime::currentDateTime().toString(Qt::SystemLocaleDate),
                                                 QString(fstoerung->gib_anzeigename()))));
    speichere_stoerung();
}

void CWasserStoerungErfassungWidget::SlotAutoSave()
{
    if (!fstoerung)
        return;
    CQCat::gib_instanz()->debug(
        CQString(tr("Automatische Sicherung: %1").arg(QString(fstoerung->gib_anzeigename()))));
    speichere_stoerung();
}

void CWasserStoerungErfassungWidget::tabbarselected_slot() {}

void CWasserStoerungErfassungWidget::DVGWrelevant_slot(bool wert)
{
    if (fsignale_blockiert || !fstoerung)
        return;
    // The fault is updated before the button and the check, since both read the value from the
    // fault and not from the box.
    fstoerung->setze_bool(e_ws_b_DVGWrelevant, wert);
    aktualisiere_dvgw_nachweis();
    CQString befund;
    fstoerung->pruefe(befund);
}

void CWasserStoerungErfassungWidget::VU_slot(bool wert)
{
    if (fsignale_blockiert || !fstoerung)
        return;
    fstoerung->setze_string(e_ws_s_re, CQString(wert ? "1" : "0"));
    aktualisiere_dvgw_nachweis();
    CQString befund;
    fstoerung->pruefe(befund);
}

// setChecked runs DVGWrelevant_slot only if the box changes and no fill is in progress. Setting
// the value in the fault directly covers the other cases, such as a box that already shows the
// wanted state.
void CWasserStoerungErfassungWidget::setze_dvgw_relevant(bool wert)
{
    fDVGWrelevantCheck->setChecked(wert);
    if (fstoerung)
        fstoerung->setze_bool(e_ws_b_DVGWrelevant, wert);
}

void CWasserStoerungErfassungWidget::sparte_slot()
{
    if (!fstoerung)
        return;
    // Undoes the hiding from an earlier choice of Abwasser; the branch below hides both boxes
    // again if needed.
    fDVGWrelevantCheck->show();
    fVUCheck->show();
    const QString text = cBsparte->currentText();
    int sparte = 0;
    // Compared with the same translated texts that the constructor put into the list, so both
    // places must be changed together. Any other text, such as "Undefiniert", gives 0.
    if (text == tr("Trinkwasser"))
        sparte = 1;
    else if (text == tr("Abwasser"))
        sparte = 2;
    fstoerung->setze_sparte(sparte);
    fstoerung->setze_uint(e_ws_i_sparte, static_cast<unsigned>(sparte));
    if (fereignisseite && sparte != 0)
        fereignisseite->setze_anlage_aktiv(true);
    if (sparte == 2) {
        fstoerung->setze_bool(e_ws_b_DVGWrelevant, false);
        fstoerung->setze_string(e_ws_s_re, CQString("0"));
        fDVGWrelevantCheck->hide();
        fVUCheck->hide();
        // Only the tab goes; the page and its contents stay, so choosing another branch can put it
        // back.
        if (funterbrechungsseite)
            ftabWidget->removeTab(ftabWidget->indexOf(funterbrechungsseite));
    } else {
        fuege_unterbrechungsseite_ein();
    }
}

// Copies what is kept only in widgets into the fault: the findings text and the document lists.
// Must run before a release or a report. Customer version 40 has its own measures page instead of
// the findings editor, so the text is left alone there.
void CWasserStoerungErfassungWidget::uebernehme_formulardaten()
{
    if (!fstoerung)
        return;
    if (!ist_kundenversion(40) && ffeststellungseditor)
        fstoerung->setze_feststellungen(CQString(ffeststellungseditor->toPlainText()));
    if (fdokumente) {
        const QPair<QStringList, QStringList> listen = fdokumente->gib_dokumente();
        CWasserDokument& dokument = fstoerung->gib_dokumente();
        // The two lists belong together by position: the first fills the document column, the
        // second the descriptions. Replace both at once, or descriptions end up with the wrong
        // documents.
        dokument.setze_liste_spalte(e_wd_l_document, listen.first);
        dokument.setze_liste_spalte(e_wd_l_docdesc, listen.second);
    }
}

// blockSignals on the form silences only signals the form itself emits; its check boxes still emit
// theirs. Slots that must stay quiet during a fill therefore have to test fsignale_blockiert
// themselves.
void CWasserStoerungErfassungWidget::blockiere_signale(bool ablockSignals)
{
    fsignale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
}

void CWasserStoerungErfassungWidget::SlotNichtImplementiert() { meldung_funktion_fehlt(); }

// Closing gives up the write permission, which saves a writable fault; a read-only one is closed
// without a save. During a fill this step is skipped.
void CWasserStoerungErfassungWidget::closeEvent(QCloseEvent* event)
{
    if (!fsignale_blockiert && fstoerung) {
        ffreigabe_fehlgeschlagen = false;
        schreibberechtigung_toggled(false, false);
        // A failed save keeps the form open with its entries and the lock
        // that the row still holds, unless the user closes it anyway: then
        // the fault is read again from the database when next opened.
        if (ffreigabe_fehlgeschlagen) {
            ffreigabe_fehlgeschlagen = false;
            if (!frage_sektor_trotzdem_schliessen()) {
                event->ignore();
                return;
            }
            // The unsaved entries are dropped: marked as not loaded, the fault is not taken from
            // memory the next time, and it starts out read-only.
            fstoerung->setze_geladen(false);
            fstoerung->setze_schreibschutz(true);
        }
    }
    // Reached only once the close is certain, so a close the user calls off does not change the
    // window count.
    zaehle_fenster_ab();
    schliesse_sektor_unterfenster(ffenster);
    CWidget::closeEvent(event);
}
