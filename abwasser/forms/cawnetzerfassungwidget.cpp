// The sewage network form: display, write permission with locking and
// saving, check display and reports.
#include "abwasser/forms/cawnetzerfassungwidget.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/cawrechte.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/forms/cawxmlbericht.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "sektor/sektor_dienste.h"
#include "sektor/sektor_formularhilfen.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The key text in format 3: year, operator number and network number.
QString schluesseltext(const CAWNetz& netz) { return netz.gib_anzeigetext(3); }

}  // namespace

// The form starts without a network: the signals are connected here, fnetz is set later by
// zeige_netz(). The slots and methods that can run before that therefore test fnetz for null
// first.
CAWNetzErfassungWidget::CAWNetzErfassungWidget(QWidget* parent, const CQString&) : QWidget(parent)
{
    setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The designer's remarks page is dropped because zeige_netz() builds a fresh CTabTextEdit page
    // for each display. The pointers are cleared so that nothing reaches the deleted page.
    ftabWidget->removeTab(ftabWidget->indexOf(remarkpage));
    delete remarkpage;
    remarkpage = nullptr;
    ftextEdit = nullptr;
    if (ftabWidget->count() > 0)
        ftabWidget->setCurrentIndex(0);

    // From here on the write permission is read and set through fspeichercheck, so the pointer to
    // the plain check box is given up.
    fspeichercheck = new CSpeicherCheck(this, fschreiberCheck);
    fschreiberCheck = nullptr;

    connect(fpruefButton, &QPushButton::clicked, this, &CAWNetzErfassungWidget::pruefen_slot);
    connect(fberichtButton, &QPushButton::clicked, this, &CAWNetzErfassungWidget::bericht_slot);
    // The lambda leaves aneu at its default false, so a toggle by the user counts as one on an
    // existing network.
    connect(fspeichercheck, &CSpeicherCheck::toggled, this, [this](bool an) { schreibberechtigung_toggled(an); });
    connect(fspeichercheck, &CSpeicherCheck::button_clicked, this, &CAWNetzErfassungWidget::SlotSpeichern);
    connect(ftabWidget, &QTabWidget::currentChanged, this, &CAWNetzErfassungWidget::tabbarselected_slot);
    connect(fnameEdit, &QLineEdit::textChanged, this, &CAWNetzErfassungWidget::name_slot);

    fpruefButton->hide();
    fpruefstatusLabel->hide();
    fpruefLed->hide();
}

CAWNetzErfassungWidget::~CAWNetzErfassungWidget()
{
    // The member is cleared before close(), so code that runs during the closing no longer finds
    // the window through this form.
    if (ffenster) {
        CQMdiSubWindow* fenster = ffenster;
        ffenster = nullptr;
        fenster->close();
    }
}

// Can be called again for the same network: schreibberechtigung_toggled() does so after a refused
// lock to show the reread row. The order matters: read the data, rebuild the pages, fill the
// fields, then set the write state, which reaches into the new pages.
void CAWNetzErfassungWidget::zeige_netz(CAWNetz* anetz, bool aneu)
{
    if (!anetz)
        return;
    setze_wartecursor(true);
    fneu = aneu;
    fnetz = anetz;
    setWindowTitle(tr("Netz ") + schluesseltext(*fnetz));

    // A new network is not read, and one already read is not fetched again; setze_gelesen(false)
    // beforehand forces a reread. After a read error the form goes on with what the object holds.
    if (!fneu && !fnetz->ist_gelesen()) {
        CAWDataBase* db = gib_aw_datenbank();
        const CQString fehler = db ? db->read_from_db(*fnetz) : CQString(tr("Datenbank ist nicht verbunden !"));
        if (!fehler.isEmpty()) {
            setze_wartecursor(false);
            melde_sektor_formularfehler(fehler, true);
        }
    }

    // removeTab() takes a page out of the tab widget without deleting it, hence the separate
    // deleteLater(). That call waits for the event loop, which matters when this runs inside a
    // signal of the form.
    if (fbemerkungsseite) {
        ftabWidget->removeTab(ftabWidget->indexOf(fbemerkungsseite));
        fbemerkungsseite->deleteLater();
        fbemerkungsseite = nullptr;
        fbemerkung = nullptr;
    }
    if (frechte) {
        ftabWidget->removeTab(ftabWidget->indexOf(frechte));
        frechte->deleteLater();
        frechte = nullptr;
    }

    // While this is set, closeEvent() skips the releasing save, so a half-filled form is not
    // written back.
    blockiere_signale(true);

    fbemerkungsseite = new CTabTextEdit(ftabWidget, 6, 11, nullptr);
    fbemerkungsseite->setObjectName(QStringLiteral("tabparbem"));
    ftabWidget->insertTab(4, fbemerkungsseite, tr("Bemerkungen"));
    fbemerkung = fbemerkungsseite->fedit;

    const CAWSchluessel& s = fnetz->gib_schluessel();
    feAnwender->setText(fnetz->gib_ersteller());
    fletzterAnwender->setText(fnetz->gib_aktuellanwender());
    ferstDatum->setText(gib_sektor_zeittext(fnetz->gib_erstelldatum()));
    fmodDatum->setText(gib_sektor_zeittext(fnetz->gib_aktuelldatum()));
    fevunr->setText(s.gib_evunr());
    fevuname->setText(gib_netzbetreibername(s.gib_evunr()));
    fjahr->setText(QString::number(s.gib_jahr()));
    fid->setText(QString::number(fnetz->gib_id()));
    fnummer->setText(s.gib_netz_nr());
    fnameEdit->setText(fnetz->gib_name());
    fbemerkung->setPlainText(fnetz->gib_kommentar());

    if (pruefe_recht_b_grant()) {
        frechte = new CAWRechte(ftabWidget, CQString());
        ftabWidget->addTab(frechte, tr("Rechte"));
        ::zeige_netzrechte(frechte, fnetz->gib_id(), fnetz->gib_schluessel());
    }

    // Passes the current state, so neither the saving nor the locking branch applies here. A new
    // writable network gives (true, true) and just gets its widgets set; an existing one that is
    // already writable gives (true, false) and ends read-only with a message.
    schreibberechtigung_toggled(!fnetz->ist_schreibgeschuetzt(), fneu);
    blockiere_signale(false);
    setze_wartecursor(false);
}

void CAWNetzErfassungWidget::zeige_fenster()
{
    ffenster = zeige_sektor_formular_im_fenster(this, fneu);
    ffenster->setAttribute(Qt::WA_DeleteOnClose);
    ffenster->setWindowIcon(QIcon(gib_pixmap(CQString("data"))));
}

// Compares the wanted state with the network's flag. Off while writable saves and gives the lock
// back; on while read-only asks the database for the lock; on while already writable and not new
// reports the network as being edited and makes it read-only. Other combinations only bring the
// widgets into line.
void CAWNetzErfassungWidget::schreibberechtigung_toggled(bool atoggle, bool aneu)
{
    if (!fnetz)
        return;
    if (!atoggle && !fnetz->ist_schreibgeschuetzt()) {
        sichere_netz(true);
    } else if (atoggle && fnetz->ist_schreibgeschuetzt()) {
        bool in_bearbeitung = false;
        bool modifiziert = false;
        CAWDataBase* db = gib_aw_datenbank();
        const CQString fehler =
            db ? db->lock_in_db(*fnetz, in_bearbeitung, modifiziert) : CQString(tr("Datenbank ist nicht verbunden !"));
        const QString sperrfehler = tr("Fehler beim Locken des Netzes in Datenbank");
        if (!fehler.isEmpty()) {
            melde_sektor_sperrfehler(fehler, sperrfehler);
        } else if (in_bearbeitung || modifiziert) {
            // Somebody else holds or has changed the row, so the object is out of date. Clearing
            // the read mark makes zeige_netz() fetch it again, and the messages below then name
            // the user from the fresh data.
            fnetz->setze_gelesen(false);
            zeige_netz(fnetz, false);
            if (in_bearbeitung)
                melde_sektor_formularfehler(
                    gib_sektor_sperrtext(tr("Dieses Netz ist gerade in Bearbeitung von "), fnetz->gib_aktuellanwender()),
                    false);
            if (modifiziert)
                melde_sektor_formularfehler(
                    gib_sektor_sperrtext(tr("Dieses Netz ist modifiziert worden von "), fnetz->gib_aktuellanwender()),
                    false);
            // The nested zeige_netz() has already set the widgets.
            return;
        } else {
            fnetz->setze_schreibgeschuetzt(false);
        }
    } else if (atoggle && !aneu) {
        melde_sektor_formularfehler(
            gib_sektor_sperrtext(tr("Dieses Netz ist gerade in Bearbeitung von "), fnetz->gib_aktuellanwender()), false);
        fnetz->setze_schreibgeschuetzt(true);
    }
    // Also needed after a failed lock: the network is still read-only, so the write check that the
    // user has just ticked goes back to off.
    richte_widgets_aus();
}

void CAWNetzErfassungWidget::richte_widgets_aus()
{
    const bool schreibbar = !fnetz->ist_schreibgeschuetzt();
    // Setting the write check from code must not come back as a user toggle and start another save
    // or lock. The former block state is restored at the end instead of simply being lifted, so a
    // caller's block survives.
    const bool vorher = fspeichercheck->sperre_signale(true);
    // Switches the inputs of the whole form first; the exceptions follow. Check and report stay
    // usable on a read-only network.
    setze_eingaben_aktiv(this, schreibbar);
    fspeichercheck->setze_aktiv(fnetz->darf_netzdaten_schreiben());
    fpruefButton->setEnabled(true);
    fberichtButton->setEnabled(true);
    fspeichercheck->setze_schreibberechtigung(schreibbar);
    // Without the write right the save button stays off as well.
    if (!fnetz->darf_netzdaten_schreiben())
        fspeichercheck->setze_aktiv(false);
    fspeichercheck->sperre_signale(vorher);
    // The rights stay editable in both states.
    if (frechte)
        frechte->setze_netzverwaltung_schreibberechtigung(true);
    pruefstatusSlot();
}

// The name reaches the network with each keystroke through name_slot(), but the remarks only
// through this call. It has to run before saving or reporting, otherwise the latest text is
// missing.
void CAWNetzErfassungWidget::uebernehme_bemerkung()
{
    if (fnetz && fbemerkung)
        fnetz->setze_kommentar(CQString(fbemerkung->toPlainText()));
}

bool CAWNetzErfassungWidget::sichere_netz(bool afreigeben)
{
    if (!fnetz)
        return false;
    uebernehme_bemerkung();
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Time and user are stamped before the save so that they go into the row with it; the labels
    // show the same values.
    fnetz->setze_aktuelldatum(CZeitVDN(jetzt));
    fnetz->setze_aktuellanwender(CAWDataBase::gib_anwender());
    fmodDatum->setText(jetzt.toString(Qt::SystemLocaleDate));
    fletzterAnwender->setText(fnetz->gib_aktuellanwender());
    // Set before save_in_db() and not taken back here on an error. closeEvent() restores the
    // writable state when a releasing save fails.
    fnetz->setze_schreibgeschuetzt(afreigeben);
    CAWDataBase* db = gib_aw_datenbank();
    const CQString fehler = db ? db->save_in_db(*fnetz, afreigeben) : CQString(tr("Datenbank ist nicht verbunden !"));
    // Only a failed save with release counts. A failed save by button leaves this false, as the
    // lock was not to be given back anyway.
    fspeichern_fehlgeschlagen = !fehler.isEmpty() && afreigeben;
    if (fehler.isEmpty())
        return true;
    melde_sektor_formularfehler(
        tr("Fehler beim Sichern von Netz %1 in Datenbank: %2").arg(schluesseltext(*fnetz), QString(fehler)), true);
    return false;
}

void CAWNetzErfassungWidget::SlotSpeichern()
{
    // Saves without releasing the lock, so editing can go on; the log entry is written only after
    // a successful save.
    if (fnetz && sichere_netz(false))
        CQCat::gib_instanz()->info(CQString(tr("%1 Speichern Netz: %2")
                                                .arg(QDateTime::currentDateTime().toString(Qt::SystemLocaleDate),
                                                     schluesseltext(*fnetz))));
}

void CAWNetzErfassungWidget::name_slot()
{
    if (fnetz)
        fnetz->setze_name(CQString(fnameEdit->text()));
}

void CAWNetzErfassungWidget::bericht_slot()
{
    if (!fnetz)
        return;
    // Brings unsaved remarks into the network first, so the report shows what is on the screen.
    uebernehme_bemerkung();
    auto* bericht = new CAWXmlBericht(gib_mdi_bereich(), CQString(tr("Bericht")));
    bericht->zeige_netzbericht(fnetz);
}

void CAWNetzErfassungWidget::pruefstatusSlot()
{
    if (!fnetz)
        return;
    CQString text;
    // Only the status is wanted here; the findings in text are dropped. pruefen_slot() runs the
    // same check and shows them.
    fnetz->pruefe(text);
    zeige_pruefstatus(fnetz->gib_pruefstatus());
}

void CAWNetzErfassungWidget::zeige_pruefstatus(const int& astatus)
{
    zeige_sektor_netzpruefstatus(fpruefLed, fpruefButton, astatus);
}

void CAWNetzErfassungWidget::pruefen_slot()
{
    if (!fnetz)
        return;
    CQString text;
    fnetz->pruefe(text);
    zeige_sektor_pruefbericht(text, tr("Prüfbericht Netz"));
    zeige_pruefstatus(fnetz->gib_pruefstatus());
}

// blockSignals() holds back signals sent by the form itself, not those of its child widgets. That
// is why richte_widgets_aus() blocks fspeichercheck separately; fsignale_blockiert is the mark
// closeEvent() reads.
void CAWNetzErfassungWidget::blockiere_signale(bool ablockSignals)
{
    fsignale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
}

void CAWNetzErfassungWidget::SlotNichtImplementiert() { meldung_funktion_fehlt(); }

void CAWNetzErfassungWidget::closeEvent(QCloseEvent* event)
{
    if (!fsignale_blockiert && fnetz && !fnetz->ist_schreibgeschuetzt()) {
        // Cleared first, since an earlier release through the write check may have left it set.
        // The call below reaches sichere_netz(true), which sets it anew.
        fspeichern_fehlgeschlagen = false;
        schreibberechtigung_toggled(false, false);
        // A failed save keeps the form open with its entries and the lock
        // that the row still holds.
        if (fspeichern_fehlgeschlagen) {
            fspeichern_fehlgeschlagen = false;
            fnetz->setze_schreibgeschuetzt(false);
            richte_widgets_aus();
            event->ignore();
            return;
        }
    }
    // Reached only when the close goes through; a refused close returns above and must not count
    // the window off.
    zaehle_fenster_ab();
    schliesse_sektor_unterfenster(ffenster);
    QWidget::closeEvent(event);
}
