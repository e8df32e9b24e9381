#include "evaluations/auto/autoauswertwiz_form.h"

#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QWizard>

namespace {

constexpr int kHoehe = 25;

QString tr_f(const char* text) { return QCoreApplication::translate("ui_autoauswertwiz", text); }

QLabel* beschriftung(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QLatin1String(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    schrift.setWeight(75);
    label->setFont(schrift);
    label->setWordWrap(false);
    label->setMinimumHeight(kHoehe);
    return label;
}

QLabel* dateifeld(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Raised);
    label->setMinimumHeight(kHoehe);
    return label;
}

QPushButton* knopf(QWidget* eltern, const char* name)
{
    auto* b = new QPushButton(eltern);
    b->setObjectName(QLatin1String(name));
    return b;
}

QListWidget* liste(QWidget* eltern, const char* name)
{
    auto* l = new QListWidget(eltern);
    l->setObjectName(QLatin1String(name));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

void setze_raender(QGridLayout* layout)
{
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);
}

}  // namespace

void ui_autoauswertwiz::setupUi(QWizard* wizard)
{
    if (wizard->objectName().isEmpty()) wizard->setObjectName(QStringLiteral("ui_autoauswertwiz"));
    wizard->resize(589, 387);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHorizontalStretch(1);
    wizard->setSizePolicy(politik);
    wizard->setWizardStyle(QWizard::ModernStyle);
    wizard->setOption(QWizard::HaveHelpButton, true);

    wizardPage1 = new CAutoAuswertSeite(wizard);
    wizardPage1->setObjectName(QStringLiteral("wizardPage1"));
    gridLayout = new QGridLayout(wizardPage1);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    setze_raender(gridLayout);
    fberichtsjahrLabel = beschriftung(wizardPage1, "fberichtsjahrLabel");
    gridLayout->addWidget(fberichtsjahrLabel, 0, 0);
    fjahrCombo = new CComboBox(wizardPage1, CQString("fjahrCombo"));
    fjahrCombo->setFixedWidth(100);
    fjahrCombo->setMinimumHeight(kHoehe);
    gridLayout->addWidget(fjahrCombo, 0, 1, 1, 2);
    gridLayout->addItem(new QSpacerItem(196, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3, 1, 2);
    gridLayout->addItem(new QSpacerItem(196, 50, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3, 2, 2);
    fEVULabel = beschriftung(wizardPage1, "fEVULabel");
    gridLayout->addWidget(fEVULabel, 3, 0);
    fEVUCombo = new CComboBox(wizardPage1, CQString("fEVUCombo"));
    fEVUCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fEVUCombo->setMinimumHeight(kHoehe);
    gridLayout->addWidget(fEVUCombo, 3, 1, 1, 4);
    textLabelExcelBook = beschriftung(wizardPage1, "textLabelExcelBook");
    gridLayout->addWidget(textLabelExcelBook, 4, 0);
    textExcelBook = dateifeld(wizardPage1, "textExcelBook");
    gridLayout->addWidget(textExcelBook, 4, 1, 1, 3);
    pushButtonExcel = knopf(wizardPage1, "pushButtonExcel");
    gridLayout->addWidget(pushButtonExcel, 4, 4);
    errlabel = beschriftung(wizardPage1, "errlabel");
    gridLayout->addWidget(errlabel, 5, 0);
    checkBoxerr = new QCheckBox(wizardPage1);
    checkBoxerr->setObjectName(QStringLiteral("checkBoxerr"));
    checkBoxerr->setMinimumHeight(kHoehe);
    gridLayout->addWidget(checkBoxerr, 5, 1);
    pushButtonCheck = knopf(wizardPage1, "pushButtonCheck");
    gridLayout->addWidget(pushButtonCheck, 5, 4);
    textLabelAuswset = beschriftung(wizardPage1, "textLabelAuswset");
    gridLayout->addWidget(textLabelAuswset, 6, 0);
    textAuswset = dateifeld(wizardPage1, "textAuswset");
    gridLayout->addWidget(textAuswset, 6, 1, 1, 3);
    pushButtonJob = knopf(wizardPage1, "pushButtonJob");
    gridLayout->addWidget(pushButtonJob, 6, 4);
    error_text = new QLabel(wizardPage1);
    error_text->setObjectName(QStringLiteral("error_text"));
    error_text->setMinimumHeight(kHoehe);
    gridLayout->addWidget(error_text, 7, 0, 1, 5);
    gridLayout->addItem(new QSpacerItem(55, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 3);
    wizard->setPage(1, wizardPage1);

    wizardPage2 = new CAutoAuswertSeite(wizard);
    wizardPage2->setObjectName(QStringLiteral("wizardPage2"));
    gridLayout_3 = new QGridLayout(wizardPage2);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    setze_raender(gridLayout_3);
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(3);
    textLabel1 = new QLabel(wizardPage2);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    gridLayout_2->addWidget(textLabel1, 0, 0);
    textLabel2_3 = new QLabel(wizardPage2);
    textLabel2_3->setObjectName(QStringLiteral("textLabel2_3"));
    gridLayout_2->addWidget(textLabel2_3, 0, 2);
    falleAuswListBox = liste(wizardPage2, "falleAuswListBox");
    gridLayout_2->addWidget(falleAuswListBox, 1, 0, 7, 1);
    fplusButton = knopf(wizardPage2, "fplusButton");
    gridLayout_2->addWidget(fplusButton, 1, 1);
    fauswahlAuswListBox = liste(wizardPage2, "fauswahlAuswListBox");
    gridLayout_2->addWidget(fauswahlAuswListBox, 1, 2, 7, 1);
    fminusButton = knopf(wizardPage2, "fminusButton");
    gridLayout_2->addWidget(fminusButton, 2, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 100, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
    falleButton = knopf(wizardPage2, "falleButton");
    gridLayout_2->addWidget(falleButton, 4, 1);
    fkeineButton = knopf(wizardPage2, "fkeineButton");
    gridLayout_2->addWidget(fkeineButton, 5, 1);
    fshowButton = knopf(wizardPage2, "fshowButton");
    gridLayout_2->addWidget(fshowButton, 6, 1);
    fdeleteButton = knopf(wizardPage2, "fdeleteButton");
    gridLayout_2->addWidget(fdeleteButton, 7, 1);
    gridLayout_3->addLayout(gridLayout_2, 0, 0);
    wizard->setPage(2, wizardPage2);

    retranslateUi(wizard);
}

void ui_autoauswertwiz::retranslateUi(QWizard* wizard)
{
    wizard->setWindowTitle(tr_f("Automatische Auswertungen"));
    wizardPage1->setTitle(tr_f("Schritt 1"));
    wizardPage1->setSubTitle(tr_f("Grundeinstellungen"));
    fberichtsjahrLabel->setText(tr_f("Berichtsjahr"));
    fEVULabel->setText(tr_f("Netzbetreiber"));
    textLabelExcelBook->setText(tr_f("Excel Datei"));
    textExcelBook->setText(tr_f("<Name der Excel Datei>"));
    textExcelBook->setToolTip(tr_f("Name der Excel Datei"));
    pushButtonExcel->setText(tr_f("Ändern"));
    pushButtonExcel->setToolTip(tr_f("Auswählen einer anderen Excel Datei"));
    errlabel->setText(tr_f("Fehlerprüfung"));
    checkBoxerr->setText(QString());
    pushButtonCheck->setText(tr_f("Prüfen"));
    pushButtonCheck->setToolTip(tr_f("Prüfen aller Störungen des angegebenen Jahres"));
    textLabelAuswset->setText(tr_f("Auswertejob"));
    textAuswset->setText(tr_f("<Name Auswertejob>"));
    pushButtonJob->setText(tr_f("Ändern"));
    error_text->setText(tr_f("error_text"));
    wizardPage2->setTitle(tr_f("Schritt 2"));
    wizardPage2->setSubTitle(tr_f("Auswahl der Auswertungen"));
    textLabel1->setText(tr_f("Jobdatei"));
    textLabel2_3->setText(tr_f("aktive Auswertung"));
    fplusButton->setText(tr_f(">>"));
    fminusButton->setText(tr_f("<<"));
    falleButton->setText(tr_f("alle"));
    falleButton->setToolTip(tr_f("alle Auswertungen übernehmen"));
    fkeineButton->setText(tr_f("keine"));
    fkeineButton->setToolTip(tr_f("keine Auswertung übernehmen"));
    fshowButton->setText(tr_f("Zeige"));
    fshowButton->setToolTip(tr_f("Gewählte Auswerung anzeigen"));
    fdeleteButton->setText(tr_f("Löschen"));
    fdeleteButton->setToolTip(tr_f("Löschen der selektierten Auswertung aus der Jobdatei"));
}
