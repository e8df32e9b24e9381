// The damage entry form: frame, loading and showing, the damage-location
// choice with its pages, the write permission with saving, and the check
// status with its reports.
#include "damage/cschadenerfassungwidget.h"
#include "ui_schadenerfassungwidget.h"

#include "damage/canlageflwidget.h"
#include "damage/canlagekawidget.h"
#include "damage/canlagenswidget.h"
#include "damage/canlageuwwidget.h"
#include "damage/cortflwidget.h"
#include "damage/cortkawidget.h"
#include "damage/cortnswidget.h"
#include "damage/cortuwwidget.h"
#include "damage/cschadenwidget.h"
#include "damage/cschemacwidget.h"
#include "damage/csedatabase.h"
#include "damage/csekomponentenbaum.h"
#include "damage/cstoerungwidget.h"
#include "damage/cvadrowidget.h"
#include "damage/schaden_sammlung.h"
#include "damage/schadenseite_hilfen.h"
#include "damage/schadensrechte.h"
#include "damage/seitenhilfen.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cpopupauswahl.h"
#include "evaluations/documents/cdocument.h"
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/schadensorte.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/pixmaps.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <ostream>

ORV_KLASSE_DEF(CSchadenErfassungWidget, CObjekt)

namespace {

// Means that no location has been decided. auswahl_schadenort_slot does not store it, and
// vorbelege_aus_fehlerort leaves the damage's number alone when it ends with it. It must differ
// from -1, which asks auswahl_schadenort_slot for the stored number.
constexpr int KEIN_ORT = 99999999;
// Source number of the damage-location restrictions.
constexpr uint32_t QUELLE_ORTSAUSWAHL = 1000;

// An invalid time gives an empty text, so the label stays blank instead of showing a meaningless
// date.
CQString datumstext(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return CQString();
    return CQString(QLocale::system().toString(zeit.gib_qdatetime(), QLocale::ShortFormat));
}

CInfoBasisInterface* ortskatalog() { return CVDNmisc::gib_instanz()->gib_katalog(EVdnKatalog::AnlageSchadensort); }

// The relation between numbers, codes and kinds of installation depends on the recording scheme.
// These helpers pass the current scheme along, so conversions in this form should go through them.
int ortsnummer(const CQString& code) { return gib_anlagennummer(code, ist_erfassungsschema_c()); }
CQString ortscode(int nummer) { return CQString(gib_anlagencode(nummer, ist_erfassungsschema_c())); }
bool ist_uw(int n) { return ist_umspannwerk(n, ist_erfassungsschema_c()); }
bool ist_ns(int n) { return ist_netzstation(n, ist_erfassungsschema_c()); }
bool ist_ka(int n) { return ist_kabelanlage(n, ist_erfassungsschema_c()); }
bool ist_fl(int n) { return ist_freileitung(n, ist_erfassungsschema_c()); }

// Number of the location within its fault, counted from 1; 0 without.
unsigned fehlerort_nummer(const CFe_base& fe)
{
    const CStoerung* st = fe.gib_stoerung();
    if (!st) return 0;
    const auto& orte = st->gib_fehlerorte();
    // Searched by address, so a copy of the location would not be found. The third entry of the
    // list gives 3; a location the fault does not list gives 0, just like one without a fault.
    const auto it = std::find(orte.begin(), orte.end(), &fe);
    return it == orte.end() ? 0 : static_cast<unsigned>(it - orte.begin()) + 1;
}

void zeige_kritisch(const CQString& text)
{
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
}

// The text is logged first, so the log window already holds it when it comes up.
void melde_fehler(const CQString& text)
{
    CQCat::gib_instanz()->error(text);
    zeige_protokollfenster();
    zeige_kritisch(text);
}

// Removes the page from the tab widget when it is in it; it stays alive.
void nimm_heraus(QTabWidget* tabs, QWidget* seite)
{
    if (!seite) return;
    const int i = tabs->indexOf(seite);
    if (i >= 0) tabs->removeTab(i);
}

}  // namespace

// Builds the fixed parts of the form; the pages that depend on the location are made later by
// baue_seiten. fladen is set here and stays set until lade_schaden has filled the fields, so the
// date and text slots write nothing before that.
CSchadenErfassungWidget::CSchadenErfassungWidget(QWidget* parent, const CQString& name)
    : CWidget(parent, name, Qt::WindowFlags()), fui(new Ui::ui_schadenerfassungwidget)
{
    // Closing deletes the form, so a pointer to it must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    fui->setupUi(this);
    setObjectName(name);
    fladen = true;

    fui->ftaB->setText(CQString());
    fui->ftaB->setIcon(gib_icon(CQString("common_uhr"), true));

    // The tab widget is the parent, but the page becomes a tab in baue_seiten, which puts it at
    // the end of the row.
    fdokumente = new CDocument(fui->ftabWidget, CQString("doku"));
    fdokumente->setObjectName(QStringLiteral("doku"));
    fdokumente->setze_dokumentenordner(gib_schaden_dokumentordner());

    CPopupAuswahl* ort = fui->feSchadensortAuswahl;
    ort->leere_menue();
    if (CInfoBasisInterface* katalog = ortskatalog()) ort->setze_infobasis(katalog);
    ort->setze_beschreibung(CQString(tr("- Bitte Auswahl Schadenort -")));
    // The choice's button takes what its row leaves: room for the prompt.
    ort->setMinimumWidth(ort->gib_edit()->minimumWidth() + ort->gib_knopf()->sizeHint().width() + 12);

    // The helper gets the check box from the form, and the form's own pointer is cleared
    // afterwards. Code further down must go through fspeichercheck, as the tab order does with its
    // fschreiberCheck.
    fspeichercheck = new CSpeicherCheck(this, fui->fschreibberCheck);
    fspeichercheck->setObjectName(QStringLiteral("fspeichercheck"));
    fui->fschreibberCheck = nullptr;

    // The order number is shown outside scheme C, the fault-location mark and number within it.
    // lade_schaden fills the fields by the same split, so a change here needs one there.
    if (ist_erfassungsschema_c()) {
        fui->fAuftragsnummerLabel->hide();
        fui->fAuftragsnummerineEdit->hide();
    } else {
        fui->ffehlerortCheck->hide();
        fui->fFONrsB->hide();
        fui->LFONr->hide();
    }

    // setTabOrder links two widgets at a time. Each call starts with the widget the call before
    // ended with; out of this order the chain would break.
    setTabOrder(fspeichercheck->fschreiberCheck, fui->fpruefButton);
    setTabOrder(fui->fpruefButton, fui->fberichtButton);
    setTabOrder(fui->fberichtButton, fui->fstoerungButton);
    setTabOrder(fui->fstoerungButton, fui->fkomponetelineEdit);
    setTabOrder(fui->fkomponetelineEdit, fui->feSchadensortAuswahl);
    setTabOrder(fui->feSchadensortAuswahl, fui->fstoerungCheck);
    setTabOrder(fui->fstoerungCheck, fui->ftaDatumLine);
    setTabOrder(fui->ftaDatumLine, fui->ftabWidget);
    setTabOrder(fui->ftabWidget, fui->fsperrecheck);

    // These connections are matched by text at run time: a slot that is renamed or gets other
    // parameters still compiles, but its control then does nothing. Slots named without the
    // signal's bool read the state from the check box themselves.
    connect(fui->fpruefButton, SIGNAL(clicked()), this, SLOT(event_pruefen()));
    connect(fui->fberichtButton, SIGNAL(clicked()), this, SLOT(bericht_slot()));
    connect(fui->fstoerungButton, SIGNAL(clicked()), this, SLOT(stoerung_slot()));
    connect(fui->fsperrecheck, SIGNAL(toggled(bool)), this, SLOT(SlotSperre_toggled(bool)));
    connect(fspeichercheck, SIGNAL(toggled(bool)), this, SLOT(schreibberechtigung_toggled(bool)));
    connect(fspeichercheck, SIGNAL(button_clicked()), this, SLOT(SlotSpeichern()));
    connect(fui->fstoerungCheck, SIGNAL(toggled(bool)), this, SLOT(stoerung_toggled()));
    connect(fui->ffehlerortCheck, SIGNAL(toggled(bool)), this, SLOT(fehlerort_toggled()));
    connect(fui->ftabWidget, SIGNAL(currentChanged(int)), this, SLOT(tabbarselected_slot()));
    connect(fui->ftaDatumLine, SIGNAL(date_changed_signal(bool)), this, SLOT(datetime_changed_slot(bool)));
    connect(fui->ftaB, SIGNAL(clicked()), this, SLOT(uebernahmeTASlot()));
    connect(fui->feSchadensortAuswahl, SIGNAL(auswahl_geandert_signal(CPopupAuswahl*)), this,
            SLOT(auswahl_geandert_slot(CPopupAuswahl*)));
    connect(fui->fkomponetelineEdit, SIGNAL(textChanged(const QString&)), this, SLOT(slot_text_geandert()));
    connect(fui->fAuftragsnummerineEdit, SIGNAL(textChanged(const QString&)), this, SLOT(slot_auftragsnummer()));
    connect(fui->fFONrsB, SIGNAL(valueChanged(int)), this, SLOT(slot_FONr(int)));
}

CSchadenErfassungWidget::~CSchadenErfassungWidget()
{
    // The damage can outlive the form; without signing off it would go on reporting its check
    // status to a deleted widget.
    if (fschaden) fschaden->melde_pruefstatus_ab(this);
    delete fui;
}

void CSchadenErfassungWidget::ausgabe(std::ostream& os) const { os << "CSchadenErfassungWidget"; }

QTabWidget* CSchadenErfassungWidget::gib_tabwidget() const { return fui->ftabWidget; }
CPopupAuswahl* CSchadenErfassungWidget::gib_ortsauswahl() const { return fui->feSchadensortAuswahl; }

QSize CSchadenErfassungWidget::minimumSizeHint() const { return QWidget::minimumSizeHint(); }

// ---------------------------------------------------------------------------
// Loading, showing, closing

void CSchadenErfassungWidget::lade_schaden(CSchaden* schaden, const bool& neu)
{
    // Fills the whole form from the damage. It runs on opening and again from
    // schreibberechtigung_toggled when the database holds a newer state, so it has to work on a
    // form that is already filled.
    if (!schaden) return;
    setze_wartecursor(true, false);
    fneu = neu;
    // The form signs off before the pointer is replaced, because afterwards the former damage is
    // no longer known here.
    if (fschaden && fschaden != schaden) fschaden->melde_pruefstatus_ab(this);
    fschaden = schaden;
    fschaden->melde_pruefstatus_an(this);

    setWindowTitle(tr("Schaden") + QStringLiteral(" ") + fschaden->gib_bezeichnung());

    // A damage already in memory is shown as it stands; whoever needs the database state must call
    // setze_geladen(false) first, as the locking code does. A new damage is not read at all. After
    // a failed read the error is reported and the form is still filled with what the record holds.
    if (!neu && !fschaden->ist_geladen()) {
        CSEDataBase* db = gib_schadensdatenbank();
        const CQString fehler =
            db ? db->read_from_db(*fschaden) : CQString(tr("Datenbank ist nicht verbunden!"));
        if (!fehler.isEmpty()) {
            // The wait cursor goes before the message box comes up, so the user can answer it with
            // a normal pointer.
            setze_wartecursor(false, false);
            melde_fehler(fehler);
        }
    }

    // Two guards cover the loading. fladen stops the slots for date, component and order number;
    // blockiere_signale stops what the form itself emits, but not the signals of its child
    // controls. Both are lifted at the very end.
    fladen = true;
    blockiere_signale(true);

    const CSchadenSchluessel schluessel = fschaden->gib_schluessel();
    const std::shared_ptr<CGGDatensatzBasis> netz = fschaden->gib_netz();
    // The year of the network's record comes before the one in the damage's key, which is used
    // when there is no network. The date field gets the year before its value.
    const uint32_t jahr = netz ? netz->gib_schluessel_wert().jahr : schluessel.schluessel.jahr;
    fui->ftaDatumLine->setze_jahr_text(CQString(QString::number(jahr)));
    fui->ftaDatumLine->setze_pflicht(true);

    fschaden->setze_ortsauswahl_schnittstelle(fui->feSchadensortAuswahl->gib_eingabeinterface());

    // A fault location already attached is kept, otherwise the record looks for one. The
    // presetting runs even if none is found, since it also sets the default date. It must not run
    // for a stored damage, because it resets the fault marks.
    if (neu) {
        if (!fschaden->gib_fehlerort())
            if (CFe_base* fe = fschaden->suche_fehlerort()) fschaden->setze_fehlerort(fe);
        vorbelege_aus_fehlerort();
    }

    // Has to follow vorbelege_aus_fehlerort, which can change the date of a new damage; read
    // earlier, the field would show the former one.
    fui->ftaDatumLine->setze_wert(fschaden->gib_schadensdatum().gib_qdatetime());

    fui->feAnwender->setText(fschaden->gib_string(e_d_s_ersteller));
    zeige_letzte_aenderung();
    fui->ferstDatumLabel->setText(datumstext(fschaden->gib_zeit(e_d_v_erstelldatum)));
    const CSchluessel& k = schluessel.schluessel;
    fui->fnetzbetrnrLabel->setText(k.evunummer);
    fui->fnetznmrLabel->setText(k.netz_nr);
    fui->fnetznameLabel->setText(netz ? QString(netz->gib_beschreibung()) : QString());
    fui->fnetzart->setText(gib_netzart_bezeichnung(k.netzart));
    fui->fstern->setText(gib_sternpunkt_bezeichnung(k.sternpunkt));
    fui->fspg->setText(QString(gib_spannung_text(k.spgruppe)).trimmed() + QStringLiteral(" kV"));
    fui->fnr->setText(schluessel.nummer);
    fui->fid->setText(QString::number(fschaden->gib_id()));

    fui->fkomponetelineEdit->setText(fschaden->gib_string(e_d_s_komponente));
    if (!ist_erfassungsschema_c()) fui->fAuftragsnummerineEdit->setText(fschaden->gib_string(e_d_s_auftragsnummer));

    const CQString stoerungsnr = fschaden->gib_string(e_d_s_stoerungsnr);
    fui->LfuerStoerung->setVisible(!stoerungsnr.isEmpty());
    fui->fstoerungsnr->setVisible(!stoerungsnr.isEmpty());
    if (!stoerungsnr.isEmpty()) fui->fstoerungsnr->setText(stoerungsnr);

    const CQString code = ortscode(fschaden->gib_anlagennummer());
    CInfoBasisInterface* katalog = ortskatalog();
    // A code the current scheme's catalogue does not know is not put in; the choice then keeps
    // what it shows.
    if (!code.isEmpty() && katalog && katalog->existiert_code(code, false))
        fui->feSchadensortAuswahl->setze_text(code);

    {
        // stoerung_toggled, fehlerort_toggled and slot_FONr do not look at fladen. Without these
        // blockers, showing the values would write them back into the record and start a check for
        // each change.
        const QSignalBlocker sperre1(fui->fstoerungCheck);
        const QSignalBlocker sperre2(fui->ffehlerortCheck);
        const QSignalBlocker sperre3(fui->fFONrsB);
        fui->fstoerungCheck->setChecked(fschaden->ist_stoerung());
        if (ist_erfassungsschema_c()) {
            fui->ffehlerortCheck->setChecked(fschaden->ist_fehlerort());
            // Numbers above 99 are shown as 99: a stored 120 appears as 99, while the record keeps
            // 120 because the box is blocked. The limit is applied before the cast, so a very
            // large unsigned value cannot turn negative.
            const unsigned fo = fschaden->gib_uint(e_d_i_fo_nr);
            fui->fFONrsB->setValue(fo > 99u ? 99 : static_cast<int>(fo));
        }
    }

    zeige_pruefstatus(fschaden->gib_pruefstatus());
    fui->ftextEdit->setPlainText(fschaden->gib_bemerkungen());
    fdokumente->setze_dokumente(fschaden->gib_bezeichnung_unterstrich() + CQString("_"),
                                fschaden->gib_liste(e_sd_l_document), fschaden->gib_liste(e_sd_l_docdesc));

    // With -1 the pages are built for the stored location. Passing the stored number itself would
    // return at once and leave the form without its pages.
    auswahl_schadenort_slot(-1);

    CQString meldungen;
    // The report text is dropped here: on loading, the results appear in the status box and no
    // report window opens.
    fschaden->pruefe(meldungen);
    aktualisiere_pruefstati();

    // Brings the controls in line with the lock. A locked damage matches none of the branches
    // there and just becomes read-only. An unlocked one stays writable if it is new; otherwise it
    // is reported as being edited and gets locked.
    schreibberechtigung_toggled(!fschaden->ist_gesperrt(), neu);

    fladen = false;
    blockiere_signale(false);
    setze_wartecursor(false, false);
}

void CSchadenErfassungWidget::zeige_fenster()
{
    funterfenster = new CQMdiSubWindow(1, this);
    setze_wartecursor(false, false);
    // Asked once before anything is shown, so that the frame and the form get the same state.
    const bool maximiert = ist_mdi_fenster_maximiert();
    if (fneu) {
        QMdiArea* bereich = gib_mdi_bereich();
        const bool tabs = bereich && bereich->viewMode() == QMdiArea::TabbedView;
        maximiert ? funterfenster->showMaximized() : funterfenster->show();
        maximiert ? showMaximized() : show();
        positioniere_fenster(this);
        // A tabbed or maximised window takes its size from the area, so just a free frame is
        // fitted to its minimum size.
        if (!tabs && !maximiert) funterfenster->resize(funterfenster->minimumSizeHint());
    } else {
        maximiert ? showMaximized() : show();
    }
    positioniere_fenster(this);
}

void CSchadenErfassungWidget::display1() { positioniere_fenster(this); }

void CSchadenErfassungWidget::closeEvent(QCloseEvent* event)
{
    if (CSeKomponentenbaum* baum = gib_se_komponentenbaum()) markiere_schaden_im_baum(baum, fschaden, false);
    // Taking the write permission away saves a damage that is being edited, so closing the form
    // stores it without asking. A read-only damage is not stored. While signals are blocked, for
    // example during loading, the step is left out.
    if (!fsignale_blockiert) schreibberechtigung_toggled(false, false);
    zaehle_fenster_ab();
    if (funterfenster) {
        // The member is cleared first, so that if closing the frame closes this form again, the
        // frame is not handled twice. The area is fetched while the frame still belongs to it.
        CQMdiSubWindow* rahmen = funterfenster;
        funterfenster = nullptr;
        QMdiArea* bereich = rahmen->mdiArea();
        rahmen->close();
        if (bereich) bereich->removeSubWindow(rahmen);
    }
    QWidget::closeEvent(event);
}

// The flag is kept besides Qt's own block because closeEvent and SlotSperre_toggled test it. Calls
// do not nest: one false ends the block, however many times true was passed before.
void CSchadenErfassungWidget::blockiere_signale(bool ablockSignals)
{
    fsignale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
}

void CSchadenErfassungWidget::tabbarselected_slot() {}
void CSchadenErfassungWidget::check_toggled(bool) {}
void CSchadenErfassungWidget::SlotNichtImplementiert() { meldung_funktion_fehlt(); }

void CSchadenErfassungWidget::stoerung_slot()
{
    if (!fschaden) return;
    // The fault is passed on by signal, and opening it is up to the receiver. A damage without a
    // fault emits nothing.
    if (CStoerung* st = fschaden->gib_stoerung()) emit zeigestoe_signal(st);
}

// ---------------------------------------------------------------------------
// Damage location and pages

void CSchadenErfassungWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // The catch below ends a CFehlerBasis inside this method, so the release in the last line is
    // reached in that case too. A return added inside the try block would leave the form blocked.
    blockiere_signale(true);
    const CQString text = aauswahl ? aauswahl->gib_schluessel() : CQString();
    try {
        if (fschaden && !text.isEmpty() && aauswahl == fui->feSchadensortAuswahl) {
            const int n = ortsnummer(text);
            // The record derives its number from the text; the stored number
            // is kept here, so that the switch below sees the old one and an
            // unknown code keeps it.
            const int vorher = fschaden->gib_anlagennummer();
            fschaden->setze_string(e_d_s_seort, text);
            fschaden->setze_anlagennummer(vorher);
            // The lists on the scheme C page still hold choices made for the former location, so
            // they are cleared before the switch fills the page again.
            if (ist_erfassungsschema_c() && fschemac) fschemac->loesche_auswahlen(true);
            auswahl_schadenort_slot(n);
        }
    } catch (CFehlerBasis& fehler) {
        melde_auswahlfehler(aauswahl, text, "CSchadenErfassungWidget", __LINE__, fehler);
    }
    blockiere_signale(false);
}

void CSchadenErfassungWidget::auswahl_schadenort_slot(int aitem)
{
    // Makes a location current. Suppose 4 is stored: a call with 4 returns at once, a call with -1
    // builds the pages for 4, and a call with 5 stores 5 and builds the pages for it.
    if (!fschaden) return;
    const int gespeichert = fschaden->gib_anlagennummer();
    const int n = aitem == -1 ? gespeichert : aitem;
    if (aitem != -1 && aitem == gespeichert) return;
    // Stored before the pages are built, since they are handed the damage and can read its number.
    if (n != KEIN_ORT) fschaden->setze_anlagennummer(n);
    baue_seiten(n);

    const bool stoerung = fschaden->ist_stoerung();
    {
        // The box follows the record here. Unblocked, it would run stoerung_toggled, which writes
        // the mark back and starts a check of its own.
        const QSignalBlocker sperre(fui->fstoerungCheck);
        fui->fstoerungCheck->setChecked(stoerung);
    }
    if (!ist_erfassungsschema_c() && fstoerungseite) {
        const int i = fui->ftabWidget->indexOf(fstoerungseite);
        // Without a fault the page keeps its place in the row but cannot be opened.
        if (i >= 0) fui->ftabWidget->setTabEnabled(i, stoerung);
    }
    fui->ftabWidget->setCurrentIndex(0);
    event_pruefen(false);
}

// Puts the row of tabs together for location n. A page is created when first needed and then kept,
// moving in and out of the tab widget; so it is connected once and survives a change of location.
// Scheme C has a single description page; otherwise the kind of installation and customer version
// 1 decide which pages appear.
void CSchadenErfassungWidget::baue_seiten(int n)
{
    QTabWidget* tabs = fui->ftabWidget;
    // The text form of connect lets one helper serve the different page types; a new page needs a
    // signal of exactly this name.
    const auto verbinde = [this](QObject* seite) {
        connect(seite, SIGNAL(pruefe_daten_signal()), this, SLOT(pruefstatusSlot()));
    };
    // Qt appends a page whose index lies beyond the end, so the place it gets can be lower than
    // the one asked for. Callers that enable a tab or set its tool tip must use the returned
    // index.
    const auto setze_ein = [tabs](QWidget* seite, int index, const QString& titel) {
        nimm_heraus(tabs, seite);
        return tabs->insertTab(index, seite, titel);
    };

    if (ist_erfassungsschema_c()) {
        if (!fschemac) {
            fschemac = new CSchemaCWidget(tabs, "SchemaC", Qt::WindowFlags());
            verbinde(fschemac);
        }
        setze_ein(fschemac, 1, tr("Schadensbeschreibung"));
        fschemac->setze_schaden(fschaden);
    } else {
        // The former location's pages leave before new ones come in, otherwise the fixed indexes
        // below would count them too. Pages not created yet are null, which nimm_heraus skips.
        for (QWidget* seite : std::initializer_list<QWidget*>{fvadro, fanlage_uw, fanlage_ns, fanlage_ka, fanlage_fl,
                                                             fort_uw, fort_ns, fort_ka, fort_fl, fschadenseite,
                                                             fstoerungseite, fdokumente})
            nimm_heraus(tabs, seite);

        const bool kv1 = gib_ovmisc_kundenversion() == 1;
        // The member pointer is taken by reference: its type tells which page to create, and the
        // new page stays in the member for the next switch. With aktiv false the tab is visible
        // but cannot be opened.
        const auto zeige_ort = [&](auto*& ort, const char* name, bool aktiv) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(ort)>>;
            if (!ort) {
                ort = new T(tabs, name, Qt::WindowFlags());
                verbinde(ort);
            }
            const int i = setze_ein(ort, 2, tr("Schadenort"));
            ort->setze_schaden(fschaden);
            tabs->setTabEnabled(i, aktiv);
        };
        const auto zeige_anlage = [&](auto*& anlage, const char* name) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(anlage)>>;
            if (!anlage) {
                anlage = new T(fschaden, tabs, name, false, Qt::WindowFlags());
                verbinde(anlage);
            }
            setze_ein(anlage, 1, tr("Anlage"));
        };

        // Within each branch the inserts go from low to high index, because a page put in later at
        // a lower place would push the others one to the right.
        if (ist_uw(n)) {
            zeige_anlage(fanlage_uw, "AnlageUW");
            zeige_ort(fort_uw, "OrtUW", true);
        } else if (ist_ns(n)) {
            zeige_anlage(fanlage_ns, "AnlageNS");
            zeige_ort(fort_ns, "OrtNS", true);
        } else if (ist_ka(n)) {
            if (kv1) {
                if (!fvadro) {
                    fvadro = new CVADROWidget(tabs, nullptr, Qt::WindowFlags());
                    verbinde(fvadro);
                }
                const int i = setze_ein(fvadro, 0, QStringLiteral("V.ADRO"));
                tabs->setTabToolTip(i, tr("V.ADRO Erweiterungen"));
                fvadro->setze_schaden(fschaden);
            }
            zeige_anlage(fanlage_ka, "AnlageKa");
            zeige_ort(fort_ka, "OrtKA", true);
        } else if (ist_fl(n)) {
            zeige_anlage(fanlage_fl, "AnlageFl");
            // In customer version 1, location 16 is the one overhead-line location with this page.
            // Elsewhere every overhead-line location has it, but for 14, 17 to 22 and 25 its tab
            // is disabled. Location 18 thus has no such tab in the first case and a disabled one
            // in the second.
            if (kv1) {
                if (n == 16) zeige_ort(fort_fl, "OrtFL", true);
            } else {
                const bool gesperrt = n == 14 || (n >= 17 && n <= 22) || n == 25;
                zeige_ort(fort_fl, "OrtFL", !gesperrt);
            }
        }

        const auto zeige_details = [&] {
            if (!fschadenseite) {
                fschadenseite = new CSchadenWidget(tabs, "fviewSchaden", Qt::WindowFlags());
                verbinde(fschadenseite);
            }
            setze_ein(fschadenseite, 3, tr("Schaden"));
            fschadenseite->setze_schaden(fschaden);
        };
        const auto zeige_stoerung = [&] {
            if (!fstoerungseite) {
                fstoerungseite = new CStoerungWidget(tabs, "fviewStoerung", 0, Qt::WindowFlags());
                verbinde(fstoerungseite);
            }
            setze_ein(fstoerungseite, 4, tr("Störung"));
            fstoerungseite->setze_schaden(fschaden);
        };
        // Customer version 1 leaves pages out: a cable location other than 10 gets both the damage
        // and the fault page, an overhead line neither. In the other versions both are present for
        // every location, and the fault mark decides whether the fault page can be opened.
        if (kv1) {
            if (!ist_ns(n) && !ist_fl(n) && n != 10) zeige_details();
            if (ist_uw(n) || ist_ka(n)) zeige_stoerung();
        } else {
            zeige_details();
            zeige_stoerung();
        }
    }

    // Taken out and added again, so that remarks and documents end the row whatever was inserted
    // before them. In scheme C this is also where the documents page first enters the row.
    nimm_heraus(tabs, fui->remarkpage);
    tabs->addTab(fui->remarkpage, tr("Bemerkungen"));
    nimm_heraus(tabs, fdokumente);
    tabs->addTab(fdokumente, tr("Dokumente"));
}

void CSchadenErfassungWidget::stoerung_toggled()
{
    if (!fschaden) return;
    const bool an = fui->fstoerungCheck->isChecked();
    // Written as the text 1 or 0, the form that vorbelege_aus_fehlerort uses for the same entry.
    fschaden->setze_string(e_d_s_ist_stoerung, CQString(an ? "1" : "0"));
    if (!ist_erfassungsschema_c() && fstoerungseite) {
        const int i = fui->ftabWidget->indexOf(fstoerungseite);
        if (i >= 0) fui->ftabWidget->setTabEnabled(i, an);
    }
    event_pruefen(false);
}

void CSchadenErfassungWidget::fehlerort_toggled()
{
    if (!fschaden) return;
    // No tab is switched by this mark, so storing it and checking again is enough.
    fschaden->setze_string(e_d_s_ist_fehlerort, CQString(fui->ffehlerortCheck->isChecked() ? "1" : "0"));
    event_pruefen(false);
}

// Derives date, fault marks and permitted locations of a new damage from its fault location. If
// exactly one location follows, its number is stored at the end; otherwise the choice is narrowed
// and the user decides. lade_schaden calls it after setting fschaden, which must not be null here.
void CSchadenErfassungWidget::vorbelege_aus_fehlerort()
{
    // Tone off and the hold lifted while the choice is restricted; both
    // come back as they were, also when a fault location's code throws.
    schadenseite::CEinschraenkung rahmen;
    rahmen.hebe_halt_auf();

    CFe_base* fe = fschaden->gib_fehlerort();
    CStoerung* st = fe ? fe->gib_stoerung() : nullptr;
    CPopupAuswahl* auswahl = fui->feSchadensortAuswahl;
    CEingabeInterface* schnittstelle = auswahl->gib_eingabeinterface();
    CInfoBasisInterface* katalog = ortskatalog();
    const bool schema_c = ist_erfassungsschema_c();

    // Reset first, so that values from before do not survive. Of the branches below, the one for
    // scheme C with a fault location sets them again.
    fschaden->setze_uint(e_d_i_fo_nr, 0);
    fschaden->setze_string(e_d_s_ist_stoerung, CQString("0"));
    fschaden->setze_string(e_d_s_ist_fehlerort, CQString("0"));

    CZeitVDN datum;
    // A fault location brings the begin of its fault as the date. Without one, a valid date in the
    // record is kept, and an invalid one is replaced by the default date for the network's year.
    if (fe) {
        if (st) datum = st->gib_ta();
        if (schema_c) {
            fschaden->setze_string(e_d_s_ist_stoerung, CQString("1"));
            fschaden->setze_string(e_d_s_ist_fehlerort, CQString("1"));
            fschaden->setze_uint(e_d_i_fo_nr, fehlerort_nummer(*fe));
        }
    } else if (fschaden->gib_schadensdatum().ist_ungueltig()) {
        const std::shared_ptr<CGGDatensatzBasis> netz = fschaden->gib_netz();
        const int jahr = static_cast<int>(netz ? netz->gib_schluessel_wert().jahr : fschaden->gib_schluessel().schluessel.jahr);
        datum = gib_vorgabedatum(jahr);
    } else {
        datum = fschaden->gib_schadensdatum();
    }
    // The date stands in the record twice. Wherever this form changes it, both entries are written
    // together, so that they stay equal.
    fschaden->setze_datum(datum);
    fschaden->setze_zeit(e_d_v_datum, datum);

    int ort = KEIN_ORT;
    // Offers one branch of the catalogue. No single number follows from it, so ort stays at
    // KEIN_ORT. Without a catalogue the menu is left empty.
    const auto nur_gruppe = [&](const char* gruppe) {
        auswahl->leere_menue();
        if (katalog) auswahl->setze_infobasis_unter(katalog, CQString(gruppe));
    };
    // Keeps the menu as it is and limits the codes that may be chosen. The numbers are turned into
    // codes of the current scheme first, as the restriction works on codes.
    const auto nur_codes = [&](const std::initializer_list<int>& nummern) {
        CEingabeAuswahl codes;
        for (int n : nummern) codes.insert(ortscode(n));
        schnittstelle->setze_auswahlbeschraenkung(QUELLE_ORTSAUSWAHL, codes);
    };
    // Unlike nur_codes this takes a ready code and also enters it in the choice.
    const auto nur_code = [&](const CQString& c) {
        schnittstelle->setze_auswahlbeschraenkung(QUELLE_ORTSAUSWAHL, CEingabeAuswahl{c});
        auswahl->setze_text(c);
    };

    // In scheme C the code of the fault location names the damage location, so the choice is fixed
    // to it for cables, stations and switchgear. In low voltage just the group is set and the user
    // picks within it; overhead lines get the group at every voltage.
    if (schema_c && fe) {
        const bool niederspannung = st && st->ist_niederspannung();
        if (fe->ist_kabel()) {
            auswahl->leere_menue();
            if (niederspannung) {
                nur_gruppe("KA");
            } else {
                const CQString c(QString::fromStdString(schadenseite::gib_fehlerort_code(fe)));
                ort = ortsnummer(c);
                if (katalog) auswahl->setze_infobasis(katalog);
                nur_code(c);
                fschaden->setze_string(e_d_s_seort, c);
            }
        } else if (fe->ist_freileitung()) {
            nur_gruppe("FL");
        } else if (fe->ist_ortsnetzstation() || fe->ist_schaltanlage()) {
            const char* gruppe = fe->ist_ortsnetzstation() ? "NST" : "UW";
            auswahl->leere_menue();
            if (niederspannung) {
                nur_gruppe(gruppe);
            } else {
                QString c = QString::fromStdString(schadenseite::gib_fehlerort_code(fe));
                fschaden->setze_string(e_d_s_seort, CQString(c));
                ort = ortsnummer(CQString(c));
                // The record and the number lookup use the code as delivered, while the choice
                // gets it with a point as third character: "ABCD" would become "AB.D". Codes of
                // one or two characters are left as they are.
                if (c.size() > 2) c[2] = QLatin1Char('.');
                auswahl->leere_menue();
                if (katalog) auswahl->setze_infobasis(katalog);
                nur_code(CQString(c));
            }
        }
    } else if (fe && fschaden->ist_fehlerort_frei()) {
        // Outside scheme C the faulty element decides. The tests run in order and the first match
        // wins, so moving one can change the result for an element that meets several. If none
        // matches, the whole group of the installation is offered.
        if (fe->ist_schaltanlage()) {
            if (fe->ist_feldfehler_element_10_11()) {
                nur_codes({5});
                ort = 5;
            } else if (fe->ist_transformatorfehler()) {
                // Three locations fit a transformer fault, so ort stays open and the record keeps
                // its number until the user chooses.
                nur_codes({2, 3, 27});
            } else if (fe->ist_feldfehler_element_9()) {
                nur_codes({1});
                ort = 1;
            } else if (fe->ist_stationselement_0()) {
                nur_codes({4});
                ort = 4;
            } else {
                nur_gruppe("UW");
            }
        } else if (fe->ist_kabel()) {
            nur_gruppe("KA");
        } else if (fe->ist_freileitung()) {
            nur_gruppe("FL");
        } else if (fe->ist_ortsnetzstation()) {
            // For network stations the tests just set ort, and the restriction follows in one
            // place. Elements 10, 11 and 9 all lead to 7, and T2 values 17, 45 and 46 lead to 50.
            // Element 8 gives 6, except in customer version 1, where ort stays open and the NST
            // group is offered.
            if (fe->ist_feldfehler_element_10_11())
                ort = 7;
            else if (fe->ist_transformatorfehler())
                ort = 8;
            else if (fe->ist_feldfehler_element_9())
                ort = 7;
            else if (fe->ist_stationselement_0())
                ort = 9;
            else if (fe->gib_t2() == 17 || fe->gib_t2() == 45 || fe->gib_t2() == 46)
                ort = 50;
            else if (fe->ist_stationselement_8() && gib_ovmisc_kundenversion() != 1)
                ort = 6;
            if (ort == KEIN_ORT)
                nur_gruppe("NST");
            else
                nur_codes({ort});
        }
    }

    // lade_schaden reads this number back afterwards to fill the choice and to build the pages, so
    // a decided location appears without being picked by hand.
    if (ort != KEIN_ORT) fschaden->setze_anlagennummer(ort);
}

// ---------------------------------------------------------------------------
// Write permission, finished flag and saving

bool CSchadenErfassungWidget::darf_stoerung_schreiben() const
{
    // A damage without a fault has no fault rights that could forbid writing, so the answer is
    // true. The right to the damage itself is tested separately by darf_schaden_schreiben.
    CStoerung* st = fschaden ? fschaden->gib_stoerung() : nullptr;
    return !st || st->ist_schreibrechte();
}

void CSchadenErfassungWidget::zeige_letzte_aenderung()
{
    if (!fschaden) return;
    fui->fletzterAnwenderLabel->setText(fschaden->gib_string(e_d_s_aktuellanwender));
    fui->fmodDatumLabel->setText(datumstext(fschaden->gib_zeit(e_d_v_aktuelldatum)));
}

// Combines the wanted state atoggle with the record's lock r. Off and unlocked saves and locks; on
// and locked asks the database for the lock; on and unlocked, unless aneu, reports that the damage
// is being edited and locks it. Other combinations change nothing in the record. The controls are
// then set from the record, so after a refused attempt the write check box jumps back.
void CSchadenErfassungWidget::schreibberechtigung_toggled(bool atoggle, bool aneu)
{
    if (!fschaden) return;
    const bool r = fschaden->ist_gesperrt();
    CSEDataBase* db = gib_schadensdatenbank();
    const CQString nicht_verbunden(tr("Datenbank ist nicht verbunden!"));

    if (!atoggle && !r) {
        // Remarks and documents reach the record through this call, so it has to come before the
        // store or their last changes would be missing.
        uebernimm_eingaben();
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        fschaden->setze_aenderungszeit(jetzt);
        fschaden->setze_aktuellanwender(gib_anwender());
        fschaden->setze_gesperrt(true);
        const CQString fehler = db ? db->save_in_db(*fschaden, true) : nicht_verbunden;
        if (!fehler.isEmpty())
            melde_fehler(CQString(tr("Fehler beim Sichern von Schaden %1 in Datenbank: %2")
                                      .arg(fschaden->gib_bezeichnung(), fehler)));
    } else if (atoggle && r) {
        // The right is tested before the database is asked, so a refused user does not take the
        // lock away from others.
        if (!darf_schaden_schreiben(*fschaden)) {
            zeige_kritisch(CQString(tr("Keine Schreibberechtigung für Schaden %1").arg(fschaden->gib_bezeichnung())));
        } else {
            bool gesperrt = false;
            bool geaendert = false;
            // The call answers in three ways: a text for a failure, gesperrt if another user is
            // editing the damage, and geaendert if it was modified in the meantime. The lock
            // counts as obtained when the text is empty and both flags are false.
            const CQString fehler = db ? db->lock_in_db(*fschaden, gesperrt, geaendert) : nicht_verbunden;
            zeige_letzte_aenderung();
            const CQString sperrtext(tr("Fehler beim Locken des Schadens in Datenbank"));
            if (!fehler.isEmpty()) {
                CQCat::gib_instanz()->error(fehler);
                CQCat::gib_instanz()->error(sperrtext);
                zeige_protokollfenster();
                zeige_kritisch(sperrtext);
            } else if (gesperrt || geaendert) {
                // Marked as not loaded, so that lade_schaden reads the damage again instead of
                // showing the old data. It calls this method once more for the controls. The
                // messages follow the reload, so they name the user found in the newly read
                // record.
                fschaden->setze_geladen(false);
                lade_schaden(fschaden, false);
                const QString wer = QStringLiteral("'%1' !").arg(fschaden->gib_string(e_d_s_aktuellanwender));
                if (gesperrt) zeige_kritisch(CQString(tr("Dieser Schaden ist gerade in Bearbeitung von ") + wer));
                if (geaendert) zeige_kritisch(CQString(tr("Dieser Schaden ist modifiziert worden von ") + wer));
            } else {
                // Reached when the lock was granted and the loaded data is still current; from
                // here on the form can be edited.
                fschaden->setze_gesperrt(false);
            }
        }
    } else if (atoggle && !r && !aneu) {
        zeige_kritisch(CQString(tr("Dieser Schaden ist gerade in Bearbeitung von ") +
                                QStringLiteral("'%1' !").arg(fschaden->gib_string(e_d_s_aktuellanwender))));
        fschaden->setze_gesperrt(true);
    }

    const bool editierbar = !fschaden->ist_gesperrt();
    const bool w = darf_stoerung_schreiben();
    const bool abgeschlossen = fschaden->gib_bool(e_d_b_geschuetzt);
    // Setting the check box below would otherwise start this method again. The former state is put
    // back at the end instead of a plain false, so a block set by a caller stays in force.
    const bool vorher = fspeichercheck->sperre_signale(true);
    // This call covers the form as a whole, so the controls that follow other rules are set after
    // it. The report button, for one, stays usable in a read-only form.
    setze_eingaben_aktiv(this, editierbar);
    // A finished damage that is read-only cannot be switched to writing here; its finished mark
    // has to be removed first. In the other cases the right to the fault decides.
    fspeichercheck->setze_aktiv(abgeschlossen && !editierbar ? false : w);
    aktualisiere_pruefstati();
    fui->fberichtButton->setEnabled(true);
    fui->fstoerungButton->setEnabled(fschaden->hat_stoerungsnummer());
    {
        const QSignalBlocker sperre(fui->fsperrecheck);
        // The finished mark of a read-only damage must stay within reach, or the damage could not
        // be opened for editing again. Without the right to the fault it is disabled. For an
        // unfinished damage the box keeps the state it got from setze_eingaben_aktiv.
        if (!editierbar && w && abgeschlossen)
            fui->fsperrecheck->setEnabled(true);
        else if (!w && abgeschlossen)
            fui->fsperrecheck->setEnabled(false);
        fui->fsperrecheck->setChecked(abgeschlossen);
    }
    fspeichercheck->setze_schreibberechtigung(editierbar);
    fspeichercheck->sperre_signale(vorher);
}

// Sets or removes the finished mark. A damage without a fault needs no further right here; with a
// fault, write permission for both the network and the fault is required. If just the fault's is
// missing, the box goes back without a message; if the network's is missing, the user is told
// first.
void CSchadenErfassungWidget::SlotSperre_toggled(bool atoggle)
{
    if (!fschaden) return;
    bool schreiben = true;
    if (CStoerung* st = fschaden->gib_stoerung()) {
        const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_gg();
        if (netz && netz->ist_nschreibrechte()) {
            if (!st->ist_schreibrechte()) {
                const QSignalBlocker sperre(fui->fsperrecheck);
                fui->fsperrecheck->setChecked(fschaden->gib_bool(e_d_b_geschuetzt));
                return;
            }
        } else if (fsignale_blockiert) {
            // Putting the box back further down runs this slot again, since blocking the form does
            // not silence its child controls. The flag tells this second pass apart: it stores
            // nothing and does not show the message a second time.
            blockiere_signale(false);
            schreiben = false;
        } else {
            CQMessageBox::information(this, gib_programmname(),
                                      CQString(tr("Sie haben keine Berechtigung zum Toggeln von 'Bearbeitung "
                                                  "abgeschlossen'!\nSie benötigen Schreibberechtigung für Netze "
                                                  "und Störungen.")),
                                      QMessageBox::Ok);
            blockiere_signale(true);
            fui->fsperrecheck->setChecked(!atoggle);
            blockiere_signale(false);
            schreiben = false;
        }
    }
    if (schreiben) {
        // The mark is set before the permission is switched, because the store writes the record
        // and the controls are set by this mark. Finishing saves and locks the damage; removing
        // the mark from a locked damage tries to get the lock back.
        fschaden->setze_bool(e_d_b_geschuetzt, atoggle);
        if (atoggle)
            schreibberechtigung_toggled(false, false);
        else if (fschaden->ist_gesperrt())
            schreibberechtigung_toggled(true, false);
    }
    aktualisiere_pruefstati();
    // A damage need not have an entry in the tree; if it has one, the entry is refreshed to match
    // the new state.
    if (CListViewSeItemInterface* eintrag = fschaden->gib_baumeintrag()) eintrag->aktualisiere();
}

// Stores the damage without touching the controls. SlotSpeichern passes false, so the record stays
// unlocked and editing goes on after the save. With true the record would be locked, but the form
// would still look editable until schreibberechtigung_toggled has run.
void CSchadenErfassungWidget::speichern(bool schreibgeschuetzt)
{
    if (!fschaden) return;
    uebernimm_eingaben();
    fschaden->setze_aenderungszeit(CZeitVDN(QDateTime::currentDateTime()));
    fschaden->setze_aktuellanwender(gib_anwender());
    fschaden->setze_gesperrt(schreibgeschuetzt);
    CSEDataBase* db = gib_schadensdatenbank();
    const CQString fehler = db ? db->save_in_db(*fschaden, schreibgeschuetzt) : CQString(tr("Datenbank ist nicht verbunden!"));
    if (!fehler.isEmpty())
        melde_fehler(CQString(
            tr("Fehler beim Sichern von Schaden %1 in Datenbank: %2").arg(fschaden->gib_bezeichnung(), fehler)));
    zeige_letzte_aenderung();
}

void CSchadenErfassungWidget::SlotSpeichern()
{
    if (!fschaden) return;
    CQCat::gib_instanz()->info(CQString(tr("%1 Speichern Störung: %2")
                                            .arg(QLocale::system().toString(QDateTime::currentDateTime(),
                                                                            QLocale::ShortFormat),
                                                 fschaden->gib_bezeichnung())));
    speichern(false);
}

// Remarks and documents have no slot that writes their changes at once, unlike the date and
// component fields in the head of the form. Every path that stores or reports the damage therefore
// has to call this first.
void CSchadenErfassungWidget::uebernimm_eingaben()
{
    if (!fschaden) return;
    fschaden->setze_bemerkungen(CQString(fui->ftextEdit->toPlainText()));
    const QPair<QStringList, QStringList> dokumente = fdokumente->gib_dokumente();
    fschaden->setze_liste(e_sd_l_document, dokumente.first);
    fschaden->setze_liste(e_sd_l_docdesc, dokumente.second);
}

void CSchadenErfassungWidget::datetime_changed_slot(bool)
{
    // While loading, the field is filled from the record, so its change signal must not write
    // back.
    if (fladen || !fschaden) return;
    const CZeitVDN datum = fui->ftaDatumLine->gib_zeit();
    fschaden->setze_datum(datum);
    fschaden->setze_zeit(e_d_v_datum, datum);
    aktualisiere_pruefstati();
}

void CSchadenErfassungWidget::uebernahmeTASlot()
{
    if (fladen || !fschaden) return;
    // The guard keeps datetime_changed_slot from answering the change of the field. Field and
    // record are both set from the same moment here.
    fladen = true;
    blockiere_signale(true);
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    fui->ftaDatumLine->setze_wert(jetzt.gib_qdatetime());
    fschaden->setze_datum(jetzt);
    fschaden->setze_zeit(e_d_v_datum, jetzt);
    fladen = false;
    blockiere_signale(false);
    aktualisiere_pruefstati();
}

void CSchadenErfassungWidget::slot_text_geandert()
{
    // Setting the text during loading also sends textChanged; without the test on fladen the value
    // would be written straight back.
    if (!fschaden || fladen) return;
    fschaden->setze_string(e_d_s_komponente, CQString(fui->fkomponetelineEdit->text()));
}

void CSchadenErfassungWidget::slot_auftragsnummer()
{
    if (!fschaden || fladen) return;
    fschaden->setze_string(e_d_s_auftragsnummer, CQString(fui->fAuftragsnummerineEdit->text()));
}

void CSchadenErfassungWidget::slot_FONr(int wert)
{
    if (!fschaden) return;
    fschaden->setze_uint(e_d_i_fo_nr, static_cast<unsigned>(wert));
    event_pruefen(false);
}

// ---------------------------------------------------------------------------
// Check status and reports

void CSchadenErfassungWidget::pruefstatusSlot() { event_pruefen(false); }

void CSchadenErfassungWidget::event_pruefen(bool abzeige_bericht)
{
    if (!fschaden) return;
    CQString text;
    // One false result counts as a failure, even for a class that the status box leaves out. The
    // report opens when it was asked for and something failed; otherwise the call just refreshes
    // the display.
    const std::map<unsigned, bool> stati = fschaden->pruefe(text);
    const bool fehler = std::any_of(stati.begin(), stati.end(), [](const auto& s) { return !s.second; });
    if (abzeige_bericht && fehler) {
        // The check text goes through ersetze_html_zeichen, so characters such as < in it are
        // shown and not read as markup. The headings around it must stay outside that call.
        const CQString seite(QStringLiteral("<center><h1>") + tr("Prüfbericht") + QStringLiteral("</h1></center><h2>") +
                             tr("Schaden") + QStringLiteral(" ") + fschaden->gib_bezeichnung() +
                             QStringLiteral("</h2>") + CQHtml::ersetze_html_zeichen(text));
        auto* ansicht = new CGBrowserDiag(gib_hauptwidget(), CQString(tr("Bericht")), false, Qt::WindowFlags());
        ansicht->setObjectName(QStringLiteral("pruefbericht"));
        ansicht->schreibe_ausgabedatei(seite, CQString("pruefbericht"), false);
        ansicht->setWindowTitle(tr("Prüfbericht Schaden"));
        ansicht->show();
    }
    aktualisiere_pruefstati();
}

void CSchadenErfassungWidget::aktualisiere() { aktualisiere_pruefstati(); }

// Fills the status box from the results at hand, without a new check. Failed classes come first,
// then the passed ones, each group in ascending order: with 3 passed, 5 failed and 7 passed the
// box lists 5, 3, 7.
void CSchadenErfassungWidget::aktualisiere_pruefstati()
{
    if (!fschaden) return;
    const std::map<unsigned, bool> stati = fschaden->gib_pruefergebnisse();
    fui->exstatusBox->clear();
    fexstatuswerte.clear();

    // This lamp does not stay in the form: it is coloured, grabbed as the icon of each entry and
    // deleted at the end. Its edge is the label's maximum height less 5, so 20 gives 15, and at
    // least 1 so that there is something to grab.
    auto* led = new CLed(this, CQString("dummyLed"));
    const int seite = std::max(fui->fpruefstatustxtLabel->maximumHeight() - 5, 1);
    led->setMaximumSize(seite, seite);
    led->resize(seite, seite);
    led->setze_dunkelfaktor(300);
    led->show();

    int anzahl = 0;
    for (const auto& [nummer, ok] : stati) {
        // Class 0 and classes outside the control list are left out, so they do not count in
        // fexstatuswerte either. The second loop has to use the same test, or the box and the list
        // would differ.
        if (!ist_in_steuerliste(static_cast<int>(nummer)) || nummer == 0) continue;
        fexstatuswerte.append(ok);
        ++anzahl;
        if (!ok) {
            led->setze_ok_farbe(false);
            fui->exstatusBox->addItem(QIcon(led->grab()), gib_plausiklassen_name(static_cast<int>(nummer)));
        }
    }
    if (anzahl > 0) {
        for (const auto& [nummer, ok] : stati) {
            if (!ist_in_steuerliste(static_cast<int>(nummer)) || nummer == 0 || !ok) continue;
            led->setze_ok_farbe(true);
            fui->exstatusBox->addItem(QIcon(led->grab()), gib_plausiklassen_name(static_cast<int>(nummer)));
        }
    }
    delete led;
    fui->exstatusBox->setVisible(anzahl > 0);
    // Comes last, because zeige_pruefstatus uses the list just filled to decide whether the check
    // button is enabled.
    zeige_pruefstatus(fschaden->gib_pruefstatus());
}

// Turns the status into the lamp: 0 is off, 1 yellow or, for a finished damage, green, 2 red and 3
// green. Another value leaves the colour as it was but switches the lamp on.
void CSchadenErfassungWidget::zeige_pruefstatus(const int& status)
{
    CLed* led = fui->fpruefLed;
    led->setze_zustand(CLed::On);
    switch (status) {
    case 0:
        led->setze_farbe(Qt::red);
        led->setze_zustand(CLed::Off);
        break;
    case 1:
        led->setze_farbe(fschaden && fschaden->gib_bool(e_d_b_geschuetzt) ? Qt::green : Qt::yellow);
        break;
    case 2: led->setze_farbe(Qt::red); break;
    case 3: led->setze_farbe(Qt::green); break;
    default: break;
    }
    // The check button is disabled when the lamp's colour is not red and no listed class failed;
    // an empty list counts as passed. Status 3 with one failed class keeps it enabled. So does
    // status 0, since red is set there although the lamp is off.
    const bool alle_ok = std::all_of(fexstatuswerte.begin(), fexstatuswerte.end(), [](bool ok) { return ok; });
    fui->fpruefButton->setEnabled(!(led->gib_farbe() != QColor(Qt::red) && alle_ok));
}

void CSchadenErfassungWidget::bericht_slot()
{
    if (!fschaden) return;
    // Remarks and documents just typed in thus appear in the report. They go into the record, not
    // into the database.
    uebernimm_eingaben();
    auto* bericht = new CIXmlBericht(gib_mdi_bereich(), CQString(tr("Bericht")));
    bericht->setze_bearbeiter(gib_anwender());
    bericht->erzeuge_schadensbericht(fschaden);
}
