/*
 * Builds the fault filter dialog of a sector and moves its values between the widgets and the
 * sector's settings. The constructor only builds the form; the sector's constructor then calls
 * fuelle, which reads the settings through the virtual lies functions and connects the buttons.
 * Saving hands the widgets' values to the schreibe functions, cancelling restores only the on/off
 * switch, and filtering saves first and then has the sector read its data again. Closing through
 * any of these buttons passes closeEvent, where the sector refreshes its filter action.
 */
#include "sektor/csektorstoerungsfilter.h"

#include "evaluations/chilfesystem.h"

#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The parent owns the widget, so nothing here is deleted by hand. The object name is the one under
// which the form's widgets can be found.
template <typename T>
T* neu(QWidget* eltern, const char* name)
{
    T* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

void raender(QLayout* layout, int rand)
{
    layout->setSpacing(6);
    layout->setContentsMargins(rand, rand, rand, rand);
}

}  // namespace

// Creates the buttons as children of the dialog but neither places nor connects them; the caller
// puts them into its layout and links their signals.
SSektorFilterknoepfe baue_sektor_filterknoepfe(QDialog* dialog, const char* kontext, const char* filter_tooltip)
{
    const auto tr = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    SSektorFilterknoepfe k;
    k.hilfe = neu<QPushButton>(dialog, "buttonHelp");
    k.hilfe->setText(tr("&Hilfe"));
    // setText sets the shortcut from the "&" in the text, so an explicit shortcut has to come
    // after it or it would be overwritten.
    k.hilfe->setShortcut(QKeySequence(tr("Alt+H")));
    k.hilfe->setAutoDefault(true);
    k.abbruch = neu<QPushButton>(dialog, "ButtonAbbruch");
    k.abbruch->setText(tr("Abbruch"));
    k.abbruch->setToolTip(tr("Abbruch, die Änderungen werden verworfen"));
    k.sichern = neu<QPushButton>(dialog, "buttonSave");
    k.sichern->setText(tr("Sichern"));
    k.sichern->setToolTip(tr("Änderungen werden übernommen"));
    k.sichern->setShortcut(QKeySequence());
    k.sichern->setAutoDefault(true);
    k.filtern = neu<QPushButton>(dialog, "buttonFilter");
    k.filtern->setText(tr("&Filtern"));
    k.filtern->setShortcut(QKeySequence(tr("Alt+F")));
    k.filtern->setToolTip(tr(filter_tooltip));
    k.filtern->setAutoDefault(true);
    // Enter presses this button as long as no other button with autoDefault has the focus.
    k.filtern->setDefault(true);
    return k;
}

CSektorStoerungsfilter::CSektorStoerungsfilter(QWidget* eltern, const SSektorStoerungsfilterForm& form)
    : QDialog(eltern), fbereichsgruppe_nach_modus(form.bereichsgruppe_nach_modus)
{
    baue_formular(form);
}

CSektorStoerungsfilter::~CSektorStoerungsfilter() = default;

// Calls pure virtual functions of the sector, which cannot be reached while the base constructor
// runs; that is why the constructor does not call it. A second call would connect each button
// twice, and one click would then save or re-read twice.
void CSektorStoerungsfilter::fuelle()
{
    // Kept for AbbruchSlot, which writes this value back.
    faktiv_beim_oeffnen = lies_aktiv();
    ffiltercheck->setChecked(faktiv_beim_oeffnen);
    connect(buttonSave, &QPushButton::clicked, this, &CSektorStoerungsfilter::SaveSlot);
    connect(ButtonAbbruch, &QPushButton::clicked, this, &CSektorStoerungsfilter::AbbruchSlot);
    connect(buttonFilter, &QPushButton::clicked, this, &CSektorStoerungsfilter::FilterSlot);
    connect(ButtonClear, &QPushButton::clicked, this, &CSektorStoerungsfilter::ClearSlot);
    connect(buttonHelp, &QPushButton::released, this, &CSektorStoerungsfilter::HilfeSlot);
    // toggled also fires when a button is unchecked, so both slots run on leaving their mode too.
    // Qt unchecks the old button before it reports the new one: on a change from range to window
    // AnzahlFensterSlot therefore runs last and the date fields end disabled. On a change from
    // range to "Alle" the fields themselves stay enabled, but their group is disabled and blocks
    // them.
    connect(fzeitbereichButton, &QRadioButton::toggled, this, &CSektorStoerungsfilter::AnzahlBereichSlot);
    connect(fzeitfensterButton, &QRadioButton::toggled, this, &CSektorStoerungsfilter::AnzahlFensterSlot);
    connect(fzeitbereichButton, &QRadioButton::toggled, fgruppezeitbereich, &QWidget::setEnabled);
    connect(fzeitfensterButton, &QRadioButton::toggled, fgruppezeitfenster, &QWidget::setEnabled);
    // 1 is the fixed range and 2 the window of months; 0 and every other value select "Alle".
    // SaveSlot writes the same numbers.
    const unsigned int art = lies_auswahlart();
    const bool bereich = art == 1;
    if (art == 1)
        fzeitbereichButton->setChecked(true);
    else if (art == 2)
        fzeitfensterButton->setChecked(true);
    else
        fanzahlalleButton->setChecked(true);
    // The states are set by hand because "Alle" is already checked when the form is built: for
    // mode 0 setChecked changes nothing and no toggled signal arrives.
    if (fbereichsgruppe_nach_modus) fgruppezeitbereich->setEnabled(bereich);
    fgruppezeitfenster->setEnabled(art == 2);
    fvondateTimeEdit->setEnabled(bereich);
    fbisdateTimeEdit->setEnabled(bereich);
    // Limited before the cast, so that a huge unsigned value cannot turn negative: 40 becomes 12.
    // A stored 0 is raised to 1 by the spin box's range.
    fmonatespinBox->setValue(static_cast<int>(std::min(lies_monate(), 12u)));
    cBmonate_zukunft->setChecked(lies_zukuenftige());
    const QDateTime von = lies_von();
    const QDateTime bis = lies_bis();
    // An invalid date leaves the field at the value it was built with.
    if (von.isValid()) fvondateTimeEdit->setDateTime(von);
    if (bis.isValid()) fbisdateTimeEdit->setDateTime(bis);
}

void CSektorStoerungsfilter::baue_formular(const SSektorStoerungsfilterForm& form)
{
    const char* kontext = form.kontext;
    const auto tr_form = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    if (objectName().isEmpty()) setObjectName(QString::fromLatin1(form.objektname));
    resize(632, 387);
    setSizeGripEnabled(true);
    setWindowTitle(tr_form(form.titel));
    auto* gitter = new QGridLayout(this);
    raender(gitter, 11);

    tabWidget = neu<QTabWidget>(this, "tabWidget");
    Widget8 = neu<QWidget>(tabWidget, "Widget8");
    auto* seite = new QVBoxLayout(Widget8);
    raender(seite, 11);
    fauswahl = neu<QGroupBox>(Widget8, "fauswahl");
    auto* auswahl = new QVBoxLayout(fauswahl);
    raender(auswahl, 11);
    // The three radio buttons share the parent fauswahl, which makes Qt treat them as exclusive:
    // checking one unchecks the others. Moving one to another parent would break this.
    fanzahlalleButton = neu<QRadioButton>(fauswahl, "fanzahlalleButton");
    fanzahlalleButton->setText(tr_form("Alle"));
    fanzahlalleButton->setChecked(true);
    fzeitbereichButton = neu<QRadioButton>(fauswahl, "fzeitbereichButton");
    fzeitbereichButton->setText(tr_form("Zeitbereich"));
    fzeitbereichButton->setToolTip(tr_form("Störungen im Zeitbereich ausgeben"));
    fzeitfensterButton = neu<QRadioButton>(fauswahl, "fzeitfensterButton");
    fzeitfensterButton->setText(tr_form("dynamisches Zeitfenster"));
    fzeitfensterButton->setToolTip(tr_form("Störungen der zurückligenden Monate ausgeben"));
    auswahl->addWidget(fanzahlalleButton);
    auswahl->addWidget(fzeitbereichButton);
    auswahl->addWidget(fzeitfensterButton);
    seite->addWidget(fauswahl);

    fgruppezeitbereich = neu<QGroupBox>(Widget8, "fgruppezeitbereich");
    fgruppezeitbereich->setTitle(tr_form("Zeitbereich"));
    auto* bereich_aussen = new QGridLayout(fgruppezeitbereich);
    raender(bereich_aussen, 11);
    auto* bereich = new QGridLayout();
    // The outer grid already has the margin of 11, so the inner one takes none.
    bereich->setSpacing(6);
    bereich->setContentsMargins(0, 0, 0, 0);
    auto* von = neu<QLabel>(fgruppezeitbereich, "textLabel1");
    von->setText(tr_form("von"));
    fvondateTimeEdit = neu<QDateTimeEdit>(fgruppezeitbereich, "fvondateTimeEdit");
    auto* bis = neu<QLabel>(fgruppezeitbereich, "textLabel1_2");
    bis->setText(tr_form("bis"));
    fbisdateTimeEdit = neu<QDateTimeEdit>(fgruppezeitbereich, "fbisdateTimeEdit");
    if (!form.anzeigeformat.isEmpty()) {
        fvondateTimeEdit->setDisplayFormat(form.anzeigeformat);
        fbisdateTimeEdit->setDisplayFormat(form.anzeigeformat);
    }
    bereich->addWidget(von, 0, 0);
    bereich->addWidget(fvondateTimeEdit, 0, 1);
    bereich->addWidget(bis, 1, 0);
    bereich->addWidget(fbisdateTimeEdit, 1, 1);
    bereich->setColumnStretch(2, 1);
    bereich_aussen->addLayout(bereich, 0, 0);
    seite->addWidget(fgruppezeitbereich);

    fgruppezeitfenster = neu<QGroupBox>(Widget8, "fgruppezeitfenster");
    fgruppezeitfenster->setTitle(tr_form("dynamisches Zeitfenster"));
    fgruppezeitfenster->setToolTip(QString());
    // Matches "Alle" as the checked button; fuelle sets the state again from the stored mode.
    fgruppezeitfenster->setEnabled(false);
    auto* fenster = new QHBoxLayout(fgruppezeitfenster);
    raender(fenster, 11);
    auto* monate = neu<QLabel>(fgruppezeitfenster, "textLabel1_3");
    monate->setText(tr_form("Monate"));
    fmonatespinBox = neu<QSpinBox>(fgruppezeitfenster, "fmonatespinBox");
    fmonatespinBox->setRange(1, 12);
    cBmonate_zukunft = neu<QCheckBox>(fgruppezeitfenster, "cBmonate_zukunft");
    cBmonate_zukunft->setText(tr_form("inkl. zukünftige Störungen"));
    fenster->addWidget(monate);
    fenster->addWidget(fmonatespinBox);
    fenster->addWidget(cBmonate_zukunft);
    fenster->addStretch(1);
    seite->addWidget(fgruppezeitfenster);
    seite->addStretch(1);
    tabWidget->addTab(Widget8, tr_form("Störungsbeginn"));
    // Seven columns, the width of the button row below it (columns 0 to 6).
    gitter->addWidget(tabWidget, 0, 0, 1, 7);

    const SSektorFilterknoepfe knoepfe =
        baue_sektor_filterknoepfe(this, kontext, "Änderungen übernehmen, dann Störungen neu einlesen");
    buttonHelp = knoepfe.hilfe;
    ButtonAbbruch = knoepfe.abbruch;
    buttonSave = knoepfe.sichern;
    buttonFilter = knoepfe.filtern;
    ButtonClear = neu<QPushButton>(this, "ButtonClear");
    ButtonClear->setText(tr_form("Filter zurücksetzen"));
    ffiltercheck = neu<QCheckBox>(this, "ffiltercheck");
    ffiltercheck->setText(tr_form("Filter aktiv"));
    ffiltercheck->setToolTip(tr_form("Schaltet den Netzfilter ein/aus"));
    gitter->addWidget(buttonHelp, 1, 0);
    gitter->addWidget(ButtonClear, 1, 1);
    gitter->addWidget(ffiltercheck, 1, 2);
    // Column 3 stays empty and takes the spare width, which keeps the help, reset and switch
    // widgets at the left and the closing buttons at the right.
    gitter->setColumnStretch(3, 1);
    gitter->addWidget(ButtonAbbruch, 1, 4);
    gitter->addWidget(buttonSave, 1, 5);
    gitter->addWidget(buttonFilter, 1, 6);
    // At most 80 pixels, unless its text needs more under this font.
    ffiltercheck->setMaximumWidth(std::max(80, ffiltercheck->sizeHint().width()));

    // Each call puts the second widget behind the first, so the pairs form one chain and their
    // order matters. A widget added in between needs both its neighbours' pairs changed.
    setTabOrder(tabWidget, fanzahlalleButton);
    setTabOrder(fanzahlalleButton, fvondateTimeEdit);
    setTabOrder(fvondateTimeEdit, fbisdateTimeEdit);
    setTabOrder(fbisdateTimeEdit, fmonatespinBox);
    setTabOrder(fmonatespinBox, buttonHelp);
    setTabOrder(buttonHelp, ButtonClear);
    setTabOrder(ButtonClear, ffiltercheck);
    setTabOrder(ffiltercheck, ButtonAbbruch);
    setTabOrder(ButtonAbbruch, buttonSave);
    setTabOrder(buttonSave, buttonFilter);
}

void CSektorStoerungsfilter::SaveSlot()
{
    schreibe_aktiv(ffiltercheck->isChecked());
    // Months, the future switch and both dates are written in every mode, so they are still there
    // when the user changes the mode later. With the window chosen, 3 months and future faults
    // ticked, the call starts with 2, 3, true.
    schreibe(fzeitbereichButton->isChecked() ? 1u : fzeitfensterButton->isChecked() ? 2u : 0u,
             static_cast<unsigned int>(fmonatespinBox->value()), cBmonate_zukunft->isChecked(),
             CZeitVDN(fvondateTimeEdit->dateTime()), CZeitVDN(fbisdateTimeEdit->dateTime()));
    close();
}

void CSektorStoerungsfilter::AbbruchSlot()
{
    // The other settings need no restoring, since the dialog writes them only in SaveSlot.
    schreibe_aktiv(faktiv_beim_oeffnen);
    close();
}

void CSektorStoerungsfilter::FilterSlot()
{
    // The settings must be written before the sector reads its data again, or the old filter would
    // still apply. SaveSlot also closes the dialog, so filterstatus runs before datenabgleich.
    SaveSlot();
    datenabgleich();
}

// Changes only the selection in the form: months, dates and the switch keep their values, and
// nothing is stored until the user saves or filters.
void CSektorStoerungsfilter::ClearSlot() { fanzahlalleButton->setChecked(true); }

void CSektorStoerungsfilter::AnzahlAlleSlot()
{
    fvondateTimeEdit->setEnabled(false);
    fbisdateTimeEdit->setEnabled(false);
}

void CSektorStoerungsfilter::AnzahlBereichSlot()
{
    fvondateTimeEdit->setEnabled(true);
    fbisdateTimeEdit->setEnabled(true);
}

void CSektorStoerungsfilter::AnzahlFensterSlot()
{
    fvondateTimeEdit->setEnabled(false);
    fbisdateTimeEdit->setEnabled(false);
}

void CSektorStoerungsfilter::HilfeSlot()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString());
}

void CSektorStoerungsfilter::closeEvent(QCloseEvent* ereignis)
{
    // Runs for a close by the window frame as well, where no setting has been written.
    filterstatus();
    ereignis->accept();
}
