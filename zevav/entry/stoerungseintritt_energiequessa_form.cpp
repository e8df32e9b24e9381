/*
 * Builds a page from nested grids: selections and date fields on the left, four check boxes on the
 * right. The shared kundeneintritt helpers create the widgets, and setupUi first fills the inner
 * grids and then joins them from the inside out. Once everything exists, it sets the tab order,
 * has retranslateUi write the texts and connects slots by object name. The widgets receive their
 * texts only in retranslateUi, so a new label or box needs an entry in both methods.
 */
#include "zevav/entry/stoerungseintritt_energiequessa_form.h"

#include "zevav/entry/kundeneintritt_hilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QWidget>

void CStoerungseintritt_EnergieQuessaForm::setupUi(QWidget* seite)
{
    const auto box = kundeneintritt::kontrollkasten;
    using kundeneintritt::beschriftung;
    using kundeneintritt::auswahl;
    using kundeneintritt::datumsfeld;
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("CStoerungseintritt_EnergieQuessa"));
    seite->resize(700, 190);

    // The number in a grid's name does not give its depth: gridLayout_5 is the page's layout and
    // contains gridLayout_4, which in turn contains gridLayout_2, gridLayout_3 and gridLayout.
    gridLayout_5 = new QGridLayout(seite);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    gridLayout_4 = new QGridLayout();
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_3 = new QGridLayout();
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    Lteilnetz = beschriftung(seite, "Lteilnetz", true);
    gridLayout_2->addWidget(Lteilnetz, 0, 0);
    cBTeilnetze = auswahl(seite, "cBTeilnetze");
    gridLayout_2->addWidget(cBTeilnetze, 0, 1);
    Lpersonenbeteidigung = beschriftung(seite, "Lpersonenbeteidigung", true);
    gridLayout_2->addWidget(Lpersonenbeteidigung, 1, 0);
    cBpersonenbeteidigung = auswahl(seite, "cBpersonenbeteidigung");
    gridLayout_2->addWidget(cBpersonenbeteidigung, 1, 1);
    Lerdschlussortung = beschriftung(seite, "Lerdschlussortung", true);
    gridLayout_2->addWidget(Lerdschlussortung, 2, 0);
    cBerdschlussortung = auswahl(seite, "cBerdschlussortung");
    gridLayout_2->addWidget(cBerdschlussortung, 2, 1);
    Ldauer2 = beschriftung(seite, "Ldauer2", true);
    gridLayout_2->addWidget(Ldauer2, 3, 0);
    fdauerEdit2 = datumsfeld(seite, "fdauerEdit2", 90);
    // Called for this field alone; ferdschlussdauerEdit2 is created with the same width argument
    // but without this setting.
    fdauerEdit2->setze_kalender(true);
    gridLayout_2->addWidget(fdauerEdit2, 3, 1);
    Lerdschlussdauer2 = beschriftung(seite, "Lerdschlussdauer2", true);
    gridLayout_2->addWidget(Lerdschlussdauer2, 4, 0);
    ferdschlussdauerEdit2 = datumsfeld(seite, "ferdschlussdauerEdit2", 90);
    gridLayout_2->addWidget(ferdschlussdauerEdit2, 4, 1);

    // Sits in a grid of its own, so its label and selection do not share column widths with the
    // five rows above.
    Lnetztrennung = beschriftung(seite, "Lnetztrennung", true);
    gridLayout_3->addWidget(Lnetztrennung, 0, 0);
    cBNetztrennungen = auswahl(seite, "cBNetztrennungen");
    gridLayout_3->addWidget(cBNetztrennungen, 0, 1);

    cB1 = box(seite, "cB1");
    gridLayout->addWidget(cB1, 0, 0);
    cB2 = box(seite, "cB2");
    gridLayout->addWidget(cB2, 1, 0);
    cB3 = box(seite, "cB3");
    gridLayout->addWidget(cB3, 2, 0);
    cB4 = box(seite, "cB4");
    gridLayout->addWidget(cB4, 3, 0);
    // Row 4 takes the spare height, which keeps the four boxes close together at the top of their
    // column.
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);

    gridLayout_4->addLayout(gridLayout_2, 0, 0);
    gridLayout_4->addLayout(gridLayout_3, 1, 0);
    // Spans both rows of the left side, so the boxes stand beside the five rows and the network
    // separation together.
    gridLayout_4->addLayout(gridLayout, 0, 1, 2, 1);
    // Takes spare width at the right edge, so the two columns are not pulled apart on a wide page.
    gridLayout_4->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    gridLayout_5->addLayout(gridLayout_4, 0, 0);
    gridLayout_5->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    // Each call puts its second widget directly after its first, so the nine calls must stay in
    // this order to chain the ten fields: down the left side first, then cB1 to cB4.
    QWidget::setTabOrder(cBTeilnetze, cBpersonenbeteidigung);
    QWidget::setTabOrder(cBpersonenbeteidigung, cBerdschlussortung);
    QWidget::setTabOrder(cBerdschlussortung, fdauerEdit2);
    QWidget::setTabOrder(fdauerEdit2, ferdschlussdauerEdit2);
    QWidget::setTabOrder(ferdschlussdauerEdit2, cBNetztrennungen);
    QWidget::setTabOrder(cBNetztrennungen, cB1);
    QWidget::setTabOrder(cB1, cB2);
    QWidget::setTabOrder(cB2, cB3);
    QWidget::setTabOrder(cB3, cB4);

    retranslateUi(seite);
    // Looks up the page's children by object name and connects slots of the page named on_<object
    // name>_<signal>. Renaming an object therefore silently breaks such a connection.
    QMetaObject::connectSlotsByName(seite);
}

void CStoerungseintritt_EnergieQuessaForm::retranslateUi(QWidget* seite)
{
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("CStoerungseintritt_EnergieQuessa", text);
    };
    seite->setWindowTitle(tr("CStoerungseintritt_EnergieQuessa"));
    Lteilnetz->setText(tr("Teilnetz"));
    Lpersonenbeteidigung->setText(tr("Personengefährdung bei ES"));
    Lerdschlussortung->setText(tr("Erdschlussortung"));
    Ldauer2->setText(tr("Dauer bis zur Erdschlusseingrenzung"));
    Lerdschlussdauer2->setText(tr("Erdschlussdauer"));
    Lnetztrennung->setText(tr("Netztrennung"));
    // The names of the boxes carry only a number, so these texts alone show which answer each box
    // stands for. Code that reads or stores a box has to follow any change of order here.
    cB1->setText(tr("KE ja"));
    cB2->setText(tr("KE erfolgreich"));
    cB3->setText(tr("KE erfolglos"));
    cB4->setText(tr("Erdschluss geht in Kurzschluss über"));
}
