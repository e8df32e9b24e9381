// The odorisation entry form: construction with its pages, display, write
// permission with locking and saving, check display and reports.
#include "gas/forms/codorierungerfassungwidget.h"

#include "gas/db/cgasdatabase.h"
#include "gas/forms/gas_baumeintrag.h"
#include "gas/forms/gas_netzseiten.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/plausi/gas_plausi.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Mode handed to zeige_pruefstatus where no particular one is asked for; setze_pruefstatus is the
// way to pass another.
constexpr int kNichtGesetzt = 99999999;

QString tr_layout(const char* text) { return QCoreApplication::translate("odorierungerfassungwidget", text); }

}  // namespace

COdorierungErfassungWidget::COdorierungErfassungWidget(QWidget* parent, const CQString&) : QWidget(parent)
{
    // An accepted close deletes the form, so pointers to it end there. When closeEvent ignores the
    // event after a failed save, the form lives on.
    setAttribute(Qt::WA_DeleteOnClose);
    baue_gas_formularkopf(this, kopf, "odorierungerfassungwidget", tr_layout("Bericht Odorierung"),
                          tr_layout("Zeige den Bericht für diese Odorierung"),
                          tr_layout("Prüfbericht falls Odorierungsdaten fehlerhaft"));
    setWindowTitle(tr_layout("Odorierung"));
    setTabOrder(kopf.fnameEdit, kopf.ftabWidget);
    kopf.exstatusBox->hide();

    QTabWidget* tabs = kopf.ftabWidget;
    // removeTab takes the page out of the tabs without deleting it. The remarks page in use here
    // is made in setze_odorierung.
    tabs->removeTab(tabs->indexOf(kopf.remarkpage));
    const std::pair<EOdorierungSeite, const char*> seiten[] = {
        {EOdorierungSeite::odorierung, "fviewOdorierung"},
        {EOdorierungSeite::statistik, "fviewOdorierungStatistik"},
    };
    for (const auto& [art, name] : seiten) {
        // Pages come from registered factories. Where none is registered, or it returns null, the
        // tab is left out and the form works with the remaining ones, so later code must go
        // through fseiten and not count on a fixed page.
        const FOdorierungSeite& fabrik = gib_odorierungseite(art);
        COdorierungSeite* seite = fabrik ? fabrik(tabs, name) : nullptr;
        if (!seite)
            continue;
        fseiten.push_back(seite);
        tabs->addTab(seite->gib_widget(), art == EOdorierungSeite::odorierung ? tr("Odorierung") : tr("Auswertung"));
        // Signals from the data page trigger a new check through alarmled_slot; the evaluation
        // page is not connected.
        if (art == EOdorierungSeite::odorierung)
            verbinde_pruefe_signal(seite->gib_widget(), this, SLOT(alarmled_slot()));
    }
    if (tabs->count() > 0)
        tabs->setCurrentIndex(0);

    connect(kopf.fpruefButton, &QPushButton::clicked, this, &COdorierungErfassungWidget::pruefen_slot);
    connect(kopf.fberichtButton, &QPushButton::clicked, this, &COdorierungErfassungWidget::bericht_slot);
    connect(kopf.fschreiberCheck, &QCheckBox::toggled, this,
            &COdorierungErfassungWidget::schreibberechtigung_toggled_slot);
    connect(tabs, &QTabWidget::currentChanged, this, &COdorierungErfassungWidget::tabbarselected_slot);
    connect(kopf.fnameEdit, &QLineEdit::textChanged, this, &COdorierungErfassungWidget::name_slot);
    kopf.fpruefstatustxtLabel->hide();
    kopf.fpruefLed->hide();
}

// Covers a form that is deleted without passing through closeEvent, which closes the sub-window
// too.
COdorierungErfassungWidget::~COdorierungErfassungWidget() { schliesse_gas_unterfenster(funterfenster); }

QSize COdorierungErfassungWidget::minimumSizeHint() const { return QWidget::minimumSizeHint(); }

// Needs a record to be set. It is called again after locking and on saving, since both change the
// user and time shown here.
void COdorierungErfassungWidget::zeige_bearbeitung()
{
    kopf.fletzterAnwender->setText(gib_gas_anzeigename(fodorierung->gib_string(e_gno_s_aktuellanwender)));
    kopf.fmodDatum->setText(gib_gas_zeittext(fodorierung->gib_zeit(e_gno_v_aktuelldatum)));
}

// Shows a record and may be called repeatedly, also from schreibberechtigung_toggled to redisplay
// a record whose lock was refused. Null leaves the form unchanged. The form keeps the bare
// pointer, so the record must outlive its use here.
void COdorierungErfassungWidget::setze_odorierung(COdorierung* aodorierung, bool aneu)
{
    if (!aodorierung)
        return;
    setze_wartecursor(true);
    fodorierung = aodorierung;
    fneu = aneu;
    // A record just made holds its row's lock from the creation on.
    if (aneu)
        fodorierung->setze_schreibschutz(false);
    setWindowTitle(tr("Odorierung ") + fodorierung->gib_schluessel_text());
    for (COdorierungSeite* seite : fseiten)
        seite->setze_odorierung(fodorierung);
    blockiere_signale(true);
    // Built with the first record and reused for later ones; until then feditor is not available,
    // hence the test in uebernehme_eingaben. With fewer than three tabs present, insertTab simply
    // appends the page.
    if (!fbemerkungsseite) {
        fbemerkungsseite = new CTabTextEdit(kopf.ftabWidget, 6, 11, nullptr);
        fbemerkungsseite->setObjectName(QStringLiteral("TabLeit"));
        kopf.ftabWidget->insertTab(3, fbemerkungsseite, tr("Bemerkungen"));
        feditor = fbemerkungsseite->fedit;
        kopf.ftextEdit = feditor;
    }
    const CGasSchluessel& s = fodorierung->gib_schluessel();
    kopf.feAnwender->setText(gib_gas_anzeigename(fodorierung->gib_string(e_gno_s_ersteller)));
    kopf.ferstDatum->setText(gib_gas_zeittext(fodorierung->gib_zeit(e_gno_v_erstelldatum)));
    zeige_bearbeitung();
    kopf.fevunr->setText(s.gib_evunummer());
    kopf.fevuname->setText(gib_gas_netzbetreibername(s.gib_evunummer()));
    kopf.fjahr->setText(QString::number(s.gib_jahr()));
    kopf.fid->setText(QString::number(fodorierung->gib_id()));
    kopf.fnummer->setText(s.gib_netznummer());
    kopf.fnameEdit->setText(fodorierung->gib_string(e_gno_s_netzname));
    feditor->setPlainText(fodorierung->gib_kommentar());
    // The first argument is the opposite of the record's protection, so this call neither saves
    // nor asks for a lock. A protected record just gets its fields disabled, a new one stays
    // writable, and an existing one that arrives unprotected is reported as being edited and
    // becomes protected.
    schreibberechtigung_toggled(!fodorierung->ist_schreibgeschuetzt(), fneu);
    blockiere_signale(false);
    setze_wartecursor(false);
}

void COdorierungErfassungWidget::zeige_fenster() { funterfenster = zeige_gas_formular_im_fenster(this, fneu); }

bool COdorierungErfassungWidget::ist_in_bearbeitung() const
{
    return fodorierung && !fodorierung->ist_schreibgeschuetzt();
}

// Copies the remark from the editor into the record. The name needs no copying, as name_slot
// writes it at each change.
void COdorierungErfassungWidget::uebernehme_eingaben()
{
    if (fodorierung && feditor)
        fodorierung->setze_kommentar(CQString(feditor->toPlainText()));
}

void COdorierungErfassungWidget::closeEvent(QCloseEvent* ereignis)
{
    if (!fsignale_blockiert && fodorierung && !fodorierung->ist_schreibgeschuetzt()) {
        // speichere only ever sets this flag to true, so an earlier failure must be cleared before
        // the new attempt is judged.
        fspeichern_fehlgeschlagen = false;
        // Switching the write permission off is what saves the record. speichere leaves it
        // protected even on failure, so after one ignored close the next one skips this block and
        // closes the form without another save.
        schreibberechtigung_toggled(false, false);
        // A failed save keeps the form open once, with its entries.
        if (fspeichern_fehlgeschlagen) {
            ereignis->ignore();
            return;
        }
    }
    zaehle_fenster_ab();
    schliesse_gas_unterfenster(funterfenster);
    QWidget::closeEvent(ereignis);
}

// The flag is what closeEvent looks at: a close arriving while the form is being filled does not
// start a save.
void COdorierungErfassungWidget::blockiere_signale(bool ablockSignals)
{
    fsignale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
}

// Returns the report text, empty without a record. pruefen_slot shows that text, while
// alarmled_slot drops it and goes on to the display of the results held by the record.
CQString COdorierungErfassungWidget::pruefe()
{
    CQString text;
    if (fodorierung)
        pruefe_plausibilitaet(*fodorierung, text);
    return text;
}

void COdorierungErfassungWidget::alarmled_slot()
{
    pruefe();
    zeige_pruefstatus(kNichtGesetzt);
}

void COdorierungErfassungWidget::pruefen_slot()
{
    const CQString text = pruefe();
    zeige_pruefstatus(kNichtGesetzt);
    zeige_gas_pruefbericht(text, tr("Prüfbericht Odorierung"));
}

void COdorierungErfassungWidget::bericht_slot()
{
    if (!fodorierung)
        return;
    // Brings the remark up to date first, so that the report is given the text on screen even if
    // it has not been saved.
    uebernehme_eingaben();
    const FOdorierungBericht& bericht = gib_odorierungbericht();
    if (!bericht) {
        melde_nicht_verfuegbar(tr_layout("Bericht Odorierung"));
        return;
    }
    bericht(gib_mdi_bereich(), *fodorierung, CGasDataBase::gib_anwender());
}

// Needs a record to be set. Whatever the outcome, the record is write-protected afterwards; a
// failure also sets fspeichern_fehlgeschlagen, through which closeEvent learns of it.
bool COdorierungErfassungWidget::speichere()
{
    const QString schluessel = fodorierung->gib_schluessel_text();
    auto melde = [&](const QString& fehler) {
        melde_gas_formularfehler(tr("Fehler beim Sichern von Odorierung %1 in Datenbank: %2").arg(schluessel, fehler),
                                 true);
    };
    // Saving needs the record's write right, checked here and not only by
    // the state of the check box.
    if (!fodorierung->hat_schreibrecht()) {
        fodorierung->setze_schreibschutz(true);
        fspeichern_fehlgeschlagen = true;
        melde(tr("Keine Schreibberechtigung für diese Odorierung"));
        return false;
    }
    uebernehme_eingaben();
    // User and time go into the record before save_in_db, so that the stored row names this edit.
    fodorierung->setze_zeit(e_gno_v_aktuelldatum, CZeitVDN(QDateTime::currentDateTime()));
    fodorierung->setze_string(e_gno_s_aktuellanwender, CGasDataBase::gib_anwender());
    zeige_bearbeitung();
    fodorierung->setze_schreibschutz(true);
    CGasDataBase* db = gib_gas_datenbank();
    // An empty text means success; a missing connection is turned into an error text and takes the
    // same failure path.
    const CQString fehler = db ? db->save_in_db(*fodorierung) : CQString(tr("Datenbank ist nicht verbunden!"));
    if (!fehler.isEmpty()) {
        fspeichern_fehlgeschlagen = true;
        melde(fehler);
        return false;
    }
    fodorierung->setze_gespeichert(true);
    aktualisiere_gas_baumeintrag(fodorierung, false);
    return true;
}

// atoggle is the wanted state, r the present protection. Giving up write permission on an
// unprotected record saves it; asking for it on a protected one requests the lock. If wish and
// state already agree, nothing is saved or locked. The lower part then sets the controls from the
// record and not from the wish, so a refused lock clears the check box again.
void COdorierungErfassungWidget::schreibberechtigung_toggled(bool atoggle, bool aneu)
{
    if (!fodorierung)
        return;
    const bool r = fodorierung->ist_schreibgeschuetzt();
    if (!atoggle && !r) {
        // The result can be ignored: the record is protected either way, and speichere reports its
        // own errors.
        speichere();
    } else if (atoggle && r) {
        CGasDataBase* db = gib_gas_datenbank();
        SGasSperrErgebnis e;
        // A missing right or connection fills the error text, so the branches below that use db
        // are reached only with a valid pointer.
        if (!fodorierung->hat_schreibrecht())
            e.fehler = tr("Keine Schreibberechtigung für diese Odorierung");
        else if (!db)
            e.fehler = tr("Datenbank ist nicht verbunden!");
        else
            e.fehler = db->lock_in_db(*fodorierung, e.gelockt, e.geaendert);
        if (!e.fehler.isEmpty()) {
            CQCat::gib_instanz()->error(e.fehler);
            melde_gas_formularfehler(
                QCoreApplication::translate("QObject", "Fehler beim Locken des Netzes in Datenbank"), true);
        } else if (e.erteilt()) {
            fodorierung->setze_schreibschutz(false);
            // The lock stamped user and time into the record: show them.
            zeige_bearbeitung();
        } else {
            // The stored row names who holds or changed it.
            if (db->read_from_db(*fodorierung).isEmpty())
                fodorierung->setze_schreibschutz(true);
            // Redisplays what was read back. The name for the messages is fetched after that, so
            // that after a successful read it is the one from the stored row.
            setze_odorierung(fodorierung, false);
            const QString wer = fodorierung->gib_string(e_gno_s_aktuellanwender);
            if (e.gelockt)
                melde_gas_formularfehler(gib_gas_sperrtext(tr("Diese Odorierung ist gerade in Bearbeitung von "), wer),
                                         false);
            if (e.geaendert)
                melde_gas_formularfehler(gib_gas_sperrtext(tr("Diese Odorierung ist modifiziert worden von "), wer),
                                         false);
        }
    } else if (atoggle && !r && !aneu) {
        melde_gas_formularfehler(gib_gas_sperrtext(tr("Diese Odorierung ist gerade in Bearbeitung von "),
                                                   fodorierung->gib_string(e_gno_s_aktuellanwender)),
                                 false);
        fodorierung->setze_schreibschutz(true);
    }

    const bool schreiben = !fodorierung->ist_schreibgeschuetzt();
    // setChecked below would otherwise emit toggled and enter this method again through its slot.
    // The former blocking state is put back afterwards.
    const bool vorher = kopf.fschreiberCheck->blockSignals(true);
    setze_eingaben_aktiv(this, schreiben);
    for (COdorierungSeite* seite : fseiten)
        seite->setze_schreibberechtigung(schreiben);
    // These come after setze_eingaben_aktiv because they must not follow the general switch: in a
    // protected form the check box is the way to gain write permission, and check and report stay
    // usable.
    kopf.fschreiberCheck->setEnabled(fodorierung->hat_schreibrecht());
    kopf.fpruefButton->setEnabled(true);
    kopf.fberichtButton->setEnabled(true);
    kopf.exstatusBox->setEnabled(true);
    kopf.fschreiberCheck->setChecked(schreiben);
    kopf.fschreiberCheck->blockSignals(vorher);
    alarmled_slot();
}

// Writes the name into the record and refreshes its tree entry at each text change, before any
// save. Without a record there is nothing to write to.
void COdorierungErfassungWidget::name_slot()
{
    if (!fodorierung)
        return;
    fodorierung->setze_string(e_gno_s_netzname, CQString(kopf.fnameEdit->text()));
    aktualisiere_gas_baumeintrag(fodorierung, true);
}

void COdorierungErfassungWidget::SlotNichtImplementiert() { meldung_funktion_fehlt(); }

void COdorierungErfassungWidget::aktualisiere_pruefstatus() { zeige_pruefstatus(kNichtGesetzt); }
void COdorierungErfassungWidget::setze_pruefstatus(int amodus) { zeige_pruefstatus(amodus); }
void COdorierungErfassungWidget::zeige_pruefstatus_neu() { zeige_pruefstatus(kNichtGesetzt); }

// Displays the results already held by the record and does not check anew; for fresh ones pruefe
// must run first, as in alarmled_slot and pruefen_slot.
void COdorierungErfassungWidget::zeige_pruefstatus(int amodus)
{
    if (!fodorierung)
        return;
    zeige_gas_pruefklassen(this, kopf.exstatusBox, kopf.fpruefLed, kopf.fpruefstatustxtLabel,
                           fodorierung->gib_plausi_ergebnisse(), amodus);
}
