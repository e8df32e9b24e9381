/*
 * Builds a page of check-box pairs in two blocks, followed by one line for a remark. Each block
 * has a heading and a grid of its own, and the headings, blocks and remark are stacked as rows 0
 * to 4 of gridLayout_3. setupUi creates the widgets, chains the tab order and calls retranslateUi
 * for the texts. Only after that does it fix the height of the one two-line label and connect
 * slots by object name. The page is the parent of the widgets, so they are deleted together with
 * it.
 */
#include "zevav/entry/stoerungseintritt_murvask_form.h"

#include "zevav/entry/kundeneintritt_hilfen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QWidget>

void CStoerungseintritt_MurvaskForm::setupUi(QWidget* seite)
{
    // A short local name for the helper that creates the check boxes; the calls pass only page and
    // object name, as the captions follow in retranslateUi.
    const auto box = kundeneintritt::kontrollkasten;
    using kundeneintritt::beschriftung;
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("CStoerungseintritt_Murvask"));
    seite->resize(700, 200);

    // This grid is built on the page and so becomes its layout. A widget can have only one layout,
    // which is why setupUi must not run twice on the same page.
    gridLayout_4 = new QGridLayout(seite);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_3 = new QGridLayout();
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));

    fholdingLabel = beschriftung(seite, "fholdingLabel", false);
    gridLayout_3->addWidget(fholdingLabel, 0, 0);
    fholdingLabel_1 = beschriftung(seite, "fholdingLabel_1", false);
    gridLayout->addWidget(fholdingLabel_1, 0, 0);
    // Ja and Nein are two separate check boxes and setupUi puts them in no button group, so code
    // that reads the answer has to look at both.
    fholding1checkBoxJa = box(seite, "fholding1checkBoxJa");
    gridLayout->addWidget(fholding1checkBoxJa, 0, 1);
    fholding1checkBoxNein = box(seite, "fholding1checkBoxNein");
    gridLayout->addWidget(fholding1checkBoxNein, 0, 2);
    fholdingLabel_2 = beschriftung(seite, "fholdingLabel_2", false);
    gridLayout->addWidget(fholdingLabel_2, 1, 0);
    fholding2checkBoxJa = box(seite, "fholding2checkBoxJa");
    gridLayout->addWidget(fholding2checkBoxJa, 1, 1);
    fholding2checkBoxNein = box(seite, "fholding2checkBoxNein");
    gridLayout->addWidget(fholding2checkBoxNein, 1, 2);
    gridLayout_3->addLayout(gridLayout, 1, 0);

    fFehlbedienungLabel = beschriftung(seite, "fFehlbedienungLabel", false);
    gridLayout_3->addWidget(fFehlbedienungLabel, 2, 0);
    fehlbedienung1Label = beschriftung(seite, "fehlbedienung1Label", false);
    gridLayout_2->addWidget(fehlbedienung1Label, 0, 0);
    // The object name starts with a capital F, unlike those of the holding boxes. Lookup by object
    // name is case-sensitive, so slot names must repeat it exactly.
    FehlLeitstellecheckBox = box(seite, "FehlLeitstellecheckBox");
    gridLayout_2->addWidget(FehlLeitstellecheckBox, 0, 1);
    FehlOrtcheckBox = box(seite, "FehlOrtcheckBox");
    gridLayout_2->addWidget(FehlOrtcheckBox, 0, 2);
    fehlbedienung2Label = beschriftung(seite, "fehlbedienung2Label", false);
    gridLayout_2->addWidget(fehlbedienung2Label, 1, 0);
    FehlKundecheckBox = box(seite, "FehlKundecheckBox");
    gridLayout_2->addWidget(FehlKundecheckBox, 1, 1);
    FehlMurvaskcheckBox = box(seite, "FehlMurvaskcheckBox");
    gridLayout_2->addWidget(FehlMurvaskcheckBox, 1, 2);
    gridLayout_3->addLayout(gridLayout_2, 3, 0);

    // This grid is kept in no member; after setupUi it can be reached only through its parent
    // layout or by its object name. Its own grid keeps the long label from widening the columns of
    // the check boxes above.
    auto* anmerkung = new QGridLayout();
    anmerkung->setObjectName(QStringLiteral("anmerkungLayout"));
    fehlbedienung3Label = beschriftung(seite, "fehlbedienung3Label", false);
    anmerkung->addWidget(fehlbedienung3Label, 0, 0);
    lineEditAnmerkungFehlbedienung = new QLineEdit(seite);
    lineEditAnmerkungFehlbedienung->setObjectName(QStringLiteral("lineEditAnmerkungFehlbedienung"));
    lineEditAnmerkungFehlbedienung->setMinimumSize(200, 0);
    anmerkung->addWidget(lineEditAnmerkungFehlbedienung, 0, 1);
    gridLayout_3->addLayout(anmerkung, 4, 0);

    gridLayout_4->addLayout(gridLayout_3, 0, 0);
    // Row 1 of the outer grid takes the spare height, so both blocks stay at the top.
    gridLayout_4->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    // Eight calls chain nine fields row by row, Ja before Nein, and end at the remark. A new box
    // has to be linked in between its two neighbours.
    QWidget::setTabOrder(fholding1checkBoxJa, fholding1checkBoxNein);
    QWidget::setTabOrder(fholding1checkBoxNein, fholding2checkBoxJa);
    QWidget::setTabOrder(fholding2checkBoxJa, fholding2checkBoxNein);
    QWidget::setTabOrder(fholding2checkBoxNein, FehlLeitstellecheckBox);
    QWidget::setTabOrder(FehlLeitstellecheckBox, FehlOrtcheckBox);
    QWidget::setTabOrder(FehlOrtcheckBox, FehlKundecheckBox);
    QWidget::setTabOrder(FehlKundecheckBox, FehlMurvaskcheckBox);
    QWidget::setTabOrder(FehlMurvaskcheckBox, lineEditAnmerkungFehlbedienung);

    // The label height set next is twice the font height, for example 2 * 16 = 32 pixels for a
    // font 16 pixels high. It is computed once here and does not follow a later change of font.
    retranslateUi(seite);
    // The two lines at full font height.
    fholdingLabel_1->setMinimumHeight(2 * fholdingLabel_1->fontMetrics().height());
    QMetaObject::connectSlotsByName(seite);
}

void CStoerungseintritt_MurvaskForm::retranslateUi(QWidget* seite)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CStoerungseintritt_Murvask", text); };
    seite->setWindowTitle(QString());
    fholdingLabel->setText(tr("Meldung an Holding"));
    // The line break makes this a two-line text, which matches the factor 2 in setupUi; a
    // translation with more lines would need a larger factor. The two leading blanks indent the
    // second line past the dash.
    fholdingLabel_1->setText(tr("- Zutreffen von Meldungskriterien für schwerwiegende Störungen,\n"
                                "  außergewöhnliche Ereignisse oder terroristische Zwangslagen:"));
    fholding1checkBoxJa->setText(tr("Ja"));
    fholding1checkBoxNein->setText(tr("Nein"));
    fholdingLabel_2->setText(tr("- Meldung an Holding erfolgt:"));
    fholding2checkBoxJa->setText(tr("Ja"));
    fholding2checkBoxNein->setText(tr("Nein"));
    fFehlbedienungLabel->setText(tr("Fehlbedienung"));
    fehlbedienung1Label->setText(tr("Fehlbedienung von der Leitstelle oder vor Ort:"));
    FehlLeitstellecheckBox->setText(tr("Leitstelle"));
    FehlOrtcheckBox->setText(tr("Ort"));
    fehlbedienung2Label->setText(tr("Fehlbedienung von Kunden- oder Murvask Personal:"));
    FehlKundecheckBox->setText(tr("Kunde"));
    FehlMurvaskcheckBox->setText(tr("Murvask"));
    fehlbedienung3Label->setText(tr("Angabe bei Sonstige Fehlbedienung"));
}
