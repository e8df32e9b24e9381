/*
 * Runs an MDI window that shows one fault as a short report and writes edits straight back into
 * that fault record. The constructor builds the form, fills the fixed lists and connects the
 * fields. zeige_stoerung then copies the record into the fields and settles the write state, and
 * zeige_fenster puts the window on screen, so the calls have to come in that order. From then on a
 * field signal runs its slot, which stores the value if darf_schreiben allows it. feigene_sperre
 * records whether this window holds the lock, and closing writes the fault and releases it only in
 * that case. A lock conflict replaces the window by a successor, kept in fnachfolger.
 */
#include "zevav/entry/cmurvaskkurzmeldungwidgetimpl.h"

#include "zevav/entry/kundenfenster.h"
#include "zevav/master/lookups/murvask_fe_ms.h"
#include "zevav/entry/stoerung_bearbeitung.h"

#include "evaluations/cpopupauswahl.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVariant>

namespace {

// Marks a count or duration as not set, so that 0 stays a real value. It fits into an int, so the
// cast in zeige_minuten keeps it exact. The power field uses the same number as a double.
constexpr unsigned NICHT_GESETZT = 99999999;
const char* const KLASSE = "CMurvaskKurzmeldungWidgetImpl";

// The context has to match the class name under which the form's texts are translated. As a free
// function it also serves the helpers here that have no window at hand.
QString tr_fenster(const char* text)
{
    return QCoreApplication::translate("CMurvaskKurzmeldungWidgetImpl", text, nullptr);
}

// Empty texts are dropped because a read that finds no row reaches melde_db_fehler without an
// error text. The log then holds just the window's short description.
void logge_fehler(const CQString& text)
{
    if (!text.isEmpty()) CQCat::gib_instanz()->error(text);
}

// The error text and the window's short description go to the log, the
// log window comes up, then the critical box with the short text.
void melde_db_fehler(const CQString& fehler, const char* kurztext)
{
    logge_fehler(fehler);
    logge_fehler(CQString(QString::fromLatin1(KLASSE) + QStringLiteral("::") + tr_fenster(kurztext)));
    // The box itself is opened by the caller after this returns, since the parent widget differs
    // between the cases and the box for a failed read has its own wording.
    zeige_protokollfenster();
}

// Shows 99999999 as an empty field and 0 as "0". lies_anzahl is the way back and turns the empty
// field into 99999999 again.
QString zahltext(unsigned wert) { return wert == NICHT_GESETZT ? QString() : QString::number(wert); }

// Empty: not set; not a number: no value (the member stays).
bool lies_anzahl(const QString& text, unsigned& wert)
{
    // " 12 " gives 12, while "12a" and "-3" make the conversion fail. On failure wert is left
    // alone and false is returned, so the caller must not store it.
    if (text.trimmed().isEmpty()) {
        wert = NICHT_GESETZT;
        return true;
    }
    bool ok = false;
    const unsigned zahl = text.trimmed().toUInt(&ok, 10);
    if (ok) wert = zahl;
    return ok;
}

// Shows a stored time of day without its date. The date is worked out again by stufenzeit when the
// user edits the field.
void zeige_zeit(QTimeEdit* editor, const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig() || !zeit.gib_qdatetime().time().isValid()) {
        // Not set: the editor shows 00:00 and the member stays unset.
        const QSignalBlocker sperre(editor);
        // The blocker keeps this 00:00 out of the record. With signals on, an editor that stood on
        // another time would run its slot, and for a begin at 14:30 stufenzeit would store
        // midnight of the next day as a real time.
        editor->setTime(QTime(0, 0));
        return;
    }
    editor->setTime(zeit.gib_qdatetime().time());
}

// A spin box cannot be empty, so a duration that is not set appears as 0. The blocked signal keeps
// that 0 from being stored, and the record still tells "not set" from zero minutes.
void zeige_minuten(QSpinBox* box, int wert)
{
    if (wert == int(NICHT_GESETZT)) {
        const QSignalBlocker sperre(box);
        box->setValue(0);
        return;
    }
    box->setValue(wert);
}

}  // namespace

CMurvaskKurzmeldungWidgetImpl::CMurvaskKurzmeldungWidgetImpl(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    // An accepted close deletes the window through the event loop and not at once. Code that runs
    // right after close() can therefore still use the object, which the handover to a successor
    // needs.
    setAttribute(Qt::WA_DeleteOnClose);
    // The name stays with the base; the form names the window.
    setObjectName(QString());
    // The form has to exist before verbinde_signale, which uses its widgets directly. Without a
    // fault the field slots return early, so signals that arrive before zeige_stoerung do no harm.
    form.setupUi(this);
    fstoerung = nullptr;
    finitialisierung = true;
    verbinde_signale();
}

// Leaves the record without pointers into this form. The fault outlives the window, and an
// interface left registered there would point to a deleted pick list.
CMurvaskKurzmeldungWidgetImpl::~CMurvaskKurzmeldungWidgetImpl()
{
    if (fstoerung) {
        // Only what this window registered: another window or the form may
        // have registered its own pick lists since.
        if (fstoerung->feingabe_anlass == form.fanlassAuswahl->gib_eingabeinterface()) fstoerung->feingabe_anlass = nullptr;
        // Tested separately from the cause list, because the two registrations can have been
        // replaced independently of each other.
        if (fstoerung->feingabe_fehlerart == form.ffartAuswahl->gib_eingabeinterface())
            fstoerung->feingabe_fehlerart = nullptr;
        aktualisiere_listenfenster();
    }
    if (fmdisubwindow) {
        // The member is cleared first and the frame is deleted later, because this destructor may
        // be running while the frame is still handling its own close. If the frame went first, its
        // signal has already set the member to null and nothing is deleted here.
        CQMdiSubWindow* fenster = fmdisubwindow;
        fmdisubwindow = nullptr;
        fenster->deleteLater();
    }
}

// Fills the lists first and connects afterwards, so filling cannot run a slot. It must run once
// per window: a second call would connect the fields again and each edit would then be stored
// twice.
void CMurvaskKurzmeldungWidgetImpl::verbinde_signale()
{
    finitialisierung = true;
    blockiere_signale(true);
    form.ffartAuswahl->setze_infobasis(finde_infobasis(CQString("Fehlerart")));
    form.fanlassAuswahl->setze_infobasis(finde_infobasis(CQString("Stoerungsanlass_B_2006")));
    form.fregionalzentrumcomboBox->clear();
    // The blank item has to stay at index 0. zeige_stoerung selects that index for a fault without
    // a centre, and regionalzentrum_slot trims its text to empty.
    form.fregionalzentrumcomboBox->addItem(QStringLiteral(" "));
    for (const CQString& zentrum : CNetzBetreiberData::regionalzentren())
        form.fregionalzentrumcomboBox->addItem(QString(zentrum));
    finitialisierung = false;
    blockiere_signale(false);

    const auto& f = form;
    connect(f.fschreibberCheck, &QCheckBox::toggled, this, [this](bool an) { schreibberechtigung_toggled(an); });
    connect(f.fberichtButton, &QPushButton::clicked, this, &CMurvaskKurzmeldungWidgetImpl::bericht_slot);
    connect(f.ffartAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CMurvaskKurzmeldungWidgetImpl::auswahl_geandert_slot);
    connect(f.fanlassAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CMurvaskKurzmeldungWidgetImpl::auswahl_geandert_slot);
    // activated comes from a choice by the user and not from setting the text in code, so showing
    // a fault does not run these slots. editTextChanged below also comes from code, which is why
    // the text slots test finitialisierung.
    connect(f.fregionalzentrumcomboBox, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { regionalzentrum_slot(); });
    connect(f.fUWcomboBox, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cuwswSlot(); });
    connect(f.fUWcomboBox, &QComboBox::editTextChanged, this, [this](const QString&) { cuwswTextSlot(); });
    connect(f.fstkrcomboBox, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cstkrSlot(); });
    connect(f.fstkrcomboBox, &QComboBox::editTextChanged, this, [this](const QString&) { cstkrTextSlot(); });
    connect(f.ftimeEdit2, &CDatumLineEdit2::date_changed_signal, this, [this](bool) { time_changed_slot(); });
    const std::pair<QTimeEdit*, void (CMurvaskKurzmeldungWidgetImpl::*)()> zeiten[] = {
        {f.fvubeginn, &CMurvaskKurzmeldungWidgetImpl::vubeginn_slot},
        {f.fwv1timeEdit, &CMurvaskKurzmeldungWidgetImpl::vu_ende1_slot},
        {f.fwv2timeEdit, &CMurvaskKurzmeldungWidgetImpl::vu_ende2_slot},
        {f.fwv3timeEdit, &CMurvaskKurzmeldungWidgetImpl::vu_ende3_slot},
        {f.fwvtimeEdit, &CMurvaskKurzmeldungWidgetImpl::vu_ende_slot}};
    // The copy "slot = slot" is needed because a lambda cannot portably capture a structured
    // binding by name in C++17. The same form is used for the tables that follow.
    for (const auto& [editor, slot] : zeiten)
        connect(editor, &QTimeEdit::timeChanged, this, [this, slot = slot](const QTime&) { (this->*slot)(); });
    // valueChanged also comes when code sets the value. zeige_minuten therefore blocks it for a
    // duration that is not set.
    const std::pair<QSpinBox*, void (CMurvaskKurzmeldungWidgetImpl::*)()> minuten[] = {
        {f.fwv1spinBox, &CMurvaskKurzmeldungWidgetImpl::vu_dauer1_slot},
        {f.fwv2spinBox, &CMurvaskKurzmeldungWidgetImpl::vu_dauer2_slot},
        {f.fwv3spinBox, &CMurvaskKurzmeldungWidgetImpl::vu_dauer3_slot},
        {f.fwvspinBox, &CMurvaskKurzmeldungWidgetImpl::vu_dauer_slot}};
    for (const auto& [box, slot] : minuten)
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, slot = slot](int) { (this->*slot)(); });
    const std::pair<QLineEdit*, void (CMurvaskKurzmeldungWidgetImpl::*)()> texte[] = {
        {f.fwv1gemeinde, &CMurvaskKurzmeldungWidgetImpl::vu_gemeinde1_slot},
        {f.fwv2gemeinde, &CMurvaskKurzmeldungWidgetImpl::vu_gemeinde2_slot},
        {f.fwv3gemeinde, &CMurvaskKurzmeldungWidgetImpl::vu_gemeinde3_slot},
        {f.fwvgemeinde, &CMurvaskKurzmeldungWidgetImpl::vu_gemeinde_slot},
        {f.fuwbemerkung, &CMurvaskKurzmeldungWidgetImpl::uwbemerkung_slot},
        {f.fbetriebsmittel, &CMurvaskKurzmeldungWidgetImpl::bm_slot},
        {f.ffehlerstelle, &CMurvaskKurzmeldungWidgetImpl::fo_slot},
        {f.fgemeinde, &CMurvaskKurzmeldungWidgetImpl::gemeinde_slot},
        {f.fanzahlstat, &CMurvaskKurzmeldungWidgetImpl::anzstat_slot},
        {f.fanzahlkunde, &CMurvaskKurzmeldungWidgetImpl::anzkunde_slot},
        {f.fleistung, &CMurvaskKurzmeldungWidgetImpl::leistung_slot}};
    connect(f.MeldungJacheckBox, &QCheckBox::toggled, this, [this](bool) { ZwangslageHoldingJaSlot(); });
    connect(f.MeldungNeincheckBox, &QCheckBox::toggled, this, [this](bool) { ZwangslageHoldingNeinSlot(); });
    const std::pair<QCheckBox*, void (CMurvaskKurzmeldungWidgetImpl::*)()> spannungen[] = {
        {f.checkBox10kV, &CMurvaskKurzmeldungWidgetImpl::un10kv_slot},
        {f.checkBox20kV, &CMurvaskKurzmeldungWidgetImpl::un20kv_slot},
        {f.checkBox30kV, &CMurvaskKurzmeldungWidgetImpl::un30kv_slot},
        {f.checkBox110kV, &CMurvaskKurzmeldungWidgetImpl::un110kv_slot}};
    for (const auto& [box, slot] : spannungen)
        connect(box, &QCheckBox::toggled, this, [this, slot = slot](bool) { (this->*slot)(); });
    connect(f.beschreibungtextEdit, &QTextEdit::textChanged, this, &CMurvaskKurzmeldungWidgetImpl::fehlerbeschr_slot);
    for (const auto& [edit, slot] : texte)
        connect(edit, &QLineEdit::textChanged, this, [this, slot = slot](const QString&) { (this->*slot)(); });
    connect(f.bemerkungentextEdit, &QTextEdit::textChanged, this, &CMurvaskKurzmeldungWidgetImpl::bemerkung_slot);
}

// Copies the fault into the fields and then decides between read-only display and editing. The
// last step may already ask for the lock and, on a conflict, close this window and open a
// successor. The caller must look at gib_nachfolger before it goes on with this one.
void CMurvaskKurzmeldungWidgetImpl::zeige_stoerung(CStoerung* astoerung, const bool& aneu)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(
            CQString(QStringLiteral("CMurvaskKurzmeldungWidgetImpl:: astoerung == NULL \t\tline:%1").arg(186)));
        return;
    }
    setze_wartecursor(false);
    setze_stoerung(astoerung);
    setze_wartecursor(true);
    // This silences just what the window itself emits. The fields still send their signals to the
    // slots, so the begin and the free-text combo slots rely on finitialisierung to tell showing
    // from editing.
    blockSignals(true);
    finitialisierung = true;

    form.fUWcomboBox->clear();
    const auto netz = fstoerung->gib_netz();
    // The substation and circuit lists depend on the fault's network, so the lookup is built anew
    // for the fault shown. It must exist before the substation box is filled and before
    // fuelle_stromkreise runs. A fault without a network gives an empty number.
    ffe_ms = std::make_unique<CMurvask_fe_ms>(netz ? netz->schluessel.netz_nr : CQString());
    form.fUWcomboBox->addItems(ffe_ms->gib_umspannwerke());
    zeige_statusmeldung(CQString(tr_fenster("Störung anzeigen")), 99999999);
    // May be null for a fault without a location. Substation and circuit are then shown empty, and
    // their slots store nothing.
    ferster_fehlerort = fstoerung->gib_erster_fehlerort();
    setWindowTitle(tr_fenster("Kurzmeldung %1").arg(QString(fstoerung->gib_schluessel_text())));
    // Registers this window's pick lists in the record. The destructor takes them out again as
    // long as they are still the ones registered.
    fstoerung->feingabe_anlass = form.fanlassAuswahl->gib_eingabeinterface();
    fstoerung->feingabe_fehlerart = form.ffartAuswahl->gib_eingabeinterface();

    form.funternehmen->setText(gib_kundenname(2));
    form.fleitstelle->setText(gib_anwender_telefon(fstoerung->gib_userletzteaenderung()));
    // No centre: the blank first item (renaming it would lose it).
    if (fstoerung->gib_droenmel_betriebsstelle().trimmed().isEmpty())
        form.fregionalzentrumcomboBox->setCurrentIndex(0);
    else
        form.fregionalzentrumcomboBox->setze_aktuellen_text(fstoerung->gib_droenmel_betriebsstelle());
    form.fbearbeiter->setText(fstoerung->gib_userersteaenderung());
    form.fdatum->setText(fstoerung->gib_zeitersteaenderung().gib_qdatetime().date().toString(QStringLiteral("dd.MM.yyyy")));
    form.ftimeEdit2->setze_wert(fstoerung->gib_ta().gib_qdatetime());

    // A voltage box is ticked by the key's voltage group or by its own flag, so more than one can
    // be on. Group 2 with the vadrozwang flag set shows both 20 kV and 30 kV.
    const int gruppe = fstoerung->gib_schluessel().spgruppe;
    form.checkBox10kV->setChecked(gruppe == 1 || fstoerung->ist_vadroaus());
    form.checkBox20kV->setChecked(gruppe == 2 || fstoerung->ist_vadrot1());
    form.checkBox30kV->setChecked(gruppe == 3 || fstoerung->ist_vadrozwang());
    form.checkBox110kV->setChecked(gruppe == 5 || fstoerung->ist_vadroueber());
    form.ffartAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_fehlerart_code())));
    form.fanlassAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_anlass_text())));
    zeige_zeit(form.fvubeginn, fstoerung->gib_km_vubeginn());
    form.beschreibungtextEdit->setPlainText(fstoerung->gib_bemerkung2());
    // The order of these three steps matters. fuelle_stromkreise reads the substation from its
    // box, and it clears the circuit box, so the stored circuit has to be set last.
    form.fUWcomboBox->setze_aktuellen_text(ferster_fehlerort ? ferster_fehlerort->gib_uwsw() : CQString());
    fuelle_stromkreise();
    form.fstkrcomboBox->setze_aktuellen_text(ferster_fehlerort ? ferster_fehlerort->gib_stkabk() : CQString());
    form.fuwbemerkung->setText(fstoerung->gib_motext());
    form.fbetriebsmittel->setText(fstoerung->gib_vadrofomess());
    form.ffehlerstelle->setText(fstoerung->gib_vadrouebergriff());
    form.fgemeinde->setText(fstoerung->gib_moart());
    form.fanzahlstat->setText(zahltext(fstoerung->gib_anzahl_awe()));
    form.fanzahlkunde->setText(zahltext(fstoerung->gib_anzahl_ausloesungen()));
    const double leistung = fstoerung->gib_fortimpedanz();
    // The comparison is exact because 99999999 has an exact double value. The shortest form keeps
    // enough digits to read back as the same number, so 0.1 appears as "0.1" and not with rounding
    // digits.
    form.fleistung->setText(leistung == 99999999.0 ? QString()
                                                   : QString::number(leistung, 'g', QLocale::FloatingPointShortest));
    // A value other than 1 or 0 ticks neither answer here, so an unanswered question is not shown
    // as a no.
    if (fstoerung->gib_murvask_zwangslage() == 1) {
        form.MeldungJacheckBox->setChecked(true);
        form.MeldungNeincheckBox->setChecked(false);
    } else if (fstoerung->gib_murvask_zwangslage() == 0) {
        form.MeldungJacheckBox->setChecked(false);
        form.MeldungNeincheckBox->setChecked(true);
    }
    zeige_zeit(form.fwv1timeEdit, fstoerung->gib_km_vuende1());
    zeige_minuten(form.fwv1spinBox, fstoerung->gib_vadroideinsatz());
    form.fwv1gemeinde->setText(fstoerung->gib_morbrinleitung());
    zeige_zeit(form.fwv2timeEdit, fstoerung->gib_km_vuende2());
    zeige_minuten(form.fwv2spinBox, fstoerung->gib_vadroidegebiet());
    form.fwv2gemeinde->setText(fstoerung->gib_morbrinkeyleitung());
    zeige_zeit(form.fwv3timeEdit, fstoerung->gib_km_vuende3());
    zeige_minuten(form.fwv3spinBox, fstoerung->gib_vadroidgservice());
    form.fwv3gemeinde->setText(fstoerung->gib_suldrakuw());
    zeige_zeit(form.fwvtimeEdit, fstoerung->gib_km_vuende());
    zeige_minuten(form.fwvspinBox, fstoerung->gib_km_vudauer());
    form.fwvgemeinde->setText(fstoerung->gib_suldrakkeyuw());
    form.bemerkungentextEdit->setPlainText(fstoerung->gib_bemerkung3());

    // Editing in the fault's own form and editing here exclude each other: with a form open, this
    // window claims no lock of its own. feigene_sperre set here later decides whether closing
    // writes the fault.
    const bool editierbar = !fstoerung->ist_schreibgeschuetzt();
    const bool formular = im_formular();
    // A new fault comes stored and locked by this session's new-fault
    // command (without a database: just created here).
    feigene_sperre = aneu && editierbar && !formular && (!mit_datenbank() || fstoerung->ist_in_datenbank());
    const CQString halter = erfassung::gib_sperrhalter(*fstoerung);
    bool gelockt = feigene_sperre || (!halter.isEmpty() && halter != CQString("???"));
    // A writable fault that is open in its form is treated as unlocked, so the fields here follow
    // the record's write protection and not the form's lock.
    if (editierbar && formular) gelockt = false;
    if (gelockt && !aneu) {
        setze_eingaben_aktiv(this, false);
        {
            // Clearing the tick with signals on would run schreibberechtigung_toggled in the
            // middle of the display.
            const QSignalBlocker sperre(form.fschreibberCheck);
            form.fschreibberCheck->setChecked(false);
        }
        if (fstoerung->ist_geschlossen() && !editierbar)
            form.fschreibberCheck->setEnabled(false);
        else
            form.fschreibberCheck->setEnabled(fstoerung->ist_schreibrechte());
        form.fberichtButton->setEnabled(true);
        setze_zeiten_aktiv(false);
    } else {
        // For an existing writable fault outside the form this asks for the lock at once. A new
        // fault skips that through aneu, because its lock was already claimed above.
        schreibberechtigung_toggled(editierbar, aneu);
    }
    finitialisierung = false;
    // Goes back to the state set by blockiere_signale instead of plainly unblocking, so a block
    // around this call stays in force.
    blockSignals(fsignale_blockiert);
}

// Wraps the window in a frame and shows both. A second call does nothing, because the frame is
// already there.
void CMurvaskKurzmeldungWidgetImpl::zeige_fenster()
{
    // Handed over while the fault was shown: the successor is on screen.
    if (fnachfolger || fmdisubwindow) return;
    auto* fenster = new CQMdiSubWindow(1, this);
    fmdisubwindow = fenster;
    // A frame that goes first takes the window with it.
    connect(fenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdisubwindow = nullptr; });
    // The frame may already belong to an MDI area, and then it must not be added again.
    if (!fenster->mdiArea()) {
        if (QMdiArea* bereich = gib_mdi_bereich()) bereich->addSubWindow(fenster, Qt::WindowFlags());
    }
    const QPixmap& symbol = gib_pixmap(CQString("data"), 0);
    if (!symbol.isNull()) fenster->setWindowIcon(QIcon(symbol));
    // Ends the wait cursor and the status text that zeige_stoerung left on while the fault was
    // loaded.
    setze_wartecursor(false);
    zeige_statusmeldung(CQString(), 99999999);
    fenster->show();
    show();
}

// Remembers the state besides applying it, so short blocks elsewhere can restore it. closeEvent
// reads the same flag and closes without saving while it is set.
void CMurvaskKurzmeldungWidgetImpl::blockiere_signale(bool ablockSignals)
{
    fsignale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
}

void CMurvaskKurzmeldungWidgetImpl::setze_zeiten_aktiv(const bool& aaktiv)
{
    for (QTimeEdit* e : {form.fvubeginn, form.fwv1timeEdit, form.fwv2timeEdit, form.fwv3timeEdit, form.fwvtimeEdit})
        e->setEnabled(aaktiv);
}

// The gate in front of the field slots. Signals that arrive without a fault or while it is
// protected change nothing in the record.
bool CMurvaskKurzmeldungWidgetImpl::darf_schreiben() const
{
    return fstoerung && !fstoerung->ist_schreibgeschuetzt();
}

// True when an editor form is attached to the fault or the module finds a fault window for it.
// Locking and writing are then left to that form. Without a module the second search counts as not
// found.
bool CMurvaskKurzmeldungWidgetImpl::im_formular() const
{
    if (!fstoerung) return false;
    if (fstoerung->gib_bearbeiterform()) return true;
    CUX_Zevav* modul = gib_zevav_modul();
    return modul && modul->suche_stoerungsfenster(fstoerung, false) != nullptr;
}

void CMurvaskKurzmeldungWidgetImpl::schreibberechtigung_toggled(bool atoggle, const bool& aneu)
{
    schalte_schreibberechtigung(atoggle, aneu);
}

// Switching off under the own lock writes and releases the fault; switching on without it asks for
// the lock. Other combinations, such as a fault open in its form, just refresh the fields. The
// result is false only when writing failed, and closeEvent uses that to keep the window open.
bool CMurvaskKurzmeldungWidgetImpl::schalte_schreibberechtigung(bool atoggle, bool aneu)
{
    if (!fstoerung) return true;
    form.fschreibberCheck->setEnabled(fstoerung->ist_schreibrechte());
    const bool formular = im_formular();
    if (!atoggle && feigene_sperre && !formular) {
        // Written and released only under the lock this window holds.
        if (mit_datenbank()) {
            setze_wartecursor(true);
            const CQString fehler = erfassung::schreibe(*fstoerung, true);
            setze_wartecursor(false);
            // On failure feigene_sperre stays set and the record stays writable, so no input is
            // lost and closing again repeats the write.
            if (!fehler.isEmpty()) {
                melde_db_fehler(fehler, "Fehler beim Schreiben in DB");
                CQMessageBox::critical(this, gib_programmname(), CQString(tr_fenster("Fehler beim Schreiben in DB")),
                                       QMessageBox::Ok);
                zeige_schreibzustand();
                return false;
            }
        } else {
            // Without a database nothing is written, so the time and user of the change are
            // entered in the record here.
            fstoerung->setze_zeitletzteaenderung(CZeitVDN(QDateTime::currentDateTime()));
            fstoerung->setze_userletzteaenderung(gib_anwender());
        }
        // Both belong together: the window gives up its claim and the record refuses further
        // edits, so nothing can be typed after the lock is gone.
        feigene_sperre = false;
        fstoerung->setze_schreibschutz(true);
    } else if (atoggle && !aneu && !formular && !feigene_sperre) {
        // Without a database there is no lock to ask for, and lifting the protection is enough.
        if (!mit_datenbank()) {
            fstoerung->setze_schreibschutz(false);
            feigene_sperre = true;
        } else {
            // Three outcomes follow: an error leaves the fault protected, a foreign lock or a
            // newer stored state leads to a handover, and otherwise the lock is ours.
            const erfassung::SSperrantwort antwort = erfassung::sperre(*fstoerung);
            if (!antwort.fehler.isEmpty()) {
                melde_db_fehler(antwort.fehler, "Fehler beim Locken der Störung");
                CQMessageBox::critical(this, gib_programmname(),
                                       CQString(tr_fenster("Fehler beim Locken der Störung")), QMessageBox::Ok);
                // Without the lock nothing typed here could be saved.
                fstoerung->setze_schreibschutz(true);
            } else if (antwort.gelockt || antwort.geaendert) {
                const erfassung::SLesung lesung = erfassung::lies_neu(*fstoerung);
                if (!lesung.fehler.isEmpty() || lesung.anzahl < 1) {
                    melde_db_fehler(lesung.fehler, "Fehler beim Lesen aus DB");
                    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                                           CQString(tr_fenster("Fehler beim Lesen aus Datenbank")), QMessageBox::Ok);
                    return true;
                }
                // Taken after the fault was read again, so the messages name the user from the
                // fresh state and not from the one shown before.
                const QString nutzer = QString(fstoerung->gib_userletzteaenderung());
                if (antwort.gelockt || lesung.gelockt)
                    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                                           CQString(tr_fenster("Die Störung wird bereits BEARBEITET von ") +
                                                    tr_fenster("'%1' !").arg(nutzer)),
                                           QMessageBox::Ok);
                if (antwort.geaendert || lesung.geaendert)
                    CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                              CQString(tr_fenster("Die Störung wurde seit dem letzten Lesen von ") +
                                                       tr_fenster("'%1'").arg(nutzer) + tr_fenster(" bearbeitet !")),
                                              QMessageBox::Ok);
                // Handed over: this window closes without saving and a new
                // one shows the fault as read now.
                CStoerung* stoerung = fstoerung;
                // Protection goes on before the successor shows the fault. Its zeige_stoerung then
                // finds the fault not writable and asks for no lock, otherwise two windows could
                // keep handing the fault to each other.
                fstoerung->setze_schreibschutz(true);
                // With signals blocked closeEvent skips the save, which must not happen because
                // this window does not hold the lock. On first display there is no frame yet, so
                // the widget itself is closed.
                blockiere_signale(true);
                if (fmdisubwindow)
                    fmdisubwindow->close();
                else
                    close();
                blockiere_signale(false);
                auto* neu = new CMurvaskKurzmeldungWidgetImpl(gib_mdi_bereich(), CQString("CKurzmeldungsfenster"));
                fnachfolger = neu;
                neu->zeige_stoerung(stoerung, aneu);
                neu->zeige_fenster();
                return true;
            } else {
                // The lock comes first and the protection is lifted after it, so the slots accept
                // edits just while the lock is held.
                fstoerung->setze_schreibschutz(false);
                feigene_sperre = true;
            }
        }
    }
    zeige_schreibzustand();
    return true;
}

// Brings the fields in line with the record's protection and not with what the user asked for. A
// refused lock thus puts the tick back. The caller must have checked that a fault is set.
void CMurvaskKurzmeldungWidgetImpl::zeige_schreibzustand()
{
    const bool editierbar = !fstoerung->ist_schreibgeschuetzt();
    setze_eingaben_aktiv(this, editierbar);
    {
        // Without the blocker this correction would count as a new toggle and start locking or
        // writing again.
        const QSignalBlocker sperre(form.fschreibberCheck);
        form.fschreibberCheck->setChecked(editierbar);
    }
    // A closed fault that is protected cannot be opened for editing from this box, even with write
    // permission.
    if (fstoerung->ist_geschlossen() && !editierbar)
        form.fschreibberCheck->setEnabled(false);
    else
        form.fschreibberCheck->setEnabled(fstoerung->ist_schreibrechte() && im_formular());
    // The report needs no write permission and stays available while the fields are switched off.
    form.fberichtButton->setEnabled(true);
    setze_zeiten_aktiv(form.fschreibberCheck->isChecked());
}

// Saves before the window goes. An ignored event also cancels the deletion on close, so the
// record's pick-list pointers remain valid. A window without a fault closes directly.
void CMurvaskKurzmeldungWidgetImpl::closeEvent(QCloseEvent* aevent)
{
    if (!fsignale_blockiert && !schalte_schreibberechtigung(false, false)) {
        // The write failed: the window stays with the fault and its lock.
        aevent->ignore();
        return;
    }
    CWidget::closeEvent(aevent);
}

// ---- field slots ----

void CMurvaskKurzmeldungWidgetImpl::bericht_slot()
{
    if (!fstoerung) return;
    CIXmlBericht bericht(gib_hauptwidget(), CQString(tr_fenster("Bericht")));
    bericht.setze_bearbeiter(gib_anwender());
    bericht.erzeuge_stoerungsbericht(fstoerung, CBerichtParameter(), CQString("kurzmeldung.xsl"), CQString(),
                                     CQString());
}

// Serves both pick lists and tells them apart by the sender. A refused code raises an error before
// the record is changed, and the handler gets a callback that can empty the list's text.
void CMurvaskKurzmeldungWidgetImpl::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!aauswahl || !darf_schreiben()) return;
    blockSignals(true);
    const CQString code = aauswahl->gib_text();
    const std::string text = code.isEmpty() ? std::string() : code.toUtf8().toStdString();
    try {
        if (aauswahl == form.fanlassAuswahl)
            fstoerung->setze_anlass(text, false);
        else if (aauswahl == form.ffartAuswahl) {
            // The record takes an unknown code as "not set"; it is refused
            // here instead, the stored type kept.
            if (!text.empty() && gib_vdn_fehlerart(text) == EVDNFehlerart(NICHT_GESETZT))
                throw CFehler(E_EINGABEFEHLER, "setze_fehlerart_code: " + text);
            fstoerung->setze_fehlerart_code(text, false);
        }
        else
            CQCat::gib_instanz()->error(
                CQString(QStringLiteral("CMurvaskKurzmeldungWidgetImpl::auswahl_geandert_slot line:%1").arg(430)));
    } catch (CFehlerBasis& fehler) {
        fang_auswahl(
            fehler, aauswahl, code, [aauswahl] { aauswahl->setze_text(CQString()); }, KLASSE, 437, FANG_ERROR);
    }
    blockSignals(fsignale_blockiert);
}

void CMurvaskKurzmeldungWidgetImpl::regionalzentrum_slot()
{
    if (!darf_schreiben()) return;
    // The blank item clears the centre.
    fstoerung->setze_droenmel_betriebsstelle(CQString(form.fregionalzentrumcomboBox->currentText().trimmed()));
}

void CMurvaskKurzmeldungWidgetImpl::time_changed_slot()
{
    // Showing the begin is not an edit of it.
    if (finitialisierung || !darf_schreiben()) return;
    fstoerung->setze_ta(form.ftimeEdit2->gib_zeit());
}

// Adds the missing date to a time of day. With a begin on 14 March at 23:40, an entry of 23:50
// stays on the 14th, while 00:15 would lie before the begin and moves to the 15th. An entry equal
// to the begin stays on the same day. Without a valid begin no date can be derived, and a default
// time is returned.
CZeitVDN CMurvaskKurzmeldungWidgetImpl::stufenzeit(const QTime& zeit) const
{
    const QDateTime beginn = fstoerung->gib_ta().gib_qdatetime();
    if (!beginn.isValid()) return CZeitVDN();
    QDateTime stufe(beginn.date(), zeit);
    // A time without date that lies before the begin's time of day is on
    // the following day (past midnight).
    if (stufe < beginn) stufe = stufe.addDays(1);
    return CZeitVDN(stufe);
}

void CMurvaskKurzmeldungWidgetImpl::vubeginn_slot()
{
    if (!darf_schreiben()) return;
    // The supply interruption's begin is dated by the same rule as the ends, relative to the begin
    // of the fault.
    fstoerung->setze_km_vubeginn(stufenzeit(form.fvubeginn->time()));
}

void CMurvaskKurzmeldungWidgetImpl::vu_ende1_slot()
{
    if (!darf_schreiben()) return;
    fstoerung->setze_km_vuende1(stufenzeit(form.fwv1timeEdit->time()));
}

void CMurvaskKurzmeldungWidgetImpl::vu_ende2_slot()
{
    if (!darf_schreiben()) return;
    fstoerung->setze_km_vuende2(stufenzeit(form.fwv2timeEdit->time()));
}

void CMurvaskKurzmeldungWidgetImpl::vu_ende3_slot()
{
    if (!darf_schreiben()) return;
    fstoerung->setze_km_vuende3(stufenzeit(form.fwv3timeEdit->time()));
}

void CMurvaskKurzmeldungWidgetImpl::vu_ende_slot()
{
    if (!darf_schreiben()) return;
    fstoerung->setze_km_vuende(stufenzeit(form.fwvtimeEdit->time()));
}

// The two answers exclude each other. Ticking yes stores 1 and clears no; the other slot then
// runs, stores 1 again and sets yes to the state it already has. toggled comes only on a change,
// so the exchange ends there.
void CMurvaskKurzmeldungWidgetImpl::ZwangslageHoldingJaSlot()
{
    if (!darf_schreiben()) return;
    const bool ja = form.MeldungJacheckBox->isChecked();
    fstoerung->setze_murvask_zwangslage(ja ? 1 : 0);
    form.MeldungNeincheckBox->setChecked(!ja);
}

// Clearing this box counts as a yes: it stores 1 and ticks the other one. After an edit one of the
// two boxes is therefore on.
void CMurvaskKurzmeldungWidgetImpl::ZwangslageHoldingNeinSlot()
{
    if (!darf_schreiben()) return;
    const bool nein = form.MeldungNeincheckBox->isChecked();
    fstoerung->setze_murvask_zwangslage(nein ? 0 : 1);
    form.MeldungJacheckBox->setChecked(!nein);
}

// Stores just the flag. The voltage group in the fault's key stays as it is, and zeige_stoerung
// combines the two again on the next display.
void CMurvaskKurzmeldungWidgetImpl::un10kv_slot()
{
    if (darf_schreiben()) fstoerung->setze_vadroaus(form.checkBox10kV->isChecked());
}

void CMurvaskKurzmeldungWidgetImpl::un20kv_slot()
{
    if (darf_schreiben()) fstoerung->setze_vadrot1(form.checkBox20kV->isChecked());
}

void CMurvaskKurzmeldungWidgetImpl::un30kv_slot()
{
    if (darf_schreiben()) fstoerung->setze_vadrozwang(form.checkBox30kV->isChecked());
}

void CMurvaskKurzmeldungWidgetImpl::un110kv_slot()
{
    if (darf_schreiben()) fstoerung->setze_vadroueber(form.checkBox110kV->isChecked());
}

// The duration slots use the same record members that zeige_stoerung reads for these boxes. Their
// names do not tell the use, so a member must be changed in both places together.
void CMurvaskKurzmeldungWidgetImpl::vu_dauer1_slot()
{
    if (darf_schreiben()) fstoerung->setze_vadroideinsatz(form.fwv1spinBox->value());
}

void CMurvaskKurzmeldungWidgetImpl::vu_dauer2_slot()
{
    if (darf_schreiben()) fstoerung->setze_vadroidegebiet(form.fwv2spinBox->value());
}

void CMurvaskKurzmeldungWidgetImpl::vu_dauer3_slot()
{
    if (darf_schreiben()) fstoerung->setze_vadroidgservice(form.fwv3spinBox->value());
}

void CMurvaskKurzmeldungWidgetImpl::vu_dauer_slot()
{
    if (darf_schreiben()) fstoerung->setze_km_vudauer(form.fwvspinBox->value());
}

// As with the durations, the municipality texts share their odd member names with zeige_stoerung.
// An emptied field is stored as an empty text.
void CMurvaskKurzmeldungWidgetImpl::vu_gemeinde1_slot()
{
    if (darf_schreiben()) fstoerung->setze_morbrinleitung(CQString(form.fwv1gemeinde->text()));
}

void CMurvaskKurzmeldungWidgetImpl::vu_gemeinde2_slot()
{
    if (darf_schreiben()) fstoerung->setze_morbrinkeyleitung(CQString(form.fwv2gemeinde->text()));
}

void CMurvaskKurzmeldungWidgetImpl::vu_gemeinde3_slot()
{
    if (darf_schreiben()) fstoerung->setze_suldrakuw(CQString(form.fwv3gemeinde->text()));
}

void CMurvaskKurzmeldungWidgetImpl::vu_gemeinde_slot()
{
    if (darf_schreiben()) fstoerung->setze_suldrakkeyuw(CQString(form.fwvgemeinde->text()));
}

// The record holds plain text, so formatting pasted into the editor is dropped here.
void CMurvaskKurzmeldungWidgetImpl::fehlerbeschr_slot()
{
    if (darf_schreiben()) fstoerung->setze_bemerkung2(CQString(form.beschreibungtextEdit->toPlainText()));
}

void CMurvaskKurzmeldungWidgetImpl::uwbemerkung_slot()
{
    if (darf_schreiben()) fstoerung->setze_motext(CQString(form.fuwbemerkung->text()));
}

void CMurvaskKurzmeldungWidgetImpl::bm_slot()
{
    if (darf_schreiben()) fstoerung->setze_vadrofomess(CQString(form.fbetriebsmittel->text()));
}

void CMurvaskKurzmeldungWidgetImpl::fo_slot()
{
    if (darf_schreiben()) fstoerung->setze_vadrouebergriff(CQString(form.ffehlerstelle->text()));
}

void CMurvaskKurzmeldungWidgetImpl::gemeinde_slot()
{
    if (darf_schreiben()) fstoerung->setze_moart(CQString(form.fgemeinde->text()));
}

void CMurvaskKurzmeldungWidgetImpl::bemerkung_slot()
{
    if (darf_schreiben()) fstoerung->setze_bemerkung3(CQString(form.bemerkungentextEdit->toPlainText()));
}

void CMurvaskKurzmeldungWidgetImpl::anzstat_slot()
{
    if (!darf_schreiben()) return;
    // The 0 is a mere start value and does not reach the record: lies_anzahl either replaces it or
    // returns false.
    unsigned wert = 0;
    if (lies_anzahl(form.fanzahlstat->text(), wert)) fstoerung->setze_anzahl_awe(wert);
}

void CMurvaskKurzmeldungWidgetImpl::anzkunde_slot()
{
    if (!darf_schreiben()) return;
    unsigned wert = 0;
    if (lies_anzahl(form.fanzahlkunde->text(), wert)) fstoerung->setze_anzahl_ausloesungen(wert);
}

void CMurvaskKurzmeldungWidgetImpl::leistung_slot()
{
    if (!darf_schreiben()) return;
    const CQString text(form.fleistung->text().trimmed());
    // An empty field means "not set" and is stored as the marker that zeige_stoerung shows as
    // empty again. Text that is not a number leaves the stored power unchanged, so half-typed
    // input does no damage.
    if (text.isEmpty()) {
        fstoerung->setze_fortimpedanz(99999999.0);
        return;
    }
    bool ok = false;
    const double wert = text.toDouble(&ok);
    if (ok) fstoerung->setze_fortimpedanz(wert);
}

// Offers the circuits of the substation now in its box, so it has to run after that box has
// changed. Before the first fault is shown there is no lookup and the list stays empty.
void CMurvaskKurzmeldungWidgetImpl::fuelle_stromkreise()
{
    form.fstkrcomboBox->clear();
    if (!ffe_ms) return;
    form.fstkrcomboBox->addItems(ffe_ms->gib_stk_liste(CQString(form.fUWcomboBox->currentText())));
}

void CMurvaskKurzmeldungWidgetImpl::cuwswSlot()
{
    if (!darf_schreiben() || !ferster_fehlerort) return;
    // The substation is stored first, because refilling the circuits can set off the circuit
    // slots.
    ferster_fehlerort->setze_uwsw(CQString(form.fUWcomboBox->currentText()));
    fuelle_stromkreise();
}

// Handles typed text. An empty text is ignored, so neither emptying the field nor clearing the
// list erases the stored substation.
void CMurvaskKurzmeldungWidgetImpl::cuwswTextSlot()
{
    if (finitialisierung || form.fUWcomboBox->currentText().isEmpty()) return;
    cuwswSlot();
}

// Stores the circuit's code and its name together, so the two match. The name is looked up from
// substation and circuit and is empty without a lookup.
void CMurvaskKurzmeldungWidgetImpl::cstkrSlot()
{
    if (!darf_schreiben() || !ferster_fehlerort) return;
    const CQString kreis(form.fstkrcomboBox->currentText());
    ferster_fehlerort->setze_stkabk(kreis);
    ferster_fehlerort->setze_stknam(ffe_ms ? ffe_ms->gib_stknam(CQString(form.fUWcomboBox->currentText()), kreis)
                                           : CQString());
}

void CMurvaskKurzmeldungWidgetImpl::cstkrTextSlot()
{
    if (finitialisierung || !darf_schreiben() || !ferster_fehlerort) return;
    const CQString kreis(form.fstkrcomboBox->currentText());
    // Clearing the circuit list can arrive here as an empty text, which must not wipe the stored
    // circuit.
    if (kreis.isEmpty()) return;
    ferster_fehlerort->setze_stkabk(kreis);
    const CQString uw(form.fUWcomboBox->currentText());
    // Without a substation the name cannot be looked up. The typed code is kept and the stored
    // name stays as it was.
    if (uw.isEmpty()) return;
    ferster_fehlerort->setze_stknam(ffe_ms ? ffe_ms->gib_stknam(uw, kreis) : CQString());
}

// Enters this window under number 2, so code that opens a customer window by number needs no
// knowledge of this class. The factory returns the window that is really on screen, or null
// without a fault.
void registriere_kurzmeldung()
{
    registriere_kundenfenster(2, [](QWidget* eltern, const CQString& name, CStoerung* stoerung,
                                    const QVariant& daten) -> QWidget* {
        if (!stoerung) return nullptr;
        auto* fenster = new CMurvaskKurzmeldungWidgetImpl(eltern, name);
        // 1 marks a fault just created. Missing data converts to 0, so the fault counts as an
        // existing one.
        const bool aneu = daten.toInt() == 1;
        // This may already close the new window in favour of a successor. Its deletion waits for
        // the event loop, so it can still be asked for that successor here.
        fenster->zeige_stoerung(stoerung, aneu);
        // A lock conflict hands the fault to a new window at once.
        if (CMurvaskKurzmeldungWidgetImpl* neu = fenster->gib_nachfolger()) return neu;
        // Reached just without a handover, since a successor has already been shown by the window
        // that created it.
        fenster->zeige_fenster();
        return fenster;
    });
}
