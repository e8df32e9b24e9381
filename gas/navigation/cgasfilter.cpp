#include "gas/navigation/cgasfilter.h"

#include "gas/cux_gas.h"
#include "gas/db/gas_filtereinstellungen.h"
#include "gas/gas_registrierung.h"

#include "evaluations/chilfesystem.h"

#include <QCheckBox>
#include <QCloseEvent>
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

namespace {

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

QString tr_form(const char* text) { return QCoreApplication::translate("GasStoerungsfilter", text); }

}  // namespace

CGasStoerungsfilter::CGasStoerungsfilter(QWidget* eltern, const char*) : QDialog(eltern)
{
    baue_formular();
    faktiv_beim_oeffnen = gib_filter_aktiv();
    ffiltercheck->setChecked(faktiv_beim_oeffnen);
    connect(buttonSave, &QPushButton::clicked, this, &CGasStoerungsfilter::SaveSlot);
    connect(ButtonAbbruch, &QPushButton::clicked, this, &CGasStoerungsfilter::AbbruchSlot);
    connect(buttonFilter, &QPushButton::clicked, this, &CGasStoerungsfilter::FilterSlot);
    connect(ButtonClear, &QPushButton::clicked, this, &CGasStoerungsfilter::ClearSlot);
    connect(buttonHelp, &QPushButton::released, this, &CGasStoerungsfilter::HilfeSlot);
    connect(fzeitbereichButton, &QRadioButton::toggled, this, &CGasStoerungsfilter::AnzahlBereichSlot);
    connect(fzeitfensterButton, &QRadioButton::toggled, this, &CGasStoerungsfilter::AnzahlFensterSlot);
    connect(fzeitbereichButton, &QRadioButton::toggled, fgruppezeitbereich, &QWidget::setEnabled);
    connect(fzeitfensterButton, &QRadioButton::toggled, fgruppezeitfenster, &QWidget::setEnabled);
    const unsigned int art = gib_stoerungsfilter_auswahlart();
    const bool bereich = art == 1;
    if (art == 1)
        fzeitbereichButton->setChecked(true);
    else if (art == 2)
        fzeitfensterButton->setChecked(true);
    else
        fanzahlalleButton->setChecked(true);
    // Checking "Alle" emits no toggle of the range button: the group's
    // state follows the mode here.
    fgruppezeitbereich->setEnabled(bereich);
    fgruppezeitfenster->setEnabled(art == 2);
    fvondateTimeEdit->setEnabled(bereich);
    fbisdateTimeEdit->setEnabled(bereich);
    fmonatespinBox->setValue(static_cast<int>(std::min(gib_stoerungsfilter_monate(), 12u)));
    cBmonate_zukunft->setChecked(gib_stoerungsfilter_zukuenftige());
    const QDateTime von = gib_stoerungsfilter_von().gib_qdatetime();
    const QDateTime bis = gib_stoerungsfilter_bis().gib_qdatetime();
    if (von.isValid()) fvondateTimeEdit->setDateTime(von);
    if (bis.isValid()) fbisdateTimeEdit->setDateTime(bis);
}

CGasStoerungsfilter::~CGasStoerungsfilter() = default;

void CGasStoerungsfilter::baue_formular()
{
    setObjectName(QStringLiteral("GasStoerungsfilter"));
    resize(632, 387);
    setSizeGripEnabled(true);
    setWindowTitle(tr_form("Gasstörungsauswahlfilter"));
    auto* gitter = new QGridLayout(this);
    raender(gitter, 11);

    tabWidget = neu<QTabWidget>(this, "tabWidget");
    Widget8 = neu<QWidget>(tabWidget, "Widget8");
    auto* seite = new QVBoxLayout(Widget8);
    raender(seite, 11);
    fauswahl = neu<QGroupBox>(Widget8, "fauswahl");
    auto* auswahl = new QVBoxLayout(fauswahl);
    raender(auswahl, 11);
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
    bereich->setSpacing(6);
    bereich->setContentsMargins(0, 0, 0, 0);
    auto* von = neu<QLabel>(fgruppezeitbereich, "textLabel1");
    von->setText(tr_form("von"));
    fvondateTimeEdit = neu<QDateTimeEdit>(fgruppezeitbereich, "fvondateTimeEdit");
    fvondateTimeEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    auto* bis = neu<QLabel>(fgruppezeitbereich, "textLabel1_2");
    bis->setText(tr_form("bis"));
    fbisdateTimeEdit = neu<QDateTimeEdit>(fgruppezeitbereich, "fbisdateTimeEdit");
    fbisdateTimeEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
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
    gitter->addWidget(tabWidget, 0, 0, 1, 7);

    buttonHelp = neu<QPushButton>(this, "buttonHelp");
    buttonHelp->setText(tr_form("&Hilfe"));
    buttonHelp->setShortcut(QKeySequence(tr_form("Alt+H")));
    buttonHelp->setAutoDefault(true);
    ButtonClear = neu<QPushButton>(this, "ButtonClear");
    ButtonClear->setText(tr_form("Filter zurücksetzen"));
    ffiltercheck = neu<QCheckBox>(this, "ffiltercheck");
    ffiltercheck->setText(tr_form("Filter aktiv"));
    ffiltercheck->setToolTip(tr_form("Schaltet den Netzfilter ein/aus"));
    ButtonAbbruch = neu<QPushButton>(this, "ButtonAbbruch");
    ButtonAbbruch->setText(tr_form("Abbruch"));
    ButtonAbbruch->setToolTip(tr_form("Abbruch, die Änderungen werden verworfen"));
    buttonSave = neu<QPushButton>(this, "buttonSave");
    buttonSave->setText(tr_form("Sichern"));
    buttonSave->setToolTip(tr_form("Änderungen werden übernommen"));
    buttonSave->setShortcut(QKeySequence());
    buttonSave->setAutoDefault(true);
    buttonFilter = neu<QPushButton>(this, "buttonFilter");
    buttonFilter->setText(tr_form("&Filtern"));
    buttonFilter->setShortcut(QKeySequence(tr_form("Alt+F")));
    buttonFilter->setToolTip(tr_form("Änderungen übernehmen, dann Störungen neu einlesen"));
    buttonFilter->setAutoDefault(true);
    buttonFilter->setDefault(true);
    gitter->addWidget(buttonHelp, 1, 0);
    gitter->addWidget(ButtonClear, 1, 1);
    gitter->addWidget(ffiltercheck, 1, 2);
    gitter->setColumnStretch(3, 1);
    gitter->addWidget(ButtonAbbruch, 1, 4);
    gitter->addWidget(buttonSave, 1, 5);
    gitter->addWidget(buttonFilter, 1, 6);
    // At most 80 pixels, unless its text needs more under this font.
    ffiltercheck->setMaximumWidth(std::max(80, ffiltercheck->sizeHint().width()));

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

bool CGasStoerungsfilter::ist_ungefiltert() { return ist_stoerungsfilter_ungefiltert(); }

bool CGasStoerungsfilter::gib_filter_aktiv() { return gib_stoerungsfilter_aktiv(); }

void CGasStoerungsfilter::setze_filter_aktiv(bool aktiv) { setze_stoerungsfilter_aktiv(aktiv); }

void CGasStoerungsfilter::setze_auswahlart(unsigned int art) { setze_stoerungsfilter_auswahlart(art); }

void CGasStoerungsfilter::setze_monate(unsigned int monate) { setze_stoerungsfilter_monate(monate); }

void CGasStoerungsfilter::setze_zukuenftige_stoerungen(bool zukuenftige)
{
    setze_stoerungsfilter_zukuenftige(zukuenftige);
}

void CGasStoerungsfilter::setze_zeitbereich_von(const std::string& text) { setze_stoerungsfilter_von(text); }

void CGasStoerungsfilter::setze_zeitbereich_bis(const std::string& text) { setze_stoerungsfilter_bis(text); }

void CGasStoerungsfilter::SaveSlot()
{
    setze_filter_aktiv(ffiltercheck->isChecked());
    setze_auswahlart(fzeitbereichButton->isChecked() ? 1u : fzeitfensterButton->isChecked() ? 2u : 0u);
    setze_monate(static_cast<unsigned int>(fmonatespinBox->value()));
    setze_zukuenftige_stoerungen(cBmonate_zukunft->isChecked());
    setze_zeitbereich_von(CZeitVDN(fvondateTimeEdit->dateTime()).gib_datum_zeit_text(true, true, false));
    setze_zeitbereich_bis(CZeitVDN(fbisdateTimeEdit->dateTime()).gib_datum_zeit_text(true, true, false));
    close();
}

void CGasStoerungsfilter::AbbruchSlot()
{
    setze_filter_aktiv(faktiv_beim_oeffnen);
    close();
}

void CGasStoerungsfilter::FilterSlot()
{
    SaveSlot();
    if (CUX_Gas* modul = gib_gas_modul()) modul->SlotDatenabgleich();
}

void CGasStoerungsfilter::ClearSlot() { fanzahlalleButton->setChecked(true); }

void CGasStoerungsfilter::HilfeSlot()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString());
}

void CGasStoerungsfilter::AnzahlBereichSlot()
{
    fvondateTimeEdit->setEnabled(true);
    fbisdateTimeEdit->setEnabled(true);
}

void CGasStoerungsfilter::AnzahlFensterSlot()
{
    fvondateTimeEdit->setEnabled(false);
    fbisdateTimeEdit->setEnabled(false);
}

void CGasStoerungsfilter::closeEvent(QCloseEvent* ereignis)
{
    if (CUX_Gas* modul = gib_gas_modul()) modul->SlotFilterStatus();
    ereignis->accept();
}
