/*
 * Builds a page with three labelled input lines and lets the user tab through them from top to
 * bottom. An inner grid holds the rows, and an outer grid, which is the page's own layout, keeps
 * them at the top. Labels and inputs come from the shared kundeneintritt helpers; setupUi creates
 * and places them and ends by calling retranslateUi for the texts.
 */
#include "zevav/entry/stoerungseintritt_droenmel_form.h"

#include "zevav/entry/kundeneintritt_hilfen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QWidget>

void CStoerungseintritt_DROENMELForm::setupUi(QWidget* seite)
{
    using kundeneintritt::beschriftung;
    using kundeneintritt::eingabe;
    // A page that already has an object name keeps it; the default is used only for an unnamed
    // page.
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("CStoerungseintritt_DROENMEL"));
    seite->resize(360, 110);

    gridLayout_2 = new QGridLayout(seite);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // Created without a parent; the outer grid takes ownership in addLayout further down.
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    fAWELabel = beschriftung(seite, "fAWELabel", false);
    gridLayout->addWidget(fAWELabel, 0, 0);
    fAWELineEdit = eingabe(seite, "fAWELineEdit", 100);
    gridLayout->addWidget(fAWELineEdit, 0, 1);
    fausloesungenLabel = beschriftung(seite, "fausloesungenLabel", false);
    gridLayout->addWidget(fausloesungenLabel, 1, 0);
    fausloesungenLineEdit = eingabe(seite, "fausloesungenLineEdit", 100);
    gridLayout->addWidget(fausloesungenLineEdit, 1, 1);
    ffehlerimpLabel = beschriftung(seite, "ffehlerimpLabel", false);
    gridLayout->addWidget(ffehlerimpLabel, 2, 0);
    ffehlerimpLineEdit = eingabe(seite, "ffehlerimpLineEdit", 100);
    gridLayout->addWidget(ffehlerimpLineEdit, 2, 1);
    fehlerimpOhmLabel = beschriftung(seite, "fehlerimpOhmLabel", false);
    // The unit stands in a third column that only this row uses, so it follows directly after the
    // impedance input.
    gridLayout->addWidget(fehlerimpOhmLabel, 2, 2);

    gridLayout_2->addLayout(gridLayout, 0, 0);
    // The expanding spacer in row 1 absorbs extra height, otherwise the three rows would spread
    // apart when the page grows.
    gridLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    QWidget::setTabOrder(fAWELineEdit, fausloesungenLineEdit);
    QWidget::setTabOrder(fausloesungenLineEdit, ffehlerimpLineEdit);

    retranslateUi(seite);
    QMetaObject::connectSlotsByName(seite);
}

void CStoerungseintritt_DROENMELForm::retranslateUi(QWidget* seite)
{
    // The context string is the key for looking up translations and must match the one in the
    // translation files; without a match the German source text is shown.
    const auto tr = [](const char* text) { return QCoreApplication::translate("CStoerungseintritt_DROENMEL", text); };
    seite->setWindowTitle(QString());
    fAWELabel->setText(tr("Anzahl AWE"));
    fausloesungenLabel->setText(tr("Anzahl Auslösungen"));
    ffehlerimpLabel->setText(tr("Fehlerortimpedanz"));
    fehlerimpOhmLabel->setText(tr("[Ohm]"));
}
