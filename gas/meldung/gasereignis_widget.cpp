/*
 * Runs the gas event page and keeps the fault record in step with its fields. The constructor
 * adapts one common form to the customer version by showing, hiding or replacing widgets and then
 * connects the slots. A slot typically stores its field in the record, runs the plausibility check
 * and then refreshes the message list, the status light or the data tree. Code that fills fields
 * itself locks the signals first through sperre_signale, since otherwise these slots would write
 * back half-finished values. Operator, message content and station choice have longer paths,
 * because each of them changes several columns or other pages too.
 */
#include "gas/meldung/gasereignis_widget.h"

#include "gas/cux_gas.h"
#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/forms/gas_baumeintrag.h"
#include "gas/forms/gasstoerungsformular_intern.h"
#include "gas/gas_formular_dienste.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cssgasinterface.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/navigation/cgasdockauswahl.h"
#include "gas/plausi/gas_plausi.h"

#include "evaluations/cpopupauswahl.h"
#include "users/rechte/cmitarbeiter.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/cbestaetigung.h"
#include "foundation/gui/cmitarbeiterauswahl.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/pixmaps.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <set>

using gasstoerungsformular::einstellung_bool;

namespace {

QString tr_seite(const char* text) { return QCoreApplication::translate("GasEreignis_widget", text); }

QColor pflichtfarbe() { return gib_sv_farbe_pflichteintrag().gib_qcolor(); }

CQString text_von(const QComboBox* box) { return CQString(box->currentText()); }

CZeitVDN jetzt()
{
    CZeitVDN t;
    t.setze_jetzt();
    return t;
}

// The unset time the page writes.
CZeitVDN ungesetzt() { return CZeitVDN(0, 0, 3001, 0, 0, 0, 0); }

// Only a plain code names a file: a code from a record must not lead
// out of the support folders.
CQString hinweisdatei(const CQString& code)
{
    // Code "12" leads to gasmeldungshinweis_12.html, while "../12" or an empty code gives an empty
    // name, which the callers treat like a missing file.
    static const QRegularExpression einfach(QStringLiteral("^[0-9A-Za-z]+$"));
    if (!einfach.match(code).hasMatch()) return CQString();
    return CQString(suche_support_datei(QStringLiteral("gasmeldungshinweis_") + code + QStringLiteral(".html"), true, true));
}

void beschrifte_bestaetigung(CBestaetigung& dialog, const CQString& code)
{
    dialog.setModal(true);
    dialog.setze_titel(CQString("Erstmaßnahmen zum Inhalt der Meldung"));
    dialog.setze_quittiert_text(CQString("Die Maßnahmen wurden an den Melder weitergegeben"));
    dialog.setze_ueberschrift1(CQString("Inhalt der Meldung: "));
    dialog.setze_ueberschrift2(gib_gaskatalog_meldungsinhalt().gib_text2_zu_text1(code));
}

CQString bestaetigt_text(const CQString& anwender, const CZeitVDN& zeit)
{
    return CQString(QStringLiteral("Bestätigt: ") + anwender + QStringLiteral(",") +
                    QString::fromStdString(zeit.gib_datum_zeit_text(false, false, false)));
}

}  // namespace

GasEreignis_widget::GasEreignis_widget(QWidget* parent, const CQString& name, Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
    form.setupUi(this);
    // Locked until the end of the constructor, so that texts and entries set during the setup do
    // not run slots that are already connected.
    sperre_signale(true);
    kunde = gib_ovmisc_kundenversion();
    uhr = QIcon(suche_support_datei(QStringLiteral("common_uhr_16.png"), true, false));
    if (uhr.isNull()) uhr = gib_icon(CQString("common_uhr"), true);
    // Created for each customer version but without a parent; only version 24 puts it into the
    // layout, in place of fMTelefon. The destructor depends on this difference.
    telefonQuelleCombo = new CComboBox(true, nullptr);
    // editTextChanged, which verbinde_box connects, comes only from an editable combo box.
    telefonQuelleCombo->setProperty("editable", true);
    form.fMeldungszeitpunkt2->setze_pflichtfarbe(pflichtfarbe());
    form.fMeldungszeitpunkt2->setze_pflicht(true);
    // Without the clock picture the button keeps its text.
    if (!uhr.isNull()) {
        form.fMeldungszeitpunkt2pB->setText(QString());
        form.fMeldungszeitpunkt2pB->setIcon(uhr);
    }
    for (QWidget* w : {static_cast<QWidget*>(form.fbestaetigtLabel), static_cast<QWidget*>(form.fbestaetigtText),
                       static_cast<QWidget*>(form.faendernBestaetigungpB)})
        w->hide();
    if (kunde == 25) form.gBStoerungsort->setTitle(tr_seite("Störfallort"));
    // What only some customer versions use starts hidden, and the branches below show what they
    // need. A new widget for a single version belongs in this list, or it appears for the others
    // too.
    QWidget* verborgen[] = {form.fMStrasseCombo, form.fSStrasseCombo, form.fMPLZCombo,       form.fSPLZCombo,
                            form.fMOrtCombo,     form.fSOrtCombo,     form.fSOrtsteilCombo,  form.fMOrtsteilCombo,
                            form.falarmklassLabel, form.falarmAuswahl, form.LKC,             form.fKCCombo,
                            form.LSTelefon,      form.fSTelefon,      form.LSFirma,          form.fSFirma,
                            form.LMFirma,        form.fMFirma,        form.fplatzhaltergB,   form.textLabel1,
                            form.fan1,           form.Lum1,           form.fum1,             form.fan1pB,
                            form.fan1C,          form.textLabel11,    form.textBeginngesendet};
    for (QWidget* w : verborgen) w->hide();
    if (!uhr.isNull()) {
        form.fan1pB->setText(QString());
        form.fan1pB->setIcon(uhr);
    }
    // Both settings must be on. If either is off, the area is hidden here and its slot is not
    // connected further down.
    const bool mit_gebiet = einstellung_bool("/Privat/Meldungen", true) &&
                            einstellung_bool("/Privat/Gasversorgungsgebiet", true);
    if (!mit_gebiet) {
        form.LGebiet->hide();
        form.fGebiet->hide();
    }

    using W = GasEreignis_widget;
    // editTextChanged reports typing, activated also a pick that leaves the text as it was. One
    // pick can therefore run the slot twice, so a slot connected this way has to cope with a
    // repeated call for the same value.
    const auto verbinde_box = [this](CComboBox* box, void (W::*slot)()) {
        connect(box, &QComboBox::editTextChanged, this, slot);
        connect(box, QOverload<int>::of(&QComboBox::activated), this, slot);
    };
    // Puts a button where the label was, named after the label with "pB" appended. The callers set
    // the form's pointer to null afterwards, so that later code cannot go on using the replaced
    // label.
    const auto knopf_statt = [this](QLabel* label, const QString& text, void (W::*slot)()) {
        auto* knopf = new QPushButton(text, this);
        knopf->setObjectName(label->objectName() + QStringLiteral("pB"));
        ersetze_widget(label, knopf);
        connect(knopf, &QPushButton::clicked, this, slot);
        return knopf;
    };
    const auto zeige = [](std::initializer_list<QWidget*> ws, bool an) {
        for (QWidget* w : ws) w->setVisible(an);
    };

    // Only the fault location gets combo boxes here; the caller's address stays in line edits.
    // Telephone, name, street and house number become required fields, and the alarm level and
    // network code, hidden above, come back.
    if (kunde == 1) {
        form.falarmAuswahl->leere_menue();
        form.falarmAuswahl->setze_infobasis(&gib_gaskatalog_alarmplan());
        form.falarmAuswahl->setze_beschreibung(CQString(tr_seite("- Bitte Auswahl Alarmmeldung -")));
        zeige({form.fSPLZCombo, form.fSOrtCombo, form.fSOrtsteilCombo}, true);
        zeige({form.fSPLZ, form.fSOrt, form.fSOrtsteil, form.LGebiet, form.fGebiet}, false);
        for (CLineEdit* e : {form.fMTelefon, form.fMName, form.fSStrasse, form.fSHausnummer}) {
            e->setze_fehlerfarbe(pflichtfarbe());
            e->setze_pflicht(true);
        }
        zeige({form.falarmklassLabel, form.falarmAuswahl, form.LKC, form.fKCCombo}, true);
    } else if (kunde == 25) {
        form.LMName->setText(tr_seite("Name"));
        form.LSName->setText(tr_seite("Name"));
        zeige({form.LSTelefon, form.fSTelefon, form.LSFirma, form.fSFirma, form.LMFirma, form.fMFirma}, true);
        zeige({form.LPLZOrtsteil, form.LSPLZOrtsteil, form.fMOrtsteil, form.fSOrtsteil}, false);
    } else if (kunde == 24 || kunde == 27) {
        zeige({form.fMStrasse, form.fMPLZ, form.fMOrt, form.fMOrtsteil, form.fSStrasse, form.fSPLZ, form.fSOrt,
               form.fSOrtsteil},
              false);
        zeige({form.fMStrasseCombo, form.fMPLZCombo, form.fMOrtCombo, form.fMOrtsteilCombo, form.fSStrasseCombo,
               form.fSPLZCombo, form.fSOrtCombo, form.fSOrtsteilCombo},
              true);
    }
    // Version 24 has already received the combo boxes in the branch above, together with version
    // 27; this block adds the forwarding row, the pickers and the confirmation. The order inside
    // matters: a label's text is set before knopf_statt reads it for the button.
    if (kunde == 24) {
        connect(form.fum1, &CDatumLineEdit2::date_changed_signal, this, &W::um1_slot);
        connect(form.fan1, &QLineEdit::textChanged, this, &W::an1_slot);
        connect(form.fan1pB, &QPushButton::clicked, this, &W::uebernahme1Slot);
        connect(form.fan1C, &QPushButton::clicked, this, &W::clear1Slot);
        connect(form.faendernBestaetigungpB, &QPushButton::clicked, this, &W::aendernBestaetigungSlot);
        knopf_statt(form.LMeldungserfasser, form.LMeldungserfasser->text(), &W::pBErfasstvonSlot);
        form.LMeldungserfasser = nullptr;
        form.textLabel1->setMaximumWidth(150);
        form.textLabel1->setText(tr_seite("Weitergegeben an"));
        form.fan1->setMaximumWidth(400);
        form.textLabel11->setMaximumWidth(100);
        zeige({form.textLabel1, form.fan1, form.Lum1, form.fum1, form.fan1pB, form.fan1C, form.textLabel11,
               form.textBeginngesendet},
              true);
        knopf_statt(form.textLabel1, form.textLabel1->text(), &W::pBWeitergabeSlot);
        form.textLabel1 = nullptr;
        QPushButton* senden = knopf_statt(form.textLabel11, form.textLabel11->text(), &W::pBSendenBeginnSlot);
        senden->setFixedWidth(100);
        form.textLabel11 = nullptr;
        // Tied to the label textBeginngesendet, so it can only be created after setupUi. It exists
        // for version 24 alone and is handed out by pBSendenBeginnSlot.
        ssGasInterface = std::make_unique<CSSGasInterface>(form.textBeginngesendet);
        knopf_statt(form.LMName, QStringLiteral("Name/Firma"), &W::pBNameFirmaSlot);
        form.LMName = nullptr;
        // From here on fMTelefon is null and the telephone number is entered in the combo box. The
        // connections, the tab order and sperre_signale allow for this.
        ersetze_widget(form.fMTelefon, telefonQuelleCombo);
        form.fMTelefon = nullptr;
        verbinde_box(telefonQuelleCombo, &W::cbTelefonQuelleSlot);
        knopf_statt(form.LSTelefon, QStringLiteral("Anlage/Station"), &W::pBAnlageStationSlot);
        form.LSTelefon = nullptr;
        form.fSTelefon->show();
        // Read once, while the page is built: a directory registered later does not reach a page
        // that already exists, and verzeichnis stays unset there.
        if (const FGasStrassenverzeichnis& f = gib_gas_strassenverzeichnis_24()) verzeichnis = f();
    } else if (kunde == 27) {
        // Hands over the function, not its result, so the page can be built before the gas
        // database is connected.
        verzeichnis = erzeuge_gas_strassenverzeichnis(&gib_gas_verbindung);
    }

    // With the setting off, which is the default, the caption names the fault location as the
    // source of the copied address; version 25 has its own word for that location.
    if (!einstellung_bool("/Orvesta/Gas/Datenuebername_vom_Anrufer", false))
        form.fuebernehmenAnruferpB->setText(kunde == 25 ? tr_seite("Daten vom Störfallort übernehmen")
                                                        : tr_seite("Daten vom Störungsort übernehmen"));
    form.fminhaltAuswahl->leere_menue();
    form.fminhaltAuswahl->setze_infobasis(&gib_gaskatalog_meldungsinhalt());
    form.fminhaltAuswahl->setze_beschreibung(CQString(tr_seite("- Bitte Auswahl Meldungsinhalt -")));

    connect(form.fMeldungszeitpunkt2, &CDatumLineEdit2::date_changed_signal, this, &W::Meldungszeitpunkt_slot);
    connect(form.fMeldungszeitpunkt2pB, &QPushButton::clicked, this, &W::uebernahmeMeldungszeitpunktSlot);
    // Fields that a version does not show are mostly left out of these branches: version 25, for
    // example, connects no district slot because it hides the district, but does connect the
    // company fields.
    if (kunde == 1) {
        verbinde_box(form.fSPLZCombo, &W::SPLZ_slot);
        verbinde_box(form.fSOrtCombo, &W::SOrt_slot);
        verbinde_box(form.fSOrtsteilCombo, &W::SOrtsteil_slot);
        connect(form.falarmAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
        connect(form.fKCCombo, &QComboBox::editTextChanged, this, &W::KC_slot);
    } else if (kunde == 24 || kunde == 27) {
        verbinde_box(form.fSStrasseCombo, &W::SStrasse_slot);
        verbinde_box(form.fSPLZCombo, &W::SPLZ_slot);
        verbinde_box(form.fSOrtCombo, &W::SOrt_slot);
        verbinde_box(form.fSOrtsteilCombo, &W::SOrtsteil_slot);
        verbinde_box(form.fMStrasseCombo, &W::MStrasse_slot);
        verbinde_box(form.fMPLZCombo, &W::MPLZ_slot);
        verbinde_box(form.fMOrtCombo, &W::MOrt_slot);
        verbinde_box(form.fMOrtsteilCombo, &W::MOrtsteil_slot);
    } else if (kunde == 25) {
        connect(form.fSPLZ, &QLineEdit::textChanged, this, &W::SPLZ_slot);
        connect(form.fSOrt, &QLineEdit::textChanged, this, &W::SOrt_slot);
        connect(form.fMFirma, &QLineEdit::textChanged, this, &W::MFirma_slot);
        connect(form.fSTelefon, &QLineEdit::textChanged, this, &W::STelefon_slot);
        connect(form.fSFirma, &QLineEdit::textChanged, this, &W::SFirma_slot);
    } else {
        connect(form.fSPLZ, &QLineEdit::textChanged, this, &W::SPLZ_slot);
        connect(form.fSOrt, &QLineEdit::textChanged, this, &W::SOrt_slot);
        connect(form.fSOrtsteil, &QLineEdit::textChanged, this, &W::SOrtsteil_slot);
    }
    if (mit_gebiet) connect(form.fGebiet, &QLineEdit::textChanged, this, &W::Gebiet_slot);
    connect(form.fminhaltAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    connect(form.fMErfasser, &QLineEdit::textChanged, this, &W::Meldungserfasser_slot);
    connect(form.fMName, &QLineEdit::textChanged, this, &W::MName_slot);
    if (form.fMTelefon) connect(form.fMTelefon, &QLineEdit::textChanged, this, &W::MTelefon_slot);
    // Connected for all versions, including those that hide the line edit. For versions 24 and 27
    // the hidden fMStrasse and the visible fMStrasseCombo both lead to MStrasse_slot, so setting
    // text in the hidden field also runs the slot unless signals are locked.
    connect(form.fMStrasse, &QLineEdit::textChanged, this, &W::MStrasse_slot);
    connect(form.fMHausnummer, &QLineEdit::textChanged, this, &W::MHausnummer_slot);
    connect(form.fSName, &QLineEdit::textChanged, this, &W::SName_slot);
    connect(form.fSStrasse, &QLineEdit::textChanged, this, &W::SStrasse_slot);
    connect(form.fSHausnummer, &QLineEdit::textChanged, this, &W::SHausnummer_slot);
    connect(form.fMPLZ, &QLineEdit::textChanged, this, &W::MPLZ_slot);
    connect(form.fMOrt, &QLineEdit::textChanged, this, &W::MOrt_slot);
    connect(form.fMOrtsteil, &QLineEdit::textChanged, this, &W::MOrtsteil_slot);
    connect(form.fMeldungstext, &QTextEdit::textChanged, this, &W::Meldungstext_slot);
    connect(form.fuebernehmenAnruferpB, &QPushButton::clicked, this, &W::uebernahmeDatenSlot);
    // activated comes only from a choice by the user. The setCurrentIndex in lade_netzbetreiber
    // therefore does not count as a change of operator.
    connect(form.fnbCombo, QOverload<int>::of(&QComboBox::activated), this, &W::netzbetreiber_slot);

    // The chain below needs whichever telephone input is in the layout; setTabOrder cannot work
    // with the null pointer that version 24 leaves in fMTelefon.
    QWidget* telefon = form.fMTelefon ? static_cast<QWidget*>(form.fMTelefon) : telefonQuelleCombo;
    QWidget* reihe[] = {form.fMeldungszeitpunkt2, form.fMeldungszeitpunkt2pB, form.fMErfasser, telefon,
                        form.fMName,          form.fMFirma,          form.fMStrasse,         form.fMHausnummer,
                        form.fMPLZ,           form.fMOrt,            form.fMOrtsteil,        form.fSTelefon,
                        form.fSName,          form.fSFirma,          form.fSStrasse,         form.fSHausnummer,
                        form.fSPLZ,           form.fSOrt,            form.fSPLZCombo,        form.fSOrtCombo,
                        form.fSOrtsteil,      form.fSOrtsteilCombo,  form.fuebernehmenAnruferpB, form.fnbCombo,
                        form.fKCCombo,        form.fGebiet,          form.fminhaltAuswahl,   form.falarmAuswahl,
                        form.fMeldungstext};
    // Links each widget with its predecessor, so the position in the array is the tab position.
    // Hidden widgets do not take the focus, which lets one list hold both twins of a field.
    for (size_t i = 1; i < sizeof(reihe) / sizeof(reihe[0]); ++i) QWidget::setTabOrder(reihe[i - 1], reihe[i]);
    sperre_signale(false);
}

GasEreignis_widget::~GasEreignis_widget()
{
    // The combo box lives in the layout from customer version 24 on; else
    // nobody owns it.
    if (telefonQuelleCombo && !telefonQuelleCombo->parent()) delete telefonQuelleCombo;
}

void GasEreignis_widget::sperre_signale(bool sperren)
{
    // The lock is a plain flag and does not count: the first call with false opens everything,
    // even if an outer step still wants it closed. Code that may run inside a locked step should
    // save and restore the state of its own widget instead, as bestaetige_erstmassnahmen does.
    signale_gesperrt = sperren;
    blockSignals(sperren);
    form.fMeldungszeitpunkt2->blockiere_signale(sperren);
    QWidget* eingaben[] = {form.fnbCombo,        form.fKCCombo,       form.fminhaltAuswahl, form.fMErfasser,
                           form.fMName,          form.fMFirma,        form.fMTelefon,       form.fMStrasse,
                           form.fMHausnummer,    form.fMPLZ,          form.fMOrt,           form.fMOrtsteil,
                           form.fSName,          form.fSStrasse,      form.fSHausnummer,    form.fSPLZ,
                           form.fSOrt,           form.fSFirma,        form.fSTelefon,       form.fSOrtsteil,
                           form.fSStrasseCombo,  form.fMeldungstext,  form.fSPLZCombo,      form.fSOrtCombo,
                           form.fSOrtsteilCombo, form.fMPLZCombo,     form.fMOrtCombo,      form.fMOrtsteilCombo,
                           form.fMStrasseCombo,  telefonQuelleCombo,  form.falarmAuswahl,   form.fGebiet};
    // fMTelefon is null for version 24, hence the test.
    for (QWidget* w : eingaben)
        if (w) w->blockSignals(sperren);
}

void GasEreignis_widget::setze_bearbeitbar(bool bearbeitbar)
{
    // Disabling a group box disables its children too, so the address fields need no entry in the
    // list below. That list is for widgets outside the two groups; a new input there has to be
    // added.
    for (QWidget* w : {static_cast<QWidget*>(form.gBAnrufer), static_cast<QWidget*>(form.gBStoerungsort)})
        w->setEnabled(bearbeitbar);
    QWidget* eingaben[] = {form.fMeldungszeitpunkt2, form.fMeldungszeitpunkt2pB, form.fMErfasser,
                           form.fnbCombo,            form.fKCCombo,              form.fGebiet,
                           form.fminhaltAuswahl,     form.falarmAuswahl,         form.fMeldungstext,
                           form.fuebernehmenAnruferpB, form.fan1,                form.fum1,
                           form.fan1pB,              form.fan1C,                 form.faendernBestaetigungpB};
    for (QWidget* w : eingaben) w->setEnabled(bearbeitbar);
}

CGasStoerungErfassungWidget* GasEreignis_widget::gib_erfassungswidget() { return erfassungswidget.data(); }

void GasEreignis_widget::setze_erfassungswidget(CGasStoerungErfassungWidget* aerfassungswidget)
{
    erfassungswidget = aerfassungswidget;
}

QWidget* GasEreignis_widget::gib_EintrittHuvanto_widget() { return eintrittHuvanto_widget.data(); }

// ---- shared steps

void GasEreignis_widget::schreibe(int spalte, const CQString& text)
{
    // Without a record the value is dropped silently. Direct calls on stoerung have no such net
    // and need a check before them.
    if (stoerung) stoerung->setze_string(spalte, text);
}

void GasEreignis_widget::pruefe()
{
    // The check reads the record, not the fields, so the slots store their value before they call
    // this. The text it returns is not used here.
    if (!stoerung) return;
    CQString text;
    pruefe_plausibilitaet(*stoerung, text, true);
}

void GasEreignis_widget::aktualisiere_meldungsliste()
{
    if (CUX_Gas* modul = gib_gas_modul()) modul->SlotAktualisiereMeldungsliste();
}

void GasEreignis_widget::aktualisiere_ampel()
{
    if (erfassungswidget) erfassungswidget->AktualisiereAmpel_slot();
}

void GasEreignis_widget::aktualisiere_baum(bool mit_auswahl)
{
    CUX_Gas* modul = gib_gas_modul();
    CGasDatenDock* dock = modul ? modul->gib_datendock() : nullptr;
    if (!dock) return;
    // The trees are refilled first and the record is selected afterwards, because a selection made
    // earlier would refer to the old entries. Without mit_auswahl the user's current tab is left
    // alone, which suits slots that run on each keystroke.
    dock->fuelle_baeume();
    if (!mit_auswahl) return;
    dock->setze_baumtab(1);
    if (stoerung) dock->waehle_stoerung(stoerung);
}

void GasEreignis_widget::markiere(QWidget* box, bool leer)
{
    // A null box is accepted. A filled field is painted white explicitly, which takes back the
    // colour for a missing entry.
    if (box) setze_basisfarbe(box, leer ? pflichtfarbe() : QColor(Qt::white));
}

// ---- message time

void GasEreignis_widget::setze_zeiten(const CZeitVDN& zeit)
{
    // The caller must have made sure that there is a record. The Austrian variant keeps a second
    // column equal to the message time, so both entry points, typing and the clock button, go
    // through here.
    stoerung->setze_zeit(e_gs_v_meld_zeit, zeit);
    if (ist_oesterreich_variante()) stoerung->setze_zeit(e_gs_v_ta, zeit);
    merke_vorgabedatum(zeit);
}

void GasEreignis_widget::Meldungszeitpunkt_slot(bool aisvalid)
{
    if (!stoerung) return;
    // Stored even if the entry is not valid, so that the check sees what the field holds; only the
    // tree entry waits for a valid time.
    setze_zeiten(form.fMeldungszeitpunkt2->gib_zeit());
    pruefe();
    // The record's row in the data tree shows the new time.
    if (aisvalid) aktualisiere_gas_baumeintrag(stoerung, false);
    aktualisiere_meldungsliste();
    aktualisiere_ampel();
}

void GasEreignis_widget::uebernahmeMeldungszeitpunktSlot()
{
    if (!darf_schreiben()) return;
    const CZeitVDN t = jetzt();
    setze_zeiten(t);
    // With the field's signals blocked, setting the value does not run Meldungszeitpunkt_slot and
    // do the work twice. Afterwards the field returns to the state of the page, not simply to
    // open, in case the page is locked at that moment.
    form.fMeldungszeitpunkt2->blockiere_signale(true);
    form.fMeldungszeitpunkt2->setze_wert(t.gib_qdatetime());
    form.fMeldungszeitpunkt2->blockiere_signale(signale_gesperrt);
    pruefe();
    aktualisiere_meldungsliste();
    aktualisiere_ampel();
}

// ---- network code, area, description

void GasEreignis_widget::KC_slot()
{
    if (!darf_schreiben()) return;
    // Blocked while the value is stored and checked, so that a change to the box during these
    // steps cannot call this slot again.
    form.fKCCombo->blockSignals(true);
    schreibe(e_gs_s_KC, text_von(form.fKCCombo));
    pruefe();
    form.fKCCombo->blockSignals(false);
    aktualisiere_baum(false);
}

void GasEreignis_widget::Gebiet_slot()
{
    if (!darf_schreiben()) return;
    form.fGebiet->blockSignals(true);
    // Shares its column with the network code combo box: whichever of the two a customer version
    // shows supplies the value.
    schreibe(e_gs_s_KC, form.fGebiet->gib_text());
    pruefe();
    form.fGebiet->blockSignals(false);
    aktualisiere_baum(false);
}

void GasEreignis_widget::Meldungstext_slot()
{
    if (!darf_schreiben()) return;
    // The description goes through its own setter as plain text, so formatting from the editor
    // does not reach the record.
    stoerung->setze_meldetext(CQString(form.fMeldungstext->toPlainText()));
    pruefe();
}

// ---- forwarding of the first deployment

void GasEreignis_widget::an1_slot()
{
    if (!darf_schreiben()) return;
    const CQString an = form.fan1->gib_text();
    schreibe(e_gs_s_wl_an1, an);
    // A preset is given only while no valid time is stored and a recipient is entered. Further
    // typing therefore leaves a time that is already valid untouched, and emptying the recipient
    // does not remove it.
    if (stoerung->gib_zeit(e_gs_v_wl_um1).ist_ungueltig() && !an.isEmpty()) {
        const CZeitVDN meld = stoerung->gib_zeit(e_gs_v_meld_zeit);
        // The preset is the day of the message at midnight: a message of 14.03.2024 10:25 gives
        // 14.03.2024 00:00. Without a valid message time only the year of the record's key is
        // known, so 2024 gives day 0 and month 0 of 2024.
        const CZeitVDN vorgabe = meld.ist_ungueltig()
                                     ? CZeitVDN(0, 0, static_cast<int>(stoerung->gib_schluessel().gib_jahr()), 0, 0, 0, 0)
                                     : CZeitVDN(meld.gib_tag(), meld.gib_monat(), meld.gib_jahr(), 0, 0, 0, 0);
        // fum1 runs um1_slot, which stores the preset.
        form.fum1->setze_wert(vorgabe.gib_qdatetime());
        // An invalid preset is stored directly, so that it reaches the record whatever the field
        // made of it.
        if (vorgabe.ist_ungueltig()) stoerung->setze_zeit(e_gs_v_wl_um1, vorgabe);
    }
    pruefe();
}

void GasEreignis_widget::um1_slot(bool)
{
    if (!darf_schreiben()) return;
    stoerung->setze_zeit(e_gs_v_wl_um1, form.fum1->gib_zeit());
    pruefe();
    aktualisiere_meldungsliste();
}

void GasEreignis_widget::uebernahme1Slot()
{
    if (!darf_schreiben()) return;
    const CZeitVDN t = jetzt();
    // um1_slot is kept out here, since this slot stores the time, checks it and refreshes the list
    // itself.
    form.fum1->blockiere_signale(true);
    form.fum1->setze_wert(t.gib_qdatetime());
    form.fum1->blockiere_signale(false);
    stoerung->setze_zeit(e_gs_v_wl_um1, t);
    pruefe();
    aktualisiere_meldungsliste();
}

void GasEreignis_widget::clear1Slot()
{
    if (!darf_schreiben()) return;
    form.fum1->blockiere_signale(true);
    // The field is emptied with a null date, while the record gets the page's special unset time.
    // Blocking the field keeps um1_slot from storing what the empty field returns.
    form.fum1->setze_wert(QDateTime());
    form.fum1->blockiere_signale(false);
    stoerung->setze_zeit(e_gs_v_wl_um1, ungesetzt());
    pruefe();
    aktualisiere_meldungsliste();
}

// ---- recorder and operator

void GasEreignis_widget::Meldungserfasser_slot()
{
    if (!darf_schreiben()) return;
    schreibe(e_gs_s_meld_erfasser, form.fMErfasser->gib_text());
}

void GasEreignis_widget::netzbetreiber_slot(int)
{
    if (!stoerung || signale_gesperrt) return;
    const int i = form.fnbCombo->currentIndex();
    // The index is -1 when nothing is selected, and it must lie within the list that
    // lade_netzbetreiber built together with the entries.
    if (i < 0 || i >= netzbetreiber_nummern.size()) return;
    const CQString nummer(netzbetreiber_nummern.at(i));
    // The operator number stands both in the record's key and in a column of its own. Both have to
    // change together, because lade_netzbetreiber tests the column but shows the number from the
    // key for a record that has a net.
    CGasSchluessel k = stoerung->gib_schluessel();
    k.setze_evunummer(nummer);
    stoerung->setze_schluessel(k);
    schreibe(e_gs_s_evunummer, nummer);
    gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(nummer);
    if (kunde == 1) {
        std::vector<CQString> codes;
        if (const FGasNcListe& nc = gib_gas_nc_liste()) codes = nc(nummer);
        // The code is filled in only if it is unambiguous: one code is taken over, while none or
        // several leave it empty for the user to choose. The old code is overwritten in either
        // case, as it belonged to the previous operator.
        const CQString kc = codes.size() == 1 ? codes.front() : CQString();
        schreibe(e_gs_s_KC, kc);
        // The first entry added to an empty combo box becomes current and changes its text.
        // Without the lock KC_slot would store that entry in place of the value just written.
        sperre_signale(true);
        form.fKCCombo->clear();
        for (const CQString& c : codes) form.fKCCombo->addItem(c);
        // Gives the current text an entry of its own, here the empty one when no single code was
        // found.
        if (!form.fKCCombo->enthaelt_text(kc)) form.fKCCombo->addItem(kc);
        form.fKCCombo->setze_aktuellen_text(kc);
        sperre_signale(false);
    }
    aktualisiere_baum(true);
    pruefe();
}

void GasEreignis_widget::lade_netzbetreiber()
{
    const int jahr = static_cast<int>(stoerung->gib_schluessel().gib_jahr());
    const std::vector<CGasNetz*> netze = CGasNetze::gib_netze_jahr(jahr);
    // Only a record without an operator gets a preset, so loading an existing one does not change
    // its number.
    if (stoerung->gib_string(e_gs_s_evunummer).isEmpty()) {
        CQString nummer;
        if (kunde == 1) {
            nummer = CQString("700460");
        } else {
            nummer = gib_gas_evu_zuletzt_verwendet();
            bool vorhanden = false;
            // The operator used last is kept only if it has a net in the year of the record;
            // otherwise the first net of that year decides. If the year has no nets, the last used
            // number stays.
            for (const CGasNetz* n : netze) vorhanden = vorhanden || (n && n->gib_schluessel().gib_evunummer() == nummer);
            if (!vorhanden && !netze.empty() && netze.front()) nummer = netze.front()->gib_schluessel().gib_evunummer();
        }
        CGasSchluessel k = stoerung->gib_schluessel();
        k.setze_evunummer(nummer);
        stoerung->setze_schluessel(k);
        schreibe(e_gs_s_evunummer, nummer);
    }
    // Entries and numbers are cleared and filled in step, since netzbetreiber_slot goes from the
    // index to the number.
    form.fnbCombo->clear();
    netzbetreiber_nummern.clear();
    const CQString eigene = stoerung->gib_string(e_gs_s_evunummer);
    // A record that already has a net is offered its own operator only, so the page cannot move it
    // to another one.
    if (stoerung->gib_netz()) {
        const CQString eigene = stoerung->gib_schluessel().gib_evunummer();
        netzbetreiber_nummern << eigene;
        form.fnbCombo->addItem(eigene + QLatin1Char(' ') + CGasNetzBetreiberData::gib_netzbetreibername(eigene));
        return;
    }
    // Only operators with a net of the year whose faults the user may write.
    std::set<QString> nummern;
    // The set sorts the numbers and drops duplicates: an operator with three nets appears once.
    for (const CGasNetz* n : netze)
        if (n && n->hat_stoerung_schreibrecht()) nummern.insert(n->gib_schluessel().gib_evunummer());
    int aktuell = 0;
    for (const QString& n : nummern) {
        // Taken before the number is appended, so the size is the index it is about to get: with
        // one number already in the list, the next has index 1.
        if (n == eigene) aktuell = netzbetreiber_nummern.size();
        netzbetreiber_nummern << n;
        form.fnbCombo->addItem(n + QLatin1Char(' ') + CGasNetzBetreiberData::gib_netzbetreibername(CQString(n)));
    }
    if (!netzbetreiber_nummern.isEmpty()) form.fnbCombo->setCurrentIndex(aktuell);
}

// ---- message content and alarm level

void GasEreignis_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!stoerung || signale_gesperrt) return;
    // Stays locked through the dialogs as well, so that changes made to the fields meanwhile do
    // not start this slot or others.
    sperre_signale(true);
    // A caller may pass null; the widget that sent the signal is then used. If neither gives a
    // selection, no branch applies and only the lock is released.
    CPopupAuswahl* sender = aauswahl ? aauswahl : qobject_cast<CPopupAuswahl*>(QObject::sender());
    try {
        if (sender == form.fminhaltAuswahl) {
            // The confirmation has to come first: if the user declines, it empties the selection.
            // The code is therefore read again in the next line, and an empty one is stored.
            if (kunde == 24) bestaetige_erstmassnahmen(form.fminhaltAuswahl->gib_text());
            const CQString code = form.fminhaltAuswahl->gib_text();
            schreibe(e_gs_s_meld_inhalt, code);
            form.LkritMeldung->setVisible(stoerung->ist_meldeinhalt_12389());
            if (erfassungswidget) {
                // Another content has another hint, so the mark that it was opened is reset before
                // the button is refreshed.
                erfassungswidget->setze_hinweis_geoeffnet(false);
                erfassungswidget->aktualisiere_hinweisknopf();
            }
            if (!ist_oesterreich_variante()) {
                // The message type is derived from the code first, because the list, the status
                // light, the gas smell box and the damage report page that follow all show it from
                // the record. The Austrian variant leaves the type as it is.
                stoerung->setze_meldungsart_aus_code(code);
                aktualisiere_meldungsliste();
                aktualisiere_ampel();
                if (erfassungswidget && erfassungswidget->fGasgeruchCheck)
                    erfassungswidget->fGasgeruchCheck->setChecked(stoerung->ist_gasgeruch());
                if (erfassungswidget)
                    if (CGasStoerungsseite* meldung = erfassungswidget->gib_seite(EGasStoerungsseite::schadensmeldung)) {
                        // The page can be missing, hence the test above. Only a gas smell also
                        // refreshes the subnet there.
                        meldung->zeige_meldungsart();
                        if (stoerung->ist_gasgeruch()) meldung->aktualisiere_teilnetz();
                    }
            }
        } else if (sender == form.falarmAuswahl) {
            // The alarm level influences which entries the forwarding page requires, so that page
            // is updated after the level is stored.
            schreibe(e_gs_s_meld_alarmstufe, form.falarmAuswahl->gib_text());
            if (erfassungswidget)
                if (CGasStoerungsseite* weiter = erfassungswidget->gib_seite(EGasStoerungsseite::weiterleitung))
                    weiter->setze_pflicht(stoerung);
        }
    } catch (CFehlerBasis&) {
        const CQString text = sender ? sender->gib_text() : CQString();
        QMessageBox box(QMessageBox::Warning, tr_seite("Fehler in Auswahl"),
                        tr_seite("%1 ist keine gültige Kennziffer!").arg(text), QMessageBox::NoButton,
                        sender ? static_cast<QWidget*>(sender) : this);
        box.addButton(tr_seite("Ok"), QMessageBox::AcceptRole);
        box.exec();
        // The text was read for the message above, before it is emptied here. The page is still
        // locked, so this does not run the slot again.
        if (sender) sender->setze_text(CQString());
        CQCat::gib_instanz()->error(CQString("Exception in GasEreignis_widget. line:985"));
    }
    // Placed after the handler, so the page is unlocked after a reported error as well.
    sperre_signale(false);
}

void GasEreignis_widget::zeige_bestaetigung()
{
    // The stored user decides: an empty name means not confirmed, and label and text are hidden
    // whatever the time column holds.
    const CQString anwender = stoerung->gib_string(e_gs_s_quittmassnameuser);
    const bool da = !anwender.isEmpty();
    form.fbestaetigtLabel->setVisible(da);
    form.fbestaetigtText->setVisible(da);
    if (da) form.fbestaetigtText->setText(bestaetigt_text(anwender, stoerung->gib_zeit(e_gs_v_quittmassnamezeit)));
}

void GasEreignis_widget::bestaetige_erstmassnahmen(const CQString& code)
{
    if (!stoerung) return;
    const CQString datei = hinweisdatei(code);
    // User and time go together; clearing only one would leave a confirmation without its other
    // half.
    const auto leere = [this] {
        schreibe(e_gs_s_quittmassnameuser, CQString());
        stoerung->setze_zeit(e_gs_v_quittmassnamezeit, CZeitVDN(0, 0, 0, 0, 0, 0, 0));
        form.fbestaetigtLabel->hide();
        form.fbestaetigtText->hide();
    };
    // Without a hint file there is nothing to confirm. A confirmation of an earlier content is
    // removed, but the new selection stays.
    if (datei.isEmpty() || !QFileInfo::exists(datei)) {
        leere();
        return;
    }
    CBestaetigung dialog(gib_hauptwidget(), CQString("CBestaetigung"));
    beschrifte_bestaetigung(dialog, code);
    dialog.verstecke_zeit();
    dialog.setze_text(CBestaetigung::lese_textdatei(datei));
    const bool angenommen = dialog.exec() == QDialog::Accepted;
    // Closing with OK is not enough, the box for the passed-on measures must be ticked too. Either
    // one missing counts as declined.
    if (angenommen && dialog.ist_quittiert()) {
        const CQString anwender = gib_anwender();
        const CZeitVDN t = jetzt();
        schreibe(e_gs_s_quittmassnameuser, anwender);
        stoerung->setze_zeit(e_gs_v_quittmassnamezeit, t);
        zeige_bestaetigung();
        return;
    }
    // The old blocking state is restored rather than switched off, because the caller has locked
    // the page and goes on working under that lock.
    const bool alt = form.fminhaltAuswahl->blockSignals(true);
    form.fminhaltAuswahl->setze_text(CQString());
    form.fminhaltAuswahl->blockSignals(alt);
    leere();
}

void GasEreignis_widget::aendernBestaetigungSlot()
{
    if (!stoerung) return;
    const CQString code = stoerung->gib_string(e_gs_s_meld_inhalt);
    const CQString datei = hinweisdatei(code);
    if (datei.isEmpty() || !QFileInfo::exists(datei)) return;
    CBestaetigung dialog(gib_hauptwidget(), CQString("CBestaetigung"));
    beschrifte_bestaetigung(dialog, code);
    dialog.zeige_zeit();
    // The dialog starts with the stored time and a ticked box, so the user only corrects what is
    // already confirmed. Cancelling or removing the tick leaves the stored confirmation as it was.
    dialog.setze_zeit(stoerung->gib_zeit(e_gs_v_quittmassnamezeit));
    dialog.setze_quittiert();
    dialog.setze_text(CBestaetigung::lese_textdatei(datei));
    if (dialog.exec() != QDialog::Accepted || !dialog.ist_quittiert()) return;
    // The current user replaces the one who confirmed first, while the time comes from the dialog
    // and not from the clock.
    schreibe(e_gs_s_quittmassnameuser, gib_anwender());
    stoerung->setze_zeit(e_gs_v_quittmassnamezeit, dialog.gib_zeit());
    zeige_bestaetigung();
}

// ---- services of the customer functions (customer version 24)

CQString GasEreignis_widget::waehle_mitarbeiter(const char* einstellung, const char* vorgabe)
{
    // The setting names the organisation whose staff is offered; the caller's default applies
    // while it is empty. An empty result means that the dialog was cancelled or nobody was chosen,
    // and the callers then change nothing.
    CQString firma = gib_text_einstellung(einstellung);
    if (firma.isEmpty()) firma = CQString(vorgabe);
    CMitarbeiterauswahl dialog(this, CQString("CMitarbeiterauswahl"), firma);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted) return CQString();
    const CMitarbeiter* m = dialog.gib_gewaehlten_mitarbeiter();
    if (!m) return CQString();
    // Builds organisation, " / ", first name, a blank, surname and the mail entry in brackets, as
    // one text for a single field.
    return CQString(m->gib_string(MA_ORGANISATION) + QStringLiteral(" / ") + m->gib_string(MA_VORNAME) +
                    QLatin1Char(' ') + m->gib_string(MA_NAME) + QStringLiteral(" (") + m->gib_string(MA_EMAIL) +
                    QLatin1Char(')'));
}

void GasEreignis_widget::pBErfasstvonSlot()
{
    if (!stoerung) return;
    const CQString text = waehle_mitarbeiter("/HUVANTO/Bereichsauswahl_3", "Netzleitstelle");
    if (text.isEmpty()) return;
    form.fMErfasser->setze_text(text);
    // Stored explicitly, so the value reaches the record even if the field's own signal is
    // blocked.
    schreibe(e_gs_s_meld_erfasser, form.fMErfasser->gib_text());
}

void GasEreignis_widget::pBWeitergabeSlot()
{
    if (!stoerung) return;
    const CQString text = waehle_mitarbeiter("/HUVANTO/Bereichsauswahl_4", "Erdgas");
    if (text.isEmpty()) return;
    form.fan1->setze_text(text);
    // The text is usually longer than the field; with the cursor at the start its beginning stays
    // visible.
    form.fan1->setCursorPosition(0);
    schreibe(e_gs_s_wl_an1, form.fan1->gib_text());
}

void GasEreignis_widget::pBNameFirmaSlot()
{
    if (!stoerung) return;
    const CQString text = waehle_mitarbeiter("/HUVANTO/Bereichsauswahl_4", "Erdgas");
    if (text.isEmpty()) return;
    form.fMName->setze_text(text);
    schreibe(e_gs_s_meld_name, text);
    form.fMName->setCursorPosition(0);
}

void GasEreignis_widget::pBSendenBeginnSlot()
{
    if (!stoerung) return;
    // Looked up at each click, so a function registered after the page was built is found. Without
    // one the user gets a notice instead of a button that does nothing.
    const FGasSendeMeldung& senden = gib_gas_sende_meldung();
    if (!senden) {
        melde_nicht_verfuegbar(tr_seite("Beginn senden"));
        return;
    }
    // The 0 stands for the begin notification. The status handle stays owned by the page.
    senden(stoerung, 0, ssGasInterface.get());
}

void GasEreignis_widget::pBAnlageStationSlot()
{
    if (!stoerung) return;
    const FGasAnlagenwahl& wahl = gib_gas_anlagenwahl();
    if (!wahl) {
        melde_nicht_verfuegbar(tr_seite("Anlage/Station"));
        return;
    }
    // Serves as input and output: the picker starts from the stored plant number and overwrites
    // it. The record is touched only if the picker reports success and the number is not empty.
    CQString anlage = stoerung->gib_string(e_gs_s_Anlage1);
    QStringList zeile;
    if (!wahl(anlage, zeile) || anlage.isEmpty()) return;
    while (zeile.size() < 4) zeile << QString();
    // Written with the page's signals blocked: the postcode cascade would
    // otherwise empty the town just taken from the station.
    sperre_signale(true);
    // With the signals locked no slot copies the fields, so each value below is written to the
    // field and to the record. Of the row, entry 1 goes to the second plant column, entry 3 to the
    // third and entry 0 to the town; missing entries were filled up as empty.
    schreibe(e_gs_s_Anlage1, anlage);
    schreibe(e_gs_s_Anlage2, CQString(zeile.at(1)));
    schreibe(e_gs_s_Anlage3, CQString(zeile.at(3)));
    form.fSTelefon->setze_text(CQString(anlage + QLatin1Char(' ') + zeile.at(1)));
    form.fSOrtCombo->setze_aktuellen_text(CQString(zeile.at(0)));
    schreibe(e_gs_s_stoer_ort, CQString(zeile.at(0)));
    // A station always gets this fixed name, which replaces whatever was entered for the fault
    // location before.
    const CQString name("Netz Marbelsk GmbH");
    form.fSName->setze_text(name);
    schreibe(e_gs_s_stoer_name, name);
    // Postcode, street and district belonged to the previous address and would contradict the
    // station's town, so they are emptied on the page and in the record.
    form.fSPLZCombo->setze_aktuellen_text(CQString());
    schreibe(e_gs_s_stoer_plz, CQString());
    form.fSStrasseCombo->setze_aktuellen_text(CQString());
    schreibe(e_gs_s_stoer_strasse, CQString());
    form.fSOrtsteilCombo->setze_aktuellen_text(CQString());
    schreibe(e_gs_s_stoer_ortsteil, CQString());
    sperre_signale(false);
}
