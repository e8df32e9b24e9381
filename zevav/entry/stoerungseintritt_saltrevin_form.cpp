/*
 * Builds a page with two date fields, a display label, a selection and two multi-line text fields,
 * all in a two-column grid. The shared kundeneintritt helpers supply bold or plain labels and date
 * fields, while the local textfeld creates the text fields. setupUi places the widgets from top to
 * bottom, links the five inputs for the Tab key and calls retranslateUi last but one, before slots
 * are connected by object name. The page owns the widgets, and the form only points to them.
 */
#include "zevav/entry/stoerungseintritt_saltrevin_form.h"

#include "zevav/entry/kundeneintritt_hilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>
#include <QWidget>

namespace {


// Creates a text field that turns pasted formatted text into plain text. Its height stays between
// 60 and 80, so two such fields fit on the page and longer text scrolls; the width is left to the
// layout.
QTextEdit* textfeld(QWidget* seite, const char* name)
{
    auto* feld = new QTextEdit(seite);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setAcceptRichText(false);
    feld->setMinimumSize(0, 60);
    feld->setMaximumHeight(80);
    return feld;
}

}  // namespace

void CStoerungseintritt_SaltrevinForm::setupUi(QWidget* seite)
{
    using kundeneintritt::beschriftung;
    using kundeneintritt::datumsfeld;
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("CStoerungseintritt_Saltrevin"));
    seite->resize(420, 300);

    gridLayout_2 = new QGridLayout(seite);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    feintreffenLabel2 = beschriftung(seite, "feintreffenLabel2", true);
    gridLayout->addWidget(feintreffenLabel2, 0, 0);
    feintreffenEdit2 = datumsfeld(seite, "feintreffenEdit2");
    gridLayout->addWidget(feintreffenEdit2, 0, 1);

    fstoereintrittLabel2 = beschriftung(seite, "fstoereintrittLabel2", true);
    gridLayout->addWidget(fstoereintrittLabel2, 1, 0);
    ftimeEdit2 = datumsfeld(seite, "ftimeEdit2");
    gridLayout->addWidget(ftimeEdit2, 1, 1);

    fstoerendeLabel = beschriftung(seite, "fstoerendeLabel", true);
    gridLayout->addWidget(fstoerendeLabel, 2, 0);
    // A label and not an input, so the user cannot edit what stands beside "Störungsende", and it
    // is left out of the tab order.
    ftetextLabel = new QLabel(seite);
    ftetextLabel->setObjectName(QStringLiteral("ftetextLabel"));
    ftetextLabel->setWordWrap(false);
    gridLayout->addWidget(ftetextLabel, 2, 1);

    ffehlertypLabel = beschriftung(seite, "ffehlertypLabel", true);
    gridLayout->addWidget(ffehlertypLabel, 3, 0);
    ffehlertypcomboBox = new CComboBox(seite, CQString("ffehlertypcomboBox"));
    // The user can only pick from the list and not type a value. setupUi adds no entries, so
    // filling the list is up to the code that uses the form.
    ffehlertypcomboBox->setEditable(false);
    gridLayout->addWidget(ffehlertypcomboBox, 3, 1);

    fOrteLabel = beschriftung(seite, "fOrteLabel", true);
    // Label and text field each span both columns and stand one above the other, in rows 4 and 5;
    // the second pair follows the same pattern in rows 6 and 7.
    gridLayout->addWidget(fOrteLabel, 4, 0, 1, 2);
    fOrteEdit = textfeld(seite, "fOrteEdit");
    gridLayout->addWidget(fOrteEdit, 5, 0, 1, 2);

    fbetroffeneOrteLabel = beschriftung(seite, "fbetroffeneOrteLabel", true);
    gridLayout->addWidget(fbetroffeneOrteLabel, 6, 0, 1, 2);
    fbetroffeneOrteEdit = textfeld(seite, "fbetroffeneOrteEdit");
    gridLayout->addWidget(fbetroffeneOrteEdit, 7, 0, 1, 2);

    gridLayout_2->addLayout(gridLayout, 0, 0);

    QWidget::setTabOrder(feintreffenEdit2, ftimeEdit2);
    QWidget::setTabOrder(ftimeEdit2, ffehlertypcomboBox);
    QWidget::setTabOrder(ffehlertypcomboBox, fOrteEdit);
    QWidget::setTabOrder(fOrteEdit, fbetroffeneOrteEdit);

    retranslateUi(seite);
    QMetaObject::connectSlotsByName(seite);
}

void CStoerungseintritt_SaltrevinForm::retranslateUi(QWidget* seite)
{
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("CStoerungseintritt_Saltrevin", text);
    };
    seite->setWindowTitle(QString());
    feintreffenLabel2->setText(tr("Eintreffen am Störungsort"));
    fstoereintrittLabel2->setText(tr("Störungsbeginn"));
    fstoerendeLabel->setText(tr("Störungsende"));
    // Writes the label's own name as its text and replaces whatever is shown, so the value to
    // display must be set after each call of this method.
    ftetextLabel->setText(tr("ftetextLabel"));
    ffehlertypLabel->setText(tr("Fehlertyp"));
    fOrteLabel->setText(tr("Betroffene Orte"));
    fOrteEdit->setToolTip(tr("Text zur höheren Gewalt"));
    fbetroffeneOrteLabel->setText(tr("Indirekt betroffene Orte"));
    fbetroffeneOrteEdit->setToolTip(tr("Text zur höheren Gewalt"));
}
