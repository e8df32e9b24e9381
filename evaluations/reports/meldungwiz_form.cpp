/*
 * Builds the three pages of a QWizard in code and fills in their texts. The local helpers create
 * named widgets and grids; baue_gruppe uses them to build the four groups of page 2, which share
 * one shape. setupUi creates each page with its content, registers it under its page id and calls
 * retranslateUi at the end. From then on the public pointers of ui_meldungwiz lead to live
 * widgets, which belong to Qt's parent tree and not to the form. Signals and real data are not
 * connected here.
 */
#include "evaluations/reports/meldungwiz_form.h"

#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QWizard>

namespace {

// Passing eltern to the constructor installs the grid as that widget's layout, so eltern must not
// have a layout yet.
QGridLayout* neues_gitter(QWidget* eltern, const char* name, bool eigene_raender = true)
{
    auto* gitter = new QGridLayout(eltern);
    gitter->setObjectName(QString::fromLatin1(name));
    gitter->setSpacing(3);
    if (eigene_raender) gitter->setContentsMargins(3, 3, 3, 3);
    return gitter;
}

// The label gets no text here; retranslateUi supplies it. With fett false the font and the wrap
// setting stay at their defaults.
QLabel* neues_label(QWidget* eltern, const char* name, bool fett)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    if (fett) {
        QFont schrift = label->font();
        schrift.setBold(true);
        schrift.setWeight(75);
        label->setFont(schrift);
        label->setWordWrap(false);
    }
    return label;
}

// Fixed at its width, or at its text where the platform font needs more.
void fixiere_breite(QLabel* label, int breite)
{
    // The Fixed policy takes the width from the text, and the minimum only raises it: with breite
    // 80, a text needing 50 pixels gets 80 and one needing 95 gets 95. The vertical policy is
    // kept.
    label->setMinimumWidth(breite);
    label->setSizePolicy(QSizePolicy::Fixed, label->sizePolicy().verticalPolicy());
}

// W must be constructible from a parent alone. The combo boxes are created directly instead,
// because their constructor is given a name as well.
template <class W>
W* neues_widget(QWidget* eltern, const char* name)
{
    auto* widget = new W(eltern);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Holds references to the form's pointer members, so that baue_gruppe can fill them in place even
// through a const SGruppe. namen follows the order of the references: box, grid, first and second
// radio button, label, check box. A swapped entry would give a widget the wrong object name.
struct SGruppe {
    QGroupBox*& box;
    QGridLayout*& gitter;
    QRadioButton*& erster;
    QRadioButton*& zweiter;
    QLabel*& label;
    QCheckBox*& pruefen;
    const char* namen[6];
};

// Builds one group: first radio button in row 0, second in row 1 with the label beside it, check
// box across both columns in row 2. The radio buttons share the box as parent, so Qt makes them
// exclusive within this group and independent of the other groups. The box is not placed on the
// page; setupUi does that.
void baue_gruppe(QWidget* seite, const SGruppe& g)
{
    g.box = neues_widget<QGroupBox>(seite, g.namen[0]);
    g.gitter = neues_gitter(g.box, g.namen[1]);
    g.erster = neues_widget<QRadioButton>(g.box, g.namen[2]);
    g.gitter->addWidget(g.erster, 0, 0);
    g.zweiter = neues_widget<QRadioButton>(g.box, g.namen[3]);
    g.gitter->addWidget(g.zweiter, 1, 0);
    g.label = neues_label(g.box, g.namen[4], false);
    g.gitter->addWidget(g.label, 1, 1);
    g.pruefen = neues_widget<QCheckBox>(g.box, g.namen[5]);
    g.gitter->addWidget(g.pruefen, 2, 0, 1, 2);
}

}  // namespace

void ui_meldungwiz::setupUi(QWizard* wizard)
{
    // A name the caller has already given the wizard is kept.
    if (wizard->objectName().isEmpty()) wizard->setObjectName(QStringLiteral("ui_meldungwiz"));
    wizard->resize(825, 540);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHorizontalStretch(1);
    politik.setVerticalStretch(0);
    wizard->setSizePolicy(politik);
    wizard->setWizardStyle(QWizard::ModernStyle);
    wizard->setOption(QWizard::HaveHelpButton, true);

    // Page 1
    wizardPage1 = new CMeldungWizSeite(wizard);
    wizardPage1->setObjectName(QStringLiteral("wizardPage1"));
    gridLayout = neues_gitter(wizardPage1, "gridLayout");

    // Page 1 uses five columns: labels start in column 0, inputs in column 2, and the expanding
    // spacers in column 4 take the spare width. Rows 0 and 1 both ask for the report year, once as
    // a list and once as a number; both are built here and neither is hidden.
    fberichtsjahrLabel = neues_label(wizardPage1, "fberichtsjahrLabel", true);
    fixiere_breite(fberichtsjahrLabel, 80);
    gridLayout->addWidget(fberichtsjahrLabel, 0, 0, 1, 2);
    fjahrCombo = new CComboBox(wizardPage1, CQString("fjahrCombo"));
    fjahrCombo->setMaximumWidth(100);
    gridLayout->addWidget(fjahrCombo, 0, 2, 1, 2);
    spacerItem = new QSpacerItem(530, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacerItem, 0, 4);

    fberichtsjahrLabel1 = neues_label(wizardPage1, "fberichtsjahrLabel1", true);
    fixiere_breite(fberichtsjahrLabel1, 80);
    gridLayout->addWidget(fberichtsjahrLabel1, 1, 0, 1, 2);
    fjahrSpinn = neues_widget<QSpinBox>(wizardPage1, "fjahrSpinn");
    // QSpinBox clamps to this range: setting 1990 gives 1994.
    fjahrSpinn->setRange(1994, 2050);
    fjahrSpinn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Must follow setRange, because the size hint depends on the digits the range needs. A hint of
    // 70 leaves the limit at 80, a hint of 92 raises it to 92, so the number is not cut off.
    fjahrSpinn->setMaximumWidth(qMax(80, fjahrSpinn->minimumSizeHint().width()));
    gridLayout->addWidget(fjahrSpinn, 1, 2, 1, 2);
    spacerItem1 = new QSpacerItem(530, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacerItem1, 1, 4);

    fEVULabel = neues_label(wizardPage1, "fEVULabel", true);
    fixiere_breite(fEVULabel, 80);
    gridLayout->addWidget(fEVULabel, 2, 0, 1, 2);
    fEVUCombo = new CComboBox(wizardPage1, CQString("fEVUCombo"));
    fEVUCombo->setMinimumWidth(200);
    gridLayout->addWidget(fEVUCombo, 2, 2, 1, 3);

    fnetznrLabel = neues_label(wizardPage1, "fnetznrLabel", true);
    gridLayout->addWidget(fnetznrLabel, 3, 0, 1, 2);
    fnetznrCombo = new CComboBox(wizardPage1, CQString("fnetznrCombo"));
    gridLayout->addWidget(fnetznrCombo, 3, 2, 1, 3);

    textLabel1_2 = neues_label(wizardPage1, "textLabel1_2", false);
    gridLayout->addWidget(textLabel1_2, 4, 0);
    error_text = neues_label(wizardPage1, "error_text", false);
    gridLayout->addWidget(error_text, 5, 0, 1, 5);
    // Takes the spare height in row 6 and so keeps the two "Alle" rows at the bottom of the page.
    spacerItem2 = new QSpacerItem(28, 179, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(spacerItem2, 6, 1);

    AlleJahreLabel = neues_label(wizardPage1, "AlleJahreLabel", true);
    gridLayout->addWidget(AlleJahreLabel, 7, 0, 1, 2);
    AlleJahrecheckBox = neues_widget<QCheckBox>(wizardPage1, "AlleJahrecheckBox");
    // Both check boxes sit in column 3, so they line up although their labels span two and three
    // columns.
    gridLayout->addWidget(AlleJahrecheckBox, 7, 3);
    AlleNBLabel = neues_label(wizardPage1, "AlleNBLabel", true);
    gridLayout->addWidget(AlleNBLabel, 8, 0, 1, 3);
    AlleNBcheckBox = neues_widget<QCheckBox>(wizardPage1, "AlleNBcheckBox");
    gridLayout->addWidget(AlleNBcheckBox, 8, 3);
    // By default QWizard steps through the pages in ascending order of id, so the enum values fix
    // the sequence.
    wizard->setPage(SEITE_JAHR, wizardPage1);

    // Page 2
    wizardPage2 = new CMeldungWizSeite(wizard);
    wizardPage2->setObjectName(QStringLiteral("wizardPage2"));
    gridLayout_4 = neues_gitter(wizardPage2, "gridLayout_4");
    textLabel1_4 = neues_label(wizardPage2, "textLabel1_4", false);
    // Maximum stops this caption from growing, which leaves the remaining width to the folder
    // label beside it.
    textLabel1_4->setSizePolicy(QSizePolicy::Maximum, textLabel1_4->sizePolicy().verticalPolicy());
    gridLayout_4->addWidget(textLabel1_4, 0, 0);
    fBNetzA_Ordner = neues_label(wizardPage2, "fBNetzA_Ordner", false);
    gridLayout_4->addWidget(fBNetzA_Ordner, 0, 1);
    // The group's pointers are null before this call and valid after it, so size policies and
    // placement have to come later.
    baue_gruppe(wizardPage2, {groupBox1, _2, radioButton1_1, radioButton1_2, textLabel1_3, NDcheckBox1,
                              {"groupBox1", "_2", "radioButton1_1", "radioButton1_2", "textLabel1_3",
                               "NDcheckBox1"}});
    radioButton1_1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    baue_gruppe(wizardPage2, {groupBox2, _3, radioButton2_1, radioButton2_2, textLabel2_3, NDcheckBox2,
                              {"groupBox2", "_3", "radioButton2_1", "radioButton2_2", "textLabel2_3",
                               "NDcheckBox2"}});
    baue_gruppe(wizardPage2, {groupBox3, gridLayout1, radioButton3_1, radioButton3_2, textLabel3_3,
                              NDcheckBox3,
                              {"groupBox3", "gridLayout1", "radioButton3_1", "radioButton3_2",
                               "textLabel3_3", "NDcheckBox3"}});
    baue_gruppe(wizardPage2, {groupBox4, gridLayout_2, radioButton4_1, radioButton4_2, textLabel4_3,
                              NDcheckBox4,
                              {"groupBox4", "gridLayout_2", "radioButton4_1", "radioButton4_2",
                               "textLabel4_3", "NDcheckBox4"}});
    // The groups fill rows 1 to 4 across both columns, below the folder line in row 0.
    gridLayout_4->addWidget(groupBox1, 1, 0, 1, 2);
    gridLayout_4->addWidget(groupBox2, 2, 0, 1, 2);
    gridLayout_4->addWidget(groupBox3, 3, 0, 1, 2);
    gridLayout_4->addWidget(groupBox4, 4, 0, 1, 2);
    wizard->setPage(SEITE_BNETZA, wizardPage2);

    // Page 3
    wizardPage3 = new CMeldungWizSeite(wizard);
    wizardPage3->setObjectName(QStringLiteral("wizardPage3"));
    gridLayout_3 = neues_gitter(wizardPage3, "gridLayout_3");
    // This spacer and the one in row 3 share the spare height and keep the file name block near
    // the middle of the page.
    spacerItem3 = new QSpacerItem(20, 123, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_3->addItem(spacerItem3, 0, 0);
    // Created without a parent because the page already has its layout; addLayout below hands it
    // to the outer grid.
    _4 = new QGridLayout();
    _4->setObjectName(QStringLiteral("_4"));
    _4->setSpacing(3);
    nameLabel = neues_label(wizardPage3, "nameLabel", true);
    _4->addWidget(nameLabel, 0, 0);
    spacerItem4 = new QSpacerItem(231, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    _4->addItem(spacerItem4, 0, 1);
    LfileName = neues_label(wizardPage3, "LfileName", false);
    _4->addWidget(LfileName, 1, 0, 1, 2);
    gridLayout_3->addLayout(_4, 1, 0, 1, 2);
    spacerItem5 = new QSpacerItem(588, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_3->addItem(spacerItem5, 2, 0);
    pushButton = neues_widget<QPushButton>(wizardPage3, "pushButton");
    gridLayout_3->addWidget(pushButton, 2, 1);
    spacerItem6 = new QSpacerItem(20, 122, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_3->addItem(spacerItem6, 3, 0);
    wizard->setPage(SEITE_DATEI, wizardPage3);

    // Has to stay last: retranslateUi dereferences widgets of all three pages.
    retranslateUi(wizard);
}

// Needs a completed setupUi. It can run again, for example after a language change, but it then
// also overwrites texts set in the meantime, such as error_text, the file name and the group
// titles.
void ui_meldungwiz::retranslateUi(QWizard* wizard)
{
    // The form is no QObject and has no tr of its own. The context string has to match the one in
    // the translation files, or the source text appears.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_meldungwiz", text); };
    wizard->setWindowTitle(tr("Datenmeldung BNetzA"));

    wizardPage1->setTitle(tr("Schritt 1"));
    wizardPage1->setSubTitle(tr("Auswahl des Berichtsjahres"));
    fberichtsjahrLabel->setText(tr("Berichtsjahr"));
    fberichtsjahrLabel1->setText(tr("Berichtsjahr"));
    fEVULabel->setText(tr("Netzbetreiber"));
    fnetznrLabel->setText(tr("Netznummer"));
    textLabel1_2->setText(QString());
    error_text->setText(tr("Meldung"));
    AlleJahreLabel->setText(tr("Alle Jahre"));
    AlleJahrecheckBox->setText(QString());
    AlleNBLabel->setText(tr("Alle Netzbetreiber"));
    AlleNBcheckBox->setText(QString());

    wizardPage2->setTitle(tr("Schritt 2"));
    wizardPage2->setSubTitle(tr("Netzdaten BNetzA"));
    textLabel1_4->setText(tr("<b>BNetzA-Ausgabeordner</b>"));
    fBNetzA_Ordner->setText(tr("BNetzA Ausgabeordner"));
    // Translated once and shared by the check boxes of all four groups.
    const QString pruefen = tr("ignoriere Unterschiede, wenn letzte Bearbeitung vor Datenmeldung");
    // Copies the pointers, not the widgets, so the loop below changes the real form.
    const struct {
        QGroupBox* box;
        QRadioButton* erster;
        QRadioButton* zweiter;
        QLabel* label;
        QCheckBox* pruefen;
    } gruppen[] = {{groupBox1, radioButton1_1, radioButton1_2, textLabel1_3, NDcheckBox1},
                   {groupBox2, radioButton2_1, radioButton2_2, textLabel2_3, NDcheckBox2},
                   {groupBox3, radioButton3_1, radioButton3_2, textLabel3_3, NDcheckBox3},
                   {groupBox4, radioButton4_1, radioButton4_2, textLabel4_3, NDcheckBox4}};
    for (const auto& g : gruppen) {
        // Placeholders: the key-figure wizard puts its own texts in.
        g.box->setTitle(g.box->objectName());
        g.erster->setText(tr("radioButton1"));
        g.zweiter->setText(tr("radioButton2"));
        g.label->setText(g.label->objectName());
        g.pruefen->setText(pruefen);
    }

    wizardPage3->setTitle(tr("Schritt 3"));
    wizardPage3->setSubTitle(tr("Auswahl der Ausgabedatei"));
    nameLabel->setText(tr("Ausgabedatei:"));
    LfileName->setText(tr("fileName"));
    pushButton->setText(tr("Ändern"));
}
