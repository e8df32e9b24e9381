/*
 * Builds the widgets of the three wizard pages in code and gives them their texts. setupUi creates
 * the pages under the wizard passed in, keeps the widgets in members and registers the pages under
 * the ids 1 to 3; as its last step it calls retranslateUi, which writes titles, labels and tips.
 * The helpers at the top create named widgets and leave placing them on the page to setupUi. The
 * boxes for years and operators and the two municipality lists stay empty here.
 */
#include "zevav/evaluations/cvadro_konzessionwizbase.h"

#include "evaluations/auto/autoauswertwiz_form.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QWizard>

namespace {

// The form is no QObject and has no tr of its own, so the class name is passed as the translation
// context. A translation is found only under that context and the exact source text; without one
// the German text itself is shown.
QString tr_f(const char* text) { return QCoreApplication::translate("CVADRO_KonzessionWizBase", text); }

// The font is copied, made bold and set again, which leaves its other properties as they were.
// Word wrap is off, so a label breaks only where its text contains a line break.
QLabel* fett(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QLatin1String(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    label->setWordWrap(false);
    return label;
}

QCheckBox* kasten(QWidget* eltern, const char* name)
{
    auto* box = new QCheckBox(eltern);
    box->setObjectName(QLatin1String(name));
    return box;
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
    // A click toggles one entry; several may be selected.
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    return l;
}

// Not editable, so the text can only be one of the entries. gib_gewaehltes_jahr in the wizard
// depends on this and reports anything else as fatal.
CComboBox* jahrbox(QWidget* eltern, const char* name)
{
    auto* c = new CComboBox(eltern, CQString(name));
    c->setMaximumWidth(100);
    c->setEditable(false);
    return c;
}

// A group box with a label and a check box without text.
QGroupBox* gruppe(QWidget* eltern, const char* name, const char* label_name, QLabel*& label,
                  const char* box_name, QCheckBox*& box)
{
    // label and box are references to members of the form, so the new widgets land there directly.
    // The group is their parent and is returned for the caller to place.
    auto* g = new QGroupBox(eltern);
    g->setObjectName(QLatin1String(name));
    auto* zeile = new QHBoxLayout(g);
    label = new QLabel(g);
    label->setObjectName(QLatin1String(label_name));
    zeile->addWidget(label);
    box = kasten(g, box_name);
    // The fixed policy keeps the box at its own size, at least 15 by 20 pixels, and the stretch
    // behind it takes the spare width, so label and box stay together on the left.
    box->setMinimumSize(15, 20);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    zeile->addWidget(box);
    zeile->addStretch(1);
    return g;
}

}  // namespace

// Meant to run once per wizard: each call creates new pages and overwrites the member pointers.
// The widgets are children of the wizard or of its pages, so Qt deletes them together with the
// wizard.
void CVADRO_KonzessionWizBase::setupUi(QWizard* wizard)
{
    if (wizard->objectName().isEmpty()) wizard->setObjectName(QStringLiteral("CVADRO_KonzessionWizBase"));
    wizard->resize(588, 561);
    wizard->setWizardStyle(QWizard::ModernStyle);
    wizard->setOption(QWizard::HaveHelpButton, true);

    wizardPage1 = new CAutoAuswertSeite(wizard);
    wizardPage1->setObjectName(QStringLiteral("wizardPage1"));
    gridLayout = new QGridLayout(wizardPage1);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(3);
    gridLayout->setContentsMargins(3, 3, 3, 3);
    // The expanding spacers in rows 0 and 5 share the spare height and so keep rows 1 to 4 in the
    // middle of the page.
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    AutoAblageLabel = fett(wizardPage1, "AutoAblageLabel");
    gridLayout->addWidget(AutoAblageLabel, 1, 0);
    fAutoAblagecheckBox = kasten(wizardPage1, "fAutoAblagecheckBox");
    fAutoAblagecheckBox->setChecked(true);
    gridLayout->addWidget(fAutoAblagecheckBox, 1, 1, 1, 4);
    ZeitbereichLabel = fett(wizardPage1, "ZeitbereichLabel");
    gridLayout->addWidget(ZeitbereichLabel, 2, 0);
    fZeitbereichcheckBox = kasten(wizardPage1, "fZeitbereichcheckBox");
    // Matches fzeitbereich in the wizard, which also starts as false.
    fZeitbereichcheckBox->setChecked(false);
    gridLayout->addWidget(fZeitbereichcheckBox, 2, 1, 1, 4);
    fberichtsjahrLabel = fett(wizardPage1, "fberichtsjahrLabel");
    gridLayout->addWidget(fberichtsjahrLabel, 3, 0);
    fvonjahrCombo = jahrbox(wizardPage1, "fvonjahrCombo");
    gridLayout->addWidget(fvonjahrCombo, 3, 1);
    fberichtsjahrLabel2 = fett(wizardPage1, "fberichtsjahrLabel2");
    gridLayout->addWidget(fberichtsjahrLabel2, 3, 2);
    fbisjahrCombo = jahrbox(wizardPage1, "fbisjahrCombo");
    gridLayout->addWidget(fbisjahrCombo, 3, 3);
    // Takes the spare width of the year row, so the two year boxes stay next to their labels. The
    // other rows span columns 1 to 4 to reach equally far.
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 4);
    fEVULabel = fett(wizardPage1, "fEVULabel");
    gridLayout->addWidget(fEVULabel, 4, 0);
    fEVUCombo = new CComboBox(wizardPage1, CQString("fEVUCombo"));
    fEVUCombo->setEditable(false);
    fEVUCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout->addWidget(fEVUCombo, 4, 1, 1, 4);
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
    // pageselected_slot in the wizard compares these ids, so they must not be changed here alone.
    // By default QWizard starts with the lowest id and goes on to the next higher one, which gives
    // the order of the pages.
    wizard->setPage(1, wizardPage1);

    wizardPage2 = new CAutoAuswertSeite(wizard);
    wizardPage2->setObjectName(QStringLiteral("wizardPage2"));
    gridLayout_2 = new QGridLayout(wizardPage2);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(3);
    gridLayout_2->setContentsMargins(3, 3, 3, 3);
    falleGemeindeListBox = liste(wizardPage2, "falleGemeindeListBox");
    // Both lists span four rows, to the left and right of the buttons. The spacer in row 2 pushes
    // falleButton to the bottom, away from the other two.
    gridLayout_2->addWidget(falleGemeindeListBox, 0, 0, 4, 1);
    fplusButton = knopf(wizardPage2, "fplusButton");
    gridLayout_2->addWidget(fplusButton, 0, 1);
    fminusButton = knopf(wizardPage2, "fminusButton");
    gridLayout_2->addWidget(fminusButton, 1, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 100, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    falleButton = knopf(wizardPage2, "falleButton");
    gridLayout_2->addWidget(falleButton, 3, 1);
    fauswahlGemeindeListBox = liste(wizardPage2, "fauswahlGemeindeListBox");
    gridLayout_2->addWidget(fauswahlGemeindeListBox, 0, 2, 4, 1);
    wizard->setPage(2, wizardPage2);

    wizardPage3 = new CAutoAuswertSeite(wizard);
    wizardPage3->setObjectName(QStringLiteral("wizardPage3"));
    gridLayout_3 = new QGridLayout(wizardPage3);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    groupBoxKatasthophe = gruppe(wizardPage3, "groupBoxKatasthophe", "fKatasthopheLabel", fKatasthopheLabel,
                                 "fkatastropheBox", fkatastropheBox);
    gridLayout_3->addWidget(groupBoxKatasthophe, 0, 0);
    groupBoxPseudolast = gruppe(wizardPage3, "groupBoxPseudolast", "fPseudolastLabel", fPseudolastLabel,
                                "fPseudolastBox", fPseudolastBox);
    gridLayout_3->addWidget(groupBoxPseudolast, 1, 0);
    gridLayout_3->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    wizard->setPage(3, wizardPage3);

    // Has to stay last, since it writes to widgets of all three pages without checking for null.
    retranslateUi(wizard);
}

// Sets only texts and tips, so it can be called again after a change of language. The wizard is
// passed in because the form itself is no window.
void CVADRO_KonzessionWizBase::retranslateUi(QWizard* wizard)
{
    const QString tipp = tr_f("Berichte automatisch im Verzeichnis ablegen oder als Exceltabelle aufschalten");
    wizard->setWindowTitle(tr_f("Auswertung Gemeinde"));
    wizard->setToolTip(tipp);
    wizard->setStatusTip(tipp);
    wizardPage1->setTitle(tr_f("Schritt 1"));
    wizardPage1->setSubTitle(tr_f("Auswahl des Berichtsjahres und Netzbetreibers"));
    AutoAblageLabel->setText(tr_f("<html><head/><body><p>Berichte auto-<br/>matisch ablegen</p></body></html>"));
    AutoAblageLabel->setToolTip(tipp);
    // The check boxes stay without text because a label beside each one names it.
    fAutoAblagecheckBox->setText(QString());
    fAutoAblagecheckBox->setToolTip(tipp);
    fAutoAblagecheckBox->setStatusTip(tipp);
    ZeitbereichLabel->setText(tr_f("Bericht über<br>mehrere Jahre"));
    fZeitbereichcheckBox->setText(QString());
    fberichtsjahrLabel->setText(tr_f("Berichtsjahr von"));
    fberichtsjahrLabel2->setText(tr_f("bis"));
    fEVULabel->setText(tr_f("Netzbetreiber"));
    wizardPage2->setTitle(tr_f("Schritt 2"));
    wizardPage2->setSubTitle(tr_f("Auswahl der Gemeinden"));
    fplusButton->setText(tr_f(">>"));
    fminusButton->setText(tr_f("<<"));
    falleButton->setText(tr_f("alle"));
    falleButton->setToolTip(tr_f("alle Gemeinden übernehmen"));
    wizardPage3->setTitle(tr_f("Schritt 3"));
    wizardPage3->setSubTitle(tr_f("Einstellen der Parameter der DISQUAL Auswertung"));
    groupBoxKatasthophe->setTitle(tr_f("Berücksichtigung von"));
    fKatasthopheLabel->setText(tr_f("Höhere Gewalt"));
    fkatastropheBox->setText(QString());
    groupBoxPseudolast->setTitle(tr_f("Berücksichtigung von"));
    fPseudolastLabel->setText(tr_f("Pseudolasten"));
    fPseudolastBox->setText(QString());
}
