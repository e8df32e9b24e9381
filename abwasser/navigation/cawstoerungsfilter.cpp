#include "abwasser/navigation/cawstoerungsfilter.h"

#include "abwasser/aw_registrierung.h"
#include "abwasser/cawthread.h"
#include "abwasser/cux_aw.h"
#include "abwasser/db/aw_filtereinstellungen.h"
#include "abwasser/navigation/aw_dialoghilfen.h"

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

using aw_dialog::neu;

void raender(QLayout* layout, int rand)
{
    layout->setSpacing(6);
    layout->setContentsMargins(rand, rand, rand, rand);
}

QString tr_form(const char* text) { return QCoreApplication::translate("ui_AWStoerungsfilter", text); }

}  // namespace

CAWStoerungsfilter::CAWStoerungsfilter(QWidget* eltern, const char*) : QDialog(eltern)
{
    baue_formular();
    faktiv_beim_oeffnen = gib_aw_stoerungsfilter_aktiv();
    ffiltercheck->setChecked(faktiv_beim_oeffnen);
    connect(buttonSave, &QPushButton::clicked, this, &CAWStoerungsfilter::SaveSlot);
    connect(ButtonAbbruch, &QPushButton::clicked, this, &CAWStoerungsfilter::AbbruchSlot);
    connect(buttonFilter, &QPushButton::clicked, this, &CAWStoerungsfilter::FilterSlot);
    connect(ButtonClear, &QPushButton::clicked, this, &CAWStoerungsfilter::ClearSlot);
    connect(buttonHelp, &QPushButton::released, this, &CAWStoerungsfilter::HilfeSlot);
    connect(fzeitbereichButton, &QRadioButton::toggled, this, &CAWStoerungsfilter::AnzahlBereichSlot);
    connect(fzeitfensterButton, &QRadioButton::toggled, this, &CAWStoerungsfilter::AnzahlFensterSlot);
    connect(fzeitbereichButton, &QRadioButton::toggled, fgruppezeitbereich, &QWidget::setEnabled);
    connect(fzeitfensterButton, &QRadioButton::toggled, fgruppezeitfenster, &QWidget::setEnabled);
    const unsigned int art = gib_aw_stoerungsfilter_auswahlart();
    const bool bereich = art == 1;
    if (art == 1)
        fzeitbereichButton->setChecked(true);
    else if (art == 2)
        fzeitfensterButton->setChecked(true);
    else
        fanzahlalleButton->setChecked(true);
    // The range group stays as built until "Zeitbereich" is left.
    fgruppezeitfenster->setEnabled(art == 2);
    fvondateTimeEdit->setEnabled(bereich);
    fbisdateTimeEdit->setEnabled(bereich);
    fmonatespinBox->setValue(static_cast<int>(std::min(gib_aw_stoerungsfilter_monate(), 12u)));
    cBmonate_zukunft->setChecked(gib_aw_stoerungsfilter_zukuenftige());
    const QDateTime von = gib_aw_stoerungsfilter_von().gib_qdatetime();
    const QDateTime bis = gib_aw_stoerungsfilter_bis().gib_qdatetime();
    if (von.isValid()) fvondateTimeEdit->setDateTime(von);
    if (bis.isValid()) fbisdateTimeEdit->setDateTime(bis);
}

CAWStoerungsfilter::~CAWStoerungsfilter() = default;

void CAWStoerungsfilter::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ui_AWStoerungsfilter"));
    resize(632, 387);
    setSizeGripEnabled(true);
    setWindowTitle(tr_form("Störungsauswahlfilter"));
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
    auto* bis = neu<QLabel>(fgruppezeitbereich, "textLabel1_2");
    bis->setText(tr_form("bis"));
    fbisdateTimeEdit = neu<QDateTimeEdit>(fgruppezeitbereich, "fbisdateTimeEdit");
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

    const aw_dialog::SFilterknoepfe knoepfe =
        aw_dialog::baue_filterknoepfe(this, "ui_AWStoerungsfilter", "Änderungen übernehmen, dann Störungen neu einlesen");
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

void CAWStoerungsfilter::SaveSlot()
{
    setze_aw_stoerungsfilter_aktiv(ffiltercheck->isChecked());
    setze_aw_stoerungsfilter_auswahlart(fzeitbereichButton->isChecked() ? 1u : fzeitfensterButton->isChecked() ? 2u : 0u);
    setze_aw_stoerungsfilter_monate(static_cast<unsigned int>(fmonatespinBox->value()));
    setze_aw_stoerungsfilter_zukuenftige(cBmonate_zukunft->isChecked());
    setze_aw_stoerungsfilter_von(CZeitVDN(fvondateTimeEdit->dateTime()));
    setze_aw_stoerungsfilter_bis(CZeitVDN(fbisdateTimeEdit->dateTime()));
    close();
}

void CAWStoerungsfilter::AbbruchSlot()
{
    setze_aw_stoerungsfilter_aktiv(faktiv_beim_oeffnen);
    close();
}

void CAWStoerungsfilter::FilterSlot()
{
    SaveSlot();
    if (CUX_AW* modul = gib_aw_modul()) modul->SlotDatenabgleich();
}

void CAWStoerungsfilter::ClearSlot() { fanzahlalleButton->setChecked(true); }

void CAWStoerungsfilter::AnzahlAlleSlot()
{
    fvondateTimeEdit->setEnabled(false);
    fbisdateTimeEdit->setEnabled(false);
}

void CAWStoerungsfilter::HilfeSlot()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString());
}

void CAWStoerungsfilter::AnzahlBereichSlot()
{
    fvondateTimeEdit->setEnabled(true);
    fbisdateTimeEdit->setEnabled(true);
}

void CAWStoerungsfilter::AnzahlFensterSlot()
{
    fvondateTimeEdit->setEnabled(false);
    fbisdateTimeEdit->setEnabled(false);
}

void CAWStoerungsfilter::closeEvent(QCloseEvent* ereignis)
{
    if (CUX_AW* modul = gib_aw_modul()) modul->SlotFilterStatus();
    ereignis->accept();
}
