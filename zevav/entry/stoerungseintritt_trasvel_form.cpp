#include "zevav/entry/stoerungseintritt_trasvel_form.h"

#include "zevav/entry/kundeneintritt_hilfen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QWidget>

void CStoerungseintritt_TrasvelForm::setupUi(QWidget* seite)
{
    using kundeneintritt::beschriftung;
    using kundeneintritt::eingabe;
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("CStoerungseintritt_Trasvel"));
    seite->resize(420, 140);

    gridLayout_2 = new QGridLayout(seite);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    fausgefMW = beschriftung(seite, "fausgefMW", true);
    gridLayout->addWidget(fausgefMW, 0, 0);
    fausgefMWLineEdit = eingabe(seite, "fausgefMWLineEdit");
    gridLayout->addWidget(fausgefMWLineEdit, 0, 1);
    textausgefMWLabel = beschriftung(seite, "textausgefMWLabel", false);
    gridLayout->addWidget(textausgefMWLabel, 0, 2);

    fauftragsstatus = beschriftung(seite, "fauftragsstatus", true);
    gridLayout->addWidget(fauftragsstatus, 1, 0);
    fauftragsstatusLabel = beschriftung(seite, "fauftragsstatusLabel", false);
    gridLayout->addWidget(fauftragsstatusLabel, 1, 1, 1, 2);

    fauftragsart = beschriftung(seite, "fauftragsart", true);
    gridLayout->addWidget(fauftragsart, 2, 0);
    fAuftragsartLineEdit = eingabe(seite, "fAuftragsartLineEdit");
    fAuftragsartLineEdit->setEnabled(true);
    gridLayout->addWidget(fAuftragsartLineEdit, 2, 1, 1, 2);

    fauftragstext = beschriftung(seite, "fauftragstext", true);
    gridLayout->addWidget(fauftragstext, 3, 0);
    fAuftragstextLineEdit = eingabe(seite, "fAuftragstextLineEdit");
    gridLayout->addWidget(fAuftragstextLineEdit, 3, 1, 1, 2);

    gridLayout_2->addLayout(gridLayout, 0, 0);
    gridLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    QWidget::setTabOrder(fausgefMWLineEdit, fAuftragsartLineEdit);
    QWidget::setTabOrder(fAuftragsartLineEdit, fAuftragstextLineEdit);

    retranslateUi(seite);
    QMetaObject::connectSlotsByName(seite);
}

void CStoerungseintritt_TrasvelForm::retranslateUi(QWidget* seite)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CStoerungseintritt_Trasvel", text); };
    seite->setWindowTitle(QString());
    fausgefMW->setText(tr("Ausgefallende Wirkleistung"));
    textausgefMWLabel->setText(tr("[MW]"));
    fauftragsstatus->setText(tr("Auftragsstatus"));
    fauftragsstatusLabel->setText(tr("Auftragsstatus"));
    fauftragsart->setText(tr("Auftragsart"));
    fauftragstext->setText(tr("Auftragstext"));
}
