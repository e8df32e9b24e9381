/*
 * Builds a page of selections, a date field and text inputs on a grid of five columns. A small
 * inner grid puts the selection and the free text for the reporter side by side in one cell range.
 * setupUi creates and places everything, chains the tab order and then calls retranslateUi, which
 * sets the labels and also empties both text inputs. Values therefore belong in those inputs only
 * after setupUi has finished.
 */
#include "zevav/entry/stoerungseintritt_plondrek_form.h"

#include "zevav/entry/kundeneintritt_hilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QWidget>

void CStoerungseintritt_PLONDREKForm::setupUi(QWidget* seite)
{
    using kundeneintritt::beschriftung;
    using kundeneintritt::auswahl;
    using kundeneintritt::eingabe;
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("CStoerungseintritt_PLONDREK"));
    seite->resize(760, 110);

    // Only this grid is given the page as parent; the other two are handed over through addLayout
    // and are then owned by the grid around them.
    gridLayout_3 = new QGridLayout(seite);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    fschaltkommandostelleLabel = beschriftung(seite, "fschaltkommandostelleLabel", false);
    gridLayout_2->addWidget(fschaltkommandostelleLabel, 0, 0);
    fschaltkommandostellecomboBox = auswahl(seite, "fschaltkommandostellecomboBox");
    gridLayout_2->addWidget(fschaltkommandostellecomboBox, 0, 1);
    fverantwortlicherLabel_2 = beschriftung(seite, "fverantwortlicherLabel_2", false);
    // Starts in column 3, as column 2 is used only by the short label "durch" in the row below.
    gridLayout_2->addWidget(fverantwortlicherLabel_2, 0, 3);
    fverantwortlichercomboBox = auswahl(seite, "fverantwortlichercomboBox");
    gridLayout_2->addWidget(fverantwortlichercomboBox, 0, 4);

    fmeldung_amLabel = beschriftung(seite, "fmeldung_amLabel", false);
    gridLayout_2->addWidget(fmeldung_amLabel, 1, 0);
    fmeldung_amEdit = new CDatumLineEdit2(seite, CQString());
    fmeldung_amEdit->setObjectName(QStringLiteral("fmeldung_amEdit"));
    // Sets only a lower limit of 140 for the width, so the field can grow with its column.
    fmeldung_amEdit->setMinimumSize(140, 0);
    gridLayout_2->addWidget(fmeldung_amEdit, 1, 1);
    fmeldung_durchLabel = beschriftung(seite, "fmeldung_durchLabel", false);
    gridLayout_2->addWidget(fmeldung_durchLabel, 1, 2);
    fmeldung_durchcomboBox = auswahl(seite, "fmeldung_durchcomboBox");
    gridLayout->addWidget(fmeldung_durchcomboBox, 0, 0);
    flineEditmeldung_durch = eingabe(seite, "flineEditmeldung_durch");
    gridLayout->addWidget(flineEditmeldung_durch, 0, 1);
    // Covers columns 3 and 4, which places the reporter's selection and text input under the label
    // and selection of the person responsible. Without the inner grid, the two fields would have
    // to follow the column widths of the row above.
    gridLayout_2->addLayout(gridLayout, 1, 3, 1, 2);

    fkontaktinfotextLabel = beschriftung(seite, "fkontaktinfotextLabel", false);
    gridLayout_2->addWidget(fkontaktinfotextLabel, 2, 0);
    lineEditKontaktinfo = eingabe(seite, "lineEditKontaktinfo");
    gridLayout_2->addWidget(lineEditKontaktinfo, 2, 1);

    gridLayout_3->addLayout(gridLayout_2, 0, 0);
    gridLayout_3->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    // Five calls link the six inputs in reading order, left to right and then down. Each call
    // relies on the one before it, so a new field must be inserted at its place in the chain.
    QWidget::setTabOrder(fschaltkommandostellecomboBox, fverantwortlichercomboBox);
    QWidget::setTabOrder(fverantwortlichercomboBox, fmeldung_amEdit);
    QWidget::setTabOrder(fmeldung_amEdit, fmeldung_durchcomboBox);
    QWidget::setTabOrder(fmeldung_durchcomboBox, flineEditmeldung_durch);
    QWidget::setTabOrder(flineEditmeldung_durch, lineEditKontaktinfo);

    retranslateUi(seite);
    QMetaObject::connectSlotsByName(seite);
}

void CStoerungseintritt_PLONDREKForm::retranslateUi(QWidget* seite)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CStoerungseintritt_PLONDREK", text); };
    seite->setWindowTitle(QString());
    fschaltkommandostelleLabel->setText(tr("Schaltkommandostelle"));
    fverantwortlicherLabel_2->setText(tr("AE-Verantwortlicher"));
    fmeldung_amLabel->setText(tr("Meldung am"));
    fmeldung_durchLabel->setText(tr("durch"));
    // Clears the input on each call, as is done for lineEditKontaktinfo below. After a change of
    // language, text already entered has to be saved before this method runs and put back
    // afterwards.
    flineEditmeldung_durch->setText(QString());
    fkontaktinfotextLabel->setText(tr("Meldung Kontaktinfo"));
    lineEditKontaktinfo->setText(QString());
}
