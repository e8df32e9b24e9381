// The district-heating network form: display, write permission with
// locking and saving, check display and the network report.
#include "fernwaerme/forms/cfwnetzerfassungwidget.h"

#include "fernwaerme/cfwrechte.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/forms/cfwxmlbericht.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/fw_netzbetreiber.h"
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

// The key text in mode 3: year, operator number and network number.
QString schluesseltext(const CFWNetz& netz) { return netz.gib_anzeigetext(3); }

// Takes the place of a database error when there is no connection. Callers read an empty text as
// success, so this one must not be empty.
CQString nicht_verbunden() { return CQString(QObject::tr("Datenbank ist nicht verbunden!")); }

}  // namespace

// The form deletes itself when it is closed. The designer's remark page is thrown away here,
// because setze_netz builds a new one for each network.
CFWNetzErfassungWidget::CFWNetzErfassungWidget(QWidget* parent, const CQString&) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi(this);
    ftabWidget->removeTab(ftabWidget->indexOf(remarkpage));
    delete remarkpage;
    remarkpage = nullptr;
    ftextEdit = nullptr;
    ftabWidget->setCurrentIndex(0);

    // From here on the write permission box is reached through fSpeicherCheck, which is why the
    // designer's pointer is cleared.
    fSpeicherCheck = new CSpeicherCheck(this, fschreiberCheck);
    fschreiberCheck = nullptr;
    fpruefButton->hide();
    fpruefstatusLabel->hide();
    fpruefLed->hide();

    connect(fpruefButton, &QPushButton::clicked, this, &CFWNetzErfassungWidget::pruefen_slot);
    connect(fberichtButton, &QPushButton::clicked, this, &CFWNetzErfassungWidget::bericht_slot);
    // The signal carries one value. The lambda leaves aneu at its default, false, so a click by
    // the user never counts as showing a new network.
    connect(fSpeicherCheck, &CSpeicherCheck::toggled, this, [this](bool an) { schreibberechtigung_toggled(an); });
    connect(fSpeicherCheck, &CSpeicherCheck::button_clicked, this, &CFWNetzErfassungWidget::SlotSpeichern);
    connect(ftabWidget, &QTabWidget::currentChanged, this, &CFWNetzErfassungWidget::tabbarselected_slot);
    connect(fnameEdit, &QLineEdit::textChanged, this, &CFWNetzErfassungWidget::name_slot);
}

// fFenster is cleared before close(), so that code reached from there finds no window to close a
// second time. Saving and giving back the lock are not done here but in closeEvent.
CFWNetzErfassungWidget::~CFWNetzErfassungWidget()
{
    if (fFenster) {
        CQMdiSubWindow* fenster = fFenster;
        fFenster = nullptr;
        fenster->close();
    }
}

QSize CFWNetzErfassungWidget::minimumSizeHint() const { return QWidget::minimumSizeHint(); }

// removeTab only takes the page out of the tab widget and does not delete it. deleteLater waits
// for the event loop, so the page may still be in use further up the call stack. Null is allowed.
void CFWNetzErfassungWidget::entferne_seite(QWidget*& seite)
{
    if (!seite)
        return;
    ftabWidget->removeTab(ftabWidget->indexOf(seite));
    seite->deleteLater();
    seite = nullptr;
}

// Also serves as reload: schreibberechtigung_toggled calls it again for the same network after a
// failed lock. The network must outlive its use here, since the form keeps just the pointer.
void CFWNetzErfassungWidget::setze_netz(CFWNetz* anetz, const bool& neu)
{
    if (!anetz)
        return;
    setze_wartecursor(true);
    fNeu = neu;
    fNetz = anetz;
    setWindowTitle(tr("Netz ") + schluesseltext(*fNetz));

    // New and already loaded networks are not read. After a read error the form is still filled,
    // with whatever the network holds.
    if (!fNeu && !fNetz->ist_geladen()) {
        CFWDataBase* db = gib_fw_datenbank();
        const CQString fehler = db ? db->read_from_db(*fNetz) : nicht_verbunden();
        if (!fehler.isEmpty()) {
            setze_wartecursor(false);
            melde_sektor_formularfehler(fehler, true);
        }
    }
    // A refill replaces the pages of the earlier one.
    QWidget* bemerkung = fBemerkung;
    // The reference parameter cannot bind to a pointer of a derived type, hence the local copy.
    // The member has to be cleared separately, and with it the editor, which belongs to the page.
    entferne_seite(bemerkung);
    fBemerkung = nullptr;
    fBemerkungEditor = nullptr;
    QWidget* rechte = fRechte;
    entferne_seite(rechte);
    fRechte = nullptr;

    fLadevorgang = true;
    // While this is set, closeEvent neither saves nor gives back the lock.
    blockiere_signale(true);

    fBemerkung = new CTabTextEdit(ftabWidget, 3, 3, nullptr);
    fBemerkung->setObjectName(QStringLiteral("tabparbem"));
    ftabWidget->insertTab(4, fBemerkung, tr("Bemerkungen"));
    fBemerkungEditor = fBemerkung->fedit;

    const CFWSchluessel& s = fNetz->gib_schluessel();
    feAnwender->setText(fNetz->gib_ersteller());
    fletzterAnwender->setText(fNetz->gib_aktuellanwender());
    ferstDatum->setText(gib_sektor_zeittext(fNetz->gib_erstelldatum()));
    fmodDatum->setText(gib_sektor_zeittext(fNetz->gib_aktuelldatum()));
    fevunr->setText(s.gib_evunr());
    fevuname->setText(gib_fw_netzbetreibername(s.gib_evunr()));
    fjahr->setText(QString::number(s.gib_jahr()));
    fid->setText(QString::number(fNetz->gib_id()));
    fnummer->setText(s.gib_netz_nr());
    // A changed text runs name_slot, as the line edit itself is not blocked. fNetz must already
    // point to the new network, or its name would go into the earlier one.
    fnameEdit->setText(fNetz->gib_netzname());
    fBemerkungEditor->setPlainText(fNetz->gib_kommentar());

    // Without the right to grant, fRechte stays null, and richte_widgets_aus tests for that.
    if (pruefe_recht_b_grant()) {
        fRechte = new CFWRechte(ftabWidget, CQString());
        ftabWidget->addTab(fRechte, tr("Rechte"));
        ::zeige_netzrechte(fRechte, fNetz->gib_id(), fNetz->gib_schluessel());
    }

    // A read-only network gives false and falls through to the display alone. A writable new one
    // gives true with aneu true and does the same. A writable network that is not new is reported
    // as being edited and turned read-only.
    schreibberechtigung_toggled(!fNetz->ist_schreibgeschuetzt(), fNeu);
    fLadevorgang = false;
    blockiere_signale(false);
    setze_wartecursor(false);
}

void CFWNetzErfassungWidget::zeige_in_mdi_fenster()
{
    fFenster = zeige_sektor_formular_im_fenster(this, fNeu);
    fFenster->setAttribute(Qt::WA_DeleteOnClose);
    fFenster->setWindowIcon(QIcon(gib_pixmap(CQString("data"))));
}

// Four cases arise from the wanted state and the network's present one: give back and save, take
// the lock, refuse a network that is already writable, or change nothing. Apart from the reload,
// each ends in richte_widgets_aus, which puts the box in line with the result.
void CFWNetzErfassungWidget::schreibberechtigung_toggled(bool atoggle, const bool& aneu)
{
    if (!fNetz)
        return;
    if (!atoggle && !fNetz->ist_schreibgeschuetzt()) {
        sichere_netz(true);
    } else if (atoggle && fNetz->ist_schreibgeschuetzt()) {
        bool gesperrt = false;
        bool geaendert = false;
        CFWDataBase* db = gib_fw_datenbank();
        const CQString fehler = db ? db->lock_in_db(*fNetz, gesperrt, geaendert) : nicht_verbunden();
        const QString sperrfehler = QObject::tr("Fehler beim Locken des Netzes in Datenbank");
        if (!fehler.isEmpty()) {
            melde_sektor_sperrfehler(fehler, sperrfehler);
        } else if (gesperrt || geaendert) {
            // Clearing the loaded mark makes setze_netz read the row again. That call comes back
            // here once with the network's own state and aligns the widgets, so this call returns
            // early. The messages follow the reload because they name the user the network then
            // holds.
            fNetz->setze_geladen(false);
            setze_netz(fNetz, false);
            if (gesperrt)
                melde_sektor_formularfehler(
                    gib_sektor_sperrtext(tr("Dieses Netz ist gerade in Bearbeitung von "), fNetz->gib_aktuellanwender()),
                    false);
            if (geaendert)
                melde_sektor_formularfehler(
                    gib_sektor_sperrtext(tr("Dieses Netz ist modifiziert worden von "), fNetz->gib_aktuellanwender()),
                    false);
            return;
        } else {
            // Protection is lifted only when the lock was obtained and the row was unchanged.
            // After an error the network stays read-only and the box jumps back.
            fNetz->setze_schreibschutz(false);
        }
    } else if (atoggle && !aneu) {
        melde_sektor_formularfehler(
            gib_sektor_sperrtext(tr("Dieses Netz ist gerade in Bearbeitung von "), fNetz->gib_aktuellanwender()), false);
        fNetz->setze_schreibschutz(true);
    }
    richte_widgets_aus();
}

void CFWNetzErfassungWidget::richte_widgets_aus()
{
    const bool schreibbar = !fNetz->ist_schreibgeschuetzt();
    // Setting the box must not come back as a toggle and start a lock or a save. The earlier
    // blocking state is put back below, so this may run inside another block.
    const bool vorher = fSpeicherCheck->sperre_signale(true);
    setze_eingaben_aktiv(this, schreibbar);
    // Must follow setze_eingaben_aktiv, which has just switched the inputs of the whole form:
    // checking and reporting are wanted for a read-only network too.
    fpruefButton->setEnabled(true);
    fberichtButton->setEnabled(true);
    fSpeicherCheck->setze_schreibberechtigung(schreibbar);
    // Check box and save button only with the write right.
    fSpeicherCheck->setze_aktiv(fNetz->hat_schreibrecht());
    if (!schreibbar)
        fSpeicherCheck->setze_schreibberechtigung(false);
    fSpeicherCheck->sperre_signale(vorher);
    // The rights stay editable in both states.
    if (fRechte)
        fRechte->setze_netzverwaltung_schreibberechtigung(true);
    pruefstatusSlot();
}

// The remark is not tracked while typing, unlike the name. Whoever saves or reports must call this
// first, or the network keeps the old text.
void CFWNetzErfassungWidget::uebernehme_bemerkung()
{
    if (fNetz && fBemerkungEditor)
        fNetz->setze_kommentar(CQString(fBemerkungEditor->toPlainText()));
}

// Remark, time and user go into the network before the save, so that the row gets them. They stay
// there when the save fails.
bool CFWNetzErfassungWidget::sichere_netz(const bool& freigeben)
{
    if (!fNetz)
        return false;
    uebernehme_bemerkung();
    const QDateTime jetzt = QDateTime::currentDateTime();
    fNetz->setze_aktuelldatum(CZeitVDN(jetzt));
    fNetz->setze_aktuellanwender(CFWDataBase::gib_anwender());
    fmodDatum->setText(gib_sektor_zeittext(fNetz->gib_aktuelldatum()));
    fletzterAnwender->setText(fNetz->gib_aktuellanwender());
    // With freigeben true the network is read-only even if the save then fails; closeEvent takes
    // that back.
    fNetz->setze_schreibschutz(freigeben);
    CFWDataBase* db = gib_fw_datenbank();
    const CQString fehler = db ? db->save_in_db(*fNetz, freigeben) : nicht_verbunden();
    // Only a failed release counts. A failed ordinary save leaves this false, as the lock was
    // meant to stay anyway.
    fFreigabeFehlgeschlagen = !fehler.isEmpty() && freigeben;
    if (fehler.isEmpty())
        return true;
    melde_sektor_formularfehler(
        tr("Fehler beim Sichern von Netz %1 in Datenbank: %2").arg(schluesseltext(*fNetz), QString(fehler)), true);
    return false;
}

// Saves and keeps the lock. The log entry is written only after a successful save.
void CFWNetzErfassungWidget::SlotSpeichern()
{
    if (fNetz && sichere_netz(false))
        CQCat::gib_instanz()->info(CQString(tr("%1 Speichern Netz: %2")
                                                .arg(QDateTime::currentDateTime().toString(Qt::SystemLocaleDate),
                                                     schluesseltext(*fNetz))));
}

void CFWNetzErfassungWidget::name_slot()
{
    if (fNetz)
        fNetz->setze_netzname(CQString(fnameEdit->text()));
}

// The remark is fetched first, so the report shows text that is not saved yet.
void CFWNetzErfassungWidget::bericht_slot()
{
    if (!fNetz)
        return;
    uebernehme_bemerkung();
    auto* bericht = new CFWXmlBericht(gib_mdi_bereich(), CQString(tr("Bericht")), false);
    bericht->setze_anwender(CFWDataBase::gib_anwender());
    bericht->zeige_netzbericht(fNetz);
}

// Runs the check for the display alone and drops its text; pruefen_slot shows the text as a
// report.
void CFWNetzErfassungWidget::pruefstatusSlot()
{
    if (!fNetz)
        return;
    CQString text;
    fNetz->pruefe(text);
    setze_pruefstatus(fNetz->gib_pstatus());
}

void CFWNetzErfassungWidget::setze_pruefstatus(const int& astatus)
{
    zeige_sektor_netzpruefstatus(fpruefLed, fpruefButton, astatus);
}

void CFWNetzErfassungWidget::pruefen_slot()
{
    if (!fNetz)
        return;
    CQString text;
    fNetz->pruefe(text);
    zeige_sektor_pruefbericht(text, tr("Prüfbericht Netz"));
    setze_pruefstatus(fNetz->gib_pstatus());
}

// Affects the form's own signals, not those of its child widgets. closeEvent reads the flag.
void CFWNetzErfassungWidget::blockiere_signale(bool ablockSignals)
{
    fSignaleBlockiert = ablockSignals;
    blockSignals(ablockSignals);
}

// Closing a writable network means saving it and giving back the lock; a read-only one is not
// saved.
void CFWNetzErfassungWidget::closeEvent(QCloseEvent* event)
{
    if (!fSignaleBlockiert && fNetz) {
        // Cleared first, so that an earlier failure cannot keep the form open when nothing is
        // saved this time.
        fFreigabeFehlgeschlagen = false;
        schreibberechtigung_toggled(false, false);
        // A failed save keeps the form open with its entries and the lock
        // that the row still holds.
        if (fFreigabeFehlgeschlagen) {
            fFreigabeFehlgeschlagen = false;
            fNetz->setze_schreibschutz(false);
            richte_widgets_aus();
            event->ignore();
            return;
        }
    }
    // Reached only when the form really closes; a refused close must not be counted.
    zaehle_fenster_ab();
    schliesse_sektor_unterfenster(fFenster);
    QWidget::closeEvent(event);
}
